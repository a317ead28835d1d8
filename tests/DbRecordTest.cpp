// The keyset cursor of the record classes on a real SQLite file.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "DbTestDatabase.h"
#include "db/BoundRecord.h"
#include "db/DbConnection.h"

namespace {

// clang-format off
#define TClubRow5_COLUMNS(C)   \
  C(Id, DbInt, "Id")           \
  C(Nome, DbText<8>, "Nome")   \
  C(Lega, DbInt, "Lega")       \
  C(Fondata, DbDate, "Fondata") \
  C(Attiva, DbBool, "Attiva")
// clang-format on
DB_RECORD(TClubRow5)

// clang-format off
#define TPersonaBossRow4_COLUMNS(C)          \
  C(IdP, DbInt, "P.IdP")                     \
  C(P_Nome, DbText<16>, "P.Nome")            \
  C(Boss_Nome, DbText<16>, "Boss.Nome")      \
  C(Boss_Stipendio, DbInt, "Boss.Stipendio")
// clang-format on
DB_RECORD(TPersonaBossRow4)

// clang-format off
#define TLegaRow2_COLUMNS(C) C(Lega, DbInt, "Lega") C(Quanti, DbInt, "")
// clang-format on
DB_RECORD(TLegaRow2)

const char* const kJoinSql =
    "SELECT P.IdP, P.Nome, Boss.Nome, Boss.Stipendio FROM TPersona P LEFT JOIN TPersona AS Boss "
    "ON Boss.IdP=P.Capo ORDER BY P.IdP";

class DbRecordTest : public DbTestDatabase {
 protected:
  const char* ExtraSql() const override {
    return "CREATE TABLE TClub(Id INTEGER PRIMARY KEY, Nome TEXT COLLATE NOCASE DEFAULT '', "
           "Lega INTEGER NOT NULL DEFAULT 0, Fondata REAL NOT NULL DEFAULT 0, Attiva BOOLEAN NOT NULL "
           "DEFAULT 0);"
           "INSERT INTO TClub VALUES(3,'Terza',2,37438,-1);"
           "INSERT INTO TClub VALUES(1,'Prima',1,37000,0);"
           "INSERT INTO TClub VALUES(2,'Seconda',1,37500,1);"
           "CREATE TABLE TPersona(IdP INTEGER PRIMARY KEY, Nome TEXT COLLATE NOCASE DEFAULT '', "
           "Capo INTEGER NOT NULL DEFAULT 0, Stipendio INTEGER NOT NULL DEFAULT 0);"
           "INSERT INTO TPersona VALUES(1,'Capo',0,900);"
           "INSERT INTO TPersona VALUES(2,'Vice',1,500);"
           "INSERT INTO TPersona VALUES(3,'Aiuto',2,100);"
           "CREATE TABLE TNota(Data REAL NOT NULL DEFAULT 0, Testo TEXT COLLATE NOCASE DEFAULT '');"
           "INSERT INTO TNota VALUES(37437,'30 giugno');"
           "INSERT INTO TNota VALUES(37438,'1 luglio');"
           "INSERT INTO TNota VALUES(37439,'2 luglio');";
  }

  static std::string One(const std::string& sql) {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    DbSelectAsText(sql, &names, &rows);
    return rows.empty() || rows[0].empty() ? std::string("<none>") : rows[0][0];
  }
};

TEST_F(DbRecordTest, EmptyResultLeavesFieldsAndRefusesMoves) {
  TClubRow5 rec;
  rec.Open("FROM TClub WHERE Id=2");
  EXPECT_STREQ(rec.Nome, "Seconda");
  rec.Open("FROM TClub WHERE Id<0");
  EXPECT_TRUE(rec.Eof());
  EXPECT_TRUE(rec.Bof());
  EXPECT_EQ(rec.RecordCount(), 0);
  EXPECT_STREQ(rec.Nome, "Seconda");
  EXPECT_THROW(rec.MoveFirst(), DbFatalError);
  EXPECT_THROW(rec.MoveLast(), DbFatalError);
  EXPECT_THROW(rec.RefreshRow(), DbFatalError);
}

TEST_F(DbRecordTest, RowsComeInKeyOrderAndReopenReadsTheSecondText) {
  TClubRow5 rec;
  rec.Open("SELECT Id, Nome, Lega, Fondata, Attiva FROM TClub");
  std::vector<int> ids;
  for (; !rec.Eof(); rec.MoveNext()) ids.push_back(rec.Id);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
  EXPECT_THROW(rec.MoveNext(), DbFatalError);

  rec.Open("FROM TClub ORDER BY Lega DESC");  // ties broken by key
  ids.clear();
  for (; !rec.Eof(); rec.MoveNext()) ids.push_back(rec.Id);
  EXPECT_EQ(ids, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(rec.RecordCount(), 3);

  rec.MoveLast();
  EXPECT_EQ(rec.Id, 2);
  rec.MovePrevious();
  rec.MovePrevious();
  EXPECT_EQ(rec.Id, 3);
  rec.MovePrevious();
  EXPECT_TRUE(rec.Bof());
  EXPECT_EQ(rec.Id, 3);  // moving onto BOF leaves the fields
  EXPECT_THROW(rec.MovePrevious(), DbFatalError);
  rec.MoveFirst();
  rec.Move(2);
  EXPECT_EQ(rec.Id, 2);
}

TEST_F(DbRecordTest, FieldKindsTextCutBooleansAndRealsIntoIntegers) {
  DbExecute("UPDATE TClub SET Nome='ABCDEFGHIJ', Lega=2.7 WHERE Id=1");
  TClubRow5 rec;
  rec.Open("FROM TClub WHERE Id IN (1,2,3)");
  EXPECT_STREQ(rec.Nome, "ABCDEFG");  // width 8: seven bytes and the zero
  EXPECT_EQ(rec.Lega, 2);
  EXPECT_DOUBLE_EQ(rec.Fondata, 37000);
  EXPECT_FALSE(rec.Attiva);
  rec.MoveNext();
  EXPECT_TRUE(rec.Attiva);  // 1 reads as true as well as -1
  rec.MoveNext();
  EXPECT_TRUE(rec.Attiva);
}

TEST_F(DbRecordTest, WriteByNameShowsAfterRefreshRowAndRefreshAtEofGivesTheLastRow) {
  TClubRow5 rec;
  rec.Open("FROM TClub");
  rec.SetField("nome", "Nuova");
  rec.SetField("TClub.Lega", 7);
  rec.SetField("Attiva", true);
  rec.Update();
  EXPECT_STREQ(rec.Nome, "Prima");
  rec.RefreshRow();
  EXPECT_STREQ(rec.Nome, "Nuova");
  EXPECT_EQ(rec.Lega, 7);
  EXPECT_EQ(One("SELECT Attiva FROM TClub WHERE Id=1"), "-1");

  while (!rec.Eof()) rec.MoveNext();
  DbExecute("UPDATE TClub SET Nome='Ultima' WHERE Id=3");
  rec.RefreshRow();
  EXPECT_TRUE(rec.Eof());
  EXPECT_STREQ(rec.Nome, "Ultima");
}

TEST_F(DbRecordTest, MovesRereadRowsWrittenSinceTheOpenAndKeepFieldsOnDeletedRows) {
  TClubRow5 rec;
  rec.Open("FROM TClub");
  DbExecute("UPDATE TClub SET Nome='Nuovo' WHERE Id=2");
  DbExecute("DELETE * FROM TClub WHERE Id=3");
  rec.MoveNext();
  EXPECT_STREQ(rec.Nome, "Nuovo");
  EXPECT_EQ(rec.RecordCount(), 3);  // a keyset keeps its keys
  rec.MoveNext();
  EXPECT_FALSE(rec.Eof());
  EXPECT_EQ(rec.Id, 2);  // the deleted row leaves the fields as they were
  rec.SetField("Nome", "x");
  EXPECT_THROW(rec.Update(), DbFatalError);
}

TEST_F(DbRecordTest, MovesRereadWhatAnotherRecordWroteToTheirRowsOrTheirJoinsOrSubSelects) {
  TClubRow5 walk;
  walk.Open("FROM TClub");  // keys 1, 2, 3
  TClubRow5 writer;
  writer.Open("FROM TClub WHERE Id=2");
  writer.SetField("Nome", "Nuova");
  writer.Update();
  walk.MoveNext();
  EXPECT_STREQ(walk.Nome, "Nuova");
  writer.Open("FROM TClub WHERE Id=3");
  writer.Delete();
  walk.MoveNext();
  EXPECT_FALSE(walk.Eof());
  EXPECT_EQ(walk.Id, 2) << "fields stay on a row deleted since the open";
  // The joined row, written through another record where it is the row itself.
  TPersonaBossRow4 people;
  people.Open(kJoinSql);  // 1 (no boss), 2 (boss 1), 3 (boss 2)
  TPersonaBossRow4 second;
  std::string secondSql = kJoinSql;
  second.Open(secondSql.insert(secondSql.find(" ORDER BY"), " WHERE P.IdP=2"));
  second.SetField("Boss.Stipendio", 950);  // row 1
  second.Update();
  people.MoveNext();
  EXPECT_EQ(people.Boss_Stipendio, 950);
  // A column read by a sub-select over the same table follows a write to any of its rows.
  TLegaRow2 most;
  most.Open("SELECT Id, (SELECT Lega FROM TClub AS T2 WHERE T2.Id=1) FROM TClub ORDER BY Id");
  writer.Open("FROM TClub WHERE Id=1");
  writer.SetField("Lega", 7);
  writer.Update();
  most.MoveNext();
  EXPECT_EQ(most.Quanti, 7);
}

// A statement that writes one row by its key is seen by every record
// reading that row (as its row, a joined row or in a sub-select); a key
// changed or deleted that way leaves its row gone.
TEST_F(DbRecordTest, WritesOfOneRowByItsKeyAreReadAgainWhereverTheRowIsRead) {
  TClubRow5 walk;
  walk.Open("FROM TClub");  // keys 1, 2, 3
  TPersonaBossRow4 people;
  people.Open(kJoinSql);  // 1 (no boss), 2 (boss 1), 3 (boss 2)
  TLegaRow2 third;
  third.Open("SELECT Id, (SELECT Lega FROM TClub AS T2 WHERE T2.Id=3) FROM TClub ORDER BY Id");
  DbExecute("UPDATE TClub SET Nome=? WHERE Id=?", "Chiave", 2);
  DbExecute("UPDATE TPersona SET Stipendio=? WHERE IdP=?", 990, 1);
  DbExecute("UPDATE TClub SET Lega=9 WHERE Id=3");
  walk.MoveNext();
  EXPECT_STREQ(walk.Nome, "Chiave");
  people.MoveNext();
  EXPECT_EQ(people.Boss_Stipendio, 990);
  third.MoveNext();
  EXPECT_EQ(third.Quanti, 9);
  walk.MoveNext();
  EXPECT_EQ(walk.Lega, 9);
  DbExecute("UPDATE TClub SET Id=7 WHERE Id=1");
  DbExecute("DELETE * FROM TClub WHERE Id=?", 2);
  walk.MoveFirst();
  EXPECT_EQ(walk.Id, 3) << "the row whose key changed is gone: the fields stay";
  walk.MoveNext();
  EXPECT_EQ(walk.Id, 3) << "the row deleted by its key is gone: the fields stay";
}

// A sub-select of the WHERE clause chose the rows at the open; their columns
// still follow every write to them, whatever else is written since.
TEST_F(DbRecordTest, RowsChosenThroughASubSelectFollowWritesToThemselves) {
  TClubRow5 chosen;
  chosen.Open("FROM TClub WHERE Id IN (SELECT Capo FROM TPersona) OR Lega=2");  // 1, 2, 3
  DbExecute("UPDATE TPersona SET Capo=3");
  DbExecute("UPDATE TClub SET Nome='Due' WHERE Id=2");
  TClubRow5 writer;
  writer.Open("FROM TClub WHERE Id=3");
  writer.SetField("Lega", 5);
  writer.Update();
  chosen.MoveNext();
  EXPECT_STREQ(chosen.Nome, "Due");
  chosen.MoveNext();
  EXPECT_EQ(chosen.Lega, 5);
  EXPECT_EQ(chosen.RecordCount(), 3) << "the rows chosen at the open stay";
}

// A text written again into one buffer with other numbers is read as it now
// stands, short or long (a long list is past what the statement tables keep).
TEST_F(DbRecordTest, ATextWrittenAgainInOneBufferIsReadAsItNowStands) {
  for (int listed : {1, 1000}) {
    std::vector<char> buffer(8 * 1024);
    for (int id : {1, 3, 2, 3}) {
      std::string sql = "FROM TClub WHERE Id IN (";
      for (int i = 1; i < listed; ++i) sql += "0,";
      sql += std::to_string(id) + ")";
      ASSERT_LT(sql.size(), buffer.size());
      std::copy(sql.begin(), sql.end(), buffer.begin());
      TClubRow5 rec;
      rec.Open(std::string_view(buffer.data(), sql.size()));
      ASSERT_FALSE(rec.Eof()) << listed << " " << id;
      EXPECT_EQ(rec.Id, id) << listed;
    }
  }
}

TEST_F(DbRecordTest, DeleteKeepsThePlaceAndTheLoopOverFirstRowsEnds) {
  TClubRow5 rec;
  rec.Open("FROM TClub");
  rec.MoveNext();
  rec.Delete();
  EXPECT_EQ(rec.RecordCount(), 2);
  rec.MoveNext();
  EXPECT_EQ(rec.Id, 3);
  int deleted = 0;
  while (rec.RecordCount() > 0) {
    rec.MoveFirst();
    rec.Delete();
    ++deleted;
  }
  EXPECT_EQ(deleted, 2);
  EXPECT_EQ(One("SELECT count(*) FROM TClub"), "0");
}

TEST_F(DbRecordTest, AddNewInsertsOnUpdateAndTheNewRowBecomesCurrent) {
  TClubRow5 rec;
  rec.Open("FROM TClub WHERE Id<0");
  rec.AddNew();
  rec.SetField("Nome", "O'Brien; DROP TABLE TClub");
  rec.SetField("Fondata", 37438.0);
  EXPECT_EQ(One("SELECT count(*) FROM TClub"), "3");
  rec.Update();
  EXPECT_EQ(rec.RecordCount(), 1);
  rec.RefreshRow();
  EXPECT_EQ(rec.Id, 4);
  EXPECT_EQ(rec.Lega, 0);  // not set: the column default
  EXPECT_DOUBLE_EQ(rec.Fondata, 37438);
  TClubRow5 typed;
  typed.Open("FROM TClub WHERE Nome=?", std::string("o'brien; drop table tclub"));
  ASSERT_EQ(typed.RecordCount(), 1);
  EXPECT_STREQ(typed.Nome, "O'Brien");  // stored as typed, read cut to the field

  TPersonaBossRow4 join;
  join.Open(kJoinSql);
  EXPECT_THROW(join.AddNew(), DbFatalError);
}

TEST_F(DbRecordTest, WritesThroughTwoAliasesOfOneTableReachTheirOwnRows) {
  TPersonaBossRow4 rec;
  rec.Open(kJoinSql);
  EXPECT_EQ(rec.IdP, 1);
  EXPECT_STREQ(rec.Boss_Nome, "");  // LEFT JOIN without a match
  EXPECT_EQ(rec.Boss_Stipendio, 0);
  EXPECT_THROW(rec.SetField("Boss.Stipendio", 1), DbFatalError);
  rec.MoveNext();
  EXPECT_STREQ(rec.P_Nome, "Vice");
  EXPECT_STREQ(rec.Boss_Nome, "Capo");
  rec.SetField("Boss.Stipendio", 950);
  rec.SetField("P.Nome", "Secondo");
  rec.Update();
  EXPECT_EQ(One("SELECT Stipendio FROM TPersona WHERE IdP=1"), "950");
  EXPECT_EQ(One("SELECT Nome FROM TPersona WHERE IdP=2"), "Secondo");
  EXPECT_EQ(One("SELECT Stipendio FROM TPersona WHERE IdP=2"), "500");
  EXPECT_THROW(rec.SetField("Nome", "x"), DbFatalError);  // two columns share the bare name
  EXPECT_THROW(rec.SetField("Cognome", "x"), DbFatalError);
  rec.MoveNext();
  EXPECT_STREQ(rec.Boss_Nome, "Secondo");  // re-read after the write
  EXPECT_THROW(rec.Delete(), DbFatalError);
}

TEST_F(DbRecordTest, StarResultsWriteEveryColumnByName) {
  TClubRow5 rec;
  rec.Open("SELECT * FROM TClub WHERE Id=3");
  EXPECT_STREQ(rec.Nome, "Terza");
  rec.SetField("Fondata", 40000.0);
  rec.SetField("tclub.attiva", false);
  rec.Update();
  rec.AddNew();
  rec.SetField("Id", 10);
  rec.SetField("Lega", 2.5);  // rounded into the integer column, half to even
  rec.Update();
  EXPECT_EQ(One("SELECT Fondata FROM TClub WHERE Id=3"), "40000.0");
  EXPECT_EQ(One("SELECT Attiva FROM TClub WHERE Id=3"), "0");
  EXPECT_EQ(One("SELECT Lega FROM TClub WHERE Id=10"), "2");
}

TEST_F(DbRecordTest, GroupedResultsReadButRefuseWrites) {
  TLegaRow2 rec;
  rec.Open("SELECT Lega, Count(*) FROM TClub GROUP BY Lega");
  ASSERT_EQ(rec.RecordCount(), 2);
  EXPECT_EQ(rec.Lega, 1);
  EXPECT_EQ(rec.Quanti, 2);
  EXPECT_THROW(rec.SetField("Lega", 3), DbFatalError);
  EXPECT_THROW(rec.AddNew(), DbFatalError);
  rec.Open("SELECT DISTINCT Lega, Lega FROM TClub");
  EXPECT_EQ(rec.RecordCount(), 2);
  EXPECT_THROW(rec.Delete(), DbFatalError);
}

TEST_F(DbRecordTest, GroupedResultsTiedOnTheirOrderComeInGroupKeyOrder) {
  DbExecute("INSERT INTO TClub (Id, Nome, Lega) VALUES (4, 'Quarta', 2)");
  TLegaRow2 rec;
  for (const char* sql : {"SELECT Lega, Count(*) FROM TClub GROUP BY Lega ORDER BY Count(*) DESC",
                          "SELECT TOP 1 Lega, Count(*) FROM TClub GROUP BY Lega ORDER BY Count(*)"}) {
    rec.Open(sql);
    EXPECT_EQ(rec.Lega, 1) << sql;  // two clubs in each league: the key decides
  }
}

TEST_F(DbRecordTest, ChangesPendingOnARowAreStoredThereWhenTheCursorMovesOn) {
  TClubRow5 rec;
  rec.Open("FROM TClub");
  rec.SetField("Nome", "Cambiata");
  rec.MoveNext();  // the old platform stored the edit of the row it left
  rec.Update();
  EXPECT_EQ(One("SELECT Nome FROM TClub WHERE Id=1"), "Cambiata");
  EXPECT_EQ(One("SELECT Nome FROM TClub WHERE Id=2"), "Seconda");
  rec.AddNew();
  rec.SetField("Id", 9);
  rec.MoveFirst();
  EXPECT_EQ(One("SELECT count(*) FROM TClub WHERE Id=9"), "1");
  EXPECT_EQ(rec.Id, 1);
}

// A record writes the same names row after row: each name, each set of
// columns and each spelling of one column must keep meaning what it meant.
TEST_F(DbRecordTest, RepeatedWritesKeepTheirColumnsWhateverTheSpelling) {
  TClubRow5 rec;
  rec.Open("SELECT Id, Nome, Lega, Fondata, Attiva, Lega AS Livello FROM TClub");
  for (int n = 0; !rec.Eof(); ++n, rec.MoveNext()) {
    rec.SetField(n % 2 == 0 ? "Lega" : "TClub.lega", 10 + n);
    rec.SetField("Livello", 20 + n);  // the same column: the last value written holds
    if (n == 1) rec.SetField("Nome", "Due");
    rec.Update();
  }
  EXPECT_EQ(One("SELECT group_concat(Lega) FROM (SELECT Lega FROM TClub ORDER BY Id)"), "20,21,22");
  EXPECT_EQ(One("SELECT group_concat(Nome) FROM (SELECT Nome FROM TClub ORDER BY Id)"), "Prima,Due,Terza");
  EXPECT_THROW(rec.SetField("Nonesiste", 1), DbFatalError);
  EXPECT_THROW(rec.SetField("Nonesiste", 1), DbFatalError);  // a name that failed is not remembered

  TClubRow5 add;
  add.Open("FROM TClub WHERE Id<0");
  add.AddNew();
  add.SetField("Id", 20);
  add.SetField("Lega", 5);
  add.Update();
  add.AddNew();
  add.SetField("Id", 21);
  add.SetField("Nome", "Nuova");
  add.Update();
  EXPECT_EQ(One("SELECT Lega || '/' || Nome FROM TClub WHERE Id=20"), "5/");
  EXPECT_EQ(One("SELECT Lega || '/' || Nome FROM TClub WHERE Id=21"), "0/Nuova");
}

TEST_F(DbRecordTest, RowsReadInsideARolledBackTransactionAreReadAgain) {
  TClubRow5 rec;
  try {
    DbTransaction tx;
    DbExecute("UPDATE TClub SET Nome='Persa' WHERE Id=2");
    rec.Open("FROM TClub");
    throw DbFatalError("stop");
  } catch (const DbFatalError&) {
  }
  rec.MoveNext();
  EXPECT_STREQ(rec.Nome, "Seconda");
}

TEST_F(DbRecordTest, FindMovesForwardToTheMatchOrPastTheEnd) {
  TClubRow5 rec;
  rec.Open("FROM TClub");
  rec.MoveFirst();
  rec.Find("Id=3");
  EXPECT_EQ(rec.Id, 3);
  rec.MoveFirst();
  rec.Find("Nome='seconda'");
  EXPECT_EQ(rec.Id, 2);
  rec.Find("Id=1");
  EXPECT_TRUE(rec.Eof());
  EXPECT_EQ(rec.Id, 2);
}

TEST_F(DbRecordTest, MisuseEndsWithAMessageNamingTheStatement) {
  { TClubRow5 never; }  // destroying an unopened record is fine
  TClubRow5 rec;
  EXPECT_THROW(rec.MoveFirst(), DbFatalError);
  try {
    rec.Open("SELECT Id, Nome FROM TClub WHERE Nonesiste=1");
    FAIL();
  } catch (const DbFatalError& e) {
    EXPECT_NE(std::string(e.what()).find("Nonesiste"), std::string::npos);
  }
  EXPECT_THROW(rec.Open("SELECT Id, Nome FROM TClub"), DbFatalError);  // fewer columns than bound
  rec.Open("FROM TClub");
  EXPECT_TRUE(rec.IsOpen());
  DbCopyDatabaseFile(path_, (dir_ / "copia.rvk").string());
  // Opened before the connection closed: not open any more, and reading it is fatal.
  EXPECT_FALSE(rec.IsOpen());
  EXPECT_THROW(rec.MoveNext(), DbFatalError);
  rec.Open("FROM TClub");
  EXPECT_TRUE(rec.IsOpen());
  rec.MoveNext();
  EXPECT_EQ(rec.Id, 2);
}

TEST_F(DbRecordTest, TheNewsClearanceReadsItsDateMonthFirst) {
  for (double day : {37437.0, 37438.0, 37439.0, 37468.0}) {  // 30 June, 1, 2 and 31 July 2002
    DbExecute("INSERT INTO News (DataNews, Oggetto) VALUES (?, 'x')", day);
  }
  char query[128];
  std::snprintf(query, sizeof query, "DELETE * FROM News WHERE Datanews<=#%s#", "7/1/2002");
  EXPECT_EQ(DbExecute(query), 2);
  EXPECT_EQ(One("SELECT min(DataNews) FROM News"), "37439.0");
}

TEST_F(DbRecordTest, AWriteToARowWhoseJoinedRowWasDeletedIsFatal) {
  // The club's row stays, the person joined to it goes: a write to the club
  // through that result row would change a row the caller can no longer see whole.
  const char* const kClubPersonSql =
      "SELECT TClub.Id, TClub.Nome, TPersona.Nome, TPersona.Stipendio FROM TClub, TPersona "
      "WHERE TPersona.IdP=TClub.Lega ORDER BY TClub.Id";
  const struct {
    const char* what;
    const char* sql;
    const char* deletion;  // run by another statement with the cursor on row 1
    bool moveOnto;         // move onto row 2 after the deletion (else: before it)
    const char* column;
    const char* check;  // what must stay unchanged
  } cases[] = {
      {"a comma join, moved onto", kClubPersonSql, "DELETE FROM TPersona WHERE IdP=1", true, "TClub.Nome",
       "SELECT Nome FROM TClub WHERE Id=2"},
      {"a comma join, not moved", kClubPersonSql, "DELETE FROM TPersona WHERE IdP=1", false, "TClub.Nome",
       "SELECT Nome FROM TClub WHERE Id=2"},
      {"a LEFT JOIN, moved onto", kJoinSql, "DELETE FROM TPersona WHERE IdP=1", true, "P.Nome",
       "SELECT Nome FROM TPersona WHERE IdP=2"},
  };
  for (const auto& c : cases) {
    const std::string before = One(c.check);
    TPersonaBossRow4 rec;
    rec.Open(c.sql);
    if (!c.moveOnto) rec.MoveNext();
    DbExecute(c.deletion);
    if (c.moveOnto) rec.MoveNext();
    EXPECT_FALSE(rec.Eof()) << c.what;
    rec.SetField(c.column, "Scritta");
    EXPECT_THROW(rec.Update(), DbFatalError) << c.what;
    EXPECT_EQ(One(c.check), before) << c.what;
    rec.Close();
    DbExecute("INSERT INTO TPersona VALUES(1,'Capo',0,900)");
  }
}

TEST_F(DbRecordTest, TheRowKeyIsWrittenOnlyToANewRow) {
  TClubRow5 rec;
  rec.Open("FROM TClub");
  EXPECT_THROW(rec.SetField("Id", 7), DbFatalError);
  EXPECT_THROW(rec.SetField("TClub.Id", 7), DbFatalError);
  TPersonaBossRow4 join;
  join.Open(kJoinSql);
  join.MoveNext();
  EXPECT_THROW(join.SetField("Boss.IdP", 7), DbFatalError);
  EXPECT_EQ(One("SELECT group_concat(Id) FROM (SELECT Id FROM TClub ORDER BY Id)"), "1,2,3");
  rec.AddNew();
  rec.SetField("Id", 7);
  rec.Update();
  rec.SetField("Nome", "Settima");  // the new row, found by its key
  rec.Update();
  EXPECT_EQ(One("SELECT Nome FROM TClub WHERE Id=7"), "Settima");
}

}  // namespace
