/*
 * Produces the fixed artwork of the options screen in two independent parts. DrawOptionsLayout
 * paints panels and Italian captions on a canvas the caller has already prepared, at positions
 * that must agree with the widgets laid over them. WriteCdButtons creates its own pictures: CdFace
 * draws one button in one state, CdStrip sets the states side by side, and each strip goes to its
 * own file.
 */
#include "gen/screens/OptionsPictures.h"

#include <vector>

#include "common/ScreenStyle.h"

namespace {

using namespace style;

constexpr char kHeadingFont[] = "DejaVuSans-Bold.ttf";

void Heading(Canvas* canvas, int x, int baseline, const char* text) {
  CanvasText(canvas, x, baseline, text, kHeadingFont, 12, kIvory);
  CanvasFillRect(canvas, x, baseline + 4, CanvasTextWidth(text, kHeadingFont, 12), 2, kOrange);
}

void Caption(Canvas* canvas, int x, int baseline, const char* text) {
  CanvasText(canvas, x, baseline, text, kTextFont, 11, kSteel);
}

// A triangle pointing right (dir 1) or left (dir -1), or up (dir 0), filled by lines.
void Triangle(Canvas* c, float x, float y, float size, int dir, Rgb ink) {
  // Seventeen lines fan from the base to the tip. At size 6.5 their base ends lie about 0.8 pixels
  // apart, less than the 1.3 line width, so no gaps show; a size above about 10 would need more
  // lines.
  for (int k = 0; k <= 16; ++k) {
    const float t = k / 16.0f;
    if (dir == 0)
      CanvasLine(c, x - size + 2 * size * t, y + size * 0.5f, x, y - size * 0.6f, 1.3f, ink);
    else
      CanvasLine(c, x - dir * size * 0.5f, y - size + 2 * size * t, x + dir * size * 0.6f, y, 1.3f, ink);
  }
}

enum CdSymbol { SymbolPrevious, SymbolPlay, SymbolStop, SymbolEject, SymbolNext };

// The round face of the match screens' scroll arrows with the player's symbol.
Canvas CdFace(CdSymbol symbol, int state) {
  Canvas c = MakeCanvas(29, 29);
  // States run 0 normal, 1 hover, 2 pressed, 3 disabled. The border disc is 1.5 pixels larger in
  // radius than the face drawn over it, which leaves the rim.
  const Rgb border = state == 1 ? kOrange : state == 3 ? Rgb{60, 72, 96} : kPanelEdge;
  CanvasFillCircle(&c, 14.5f, 14.5f, 13.5f, border);
  CanvasFillCircle(&c, 14.5f, 14.5f, 12.0f, state == 2 ? kNavyDeep : kNavy);
  const Rgb ink = state == 3 ? Rgb{96, 104, 120} : state == 1 ? kOrange : kIvory;
  const float shift = state == 2 ? 1.0f : 0.0f;  // pressed: the symbol sinks a pixel
  const float cx = 14.5f + shift, cy = 14.5f + shift;
  switch (symbol) {
    case SymbolPrevious:
      // The casts drop the half pixel: the bar starts at x 7, or 8 when pressed, so it sinks in
      // step with the triangles.
      CanvasFillRect(&c, static_cast<int>(cx - 7), static_cast<int>(cy - 5), 2, 11, ink);
      Triangle(&c, cx - 1.5f, cy, 5.0f, -1, ink);
      Triangle(&c, cx + 4.0f, cy, 5.0f, -1, ink);
      break;
    case SymbolPlay:
      Triangle(&c, cx, cy, 6.5f, 1, ink);
      break;
    case SymbolStop:
      CanvasFillRect(&c, static_cast<int>(cx - 5), static_cast<int>(cy - 5), 10, 10, ink);
      break;
    case SymbolEject:
      Triangle(&c, cx, cy - 2.0f, 6.0f, 0, ink);
      CanvasFillRect(&c, static_cast<int>(cx - 6), static_cast<int>(cy + 4), 12, 2, ink);
      break;
    case SymbolNext:
      Triangle(&c, cx - 4.0f, cy, 5.0f, 1, ink);
      Triangle(&c, cx + 1.5f, cy, 5.0f, 1, ink);
      CanvasFillRect(&c, static_cast<int>(cx + 6), static_cast<int>(cy - 5), 2, 11, ink);
      break;
  }
  return c;
}

// Cell 0 is never drawn; frames 1 to 4 follow it.
Canvas CdStrip(CdSymbol symbol) {
  Canvas strip = MakeCanvas(29 * 5, 29);
  for (int cell = 0; cell < 5; ++cell) {
    // Cells 1 to 4 take states 0 to 3, so hover is cell 2, at x 58; cell 0 just repeats the normal
    // face.
    const Canvas face = CdFace(symbol, cell == 0 ? 0 : cell - 1);
    for (int y = 0; y < 29; ++y)
      for (int x = 0; x < 29; ++x) {
        const Rgb p = CanvasPixel(face, x, y);
        // Pure black counts as background and is left out, so the corners around the disc keep the
        // strip's own background.
        if (p.r || p.g || p.b) CanvasFillRect(&strip, cell * 29 + x, y, 1, 1, p);
      }
  }
  return strip;
}

}  // namespace

// The name must match exactly; for any other file the canvas is left untouched. Each panel is
// drawn before its captions, which it would otherwise cover.
bool DrawOptionsLayout(Canvas* canvas, const std::string& file) {
  if (file != "Sf702.rvk") return false;
  // The day loop's stop (radios at x 205, y 175-225) and the match speed (slider at 555, 215).
  DrawPanel(canvas, 190, 145, 335, 115);
  DrawPanel(canvas, 535, 145, 245, 115);
  Heading(canvas, 202, 163, "Interrompi la simulazione");
  // Baselines sit 11 pixels below the radios' y: 175 gives 186, and the next two follow at steps
  // of 25.
  Caption(canvas, 228, 186, "Solo per i messaggi che chiedono una risposta");
  Caption(canvas, 228, 211, "Anche per le notizie della tua squadra");
  Caption(canvas, 228, 236, "Per tutte le notizie");
  // The two escapes are the UTF-8 bytes of an accented a. The space after them matters, as a hex
  // escape swallows any hex digit that follows.
  Heading(canvas, 547, 163, "Velocit\xC3\xA0 della partita");
  Caption(canvas, 547, 190, "La partita in diretta");
  // The trough leaves 2 pixels around the slider's corner at 555, 215 and ends at x 657, where
  // "Veloce" is right-aligned.
  CanvasFillRect(canvas, 553, 213, 104, 21, kNavyDeep, 0.8f);
  Caption(canvas, 553, 250, "Lenta");
  CanvasText(canvas, 657 - CanvasTextWidth("Veloce", kTextFont, 11), 250, "Veloce", kTextFont, 11, kSteel);
  // Sound and music switches (33 x 18 at 201, 293 and 201, 318).
  DrawPanel(canvas, 190, 270, 590, 75);
  Heading(canvas, 202, 287, "Audio");
  Caption(canvas, 245, 307, "Effetti sonori");
  Caption(canvas, 245, 332, "Musica");
  Caption(canvas, 420, 307, "I clic dei pulsanti e dei menu");
  Caption(canvas, 420, 332, "Il CD musicale del gioco");
  // The disc player: track caption at 210, 385, length right-aligned at 710, buttons at y 419.
  DrawPanel(canvas, 190, 355, 590, 110);
  Heading(canvas, 202, 373, "Lettore CD");
  CanvasFillRect(canvas, 202, 380, 516, 24, kNavyDeep, 0.85f);
  CanvasFillRect(canvas, 202, 404, 516, 1, kPanelEdge);
  Caption(canvas, 420, 439, "Precedente, riproduci, ferma, espelli, successiva");
  return true;
}

bool WriteCdButtons(const std::string& out) {
  // Pairs each symbol with its file name; the order matches the caption beside the buttons.
  const struct {
    const char* name;
    CdSymbol symbol;
  } buttons[] = {{"Btn_CDPrec", SymbolPrevious},
                 {"Btn_ScrollDx", SymbolPlay},
                 {"Btn_CDStop", SymbolStop},
                 {"Btn_CDEject", SymbolEject},
                 {"Btn_CDSucc", SymbolNext}};
  // Stops at the first failed write; strips written before it stay on disk.
  for (const auto& b : buttons)
    if (!WriteScrambledPicture(CdStrip(b.symbol), out + "/Graphics/Btn/" + b.name + ".rvk")) return false;
  return true;
}
