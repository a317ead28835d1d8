/*
 * Lays out the frames, courts and captions of the squad and market screens from one table keyed by
 * picture file name. DrawScreenLayout looks the name up, then paints in layers: panels first, the
 * courts and the file name field on top of them, captions last. Later layers cover earlier ones,
 * so that order has to stay. Positions are screen pixels with y growing downwards, and the court
 * drawings carry their own coordinates, so moving a court's panel in the table does not move the
 * court.
 */
#include "gen/screens/SquadBackgrounds.h"

#include <cmath>
#include <vector>

#include "common/ScreenStyle.h"

namespace {

using namespace style;

struct Rect {
  int x, y, width, height;
};

// One label in the small grey text style. The x is the text's left edge, or its middle when
// centred is set, so switching the flag means choosing a new x as well.
struct Caption {
  int x, baseline;
  const char* text;
  int size;
  bool centred;
};

// Everything drawn for one picture. The file name is compared exactly, upper and lower case
// included, and the two flags add a court over the panels.
struct Layout {
  const char* file;
  std::vector<Rect> panels;
  std::vector<Caption> captions;
  bool schemeCourt;  // the tactics preview's half court
  bool callUpCourt;  // the starting five's court
};

// Built once, on the first call, and handed out by reference afterwards. Accented letters and the
// degree sign are written as UTF-8 bytes in hex escapes; such an escape runs on through any hex
// digit after it, so a letter from a to f straight behind one needs a split string. Rows that
// belong together keep an even step: the weekdays of Sf402 are 47 pixels apart (200, 247, 294) and
// its three column heads 50.
const std::vector<Layout>& Layouts() {
  static const std::vector<Layout> layouts = {
      {"Sf401.rvk",
       {{190, 160, 340, 350}, {545, 150, 235, 150}, {545, 305, 235, 160}},
       {{272, 222, "Giocatore", 10, false},
        {382, 222, "Ruolo", 10, true},
        {402, 222, "Valore", 10, false},
        {464, 222, "For.", 10, true},
        {482, 222, "Mor.", 10, false},
        {275, 520, "Titolari", 10, true},
        {440, 520, "Riserve", 10, true},
        {560, 354, "PM", 10, false},
        {560, 377, "G", 10, false},
        {560, 400, "AP", 10, false},
        {560, 423, "AG", 10, false},
        {560, 446, "C", 10, false}},
       false,
       true},
      {"Sf402.rvk",
       {{186, 165, 166, 345}, {358, 150, 192, 360}, {560, 165, 225, 345}},
       {{364, 200, "Lun", 11, false},
        {364, 247, "Mar", 11, false},
        {364, 294, "Mer", 11, false},
        {364, 341, "Gio", 11, false},
        {364, 388, "Ven", 11, false},
        {364, 435, "Sab", 11, false},
        {364, 482, "Dom", 11, false},
        {417, 168, "1\xC2\xB0", 11, true},
        {467, 168, "2\xC2\xB0", 11, true},
        {517, 168, "3\xC2\xB0", 11, true},
        {578, 395, "Nome del file:", 10, false}},
       false,
       false},
      {"Sf403.rvk",
       {{190, 165, 270, 200}, {190, 390, 280, 120}, {495, 165, 245, 200}, {495, 368, 245, 142}},
       {{220, 356, "Attacco", 11, false}, {350, 356, "Difesa", 11, false}},
       true,
       false},
      {"Sf404.rvk",
       {{190, 165, 540, 200}, {190, 390, 590, 120}},
       {{205, 188, "Mostra:", 11, false},
        {456, 188, "Stato:", 11, false},
        {505, 437, "Inizio:", 11, false},
        {505, 462, "Durata:", 11, false},
        {505, 485, "Progresso:", 11, false}},
       false,
       false},
      {"Sf501.rvk",
       {{190, 150, 560, 85}, {190, 245, 275, 265}, {475, 245, 275, 222}},
       {{205, 273, "Giocatori offerti", 11, false},
        {205, 378, "Giocatori richiesti", 11, false},
        {205, 352, "Soldi offerti:", 11, false},
        {490, 301, "Posto in squadra:", 11, false},
        {490, 326, "Ingaggio:", 11, false},
        {490, 351, "Anni:", 11, false},
        {490, 376, "Clausola:", 11, false}},
       false,
       false},
      {"Sf502.rvk",
       {{195, 160, 352, 340}, {555, 160, 195, 340}},
       {{215, 214, "Zona:", 11, false},
        {395, 214, "Ruolo:", 11, false},
        {225, 236, "Inizio:", 11, false},
        {395, 236, "Stato:", 11, false},
        {560, 298, "Filtro abilit\xC3\xA0:", 11, false},
        {560, 342, "Minimo:", 11, false},
        {560, 372, "Et\xC3\xA0:", 11, false},
        {585, 391, "Solo under 24", 10, false},
        {585, 411, "Tutte", 10, false},
        {560, 442, "Mercato:", 11, false},
        {585, 461, "Solo in vendita", 10, false},
        {585, 481, "Tutti", 10, false}},
       false,
       false},
      {"Sf505.rvk",
       {{195, 165, 490, 340}},
       {{207, 189, "Cerca:", 11, false}, {385, 189, "Ruolo:", 11, false}, {207, 219, "Testo:", 11, false}},
       false,
       false},
      {"Sf503.rvk", {{190, 160, 490, 345}}, {{200, 181, "Mese:", 11, false}}, false, false},
      {"Sf504.rvk",
       {{190, 160, 530, 230}, {190, 395, 590, 115}},
       {{210, 441, "Obiettivo:", 11, false},
        {210, 466, "Posizione:", 11, false},
        {210, 491, "Finanze:", 11, false},
        {540, 441, "Inizio:", 11, false},
        {480, 466, "Candidati:", 11, false}},
       false,
       false},
  };
  return layouts;
}

// The tactics preview's half court: court point (x, y) is screen (x + 500,
// y + 200); baseline at y 4, sidelines at x 4 and 230, basket at (117, 22),
// free-throw line at y 70 between x 80 and 154, three-point arc of half axes
// 102 x 77 with corner lines at x 18 and 216 down to y 38.
void DrawSchemeCourt(Canvas* c) {
  // The lines are placed from this origin, but the filled rectangles below use screen numbers
  // directly, so both have to change when the court moves.
  const float ox = 500, oy = 200;
  CanvasFillRect(c, 500, 200, 235, 165, Rgb{150, 96, 52});
  CanvasGradientRect(c, 500, 200, 235, 165, Rgb{176, 116, 64}, Rgb{140, 88, 46});
  const Rgb line = kIvory;
  CanvasLine(c, ox + 4, oy + 4, ox + 230, oy + 4, 1.5f, line);
  CanvasLine(c, ox + 4, oy + 4, ox + 4, oy + 164, 1.5f, line);
  CanvasLine(c, ox + 230, oy + 4, ox + 230, oy + 164, 1.5f, line);
  CanvasLine(c, ox + 4, oy + 164, ox + 230, oy + 164, 1.5f, line);
  // The same area as the lane lines that follow: 580 is 500 + 80, 204 is 200 + 4, and the size 74
  // x 66 reaches x 154 and y 70 of the court.
  CanvasFillRect(c, 580, 204, 74, 66, kOrange, 0.35f);
  CanvasLine(c, ox + 80, oy + 4, ox + 80, oy + 70, 1.5f, line);
  CanvasLine(c, ox + 154, oy + 4, ox + 154, oy + 70, 1.5f, line);
  CanvasLine(c, ox + 80, oy + 70, ox + 154, oy + 70, 1.5f, line);
  CanvasRing(c, ox + 117, oy + 70, 20, 1.5f, line, 1.0f, 0.0f, 3.1416f);
  CanvasLine(c, ox + 18, oy + 4, ox + 18, oy + 38, 1.5f, line);
  CanvasLine(c, ox + 216, oy + 4, ox + 216, oy + 38, 1.5f, line);
  // The three-point arc is made of short chords, because its two half axes differ and a plain ring
  // could not draw it.
  for (int i = 0; i <= 120; ++i) {
    const float a0 = 3.1416f * i / 120, a1 = 3.1416f * (i + 1) / 120;
    const float x0 = ox + 117 + 102 * std::cos(a0), y0 = oy + 22 + 77 * std::sin(a0);
    const float x1 = ox + 117 + 102 * std::cos(a1), y1 = oy + 22 + 77 * std::sin(a1);
    // Leaves out the arc's ends above y 38, where the straight corner lines take over. At that
    // height sin a = 16 / 77, so the arc is about 100 pixels either side of 117, close to the
    // lines at 18 and 216. A chord with just one end past the limit is still drawn, which keeps
    // the join closed.
    if (y0 >= oy + 38 || y1 >= oy + 38) CanvasLine(c, x0, y0, x1, y1, 1.5f, line);
  }
  CanvasRing(c, ox + 117, oy + 164, 22, 1.5f, line, 1.0f, 3.1416f, 6.2832f);
  // The backboard, 20 wide and centred on the basket: 607 + 10 = 617, which is 500 + 117.
  CanvasFillRect(c, 607, 210, 20, 2, kIvory);
  CanvasRing(c, ox + 117, oy + 22, 4.5f, 1.5f, kOrange);
}

// The call-up's small court, with the five starting places marked where
// their names are written.
void DrawCallUpCourt(Canvas* c) {
  CanvasGradientRect(c, 555, 158, 215, 135, Rgb{150, 98, 52}, Rgb{120, 76, 40});
  const Rgb line{236, 226, 206};
  // The outline sits two pixels inside the floor, which spans x 555 to 770 and y 158 to 293.
  CanvasLine(c, 557, 160, 768, 160, 1.2f, line);
  CanvasLine(c, 557, 160, 557, 291, 1.2f, line);
  CanvasLine(c, 768, 160, 768, 291, 1.2f, line);
  CanvasLine(c, 557, 291, 768, 291, 1.2f, line);
  CanvasLine(c, 640, 160, 640, 215, 1.2f, line);
  CanvasLine(c, 686, 160, 686, 215, 1.2f, line);
  CanvasLine(c, 640, 215, 686, 215, 1.2f, line);
  // Centred on the lane, halfway between 640 and 686. The arc starts 0.35 after zero and stops
  // about 0.35 before half a turn, so both sides match.
  CanvasRing(c, 663, 168, 85, 1.2f, line, 1.0f, 0.35f, 2.79f);
  const float places[5][2] = {{650, 257}, {710, 237}, {600, 207}, {700, 177}, {640, 162}};
  // The table holds the names' positions; each dot goes 19 pixels lower, so the name at y 257 has
  // its dot at 276.
  for (const auto& p : places) CanvasFillCircle(c, p[0], p[1] + 19, 3.0f, kOrange);
}

// The training sets' name: its field is drawn under "Nome del file:", where
// the text field stands while the saves are open.
void DrawTrainingPlan(Canvas* c) {
  // The larger rectangle shows as a one-pixel border around the dark field drawn over it.
  CanvasFillRect(c, 577, 399, 152, 22, kPanelEdge);
  CanvasFillRect(c, 578, 400, 150, 20, Rgb{6, 12, 26});
}

}  // namespace

bool DrawScreenLayout(Canvas* canvas, const std::string& file) {
  for (const Layout& layout : Layouts()) {
    // File names in the table are unique, so the first match is the only one.
    if (file != layout.file) continue;
    for (const Rect& r : layout.panels) DrawPanel(canvas, r.x, r.y, r.width, r.height);
    if (layout.schemeCourt) DrawSchemeCourt(canvas);
    if (layout.callUpCourt) DrawCallUpCourt(canvas);
    if (file == "Sf402.rvk") DrawTrainingPlan(canvas);
    for (const Caption& c : layout.captions) {
      if (c.centred)
        CanvasTextCentred(canvas, c.x, c.baseline, c.text, kTextFont, c.size, kSteel);
      else
        CanvasText(canvas, c.x, c.baseline, c.text, kTextFont, c.size, kSteel);
    }
    return true;
  }
  // No entry matched and the canvas is untouched, so the caller can still draw its own panel.
  return false;
}
