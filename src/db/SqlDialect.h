#pragma once
// The game writes its SQL in the old desktop-database dialect; this adapter
// turns a text into SQLite's SQL with the same meaning:
//   #m/d/y# and #mm-dd-yyyy# date literals -> day serials (month first; when
//     the first number is above 12, day first),
//   DELETE * FROM -> DELETE FROM,   SELECT TOP n ... -> ... LIMIT n,
//   RND(x) -> random(),   TRUE/FALSE -> -1/0,
//   "text" -> 'text',   a / b -> a * 1.0 / b (real division),
//   a trailing ';' is dropped,
//   a top-level SELECT without ORDER BY is ordered by its first table's
//     rowid (grouped: by the grouping key; DISTINCT: by its columns), and an
//     ORDER BY gets the same terms after its own, so tied rows come in key
//     order as the old engine returned them.

#include <string>
#include <string_view>

#include "db/SqlTokens.h"

// Returns the adapted text; false (and a message) when the text cannot be read.
bool DbAdaptSql(std::string_view sql, std::string* out, std::string* problem);

// The same, on tokens: adapts in place (without the added ORDER BY).
bool DbAdaptTokens(SqlTokens* tokens, std::string* problem);
// Adds the key-order rule to the top-level SELECT of adapted tokens.
void DbAddKeyOrder(SqlTokens* tokens);

// The day serial of a date literal's text (without the hashes); false when it
// is not a date.
bool DbDateLiteralSerial(std::string_view text, double* serial);
