// Knock-out brackets and series.

#include "season/Brackets.h"

#include <string>

#include "db/DbConnection.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsFixtures.h"
#include "news/NewsCompetition.h"
#include "season/ManagerFixtures.h"
#include "season/Qualification.h"
#include "season/SeasonGlobals.h"
#include "season/SeasonSql.h"
#include "season/Standings.h"
#include "season/TitleHonours.h"

namespace {

constexpr int kClubNamesBase = 7;  // the Squadre base text of the cup-final news
// The last phase that the table holds for competitions 7 to 12, with a single pair.
constexpr int kCupFinalPhase = 3;
// Set by the largest bracket, phase 2 of competition 14. Shorter lists leave their tail zeroed,
// which EntrantCount relies on.
constexpr int kMaxEntrants = 16;

// An entrant of a bracket: the club at `place` of `group` (1 = A) of the
// ranked phase, or the winner of `slot` of the previous phase.
struct Entrant {
  // Places, groups and slots count from 1, so an entry whose place and slot are both 0 is unused.
  int place = 0;
  int group = 0;
  int slot = 0;
};
constexpr Entrant P(int place, int group = 1) { return {place, group, 0}; }
constexpr Entrant W(int slot) { return {0, 0, slot}; }
constexpr int A = 1, B = 2, C = 3, D = 4;

// First gives the odd-numbered games to the first entrant of each pair; ByStanding leaves the
// choice to StandingHost.
enum class Host { First, ByStanding };

struct BracketRule {
  int firstCompetition, lastCompetition;
  int division;  // a league's division the rule is for; 0 both
  int phase;
  int rankedPhase;  // the group phase the places come from; 0 none
  Host host;
  Entrant entrants[kMaxEntrants];  // paired first with second, third with fourth...: slots 1, 2...
};

// Who meets whom. A national cup's places come from the first division of
// its country's league; a league's from its own division.
const BracketRule kBrackets[] = {
    {1, 1, 1, 2, 1, Host::First, {P(8), P(9), P(5), P(12), P(6), P(11), P(7), P(10)}},
    {1, 1, 1, 3, 1, Host::First, {P(1), W(1), P(4), W(2), P(3), W(3), P(2), W(4)}},
    {1, 1, 1, 4, 0, Host::ByStanding, {W(1), W(2), W(3), W(4)}},
    {1, 1, 1, 5, 0, Host::ByStanding, {W(1), W(2)}},
    {1, 1, 2, 2, 1, Host::First, {P(1), P(8), P(2), P(7), P(3), P(6), P(4), P(5)}},
    {2, 6, 0, 2, 1, Host::First, {P(1), P(8), P(2), P(7), P(3), P(6), P(4), P(5)}},
    {1, 1, 2, 3, 0, Host::ByStanding, {W(1), W(2), W(3), W(4)}},
    {2, 6, 0, 3, 0, Host::ByStanding, {W(1), W(2), W(3), W(4)}},
    {1, 1, 2, 4, 0, Host::ByStanding, {W(1), W(2)}},
    {2, 6, 0, 4, 0, Host::ByStanding, {W(1), W(2)}},
    {7, 12, 0, 1, 1, Host::First, {P(1), P(8), P(3), P(6), P(4), P(5), P(2), P(7)}},
    {7, 12, 0, 2, 0, Host::First, {W(1), W(2), W(4), W(3)}},
    {7, 12, 0, 3, 0, Host::First, {W(1), W(2)}},
    {13, 13, 0, 3, 2, Host::First, {P(1, A), P(1, C), P(1, B), P(1, D)}},
    {13, 13, 0, 4, 0, Host::First, {W(1), W(2)}},
    {14,
     14,
     0,
     2,
     1,
     Host::First,
     {P(1, A), P(4, A), P(2, A), P(3, A), P(1, B), P(4, B), P(2, B), P(3, B), P(1, C), P(4, C), P(2, C),
      P(3, C), P(1, D), P(4, D), P(2, D), P(3, D)}},
    {14, 14, 0, 3, 0, Host::ByStanding, {W(1), W(2), W(3), W(4), W(5), W(6), W(7), W(8)}},
    {14, 14, 0, 4, 0, Host::First, {W(1), W(2), W(3), W(4)}},
    {14, 14, 0, 5, 0, Host::First, {W(1), W(2)}},
    {15, 15, 0, 3, 2, Host::First, {P(1, A), P(4, B), P(2, B), P(3, A), P(1, B), P(4, A), P(2, A), P(3, B)}},
    {15, 15, 0, 4, 0, Host::First, {W(1), W(2), W(3), W(4)}},
    {15, 15, 0, 5, 0, Host::First, {W(1), W(2)}},
    {16, 16, 0, 2, 1, Host::First, {P(2, C), P(3, D), P(2, D), P(3, C), P(2, A), P(3, B), P(2, B), P(3, A)}},
    {16, 16, 0, 3, 1, Host::First, {P(1, A), W(1), P(1, B), W(2), P(1, C), W(3), P(1, D), W(4)}},
    {16, 16, 0, 4, 0, Host::First, {W(1), W(2), W(3), W(4)}},
    {16, 16, 0, 5, 0, Host::First, {W(1), W(2)}},
    {17, 17, 0, 2, 1, Host::First, {P(1, A), P(4, B), P(2, B), P(3, A), P(1, B), P(4, A), P(2, A), P(3, B)}},
    {17, 17, 0, 3, 0, Host::First, {W(1), W(2), W(3), W(4)}},
    {17, 17, 0, 4, 0, Host::First, {W(1), W(2)}},
};

// The first matching row wins. The division is compared for leagues only: competition 1, phase 3
// finds the ranked row for division 1 but the ByStanding row for division 2. A null result makes
// CreateBracket return -3.
const BracketRule* FindRule(int competition, int phase, int girone) {
  for (const BracketRule& r : kBrackets) {
    if (competition < r.firstCompetition || competition > r.lastCompetition || phase != r.phase) continue;
    if (IsLeague(competition) && r.division != 0 && r.division != girone) continue;
    return &r;
  }
  return nullptr;
}

int EntrantCount(const BracketRule& rule) {
  int n = 0;
  while (n < kMaxEntrants && (rule.entrants[n].place != 0 || rule.entrants[n].slot != 0)) ++n;
  return n;
}

// Has to run before ResolveEntrants, which reads the places from g_StandingsOrder. A rule without
// a ranked phase counts as success (1) straight away. A national cup's number less 6 is its
// country's league, so cup 9 ranks phase 1 of competition 3.
int RankForBracket(const BracketRule& rule, int competition, int girone) {
  if (rule.rankedPhase == 0) return 1;
  if (IsLeague(competition)) return RankGroupStandings(competition, rule.rankedPhase, girone);
  if (IsNationalCup(competition)) return RankGroupStandings(competition - 6, 1, DivisionA1);
  return RankGroupStandings(competition, rule.rankedPhase, 0);
}

// The club of each entrant; false when one is not a club (a series before
// it still undecided, or a ranking without that place).
bool ResolveEntrants(const BracketRule& rule, int count, int competition, int phase, int girone,
                     int clubs[kMaxEntrants]) {
  for (int i = 0; i < count; ++i) {
    const Entrant& e = rule.entrants[i];
    // Example: in phase 3 of competition 1, division 1, W(1) is the winner of slot 1 of phase 2,
    // where 8th met 9th, and is paired with the club placed 1st.
    clubs[i] = e.slot != 0 ? SeriesWinner(competition, phase - 1, e.slot, girone, false)
                           : g_StandingsOrder[e.group - 1][e.place - 1];
    // SeriesWinner reports its failures as 0 or negative values, so this one test covers both
    // kinds of entrant.
    if (clubs[i] <= 0) return false;
  }
  return true;
}

// In the phases played "by standing" the entrant placed better in its own
// group of the first phase hosts games 1, 3 and 5; level or unknown places
// leave them to the first entrant. Both entrants come from one group: a
// league's division, or in Super Lega's quarter-finals the group whose two
// round-of-16 series fed the slot.
int StandingHost(int competition, int girone, int slot, int first, int second) {
  // The slot can stand for the group because slot k is fed by slots 2k-1 and 2k of the phase
  // before. In competition 14, slots 1 and 2 of phase 2 hold only clubs of group A, so slot 1 of
  // phase 3 is group 1.
  const int group = IsLeague(competition) ? girone : slot;
  const int lower = CompareGroupPlaces(competition, group, first, second);
  if (RankedGroupPlace(competition, group, first) == 0 || RankedGroupPlace(competition, group, second) == 0)
    return first;
  // The second entrant hosts only when the comparison names the first as the lower one; any other
  // result, a level one included, keeps the first.
  return lower == first ? second : first;
}

// The condition is an SQL operator put directly before the matchday, such as "<=" or ">". The
// ascending order matters to ScoreSlot, which takes the two clubs from the first row and the
// latest result from the last. Outside the leagues girone is not used.
std::string SlotGamesQuery(int competition, int phase, int girone, int slot, const char* condition,
                           int matchday) {
  const std::string calendar = CalendarTable(competition);
  const std::string head =
      "SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, Situazione FROM ";
  if (IsLeague(competition)) {
    return head +
           SeasonSql("%s WHERE fase=%d AND girone=%d AND griglia=%d AND Ngiornata%s%d ORDER BY Ngiornata",
                     calendar.c_str(), phase, girone, slot, condition, matchday);
  }
  return head + SeasonSql("%s WHERE fase=%d AND griglia=%d AND Ngiornata%s%d ORDER BY Ngiornata",
                          calendar.c_str(), phase, slot, condition, matchday);
}

// A league is checked for its own division only, so one division's bracket does not block the
// other's. Elsewhere a single row of the phase, whatever its Girone, counts as written.
bool PhaseAlreadyWritten(int competition, int phase, int girone) {
  CalRow9d rows;
  const std::string calendar = CalendarTable(competition);
  if (IsLeague(competition)) {
    rows.Open(
        SeasonSql("SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, Situazione "
                  "FROM %s WHERE Fase=%d AND Girone=%d",
                  calendar.c_str(), phase, girone));
  } else {
    rows.Open(
        SeasonSql("SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, Situazione "
                  "FROM %s WHERE Fase=%d",
                  calendar.c_str(), phase));
  }
  return !rows.Eof();
}

// A game is won by the side with more points; a level game goes to the away
// side, as a level single game always has.
int GameWinner(const CalRow9d& game) { return game.PtCasa > game.PtFuori ? game.Casa : game.Fuori; }
// Must use the same comparison as GameWinner, so that the two name opposite sides: at 70-70 the
// home club is the loser.
int GameLoser(const CalRow9d& game) { return game.PtCasa > game.PtFuori ? game.Fuori : game.Casa; }

// Wins are kept per club and not per home or away side, because the two clubs swap sides from game
// to game.
struct SeriesScore {
  int teams[2] = {0, 0};
  int wins[2] = {0, 0};
  int WinsOf(int team) const { return team == teams[0] ? wins[0] : team == teams[1] ? wins[1] : 0; }
  void Count(int winner) {
    if (winner == teams[0]) ++wins[0];
    if (winner == teams[1]) ++wins[1];
  }
};

void DecideSeries(int competition, int winner, int loser) {
  SetQualification(competition, winner, 1);
  SetQualification(competition, loser, -1);
}

// Matchday here is the game's number within the series, so only games after the one just scored
// are removed.
void DeleteLaterGames(int competition, int phase, int girone, int slot, int matchday) {
  CalRow9d later;
  later.Open(SlotGamesQuery(competition, phase, girone, slot, ">", matchday));
  for (; !later.Eof(); later.MoveNext()) later.Delete();
}

// The national cup final: both finalists get their news, in the order read,
// and the title is recorded between the two.
void CloseCupFinal(int competition, int winner, int loser) {
  const std::string query = BaseQueryText(kClubNamesBase) + SeasonSql(" WHERE Id IN (%d,%d)", winner, loser);
  SquadreRow15 finalists;
  finalists.Open(query);
  bool titleRecorded = false;
  for (; !finalists.Eof(); finalists.MoveNext()) {
    NewsCompetitionResult().PostCupFinal(finalists, competition, finalists.Id == winner, 0);
    // The flag keeps the title to one entry although the loop runs once for each finalist. It is
    // recorded for the winner, whichever row is read first.
    if (!titleRecorded) {
      const int slot = UserSlotOfTeam(winner);
      RecordTitleHonours(winner, competition, g_SeasonYear, slot > 0 ? slot : 0, 1);
      titleRecorded = true;
    }
  }
}

// Recounts the series from its first game on each call, but writes only the row of this matchday.
// The count is therefore not carried over between calls, and scoring the same round again gives
// the same Situazione.
void ScoreSlot(int matchday, int competition, int phase, int girone, int slot, int games) {
  CalRow9d rows;
  rows.Open(SlotGamesQuery(competition, phase, girone, slot, "<=", matchday));
  if (rows.Eof()) return;
  SeriesScore score;
  score.teams[0] = rows.Casa;
  score.teams[1] = rows.Fuori;
  int lastWinner = 0, lastLoser = 0;
  for (; !rows.Eof(); rows.MoveNext()) {
    lastWinner = GameWinner(rows);
    lastLoser = GameLoser(rows);
    score.Count(lastWinner);
    if (rows.Ngiornata == matchday) {
      // Tens hold the wins of this game's home club and units those of its away club, this game
      // included. If X wins game 1 at home the row gets 10; if X then wins game 2 away it gets 2,
      // meaning 0 for the host and 2 for X.
      rows.SetField("Situazione", score.WinsOf(rows.Casa) * 10 + score.WinsOf(rows.Fuori));
      rows.Update();
    }
  }
  if (games > 1) {
    // A majority of the games: 2 of 3, 3 of 5. Both clubs cannot reach it, so the loop may stop at
    // the first that does.
    const int need = games / 2 + 1;
    for (int t = 0; t < 2; ++t) {
      if (score.wins[t] < need) continue;
      DecideSeries(competition, score.teams[t], score.teams[1 - t]);
      // Without this the remaining games of a decided series would stay in the calendar.
      DeleteLaterGames(competition, phase, girone, slot, matchday);
      break;
    }
    return;
  }
  // Only single-game slots get here, so the last row read is the deciding one. Competitions
  // outside these two branches get their Situazione but no qualification mark from this function.
  if (IsLeague(competition) || competition == 13 || competition == 14) {
    DecideSeries(competition, lastWinner, lastLoser);
  } else if (IsNationalCup(competition) && phase == kCupFinalPhase) {
    CloseCupFinal(competition, lastWinner, lastLoser);
  }
}

}  // namespace

// Runs every check before the first row is added, which is what lets a refusal leave the calendar
// untouched. The ranking has to come before the entrants, since their places are read from its
// result.
int CreateBracket(int competition, int phase, int girone) {
  if (!g_DbConnection.IsOpen()) return 0;
  const BracketRule* rule = FindRule(competition, phase, girone);
  if (rule == nullptr) return -3;
  const int count = EntrantCount(*rule);
  const int games = CompetitionFormat(FormatSeriesGames, competition, phase, girone);
  // A phase with a rule but no series games in the competition's format is refused like one
  // without a rule.
  if (games <= 0) return -3;
  if (RankForBracket(*rule, competition, girone) != 1) return -1;
  int clubs[kMaxEntrants] = {};
  if (!ResolveEntrants(*rule, count, competition, phase, girone, clubs)) return -1;
  if (PhaseAlreadyWritten(competition, phase, girone)) return -1;
  // A condition that selects no row: the result only serves to add the games.
  CalRow9d calendar;
  calendar.Open(
      SeasonSql("SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, Situazione "
                "FROM %s WHERE Fase=-1",
                CalendarTable(competition).c_str()));
  // Pairs the clubs in list order: k = 1 takes indexes 0 and 1, k = 2 takes 2 and 3, so 8 entrants
  // make 4 series. The number k is stored as Griglia, and W(k) in the next phase's rule refers to
  // it.
  for (int k = 1; 2 * k <= count; ++k) {
    const int x = clubs[2 * k - 2];
    const int y = clubs[2 * k - 1];
    const int host = rule->host == Host::ByStanding ? StandingHost(competition, girone, k, x, y) : x;
    const int guest = host == x ? y : x;
    for (int team : {x, y}) {
      // Clubs without a positive user slot are passed over; the others get one manager fixture for
      // the series, not one for each game.
      const int managerSlot = UserSlotOfTeam(team);
      if (managerSlot > 0) AddManagerFixture(managerSlot, 0, competition, phase, girone, 0, 0, 0);
    }
    for (int g = 1; g <= games; ++g) {
      calendar.AddNew();
      // Games are numbered from 1 within each series, so all slots of the phase share the same
      // matchdays.
      calendar.SetField("Ngiornata", g);
      // The host has the odd games: in a series of 5 it plays 1, 3 and 5 at home, and 2 and 4
      // away.
      calendar.SetField("Casa", g % 2 == 1 ? host : guest);
      calendar.SetField("Fuori", g % 2 == 1 ? guest : host);
      // Zero points on both sides mark a game as unplayed; SeriesWinner filters on that.
      calendar.SetField("PtCasa", 0);
      calendar.SetField("PtFuori", 0);
      calendar.SetField("Griglia", k);
      calendar.SetField("Situazione", 0);
      calendar.SetField("Fase", phase);
      calendar.SetField("Girone", girone);
      calendar.Update();
    }
  }
  return 1;
}

// Reads the series' state from its latest played game, which the descending order puts first. It
// relies on ScoreSlot having written the running wins into that row; a Situazione still at 0 gives
// -2.
int SeriesWinner(int competition, int phase, int bracketSlot, int girone, bool loser) {
  if (!g_DbConnection.IsOpen()) return 0;
  const int games = CompetitionFormat(FormatSeriesGames, competition, phase, girone);
  const std::string calendar = CalendarTable(competition);
  CalRow9d played;
  if (IsLeague(competition)) {
    played.Open(
        SeasonSql("SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, Situazione "
                  "FROM %s WHERE fase=%d AND griglia=%d AND girone=%d AND (PtCasa>0 OR PtFuori>0) "
                  "ORDER BY Ngiornata DESC",
                  calendar.c_str(), phase, bracketSlot, girone));
  } else {
    played.Open(
        SeasonSql("SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, Situazione "
                  "FROM %s WHERE fase=%d AND griglia=%d AND (PtCasa>0 OR PtFuori>0) ORDER BY "
                  "Ngiornata DESC",
                  calendar.c_str(), phase, bracketSlot));
  }
  if (played.Eof()) return -1;
  // The query returns played games only, so the record count tells whether a short series is
  // complete. Longer series may end early and skip this test.
  if ((games == 1 || games == 2) && played.RecordCount() != games) return -1;
  const int need = games / 2 + 1;
  // The digits belong to the sides of this particular game. In a series of 3 a value of 2 means 0
  // home and 2 away wins; 2 are needed, so the away club has won.
  const int home = played.Situazione / 10;
  const int away = played.Situazione % 10;
  if (home >= need) return loser ? played.Fuori : played.Casa;
  if (away >= need) return loser ? played.Casa : played.Fuori;
  return -2;
}

int UpdateKnockoutRound(int matchday, int competition, int phase, int girone, int bracketSlot) {
  if (!g_DbConnection.IsOpen()) return 0;
  const int games = CompetitionFormat(FormatSeriesGames, competition, phase, girone);
  // Two teams to a slot: a phase of 8 teams has slots 1 to 4.
  const int slots = CompetitionFormat(FormatTeams, competition, phase, girone) / 2;
  if (bracketSlot != 0) {
    ScoreSlot(matchday, competition, phase, girone, bracketSlot, games);
    return 1;
  }
  // A slot without games up to this matchday is left alone by ScoreSlot, so the result is 1 even
  // when nothing was scored.
  for (int k = 1; k <= slots; ++k) ScoreSlot(matchday, competition, phase, girone, k, games);
  return 1;
}
