#include "drive/DriveSql.h"

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "db/DbConnection.h"
#include "db/SqlTokens.h"
#include "platform/KitText.h"

namespace {

// The script's UTF-8 text in the game's Windows-1252 bytes; false when a
// character has no code there.
bool ToCp1252(const std::string& text, std::string* out) {
  out->clear();
  for (uint32_t cp : KitDecodeUtf8(text)) {
    const int code = KitUnicodeToCp1252(cp);
    if (code == 0) return false;
    out->push_back(static_cast<char>(code));
  }
  return true;
}

// The statement with its text literals in the bytes the database holds;
// names stay as written (the schema spells its names in UTF-8).
bool StatementInGameText(const SqlTokens& tokens, std::string* sql, std::string* error) {
  SqlTokens converted = tokens;
  for (SqlToken& token : converted) {
    if (token.kind != SqlTokenKind::String && token.kind != SqlTokenKind::QuotedString) continue;
    std::string bytes;
    if (!ToCp1252(token.text, &bytes)) {
      *error = "a text literal holds a character the game cannot store: " + token.text;
      return false;
    }
    token.text = bytes;
  }
  *sql = SqlJoin(converted);
  return true;
}

}  // namespace

bool DriveSql(const DriveLine& line, std::string* error) {
  if (line.args.empty()) {
    *error = "expects an SQL statement";
    return false;
  }
  if (!g_DbConnection.IsOpen()) DbResetWorkingDatabase();
  SqlTokens tokens;
  std::string problem;
  if (!SqlTokenize(line.args, &tokens, &problem)) {
    *error = problem;
    return false;
  }
  std::string sql;
  if (!StatementInGameText(tokens, &sql, error)) return false;
  if (tokens.empty() || !SqlIsWord(tokens.front(), "SELECT")) {
    DbExecute(sql);
    return true;
  }
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
  DbSelectAsText(sql, &names, &rows);
  for (const std::vector<std::string>& row : rows) {
    std::string out;
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) out += '\t';
      out += KitCp1252ToUtf8(row[i]);
    }
    std::cout << out << '\n';
  }
  std::cout.flush();
  return true;
}
