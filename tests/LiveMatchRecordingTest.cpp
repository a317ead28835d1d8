// Recording the live match, leaving it, and the quick simulation of a
// manager's fixture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LiveMatchTestWorld.h"
#include "match/QuickSimManager.h"
#include "db/DbConnection.h"
#include "match/RecordLiveMatch.h"

namespace {

class LiveRecordingTest : public LiveMatchWorld {
 protected:
  void SetUp() override {
    LiveMatchWorld::SetUp();
    g_MatchTeams[0] = 1;
    g_MatchTeams[1] = 2;
    g_MatchScore[0] = 80;
    g_MatchScore[1] = 70;
    g_MatchRound = 3;
    g_MatchPhase = 1;
    g_MatchGroup = 1;
    for (auto& side : g_MatchStats)
      for (MatchStatRow& row : side) row.fill(0);
    g_MatchStats[0][0][0] = 101;
    g_MatchStats[0][0][BoxMin] = 40;
    g_MatchStats[0][0][BoxPunti] = 80;
    g_MatchStats[1][0][0] = 201;
    g_MatchStats[1][0][BoxMin] = 30;
    g_MatchStats[1][0][BoxPunti] = 70;
  }
};

TEST_F(LiveRecordingTest, TheScoreGoesIntoTheFixturesCalendarRow) {
  DbExecute("INSERT INTO CalIta(Ngiornata,Casa,Fuori,Girone,Fase) VALUES(3,1,2,2,1),(3,1,2,1,1)");
  DbExecute("INSERT INTO CalCoppaITA(Ngiornata,Casa,Fuori,Girone,Fase) VALUES(3,1,2,9,1)");
  struct Case {
    const char* what;
    int competition;
    const char* changed;  // the row that gets the score
  };
  const Case cases[] = {
      {"a league fixture is found with its group", 1,
       "SELECT COUNT(*) FROM CalIta WHERE Girone=1 AND PtCasa=80 AND PtFuori=70"},
      {"a cup fixture without", 7, "SELECT COUNT(*) FROM CalCoppaITA WHERE PtCasa=80 AND PtFuori=70"},
  };
  for (const Case& c : cases) {
    g_MatchCompetition = c.competition;
    SumTeamMatchStats();
    RecordLiveMatch(1, 2, c.competition, 3, 1);
    EXPECT_EQ(Int(c.changed), 1) << c.what;
  }
  EXPECT_EQ(Int("SELECT PtCasa FROM CalIta WHERE Girone=2"), 0);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Story WHERE IdSq=1 AND Evento=7 AND Giornata=3"), 1);

  // A national-team code, or a fixture that is not there, writes no score.
  g_MatchCompetition = 15;
  RecordLiveMatch(1, 2, 15, 3, 1);
  g_MatchCompetition = 1;
  g_MatchRound = 4;
  RecordLiveMatch(1, 2, 1, 4, 1);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM CalIta WHERE PtCasa<>0"), 1);
}

TEST_F(LiveRecordingTest, PlayingTimeCountsEitherWay) {
  g_ManagerTeam[1] = 1;
  DbExecute("UPDATE Giocatori SET Minuti=25 WHERE IdGiocatore=101");
  DbExecute(
      "INSERT INTO StatoGiocatori(IdGiocatore,FormaFisica,Morale,Attivo,Problema1,Problema4,Utente) "
      "VALUES(101,90,70,-1,0,30,1)");
  g_MatchCompetition = 1;
  SumTeamMatchStats();
  RecordLiveMatch(1, 2, 1, 3, 1);
  const auto row = Rows("SELECT Problema1,Morale,Problema4 FROM StatoGiocatori WHERE IdGiocatore=101");
  ASSERT_EQ(row.size(), 1u);
  EXPECT_EQ(row[0], (std::vector<std::string>{"7", "68", "20"}));
}

TEST_F(LiveRecordingTest, AFriendlyIsKeptForTheMatchCardOnly) {
  g_MatchCompetition = 0;
  DbExecute("INSERT INTO Log(Id,IdEvento) VALUES(1,10),(2,11)");
  EndLiveMatch();
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Story"), 0);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM StorySq"), 0);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Log"), 0);
  EXPECT_EQ(g_LastMatchScore[0], 80);
  EXPECT_EQ(g_LastMatchScore[1], 70);
  EXPECT_EQ(g_LastMatchPlayerStats[0][0][kSimPlayerIdColumn], 101);
  EXPECT_EQ(g_LastMatchPlayerStats[0][0][0], 0);
  EXPECT_EQ(g_LastMatchPlayerStats[1][0][BoxMin], 30);
  EXPECT_EQ(g_LastMatchTeamStats[0][BoxPunti], 80);
  EXPECT_EQ(g_LastMatchTeamStats[0][kSimPlayerIdColumn], 0);
  EXPECT_FALSE(g_LiveMatchSetUp);
}

// A disk that fills at a write of a live match, during play (the
// play-by-play, an injury) or on leaving it (the result, the statistics, the
// emptied play-by-play): the second or the leaving whose write found no room
// is undone, in the database and in memory, and the match stands still where
// it stood; once there is room it plays on to its end and is recorded once,
// with the score it reached.
TEST_F(LiveMatchWorld, AFullDiskAtAnyWriteOfALiveMatchLeavesItWhole) {
  struct Case {
    const char* what;
    const char* table;  // where the disk fills
    int second;         // during play: the second it fills at; 0 on leaving
    bool injury;        // that second brings an injury
  };
  const Case cases[] = {
      {"the play-by-play", "Log", 700, false},
      {"an injury", "Infermeria", 1000, true},
      // The injury's row is written, then its commentary finds no room.
      {"an injury's commentary", "Log", 1000, true},
      {"the result", "CalIta", 0, false},
      {"the statistics", "StorySq", 0, false},
      {"the play-by-play emptied", "Log", 0, false},
  };
  const auto play = [](int until) {
    for (int ticks = 0; !LiveMatchOver() && g_MatchClock < until && ticks < 20000; ++ticks) {
      ResumePlay();
      PlayWholeSecond();
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DbExecute("DELETE FROM CalIta");
    DbExecute("INSERT INTO CalIta(Ngiornata,Casa,Fuori,Girone,Fase) VALUES(3,1,2,1,1)");
    GameSrand(7);
    StartMatch(1, 2);
    g_MatchCompetition = 1;
    g_MatchRound = 3;
    g_MatchPhase = 1;
    g_MatchGroup = 1;
    g_InjuryDone = true;
    if (c.second > 0) {
      play(c.second);
      if (c.injury) {
        ResumePlay();
        g_InjuryDone = false;
        SeedWhere(2, [](const std::vector<int>& d) { return d[0] % 800 != 0 && d[1] % 3000 == 0; });
      }
      // The seconds go on until one writes to the table.
      DbFillDiskAtTable(c.table);
      LiveMatchMark before{};
      int logRows = 0, infirmary = 0;
      bool full = false;
      for (int ticks = 0; !full && ticks < 100; ++ticks) {
        ResumePlay();
        before = MarkLiveMatch();
        logRows = Int("SELECT COUNT(*) FROM Log");
        infirmary = Int("SELECT COUNT(*) FROM Infermeria");
        try {
          PlayWholeSecond();
        } catch (const DbDiskFull&) {
          full = true;
        }
      }
      DbFillDiskAtTable("");
      ASSERT_TRUE(full);
      EXPECT_EQ(g_MatchClock, before.clock);
      EXPECT_EQ(g_PossessionCountdown, before.possessionCountdown);
      EXPECT_EQ(g_PossessionTeam, before.possessionTeam);
      EXPECT_EQ(g_InjuryDone, before.injuryDone);
      for (int t = 0; t < kMatchTeams; ++t) {
        EXPECT_EQ(g_MatchScore[t], before.score[t]);
        for (int i = 0; i < kMatchStatRows; ++i) EXPECT_EQ(g_MatchStats[t][i], before.stats[t][i]);
        for (int i = 0; i < kMatchRosterRows; ++i) EXPECT_EQ(g_MatchRatings[t][i], before.ratings[t][i]);
      }
      EXPECT_EQ(Int("SELECT COUNT(*) FROM Log"), logRows);
      EXPECT_EQ(Int("SELECT COUNT(*) FROM Infermeria"), infirmary);
      EXPECT_FALSE(MatchTimerRunning()) << "the match stands still";
    }
    play(20000);
    ASSERT_TRUE(LiveMatchOver());
    const int home = g_MatchScore[0], away = g_MatchScore[1];
    // Every possession ended: the score is a whole game's.
    EXPECT_GT(home + away, 100);
    if (c.second == 0) {
      DbFillDiskAtTable(c.table);
      EXPECT_THROW(EndLiveMatch(), DbDiskFull);
      DbFillDiskAtTable("");
      EXPECT_TRUE(g_LiveMatchSetUp && LiveMatchOver()) << "the match stays over, to be left again";
      EXPECT_EQ(Int("SELECT COUNT(*) FROM CalIta WHERE PtCasa+PtFuori>0"), 0);
      EXPECT_EQ(Int("SELECT COUNT(*) FROM StorySq"), 0);
      EXPECT_GT(Int("SELECT COUNT(*) FROM Log"), 0);
    }
    EndLiveMatch();
    EXPECT_EQ(Rows("SELECT PtCasa, PtFuori FROM CalIta"),
              (std::vector<std::vector<std::string>>{{std::to_string(home), std::to_string(away)}}));
    EXPECT_EQ(Rows("SELECT Punti FROM StorySq WHERE Totali=0 AND IdSq=1"),
              (std::vector<std::vector<std::string>>{{std::to_string(home)}}));
    EXPECT_EQ(Int("SELECT COUNT(*) FROM Log"), 0);
    EXPECT_FALSE(g_LiveMatchSetUp);
    DbExecute("DELETE FROM Story");
    DbExecute("DELETE FROM StorySq");
    DbExecute("DELETE FROM Infermeria WHERE IdInfermeria>1");
    ResetGlobals();
  }
}

SimSide SideWithAttempts(int rostered) {
  SimSide side;
  side.rostered = rostered;
  for (int j = 0; j < rostered; ++j) {
    for (int column : {BoxTLT, BoxT2T, BoxT3T}) SetSimCounter(side, j, column, 1);
  }
  return side;
}

std::vector<int> Attempts(const SimSide& side) {
  std::vector<int> out;
  for (int j = 0; j < 4; ++j) {
    for (int column : {BoxTLT, BoxT2T, BoxT3T}) out.push_back(side.rows[j][column]);
  }
  return out;
}

TEST(ManagerSimSteps, AttemptsFollowTheBallsWon) {
  SimSide home = SideWithAttempts(10);
  SimSide away = SideWithAttempts(10);
  home.totals[BoxRO] = 12;
  home.totals[BoxRec] = 9;
  away.totals[BoxRO] = 10;
  away.totals[BoxRec] = 19;  // d = -8: four attempts each way
  BalanceAttempts(home, away);
  EXPECT_EQ(Attempts(home), (std::vector<int>{0, 1, 1, 1, 0, 1, 1, 1, 0, 0, 1, 1}));
  EXPECT_EQ(Attempts(away), (std::vector<int>{2, 1, 1, 1, 2, 1, 1, 1, 2, 2, 1, 1}));
  EXPECT_EQ(home.totals[BoxTLT] + home.totals[BoxT2T] + home.totals[BoxT3T], 26);
  EXPECT_EQ(away.totals[BoxTLT] + away.totals[BoxT2T] + away.totals[BoxT3T], 34);

  // A short call-up that wins the ball: the rows without a player get nothing.
  SimSide shortHome = SideWithAttempts(2);
  SimSide full = SideWithAttempts(10);
  shortHome.totals[BoxRec] = 8;  // d = 8
  BalanceAttempts(shortHome, full);
  EXPECT_EQ(shortHome.rows[0][BoxTLT], 2);
  EXPECT_EQ(shortHome.rows[1][BoxT2T], 2);
  for (int j = 2; j < kBoxScoreRows; ++j) EXPECT_EQ(shortHome.rows[j], SimStatRow{}) << "row " << j;
  EXPECT_EQ(shortHome.totals[BoxTLT] + shortHome.totals[BoxT2T] + shortHome.totals[BoxT3T], 8);
  EXPECT_EQ(full.totals[BoxTLT] + full.totals[BoxT2T] + full.totals[BoxT3T], 26);
}

// A manager's unwatched fixture draws a row's free throws, twos and threes as
// a computer match does, whatever his drives (QTL): his share of the side's
// QT over its COff (50), half his 30 minutes and his share of its QT (100),
// over 9: 18 free throws. A formula that read his drives would give more at
// a QTL of 50 than at 0, and some 126 at 95.
TEST(ManagerSimSteps, AttemptsAsInAComputerMatch) {
  for (int qtl : {0, 50, 95, 150}) {
    SimSide side;
    side.rostered = 1;
    side.roster[0].qt = side.roster[0].qt2 = side.roster[0].qt3 = 10;
    side.roster[0].qtl = qtl;
    side.sumQT = side.sumQT2 = side.sumQT3 = 10;
    side.sumCoff = 20;
    side.rows[0][BoxMin] = 30;
    SimSide computer = side;
    // The attempts take no draw: both engines start from one seed only so
    // that the rest of the row is drawn alike.
    GameSrand(1);
    DrawManagerCounters(side, 0);
    DrawComputerCounters(computer, 0);
    EXPECT_EQ(side.rows[0][BoxTLT], 18) << "QTL " << qtl;
    for (int column : {BoxTLT, BoxT2T, BoxT3T})
      EXPECT_EQ(side.rows[0][column], computer.rows[0][column]) << "QTL " << qtl << " column " << column;
  }
}

class ManagerSimTest : public LiveMatchWorld {
 protected:
  void SetUp() override {
    LiveMatchWorld::SetUp();
    g_ManagerTeam[1] = 1;
    // Every roll of clubs 1 and 2 hurts a player while the side may lose one.
    DbExecute("UPDATE Giocatori SET Infortuni=0 WHERE IdSquadra IN (1,2)");
    DbExecute(
        "INSERT INTO StatoGiocatori(IdGiocatore,FormaFisica,Morale,Attivo,Problema4,Utente) SELECT "
        "IdGiocatore,60,80,-1,30,1 FROM Giocatori WHERE IdSquadra=1");  // every injury lasts
  }
  static int NewInjuries(int club) {
    return Int(
        "SELECT COUNT(*) FROM Infermeria INNER JOIN Giocatori ON "
        "Giocatori.IdGiocatore=Infermeria.IdGiocatore "
        "WHERE IdInfermeria>1 AND IdSquadra=" +
        std::to_string(club));
  }
};

TEST_F(ManagerSimTest, AManagersPlayerHurtLeavesTheCallUpAndHisManagerIsTold) {
  GameSrand(8);
  int home = 0, away = 0;
  SimulateManagerMatch(1, 2, 1, 1, &home, &away, 3, 1);
  EXPECT_NE(home, away);
  EXPECT_EQ(NewInjuries(1), 1);
  EXPECT_EQ(NewInjuries(2), 1);
  const auto news = Rows("SELECT Utente,Gruppo,IdGiocatore1,Oggetto FROM News");
  ASSERT_EQ(news.size(), 1u) << "the computer's player gets no note";
  const std::string victim = news[0][2];
  EXPECT_EQ(news[0][0], "1");
  EXPECT_EQ(news[0][1], "200");
  EXPECT_EQ(news[0][3], "C" + victim + " ha avuto un infortunio.");
  EXPECT_EQ(Int("SELECT IdSquadra FROM Giocatori WHERE IdGiocatore=" + victim), 1);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=1 AND Scelto<>0"), 9) << "the new call-up";
  EXPECT_EQ(Int("SELECT COUNT(*) FROM StorySq WHERE Totali=0"), 2);
  EXPECT_EQ(Int("SELECT Punti FROM StorySq WHERE Totali=0 AND IdSq=1"), home);
}

TEST_F(ManagerSimTest, TwoPlayersOutProtectTheManagersSide) {
  DbExecute("UPDATE StatoGiocatori SET Attivo=0 WHERE IdGiocatore IN (109,110)");
  GameSrand(8);
  SimSide sides[2];
  PlayManagerMatch(1, 2, 1, sides);
  EXPECT_EQ(NewInjuries(1), 0);
  EXPECT_EQ(NewInjuries(2), 1);
  EXPECT_FALSE(sides[0].injured);
}

TEST_F(ManagerSimTest, WhoPlaysByMode) {
  struct Case {
    int mode;
    int awayRostered;
  };
  for (const Case& c : {Case{0, 3}, Case{1, 6}}) {
    DbExecute("UPDATE Giocatori SET Scelto=-1 WHERE IdSquadra=1");
    SimSide sides[2];
    GameSrand(2);
    PlayManagerMatch(1, 5, c.mode, sides);
    EXPECT_EQ(sides[0].rostered, 10) << "mode " << c.mode;
    EXPECT_EQ(sides[1].rostered, c.awayRostered) << "mode " << c.mode;
    for (int s = 0; s < 2; ++s) {
      int attempts = 0;
      for (const SimStatRow& row : sides[s].rows) attempts += row[BoxTLT] + row[BoxT2T] + row[BoxT3T];
      EXPECT_EQ(attempts, sides[s].totals[BoxTLT] + sides[s].totals[BoxT2T] + sides[s].totals[BoxT3T]);
      EXPECT_EQ(sides[s].totals[BoxFalliS], sides[1 - s].totals[BoxFalliF])
          << "a foul drawn is one committed";
      int drawn = 0;
      for (const SimStatRow& row : sides[s].rows) drawn += row[BoxFalliS];
      EXPECT_EQ(drawn, sides[s].totals[BoxFalliS]);
      for (int j = sides[s].rostered; j < kBoxScoreRows; ++j) EXPECT_EQ(sides[s].rows[j], SimStatRow{}) << j;
    }
  }
}

TEST_F(ManagerSimTest, AFriendlyIsNotRecorded) {
  GameSrand(4);
  int home = 0, away = 0;
  SimulateManagerMatch(1, 2, 0, 1, &home, &away, 0, 0);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Story"), 0);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM StorySq"), 0);
  EXPECT_EQ(g_LastMatchTeamStats[0][BoxPunti], home);
  EXPECT_EQ(g_LastMatchTeamStats[1][BoxPunti], away);
  EXPECT_EQ(g_LastMatchPlayerStats[0][0][kSimPlayerIdColumn], 105);  // starters from slot 5 down
}

}  // namespace
