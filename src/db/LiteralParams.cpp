// Statements that differ only in the numbers they compare with ("WHERE Id=12",
// "WHERE Id=13") share one plan and one prepared statement: those numbers go
// in as parameters. Only a whole number or a date literal right after a
// comparison or in an IN (...) list, once the text has reached its own WHERE,
// ON, SET or HAVING, is lifted: a number anywhere else (TOP n, LIMIT n, ORDER
// BY 2, a SELECT list and its sub-selects) can change what the statement
// means, how its columns are named or whether its rows can be read again.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "db/DbInternal.h"
#include "db/SqlDialect.h"

namespace {

constexpr std::size_t kMaxLiftedDigits = 18;  // fits a 64-bit integer

// Character classes, looked up: statements are read at every run.
enum CharClass : uint8_t { Other = 0, Space = 1, Digit = 2, Letter = 3 };

struct CharClasses {
  CharClass of[256] = {};
  CharClasses() {
    for (int c = 0; c < 256; ++c) {
      if (c == ' ' || (c >= '\t' && c <= '\r'))
        of[c] = Space;
      else if (c >= '0' && c <= '9')
        of[c] = Digit;
      else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80)
        of[c] = Letter;
    }
  }
};
const CharClasses kClasses;

CharClass ClassOf(char c) { return kClasses.of[static_cast<unsigned char>(c)]; }
bool IsNameChar(char c) { return ClassOf(c) >= Digit; }

bool IsClauseWord(std::string_view word) {
  static const char* const kWords[] = {"WHERE", "ON", "SET", "HAVING"};
  for (const char* w : kWords) {
    if (SqlEqualNoCase(word, w)) return true;
  }
  return false;
}

// The end of a quoted part that starts at `i` and closes on `close` (doubled: an
// escaped one); npos when it does not close.
std::size_t QuotedEnd(std::string_view sql, std::size_t i, char close, bool doubled) {
  for (std::size_t j = i + 1; j < sql.size(); ++j) {
    if (sql[j] != close) continue;
    if (doubled && j + 1 < sql.size() && sql[j + 1] == close) {
      ++j;
      continue;
    }
    return j + 1;
  }
  return std::string_view::npos;
}

}  // namespace

namespace {

bool LiftLiterals(std::string_view sql, const DbValue* params, std::size_t count, std::string* text,
                  std::vector<DbValue>* values) {
  text->clear();
  values->clear();
  std::size_t marks = 0;
  bool lifted = false;
  bool inClause = false;      // a WHERE, ON, SET or HAVING of the statement itself came before
  int depth = 0;              // parentheses open
  bool afterCompare = false;  // the last token was a comparison, or opens or goes on with an IN list
  bool afterIn = false;       // the last token was IN
  bool inList = false;        // inside the parentheses of IN (...), no deeper
  std::size_t copied = 0;     // sql[0, copied) is in *text already
  const auto lift = [&](std::size_t begin, std::size_t end, int64_t value) {
    text->append(sql.substr(copied, begin - copied));
    *text += '?';
    copied = end;
    values->emplace_back(value);
    lifted = true;
  };
  std::size_t i = 0;
  while (i < sql.size()) {
    const char c = sql[i];
    const CharClass kind = ClassOf(c);
    if (kind == Space) {
      ++i;
      continue;
    }
    const bool compared = afterCompare;
    const bool listOpens = afterIn;
    afterCompare = false;
    afterIn = false;
    if (kind == Letter) {
      std::size_t j = i + 1;
      while (j < sql.size() && IsNameChar(sql[j])) ++j;
      if (j - i <= 6) {
        const std::string_view word = sql.substr(i, j - i);
        inClause = inClause || (depth == 0 && IsClauseWord(word));
        afterIn = word.size() == 2 && SqlEqualNoCase(word, "IN");
      }
      inList = false;  // a sub-select or an expression: not a plain list
      i = j;
    } else if (kind == Digit || (c == '.' && i + 1 < sql.size() && ClassOf(sql[i + 1]) == Digit)) {
      std::size_t j = i;
      bool whole = true;
      while (j < sql.size() && (ClassOf(sql[j]) == Digit || sql[j] == '.')) {
        whole = whole && sql[j] != '.';
        ++j;
      }
      const bool plain = j >= sql.size() || !IsNameChar(sql[j]);
      if (whole && plain && compared && inClause && j - i <= kMaxLiftedDigits) {
        int64_t value = 0;
        for (std::size_t k = i; k < j; ++k) value = value * 10 + (sql[k] - '0');
        lift(i, j, value);
      }
      i = j;
    } else if (c == '\'' || c == '"' || c == '[' || c == '#') {
      const std::size_t end = QuotedEnd(sql, i, c == '[' ? ']' : c, c == '\'' || c == '"');
      if (end == std::string_view::npos) return false;  // the adapter names the fault
      double serial = 0;
      if (c == '#' && compared && inClause && DbDateLiteralSerial(sql.substr(i + 1, end - i - 2), &serial))
        lift(i, end, static_cast<int64_t>(serial));
      i = end;
    } else if (c == '?') {
      // The caller's own parameter keeps its place among the lifted ones.
      if (marks >= count) return false;
      values->push_back(params[marks++]);
      ++i;
    } else {
      std::size_t n = 1;
      if (i + 1 < sql.size()) {
        const std::string_view two = sql.substr(i, 2);
        if (two == "<>" || two == "<=" || two == ">=" || two == "!=" || two == "==") n = 2;
      }
      afterCompare = n == 2 || c == '=' || c == '<' || c == '>';
      if (c == '(') ++depth;
      if (c == ')') --depth;
      if (c == '(') {
        inList = listOpens;
        afterCompare = inList;
      } else if (c == ',' && inList) {
        afterCompare = true;
      } else if (c != ',') {
        inList = inList && c != ')';
      }
      i += n;
    }
  }
  if (!lifted || marks != count) return false;
  text->append(sql.substr(copied));
  return true;
}

// The texts a program runs again and again mostly stay where they are (a
// literal, a static string): the last result for a text at an address is kept
// and used again once its bytes are found the same.
constexpr std::size_t kRememberedPlaces = 512;

struct RememberedText {
  const char* at = nullptr;
  std::string bytes;
  std::size_t callerCount = 0;
  bool lifted = false;
  std::string text;
  std::vector<DbValue> literals;  // the lifted values, in order
  std::vector<bool> fromCaller;   // each parameter in order: the caller's (true) or a literal
};

DbPlaceTable<RememberedText, kRememberedPlaces> g_Remembered;
RememberedText g_LongText;  // a text too long to keep: read afresh each time

}  // namespace

bool DbLiftLiterals(std::string_view sql, const DbValue* params, std::size_t count, std::string_view* text,
                    std::vector<DbValue>* values) {
  const bool keep = g_Remembered.Keeps(sql);
  RememberedText* known = !keep ? nullptr : g_Remembered.Find(nullptr, sql, [&](const RememberedText& e) {
    return e.at == sql.data() && e.callerCount == count && e.bytes == sql;
  });
  RememberedText& r = known != nullptr ? *known : keep ? g_Remembered.Claim(nullptr, sql) : g_LongText;
  if (known == nullptr) {
    r.at = sql.data();
    r.callerCount = count;
    if (keep) r.bytes.assign(sql);
    r.literals.clear();
    r.fromCaller.clear();
    // Read once, with stand-ins for the caller's values to tell them from the literals.
    std::vector<DbValue> marks(count);
    r.lifted = LiftLiterals(sql, marks.data(), count, &r.text, values);
    if (r.lifted) {
      std::size_t caller = 0;
      for (const DbValue& v : *values) {
        const bool mark = std::holds_alternative<std::monostate>(v) && caller < count;
        r.fromCaller.push_back(mark);
        if (mark) {
          ++caller;
        } else {
          r.literals.push_back(v);
        }
      }
    }
  }
  values->clear();
  if (!r.lifted) return false;
  *text = r.text;
  std::size_t caller = 0;
  std::size_t literal = 0;
  for (bool fromCaller : r.fromCaller)
    values->push_back(fromCaller ? params[caller++] : r.literals[literal++]);
  return true;
}
