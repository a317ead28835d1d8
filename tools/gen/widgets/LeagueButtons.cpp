/*
 * Paints the small controls of the league screens in code and writes each one as a scrambled
 * picture under the data folder. A table gives the competition, view and scroll buttons their
 * size, frame count and glyph. WriteFaceButton turns a row into a strip by calling Face once per
 * state and, where four frames are asked for, deriving the last from the first. The name overlays,
 * the cup and the qualifying band have painters of their own. Pure black counts as transparent
 * here, and the first failed write ends the run with false.
 */
#include "gen/widgets/LeagueButtons.h"

#include <algorithm>
#include <vector>

#include "common/ScreenStyle.h"
#include "gen/widgets/WidgetArt.h"

namespace {

using widgets::FaceState;

// What is drawn on a face, centred in it.
enum class Glyph { Text, ArrowUp, ArrowDown, ArrowLeft, ArrowRight, Grid, Bracket };

// Only hover changes the colour; a pressed glyph stays ivory, so the face and its shift have to
// show the press.
Rgb GlyphColour(FaceState state) { return state == FaceState::Hover ? Rgb{255, 214, 170} : style::kIvory; }

// The disabled look: the normal frame at half light (transparent pixels stay so).
Canvas Dimmed(const Canvas& source) {
  Canvas c = source;
  for (std::size_t i = 0; i + 2 < c.rgb.size(); i += 3) {
    if (c.rgb[i] == 0 && c.rgb[i + 1] == 0 && c.rgb[i + 2] == 0) continue;
    // Each channel falls to 45 per cent, so 200 becomes 90. The floor of 1 matters for dark
    // pixels: a channel of 2 would round down to 0, and a pixel with three zeros would turn into a
    // transparent hole in the face.
    for (int k = 0; k < 3; ++k) c.rgb[i + k] = static_cast<uint8_t>(std::max(1, c.rgb[i + k] * 45 / 100));
  }
  return c;
}

// Draws an open chevron as two strokes that meet at the tip. `size` is half its span across the
// pointing direction, while its depth along that direction is one `size`: with 5.8, an up arrow
// runs from cx - 5.8 to cx + 5.8 and its tip lies 2.9 above cy. Any glyph without a case of its
// own is drawn as a right arrow.
void DrawArrow(Canvas* c, float cx, float cy, float size, Glyph glyph, Rgb colour) {
  const float s = size;
  switch (glyph) {
    case Glyph::ArrowUp:
      CanvasLine(c, cx - s, cy + s / 2, cx, cy - s / 2, 3.0f, colour);
      CanvasLine(c, cx + s, cy + s / 2, cx, cy - s / 2, 3.0f, colour);
      break;
    case Glyph::ArrowDown:
      CanvasLine(c, cx - s, cy - s / 2, cx, cy + s / 2, 3.0f, colour);
      CanvasLine(c, cx + s, cy - s / 2, cx, cy + s / 2, 3.0f, colour);
      break;
    case Glyph::ArrowLeft:
      CanvasLine(c, cx + s / 2, cy - s, cx - s / 2, cy, 3.0f, colour);
      CanvasLine(c, cx + s / 2, cy + s, cx - s / 2, cy, 3.0f, colour);
      break;
    default:
      CanvasLine(c, cx - s / 2, cy - s, cx + s / 2, cy, 3.0f, colour);
      CanvasLine(c, cx - s / 2, cy + s, cx + s / 2, cy, 3.0f, colour);
      break;
  }
}

// A calendar grid: a framed table of three rows.
void DrawGridGlyph(Canvas* c, int x, int y, int w, int h, Rgb colour) {
  CanvasFillRect(c, x, y, w, 2, colour);
  CanvasFillRect(c, x, y + h - 2, w, 2, colour);
  CanvasFillRect(c, x, y, 2, h, colour);
  CanvasFillRect(c, x + w - 2, y, 2, h, colour);
  // The two inner rules use integer thirds: with h = 13 they fall 4 and 8 pixels below the top.
  // The single upright at a third of the width sets off a narrow first column.
  for (int k = 1; k < 3; ++k) CanvasFillRect(c, x, y + k * h / 3, w, 1, colour);
  CanvasFillRect(c, x + w / 3, y, 1, h, colour);
}

// A bracket: two pairs joined into one line.
void DrawBracketGlyph(Canvas* c, float x, float y, float w, float h, Rgb colour) {
  const float t = 2.0f;
  for (int pair = 0; pair < 2; ++pair) {
    // `pair * h / 2` is a float product, so each pair gets exactly half the height. With h = 16
    // the first pair's lines lie at y + 1 and y + 5, the second's at y + 9 and y + 13.
    const float top = y + pair * h / 2 + 1, bottom = top + h / 2 - 4;
    CanvasLine(c, x, top, x + w / 2, top, t, colour);
    CanvasLine(c, x, bottom, x + w / 2, bottom, t, colour);
    CanvasLine(c, x + w / 2, top, x + w / 2, bottom, t, colour);
  }
  // The joining lines leave each pair between its two strokes, at y + 4 and y + 10 for h = 16.
  // They stay orange in every state; only the pairs take the state's colour.
  CanvasLine(c, x + w / 2, y + h / 4, x + w, y + h / 4, t, style::kOrange);
  CanvasLine(c, x + w / 2, y + 3 * h / 4 - 2, x + w, y + 3 * h / 4 - 2, t, style::kOrange);
  CanvasLine(c, x + w, y + h / 4, x + w, y + 3 * h / 4 - 2, t, style::kOrange);
}

// A face drawn inside its cell with a transparent margin, so that buttons
// placed edge to edge keep some air between them.
struct Margin {
  // Pixels kept free on each side, so a face shrinks by twice the value in that direction.
  int x = 0, y = 0;
};

Canvas Face(int w, int h, FaceState state, Glyph glyph, const char* caption, Margin margin = {}) {
  Canvas c = MakeCanvas(w, h);
  if (margin.x > 0 || margin.y > 0) {
    // The inner call leaves the margin at its default of zero, which ends the recursion after one
    // level. A 38 x 30 cell with margin {2, 2} gets a 34 x 26 face, and the glyph is sized for
    // that smaller face, not for the cell.
    Canvas inner = Face(w - 2 * margin.x, h - 2 * margin.y, state, glyph, caption);
    for (int y = 0; y < inner.height; ++y)
      for (int x = 0; x < inner.width; ++x)
        CanvasBlendPixel(&c, x + margin.x, y + margin.y, CanvasPixel(inner, x, y), 1.0f);
    return c;
  }
  // `dy` is the face's vertical offset for this state; every glyph below adds it so that it moves
  // together with the face.
  const int dy = widgets::DrawButtonFace(&c, 0, 0, w, h, state);
  const Rgb colour = GlyphColour(state);
  switch (glyph) {
    case Glyph::Text: {
      // The height caps the text before the width does its part: a 29 pixel face allows size 15,
      // but the "Coppa" face, 16 high inside its margin, only 8.
      const int size = widgets::FitTextSize(caption, style::kTitleFont, std::min(15, h - 8), w - 8);
      // The baseline lies three eighths of the text size below the middle, which roughly centres
      // capitals. At height 16 and size 8 that is 8 + 3 = 11.
      CanvasTextCentred(&c, w / 2, h / 2 + size * 3 / 8 + dy, caption, style::kTitleFont, size, colour);
      break;
    }
    case Glyph::Grid:
      DrawGridGlyph(&c, 7, 8 + dy, w - 14, h - 16, colour);
      break;
    case Glyph::Bracket:
      DrawBracketGlyph(&c, 7.0f, 7.0f + dy, w - 15.0f, h - 13.0f, colour);
      break;
    default:
      DrawArrow(&c, w / 2.0f, h / 2.0f + dy, h / 5.0f, glyph, colour);
      break;
  }
  return c;
}

// Normal, hover, pressed and, with four frames, disabled.
bool WriteFaceButton(const std::string& path, int w, int h, int frames, Glyph glyph, const char* caption = "",
                     Margin margin = {}) {
  std::vector<Canvas> strip = {Face(w, h, FaceState::Normal, glyph, caption, margin),
                               Face(w, h, FaceState::Hover, glyph, caption, margin),
                               Face(w, h, FaceState::Pressed, glyph, caption, margin)};
  // The dimmed frame is made from strip[0], so the normal face has to stay first. Any count other
  // than 4 gives the three live frames.
  if (frames == 4) strip.push_back(Dimmed(strip[0]));
  return WriteScrambledPicture(widgets::AssembleStrip(strip), path);
}

// A name button lies over a label: wholly transparent, a soft orange frame and glow when hovered.
bool WriteNameButton(const std::string& path, int w, int h) {
  // Nothing is drawn on the first frame, so the label underneath shows unchanged until the hover
  // frame replaces it.
  Canvas clear = MakeCanvas(w, h);
  Canvas glow = MakeCanvas(w, h);
  CanvasFillRect(&glow, 0, h - 2, w, 2, style::kOrange, 0.9f);
  // The left bar stops two rows short of the bottom because the underline already covers that
  // corner; overlapping the two translucent fills would make it brighter.
  CanvasFillRect(&glow, 0, 0, 2, h - 2, style::kOrange, 0.7f);
  // Single dots on every second pixel, one empty row above the underline, suggest a fading glow
  // without hiding the label.
  for (int x = 2; x < w; x += 2) CanvasFillRect(&glow, x, h - 4, 1, 1, style::kOrange, 0.5f);
  return WriteScrambledPicture(widgets::AssembleStrip({clear, glow}), path);
}

// The national cup: a small golden trophy.
bool WriteCupLogo(const std::string& path) {
  Canvas c = MakeCanvas(52, 59);
  const Rgb gold{232, 184, 60}, shade{170, 120, 30};
  CanvasFillCircle(&c, 26.0f, 14.0f, 15.0f, gold);
  // The rectangle squares off the upper half of the circle, which leaves a bowl with straight
  // sides and a round bottom.
  CanvasFillRect(&c, 11, 1, 31, 13, gold);
  CanvasRing(&c, 9.0f, 15.0f, 6.0f, 2.5f, gold);
  CanvasRing(&c, 43.0f, 15.0f, 6.0f, 2.5f, gold);
  CanvasFillRect(&c, 22, 28, 8, 12, shade);
  CanvasFillRect(&c, 15, 40, 22, 5, gold);
  CanvasFillRect(&c, 11, 45, 30, 11, Rgb{60, 40, 20});
  CanvasFillRect(&c, 11, 45, 30, 1, gold);
  CanvasTextCentred(&c, 26, 54, "COPPA", style::kTitleFont, 7, gold);
  CanvasFillCircle(&c, 20.0f, 9.0f, 3.0f, Rgb{255, 236, 160}, 0.8f);
  return WriteScrambledPicture(c, path);
}

// The qualifying band: a green bar at the row's start and a fine green screen
// along its edges (every other pixel), so the row's text stays clear.
bool WriteQualifyingBand(const std::string& path) {
  constexpr int kWidth = 471, kHeight = 19;
  Canvas c = MakeCanvas(kWidth, kHeight);
  const Rgb green{60, 170, 90};
  for (int x = 0; x < kWidth; x += 2) {
    // The top row takes the even pixels and the bottom row the odd ones, so the two dotted edges
    // are staggered. The solid bars at both ends are painted afterwards, over the dots.
    CanvasBlendPixel(&c, x, 0, green, 1.0f);
    CanvasBlendPixel(&c, x + 1, kHeight - 1, green, 1.0f);
  }
  CanvasFillRect(&c, 0, 0, 4, kHeight, green);
  CanvasFillRect(&c, kWidth - 2, 0, 2, kHeight, green);
  return WriteScrambledPicture(c, path);
}

}  // namespace

bool WriteLeagueButtons(const std::string& dataFolder) {
  const std::string btn = dataFolder + "/Graphics/Btn/";
  const std::string logos = dataFolder + "/Graphics/Loghi/";
  // One row per button. `frames` is 4 when the strip needs a disabled look and 3 when it does not;
  // `caption` is used by Glyph::Text only.
  struct Plain {
    const char* file;
    int w, h, frames;
    Glyph glyph;
    const char* caption;
    Margin margin;
  };
  // The calendar's competition buttons stand side by side under each nation:
  // their faces keep a margin and line up on the nation's card.
  const Plain plain[] = {
      {"Btn_CampA1.rvk", 38, 30, 4, Glyph::Text, "A1", {2, 2}},
      {"Btn_CampA2.rvk", 38, 30, 4, Glyph::Text, "A2", {2, 2}},
      {"Btn_CampCoppa.rvk", 80, 18, 4, Glyph::Text, "Coppa", {2, 1}},
      {"Btn_Griglia.rvk", 29, 29, 4, Glyph::Grid, "", {}},
      {"Btn_Playoff.rvk", 29, 29, 4, Glyph::Bracket, "", {}},
      {"Btn_ScrollUp.rvk", 29, 29, 4, Glyph::ArrowUp, "", {}},
      {"Btn_ScrollDw.rvk", 29, 29, 4, Glyph::ArrowDown, "", {}},
      {"Btn_ScrollSx.rvk", 29, 29, 4, Glyph::ArrowLeft, "", {}},
      {"Btn_ScrollDx.rvk", 29, 29, 4, Glyph::ArrowRight, "", {}},
      {"Btn_GirA.rvk", 29, 29, 4, Glyph::Text, "A", {}},
      {"Btn_GirB.rvk", 29, 29, 4, Glyph::Text, "B", {}},
      {"Btn_GirC.rvk", 29, 29, 4, Glyph::Text, "C", {}},
      {"Btn_GirD.rvk", 29, 29, 4, Glyph::Text, "D", {}},
      {"Calendari_blu.rvk", 82, 22, 4, Glyph::Text, "Calendario", {}},
      {"Classifiche_blu.rvk", 82, 22, 4, Glyph::Text, "Classifica", {}},
      {"Btn_CoppaEuro.rvk", 78, 28, 3, Glyph::Text, "Coppa Europa", {}},
      {"Btn_SuperLega.rvk", 78, 28, 3, Glyph::Text, "Super Lega", {}},
  };
  // A failure returns at once; pictures written earlier stay on disk, and the rest are not
  // attempted.
  for (const Plain& b : plain)
    if (!WriteFaceButton(btn + b.file, b.w, b.h, b.frames, b.glyph, b.caption, b.margin)) return false;
  return WriteNameButton(btn + "Btn_OverSquadra.rvk", 201, 21) &&
         WriteNameButton(btn + "Btn_OverSquadra160.rvk", 161, 21) && WriteCupLogo(logos + "Coppa_Naz.rvk") &&
         WriteQualifyingBand(logos + "ClaOkTurno.rvk");
}
