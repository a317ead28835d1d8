/*
 * Fills four database tables from hand-written text files, keeping either all the rows or none.
 * LoadCatalogues walks the table specs in order; for each it parses the file into records, turns a
 * record into a map from column to value, and inserts that map as one row. On the way the spec's
 * shorthand function sees each field first, and a field it declines is looked up in the schema,
 * where the column's type decides the conversion. Failures travel up as false plus a problem text,
 * and row errors gain the file and line at the top.
 */
#include "common/CatalogueLoad.h"

#include "db/Schema.h"

#include <cctype>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// A value ready to be bound: an integer or a Windows-1252 text.
struct ColumnValue {
  // Selects which member below counts; the other one keeps its default.
  bool isText = false;
  long long number = 0;
  std::string text;
};

using RowValues = std::map<std::string, ColumnValue>;

std::string Trim(const std::string& s) {
  // On blank input the two indexes meet at the end, so the result is empty. The unsigned cast
  // matters because isspace is undefined for negative chars, which UTF-8 bytes can be.
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// Accepts an optional sign and then digits only, so "12a", "1.5" and a lone "+" are refused and
// *value stays as it was.
bool ParseInt(const std::string& s, long long* value) {
  std::string t = Trim(s);
  if (t.empty()) return false;
  size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  if (i == t.size()) return false;
  for (size_t k = i; k < t.size(); ++k)
    if (!std::isdigit(static_cast<unsigned char>(t[k]))) return false;
  *value = std::stoll(t);
  return true;
}

// Splits on blanks and commas.
std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == ',' || std::isspace(static_cast<unsigned char>(c))) {
      // Skipping an empty word makes a run of separators count as one: in "1, 2" the blank after
      // the comma adds nothing.
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  // The last word has no separator after it to push it out.
  if (!cur.empty()) out.push_back(cur);
  return out;
}

// A playing role written as its abbreviation (PM, G, AP, AG, C) or 1..5.
bool ParseRole(const std::string& word, long long* role) {
  // The position in this list gives the role number: "AP" is at index 2 and becomes 3.
  static const char* const kAbbrev[] = {"PM", "G", "AP", "AG", "C"};
  for (int r = 0; r < 5; ++r)
    if (word == kAbbrev[r]) {
      *role = r + 1;
      return true;
    }
  // A number outside 1..5 is still left in *role, so callers must look at the result first.
  return ParseInt(word, role) && *role >= 1 && *role <= 5;
}

// The labels of the thirteen training options, in Car1..Car13 order.
const char* const kTrainingLabels[13] = {"Tiri Liberi",   "Tiri da 2",      "Tiri da 3", "Rimbalzi Dif.",
                                         "Rimbalzi Off.", "Recupero palla", "Assist",    "Controllo palla",
                                         "Stoppate",      "Penetrazioni",   "Difesa",    "Fatica",
                                         "Velocità"};

ColumnValue Number(long long v) {
  ColumnValue c;
  c.number = v;
  return c;
}

// A catalogue file and the table it fills. The columns and their types come
// from the game's schema; a table's file may also use shorthands that stand
// for several columns.
struct TableSpec {
  const char* file;
  const char* table;
  // Column that a finished row must contain; RecordToRow refuses a row without it.
  const char* key;
  // Returns 1 when it handled the field, 0 when the field is not a
  // shorthand, -1 on a bad value (problem set).
  int (*shorthand)(const std::string& field, const std::string& value, RowValues* row, std::string* problem);
  // Columns set before the record's own fields, so a field of the same name in the file replaces
  // the default.
  std::vector<std::pair<std::string, long long>> defaults;
};

// Spreads one field over several columns. On a bad word the columns already set stay in the row,
// so the caller has to drop the row after -1.
int SchemeShorthand(const std::string& field, const std::string& value, RowValues* row,
                    std::string* problem) {
  std::vector<std::string> words = Words(value);
  if (field == "Posizioni") {
    if (words.size() != 10) {
      *problem = "Posizioni needs ten numbers (x1 y1 ... x5 y5)";
      return -1;
    }
    for (int i = 0; i < 10; ++i) {
      long long v;
      if (!ParseInt(words[i], &v)) {
        *problem = "Posizioni: '" + words[i] + "' is not a number";
        return -1;
      }
      // Even indexes are x and odd ones y, two per player: i = 5 gives 'y' and 5 / 2 + 1 = 3,
      // hence y3.
      std::string column(1, i % 2 ? 'y' : 'x');
      column += std::to_string(i / 2 + 1);
      (*row)[column] = Number(v);
    }
    return 1;
  }
  if (field == "Opzioni" || field == "Palla") {
    size_t want = field == "Opzioni" ? 3 : 1;
    if (words.size() != want) {
      *problem = field + " needs " + std::to_string(want) + " role(s)";
      return -1;
    }
    for (size_t i = 0; i < want; ++i) {
      long long role;
      if (!ParseRole(words[i], &role)) {
        *problem = field + ": '" + words[i] + "' is not a role (PM, G, AP, AG, C)";
        return -1;
      }
      // Palla is stored under its own name with one role; Opzioni is spread over T1, T2 and T3.
      std::string column = "Palla";
      if (field != "Palla") {
        column = 'T';
        column += std::to_string(i + 1);
      }
      (*row)[column] = Number(role);
    }
    return 1;
  }
  if (field == "TipoOpzioni") {
    if (words.size() != 3) {
      *problem = "TipoOpzioni needs three numbers";
      return -1;
    }
    for (int i = 0; i < 3; ++i) {
      long long v;
      if (!ParseInt(words[i], &v)) {
        *problem = "TipoOpzioni: '" + words[i] + "' is not a number";
        return -1;
      }
      (*row)["TipoT" + std::to_string(i + 1)] = Number(v);
    }
    return 1;
  }
  if (field == "Frequenza" || field == "Allenamento") {
    long long v;
    if (!ParseInt(value, &v)) {
      *problem = field + " needs a number";
      return -1;
    }
    // One number is repeated in four columns, so Frequenza sets Frequenza1 to Frequenza4 alike.
    for (int u = 1; u <= 4; ++u) (*row)[field + std::to_string(u)] = Number(v);
    return 1;
  }
  // Zero sends the field on to the schema lookup in RecordToRow.
  return 0;
}

// Reads a comma-separated list of label and number: "Tiri da 2 5, Fatica -3" sets Car2 to 5 and
// Car12 to -3. An empty value sets no column and still counts as handled.
int ExerciseShorthand(const std::string& field, const std::string& value, RowValues* row,
                      std::string* problem) {
  if (field != "Effetti") return 0;
  std::stringstream items(value);
  std::string item;
  while (std::getline(items, item, ',')) {
    item = Trim(item);
    // Labels contain blanks and even digits, so only the last blank can divide label from number.
    // Trimming first ensures that this blank is not a trailing one.
    size_t space = item.find_last_of(' ');
    long long v;
    if (space == std::string::npos || !ParseInt(item.substr(space + 1), &v)) {
      *problem = "Effetti: '" + item + "' is not 'option value'";
      return -1;
    }
    std::string label = Trim(item.substr(0, space));
    // The label must match exactly, capitals and inner blanks included; k reaching 13 means that
    // none did.
    int k = 0;
    while (k < 13 && label != kTrainingLabels[k]) ++k;
    if (k == 13) {
      *problem = "Effetti: unknown training option '" + label + "'";
      return -1;
    }
    (*row)["Car" + std::to_string(k + 1)] = Number(v);
  }
  return 1;
}

// A single weight becomes a range whose two ends are equal.
int ThoughtShorthand(const std::string& field, const std::string& value, RowValues* row,
                     std::string* problem) {
  if (field != "Peso") return 0;
  long long v;
  if (!ParseInt(value, &v)) {
    *problem = "Peso needs a number";
    return -1;
  }
  (*row)["PesoMin"] = Number(v);
  (*row)["PesoMax"] = Number(v);
  return 1;
}

int NoShorthand(const std::string&, const std::string&, RowValues*, std::string*) { return 0; }

// Built on the first call and shared afterwards. The order here is the order in which the files
// are loaded.
const std::vector<TableSpec>& Tables() {
  static const std::vector<TableSpec> tables = {
      {"schemi.txt", "Schemi", "Id", SchemeShorthand, {}},
      {"esercizi.txt", "Esercizi", "IdEsercizio", ExerciseShorthand, {}},
      {"infortuni.txt", "Infortuni", "IdInfortunio", NoShorthand, {}},
      {"pensieri.txt", "Stringhe_pensieri", "Pensiero", ThoughtShorthand, {{"Lingua", 1}}},
  };
  return tables;
}

// The match is exact, including case. The pointer refers into the table's own column list and is
// valid only as long as that list is.
const SchemaColumn* FindColumn(const TableSchema& table, const std::string& name) {
  for (const SchemaColumn& column : table.columns)
    if (column.name == name) return &column;
  return nullptr;
}

// Later writes win: defaults go in first, then the fields in file order, so a plain column can
// overwrite what an earlier shorthand set.
bool RecordToRow(const TableSpec& spec, const TableSchema& schema, const CatalogueRecord& rec, RowValues* row,
                 std::string* problem) {
  for (const auto& [name, value] : spec.defaults) (*row)[name] = Number(value);
  for (const auto& [field, value] : rec.fields) {
    std::string why;
    int handled = spec.shorthand(field, value, row, &why);
    if (handled < 0) {
      *problem = why;
      return false;
    }
    if (handled > 0) continue;
    // Only names the shorthand declined get here, so a shorthand takes precedence over a column of
    // the same name.
    const SchemaColumn* column = FindColumn(schema, field);
    if (!column) {
      *problem = "unknown field '" + field + "'";
      return false;
    }
    ColumnValue c;
    if (column->type == ColumnType::Text) {
      c.isText = true;
      if (!Utf8ToCp1252(value, &c.text)) {
        *problem = field + ": text is not valid UTF-8 or has a character Windows-1252 lacks";
        return false;
      }
    } else if (!ParseInt(value, &c.number)) {
      *problem = field + ": '" + value + "' is not a number";
      return false;
    } else if (column->type == ColumnType::YesNo && c.number != 0) {
      c.number = -1;  // Yes/No columns store -1 for true
    }
    (*row)[field] = c;
  }
  // Checked last, because the key may be set by a default, a shorthand or a plain field.
  if (!row->count(spec.key)) {
    *problem = std::string("record without ") + spec.key;
    return false;
  }
  return true;
}

// Column names go into the SQL unquoted; they come from the specs, the shorthands or a matched
// schema column. The values from the file are bound to placeholders instead.
bool InsertRow(sqlite3* db, const char* table, const RowValues& row, std::string* problem) {
  std::string sql = std::string("INSERT INTO ") + table + " (";
  std::string marks;
  // The map iterates in name order both here and in the binding loop, so the nth mark meets the
  // nth value as long as the row is not changed in between.
  for (const auto& [name, value] : row) {
    if (!marks.empty()) {
      sql += ",";
      marks += ",";
    }
    sql += name;
    marks += "?";
  }
  sql += ") VALUES (" + marks + ")";
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    *problem = std::string(sqlite3_errmsg(db)) + " in " + sql;
    return false;
  }
  // SQLite numbers its parameters from 1.
  int i = 1;
  for (const auto& [name, value] : row) {
    if (value.isText)
      sqlite3_bind_text(stmt, i, value.text.data(), static_cast<int>(value.text.size()), SQLITE_TRANSIENT);
    else
      sqlite3_bind_int64(stmt, i, value.number);
    ++i;
  }
  bool ok = sqlite3_step(stmt) == SQLITE_DONE;
  // The message is fetched before any further call on the connection can replace it.
  if (!ok) *problem = std::string(sqlite3_errmsg(db)) + " in " + sql;
  sqlite3_finalize(stmt);
  return ok;
}

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

// Collects fields in one pending record and moves it to the list at a blank line or at the end of
// the file. The list is cleared only once the file is open; after a malformed line it keeps the
// records completed before it.
bool ReadCatalogueFile(const std::string& path, std::vector<CatalogueRecord>* records, std::string* problem) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *problem = "cannot read " + path;
    return false;
  }
  records->clear();
  CatalogueRecord current;
  std::string line;
  int number = 0;
  auto flush = [&]() {
    // Without this test, leading or repeated blank lines would produce empty records.
    if (!current.fields.empty()) records->push_back(current);
    current = CatalogueRecord();
  };
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string t = Trim(line);
    if (t.empty()) {
      flush();
      continue;
    }
    // A comment line does not end the block, so it may stand between two fields of one record. A
    // '#' later in a line belongs to the value.
    if (t[0] == '#') continue;
    // Only the first colon divides, so a value may contain more of them.
    size_t colon = t.find(':');
    // A line without a colon gets an empty name and is refused below, so the substr after the
    // colon runs only when there is one.
    std::string field = colon == std::string::npos ? "" : Trim(t.substr(0, colon));
    bool nameOk = !field.empty();
    for (char c : field)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') nameOk = false;
    if (!nameOk) {
      *problem = path + ":" + std::to_string(number) + ": expected 'Field: value'";
      return false;
    }
    for (const auto& f : current.fields)
      if (f.first == field) {
        *problem = path + ":" + std::to_string(number) + ": field " + field + " given twice";
        return false;
      }
    // Has to precede the insertion, since an empty field list is what marks the first field.
    if (current.fields.empty()) current.line = number;
    current.fields.emplace_back(field, Trim(t.substr(colon + 1)));
  }
  // The last block needs no blank line after it.
  flush();
  return true;
}

// Decodes one character at a time to its code point, then looks for the single byte that stands
// for it. The output is cleared first, so it must not be the same string as the input; after false
// it holds the part converted so far.
bool Utf8ToCp1252(const std::string& utf8, std::string* cp1252) {
  // Windows-1252 0x80..0x9F; 0 marks the five unused codes.
  static const uint16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                     0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  cp1252->clear();
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    uint32_t cp;
    size_t len;
    if (c < 0x80) {
      cp = c;
      len = 1;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      len = 2;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      len = 3;
    } else {
      return false;  // four-byte characters have no Windows-1252 form
    }
    // The text ends in the middle of a character.
    if (i + len > utf8.size()) return false;
    // Each following byte adds six bits: for the bytes C3 A0, 3 shifted left by 6 plus 0x20 gives
    // 0xE0, the letter à.
    for (size_t k = 1; k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(utf8[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    i += len;
    // In these ranges the code point and the Windows-1252 byte are equal; only 0x80..0x9F needs
    // the table.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      cp1252->push_back(static_cast<char>(cp));
      continue;
    }
    int code = -1;
    // The index gives the byte: 0x2019 stands at index 18, so it becomes 0x92.
    for (int k = 0; k < 32; ++k)
      if (kHigh[k] != 0 && kHigh[k] == cp) code = 0x80 + k;
    if (code < 0) return false;
    cp1252->push_back(static_cast<char>(code));
  }
  return true;
}

// A savepoint also works inside a transaction the caller has open; the rows are then final only
// when that one commits. With none open, the release commits.
bool LoadCatalogues(sqlite3* db, const std::string& dataDir, std::string* problem) {
  if (!Exec(db, "SAVEPOINT catalogues")) {
    *problem = sqlite3_errmsg(db);
    return false;
  }
  for (const TableSpec& spec : Tables()) {
    std::string path = dataDir + "/catalogues/" + spec.file;
    const TableSchema* schema = FindSchemaTable(spec.table);
    std::vector<CatalogueRecord> records;
    bool ok = schema && ReadCatalogueFile(path, &records, problem);
    if (!schema) *problem = std::string("the schema has no table ") + spec.table;
    // The first bad record clears ok, which ends this loop and triggers the rollback below.
    for (size_t r = 0; ok && r < records.size(); ++r) {
      RowValues row;
      std::string why;
      if (!RecordToRow(spec, *schema, records[r], &row, &why) || !InsertRow(db, spec.table, row, &why)) {
        *problem = path + ":" + std::to_string(records[r].line) + ": " + why;
        ok = false;
      }
    }
    if (!ok) {
      // ROLLBACK TO undoes the rows of the earlier files too but leaves the savepoint open, so the
      // RELEASE is still needed to close it.
      Exec(db, "ROLLBACK TO catalogues");
      Exec(db, "RELEASE catalogues");
      return false;
    }
  }
  Exec(db, "RELEASE catalogues");
  return true;
}
