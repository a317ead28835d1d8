// A full 800 x 600 screen of text set with the game's fonts: every line of the
// screen filled with glyphs, as the busiest list and grid screens draw them.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/KitSurface.h"
#include "shell/gui/Fonts.h"

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

const std::string& SampleLine() {
  static const std::string line =
      "Rossi G. (PG) 31 anni, 1.250.000 \x80 - Citt\xE0 perch\xE9 pi\xF9 cos\xEC per\xF2: 88-79 ";
  return line;
}

// Draws lines of text down the whole screen; returns the glyphs drawn.
long FillScreen(const BitmapFont& font, KitSurface* screen) {
  long glyphs = 0;
  for (int y = 0; y + font.CellHeight() <= kScreenHeight; y += font.CellHeight()) {
    int x = 0;
    while (x < kScreenWidth) {
      font.DrawText(screen, SampleLine(), x, y);
      x += font.TextWidth(SampleLine());
      glyphs += static_cast<long>(SampleLine().size());
    }
  }
  return glyphs;
}

void BM_FullScreenOfText(benchmark::State& state, BitmapFont** font) {
  LoadFonts();
  if ((*font)->Sheet().Empty()) {
    state.SkipWithError("the font sheets are missing: build the game data first");
    return;
  }
  KitSurface screen;
  screen.Create(nullptr, kScreenWidth, kScreenHeight);
  long glyphs = 0;
  for (auto _ : state) {
    glyphs += FillScreen(**font, &screen);
    benchmark::DoNotOptimize(screen.Lock());
  }
  state.SetItemsProcessed(glyphs);
}
BENCHMARK_CAPTURE(BM_FullScreenOfText, FontGood, &g_FontGood)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FullScreenOfText, FontArial8, &g_FontArial8)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FullScreenOfText, FontHead, &g_FontHead)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FullScreenOfText, FontLed, &g_FontLed)->Unit(benchmark::kMicrosecond);

void BM_TextWidth(benchmark::State& state) {
  LoadFonts();
  for (auto _ : state) benchmark::DoNotOptimize(g_FontGood->TextWidth(SampleLine()));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(SampleLine().size()));
}
BENCHMARK(BM_TextWidth);

}  // namespace
