// The managers' pending fixtures and their phase-start news.

#include "season/ManagerFixtures.h"

#include <algorithm>
#include <functional>
#include <string>

#include "db/Competitions.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsFixtures.h"
#include "db/RecordsStandings.h"
#include "match/MatchFixture.h"
#include "match/QuickSimManager.h"
#include "news/NewsCompetition.h"
#include "season/SeasonGlobals.h"
#include "season/SeasonSql.h"
#include "season/Standings.h"
#include "setup/SetupGlobals.h"
#include "shell/ShellGlobals.h"

namespace {

constexpr int kAugust = 8;
constexpr int kFirstMatchdaysInNews = 4;

bool InAugust() {
  int day = 0, month = 0, year = 0;
  DateSerialToParts(g_CurrentDate, &day, &month, &year);
  return month == kAugust;
}

void OpenTodaysFriendlies(AmichevoliRow5b& friendlies) {
  friendlies.Open(SeasonSql("SELECT IdAmichevole,Avversario,Data,Casa,IdUtente FROM Amichevoli Where Data=%s",
                            TodayInSql().c_str()));
}

// League and group must both match on the same slot: a manager in group 1 of the league does not
// make its group 2 count.
bool ManagerInLeagueGroup(int competition, int group) {
  for (int slot = 1; slot <= kMaxManagers; ++slot) {
    if (g_ManagerLeague[slot] == competition && g_ManagerGroup[slot] == group) return true;
  }
  return false;
}

// The fixtures of a calendar row of today; false (nothing opened) for a
// league division that no manager's club plays in.
bool OpenRoundFixtures(CalRow9d& fixtures, const ImpegniRow5d& round) {
  const std::string calendar = CalendarTable(round.Competizione);
  if (IsLeague(round.Competizione)) {
    if (!ManagerInLeagueGroup(round.Competizione, round.Girone)) return false;
    fixtures.Open(
        SeasonSql("SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, Situazione "
                  "FROM %s WHERE fase=%d AND girone=%d AND ngiornata=%d",
                  calendar.c_str(), round.Fase, round.Girone, round.Giornata));
  } else {
    // Outside the leagues the group is not part of the condition, so one calendar row brings in
    // the matchday's fixtures of every group in the phase. Callers pick out the managers' clubs
    // themselves.
    fixtures.Open(
        SeasonSql("SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, Situazione "
                  "FROM %s WHERE fase=%d AND ngiornata=%d",
                  calendar.c_str(), round.Fase, round.Giornata));
  }
  return true;
}

// Rows with a Giornata of 0 or less are left out, as they name no matchday to play.
void OpenTodaysRounds(ImpegniRow5d& rounds) {
  rounds.Open(
      SeasonSql("SELECT Giornata, Data, Competizione, Fase, Girone FROM Impegni WHERE data=%s AND "
                "giornata>0",
                TodayInSql().c_str()));
}

// The opponents that a phase-start news lists, at most eight.
struct Opponents {
  int ids[kDrawOpponents] = {};
  int count = 0;
  void Add(int club) {
    // Clubs beyond the limit are dropped without notice, and unused places stay 0. PostDraw passes
    // on the whole array without the count.
    if (count < kDrawOpponents) ids[count++] = club;
  }
};

void PostDraw(int club, int competition, int phase, int group, int bracketSlot, const Opponents& opponents) {
  NewsCompetitionDraw news;
  news.Post(club, competition, phase, group, bracketSlot, opponents.ids);
}

// A league's regular season: the opponents of matchdays 1 to 4.
void PostLeagueStart(int competition, int group) {
  // Each manager in this league and group gets his own news. The fixtures are read in matchday
  // order, so the opponents are listed in the order he meets them; the bracket slot is 0 because a
  // league has none.
  const std::string calendar = CalendarTable(competition);
  for (int slot = 1; slot <= g_NumManagers; ++slot) {
    if (g_ManagerLeague[slot] != competition || g_ManagerGroup[slot] != group) continue;
    const int club = g_ManagerTeam[slot];
    CalRow9d fixtures;
    fixtures.Open(
        SeasonSql("SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, Situazione "
                  "FROM %s WHERE Ngiornata<=%d AND fase=1 AND girone=%d AND (casa=%d OR fuori=%d) "
                  "ORDER BY NGiornata",
                  calendar.c_str(), kFirstMatchdaysInNews, group, club, club));
    Opponents opponents;
    for (; !fixtures.Eof(); fixtures.MoveNext())
      opponents.Add(fixtures.Casa == club ? fixtures.Fuori : fixtures.Casa);
    PostDraw(club, competition, 1, group, 0, opponents);
  }
}

// A European group phase: the computer clubs of the manager's group.
void PostEuropeanGroups(int competition, int phase, int group) {
  const std::string standings = StandingsTable(competition);
  for (int slot = 1; slot <= g_NumManagers; ++slot) {
    const int club = g_ManagerTeam[slot];
    ClaRow7 rows;
    // The inner query finds the group the club itself was placed in, so the rows are right
    // whatever group the caller passes; that parameter only travels on into the news.
    rows.Open(
        SeasonSql("SELECT Nsquadra, Punti, Pf,Ps, Girone,Fase,Giocate FROM %s WHERE fase=%d AND Girone IN "
                  "(SELECT Girone FROM %s WHERE NSquadra=%d AND FASE=%d) ORDER BY Girone,Punti DESC",
                  standings.c_str(), phase, standings.c_str(), club, phase));
    if (rows.Eof()) continue;  // the club does not play this phase
    Opponents opponents;
    for (; !rows.Eof(); rows.MoveNext()) {
      // The manager's own club drops out here as well, since it belongs to a slot. In a group of
      // six with two managers' clubs, four opponents are listed.
      if (UserSlotOfTeam(rows.Nsquadra) == -1) opponents.Add(rows.Nsquadra);
    }
    PostDraw(club, competition, phase, group, 0, opponents);
  }
}

// A knock-out phase: each first game of the manager's club, with its bracket slot.
void PostKnockoutDraw(int competition, int phase, int group) {
  const std::string calendar = CalendarTable(competition);
  for (int slot = 1; slot <= g_NumManagers; ++slot) {
    const int club = g_ManagerTeam[slot];
    CalRow9d fixtures;
    fixtures.Open(
        SeasonSql("SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, Situazione "
                  "FROM %s WHERE Ngiornata=1 AND fase=%d AND Girone=%d AND (casa=%d OR fuori=%d)",
                  calendar.c_str(), phase, group, club, club));
    // Each matching row becomes a news item of its own with a single opponent. A club that is not
    // in this phase has no rows and gets no news.
    for (; !fixtures.Eof(); fixtures.MoveNext()) {
      Opponents opponent;
      opponent.Add(fixtures.Casa == club ? fixtures.Fuori : fixtures.Casa);
      PostDraw(club, competition, phase, group, fixtures.Griglia, opponent);
    }
  }
}

// The managers' slots whose club is `club`.
int SlotsCoaching(int club) {
  // Gives 0 for a computer club. PlayFriendly and PlayCompetitionGame use the count to choose the
  // simulation mode and the number of pending rows to remove.
  int count = 0;
  for (int slot = 1; slot <= kMaxManagers; ++slot)
    if (g_ManagerTeam[slot] == club) ++count;
  return count;
}

// Removes the first row of the pending list read by `sql` up to `times` times.
void DropFirstRows(const std::string& sql, int times) {
  // The list is opened anew on each pass because the previous pass deleted its first row. It stops
  // early when the list runs out, so asking for too many rows does no harm.
  for (int i = 0; i < times; ++i) {
    Impegni_utenteRow8b pending;
    pending.Open(sql);
    if (pending.Eof()) return;
    pending.Delete();
  }
}

// PlayManagerFixture takes its game from the top of this list and DropFirstRows deletes from the
// top of it, so both depend on the same order: another order could remove a different row from the
// one played.
std::string PendingListSql(int slot) {
  return SeasonSql("SELECT * FROM impegni_utente WHERE Id=%d ORDER BY Giornata", slot);
}

// A friendly of the slot's manager: live, or simulated and consumed. The
// manager's earliest friendly leaves Amichevoli either way.
void PlayFriendly(int slot, int interactive) {
  AmichevoliRow5b friendly;
  friendly.Open(
      SeasonSql("SELECT IdAmichevole, Avversario, Data, Casa, IdUtente FROM Amichevoli "
                "WHERE IdUtente = %i ORDER BY Data",
                slot));
  if (interactive) {
    // Competition 0 stands for a friendly, as in the pending list. In the live case only the
    // globals and the requested screen are set here; the pending row is not removed.
    g_MatchCompetition = g_MatchRound = g_MatchGroup = g_MatchPhase = 0;
    g_RequestedScreen = ScreenLiveMatch;
  } else if (!friendly.Eof()) {
    const bool atHome = friendly.Casa != 0;
    const int opponentSlots = SlotsCoaching(friendly.Avversario);
    const int home = atHome ? g_ManagerTeam[slot] : friendly.Avversario;
    const int away = atHome ? friendly.Avversario : g_ManagerTeam[slot];
    // Mode 0 is a game between two managers' clubs, 1 has the manager's club at home, 2 has it
    // away. A visit to a computer club gives opponentSlots 0 and atHome false, hence 2.
    const int mode = opponentSlots == 1 ? 0 : atHome ? 1 : 2;
    int homePoints = 0, awayPoints = 0;
    SimulateManagerMatch(home, away, 0, mode, &homePoints, &awayPoints, 0, 0);
    g_LastMatchScore[0] = homePoints;
    g_LastMatchScore[1] = awayPoints;
    DropFirstRows(PendingListSql(slot), opponentSlots + 1);
  }
  if (!friendly.Eof()) friendly.Delete();
}

// A competition game of the slot's manager: live, or simulated, its score
// written into the calendar and its pending rows removed.
void PlayCompetitionGame(int slot, int interactive, const Impegni_utenteRow8b& row) {
  // A live game is handed over through the match globals and the screen request. The score, the
  // standings and the pending rows are not touched on this path.
  if (interactive) {
    g_MatchCompetition = row.Competizione;
    g_MatchRound = row.Giornata;
    g_MatchGroup = row.Girone;
    g_MatchPhase = row.Fase;
    g_RequestedScreen = ScreenLiveMatch;
    return;
  }
  const int competition = row.Competizione, matchday = row.Giornata, phase = row.Fase;
  const int home = row.Casa, away = row.Fuori;
  CalRow9 fixture;
  const std::string table = CalendarTable(competition);
  // A league fixture is also looked up by its group, while elsewhere matchday, phase and the two
  // clubs are enough, in line with OpenRoundFixtures.
  if (IsLeague(competition))
    fixture.Open(
        SeasonSql("SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, Situazione "
                  "FROM %s WHERE Ngiornata=%d AND fase=%d AND girone=%d AND casa=%d AND fuori=%d",
                  table.c_str(), matchday, phase, row.Girone, home, away));
  else
    fixture.Open(
        SeasonSql("SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, Situazione "
                  "FROM %s WHERE Ngiornata=%d AND fase=%d AND casa=%d AND fuori=%d",
                  table.c_str(), matchday, phase, home, away));
  // The slot's own club is one of the two, so the count is 1 against a computer club and 2 when
  // another manager coaches the opponent.
  const int managers = SlotsCoaching(home) + SlotsCoaching(away);
  int mode = g_ManagerTeam[slot] == home ? 1 : 2;
  std::string list = PendingListSql(slot);
  if (managers == 2) {
    // Both managers hold a row for this game, so the list to clear spans both slots. For slots 3
    // and 1 it reads Id=1 OR Id=3, whichever of them plays the game.
    const int other = UserSlotOfTeam(g_ManagerTeam[slot] == home ? away : home);
    list = SeasonSql("SELECT * FROM impegni_utente WHERE Id=%d OR Id=%d ORDER BY Giornata",
                     std::min(slot, other), std::max(slot, other));
    mode = 0;
  }
  int homePoints = 0, awayPoints = 0;
  SimulateManagerMatch(home, away, competition, mode, &homePoints, &awayPoints, matchday, phase);
  // A fixture missing from the calendar is a broken database: the write fails and ends the game.
  fixture.SetField("PtCasa", homePoints);
  fixture.SetField("PtFuori", awayPoints);
  // The score has to be in the calendar before the standings are settled: SettleGameStandings is
  // told which game it was but is not given the points.
  fixture.Update();
  // The standings count the game with its result, not with the rest of its day.
  SettleGameStandings(competition, phase, row.Girone, home, away);
  // The pending rows go last, so if writing the score fails the game is still waiting to be
  // played.
  DropFirstRows(list, managers);
}

}  // namespace

void AddManagerFixture(int slot, int matchday, int competition, int phase, int group, int bracketSlot,
                       int home, int away) {
  // Matchday 0 is refused because the pending list uses it for phase-start notices, which
  // CheckManagerFixtures reports as 2 and PlayManagerFixture deletes without playing.
  if (matchday == 0 || !g_DbConnection.IsOpen()) return;
  Impegni_utenteRow8b pending;
  pending.Open("SELECT * FROM Impegni_utente");
  pending.AddNew();
  pending.SetField("Id", slot);
  pending.SetField("Giornata", matchday);
  pending.SetField("Competizione", competition);
  pending.SetField("Fase", phase);
  pending.SetField("Girone", group);
  pending.SetField("Griglia", bracketSlot);
  pending.SetField("Casa", home);
  pending.SetField("Fuori", away);
  pending.Update();
}

namespace {

// A game of a manager's club as his pending list holds it.
struct PendingGame {
  int slot, matchday, competition, phase, group, bracketSlot, home, away;
  bool played;  // its score written (a friendly: never, it leaves Amichevoli when played)
};

// Today's games of the managers' clubs, one for each manager: in August
// their friendlies, then every fixture of today's matchdays (a game between
// two managers' clubs once for each of them).
void ForEachManagerGameOfToday(const std::function<void(const PendingGame&)>& take) {
  // Friendlies are looked at only in August; a row of Amichevoli dated in another month is not
  // passed on.
  if (InAugust()) {
    AmichevoliRow5b friendlies;
    OpenTodaysFriendlies(friendlies);
    for (; !friendlies.Eof(); friendlies.MoveNext()) {
      const int slot = friendlies.IdUtente;
      // IdUtente comes from the database, so it is checked before it indexes the array; outside
      // the range the club is taken as 0.
      const int own = slot >= 1 && slot <= kMaxManagers ? g_ManagerTeam[slot] : 0;
      // Casa (a Yes/No column) is set when the manager's club is at home.
      const int home = friendlies.Casa != 0 ? own : friendlies.Avversario;
      const int away = friendlies.Casa != 0 ? friendlies.Avversario : own;
      // A friendly has competition, phase, group and bracket slot 0, but its matchday must not be
      // 0 or AddManagerFixture would refuse it.
      take({slot, kFriendlyMatchday, 0, 0, 0, 0, home, away, false});
    }
  }
  ImpegniRow5d rounds;
  OpenTodaysRounds(rounds);
  for (; !rounds.Eof(); rounds.MoveNext()) {
    CalRow9d fixtures;
    // When this returns false the record was never opened, so it must be skipped before Eof is
    // asked.
    if (!OpenRoundFixtures(fixtures, rounds)) continue;
    for (; !fixtures.Eof(); fixtures.MoveNext()) {
      // Both sides are tested separately. If slot 1 coaches the home club and slot 2 the visitors,
      // the fixture is passed on twice, identical but for the slot; two computer clubs pass
      // nothing on.
      for (const int club : {fixtures.Casa, fixtures.Fuori}) {
        const int slot = UserSlotOfTeam(club);
        if (slot >= 1) {
          // A game counts as played once either side has points: 0 and 0 means still to play, 81
          // and 74 means played.
          take({slot, fixtures.Ngiornata, rounds.Competizione, fixtures.Fase, fixtures.Girone,
                fixtures.Griglia, fixtures.Casa, fixtures.Fuori, fixtures.PtCasa + fixtures.PtFuori > 0});
        }
      }
    }
  }
}

// All eight columns must agree, so the return game between the same clubs, with home and away
// exchanged, is a different entry.
bool IsPending(const PendingGame& g) {
  Impegni_utenteRow8b pending;
  pending.Open(
      SeasonSql("SELECT * FROM Impegni_utente WHERE Id=%d AND Giornata=%d AND Competizione=%d AND "
                "Fase=%d AND Girone=%d AND Griglia=%d AND Casa=%d AND Fuori=%d",
                g.slot, g.matchday, g.competition, g.phase, g.group, g.bracketSlot, g.home, g.away));
  return !pending.Eof();
}

void AddPending(const PendingGame& g) {
  AddManagerFixture(g.slot, g.matchday, g.competition, g.phase, g.group, g.bracketSlot, g.home, g.away);
}

}  // namespace

void CopyManagerFixtures() {
  if (!g_DbConnection.IsOpen()) return;
  // Adds without looking for existing rows, so a second call on the same date would list each game
  // twice. The day loop calls it once, just after the date has moved on.
  ForEachManagerGameOfToday(AddPending);
}

void RestoreManagerFixtures() {
  if (!g_DbConnection.IsOpen()) return;
  ForEachManagerGameOfToday([](const PendingGame& g) {
    // Repeating this is harmless: a game with a score or one already listed is passed over, and
    // only missing ones are added.
    if (!g.played && !IsPending(g)) AddPending(g);
  });
}

// The mode decides what is examined. Mode 0 reads the stored pending list and gives -1 for empty,
// 1 when its first row is a game and 2 when it is a notice. Any other mode looks at today's
// calendar instead and gives 1 or 0.
int CheckManagerFixtures(int slot, int mode) {
  // Without a connection each mode gives its own value for nothing found, so callers need no
  // separate case.
  if (!g_DbConnection.IsOpen()) return mode == 0 ? -1 : 0;
  if (mode == 0) {
    Impegni_utenteRow8b pending;
    // A slot outside 1 to kMaxManagers, such as the 0 the day loop passes, means the lists of all
    // managers together.
    if (slot >= 1 && slot <= kMaxManagers) {
      pending.Open(SeasonSql("SELECT * FROM Impegni_utente WHERE id=%d", slot));
    } else {
      pending.Open("SELECT * FROM impegni_utente ORDER BY Giornata");
    }
    if (pending.Eof()) return -1;
    // AdvanceDays relies on this difference: 1 returns AdvanceManagerGame, while 2 passes that
    // first test and returns AdvanceManagerNotice.
    return pending.Giornata != 0 ? 1 : 2;
  }
  if (InAugust()) {
    AmichevoliRow5b friendlies;
    OpenTodaysFriendlies(friendlies);
    for (; !friendlies.Eof(); friendlies.MoveNext()) {
      if (slot == 0 || friendlies.IdUtente == slot) return 1;
    }
  }
  ImpegniRow5d rounds;
  OpenTodaysRounds(rounds);
  for (; !rounds.Eof(); rounds.MoveNext()) {
    CalRow9d fixtures;
    if (!OpenRoundFixtures(fixtures, rounds)) continue;
    for (; !fixtures.Eof(); fixtures.MoveNext()) {
      if (UserSlotOfTeam(fixtures.Casa) == slot || UserSlotOfTeam(fixtures.Fuori) == slot) return 1;
    }
  }
  return 0;
}

void PostPhaseStartNews(int competition, int phase, int group) {
  if (!g_DbConnection.IsOpen() || competition < 1 || competition > 14) return;  // national teams: nothing
  if (IsLeague(competition) && phase == 1) {
    PostLeagueStart(competition, group);
  } else if ((competition == 13 && phase <= 2) || (competition == 14 && phase == 1)) {
    PostEuropeanGroups(competition, phase, group);
  } else {
    PostKnockoutDraw(competition, phase, group);
  }
}

// Handles one entry per call, the first by matchday. Returns 0 without a connection, 2 when
// nothing is pending and 1 when an entry was dealt with, whether played, sent to the live screen
// or just removed.
int PlayManagerFixture(int slot, int interactive) {
  if (!g_DbConnection.IsOpen()) return 0;
  Impegni_utenteRow8b pending;
  pending.Open(PendingListSql(slot));
  if (pending.Eof()) return 2;
  // Matchday 0 sorts ahead of the numbered matchdays, so a notice is cleared by one call and the
  // game behind it is reached by the next.
  if (pending.Giornata == 0) {
    pending.Delete();
    return 1;
  }
  if (pending.Competizione <= 0)
    PlayFriendly(slot, interactive);
  else
    PlayCompetitionGame(slot, interactive, pending);
  return 1;
}
