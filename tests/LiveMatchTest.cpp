// The live match: set-up, the engine on hand-made states, the commentary,
// the injury and whole matches with one seed.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "LiveMatchTestWorld.h"
#include "match/LiveMatchEngine.h"
#include "match/MatchCommentary.h"
#include "match/MatchScreens.h"
#include "match/QuickSim.h"
#include "match/RecordLiveMatch.h"
#include "shell/HeaderBar.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "squad/Lineup.h"

namespace {

class LiveMatchTest : public LiveMatchWorld {
 protected:
  static constexpr int kFreeThrow = 0;  // beside the ShotKind values in a table of shots
  static std::vector<int> OnCourt(int team) { return {g_OnCourt[team], g_OnCourt[team] + kOnCourt}; }
  static std::vector<int> Bench(int team) { return {g_Bench[team], g_Bench[team] + kOnCourt}; }
  static std::vector<int> LogCodes() {
    std::vector<int> codes;
    for (const auto& row : Rows("SELECT IdEvento FROM Log ORDER BY Id")) codes.push_back(std::stoi(row[0]));
    return codes;
  }
  static void SetOnCourt(int team, int column, const std::vector<int>& values) {
    for (int k = 0; k < kOnCourt; ++k) g_MatchRatings[team][g_OnCourt[team][k]][column] = values[k];
  }
};

TEST_F(LiveMatchTest, ComputerRosterLeavesTheInjuredOutAndTakesTheFreshLineup) {
  StartMatch(1, 3);
  EXPECT_EQ(g_RosterCount[1], 10);
  for (int i = 0; i < kMatchRosterRows; ++i) EXPECT_NE(g_MatchRatings[1][i][RatingId], 301) << "row " << i;
  for (int k = 0; k < kOnCourt; ++k) {
    const MatchRatingRow& r = g_MatchRatings[1][g_OnCourt[1][k]];
    EXPECT_EQ(r[RatingTitolare], k + 1) << "slot " << k;
    EXPECT_EQ(Int("SELECT Titolare FROM Giocatori WHERE IdGiocatore=" + std::to_string(r[RatingId])), k + 1);
  }
  EXPECT_EQ(g_BenchCount[1], 5);
  EXPECT_EQ(g_RosterCount[0], 10);
  EXPECT_EQ(OnCourt(0), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(Bench(0), (std::vector<int>{5, 6, 7, 8, 9}));
  EXPECT_FALSE(g_InjuryDone);
  for (const auto& side : g_MatchStats)
    for (const MatchStatRow& row : side) EXPECT_EQ(row[kStatEnergy], kFullEnergy);
}

TEST_F(LiveMatchTest, SlotsAreCompletedAndTheBenchNeverOverflows) {
  struct Case {
    const char* what;
    int club;
    std::vector<int> onCourt, bench;
    int rosterCount;
  };
  const Case cases[] = {
      {"a second claim to slot 1 waits; empty slots take their role, else the nearest: the centre's a "
       "power forward, not the first reserve, a small forward",
       6,
       {0, 4, 2, 3, 5},
       {1, -1, -1, -1, -1},
       6},
      {"three called up: the squad completes the five", 5, {4, 0, 1, 2, 3}, {-1, -1, -1, -1, -1}, 5},
      {"seven players: two on the bench", 4, {0, 1, 2, 3, 4}, {5, 6, -1, -1, -1}, 7},
  };
  for (const Case& c : cases) {
    StartMatch(c.club, 2);
    EXPECT_EQ(OnCourt(0), c.onCourt) << c.what;
    EXPECT_EQ(Bench(0), c.bench) << c.what;
    EXPECT_EQ(g_RosterCount[0], c.rosterCount) << c.what;
    EXPECT_TRUE(g_InjuryDone) << c.what << ": seven players or fewer";
    ResetLiveMatch();
  }
}

TEST_F(LiveMatchTest, PickOnCourtPlayerWalksTheCumulativeWeights) {
  struct Case {
    std::vector<int> weights;
    int draw;  // the draw modulo the sum
    int slot;
  };
  const Case cases[] = {
      {{1, 1, 1, 1, 1}, 0, 0}, {{1, 1, 1, 1, 1}, 1, 1}, {{1, 1, 1, 1, 1}, 2, 2}, {{1, 1, 1, 1, 1}, 4, 4},
      {{0, 0, 3, 0, 2}, 0, 2}, {{0, 0, 3, 0, 2}, 2, 2}, {{0, 0, 3, 0, 2}, 3, 4}, {{0, 0, 0, 0, 0}, 0, 0},
  };
  StartMatch(1, 2);
  for (const Case& c : cases) {
    SetOnCourt(0, RatingQT, c.weights);
    int sum = 0;
    for (int w : c.weights) sum += w;
    SeedWhere(1, [&](const std::vector<int>& d) { return sum == 0 || d[0] % sum == c.draw; });
    EXPECT_EQ(PickOnCourtPlayer(0, RatingQT), c.slot) << "draw " << c.draw;
  }
  SetOnCourt(0, RatingQTL, {0, 0, 0, 0, 0});
  SetOnCourt(0, RatingQT2, {0, 0, 0, 0, 0});
  SetOnCourt(0, RatingQT3, {0, 0, 0, 0, 0});
  EXPECT_EQ(ChooseShotKind(0, 0), ShotPenetration);
}

TEST_F(LiveMatchTest, EqualWeightsDrawEverySlotAndShotEquallyOftenOverAFullCycle) {
  StartMatch(1, 2);
  constexpr int kWeight = 7;
  SetOnCourt(0, RatingQT, std::vector<int>(kOnCourt, kWeight));
  SetOnCourt(0, RatingQTL, std::vector<int>(kOnCourt, kWeight));
  SetOnCourt(0, RatingQT2, std::vector<int>(kOnCourt, kWeight));
  SetOnCourt(0, RatingQT3, std::vector<int>(kOnCourt, kWeight));
  std::vector<int> slots(kOnCourt);
  for (int draw = 0; draw < kOnCourt * kWeight; ++draw) {
    SeedWhere(1, [&](const std::vector<int>& d) { return d[0] % (kOnCourt * kWeight) == draw; });
    ++slots[PickOnCourtPlayer(0, RatingQT)];
  }
  EXPECT_EQ(slots, std::vector<int>(kOnCourt, kWeight));
  std::vector<int> kinds(ShotThree + 1);
  for (int draw = 0; draw < 3 * kWeight; ++draw) {
    SeedWhere(1, [&](const std::vector<int>& d) { return d[0] % (3 * kWeight) == draw; });
    ++kinds[ChooseShotKind(0, 0)];
  }
  for (int kind : {ShotPenetration, ShotTwo, ShotThree}) EXPECT_EQ(kinds[kind], kWeight) << "kind " << kind;
}

TEST_F(LiveMatchTest, ResolveFoul) {
  struct Case {
    const char* what;
    int kind, teamFouls, r2, tl;  // a TL of 153 makes every free throw, one of -147 misses every one
    int result;
    std::vector<int> codes;
    int points;
  };
  const Case cases[] = {
      {"side ball", ShotTwo, 0, 30, 153, FoulSideBall, {EventFoul}, 0},
      {"side ball up to the fourth team foul", ShotTwo, 3, 25, 153, FoulSideBall, {EventFoul}, 0},
      {"the fifth team foul gives free throws",
       ShotTwo,
       4,
       30,
       153,
       FoulLastThrowMade,
       {EventFoul, EventFreeThrows2Of2},
       2},
      {"two missed", ShotTwo, 0, 10, -147, FoulLastThrowMissed, {EventFoul, EventFreeThrows0Of2}, 0},
      {"three free throws", ShotThree, 0, 5, -147, FoulLastThrowMissed, {EventFoul, EventFreeThrows0Of3}, 0},
      {"drive and one",
       ShotPenetration,
       0,
       4,
       153,
       FoulLastThrowMade,
       {EventFoul, EventTwoPlusFreeThrowMade},
       3},
      {"two and one missed",
       ShotTwo,
       0,
       0,
       -147,
       FoulLastThrowMissed,
       {EventFoul, EventTwoPlusFreeThrowMissed},
       2},
      {"three and one", ShotThree, 0, 0, 153, FoulLastThrowMade, {EventFoul, EventThreePlusFreeThrowMade}, 4},
      {"three and one missed",
       ShotThree,
       0,
       0,
       -147,
       FoulLastThrowMissed,
       {EventFoul, EventThreePlusFreeThrowMissed},
       3},
  };
  for (const Case& c : cases) {
    StartMatch(1, 2);
    SetOnCourt(1, RatingFalli, {3000, 3000, 3000, 3000, 3000});  // a foul at every roll
    SetOnCourt(0, RatingTL, {c.tl, c.tl, c.tl, c.tl, c.tl});
    g_TeamFouls[1] = c.teamFouls;
    SeedWhere(3, [&](const std::vector<int>& d) { return d[2] % 40 == c.r2; });
    EXPECT_EQ(ResolveFoul(0, c.kind, 2), c.result) << c.what;
    EXPECT_EQ(LogCodes(), c.codes) << c.what;
    EXPECT_EQ(g_MatchScore[0], c.points) << c.what;
    EXPECT_EQ(g_TeamFouls[1], c.teamFouls + 1) << c.what;
    const MatchStatRow& shooter = g_MatchStats[0][g_OnCourt[0][2]];
    EXPECT_EQ(shooter[BoxPunti], c.points) << c.what;
    EXPECT_EQ(shooter[BoxFalliS], 1) << c.what;
    ResetLiveMatch();
  }
}

TEST_F(LiveMatchTest, TheFifthFoulSendsTheComputersPlayerOff) {
  StartMatch(1, 2);
  SetOnCourt(1, RatingFalli, {3000, 3000, 3000, 3000, 3000});
  for (int k = 0; k < kOnCourt; ++k) g_MatchStats[1][g_OnCourt[1][k]][BoxFalliF] = 4;
  const std::vector<int> before = OnCourt(1);
  SeedWhere(3, [](const std::vector<int>& d) { return d[2] % 40 >= 20; });
  EXPECT_EQ(ResolveFoul(0, ShotTwo, 0), FoulSideBall);
  EXPECT_EQ(g_RosterCount[1], 9);
  int out = -1;
  for (int row : before) {
    if (g_MatchRatings[1][row][RatingAvailable] == 0) out = row;
  }
  ASSERT_GE(out, 0);
  EXPECT_EQ(g_MatchStats[1][out][BoxFalliF], 5);
  for (int k = 0; k < kOnCourt; ++k) EXPECT_NE(g_OnCourt[1][k], out) << "he left the court";
  EXPECT_EQ(LogCodes(), (std::vector<int>{EventFoul, EventSubstitution}));
  EXPECT_EQ(AllOnCourtAvailable(1), 1);
  EXPECT_FALSE(MatchTimerRunning());
}

TEST_F(LiveMatchTest, TheOpeningPossessionIsTeam0sFifteenSecondsWithoutSteal) {
  ResetLiveMatch();  // the idle state a match starts from
  StartMatch(4, 2);  // seven players: no injury
  GameSrand(3);
  StartMatchTimer();
  for (int s = 1; s <= 14; ++s) LiveMatchTick();
  EXPECT_EQ(g_MatchClock, 14);
  EXPECT_TRUE(LogCodes().empty());
  EXPECT_EQ(g_PossessionTeam, 0);
  LiveMatchTick();
  const auto first = Rows("SELECT IdEvento,IdSq,Tempo FROM Log ORDER BY Id");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first[0][2], "00:15");
  EXPECT_GE(g_PossessionLength, 5);
  EXPECT_EQ(g_PossessionCountdown, g_PossessionLength);
}

// The scoreboard of the header bar, as the match display builds it.
struct MatchHeader {
  GuiContainer layer;
  int displayMode = g_DisplayMode;
  MatchHeader() {
    for (int k = 0; k < 10; ++k) layer.AddLabel(new Label);
    g_HeaderLayer = &layer;
    g_DisplayMode = DisplayModeMatch;
  }
  ~MatchHeader() {
    g_HeaderLayer = nullptr;
    g_DisplayMode = displayMode;
  }
  std::string Caption() { return layer.FindLabel(HeaderLabelQuarter)->text; }
};

// A period ends on its last second, also when an injury stops the play of
// that second: the minute counts for the ten on court.
TEST_F(LiveMatchTest, PeriodEnds) {
  MatchHeader header;
  struct Case {
    const char* what;
    int clockBefore, endBefore, home, away;
    bool injury;
    int endAfter;
    bool over;
    const char* caption;
  };
  const Case cases[] = {
      {"a tie at 2400 adds an overtime", 2399, 2400, 70, 70, false, 2700, false, "Overtime"},
      {"another tie, another", 2699, 2700, 75, 75, false, 3000, false, "Overtime"},
      {"different scores end it", 2399, 2400, 70, 68, false, 2400, true, "Fine gara"},
      {"the first quarter", 599, 2400, 10, 12, false, 2400, false, "2' quarto"},
      {"an injury ends the first quarter", 599, 2400, 10, 12, true, 2400, false, "2' quarto"},
      {"an injury ends the third quarter", 1799, 2400, 50, 52, true, 2400, false, "4' quarto"},
      {"an injury ends the game", 2399, 2400, 70, 68, true, 2400, true, "Fine gara"},
      {"an injury at a level end: overtime", 2399, 2400, 70, 70, true, 2700, false, "Overtime"},
      {"an injury ends an overtime", 2699, 2700, 75, 73, true, 2700, true, "Fine gara"},
  };
  for (const Case& c : cases) {
    StartMatch(1, 2);
    g_MatchClock = c.clockBefore;
    g_MatchEndTime = c.endBefore;
    g_MatchScore[0] = c.home;
    g_MatchScore[1] = c.away;
    g_TeamFouls[0] = 3;
    g_PossessionCountdown = 50;
    g_InjuryDone = !c.injury;
    SeedWhere(2, [](const std::vector<int>& d) { return d[0] % 800 != 0 && d[1] % 3000 == 0; });
    StartMatchTimer();
    LiveMatchTick();
    EXPECT_EQ(g_MatchClock, c.clockBefore + 1) << c.what;
    EXPECT_EQ(g_MatchEndTime, c.endAfter) << c.what;
    EXPECT_EQ(LiveMatchOver(), c.over) << c.what;
    EXPECT_FALSE(MatchTimerRunning()) << c.what;
    EXPECT_EQ(header.Caption(), c.caption) << c.what;
    EXPECT_EQ(g_PossessionCountdown, 50) << c.what << ": the tick stops at the period's end";
    const std::vector<int> codes = LogCodes();
    EXPECT_EQ(!codes.empty() && codes.front() == EventInjury, c.injury) << c.what;
    SumTeamMatchStats();
    for (int t = 0; t < kMatchTeams; ++t)
      EXPECT_EQ(g_MatchTeamTotals[t][BoxMin], kOnCourt) << c.what << ": the minute of team " << t;
    ResetLiveMatch();
    DbExecute("DELETE FROM Infermeria WHERE IdInfermeria>1");
  }
  EXPECT_EQ(header.layer.FindLabel(HeaderLabelHomeFouls)->text, "Falli: 0");
}

TEST(LiveMatchView, ScoreboardDigits) {
  GuiContainer header;
  for (int count : {6, 4}) {
    auto* strip = new IconStrip;
    for (int i = 0; i < count; ++i) strip->AddIcon(0, 0, 1, true);
    header.AddIconStrip(strip);
  }
  GuiContainer* saved = g_HeaderLayer;
  const int displayMode = g_DisplayMode;
  g_HeaderLayer = &header;
  g_DisplayMode = DisplayModeMatch;
  g_MatchScore[0] = 85;
  g_MatchScore[1] = 102;
  ShowScore();
  ShowClock(545);
  const IconStrip* score = header.FindIconStrip(HeaderStripScore);
  const IconStrip* clock = header.FindIconStrip(HeaderStripClock);
  EXPECT_TRUE(score->iconVisible[0]) << "right-aligned, the empty place shows 0";
  EXPECT_EQ(std::vector<int>(score->iconFrame.begin(), score->iconFrame.begin() + 6),
            (std::vector<int>{1, 9, 6, 2, 1, 3}));
  EXPECT_EQ(std::vector<int>(clock->iconFrame.begin(), clock->iconFrame.begin() + 4),
            (std::vector<int>{1, 10, 1, 6}));
  g_HeaderLayer = saved;
  g_DisplayMode = displayMode;
  g_MatchScore[0] = g_MatchScore[1] = 0;
}

TEST_F(LiveMatchTest, ATimeoutIsTakenOnlyWithTheBall) {
  StartMatch(4, 2);
  g_PossessionCountdown = 100;
  g_PossessionLength = 0;
  g_MatchClock = 30;  // the computer asks for none in the first minutes
  g_TimeoutCountdown[1] = 1;
  StartMatchTimer();
  LiveMatchTick();
  LiveMatchTick();
  EXPECT_EQ(g_TimeoutCountdown[1], 0) << "due, but team 0 has the ball";
  EXPECT_EQ(g_TimeoutsLeft[1], 1);
  g_PossessionTeam = 1;
  LiveMatchTick();
  EXPECT_EQ(g_TimeoutsLeft[1], 0);
  EXPECT_EQ(g_TimeoutCountdown[0], -1);
  EXPECT_EQ(g_TimeoutCountdown[1], -1);
  EXPECT_TRUE(g_MatchPaused);
  EXPECT_FALSE(MatchTimerRunning());
  const auto rows = Rows("SELECT IdEvento,Evento,IdSq,IdProtagonista,Punteggio,Tempo FROM Log");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"24", "Time out chiesto da Ospiti", "1",
                                               std::to_string(g_OnCourt[1][0]), "0-0", "00:33"}));
}

TEST(MatchCommentary, PhrasingsIconsAndTime) {
  struct Case {
    int code, m;
    const char* text;
  };
  const Case cases[] = {
      {EventTwoMade, 3, "Canestro da 2 di %s"},
      {EventTwoMade, 4, "%s segna un bel canestro"},
      {EventTwoMade, 8, "Fantastico canestro di %s"},
      {EventFreeThrows1Of2, 3, "%s realizza 1 libero su 2"},
      {EventFreeThrows1Of2, 4, "1 su 2 dalla lunetta per %s "},
      {EventFreeThrows2Of2, 4, "2 su 2 ai liberi per %s"},
      {EventFreeThrows2Of2, 5, "%s segna entrambi i liberi "},
      {EventFreeThrows0Of3, 9, "0/3 dalla lunetta per %s "},
      {EventFreeThrows0Of2, 5, "%s sbaglia entrambi i liberi "},
      {EventFreeThrows1Of3, 7, "%s, solo 1/3 dalla lunetta"},
      {EventBlock, 6, "%s d\xE0 una stoppata incredibile"},
      {EventInjury, 9, "Si \xE8 infortunato %s"},
      {EventThreePlusFreeThrowMade, 0, "Bomba e libero realizzato per %s"},
      {EventTimeout, 9, "Time out chiesto da %s"},
      {EventFouledOut, 2, "Quinto fallo di %s, deve lasciare il campo"},
      {EventInjuredOut, 7, "%s \xE8 infortunato, deve lasciare il campo"},
  };
  for (const Case& c : cases) EXPECT_STREQ(CommentaryPhrasing(c.code, c.m), c.text) << c.code << " m " << c.m;

  const int frames[kCommentaryEvents] = {1,  2,  3,  3,  2,  3,  3,  3,  4,  4,  5,  6,  7,  8, 9,
                                         10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 14, 1};
  for (int code = 0; code < kCommentaryEvents; ++code)
    EXPECT_EQ(CommentaryIconFrame(code), frames[code]) << code;
  EXPECT_EQ(MatchTimeText(545), "09:05");
  EXPECT_EQ(MatchTimeText(2530), "42:10");
  EXPECT_EQ(MatchTimeText(0), "00:00");
}

TEST_F(LiveMatchTest, PostCommentaryWritesTheRowAndTheCounters) {
  StartMatch(1, 2);
  g_CurrentPlay = PlayTransition;
  g_MatchClock = 545;
  g_MatchScore[0] = 12;
  g_MatchScore[1] = 9;
  SeedWhere(1, [](const std::vector<int>& d) { return d[0] % 10 == 9; });
  PostCommentary(EventThreePlusFreeThrowMade, 0, 3);
  PostCommentary(EventSteal, 1, 0);
  const auto rows =
      Rows("SELECT Id,IdEvento,IdProtagonista,IdSchema,IdSq,Evento,Punteggio,Tempo FROM Log ORDER BY Id");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "26", "3", "3", "0", "Bomba e libero realizzato per C104",
                                               "12-9", "09:05"}));
  EXPECT_EQ(rows[1][0], "2");
  EXPECT_EQ(g_MatchLogRecord.Id, 2) << "the record holds the row just written";
  const PlayCounterRow& c = g_PlayCounters[0][PlayTransition];
  EXPECT_EQ(c, (PlayCounterRow{4, 1, 1, 0, 0, 1, 1, 0, 0}));
}

TEST_F(LiveMatchTest, InjuryLeavesNobodyBelowFiveAvailable) {
  StartMatch(1, 2);
  g_RosterCount[0] = 5;
  g_RosterCount[1] = 5;
  GameSrand(1);
  ApplyInMatchInjury();
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Infermeria"), 1);
  EXPECT_TRUE(LogCodes().empty());
}

TEST_F(LiveMatchTest, AKnockTakesAManagersPlayerOffAndTellsHisManager) {
  g_ManagerTeam[1] = 1;
  DbExecute(
      "INSERT INTO StatoGiocatori(IdGiocatore,FormaFisica,Attivo,Utente) SELECT IdGiocatore,90,-1,1 "
      "FROM Giocatori WHERE IdSquadra=1");
  StartMatch(1, 2);
  SeedWhere(2, [](const std::vector<int>& d) { return d[0] % 2 == 0 && d[1] % 50 <= 30; });
  ApplyInMatchInjury();
  const auto row = Rows(
      "SELECT IdGiocatore,Archiviato,DataInizio=DataFine,FormaFisica FROM Infermeria WHERE "
      "IdInfermeria=2");
  ASSERT_EQ(row.size(), 1u);
  const std::string victim = row[0][0];
  EXPECT_EQ(row[0][1], "-1") << "a knock is archived at once";
  EXPECT_EQ(row[0][2], "1");
  EXPECT_EQ(row[0][3], "60");
  EXPECT_EQ(Int("SELECT Attivo FROM StatoGiocatori WHERE IdGiocatore=" + victim), -1);
  EXPECT_EQ(Int("SELECT Scelto FROM Giocatori WHERE IdGiocatore=" + victim), 0);
  const auto news = Rows("SELECT Utente,TipoNews,Gruppo,Oggetto,IdGiocatore1 FROM News");
  ASSERT_EQ(news.size(), 1u);
  EXPECT_EQ(news[0],
            (std::vector<std::string>{"1", "2", "200", "C" + victim + " ha avuto un infortunio.", victim}));
  EXPECT_EQ(g_RosterCount[0], 9);
  EXPECT_EQ(AllOnCourtAvailable(0), 0) << "he still leaves the match";
  EXPECT_EQ(LogCodes(), (std::vector<int>{EventInjury, EventInjuredOut})) << "the manager makes the change";
}

TEST_F(LiveMatchTest, TheComputerReplacesItsInjuredPlayerAtOnce) {
  StartMatch(1, 2);
  SeedWhere(2, [](const std::vector<int>& d) { return d[0] % 2 == 1 && d[1] % 50 > 30; });
  ApplyInMatchInjury();
  EXPECT_EQ(Int("SELECT Archiviato FROM Infermeria WHERE IdInfermeria=2"), 0);
  EXPECT_EQ(Int("SELECT DataPrevisione-DataInizio FROM Infermeria WHERE IdInfermeria=2"), 50);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM News"), 0);
  EXPECT_EQ(LogCodes(), (std::vector<int>{EventInjury, EventSubstitution}));
  EXPECT_EQ(AllOnCourtAvailable(1), 1);
}

// The live screen's widgets the engine writes into, without pictures.
struct FakeLiveScreen {
  GuiContainer layer;
  GuiContainer* saved = g_ScreenLayer;
  FakeLiveScreen() {
    for (int k = 0; k < 17; ++k) layer.AddLabel(new Label);
    for (int k = 0; k < 3; ++k) {
      auto* strip = new IconStrip;
      for (int i = 0; i < 11; ++i) strip->AddIcon(0, 0, 1, true);
      layer.AddIconStrip(strip);
    }
    for (int k = 0; k < 4; ++k) layer.AddListBox(new ListBox);
    for (int k = 0; k < 17; ++k) layer.AddButton(new Button);
    auto* timer = new IntervalTimer;
    timer->callback = PlayLiveSecond;
    layer.AddTimer(timer);
    g_ScreenLayer = &layer;
  }
  ~FakeLiveScreen() { g_ScreenLayer = saved; }
  std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (int j = 0; j < kLiveCommentaryLines; ++j)
      out.push_back(layer.FindLabel(LiveLabelFirstText + j)->text);
    return out;
  }
};

TEST_F(LiveMatchTest, CommentaryPanelShowsFiveRowsAndScrolls) {
  FakeLiveScreen screen;
  StartMatch(1, 2);
  ASSERT_EQ(LiveScreenLayer(), &screen.layer);
  PostCommentary(EventSubstitution, 0, 0);
  PostCommentary(EventFoul, 1, 1);
  EXPECT_EQ(screen.Texts(), (std::vector<std::string>{"Entra in campo C101", "Fallo di C202", "", "", ""}));
  const IconStrip* icons = screen.layer.FindIconStrip(LiveStripEvents);
  EXPECT_EQ(icons->iconFrame[1], 14);
  EXPECT_FALSE(icons->iconVisible[2]) << "an empty line hides its icon";
  for (int k = 0; k < 5; ++k) PostCommentary(EventSubstitution, 0, k);  // rows 3..7
  EXPECT_EQ(screen.Texts()[4], "Entra in campo C105");
  struct Step {
    int direction;
    int topId;
  };
  for (const Step& step : {Step{1, 1}, Step{1, 0}, Step{1, 0}, Step{2, 1}, Step{2, 2}, Step{2, 2}}) {
    ScrollCommentary(step.direction);
    EXPECT_EQ(g_CommentaryTopId, step.topId) << "direction " << step.direction;
    EXPECT_EQ(screen.layer.FindLabel(LiveLabelFirstTime)->text, "00:00");
  }
  EXPECT_EQ(screen.Texts(),
            (std::vector<std::string>{"Entra in campo C101", "Entra in campo C102", "Entra in campo C103",
                                      "Entra in campo C104", "Entra in campo C105"}));

  StartMatchTimer();
  EXPECT_TRUE(screen.layer.FindTimer(LiveTimerMatch)->running);
  RefreshOnCourtList(0);
  EXPECT_STREQ(screen.layer.FindListBox(LiveListHomeCourt)->cells[4][1], "C105 N.");
  EXPECT_STREQ(screen.layer.FindListBox(LiveListHomeCourt)->cells[4][2], "C");
  StopMatchTimer();
}

// Every stop resumed, up to the end or to the given second.
void PlayToTheEnd(int until = 20000) {
  for (int ticks = 0; !LiveMatchOver() && g_MatchClock < until && ticks < 20000; ++ticks) {
    ResumePlay();
    LiveMatchTick();
  }
}

// The computer's coach gives his starters their usual 30 minutes and his
// bench its 10, plays his centre, and uses his bench: over a pinned batch of
// whole matches against a manager who makes no change of his own.
TEST_F(LiveMatchTest, TheComputersCoachPlaysEachManHisUsualMinutes) {
  DbExecute("UPDATE Giocatori SET Fatica=85");  // a league player's stamina
  double topFive = 0;
  const int matches = 4;
  for (int m = 0; m < matches; ++m) {
    GameSrand(40 + m);
    StartMatch(1, 2);
    PlayToTheEnd();
    ASSERT_TRUE(LiveMatchOver());
    int minutes[kMatchRosterRows];
    int used = 0;
    for (int i = 0; i < kMatchRosterRows; ++i) {
      minutes[i] = g_MatchStats[1][i][BoxMin];
      used += minutes[i] > 0;
    }
    std::sort(minutes, minutes + kMatchRosterRows, [](int a, int b) { return a > b; });
    for (int i = 0; i < kOnCourt; ++i) topFive += minutes[i] / double(kOnCourt * matches);
    EXPECT_GE(used, 8) << "match " << m;
    const MatchStatRow& centre = g_MatchStats[1][g_StartingFive[1][kOnCourt - 1]];
    if (centre[BoxFalliF] < 4 && g_MatchRatings[1][g_StartingFive[1][kOnCourt - 1]][RatingAvailable] != 0) {
      EXPECT_GE(centre[BoxMin], 14) << "match " << m << ": a healthy centre out of foul trouble plays";
    }
    ResetLiveMatch();
    DbExecute("DELETE FROM Infermeria WHERE IdInfermeria>1");
    ResetGlobals();
  }
  EXPECT_GE(topFive, 28);
  EXPECT_LE(topFive, 34);
}

// Players play their roles: with a league's ratings by role, over a pinned
// batch of twenty whole matches, a centre takes more than 1.8 times the rebounds of
// a point guard in his minutes and three times his blocks, and the point
// guard gives twice the centre's assists. The starting point guard is his
// side's third-best player, not its first, whose share of the shots would
// leave him few balls to pass.
TEST_F(LiveMatchTest, PlayersPlayTheirRoles) {
  DbExecute("UPDATE Giocatori SET Generale=76 WHERE Ruolo=1 AND Titolare=1");
  DbExecute("UPDATE Giocatori SET RD=57, RO=57, ST=57, Ass=82 WHERE Ruolo=1");
  DbExecute("UPDATE Giocatori SET RD=76, RO=72, ST=80, Ass=60 WHERE Ruolo=5");
  double rebounds[6] = {}, blocks[6] = {}, assists[6] = {}, minutes[6] = {};
  for (int m = 0; m < 20; ++m) {
    GameSrand(60 + m);
    StartMatch(1, 2);
    PlayToTheEnd();
    for (int t = 0; t < kMatchTeams; ++t) {
      for (int i = 0; i < kMatchRosterRows; ++i) {
        const int role = g_MatchRatings[t][i][RatingRuolo];
        const MatchStatRow& s = g_MatchStats[t][i];
        rebounds[role] += s[BoxRD] + s[BoxRO];
        blocks[role] += s[BoxST];
        assists[role] += s[BoxAss];
        minutes[role] += s[BoxMin];
      }
    }
    ResetLiveMatch();
    DbExecute("DELETE FROM Infermeria WHERE IdInfermeria>1");
    ResetGlobals();
  }
  const auto per40 = [&](const double* counter, int role) { return 40 * counter[role] / minutes[role]; };
  EXPECT_GE(per40(rebounds, 5), 1.8 * per40(rebounds, 1));
  EXPECT_GE(per40(blocks, 5), 3 * per40(blocks, 1));
  EXPECT_GE(per40(assists, 1), 2 * per40(assists, 5));
}

// A player who has just fouled out waits for his change: the free throws'
// rebound, like every other ball, goes to one of the four still playing.
TEST_F(LiveMatchTest, AFouledOutPlayerNeverRebounds) {
  int fouledOut = 0;
  for (unsigned seed = 1; seed <= 20; ++seed) {
    StartMatch(1, 2);
    g_InjuryDone = true;
    g_PossessionTeam = 1;
    g_PossessionLength = 10;
    g_PossessionCountdown = 1;
    g_TeamFouls[0] = 5;  // every foul gives free throws
    SetOnCourt(0, RatingFalli, {50, 50, 3000, 50, 50});
    SetOnCourt(0, RatingRD, {60, 60, 5000, 60, 60});
    SetOnCourt(1, RatingTL, {-147, -147, -147, -147, -147});  // every free throw missed
    const int fouler = g_OnCourt[0][2];
    g_MatchStats[0][fouler][BoxFalliF] = 4;
    GameSrand(seed);
    ResumePlay();
    LiveMatchTick();
    if (g_MatchStats[0][fouler][BoxFalliF] == kFoulOut) {
      ++fouledOut;
      EXPECT_EQ(g_MatchStats[0][fouler][BoxRD], 0) << "seed " << seed;
    }
    ResetLiveMatch();
    ResetGlobals();
  }
  EXPECT_GT(fouledOut, 10);
}

TEST_F(LiveMatchTest, AnInjuryOnTheLastSecondEndsTheGameWithFortyMinutesForAStarter) {
  GameSrand(21);
  StartMatch(1, 2);
  g_InjuryDone = true;
  PlayToTheEnd(kRegulationEnd - 1);
  ASSERT_EQ(g_MatchClock, kRegulationEnd - 1);
  if (g_MatchScore[0] == g_MatchScore[1]) ++g_MatchScore[0];  // a level score would go to overtime
  g_InjuryDone = false;
  ResumePlay();
  SeedWhere(2, [](const std::vector<int>& d) { return d[0] % 800 != 0 && d[1] % 3000 == 0; });
  LiveMatchTick();
  EXPECT_TRUE(g_InjuryDone);
  EXPECT_EQ(g_MatchClock, kRegulationEnd);
  ASSERT_TRUE(LiveMatchOver());
  SumTeamMatchStats();
  int longest = 0;
  for (const MatchStatRow& s : g_MatchStats[0]) longest = std::max(longest, s[BoxMin]);
  EXPECT_EQ(longest, 40) << "the manager's side makes no change of its own";
  for (int t = 0; t < kMatchTeams; ++t) EXPECT_EQ(g_MatchTeamTotals[t][BoxMin], 5 * 40) << "team " << t;
}

TEST_F(LiveMatchTest, ABasketIsAssistedByATeammateWhoPasses) {
  StartMatch(1, 2);
  const MatchStatRow before = g_MatchStats[0][g_OnCourt[0][3]];
  // The shooter's own passing counts for nothing.
  SetOnCourt(0, RatingAss, {99, 0, 0, 0, 0});
  for (int k = 0; k < 50; ++k) CreditAssist(0, 0);
  for (int k = 0; k < kOnCourt; ++k) EXPECT_EQ(g_MatchStats[0][g_OnCourt[0][k]][BoxAss], 0) << "slot " << k;
  // Only slot 3 passes: 99 / 4 / 2 + 25, a chance of 37 in 100.
  SetOnCourt(0, RatingAss, {0, 0, 0, 99, 0});
  SeedWhere(1, [](const std::vector<int>& d) { return d[0] % 100 == 37; });
  CreditAssist(0, 0);
  EXPECT_EQ(g_MatchStats[0][g_OnCourt[0][3]][BoxAss], 0);
  SeedWhere(1, [](const std::vector<int>& d) { return d[0] % 100 == 36; });
  CreditAssist(0, 0);
  EXPECT_EQ(g_MatchStats[0][g_OnCourt[0][3]][BoxAss], 1);
  EXPECT_EQ(g_MatchStats[0][g_OnCourt[0][3]][BoxVal], before[BoxVal] + 1);
}

TEST_F(LiveMatchTest, WholeMatchesAddUp) {
  std::vector<std::vector<std::string>> firstLog;
  for (int run = 0; run < 2; ++run) {
    GameSrand(21);
    StartMatch(1, 2);
    PlayToTheEnd();
    ASSERT_TRUE(LiveMatchOver());
    EXPECT_NE(g_MatchScore[0], g_MatchScore[1]);
    const auto log =
        Rows("SELECT Id,IdEvento,IdProtagonista,Evento,Punteggio,IdSq,Tempo FROM Log ORDER BY Id");
    if (run == 0) firstLog = log;
    EXPECT_EQ(log, firstLog) << "one seed, one match";

    SumTeamMatchStats();
    for (int t = 0; t < kMatchTeams; ++t) {
      for (int i = 0; i < kMatchRosterRows; ++i) {
        const MatchStatRow& s = g_MatchStats[t][i];
        EXPECT_EQ(s[BoxPunti], 2 * s[BoxT2F] + 3 * s[BoxT3F] + s[BoxTLF]) << "team " << t << " row " << i;
      }
      EXPECT_EQ(g_MatchTeamTotals[t][BoxPunti], g_MatchScore[t]);
      int counted = 0;
      for (const PlayCounterRow& play : g_PlayCounters[t]) counted += play[CounterPoints];
      EXPECT_EQ(counted, g_MatchScore[t]) << "team " << t;
      EXPECT_EQ(g_MatchTeamTotals[t][BoxMin], kOnCourt * g_MatchEndTime / 60) << "team " << t;
      EXPECT_GT(g_MatchTeamTotals[t][BoxAss], 0) << "team " << t;
      EXPECT_LE(g_MatchTeamTotals[t][BoxAss], g_MatchTeamTotals[t][BoxT2F] + g_MatchTeamTotals[t][BoxT3F])
          << "team " << t << ": at most one assist a basket";
    }

    // Every row shows the score after its event: a field goal's with the basket.
    int score[2] = {0, 0};
    const int fieldGoal[kCommentaryEvents] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 3, 0,
                                              0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0};
    const int freeThrows[kCommentaryEvents] = {0, 0, 1, 2, 0, 1, 2, 3, 3, 2, 0, 0, 0, 0,
                                               0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4};
    for (const auto& row : log) {
      const int code = std::stoi(row[1]);
      const int team = std::stoi(row[5]);
      score[team] += freeThrows[code] + fieldGoal[code];
      EXPECT_EQ(row[4], std::to_string(score[0]) + "-" + std::to_string(score[1])) << "row " << row[0];
    }
    EXPECT_EQ(score[0], g_MatchScore[0]);
    EXPECT_EQ(score[1], g_MatchScore[1]);
    ResetLiveMatch();
    EXPECT_EQ(Int("SELECT COUNT(*) FROM Log"), 0);
    DbExecute("DELETE FROM Infermeria WHERE IdInfermeria>1");
  }
}

TEST_F(LiveMatchTest, AssistsGoIntoTheSeasonRow) {
  GameSrand(21);
  StartMatch(1, 2);
  PlayToTheEnd();
  ASSERT_TRUE(LiveMatchOver());
  SumTeamMatchStats();
  g_MatchCompetition = 1;
  RecordLiveMatch(1, 2, 1, 1, 1);
  int assists = 0;
  for (int t = 0; t < kMatchTeams; ++t) {
    for (int i = 0; i < kMatchRosterRows; ++i) {
      const MatchStatRow& s = g_MatchStats[t][i];
      const std::string where = " FROM StatCampionato WHERE NGioc=" + std::to_string(s[0]);
      EXPECT_EQ(Int("SELECT Ass" + where), s[BoxAss]) << "team " << t << " row " << i;
      EXPECT_EQ(Int("SELECT Val" + where), s[BoxVal]) << "team " << t << " row " << i;
      assists += s[BoxAss];
    }
  }
  EXPECT_GT(assists, 0);
}

}  // namespace

// How often a basket, a foul, a block and a rebound come and how long a set
// play lasts, on the draw that decides them.
TEST_F(LiveMatchTest, APossessionsDrawsComeAsInARealGame) {
  enum Formula { Foul, Block, SetPlayLength, FreeThrow, Rebound };
  struct Case {
    const char* what;
    Formula formula;
    int kind, draw, expected;
  };
  const Case cases[] = {
      // Rebound: the draw is the defender's RD against an RO of 60.
      {"a defender of 80 has an edge of 20 points", Rebound, 0, 80, 20},
      {"one of 45 is 15 behind", Rebound, 0, 45, -15},
      {"a drive is fouled on 29 in 80", Foul, ShotPenetration, 29, 1},
      {"but not on 30", Foul, ShotPenetration, 30, 0},
      {"a two on 14", Foul, ShotTwo, 14, 1},
      {"but not on 15", Foul, ShotTwo, 15, 0},
      {"a three on 2", Foul, ShotThree, 2, 1},
      {"but not on 3", Foul, ShotThree, 3, 0},
      {"blockers of 90 block on 39 in 440", Block, 0, 39, 1},
      {"but not on 40", Block, 0, 40, 0},
      {"a set play lasts 15 s at the least", SetPlayLength, 0, 0, 15},
      {"and 19 s at the most", SetPlayLength, 0, 4, 19},
      {"a shooter of 80 makes his and-one on 74", FreeThrow, 0, 74, 3},
      {"but not on 75", FreeThrow, 0, 75, 2},
  };
  for (const Case& c : cases) {
    StartMatch(1, 2);
    SetOnCourt(1, RatingFalli, {50, 50, 50, 50, 50});
    SetOnCourt(1, RatingST, {90, 90, 90, 90, 90});
    for (int t = 0; t < kMatchTeams; ++t) std::fill_n(g_OnCourtModifier[t], kOnCourt, 0);
    switch (c.formula) {
      case Rebound:
        SetOnCourt(0, RatingRO, {60, 60, 60, 60, 60});
        SetOnCourt(1, RatingRD, {c.draw, c.draw, c.draw, c.draw, c.draw});
        EXPECT_EQ(ReboundEdge(0, 2), c.expected) << c.what;
        break;
      case Foul:
        SeedWhere(1, [&](const std::vector<int>& d) { return d[0] % 80 == c.draw; });
        EXPECT_EQ(ResolveFoul(0, c.kind, 2) != FoulNone, c.expected != 0) << c.what;
        break;
      case Block:
        SeedWhere(1, [&](const std::vector<int>& d) { return d[0] % 440 == c.draw; });
        EXPECT_EQ(RollBlock(1), c.expected != 0) << c.what;
        break;
      case SetPlayLength:
        SeedWhere(3, [&](const std::vector<int>& d) { return d[0] % 91 == 0 && d[2] % 5 == c.draw; });
        EXPECT_EQ(StartPossession(0), c.expected) << c.what;
        break;
      case FreeThrow:
        SetOnCourt(0, RatingTL, {80, 80, 80, 80, 80});
        SetOnCourt(0, RatingAss, {0, 0, 0, 0, 0});
        // The foul's line and the assist take a draw each before the free throw.
        SeedWhere(6, [&](const std::vector<int>& d) {
          return d[0] % 80 == 0 && d[2] % 40 == 2 && d[5] % 100 == c.draw;
        });
        ResolveFoul(0, ShotTwo, 2);
        EXPECT_EQ(g_MatchScore[0], c.expected) << c.what;
        break;
    }
    ResetLiveMatch();
  }
}

// A drive's and a two's chance rise half a point a rating point, a three's
// and a free throw's a third of a point, so the second divisions' shooters,
// a dozen points below the first divisions', still make their shots about as
// often as in a real game and the first divisions' shoot no hotter than a
// real league: the roll a basket needs to be under, between sides of one
// strength.
TEST_F(LiveMatchTest, AShotsChanceRisesWithTheShootersRating) {
  struct Case {
    int kind, rating, expected;
  };
  const Case cases[] = {
      {ShotPenetration, 55, 47}, {ShotPenetration, 70, 55}, {ShotPenetration, 85, 62}, {ShotTwo, 55, 26},
      {ShotTwo, 70, 33},         {ShotTwo, 85, 41},         {ShotThree, 55, 24},       {ShotThree, 70, 29},
      {ShotThree, 85, 34},       {kFreeThrow, 55, 67},      {kFreeThrow, 70, 72},      {kFreeThrow, 85, 77},
  };
  StartMatch(1, 2);
  std::fill_n(g_OnCourtModifier[0], kOnCourt, 0);
  for (const Case& c : cases) {
    if (c.kind == kFreeThrow) {
      EXPECT_EQ(FreeThrowThreshold(c.rating), c.expected) << "free throw of " << c.rating;
      continue;
    }
    const int column = c.kind == ShotThree ? RatingT3 : c.kind == ShotTwo ? RatingT2 : RatingCoff;
    const int loaded = c.kind == ShotThree ? c.rating - kRatingT3Offset
                       : c.kind == ShotTwo ? c.rating - kRatingT2Offset
                                           : c.rating;
    SetOnCourt(0, column, {loaded, loaded, loaded, loaded, loaded});
    EXPECT_EQ(ShotThreshold(0, c.kind, 2), c.expected) << "kind " << c.kind << " of " << c.rating;
  }
}

// Half-way through a possession the ball is lost on a draw of 0: one time in
// two to a steal, else out of bounds, a loss for the side alone.
TEST_F(LiveMatchTest, ALostBallIsNotAlwaysStolen) {
  const struct { int shareDraw, event, steals; } cases[] = {{54, EventSteal, 1}, {55, EventTurnover, 0}};
  for (const auto& c : cases) {
    StartMatch(1, 2);
    g_InjuryDone = true;
    g_PossessionLength = 10;
    g_PossessionCountdown = 6;
    SeedWhere(4, [&](const std::vector<int>& d) {
      return d[0] % 800 != 0 && d[1] % 100 == 0 && d[3] % 100 == c.shareDraw;
    });
    LiveMatchTick();
    EXPECT_EQ(LogCodes(), std::vector<int>{c.event});
    EXPECT_EQ(g_PossessionTeam, 1);
    SumTeamMatchStats();
    EXPECT_EQ(g_MatchTeamTotals[0][BoxPer], 1);
    EXPECT_EQ(g_MatchTeamTotals[1][BoxRec], c.steals);
    ResetLiveMatch();
  }
}

// A manager who only watches the team's side: it changes a player only when
// one must leave, with the first available bench player, and he resumes every
// stop.
static void WatchToTheEnd(int team) {
  for (int ticks = 0; !LiveMatchOver() && ticks < 20000; ++ticks) {
    for (int k = 0; k < kOnCourt; ++k) {
      if (g_MatchRatings[team][g_OnCourt[team][k]][RatingAvailable] != 0) continue;
      for (int& row : g_Bench[team]) {
        if (row < 0 || g_MatchRatings[team][row][RatingAvailable] == 0) continue;
        std::swap(row, g_OnCourt[team][k]);
        break;
      }
    }
    if (!MatchTimerRunning()) {
      StartMatchTimer();
      ComputeOnCourtModifiers();
    }
    LiveMatchTick();
  }
}

// A match watched by its manager has a box score a fan believes, in every
// game of a pinned batch: each side takes 22 rebounds or more, blocks 9 shots
// or fewer, and the computer plays its centre 18 to 36 minutes unless he
// fouls out or is hurt. The scene: both fives rebound and block as a league's
// starting fives do (the watched side's, who stay on court, are made
// rebounders of 80, the computer's are rated 75-87; the big men block, the
// guards seldom). A side takes some 38 boards a game in this scene, and over
// seeds 1 to 60 no side takes fewer than 26 or blocks more than 6 shots.
TEST_F(LiveMatchTest, AMatchWatchedByItsManagerHasATrueBoxScore) {
  constexpr unsigned kMatches = 20;
  DbExecute("UPDATE Giocatori SET RD=80, RO=80 WHERE IdSquadra=1 AND Titolare>0");
  DbExecute(
      "UPDATE Giocatori SET ST=CASE Ruolo WHEN 5 THEN 80 WHEN 4 THEN 72 ELSE 60 END WHERE IdSquadra<=2");
  for (unsigned seed = 1; seed <= kMatches; ++seed) {
    GameSrand(seed);
    StartMatch(1, 2);
    WatchToTheEnd(0);
    ASSERT_TRUE(LiveMatchOver()) << seed;
    SumTeamMatchStats();
    for (int t = 0; t < kMatchTeams; ++t) {
      EXPECT_GE(g_MatchTeamTotals[t][BoxRD] + g_MatchTeamTotals[t][BoxRO], 22)
          << "seed " << seed << " team " << t;
      EXPECT_LE(g_MatchTeamTotals[t][BoxST], 9) << "seed " << seed << " team " << t;
    }
    const int centreRow = g_StartingFive[1][kOnCourt - 1];
    const int centreMinutes = g_MatchStats[1][centreRow][BoxMin];
    if (g_MatchRatings[1][centreRow][RatingAvailable] != 0) {
      EXPECT_GE(centreMinutes, 18) << "seed " << seed << ": the computer plays its centre";
    }
    EXPECT_LE(centreMinutes, 36) << "seed " << seed;
    ResetLiveMatch();
  }
}

// The same shooter on the same 2,000 draws against defenders of CDif 40, 50
// and 70: the better they defend, the fewer of his shots go in, and a marker
// holds him as a zone of five like the marker does.
TEST_F(LiveMatchTest, AGoodDefenderMakesAShotHarderInEveryDefence) {
  struct Case {
    int defence, cdif;
  };
  const Case cases[] = {
      {DefenceManToMan, 40}, {DefenceManToMan, 50}, {DefenceManToMan, 70},
      {DefenceZone23, 40},   {DefenceZone23, 50},   {DefenceZone23, 70},
  };
  constexpr int kShots = 2000;
  int made[std::size(cases)] = {};
  StartMatch(1, 2);
  std::fill_n(g_OnCourtModifier[0], kOnCourt, 0);
  SetOnCourt(0, RatingT2, {45, 45, 45, 45, 45});
  for (size_t c = 0; c < std::size(cases); ++c) {
    SetOnCourt(1, RatingCDif, std::vector<int>(kOnCourt, cases[c].cdif));
    g_Defence[1][0] = cases[c].defence;
    g_Defence[1][1] = 0;
    GameSrand(5);
    for (int k = 0; k < kShots; ++k) {
      int roll = SimDraw(100);
      ApplyShotModifiers(roll, 2, 0);
      made[c] += roll < ShotThreshold(0, ShotTwo, 2);
    }
  }
  for (size_t c = 0; c < std::size(cases); c += 3) {
    const char* defence = cases[c].defence == DefenceManToMan ? "man to man" : "zone";
    EXPECT_GT(made[c], made[c + 1]) << defence << ": 40 against 50";
    EXPECT_GT(made[c + 1], made[c + 2]) << defence << ": 50 against 70";
  }
  for (size_t c = 0; c < 3; ++c) EXPECT_EQ(made[c], made[c + 3]) << "CDif " << cases[c].cdif;
}

// The side a manager runs is played as the computer's: between clubs of
// equal rosters of good defenders, over a pinned batch of whole matches (the
// manager at home in half of them), his side, which defends man to man and
// here makes the changes the computer makes, scores about what the
// computer's side scores. The bound is two and a half standard errors of the
// mean difference of 400 games (a game's margin spreads some 13 points): a
// good marker makes the shot harder for both sides alike, so each side's
// shots meet the same roll.
TEST_F(LiveMatchTest, AManagersSideAndAComputerSideOfEqualRostersScoreAlike) {
  DbExecute(
      "UPDATE Giocatori SET TL=70,T2=70,T3=65,RO=70,RD=70,Rec=70,Ass=70,Per=70,ST=70,CDif=80,COff=70,Vel=70,"
      "Fatica=85 WHERE IdSquadra IN (1,2)");
  for (int club = 1; club <= 2; ++club) AutoSelectLineup(club);  // the same minutes and shot shares
  constexpr int kGames = 400;
  double manager = 0, computer = 0;
  for (int m = 0; m < kGames; ++m) {
    const int team = m % 2;
    // The manager's side changed as the computer changes its own.
    const int asComputer = team == 0 ? SidesTeam1Manager : SidesTeam0Manager;
    DbTransaction transaction;
    DbExecute("UPDATE Giocatori SET Scelto=-1 WHERE IdSquadra=?", 1 + team);  // his call-up
    GameSrand(300 + m);
    StartMatch(1, 2, team == 0 ? SidesTeam0Manager : SidesTeam1Manager);
    RefreshDefences(0);  // the computer draws its defence, as at kick-off
    for (int ticks = 0; !LiveMatchOver() && ticks < 20000; ++ticks) {
      for (int k = 0; k < kOnCourt; ++k) {
        if (g_MatchRatings[team][g_OnCourt[team][k]][RatingAvailable] == 0) MakeAiSubstitution(asComputer, k);
      }
      if (!MatchTimerRunning()) {
        StartMatchTimer();
        ComputeOnCourtModifiers();
      }
      const int clock = g_AiSubstitutionClock;
      LiveMatchTick();
      if (g_AiSubstitutionClock < clock) MakeAiSubstitution(asComputer, -1);
    }
    ASSERT_TRUE(LiveMatchOver());
    manager += g_MatchScore[team];
    computer += g_MatchScore[1 - team];
    ResetLiveMatch();
    DbExecute("DELETE FROM Infermeria WHERE IdInfermeria>1");
    ResetGlobals();
  }
  EXPECT_NEAR(manager / kGames, computer / kGames, 1.6);
}

// The shooter is drawn by the shot shares over a common base: the first
// option of a five takes about a quarter of its shots, nobody near half,
// whoever plays beside him (the shares the line-up gives the squad's 1st to
// 5th players, its 1st with its 3rd, 6th, 8th and 10th, five equals).
TEST_F(LiveMatchTest, TheFirstOptionTakesAboutAQuarterOfTheFivesShots) {
  struct Case {
    const char* what;
    std::vector<int> shares;
    double low, high;  // the first slot's share of the draws, in %
  };
  const Case cases[] = {
      {"the squad's five best", {28, 17, 13, 11, 9}, 23, 29},
      {"the star among reserves", {28, 13, 7, 4, 3}, 26, 32},
      {"five equals", {9, 9, 9, 9, 9}, 18, 22},
  };
  constexpr int kDraws = 4000;
  StartMatch(1, 2);
  for (const Case& c : cases) {
    SetOnCourt(0, RatingQT, c.shares);
    GameSrand(7);
    int first = 0;
    for (int k = 0; k < kDraws; ++k) first += PickShooter(0) == 0;
    EXPECT_GE(100.0 * first / kDraws, c.low) << c.what;
    EXPECT_LE(100.0 * first / kDraws, c.high) << c.what;
  }
}

// A side's strength tilts the game: over a pinned batch of whole matches
// between sides alike but for the Generale of their players (the weaker side
// at home in half of them), played at each gap on the same seeds, the weaker
// side wins about half the games at no gap and fewer the wider the gap, by
// margins of a real league; and the computer side's first option (the
// highest shot share) takes no more than 28 % of its attempts.
//
// The bounds follow the rule: a side's field goals go in one point more often
// for each 1.6 points by which its eight best are better, cut toward zero, so
// at gaps 3, 6 and 10 the stronger side's chance is 1, 3 and 6 points up and
// the weaker side's as much down. Some shots the roll cannot turn (blocked
// ones, drives sure to go in), so the weaker side's field-goal share ends
// about 1, 3.3 and 7 points further behind the stronger's than in the same
// games at no gap, not 2, 6 and 12. A point of field goals is some 1.3 points of margin, and with margins
// spread as a league's (about 14 points) the weaker side wins about 46, 37
// and 22 % of the games. Each band is that figure within two and a half
// standard errors of 400 games: 6.25 points for a share of wins, and for the
// paired field-goal gap 0.8, 1.1 and 1.2 points at gaps 3, 6 and 10 (a game's
// gap moves some 6.5, 8.5 and 9.5 points once its two plays part). Without
// the rule every gap replays the games of no gap, with nothing behind, which
// the bands at gaps 3, 6 and 10 refuse.
TEST_F(LiveMatchTest, TheStrongerSideWinsMoreTheWiderTheGap) {
  struct Case {
    int gap;
    double lowWins, highWins;      // the weaker side's wins, in %
    double lowBehind, highBehind;  // its field-goal share behind the stronger's, less at gap 0, in points
  };
  const Case cases[] = {
      {0, 44, 56, 0, 0},
      {3, 40, 52, 0.2, 1.8},
      {6, 31, 43, 2.2, 4.4},
      {10, 16, 28, 5.8, 8.2},
  };
  constexpr int kGames = 400;
  double attempts = 0;
  double firstOption = 0;
  double behindAtNoGap = 0;
  for (const Case& c : cases) {
    int weakerWins = 0;
    double margins = 0;
    double made[2] = {}, tried[2] = {};  // the weaker side's field goals, then the stronger's
    for (int m = 0; m < kGames; ++m) {
      const int weaker = 1 + m % 2;
      DbExecute("UPDATE Giocatori SET Generale=80-IdGiocatore%100-(IdSquadra=?)*? WHERE IdSquadra IN (1,2)",
                weaker, c.gap);
      GameSrand(100 + m);
      StartMatch(1, 2);
      PlayToTheEnd();
      ASSERT_TRUE(LiveMatchOver());
      SumTeamMatchStats();
      const int w = weaker - 1;
      weakerWins += g_MatchScore[w] > g_MatchScore[1 - w];
      margins += std::abs(g_MatchScore[0] - g_MatchScore[1]);
      for (int side = 0; side < kMatchTeams; ++side) {
        const MatchStatRow& box = g_MatchTeamTotals[side == 0 ? w : 1 - w];
        made[side] += box[BoxT2F] + box[BoxT3F];
        tried[side] += box[BoxT2T] + box[BoxT3T];
      }
      int top = 0;
      for (int i = 0; i < kMatchRosterRows; ++i) {
        if (g_MatchRatings[1][i][RatingQT] > g_MatchRatings[1][top][RatingQT]) top = i;
      }
      firstOption += g_MatchStats[1][top][BoxT2T] + g_MatchStats[1][top][BoxT3T];
      attempts += g_MatchTeamTotals[1][BoxT2T] + g_MatchTeamTotals[1][BoxT3T];
      ResetLiveMatch();
      DbExecute("DELETE FROM Infermeria WHERE IdInfermeria>1");
      ResetGlobals();
    }
    const double behind = 100 * (made[1] / tried[1] - made[0] / tried[0]);
    if (c.gap == 0) behindAtNoGap = behind;
    EXPECT_GE(100.0 * weakerWins / kGames, c.lowWins) << "gap " << c.gap;
    EXPECT_LE(100.0 * weakerWins / kGames, c.highWins) << "gap " << c.gap;
    EXPECT_GE(behind - behindAtNoGap, c.lowBehind) << "gap " << c.gap;
    EXPECT_LE(behind - behindAtNoGap, c.highBehind) << "gap " << c.gap;
    EXPECT_GE(margins / kGames, 6) << "gap " << c.gap;
    EXPECT_LE(margins / kGames, 16) << "gap " << c.gap;
  }
  EXPECT_LE(100 * firstOption / attempts, 28);
  EXPECT_GE(100 * firstOption / attempts, 15);
}
