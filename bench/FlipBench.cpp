#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/KitPixels.h"
#include "platform/KitScreen.h"
#include "shell/GameRandom.h"

namespace {
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// The conversion Flip does once per frame: a full back surface to the texture's 32-bit pixels.
void BM_FlipConvert565To32(benchmark::State& state) {
  GameSrand(7);
  std::vector<uint16_t> back(static_cast<size_t>(kWidth) * kHeight);
  for (uint16_t& p : back) p = static_cast<uint16_t>(GameRand() * 2 + (GameRand() & 1));
  std::vector<uint32_t> texture(back.size());
  for (auto _ : state) {
    KitConvert565To32(back.data(), kWidth, texture.data(), kWidth, kWidth, kHeight, false);
    benchmark::DoNotOptimize(texture.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_FlipConvert565To32);

// A whole headless Flip: the back surface copied into the front surface.
void BM_FlipHeadless(benchmark::State& state) {
  KitScreen screen;
  screen.CreateFullScreen(kWidth, kHeight, 16, 1);
  screen.Back()->Fill(0x1234);
  for (auto _ : state) {
    screen.Flip();
    benchmark::DoNotOptimize(screen.Front()->Pixels());
  }
}
BENCHMARK(BM_FlipHeadless);
}  // namespace
