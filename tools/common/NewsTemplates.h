#pragma once
// The news templates of table Stringhe, written by hand in readable UTF-8
// files data/news/stringhe_*.txt and loaded into the master database as
// Windows-1252 text.
//
// File format: lines starting with '#' are comments, blank lines are
// skipped.
//   = G S Z        starts the templates of the key Gruppo G, Sottogruppo S,
//                  Sezione Z (each key appears once over all the files)
//   O: text        a subject variant (Elemento 1)
//   T: text        a body variant (Elemento 2)
// Every text line belongs to the key above it.

#include <sqlite3.h>

#include <string>
#include <vector>

struct NewsTemplateRow {
  int elemento = 0;  // 1 subject, 2 body
  int gruppo = 0;
  int sottogruppo = 0;
  int sezione = 0;
  std::string text;  // Windows-1252
};

// The template files under dataDir, in name order.
std::vector<std::string> NewsTemplateFiles(const std::string& dataDir);

// Reads one template file and appends its rows. False with *problem (file
// and line) when the file cannot be read, a line is malformed or a text is
// not valid UTF-8 or holds a character Windows-1252 cannot store.
bool ReadNewsTemplateFile(const std::string& path, std::vector<NewsTemplateRow>* rows, std::string* problem);

// Parses every template file under dataDir and inserts the rows into
// Stringhe (the table must exist), by column name with bound values. On any
// problem nothing is kept and *problem says why.
bool LoadNewsTemplates(sqlite3* db, const std::string& dataDir, std::string* problem);
