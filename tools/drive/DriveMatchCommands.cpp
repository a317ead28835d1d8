/*
 * Takes a script to a live match and plays it through the same buttons and lists a player clicks.
 * A match is reached either by playing turns up to the pre-match screen or by filling the match
 * globals directly and requesting the live screen. From there one loop advances frame by frame,
 * handles each stop of the match timer and ends when the exit button shows. Most steps depend on
 * the screen layer showing the live match, so the commands check that before they look up its
 * widgets.
 */
#include "drive/DriveMatchCommands.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <vector>

#include "db/DbConnection.h"
#include "db/RecordsClubs.h"
#include "db/RecordsStaff.h"
#include "drive/DriveFrame.h"
#include "drive/DriveTurnCommands.h"
#include "match/LiveMatchEngine.h"
#include "match/LiveMatchState.h"
#include "match/LiveMatchView.h"
#include "match/MatchFixture.h"
#include "match/MatchScreens.h"
#include "match/PreMatch.h"
#include "season/SeasonGlobals.h"
#include "platform/KitInput.h"
#include "platform/KitText.h"
#include "setup/SetupGlobals.h"
#include "shell/Layers.h"
#include "shell/ScreenIds.h"
#include "shell/ShellGlobals.h"

namespace {

constexpr long long kDefaultLiveFrames = 200000;
constexpr long long kDefaultMatchDays = 400;
constexpr long long kMaxMatchDays = 4000;
constexpr int kPanelSlideFrames = 15;  // the bench panel slides in 11 steps, one a frame

void OpenDatabase() {
  if (!g_DbConnection.IsOpen()) DbResetWorkingDatabase();
}

// Drops the error, so a caller that depends on a certain screen has to test for it afterwards.
void Settle() {
  std::string ignored;
  DriveSettle(DriveLine{}, &ignored);
}

// False without clicking when the button is missing, hidden or disabled, so a click meant for it
// cannot land on something else.
bool ClickButton(int id) {
  Button* b = g_ScreenLayer->FindButton(id);
  if (b == nullptr || !b->visible || !b->enabled) return false;
  DriveClickAt(b->x + b->cellWidth / 2, b->y + b->cellHeight / 2);
  return true;
}

// The list must exist on the screen layer. Rows count from 0 at its top: with a pitch of 20 and a
// row height of 18, row 2 is clicked 49 pixels below the list's y.
void ClickListRow(int id, int row) {
  const ListBox* list = g_ScreenLayer->FindListBox(id);
  DriveClickAt(list->x + 60, list->y + row * list->Pitch() + list->rowHeight / 2);
}

bool OnLiveScreen() { return g_CurrentScreen == ScreenLiveMatch && LiveScreenLayer() != nullptr; }

// Brings on an available bench player for each unavailable player of the
// manager's side, through the bench panel; false when none can come on.
bool ReplaceUnavailable(int team, std::string* error) {
  // Each unavailable player gets a full pass of his own: open the panel, mark both players,
  // substitute, close. The bench is searched anew every time, because the previous substitution
  // may have changed it.
  for (int slot = 0; slot < kOnCourt; ++slot) {
    if (g_MatchRatings[team][g_OnCourt[team][slot]][RatingAvailable] == 1) continue;
    int bench = -1;
    for (int b = 0; b < kOnCourt && bench < 0; ++b) {
      // A negative entry is an empty bench place; it is skipped before it can index the ratings.
      const int row = g_Bench[team][b];
      if (row >= 0 && g_MatchRatings[team][row][RatingAvailable] == 1) bench = b;
    }
    if (bench < 0) {
      *error = "no bench player can come on";
      return false;
    }
    if (!ClickButton(team == 0 ? LiveButtonHomeSubs : LiveButtonAwaySubs)) {
      *error = "the substitution button is not enabled";
      return false;
    }
    // The panel has to finish sliding in before its rows are where the clicks below expect them.
    DriveRunFrames(kPanelSlideFrames);
    // Adding the team number selects the court list, so the away list's id must directly follow
    // the home list's.
    ClickListRow(LiveListHomeCourt + team, slot);
    ClickListRow(LiveListBench, bench);
    ClickButton(team == 0 ? LiveButtonHomeSubstitute : LiveButtonAwaySubstitute);
    ClickButton(LiveButtonCloseBench);
    // Lets the panel slide away before the next pass opens it again.
    DriveRunFrames(kPanelSlideFrames);
  }
  return true;
}

}  // namespace

bool DriveMatchSpeed(const DriveLine& line, std::string* error) {
  long long ms = 0;
  if (!DriveParseInts(line.args, 1, &ms) || ms < 0 || ms > 32767) {
    *error = "expects a speed in milliseconds from 0 to 32767";
    return false;
  }
  OpenDatabase();
  g_OptMatchSpeed = static_cast<int>(ms);
  DbExecute("UPDATE Opzioni SET VelPartita=?", static_cast<int>(ms));
  return true;
}

bool DriveToMatch(const DriveLine& line, std::string* error) {
  long long days = kDefaultMatchDays;
  if (!line.args.empty() && (!DriveParseInts(line.args, 1, &days) || days < 1 || days > kMaxMatchDays)) {
    *error = "expects a number of days from 1 to 4000";
    return false;
  }
  const double until = g_CurrentDate + static_cast<double>(days);
  // Tested before each turn, so a game already waiting on the pre-match screen is kept and no turn
  // is played.
  while (!(g_CurrentScreen == ScreenPreMatch && g_PreMatchPhase == 1 && g_OverlayState == OverlayNone)) {
    // Fails once the date has gone past the limit; reaching the last day itself is still allowed.
    if (g_CurrentDate > until) {
      *error = "no game of a manager within " + std::to_string(days) + " days";
      return false;
    }
    if (!DrivePlayOneTurn(error)) return false;
  }
  return true;
}

bool DriveLiveStart(const DriveLine& line, std::string* error) {
  std::istringstream in(line.args);
  std::vector<int> v;
  for (long long n = 0; in >> n;) v.push_back(static_cast<int>(n));
  // Reading stops at the first word that is no number, and eof tells that from a clean end: "3 8
  // x" leaves two values but no eof. The size test comes first, so v[0] and v[1] exist when they
  // are compared.
  if ((v.size() != 2 && v.size() != 6) || !in.eof() || v[0] == v[1]) {
    *error = "expects two different clubs, then optionally COMP ROUND PHASE GROUP";
    return false;
  }
  OpenDatabase();
  int sides = 0;
  for (int t = 0; t < kMatchTeams; ++t) {
    g_MatchTeams[t] = v[t];
    for (int slot = 1; slot <= kMaxManagers; ++slot) {
      if (g_ManagerTeam[slot] == v[t]) {
        // Adds 1 for the first club and 2 for the second, so the sum tells who is managed: 1 the
        // first, 2 the second, 3 both, 0 neither. This relies on no two managers sharing a club.
        sides += t + 1;
        g_MatchTeamManager[t] = slot;
      }
    }
    SquadreRow2 club;
    club.Open("SELECT Nome, IdCampionato FROM Squadre WHERE Id=?", v[t]);
    if (club.Eof()) {
      *error = "no club " + std::to_string(v[t]);
      return false;
    }
    std::snprintf(g_MatchTeamNames[t], sizeof g_MatchTeamNames[t], "%s", static_cast<const char*>(club.Nome));
    g_MatchTeamFlag[t] = club.IdCampionato;
    StaffRow2 coach;
    // A club without a matching row gets empty coach names and the command goes on.
    coach.Open("SELECT Nome, Cognome FROM Staff WHERE Ruolo = 1 AND Squadra = ?", v[t]);
    std::snprintf(g_MatchCoachFirstNames[t], sizeof g_MatchCoachFirstNames[t], "%s",
                  coach.Eof() ? "" : static_cast<const char*>(coach.Nome));
    std::snprintf(g_MatchCoachSurnames[t], sizeof g_MatchCoachSurnames[t], "%s",
                  coach.Eof() ? "" : static_cast<const char*>(coach.Cognome));
  }
  if (sides == 0) {
    *error = "neither club is a manager's";
    return false;
  }
  g_MatchSides = sides == 1 ? SidesTeam0Manager : sides == 2 ? SidesTeam1Manager : SidesBothManagers;
  const bool fixture = v.size() == 6;
  g_MatchCompetition = fixture ? v[2] : 0;
  g_MatchRound = fixture ? v[3] : 0;
  g_MatchPhase = fixture ? v[4] : 0;
  g_MatchGroup = fixture ? v[5] : 0;
  // Requested after the match globals are filled, because the frames run by Settle are what bring
  // the screen up.
  g_RequestedScreen = ScreenLiveMatch;
  Settle();
  return true;
}

namespace {

// Plays screen 1100 as a player until its exit button shows; fails past
// `limit` frames.
bool PlayUntilExit(long long limit, std::string* error) {
  // The limit counts passes of this loop; frames spent on substitutions come on top.
  for (long long frames = 0; frames < limit; ++frames) {
    const Button* exit = g_ScreenLayer->FindButton(LiveButtonExit);
    if (exit != nullptr && exit->visible) return true;
    // Substitutions are made while the timer stands still, before the pause button is pressed.
    // Only managers' teams are handled here.
    if (!MatchTimerRunning()) {
      for (int t = 0; t < kMatchTeams; ++t)
        if (IsManagerTeam(t) && !ReplaceUnavailable(t, error)) return false;
      if (!ClickButton(LiveButtonPause)) {
        *error = "the pause button is not there";
        return false;
      }
    }
    DriveRunFrames(1);
    // Checked after every frame, so that the next pass does not look for live match button ids on
    // another screen.
    if (!OnLiveScreen()) {
      *error = "the live match screen went away";
      return false;
    }
  }
  *error = "the match did not end within the frames";
  return false;
}

}  // namespace

bool DriveLiveMatch(const DriveLine& line, std::string* error) {
  long long limit = kDefaultLiveFrames;
  if (!line.args.empty() && (!DriveParseInts(line.args, 1, &limit) || limit < 1)) {
    *error = "expects a frame count above 0";
    return false;
  }
  if (!OnLiveScreen()) {
    *error = "the live match screen is not shown";
    return false;
  }
  if (!PlayUntilExit(limit, error)) return false;
  // The exit button is left unpressed, so the finished match stays on screen for further commands.
  std::cout << "score " << g_MatchScore[0] << "-" << g_MatchScore[1] << std::endl;
  return true;
}

bool DriveFinishLiveMatch(std::string* error) {
  // From an in-match screen, back to the match, as its own buttons lead.
  if (!OnLiveScreen()) {
    g_RequestedScreen = ScreenLiveMatch;
    Settle();
  }
  // Settle reports nothing, so whether the request worked is tested here.
  if (!OnLiveScreen()) {
    *error = "the live match screen does not come back";
    return false;
  }
  if (!PlayUntilExit(kDefaultLiveFrames, error)) return false;
  if (!ClickButton(LiveButtonExit)) {
    *error = "the live match's exit button is not enabled";
    return false;
  }
  // Runs the frames that leave the match, so the caller finds the next screen at rest, unless the
  // frame limit runs out first.
  Settle();
  return true;
}
