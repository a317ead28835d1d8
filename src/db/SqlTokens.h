#pragma once
// A small SQL tokenizer and the clause finder the dialect adapter and the
// keyset cursor share.

#include <string>
#include <string_view>
#include <vector>

enum class SqlTokenKind {
  Word,  // a name or keyword, [bracketed] names included
  Number,
  String,        // 'single quoted', quotes included
  QuotedString,  // "double quoted" (the old dialect's text literal)
  DateLiteral,   // #...#, the hashes included
  Param,         // ?
  Symbol,        // operators and punctuation, one token per symbol
};

struct SqlToken {
  SqlTokenKind kind;
  std::string text;
};

using SqlTokens = std::vector<SqlToken>;

// Splits a statement into tokens; false (and a message) on an unclosed
// literal or bracket.
bool SqlTokenize(std::string_view sql, SqlTokens* out, std::string* problem);
// Joins tokens back into one text with single blanks where needed.
std::string SqlJoin(const SqlTokens& tokens, std::size_t begin, std::size_t end);
inline std::string SqlJoin(const SqlTokens& tokens) { return SqlJoin(tokens, 0, tokens.size()); }

bool SqlIsWord(const SqlToken& t, std::string_view word);  // case-insensitive keyword test
bool SqlIsSymbol(const SqlToken& t, std::string_view symbol);
// A name without its [brackets].
std::string SqlBareName(const std::string& word);
bool SqlEqualNoCase(std::string_view a, std::string_view b);
std::string SqlLower(std::string_view s);

// The clauses of one SELECT at one nesting level, as token positions in
// [begin, end). A missing clause has begin == end == npos.
struct SqlSelectClauses {
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
  std::size_t selectPos = npos;                  // the SELECT keyword
  std::size_t listBegin = npos, listEnd = npos;  // the result list (after DISTINCT/TOP)
  std::size_t fromBegin = npos, fromEnd = npos;  // after FROM
  std::size_t whereBegin = npos, whereEnd = npos;
  std::size_t groupBegin = npos, groupEnd = npos;  // after GROUP BY
  std::size_t havingBegin = npos, havingEnd = npos;
  std::size_t orderBegin = npos, orderEnd = npos;  // after ORDER BY
  std::size_t limitBegin = npos, limitEnd = npos;  // after LIMIT
  bool distinct = false;
  std::size_t end = npos;  // end of this SELECT (closing parenthesis or end of text)
};

// Finds the clauses of the SELECT that starts at `selectPos`.
SqlSelectClauses SqlFindClauses(const SqlTokens& tokens, std::size_t selectPos);
// The position just past the matching ')' of the '(' at `open` (or tokens.size()).
std::size_t SqlSkipParens(const SqlTokens& tokens, std::size_t open);

// One table of a FROM clause.
struct SqlFromItem {
  std::string table;        // as written, without brackets
  std::string alias;        // empty when none
  bool leftJoined = false;  // the right side of a LEFT JOIN: may find no row
  bool subquery = false;    // a parenthesised SELECT (its rows have no keys)
  const std::string& Qualifier() const { return alias.empty() ? table : alias; }
};

// Reads the FROM clause in [begin, end): tables with or without aliases (AS
// optional), comma joins and INNER/LEFT JOIN ... ON with any parentheses.
std::vector<SqlFromItem> SqlParseFrom(const SqlTokens& tokens, std::size_t begin, std::size_t end);
// True when the tokens hold an aggregate call (Sum, Count, Avg, Min, Max, ...).
bool SqlHasAggregate(const SqlTokens& tokens, std::size_t begin, std::size_t end);
// Splits [begin, end) at the commas of nesting level 0.
std::vector<std::pair<std::size_t, std::size_t>> SqlSplitList(const SqlTokens& tokens, std::size_t begin,
                                                              std::size_t end);
