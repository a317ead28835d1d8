#include "drive/DriveDiskRoom.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string_view>

#include "db/DbConnection.h"

namespace {

constexpr char kShimName[] = "diskroom";

sqlite3_vfs* g_Real = nullptr;
// The room left on the disk, shared by every database file: what a file grows
// by past its size at its open (a save being written: all of it) takes room;
// -1 no limit.
sqlite3_int64 g_Room = -1;

// A file of the shim: the real file follows it in the same allocation.
struct ShimFile {
  sqlite3_file base;
  bool database;
  sqlite3_int64 extent;  // the end of what the disk holds for it
  sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file)->Real(); }

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 at) {
  return Real(f)->pMethods->xRead(Real(f), b, n, at);
}
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
  auto* shim = reinterpret_cast<ShimFile*>(f);
  if (shim->database && g_Room >= 0 && at + n > shim->extent) {
    const sqlite3_int64 grown = at + n - shim->extent;
    if (grown > g_Room) return SQLITE_FULL;
    g_Room -= grown;
    shim->extent = at + n;
  }
  return Real(f)->pMethods->xWrite(Real(f), b, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReserved(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int Device(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }

// Version 1: the game uses neither WAL nor memory-mapped files.
const sqlite3_io_methods kMethods = {
    1,           Close,      Read,   Write,   Truncate, Sync,    FileSize, Lock,    Unlock, CheckReserved,
    FileControl, SectorSize, Device, nullptr, nullptr,  nullptr, nullptr,  nullptr, nullptr};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* shim = reinterpret_cast<ShimFile*>(file);
  shim->base.pMethods = nullptr;
  shim->database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
  shim->extent = 0;
  const int rc = g_Real->xOpen(g_Real, name, shim->Real(), flags, outFlags);
  if (rc != SQLITE_OK) return rc;
  shim->base.pMethods = &kMethods;
  if (shim->Real()->pMethods) shim->Real()->pMethods->xFileSize(shim->Real(), &shim->extent);
  return rc;
}

sqlite3_vfs* Shim() {
  static sqlite3_vfs vfs = [] {
    g_Real = sqlite3_vfs_find(nullptr);
    sqlite3_vfs v = *g_Real;
    v.szOsFile = static_cast<int>(sizeof(ShimFile)) + g_Real->szOsFile;
    v.zName = kShimName;
    v.pAppData = nullptr;
    v.xOpen = Open;
    return v;
  }();
  return &vfs;
}

}  // namespace

bool DriveDiskRoom(const DriveLine& line, std::string* error) {
  constexpr std::string_view kAtTable = "full ";
  if (line.args.starts_with(kAtTable)) {
    const std::string table = line.args.substr(kAtTable.size());
    if (table.empty() || !std::all_of(table.begin(), table.end(), [](char c) {
          return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
        })) {
      *error = "expects full and a table name";
      return false;
    }
    DbFillDiskAtTable(table);
    return true;
  }
  long long room = 0;
  const bool off = line.args == "off";
  if (!off && (!DriveParseInts(line.args, 1, &room) || room < 0)) {
    *error = "expects a number of bytes, full and a table name, or off";
    return false;
  }
  if (off) {
    DbFillDiskAtTable("");
    if (g_Room < 0) return true;  // no limit of room to lift
  }
  if (!g_DbConnection.IsOpen()) DbResetWorkingDatabase();
  sqlite3_vfs_register(Shim(), 1);
  g_Room = off ? -1 : room;
  // The working copy opened again through the shim: its room counts from its present size.
  DbOpenWorkingDatabase();
  return true;
}
