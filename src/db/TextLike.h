#pragma once
// The game's LIKE: texts are Windows-1252 bytes, so SQLite's own LIKE (which
// reads UTF-8 and takes every accented letter for every other) is replaced on
// every connection the game opens.

#include <sqlite3.h>

#include <string_view>

// A letter folded to lower case as Windows-1252 pairs its capitals and small
// letters (A-Z, the accented capitals C0-DE but the sign D7, and Š Œ Ž Ÿ).
unsigned char Cp1252Lower(unsigned char c);

// True when the text matches the pattern: `%` any run of bytes, `_` one byte,
// letter case folded as above. `escape` (-1 when none) makes the byte after it
// stand for itself.
bool TextLikeMatch(std::string_view pattern, std::string_view text, int escape);

// Registers like(pattern, text) and like(pattern, text, escape) on a
// connection; false when SQLite refused them.
bool DbRegisterTextLike(sqlite3* db);
