// One head coach a club.

#include "db/HeadCoaches.h"

#include <vector>

#include "db/Schema.h"
#include "db/TextRows.h"

namespace {

// Gives one row for each club with more than one coach: the club's id, then the ids of its coaches
// parted by blanks. The inner ORDER BY hands group_concat the ids in rising order, so a manager,
// whose IdStaff is negative, comes first. Squadra>0 leaves out coaches without a club, who share
// the value 0 and would otherwise count as one crowded club.
constexpr const char* kClubsOfTwo =
    "SELECT Squadra, group_concat(IdStaff, ' ') FROM (SELECT Squadra, IdStaff FROM Staff WHERE Ruolo=1 AND "
    "Squadra>0 ORDER BY Squadra, IdStaff) GROUP BY Squadra HAVING count(*)>1 ORDER BY Squadra";

bool Execute(sqlite3* db, const std::string& sql, std::string* problem) {
  char* message = nullptr;
  // On failure the text has to be joined into *problem before sqlite3_free releases it; on success
  // *problem stays untouched.
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
  *problem = sql + ": " + (message != nullptr ? message : sqlite3_errmsg(db));
  sqlite3_free(message);
  return false;
}

}  // namespace

// A coach gives way to a manager at his club, and to a coach hired after him
// (of two hired the same day, to the later row).
const char* const kKeepOneHeadCoachAClub =
    "UPDATE Staff SET Squadra=0, InizioContratto=(SELECT DataOggi FROM Salvataggio), FineContratto=0, "
    "Stipendio=0, Futuro=3 WHERE Ruolo=1 AND IdStaff>0 AND Squadra>0 AND EXISTS (SELECT 1 FROM Staff AS "
    "Other WHERE Other.Ruolo=1 AND Other.Squadra=Staff.Squadra AND Other.IdStaff<>Staff.IdStaff AND "
    "(Other.IdStaff<0 OR Other.InizioContratto>Staff.InizioContratto OR (Other.InizioContratto="
    "Staff.InizioContratto AND Other.IdStaff>Staff.IdStaff)))";

// A failed query also comes back as a text ("query: ..."), so only an empty result means the rule
// was checked and holds. Only the lowest club id is reported, e.g. "... (club, head coaches): 12
// -1 40" for club 12 with manager -1 and coach 40.
std::string TwoHeadCoachesAtAClub(sqlite3* db) {
  std::string failure;
  const std::vector<std::vector<std::string>> rows = SelectTextRows(db, kClubsOfTwo, &failure);
  if (!failure.empty()) return "query: " + failure;
  if (rows.empty()) return "";
  return "head coach: a club holds two (club, head coaches): " + rows[0][0] + " " + rows[0][1];
}

// When no club breaks the rule no temporary table is made, and the connection goes on reading the
// file's own Staff.
bool KeepOneHeadCoachAClubBeside(sqlite3* db, std::string* problem) {
  std::string failure;
  const std::vector<std::vector<std::string>> rows = SelectTextRows(db, kClubsOfTwo, &failure);
  if (!failure.empty()) {
    *problem = failure;
    return false;
  }
  if (rows.empty()) return true;
  const TableSchema* staff = FindSchemaTable("Staff");
  const std::string create = CreateTableSql(*staff);
  const std::string verb = "CREATE TABLE ";
  // SQLite looks up an unqualified table name in temp before main, so once this table exists every
  // plain "Staff" on the connection means the copy. The INSERT therefore has to name both schemas,
  // and the UPDATE must come last, when the copy is filled. "TEMP" is put in by cutting the 13
  // characters of "CREATE TABLE " from the schema's text, which must begin with exactly those.
  // SELECT * pairs columns by position, so the file's Staff needs the schema's column order.
  return Execute(db, "CREATE TEMP TABLE " + create.substr(verb.size()), problem) &&
         Execute(db, "INSERT INTO temp.Staff SELECT * FROM main.Staff", problem) &&
         Execute(db, kKeepOneHeadCoachAClub, problem);
}
