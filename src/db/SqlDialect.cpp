/*
 * Rewrites a statement from the old desktop dialect into SQLite's SQL by working on tokens, so
 * text inside quotes is not mistaken for syntax. DbAdaptSql runs the whole path: tokenize,
 * DbAdaptTokens, DbAddKeyOrder, then join back into text. DbAdaptTokens replaces tokens one by one
 * and afterwards moves TOP counts to LIMIT. That has to come before DbAddKeyOrder, which places
 * its ORDER BY in front of an existing LIMIT. Failures come back as false with a message in the
 * problem string.
 */
#include "db/SqlDialect.h"

#include <algorithm>
#include <cstdlib>

#include "db/GameDates.h"

namespace {

// Reads three numbers separated by '/' or '-', with blanks allowed only at the two ends. On false,
// parts may already be partly filled.
bool ParseDateParts(std::string_view text, int parts[3]) {
  int count = 0;
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  while (count < 3) {
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
    int value = 0;
    int digits = 0;
    // The limit of five digits keeps the value at 99999 or less, so it cannot overflow. A sixth
    // digit is left unread and then fails the separator or end-of-text check.
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 5) {
      value = value * 10 + (text[i] - '0');
      ++i;
      ++digits;
    }
    parts[count++] = value;
    if (count < 3) {
      if (i >= text.size() || (text[i] != '/' && text[i] != '-')) return false;
      ++i;
    }
  }
  while (i < text.size() && text[i] == ' ') ++i;
  return i == text.size();
}

// Drops the outer quotes, turns a doubled "" into one quote and doubles each apostrophe. For
// example "a""b'c" becomes 'a"b''c'.
std::string QuotedToSingle(const std::string& quoted) {
  std::string out = "'";
  for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
    const char c = quoted[i];
    if (c == '"' && i + 2 < quoted.size() && quoted[i + 1] == '"') {
      out += '"';
      ++i;
    } else if (c == '\'') {
      out += "''";
    } else {
      out += c;
    }
  }
  out += '\'';
  return out;
}

// The cast drops any fraction; to_string on the double itself would print six decimals.
std::string FormatSerial(double serial) { return std::to_string(static_cast<long long>(serial)); }

// SELECT [DISTINCT] TOP n ... -> SELECT [DISTINCT] ... LIMIT n, innermost first.
void MoveTopToLimit(SqlTokens* tokens) {
  // Goes backwards because a nested SELECT stands after its outer one. Edits happen only behind k,
  // so the positions still to be visited stay valid.
  for (std::size_t k = tokens->size(); k-- > 0;) {
    if (!SqlIsWord((*tokens)[k], "SELECT")) continue;
    std::size_t top = k + 1;
    if (top < tokens->size() && (SqlIsWord((*tokens)[top], "DISTINCT") || SqlIsWord((*tokens)[top], "ALL")))
      ++top;
    if (top + 1 >= tokens->size() || !SqlIsWord((*tokens)[top], "TOP") ||
        (*tokens)[top + 1].kind != SqlTokenKind::Number)
      continue;
    // Copied, not referenced, since the erase below removes this token.
    const SqlToken count = (*tokens)[top + 1];
    tokens->erase(tokens->begin() + static_cast<long>(top), tokens->begin() + static_cast<long>(top + 2));
    // The clauses are searched after the erase, which moved later tokens by two. The end is the
    // closing parenthesis for a subquery, so LIMIT lands inside it.
    const SqlSelectClauses c = SqlFindClauses(*tokens, k);
    const SqlToken limit[] = {{SqlTokenKind::Word, "LIMIT"}, count};
    tokens->insert(tokens->begin() + static_cast<long>(c.end), std::begin(limit), std::end(limit));
  }
}

}  // namespace

bool DbDateLiteralSerial(std::string_view text, double* serial) {
  int p[3];
  if (!ParseDateParts(text, p)) return false;
  // Assumes month first: 3/4/2000 is 4 March. With 25/12/98 the 25 cannot be a month, so the swap
  // gives 25 December, and 98 becomes 1998.
  int month = p[0];
  int day = p[1];
  if (month > 12) std::swap(month, day);  // day first, as the old engine read it
  int year = p[2];
  // Two-digit years split at 30: 29 becomes 2029 and 30 becomes 1930.
  if (year < 100) year += year < 30 ? 2000 : 1900;
  // The month is tested first, so DaysInMonth is called only with 1 to 12.
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(month, year)) return false;
  *serial = DateSerialFromParts(day, month, year);
  return true;
}

bool DbAdaptTokens(SqlTokens* tokens, std::string* problem) {
  while (!tokens->empty() && SqlIsSymbol(tokens->back(), ";")) tokens->pop_back();
  // Results gather in a separate list that replaces the input only on success. A bad date leaves
  // the input unchanged except for dropped trailing semicolons.
  SqlTokens out;
  out.reserve(tokens->size() + 8);
  for (std::size_t i = 0; i < tokens->size(); ++i) {
    SqlToken t = (*tokens)[i];
    switch (t.kind) {
      case SqlTokenKind::DateLiteral: {
        double serial = 0;
        if (!DbDateLiteralSerial(std::string_view(t.text).substr(1, t.text.size() - 2), &serial)) {
          *problem = "not a date: " + t.text;
          return false;
        }
        out.push_back({SqlTokenKind::Number, FormatSerial(serial)});
        break;
      }
      case SqlTokenKind::QuotedString:
        // SQLite reads double quotes as an identifier first, so old text literals must become
        // single-quoted.
        out.push_back({SqlTokenKind::String, QuotedToSingle(t.text)});
        break;
      case SqlTokenKind::Word:
        if (SqlIsWord(t, "TRUE")) {
          // SQLite's own TRUE is 1 and would not equal a -1.
          out.push_back({SqlTokenKind::Number, "-1"});
        } else if (SqlIsWord(t, "FALSE")) {
          out.push_back({SqlTokenKind::Number, "0"});
        } else if (SqlIsWord(t, "RND") && i + 1 < tokens->size() && SqlIsSymbol((*tokens)[i + 1], "(")) {
          out.push_back({SqlTokenKind::Word, "random"});
          out.push_back({SqlTokenKind::Symbol, "("});
          out.push_back({SqlTokenKind::Symbol, ")"});
          // SqlSkipParens returns the position after the ')', and the loop's ++i adds one more,
          // hence the minus one.
          i = SqlSkipParens(*tokens, i + 1) - 1;
        } else if (SqlIsWord(t, "DELETE") && i + 2 < tokens->size() && SqlIsSymbol((*tokens)[i + 1], "*") &&
                   SqlIsWord((*tokens)[i + 2], "FROM")) {
          out.push_back(t);
          ++i;  // drop the '*'
        } else {
          out.push_back(t);
        }
        break;
      case SqlTokenKind::Symbol:
        if (t.text == "/") {
          // SQLite divides two integers without a fraction: 7 / 2 gives 3, while 7 * 1.0 / 2 gives
          // 3.5.
          out.push_back({SqlTokenKind::Symbol, "*"});
          out.push_back({SqlTokenKind::Number, "1.0"});
        }
        out.push_back(t);
        break;
      default:
        out.push_back(t);
        break;
    }
  }
  MoveTopToLimit(&out);
  *tokens = std::move(out);
  return true;
}

void DbAddKeyOrder(SqlTokens* tokens) {
  if (tokens->empty() || !SqlIsWord(tokens->front(), "SELECT")) return;
  const SqlSelectClauses c = SqlFindClauses(*tokens, 0);
  if (c.fromBegin == SqlSelectClauses::npos || c.end != tokens->size())
    return;  // no tables, or a compound SELECT
  // limitBegin is the token after LIMIT, so one less is the keyword itself.
  const std::size_t insertAt = c.limitBegin != SqlSelectClauses::npos ? c.limitBegin - 1 : c.end;
  SqlTokens extra;
  const bool hasOrder = c.orderBegin != SqlSelectClauses::npos;
  if (c.groupBegin != SqlSelectClauses::npos) {
    // Ties of an ORDER BY are broken by the grouping key; terms it already has are not repeated.
    std::vector<std::string> ordered;
    if (hasOrder) {
      // Terms are compared as lower-case text. With GROUP BY Casa, Fase ORDER BY fase, only Casa
      // is added, giving ORDER BY fase, Casa.
      for (const auto& [b, e] : SqlSplitList(*tokens, c.orderBegin, c.orderEnd)) {
        ordered.push_back(SqlLower(SqlJoin(*tokens, b, e)));
      }
    } else {
      extra = {{SqlTokenKind::Word, "ORDER"}, {SqlTokenKind::Word, "BY"}};
    }
    for (const auto& [b, e] : SqlSplitList(*tokens, c.groupBegin, c.groupEnd)) {
      const std::string term = SqlLower(SqlJoin(*tokens, b, e));
      if (std::find(ordered.begin(), ordered.end(), term) != ordered.end()) continue;
      // Without a caller's ORDER BY, extra starts with the two words ORDER and BY, so a size above
      // two means a term is already there and needs a comma.
      if (hasOrder || extra.size() > 2) extra.push_back({SqlTokenKind::Symbol, ","});
      extra.insert(extra.end(), tokens->begin() + static_cast<long>(b),
                   tokens->begin() + static_cast<long>(e));
    }
    if (extra.empty()) return;
  } else if (c.distinct) {
    // Ordered by its columns, after the caller's own terms when it has some.
    const auto items = SqlSplitList(*tokens, c.listBegin, c.listEnd);
    if (!hasOrder) extra = {{SqlTokenKind::Word, "ORDER"}, {SqlTokenKind::Word, "BY"}};
    for (std::size_t k = 0; k < items.size(); ++k) {
      if (hasOrder || k > 0) extra.push_back({SqlTokenKind::Symbol, ","});
      // Uses result column numbers, so SELECT DISTINCT with two columns gets ORDER BY 1, 2.
      extra.push_back({SqlTokenKind::Number, std::to_string(k + 1)});
    }
    for (const auto& item : items) {
      for (std::size_t j = item.first; j < item.second; ++j) {
        if (SqlIsSymbol((*tokens)[j], "*")) return;  // column count unknown here
      }
    }
  } else {
    // An aggregate without GROUP BY gives a single row, so there is nothing to order.
    if (SqlHasAggregate(*tokens, c.listBegin, c.listEnd)) return;
    const std::vector<SqlFromItem> from = SqlParseFrom(*tokens, c.fromBegin, c.fromEnd);
    if (from.empty() || from.front().subquery) return;
    if (hasOrder) {
      extra.push_back({SqlTokenKind::Symbol, ","});
    } else {
      extra = {{SqlTokenKind::Word, "ORDER"}, {SqlTokenKind::Word, "BY"}};
    }
    // The alias wins over the table name, because SQLite no longer accepts the original name once
    // an alias is given. The brackets keep a name that looks like a keyword readable as a name.
    extra.push_back({SqlTokenKind::Word, "[" + from.front().Qualifier() + "]"});
    extra.push_back({SqlTokenKind::Symbol, "."});
    extra.push_back({SqlTokenKind::Word, "rowid"});
  }
  const std::size_t at = hasOrder ? c.orderEnd : insertAt;
  tokens->insert(tokens->begin() + static_cast<long>(at), extra.begin(), extra.end());
}

bool DbAdaptSql(std::string_view sql, std::string* out, std::string* problem) {
  SqlTokens tokens;
  if (!SqlTokenize(sql, &tokens, problem)) return false;
  if (!DbAdaptTokens(&tokens, problem)) return false;
  DbAddKeyOrder(&tokens);
  *out = SqlJoin(tokens);
  return true;
}
