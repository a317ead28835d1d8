// The cross-fade's cost: one full-screen 800x600 RGB565 blend per frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "shell/Blend.h"
#include "shell/GameRandom.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

struct Screen {
  std::vector<uint16_t> pixels;
  BlendView view;
  // Points the view into the vector's own buffer, so the pixels must not be resized and a copied
  // Screen would still view the original's. The pitch counts bytes, 800 * 2 = 1600 a row.
  explicit Screen(unsigned seed) : pixels(static_cast<size_t>(kWidth) * kHeight) {
    GameSrand(seed);
    for (uint16_t& p : pixels)
      p = static_cast<uint16_t>((GameRand() << 1) | 1);  // no transparent pixels: every step works
    view.pixels = reinterpret_cast<uint8_t*>(pixels.data());
    view.pitch = kWidth * 2;
    view.width = kWidth;
    view.height = kHeight;
  }
};

using BlendRoutine = int (*)(const BlendView&, const BlendView&, int, int, const KitRect*, int, int);

// Two seeds give two different pictures. The target is not refilled between iterations, so each
// pass starts from what the last one left in it; ClobberMemory keeps the compiler from dropping
// the pixel writes.
void BenchBlend(benchmark::State& state, BlendRoutine routine) {
  Screen target(1), source(2);
  const int alpha = static_cast<int>(state.range(0));
  for (auto _ : state) {
    routine(target.view, source.view, 0, 0, nullptr, alpha, PixelFormat565);
    benchmark::DoNotOptimize(target.pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void BM_BlendPlainFullScreen(benchmark::State& state) { BenchBlend(state, BlendSurfaceRect); }
void BM_BlendWideFullScreen(benchmark::State& state) { BenchBlend(state, BlendSurfaceRectMmx); }

// The Arg reaches the routine as its alpha through state.range(0).
BENCHMARK(BM_BlendPlainFullScreen)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlendWideFullScreen)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
