// The game database's schema: it creates every table, the check refuses a
// database that lacks a table or has a table of another shape, and the
// declarations give the defaults and keys the game relies on.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "SchemaTestDb.h"
#include "db/Schema.h"

namespace {

// Runs each test on its own in-memory SQLite database, which the base fixture creates with the
// full schema before the test and closes after it. Some tests ask the schema functions directly,
// for a verdict, a table's declaration or its SQL. The others insert rows and read back what
// SQLite stored, through two helpers that turn results into strings, so one vector comparison
// covers a whole row or column list.
class SchemaDb : public SchemaTestDb {
 protected:
  // Returns the first row only. A null becomes the word NULL, so it can't pass for empty text, and
  // a query without rows gives an empty vector.
  std::vector<std::string> Row(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    std::vector<std::string> row;
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
    if (statement && sqlite3_step(statement) == SQLITE_ROW) {
      for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const unsigned char* text = sqlite3_column_text(statement, i);
        row.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
      }
    }
    sqlite3_finalize(statement);
    return row;
  }
  // The statement is prepared but never stepped: the column names are known without any row, so
  // this works on empty tables. A failed prepare gives an empty list.
  std::vector<std::string> ColumnNames(const std::string& table) {
    std::vector<std::string> names;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db_, ("SELECT * FROM " + table).c_str(), -1, &statement, nullptr);
    for (int i = 0; statement && i < sqlite3_column_count(statement); ++i) {
      names.emplace_back(sqlite3_column_name(statement, i));
    }
    sqlite3_finalize(statement);
    return names;
  }
};

TEST_F(SchemaDb, FreshSchemaPassesTheCheck) {
  std::string problem;
  EXPECT_TRUE(CheckDatabaseSchema(db_, &problem)) << problem;
  EXPECT_NE(FindSchemaTable("CALEURO"), nullptr);
  EXPECT_EQ(FindSchemaTable("Nessuna"), nullptr);
}

TEST_F(SchemaDb, CheckNamesTheFaultyTable) {
  struct Case {
    const char* sql;
    const char* named;
  };
  // In turn: a missing table, a column too many, and a table rebuilt from bare names without
  // types, defaults or keys.
  const Case cases[] = {
      {"DROP TABLE Palmares_Sq", "Palmares_Sq"},
      {"ALTER TABLE Squadre ADD COLUMN Extra2 INTEGER", "Squadre"},
      {"DROP TABLE Scouting; CREATE TABLE Scouting (IdScout, TipoRicerca, Ruolo, IdInizio, "
       "DataInizio, DataProx, Trovati, DataFine)",
       "Scouting"},
  };
  for (const Case& c : cases) {
    // SetUp overwrites the handle, so the old database must be closed first. Each case then starts
    // from a complete schema, and the previous fault can't be the one reported. TearDown closes
    // the last database.
    sqlite3_close(db_);
    SetUp();
    Exec(c.sql);
    std::string problem;
    EXPECT_FALSE(CheckDatabaseSchema(db_, &problem)) << c.sql;
    EXPECT_NE(problem.find(c.named), std::string::npos) << problem;
  }
}

// Tables read with SELECT * depend on the stored column order.
TEST_F(SchemaDb, TablesReadByPositionKeepTheirOrder) {
  EXPECT_EQ(ColumnNames("Impegni"),
            (std::vector<std::string>{"Giornata", "Data", "Competizione", "Fase", "Girone"}));
  EXPECT_EQ(ColumnNames("Impegni_utente"), (std::vector<std::string>{"Id", "Giornata", "Competizione", "Fase",
                                                                     "Girone", "Griglia", "Casa", "Fuori"}));
  std::vector<std::string> stringhe = ColumnNames("Stringhe");
  // Stops the test before index 4 is read from a shorter list.
  ASSERT_EQ(stringhe.size(), 6u);
  EXPECT_EQ(stringhe[4], "Sezione");
  EXPECT_EQ(ColumnNames("Giocatori").size(), 55u);
  EXPECT_EQ(ColumnNames("Giocatori")[5], "IdGiocatore");
  EXPECT_EQ(ColumnNames("Squadre").size(), 27u);
  EXPECT_EQ(ColumnNames("Schemi").size(), 35u);
}

TEST_F(SchemaDb, ColumnsDefaultToZeroAndEmptyText) {
  Exec("INSERT INTO Squadre (Id) VALUES (7)");
  // Only Id was given, so these values come from the declarations. The typeof column shows that
  // the date's zero is stored as a real, hence 0.0 rather than 0.
  EXPECT_EQ(Row("SELECT Nome, Generale, DataSummit, CambiaALL, typeof(DataSummit) FROM Squadre"),
            (std::vector<std::string>{"", "0", "0.0", "0", "real"}));
  Exec("INSERT INTO News (Utente) VALUES (1)");
  EXPECT_EQ(Row("SELECT IdNews, Oggetto, Letta FROM News"), (std::vector<std::string>{"1", "", "0"}));
}

TEST_F(SchemaDb, TextComparesWithoutCase) {
  Exec("INSERT INTO Giocatori (IdGiocatore, Cognome) VALUES (1, 'Rossi')");
  // The query names no collation, so the match rests on the column's own; a binary comparison
  // would count 0.
  EXPECT_EQ(Row("SELECT COUNT(*) FROM Giocatori WHERE Cognome='ROSSI'"), std::vector<std::string>{"1"});
}

// Ids the database assigns are never reused after a delete.
TEST_F(SchemaDb, AppendedIdsAreNotReused) {
  // Ids 1 and 2 are given out and 2 is deleted. Plain SQLite row ids would continue from the
  // largest one left and give 2 again; the expected 3 shows the used id is remembered.
  Exec(
      "INSERT INTO Trattative (Mittente) VALUES (1); INSERT INTO Trattative (Mittente) VALUES (2);"
      "DELETE FROM Trattative WHERE Id=2; INSERT INTO Trattative (Mittente) VALUES (3)");
  EXPECT_EQ(Row("SELECT MAX(Id) FROM Trattative"), std::vector<std::string>{"3"});
}

TEST_F(SchemaDb, YesNoColumnsAreBoolean) {
  for (const char* spec : {"Squadre.CambiaALL", "Giocatori.NBAEscape", "Opzioni.Draft", "Opzioni.Esonero",
                           "Amichevoli.Casa", "Palmares.Giocatore", "StorySq.Totali", "Infermeria.Archiviato",
                           "News.Sbloccata", "Trattative.Elimina", "TrattativeContratti.Clausola"}) {
    std::string s = spec;
    // Splits at the dot: Squadre.CambiaALL gives Squadre and CambiaALL.
    std::string table = s.substr(0, s.find('.')), column = s.substr(s.find('.') + 1);
    const TableSchema* t = FindSchemaTable(table);
    ASSERT_NE(t, nullptr) << table;
    // Stays false if no column has the name, so a missing column fails like one of another type.
    bool found = false;
    for (const SchemaColumn& c : t->columns) {
      if (c.name == column) found = c.type == ColumnType::YesNo;
    }
    EXPECT_TRUE(found) << spec;
  }
  EXPECT_NE(CreateTableSql(*FindSchemaTable("Opzioni")).find("\"Draft\" BOOLEAN NOT NULL DEFAULT 0"),
            std::string::npos);
}

}  // namespace
