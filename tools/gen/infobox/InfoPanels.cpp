// The panels of the player card, the comparison and the team card, and the
// tab pages drawn over them: every label, bar and rating row the cards place
// gets its Italian caption beside it.
#include "gen/infobox/InfoPanels.h"

#include "gen/infobox/InfoStyle.h"

namespace {

using namespace infobox;
using style::kOrange;

// Origins subtracted from screen coordinates: a caption at screen x 125 lands at 26 on the panel
// but at 10 on a tab page. Passing the wrong one shifts everything by the difference.
constexpr Place kOnPanel{kPanelX, kPanelY};
constexpr Place kOnPage{kTabPageX, kTabPageY};
// Equal to kTabPageY, so the general tab drawn on the panel lines up with the tabs drawn at the
// top of the separate pages.
constexpr int kTabY = 171;

// The body of a card's tabs, on the panel itself (the general tab).
void DrawGeneralPage(Canvas* canvas) {
  // The frame starts below the tab strip, at screen y 192, and is 294 high. It ends at 486,
  // exactly where a tab page drawn at 171 with height 315 ends.
  Frame(canvas, kOnPanel, kTabPageX, kTabY + kTabHeight, kTabPageWidth, kTabPageHeight - kTabHeight);
  // DrawTab takes canvas coordinates and no Place, so the origin is subtracted here. It comes
  // after the frame because the active tab has to cover the frame's top edge beneath it.
  DrawTab(canvas, 125 - kPanelX, kTabY - kPanelY, "Generale", true, false);
}

// One caption for each of the 14 rating rows in PlayerCardPanel, in row order; the loop there
// indexes this array with a fixed count, so both must change together.
const char* const kCardRatingCaptions[] = {
    "Tiri liberi", "Tiri da 2",      "Tiri da 3",       "Rimbalzi dif.",  "Rimbalzi off.",
    "Assist",      "Recupero palla", "Controllo palla", "Stoppate",       "Falli",
    "Difesa",      "Penetrazioni",   "Fatica",          "Velocit\xC3\xA0"};

Canvas PlayerCardPanel() {
  Canvas canvas = MakePanel("Scheda giocatore", true);
  DrawGeneralPage(&canvas);
  // Seven bands 25 pixels apart, with tops at 197, 222 and so on to 347. The captions sit 3 pixels
  // below those tops, and the last one, at 374, falls just under the bands.
  RowBands(&canvas, kOnPanel, 120, 197, 330, 25, 7);
  const struct {
    int x, y;
    const char* text;
  } captions[] = {
      {125, 200, "Ruolo"},
      {125, 225, "Nato nel"},
      {125, 250, "Squadra"},
      {125, 275, "Nazionalit\xC3\xA0"},
      {125, 300, "Altezza"},
      {320, 300, "Peso"},
      {125, 325, "Forma fisica"},
      {320, 325, "Morale"},
      {125, 350, "Ruolo in squadra"},
      {125, 374, "Pensieri"},
  };
  for (const auto& c : captions) Caption(&canvas, kOnPanel, c.x, c.y, c.text);
  Section(&canvas, kOnPanel, 122, 390, 322, 88);
  Section(&canvas, kOnPanel, 466, 194, 212, 286);
  // Fourteen rows of 20 pixels run from 198 to 478, inside the section that spans 194 to 480.
  // Another row would need a taller section.
  RowBands(&canvas, kOnPanel, 469, 198, 206, 20, 14);
  // Right-aligned, so captions of different lengths all end at x 588.
  for (int row = 0; row < 14; ++row)
    Caption(&canvas, kOnPanel, 588, 200 + 20 * row, kCardRatingCaptions[row], true);
  return canvas;
}

Canvas StatsPage() {
  Canvas canvas = MakeTabPage();
  // Tabs stand 90 pixels apart at screen x 125, 215 and 305, leaving 5 pixels between them at a
  // width of 85. Y is 0 because the page itself begins at the tab strip.
  DrawTab(&canvas, 215 - kTabPageX, 0, "Statistiche", true, false);
  Caption(&canvas, kOnPage, 130, 200, "Statistiche per stagione");
  Caption(&canvas, kOnPage, 514, 200, "Competizione", true);
  Caption(&canvas, kOnPage, 130, 382, "Palmar\xC3\xA8s");
  return canvas;
}

Canvas MarketPage() {
  Canvas canvas = MakeTabPage();
  DrawTab(&canvas, 305 - kTabPageX, 0, "Mercato", true, false);
  Section(&canvas, kOnPage, 118, 194, 564, 106);
  // The four bands end at 297, three pixels above the bottom of the section, which runs from 194
  // to 300.
  RowBands(&canvas, kOnPage, 121, 197, 558, 25, 4);
  const struct {
    int x, y;
    const char* text;
  } captions[] = {
      {125, 200, "Squadra"},
      {125, 225, "Inizio contratto"},
      {430, 225, "Scadenza"},
      {125, 250, "Stipendio"},
      {430, 250, "Clausola d'uscita"},
      {125, 275, "Mercato"},
      {130, 327, "Allenatori che lo seguono"},
      {390, 327, "Societ\xC3\xA0 interessate"},
  };
  for (const auto& c : captions) Caption(&canvas, kOnPage, c.x, c.y, c.text);
  return canvas;
}

// The order differs from kCardRatingCaptions (here "Recuperi" comes before "Assist"), so the two
// arrays can't stand in for each other. ComparisonPanel reads exactly 14 entries.
const char* const kCompareCaptions[] = {"Liberi",   "Tiro da 2", "Tiro da 3", "Rimb. dif.",     "Rimb. off.",
                                        "Recuperi", "Assist",    "Palla",     "Fatica",         "Stoppate",
                                        "Falli",    "Difesa",    "Attacco",   "Velocit\xC3\xA0"};

// Has neither name strip nor tab body, so DrawGeneralPage is not called here.
Canvas ComparisonPanel() {
  Canvas canvas = MakePanel("Confronto giocatori", false);
  Caption(&canvas, kOnPanel, 193, 161, "Campionato", true);
  Caption(&canvas, kOnPanel, 193, 186, "Squadra", true);
  Section(&canvas, kOnPanel, 408, 204, 272, 284);
  for (int row = 0; row < 14; ++row) {
    const int y = 210 + 20 * row;
    // A rule 16 pixels below each row's top, inset 2 pixels from the section's sides. The last row
    // starts at 470, so its rule at 486 still lies inside the section, which ends at 488.
    CanvasFillRect(&canvas, 410 - kPanelX, y + 16 - kPanelY, 268, 1, style::kCourtLine, 0.5f);
    // The reference binds to a temporary string made from the array's entry, which lives until the
    // end of this pass of the loop.
    const std::string& text = kCompareCaptions[row];
    // Drawn directly because Caption can only align left or right. The 11 is the same vertical
    // offset Caption uses, though the text is a size smaller.
    CanvasTextCentred(&canvas, 545 - kPanelX, y - kPanelY + 11, text, style::kTextFont, 10, style::kSteel);
  }
  // The same pair of captions for two columns 160 pixels apart, each ending at the given x.
  for (int x : {416, 576}) {
    Caption(&canvas, kOnPanel, x, 170, "Ruolo", true);
    Caption(&canvas, kOnPanel, x, 190, "Et\xC3\xA0", true);
  }
  return canvas;
}

// The strip behind the better value of a rating row.
Canvas HighlightStrip() {
  // One pixel lower than the 20-pixel pitch of the comparison's rows, so strips on neighbouring
  // rows don't touch.
  Canvas canvas = MakeCanvas(100, 19);
  DrawPlate(&canvas, 0, 0, 100, 19, Rgb{64, 100, 156}, Rgb{32, 56, 98}, kOrange);
  return canvas;
}

Canvas TeamCardPanel() {
  Canvas canvas = MakePanel("Scheda squadra", true);
  DrawGeneralPage(&canvas);
  // The club, its coach, its finances and profile in panels of their own.
  Section(&canvas, kOnPanel, 117, 202, 278, 84);
  RowBands(&canvas, kOnPanel, 120, 207, 272, 25, 3);
  Section(&canvas, kOnPanel, 117, 305, 278, 76);
  // This box mixes row heights: one 24-pixel row from 310, then two of 20 from 335. Hence two
  // calls, and captions at 315, 338 and 358 that are not evenly spaced.
  RowBands(&canvas, kOnPanel, 120, 310, 272, 24, 1);
  RowBands(&canvas, kOnPanel, 120, 335, 272, 20, 2);
  Section(&canvas, kOnPanel, 405, 202, 270, 32);
  const struct {
    int x, y;
    const char* text;
  } captions[] = {
      {125, 211, "Campionato"}, {125, 236, "Obiettivo"},        {125, 261, "Capienza impianto"},
      {125, 315, "Allenatore"}, {125, 338, "Reputazione naz."}, {125, 358, "Reputazione eur."},
      {450, 212, "Finanze"},    {413, 238, "Profilo"},          {130, 386, "Palmar\xC3\xA8s"},
  };
  for (const auto& c : captions) Caption(&canvas, kOnPanel, c.x, c.y, c.text);
  Section(&canvas, kOnPanel, 405, 252, 270, 100);
  return canvas;
}

Canvas StaffPage() {
  Canvas canvas = MakeTabPage();
  DrawTab(&canvas, 215 - kTabPageX, 0, "Staff", true, false);
  // The club's chart: the president over the sporting director and his
  // coaches, the technical and medical staff along a trunk on the right.
  const int links[][4] = {
      {262, 260, 262, 306}, {297, 374, 297, 396}, {328, 238, 447, 238}, {447, 238, 447, 430},
      {447, 250, 467, 250}, {447, 340, 467, 340}, {447, 430, 467, 430},
  };
  // Each link holds x1, y1, x2, y2 in screen coordinates, with ends on the edges of the boxes
  // drawn below. The first runs from the bottom of the president's box at 260 to the top of the
  // director's at 306, so moving a place means moving its links.
  for (const auto& l : links)
    CanvasLine(&canvas, static_cast<float>(l[0] - kTabPageX), static_cast<float>(l[1] - kTabPageY),
               static_cast<float>(l[2] - kTabPageX), static_cast<float>(l[3] - kTabPageY), 2.0f,
               style::kPanelEdge, 0.7f);
  // Dots mark the two branches off the middle of the trunk; at 430 the trunk simply turns into its
  // last branch.
  for (const int y : {250, 340})
    CanvasFillCircle(&canvas, static_cast<float>(447 - kTabPageX), static_cast<float>(y - kTabPageY), 3.0f,
                     kOrange);
  const struct {
    int x, y;
    const char* role;
    bool bar;
  } places[] = {
      {207, 328, "Direttore sportivo", true}, {207, 418, "Staff tecnico", true},
      {138, 238, "Presidente", false},        {477, 238, "Staff tecnico", true},
      {477, 328, "Staff medico", true},       {477, 418, "Staff medico", true},
  };
  for (const auto& p : places) {
    // The box is derived from its caption's position. The place at 477, 238 gets a box from 467,
    // 216 that is 68 high and ends at 284, with room for the rating caption at 263. Without a
    // rating, 44 is enough.
    Section(&canvas, kOnPage, p.x - 10, p.y - 22, 200, p.bar ? 68 : 44);
    Caption(&canvas, kOnPage, p.x, p.y - 18, p.role);
    if (p.bar) Caption(&canvas, kOnPage, p.x, p.y + 25, "Valutazione");
  }
  return canvas;
}

}  // namespace

// Each picture is drawn only when its turn comes, and the first failed write skips the rest,
// including the highlight strip, which goes to a different folder.
bool WriteInfoPanels(const std::string& out) {
  const std::string folder = out + "/Graphics/Sfondi/";
  return WriteScrambledPicture(PlayerCardPanel(), folder + "SfInfoGioc.rvk") &&
         WriteScrambledPicture(StatsPage(), folder + "SfInfoGiocTAB2.rvk") &&
         WriteScrambledPicture(MarketPage(), folder + "SfInfoGiocTAB3.rvk") &&
         WriteScrambledPicture(ComparisonPanel(), folder + "SfConf.rvk") &&
         WriteScrambledPicture(TeamCardPanel(), folder + "SfInfoSq.rvk") &&
         WriteScrambledPicture(StaffPage(), folder + "SfInfoSqTAB2.rvk") &&
         WriteScrambledPicture(HighlightStrip(), out + "/Graphics/Loghi/BaseConf.rvk");
}
