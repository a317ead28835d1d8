// The drawing kit's heavy draws: a full-screen stretched picture (the pop-up zoom,
// the movie frames) and a screenful of masked glyphs (every label of a screen).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/KitSurface.h"

namespace {

void FillPattern(KitSurface* s, int w, int h) {
  std::vector<uint16_t> pixels(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint16_t>(i * 2654435761u >> 16);
  s->Assign(w, h, std::move(pixels));
}

void BM_StretchedFullScreen(benchmark::State& state) {
  KitSurface picture, screen;
  FillPattern(&picture, 640, 480);
  screen.Create(nullptr, 800, 600);
  for (auto _ : state) {
    picture.DrawStretched(&screen, 0, 0, nullptr, 800, 600);
    benchmark::DoNotOptimize(screen.Lock());
  }
  state.SetItemsProcessed(state.iterations() * 800 * 600);
}
BENCHMARK(BM_StretchedFullScreen)->Unit(benchmark::kMicrosecond);

void BM_StretchedTransparentFullScreen(benchmark::State& state) {
  KitSurface picture, screen;
  FillPattern(&picture, 640, 480);
  screen.Create(nullptr, 800, 600);
  for (auto _ : state) {
    picture.DrawStretchedTransparent(&screen, 0, 0, nullptr, 800, 600);
    benchmark::DoNotOptimize(screen.Lock());
  }
  state.SetItemsProcessed(state.iterations() * 800 * 600);
}
BENCHMARK(BM_StretchedTransparentFullScreen)->Unit(benchmark::kMicrosecond);

// 200 glyphs of 15 x 15 from a 450 x 60 sheet (30 cells a row, as the fonts lay them out)
// with a mask of soft edges: a third empty, a third solid, a third partial.
void BM_MaskedGlyphs200(benchmark::State& state) {
  const int w = 450, h = 60;
  KitSurface sheet, screen;
  FillPattern(&sheet, w, h);
  const std::string mask = (std::filesystem::temp_directory_path() / "tarvola-bench-mask.raw").string();
  {
    std::ofstream f(mask, std::ios::binary | std::ios::trunc);
    for (uint32_t v : {static_cast<uint32_t>(w), static_cast<uint32_t>(h)})
      for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    for (int i = 0; i < w * h; ++i)
      f.put(static_cast<char>(i % 3 == 0 ? 0 : i % 3 == 1 ? 255 : (i * 37) & 0xFF));
  }
  if (sheet.LoadAlphaMask(mask) < 0) {
    state.SkipWithError("mask not loaded");
    return;
  }
  std::filesystem::remove(mask);
  screen.Create(nullptr, 800, 600);
  for (auto _ : state) {
    for (int g = 0; g < 200; ++g) {
      const int cell = g % 94;
      const KitRect src{(cell % 30) * 15, (cell / 30) * 15, (cell % 30) * 15 + 15, (cell / 30) * 15 + 15};
      sheet.DrawMasked(&screen, 20 + (g % 50) * 13, 40 + (g / 50) * 20, &src);
    }
    benchmark::DoNotOptimize(screen.Lock());
  }
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_MaskedGlyphs200)->Unit(benchmark::kMicrosecond);

}  // namespace
