// The list and value widgets per frame: a 2000-row grid paging through its
// rows, and a full screen of mixed widgets (grid, list box, open combo box,
// spinners, sliders, check boxes, value bars, chart, scroll plane, labels)
// with its input pass and draw over the screen background.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "platform/KitClock.h"
#include "platform/KitSurface.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/GuiContainer.h"

namespace {

// Each benchmark calls this itself, since a filter may run either one alone. g_FontGood doubles as
// the mark that the fonts are loaded, so a second call does nothing.
void EnsureFonts() {
  if (!g_FontGood) LoadFonts();
}

// The statistics grid of the player statistics screen: 18 columns, flags from a hidden cell.
Grid* NewStatisticsGrid(int rows) {
  auto* grid = new Grid;
  grid->Load(nullptr, "Graphics/GUI/Grid_Blu.rvk", "Graphics/SfGrid/SfGrid301.rvk", 205, 205, 530, 230, 20,
             g_FontGood, g_FontArial8);
  grid->AddColumn(130, 0, "Giocatore");
  // Together with the name column this makes columns 0 to 17. Cell 18, filled below, has no column
  // of its own and only carries the flag number.
  for (int c = 1; c < 18; ++c) grid->AddColumn(40, 1, "Pt.");
  grid->SetColumnIcon(nullptr, 0, "Graphics/loghi/Nazioni.rvk", 18, 20, 13, 65);
  grid->Build(nullptr);
  for (int r = 0; r < rows; ++r) {
    std::snprintf(grid->Cell(r, 0), kGridCellSize, "Giocatore %d", r);
    // The text varies with row and column but is the same on every run: row 10, column 2 gives (70
    // + 26) % 100 = 96.
    for (int c = 1; c < 18; ++c) std::snprintf(grid->Cell(r, c), kGridCellSize, "%d", (r * 7 + c * 13) % 100);
    std::snprintf(grid->Cell(r, 18), kGridCellSize, "%d", 1 + r % 6);
  }
  // The cells were written straight into the grid's buffers, so the row count has to be set by
  // hand. RedrawRows comes last, once the count and the shading settings are in place.
  grid->rowCount = rows;
  grid->rowsReact = true;
  grid->shadingOn = true;
  grid->shadingColumn = 19;
  grid->RedrawRows();
  return grid;
}

void BM_GridPage2000Rows(benchmark::State& state) {
  EnsureFonts();
  KitSurface screen;
  screen.Create(nullptr, 800, 600);
  GuiContainer layer;
  Grid* grid = NewStatisticsGrid(kGridMaxRows);
  layer.AddGrid(grid);
  for (auto _ : state) {
    // Once the last row is in view the grid starts again, so the loop can run for as many
    // iterations as the library asks. With 10 rows visible out of 2000, the rewind comes at first
    // row 1990.
    if (grid->FirstVisibleRow() + grid->VisibleRows() >= grid->rowCount)
      grid->Rewind();
    else
      grid->PageDown();
    layer.Draw(&screen);
    benchmark::DoNotOptimize(screen.Lock());
  }
}
BENCHMARK(BM_GridPage2000Rows)->Unit(benchmark::kMicrosecond);

void BuildMixedScreen(GuiContainer* layer) {
  layer->AddGrid(NewStatisticsGrid(kGridMaxRows));

  auto* list = new ListBox;
  list->Load(nullptr, "Graphics/GUI/BaseList530.rvk", 203, 440, 530, 18, g_FontArial8);
  const int offsets[8] = {0, 223, 253, 283, 313, 373, 433, 463};
  for (int c = 0; c < 8; ++c) list->AddColumn(offsets[c], c == 0 ? 0 : 1);
  for (int r = 0; r < 5; ++r) {
    // Column -1 goes in ahead of the eight cells of each row, with no text of its own.
    list->AddCell(-1, "");
    for (int c = 0; c < 8; ++c) list->AddCell(c, c == 0 ? "Squadra di prova" : "12");
  }
  list->selectedRow = 1;
  layer->AddListBox(list);

  for (int i = 0; i < 3; ++i) {
    auto* combo = new ComboBox;
    combo->LoadWithIcons(nullptr, "Graphics/GUI/ComboBlu150x14.rvk", 205 + 180 * i, 150, 152, 17, 239,
                         "Graphics/GUI/BCBlu.rvk", 17, "", 0, "", 0, "Graphics/loghi/Nazioni_camp.rvk", 20,
                         13, 7, 14, g_FontArial8);
    for (int k = 0; k < 14; ++k) combo->AddItem("Campionato italiano", 1 + k % 7);
    layer->AddComboBox(combo);
  }
  // The lookup has to follow the loop, because it searches the combo boxes already added to the
  // layer.
  layer->FindComboBox(1)->SetOpen(true);

  for (int i = 0; i < 5; ++i) {
    auto* spinner = new Spinner;
    spinner->Load(nullptr, "Graphics/GUI/SpinnerBluLong.rvk", 20, 120 + 25 * i, 107, 17, 17, 0, 1000, 150,
                  g_FontArial8);
    spinner->moneyDisplay = true;
    spinner->moneyMultiplier = 10000;
    layer->AddSpinner(spinner);
  }
  for (int i = 0; i < 6; ++i) {
    auto* slider = new Slider;
    slider->Load(nullptr, "Graphics/GUI/Slider5.rvk", 20, 260 + 22 * i, 100, 17, 17, 100, 10 * i, 1);
    layer->AddSlider(slider);
  }
  for (int i = 0; i < 8; ++i) {
    auto* box = new CheckBox;
    box->Load(nullptr, "Graphics/GUI/CheckBox.rvk", 14, 14, i % 2 == 0);
    box->Move(140, 260 + 18 * i);
    layer->AddCheckBox(box);
  }
  auto* bars = new ValueBars;
  bars->Load(nullptr, "Graphics/GUI/Progress.rvk", 50, 13, 50, 100);
  for (int i = 0; i < 14; ++i) bars->AddBar(740, 200 + 20 * i, true, 3 * i);
  layer->AddValueBars(bars);

  auto* chart = new LineChart;
  chart->Load(nullptr, "Graphics/GUI/BaseListGraph.rvk", 560, 30, g_FontArial8);
  chart->SetMargins(20, 5, 5, 10);
  chart->axisColour = ChartColour{200, 200, 220};
  chart->AddSeriesColour(255, 120, 30);
  chart->xCount = 20;
  // The points jump up and down instead of rising evenly: 0, 37, 24, 11, 48 and so on, all below
  // 50. xCount above must match the number filled here.
  for (int j = 0; j < 20; ++j) chart->points[0][j] = (j * 37) % 50;
  chart->Render();
  layer->AddChart(chart);

  auto* plane = new ScrollPlane;
  plane->Load(nullptr, "Graphics/Sfondi/PRESENT.rvk", 205, 440, 300, 80);
  // The labels run on past the 300 given to Load: label 10 already starts at x 310 and the last
  // one at 580.
  for (int i = 0; i < 20; ++i) plane->AddLabel(10 + 30 * i, 10 + 3 * i, "Finale", g_FontGood, 0, 0, false);
  plane->Render();
  layer->AddScrollPlane(plane);

  for (int i = 0; i < 30; ++i) {
    auto* label = new Label;
    // Three columns at x 20, 270 and 520, with a new line every 7 pixels. Label 4 lands at (270,
    // 527) and the last line at y 583, still on the 600-pixel screen.
    label->Init(20 + (i % 3) * 250, 520 + (i / 3) * 7, "Etichetta dello schermo", g_FontArial8);
    layer->AddLabel(label);
  }
}

void BM_MixedScreenFrame(benchmark::State& state) {
  EnsureFonts();
  // With the virtual clock, whatever reads the time depends on the number of frames drawn and not
  // on the speed of the machine.
  KitUseVirtualClock(1000, 0);
  KitSurface background, screen;
  background.LoadFile(nullptr, "Graphics/Sfondi/SF301.rvk");
  screen.Create(nullptr, 800, 600);
  GuiContainer layer;
  layer.Activate(true);
  BuildMixedScreen(&layer);
  int frame = 0;
  for (auto _ : state) {
    // The mouse wanders over the open combo list, the grid's rows and a spinner.
    MouseState mouse;
    // A cycle of 90 frames in three equal parts. Phase 10 puts the mouse at (250, 220), phase 45
    // at (345, 300), and phases 60 to 89 hold it at (60, 130), on the first spinner.
    const int phase = frame++ % 90;
    mouse.x = phase < 30 ? 250 : (phase < 60 ? 300 + phase : 60);
    mouse.y = phase < 30 ? 180 + 4 * phase : (phase < 60 ? 300 : 130);
    KitAdvanceVirtualClock(33);
    // Input goes before the drawing, so the frame shows the state this mouse position leads to.
    // The background then covers the previous frame before the widgets are drawn over it.
    layer.HandleInput(&screen, mouse, 0, 0);
    background.Draw(&screen, 0, 0);
    layer.Draw(&screen);
    benchmark::DoNotOptimize(screen.Lock());
  }
}
BENCHMARK(BM_MixedScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
