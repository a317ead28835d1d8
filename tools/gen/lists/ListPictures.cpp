// Grid parts, list box rows and combo boxes.
#include "gen/lists/ListPictures.h"

#include <cstdio>

#include "gen/lists/ListArt.h"
#include "common/ScreenStyle.h"

namespace {

using lists::Direction;
using lists::PartState;

constexpr PartState kStates[4] = {PartState::Normal, PartState::Hover, PartState::Pressed,
                                  PartState::Disabled};

// Grid parts: header tiles in the top rows (left cap 0..5, tile 5..15, right
// cap 15..20), the scroll thumb at 20..35 x 0..15, then four rows of 17 pixels
// (left, right, down, up arrows) with normal, hover, pressed and disabled cells
// 15 x 15 at x 0, 17, 34 and 51.
constexpr int kGridHeaderHeight = 20;
constexpr int kGridArrowPitch = 17;
constexpr int kGridArrowSize = 15;

struct HeaderLook {
  Rgb top;
  Rgb bottom;
  Rgb underline;
};

Canvas GridParts(const HeaderLook& look) {
  Canvas c = MakeCanvas(4 * kGridArrowPitch, kGridHeaderHeight + 4 * kGridArrowPitch);
  CanvasGradientRect(&c, 0, 0, 20, kGridHeaderHeight, look.top, look.bottom, true);
  CanvasFillRect(&c, 0, 0, 20, 1, style::kPanelEdge);
  CanvasFillRect(&c, 0, kGridHeaderHeight - 2, 20, 2, look.underline);
  CanvasFillRect(&c, 0, 0, 1, kGridHeaderHeight - 2, style::kPanelEdge);  // left cap edge
  CanvasFillRect(&c, 19, 3, 1, kGridHeaderHeight - 6, Rgb{10, 20, 40});   // right cap: column separator
  CanvasFillRect(&c, 18, 3, 1, kGridHeaderHeight - 6, Rgb{70, 100, 150}, 0.6f);
  // The thumb: a small raised block with an orange grip.
  lists::FramedBox(&c, 20, 0, kGridArrowSize, kGridArrowSize, Rgb{120, 150, 200}, Rgb{60, 86, 132},
                   style::kIvory);
  CanvasFillRect(&c, 24, 5, 7, 1, style::kOrange);
  CanvasFillRect(&c, 24, 7, 7, 1, style::kOrange);
  CanvasFillRect(&c, 24, 9, 7, 1, style::kOrange);
  const Direction directions[4] = {Direction::Left, Direction::Right, Direction::Down, Direction::Up};
  for (int row = 0; row < 4; ++row)
    for (int cell = 0; cell < 4; ++cell) {
      const int x = cell * kGridArrowPitch;
      const int y = kGridHeaderHeight + row * kGridArrowPitch;
      lists::PartFace(&c, x, y, kGridArrowSize, kGridArrowSize, kStates[cell]);
      lists::ArrowGlyph(&c, x, y, kGridArrowSize, kGridArrowSize, directions[row], 7,
                        lists::GlyphColour(kStates[cell]));
    }
  return c;
}

// A list box row strip: three frames stacked (normal, selected, hover).
struct RowStrip {
  const char* file;
  int width;
  int height;
  bool dark;  // the "Black" rows of the match screens
};

constexpr RowStrip kRowStrips[] = {
    {"Graphics/GUI/BaseList255.rvk", 255, 18, false},
    {"Graphics/GUI/BaseList330.rvk", 330, 18, false},
    {"Graphics/GUI/BaseList342.rvk", 342, 18, false},
    {"Graphics/GUI/BaseList471_Cla.rvk", 471, 18, false},
    {"Graphics/GUI/BaseList530.rvk", 530, 18, false},
    {"Graphics/GUI/BaseListGraph.rvk", 176, 16, false},
    {"Graphics/GUI/Baselist165.rvk", 165, 18, false},
    // The new-game steps' lists sit on the arena's navy panels: navy rows, so
    // that their unused rows read as empty slots, not black bars.
    {"Graphics/GUI/Baselist190Black.rvk", 190, 18, false},
    {"Graphics/GUI/Baselist260.rvk", 260, 18, false},
    {"Graphics/GUI/Baselist260Black.rvk", 260, 18, false},
    {"Graphics/GUI/Baselist282.rvk", 282, 18, false},
    {"Graphics/GUI/Baselist490.rvk", 490, 18, false},
    {"Graphics/GUI/Baselist490Black.rvk", 490, 18, true},
    {"Graphics/GUI/Baselist625Black.rvk", 625, 18, true},
};

void RowFrame(Canvas* c, int y, int width, int height, int frame, bool dark) {
  const int h = height - 1;  // the last line stays transparent: rows read as separate bands
  if (frame == 0) {
    const Rgb top = dark ? Rgb{30, 32, 40} : Rgb{26, 48, 88};
    const Rgb bottom = dark ? Rgb{18, 19, 26} : Rgb{14, 28, 56};
    CanvasGradientRect(c, 0, y, width, h, top, bottom, true);
    CanvasFillRect(c, 0, y, width, 1, dark ? Rgb{56, 60, 72} : Rgb{52, 80, 126});
  } else if (frame == 1) {
    CanvasGradientRect(c, 0, y, width, h, Rgb{236, 142, 52}, Rgb{168, 82, 18}, true);
    CanvasFillRect(c, 0, y, width, 1, Rgb{255, 206, 140});
    CanvasFillRect(c, 0, y, 3, h, style::kIvory);
  } else {
    CanvasGradientRect(c, 0, y, width, h, Rgb{58, 96, 156}, Rgb{34, 60, 106}, true);
    CanvasFillRect(c, 0, y, width, 1, Rgb{120, 160, 220});
    CanvasFillRect(c, 0, y, 3, h, style::kOrange);
  }
}

Canvas RowStripPicture(const RowStrip& strip) {
  Canvas c = MakeCanvas(strip.width, 3 * strip.height);
  for (int frame = 0; frame < 3; ++frame)
    RowFrame(&c, frame * strip.height, strip.width, strip.height, frame, strip.dark);
  return c;
}

// A combo box picture: the closed box (box height rows) above the list
// background (rows x row height + 1).
struct ComboPicture {
  const char* file;
  int width;
  int rows;
  int rowHeight;
  bool light;  // the "White" boxes of the cards and negotiation panels
};

constexpr ComboPicture kCombos[] = {
    {"Graphics/GUI/ComboBlu100x2.rvk", 102, 2, 17, false},
    {"Graphics/GUI/ComboBlu100x3.rvk", 102, 3, 17, false},
    {"Graphics/GUI/ComboBlu100x5.rvk", 102, 5, 17, false},
    {"Graphics/GUI/ComboBlu100x6.rvk", 102, 6, 17, false},
    {"Graphics/GUI/ComboBlu100x7.rvk", 102, 7, 17, false},
    {"Graphics/GUI/ComboBlu100x8.rvk", 102, 8, 17, false},
    {"Graphics/GUI/ComboBlu100x9.rvk", 102, 9, 17, false},
    {"Graphics/GUI/ComboBlu100x12.rvk", 102, 12, 17, false},
    {"Graphics/GUI/ComboBlu100x13.rvk", 102, 13, 17, false},
    {"Graphics/GUI/ComboBlu100x14.rvk", 102, 14, 17, false},
    {"Graphics/GUI/ComboBlu100x18.rvk", 102, 18, 17, false},
    {"Graphics/GUI/ComboBlu130x8.rvk", 132, 8, 17, false},
    {"Graphics/GUI/ComboBlu130x12.rvk", 132, 12, 17, false},
    {"Graphics/GUI/ComboBlu150x3.rvk", 152, 3, 17, false},
    {"Graphics/GUI/ComboBlu150x8.rvk", 152, 8, 17, false},
    {"Graphics/GUI/ComboBlu150x11.rvk", 152, 11, 17, false},
    {"Graphics/GUI/ComboBlu150x14.rvk", 152, 14, 17, false},
    {"Graphics/GUI/ComboBlu150x15.rvk", 152, 15, 17, false},
    {"Graphics/GUI/ComboBlu150x6h15.rvk", 152, 6, 15, false},
    {"Graphics/GUI/ComboBlu80x5.rvk", 82, 5, 17, false},
    {"Graphics/GUI/ComboWhite100x5.rvk", 102, 5, 17, true},
    {"Graphics/GUI/ComboWhite130x5.rvk", 132, 5, 17, true},
    {"Graphics/GUI/ComboWhite130x14.rvk", 132, 14, 17, true},
    {"Graphics/GUI/ComboWhite130x19.rvk", 132, 19, 17, true},
    {"Graphics/GUI/ComboWhite150x14.rvk", 152, 14, 17, true},
    {"Graphics/GUI/ComboWhite150x15.rvk", 152, 15, 17, true},
    {"Graphics/GUI/ComboWhite170x4.rvk", 172, 4, 17, true},
};

Canvas ComboCanvas(const ComboPicture& combo) {
  const int boxHeight = combo.rowHeight;
  const int listHeight = combo.rows * combo.rowHeight + 1;
  Canvas c = MakeCanvas(combo.width, boxHeight + listHeight);
  if (combo.light)
    lists::FramedBox(&c, 0, 0, combo.width, boxHeight, Rgb{112, 134, 172}, Rgb{72, 92, 128},
                     Rgb{214, 224, 240});
  else
    lists::FramedBox(&c, 0, 0, combo.width, boxHeight, Rgb{36, 64, 112}, Rgb{16, 32, 62}, style::kPanelEdge);
  CanvasFillRect(&c, 2, boxHeight - 2, combo.width - 4, 1, style::kOrange, 0.7f);
  const Rgb listTop = combo.light ? Rgb{64, 82, 116} : Rgb{18, 34, 66};
  const Rgb listBottom = combo.light ? Rgb{44, 58, 88} : Rgb{10, 20, 42};
  lists::FramedBox(&c, 0, boxHeight, combo.width, listHeight, listTop, listBottom,
                   combo.light ? Rgb{214, 224, 240} : style::kPanelEdge);
  // Faint lines between the rows.
  for (int r = 1; r < combo.rows; ++r)
    CanvasFillRect(&c, 3, boxHeight + 1 + r * combo.rowHeight - 1, combo.width - 6, 1, style::kCourtLine,
                   0.5f);
  return c;
}

// The drop-down arrow: four cells side by side (normal, hover, pressed, disabled).
Canvas DropArrow(int size) {
  Canvas c = MakeCanvas(4 * size, size);
  for (int cell = 0; cell < 4; ++cell) {
    lists::PartFace(&c, cell * size, 0, size, size, kStates[cell]);
    lists::ArrowGlyph(&c, cell * size, 0, size, size, Direction::Down, size / 2,
                      lists::GlyphColour(kStates[cell]));
  }
  return c;
}

// A combo list's scroll arrow: the full box width, four cells stacked.
Canvas ScrollArrow(int width, int height, Direction direction) {
  Canvas c = MakeCanvas(width, 4 * height);
  for (int cell = 0; cell < 4; ++cell) {
    lists::PartFace(&c, 0, cell * height, width, height, kStates[cell]);
    lists::ArrowGlyph(&c, 0, cell * height, width, height, direction, 8, lists::GlyphColour(kStates[cell]));
  }
  return c;
}

// Grid backgrounds: copied under a grid's rows from the top left corner and cut
// to the rows' size, so one generous picture serves any grid of the screen.
constexpr const char* kGridBackgrounds[] = {
    "SfGrid004", "SfGrid100", "SfGrid1104", "SfGrid201", "SfGrid204",  "SfGrid301", "SfGrid302",
    "SfGrid303", "SfGrid402", "SfGrid402b", "SfGrid403", "SfGrid404",  "SfGrid501", "SfGrid502",
    "SfGrid503", "SfGrid504", "SfGrid505",  "SfGrid701", "SfGrid701b", "SfGrid803", "SfGrid805",
};
constexpr int kGridBackgroundWidth = 760;
constexpr int kGridBackgroundHeight = 420;

// The info box's grids open with the panel, several at once: each of their
// backgrounds is the size of its one grid, so the panel opens quickly.
struct InfoGridBackground {
  const char* name;
  int width, height;
};
constexpr InfoGridBackground kInfoGridBackgrounds[] = {
    {"SfGridInfo1", 520, 140}, {"SfGridInfo2", 520, 80},  {"SfGridInfo3", 230, 120},
    {"SfGridInfo4", 250, 120}, {"SfGridInfo5", 200, 245},
};

Canvas GridBackground(int width = kGridBackgroundWidth, int height = kGridBackgroundHeight) {
  Canvas c = MakeCanvas(width, height);
  CanvasGradientRect(&c, 0, 0, width, height, Rgb{22, 40, 76}, Rgb{12, 24, 50}, true);
  CanvasRadialGlow(&c, kGridBackgroundWidth * 0.3f, 40.0f, 360.0f, Rgb{50, 80, 130}, 0.25f);
  // Every other 15-pixel row band a little lighter, so long rows stay easy to follow.
  for (int y = 15; y < height; y += 30) CanvasFillRect(&c, 0, y, width, 15, Rgb{70, 100, 150}, 0.10f);
  return c;
}

bool Write(const Canvas& canvas, const std::string& out, const char* file) {
  return WriteScrambledPicture(canvas, out + "/" + file);
}

}  // namespace

bool WriteListPictures(const std::string& out) {
  bool ok =
      Write(GridParts({Rgb{44, 78, 136}, Rgb{18, 36, 72}, style::kOrange}), out, "Graphics/GUI/Grid_Blu.rvk");
  ok = Write(GridParts({Rgb{150, 86, 30}, Rgb{84, 44, 14}, style::kIvory}), out, "Graphics/GUI/Grid.rvk") &&
       ok;
  for (const RowStrip& strip : kRowStrips) ok = Write(RowStripPicture(strip), out, strip.file) && ok;
  for (const ComboPicture& combo : kCombos) ok = Write(ComboCanvas(combo), out, combo.file) && ok;
  ok = Write(DropArrow(17), out, "Graphics/GUI/BCBlu.rvk") && ok;
  ok = Write(DropArrow(15), out, "Graphics/GUI/BCBlu15.rvk") && ok;
  ok = Write(ScrollArrow(132, 15, Direction::Up), out, "Graphics/GUI/BCUpC.rvk") && ok;
  ok = Write(ScrollArrow(132, 15, Direction::Down), out, "Graphics/GUI/BCDwC.rvk") && ok;
  const Canvas background = GridBackground();
  for (const char* name : kGridBackgrounds)
    ok = Write(background, out, (std::string("Graphics/SfGrid/") + name + ".rvk").c_str()) && ok;
  for (const InfoGridBackground& info : kInfoGridBackgrounds)
    ok = Write(GridBackground(info.width, info.height), out,
               (std::string("Graphics/SfGrid/") + info.name + ".rvk").c_str()) &&
         ok;
  if (!ok) std::fprintf(stderr, "tarvola-gen-lists: some list pictures could not be written\n");
  return ok;
}
