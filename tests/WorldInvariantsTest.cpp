// The world's rules of the soak: the master passes them, and each rule names
// a world that breaks it.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "db/TextRows.h"
#include "db/WorldInvariants.h"

namespace {

class WorldInvariantsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    copy_ = std::filesystem::temp_directory_path() /
            ("tarvola-invariants-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_) + ".rvk");
    std::filesystem::copy_file(std::filesystem::path(TARVOLA_TEST_DATA_DIR) / "001.rvk", copy_,
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(sqlite3_open(copy_.c_str(), &db_), SQLITE_OK);
  }
  void TearDown() override {
    sqlite3_close(db_);
    std::error_code ec;
    std::filesystem::remove(copy_, ec);
  }
  void Exec(const std::string& sql) {
    char* message = nullptr;
    ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << sql << ": " << message;
  }

  sqlite3* db_ = nullptr;
  std::filesystem::path copy_;
  static inline int counter_ = 0;
};

TEST_F(WorldInvariantsTest, TheMasterKeepsEveryRule) { EXPECT_EQ(FirstBrokenInvariant(db_, 0), ""); }

// A rule's query that fails after some rows (here the third player's) is a
// failure, never the rows before it.
TEST_F(WorldInvariantsTest, AQueryThatFailsPartWayIsAFailure) {
  std::string failure;
  const auto rows =
      SelectTextRows(db_,
                     "SELECT CASE WHEN IdGiocatore>(SELECT min(IdGiocatore)+1 FROM Giocatori) THEN "
                     "abs(IdGiocatore*0-9223372036854775807-1) ELSE IdGiocatore END FROM Giocatori "
                     "ORDER BY IdGiocatore",
                     &failure);
  EXPECT_TRUE(rows.empty());
  EXPECT_NE(failure.find("integer overflow"), std::string::npos) << failure;
}

TEST_F(WorldInvariantsTest, PlayedGamesThatTheStandingsCountKeepTheRule) {
  Exec(
      "INSERT INTO CalIta(Ngiornata,Casa,Fuori,PtCasa,PtFuori,Girone,Fase) VALUES (1,1,2,80,70,1,1),"
      "(2,2,1,0,0,1,1)");
  Exec(
      "INSERT INTO ClaIta(NSquadra,Punti,PF,PS,Girone,Fase,Giocate) VALUES (1,2,80,70,1,1,1),"
      "(2,0,70,80,1,1,1)");
  EXPECT_EQ(FirstBrokenInvariant(db_, 0), "");
}

struct BrokenWorld {
  const char* sql;
  const char* named;  // the start of the rule's message
};

TEST_F(WorldInvariantsTest, EachBrokenRuleIsNamed) {
  const BrokenWorld cases[] = {
      {"UPDATE Squadre SET Girone=2 WHERE Id=(SELECT min(Id) FROM Squadre WHERE IdCampionato=1 AND Girone=1)",
       "division league 1 A1"},
      {"UPDATE Giocatori SET IdSquadra=0 WHERE IdSquadra=1", "squad outside 7..14"},
      {"UPDATE Giocatori SET IdSquadra=1 WHERE IdGiocatore IN (SELECT IdGiocatore FROM Giocatori WHERE "
       "IdSquadra=0 LIMIT 10)",
       "squad outside 7..14"},
      {"UPDATE Giocatori SET IdSquadra=9999 WHERE IdGiocatore=(SELECT min(IdGiocatore) FROM Giocatori WHERE "
       "IdSquadra=0)",
       "player: in no club"},
      {"UPDATE Giocatori SET Numero=99 WHERE IdGiocatore IN (SELECT IdGiocatore FROM Giocatori WHERE "
       "IdSquadra=1 LIMIT 2)",
       "player: a club's number worn twice"},
      {"UPDATE Giocatori SET Numero=0 WHERE IdGiocatore=(SELECT min(IdGiocatore) FROM Giocatori WHERE "
       "IdSquadra=1)",
       "player: a club's number worn twice or 0"},
      {"INSERT INTO StatoGiocatori(IdGiocatore) VALUES (999999)", "reference: StatoGiocatori.IdGiocatore"},
      {"INSERT INTO Trattative(Id,Mittente,Destinatario,RIC1) VALUES (7,1,2,999999)",
       "reference: Trattative.RIC1"},
      {"INSERT INTO TrattativeContratti(IdTrattativa,IdGiocatore,IdSquadra,IdSquadraAttuale) SELECT 424242, "
       "IdGiocatore, 1, 1 FROM Giocatori WHERE IdSquadra=1 LIMIT 1",
       "reference: TrattativeContratti.IdTrattativa"},
      {"INSERT INTO CalEuro(Ngiornata,Casa,Fuori,Girone,Fase) VALUES (1,1,9999,1,1)",
       "reference: a fixture of CalEuro"},
      {"INSERT INTO ClaIta(NSquadra,Punti,PF,PS,Girone,Fase,Giocate) VALUES (1,2,80,70,1,1,1)",
       "standings: ClaIta"},
      {"UPDATE Giocatori SET Stipendio=3000000000 WHERE IdGiocatore=(SELECT min(IdGiocatore) FROM Giocatori)",
       "money: a value of Giocatori"},
      {"UPDATE Salvataggio SET AnnoStagione=2003", "season: the season year"},
      {"UPDATE Giocatori SET Generale=2147483647 WHERE IdGiocatore=(SELECT min(IdGiocatore) FROM Giocatori)",
       "range: Giocatori.Generale"},
      {"UPDATE Giocatori SET Nascita=1e300 WHERE IdGiocatore=(SELECT min(IdGiocatore) FROM Giocatori)",
       "date: a date of Giocatori"},
      {"INSERT INTO CalIta(Ngiornata,Casa,Fuori,Girone,Fase) VALUES (1,1,2,1,1);"
       "INSERT INTO ClaIta(NSquadra,Girone,Fase) VALUES (1,1,1),(2,1,1),(19,1,1)",
       "standings: ClaIta ranks a club outside its phase"},
      {"INSERT INTO CalIta(Ngiornata,Casa,Fuori,Girone,Fase) VALUES (1,1,2,1,1);"
       "INSERT INTO Impegni(Giornata,Data,Competizione,Fase,Girone) VALUES (1,30000,1,1,1)",
       "calendar: competition 1 has a matchday played out of its day"},
      {"INSERT INTO CalIta(Ngiornata,Casa,Fuori,PtCasa,PtFuori,Girone,Fase) VALUES (1,1,2,80,70,1,1);"
       "INSERT INTO ClaIta(NSquadra,Punti,PF,PS,Girone,Fase,Giocate) VALUES "
       "(1,2,80,70,1,1,1),(2,0,70,80,1,1,1);"
       "INSERT INTO Impegni(Giornata,Data,Competizione,Fase,Girone) VALUES (1,40000,1,1,1)",
       "calendar: competition 1 has a matchday played out of its day"},
      {"INSERT INTO Impegni(Giornata,Data,Competizione,Fase,Girone) VALUES (1,40000,13,1,0),(2,40000,13,1,0)",
       "calendar: a matchday is not later than the one before"},
  };
  for (const BrokenWorld& c : cases) {
    TearDown();
    SetUp();
    Exec(c.sql);
    const std::string broken = FirstBrokenInvariant(db_, 0);
    EXPECT_EQ(broken.rfind(c.named, 0), 0u) << c.sql << "\n gives: " << broken;
  }
}

TEST_F(WorldInvariantsTest, AFinishedSeasonNeedsEveryChampion) {
  EXPECT_EQ(FirstBrokenInvariant(db_, 2002).rfind("honours: season 2002 competition 1 group 1", 0), 0u);
  // Every title but the Super Lega's.
  Exec(
      "INSERT INTO Albo(CampITA,CampSPA,CampGRE,CampTUR,CampGER,CampFRA,CoppaNazITA,CoppaNazSPA,CoppaNazGRE,"
      "CoppaNazTUR,CoppaNazGER,CoppaNazFRA,CoppaEuro,CoppaSupro,Anno) VALUES "
      "(1,1,1,1,1,1,1,1,1,1,1,1,1,1,2002)");
  for (int competition = 1; competition <= 14; ++competition) {
    for (int group = 1; group <= (competition <= 6 ? 2 : 1); ++group) {
      if (competition == 14) continue;
      Exec("INSERT INTO Palmares_Sq(IdSquadra,Evento,Anno,Girone) VALUES (1," + std::to_string(competition) +
           ",2002," + std::to_string(group) + ")");
    }
  }
  EXPECT_EQ(FirstBrokenInvariant(db_, 2002).rfind("honours: season 2002 competition 14 group 1", 0), 0u);
  Exec("INSERT INTO Palmares_Sq(IdSquadra,Evento,Anno,Girone) VALUES (1,14,2002,1)");
  EXPECT_EQ(FirstBrokenInvariant(db_, 2002), "");
  Exec("UPDATE Albo SET CoppaEuro=0 WHERE Anno=2002");
  EXPECT_EQ(FirstBrokenInvariant(db_, 2002).rfind(
                "honours: the roll of honour of season 2002 names no CoppaEuro", 0),
            0u);
}

}  // namespace
