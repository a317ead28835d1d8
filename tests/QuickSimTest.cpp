// The quick simulation of a computer match: minutes, counters, shots, the
// catch-up, overtime, injuries and the whole match on a small world.

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "DbTestDatabase.h"
#include "db/GameDates.h"
#include "match/QuickSim.h"
#include "match/QuickSimManager.h"
#include "platform/KitClock.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"

namespace {

// The next `count` numbers after GameSrand(seed); the generator is left
// seeded again, so the code under test sees them.
std::vector<int> UpcomingDraws(unsigned seed, int count) {
  GameSrand(seed);
  std::vector<int> draws;
  for (int i = 0; i < count; ++i) draws.push_back(GameRand());
  GameSrand(seed);
  return draws;
}

// How many numbers the generator gave since GameSrand(seed).
int DrawsTakenSince(unsigned seed) {
  const int next[3] = {GameRand(), GameRand(), GameRand()};
  GameSrand(seed);
  std::vector<int> seen;
  for (int k = 0; k < 10000; ++k) {
    seen.push_back(GameRand());
    const std::size_t n = seen.size();
    if (n >= 3 && seen[n - 3] == next[0] && seen[n - 2] == next[1] && seen[n - 1] == next[2])
      return int(n) - 3;
  }
  return -1;
}

// An overtime is an eighth of a game: between equal sides its baskets leave
// about four points between them on average, and a game settled in it is
// close, by six points at most on average.
constexpr double kCloseGame = 6;

SimSide SideWithMinutes(std::vector<int> minutes) {
  SimSide side;
  side.rostered = int(minutes.size());
  for (int j = 0; j < side.rostered; ++j) {
    side.roster[j].id = 100 + j;
    side.rows[j][kSimPlayerIdColumn] = 100 + j;
    side.rows[j][BoxMin] = minutes[j];
    side.sumMin += minutes[j];
  }
  return side;
}

std::vector<int> Minutes(const SimSide& side) {
  std::vector<int> out;
  for (int j = 0; j < kBoxScoreRows; ++j) out.push_back(side.rows[j][BoxMin]);
  return out;
}

TEST(QuickSimSteps, MinutesAreNormalisedTo200FromRowOneOn) {
  struct Case {
    const char* what;
    std::vector<int> drawn;
    std::vector<int> expected;  // rows 0..10
  };
  const Case cases[] = {
      {"already 200", {37, 30, 30, 30, 30, 20, 10, 5, 4, 4}, {37, 30, 30, 30, 30, 20, 10, 5, 4, 4, 0}},
      {"10 over: rows 1..9 give one, then row 1 again",
       {37, 30, 30, 30, 30, 20, 10, 5, 4, 14},
       {37, 28, 29, 29, 29, 19, 9, 4, 3, 13, 0}},
      {"rows of 3 minutes or less keep them",
       {37, 37, 37, 37, 37, 20, 3, 2, 0, 0},
       {37, 35, 35, 35, 35, 18, 3, 2, 0, 0, 0}},
      {"too few: rows of 4 to 39 minutes take them, rows of 3 or less neither give nor take",
       {10, 39, 20, 20, 20, 20, 20, 20, 3, 4},
       {10, 40, 24, 24, 23, 23, 23, 23, 3, 7, 0}},
      {"too few: a reserve drawn at 0 stays out of the match",
       {10, 39, 20, 20, 20, 20, 20, 20, 0, 0},
       {10, 40, 25, 25, 25, 25, 25, 25, 0, 0, 0}},
      {"five players cannot reach 200: rows 1..4 stop at 40, empty rows take none",
       {30, 30, 30, 30, 30},
       {30, 40, 40, 40, 40, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SimSide side = SideWithMinutes(c.drawn);
    NormaliseSimMinutes(side);
    EXPECT_EQ(Minutes(side), c.expected) << c.what;
    const std::vector<int> after = Minutes(side);
    EXPECT_EQ(side.sumMin, std::accumulate(after.begin(), after.end(), 0)) << c.what;
  }
}

TEST(QuickSimSteps, MinutesDrawnPerRole) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const std::vector<int> d = UpcomingDraws(seed, 2);
    SimSide side;
    side.rostered = 2;
    side.roster[0] =
        SimPlayer{.id = 7, .minuti = 36, .titolare = 5, .coff = 60, .qt = 12, .qt2 = 20, .qt3 = 5};
    side.roster[1] = SimPlayer{.id = 8, .minuti = 3, .titolare = 0, .coff = 55, .qt = 4, .qt2 = 10, .qt3 = 6};
    DrawSimMinutes(side);
    const int starter = 36 + d[0] % 10;
    EXPECT_EQ(side.rows[0][BoxMin], starter >= 39 ? 37 : starter);
    EXPECT_EQ(side.rows[1][BoxMin], std::max(0, 3 + d[1] % 10 - 5));
    EXPECT_EQ(side.rows[0][kSimPlayerIdColumn], 7);
    EXPECT_EQ(side.sumQT, 16);
    EXPECT_EQ(side.sumQT2, 30);
    EXPECT_EQ(side.sumQT3, 6);  // a QT3 of 5 or less is not counted
    EXPECT_EQ(side.sumCoff, 115);
    EXPECT_EQ(side.sumMin, side.rows[0][BoxMin] + side.rows[1][BoxMin]);
  }
}

// A one-player side whose shares are s2 = 100 and sQ = 30.
SimSide AttemptsSide(int minutes, int qt3) {
  SimSide side;
  side.rostered = 1;
  side.roster[0] = SimPlayer{.id = 1,
                             .tl = 70,
                             .t2 = 60,
                             .t3 = 60,
                             .ro = 45,
                             .rd = 45,
                             .rec = 50,
                             .ass = 50,
                             .per = 50,
                             .st = 50,
                             .falli = 50,
                             .coff = 50,
                             .qt = 30,
                             .qt2 = 40,
                             .qt3 = qt3};
  side.sumQT = 100;
  side.sumQT2 = 40;
  side.sumQT3 = qt3 > 5 ? qt3 * 2 : 0;
  side.sumCoff = 1000;
  side.rows[0][BoxMin] = minutes;
  return side;
}

TEST(QuickSimSteps, AttemptCaps) {
  struct Case {
    int minutes, qt3, sumQT2;
    int tlt, t2t, t3t;
  };
  const Case cases[] = {
      {20, 10, 80, 4, 15, 9},  // s2 = 50: (50 + 10 + 30) / 6 = 15 stays; (50 + 10 + 30) / 10 = 9
      {20, 10, 40, 4, 19, 9},  // (100 + 10 + 30) / 6 = 23 becomes 19
      {34, 10, 40, 5, 19, 9},  // 147 / 6 = 24 becomes 19; 97 / 10 = 9
      {48, 10, 40, 6, 19, 9},  // 104 / 10 = 10 is cut to 9
      {20, 5, 40, 4, 19, 0},   // QT3 of 5: no threes
  };
  for (const Case& c : cases) {
    SimSide side = AttemptsSide(c.minutes, c.qt3);
    side.sumQT2 = c.sumQT2;
    GameSrand(3);
    DrawComputerCounters(side, 0);
    EXPECT_EQ(DrawsTakenSince(3), 8) << "one draw for each of RD, RO, Per, Rec, Ass, ST, FalliS, FalliF";
    // sC = QT x 100 / sum of COff = 3000 / 1000 = 3: TLT = (3 + h + 30) / 9.
    EXPECT_EQ(side.rows[0][BoxTLT], c.tlt) << c.minutes;
    EXPECT_EQ(side.rows[0][BoxT2T], c.t2t) << c.minutes;
    EXPECT_EQ(side.rows[0][BoxT3T], c.t3t) << c.minutes;
    for (int col = BoxTLT; col <= BoxVal; ++col) EXPECT_EQ(side.totals[col], side.rows[0][col]) << col;
  }
}

TEST(QuickSimSteps, CountersFollowTheDrawsAndTruncateTowardZero) {
  for (unsigned seed = 1; seed <= 30; ++seed) {
    SimSide side = AttemptsSide(30, 10);
    side.roster[0].rd = 45;     // (45 - 50) / 2 is -2, not -3
    side.roster[0].per = 10;    // (10 - 50) / 20 is -2
    side.roster[0].falli = 20;  // (20 - 50) / 15 + R(2) is at most -1: no fouls
    const std::vector<int> d = UpcomingDraws(seed, 8);
    DrawComputerCounters(side, 0);
    const SimStatRow& r = side.rows[0];
    EXPECT_EQ(r[BoxRD], (30 - 2) / (9 + d[0] % 2));
    EXPECT_EQ(r[BoxRO], (30 - 2) / (13 + d[1] % 3));
    EXPECT_EQ(r[BoxPer], std::max(0, (-2 + (1 + d[2] % 2) * 30) / kSimTurnoverDivisor));
    EXPECT_EQ(r[BoxRec], (1 + d[3] % 2) * 30 / 20);
    EXPECT_EQ(r[BoxAss], 30 / (12 + d[4] % 4));
    EXPECT_EQ(r[BoxST], d[5] % 2 * 30 / 20);
    EXPECT_EQ(r[BoxFalliS], d[6] % 6 * 30 / 40);
    EXPECT_EQ(r[BoxFalliF], 0);
  }
}

TEST(QuickSimSteps, ZeroSumsGiveZeroSharesInsteadOfCrashing) {
  SimSide side;
  side.rostered = 1;
  side.rows[0][BoxMin] = 30;  // every rating and sum 0
  const SimShares shares = ComputeSimShares(side, 0);
  EXPECT_EQ(shares.sQ + shares.s2 + shares.s3 + shares.sC, 0);
  GameSrand(9);
  DrawComputerCounters(side, 0);
  SimSide sides[2] = {side, SimSide{}};
  PlaySimGame(sides, kSimComputerThreeBonus, 0);
  side = sides[0];
  RateRow(side, 0);
  EXPECT_EQ(side.rows[0][BoxTLT], 1);  // h = 15: (0 + 15 + 0) / 9
  EXPECT_EQ(side.rows[0][BoxT2T], 2);
  EXPECT_EQ(side.rows[0][BoxT3T], 0);
  for (int col = BoxPunti; col < BoxVal; ++col) EXPECT_GE(side.rows[0][col], 0) << col;
}

// Both sides' shots are taken in time order, each row's attempts of a kind
// spread over the game, one draw each, and every field goal moves with the
// score as it stands: here the home side starts 30 points up, so its twos are
// harder and the away side's three easier by the whole catch-up.
TEST(QuickSimSteps, ShotsAreTakenInTurnAndMoveWithTheScore) {
  for (unsigned seed = 1; seed <= 30; ++seed) {
    SimSide sides[2] = {AttemptsSide(30, 10), AttemptsSide(30, 10)};
    SetSimCounter(sides[0], 0, BoxT2T, 2);  // at a quarter and three quarters of the game
    SetSimCounter(sides[1], 0, BoxTLT, 1);  // at half time, then ...
    SetSimCounter(sides[1], 0, BoxT3T, 1);  // ... the three
    sides[0].totals[BoxPunti] = 30;
    const int edge = int(seed % 7) - 3;  // the home side's edge, -3..3
    const std::vector<int> d = UpcomingDraws(seed, 4);
    PlaySimGame(sides, kSimComputerThreeBonus, edge);
    EXPECT_EQ(DrawsTakenSince(seed), 4);
    // A free throw: a third of the rating of 70 and 49. A field goal's rating
    // of 60 counts half its distance from 70: 65.
    const int t2f =
        (d[0] % 200 < 65 + 32 + edge - kSimCatchUpCap) + (d[3] % 200 < 65 + 32 + edge - kSimCatchUpCap);
    const int tlf = d[1] % 100 < 70 / 3 + 49;
    const int t3f = d[2] % 200 < 65 + kSimComputerThreeBonus - edge + kSimCatchUpCap;
    EXPECT_EQ(sides[0].rows[0][BoxT2F], t2f) << seed;
    EXPECT_EQ(sides[1].rows[0][BoxTLF], tlf) << seed;
    EXPECT_EQ(sides[1].rows[0][BoxT3F], t3f) << seed;
    EXPECT_EQ(sides[0].totals[BoxPunti], 30 + 2 * t2f) << seed;
    EXPECT_EQ(sides[1].rows[0][BoxPunti], tlf + 3 * t3f) << seed;
    EXPECT_EQ(sides[1].totals[BoxPunti], sides[1].rows[0][BoxPunti]) << seed;
  }
}

// The catch-ups, of the score and of the boards, grow with the lead beyond
// where they start and are held at their cap, against the leader and for the
// side behind.
TEST(QuickSimSteps, TheCatchUpGrowsWithTheLead) {
  struct CatchUp {
    const char* name;
    int (*of)(int);
    int from, per, cap;
  };
  const CatchUp catchUps[] = {
      {"score", SimCatchUp, kSimCatchUpFrom, kSimCatchUpPerPoint, kSimCatchUpCap},
      {"boards", SimBoardsCatchUp, kSimBoardsCatchUpFrom, kSimBoardsCatchUpPerBoard, kSimBoardsCatchUpCap}};
  for (const CatchUp& u : catchUps) {
    const int beyond = u.cap / u.per;  // the lead beyond `from` at which it is held
    const int cases[][2] = {{0, 0},
                            {u.from, 0},
                            {u.from + 1, -u.per},
                            {-u.from - 1, u.per},
                            {u.from + beyond, -u.cap},
                            {-u.from - beyond - 20, u.cap}};
    for (const auto& c : cases) EXPECT_EQ(u.of(c[0]), c[1]) << u.name << " " << c[0];
  }
}

// A basket is never assisted by its scorer: with one scorer who is also his
// side's only weighted passer, his baskets are assisted by his team-mate
// (drawn by minutes), about as often as the rule's chance (half the
// team-mate's Ass of 70, and 20: 55 in 100). Over 400 baskets the count
// spreads some 10 either way, a sixth of the bound's 60: any seed keeps it.
TEST(QuickSimSteps, NoPlayerAssistsHisOwnBasket) {
  constexpr int kBaskets = 400;
  SimSide sides[2];
  for (SimSide& side : sides) {
    side.rostered = 2;
    for (int j = 0; j < 2; ++j) {
      side.roster[j] = SimPlayer{};
      side.roster[j].id = j + 1;
      side.roster[j].ass = 70;
      side.rows[j][BoxMin] = 20;
      side.rows[j][kSimPlayerIdColumn] = j + 1;
    }
  }
  SetSimCounter(sides[0], 0, BoxT2T, kBaskets);
  SetSimCounter(sides[0], 0, BoxT2F, kBaskets);
  SetSimCounter(sides[0], 0, BoxPunti, 2 * kBaskets);
  SetSimCounter(sides[0], 0, BoxAss, 10);  // his weight as a passer; his team-mate's is 0
  GameSrand(1);
  CreditSimEvents(sides);
  EXPECT_EQ(sides[0].rows[0][BoxAss], 0);
  EXPECT_NEAR(sides[0].rows[1][BoxAss], 0.55 * kBaskets, 0.15 * kBaskets);
}

// A side is as strong as its eight best rostered players, whoever starts and
// however its minutes are shared: a deep squad whose weak specialists start
// in their roles is not made weak by them.
TEST(QuickSimSteps, TheEdgeWeighsTheEightBestPlayers) {
  struct Player {
    int generale, titolare, minuti;
  };
  const auto side = [](const std::vector<Player>& players) {
    SimSide s;
    s.rostered = int(players.size());
    for (int j = 0; j < s.rostered; ++j) {
      s.roster[j].generale = players[j].generale;
      s.roster[j].titolare = players[j].titolare;
      s.roster[j].minuti = players[j].minuti;
    }
    return s;
  };
  const auto even = [](int rating, int count) {
    std::vector<Player> players;
    for (int j = 0; j < count; ++j) players.push_back({rating, j < 5 ? j + 1 : 0, j < 5 ? 30 : 10});
    return players;
  };
  // Two weak starters taking most of the minutes beside eight players rated 80.
  std::vector<Player> weakStarters = {{50, 1, 34}, {52, 2, 32}};
  for (int j = 0; j < 8; ++j) weakStarters.push_back({80, j < 3 ? j + 3 : 0, j < 3 ? 30 : 4});
  struct Case {
    const char* what;
    std::vector<Player> side, other;
    int edge;
  };
  // The widest gap counts as the held one and half the class points beyond it.
  constexpr int kClassEdge =
      (10 * kSimStrengthGapCap + 5 * (kSimClassGapCap - kSimClassGap)) * kSimStrengthWeight / 100;
  const Case cases[] = {
      {"equal sides", even(70, 10), even(70, 10), 0},
      {"two points better", even(72, 10), even(70, 10), 2 * kSimStrengthWeight / 10},
      {"two points worse", even(70, 10), even(72, 10), -2 * kSimStrengthWeight / 10},
      {"six points better: the gap is held", even(76, 10), even(70, 10),
       kSimStrengthGapCap * kSimStrengthWeight / 10},
      {"nine points better: a class above", even(79, 10), even(70, 10), kClassEdge},
      {"far better: the gap is held", even(85, 10), even(70, 10), kClassEdge},
      {"far worse: the gap is held", even(55, 10), even(70, 10), -kClassEdge},
      {"weak starters, eight good players", weakStarters, even(80, 10), 0},
      {"seven players all count", even(72, 7), even(70, 10), 2 * kSimStrengthWeight / 10},
  };
  for (const Case& c : cases) EXPECT_EQ(SimStrengthEdge(side(c.side), side(c.other)), c.edge) << c.what;
}

TEST(QuickSimSteps, InjuryRollIsAlwaysDrawn) {
  struct Case {
    int infortuni;
    bool open;
    int modulus;  // 0: the draw counts 0
  };
  const Case cases[] = {{50, true, 100}, {99, true, 190}, {4, true, 0}, {4, false, 0}, {50, false, 100}};
  for (const Case& c : cases) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
      SimSide side;
      side.rostered = 1;
      side.roster[0].infortuni = c.infortuni;
      side.openToInjury = c.open;
      const int draw = UpcomingDraws(seed, 1)[0];
      const int roll = c.modulus != 0 ? draw % c.modulus : 0;
      EXPECT_EQ(RollInjury(side, 0, kSimComputerInjuryThreshold), c.open && roll < 2) << c.infortuni;
      EXPECT_EQ(DrawsTakenSince(seed), 1);
    }
  }
}

// A level score after forty minutes goes to overtime: five minutes more for
// each side, an eighth of its attempts of each kind, shared among its rows as
// they had them, until a side leads; nothing is taken from anybody.
TEST(QuickSimSteps, ALevelScoreGoesToOvertime) {
  const auto side = [] {
    SimSide s = SideWithMinutes({40, 40, 40, 40, 40});
    for (int j = 0; j < s.rostered; ++j) {
      s.roster[j].tl = s.roster[j].t2 = s.roster[j].t3 = 70;
      SetSimCounter(s, j, BoxTLT, 4);
      SetSimCounter(s, j, BoxT2T, 8 + 2 * j);  // 60 twos
      SetSimCounter(s, j, BoxT3T, j < 2 ? 8 : 0);
    }
    return s;
  };
  int overtimes = 0, overtimeMargins = 0;
  for (unsigned seed = 1; seed <= 1000; ++seed) {
    SimSide sides[2] = {side(), side()};
    GameSrand(seed);
    PlaySimGame(sides, kSimComputerThreeBonus, 0);
    const std::string what = "seed " + std::to_string(seed);
    const int periods = (sides[0].sumMin - 200) / 25;  // the overtimes played
    EXPECT_EQ(sides[0].sumMin, 200 + 25 * periods) << what;
    EXPECT_EQ(sides[1].sumMin, sides[0].sumMin) << what;
    EXPECT_NE(sides[0].totals[BoxPunti], sides[1].totals[BoxPunti]) << what;
    for (const SimSide& s : sides) {
      EXPECT_EQ(s.totals[BoxT2T], 60 + 8 * periods) << what;  // an eighth of 60, rounded
      EXPECT_EQ(s.totals[BoxTLT], 20 + 3 * periods) << what;  // of 20
      EXPECT_EQ(s.totals[BoxT3T], 16 + 2 * periods) << what;  // of 16: only the rows that shot threes
      EXPECT_EQ(s.rows[2][BoxT3T], 0) << what;
      EXPECT_EQ(s.totals[BoxPunti], s.totals[BoxTLF] + 2 * s.totals[BoxT2F] + 3 * s.totals[BoxT3F]) << what;
    }
    if (periods == 0) continue;
    ++overtimes;
    overtimeMargins += std::abs(sides[0].totals[BoxPunti] - sides[1].totals[BoxPunti]);
  }
  ASSERT_GT(overtimes, 0);
  EXPECT_LE(double(overtimeMargins) / overtimes, kCloseGame);
}

// Clubs of the match tests: 1 and 2 full squads; 3 seven players; 4 nine
// players, one of them injured; 5 twelve players, two injured; 6 ten
// players with every rating 0. Clubs 3 to 6 get hurt at every roll
// (Infortuni below 5) whenever they may lose a player.
class QuickSimMatchTest : public DbTestDatabase {
 protected:
  const char* ExtraSql() const override {
    static const std::string sql = [] {
      std::string s =
          "INSERT INTO Infortuni(IdInfortunio,Gravita,Descrizione,Durata,Operazione,InPartita) VALUES"
          "(1,50,'Distorsione',0,0,-1),(2,20,'Stiramento',10,0,-1);"
          "INSERT INTO Infermeria(IdInfermeria,IdInfortunio,IdGiocatore,Archiviato) VALUES"
          "(1,2,409,0),(2,2,511,0),(3,2,512,0),(4,2,101,-1);";
      const int sizes[7] = {0, 12, 12, 7, 9, 12, 10};
      for (int club = 1; club <= 6; ++club) {
        for (int k = 1; k <= sizes[club]; ++k) {
          const int id = club * 100 + k;
          const int r = club == 6 ? 0 : 50 + (id * 37) % 40;  // 50..89
          const int starter = k <= 5 ? k : 0;
          const int minutes = club == 6 ? 20 : starter ? 36 - 2 * k : 16 - k;
          const int qt = club == 6 ? 0 : 5 + (id * 7) % 20;
          const int qt3 = club == 6 ? 0 : (id * 11) % 25;
          const int infortuni = club <= 2 ? 60 + (id * 13) % 40 : 0;
          auto n = [](int v) { return std::to_string(v); };
          s += "INSERT INTO "
               "Giocatori(IdGiocatore,Nome,Cognome,IdSquadra,Ruolo,Titolare,Generale,Minuti,TL,T2,T3,RO,"
               "RD,Rec,Ass,Per,ST,Falli,COff,QT,QT2,QT3,QTL,Infortuni) VALUES(" +
               n(id) + ",'N','C'," + n(club) + "," + n((k - 1) % 5 + 1) + "," + n(starter) + "," + n(r) +
               "," + n(minutes) + "," + n(r) + "," + n(r) + "," + n(r - 5) + "," + n(r) + "," + n(r) + "," +
               n(r) + "," + n(r) + "," + n(r) + "," + n(r) + "," + n(club == 6 ? 0 : 60) + "," + n(r) + "," +
               n(qt) + "," + n(club == 6 ? 0 : 15) + "," + n(qt3) + ",10," + n(infortuni) + ");";
        }
      }
      return s;
    }();
    return sql.c_str();
  }

  void SetUp() override {
    DbTestDatabase::SetUp();
    KitUseVirtualClock(0, 1000000);
    for (int& team : g_ManagerTeam) team = 0;
    g_CurrentDate = DateSerialFromParts(10, 11, 2002);
    g_SeasonYear = 2002;
  }

  static int Int(const std::string& sql) {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    DbSelectAsText(sql, &names, &rows);
    return rows.empty() || rows[0].empty() || rows[0][0].empty() ? 0 : std::stoi(rows[0][0]);
  }
  // Every rating of the club's players.
  static void RateClub(int club, int rating) {
    DbExecute(
        "UPDATE Giocatori SET Generale=?, TL=?, T2=?, T3=?, RO=?, RD=?, Rec=?, Ass=?, ST=?, COff=? "
        "WHERE IdSquadra=?",
        rating, rating, rating, rating, rating, rating, rating, rating, rating, rating, club);
  }
  // Club 2's players take the shares and minutes of club 1's: only the
  // ratings tell the sides apart.
  static void CopyShares() {
    DbExecute(
        "UPDATE Giocatori SET (Minuti, QT, QT2, QT3, QTL) = (SELECT g.Minuti, g.QT, g.QT2, g.QT3, g.QTL FROM "
        "Giocatori g WHERE g.IdGiocatore=Giocatori.IdGiocatore-100) WHERE IdSquadra=2");
  }
  // Club 1 at home to club 2 in the "computer" or the "manager" engine (with
  // nobody's call-up), pinned by `seed`; everyone hurt is back afterwards.
  static void PlayPinned(const char* engine, unsigned seed, SimSide sides[2]) {
    GameSrand(seed);
    KitUseVirtualClock(0, 1000000 + seed);  // each match reseeds from the clock
    if (engine[0] == 'c')
      PlayComputerMatch(1, 2, sides);
    else
      PlayManagerMatch(1, 2, 3, sides);
    DbExecute("UPDATE Infermeria SET Archiviato=-1 WHERE IdInfermeria>4");
  }
  static int NewInjuries(int club) {
    return Int(
        "SELECT COUNT(*) FROM Infermeria INNER JOIN Giocatori ON "
        "Giocatori.IdGiocatore=Infermeria.IdGiocatore "
        "WHERE IdInfermeria>4 AND IdSquadra=" +
        std::to_string(club));
  }
};

void ExpectConsistentBoxScore(const SimSide& side, const std::string& what) {
  SimStatRow sum = {};
  for (int j = 0; j < kBoxScoreRows; ++j) {
    const SimStatRow& r = side.rows[j];
    EXPECT_EQ(r[BoxPunti], r[BoxTLF] + 2 * r[BoxT2F] + 3 * r[BoxT3F]) << what << " row " << j;
    EXPECT_LE(r[BoxTLF], r[BoxTLT]) << what;
    EXPECT_LE(r[BoxT2F], r[BoxT2T]) << what;
    EXPECT_LE(r[BoxT3F], r[BoxT3T]) << what;
    EXPECT_EQ(r[kSimPlayerIdColumn], j < side.rostered ? side.roster[j].id : 0) << what << " row " << j;
    if (r[BoxMin] == 0) {
      for (int col = BoxPunti; col <= BoxVal; ++col) EXPECT_EQ(r[col], 0) << what << " row " << j;
    }
    for (int col = BoxPunti; col <= BoxVal; ++col) sum[col] += r[col];
  }
  for (int col = BoxPunti; col <= BoxVal; ++col)
    EXPECT_EQ(side.totals[col], sum[col]) << what << " column " << col;
  EXPECT_EQ(side.totals[0] + side.totals[BoxMin] + side.totals[kSimPlayerIdColumn], 0) << what;
}

TEST_F(QuickSimMatchTest, HealthyRosterOrderAndOpenInjuries) {
  // Club 1's reserves level on Generale: they follow by id.
  DbExecute("UPDATE Giocatori SET Generale=70 WHERE IdSquadra=1 AND Titolare=0");
  struct Case {
    int club, openInjuries, rostered;
  };
  for (const Case& c : {Case{1, 0, 10}, Case{4, 1, 8}, Case{5, 2, 10}, Case{3, 0, 7}}) {
    SimSide side;
    side.club = c.club;
    EXPECT_EQ(LoadHealthyRoster(side), c.openInjuries) << "club " << c.club;
    ASSERT_EQ(side.rostered, c.rostered) << "club " << c.club;
    EXPECT_EQ(side.openToInjury, c.rostered >= kSimMinRosterForInjury) << "club " << c.club;
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    DbSelectAsText("SELECT IdGiocatore FROM Giocatori WHERE IdSquadra=" + std::to_string(c.club) +
                       " AND NOT EXISTS (SELECT 1 FROM Infermeria WHERE Infermeria.IdGiocatore="
                       "Giocatori.IdGiocatore AND Archiviato=0) ORDER BY Titolare DESC, Generale DESC, "
                       "IdGiocatore",
                   &names, &rows);
    for (int j = 0; j < side.rostered; ++j)
      EXPECT_EQ(side.roster[j].id, std::stoi(rows[j][0])) << "club " << c.club << " row " << j;
  }
}

TEST_F(QuickSimMatchTest, BoxScoresAddUp) {
  for (unsigned seed = 1; seed <= 25; ++seed) {
    GameSrand(seed);
    SimSide sides[2];
    PlayComputerMatch(1, 2, sides);
    for (int s = 0; s < 2; ++s) {
      const std::string what = "seed " + std::to_string(seed) + " side " + std::to_string(s);
      ExpectConsistentBoxScore(sides[s], what);
      EXPECT_EQ(sides[s].rostered, 10) << what;
      int minutes = 0;
      for (int j = 0; j < kBoxScorePlayers; ++j) minutes += sides[s].rows[j][BoxMin];
      EXPECT_EQ(minutes, sides[s].sumMin) << what;
      EXPECT_EQ((minutes - 200) % 25, 0) << what << ": five minutes of five players an overtime";
      EXPECT_EQ(sides[s].roster[0].titolare, 5) << what;  // starters first, slot 5 down
      EXPECT_EQ(sides[s].totals[BoxFalliS], sides[1 - s].totals[BoxFalliF])
          << what << ": a foul drawn is one committed";
    }
    DbExecute("UPDATE Infermeria SET Archiviato=-1 WHERE IdInfermeria>4");  // everyone back for the next one
    EXPECT_NE(sides[0].totals[BoxPunti], sides[1].totals[BoxPunti]) << seed;
    EXPECT_EQ(sides[0].sumMin, sides[1].sumMin) << seed;
  }
}

// Players play their roles: with a league's ratings by role, over a pinned
// batch of matches, a centre takes more than 1.8 times the rebounds of a
// point guard in his minutes and three times his blocks, and the point guard
// gives twice the centre's assists.
TEST_F(QuickSimMatchTest, PlayersPlayTheirRoles) {
  DbExecute("UPDATE Giocatori SET RD=57, RO=57, ST=57, Ass=82 WHERE Ruolo=1 AND IdSquadra<=2");
  DbExecute("UPDATE Giocatori SET RD=76, RO=72, ST=80, Ass=60 WHERE Ruolo=5 AND IdSquadra<=2");
  double rebounds[6] = {}, blocks[6] = {}, assists[6] = {}, minutes[6] = {};
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SimSide sides[2];
    PlayPinned("computer", seed, sides);
    for (const SimSide& side : sides) {
      for (int j = 0; j < side.rostered; ++j) {
        const int role = (side.roster[j].id % 100 - 1) % 5 + 1;
        rebounds[role] += side.rows[j][BoxRD] + side.rows[j][BoxRO];
        blocks[role] += side.rows[j][BoxST];
        assists[role] += side.rows[j][BoxAss];
        minutes[role] += side.rows[j][BoxMin];
      }
    }
  }
  const auto per40 = [&](const double* counter, int role) { return 40 * counter[role] / minutes[role]; };
  EXPECT_GE(per40(rebounds, 5), 1.8 * per40(rebounds, 1));
  EXPECT_GE(per40(blocks, 5), 3 * per40(blocks, 1));
  EXPECT_GE(per40(assists, 1), 2 * per40(assists, 5));
}

// A side's leader in a counter among ordinary players takes what a league's
// leader does, over a pinned batch, per 36 minutes: a grown centre
// (defensive boards 87 among 60) at most 13 boards (14.2 when they were
// shared from the neutral 50), a fine passer (80 among 62) at least 6
// assists (5.45 when they were).
TEST_F(QuickSimMatchTest, ASidesLeaderTakesALeadersShare) {
  struct Case {
    const char* name;
    const char* ratings;  // the side's, then its leader's
    int leader;
    bool boards;  // else assists
    double low, high;
  };
  const Case cases[] = {
      {"a grown centre's boards", "RD=60, RO=60|RD=87, RO=80", 105, true, 0, 13},
      {"a fine passer's assists", "Ass=62|Ass=80", 101, false, 6, 99},
  };
  for (const Case& c : cases) {
    const std::string ratings = c.ratings;
    const std::size_t bar = ratings.find('|');
    DbExecute("UPDATE Giocatori SET " + ratings.substr(0, bar) + " WHERE IdSquadra=1");
    DbExecute("UPDATE Giocatori SET " + ratings.substr(bar + 1) +
              " WHERE IdGiocatore=" + std::to_string(c.leader));
    double counted = 0, minutes = 0;
    for (unsigned seed = 1; seed <= 20; ++seed) {
      SimSide sides[2];
      PlayPinned("computer", seed, sides);
      for (int j = 0; j < sides[0].rostered; ++j) {
        if (sides[0].roster[j].id != c.leader) continue;
        const SimStatRow& row = sides[0].rows[j];
        counted += c.boards ? row[BoxRD] + row[BoxRO] : row[BoxAss];
        minutes += row[BoxMin];
      }
    }
    ASSERT_GT(minutes, 0) << c.name;
    const double per36 = 36 * counted / minutes;
    EXPECT_GE(per36, c.low) << c.name;
    EXPECT_LE(per36, c.high) << c.name;
  }
}

// The other side counts: over a pinned batch of matches of both engines
// (the manager's with nobody's call-up), two equal sides win about half each,
// and a side whose players are all rated 6 points higher wins clearly more.
TEST_F(QuickSimMatchTest, TheStrongerSideWinsClearlyMore) {
  constexpr int kMatches = 60;
  struct Case {
    const char* engine;
    int homeRating, awayRating;
    int leastHomeWins, mostHomeWins;
  };
  const Case cases[] = {
      {"computer", 70, 70, 21, 39}, {"computer", 76, 70, 45, kMatches}, {"computer", 70, 76, 0, 15},
      {"manager", 70, 70, 21, 39},  {"manager", 76, 70, 45, kMatches},  {"manager", 70, 76, 0, 15},
  };
  CopyShares();
  for (const Case& c : cases) {
    RateClub(1, c.homeRating);
    RateClub(2, c.awayRating);
    int homeWins = 0;
    for (unsigned seed = 1; seed <= kMatches; ++seed) {
      SimSide sides[2];
      PlayPinned(c.engine, seed, sides);
      homeWins += sides[0].totals[BoxPunti] > sides[1].totals[BoxPunti];
    }
    EXPECT_GE(homeWins, c.leastHomeWins) << c.engine << " " << c.homeRating << "-" << c.awayRating;
    EXPECT_LE(homeWins, c.mostHomeWins) << c.engine << " " << c.homeRating << "-" << c.awayRating;
  }
}

// Who wins and by how much follow the gap as in a real league, in both
// engines: over a pinned batch at each gap between the sides' ratings, the
// weaker side still wins some games and the winning margins stay those of
// basketball, neither a coin toss nor forty points.
TEST_F(QuickSimMatchTest, WinsAndMarginsFollowTheGap) {
  constexpr int kMatches = 200;
  struct Case {
    const char* engine;
    int gap;
    int leastWeakerWins, mostWeakerWins;  // in per cent
    double leastMargin, mostMargin;       // the mean winning margin
    int mostWide;                         // games won by 20 or more, in per cent
  };
  const Case cases[] = {
      {"computer", 0, 35, 65, 6, 12, 15}, {"computer", 3, 20, 40, 7, 13, 20},
      {"computer", 6, 6, 25, 8, 14, 25},  {"computer", 10, 6, 20, 9, 14, 30},
      {"manager", 0, 35, 65, 6, 12, 15},  {"manager", 3, 20, 40, 7, 13, 20},
      {"manager", 6, 6, 25, 8, 15, 30},   {"manager", 10, 6, 20, 9, 15, 30},
  };
  CopyShares();
  for (const Case& c : cases) {
    const std::string what = std::string(c.engine) + " gap " + std::to_string(c.gap);
    RateClub(1, 70 + c.gap);
    RateClub(2, 70);
    int weakerWins = 0, wide = 0;
    double margins = 0;
    for (unsigned seed = 1; seed <= kMatches; ++seed) {
      SimSide sides[2];
      PlayPinned(c.engine, seed, sides);
      const int margin = sides[0].totals[BoxPunti] - sides[1].totals[BoxPunti];
      weakerWins += margin < 0;
      margins += std::abs(margin);
      wide += std::abs(margin) >= 20;
    }
    EXPECT_GE(100 * weakerWins, c.leastWeakerWins * kMatches) << what;
    EXPECT_LE(100 * weakerWins, c.mostWeakerWins * kMatches) << what;
    EXPECT_GE(margins / kMatches, c.leastMargin) << what;
    EXPECT_LE(margins / kMatches, c.mostMargin) << what;
    EXPECT_LE(100 * wide, c.mostWide * kMatches) << what;
  }
}

// The margins come from play, in both engines, over a pinned batch at gaps of
// 0, 3, 6 and 10 rating points: no margin bin from 3 to 15 stands out
// against its neighbours (a lead cut once the score is known left games won
// by 7 far fewer than by 6), the loser of a rout shoots about as often as the
// winner (rather than being handed the shots that cut the lead), and a level
// score after forty minutes is settled by overtime as a close game.
TEST_F(QuickSimMatchTest, MarginsComeFromPlay) {
  constexpr int kMatches = 500;
  constexpr int kLastBin = 16;
  CopyShares();
  int bins[kLastBin + 1] = {};
  int overtimes = 0, overtimeMargins = 0;
  double routGap = 0, routs = 0;  // the loser's attempts minus the winner's, by 20 or more
  for (const char* engine : {"computer", "manager"}) {
    for (int gap : {0, 3, 6, 10}) {
      RateClub(1, 70 + gap);
      RateClub(2, 70);
      for (unsigned seed = 1; seed <= kMatches; ++seed) {
        SimSide sides[2];
        PlayPinned(engine, seed, sides);
        const std::string what =
            std::string(engine) + " gap " + std::to_string(gap) + " seed " + std::to_string(seed);
        const int margin = sides[0].totals[BoxPunti] - sides[1].totals[BoxPunti];
        ASSERT_NE(margin, 0) << what;
        const int won = std::abs(margin);
        if (won <= kLastBin) ++bins[won];
        const auto attempts = [&](int s) { return sides[s].totals[BoxT2T] + sides[s].totals[BoxT3T]; };
        const int winner = margin > 0 ? 0 : 1;
        if (won >= 20) {
          routGap += attempts(1 - winner) - attempts(winner);
          ++routs;
        }
        if (sides[0].sumMin == 200) continue;
        ++overtimes;
        overtimeMargins += won;
      }
    }
  }
  // A cut made once the score was known left the games won by 7 and 8 about
  // 0.6 of those won by 5 and 6; from play they are as many, give or take
  // the batch's spread (a bin of some 230 games, about 7 %).
  EXPECT_GE(bins[7] + bins[8], 0.85 * (bins[5] + bins[6]));
  for (int n = 3; n <= 15; ++n) {
    const double neighbours = (bins[n - 1] + bins[n + 1]) / 2.0;
    EXPECT_NEAR(bins[n], neighbours, 0.3 * neighbours) << "won by " << n;
  }
  // The loser of a game decided by 20 or more shot about as often as the
  // winner (handed the shots that cut the lead, he took eight more).
  ASSERT_GT(routs, 0);
  EXPECT_LE(std::abs(routGap / routs), 3);
  ASSERT_GT(overtimes, 0);
  EXPECT_LE(double(overtimeMargins) / overtimes, kCloseGame);
}

// Every counter that follows an event follows it, in both engines, over a
// pinned batch at gaps of 0, 5 and 10 rating points: no side takes more
// boards than the other side missed, steals more balls than the other side
// lost or assists more baskets than it made, and a side's leading rebounder
// varies from game to game by 1.5 boards or more (about as many as he takes
// and their square root, some 2.5). Over each engine's batch a side loses the
// ball 11 to 17 times a game and the other side steals 5 to 11 of them (the
// turnovers drawn over kSimTurnoverDivisor, kStolenShare in 100 stolen, give
// about 15 and 8; a divisor of 20 would give about 10 and 6), a made field
// goal is assisted as often as the rule's chance within 0.05 (here every
// player of a side passes alike: half his rating, and kSimAssistBase), and
// "Simula la partita" shoots its threes within 1.5 points of the computer
// match's and takes as many field goals within 1.5 a side (a three-point
// bonus of its own of 15 would put its threes some 5 points higher).
TEST_F(QuickSimMatchTest, CountersFollowTheirEvents) {
  constexpr int kMatches = 60;
  struct Tally {
    double sides = 0, turnovers = 0, steals = 0, made = 0, assists = 0, chances = 0;
    double threes = 0, threesMade = 0, fieldGoals = 0;
  };
  Tally tallies[2];
  CopyShares();
  for (const char* engine : {"computer", "manager"}) {
    Tally& tally = tallies[engine[0] == 'm'];
    for (int gap : {0, 5, 10}) {
      const std::string what = std::string(engine) + " gap " + std::to_string(gap);
      RateClub(1, 70 + gap);
      RateClub(2, 70);
      std::vector<int> boards[kBoxScorePlayers];
      for (unsigned seed = 1; seed <= kMatches; ++seed) {
        SimSide sides[2];
        PlayPinned(engine, seed, sides);
        for (int s = 0; s < 2; ++s) {
          const SimStatRow& own = sides[s].totals;
          const SimStatRow& other = sides[1 - s].totals;
          const int misses =
              other[BoxT2T] - other[BoxT2F] + other[BoxT3T] - other[BoxT3F] + other[BoxTLT] - other[BoxTLF];
          EXPECT_LE(own[BoxRD] + other[BoxRO], misses) << what << " seed " << seed;
          EXPECT_LE(own[BoxRec], other[BoxPer]) << what << " seed " << seed;
          EXPECT_LE(own[BoxAss], own[BoxT2F] + own[BoxT3F]) << what << " seed " << seed;
          const int made = own[BoxT2F] + own[BoxT3F];
          tally.sides += 1;
          tally.turnovers += own[BoxPer];
          tally.steals += own[BoxRec];
          tally.made += made;
          tally.assists += own[BoxAss];
          tally.chances += made * ((s == 0 ? 70 + gap : 70) / 2 + kSimAssistBase) / 100.0;
          tally.threes += own[BoxT3T];
          tally.threesMade += own[BoxT3F];
          tally.fieldGoals += own[BoxT2T] + own[BoxT3T];
        }
        for (int j = 0; j < sides[0].rostered; ++j)
          boards[j].push_back(sides[0].rows[j][BoxRD] + sides[0].rows[j][BoxRO]);
      }
      const auto mean = [](const std::vector<int>& v) {
        return std::accumulate(v.begin(), v.end(), 0.0) / v.size();
      };
      const std::vector<int>& leader = *std::max_element(
          std::begin(boards), std::end(boards),
          [&](const std::vector<int>& a, const std::vector<int>& b) { return mean(a) < mean(b); });
      double squares = 0;
      for (int b : leader) squares += (b - mean(leader)) * (b - mean(leader));
      EXPECT_GE(std::sqrt(squares / (leader.size() - 1)), 1.5) << what << ", his mean " << mean(leader);
    }
  }
  for (const Tally& t : tallies) {
    const char* what = &t == &tallies[0] ? "computer" : "manager";
    EXPECT_GE(t.turnovers / t.sides, 11) << what;
    EXPECT_LE(t.turnovers / t.sides, 17) << what;
    EXPECT_GE(t.steals / t.sides, 5) << what;
    EXPECT_LE(t.steals / t.sides, 11) << what;
    EXPECT_NEAR(t.assists / t.made, t.chances / t.made, 0.05) << what;
  }
  const Tally& computer = tallies[0];
  const Tally& manager = tallies[1];
  EXPECT_NEAR(100 * manager.threesMade / manager.threes, 100 * computer.threesMade / computer.threes, 1.5);
  EXPECT_NEAR(manager.fieldGoals / manager.sides, computer.fieldGoals / computer.sides, 1.5);
}

// A side that rebounds badly, against one that rebounds well and shoots as
// well as it does, takes 16 boards or more in every game of a pinned batch of
// both engines: beaten on the boards by more than kSimBoardsCatchUpFrom, it
// crashes the glass (some 26 a game here). By the sides' edge alone
// (rebounding of 57 against 87), without the catch-up, it would take some 15
// a game, as few as 7.
TEST_F(QuickSimMatchTest, ASideBeatenOnTheBoardsStillRebounds) {
  constexpr int kMatches = 60;
  CopyShares();
  RateClub(1, 75);
  RateClub(2, 75);
  DbExecute("UPDATE Giocatori SET RD=87, RO=87 WHERE IdSquadra=1");
  DbExecute("UPDATE Giocatori SET RD=57, RO=57 WHERE IdSquadra=2");
  for (const char* engine : {"computer", "manager"}) {
    for (unsigned seed = 1; seed <= kMatches; ++seed) {
      SimSide sides[2];
      PlayPinned(engine, seed, sides);
      EXPECT_GE(sides[1].totals[BoxRD] + sides[1].totals[BoxRO], 16) << engine << " seed " << seed;
    }
  }
}

// One man's share of a game's boards and steals, over a pinned batch of 60
// computer matches of two sides rated 70: club 1's centre rebounds at 95/90
// among team-mates of 55. He takes 53 % of his side's defensive boards (70 %
// without the cap of his rebounding minutes at kSimReboundShareCap tenths of
// his minutes); a side's leading rebounder takes 11.4 boards a game (12.5
// without the boards' crowding divisor) and its leading stealer 2.8 steals
// (3.3 without the steals'). Each bound lies between the two.
TEST_F(QuickSimMatchTest, NoManTakesMoreThanHisShareOfTheBoardsAndSteals) {
  constexpr int kMatches = 60;
  CopyShares();
  RateClub(1, 70);
  RateClub(2, 70);
  DbExecute("UPDATE Giocatori SET RD=55, RO=55 WHERE IdSquadra=1");
  DbExecute("UPDATE Giocatori SET RD=95, RO=90 WHERE IdGiocatore=105");
  double centreBoards = 0, sideBoards = 0, leadingBoards = 0, leadingSteals = 0;
  for (unsigned seed = 1; seed <= kMatches; ++seed) {
    SimSide sides[2];
    PlayPinned("computer", seed, sides);
    for (const SimSide& side : sides) {
      int boards = 0, steals = 0;
      for (int j = 0; j < side.rostered; ++j) {
        const SimStatRow& row = side.rows[j];
        if (&side == &sides[0] && side.roster[j].id == 105) centreBoards += row[BoxRD];
        boards = std::max(boards, row[BoxRD] + row[BoxRO]);
        steals = std::max(steals, row[BoxRec]);
      }
      leadingBoards += boards;
      leadingSteals += steals;
    }
    sideBoards += sides[0].totals[BoxRD];
  }
  EXPECT_LE(centreBoards / sideBoards, 0.60);
  EXPECT_LE(leadingBoards / (2 * kMatches), 12.0);
  EXPECT_LE(leadingSteals / (2 * kMatches), 3.0);
}

TEST_F(QuickSimMatchTest, SamePinnedSeedSameMatch) {
  // Two open injuries on each side: no one else can get hurt, so the first
  // run leaves nothing that changes the second.
  DbExecute(
      "INSERT INTO Infermeria(IdInfermeria,IdGiocatore,Archiviato) "
      "VALUES(5,111,0),(6,112,0),(7,211,0),(8,212,0)");
  SimSide first[2], second[2];
  GameSrand(77);
  PlayComputerMatch(1, 2, first);
  GameSrand(77);
  PlayComputerMatch(1, 2, second);
  for (int s = 0; s < 2; ++s) {
    for (int j = 0; j < kBoxScoreRows; ++j) EXPECT_EQ(first[s].rows[j], second[s].rows[j]);
  }
}

TEST_F(QuickSimMatchTest, ResultAndStatisticsAreRecorded) {
  GameSrand(5);
  int home = -1, away = -1;
  SimulateComputerMatch(1, 2, 3, 0, &home, &away, 7, 1);
  EXPECT_NE(home, away);
  EXPECT_EQ(Int("SELECT Punti FROM StorySq WHERE Totali=0 AND IdSq=1 AND Giornata=7 AND Evento=3"), home);
  EXPECT_EQ(Int("SELECT Punti FROM StorySq WHERE Totali=0 AND IdSq=2"), away);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Story WHERE IdSq=1 AND Giornata=7 AND Fase=1"), 10);
  EXPECT_EQ(Int("SELECT SUM(Punti) FROM Story WHERE IdSq=2"), away);
  EXPECT_EQ(Int("SELECT SUM(Min) FROM Story WHERE IdSq=1"), 200);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM StatCampionato WHERE Anno=2002 AND Partite=1"), 20);
}

TEST_F(QuickSimMatchTest, WhoCanGetHurt) {
  struct Case {
    const char* what;
    int home, away;
    int homeInjuries, awayInjuries;
  };
  const Case cases[] = {
      {"8 healthy and 1 open injury: one, 7 healthy: none", 4, 3, 1, 0},
      {"2 open injuries: none", 5, 4, 0, 1},
      {"every rating 0: one", 6, 3, 1, 0},
  };
  for (const Case& c : cases) {
    DbExecute("DELETE FROM Infermeria WHERE IdInfermeria>4");
    GameSrand(11);
    SimSide sides[2];
    PlayComputerMatch(c.home, c.away, sides);
    EXPECT_EQ(NewInjuries(c.home), c.homeInjuries) << c.what;
    EXPECT_EQ(NewInjuries(c.away), c.awayInjuries) << c.what;
    EXPECT_EQ(sides[0].injured, c.homeInjuries == 1) << c.what;
    EXPECT_FALSE(sides[0].openToInjury) << c.what;
    ExpectConsistentBoxScore(sides[0], c.what);
    ExpectConsistentBoxScore(sides[1], c.what);
  }
}

TEST_F(QuickSimMatchTest, AnInjuredStarterLosesHisPlace) {
  GameSrand(4);
  SimSide sides[2];
  PlayComputerMatch(4, 1, sides);
  // Every row of club 4 is hurt at its roll: the first row that played.
  int first = 0;
  while (sides[0].rows[first][BoxMin] == 0) ++first;
  const int hurt = sides[0].roster[first].id;
  EXPECT_EQ(Int("SELECT IdGiocatore FROM Infermeria WHERE IdInfermeria=5"), hurt);
  EXPECT_EQ(Int("SELECT Titolare FROM Giocatori WHERE IdGiocatore=" + std::to_string(hurt)), 0);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=4 AND Titolare>0"), 5);
}

// A manager's player hurt in a simulated game: the automatic line-up takes
// the place of the manager's own after the match, and his note says so.
TEST_F(QuickSimMatchTest, TheInjuryNoteSaysTheLineUpWasRedone) {
  g_ManagerTeam[1] = 4;
  DbExecute("UPDATE Giocatori SET Scelto=-1 WHERE IdSquadra=4 AND IdGiocatore<>409");
  DbExecute(
      "INSERT INTO StatoGiocatori(IdGiocatore,Utente,Attivo,FormaFisica) "
      "SELECT IdGiocatore,1,-1,90 FROM Giocatori WHERE IdSquadra=4");
  GameSrand(4);
  SimSide sides[2];
  PlayManagerMatch(4, 1, 1, sides);
  ASSERT_TRUE(sides[0].injured);
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
  DbSelectAsText("SELECT Testo FROM News WHERE Utente=1", &names, &rows);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_NE(rows[0][0].find("ha dovuto abbandonare la partita"), std::string::npos) << rows[0][0];
  EXPECT_NE(
      rows[0][0].find("Il quintetto che avevi scelto \xE8 stato sostituito dalla formazione automatica"),
      std::string::npos)
      << rows[0][0];
}

}  // namespace
