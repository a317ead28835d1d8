// Saving and loading a game without frames, in a temporary user folder: on
// a new career of two managers (clubs 1 and 20, as the driver's
// `newcareer 1 20` sets it up), or on a given database file (its game taken
// as a load takes it). Median of 20
// runs each. Prints one "name: value" per line.
//
//   bench_saves [database]

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/CareerSetup.h"
#include "db/DbConnection.h"
#include "platform/KitClock.h"
#include "season/NewCareer.h"
#include "setup/SaveFiles.h"
#include "shell/GameRandom.h"

namespace {

constexpr int kRuns = 20;
constexpr char kSaveName[] = "Bench";
constexpr uint32_t kVirtualClockSeconds = 1025481600;

template <class F>
double MedianMs(F run) {
  std::vector<double> ms;
  for (int i = 0; i < kRuns; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  return (ms[kRuns / 2 - 1] + ms[kRuns / 2]) / 2.0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string source = argc > 1 ? argv[1] : DbMasterDatabasePath();
  if (source.empty() || !std::filesystem::exists(source)) {
    std::fprintf(stderr, "bench_saves: no database (give its path, or set TARVOLA_DATA)\n");
    return 1;
  }
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tarvola-saves-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Saves");
  const std::string working = (dir / "tmp.rvk").string();
  std::filesystem::copy_file(source, working, std::filesystem::copy_options::overwrite_existing);
  DbSetWorkingDatabasePath(working);
  DbOpenWorkingDatabase();
  SetSavesFolder((dir / "Saves").string());
  KitUseVirtualClock(0, kVirtualClockSeconds);
  GameSrand(1);
  if (argc <= 1) {
    std::string problem;
    if (!WriteWizardRows({1, 20}, &problem)) {
      std::fprintf(stderr, "bench_saves: %s\n", problem.c_str());
      return 1;
    }
    DbTransaction transaction;
    StartNewCareer();
  }
  const std::string folder = SavesFolder();
  if (argc > 1) {
    // The game's date, managers and options from the file, as a load takes them.
    std::filesystem::copy_file(source, folder + "/" + kSaveName + ".sav");
    if (LoadGameFiles(folder, kSaveName) != 0) {
      std::fprintf(stderr, "bench_saves: %s is not a game the program can load\n", source.c_str());
      return 1;
    }
  }
  int failures = 0;
  const double saveMs = MedianMs([&] { failures += SaveGameFiles(folder, kSaveName) != 0; });
  const std::string save = folder + "/" + kSaveName + ".sav";
  const double checkMs = MedianMs([&] { failures += !IsLoadableSave(save); });
  const double loadMs = MedianMs([&] { failures += LoadGameFiles(folder, kSaveName) != 0; });
  std::printf("db_bytes: %lld\n", static_cast<long long>(std::filesystem::file_size(working)));
  std::printf("save_ms: %.1f\n", saveMs);
  std::printf("load_ms: %.1f\n", loadMs);
  std::printf("check_ms: %.1f\n", checkMs);
  DbCloseConnection();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  if (failures > 0) {
    std::fprintf(stderr, "bench_saves: %d runs failed\n", failures);
    return 1;
  }
  return 0;
}
