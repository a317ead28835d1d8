// Today's matchdays and phase starts, and the managers' pending fixtures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CompetitionWorld.h"
#include "db/RecordsNews.h"
#include "season/ManagerFixtures.h"
#include "season/TodaysRounds.h"

namespace {

// Runs matchdays, phase starts and the managers' fixture lists against a test database, then reads
// the resulting tables back with SQL. Each fixture class adds its own clubs and managers to
// CompetitionWorld, and the tests put games into a calendar table before they call the code under
// test. PlayRound is told its matchday, competition, phase and division directly, while the
// day-driven calls work from Impegni rows and g_CurrentDate, so both must be set first. A score of
// 0-0 in a calendar stands for a game still to be played, which is why many checks only ask
// whether the sum of points is above 0.
constexpr int kGreekLeague = 3;
constexpr int kGreekCup = 9;
constexpr int kEuropeanCup = 13;

// Clubs 1 to 4 of the Greek Serie A1 with ten players each, their yearly
// accounts and arenas; club 1 is the manager's of slot 1 when a test says so.
class RoundsWorld : public CompetitionWorld {
 protected:
  // Standings start at 0 points in division 1, so any points found later come from the round. Each
  // club gets one Finanze row, which lets Gate read a single value.
  void SetUp() override {
    CompetitionWorld::SetUp();
    AddClubs(1, 4, kGreekLeague, 1);
    for (int club = 1; club <= 4; ++club) {
      AddPlayers(club);
      AddStanding("ClaGre", club, 0, 1);
      DbExecute("INSERT INTO Finanze (IdSquadra,Anno,Mese) VALUES (?,2002,0)", club);
      DbExecute("INSERT INTO Impianti (IdSquadra,Capienza) VALUES (?,5000)", club);
    }
  }

  // Ids are club * 100 + k, so club 3 owns 301 to 310 and no two clubs collide. The role formula
  // gives 1 to 5 twice over, and only the first five players get a Titolare number, the rest 0: k
  // = 7 is role 2 with Titolare 0.
  static void AddPlayers(int club) {
    for (int k = 1; k <= 10; ++k) {
      DbExecute(
          "INSERT INTO Giocatori "
          "(IdGiocatore,Nome,Cognome,IdSquadra,Ruolo,Minuti,Titolare,Generale,Potenziale,"
          "Nascita,TL,T2,T3,RO,RD,Rec,Ass,Per,ST,QT,QT2,QT3,QTL,Infortuni) VALUES "
          "(?,'Nome','Cognome',?,?,20,?,60,5,20000,60,60,60,60,60,60,60,60,60,60,60,60,60,60)",
          club * 100 + k, club, (k - 1) % 5 + 1, k <= 5 ? k : 0);
    }
  }

  // Adds both ticket columns, so a booking in either one shows and 0 means that neither was
  // touched.
  static int Gate(int club) {
    return Int("SELECT INBigliettiCamp+INBigliettiCoppa FROM Finanze WHERE IdSquadra=" +
               std::to_string(club));
  }
};

TEST_F(RoundsWorld, AManagersGameKeepsItsResultAndCountsInTheStandings) {
  ManagerCoaches(1, kGreekLeague, 1);
  // This score is recorded before the round runs; the 0-0 game below is the one left for the round
  // to play.
  AddGame("CalGre", 1, 1, 2, 80, 70, 1, 1);
  AddGame("CalGre", 1, 3, 4, 0, 0, 1, 1);
  ASSERT_EQ(PlayRound(1, kGreekLeague, 1, 1), 1);
  // UNION ALL stacks the home and away scores as two rows; a plain UNION would merge them if they
  // were equal.
  EXPECT_EQ(Ints("SELECT PtCasa FROM CalGre WHERE Casa=1 UNION ALL SELECT PtFuori FROM CalGre WHERE Casa=1"),
            (std::vector<int>{80, 70}));
  EXPECT_GT(Int("SELECT PtCasa+PtFuori FROM CalGre WHERE Casa=3"), 0) << "the computer clubs' game is played";
  // The score of clubs 3 and 4 is simulated and not known beforehand, so their expected points are
  // worked out from the calendar: the comparison yields 1 or 0, and doubling it gives the 2 points
  // of a win.
  EXPECT_EQ(Ints("SELECT Punti FROM ClaGre ORDER BY NSquadra"),
            (std::vector<int>{2, 0, Int("SELECT 2*(PtCasa>PtFuori) FROM CalGre WHERE Casa=3"),
                              Int("SELECT 2*(PtFuori>PtCasa) FROM CalGre WHERE Casa=3")}));
  EXPECT_EQ(Int("SELECT Pf FROM ClaGre WHERE NSquadra=1"), 80);
  EXPECT_EQ(Int("SELECT count(*) FROM StorySq WHERE IdSq IN (1,2)"), 0)
      << "a manager's game is not simulated";
  EXPECT_EQ(Gate(1), 0) << "a manager's home game books no round gate money";
  EXPECT_GT(Gate(3), 0);
}

TEST_F(RoundsWorld, AMatchdayOfManagersGamesOnlyIsStillSettled) {
  ManagerCoaches(1, kGreekLeague, 1);
  AddGame("CalGre", 2, 2, 1, 60, 75, 1, 1);
  ASSERT_EQ(PlayRound(2, kGreekLeague, 1, 1), 1);
  // Packs two columns into one number: one away win of 2 points and one game give 2 * 1000 + 1 =
  // 2001.
  EXPECT_EQ(Int("SELECT Punti*1000+Giocate FROM ClaGre WHERE NSquadra=1"), 2001);
  EXPECT_EQ(Int("SELECT Giocate FROM ClaGre WHERE NSquadra=2"), 1);
}

// A manager's game recorded before he left his club on the same day (a day
// undone on a full disk gives him the desk again) is not played again, and
// counts once.
TEST_F(RoundsWorld, AGamePlayedBeforeItsRoundIsNotPlayedAgain) {
  // No manager is assigned in this test, so the recorded score alone has to keep the game from
  // being played again.
  AddGame("CalGre", 1, 1, 2, 80, 70, 1, 1);
  ASSERT_EQ(PlayRound(1, kGreekLeague, 1, 1), 1);
  EXPECT_EQ(Int("SELECT PtCasa*1000+PtFuori FROM CalGre"), 80070);
  EXPECT_EQ(Int("SELECT count(*) FROM StorySq"), 0);
  EXPECT_EQ(Ints("SELECT Punti*1000+Giocate FROM ClaGre WHERE NSquadra IN (1,2) ORDER BY NSquadra"),
            (std::vector<int>{2001, 1}));
}

// A round counts each game it plays on top of what its table holds, in a
// league's division and in a European group alike (there a club's row of
// the next group phase stays as it was): every row then equals the results
// played.
TEST_F(RoundsWorld, ARoundCountsItsGamesOnTopOfTheTable) {
  struct Case {
    const char* name;
    int competition;
    const char *calendar, *table;
    int girone;
  };
  const Case cases[] = {{"league", kGreekLeague, "CalGre", "ClaGre", 1},
                        {"European group", kEuropeanCup, "CalEuro", "ClaEuro", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string table = c.table;
    // SetUp has already filled the league table; without this the clubs would have two rows each
    // and the comparison below would not line up.
    DbExecute("DELETE FROM " + table);
    // These four rows are the table after matchday 1, matching the 80-70 and 64-66 games added
    // below: winners hold 2 points, losers 0.
    AddStanding(c.table, 1, 2, c.girone, 1, 80, 70);
    AddStanding(c.table, 2, 0, c.girone, 1, 70, 80);
    AddStanding(c.table, 3, 0, c.girone, 1, 64, 66);
    AddStanding(c.table, 4, 2, c.girone, 1, 66, 64);
    const bool phases = c.competition == kEuropeanCup;
    if (phases) AddStanding(c.table, 1, 0, c.girone, 2);
    // Limited to phase 1 so that club 1's row of phase 2 keeps 0 games, which the last check of
    // the loop relies on.
    DbExecute("UPDATE " + table + " SET Giocate=1 WHERE Fase=1");
    AddGame(c.calendar, 1, 1, 2, 80, 70, c.girone, 1);
    AddGame(c.calendar, 1, 3, 4, 64, 66, c.girone, 1);
    AddGame(c.calendar, 2, 1, 3, 0, 0, c.girone, 1);
    AddGame(c.calendar, 2, 4, 2, 0, 0, c.girone, 1);
    ASSERT_EQ(PlayRound(2, c.competition, 1, c.girone), 1);
    // Selects the games with a score, so once the round has run it covers both matchdays.
    const std::string played = std::string(" FROM ") + c.calendar + " WHERE PtCasa+PtFuori>0";
    // Packs a table row into one integer. Club 1 after matchday 1 would be 1 * 100000000 + 2 *
    // 1000000 + 80 * 1000 + 70 = 102080070. The fields stay apart as long as scored and conceded
    // totals are below 1000, and two games still fit an int.
    const auto code = [](const char* games, const char* points, const char* scored, const char* conceded) {
      return std::string(games) + "*100000000+" + points + "*1000000+" + scored + "*1000+" + conceded;
    };
    // The expected side rebuilds the table from the calendar: each game gives one row for the home
    // club and one for the away club with the scores swapped, then the rows are summed by club.
    EXPECT_EQ(Ints("SELECT " + code("Giocate", "Punti", "Pf", "Ps") + " FROM " + table +
                   " WHERE Fase=1 ORDER BY NSquadra"),
              Ints("SELECT " + code("count(*)", "2*sum(w)", "sum(f)", "sum(s)") +
                   " FROM (SELECT Casa c, PtCasa>PtFuori w, PtCasa f, PtFuori s" + played +
                   " UNION ALL SELECT Fuori, PtFuori>PtCasa, PtFuori, PtCasa" + played +
                   ") GROUP BY c ORDER BY c"));
    // Needed beside the comparison above: if matchday 2 were left unplayed, table and calendar
    // would still agree on matchday 1 alone.
    EXPECT_EQ(Int("SELECT Giocate FROM " + table + " WHERE NSquadra=1 AND Fase=1"), 2);
    if (phases) {
      EXPECT_EQ(Int("SELECT Giocate+Punti+Pf FROM " + table + " WHERE Fase=2"), 0);
    }
    DbExecute(std::string("DELETE FROM ") + c.calendar);
  }
}

// One competition with its calendar table; booked says whether the home club must end up with
// ticket income.
struct GateCase {
  const char* name;
  int competition;
  const char* calendar;
  bool booked;
};

class RoundGateTest : public RoundsWorld, public ::testing::WithParamInterface<GateCase> {};

TEST_P(RoundGateTest, OnlyTheNationalCupsBookNoGateMoney) {
  const GateCase& c = GetParam();
  // The league game belongs to division 1 and the cup game to 0, and PlayRound must be given the
  // same value to find it.
  AddGame(c.calendar, 1, 1, 2, 0, 0, c.competition == kGreekLeague ? 1 : 0, 1, 1);
  ASSERT_EQ(PlayRound(1, c.competition, 1, c.competition == kGreekLeague ? 1 : 0), 1);
  // Proves the game was played, so that an empty gate in the cup case cannot come from a round
  // that did nothing.
  EXPECT_GT(Int(std::string("SELECT PtCasa+PtFuori FROM ") + c.calendar), 0);
  EXPECT_EQ(Gate(1) > 0, c.booked);
  EXPECT_EQ(Gate(2), 0) << "the away club books nothing";
}

INSTANTIATE_TEST_SUITE_P(Competitions, RoundGateTest,
                         ::testing::Values(GateCase{"League", kGreekLeague, "CalGre", true},
                                           GateCase{"NationalCup", kGreekCup, "CalCoppaGRE", false}),
                         [](const ::testing::TestParamInfo<GateCase>& info) {
                           // GoogleTest puts this text into the test's name, so each case needs a
                           // unique name of letters, digits or underscores.
                           return std::string(info.param.name);
                         });

TEST_F(RoundsWorld, AMatchdayWithoutFixturesIsRefused) {
  AddGame("CalGre", 1, 1, 2, 0, 0, 1, 1);
  // The only game is in matchday 1 of division 1, so a wrong matchday and a wrong division must
  // each give -2.
  EXPECT_EQ(PlayRound(2, kGreekLeague, 1, 1), -2);
  EXPECT_EQ(PlayRound(1, kGreekLeague, 1, 2), -2) << "another division's matchday";
  // A refused round must leave the standings alone as well.
  EXPECT_EQ(Int("SELECT sum(Giocate) FROM ClaGre"), 0);
}

TEST_F(RoundsWorld, TodaysRoundsArePlayedAndOtherDaysLeftAlone) {
  AddGame("CalGre", 1, 1, 2, 0, 0, 1, 1);
  AddGame("CalGre", 2, 3, 4, 0, 0, 1, 1);
  // Matchday 1 is dated today and matchday 2 tomorrow; only the first may get a score.
  DbExecute("INSERT INTO Impegni (Giornata,Data,Competizione,Fase,Girone) VALUES (1,?,3,1,1),(2,?,3,1,1)",
            g_CurrentDate, g_CurrentDate + 1);
  PlayTodaysRounds();
  EXPECT_EQ(Ints("SELECT PtCasa>0 FROM CalGre ORDER BY Ngiornata"), (std::vector<int>{1, 0}));
}

// Phase starts: the Greek Serie A1 of 14 clubs (one short when a test says
// so), the Serie A2 beside it, the manager of slot 1 at club 1.
class PhaseStartWorld : public CompetitionWorld {
 protected:
  void SetUp() override {
    CompetitionWorld::SetUp();
    g_CurrentDate = DateSerialFromParts(25, 8, 2002);
    ManagerCoaches(1, kGreekLeague, 1);
    for (const char* text : {"Sorteggio", "[AVVERSARI]"}) {
      // Elemento is 1 for the first text and 2 for the second. The second consists of the
      // placeholder alone, so the news text can be compared with the bare list of opponents.
      DbExecute(
          "INSERT INTO Stringhe (Elemento,Lingua,Gruppo,Sottogruppo,Sezione,Testo) VALUES (?,1,9,1,1,?)",
          text[0] == 'S' ? 1 : 2, std::string(text));
    }
  }

  // A row with Giornata 0 asks for a phase start; the matchday dates written by the start have
  // Giornata above 0, which is how the tests tell them apart.
  void StartToday(int competition, int group) {
    DbExecute("INSERT INTO Impegni (Giornata,Data,Competizione,Fase,Girone) VALUES (0,?,?,1,?)",
              g_CurrentDate, competition, group);
  }
};

TEST_F(PhaseStartWorld, APhaseOneStartWritesFixturesDatesAndTheFirstOpponents) {
  AddClubs(1, 14, kGreekLeague, 1);
  StartToday(kGreekLeague, 1);
  EXPECT_EQ(StartTodaysPhases(), 0);
  // Each of 14 clubs hosts the 13 others once: 182 games, and at 7 games a matchday that makes the
  // 26 dates checked next.
  EXPECT_EQ(Int("SELECT count(*) FROM CalGre WHERE Fase=1 AND Girone=1"), 14 * 13);
  EXPECT_EQ(Int("SELECT count(*) FROM Impegni WHERE Competizione=3 AND Girone=1 AND Giornata>0 AND Fase=1"),
            26);
  // The query below finds the opponent without a CASE: one side is club 1, so Casa + Fuori - 1 is
  // the other club's id, as in 5 + 1 - 1 = 5.
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
  // The opponents of matchdays 1 to 4, in the matchdays' order.
  DbSelectAsText(
      "SELECT Squadre.Nome FROM CalGre INNER JOIN Squadre ON Squadre.Id=CalGre.Casa+CalGre.Fuori-1 WHERE "
      "CalGre.Fase=1 AND CalGre.Ngiornata<=4 AND (CalGre.Casa=1 OR CalGre.Fuori=1) ORDER BY CalGre.Ngiornata",
      &names, &rows);
  ASSERT_EQ(rows.size(), 4u);
  const std::string expected = rows[0][0] + ", " + rows[1][0] + ", " + rows[2][0] + " e " + rows[3][0];
  DbSelectAsText("SELECT Utente, Testo FROM News", &names, &rows);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"1", expected}));
}

TEST_F(PhaseStartWorld, ARefusedPhaseGetsNoDatesOrNewsAndTheOthersStillStart) {
  AddClubs(1, 13, kGreekLeague, 1);  // one club short
  AddClubs(21, 34, kGreekLeague, 2);
  StartToday(kGreekLeague, 1);
  StartToday(kGreekLeague, 2);
  // The error of the refused division is returned even though division 2, with its full 14 clubs,
  // starts in the same call.
  EXPECT_EQ(StartTodaysPhases(), -3);
  EXPECT_EQ(Int("SELECT count(*) FROM CalGre WHERE Girone=1"), 0);
  EXPECT_EQ(Int("SELECT count(*) FROM Impegni WHERE Girone=1 AND Giornata>0"), 0);
  // The manager's club is in the refused division, so no opponents may be announced to him.
  EXPECT_EQ(Int("SELECT count(*) FROM News"), 0);
  EXPECT_EQ(Int("SELECT count(*) FROM CalGre WHERE Girone=2"), 14 * 13);
  EXPECT_EQ(Int("SELECT count(*) FROM Impegni WHERE Girone=2 AND Giornata>0 AND Fase=1"), 26);
}

// The managers' fixture lists.
class PendingWorld : public CompetitionWorld {
 protected:
  void SetUp() override {
    CompetitionWorld::SetUp();
    AddClubs(1, 4, kGreekLeague, 1);
    ManagerCoaches(1, kGreekLeague, 1);
    g_ManagerTeam[2] = 2;
    g_ManagerLeague[2] = kGreekLeague;
    g_ManagerGroup[2] = 1;
  }

  // The flag home is seen from the manager's side: false makes the opponent the home club in the
  // pending list.
  static void AddFriendly(double day, int opponent, bool home, int slot) {
    DbExecute("INSERT INTO Amichevoli (Avversario,Data,Casa,IdUtente) VALUES (?,?,?,?)", opponent, day, home,
              slot);
  }

  // Joins each row's columns with spaces. Ordering by rowid keeps the order of insertion, so the
  // tests also fix the order in which fixtures are copied.
  static std::vector<std::string> Pending() {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    DbSelectAsText(
        "SELECT Id,Giornata,Competizione,Fase,Girone,Griglia,Casa,Fuori FROM Impegni_utente ORDER BY rowid",
        &names, &rows);
    std::vector<std::string> out;
    for (const auto& r : rows) {
      std::string line;
      for (const auto& v : r) line += (line.empty() ? "" : " ") + v;
      out.push_back(line);
    }
    return out;
  }
};

TEST_F(PendingWorld, FriendliesCountOnlyInAugust) {
  const double july = DateSerialFromParts(31, 7, 2002);
  const double august = DateSerialFromParts(10, 8, 2002);
  AddFriendly(july, 3, true, 1);
  AddFriendly(august, 3, true, 1);
  AddFriendly(august, 4, false, 2);
  g_CurrentDate = july;
  CopyManagerFixtures();
  // A friendly is dated this very day, yet it is not listed because the month is July.
  EXPECT_EQ(Pending().size(), 0u);
  EXPECT_EQ(CheckManagerFixtures(0, 1), 0);
  g_CurrentDate = august;
  CopyManagerFixtures();
  // A friendly is listed as matchday 99 with zeros for competition, phase, division and Griglia.
  // Manager 1 is at home to club 3, while manager 2 plays away at club 4.
  EXPECT_EQ(Pending(), (std::vector<std::string>{"1 99 0 0 0 0 1 3", "2 99 0 0 0 0 4 2"}));
  EXPECT_EQ(CheckManagerFixtures(0, 1), 1);
  EXPECT_EQ(CheckManagerFixtures(2, 1), 1);
  EXPECT_EQ(CheckManagerFixtures(3, 1), 0);
  EXPECT_EQ(CheckManagerFixtures(0, 0), 1);
  // With nothing pending for a slot the answer depends on the second argument: 0 when it is 1, but
  // -1 when it is 0.
  EXPECT_EQ(CheckManagerFixtures(3, 0), -1);
}

TEST_F(PendingWorld, AGameBetweenTwoManagersClubsIsPendingForBoth) {
  g_CurrentDate = DateSerialFromParts(22, 9, 2002);
  AddGame("CalGre", 1, 2, 1, 0, 0, 1, 1);
  AddGame("CalGre", 1, 3, 4, 0, 0, 1, 1);
  DbExecute("INSERT INTO Impegni (Giornata,Data,Competizione,Fase,Girone) VALUES (1,?,3,1,1)", g_CurrentDate);
  // Asked before CopyManagerFixtures has run, so with 1 as second argument the answer does not
  // need the copied list.
  EXPECT_EQ(CheckManagerFixtures(1, 1), 1);
  EXPECT_EQ(CheckManagerFixtures(0, 1), 0) << "slot 0 asks about friendlies only";
  CopyManagerFixtures();
  // The same game appears once for each manager, the home club's first; the game between clubs 3
  // and 4 is left out.
  EXPECT_EQ(Pending(), (std::vector<std::string>{"2 1 3 1 1 0 2 1", "1 1 3 1 1 0 2 1"}));
  EXPECT_EQ(CheckManagerFixtures(1, 0), 1);
}

}  // namespace
