#pragma once
// What the live match shows while it runs: the header bar's scoreboard and
// the live match screen's lists, buttons and timer. Every function does
// nothing when its widget is not there (another screen, a test, the bench);
// the match timer is then a flag.

#include <string>

// Widgets of the live match screen, by kind and insertion number.
enum LiveScreenLabelIds {
  LiveLabelHomeName = 1,
  LiveLabelAwayName = 2,
  LiveLabelHomeCoach = 3,
  LiveLabelAwayCoach = 4,
  LiveLabelFirstTime = 5,   // commentary times 5..9
  LiveLabelFirstText = 10,  // commentary texts 10..14
  LiveLabelBenchTitle = 15,
  LiveLabelHomeDefence = 16,
  LiveLabelAwayDefence = 17,
  LiveLabelStopReason = 18,
};
enum LiveScreenStripIds {
  LiveStripTeamFlags = 1,
  LiveStripNations = 2,  // icons 0-4 team 0, 5-9 team 1, 10 the selected player
  LiveStripEvents = 3,   // the commentary lines' icons
  LiveStripBenchNations = 4,
};
enum LiveScreenListIds {
  LiveListHomeCourt = 1,
  LiveListAwayCourt = 2,
  LiveListBench = 3,
  LiveListSelected = 4,
};
enum LiveScreenBarIds {
  LiveBarsHomeEnergy = 1,
  LiveBarsAwayEnergy = 2,  // bar 5: the selected player
  LiveBarsBenchEnergy = 3,
};
enum LiveScreenButtonIds {
  LiveButtonHomeSubs = 1,
  LiveButtonHomeTimeout = 2,
  LiveButtonHomeTactics = 3,
  LiveButtonHomeDetails = 4,
  LiveButtonAwayDetails = 5,
  LiveButtonAwayTactics = 6,
  LiveButtonAwayTimeout = 7,
  LiveButtonAwaySubs = 8,
  LiveButtonPause = 9,
  LiveButtonHomeSubstitute = 10,
  LiveButtonAwaySubstitute = 11,
  LiveButtonBoxScore = 12,
  LiveButtonReport = 13,
  LiveButtonExit = 14,
  LiveButtonScrollUp = 15,
  LiveButtonScrollDown = 16,
  LiveButtonCloseBench = 17,
};
enum LiveScreenTimerIds { LiveTimerMatch = 1, LiveTimerBenchSlide = 2 };
enum LiveScreenImageIds { LiveImageBenchPanel = 1 };
constexpr int kLiveCommentaryLines = 5;
constexpr int kSelectedPlayerIcon = 10;
constexpr int kSelectedPlayerBar = 5;

class GuiContainer;
// The screen layer while it shows the live match (its first timer runs the
// engine), else null.
GuiContainer* LiveScreenLayer();

// The header bar's scoreboard: the score digits.
void ShowScore();
// The header bar's clock digits, minutes and seconds.
void ShowClock(int seconds);
// "Time Out: %i" and "Falli: %i" of both teams.
void ShowTimeoutsLeft();
void ShowTeamFouls();
// The period caption ("2' quarto", "Overtime", "Fine gara", ...).
void ShowPeriodCaption(const char* caption);

// The team's on-court list: number, name, role, points, fouls, flag and energy.
void RefreshOnCourtList(int team);
// The energy bars of the team's five on court.
void ShowOnCourtEnergy(int team);
// The detail line of the player in the team's slot.
void ShowSelectedPlayer(int team, int slot);
// The detail line of the player selected in the first list, else in the second.
void RefreshSelectedPlayer();
// The defence names under the two lists.
void ShowDefenceNames(const char* home, const char* away);

// Enables the substitution button of every team a manager plays.
void EnableManagersSubstitutions();
// Enables or disables the team's timeout button.
void EnableTimeoutButton(int team, bool enabled);
// The match is over: the pause button goes, the exit button comes.
void ShowMatchOver();
// The buzzer at a period's end, when sound effects are on.
void PlayPeriodBuzzer();

// Why the stopped match stands still: a player who must leave, a period's
// end, a time out, an injury, a pause; empty while it runs, before the
// tip-off and once it is over.
std::string LiveStopReason();

// The match timer (the screen's timer 1, else a flag).
void StartMatchTimer();
void StopMatchTimer();
bool MatchTimerRunning();
