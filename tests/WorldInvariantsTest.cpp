// The world's rules of the soak: the master passes them, and each rule names
// a world that breaks it.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

#include "db/ColumnRanges.h"
#include "db/GameDates.h"
#include "db/Schema.h"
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
  // False when SQLite refuses the statement (a value a column's type or key cannot take).
  bool TryExec(const std::string& sql) {
    return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  void Exec(const std::string& sql) {
    char* message = nullptr;
    ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << sql << ": " << message;
  }

  void MakeWorldOfOneRowATable();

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
      {"INSERT INTO Ritirati(IdGiocatore,Ruolo,Nazione) SELECT max(IdGiocatore),1,1 FROM Giocatori",
       "player: a retired player's id is a player's"},
      {"INSERT INTO StatCampionato(NGioc,IdSq,Anno) VALUES (999999,1,2002)",
       "reference: StatCampionato.NGioc"},
      // A coach's honour names a member of the staff, not a player.
      {"INSERT INTO Palmares(IdPersona,Evento,Anno,Giocatore,IdSquadra) VALUES (999998,1,2002,0,1),"
       "(999999,1,2002,-1,1)",
       "reference: Palmares.IdPersona names a player or retired player that does not exist (row, id): 2 "},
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
       "range: Giocatori.Stipendio outside -2147483648..2147483647"},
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
      {"UPDATE Staff SET Squadra=1 WHERE IdStaff=(SELECT min(IdStaff) FROM Staff WHERE Ruolo=1 AND "
       "Squadra=2)",
       "head coach: a club holds two"},
  };
  for (const BrokenWorld& c : cases) {
    TearDown();
    SetUp();
    Exec(c.sql);
    const std::string broken = FirstBrokenInvariant(db_, 0);
    EXPECT_EQ(broken.rfind(c.named, 0), 0u) << c.sql << "\n gives: " << broken;
  }
}

// A game saved with two head coaches at a club is read as its load leaves
// it (the coach hired last keeps the bench, the other is free), and the file
// stays as it was.
TEST_F(WorldInvariantsTest, TwoHeadCoachesAtAClubAreReadAsTheLoadPutsThemRight) {
  Exec(
      "UPDATE Staff SET Squadra=1, InizioContratto=InizioContratto+1 WHERE IdStaff=(SELECT min(IdStaff) "
      "FROM Staff WHERE Ruolo=1 AND Squadra=2)");
  sqlite3_close(db_);
  db_ = nullptr;
  EXPECT_EQ(FirstBrokenRuleOfAnyDateInFile(copy_.string()), "");
  ASSERT_EQ(sqlite3_open(copy_.c_str(), &db_), SQLITE_OK);
  EXPECT_EQ(FirstBrokenRuleOfAnyDate(db_).rfind("head coach: a club holds two", 0), 0u);
}

// The first value of the range a rule names ("range: T.C outside L..H" or
// "range: T.C not one of the game's codes A,B,..."), with its table and column.
struct NamedRange {
  std::string table, column, lowest;
};

NamedRange RangeNamed(const std::string& rule) {
  const std::size_t start = std::string("range: ").size();
  const std::size_t dot = rule.find('.', start);
  const std::size_t blank = rule.find(' ', dot);
  NamedRange r{rule.substr(start, dot - start), rule.substr(dot + 1, blank - dot - 1), ""};
  const std::size_t outside = rule.find(" outside ");
  const std::size_t first = outside != std::string::npos ? outside + 9 : rule.find("codes ") + 6;
  r.lowest = rule.substr(first, rule.find_first_of("., ", first + 1) - first);
  return r;
}

// Scratch (each case is undone in memory, never synced): one row a table,
// every integer column within its ranges. The rows added hold 0 everywhere:
// each column whose range 0 is not in takes the range's first value.
void WorldInvariantsTest::MakeWorldOfOneRowATable() {
  Exec("PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY");
  for (const TableSchema& table : SchemaTables()) {
    const std::string name = "\"" + table.name + "\"";
    // A club's row, not "no club"'s: the last.
    Exec("DELETE FROM " + name + " WHERE rowid<>(SELECT max(rowid) FROM " + name + ")");
    std::string failure;
    if (SelectTextRows(db_, "SELECT 1 FROM " + name, &failure).empty())
      Exec("INSERT INTO " + name + " DEFAULT VALUES");
  }
  for (std::string broken; !(broken = FirstValueOutOfRange(db_)).empty();) {
    ASSERT_EQ(broken.rfind("range: ", 0), 0u) << broken;
    const NamedRange r = RangeNamed(broken);
    Exec("UPDATE \"" + r.table + "\" SET \"" + r.column + "\"=" + r.lowest);
  }
}

// Every integer and Yes/No column of the schema, read from it, crafted in a
// world of one row a table at both 32-bit limits, at 1.5 and at 'x': a row
// of the range table holds every integer column, and names the column when
// it is refused; a column that takes both limits is money, named by a row of
// its own; a real or a text is never taken.
TEST_F(WorldInvariantsTest, EveryColumnOfTheSchemaHoldsOnlyWhatTheGameWrites) {
  for (const TableSchema& table : SchemaTables()) {
    for (const SchemaColumn& column : table.columns) {
      if (column.type != ColumnType::Integer) continue;
      EXPECT_NE(RangeRowNaming(table.name, column.name), "") << table.name << "." << column.name;
    }
  }
  ASSERT_FALSE(HasFailure()) << "every integer column has a row of the range table";
  MakeWorldOfOneRowATable();
  for (const TableSchema& table : SchemaTables()) {
    for (const SchemaColumn& column : table.columns) {
      if (column.type != ColumnType::Integer && column.type != ColumnType::YesNo) continue;
      const std::string named = "range: " + table.name + "." + column.name + " ";
      for (const char* value : {"2147483647", "-2147483648", "1.5", "'x'"}) {
        SCOPED_TRACE(table.name + "." + column.name + " = " + value);
        Exec("SAVEPOINT crafted");
        if (TryExec("UPDATE \"" + table.name + "\" SET \"" + column.name + "\"=" + value)) {
          const std::string broken = FirstValueOutOfRange(db_, table.name);
          const bool whole = value[0] != '1' && value[0] != '\'';
          const bool money = whole && column.type == ColumnType::Integer && broken.empty();
          if (!money) {
            EXPECT_EQ(broken.rfind(named, 0), 0u) << broken;
          } else {
            EXPECT_EQ(RangeRowNaming(table.name, column.name), column.name)
                << "money is named by a row of its own";
          }
        }
        Exec("ROLLBACK TO crafted");
        Exec("RELEASE crafted");
      }
    }
  }
}

// Every year column of the schema (named Anno...) holds one kind of year,
// read from what the game writes there: a season's first year, the last
// season's at most, or a calendar year, at most the last season's second.
// Each takes the last year of its kind and refuses the one after it.
TEST_F(WorldInvariantsTest, EveryYearColumnTakesTheLastYearOfItsKind) {
  struct YearColumn {
    const char* table;
    const char* column;
    const char* rows;  // the rows that hold this kind of year, as an UPDATE's assignment
    int last;
  };
  const YearColumn years[] = {
      {"Salvataggio", "AnnoStagione", "", kWorldLastSeason},
      {"Albo", "Anno", "", kWorldLastSeason},
      {"Palmares", "Anno", "", kWorldLastSeason},
      {"Palmares_Sq", "Anno", "", kWorldLastSeason},
      {"StatCampionato", "Anno", "", kWorldLastSeason},
      {"StatPlayOff", "Anno", "", kWorldLastSeason},
      {"StatCoppaNaz", "Anno", "", kWorldLastSeason},
      {"StatCoppaEuro", "Anno", "", kWorldLastSeason},
      {"StatCoppaSupro", "Anno", "", kWorldLastSeason},
      // A club's accounts of a season, and a manager's club's of a month.
      {"Finanze", "Anno", "Mese=0", kWorldLastSeason},
      {"Finanze", "Anno", "Mese=6", kWorldLastCalendarYear},
      // A manager's club's sales of a month.
      {"DatiMerchandising", "Anno", "Mese=6", kWorldLastCalendarYear},
  };
  for (const TableSchema& table : SchemaTables()) {
    for (const SchemaColumn& column : table.columns) {
      if (column.name.rfind("Anno", 0) != 0) continue;
      const bool listed = std::any_of(std::begin(years), std::end(years), [&](const YearColumn& y) {
        return table.name == y.table && column.name == y.column;
      });
      EXPECT_TRUE(listed) << table.name << "." << column.name << " holds a kind of year";
    }
  }
  MakeWorldOfOneRowATable();
  for (const YearColumn& y : years) {
    const std::string named = std::string("range: ") + y.table + "." + y.column + " ";
    for (const int year : {y.last, y.last + 1}) {
      SCOPED_TRACE(named + y.rows + " " + std::to_string(year));
      Exec("SAVEPOINT crafted");
      Exec(std::string("UPDATE \"") + y.table + "\" SET " + (*y.rows ? std::string(y.rows) + ", " : "") +
           "\"" + y.column + "\"=" + std::to_string(year));
      const std::string broken = FirstValueOutOfRange(db_, y.table);
      if (year == y.last)
        EXPECT_EQ(broken, "");
      else
        EXPECT_EQ(broken.rfind(named, 0), 0u) << broken;
      Exec("ROLLBACK TO crafted");
      Exec("RELEASE crafted");
    }
  }
}

// A key at the highest of the last day a date may hold, and a season's keys
// above it, still within 32 bits; the first day's highest is 2^30, which
// every earlier save kept to.
TEST_F(WorldInvariantsTest, TheHighestKeyOfEveryDateLeavesASeasonWithin32Bits) {
  EXPECT_EQ(HighestKeyOn(DateSerialFromParts(1, 1, 1900)), 1LL << 30);
  EXPECT_LT(HighestKeyOn(LastWritableDate()) + 366 * kKeysPerDay, 2147483647LL);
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
