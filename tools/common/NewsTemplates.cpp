/*
 * Turns the template files into rows in memory and stores them in table Stringhe.
 * LoadNewsTemplates drives the work: it lists the files, parses them one by one, checks that no
 * two files hold templates for the same key, and then inserts the collected rows inside a
 * savepoint. Parsing ends before the database is touched, so a malformed file stops the load with
 * nothing to undo. The parser and the insert step put their reason in *problem, and the loader
 * passes it on unchanged.
 */
#include "common/NewsTemplates.h"

#include "common/CatalogueLoad.h"
#include "common/NewsTemplateCheck.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

namespace {

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// The final read has to fail: "1 2 3" is a key, while "1 2" and "1 2 3 4" are not. The fields of
// *row may already be overwritten when this returns false, so the caller must not go on using it.
bool ParseKey(const std::string& s, NewsTemplateRow* row) {
  std::istringstream in(s);
  std::string rest;
  return (in >> row->gruppo >> row->sottogruppo >> row->sezione) && !(in >> rest);
}

bool Execute(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool InsertRows(sqlite3* db, const std::vector<NewsTemplateRow>& rows, std::string* problem) {
  const char* sql =
      "INSERT INTO Stringhe (Elemento, Lingua, Gruppo, Sottogruppo, Sezione, Testo) "
      "VALUES (?, ?, ?, ?, ?, ?)";
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    *problem = std::string("Stringhe: ") + sqlite3_errmsg(db);
    return false;
  }
  bool ok = true;
  for (const NewsTemplateRow& r : rows) {
    // A statement that has been stepped must be reset before SQLite accepts new bindings. On the
    // first row this does nothing.
    sqlite3_reset(stmt);
    sqlite3_bind_int(stmt, 1, r.elemento);
    sqlite3_bind_int(stmt, 2, kNewsLanguage);
    sqlite3_bind_int(stmt, 3, r.gruppo);
    sqlite3_bind_int(stmt, 4, r.sottogruppo);
    sqlite3_bind_int(stmt, 5, r.sezione);
    // The length is passed in bytes, and SQLITE_TRANSIENT makes SQLite take its own copy of the
    // text.
    sqlite3_bind_text(stmt, 6, r.text.data(), static_cast<int>(r.text.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(stmt) != SQLITE_DONE) {
      *problem = std::string("Stringhe: ") + sqlite3_errmsg(db);
      ok = false;
      break;
    }
  }
  // Reached after a failure too; the error message was copied before this call.
  sqlite3_finalize(stmt);
  return ok;
}

}  // namespace

std::vector<std::string> NewsTemplateFiles(const std::string& dataDir) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  std::error_code error;
  // With the error code, a missing folder gives an empty list instead of an exception, and
  // LoadNewsTemplates reports that as having no template file.
  for (const auto& entry : fs::directory_iterator(dataDir + "/news", error)) {
    std::string name = entry.path().filename().string();
    // The prefix has 9 characters and the suffix 4, so more than 13 demands something between
    // them: "stringhe_a.txt" passes, "stringhe_.txt" does not.
    if (entry.is_regular_file() && name.rfind("stringhe_", 0) == 0 && name.size() > 13 &&
        name.compare(name.size() - 4, 4, ".txt") == 0)
      files.push_back(entry.path().string());
  }
  // Directory order is unspecified; sorting fixes the insertion order and which file gets blamed
  // for a shared key.
  std::sort(files.begin(), files.end());
  return files;
}

bool ReadNewsTemplateFile(const std::string& path, std::vector<NewsTemplateRow>* rows, std::string* problem) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *problem = path + ": cannot be read";
    return false;
  }
  NewsTemplateRow key;
  bool haveKey = false;
  std::set<std::tuple<int, int, int>> keysSeen;
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    std::string where = path + ":" + std::to_string(lineNo) + ": ";
    // The file is read in binary, so trimming also removes the '\r' of Windows line ends.
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '=') {
      if (!ParseKey(line.substr(1), &key)) {
        *problem = where + "a key line is '= Gruppo Sottogruppo Sezione'";
        return false;
      }
      if (!keysSeen.insert({key.gruppo, key.sottogruppo, key.sezione}).second) {
        *problem = where + "the key appears twice in this file";
        return false;
      }
      haveKey = true;
      continue;
    }
    int elemento = line.rfind("O:", 0) == 0 ? 1 : line.rfind("T:", 0) == 0 ? 2 : 0;
    if (elemento == 0) {
      *problem = where + "a line is a key ('='), a subject ('O:') or a body ('T:')";
      return false;
    }
    if (!haveKey) {
      *problem = where + "a text before the first key";
      return false;
    }
    // The current key serves as the pattern for each row: its numbers are copied, then elemento
    // and text are filled in.
    NewsTemplateRow row = key;
    row.elemento = elemento;
    if (!Utf8ToCp1252(Trim(line.substr(2)), &row.text)) {
      *problem = where + "not valid UTF-8, or a character Windows-1252 lacks";
      return false;
    }
    rows->push_back(row);
  }
  return true;
}

bool LoadNewsTemplates(sqlite3* db, const std::string& dataDir, std::string* problem) {
  std::vector<std::string> files = NewsTemplateFiles(dataDir);
  if (files.empty()) {
    *problem = dataDir + "/news: no template file stringhe_*.txt";
    return false;
  }
  std::vector<NewsTemplateRow> rows;
  std::set<std::tuple<int, int, int>> keysSeen;
  for (const std::string& file : files) {
    std::vector<NewsTemplateRow> fileRows;
    if (!ReadNewsTemplateFile(file, &fileRows, problem)) return false;
    std::set<std::tuple<int, int, int>> fileKeys;
    // Rows are reduced to distinct keys first. A key with one subject and two bodies has three
    // rows and would otherwise clash with itself.
    for (const NewsTemplateRow& r : fileRows) fileKeys.insert({r.gruppo, r.sottogruppo, r.sezione});
    for (const auto& k : fileKeys)
      if (!keysSeen.insert(k).second) {
        *problem = file + ": key (" + std::to_string(std::get<0>(k)) + ", " + std::to_string(std::get<1>(k)) +
                   ", " + std::to_string(std::get<2>(k)) + ") has templates in another file too";
        return false;
      }
    rows.insert(rows.end(), fileRows.begin(), fileRows.end());
  }
  // A savepoint works inside the generator's transaction and on its own.
  if (!Execute(db, "SAVEPOINT news_templates")) {
    *problem = std::string("Stringhe: ") + sqlite3_errmsg(db);
    return false;
  }
  if (!InsertRows(db, rows, problem)) {
    // ROLLBACK TO undoes the inserts but leaves the savepoint open; RELEASE then removes it, so an
    // enclosing transaction can carry on.
    Execute(db, "ROLLBACK TO news_templates");
    Execute(db, "RELEASE news_templates");
    return false;
  }
  return Execute(db, "RELEASE news_templates");
}
