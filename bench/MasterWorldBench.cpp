// Time to generate the master database "001.rvk" (schema, world, catalogues).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/MasterGenerator.h"

// Writes the master database over the same path with the same seed on each iteration. The process
// id in the folder name keeps parallel runs apart, and a failure breaks out of the loop so the
// folder is still removed.
static void BM_GenerateMasterDatabase(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("tarvola-master-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string path = (dir / "001.rvk").string(), problem;
  for (auto _ : state) {
    if (!WriteMasterDatabase(TARVOLA_SOURCE_DIR "/data", path, kMasterDefaultSeed, &problem)) {
      state.SkipWithError(problem.c_str());
      break;
    }
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_GenerateMasterDatabase)->Unit(benchmark::kMillisecond);
