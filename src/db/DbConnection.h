#pragma once
// The one connection to the working database "tmp.rvk" (SQLite), the file
// copies around it, statements run on it and transactions.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "db/BoundRecord.h"

struct sqlite3;

struct DbConnection {
  sqlite3* db = nullptr;
  std::string path;
  uint64_t epoch = 0;       // grows at every open and close; records opened before are stale
  uint64_t writeCount = 0;  // grows at every write; rows fetched before are re-read on a move
  int transactionDepth = 0;
  bool IsOpen() const { return db != nullptr; }
};

extern DbConnection g_DbConnection;

// The working copy: "tmp.rvk" in the user folder (tests and tools may point it elsewhere).
const std::string& DbWorkingDatabasePath();
void DbSetWorkingDatabasePath(const std::string& path);
// The master database "001.rvk" of the data folder ("" when there is none).
std::string DbMasterDatabasePath();

// Opens the working copy (closing any open connection first). A missing file
// or a file that is not a game database is a fatal error naming the file.
void DbOpenWorkingDatabase();
// Closes the connection: every cached statement is finalized and every
// record opened before must be opened again before it is read.
void DbCloseConnection();
// Closes the connection, copies `source` over `target` (through a temporary
// file beside the target, renamed over it) and reopens the working copy.
// False when the copy failed; the target is then as it was and the working
// copy is open again (when it was open before).
bool DbCopyDatabaseFile(const std::string& source, const std::string& target);
// A save copied over the working copy for its load (through a temporary
// file beside it, renamed over it) and opened. The copy gets the tables and
// columns added since the save's build before it is renamed: when they find
// no room (DiskFull) or the copy cannot be made (Failed), the working copy
// is as it was and open again (when it was open before).
enum class DbSaveCopy { Done, Failed, DiskFull };
DbSaveCopy DbCopySaveOverWorkingCopy(const std::string& save);
// Adds to the working copy every news text of the master whose key (group,
// subgroup, section, element, language) it holds no row of: a save made by an
// earlier build gets the texts added since. False, with nothing added, when
// the master cannot be read or the rows cannot be written (a full disk).
bool DbAddMissingMasterTexts();
// The main menu's fresh working copy: the old one is deleted, then the
// master is copied and opened. False when the copy failed: the connection
// is then closed, with no working copy. Without a master the old working
// copy is opened again (false; the program ends when there is none). In a
// user folder that is no longer this game's (moved, replaced, its lock file
// held by another game) nothing is touched: false, the connection as it was.
bool DbFreshWorkingCopy();
// The same, ending the program when the copy fails.
void DbResetWorkingDatabase();
// Writes the open database, as it stands, into the temporary of `target`
// (KitTemporaryPath), synced; without closing the connection or reading the
// working file again. False (and no temporary) when it could not be written.
bool DbBackupToTemporary(const std::string& target);
// True when `path` is a saved game the game can load: an SQLite file that
// opens for writing once copied, whose catalogue holds exactly the game's
// tables and indexes (no view, no trigger) and that passes the full
// integrity check. Otherwise false with the reason; the open connection and
// the working copy are not touched either way.
//
// `inspect`, when given, looks further into a file that passed, on the same
// read-only connection: it runs plain SELECTs (SQLite's own dialect) through
// the function it is handed, which returns the rows as whole numbers (NULL as
// 0) and false when the statement fails. Its false refuses the file.
using DbFileSelect = std::function<bool(const char* sql, std::vector<std::vector<int64_t>>* rows)>;
using DbFileInspection = std::function<bool(const DbFileSelect& select)>;
bool DbCheckDatabaseFile(const std::string& path, std::string* problem, const DbFileInspection& inspect = {});

// Runs a DELETE or UPDATE statement (the game's dialect; `?` for values typed
// by the user). Returns the number of rows changed.
int DbExecuteWithParams(std::string_view sql, const DbValue* params, std::size_t count);
template <class... P>
int DbExecute(std::string_view sql, const P&... params) {
  if constexpr (sizeof...(P) == 0) {
    return DbExecuteWithParams(sql, nullptr, 0);
  } else {
    const DbValue values[] = {DbMakeValue(params)...};
    return DbExecuteWithParams(sql, values, sizeof...(P));
  }
}

// Runs any SELECT through the dialect and returns its rows as texts (NULL as
// an empty text): used by the headless driver.
void DbSelectAsText(std::string_view sql, std::vector<std::string>* columnNames,
                    std::vector<std::vector<std::string>>* rows);

// BEGIN at the outermost scope, COMMIT at its end; inner scopes join it. A
// scope left by an exception rolls back.
class DbTransaction {
 public:
  DbTransaction();
  ~DbTransaction() noexcept(false);
  DbTransaction(const DbTransaction&) = delete;
  DbTransaction& operator=(const DbTransaction&) = delete;

 private:
  int uncaught_;
};

// Ends the program with a message naming the failed statement.
[[noreturn]] void DbFatal(const std::string& what, std::string_view statement);

// A write to the working copy found the disk full: the statement, or the
// transaction it ran in, has been rolled back; what it says names the
// statement. Every other failure of the database ends the program.
struct DbDiskFull : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// A disk that fills, for tests and the driver: from the first write statement
// that names `table` (letter case aside) on, every write fails as on a full
// disk, until this is called again (an empty name: the disk has room).
void DbFillDiskAtTable(const std::string& table);
