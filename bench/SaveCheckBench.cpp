// Time to check a file offered as a saved game (header, catalogue against the
// game's schema, full integrity check), on a freshly generated master database.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/MasterGenerator.h"
#include "db/DbConnection.h"

static void BM_CheckSavedGame(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("tarvola-savecheck-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string path = (dir / "001.rvk").string(), problem;
  if (!WriteMasterDatabase(TARVOLA_SOURCE_DIR "/data", path, kMasterDefaultSeed, &problem)) {
    state.SkipWithError(problem.c_str());
  } else {
    for (auto _ : state) {
      if (!DbCheckDatabaseFile(path, &problem)) {
        state.SkipWithError(problem.c_str());
        break;
      }
    }
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_CheckSavedGame)->Unit(benchmark::kMillisecond);
