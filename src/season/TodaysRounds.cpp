// Today's matchdays and phase starts.

#include "season/TodaysRounds.h"

#include <cstdio>
#include <string>

#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsFixtures.h"
#include "finance/GateReceipts.h"
#include "match/QuickSim.h"
#include "season/ManagerFixtures.h"
#include "season/ObjectiveFlags.h"
#include "season/SeasonGlobals.h"
#include "season/SeasonScheduler.h"
#include "season/SeasonSql.h"
#include "season/SettleRound.h"
#include "season/Standings.h"
#include "shell/WaitBox.h"

namespace {

constexpr int kSchedulingDayLead = 22;  // days from the scheduling day to the season start
constexpr int kLastLeague = 6;
constexpr int kCupOfLeague = 6;  // a country's cup code is its league code + 6

std::string ClubName(int club) {
  SquadreRow1 name;
  name.Open("SELECT Nome FROM Squadre WHERE Id=?", club);
  return name.Eof() ? std::string() : std::string(name.Nome);
}

// Plays a computer clubs' game and counts it in the standings; false for a
// game it leaves alone.
bool PlayFixture(CalRow9d& fixture, int competition, int matchday, int phase) {
  TickWaitBox();
  if (UserSlotOfTeam(fixture.Casa) != -1 || UserSlotOfTeam(fixture.Fuori) != -1) return false;
  // A game is played once: one with a score is a manager's, recorded before
  // his club changed hands on the same day.
  if (fixture.PtCasa + fixture.PtFuori > 0) return false;
  int home = 0;
  int away = 0;
  SimulateComputerMatch(fixture.Casa, fixture.Fuori, competition, 0, &home, &away, matchday, phase);
  fixture.SetField("PtCasa", home);
  fixture.SetField("PtFuori", away);
  fixture.Update();
  AddGameToStandings(competition, phase, fixture.Girone, fixture.Casa, fixture.Fuori, home, away);
  char text[256];
  std::snprintf(text, sizeof text, "%s - %s  %i - %i", ClubName(fixture.Casa).c_str(),
                ClubName(fixture.Fuori).c_str(), home, away);
  SetWaitBoxText(text);
  return true;
}

// The scheduling day: each league's two divisions and its cup, then the
// European competitions; then today's managers' fixtures.
void ScheduleNextSeason() {
  for (int league = 1; league <= kLastLeague; ++league) {
    ScheduleCompetitionDates(league, 0, 1);
    ScheduleCompetitionDates(league, 0, 2);
    ScheduleCompetitionDates(league + kCupOfLeague, 0, 0);
  }
  TickWaitBox();
  ScheduleCompetitionDates(13, 0, 0);
  TickWaitBox();
  ScheduleCompetitionDates(14, 0, 0);
  TickWaitBox();
  CopyManagerFixtures();
  g_ProcessedDate = g_CurrentDate;
  g_DrawsDate = g_CurrentDate;
  g_CommitmentsDate = g_CurrentDate;
}

}  // namespace

void PlayTodaysRounds() {
  if (!g_DbConnection.IsOpen()) return;
  ImpegniRow5d rounds;
  rounds.Open("SELECT * FROM Impegni WHERE Data=? AND giornata>0", g_CurrentDate);
  for (; !rounds.Eof(); rounds.MoveNext()) {
    TickWaitBox();
    PlayRound(rounds.Giornata, rounds.Competizione, rounds.Fase, rounds.Girone);
  }
}

int PlayRound(int matchday, int competition, int phase, int group) {
  SetWaitBoxPhase(WaitPhaseSimulation);
  TickWaitBox();
  if (!g_DbConnection.IsOpen()) return 0;
  // The numbers are bound rather than printed into the text: the day loop
  // asks for thousands of matchdays, and one text is prepared once.
  const std::string calendar = CalendarTable(competition);
  CalRow9d fixtures;
  if (IsLeague(competition)) {
    fixtures.Open(SeasonSql("SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, Situazione "
                            "FROM %s WHERE ngiornata=? AND fase=? AND girone=?",
                            calendar.c_str()),
                  matchday, phase, group);
  } else {
    fixtures.Open(SeasonSql("SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, Situazione "
                            "FROM %s WHERE ngiornata=? AND fase=?",
                            calendar.c_str()),
                  matchday, phase);
  }
  if (fixtures.Eof()) return -2;
  // A manager's game is counted from its result, once it has one: when
  // written before the round, it may have been counted already.
  for (; !fixtures.Eof(); fixtures.MoveNext()) {
    if (!PlayFixture(fixtures, competition, matchday, phase))
      SettleGameStandings(competition, phase, fixtures.Girone, fixtures.Casa, fixtures.Fuori);
  }
  fixtures.Close();
  SettleRound(matchday, competition, phase, group, RoundStandings::Counted);
  if (!IsNationalCup(competition)) BookRoundGateReceipts(matchday, competition, phase, group);
  return 1;
}

int StartTodaysPhases() {
  if (SeasonStartDate(g_CurrentDate) - kSchedulingDayLead == g_CurrentDate) {
    ScheduleNextSeason();
    return 0;
  }
  if (!g_DbConnection.IsOpen()) return -3;  // as a builder without a connection
  ImpegniRow5d starts;
  starts.Open("SELECT * FROM Impegni WHERE Data=? AND giornata<=0", g_CurrentDate);
  bool refused = false;
  for (; !starts.Eof(); starts.MoveNext()) {
    TickWaitBox();
    const int competition = starts.Competizione, phase = starts.Fase, group = starts.Girone;
    const int built = BuildPhaseFixtures(competition, phase, group);
    if (built == 0) return -3;
    // A refused phase has no fixture: it gets no dates, flags or news, and
    // the day's other phases still start.
    if (built < 0) {
      refused = true;
      continue;
    }
    if (phase == 1) {
      ScheduleCompetitionDates(competition, 1, group);
    } else {
      UpdateObjectiveFlags(competition, phase, group);
    }
    PostPhaseStartNews(competition, phase, group);
  }
  return refused ? -3 : 0;
}
