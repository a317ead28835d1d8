/*
 * Cuts SQL text into tokens and finds the parts of a statement by their positions in the token
 * list. SqlTokenize comes first; SqlFindClauses then gives the ranges that SqlParseFrom,
 * SqlSplitList and SqlHasAggregate take, and SqlJoin turns tokens back into text. Ranges are
 * half-open, and positions go stale once tokens are inserted or erased before them. Parentheses
 * are tracked by depth, so a nested SELECT does not disturb the clauses of the outer one. The
 * finders do not check the grammar; they only look for keywords and punctuation.
 */
#include "db/SqlTokens.h"

#include <cctype>

namespace {

// Bytes from 0x80 up count as name characters, so accented letters in UTF-8 do not split a name.
// The parameter is unsigned because isalnum is undefined for negative values other than EOF.
bool IsNameChar(unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; }

// SQL names fold ASCII letters only, the way the database compares them.
char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool SqlEqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}

std::string SqlLower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = FoldAscii(c);
  return out;
}

// The token text keeps its brackets, so a column written [Order] does not match the keyword ORDER.
bool SqlIsWord(const SqlToken& t, std::string_view word) {
  return t.kind == SqlTokenKind::Word && SqlEqualNoCase(t.text, word);
}

bool SqlIsSymbol(const SqlToken& t, std::string_view symbol) {
  return t.kind == SqlTokenKind::Symbol && t.text == symbol;
}

// Strips only a complete pair of brackets and returns other words unchanged; [] gives an empty
// name.
std::string SqlBareName(const std::string& word) {
  if (word.size() >= 2 && word.front() == '[' && word.back() == ']') return word.substr(1, word.size() - 2);
  return word;
}

// Clears the output first. On failure it still holds the tokens read before the unclosed literal.
bool SqlTokenize(std::string_view sql, SqlTokens* out, std::string* problem) {
  out->clear();
  std::size_t i = 0;
  const std::size_t n = sql.size();
  // Reads from the opening character at i to its closer and stores both delimiters in the token.
  // On success i moves just past the closer.
  auto closeOn = [&](char closer, SqlTokenKind kind, bool doubledEscapes) {
    std::size_t j = i + 1;
    for (;;) {
      if (j >= n) {
        *problem = std::string("unclosed ") + sql[i] + " in the statement";
        return false;
      }
      if (sql[j] == closer) {
        // A doubled closer is part of the text, so 'it''s' is one token. Brackets and dates do not
        // use this rule and end at the first closer.
        if (doubledEscapes && j + 1 < n && sql[j + 1] == closer) {
          j += 2;
          continue;
        }
        break;
      }
      ++j;
    }
    out->push_back({kind, std::string(sql.substr(i, j + 1 - i))});
    i = j + 1;
    return true;
  };
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(sql[i]);
    if (std::isspace(c)) {
      ++i;
    } else if (c == '\'') {
      if (!closeOn('\'', SqlTokenKind::String, true)) return false;
    } else if (c == '"') {
      if (!closeOn('"', SqlTokenKind::QuotedString, true)) return false;
    } else if (c == '#') {
      if (!closeOn('#', SqlTokenKind::DateLiteral, false)) return false;
    } else if (c == '[') {
      if (!closeOn(']', SqlTokenKind::Word, false)) return false;
    } else if (std::isdigit(c) ||
               (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(sql[i + 1])))) {
      // Numbers are tested before names because IsNameChar accepts digits too; without that order
      // 12 would become a Word.
      std::size_t j = i;
      while (j < n && (std::isdigit(static_cast<unsigned char>(sql[j])) || sql[j] == '.')) ++j;
      // An exponent is taken only when a digit follows it, with or without a sign. So 2e5 is one
      // token, while 2em becomes the number 2 and the word em.
      if (j < n && (sql[j] == 'e' || sql[j] == 'E') && j + 1 < n &&
          (std::isdigit(static_cast<unsigned char>(sql[j + 1])) ||
           ((sql[j + 1] == '-' || sql[j + 1] == '+') && j + 2 < n &&
            std::isdigit(static_cast<unsigned char>(sql[j + 2]))))) {
        // Skips the e together with the sign or first digit already checked above.
        j += 2;
        while (j < n && std::isdigit(static_cast<unsigned char>(sql[j]))) ++j;
      }
      out->push_back({SqlTokenKind::Number, std::string(sql.substr(i, j - i))});
      i = j;
    } else if (IsNameChar(c)) {
      std::size_t j = i;
      while (j < n && IsNameChar(static_cast<unsigned char>(sql[j]))) ++j;
      out->push_back({SqlTokenKind::Word, std::string(sql.substr(i, j - i))});
      i = j;
    } else if (c == '?') {
      out->push_back({SqlTokenKind::Param, "?"});
      ++i;
    } else {
      // Two-character operators are tried before single ones, so <= does not fall apart into < and
      // =.
      static const char* const kTwoChar[] = {"<>", "<=", ">=", "!=", "==", "||"};
      std::string sym(1, static_cast<char>(c));
      if (i + 1 < n) {
        const std::string two = std::string(sql.substr(i, 2));
        for (const char* t : kTwoChar) {
          if (two == t) sym = two;
        }
      }
      out->push_back({SqlTokenKind::Symbol, sym});
      i += sym.size();
    }
  }
  return true;
}

std::string SqlJoin(const SqlTokens& tokens, std::size_t begin, std::size_t end) {
  std::string out;
  for (std::size_t i = begin; i < end && i < tokens.size(); ++i) {
    const SqlToken& t = tokens[i];
    // For the first token out is still empty, which also keeps tokens[i - 1] from reaching before
    // the range.
    if (!out.empty()) {
      const SqlToken& prev = tokens[i - 1];
      // No blank goes around a dot, before a comma or inside parentheses. A '(' after a word is
      // joined to it like a call, as in Sum(, except after the listed keywords, so IN ( keeps its
      // blank.
      const bool tight = SqlIsSymbol(t, ".") || SqlIsSymbol(prev, ".") || SqlIsSymbol(t, ",") ||
                         SqlIsSymbol(t, ")") || SqlIsSymbol(prev, "(") ||
                         (SqlIsSymbol(t, "(") && prev.kind == SqlTokenKind::Word && !SqlIsWord(prev, "IN") &&
                          !SqlIsWord(prev, "AND") && !SqlIsWord(prev, "OR") && !SqlIsWord(prev, "NOT") &&
                          !SqlIsWord(prev, "ON") && !SqlIsWord(prev, "WHERE") && !SqlIsWord(prev, "FROM") &&
                          !SqlIsWord(prev, "JOIN"));
      if (!tight) out += ' ';
    }
    out += t.text;
  }
  return out;
}

// Expects a '(' at open. Counts nested pairs and stops where the depth returns to zero; an
// unclosed one yields the end of the list.
std::size_t SqlSkipParens(const SqlTokens& tokens, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < tokens.size(); ++i) {
    if (SqlIsSymbol(tokens[i], "(")) ++depth;
    if (SqlIsSymbol(tokens[i], ")") && --depth == 0) return i + 1;
  }
  return tokens.size();
}

// Scans once from the SELECT and records where each clause begins and ends. For SELECT A FROM T
// WHERE X = 1, with tokens 0 to 7, the list is [1, 2), FROM is [3, 4), WHERE is [5, 8) and end is
// 8.
SqlSelectClauses SqlFindClauses(const SqlTokens& tokens, std::size_t selectPos) {
  SqlSelectClauses c;
  c.selectPos = selectPos;
  std::size_t i = selectPos + 1;
  if (i < tokens.size() && (SqlIsWord(tokens[i], "DISTINCT") || SqlIsWord(tokens[i], "DISTINCTROW"))) {
    c.distinct = true;
    ++i;
  } else if (i < tokens.size() && SqlIsWord(tokens[i], "ALL")) {
    ++i;
  }
  c.listBegin = i;
  // Points to the end field of the clause being read. The next keyword, or the end of the SELECT,
  // fills it in, so clauses that are absent keep npos.
  std::size_t* openEnd = &c.listEnd;
  int depth = 0;
  for (; i < tokens.size(); ++i) {
    const SqlToken& t = tokens[i];
    if (SqlIsSymbol(t, "(")) {
      ++depth;
      continue;
    }
    if (SqlIsSymbol(t, ")")) {
      // A ')' with no '(' of its own closes the parentheses around this SELECT, so the subquery
      // ends here.
      if (depth == 0) break;
      --depth;
      continue;
    }
    if (depth != 0 || t.kind != SqlTokenKind::Word) continue;
    auto start = [&](std::size_t* beginField, std::size_t* endField, std::size_t skip) {
      *openEnd = i;
      *beginField = i + skip;
      openEnd = endField;
      // The loop adds one itself, so for GROUP BY, with a skip of 2, this stops on BY and the scan
      // goes on with the first term.
      i += skip - 1;
    };
    // GROUP and ORDER count as clauses only when BY follows.
    const bool byFollows = i + 1 < tokens.size() && SqlIsWord(tokens[i + 1], "BY");
    if (SqlIsWord(t, "FROM") && c.fromBegin == SqlSelectClauses::npos) {
      start(&c.fromBegin, &c.fromEnd, 1);
    } else if (SqlIsWord(t, "WHERE")) {
      start(&c.whereBegin, &c.whereEnd, 1);
    } else if (SqlIsWord(t, "GROUP") && byFollows) {
      start(&c.groupBegin, &c.groupEnd, 2);
    } else if (SqlIsWord(t, "HAVING")) {
      start(&c.havingBegin, &c.havingEnd, 1);
    } else if (SqlIsWord(t, "ORDER") && byFollows) {
      start(&c.orderBegin, &c.orderEnd, 2);
    } else if (SqlIsWord(t, "LIMIT")) {
      start(&c.limitBegin, &c.limitEnd, 1);
    } else if (SqlIsWord(t, "UNION") || SqlIsWord(t, "EXCEPT") || SqlIsWord(t, "INTERSECT")) {
      // Leaves end on the set operator rather than at the end of the text, which is how
      // DbAddKeyOrder recognises a compound SELECT.
      break;
    }
  }
  *openEnd = i;
  c.end = i;
  return c;
}

namespace {

bool IsJoinWord(const SqlToken& t) {
  static const char* const kWords[] = {"INNER", "LEFT", "RIGHT", "OUTER", "JOIN", "CROSS", "FULL", "NATURAL"};
  for (const char* w : kWords) {
    if (SqlIsWord(t, w)) return true;
  }
  return false;
}

// Lists words that may follow a table directly. Without this test, in FROM Squadre WHERE the word
// WHERE would be read as an alias.
bool IsReservedAfterTable(const SqlToken& t) {
  return IsJoinWord(t) || SqlIsWord(t, "ON") || SqlIsWord(t, "WHERE") || SqlIsWord(t, "GROUP") ||
         SqlIsWord(t, "ORDER") || SqlIsWord(t, "HAVING") || SqlIsWord(t, "LIMIT") || SqlIsWord(t, "USING");
}

}  // namespace

// Collects the tables in written order and skips their ON conditions. Squadre AS S LEFT JOIN Story
// T ON S.Id = T.IdSq gives Squadre with alias S, then Story with alias T and leftJoined set.
std::vector<SqlFromItem> SqlParseFrom(const SqlTokens& tokens, std::size_t begin, std::size_t end) {
  std::vector<SqlFromItem> items;
  // Carries a LEFT seen before a JOIN over to the next round, where the table on its right side is
  // read.
  bool nextLeft = false;
  std::size_t i = begin;
  while (i < end) {
    // Opening parentheses of join groups.
    while (i < end && SqlIsSymbol(tokens[i], "(") && !(i + 1 < end && SqlIsWord(tokens[i + 1], "SELECT")))
      ++i;
    if (i >= end) break;
    SqlFromItem item;
    item.leftJoined = nextLeft;
    nextLeft = false;
    if (SqlIsSymbol(tokens[i], "(")) {
      item.subquery = true;
      i = SqlSkipParens(tokens, i);
    } else {
      item.table = SqlBareName(tokens[i].text);
      ++i;
      // A dot followed by a word joins both parts into one table name.
      if (i + 1 < end && SqlIsSymbol(tokens[i], ".") && tokens[i + 1].kind == SqlTokenKind::Word) {
        item.table += '.';  // schema.table
        item.table += SqlBareName(tokens[i + 1].text);
        i += 2;
      }
    }
    if (i < end && SqlIsWord(tokens[i], "AS")) ++i;
    if (i < end && tokens[i].kind == SqlTokenKind::Word && !IsReservedAfterTable(tokens[i])) {
      item.alias = SqlBareName(tokens[i].text);
      ++i;
    }
    items.push_back(item);
    // Up to the next item: a comma or a JOIN at the level of the join groups.
    int depth = 0;
    bool found = false;
    while (i < end && !found) {
      const SqlToken& t = tokens[i];
      if (SqlIsSymbol(t, "(")) {
        ++depth;
        ++i;
      } else if (SqlIsSymbol(t, ")")) {
        // A ')' at depth 0 closes a join group opened before the table, so depth stays at zero and
        // the next JOIN is still found.
        if (depth > 0) --depth;
        ++i;
      } else if (depth == 0 && SqlIsSymbol(t, ",")) {
        ++i;
        found = true;
      } else if (depth == 0 && IsJoinWord(t)) {
        // Takes the whole run of join words, so that in LEFT OUTER JOIN the word OUTER is not read
        // as a table.
        while (i < end && IsJoinWord(tokens[i])) {
          if (SqlIsWord(tokens[i], "LEFT")) nextLeft = true;
          ++i;
        }
        found = true;
      } else {
        ++i;
      }
    }
  }
  return items;
}

bool SqlHasAggregate(const SqlTokens& tokens, std::size_t begin, std::size_t end) {
  static const char* const kAggregates[] = {"SUM",   "COUNT", "AVG",   "MIN",         "MAX",
                                            "FIRST", "LAST",  "TOTAL", "GROUP_CONCAT"};
  // Looks for a listed name directly followed by '(', so a plain column called Last does not
  // count. Calls at any nesting depth in the range are found.
  for (std::size_t i = begin; i + 1 < end; ++i) {
    if (!SqlIsSymbol(tokens[i + 1], "(")) continue;
    for (const char* a : kAggregates) {
      if (SqlIsWord(tokens[i], a)) return true;
    }
  }
  return false;
}

// Commas inside parentheses do not split. A, Max(B, C) from position 0 gives [0, 1) and [2, 8).
std::vector<std::pair<std::size_t, std::size_t>> SqlSplitList(const SqlTokens& tokens, std::size_t begin,
                                                              std::size_t end) {
  std::vector<std::pair<std::size_t, std::size_t>> parts;
  int depth = 0;
  std::size_t start = begin;
  for (std::size_t i = begin; i < end; ++i) {
    if (SqlIsSymbol(tokens[i], "(")) ++depth;
    if (SqlIsSymbol(tokens[i], ")")) --depth;
    if (depth == 0 && SqlIsSymbol(tokens[i], ",")) {
      parts.emplace_back(start, i);
      start = i + 1;
    }
  }
  // An empty range gives no parts, and a comma at the very end adds no empty one.
  if (start < end) parts.emplace_back(start, end);
  return parts;
}
