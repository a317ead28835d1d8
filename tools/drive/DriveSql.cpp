#include "drive/DriveSql.h"

#include <iostream>
#include <string>
#include <vector>

#include "db/DbConnection.h"
#include "db/SqlTokens.h"
#include "platform/KitText.h"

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
  if (tokens.empty() || !SqlIsWord(tokens.front(), "SELECT")) {
    DbExecute(line.args);
    return true;
  }
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
  DbSelectAsText(line.args, &names, &rows);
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
