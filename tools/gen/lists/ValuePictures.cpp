// Check boxes, option buttons, tabs, sliders, spinners and progress bars.
#include <cstdio>
#include <string>
#include <vector>

#include "gen/lists/ListArt.h"
#include "gen/lists/ListPictures.h"
#include "common/ScreenStyle.h"

namespace {

using lists::Direction;
using lists::PartState;

// The index is the cell number within an arrow's group of four, so changing this order moves the
// cells in the spinner pictures.
constexpr PartState kStates[4] = {PartState::Normal, PartState::Hover, PartState::Pressed,
                                  PartState::Disabled};

// Check box tile sets: four cells in one row; cell 0 is never drawn, then
// unchecked, checked, disabled.
enum class BoxLook { Tick, Option, YesNo, Tab };

// Both strokes share the point 42% across and 74% down, which closes the bend. The thickness
// follows the size but never drops below 1.6: a 14 pixel box gets 1.96, a 42 pixel one 5.88.
void TickMark(Canvas* c, float x, float y, float size, Rgb colour) {
  const float t = std::max(1.6f, size * 0.14f);
  CanvasLine(c, x + size * 0.2f, y + size * 0.52f, x + size * 0.42f, y + size * 0.74f, t, colour);
  CanvasLine(c, x + size * 0.42f, y + size * 0.74f, x + size * 0.82f, y + size * 0.26f, t, colour);
}

void TickCell(Canvas* c, int x, int w, int h, int cell) {
  const bool disabled = cell == 3;
  lists::FramedBox(c, x, 0, w, h, disabled ? Rgb{40, 46, 58} : Rgb{20, 36, 70},
                   disabled ? Rgb{30, 34, 44} : Rgb{36, 62, 108},
                   disabled ? Rgb{80, 88, 104} : style::kSteel);
  // Sized by the shorter side and placed from the cell's top left corner, so in a cell wider than
  // high the mark would sit to the left.
  if (cell == 2) TickMark(c, static_cast<float>(x), 0.0f, static_cast<float>(std::min(w, h)), style::kOrange);
  // The training plan's slots: until an exercise's picture covers it, a slot
  // reads as a day of rest.
  if (cell != 2 && w >= 40)
    CanvasTextCentred(c, x + w / 2, h / 2 + 3, "riposo", style::kTextFont, 9, style::kSteel,
                      disabled ? 0.4f : 0.7f);
}

// The discs are painted largest first: the face covers all but a 1.3 pixel rim, and the dot goes
// on last. A 14 by 14 cell has radii 6.5, 5.2 and 3.25.
void OptionCell(Canvas* c, int x, int w, int h, int cell) {
  const float cx = x + w / 2.0f, cy = h / 2.0f, r = std::min(w, h) / 2.0f - 0.5f;
  const bool disabled = cell == 3;
  CanvasFillCircle(c, cx, cy, r, disabled ? Rgb{80, 88, 104} : style::kSteel);
  CanvasFillCircle(c, cx, cy, r - 1.3f, disabled ? Rgb{34, 40, 52} : Rgb{20, 38, 72});
  if (cell == 2) CanvasFillCircle(c, cx, cy, r * 0.5f, style::kOrange);
}

// Only cell 2 reads SI; the disabled cell reads NO, in grey.
void YesNoCell(Canvas* c, int x, int w, int h, int cell) {
  const bool on = cell == 2;
  const bool disabled = cell == 3;
  lists::FramedBox(c, x, 0, w, h, disabled ? Rgb{40, 46, 58} : (on ? Rgb{236, 142, 52} : Rgb{36, 62, 108}),
                   disabled ? Rgb{30, 34, 44} : (on ? Rgb{168, 82, 18} : Rgb{18, 34, 66}), style::kSteel);
  const std::string text = on ? "SI" : "NO";
  CanvasTextCentred(c, x + w / 2, h - 5, text, style::kTitleFont, 11,
                    disabled ? Rgb{96, 104, 120} : style::kIvory);
}

void TabCell(Canvas* c, int x, int w, int h, int cell, const std::string& caption) {
  const bool on = cell == 2;
  const bool disabled = cell == 3;
  const Rgb top = disabled ? Rgb{36, 40, 50} : (on ? Rgb{58, 96, 156} : Rgb{24, 44, 82});
  const Rgb bottom = disabled ? Rgb{26, 30, 38} : (on ? Rgb{26, 50, 94} : Rgb{14, 26, 52});
  lists::FramedBox(c, x, 0, w, h, top, bottom, disabled ? Rgb{70, 78, 94} : style::kPanelEdge);
  if (on) CanvasFillRect(c, x + 1, 1, w - 2, 3, style::kOrange);
  // An 82 pixel tab leaves 74 for the caption. The baseline below follows the fitted size: 11 in a
  // tab 28 high gives 14 + 5 + 1 = 20.
  const int size = lists::FitTextSize(caption, style::kTitleFont, 11, w - 8);
  const Rgb ink = disabled ? Rgb{96, 104, 120} : (on ? style::kIvory : style::kSteel);
  CanvasTextCentred(c, x + w / 2, h / 2 + size / 2 + 1, caption, style::kTitleFont, size, ink);
}

// Cells lie edge to edge, so 14 by 14 boxes give a 56 by 14 picture with the checked cell at x 28.
// Only the Tab look uses the caption.
Canvas BoxTiles(BoxLook look, int w, int h, const std::string& caption = std::string()) {
  Canvas c = MakeCanvas(4 * w, h);
  for (int cell = 0; cell < 4; ++cell) {
    const int shown = cell == 0 ? 1 : cell;  // cell 0 repeats the unchecked look
    const int x = cell * w;
    switch (look) {
      case BoxLook::Tick:
        TickCell(&c, x, w, h, shown);
        break;
      case BoxLook::Option:
        OptionCell(&c, x, w, h, shown);
        break;
      case BoxLook::YesNo:
        YesNoCell(&c, x, w, h, shown);
        break;
      case BoxLook::Tab:
        TabCell(&c, x, w, h, shown, caption);
        break;
    }
  }
  return c;
}

// A slider: the track, then four thumb cells (normal, hover, dragged, disabled).
Canvas SliderPicture(int trackWidth, int height, int thumbWidth) {
  Canvas c = MakeCanvas(trackWidth + 4 * thumbWidth, height);
  const int mid = height / 2;
  // Half a thumb stays free at both ends, leaving room for a thumb centred on either end of the
  // line. A track of 100 with a thumb of 17 has an inset of 8 and an orange line from x 8 to 91.
  const int inset = thumbWidth / 2;
  lists::FramedBox(&c, inset - 1, mid - 2, trackWidth - 2 * inset + 2, 5, Rgb{10, 20, 40}, Rgb{30, 50, 90},
                   style::kPanelEdge);
  CanvasFillRect(&c, inset, mid, trackWidth - 2 * inset, 1, style::kOrange, 0.6f);
  // The extra -1 puts the last tick on the line's last pixel: x 8, 28, 49, 70 and 91 for the 100
  // pixel track.
  for (int t = 0; t <= 4; ++t)
    CanvasFillRect(&c, inset + t * (trackWidth - 2 * inset - 1) / 4, mid + 4, 1,
                   std::max(1, height - mid - 5), style::kSteel, 0.6f);
  // Both arrays are indexed by the thumb cell, so their entries must stay in the same order.
  const Rgb faces[4] = {Rgb{150, 172, 210}, Rgb{255, 186, 110}, style::kOrange, Rgb{84, 92, 108}};
  const Rgb rims[4] = {style::kIvory, style::kIvory, Rgb{255, 230, 190}, Rgb{60, 66, 80}};
  for (int cell = 0; cell < 4; ++cell) {
    const float cx = trackWidth + cell * thumbWidth + thumbWidth / 2.0f;
    const float r = std::min(thumbWidth, height) / 2.0f - 0.5f;
    lists::Knob(&c, cx, height / 2.0f, r, faces[cell], rims[cell]);
  }
  return c;
}

// A spinner: the value box, then minus and plus arrows in four states each.
Canvas SpinnerPicture(int width, int height, int arrowWidth, bool orange) {
  // The width counts the box and one arrow of either sign, while the picture holds all eight arrow
  // cells: 65 with arrows of 17 gives a box of 31 and a picture of 167, the plus cells starting at
  // x 99.
  const int boxWidth = width - 2 * arrowWidth;
  Canvas c = MakeCanvas(boxWidth + 8 * arrowWidth, height);
  lists::FramedBox(&c, 0, 0, boxWidth, height, Rgb{8, 16, 34}, Rgb{20, 36, 66},
                   orange ? style::kOrange : style::kPanelEdge);
  for (int sign = 0; sign < 2; ++sign)
    for (int cell = 0; cell < 4; ++cell) {
      const int x = boxWidth + (sign * 4 + cell) * arrowWidth;
      lists::PartFace(&c, x, 0, arrowWidth, height, kStates[cell]);
      lists::SignGlyph(&c, x, 0, arrowWidth, height, sign == 1, lists::GlyphColour(kStates[cell]));
    }
  return c;
}

// A progress bar, drawn from the left as far as the value reaches.
Canvas BarPicture(int width, int height, const std::vector<Rgb>& stops) {
  Canvas c = MakeCanvas(width, height);
  for (int x = 0; x < width; ++x) {
    // Maps the column to a position among the stops, of which there must be at least two. With 50
    // columns and three stops, column 10 gives 0.41, so 41% of the way from the first to the
    // second. The last column gives 2.0; capping the index at 1 there yields the last stop in full
    // instead of reading past the end.
    const float t = width > 1 ? static_cast<float>(x) / (width - 1) * (stops.size() - 1) : 0.0f;
    const size_t i = std::min(stops.size() - 2, static_cast<size_t>(t));
    const Rgb colour = MixRgb(stops[i], stops[i + 1], t - i);
    CanvasGradientRect(&c, x, 0, 1, height, MixRgb(colour, Rgb{255, 255, 255}, 0.35f),
                       MixRgb(colour, style::kInk, 0.35f), true);
  }
  CanvasFillRect(&c, 0, 1, width, 1, Rgb{255, 255, 255}, 0.35f);
  return c;
}

// A row of small basketballs, one per 9 pixels (a player's quarter shots).
Canvas BallBar(int width, int height) {
  Canvas c = MakeCanvas(width, height);
  // The step is the height, which must be above zero for the loop to end. At 43 by 9 the balls
  // start at x 0, 9, 18 and 27; one at 36 would end at 45, past the limit of 44.
  for (int x = 0; x + height <= width + 1; x += height)
    lists::Knob(&c, x + height / 2.0f, height / 2.0f, height / 2.0f - 0.5f, style::kOrange, Rgb{120, 56, 12});
  return c;
}

bool Write(const Canvas& canvas, const std::string& out, const std::string& file) {
  return WriteScrambledPicture(canvas, out + "/" + file);
}

}  // namespace

bool WriteValuePictures(const std::string& out) {
  // In this chain the call to Write stands before "&& ok", so a failed picture does not keep the
  // later ones from being written, yet the result stays false.
  bool ok = Write(BoxTiles(BoxLook::Tick, 14, 14), out, "Graphics/GUI/CheckBox.rvk");
  ok = Write(BoxTiles(BoxLook::Tick, 42, 42), out, "Graphics/GUI/Ck_Allen.rvk") && ok;
  ok = Write(BoxTiles(BoxLook::YesNo, 33, 18), out, "Graphics/GUI/CheckboxSN.rvk") && ok;
  for (const char* file :
       {"Graphics/GUI/Options.rvk", "Graphics/GUI/Options_Blu.rvk", "Graphics/GUI/Options_Blu_Prep.rvk"})
    ok = Write(BoxTiles(BoxLook::Option, 14, 14), out, file) && ok;
  const char* tabs[4] = {"Osservatore 1", "Osservatore 2", "Osservatore 3", "Preferiti"};
  for (int i = 0; i < 4; ++i)
    ok = Write(BoxTiles(BoxLook::Tab, 82, 28, tabs[i]), out,
               "Graphics/GUI/Ck_Os" + std::to_string(i + 1) + ".rvk") &&
         ok;
  ok = Write(SliderPicture(100, 17, 17), out, "Graphics/GUI/Slider5.rvk") && ok;
  ok = Write(SliderPicture(100, 17, 17), out, "Graphics/GUI/Slider6.rvk") && ok;
  ok = Write(SliderPicture(60, 15, 9), out, "Graphics/GUI/Slider60.rvk") && ok;
  ok = Write(SpinnerPicture(65, 17, 17, true), out, "Graphics/GUI/Spinner.rvk") && ok;
  ok = Write(SpinnerPicture(65, 17, 17, false), out, "Graphics/GUI/SpinnerBlu.rvk") && ok;
  ok = Write(SpinnerPicture(107, 17, 17, false), out, "Graphics/GUI/SpinnerBluLong.rvk") && ok;
  // Red, yellow, green from left to right: since the bar is shown only as far as the value
  // reaches, a low value shows just the red end.
  const std::vector<Rgb> rating = {Rgb{200, 48, 32}, Rgb{240, 200, 40}, Rgb{60, 190, 70}};
  ok = Write(BarPicture(50, 13, rating), out, "Graphics/GUI/Progress.rvk") && ok;
  ok = Write(BarPicture(50, 13, {Rgb{170, 70, 16}, style::kOrange, Rgb{255, 210, 120}}), out,
             "Graphics/GUI/Progress2.rvk") &&
       ok;
  ok = Write(BarPicture(305, 30, rating), out, "Graphics/GUI/Progress_Grad.rvk") && ok;
  ok = Write(BarPicture(100, 18, {Rgb{40, 90, 180}, Rgb{60, 170, 200}, Rgb{70, 200, 110}}), out,
             "Graphics/GUI/Progress_Rec.rvk") &&
       ok;
  ok = Write(BallBar(43, 9), out, "Graphics/Loghi/ProgressBall.rvk") && ok;
  if (!ok) std::fprintf(stderr, "tarvola-gen-lists: some value widget pictures could not be written\n");
  return ok;
}
