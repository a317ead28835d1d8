// Standings after a matchday, the head-to-head ranking and place comparison.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CompetitionWorld.h"
#include "season/Standings.h"

namespace {

class StandingsWorld : public CompetitionWorld {};

// The rows are filled by position, so the field order must match the column order of the SELECT in
// LeagueRows.
struct Row {
  int club, points, scored, conceded, played;
};

std::vector<Row> LeagueRows() {
  std::vector<Row> out;
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
  // Sorted by club number, not by rank, so the expected rows can be listed without regard to the
  // order of insertion.
  DbSelectAsText("SELECT NSquadra,Punti,Pf,Ps,Giocate FROM ClaIta ORDER BY NSquadra", &names, &rows);
  for (const auto& r : rows)
    out.push_back({std::stoi(r[0]), std::stoi(r[1]), std::stoi(r[2]), std::stoi(r[3]), std::stoi(r[4])});
  return out;
}

void ExpectRows(const std::vector<Row>& expected) {
  const std::vector<Row> rows = LeagueRows();
  // Guards the indexing below. It leaves only this helper, so the case that called it carries on.
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].club, expected[i].club);
    EXPECT_EQ(rows[i].points, expected[i].points) << "club " << rows[i].club;
    EXPECT_EQ(rows[i].scored, expected[i].scored) << "club " << rows[i].club;
    EXPECT_EQ(rows[i].conceded, expected[i].conceded) << "club " << rows[i].club;
    EXPECT_EQ(rows[i].played, expected[i].played) << "club " << rows[i].club;
  }
}

// Group 1 of Coppa Europa's second phase: A(1), B(2) and C(3) level on 4
// points, D(4) last; groups 2 to 4 in plain order. The rows are written B, C, A.
void TiedGroup(int extraRowsInGroup1) {
  // The arguments after the club are points, group and phase. Since A is written last but must
  // rank first, a ranking that left level clubs in row order would be caught.
  for (int club : {2, 3, 1}) CompetitionWorld::AddStanding("ClaEuro", club, 4, 1, 2);
  CompetitionWorld::AddStanding("ClaEuro", 4, 0, 1, 2);
  for (int i = 0; i < extraRowsInGroup1; ++i) CompetitionWorld::AddStanding("ClaEuro", 90 + i, 0, 1, 2);
  for (int g = 2; g <= 4; ++g) {
    // Club numbers tell group and place: group 4 holds clubs 40 to 43 with 8, 6, 4 and 2 points.
    for (int m = 0; m < 4; ++m) CompetitionWorld::AddStanding("ClaEuro", g * 10 + m, 8 - 2 * m, g, 2);
  }
  // Among the level clubs A ends at +10 - 4 = +6, B at -10 + 1 = -9 and C at +4 - 1 = +3.
  CompetitionWorld::AddGame("CalEuro", 1, 1, 2, 90, 80, 1, 2);  // A beat B by 10
  CompetitionWorld::AddGame("CalEuro", 2, 3, 1, 84, 80, 1, 2);  // A lost to C by 4
  CompetitionWorld::AddGame("CalEuro", 3, 2, 3, 71, 70, 1, 2);  // B beat C by 1
  CompetitionWorld::AddGame("CalEuro", 3, 1, 2, 50, 40, 1, 1);  // another phase: not counted
  CompetitionWorld::AddGame("CalEuro", 4, 3, 4, 99, 40, 1, 2);  // C beat D, who is not level: not counted
}

struct Case {
  const char* name;
  std::function<void()> run;
};

// All cases share one fixture, so the tables are emptied before each. The lambdas capture nothing
// and reach the world only through static helpers and globals.
TEST_F(StandingsWorld, MatchdaysAndRankings) {
  const Case cases[] = {
      {"a home win 80-75",
       [] {
         for (int c : {1, 2}) AddStanding("ClaIta", c, 0, 1);
         AddGame("CalIta", 1, 1, 2, 80, 75, 1, 1);
         UpdateStandings(1, 1, 1, 1);
         ExpectRows({{1, 2, 80, 75, 1}, {2, 0, 75, 80, 1}});
       }},
      {"a level game counts as played without points, a game without points is not played",
       [] {
         for (int c : {1, 2, 3, 4}) AddStanding("ClaIta", c, 0, 1);
         AddGame("CalIta", 1, 2, 1, 80, 80, 1, 1);
         AddGame("CalIta", 1, 3, 4, 0, 0, 1, 1);
         UpdateStandings(1, 1, 1, 1);
         // A level score gives no points to either club but adds to games played; 0-0 stands for a
         // game still to be played and changes nothing.
         ExpectRows({{1, 0, 80, 80, 1}, {2, 0, 80, 80, 1}, {3, 0, 0, 0, 0}, {4, 0, 0, 0, 0}});
       }},
      {"a game counted before its round (a manager's) is not counted twice",
       [] {
         for (int c : {1, 2}) AddStanding("ClaIta", c, 0, 1);
         AddGame("CalIta", 1, 1, 2, 80, 75, 1, 1);
         // Settles this one game ahead of the round. The later UpdateStandings covers the same
         // matchday and must leave both rows as they are.
         SettleGameStandings(1, 1, 1, 1, 2);
         ExpectRows({{1, 2, 80, 75, 1}, {2, 0, 75, 80, 1}});
         UpdateStandings(1, 1, 1, 1);
         ExpectRows({{1, 2, 80, 75, 1}, {2, 0, 75, 80, 1}});
       }},
      {"a club without a row writes nothing, not even a neighbour's",
       [] {
         // The clubs without a row lie below, between and above those with one: 1, 3, 5 and 7
         // around 2 and 4. Their opponents still get the defeat, and the game between 3 and 7
         // leaves no trace.
         for (int c : {2, 4}) AddStanding("ClaIta", c, 0, 1);
         AddGame("CalIta", 1, 5, 2, 70, 60, 1, 1);
         AddGame("CalIta", 1, 1, 4, 70, 60, 1, 1);
         AddGame("CalIta", 1, 3, 7, 70, 60, 1, 1);
         UpdateStandings(1, 1, 1, 1);
         ExpectRows({{2, 0, 60, 70, 1}, {4, 0, 60, 70, 1}});
       }},
      {"three clubs level: A +6, B -9, C +3 rank A, C, B",
       [] {
         TiedGroup(0);
         // 1 means the groups were ranked. The order is then in the global table, one row per
         // group counted from 0, so the result is checked before the table is read.
         ASSERT_EQ(RankGroupStandings(13, 2, 0), 1);
         EXPECT_EQ((std::vector<int>(g_StandingsOrder[0], g_StandingsOrder[0] + 4)),
                   (std::vector<int>{1, 3, 2, 4}));
         EXPECT_EQ((std::vector<int>(g_StandingsOrder[3], g_StandingsOrder[3] + 4)),
                   (std::vector<int>{40, 41, 42, 43}));
       }},
      {"two runs level on points: each by its own games",
       [] {
         // In both pairs the club that must come second is written first. B leads A by 5 from
         // their own game and C leads D by 3; C's wide win over A joins clubs on 6 and 2 points,
         // so it enters neither comparison.
         for (int club : {1, 2}) AddStanding("ClaEuro", club, 6, 1, 2);
         for (int club : {4, 3}) AddStanding("ClaEuro", club, 2, 1, 2);
         for (int g = 2; g <= 4; ++g) {
           for (int m = 0; m < 4; ++m) AddStanding("ClaEuro", g * 10 + m, 8 - 2 * m, g, 2);
         }
         AddGame("CalEuro", 1, 1, 2, 70, 75, 1, 2);  // B beat A
         AddGame("CalEuro", 1, 4, 3, 60, 63, 1, 2);  // C beat D
         AddGame("CalEuro", 2, 3, 1, 99, 40, 1, 2);  // between the runs: not counted
         ASSERT_EQ(RankGroupStandings(13, 2, 0), 1);
         EXPECT_EQ((std::vector<int>(g_StandingsOrder[0], g_StandingsOrder[0] + 4)),
                   (std::vector<int>{2, 1, 3, 4}));
       }},
      {"a group with a row too many",
       [] {
         TiedGroup(1);
         // The fifth row in group 1 makes the whole ranking fail, although the other three groups
         // are complete.
         EXPECT_EQ(RankGroupStandings(13, 2, 0), -1);
       }},
      {"no format for a national cup", [] { EXPECT_EQ(RankGroupStandings(7, 1, 0), -3); }},
      {"the 5th is lower placed than the 3rd",
       [] {
         for (int c = 1; c <= 14; ++c) AddStanding("ClaGre", c, 40 - 2 * c, 1);  // club c placed c
         // The lower placed of the two is returned whichever way round they are given; here club
         // number and place are the same. Clubs 98 and 99 have no row, which gives -2.
         EXPECT_EQ(CompareGroupPlaces(3, 1, 3, 5), 5);
         EXPECT_EQ(CompareGroupPlaces(3, 1, 5, 3), 5);
         EXPECT_EQ(CompareGroupPlaces(3, 1, 99, 98), -2);
       }},
  };
  for (const Case& c : cases) {
    // Puts the case's name into its failure messages. A failed ASSERT inside a case ends only that
    // lambda, so the cases after it still run.
    SCOPED_TRACE(c.name);
    for (const char* t : {"ClaIta", "CalIta", "ClaEuro", "CalEuro", "ClaGre"})
      DbExecute(std::string("DELETE FROM ") + t);
    c.run();
  }
}

}  // namespace
