/*
 * Draws the button strips of the match and pre-match screens from a table, plus the two scroll
 * arrows, and writes each as a picture under Graphics/Btn. WriteMatchButtons walks the table
 * first, handing each row's size, caption and frame count to the shared strip drawing, then adds
 * the arrows, which ScrollArrow paints cell by cell. The first failed write ends the run with
 * false, and pictures already written stay on disk.
 */
#include "gen/match/MatchButtons.h"

#include "common/ScreenStyle.h"
#include "gen/match/MatchArt.h"

namespace {

struct ButtonPicture {
  const char* name;  // under Graphics/Btn/
  int width, height, frames;
  const char* caption;
};

// The buttons of the match screens and the pre-match screen (the squad
// screens' add, remove and place buttons, which the tactics screen shares,
// and the card's Avanti come with the widget pictures); captions in Italian
// from their names.
constexpr ButtonPicture kButtons[] = {
    {"Partita_CambiA", 100, 45, 4, "Cambi"},
    {"Partita_CambiB", 100, 45, 4, "Cambi"},
    {"Partita_TimeOutA", 105, 40, 4, "Time out"},
    {"Partita_TimeOutB", 105, 40, 4, "Time out"},
    {"Partita_TatticheA", 105, 40, 4, "Tattiche"},
    {"Partita_TatticheB", 105, 40, 4, "Tattiche"},
    {"Partita_DettagliA", 105, 34, 4, "Dettagli"},
    {"Partita_DettagliB", 105, 34, 4, "Dettagli"},
    {"Partita_Pausa", 120, 25, 4, "Pausa"},
    {"Partita_Gioca", 120, 25, 4, "Gioca"},
    {"Partita_Cambi", 82, 22, 4, "Cambia"},
    {"Partita_CambiOk", 82, 22, 4, "Chiudi"},
    {"Partita_Statistiche", 140, 25, 4, "Statistiche"},
    {"Partita_Riassunto", 140, 25, 4, "Cronaca"},
    {"Partita_esci", 160, 25, 2, "Fine partita"},
    {"Partita_Torna", 279, 24, 4, "Torna alla partita"},
    {"Partita_AltraSquadra", 82, 22, 4, "Altra squadra"},
    {"PreP_Gioca", 180, 40, 4, "Gioca"},
    {"PreP_Stats", 82, 22, 4, "Statistiche"},
    {"PreP_Gener", 82, 22, 4, "Generale"},
    {"PreP_Altra", 82, 22, 4, "Altra squadra"},
    {"Game_Titolari", 82, 22, 4, "Titolari"},
    {"Game_Panchina", 82, 22, 4, "Panchina"},
};

// The commentary's scroll arrows: a triangle on a round face.
Canvas ScrollArrow(bool up) {
  std::vector<Canvas> cells;
  for (int state = 0; state < 5; ++state) {
    // States 0 and 1 share one look, so the five cells use s = 0, 0, 1, 2, 3: plain twice, orange
    // rim and ink, darker face, greyed.
    const int s = state == 0 ? 0 : state - 1;
    Canvas c = MakeCanvas(29, 29);
    const Rgb border = s == 1 ? style::kOrange : s == 3 ? Rgb{60, 72, 96} : style::kPanelEdge;
    CanvasFillCircle(&c, 14.5f, 14.5f, 13.5f, border);
    CanvasFillCircle(&c, 14.5f, 14.5f, 12.0f, s == 2 ? style::kNavyDeep : style::kNavy);
    const Rgb ink = s == 3 ? Rgb{96, 104, 120} : s == 1 ? style::kOrange : style::kIvory;
    // Rows count downwards, so the up arrow has its tip at 8 and its base at 19.
    const float tip = up ? 8.0f : 21.0f, base = up ? 19.0f : 10.0f;
    // Thirteen strokes run from the base to the tip. Their feet are 13/12 of a pixel apart, less
    // than the 1.5 stroke width, so the triangle fills without gaps.
    for (int k = 0; k <= 12; ++k) {
      const float t = k / 12.0f;
      CanvasLine(&c, 8.0f + 13.0f * t, base, 14.5f, tip, 1.5f, ink);
    }
    cells.push_back(c);
  }
  return match::Strip(cells);
}

}  // namespace

bool WriteMatchButtons(const std::string& out) {
  for (const ButtonPicture& b : kButtons) {
    const std::string file = std::string("Graphics/Btn/") + b.name + ".rvk";
    if (!match::Write(out, file, match::ButtonStrip(b.width, b.height, b.caption, b.frames))) return false;
  }
  return match::Write(out, "Graphics/Btn/Btn_ScrollUp.rvk", ScrollArrow(true)) &&
         match::Write(out, "Graphics/Btn/Btn_ScrollDw.rvk", ScrollArrow(false));
}
