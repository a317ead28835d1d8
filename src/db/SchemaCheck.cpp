// The strict look at a saved game's catalogue: a save is a byte copy of a
// database the game made, so its tables and indexes read exactly as the
// game's schema writes them, and nothing else in it may run by itself.
#include <string>
#include <vector>

#include "db/Schema.h"

namespace {

std::string Text(sqlite3_stmt* statement, int column) {
  const unsigned char* text = sqlite3_column_text(statement, column);
  return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

bool CheckSchemaObjects(sqlite3* db, std::string* problem) {
  const std::vector<TableSchema>& schema = SchemaTables();
  std::vector<bool> tableSeen(schema.size(), false);
  std::vector<std::size_t> indexesSeen(schema.size(), 0);
  const auto refuse = [problem](const std::string& why) {
    if (problem) *problem = why;
    return false;
  };
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT type, name, tbl_name, sql FROM sqlite_master", -1, &statement,
                         nullptr) != SQLITE_OK) {
    return refuse(std::string("Lettura dello schema non riuscita: ") + sqlite3_errmsg(db));
  }
  bool ok = true;
  int step;
  while (ok && (step = sqlite3_step(statement)) == SQLITE_ROW) {
    const std::string type = Text(statement, 0);
    const std::string name = Text(statement, 1);
    const std::string sql = Text(statement, 3);
    const TableSchema* table = FindSchemaTable(Text(statement, 2));
    const std::size_t at = table ? static_cast<std::size_t>(table - schema.data()) : 0;
    if (type != "table" && type != "index") {
      // A view reads like a table and a trigger runs statements of its own at every write.
      ok = refuse("Oggetto estraneo nel database: " + type + " " + name);
    } else if (!table) {
      // A table the game does not know: no statement of the game reaches it.
    } else if (type == "table") {
      tableSeen[at] = true;
      // A game saved by an earlier build lacks the columns added since: its
      // load adds them.
      if (sql != CreateTableSql(*table) && sql != CreateTableSql(TableOfOldSaves(*table)))
        ok = refuse("La tabella " + table->name + " non ha lo schema del gioco");
    } else {
      bool known = false;
      for (const std::string& expected : CreateIndexSql(*table)) known = known || sql == expected;
      if (!known) ok = refuse("Indice estraneo sulla tabella " + table->name + ": " + name);
      ++indexesSeen[at];
    }
  }
  if (ok && step != SQLITE_DONE)
    ok = refuse(std::string("Lettura dello schema non riuscita: ") + sqlite3_errmsg(db));
  sqlite3_finalize(statement);
  for (std::size_t i = 0; ok && i < schema.size(); ++i) {
    // A game saved by an earlier build lacks the tables added since: its
    // load adds them, empty.
    if (!tableSeen[i] && schema[i].newerThanOldSaves) continue;
    if (!tableSeen[i])
      ok = refuse("Tabella mancante nel database: " + schema[i].name);
    else if (indexesSeen[i] != CreateIndexSql(schema[i]).size())
      ok = refuse("Indici mancanti sulla tabella " + schema[i].name);
  }
  return ok;
}
