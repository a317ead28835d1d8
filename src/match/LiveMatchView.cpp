// What the live match shows while it runs.

#include "match/LiveMatchView.h"

#include <cstdio>

#include "match/LiveMatchEngine.h"
#include "match/LiveMatchState.h"
#include "match/MatchScreenParts.h"
#include "match/MatchScreens.h"
#include "shell/HeaderBar.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/ClickSound.h"

namespace {

// Copies the shared match state into two places: the header bar's scoreboard and the live screen's
// widgets. Each display function looks its layer up again through Scoreboard or LiveScreenLayer
// and returns when it gets null, so the engine can call them whatever is on screen. Player data
// goes through two steps, from the on-court slot to the roster row in g_OnCourt, then from that
// row to g_MatchRatings and g_MatchStats. The timer functions act on the live screen's own timer
// when there is one and otherwise rely on g_MatchTimerFlag.
constexpr const char* kBuzzerSound = "Sounds/004.WAV";
constexpr int kScoreDigits = 3;
constexpr int kEnergyScale = 10;  // the bars show energy / 10

bool g_MatchTimerFlag = false;  // the match timer when no live screen is shown

// Null in any display mode but the match one, even when the header layer exists, so the score,
// clock and foul writers leave that layer alone outside a match.
GuiContainer* Scoreboard() {
  return g_HeaderLayer != nullptr && g_DisplayMode == DisplayModeMatch ? g_HeaderLayer : nullptr;
}

// Only adds rows, never removes them. Call it before SetCell, which writes to the row without
// checking that it exists.
void EnsureRows(ListBox* list, int rows) {
  while (list->rowCount < rows) list->AddCell(-1, "");
}

// Formats with a single %i may leave b out: the surplus argument is passed all the same and
// snprintf ignores it. Text longer than the cell is cut.
void SetCell(ListBox* list, int row, int column, const char* format, int a, int b = 0) {
  std::snprintf(list->cells[row][column], kListBoxCellSize, format, a, b);
}

void SetButton(int id, bool visible, bool enabled) {
  if (GuiContainer* screen = LiveScreenLayer()) {
    if (Button* b = screen->FindButton(id)) {
      b->visible = visible;
      b->enabled = enabled;
    }
  }
}

// Leaves visibility alone, unlike SetButton.
void EnableButton(int id, bool enabled) {
  if (GuiContainer* screen = LiveScreenLayer()) {
    if (Button* b = screen->FindButton(id)) b->enabled = enabled;
  }
}

// Right-aligned digits of a value in `count` icons from `first`; a place
// without a digit shows 0 (frame 1), as a scoreboard's unlit digits do.
void ShowDigits(IconStrip* strip, int first, int count, int value) {
  // Works from the last place to the first, and frame n + 1 holds digit n. The value 87 in three
  // places sets frames 8, 9 and 1 from right to left, which reads 087. Digits beyond the places
  // are dropped: 1234 in three places reads 234.
  for (int k = count - 1; k >= 0; --k) {
    const int icon = first + k;
    if (icon >= strip->iconCount) continue;
    strip->iconFrame[icon] = value % 10 + 1;
    strip->iconVisible[icon] = true;
    value /= 10;
  }
}

}  // namespace

GuiContainer* LiveScreenLayer() {
  if (g_ScreenLayer == nullptr) return nullptr;
  const IntervalTimer* timer = g_ScreenLayer->FindTimer(LiveTimerMatch);
  // The timer id alone does not prove which screen this is, so the callback is compared too. A
  // non-null result also guarantees that FindTimer(LiveTimerMatch) succeeds, which the timer
  // functions below rely on.
  return timer != nullptr && timer->callback == PlayLiveSecond ? g_ScreenLayer : nullptr;
}

void ShowScore() {
  GuiContainer* header = Scoreboard();
  if (header == nullptr) return;
  if (IconStrip* digits = header->FindIconStrip(HeaderStripScore)) {
    ShowDigits(digits, 0, kScoreDigits, g_MatchScore[0]);
    // The second team's digits follow the first's in the same strip: icons 0-2, then 3-5.
    ShowDigits(digits, kScoreDigits, kScoreDigits, g_MatchScore[1]);
  }
}

void ShowClock(int seconds) {
  GuiContainer* header = Scoreboard();
  if (header == nullptr) return;
  if (IconStrip* digits = header->FindIconStrip(HeaderStripClock)) {
    // The modulo keeps the minutes within two places. 754 seconds give 12 and 34.
    ShowDigits(digits, 0, 2, seconds / 60 % 100);
    ShowDigits(digits, 2, 2, seconds % 60);
  }
}

void ShowTimeoutsLeft() {
  GuiContainer* header = Scoreboard();
  if (header == nullptr) return;
  // Indexed by team number, so the home label must stay first.
  const int ids[kMatchTeams] = {HeaderLabelHomeTimeOuts, HeaderLabelAwayTimeOuts};
  for (int t = 0; t < kMatchTeams; ++t) {
    char text[32];
    std::snprintf(text, sizeof text, "Time Out: %i", g_TimeoutsLeft[t]);
    if (Label* label = header->FindLabel(ids[t])) label->text = text;
  }
}

void ShowTeamFouls() {
  GuiContainer* header = Scoreboard();
  if (header == nullptr) return;
  const int ids[kMatchTeams] = {HeaderLabelHomeFouls, HeaderLabelAwayFouls};
  for (int t = 0; t < kMatchTeams; ++t) {
    char text[32];
    std::snprintf(text, sizeof text, "Falli: %i", g_TeamFouls[t]);
    if (Label* label = header->FindLabel(ids[t])) label->text = text;
  }
}

void ShowPeriodCaption(const char* caption) {
  GuiContainer* header = Scoreboard();
  if (header == nullptr) return;
  if (Label* label = header->FindLabel(HeaderLabelQuarter)) label->text = caption;
}

void RefreshOnCourtList(int team) {
  GuiContainer* screen = LiveScreenLayer();
  if (screen == nullptr) return;
  // Adding the team to the home id relies on the away list's id being the next number; the energy
  // bars do the same.
  if (ListBox* list = screen->FindListBox(LiveListHomeCourt + team)) {
    EnsureRows(list, kOnCourt);
    for (int k = 0; k < kOnCourt; ++k) {
      // The slot is a place on court, while ratings and stats are kept by roster row. Using k
      // directly would show the wrong player after a change.
      const int row = g_OnCourt[team][k];
      const MatchRatingRow& r = g_MatchRatings[team][row];
      const MatchStatRow& s = g_MatchStats[team][row];
      SetCell(list, k, 0, "%i.", r[RatingNumero]);
      std::snprintf(list->cells[k][1], kListBoxCellSize, "%s",
                    MatchPlayerName(team, row, PlayerNameInList).c_str());
      std::snprintf(list->cells[k][2], kListBoxCellSize, "%s", RoleWord(r[RatingRuolo]));
      SetCell(list, k, 3, "%i", s[BoxPunti]);
      SetCell(list, k, 4, "%i", s[BoxFalliF]);
    }
  }
  if (IconStrip* flags = screen->FindIconStrip(LiveStripNations)) {
    for (int k = 0; k < kOnCourt; ++k) {
      // Both teams share one strip, five icons each: slot 2 of team 1 is icon 7.
      const int icon = team * kOnCourt + k;
      if (icon < flags->iconCount)
        flags->iconFrame[icon] = g_MatchRatings[team][g_OnCourt[team][k]][RatingNazione];
    }
  }
  ShowOnCourtEnergy(team);
}

void ShowOnCourtEnergy(int team) {
  GuiContainer* screen = LiveScreenLayer();
  if (screen == nullptr) return;
  if (ValueBars* bars = screen->FindValueBars(LiveBarsHomeEnergy + team)) {
    // Stopping at kOnCourt keeps the loop off bar 5 of the away widget, which belongs to the
    // selected player.
    for (int k = 0; k < kOnCourt && k < bars->count; ++k) {
      // Integer division drops the remainder: energy 87 shows as 8.
      bars->values[k] = g_MatchStats[team][g_OnCourt[team][k]][kStatEnergy] / kEnergyScale;
    }
  }
}

void ShowSelectedPlayer(int team, int slot) {
  GuiContainer* screen = LiveScreenLayer();
  // The slot can come straight from a list's selectedRow, which is negative when nothing is
  // selected. Returning here leaves the previous detail line in place.
  if (screen == nullptr || team < 0 || team > 1 || slot < 0 || slot >= kOnCourt) return;
  const int row = g_OnCourt[team][slot];
  const MatchRatingRow& r = g_MatchRatings[team][row];
  const MatchStatRow& s = g_MatchStats[team][row];
  if (ListBox* list = screen->FindListBox(LiveListSelected)) {
    EnsureRows(list, 1);
    SetCell(list, 0, 0, "%i.", r[RatingNumero]);
    std::snprintf(list->cells[0][1], kListBoxCellSize, "%s", PlayerLineName(team, row).c_str());
    SetCell(list, 0, 2, "%i", s[BoxPunti]);
    SetCell(list, 0, 3, "%i", s[BoxMin]);
    SetCell(list, 0, 4, "%i-%i", s[BoxTLF], s[BoxTLT]);
    SetCell(list, 0, 5, "%i-%i", s[BoxT2F], s[BoxT2T]);
    SetCell(list, 0, 6, "%i-%i", s[BoxT3F], s[BoxT3T]);
    // The order here is the order of the list's columns from cell 7 to cell 13.
    const int columns[] = {BoxRD, BoxRO, BoxRec, BoxPer, BoxAss, BoxST, BoxFalliF};
    int cell = 7;
    for (int column : columns) SetCell(list, 0, cell++, "%i", s[column]);
  }
  if (IconStrip* flags = screen->FindIconStrip(LiveStripNations)) {
    if (kSelectedPlayerIcon < flags->iconCount) flags->iconFrame[kSelectedPlayerIcon] = r[RatingNazione];
  }
  // The selected player's bar sits in the away widget whichever team he plays for.
  if (ValueBars* bars = screen->FindValueBars(LiveBarsAwayEnergy)) {
    if (kSelectedPlayerBar < bars->count) bars->values[kSelectedPlayerBar] = s[kStatEnergy] / kEnergyScale;
  }
}

void RefreshSelectedPlayer() {
  GuiContainer* screen = LiveScreenLayer();
  if (screen == nullptr) return;
  const ListBox* home = screen->FindListBox(LiveListHomeCourt);
  const ListBox* away = screen->FindListBox(LiveListAwayCourt);
  if (home != nullptr && home->selectedRow >= 0) {
    ShowSelectedPlayer(0, home->selectedRow);
  } else if (away != nullptr) {
    // Passed on unchecked, as ShowSelectedPlayer rejects a negative slot.
    ShowSelectedPlayer(1, away->selectedRow);
  }
}

void ShowDefenceNames(const char* home, const char* away) {
  GuiContainer* screen = LiveScreenLayer();
  if (screen == nullptr) return;
  if (Label* label = screen->FindLabel(LiveLabelHomeDefence)) label->text = home;
  if (Label* label = screen->FindLabel(LiveLabelAwayDefence)) label->text = away;
}

// The two tests are independent, so a match between two managers gets both buttons. Nothing is
// disabled here.
void EnableManagersSubstitutions() {
  if (IsManagerTeam(0)) EnableButton(LiveButtonHomeSubs, true);
  if (IsManagerTeam(1)) EnableButton(LiveButtonAwaySubs, true);
}

void EnableTimeoutButton(int team, bool enabled) {
  EnableButton(team == 0 ? LiveButtonHomeTimeout : LiveButtonAwayTimeout, enabled);
}

void ShowMatchOver() {
  SetButton(LiveButtonPause, false, false);
  SetButton(LiveButtonExit, true, true);
}

void PlayPeriodBuzzer() {
  if (LiveScreenLayer() == nullptr || !g_SoundEffectsOn) return;
  GetClickSoundSet()->PlayFile(kBuzzerSound);
}

void StartMatchTimer() {
  // Set even when a live screen exists, so that the flag still holds the last order if the screen
  // goes away.
  g_MatchTimerFlag = true;
  if (GuiContainer* screen = LiveScreenLayer()) screen->FindTimer(LiveTimerMatch)->Start();
}

void StopMatchTimer() {
  g_MatchTimerFlag = false;
  if (GuiContainer* screen = LiveScreenLayer()) screen->FindTimer(LiveTimerMatch)->Stop();
}

bool MatchTimerRunning() {
  // The screen's timer has precedence; the flag answers only when no live screen is up.
  if (GuiContainer* screen = LiveScreenLayer()) return screen->FindTimer(LiveTimerMatch)->running;
  return g_MatchTimerFlag;
}
