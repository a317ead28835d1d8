/*
 * Draws the statistics screens' pictures and saves them as .rvk files below one output folder. The
 * statistic buttons come first, then the team picker's arrow, the chart's panel and the four
 * backgrounds. Buttons are built as lists of frames and joined by AssembleStrip, while the panel
 * and the backgrounds are single canvases. The first failed write ends the run with false, and
 * files saved before it stay where they are.
 */
#include "gen/widgets/StatsPictures.h"

#include <algorithm>
#include <vector>

#include "common/ScreenStyle.h"
#include "common/ScreenTitles.h"
#include "gen/widgets/WidgetArt.h"
#include "shell/ScreenIds.h"

namespace {

using widgets::FaceState;

constexpr Rgb kDisabledFace{40, 48, 62};
constexpr Rgb kDisabledText{112, 120, 134};

bool Write(const Canvas& canvas, const std::string& out, const std::string& file) {
  return WriteScrambledPicture(canvas, out + "/" + file);
}

// Normal, hover, pressed and disabled faces of a captioned 82 x 22 button.
bool WriteCaptionButton(const std::string& out, const std::string& file, const std::string& caption) {
  constexpr int kWidth = 82, kHeight = 22;
  std::vector<Canvas> frames;
  // The size is settled once for all frames, at most 12, with 72 of the 82 pixels open to the
  // caption.
  const int size = widgets::FitTextSize(caption, style::kTitleFont, 12, kWidth - 10);
  for (FaceState state : {FaceState::Normal, FaceState::Hover, FaceState::Pressed}) {
    Canvas c = MakeCanvas(kWidth, kHeight);
    const int dy = widgets::DrawButtonFace(&c, 0, 0, kWidth, kHeight, state);
    const Rgb ink = state == FaceState::Hover ? Rgb{255, 214, 170} : style::kIvory;
    // The baseline lies size * 3 / 8 below the middle: for size 12 that is 11 + 4 = 15, and 16 on
    // the pressed face, where dy is 1.
    CanvasTextCentred(&c, kWidth / 2, kHeight / 2 + size * 3 / 8 + dy, caption, style::kTitleFont, size, ink);
    frames.push_back(std::move(c));
  }
  Canvas disabled = MakeCanvas(kWidth, kHeight);
  // The radius 4.8 is close to the 22 * 0.22 = 4.84 that DrawButtonFace uses, so the outline
  // hardly changes when the button is disabled.
  widgets::FillRoundedPanel(&disabled, 0, 0, kWidth, kHeight, 4.8f, kDisabledFace, Rgb{28, 34, 46},
                            Rgb{70, 80, 96}, 1.5f);
  CanvasTextCentred(&disabled, kWidth / 2, kHeight / 2 + size * 3 / 8, caption, style::kTitleFont, size,
                    kDisabledText);
  frames.push_back(std::move(disabled));
  return Write(widgets::AssembleStrip(frames), out, file);
}

struct CaptionButton {
  const char* file;
  const char* caption;
};
const CaptionButton kButtons[] = {
    {"Graphics/Btn/StatPunti.rvk", "Punti"},     {"Graphics/Btn/StatTL.rvk", "Tiri liberi"},
    {"Graphics/Btn/StatT2.rvk", "Tiri da 2"},    {"Graphics/Btn/StatT3.rvk", "Tiri da 3"},
    {"Graphics/Btn/StatRD.rvk", "Rimb. dif."},   {"Graphics/Btn/StatRO.rvk", "Rimb. off."},
    {"Graphics/Btn/StatRT.rvk", "Rimbalzi"},     {"Graphics/Btn/StatAss.rvk", "Assist"},
    {"Graphics/Btn/StatST.rvk", "Stoppate"},     {"Graphics/Btn/StatRec.rvk", "Recuperi"},
    {"Graphics/Btn/StatPer.rvk", "Palle perse"}, {"Graphics/Btn/StatMin.rvk", "Minuti"},
};

// The arrow button that opens the team picker: normal, hover, pressed and
// disabled, then seven frames of a light passing over it (the setup screens
// load the first four alone).
bool WriteArrowButton(const std::string& out) {
  constexpr int kSize = 29;
  // Two strokes meet at a tip 4 pixels right of the centre; dy lowers both, so the arrow sinks
  // with the pressed face.
  const auto chevron = [](Canvas* c, Rgb colour, int dy) {
    const float cx = 14.5f, cy = 14.5f + dy;
    CanvasLine(c, cx - 4, cy - 7, cx + 4, cy, 3.0f, colour);
    CanvasLine(c, cx - 4, cy + 7, cx + 4, cy, 3.0f, colour);
  };
  std::vector<Canvas> frames;
  for (FaceState state : {FaceState::Normal, FaceState::Hover, FaceState::Pressed}) {
    Canvas c = MakeCanvas(kSize, kSize);
    const int dy = widgets::DrawButtonFace(&c, 0, 0, kSize, kSize, state);
    chevron(&c, state == FaceState::Normal ? style::kOrange : Rgb{255, 214, 170}, dy);
    frames.push_back(std::move(c));
  }
  Canvas disabled = MakeCanvas(kSize, kSize);
  widgets::FillRoundedPanel(&disabled, 0, 0, kSize, kSize, 6.4f, kDisabledFace, Rgb{28, 34, 46},
                            Rgb{70, 80, 96}, 1.5f);
  chevron(&disabled, kDisabledText, 0);
  frames.push_back(std::move(disabled));
  // Each light frame starts from a copy of the normal face, and steps of 1/8 carry the band from
  // 0.125 to 0.875. With the four states that makes 11 frames, and AssembleStrip's extra copy of
  // the first gives 12 cells, 348 x 29.
  for (int i = 1; i <= 7; ++i) {
    Canvas c = frames.front();
    widgets::DrawLightSweep(&c, 0, 0, kSize, kSize, i / 8.0f);
    frames.push_back(std::move(c));
  }
  return Write(widgets::AssembleStrip(frames), out, "Graphics/GUI/B_ArrowBlu.rvk");
}

// The chart's panel: the plot area darker, within the chart's margins.
bool WriteChartPanel(const std::string& out) {
  constexpr int kWidth = 600, kHeight = 185;
  Canvas c = MakeCanvas(kWidth, kHeight);
  widgets::FillRoundedPanel(&c, 0, 0, kWidth, kHeight, 8.0f, Rgb{18, 36, 70}, Rgb{8, 18, 40},
                            style::kPanelEdge, 1.5f);
  // The margins come to 40 left, 15 above, 15 right and 25 below, as 600 - 55 = 545 and 185 - 40 =
  // 145. At 0.6 opacity the panel's gradient still shows through.
  CanvasFillRect(&c, 40, 15, kWidth - 55, kHeight - 40, Rgb{4, 10, 24}, 0.6f);
  return Write(c, out, "Graphics/Sfondi/SfGraph304.rvk");
}

// Aligns to the right: the text is measured first and starts that far left of rightX, so captions
// of different lengths end at the same column.
void Caption(Canvas* c, int rightX, int baseline, const std::string& text) {
  CanvasText(c, rightX - CanvasTextWidth(text, style::kTextFont, 11), baseline, text, style::kTextFont, 11,
             style::kSteel);
}

// The backdrop with the screen's title, as the toolbar's menu names it.
Canvas StatsScreen(int screenId) {
  using namespace style;
  Canvas c = MakeCanvas(kScreenWidth, kScreenHeight);
  DrawScreenBackdrop(&c);
  // The entry is used directly, so screenId has to be one that has a title.
  const ScreenTitle* entry = FindScreenTitle(screenId);
  DrawScreenTitle(&c, entry->title, entry->subtitle);
  return c;
}

bool WriteStatsBackgrounds(const std::string& out) {
  using namespace style;
  const std::string folder = "Graphics/Sfondi/";
  Canvas players = StatsScreen(ScreenPlayerStats);
  // This panel ends at row 200 and the grid starts at 202, which leaves a gap of two rows between
  // them.
  DrawPanel(&players, kContentLeft, 140, kContentRight - kContentLeft, 60);  // the club and the selectors
  DrawPanel(&players, 198, 202, 544, 240);                                   // the grid
  Caption(&players, 286, 193, "Competizione");
  Caption(&players, 525, 193, "Valori");
  Canvas clubs = StatsScreen(ScreenTeamStats);
  DrawPanel(&clubs, kContentLeft, 140, kContentRight - kContentLeft, 60);
  DrawPanel(&clubs, 198, 202, 544, 314);
  Caption(&clubs, 286, 193, "Competizione");
  Caption(&clubs, 611, 163, "Girone");
  Caption(&clubs, 611, 193, "Valori");
  Canvas top = StatsScreen(ScreenTop50);
  DrawPanel(&top, kContentLeft, 140, kContentRight - kContentLeft, 60);
  // The grid is narrower here, ending at 198 + 434 = 632, to leave room for the button panel that
  // starts at 648.
  DrawPanel(&top, 198, 202, 434, 314);
  DrawPanel(&top, 648, 202, 96, 286);  // the statistics' buttons
  Caption(&top, 286, 193, "Competizione");
  Caption(&top, 555, 193, "Serie");
  Canvas chart = StatsScreen(ScreenStatsChart);
  DrawPanel(&chart, kContentLeft, 140, kContentRight - kContentLeft, 182);
  Caption(&chart, 265, 233, "Giocatore");
  Caption(&chart, 265, 263, "Statistica");
  Caption(&chart, 265, 293, "Competizione");
  CanvasText(&chart, 556, 173, "Serie del grafico", kTextFont, 10, kSteel);
  return Write(players, out, folder + "Sf301.rvk") && Write(clubs, out, folder + "Sf302.rvk") &&
         Write(top, out, folder + "Sf303.rvk") && Write(chart, out, folder + "Sf304.rvk");
}

}  // namespace

bool WriteStatsPictures(const std::string& out) {
  for (const CaptionButton& b : kButtons)
    if (!WriteCaptionButton(out, b.file, b.caption)) return false;
  return WriteArrowButton(out) && WriteChartPanel(out) && WriteStatsBackgrounds(out);
}
