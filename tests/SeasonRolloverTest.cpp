// The 1 July rollover: contracts, last season's tables, boards, honours and
// the managers' globals.

#include <string>
#include <vector>

#include "CompetitionWorld.h"
#include "market/SalaryScale.h"
#include "season/ManagerClub.h"
#include "season/SeasonRollover.h"
#include "squad/RoleRatings.h"

namespace {

class SeasonRolloverTest : public CompetitionWorld {
 protected:
  void SetUp() override {
    CompetitionWorld::SetUp();
    g_CurrentDate = DateSerialFromParts(1, 7, 2003);
    g_SeasonYear = 2003;
    // Club 1: league 2's Serie A2 champion, coached by manager 1; club 2 a
    // computer club of Serie A1.
    DbExecute(
        "INSERT INTO Squadre "
        "(Id,Nome,IdCampionato,Girone,Obiettivo,Raggiunto,Qualificata,Generale,FiduciaDIR,"
        "FiduciaTIF,FiduciaGIOC,IdCalendario) VALUES (1,'Uno',2,2,1,4,1,70,90,60,75,7)");
    DbExecute(
        "INSERT INTO Squadre "
        "(Id,Nome,IdCampionato,Girone,Obiettivo,Raggiunto,Qualificata,Generale,FiduciaDIR,"
        "FiduciaTIF,FiduciaGIOC) VALUES (2,'Due',2,1,3,-3,0,70,90,60,40)");
    for (int club : {1, 2}) {
      DbExecute("INSERT INTO Staff (IdStaff,Ruolo,Squadra,Reputazione,ReputazioneEU) VALUES (?,1,?,70,70)",
                club == 1 ? -1 : 2, club);
    }
    DbExecute("INSERT INTO Utenti (Id,Squadra,RepNAZ,RepEURO) VALUES (1,1,70,70)");
    // Fifteen players at club 1, the last three with contracts ending today.
    for (int id = 1; id <= 15; ++id) {
      AddPlayer(id, 1, id >= 13 ? DateSerialFromParts(1, 7, 2003) : DateSerialFromParts(1, 7, 2005));
    }
    // The free-agent pool: sixteen players, one with a contract ended a year ago.
    for (int id = 20; id < 36; ++id) AddPlayer(id, 0, DateSerialFromParts(1, 7, id == 20 ? 2002 : 2005));
    ManagerCoaches(1, 2, 2);
    ManagerTakesOverClub(1, 1);
    GameSrand(7);
  }

  static void AddPlayer(int id, int club, double contractEnd) {
    DbExecute(
        "INSERT INTO Giocatori (IdGiocatore,IdSquadra,Ruolo,Nascita,FineContratto,TL,T2,T3,RO,RD,Rec,Ass,Per,"
        "Fatica,ST,Falli,CDif,COff,Vel,Nazione) VALUES "
        "(?,?,1,?,?,70,70,70,70,70,70,70,70,70,70,70,70,70,70,1)",
        id, club, DateSerialFromParts(1, 1, 1980), contractEnd);
  }
  static int Player(int id, const char* column) {
    return Int(std::string("SELECT ") + column + " FROM Giocatori WHERE IdGiocatore=" + std::to_string(id));
  }
};

TEST_F(SeasonRolloverTest, EndingContractsAreRenewedOrLetGoBySquadSize) {
  DbExecute("UPDATE StatoGiocatori SET Problema1=5, All1=3, FormaFisica=81");
  StartNewSeason();
  // Visited in table order: counts 15 and 14 release, 13 renews.
  EXPECT_EQ(Player(13, "IdSquadra"), 0);
  EXPECT_EQ(Player(14, "IdSquadra"), 0);
  EXPECT_EQ(Player(15, "IdSquadra"), 1);
  const int end = Player(15, "FineContratto");
  EXPECT_TRUE(end == int(DateSerialFromParts(1, 7, 2004)) || end == int(DateSerialFromParts(1, 7, 2005)) ||
              end == int(DateSerialFromParts(1, 7, 2006)))
      << end;
  // A free agent's ended contract, counted against the pool, lets him stay free as he was.
  EXPECT_EQ(Player(20, "IdSquadra"), 0);
  EXPECT_EQ(Player(20, "FineContratto"), int(DateSerialFromParts(1, 7, 2002)));
  // The released players' rows of the manager's club go; the others are cleared.
  EXPECT_EQ(Int("SELECT COUNT(*) FROM StatoGiocatori WHERE IdGiocatore IN (13,14)"), 0);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM AllPers WHERE IdGiocatore IN (13,14)"), 0);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM StatoGiocatori"), 13);
  EXPECT_EQ(Int("SELECT MAX(Problema1)+MAX(All1) FROM StatoGiocatori"), 0);
  EXPECT_EQ(Int("SELECT MIN(FormaFisica) FROM StatoGiocatori"), 81);
}

// The squads of the new season play the usual minutes and take the shots of
// their places: the manager's club, two players fewer, from its thirteen.
TEST_F(SeasonRolloverTest, EverySquadFollowsItsPlacesInTheNewSeason) {
  DbExecute("UPDATE Giocatori SET Minuti=0, QT=0");
  StartNewSeason();
  EXPECT_EQ(Ints("SELECT Minuti FROM Giocatori WHERE IdSquadra=1 ORDER BY Minuti DESC"),
            (std::vector<int>{34, 32, 30, 29, 27, 16, 12, 9, 7, 4, 2, 2, 1}));
  EXPECT_EQ(Ints("SELECT QT FROM Giocatori WHERE IdSquadra=1 ORDER BY QT DESC"),
            (std::vector<int>{28, 17, 13, 11, 9, 7, 5, 4, 3, 3, 2, 2, 2}));
}

TEST_F(SeasonRolloverTest, RenewalsUnderWayAndOfficialDealsSurvive) {
  struct Talk {
    int id, kind, progress;
    bool survives;
  };
  const Talk talks[] = {
      {1, 3, 10, true},    // a renewal under way
      {2, 3, 100, false},  // a renewal completed
      {3, 1, 92, true},    // an official deal not yet carried out
      {4, 1, 20, false},   // an open transfer
      {5, 2, 100, false},  // a completed deal
  };
  for (const Talk& t : talks) {
    DbExecute("INSERT INTO Trattative (Id,TipoTrattativa,Progresso) VALUES (?,?,?)", t.id, t.kind,
              t.progress);
    DbExecute(
        "INSERT INTO TrattativeContratti (IdTrattativa,IdGiocatore,IdSquadra,IdSquadraAttuale) VALUES "
        "(?,1,2,1)",
        t.id);
  }
  DbExecute(
      "INSERT INTO TrattativeContratti (IdTrattativa,IdGiocatore,IdSquadra,IdSquadraAttuale) VALUES "
      "(9,2,1,1)");
  StartNewSeason();
  EXPECT_EQ(Ints("SELECT Id FROM Trattative ORDER BY Id"), (std::vector<int>{1, 3}));
  EXPECT_EQ(Ints("SELECT IdTrattativa FROM TrattativeContratti ORDER BY IdTrattativa"),
            (std::vector<int>{3, 9}));
}

TEST_F(SeasonRolloverTest, LastSeasonsTablesAreEmptied) {
  DbExecute("INSERT INTO Shortlist (IdAllenatore,IdGiocatore,Qualita) VALUES (-1,5,0)");
  DbExecute("INSERT INTO Impegni (Giornata,Competizione) VALUES (1,2)");
  DbExecute("INSERT INTO CalSpa (Ngiornata,Casa,Fuori,Girone,Fase) VALUES (1,1,2,1,1)");
  DbExecute("INSERT INTO ClaSpa (NSquadra,Girone,Fase) VALUES (1,1,1)");
  DbExecute("INSERT INTO Finanze (IdSquadra,Mese,Anno) VALUES (1,0,2002)");
  DbExecute("INSERT INTO Finanze (IdSquadra,Mese,Anno) VALUES (1,6,2003)");
  DbExecute("INSERT INTO DatiPartite (IdSquadra,Giornata) VALUES (-1,0)");
  DbExecute("INSERT INTO DatiPartite (IdSquadra,Giornata) VALUES (1,4)");
  DbExecute("UPDATE AllEsercizi SET Car1=7, Car13=2");
  StartNewSeason();
  for (const char* table : {"Shortlist", "Impegni", "Impegni_utente", "CalSpa", "ClaSpa"}) {
    EXPECT_EQ(Int(std::string("SELECT COUNT(*) FROM ") + table), 0) << table;
  }
  EXPECT_EQ(Ints("SELECT Mese FROM Finanze"), (std::vector<int>{0}));
  EXPECT_EQ(Ints("SELECT Giornata FROM DatiPartite"), (std::vector<int>{0}));
  EXPECT_EQ(Int("SELECT MAX(Car1)+MAX(Car13) FROM AllEsercizi"), 0);
}

TEST_F(SeasonRolloverTest, BoardsHonoursAndTheManagersGlobalsStartTheNewSeason) {
  DbExecute("INSERT INTO Albo (Anno,CampITA) VALUES (2002,5)");
  StartNewSeason();
  // A manager's board keeps what it had above 75; every other board starts at 75.
  EXPECT_EQ(Ints("SELECT FiduciaDIR FROM Squadre ORDER BY Id"), (std::vector<int>{90, 75}));
  EXPECT_EQ(Ints("SELECT FiduciaTIF FROM Squadre ORDER BY Id"), (std::vector<int>{75, 75}));
  EXPECT_EQ(Ints("SELECT FiduciaGIOC FROM Squadre ORDER BY Id"), (std::vector<int>{75, 75}));
  // The season's roll-of-honour row, every title open; last season's stays.
  EXPECT_EQ(Ints("SELECT Anno FROM Albo ORDER BY Anno"), (std::vector<int>{2002, 2003}));
  EXPECT_EQ(Int("SELECT CampITA+CampSPA+CampGRE+CampTUR+CampGER+CampFRA+CoppaNazITA+CoppaNazSPA+CoppaNazGRE+"
                "CoppaNazTUR+CoppaNazGER+CoppaNazFRA+CoppaEuro+CoppaSupro FROM Albo WHERE Anno=2003"),
            0);
  // Promoted to Serie A1: the manager's globals follow his club.
  EXPECT_EQ(Int("SELECT Girone FROM Squadre WHERE Id=1"), 1);
  EXPECT_EQ(g_ManagerGroup[1], 1);
  EXPECT_EQ(g_ManagerLeague[1], 2);
  EXPECT_EQ(g_ManagerCalendarSlot[1], 7);
  EXPECT_STREQ(g_ManagerTeamName[1], "Uno");
  EXPECT_EQ(Int("SELECT Raggiunto+Qualificata+RaggiuntoEU+QualificataEU FROM Squadre WHERE Id=1"), 0);
}

// The world's 31 players, aged 23 with potential left, rated as their
// skills make them (66); the rollover develops them, and the wages' scale is
// read from their new ratings: their mean, in hundredths, against the usual
// level of 63.65.
TEST_F(SeasonRolloverTest, TheWagesScaleIsReadAgainFromTheDevelopedPlayers) {
  DbExecute("UPDATE Giocatori SET Potenziale=30");
  for (int id = 1; id < 36; ++id) {
    if (id <= 15 || id >= 20) {
      DbExecute("UPDATE Giocatori SET Generale=? WHERE IdGiocatore=?", RoleRating(id, 1, true), id);
    }
  }
  const auto rise = [] {
    return (Int("SELECT CAST(ROUND(AVG(Generale)*100) AS INTEGER) FROM Giocatori") - kUsualWorldRating) /
           100.0;
  };
  ResetSalaryScale();
  const double before = WorldRatingRise();
  EXPECT_DOUBLE_EQ(before, 2.35);
  StartNewSeason();
  const double after = WorldRatingRise();
  EXPECT_DOUBLE_EQ(after, rise()) << "read from the developed players";
  EXPECT_GT(after, before) << "the young have grown";
  ResetSalaryScale();
}

}  // namespace
