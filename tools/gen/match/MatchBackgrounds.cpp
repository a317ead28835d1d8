/*
 * Paints the full-screen backgrounds of the match screens and writes them as pictures. A screen
 * starts from the arena, gets either the live scoreboard or the pre-match header on top, and then
 * its own panels and fixed captions. The order matters, because later drawing covers earlier
 * drawing. Positions are absolute screen pixels. The live match screen takes the columns of its
 * player line from a shared table, while the other captions have their positions written out here.
 */
#include "gen/match/MatchBackgrounds.h"

#include "common/ScreenStyle.h"
#include "gen/match/MatchArt.h"
#include "match/PlayerLineColumns.h"

namespace {

using namespace style;

// The x is the text's middle when centred and its left edge otherwise.
struct Caption {
  int x, baseline;
  const char* text;
  bool centred;
};

void Captions(Canvas* c, const std::vector<Caption>& captions, int size = 12, Rgb colour = kSteel) {
  for (const Caption& k : captions) {
    if (k.centred)
      CanvasTextCentred(c, k.x, k.baseline, k.text, kTextFont, size, colour);
    else
      CanvasText(c, k.x, k.baseline, k.text, kTextFont, size, colour);
  }
}

// The arena without the toolbar rail: the match screens use the whole width.
Canvas Arena(bool statusBand = true) {
  Canvas c = MakeCanvas(kScreenWidth, kScreenHeight);
  CanvasGradientRect(&c, 0, 0, kScreenWidth, kScreenHeight, kNavy, kNavyDeep, true);
  CanvasRadialGlow(&c, 400.0f, 330.0f, 420.0f, Rgb{40, 70, 120}, 0.35f);
  CanvasRing(&c, 400.0f, 330.0f, 70.0f, 2.0f, kCourtLine, 0.3f);
  CanvasLine(&c, 400.0f, 110.0f, 400.0f, 555.0f, 2.0f, kCourtLine, 0.25f);
  // The band covers the screen from y 555 down, with its orange line just above. The tactics
  // screen goes without it, since its lowest panel reaches down to y 578.
  if (statusBand) {
    CanvasFillRect(&c, 0, 555, kScreenWidth, 45, kBand, 0.78f);
    CanvasFillRect(&c, 0, 553, kScreenWidth, 2, kOrange);
  }
  return c;
}

// The header's scoreboard of the live match: names, round, time-outs, fouls
// and period on one dark LED panel; the score and clock digits in their windows.
void Scoreboard(Canvas* c) {
  CanvasFillRect(c, 0, 0, kScreenWidth, 110, kBand, 0.85f);
  CanvasFillRect(c, 0, 108, kScreenWidth, 2, kOrange);
  // With its 3 pixel frame the panel spans y 1 to 106, just clear of the orange line at 108.
  match::LedPanel(c, 33, 4, 734, 100);
  const Rgb glass{10, 6, 6};
  // The windows have to follow the panel, whose fill would cover them. The colon below sits at x
  // 396, the middle of the clock window (343 + 106 / 2).
  CanvasFillRect(c, 37, 49, 98, 54, glass);
  CanvasFillRect(c, 659, 49, 98, 54, glass);
  CanvasFillRect(c, 343, 57, 106, 40, glass);
  match::LedColon(c, 396, 59, 36);
}

// The title plate between the scoreboard and the screen's panels: the title
// on the left, what the screen shows in steel on the right.
void Title(Canvas* c, const char* title, const char* subtitle) {
  constexpr int kTop = 124, kHeight = 56, kBaseline = 160;
  // The shadow comes first, shifted 3 pixels right and down, so the plate leaves only its right
  // and bottom edges showing.
  CanvasFillRect(c, 24, kTop + 3, 752, kHeight, kInk, 0.35f);
  CanvasGradientRect(c, 21, kTop, 752, kHeight, Rgb{28, 50, 90}, kPanel, true);
  CanvasFillRect(c, 21, kTop, 752, 1, kPanelEdge);
  CanvasFillRect(c, 21, kTop + kHeight - 1, 752, 1, kPanelEdge);
  CanvasFillRect(c, 21, kTop, 4, kHeight, kOrange);
  CanvasText(c, 39, kBaseline + 1, title, kTitleFont, 20, kInk, 0.6f);
  CanvasText(c, 38, kBaseline, title, kTitleFont, 20, kIvory);
  // The underline is measured from the title, so it follows a changed text, running 20 pixels past
  // its end.
  CanvasFillRect(c, 38, kBaseline + 6, CanvasTextWidth(title, kTitleFont, 20) + 20, 3, kOrange);
  // Subtracting the measured width makes the subtitle end at x 760 whatever its length.
  CanvasText(c, 760 - CanvasTextWidth(subtitle, kTextFont, 12), kBaseline, subtitle, kTextFont, 12, kSteel);
}

Canvas LiveMatch() {
  Canvas c = Arena();
  Scoreboard(&c);
  DrawPanel(&c, 30, 145, 350, 178);
  DrawPanel(&c, 420, 145, 350, 178);
  // Both teams share one set of offsets; the two values are the left edges of their panels plus
  // 10, so moving a panel means changing its value here too.
  for (int x : {40, 430}) {
    Captions(&c,
             {{x + 15, 206, "N.", true},
              {x + 45, 206, "Giocatore", false},
              {x + 165, 206, "R", true},
              {x + 205, 206, "Pt", true},
              {x + 237, 206, "F", true},
              {x + 295, 206, "Energia", true},
              {x + 50, 312, "Difesa:", false}},
             11);
  }
  DrawPanel(&c, 140, 328, 520, 44);
  // The selected player's line, its list at x 155.
  std::vector<Caption> heads = {{177, 342, kPlayerLineHeads[0], true},
                                {205, 342, kPlayerLineHeads[1], false}};
  for (int k = kPlayerLineFirstFigure; k < kPlayerLineColumnCount; ++k)
    heads.push_back({155 + kPlayerLineColumnX[k], 342, kPlayerLineHeads[k], true});
  heads.push_back({617, 342, "Energia", true});
  Captions(&c, heads, 10);
  DrawPanel(&c, 120, 385, 550, 160);
  return c;
}

// The header and title take up the height down to y 180, so the panels start below that. In the
// shooters' table the name is aligned left and the figure heads are centred on their columns.
Canvas Tactics() {
  Canvas c = Arena(false);
  Scoreboard(&c);
  Title(&c, "Tattiche in partita", "Schemi, difesa, ritmo e tiratori");
  DrawPanel(&c, 25, 195, 275, 215);
  DrawPanel(&c, 308, 195, 262, 200);
  DrawPanel(&c, 575, 195, 200, 195);
  DrawPanel(&c, 25, 418, 290, 120);
  DrawPanel(&c, 325, 418, 450, 160);
  Captions(&c, {{320, 212, "Schemi in partita", false},
                {490, 212, "Peso", false},
                {585, 212, "Difesa", false},
                {585, 270, "Marcature", false},
                {35, 352, "Schema:", false},
                {380, 352, "Livello:", false},
                {35, 440, "Gioco a schema", false},
                {35, 465, "Transizione", false},
                {35, 490, "Contropiede", false},
                {35, 521, "Ritmo", false},
                {360, 444, "Giocatore", false},
                {478, 444, "Tiro", true},
                {535, 444, "Penetrazioni", true},
                {600, 444, "Da 2", true},
                {665, 444, "Da 3", true},
                {730, 444, "Totale", true}});
  return c;
}

Canvas SchemeStats() {
  Canvas c = Arena();
  Scoreboard(&c);
  Title(&c, "Statistiche degli schemi", "Resa di ogni gioco e confronto tra le squadre");
  DrawPanel(&c, 25, 195, 285, 355);
  DrawPanel(&c, 320, 190, 455, 225);
  // Rows in both panels are 25 pixels apart; a caption moved alone would break that rhythm.
  Captions(&c, {{35, 367, "Gioco:", false},
                {35, 392, "Punti:", false},
                {35, 417, "Tiri liberi:", false},
                {35, 442, "Tiri da 2:", false},
                {35, 467, "Tiri da 3:", false},
                {35, 492, "Palle +/-:", false},
                {330, 237, "Punti in area", false},
                {330, 262, "Punti da 3", false},
                {330, 287, "Punti titolari", false},
                {330, 312, "Punti panchina", false},
                {330, 337, "Migliore", false}});
  return c;
}

Canvas BoxScore() {
  Canvas c = Arena();
  Scoreboard(&c);
  Title(&c, "Tabellino", "Le cifre di ogni giocatore");
  DrawPanel(&c, 80, 210, 640, 310);
  // The loop below runs over exactly 17 heads, so its bound must change together with this list.
  const char* heads[] = {"Pt", "Min", "TLF", "TLT", "T2F", "T2T", "T3F", "T3T", "RD",
                         "RO", "Per", "Rec", "Ass", "St",  "FF",  "FS",  "Val"};
  CanvasText(&c, 118, 279, "Giocatore", kTextFont, 10, kSteel);
  CanvasTextCentred(&c, 263, 279, "R", kTextFont, 10, kSteel);
  for (int i = 0; i < 17; ++i) {
    // The right edge of the column, where the head ends: 303 for the first, then 25 more for every
    // next one, up to 703 for the last. That stays inside the panel, which ends at x 720.
    const int right = 88 + 215 + 25 * i;
    CanvasText(&c, right - CanvasTextWidth(heads[i], kTextFont, 10), 279, heads[i], kTextFont, 10, kSteel);
  }
  return c;
}

Canvas Report() {
  Canvas c = Arena();
  Scoreboard(&c);
  Title(&c, "Cronaca della partita", "Azione per azione");
  DrawPanel(&c, 22, 198, 576, 334);
  DrawPanel(&c, 602, 198, 172, 160);
  Captions(&c, {{610, 225, "Squadra", false}, {610, 275, "Giocatore", false}, {610, 325, "Periodo", false}});
  return c;
}

// The pre-match screen's LED panel: date, competition and the two names, and
// on the card the score digits under the names.
void PreMatchHeader(Canvas* c, bool digits) {
  // The digits need a taller header. The band grows from 110 to 160 and the panel from 96 to 146,
  // so in both forms the panel's frame ends 3 pixels above the band's lower edge.
  CanvasFillRect(c, 0, 0, kScreenWidth, digits ? 160 : 110, kBand, 0.85f);
  match::LedPanel(c, 60, 8, 680, digits ? 146 : 96);
  if (digits) {
    const Rgb glass{10, 6, 6};
    // The score windows end at y 152, just inside the panel's face, which ends at 154.
    CanvasFillRect(c, 159, 98, 98, 54, glass);
    CanvasFillRect(c, 459, 98, 98, 54, glass);
  }
}

Canvas LineUps() {
  Canvas c = Arena();
  PreMatchHeader(&c, false);
  DrawPanel(&c, 80, 208, 320, 222);
  DrawPanel(&c, 410, 208, 320, 222);
  Captions(&c, {{135, 270, "All.", false}, {465, 270, "All.", false}});
  DrawPanel(&c, 290, 470, 220, 28);
  // This label is part of the picture itself, drawn after the small panel that lies behind it.
  CanvasText(&c, 322, 489, "Simula la partita", kTextFont, 13, kIvory);
  return c;
}

Canvas Card() {
  Canvas c = Arena();
  PreMatchHeader(&c, true);
  DrawPanel(&c, 80, 208, 640, 300);
  Captions(&c,
           {{100, 284, "Migliori marcatori", false},
            {100, 324, "Migliori rimbalzisti", false},
            {100, 364, "Migliore in campo", false},
            {100, 424, "Spettatori", false},
            {100, 474, "Incasso", false}},
           14, kIvory);
  return c;
}

// Uses the same column positions as the box score, with the heads 5 pixels higher at y 274, so a
// change to the columns there has to be repeated here.
Canvas CardStats() {
  Canvas c = Arena();
  PreMatchHeader(&c, true);
  DrawPanel(&c, 80, 208, 640, 300);
  const char* heads[] = {"Pt", "Min", "TLF", "TLT", "T2F", "T2T", "T3F", "T3T", "RD",
                         "RO", "Per", "Rec", "Ass", "St",  "FF",  "FS",  "Val"};
  CanvasText(&c, 118, 274, "Giocatore", kTextFont, 10, kSteel);
  CanvasTextCentred(&c, 263, 274, "R", kTextFont, 10, kSteel);
  for (int i = 0; i < 17; ++i) {
    const int right = 88 + 215 + 25 * i;
    CanvasText(&c, right - CanvasTextWidth(heads[i], kTextFont, 10), 274, heads[i], kTextFont, 10, kSteel);
  }
  return c;
}

}  // namespace

bool WriteMatchBackgrounds(const std::string& out) {
  const std::string folder = "Graphics/Sfondi/";
  // The chain stops at the first failure: later backgrounds are then neither drawn nor written,
  // while those already written stay in place.
  return match::Write(out, folder + "Sf1000.rvk", LineUps()) &&
         match::Write(out, folder + "Sf1000b.rvk", Card()) &&
         match::Write(out, folder + "Sf1000c.rvk", CardStats()) &&
         match::Write(out, folder + "Sf1100.rvk", LiveMatch()) &&
         match::Write(out, folder + "Sf1101.rvk", Tactics()) &&
         match::Write(out, folder + "Sf1102.rvk", SchemeStats()) &&
         match::Write(out, folder + "Sf1103.rvk", BoxScore()) &&
         match::Write(out, folder + "Sf1104.rvk", Report());
}
