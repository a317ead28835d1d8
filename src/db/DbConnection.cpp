#include "db/DbConnection.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <list>
#include <unordered_map>

#include "db/DbInternal.h"
#include "db/DbSideFiles.h"
#include "db/Schema.h"
#include "db/TextLike.h"
#include "platform/KitFatal.h"
#include "platform/KitFiles.h"

DbConnection g_DbConnection;

namespace {

constexpr std::size_t kMaxCachedStatements = 500;
constexpr std::size_t kMaxCachedPlans = 500;

// Hashes a text held as a string or a view alike, so a lookup copies nothing.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// A small least-recently-used map from texts to values. Its generation
// grows whenever an entry leaves, so an entry remembered elsewhere (see
// DbStatementSlot) is known to be still there while the generation stands.
template <class V>
class TextCache {
 public:
  using Entries = std::list<std::pair<std::string, V>>;
  using Evict = void (*)(V&);
  explicit TextCache(std::size_t limit, Evict evict) : limit_(limit), evict_(evict) {}

  V* Find(std::string_view key) {
    auto it = map_.find(key);
    if (it == map_.end()) return nullptr;
    Touch(it->second);
    return &it->second->second;
  }
  V& Insert(const std::string& key, V value) {
    if (map_.size() >= limit_) {
      auto& last = entries_.back();
      evict_(last.second);
      map_.erase(last.first);
      entries_.pop_back();
      ++generation_;
    }
    entries_.emplace_front(key, std::move(value));
    map_[key] = entries_.begin();
    return entries_.front().second;
  }
  void Clear() {
    for (auto& entry : entries_) evict_(entry.second);
    entries_.clear();
    map_.clear();
    ++generation_;
  }
  // The entry most recently found or inserted.
  typename Entries::iterator Front() { return entries_.begin(); }
  // Marks an entry used, as finding it does.
  void Touch(typename Entries::iterator entry) {
    if (entry != entries_.begin()) entries_.splice(entries_.begin(), entries_, entry);
  }
  uint64_t Generation() const { return generation_; }

 private:
  std::size_t limit_;
  Evict evict_;
  Entries entries_;
  std::unordered_map<std::string, typename Entries::iterator, TextHash, std::equal_to<>> map_;
  uint64_t generation_ = 1;  // a slot never filled holds 0
};

TextCache<sqlite3_stmt*> g_Statements(kMaxCachedStatements, [](sqlite3_stmt*& s) { sqlite3_finalize(s); });
TextCache<std::shared_ptr<const DbQueryPlan>> g_Plans(kMaxCachedPlans,
                                                      [](std::shared_ptr<const DbQueryPlan>&) {});
std::unordered_map<std::string, std::vector<DbTableColumn>> g_TableColumns;

std::string g_WorkingPath;

// A key of one row of one table among the row writes.
constexpr int kRowKeySlotBits = 10;
constexpr int64_t kRowKeyLimit = int64_t{1} << 52;
// Past this many rows written one by one, every row counts as written and the list starts again.
constexpr std::size_t kMaxRowWrites = 65536;

struct TableWrites {
  uint64_t any = 0;   // the last write of any kind
  uint64_t rows = 0;  // the last write that can have changed any of its rows
};

uint64_t g_LastWriteToAll = 0;
std::vector<TableWrites> g_TableWrites;  // by slot
std::unordered_map<std::string, int> g_TableSlots;
std::unordered_map<uint64_t, uint64_t> g_RowWrites;  // row key -> its last write

bool RowKey(int slot, int64_t rowid, uint64_t* key) {
  if (slot < 0 || slot >= (1 << kRowKeySlotBits) || rowid <= -kRowKeyLimit || rowid >= kRowKeyLimit)
    return false;
  *key = (static_cast<uint64_t>(rowid) << kRowKeySlotBits) | static_cast<uint64_t>(slot);
  return true;
}

std::string ErrorText(sqlite3* db) { return db != nullptr ? sqlite3_errmsg(db) : "no connection"; }

// A failed call on the working copy: a full disk is told to the caller, any
// other failure ends the program.
[[noreturn]] void DbFailed(int rc, const std::string& what, std::string_view statement) {
  if ((rc & 0xff) == SQLITE_FULL) throw DbDiskFull(what + "\nStatement: " + std::string(statement));
  DbFatal(what, statement);
}

void ExecPlain(const char* sql) {
  char* message = nullptr;
  const int rc = sqlite3_exec(g_DbConnection.db, sql, nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    const std::string text = message != nullptr ? message : ErrorText(g_DbConnection.db);
    sqlite3_free(message);
    DbFailed(rc, text, sql);
  }
}

// SQLite's own count of the memory it holds takes a lock at every allocation;
// the game never asks for it. Set before SQLite starts, once.
void ConfigureSqlite() {
  static const bool kConfigured = [] {
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    return true;
  }();
  (void)kConfigured;
}

// Opens a file as a database and checks its catalogue with `checkSchema`;
// null (and the reason) when it is not usable.
sqlite3* OpenChecked(const std::string& path, int flags, bool (*checkSchema)(sqlite3*, std::string*),
                     std::string* problem) {
  ConfigureSqlite();
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    *problem = "cannot open the database file \"" + path + "\": " + ErrorText(db);
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_extended_result_codes(db, 1);
  if (!DbRegisterTextLike(db)) {
    *problem = "cannot register LIKE on \"" + path + "\": " + ErrorText(db);
    sqlite3_close(db);
    return nullptr;
  }
  // Reading the catalogue tells a database from any other file.
  if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
    *problem = "\"" + path + "\" is not a game database: " + ErrorText(db);
    sqlite3_close(db);
    return nullptr;
  }
  std::string schemaProblem;
  if (!checkSchema(db, &schemaProblem)) {
    *problem = "\"" + path + "\" is not a game database: " + schemaProblem;
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

// The working copy of a game saved by an earlier build gets the tables added
// since, empty, and the columns added since, filled as its rows read then,
// before its catalogue is checked.
bool CheckWorkingSchema(sqlite3* db, std::string* problem) {
  return AddTablesNewerThanOldSaves(db, "main", problem) &&
         AddColumnsNewerThanOldSaves(db, "main", problem) && CheckDatabaseSchema(db, problem);
}

// Whole-number rows of a plain SELECT (NULL as 0); false when it fails.
bool SelectInts(sqlite3* db, const char* sql, std::vector<std::vector<int64_t>>* rows) {
  sqlite3_stmt* stmt = nullptr;
  bool ok = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK;
  int rc = SQLITE_DONE;
  while (ok && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    std::vector<int64_t>& row = rows->emplace_back();
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) row.push_back(sqlite3_column_int64(stmt, c));
  }
  ok = ok && rc == SQLITE_DONE;
  sqlite3_finalize(stmt);
  return ok;
}

// The file header of a save the game can use: an SQLite file in UTF-8 with a
// rollback journal, as the game writes them (version 2 is WAL, never used: a
// save is a byte copy of one file; above 2 SQLite opens it read-only, and the
// game's first write would end it). A file that is merely read-only on disk is
// fine, since only its copy is ever written. Only a regular file is read.
bool CheckFileHeader(const std::string& path, std::string* problem) {
  constexpr std::size_t kHeaderBytes = 100;
  constexpr char kMagic[] = "SQLite format 3";  // with its zero: 16 bytes
  constexpr std::size_t kWriteVersion = 18;
  constexpr std::size_t kReadVersion = 19;
  constexpr unsigned char kRollbackJournal = 1;
  constexpr std::size_t kTextEncoding = 56;  // 4 bytes, big-endian; 1 is UTF-8
  std::string header;
  if (!KitReadFile(path, &header, kHeaderBytes) || header.size() < kHeaderBytes) {
    *problem = "\"" + path + "\" is not a game database: it cannot be read or is too short";
    return false;
  }
  const auto byte = [&header](std::size_t at) { return static_cast<unsigned char>(header[at]); };
  const bool versions = byte(kWriteVersion) == kRollbackJournal && byte(kReadVersion) == kRollbackJournal;
  const bool utf8 = byte(kTextEncoding) == 0 && byte(kTextEncoding + 1) == 0 &&
                    byte(kTextEncoding + 2) == 0 && byte(kTextEncoding + 3) == 1;
  if (std::memcmp(header.data(), kMagic, sizeof kMagic) != 0 || !versions || !utf8) {
    *problem = "\"" + path + "\" is not a game database: its header is not one the game writes";
    return false;
  }
  // SQLite would read a journal or a WAL beside the file as part of it (and
  // leave its shared-memory file behind), while a load copies the file alone.
  const std::string beside = DbPageFileBeside(path);
  if (!beside.empty()) {
    *problem = "\"" + path + "\" has \"" + beside + "\" beside it";
    return false;
  }
  return true;
}

}  // namespace

[[noreturn]] void DbFatal(const std::string& what, std::string_view statement) {
  KitFatalError("Database error: " + what + "\nStatement: " + std::string(statement));
}

const std::string& DbWorkingDatabasePath() {
  if (g_WorkingPath.empty()) g_WorkingPath = KitUserDir() + "/tmp.rvk";
  return g_WorkingPath;
}

void DbSetWorkingDatabasePath(const std::string& path) { g_WorkingPath = path; }

std::string DbMasterDatabasePath() { return KitFindDataFile("001.rvk"); }

void DbCloseConnection() {
  if (g_DbConnection.transactionDepth > 0) {
    DbFatal("the connection was closed inside a transaction", g_DbConnection.path);
  }
  g_Statements.Clear();
  g_Plans.Clear();
  g_TableColumns.clear();
  g_RowWrites.clear();
  if (g_DbConnection.db != nullptr) sqlite3_close_v2(g_DbConnection.db);
  g_DbConnection.db = nullptr;
  ++g_DbConnection.epoch;
}

void DbOpenWorkingDatabase() {
  DbCloseConnection();
  const std::string& path = DbWorkingDatabasePath();
  std::string problem;
  // One thread runs the whole game: the connection needs no locking of its own.
  sqlite3* db = OpenChecked(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, CheckWorkingSchema, &problem);
  if (db == nullptr) KitFatalError(problem);
  g_DbConnection.db = db;
  g_DbConnection.path = path;
  ++g_DbConnection.epoch;
  // The working copy is scratch data owned by this process; a save is a byte copy of one file.
  ExecPlain("PRAGMA synchronous=OFF");
  ExecPlain("PRAGMA journal_mode=MEMORY");
  ExecPlain("PRAGMA locking_mode=EXCLUSIVE");
  // Room for the whole working copy (about 11 MB after ten seasons): a page
  // is read from the file once, not again each time the cache lets it go.
  ExecPlain("PRAGMA cache_size=-32768");
}

bool DbCopyDatabaseFile(const std::string& source, const std::string& target) {
  const bool wasOpen = g_DbConnection.IsOpen();
  DbCloseConnection();
  std::string bytes;
  // The working copy is scratch data, made again from the master or a save.
  const KitWrite kind = target == DbWorkingDatabasePath() ? KitWrite::Scratch : KitWrite::Durable;
  const bool copied = KitReadFile(source, &bytes) && KitWriteFileAtomic(target, bytes, kind);
  if (copied || wasOpen) DbOpenWorkingDatabase();
  return copied;
}

namespace {

// The copy of a save, before it takes the working copy's name, gets the
// tables and columns added since its build, in one transaction: a disk with
// no room for them leaves the working copy as it was.
DbSaveCopy AddNewerSchemaToCopy(const std::string& path) {
  sqlite3* db = nullptr;
  std::string problem;
  bool ok =
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK &&
      sqlite3_exec(db, "PRAGMA journal_mode=MEMORY; BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
      CheckWorkingSchema(db, &problem) && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  const bool full = (sqlite3_extended_errcode(db) & 0xff) == SQLITE_FULL;
  if (!ok) {
    std::fprintf(stderr, "Tarvola: the copy of the save cannot be opened as the game's: %s\n",
                 problem.empty() ? ErrorText(db).c_str() : problem.c_str());
  }
  sqlite3_close(db);  // a transaction left open is rolled back
  return ok ? DbSaveCopy::Done : full ? DbSaveCopy::DiskFull : DbSaveCopy::Failed;
}

}  // namespace

DbSaveCopy DbCopySaveOverWorkingCopy(const std::string& save) {
  const bool wasOpen = g_DbConnection.IsOpen();
  DbCloseConnection();
  const std::string& working = DbWorkingDatabasePath();
  const std::string copy = KitTemporaryPath(working);
  std::string bytes;
  DbSaveCopy result = DbSaveCopy::Failed;
  if (KitReadFile(save, &bytes) && KitWriteTemporary(working, bytes, KitWrite::Scratch)) {
    bytes = std::string();
    result = AddNewerSchemaToCopy(copy);
    if (result == DbSaveCopy::Done && !KitCommitTemporary(working, KitWrite::Scratch))
      result = DbSaveCopy::Failed;
    if (result != DbSaveCopy::Done) ::unlink(copy.c_str());
  }
  if (result == DbSaveCopy::Done || wasOpen) DbOpenWorkingDatabase();
  return result;
}

bool DbAddMissingMasterTexts() {
  const std::string master = DbMasterDatabasePath();
  if (master.empty() || !g_DbConnection.IsOpen()) return false;
  sqlite3* db = g_DbConnection.db;
  sqlite3_stmt* attach = nullptr;
  if (sqlite3_prepare_v2(db, "ATTACH DATABASE ? AS master", -1, &attach, nullptr) != SQLITE_OK) return false;
  sqlite3_bind_text(attach, 1, master.c_str(), -1, SQLITE_TRANSIENT);
  const bool attached = sqlite3_step(attach) == SQLITE_DONE;
  sqlite3_finalize(attach);
  if (!attached) return false;
  // A whole key (subject or body of a group, subgroup and section, in a
  // language) is added or left as it is: a save's own variants stay alone.
  const bool added =
      sqlite3_exec(
          db,
          "INSERT INTO main.Stringhe (Elemento,Lingua,Gruppo,Sottogruppo,Sezione,Testo) SELECT "
          "m.Elemento,m.Lingua,m.Gruppo,m.Sottogruppo,m.Sezione,m.Testo FROM master.Stringhe m WHERE "
          "NOT EXISTS (SELECT 1 FROM main.Stringhe s WHERE s.Gruppo=m.Gruppo AND "
          "s.Sottogruppo=m.Sottogruppo AND s.Sezione=m.Sezione AND s.Elemento=m.Elemento AND "
          "s.Lingua=m.Lingua) ORDER BY m.rowid",
          nullptr, nullptr, nullptr) == SQLITE_OK;
  const bool anyAdded = added && sqlite3_changes(db) > 0;
  sqlite3_exec(db, "DETACH DATABASE master", nullptr, nullptr, nullptr);
  if (anyAdded) DbNoteWrite();
  return added;
}

bool DbFreshWorkingCopy() {
  // Another game may be working in what is now at the folder's path: the
  // working copy there is not this game's to replace.
  if (!KitUserDirStillLocked()) return false;
  const std::string master = DbMasterDatabasePath();
  if (master.empty()) {
    // Nothing to copy: the old working copy is opened again, if there is one.
    DbOpenWorkingDatabase();
    return false;
  }
  DbCloseConnection();
  // The old working copy goes first: the game that used it is over, and a
  // nearly full disk may have room for one copy only.
  std::error_code ec;
  std::filesystem::remove(DbWorkingDatabasePath(), ec);
  return DbCopyDatabaseFile(master, DbWorkingDatabasePath());
}

void DbResetWorkingDatabase() {
  if (DbMasterDatabasePath().empty())
    KitFatalError("The master database \"001.rvk\" is missing from " + KitDataDir());
  if (!DbFreshWorkingCopy())
    KitFatalError("Cannot copy \"" + DbMasterDatabasePath() + "\" to \"" + DbWorkingDatabasePath() + "\"");
}

bool DbBackupToTemporary(const std::string& target) {
  DbRequireOpen("backup");
  const std::string temporary = KitTemporaryPath(target);
  const int fd = KitCreateTemporary(temporary);
  if (fd < 0) return false;
  ::close(fd);
  // An empty file is an empty database. The copy needs no journal: a failed
  // one is deleted whole.
  sqlite3* copy = nullptr;
  bool ok = sqlite3_open_v2(temporary.c_str(), &copy,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX,
                            nullptr) == SQLITE_OK &&
            sqlite3_exec(copy, "PRAGMA journal_mode=OFF", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", g_DbConnection.db, "main");
    ok = backup != nullptr && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
  }
  ok = sqlite3_close(copy) == SQLITE_OK && ok;
  ok = ok && KitSyncFile(temporary);
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

bool DbCheckDatabaseFile(const std::string& path, std::string* problem, const DbFileInspection& inspect) {
  if (!CheckFileHeader(path, problem)) return false;
  // The strict look at the catalogue holds the working copy's own check.
  sqlite3* db = OpenChecked(path, SQLITE_OPEN_READONLY, CheckSchemaObjects, problem);
  if (db == nullptr) return false;
  // The full check: a broken index passes the quick one, and the first query
  // that walks it would end the game.
  bool ok = DbFullIntegrityCheck(path, db);
  if (!ok) *problem = "\"" + path + "\" failed the integrity check";
  if (ok && inspect) {
    ok = inspect([db](const char* sql, std::vector<std::vector<int64_t>>* rows) {
      rows->clear();
      return SelectInts(db, sql, rows);
    });
    if (!ok) *problem = "\"" + path + "\" does not hold a game the program can continue";
  }
  sqlite3_close(db);
  return ok;
}

void DbRequireOpen(std::string_view shownSql) {
  if (g_DbConnection.db == nullptr) DbFatal("the database is not open", shownSql);
}

void DbNoteWrite() {
  g_LastWriteToAll = ++g_DbConnection.writeCount;
  g_RowWrites.clear();  // every row they name was written later
}

int DbTableSlot(std::string_view table) {
  const auto [it, added] = g_TableSlots.emplace(SqlLower(table), static_cast<int>(g_TableWrites.size()));
  if (added) g_TableWrites.emplace_back();
  return it->second;
}

void DbNoteTableWrite(int slot) {
  if (slot < 0) {
    DbNoteWrite();
    return;
  }
  TableWrites& w = g_TableWrites[static_cast<std::size_t>(slot)];
  w.any = w.rows = ++g_DbConnection.writeCount;
}

void DbNoteRowWrite(int slot, int64_t rowid) {
  uint64_t key = 0;
  if (!RowKey(slot, rowid, &key)) {
    DbNoteTableWrite(slot);
    return;
  }
  if (g_RowWrites.size() >= kMaxRowWrites) DbNoteWrite();  // the list starts again
  const uint64_t now = ++g_DbConnection.writeCount;
  g_TableWrites[static_cast<std::size_t>(slot)].any = now;
  g_RowWrites[key] = now;
}

uint64_t DbLastWriteToRow(const DbQueryPlan& plan, const int64_t* keys) {
  uint64_t last = g_LastWriteToAll;
  for (int slot : plan.otherTables) last = std::max(last, g_TableWrites[static_cast<std::size_t>(slot)].any);
  for (std::size_t i = 0; i < plan.itemTables.size(); ++i) {
    const int slot = plan.itemTables[i];
    if (slot < 0) return g_DbConnection.writeCount;  // a sub-select: no keys to go by
    last = std::max(last, g_TableWrites[static_cast<std::size_t>(slot)].rows);
    uint64_t key = 0;
    if (!RowKey(slot, keys[i], &key)) continue;  // a LEFT JOIN that found no row stays so
    const auto it = g_RowWrites.find(key);
    if (it != g_RowWrites.end()) last = std::max(last, it->second);
  }
  return last;
}

sqlite3_stmt* DbPrepared(const std::string& sql, std::string_view shownSql) {
  DbRequireOpen(shownSql);
  if (sqlite3_stmt** cached = g_Statements.Find(sql)) return *cached;
  sqlite3_stmt* stmt = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v3(g_DbConnection.db, sql.c_str(), static_cast<int>(sql.size()),
                         SQLITE_PREPARE_PERSISTENT, &stmt, &tail) != SQLITE_OK) {
    DbFatal(ErrorText(g_DbConnection.db), shownSql);
  }
  if (stmt == nullptr) DbFatal("empty statement", shownSql);
  for (; tail != nullptr && *tail != '\0'; ++tail) {
    if (*tail != ' ' && *tail != '\n' && *tail != '\t' && *tail != '\r') {
      sqlite3_finalize(stmt);
      DbFatal("more than one statement in one text", shownSql);
    }
  }
  return g_Statements.Insert(sql, stmt);
}

sqlite3_stmt* DbPrepared(const std::string& sql, std::string_view shownSql, DbStatementSlot* slot) {
  if (slot->generation == g_Statements.Generation()) {
    g_Statements.Touch(slot->entry);
    return slot->entry->second;
  }
  DbPrepared(sql, shownSql);
  slot->entry = g_Statements.Front();
  slot->generation = g_Statements.Generation();
  return slot->entry->second;
}

void DbBindValues(sqlite3_stmt* stmt, const DbValue* params, std::size_t count, std::string_view shownSql) {
  if (static_cast<int>(count) != sqlite3_bind_parameter_count(stmt)) {
    DbFatal("the statement has " + std::to_string(sqlite3_bind_parameter_count(stmt)) + " parameters, " +
                std::to_string(count) + " given",
            shownSql);
  }
  for (std::size_t i = 0; i < count; ++i) {
    const int at = static_cast<int>(i + 1);
    int rc = SQLITE_OK;
    if (const auto* v = std::get_if<int64_t>(&params[i])) {
      rc = sqlite3_bind_int64(stmt, at, *v);
    } else if (const auto* d = std::get_if<double>(&params[i])) {
      rc = sqlite3_bind_double(stmt, at, *d);
    } else if (const auto* s = std::get_if<std::string>(&params[i])) {
      rc = sqlite3_bind_text(stmt, at, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    } else {
      rc = sqlite3_bind_null(stmt, at);
    }
    if (rc != SQLITE_OK) DbFatal(ErrorText(g_DbConnection.db), shownSql);
  }
}

namespace {

// The table whose first write fills the disk (lower case; empty: none), and
// whether that write has come.
std::string g_FillingTable;
bool g_DiskFilled = false;

bool NamesTable(std::string_view sql, const std::string& table) {
  const std::string lower = SqlLower(sql);
  const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
  for (std::size_t at = lower.find(table); at != std::string::npos; at = lower.find(table, at + 1)) {
    const std::size_t end = at + table.size();
    if ((at == 0 || !word(lower[at - 1])) && (end == lower.size() || !word(lower[end]))) return true;
  }
  return false;
}

// A write the filled disk refuses.
bool RefusedBySimulatedDisk(sqlite3_stmt* stmt, std::string_view shownSql) {
  if (g_FillingTable.empty() || sqlite3_stmt_readonly(stmt)) return false;
  if (!g_DiskFilled) g_DiskFilled = NamesTable(shownSql, g_FillingTable);
  return g_DiskFilled;
}

}  // namespace

void DbFillDiskAtTable(const std::string& table) {
  g_FillingTable = SqlLower(table);
  g_DiskFilled = false;
}

bool DbStep(sqlite3_stmt* stmt, std::string_view shownSql) {
  if (RefusedBySimulatedDisk(stmt, shownSql)) DbFailed(SQLITE_FULL, "database or disk is full", shownSql);
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  const std::string message = ErrorText(g_DbConnection.db);
  sqlite3_reset(stmt);
  DbFailed(rc, message, shownSql);
}

const std::vector<DbTableColumn>& DbTableColumns(const std::string& table) {
  const std::string lower = SqlLower(table);
  auto it = g_TableColumns.find(lower);
  if (it != g_TableColumns.end()) return it->second;
  std::vector<DbTableColumn> columns;
  sqlite3_stmt* stmt = nullptr;
  int keyColumns = 0;
  std::size_t keyAt = 0;
  if (sqlite3_prepare_v2(g_DbConnection.db, "SELECT name, upper(type), pk FROM pragma_table_info(?1)", -1,
                         &stmt, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(stmt, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      if (sqlite3_column_int(stmt, 2) > 0) {
        ++keyColumns;
        keyAt = columns.size();
      }
      columns.push_back({reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                         reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1))});
    }
  }
  sqlite3_finalize(stmt);
  // A primary key of one INTEGER column is the rowid under another name.
  if (keyColumns == 1 && columns[keyAt].type == "INTEGER") columns[keyAt].key = true;
  return g_TableColumns.emplace(lower, std::move(columns)).first->second;
}

std::shared_ptr<const DbQueryPlan>* DbCachedPlan(std::string_view key) { return g_Plans.Find(key); }

void DbCachePlan(std::string_view key, std::shared_ptr<const DbQueryPlan> plan) {
  g_Plans.Insert(std::string(key), std::move(plan));
}

int DbExecuteWithParams(std::string_view text, const DbValue* values, std::size_t valueCount) {
  const DbLiftedStatement statement(text, values, valueCount);
  const std::shared_ptr<const DbQueryPlan> plan = DbPlanForText(statement.sql);
  sqlite3_stmt* stmt = DbPrepared(plan->sql, plan->shownSql, &plan->statement);
  DbBindValues(stmt, statement.params, statement.count, plan->shownSql);
  while (DbStep(stmt, plan->shownSql)) {
  }
  sqlite3_reset(stmt);
  if (!plan->isSelect) DbNoteTableWrite(plan->writtenTable);
  return sqlite3_changes(g_DbConnection.db);
}

void DbSelectAsText(std::string_view sql, std::vector<std::string>* columnNames,
                    std::vector<std::vector<std::string>>* rows) {
  const DbLiftedStatement statement(sql, nullptr, 0);
  const std::shared_ptr<const DbQueryPlan> plan = DbPlanForText(statement.sql);
  sqlite3_stmt* stmt = DbPrepared(plan->sql, plan->shownSql, &plan->statement);
  DbBindValues(stmt, statement.params, statement.count, plan->shownSql);
  const int first = plan->keyCount;
  const int count = sqlite3_column_count(stmt);
  columnNames->clear();
  rows->clear();
  for (int c = first; c < count; ++c) columnNames->push_back(sqlite3_column_name(stmt, c));
  while (DbStep(stmt, plan->shownSql)) {
    std::vector<std::string> row;
    for (int c = first; c < count; ++c) {
      const unsigned char* text = sqlite3_column_text(stmt, c);
      row.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "",
                       static_cast<std::size_t>(sqlite3_column_bytes(stmt, c)));
    }
    rows->push_back(std::move(row));
  }
  sqlite3_reset(stmt);
  if (!plan->isSelect) DbNoteWrite();
}

DbTransaction::DbTransaction() : uncaught_(std::uncaught_exceptions()) {
  DbRequireOpen("BEGIN");
  if (g_DbConnection.transactionDepth++ == 0) ExecPlain("BEGIN");
}

DbTransaction::~DbTransaction() noexcept(false) {
  if (--g_DbConnection.transactionDepth > 0 || g_DbConnection.db == nullptr) return;
  const bool unwinding = std::uncaught_exceptions() > uncaught_;
  const int rc = unwinding ? SQLITE_OK : sqlite3_exec(g_DbConnection.db, "COMMIT", nullptr, nullptr, nullptr);
  if (!unwinding && rc == SQLITE_OK) return;
  // A statement or the commit failed (a full disk may have rolled the whole
  // transaction back already): nothing of it stays.
  if (!sqlite3_get_autocommit(g_DbConnection.db))
    sqlite3_exec(g_DbConnection.db, "ROLLBACK", nullptr, nullptr, nullptr);
  DbNoteWrite();  // rows read inside the transaction are read again
  if (!unwinding) DbFailed(rc, ErrorText(g_DbConnection.db), "COMMIT");
}
