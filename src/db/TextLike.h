#pragma once
// The game's LIKE: texts are Windows-1252 bytes, so SQLite's own LIKE (which
// reads UTF-8 and takes every accented letter for every other) is replaced on
// every connection the game opens.

#include <sqlite3.h>

// Registers like(pattern, text) and like(pattern, text, escape) on a
// connection: `%` any run of bytes, `_` one byte (one letter), letters
// compared after folding case as Windows-1252 pairs its capitals and small
// letters (A-Z, the accented capitals C0-DE but the sign D7, and Š Œ Ž Ÿ), so
// "kö" finds "Köhler" and "ö" never finds "ü". False when SQLite refused them.
bool DbRegisterTextLike(sqlite3* db);
