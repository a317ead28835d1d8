// A full screen of labels drawn through their layer, as the busiest screens
// hold them: rows of left-, right- and centre-aligned labels, and wrapped
// labels (news bodies) filling the same area.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/KitSurface.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/GuiContainer.h"

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kColumns = 4;
constexpr int kColumnWidth = kScreenWidth / kColumns;

// 40 rows of four columns: a name, a figure, a centred result, a note.
int FillLayer(GuiContainer* layer) {
  const char* const texts[kColumns] = {"Rossi G. (PM) 31 anni", "1.250.000 \x80", "88 - 79",
                                       "Citt\xE0 perch\xE9 pi\xF9"};
  const int alignments[kColumns] = {LabelAlignLeft, LabelAlignRight, LabelAlignCentre, LabelAlignLeft};
  const int anchors[kColumns] = {0, 2 * kColumnWidth - 10, 2 * kColumnWidth + kColumnWidth / 2,
                                 3 * kColumnWidth};
  int count = 0;
  for (int y = 0; y + g_FontGood->CellHeight() <= kScreenHeight; y += g_FontGood->CellHeight())
    for (int c = 0; c < kColumns; ++c) {
      auto* label = new Label;
      label->Init(anchors[c], y, texts[c], g_FontGood);
      label->SetAlignment(alignments[c]);
      layer->AddLabel(label);
      ++count;
    }
  return count;
}

// Ten wrapped paragraphs in two columns, each as long as a news body.
int FillWrapped(GuiContainer* layer) {
  std::string body;
  while (body.size() < 600)
    body += "La societ\xE0 ha confermato la fiducia all'allenatore dopo la vittoria di ieri sera. ";
  int count = 0;
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 2; ++column) {
      auto* label = new Label;
      label->Init(column * 400 + 5, row * 120, body, g_FontGood);
      label->wordWrap = true;
      label->wrapWidth = 390;
      layer->AddLabel(label);
      ++count;
    }
  return count;
}

void DrawLabels(benchmark::State& state, int (*fill)(GuiContainer*)) {
  LoadFonts();
  if (g_FontGood->Sheet().Empty()) {
    state.SkipWithError("the font sheets are missing: build the game data first");
    return;
  }
  GuiContainer layer;
  const int labels = fill(&layer);
  KitSurface screen;
  screen.Create(nullptr, kScreenWidth, kScreenHeight);
  for (auto _ : state) {
    layer.Draw(&screen);
    benchmark::DoNotOptimize(screen.Lock());
  }
  state.SetItemsProcessed(state.iterations() * labels);
}

void BM_FullScreenOfLabels(benchmark::State& state) { DrawLabels(state, FillLayer); }
BENCHMARK(BM_FullScreenOfLabels)->Unit(benchmark::kMicrosecond);

void BM_FullScreenOfWrappedLabels(benchmark::State& state) { DrawLabels(state, FillWrapped); }
BENCHMARK(BM_FullScreenOfWrappedLabels)->Unit(benchmark::kMicrosecond);

}  // namespace
