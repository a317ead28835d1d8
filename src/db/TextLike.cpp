/*
 * Replaces SQLite's LIKE on a connection with a byte-wise matcher. SQLite calls the registered
 * callback, which settles NULLs and the escape argument first, then passes both texts with their
 * byte lengths to a matching loop that folds case one byte at a time. Nothing is shared between
 * calls.
 */
#include "db/TextLike.h"

#include <string_view>

namespace {

// A letter folded to lower case the Windows-1252 way.
unsigned char Cp1252Lower(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + ('a' - 'A'));
  // Adding 0x20 to 0xD7, the multiplication sign, would give 0xF7, the division sign, and make the
  // two match.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
  switch (c) {
    case 0x8A:  // Š
    case 0x8C:  // Œ
    case 0x8E:  // Ž
      return static_cast<unsigned char>(c + 0x10);
    case 0x9F:  // Ÿ
      return 0xFF;
    default:
      return c;
  }
}

// True when the text matches the pattern; `escape` (-1 when none) makes the
// byte after it stand for itself.
bool TextLikeMatch(std::string_view pattern, std::string_view text, int escape) {
  std::size_t p = 0;
  std::size_t t = 0;
  // Where the last `%` stood and the text position it is trying, for backtracking.
  std::size_t starP = std::string_view::npos;
  std::size_t starT = 0;
  while (t < text.size()) {
    if (p < pattern.size()) {
      const unsigned char pc = static_cast<unsigned char>(pattern[p]);
      if (pc == '%') {
        // Only the latest `%` is kept: it can absorb whatever an earlier one would have by
        // growing.
        starP = ++p;
        starT = t;
        continue;
      }
      if (pc == '_') {
        ++p;
        ++t;
        continue;
      }
      std::size_t literal = p;
      // An escape that ends the pattern has no byte after it, so it is compared as itself.
      if (static_cast<int>(pc) == escape && p + 1 < pattern.size()) literal = p + 1;
      if (Cp1252Lower(static_cast<unsigned char>(pattern[literal])) ==
          Cp1252Lower(static_cast<unsigned char>(text[t]))) {
        p = literal + 1;
        ++t;
        continue;
      }
    }
    if (starP == std::string_view::npos) return false;
    // The `%` takes one more byte and the rest is retried: `%ab` on `aab` fails at t=1, restarts
    // with p=1, t=1 and matches.
    p = starP;
    t = ++starT;
  }
  while (p < pattern.size() && pattern[p] == '%') ++p;
  return p == pattern.size();
}

void LikeFunction(sqlite3_context* context, int argc, sqlite3_value** argv) {
  int escape = -1;
  if (argc == 3) {
    if (sqlite3_value_type(argv[2]) == SQLITE_NULL) return;  // NULL escape: NULL result
    const unsigned char* e = sqlite3_value_text(argv[2]);
    if (e == nullptr || sqlite3_value_bytes(argv[2]) != 1) {
      sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
      return;
    }
    escape = e[0];
  }
  // Returning with no result set yields SQL NULL.
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) return;
  // SQLite turns `X LIKE Y` into like(Y, X), so the pattern comes first.
  const auto* pattern = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  const auto patternBytes = static_cast<std::size_t>(sqlite3_value_bytes(argv[0]));
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
  const auto textBytes = static_cast<std::size_t>(sqlite3_value_bytes(argv[1]));
  if (pattern == nullptr || text == nullptr) {
    sqlite3_result_error_nomem(context);
    return;
  }
  sqlite3_result_int(context, TextLikeMatch({pattern, patternBytes}, {text, textBytes}, escape) ? 1 : 0);
}

}  // namespace

bool DbRegisterTextLike(sqlite3* db) {
  const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  // Each argument count is a separate function to SQLite, so both need replacing.
  return sqlite3_create_function(db, "like", 2, flags, nullptr, LikeFunction, nullptr, nullptr) ==
             SQLITE_OK &&
         sqlite3_create_function(db, "like", 3, flags, nullptr, LikeFunction, nullptr, nullptr) == SQLITE_OK;
}
