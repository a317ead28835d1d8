// Query plans: a statement in the game's dialect becomes SQLite SQL with the
// rowid of every FROM item in front of its columns, and each result column is
// traced to the table row it can be written back to.

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "db/DbConnection.h"
#include "db/DbInternal.h"
#include "db/SqlDialect.h"

namespace {

std::string Quoted(const std::string& name) { return "[" + name + "]"; }

const DbTableColumn* FindTableColumn(const std::string& table, const std::string& column) {
  for (const DbTableColumn& c : DbTableColumns(table)) {
    if (SqlEqualNoCase(c.name, column)) return &c;
  }
  return nullptr;
}

void SetTarget(DbResultColumn* col, const std::vector<SqlFromItem>& items, int item,
               const std::string& column) {
  const DbTableColumn* found =
      item < 0 || items[item].subquery ? nullptr : FindTableColumn(items[item].table, column);
  if (found == nullptr) {
    col->item = -1;
    return;
  }
  col->item = item;
  col->column = found->name;
  col->boolean = found->type.find("BOOL") != std::string::npos;
  col->integer = !col->boolean && found->type.find("INT") != std::string::npos;
  col->key = found->key;
}

int ItemByQualifier(const std::vector<SqlFromItem>& items, const std::string& qualifier) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (SqlEqualNoCase(items[i].Qualifier(), qualifier)) return static_cast<int>(i);
  }
  return -1;
}

// The result columns of one item of the SELECT list.
void MapListItem(const SqlTokens& t, std::size_t b, std::size_t e, const std::vector<SqlFromItem>& items,
                 std::vector<DbResultColumn>* out) {
  std::string asName;
  if (e - b >= 2 && SqlIsWord(t[e - 2], "AS") && t[e - 1].kind == SqlTokenKind::Word) {
    asName = SqlBareName(t[e - 1].text);
    e -= 2;
  }
  // * and q.*
  if (e - b == 1 && SqlIsSymbol(t[b], "*")) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].subquery) continue;
      for (const DbTableColumn& c : DbTableColumns(items[i].table)) {
        DbResultColumn col;
        col.name = c.name;
        SetTarget(&col, items, static_cast<int>(i), c.name);
        out->push_back(col);
      }
    }
    return;
  }
  if (e - b == 3 && t[b].kind == SqlTokenKind::Word && SqlIsSymbol(t[b + 1], ".") &&
      SqlIsSymbol(t[b + 2], "*")) {
    const int item = ItemByQualifier(items, SqlBareName(t[b].text));
    if (item >= 0 && !items[item].subquery) {
      for (const DbTableColumn& c : DbTableColumns(items[item].table)) {
        DbResultColumn col;
        col.name = c.name;
        SetTarget(&col, items, item, c.name);
        out->push_back(col);
      }
    }
    return;
  }
  DbResultColumn col;
  if (e - b == 1 && t[b].kind == SqlTokenKind::Word) {
    const std::string column = SqlBareName(t[b].text);
    col.name = asName.empty() ? column : asName;
    // An unqualified column belongs to the one FROM item whose table has it.
    int found = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (!items[i].subquery && FindTableColumn(items[i].table, column) != nullptr) {
        found = found == -1 ? static_cast<int>(i) : -2;
      }
    }
    SetTarget(&col, items, found, column);
  } else if (e - b == 3 && t[b].kind == SqlTokenKind::Word && SqlIsSymbol(t[b + 1], ".") &&
             t[b + 2].kind == SqlTokenKind::Word) {
    const std::string column = SqlBareName(t[b + 2].text);
    col.name = asName.empty() ? column : asName;
    SetTarget(&col, items, ItemByQualifier(items, SqlBareName(t[b].text)), column);
  } else {
    col.name = asName;  // an expression; SQLite's name is filled in later when empty
  }
  out->push_back(col);
}

bool HasParam(const SqlTokens& t, std::size_t b, std::size_t e) {
  for (std::size_t i = b; i < e; ++i) {
    if (t[i].kind == SqlTokenKind::Param) return true;
  }
  return false;
}

// The table an UPDATE, DELETE or plain INSERT changes; -1 for any other statement.
int WrittenTableSlot(const SqlTokens& t) {
  std::size_t at = 0;
  if (t.size() >= 2 && SqlIsWord(t[0], "UPDATE")) {
    at = 1;
  } else if (t.size() >= 3 && ((SqlIsWord(t[0], "DELETE") && SqlIsWord(t[1], "FROM")) ||
                               (SqlIsWord(t[0], "INSERT") && SqlIsWord(t[1], "INTO")))) {
    at = 2;
  } else {
    return -1;
  }
  if (t[at].kind != SqlTokenKind::Word) return -1;
  return DbTableSlot(SqlBareName(t[at].text));
}

std::shared_ptr<DbQueryPlan> BuildPlan(std::string_view sql) {
  auto plan = std::make_shared<DbQueryPlan>();
  SqlTokens t;
  std::string problem;
  if (!SqlTokenize(sql, &t, &problem) || !DbAdaptTokens(&t, &problem)) DbFatal(problem, sql);
  DbAddKeyOrder(&t);
  plan->shownSql = SqlJoin(t);
  plan->sql = plan->shownSql;
  plan->isSelect = !t.empty() && SqlIsWord(t.front(), "SELECT");
  if (!plan->isSelect) {
    plan->writtenTable = WrittenTableSlot(t);
    return plan;
  }
  const SqlSelectClauses c = SqlFindClauses(t, 0);
  // A row is read again by its keys, its columns as the SELECT list gives
  // them: what the WHERE clause's sub-selects read cannot change it. Every
  // word of the list that names a table, and whether a sub-select is there.
  std::vector<int> named;
  bool listSelects = false;
  for (std::size_t i = c.listBegin; i < c.listEnd; ++i) {
    const SqlToken& token = t[i];
    if (token.kind != SqlTokenKind::Word) continue;
    if (SqlIsWord(token, "SELECT")) listSelects = true;
    const std::string name = SqlBareName(token.text);
    if (DbTableColumns(name).empty()) continue;
    const int slot = DbTableSlot(name);
    if (std::find(named.begin(), named.end(), slot) == named.end()) named.push_back(slot);
  }

  if (c.fromBegin != SqlSelectClauses::npos) plan->items = SqlParseFrom(t, c.fromBegin, c.fromEnd);
  if (c.end != t.size()) {
    plan->readOnlyReason = "a compound SELECT";
  } else if (c.groupBegin != SqlSelectClauses::npos) {
    plan->readOnlyReason = "a grouped result";
  } else if (c.distinct) {
    plan->readOnlyReason = "a DISTINCT result";
  } else if (SqlHasAggregate(t, c.listBegin, c.listEnd)) {
    plan->readOnlyReason = "a result of aggregates";
  } else if (plan->items.empty()) {
    plan->readOnlyReason = "a result without tables";
  }
  for (const SqlFromItem& item : plan->items) {
    if (item.subquery) plan->readOnlyReason = "a result over a sub-select";
    plan->itemTables.push_back(item.subquery ? -1 : DbTableSlot(item.table));
  }
  // A write to another row of its own tables cannot change a row, unless a
  // sub-select of the list reads them too.
  for (int slot : named) {
    if (listSelects ||
        std::find(plan->itemTables.begin(), plan->itemTables.end(), slot) == plan->itemTables.end())
      plan->otherTables.push_back(slot);
  }

  for (const auto& [b, e] : SqlSplitList(t, c.listBegin, c.listEnd))
    MapListItem(t, b, e, plan->items, &plan->columns);

  if (plan->readOnlyReason.empty()) {
    plan->keyCount = static_cast<int>(plan->items.size());
    SqlTokens keys;
    for (const SqlFromItem& item : plan->items) {
      keys.push_back({SqlTokenKind::Word, Quoted(item.Qualifier())});
      keys.push_back({SqlTokenKind::Symbol, "."});
      keys.push_back({SqlTokenKind::Word, "rowid"});
      keys.push_back({SqlTokenKind::Symbol, ","});
    }
    SqlTokens withKeys = t;
    withKeys.insert(withKeys.begin() + static_cast<long>(c.listBegin), keys.begin(), keys.end());
    plan->sql = SqlJoin(withKeys);
    // One row again by its keys: every item after the first is joined by its own key, so a
    // changed join column cannot lose the row.
    plan->rereadable = !HasParam(t, c.listBegin, c.listEnd);
    std::string reread = "SELECT " + SqlJoin(keys) + " " + SqlJoin(t, c.listBegin, c.listEnd) + " FROM ";
    for (std::size_t i = 0; i < plan->items.size(); ++i) {
      const SqlFromItem& item = plan->items[i];
      const std::string n = std::to_string(i + 1);
      if (i > 0) reread += " LEFT JOIN ";
      reread += Quoted(item.table);
      if (!item.alias.empty()) reread += " AS " + Quoted(item.alias);
      if (i > 0) reread += " ON " + Quoted(item.Qualifier()) + ".rowid=?" + n;
    }
    reread += " WHERE " + Quoted(plan->items[0].Qualifier()) + ".rowid=?1";
    plan->rereadSql = reread;
  }

  // Check the column map against what SQLite will return, and name the expressions.
  sqlite3_stmt* stmt = DbPrepared(plan->sql, plan->shownSql, &plan->statement);
  const int resultCount = sqlite3_column_count(stmt) - plan->keyCount;
  if (resultCount != static_cast<int>(plan->columns.size())) {
    plan->columns.assign(static_cast<std::size_t>(resultCount), DbResultColumn{});
  }
  for (int i = 0; i < resultCount; ++i) {
    DbResultColumn& col = plan->columns[static_cast<std::size_t>(i)];
    if (col.name.empty()) col.name = sqlite3_column_name(stmt, plan->keyCount + i);
    // SQLite's own origin of the column can only confirm the table, not which alias of it: a
    // disagreement means the column is not the plain table column it looked like.
    const char* table = sqlite3_column_table_name(stmt, plan->keyCount + i);
    const char* origin = sqlite3_column_origin_name(stmt, plan->keyCount + i);
    if (col.item >= 0 &&
        (table == nullptr || origin == nullptr || !SqlEqualNoCase(table, plan->items[col.item].table) ||
         !SqlEqualNoCase(origin, col.column))) {
      col.item = -1;
    }
  }
  for (std::size_t i = 0; i < plan->columns.size(); ++i) {
    DbResultColumn& col = plan->columns[i];
    col.storedAs = static_cast<int>(i);
    for (std::size_t j = 0; j < i && col.item >= 0; ++j) {
      const DbResultColumn& earlier = plan->columns[j];
      if (earlier.item == col.item && SqlEqualNoCase(earlier.column, col.column)) {
        col.storedAs = static_cast<int>(j);
        break;
      }
    }
  }
  return plan;
}

// The plans of the texts run last, by where the text lies: most texts stay
// where they are (a literal, a kept string, a remembered lifted text), so
// their plan is found again by comparing the bytes, without hashing them.
struct RecentPlan {
  const void* tag = nullptr;
  const char* at = nullptr;
  std::string bytes;
  uint64_t epoch = 0;
  std::shared_ptr<const DbQueryPlan> plan;
};

constexpr std::size_t kRecentPlaces = 256;
DbPlaceTable<RecentPlan, kRecentPlaces> g_RecentPlans;

}  // namespace

const std::shared_ptr<const DbQueryPlan>* DbRecentPlan(const void* tag, std::string_view text) {
  if (!g_RecentPlans.Keeps(text)) return nullptr;
  const RecentPlan* r = g_RecentPlans.Find(tag, text, [&](const RecentPlan& e) {
    return e.epoch == g_DbConnection.epoch && e.at == text.data() && e.tag == tag && e.bytes == text;
  });
  return r != nullptr ? &r->plan : nullptr;
}

void DbRememberPlan(const void* tag, std::string_view text, const std::shared_ptr<const DbQueryPlan>& plan) {
  if (!g_RecentPlans.Keeps(text)) return;
  RecentPlan& r = g_RecentPlans.Claim(tag, text);
  r.tag = tag;
  r.at = text.data();
  r.bytes.assign(text);
  r.epoch = g_DbConnection.epoch;
  r.plan = plan;
}

std::shared_ptr<const DbQueryPlan> DbPlanForText(std::string_view sql) {
  if (const auto* recent = DbRecentPlan(nullptr, sql)) return *recent;
  std::shared_ptr<const DbQueryPlan> plan = DbPlanFor(sql, sql);
  DbRememberPlan(nullptr, sql, plan);
  return plan;
}

std::shared_ptr<const DbQueryPlan> DbPlanFor(std::string_view key, std::string_view sql) {
  DbRequireOpen(sql);
  if (auto* cached = DbCachedPlan(key)) return *cached;
  std::shared_ptr<const DbQueryPlan> plan = BuildPlan(sql);
  DbCachePlan(key, plan);
  return plan;
}
