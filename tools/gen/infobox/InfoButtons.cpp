// The info box's buttons: the captioned action buttons of the header, the
// tabs and the thought arrows (the comparison's arrows are the game's
// B_ArrowBlu, drawn by the widget generator). A button strip's cell
// 0 is never drawn; frames 1 normal, 2 hover, 3 pressed, 4 disabled.
#include "gen/infobox/InfoButtons.h"

#include <cmath>

#include "gen/infobox/InfoStyle.h"

namespace {

using namespace style;
using infobox::DrawPlate;

// The values double as cell numbers in a strip: a frame is drawn at look times the cell width, so
// renumbering them moves the frames within the picture.
enum Look { LookNormal = 1, LookHover = 2, LookPressed = 3, LookDisabled = 4 };

void DrawActionFrame(Canvas* canvas, int width, int height, Look look, const std::string& text) {
  const int x = look * width;
  switch (look) {
    case LookNormal:
      DrawPlate(canvas, x, 0, width, height, kNavy, kPanel, kPanelEdge);
      break;
    case LookHover:
      DrawPlate(canvas, x, 0, width, height, Rgb{44, 72, 118}, kNavy, kOrange);
      break;
    // Pressed lands here; the plate turns orange, which is why its ink below switches to the dark
    // kInk.
    default:
      DrawPlate(canvas, x, 0, width, height, kOrange, Rgb{190, 92, 20}, kIvory);
      break;
  }
  CanvasFillRect(canvas, x + 2, 1, width - 4, 1, kIvory, look == LookPressed ? 0.35f : 0.18f);
  const Rgb ink = look == LookPressed ? kInk : look == LookHover ? kOrange : kIvory;
  // The caption shrinks from 13 until it fits with 6 pixels free on each side, so an 88-pixel
  // button offers it 76. The search stops at 8 even if the text is still too wide.
  int size = 13;
  while (size > 8 && CanvasTextWidth(text, kTitleFont, size) > width - 12) --size;
  // A pressed caption moves one pixel right and down, so the button seems to sink.
  const int shift = look == LookPressed ? 1 : 0;
  CanvasTextCentred(canvas, x + width / 2 + shift, height / 2 + size / 2 - 1 + shift, text, kTitleFont, size,
                    ink);
}

// Makes four cells but paints 1 to 3, so an action button has no disabled frame. A width of 88
// gives a 352 x 26 strip with the pressed frame at x 264.
bool WriteActionButton(const std::string& out, const char* file, int width, const std::string& text) {
  constexpr int kHeight = 26;
  Canvas canvas = MakeCanvas(width * 4, kHeight);
  for (Look look : {LookNormal, LookHover, LookPressed}) DrawActionFrame(&canvas, width, kHeight, look, text);
  return WriteScrambledPicture(canvas, out + "/Graphics/Btn/" + file);
}

// Tabs get only a normal and a hover frame. The active look is part of the panel and page
// pictures, and at kTabHeight + 1 rows it would not fit this canvas.
bool WriteTab(const std::string& out, const char* file, const std::string& text) {
  using infobox::kTabWidth;
  Canvas canvas = MakeCanvas(kTabWidth * 3, infobox::kTabHeight);
  infobox::DrawTab(&canvas, kTabWidth * LookNormal, 0, text, false, false);
  infobox::DrawTab(&canvas, kTabWidth * LookHover, 0, text, false, true);
  return WriteScrambledPicture(canvas, out + "/Graphics/Btn/" + file);
}

// A round button with a triangle pointing left (-1) or right (+1).
void DrawArrowFrame(Canvas* canvas, int cellX, int size, int direction, Look look) {
  const float c = size / 2.0f;
  const float cx = cellX + c;
  // Disabled shares the navy fill with normal; its duller edge and triangle tell the two apart.
  const Rgb fill = look == LookPressed ? kOrange : look == LookHover ? Rgb{44, 72, 118} : kNavy;
  const Rgb edge = look == LookDisabled ? kCourtLine : look == LookNormal ? kPanelEdge : kOrange;
  CanvasFillCircle(canvas, cx, c, c - 0.5f, fill);
  CanvasRing(canvas, cx, c, c - 1.0f, 1.0f, edge);
  const Rgb ink = look == LookDisabled ? kCourtLine : look == LookPressed ? kInk : kIvory;
  const float w = size * 0.22f;
  const float h = size * 0.26f;
  // The triangle is built from horizontal strokes half a pixel apart, longest near the middle. For
  // size 17, w is 3.74 and h 4.42: the base lies about 2.2 pixels behind the centre and the tip
  // about 5.2 ahead, with direction flipping both.
  for (float t = -h; t <= h; t += 0.5f) {
    const float reach = w * (1.0f - std::abs(t) / h);
    CanvasLine(canvas, cx - direction * w * 0.6f, c + t,
               cx - direction * w * 0.6f + direction * (reach * 2.0f), c + t, 0.8f, ink);
  }
}

// One extra cell holds the unused cell 0, so size 17 with 4 frames gives 85 x 17. All four looks
// are drawn whatever frames says, so fewer than 4 leaves no room for the disabled one.
bool WriteArrowButton(const std::string& out, const std::string& path, int size, int frames, int direction) {
  Canvas canvas = MakeCanvas(size * (frames + 1), size);
  for (Look look : {LookNormal, LookHover, LookPressed, LookDisabled})
    DrawArrowFrame(&canvas, size * look, size, direction, look);
  return WriteScrambledPicture(canvas, out + path);
}

}  // namespace

bool WriteInfoButtons(const std::string& out) {
  struct Action {
    const char* file;
    int width;
    const char* text;
  };
  const Action actions[] = {
      {"InfoBox_Chiudi.rvk", 88, "Chiudi"},
      {"InfoBox_Offri.rvk", 88, "Offri"},
      {"InfoBox_Taglia.rvk", 88, "Taglia"},
      {"InfoBox_Preferiti.rvk", 128, "Aggiungi ai preferiti"},
      {"InfoBox_TogliPref.rvk", 128, "Togli dai preferiti"},
      {"InfoBox_Rinnovo.rvk", 128, "Rinnova"},
  };
  // The first failed write ends the run, and the buttons, tabs and arrows after it are not
  // attempted.
  for (const Action& a : actions)
    if (!WriteActionButton(out, a.file, a.width, a.text)) return false;
  const char* const tabs[][2] = {{"InfoTabGen.rvk", "Generale"},
                                 {"InfoTabStat.rvk", "Statistiche"},
                                 {"InfoTabMer.rvk", "Mercato"},
                                 {"InfoTabStaff.rvk", "Staff"}};
  for (const auto& tab : tabs)
    if (!WriteTab(out, tab[0], tab[1])) return false;
  return WriteArrowButton(out, "/Graphics/Btn/Btn_frecSx.rvk", 17, 4, -1) &&
         WriteArrowButton(out, "/Graphics/Btn/Btn_frecDx.rvk", 17, 4, 1);
}
