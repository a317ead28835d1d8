// The pre-match screen is not built yet: this one plays every pending game
// of the managers unwatched, in slot order, as the screen's simulate path
// does, lists the results and offers the card's next button. The screen's
// own source replaces this file.

#include <cstdio>
#include <string>

#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/RecordsClubs.h"
#include "db/RecordsFixtures.h"
#include "match/MatchFixture.h"
#include "match/PreMatch.h"
#include "season/DayLoop.h"
#include "season/ManagerFixtures.h"
#include "season/SeasonGlobals.h"
#include "season/SeasonSql.h"
#include "setup/SetupGlobals.h"
#include "shell/FrameDriver.h"
#include "shell/Layers.h"
#include "shell/ScreenDispatcher.h"
#include "shell/ShellGlobals.h"
#include "shell/WaitBox.h"
#include "shell/gui/Button.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/Label.h"

namespace {

constexpr int kNextButtonX = 327, kNextButtonY = 535;
constexpr int kNextButtonWidth = 180, kNextButtonHeight = 40;
constexpr int kNextButtonFrames = 4;
constexpr int kLinesX = 485;  // the middle of the content panel
constexpr int kDateY = 160;
constexpr int kFirstLineY = 200;
constexpr int kLineStep = 30;

std::string ClubName(int club) {
  SquadreRow2 row;
  row.Open("SELECT Nome, IdCampionato FROM Squadre WHERE Id=?", club);
  return row.Eof() ? std::string() : std::string(row.Nome);
}

// The score the game left: the calendar row of a competition game, the
// last friendly's result otherwise.
void PlayedScore(const Impegni_utenteRow8b& game, int* home, int* away) {
  if (game.Competizione <= 0) {
    *home = g_LastMatchScore[0];
    *away = g_LastMatchScore[1];
    return;
  }
  CalRow9 fixture;
  fixture.Open(
      SeasonSql("SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, Situazione FROM %s "
                "WHERE Ngiornata=%d AND fase=%d AND casa=%d AND fuori=%d",
                CalendarTable(game.Competizione).c_str(), game.Giornata, game.Fase, game.Casa, game.Fuori));
  *home = fixture.Eof() ? 0 : fixture.PtCasa;
  *away = fixture.Eof() ? 0 : fixture.PtFuori;
}

void AddLine(int y, const std::string& text, const BitmapFont* font) {
  auto* label = new Label;
  label->Init(kLinesX, y, text, font);
  label->SetAlignment(LabelAlignCentre);
  g_ScreenLayer->AddLabel(label);
}

// Plays the slot's pending games one by one; one result line each.
void PlayPendingGames(int slot, int* y) {
  for (;;) {
    Impegni_utenteRow8b game;
    game.Open(SeasonSql("SELECT * FROM impegni_utente WHERE Id=%d ORDER BY Giornata", slot));
    if (game.Eof()) return;
    const bool isGame = game.Giornata != 0;
    const std::string home = ClubName(game.Casa), away = ClubName(game.Fuori);
    if (PlayManagerFixture(slot, 0) != 1) return;
    if (!isGame) continue;  // a phase-start notice, dropped
    int homePoints = 0, awayPoints = 0;
    PlayedScore(game, &homePoints, &awayPoints);
    char line[160];
    std::snprintf(line, sizeof line, "%s - %s %i - %i", home.c_str(), away.c_str(), homePoints, awayPoints);
    AddLine(*y, line, g_FontHead);
    *y += kLineStep;
  }
}

}  // namespace

void RegisterPreMatchScreen() { RegisterScreenBuilder(ScreenPreMatch, BuildPreMatchScreen); }

void BuildPreMatchScreen() {
  char date[32];
  DateToLongText(date, g_CurrentDate);
  AddLine(kDateY, date, g_FontGoodOrange);
  int y = kFirstLineY;
  {
    DbTransaction transaction;
    for (int slot = 1; slot <= g_NumManagers; ++slot) PlayPendingGames(slot, &y);
  }
  auto* next = new Button;
  next->Load(g_Screen, "Graphics/Btn/PreP_Avanti.rvk", kNextButtonWidth, kNextButtonHeight, kNextButtonFrames,
             kNextButtonFrames, 0);
  next->Move(kNextButtonX, kNextButtonY);
  next->onLeftClick = OnPreMatchNextClicked;
  g_ScreenLayer->AddButton(next);
}

void OnPreMatchNextClicked() {
  for (int slot = 1; slot <= kMaxManagers; ++slot) g_ManagerTurnDone[slot] = false;
  g_OverlayState = OverlayWaitBox;
  g_WaitBoxPhase = WaitPhaseSimulation;
  g_WaitBoxBarPos = 1;
  RunFrame(0);
  {
    DbTransaction transaction;
    AdvanceDays();
  }
  g_OverlayState = OverlayNone;
  g_RequestedScreen = ScreenDesk;
  g_PreMatchPhase = 1;
}
