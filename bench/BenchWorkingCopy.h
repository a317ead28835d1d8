#pragma once
// The working database of a bench tool: a copy of a game database (the master
// unless one is named) in a folder "tarvola-NAME-PID" of the temp folder,
// opened as the game's working copy. The tool removes the folder when it ends.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "db/DbConnection.h"

// Returns the folder holding "tmp.rvk", or an empty path after saying why.
inline std::filesystem::path OpenBenchWorkingCopy(const std::string& tool, const std::string& name,
                                                  std::string source) {
  if (source.empty()) source = DbMasterDatabasePath();
  if (source.empty() || !std::filesystem::exists(source)) {
    std::fprintf(stderr, "%s: no master database (give its path, or set TARVOLA_DATA)\n", tool.c_str());
    return {};
  }
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tarvola-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string working = (dir / "tmp.rvk").string();
  std::filesystem::copy_file(source, working, std::filesystem::copy_options::overwrite_existing);
  DbSetWorkingDatabasePath(working);
  DbOpenWorkingDatabase();
  return dir;
}

// The arguments of a bench tool that takes a database and `--keep FILE` (the
// database kept at the end): false after printing the usage.
inline bool ReadBenchArguments(int argc, char** argv, const std::string& tool, std::string* master,
                               std::string* keep) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--keep" && i + 1 < argc) {
      *keep = argv[++i];
    } else if (master->empty() && arg.rfind("--", 0) != 0) {
      *master = arg;
    } else {
      std::fprintf(stderr, "usage: %s [master database] [--keep FILE]\n", tool.c_str());
      return false;
    }
  }
  return true;
}
