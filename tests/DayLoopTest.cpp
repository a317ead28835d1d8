// The day loop on a started career: its results, its stops and what each
// day's steps leave behind.

#include <string>

#include "StartedCareerWorld.h"
#include "db/DbConnection.h"
#include "season/DayLoop.h"

namespace {

constexpr int kClub = 3;

class DayLoopTest : public StartedCareerWorld {
 protected:
  void SetUp() override {
    StartedCareerWorld::SetUp();
    StartCareer({kClub});
    QuietInbox();
  }
  static double Day(int d, int m, int y) { return DateSerialFromParts(d, m, y); }
  static int Advance() { return AdvanceDays(); }
  // Every row of every table, as text: what a day undone must leave as it found.
  static std::string WorldDigest() {
    std::string digest;
    for (const auto& table : Rows(
             "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite%' ORDER BY name")) {
      for (const auto& row : Rows("SELECT * FROM " + table[0])) {
        for (const std::string& cell : row) digest += cell + '\t';
        digest += '\n';
      }
    }
    return digest;
  }
  static void BlockingNews() {
    DbExecute("INSERT INTO News(DataNews,Utente,TipoNews,Oggetto,Letta) VALUES(?,1,1,'Risposta',0)",
              g_CurrentDate);
  }
};

TEST_F(DayLoopTest, ResultsAndDates) {
  struct Case {
    const char* name;
    double start;
    const char* setup;
    int result;
    double date;       // after the call
    double committed;  // g_CommitmentsDate after the call
  };
  const double july1 = Day(1, 7, 2002);
  const Case cases[] = {
      {"no game date", 0, "", AdvanceNoGame, 0, Day(1, 6, 2002)},
      {"a manager's game pending", july1,
       "INSERT INTO Impegni_utente(Id,Giornata,Competizione,Fase,Girone,Casa,Fuori) VALUES(1,1,1,1,1,3,4)",
       AdvanceManagerGame, july1, july1},
      {"a phase-start notice first", july1, "INSERT INTO Impegni_utente(Id,Giornata) VALUES(1,0)",
       AdvanceManagerNotice, july1, july1},
      {"seven quiet days", july1, "", AdvanceDaysDone, Day(8, 7, 2002), july1},
      {"the scheduling day stops the call", Day(1, 8, 2002), "", AdvanceDaysDone, Day(3, 8, 2002),
       Day(1, 8, 2002)},
  };
  for (const Case& c : cases) {
    DbExecute("DELETE FROM Impegni_utente");
    if (*c.setup) DbExecute(c.setup);
    g_CurrentDate = c.start;
    g_CommitmentsDate = g_ProcessedDate = Day(1, 6, 2002);
    EXPECT_EQ(Advance(), c.result) << c.name;
    EXPECT_EQ(g_CurrentDate, c.date) << c.name;
    EXPECT_EQ(g_CommitmentsDate, c.committed) << c.name;
    if (c.result == AdvanceManagerGame) {
      EXPECT_EQ(g_ProcessedDate, Day(1, 6, 2002)) << c.name;
    }
  }
}

TEST_F(DayLoopTest, TheSchedulingDaySkipsItsRecovery) {
  const int player = Int("SELECT min(IdGiocatore) FROM Giocatori WHERE IdSquadra=3");
  DbExecute(
      "INSERT INTO Infermeria(IdInfermeria,IdInfortunio,IdGiocatore,DataInizio,DataFine,Archiviato) "
      "VALUES(900,1,?,?,?,0)",
      player, Day(20, 7, 2002), Day(3, 8, 2002));
  g_CurrentDate = Day(2, 8, 2002);
  EXPECT_EQ(Advance(), AdvanceDaysDone);
  EXPECT_EQ(g_CurrentDate, Day(3, 8, 2002));
  EXPECT_EQ(Int("SELECT Archiviato FROM Infermeria WHERE IdInfermeria=900"), 0);
  EXPECT_EQ(Advance(), AdvanceDaysDone);
  EXPECT_NE(Int("SELECT Archiviato FROM Infermeria WHERE IdInfermeria=900"), 0) << "healed on the next call";
}

TEST_F(DayLoopTest, WhichNewsBlocks) {
  struct Case {
    int step, kind, read;
    bool blocks;
  };
  const Case cases[] = {{0, 1, 0, true}, {0, 2, 0, false}, {1, 2, 0, true},  {2, 2, 0, true},
                        {2, 3, 0, true}, {2, 0, 0, false}, {2, 1, -1, false}};
  for (const Case& c : cases) {
    DbExecute("DELETE FROM News");
    DbExecute("INSERT INTO News(DataNews,Utente,TipoNews,Letta) VALUES(?,1,?,?)", g_CurrentDate, c.kind,
              c.read);
    g_OptSimStep = c.step;
    EXPECT_EQ(HasBlockingNews(), c.blocks)
        << "StepSim " << c.step << " kind " << c.kind << " read " << c.read;
  }
}

TEST_F(DayLoopTest, BlockingNewsStopsAfterTheDayAndOldNewsGoes) {
  // The day reached is 2 July: news of 120 days before it goes, of 119 stays.
  const double reached = Day(2, 7, 2002);
  DbExecute(
      "INSERT INTO News(DataNews,Utente,TipoNews,Oggetto,Letta) "
      "VALUES(?,1,2,'vecchia',-1),(?,1,2,'quasi',-1)",
      reached - 120, reached - 119);
  BlockingNews();
  EXPECT_EQ(Advance(), AdvanceDaysDone);
  EXPECT_EQ(g_CurrentDate, reached);
  EXPECT_EQ(Int("SELECT count(*) FROM News WHERE Oggetto='vecchia'"), 0);
  EXPECT_EQ(Int("SELECT count(*) FROM News WHERE Oggetto='quasi'"), 1);
}

TEST_F(DayLoopTest, ThirtiethOfJuneRollsTheSeasonOverFirst) {
  g_CurrentDate = Day(30, 6, 2003);
  BlockingNews();
  EXPECT_EQ(Advance(), AdvanceDaysDone);
  EXPECT_EQ(g_CurrentDate, Day(1, 7, 2003));
  EXPECT_EQ(g_SeasonYear, 2003);
  // 1 July's accounts follow the rollover: the new season's yearly rows.
  EXPECT_GT(Int("SELECT count(*) FROM Finanze WHERE Mese=0 AND Anno=2003"), 0);
}

TEST_F(DayLoopTest, ARolloverWithoutRoomIsUndoneAndTheGameStaysOnThirtiethOfJune) {
  g_CurrentDate = Day(30, 6, 2003);
  const std::string before = WorldDigest();
  // The rollover's last step opens the new season's roll of honour.
  DbFillDiskAtTable("Albo");
  EXPECT_EQ(Advance(), AdvanceDiskFull);
  DbFillDiskAtTable("");
  EXPECT_EQ(g_CurrentDate, Day(30, 6, 2003));
  EXPECT_EQ(g_SeasonYear, 2002);
  EXPECT_EQ(WorldDigest(), before);
  // With room, the same day rolls the season over.
  EXPECT_EQ(Advance(), AdvanceDaysDone);
  EXPECT_EQ(g_SeasonYear, 2003);
  EXPECT_EQ(Int("SELECT count(*) FROM Albo WHERE Anno=2003"), 1);
}

TEST_F(DayLoopTest, AMatchdayWithoutRoomIsUndoneAndPlayedOnceThereIsRoom) {
  // The scheduling day (3 August) dates the phases; the Spanish league's
  // first phase starts on its day (a message that blocks stops the call
  // after it).
  g_CurrentDate = Day(1, 8, 2002);
  ASSERT_EQ(Advance(), AdvanceDaysDone);
  ASSERT_EQ(Advance(), AdvanceDaysDone);
  g_CurrentDate = std::stod(Rows("SELECT Data FROM Impegni WHERE Competizione=2 AND Giornata=0")[0][0]);
  BlockingNews();
  ASSERT_EQ(Advance(), AdvanceDaysDone);
  DbExecute("DELETE FROM News WHERE Letta=0");
  // Its first matchday, where the manager does not play.
  const double matchday =
      std::stod(Rows("SELECT min(Data) FROM Impegni WHERE Competizione=2 AND Giornata>0")[0][0]);
  g_CurrentDate = matchday;
  const std::string games =
      "SELECT count(*) FROM CalSpa WHERE Fase=1 AND (Ngiornata, Girone) IN (SELECT Giornata, Girone FROM "
      "Impegni WHERE Competizione=2 AND Giornata>0 AND Data=" +
      std::to_string(matchday) + ")";
  const std::string played = games + " AND PtCasa+PtFuori>0";
  // The day's first write to the news is the purge of old news, once its
  // games are played and the date has moved on: all of it is undone.
  DbFillDiskAtTable("News");
  EXPECT_EQ(Advance(), AdvanceDiskFull);
  DbFillDiskAtTable("");
  EXPECT_EQ(g_CurrentDate, matchday);
  EXPECT_EQ(Int(played), 0);
  // With room the day comes again: its matchday is not skipped.
  EXPECT_EQ(Advance(), AdvanceDaysDone);
  EXPECT_GT(g_CurrentDate, matchday);
  EXPECT_EQ(Int(played), Int(games));
  EXPECT_GT(Int(played), 0);
}

}  // namespace
