// Opening contract talks, their meeting dates and the player's willingness.

#include <string>

#include "MarketTestWorld.h"
#include "db/DbConnection.h"
#include "db/QueryText.h"

namespace {

using ContractTalksTest = MarketTestWorld;

// For each pair of clubs, sixty seeds must stay within the range of days and also reach every day
// in it, so the range is exact. The random number that follows shows whether the call used one up.
TEST_F(ContractTalksTest, NextMeetingDateFollowsTheLeaguesAndDrawsOnlyInItsBranch) {
  struct Case {
    int a, b, first, last;
    bool draws;
  };
  const Case cases[] = {
      {1, 2, 1, 2, true},                         // one league, A1 and A2
      {2, 2, 1, 2, true},   {1, 3, 2, 4, true},   // two of the six leagues
      {3, 4, 2, 4, true},   {1, 5, 3, 6, true},   // a club abroad
      {5, 4, 3, 6, true},   {0, 1, 3, 3, false},  // a free agent's club 0 is not in the cache
      {1, 99, 3, 3, false},
  };
  for (const Case& c : cases) {
    bool seen[8] = {};
    for (unsigned seed = 1; seed <= 60; ++seed) {
      const std::vector<int> draws = UpcomingDraws(seed, 2);
      const int days = int(NextMeetingDate(c.a, c.b) - g_CurrentDate);
      // ASSERT and not EXPECT, because the number of days indexes seen just below.
      ASSERT_GE(days, c.first) << c.a << "-" << c.b;
      ASSERT_LE(days, c.last) << c.a << "-" << c.b;
      seen[days] = true;
      // After a call that drew, the generator stands at the second number; after the fixed three
      // days it still stands at the first.
      EXPECT_EQ(GameRand(), draws[c.draws ? 1 : 0]) << c.a << "-" << c.b;
    }
    for (int d = c.first; d <= c.last; ++d) EXPECT_TRUE(seen[d]) << c.a << "-" << c.b << " never " << d;
  }
  EXPECT_TRUE(g_ClubLeagueCacheLoaded);
  EXPECT_EQ(g_ClubLeagueCacheCount, 5);
}

// The query adds clubs 6 to 250 to the five already there. At that size the league cache stays
// unloaded, so clubs 1 and 2, otherwise one or two days apart, fall back to three days without a
// draw.
TEST_F(ContractTalksTest, AWorldOf250ClubsAlwaysMeetsInThreeDays) {
  DbExecute(
      "INSERT INTO Squadre(Id,IdCampionato) WITH RECURSIVE n(k) AS (SELECT 6 UNION ALL SELECT k+1 FROM n "
      "WHERE k<250) SELECT k,1 FROM n");
  const std::vector<int> draws = UpcomingDraws(5, 1);
  EXPECT_EQ(NextMeetingDate(1, 2), g_CurrentDate + 3);
  EXPECT_FALSE(g_ClubLeagueCacheLoaded);
  EXPECT_EQ(GameRand(), draws[0]);
}

TEST_F(ContractTalksTest, ANewTalkStartsWithAMeetingOneToFiveDaysAhead) {
  const std::vector<int> draws = UpcomingDraws(77, 1);
  // The arguments are the negotiation, the player, the club that wants him and his present club.
  OpenContractNegotiation(12, 345, 3, 1);
  EXPECT_EQ(
      One("SELECT IdTrattativa||','||IdGiocatore||','||IdSquadra||','||IdSquadraAttuale||','||Status||','||"
          "Stipendio||','||Anni||','||Clausola||','||Incontri||','||Progresso FROM TrattativeContratti"),
      "12,345,3,1,0,0,0,0,0,1");
  // The remainder 0 to 4 is added to tomorrow: a draw of 13 leaves 3 and puts the meeting four
  // days ahead.
  EXPECT_EQ(Real("SELECT ProxUpdate FROM TrattativeContratti"), g_CurrentDate + 1 + draws[0] % 5);
  EXPECT_EQ(Real("SELECT LastUpdate FROM TrattativeContratti"), g_CurrentDate);
}

// The answers are 1 for willing to talk, 0 for a refusal and -1 for a player who leaves. Cases
// come in pairs around a limit, such as Generale 81 and 80 or a gap of 21 and 20, and the draws
// column tells whether chance was involved at all.
TEST_F(ContractTalksTest, PlayerWillingness) {
  const double young = g_CurrentDate - 2 * 365 - 10;  // threshold far above 100: he always refuses
  const double old = g_CurrentDate - 40 * 365 - 10;   // threshold below 1: he never does
  // The clause only counts with more than a year left: 400 days bring the draw, while exactly 365
  // in a later case do not.
  const double longContract = g_CurrentDate + 400;
  struct Case {
    const char* name;
    int club, current, generale, flessibilita, futuro;
    bool clause;
    double birth, contractEnd;
    int problem3, problem4;
    int expected, draws;
  };
  const Case cases[] = {
      {"G81 asked by an A2 club", 2, 1, 81, 0, 0, false, old, 0, 0, 0, 0, 0},
      {"G80 asked by an A2 club is asked the strength", 2, 1, 80, 0, 0, false, old, 0, 0, 0, 1, 0},
      {"Flessibilita 24: gap of 20", 3, 1, 60, 24, 0, false, old, 0, 0, 0, 1, 0},
      {"Flessibilita 16: gap of 21", 3, 1, 60, 16, 0, false, old, 0, 0, 0, 0, 0},
      {"renewal of a leaving player", 1, 1, 70, 0, -1, true, young, longContract, 0, 0, -1, 0},
      {"renewal with the clause, young", 1, 1, 80, 0, 0, true, young, longContract, 0, 0, -1, 1},
      {"renewal with the clause, old", 1, 1, 50, 0, 0, true, old, longContract, 0, 0, 1, 1},
      {"renewal with the clause, a year left", 1, 1, 80, 0, 0, true, young, g_CurrentDate + 365, 0, 0, 1, 0},
      {"renewal, Problema3 at 80", 1, 1, 70, 0, 0, false, old, 0, 80, 0, 0, 0},
      {"renewal, Problema4 at 80", 1, 1, 70, 0, 0, false, old, 0, 79, 80, 1, 0},
  };
  int id = 700;
  for (const Case& c : cases) {
    // The rows of earlier cases stay in the tables, so each case needs its own player; the id also
    // serves as the seed.
    ++id;
    DbExecute(
        "INSERT INTO Giocatori(IdGiocatore,IdSquadra,Generale,Flessibilita,Futuro,NBAEscape,Nascita,"
        "FineContratto) VALUES(?,?,?,?,?,?,?,?)",
        id, c.current, c.generale, c.flessibilita, c.futuro, c.clause, c.birth, c.contractEnd);
    // Problema1 is held at 79 throughout. Problema3 at 80 makes him refuse a renewal, Problema4 at
    // 80 does not.
    DbExecute("INSERT INTO StatoGiocatori(IdGiocatore,Problema1,Problema3,Problema4) VALUES(?,79,?,?)", id,
              c.problem3, c.problem4);
    DbExecute(
        "INSERT INTO TrattativeContratti(IdTrattativa,IdGiocatore,IdSquadra,IdSquadraAttuale,Progresso) "
        "VALUES(1,?,?,?,1)",
        id, c.club, c.current);
    TrattativeContrattiSquadreRow17 talk;
    BaseQueryText(8);
    talk.Open(AppendQueryText("%s WHERE IdGiocatore=%d", id));
    // Seeds last, after the rows are in and the talk is open, so that the first number goes to
    // AskPlayerWillingness.
    const std::vector<int> draws = UpcomingDraws(id, 2);
    EXPECT_EQ(AskPlayerWillingness(talk), c.expected) << c.name;
    // The index is the number of draws the case should use, so one draw too many or too few shows
    // up here.
    EXPECT_EQ(GameRand(), draws[c.draws]) << c.name;
    const bool leaves = c.expected == -1;
    // Only the answer -1 is stored on the player; a plain refusal leaves Futuro at 0, and the
    // player already leaving keeps his -1.
    EXPECT_EQ(Int("SELECT Futuro FROM Giocatori WHERE IdGiocatore=" + std::to_string(id)), leaves ? -1 : 0)
        << c.name;
  }
}

}  // namespace
