#pragma once
// The hand-written catalogues of the game world (tactical schemes, training
// exercises, injuries, player thoughts): readable UTF-8 files under
// data/catalogues/, loaded into the master database as Windows-1252 text.
//
// File format, shared by the four files: one record per block of lines,
// blocks separated by blank lines; each line "Field: value"; lines starting
// with '#' are comments. A field is a column of the table, or one of the
// shorthands that the file's header explains (for example "Posizioni" for
// x1..y5 of a scheme).

#include <sqlite3.h>

#include <string>
#include <utility>
#include <vector>

struct CatalogueRecord {
  int line = 0;  // line of the record's first field, for messages
  std::vector<std::pair<std::string, std::string>> fields;
};

// Reads one catalogue file into records. False with a problem text naming the
// file and line when the file cannot be read or a line is malformed.
bool ReadCatalogueFile(const std::string& path, std::vector<CatalogueRecord>* records, std::string* problem);

// UTF-8 to Windows-1252. False when the text is not valid UTF-8 or holds a
// character that Windows-1252 cannot store.
bool Utf8ToCp1252(const std::string& utf8, std::string* cp1252);

// Parses data/catalogues/{schemi,esercizi,infortuni,pensieri}.txt under
// dataDir and inserts their rows into Schemi, Esercizi, Infortuni and
// Stringhe_pensieri (the tables must exist). Everything is inserted in one
// transaction: on any problem nothing is kept and *problem says why.
bool LoadCatalogues(sqlite3* db, const std::string& dataDir, std::string* problem);
