/*
 * Appends the suffixes of one shared list to a database path, either to report the first journal
 * or WAL present or to delete all three files.
 */
#include "db/DbSideFiles.h"

#include <filesystem>
#include <system_error>

#include "db/DbConnection.h"
#include "platform/KitFiles.h"

namespace {
// The first two hold pages SQLite reads as the database's own.
constexpr const char* kSideFiles[] = {"-journal", "-wal", "-shm"};
// Counts from the front of kSideFiles, so "-shm" must stay last there.
constexpr int kPageFiles = 2;

bool IsWorkingCopyName(const std::string& name) {
  return name == std::filesystem::path(DbWorkingDatabasePath()).filename().string();
}
}  // namespace

std::string DbPageFileBeside(const std::string& path) {
  for (int i = 0; i < kPageFiles; ++i) {
    std::error_code ec;
    // Links are not followed, so a dangling one counts as present, as does a path whose status
    // cannot be read.
    if (std::filesystem::symlink_status(path + kSideFiles[i], ec).type() !=
        std::filesystem::file_type::not_found)
      return kSideFiles[i];
  }
  return "";
}

void DbRemoveWorkingCopyLeftovers() {
  const std::string& path = DbWorkingDatabasePath();
  for (const char* suffix : kSideFiles) {
    std::error_code ec;
    std::filesystem::remove(path + suffix, ec);
  }
  KitRemoveStaleTemporaries(std::filesystem::path(path).parent_path().string(), IsWorkingCopyName);
}
