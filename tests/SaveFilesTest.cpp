// Saved games: the card, the Italian time text, the list of saves, saving
// and loading, and the files a load refuses without touching the game.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SetupWorld.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/WorldInvariants.h"
#include "finance/FinanceLedger.h"
#include "match/InjuryRecords.h"
#include "news/NewsRumour.h"
#include "season/SeasonGlobals.h"
#include "setup/SaveFiles.h"
#include "shell/GameRandom.h"
#include "shell/MessageIds.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void RunSql(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

// The names in a folder, sorted.
std::vector<std::string> FolderNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Writes, beside `save`, the WAL of a copy of it (or of `inWal` itself, which
// stays in WAL mode) that renames club 3, as it stands before the checkpoint.
void MakeWal(const fs::path& save, const fs::path& walCopy, const fs::path& inWal = {}) {
  const fs::path db = inWal.empty() ? fs::path(save.string() + ".copia") : inWal;
  if (inWal.empty()) fs::copy_file(save, db);
  sqlite3* conn = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &conn), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(conn,
                         "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                         "UPDATE Squadre SET Nome='Dal WAL' WHERE Id=3",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  fs::copy_file(db.string() + "-wal", walCopy);
  sqlite3_close(conn);
  if (inWal.empty()) fs::remove(db);
  for (const char* side : {"-wal", "-shm"}) fs::remove(db.string() + side);
}

constexpr char kFirstPlayer[] = " WHERE IdGiocatore=(SELECT min(IdGiocatore) FROM Giocatori)";

// A matchday of Serie A1 of Italy in the season's calendar.
std::string MatchdaySql(int matchday, double date) {
  return "INSERT INTO Impegni (Giornata, Data, Competizione, Fase, Girone) VALUES (" +
         std::to_string(matchday) + ", " + std::to_string(date) + ", 1, 1, 1);";
}

// A field of the card as written: the text, a zero, zero padding to 100 bytes.
std::string Field(const std::string& text) {
  std::string field(kSaveCardField, '\0');
  field.replace(0, text.size(), text);
  return field;
}

void SetManager(int slot, const char* name, int club, const char* team, int league, int group) {
  std::snprintf(g_ManagerName[slot], kManagerNameSize, "%s", name);
  std::snprintf(g_ManagerTeamName[slot], kManagerTeamNameSize, "%s", team);
  g_ManagerTeam[slot] = club;
  g_ManagerLeague[slot] = league;
  g_ManagerGroup[slot] = group;
}

class SaveFilesTest : public SetupWorld {
 protected:
  void SetUp() override {
    SetupWorld::SetUp();
    saves_ = dir_ / "Saves";
    SetSavesFolder(saves_.string());
  }
  void TearDown() override {
    SetSavesFolder("");
    SetupWorld::TearDown();
  }
  // The working copy as a game of the given clubs (slots 1, 2, ...) on the date.
  static void MakeGame(const std::vector<int>& clubs, double date) {
    DbExecute("DELETE FROM Utenti WHERE Id>1");
    for (std::size_t i = 0; i < clubs.size(); ++i) {
      const int slot = static_cast<int>(i) + 1;
      if (slot > 1) DbExecute("INSERT INTO Utenti (Id) VALUES (?)", slot);
      std::string name = "M";
      name += std::to_string(slot);
      DbExecute("UPDATE Utenti SET Nome=?, Cognome='Rossi', Squadra=? WHERE Id=?", name, clubs[i], slot);
      SetManager(slot, (name + " Rossi").c_str(), clubs[i], "", 0, 0);
    }
    g_NumManagers = static_cast<int>(clubs.size());
    g_CurrentDate = date;
    g_SeasonYear = 2002;
  }
  // A save of club 3's manager, changed by each case's SQL, loaded over a
  // running game of club 7's: it loads, or it is refused naming its rule
  // and the running game is untouched.
  struct CraftedSave {
    const char* what;
    std::string sql;
    const char* rule;        // empty: the save loads
    std::string holds = "";  // a query the loaded game answers with 1
  };
  void LoadEachCraftedSave(const std::string& good, const std::vector<CraftedSave>& cases) {
    const fs::path file = saves_ / "Ritoccata.sav";
    for (const CraftedSave& c : cases) {
      SCOPED_TRACE(c.what);
      MakeGame({7}, DateSerialFromParts(2, 2, 2003));
      WriteAll(file, good);
      RunSql(file, c.sql);
      testing::internal::CaptureStderr();
      const int result = LoadGameFiles(saves_.string(), "Ritoccata");
      const std::string why = testing::internal::GetCapturedStderr();
      if (*c.rule == '\0') {
        EXPECT_EQ(result, 0) << why;
        EXPECT_EQ(g_ManagerTeam[1], 3);
        if (!c.holds.empty()) {
          EXPECT_EQ(Text(c.holds), "1") << c.holds;
        }
        continue;
      }
      EXPECT_EQ(result, MsgInvalidSaveFile);
      EXPECT_NE(why.find("Tarvola: the save " + file.string() + " is refused: " + c.rule), std::string::npos)
          << why;
      EXPECT_EQ(g_ManagerTeam[1], 7);
    }
  }
  fs::path saves_;
};

TEST_F(SaveFilesTest, TheCardHoldsOneHundredBytesAField) {
  g_CurrentDate = DateSerialFromParts(9, 1, 2003);
  g_NumManagers = 1;
  SetManager(1, "Mario Rossi", 3, "Aquile", 1, 1);
  const std::string one = MakeSaveCard();
  EXPECT_EQ(one, Field("1") + Field("gio. 9 gennaio '03") + Field("Mario Rossi") + Field("Aquile") +
                     Field("1") + Field("1"));
  EXPECT_EQ(one.size(), 600u);
  SetManager(2, "Ugo Neri", 0, "<Nessuna Squadra>", 0, 0);
  SetManager(3, "Ada Blu", 20, "Lupi", 1, 2);
  SetManager(4, "Eva Viola", 239, "Orsi", 52, 1);
  g_NumManagers = 4;
  const std::string four = MakeSaveCard();
  ASSERT_EQ(four.size(), 1800u);
  SaveCard card;
  ASSERT_TRUE(ReadSaveCard(four, &card));
  EXPECT_EQ(card.managers, 4);
  EXPECT_EQ(card.date, "gio. 9 gennaio '03");
  EXPECT_EQ(card.managerName[2], "Ugo Neri");
  EXPECT_EQ(card.clubName[2], "<Nessuna Squadra>");
  EXPECT_EQ(card.league[2], 0);
  EXPECT_EQ(card.group[3], 2);
  EXPECT_EQ(card.clubName[4], "Orsi");
  // Cards that cannot be read back: too short, a manager count, a league or a division out of range.
  const std::string head = one.substr(0, 400);
  const std::string bad[] = {four.substr(0, 1799),
                             Field("0") + four.substr(100),
                             Field("5") + four.substr(100),
                             Field("x") + four.substr(100),
                             std::string(),
                             head + Field("2147483647") + Field("1"),
                             head + Field("-1") + Field("1"),
                             head + Field("66") + Field("1"),
                             head + Field("1") + Field("99999999999999999999")};
  for (const std::string& bytes : bad) EXPECT_FALSE(ReadSaveCard(bytes, &card)) << bytes.size();
}

TEST_F(SaveFilesTest, ItalianTimeTextForEveryMonthAndDay) {
  const char* const cases[][2] = {
      {"Thu Jan  9 18:05:30 2003", "Gio  9 gen 2003 18:05:30"},
      {"Fri Feb 14 00:00:01 2003", "Ven 14 feb 2003 00:00:01"},
      {"Sat Mar  1 12:00:00 2003", "Sab  1 mar 2003 12:00:00"},
      {"Tue Apr 22 09:30:00 2003", "Mar 22 apr 2003 09:30:00"},
      {"Sun May 11 23:59:59 2003", "Dom 11 mag 2003 23:59:59"},
      {"Mon Jun 30 07:07:07 2003", "Lun 30 giu 2003 07:07:07"},
      {"Wed Jul  2 10:10:10 2003", "Mer  2 lug 2003 10:10:10"},
      {"Fri Aug 15 15:15:15 2003", "Ven 15 ago 2003 15:15:15"},
      {"Mon Sep  1 01:02:03 2003", "Lun  1 set 2003 01:02:03"},
      {"Fri Oct 31 20:20:20 2003", "Ven 31 ott 2003 20:20:20"},
      {"Sat Nov 29 11:11:11 2003", "Sab 29 nov 2003 11:11:11"},
      {"Wed Dec 24 18:00:00 2003", "Mer 24 dic 2003 18:00:00"},
  };
  for (const auto& c : cases) {
    char text[40];
    ItalianTimeText(text, c[0]);
    EXPECT_STREQ(text, c[1]);
  }
}

TEST_F(SaveFilesTest, TheListShowsValidSaveNamesInNameOrder) {
  fs::create_directories(saves_ / "cartella.sav");
  for (const char* file :
       {"b.sav", "A.sav", "c d.sav", "x.y.sav", "bad-name.sav", "solo.dat", "Zeta.SAV", "_1.sav", "C_e.sav"})
    WriteAll(saves_ / file, "x");
  WriteAll(saves_ / (std::string(51, 'n') + ".sav"), "x");
  WriteAll(saves_ / (std::string(50, 'm') + ".sav"), "x");
  std::vector<std::string> names;
  for (const SaveListEntry& e : ListSaveFiles(saves_.string())) {
    names.push_back(e.name);
    EXPECT_EQ(e.timeText.size(), 24u) << e.timeText;
  }
  // Only what the load opens: "Zeta.SAV" is not "Zeta.sav".
  EXPECT_EQ(names, (std::vector<std::string>{"_1", "A", "b", "c d", "C_e", std::string(50, 'm')}));
  EXPECT_TRUE(ListSaveFiles((saves_ / "nessuna").string()).empty());
}

TEST_F(SaveFilesTest, BadNamesAndFailedCopiesWriteNothing) {
  for (const std::string& name :
       {std::string(), std::string("a.b"), std::string("../x"), std::string(51, 'a')})
    EXPECT_EQ(SaveGameFiles(saves_.string(), name), MsgInvalidFileName) << name;
  EXPECT_FALSE(fs::exists(saves_) && !fs::is_empty(saves_));
  // A folder where the save file would go: the copy fails and the old card stays.
  fs::create_directories(saves_ / "Partita.sav");
  WriteAll(saves_ / "Partita.dat", "vecchia");
  EXPECT_EQ(SaveGameFiles(saves_.string(), "Partita"), MsgFileCopyFailed);
  EXPECT_EQ(ReadAll(saves_ / "Partita.dat"), "vecchia");
  EXPECT_TRUE(fs::is_directory(saves_ / "Partita.sav"));
  EXPECT_TRUE(g_DbConnection.IsOpen());
  // Names that differ in case are two saves.
  MakeGame({3}, DateSerialFromParts(14, 9, 2002));
  EXPECT_EQ(SaveGameFiles(saves_.string(), "partita"), 0);
  EXPECT_TRUE(fs::is_regular_file(saves_ / "partita.sav"));
  EXPECT_EQ(ReadAll(saves_ / "partita.dat").size(), 600u);
}

// A save that cannot be written whole changes nothing: the old save keeps
// its own card. Its temporaries are made new, never through a link.
TEST_F(SaveFilesTest, ASaveThatFailsChangesNothingAndFollowsNoLink) {
  const std::string pid = std::to_string(::getpid());
  struct Case {
    const char* what;
    const char* made;  // what is put in the folder first
    bool directory;    // a folder under that name, else a link to a file outside
    int result;
  };
  const Case cases[] = {
      {"the card cannot be written (the disk fills then)", "Partita.dat.tmp", true, MsgFileCopyFailed},
      {"the card's name is a folder", "Partita.dat", true, MsgFileCopyFailed},
      {"a link at the save's temporary name", "Partita.sav.tmp", false, 0},
      {"a link at the card's temporary name", "Partita.dat.tmp", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(saves_);
    MakeGame({3}, DateSerialFromParts(14, 9, 2002));
    ASSERT_EQ(SaveGameFiles(saves_.string(), "Partita"), 0);
    const std::string oldSave = ReadAll(saves_ / "Partita.sav");
    const std::string oldCard = ReadAll(saves_ / "Partita.dat");
    const fs::path made = saves_ / (c.made + (std::string(c.made).ends_with(".tmp") ? pid : ""));
    const fs::path outside = dir_ / "fuori.txt";
    WriteAll(outside, "fuori");
    if (c.directory) {
      fs::remove(made);
      fs::create_directories(made / "dentro");
    } else {
      fs::create_symlink(outside, made);
    }
    const std::vector<std::string> before = FolderNames(saves_);
    g_CurrentDate = DateSerialFromParts(20, 9, 2002);
    EXPECT_EQ(SaveGameFiles(saves_.string(), "Partita"), c.result);
    EXPECT_EQ(ReadAll(outside), "fuori");
    if (c.result != 0) {
      EXPECT_EQ(FolderNames(saves_), before);
      EXPECT_EQ(ReadAll(saves_ / "Partita.sav"), oldSave);
      if (made.filename() != "Partita.dat") {
        EXPECT_EQ(ReadAll(saves_ / "Partita.dat"), oldCard);
      }
    } else {
      EXPECT_EQ(FolderNames(saves_), (std::vector<std::string>{"Partita.dat", "Partita.sav"}));
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(saves_ / "Partita.sav")));
      EXPECT_NE(ReadAll(saves_ / "Partita.dat"), oldCard);
      EXPECT_TRUE(IsLoadableSave((saves_ / "Partita.sav").string()));
    }
  }
}

// A save copies the open database as it stands: it needs no working file.
TEST_F(SaveFilesTest, TheWorkingCopyDeletedWhileTheGameRunsStillSaves) {
  MakeGame({3}, DateSerialFromParts(14, 9, 2002));
  DbExecute("UPDATE Squadre SET Nome='Dopo' WHERE Id=3");
  fs::remove(DbWorkingDatabasePath());
  ASSERT_EQ(SaveGameFiles(saves_.string(), "Salvata"), 0);
  EXPECT_TRUE(g_DbConnection.IsOpen());
  const fs::path save = saves_ / "Salvata.sav";
  EXPECT_TRUE(IsLoadableSave(save.string()));
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(save.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT Nome FROM Squadre WHERE Id=3", -1, &stmt, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "Dopo");
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

TEST_F(SaveFilesTest, ALoadBringsBackTheSavedDateManagersAndClubs) {
  MakeGame({3, 0, 20}, DateSerialFromParts(14, 9, 2002));
  g_ProcessedDate = g_CurrentDate - 1;
  g_SeasonYear = 2002;
  ASSERT_EQ(SaveGameFiles(saves_.string(), "Tre"), 0);
  // Then a game of four managers goes on.
  MakeGame({5, 6, 7, 8}, DateSerialFromParts(1, 3, 2003));
  for (bool& done : g_ManagerTurnDone) done = true;
  g_CurrentManager = 4;
  g_RumourClubs.built = true;
  g_RumourClubs.count = 3;
  ASSERT_EQ(LoadGameFiles(saves_.string(), "Tre"), 0);
  // The day caches of the game before are gone.
  EXPECT_FALSE(g_RumourClubs.built);
  EXPECT_EQ(g_RumourClubs.count, 0);
  EXPECT_EQ(g_NumManagers, 3);
  EXPECT_EQ(g_CurrentManager, 1);
  EXPECT_EQ(g_CurrentDate, DateSerialFromParts(14, 9, 2002));
  EXPECT_EQ(g_ProcessedDate, g_CurrentDate - 1);
  EXPECT_EQ(g_TrainingFromDate, g_CurrentDate);
  EXPECT_EQ(g_ManagerTeam[1], 3);
  EXPECT_STREQ(g_ManagerName[1], "M1 Rossi");
  EXPECT_EQ(g_ManagerTeam[2], 0);
  EXPECT_STREQ(g_ManagerTeamName[2], "<Nessuna Squadra>");
  EXPECT_EQ(g_ManagerTeam[3], 20);
  EXPECT_EQ(g_ManagerGroup[3], 2);
  EXPECT_EQ(g_ManagerLeague[3], 1);
  // No slot above the saved managers keeps a club of the game before.
  EXPECT_EQ(g_ManagerTeam[4], 0);
  EXPECT_EQ(UserSlotOfTeam(8), -1);
  for (int slot = 1; slot <= 4; ++slot) EXPECT_FALSE(g_ManagerTurnDone[slot]);
  EXPECT_EQ(Int("SELECT count(*) FROM Utenti"), 3);
  EXPECT_EQ(Int("SELECT NUtenti FROM Salvataggio"), 3);
}

// A save made by an earlier build lacks the news texts added since: the load
// adds them, so that a refusal read after it has its own words, and keeps the
// save's own texts as they are.
TEST_F(SaveFilesTest, ALoadAddsTheNewsTextsTheSaveLacksAndKeepsItsOwn) {
  const std::string roleRefusals =
      " FROM Stringhe WHERE Gruppo=1 AND Sottogruppo IN (96,97) AND Sezione IN (5,6)";
  const std::string subject = "Gruppo=1 AND Sottogruppo=97 AND Sezione=4 AND Elemento=1";
  const int all = Int("SELECT count(*) FROM Stringhe");
  const int refusals = Int("SELECT count(*)" + roleRefusals);
  ASSERT_GT(refusals, 0);
  MakeGame({3}, DateSerialFromParts(14, 9, 2002));
  ASSERT_EQ(SaveGameFiles(saves_.string(), "Vecchia"), 0);
  RunSql(saves_ / "Vecchia.sav",
         "DELETE" + roleRefusals + "; UPDATE Stringhe SET Testo='Vecchio oggetto' WHERE " + subject);
  ASSERT_EQ(LoadGameFiles(saves_.string(), "Vecchia"), 0);
  EXPECT_EQ(Int("SELECT count(*)" + roleRefusals), refusals);
  EXPECT_EQ(Int("SELECT count(*) FROM Stringhe"), all);
  EXPECT_EQ(Int("SELECT count(*) FROM Stringhe WHERE Testo='Vecchio oggetto'"),
            Int("SELECT count(*) FROM Stringhe WHERE " + subject));
}

// Saves a player makes in the normal run of a game, which the load's rule
// check must take as they are.
TEST_F(SaveFilesTest, SavesOfANormalGameLoad) {
  struct Variant {
    const char* what;
    const char* sql;
  };
  const Variant variants[] = {
      // Saved at the desk after his own game: its score is written, while the
      // round that settles the standings runs at the next advance.
      {"a manager's game recorded before its round is settled",
       "DELETE FROM CalIta; DELETE FROM ClaIta;"
       "INSERT INTO ClaIta (NSquadra, Girone, Fase) VALUES (3, 1, 1), (20, 1, 1), (4, 1, 1), (5, 1, 1);"
       "INSERT INTO CalIta (Ngiornata, Casa, Fuori, PtCasa, PtFuori, Girone, Fase) "
       "VALUES (1, 3, 20, 81, 74, 1, 1), (1, 4, 5, 0, 0, 1, 1), (2, 20, 3, 0, 0, 1, 1);"
       "INSERT INTO Impegni (Giornata, Data, Competizione, Fase, Girone) "
       "SELECT 1, DataOggi, 1, 1, 1 FROM Salvataggio UNION ALL SELECT 2, DataOggi+7, 1, 1, 1 FROM "
       "Salvataggio"},
      // Saved by an earlier version, whose newcomers kept their numbers.
      {"two team-mates wearing one number and a player without one",
       "UPDATE Giocatori SET Numero=7 WHERE IdSquadra=3;"
       "UPDATE Giocatori SET Numero=0 WHERE IdGiocatore=(SELECT min(IdGiocatore) FROM Giocatori "
       "WHERE IdSquadra=20)"},
  };
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.what);
    MakeGame({3, 20}, DateSerialFromParts(14, 9, 2002));
    ASSERT_EQ(SaveGameFiles(saves_.string(), "Normale"), 0);
    RunSql(saves_ / "Normale.sav", v.sql);
    MakeGame({7}, DateSerialFromParts(2, 2, 2003));
    EXPECT_EQ(LoadGameFiles(saves_.string(), "Normale"), 0);
    EXPECT_EQ(g_NumManagers, 2);
  }
}

// A game saved before retired players kept records of their own lacks their
// table, and its players may carry the seasons of the men whose rows they
// took: it loads with the table added, empty, those seasons left as they
// are, and saves and loads again.
TEST_F(SaveFilesTest, AGameSavedBeforeRetiredPlayersKeptTheirRecordsLoadsAndSavesAgain) {
  MakeGame({3}, DateSerialFromParts(14, 9, 2002));
  const int player = Int("SELECT min(IdGiocatore) FROM Giocatori WHERE IdSquadra=3");
  const std::string mixed =
      "SELECT count(*) FROM StatCampionato WHERE Anno=1990 AND NGioc=" + std::to_string(player);
  DbExecute("INSERT INTO StatCampionato (NGioc, IdSq, Anno, Partite, Punti) VALUES (?, 3, 1990, 30, 500)",
            player);
  ASSERT_EQ(SaveGameFiles(saves_.string(), "Vecchia"), 0);
  RunSql(saves_ / "Vecchia.sav", "DROP TABLE Ritirati");
  MakeGame({7}, DateSerialFromParts(2, 2, 2003));
  ASSERT_EQ(LoadGameFiles(saves_.string(), "Vecchia"), 0);
  EXPECT_EQ(g_ManagerTeam[1], 3);
  EXPECT_EQ(Int("SELECT count(*) FROM Ritirati"), 0);
  EXPECT_EQ(Int(mixed), 1);
  ASSERT_EQ(SaveGameFiles(saves_.string(), "Vecchia"), 0);
  ASSERT_EQ(LoadGameFiles(saves_.string(), "Vecchia"), 0);
  EXPECT_EQ(Int(mixed), 1);
}

// A game saved before a league season's rows kept their division: each row
// takes its club's division of the day the game loads, the division whose
// lists showed it then, and the game saves and loads again.
TEST_F(SaveFilesTest, AGameSavedBeforeSeasonRowsKeptTheirDivisionGivesThemTheirClubs) {
  MakeGame({3}, DateSerialFromParts(14, 9, 2002));
  const int player = Int("SELECT min(IdGiocatore) FROM Giocatori WHERE IdSquadra=3");
  // Club 3 plays in Serie A1; the season was played in Serie A2.
  DbExecute(
      "INSERT INTO StatCampionato (NGioc, IdSq, Anno, Partite, Punti, Girone) VALUES (?, 3, 2001, 30, 500, "
      "2)",
      player);
  ASSERT_EQ(SaveGameFiles(saves_.string(), "Vecchia"), 0);
  RunSql(saves_ / "Vecchia.sav", "ALTER TABLE StatCampionato DROP COLUMN Girone");
  MakeGame({7}, DateSerialFromParts(2, 2, 2003));
  ASSERT_EQ(LoadGameFiles(saves_.string(), "Vecchia"), 0);
  const std::string division = "SELECT Girone FROM StatCampionato WHERE Anno=2001";
  EXPECT_EQ(Int(division), 1);
  ASSERT_EQ(SaveGameFiles(saves_.string(), "Vecchia"), 0);
  ASSERT_EQ(LoadGameFiles(saves_.string(), "Vecchia"), 0);
  EXPECT_EQ(Int(division), 1);
}

// Stand-ins for a full disk, set on every database opened while they are
// registered: no file grows past its size, or SQLite's temporary store,
// where a check of a save copies what the load puts right, has no room.
int NoRoomToGrow(sqlite3* db, const char**, const sqlite3_api_routines*) {
  sqlite3_exec(db, "PRAGMA max_page_count=1", nullptr, nullptr, nullptr);
  return SQLITE_OK;
}
int NoTemporaryRoom(sqlite3* db, const char**, const sqlite3_api_routines*) {
  sqlite3_exec(db, "PRAGMA temp.max_page_count=1", nullptr, nullptr, nullptr);
  return SQLITE_OK;
}
using OpenHook = int (*)(sqlite3*, const char**, const sqlite3_api_routines*);
void WhileOpening(OpenHook hook) { sqlite3_auto_extension(reinterpret_cast<void (*)()>(hook)); }

// The division a game saved before the season rows kept it lacks is added
// to the save's copy before the copy takes the working copy's place: on a
// disk with no room for it the player reads that the disk is full, the game
// he was in, its working copy and the save stay as they were, and with room
// the save loads.
TEST_F(SaveFilesTest, AnOlderSaveOnAFullDiskLeavesEverythingAsItWas) {
  MakeGame({3}, DateSerialFromParts(14, 9, 2002));
  const std::string player = std::to_string(Int("SELECT min(IdGiocatore) FROM Giocatori WHERE IdSquadra=3"));
  ASSERT_EQ(SaveGameFiles(saves_.string(), "Vecchia"), 0);
  // Rows enough that their division fills pages of its own.
  RunSql(saves_ / "Vecchia.sav",
         "ALTER TABLE StatCampionato DROP COLUMN Girone; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT "
         "i+1 FROM n WHERE i<3000) INSERT INTO StatCampionato (NGioc, IdSq, Anno, Partite) SELECT " +
             player + ", 3, 2001, 1 FROM n");
  const std::string saved = ReadAll(saves_ / "Vecchia.sav");
  MakeGame({7}, DateSerialFromParts(2, 2, 2003));
  DbExecute("UPDATE Squadre SET Nome='Segno' WHERE Id=7");
  const std::vector<std::string> files = FolderNames(dir_);
  WhileOpening(NoRoomToGrow);
  testing::internal::CaptureStderr();
  EXPECT_EQ(LoadGameFiles(saves_.string(), "Vecchia"), MsgDiskFull);
  const std::string why = testing::internal::GetCapturedStderr();
  sqlite3_reset_auto_extension();
  EXPECT_NE(why.find("database or disk is full"), std::string::npos) << why;
  EXPECT_EQ(g_ManagerTeam[1], 7);
  EXPECT_EQ(g_CurrentDate, DateSerialFromParts(2, 2, 2003));
  EXPECT_EQ(Text("SELECT Nome FROM Squadre WHERE Id=7"), "Segno");
  EXPECT_EQ(FolderNames(dir_), files);
  EXPECT_EQ(ReadAll(saves_ / "Vecchia.sav"), saved);
  ASSERT_EQ(LoadGameFiles(saves_.string(), "Vecchia"), 0);
  EXPECT_EQ(Int("SELECT count(*) FROM StatCampionato WHERE Anno=2001 AND Girone=1"), 3000);
}

// A check of a file that finds no room in the temporary store knows nothing
// of the file: the player reads that the disk is full, whether he loads or
// saves, and nothing changes; a damaged file still reads as no valid save;
// with room the save loads, put right.
TEST_F(SaveFilesTest, AFullTemporaryStoreIsAFullDiskNotABrokenSave) {
  MakeGame({3}, DateSerialFromParts(14, 9, 2002));
  ASSERT_EQ(SaveGameFiles(saves_.string(), "Doppia"), 0);
  // A second head coach at club 5, which the check copies the staff to put right.
  const std::string secondCoach =
      "UPDATE Staff SET Squadra=5 WHERE IdStaff=(SELECT min(IdStaff) FROM Staff WHERE Ruolo=1 AND Squadra=0 "
      "AND IdStaff>0)";
  RunSql(saves_ / "Doppia.sav", secondCoach);
  WriteAll(saves_ / "Rotta.sav", ReadAll(saves_ / "Doppia.sav").substr(0, 8192));
  MakeGame({7}, DateSerialFromParts(2, 2, 2003));
  DbExecute(secondCoach);
  WhileOpening(NoTemporaryRoom);
  testing::internal::CaptureStderr();
  EXPECT_EQ(LoadGameFiles(saves_.string(), "Doppia"), MsgDiskFull);
  EXPECT_EQ(LoadGameFiles(saves_.string(), "Rotta"), MsgInvalidSaveFile);
  EXPECT_EQ(SaveGameFiles(saves_.string(), "Nuova"), MsgDiskFull);
  testing::internal::GetCapturedStderr();
  sqlite3_reset_auto_extension();
  EXPECT_EQ(g_ManagerTeam[1], 7);
  EXPECT_FALSE(fs::exists(saves_ / "Nuova.sav"));
  ASSERT_EQ(LoadGameFiles(saves_.string(), "Doppia"), 0);
  EXPECT_EQ(g_ManagerTeam[1], 3);
  EXPECT_EQ(Int("SELECT count(*) FROM Staff WHERE Ruolo=1 AND Squadra=5"), 1);
}

// A game saved by an earlier build may hold league clubs without a head
// coach: the load gives each the best free coach, all but a club whose
// search for one is open, which the search fills.
TEST_F(SaveFilesTest, AnOlderSavesEmptyBenchesAreFilledAtTheLoad) {
  MakeGame({3}, DateSerialFromParts(14, 9, 2002));
  ASSERT_EQ(SaveGameFiles(saves_.string(), "Panchine"), 0);
  const std::string freeCoaches = "FROM Staff WHERE Ruolo=1 AND Squadra=0 AND IdStaff>0 AND Futuro<>2";
  const int free = Int("SELECT count(*) " + freeCoaches);
  const int best = Int("SELECT IdStaff " + freeCoaches + " ORDER BY Reputazione DESC LIMIT 1");
  RunSql(saves_ / "Panchine.sav",
         "DELETE FROM Staff WHERE Ruolo=1 AND Squadra IN (5,9,44,77);"
         "INSERT INTO Obiettivi_Allenatori (IdSquadra, Nazione, Tipo, RepMin, ProxUpdate) SELECT 77, "
         "IdCampionato, 1, 60, (SELECT DataOggi+3 FROM Salvataggio) FROM Squadre WHERE Id=77");
  MakeGame({7}, DateSerialFromParts(2, 2, 2003));
  ASSERT_EQ(LoadGameFiles(saves_.string(), "Panchine"), 0);
  for (const int club : {5, 9, 44})
    EXPECT_EQ(Int("SELECT count(*) FROM Staff WHERE Ruolo=1 AND Squadra=" + std::to_string(club)), 1) << club;
  EXPECT_EQ(Int("SELECT Squadra FROM Staff WHERE IdStaff=" + std::to_string(best)), 5);
  EXPECT_EQ(Int("SELECT count(*) FROM Staff WHERE Ruolo=1 AND Squadra=77"), 0);
  EXPECT_EQ(Int("SELECT count(*) " + freeCoaches), free - 3);
}

// The calendar's last day: the managers' month rows carry its year, the
// second of the last season, and the game saved that day loads.
TEST_F(SaveFilesTest, TheCalendarsLastDaySavesAndLoads) {
  const double day = DateSerialFromParts(30, 6, kWorldLastCalendarYear);
  MakeGame({3}, day);
  g_SeasonYear = kWorldLastSeason;
  g_ProcessedDate = g_CommitmentsDate = g_DrawsDate = day;
  OpenFinancePeriodRows(false, 0);
  OpenFinancePeriodRows(true, 0);
  for (const char* table : {"Finanze", "DatiMerchandising"})
    EXPECT_EQ(Int(std::string("SELECT count(*) FROM ") + table +
                  " WHERE IdSquadra=3 AND Mese=6 AND Anno=" + std::to_string(kWorldLastCalendarYear)),
              1)
        << table;
  ASSERT_EQ(SaveGameFiles(saves_.string(), "Ultimo"), 0);
  EXPECT_EQ(LoadGameFiles(saves_.string(), "Ultimo"), 0);
  EXPECT_EQ(g_CurrentDate, day);
}

TEST_F(SaveFilesTest, FilesThatAreNoSaveAreRefusedAndNothingChanges) {
  MakeGame({3, 20}, DateSerialFromParts(14, 9, 2002));
  ASSERT_EQ(SaveGameFiles(saves_.string(), "Buona"), 0);
  const std::string good = ReadAll(saves_ / "Buona.sav");
  struct Variant {
    const char* what;
    void (*make)(const fs::path& path);
  };
  const Variant variants[] = {
      {"not a database", [](const fs::path& p) { WriteAll(p, "una lettera, non una partita"); }},
      {"a foreign database",
       [](const fs::path& p) {
         fs::remove(p);
         RunSql(p, "CREATE TABLE Altro(Id INTEGER)");
       }},
      {"a truncated save", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2); }},
      {"a zeroed save", [](const fs::path& p) { WriteAll(p, std::string(fs::file_size(p), '\0')); }},
      {"an empty file", [](const fs::path& p) { WriteAll(p, ""); }},
      {"only a header", [](const fs::path& p) { WriteAll(p, ReadAll(p).substr(0, 100)); }},
      {"no Salvataggio row", [](const fs::path& p) { RunSql(p, "DELETE FROM Salvataggio"); }},
      {"five managers", [](const fs::path& p) { RunSql(p, "UPDATE Salvataggio SET NUtenti=5"); }},
      {"a manager's row missing", [](const fs::path& p) { RunSql(p, "DELETE FROM Utenti WHERE Id=2"); }},
      {"a manager's club missing",
       [](const fs::path& p) { RunSql(p, "UPDATE Utenti SET Squadra=999 WHERE Id=2"); }},
      {"no Opzioni row", [](const fs::path& p) { RunSql(p, "DELETE FROM Opzioni"); }},
      // What lies beside a save, or in its place.
      {"a WAL of a copy beside it", [](const fs::path& p) { MakeWal(p, p.string() + "-wal"); }},
      {"in WAL mode, with its WAL",
       [](const fs::path& p) {
         const fs::path wal = p.string() + ".keep";
         MakeWal(p, wal, p);
         fs::rename(wal, p.string() + "-wal");
       }},
      {"a journal beside it", [](const fs::path& p) { WriteAll(p.string() + "-journal", "giornale"); }},
      {"a named pipe",
       [](const fs::path& p) {
         fs::remove(p);
         ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
       }},
      // Values no game reaches, which would break the game after the load.
      {"the date 0", [](const fs::path& p) { RunSql(p, "UPDATE Salvataggio SET DataOggi=0"); }},
      {"the date as text",
       [](const fs::path& p) { RunSql(p, "UPDATE Salvataggio SET DataOggi='14-09-2002'"); }},
      {"the date 1e999", [](const fs::path& p) { RunSql(p, "UPDATE Salvataggio SET DataOggi=1e999"); }},
      {"the date 2^40",
       [](const fs::path& p) { RunSql(p, "UPDATE Salvataggio SET DataOggi=1099511627776"); }},
      {"a negative year", [](const fs::path& p) { RunSql(p, "UPDATE Salvataggio SET DataOggi=-800000"); }},
      {"a player of a club that does not exist",
       [](const fs::path& p) {
         RunSql(p,
                "UPDATE Giocatori SET IdSquadra=9999 WHERE IdGiocatore=(SELECT min(IdGiocatore) FROM "
                "Giocatori)");
       }},
      {"a skill of 2^40",
       [](const fs::path& p) {
         RunSql(p,
                "UPDATE Giocatori SET TL=1099511627776 WHERE IdGiocatore=(SELECT min(IdGiocatore) FROM "
                "Giocatori)");
       }},
      {"the news counter at its top",
       [](const fs::path& p) {
         RunSql(p,
                "DELETE FROM sqlite_sequence WHERE name='News';"
                "INSERT INTO sqlite_sequence(name,seq) VALUES('News',9223372036854775807)");
       }},
      {"the season year -1", [](const fs::path& p) { RunSql(p, "UPDATE Salvataggio SET AnnoStagione=-1"); }},
      {"the season year 2147483647",
       [](const fs::path& p) { RunSql(p, "UPDATE Salvataggio SET AnnoStagione=2147483647"); }},
      {"the season year 9999",
       [](const fs::path& p) { RunSql(p, "UPDATE Salvataggio SET AnnoStagione=9999"); }},
      // Its season would end past the years a date may hold.
      {"the season 9998",
       [](const fs::path& p) {
         RunSql(p, "UPDATE Salvataggio SET AnnoStagione=9998, DataOggi=" +
                       std::to_string(DateSerialFromParts(3, 7, 9998)) +
                       ", DataElaborata=" + std::to_string(DateSerialFromParts(2, 7, 9998)) +
                       ", DataImpegni=" + std::to_string(DateSerialFromParts(2, 7, 9998)));
       }},
      {"the next season's year",
       [](const fs::path& p) { RunSql(p, "UPDATE Salvataggio SET AnnoStagione=2003"); }},
      {"a player's nationality of 2147483647",
       [](const fs::path& p) {
         RunSql(p, std::string("UPDATE Giocatori SET Nazione=2147483647") + kFirstPlayer);
       }},
      {"a player's rating of 2147483647",
       [](const fs::path& p) {
         RunSql(p, std::string("UPDATE Giocatori SET Generale=2147483647") + kFirstPlayer);
       }},
      {"a skill of 96",
       [](const fs::path& p) { RunSql(p, std::string("UPDATE Giocatori SET Fatica=96") + kFirstPlayer); }},
      {"a birth date of 1e300",
       [](const fs::path& p) {
         RunSql(p, std::string("UPDATE Giocatori SET Nascita=1e300") + kFirstPlayer);
       }},
      // Club 20 plays in Serie A2.
      {"a standings row of a club outside the phase",
       [](const fs::path& p) {
         RunSql(p,
                "INSERT INTO CalIta (Ngiornata, Casa, Fuori, Girone, Fase) VALUES (1, 3, 4, 1, 1);"
                "INSERT INTO ClaIta (NSquadra, Girone, Fase) VALUES (3, 1, 1), (4, 1, 1), (20, 1, 1)");
       }},
      {"a calendar ten years back",
       [](const fs::path& p) {
         RunSql(p, "INSERT INTO CalIta (Ngiornata, Casa, Fuori, Girone, Fase) VALUES (1, 3, 4, 1, 1);" +
                       MatchdaySql(1, DateSerialFromParts(15, 9, 1992)));
       }},
      {"the remaining matchdays moved to tomorrow",
       [](const fs::path& p) {
         RunSql(p,
                "INSERT INTO CalIta (Ngiornata, Casa, Fuori, Girone, Fase) VALUES (1, 3, 4, 1, 1), (2, 4, 3, "
                "1, 1);" +
                    MatchdaySql(1, DateSerialFromParts(15, 9, 2002)) +
                    MatchdaySql(2, DateSerialFromParts(15, 9, 2002)));
       }},
      {"a save past the largest a career makes",
       [](const fs::path& p) { fs::resize_file(p, kLargestSave + 1); }},
  };
  // The running game: another date, one manager, a mark in the working copy.
  MakeGame({7}, DateSerialFromParts(2, 2, 2003));
  DbExecute("UPDATE Squadre SET Nome='Segno' WHERE Id=7");
  const fs::path file = saves_ / "Rotta.sav";
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.what);
    for (const char* side : {"", "-wal", "-journal", "-shm"}) fs::remove(file.string() + side);
    WriteAll(file, good);
    v.make(file);
    const std::vector<std::string> before = FolderNames(saves_);
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadGameFiles(saves_.string(), "Rotta"), MsgInvalidSaveFile);
    // Why, for whoever looks: the player reads only 7006.
    const std::string why = testing::internal::GetCapturedStderr();
    EXPECT_NE(why.find("Tarvola: the save " + file.string() + " is refused: "), std::string::npos) << why;
    // A damaged file is named as damaged, never by a rule's query it breaks.
    EXPECT_EQ(why.find("query:"), std::string::npos) << why;
    EXPECT_EQ(g_NumManagers, 1);
    EXPECT_EQ(g_ManagerTeam[1], 7);
    EXPECT_EQ(g_CurrentDate, DateSerialFromParts(2, 2, 2003));
    EXPECT_EQ(Text("SELECT Nome FROM Squadre WHERE Id=7"), "Segno");
    // The check left nothing beside the file.
    EXPECT_EQ(FolderNames(saves_), before);
  }
  EXPECT_EQ(LoadGameFiles(saves_.string(), "Mancante"), MsgInvalidSaveFile);
  EXPECT_EQ(LoadGameFiles(saves_.string(), "Buona"), 0);
  EXPECT_EQ(g_NumManagers, 2);
  EXPECT_FALSE(fs::exists(saves_ / "Buona.sav-shm"));
}

// The last season: an injury in its spring or on its last day, however long
// and however poor the club's doctors, returns no later than the last day a
// save holds, and the save of that day loads.
TEST_F(SaveFilesTest, TheLastSeasonsInjuriesLeaveSavesThatLoad) {
  GameSrand(9997);
  for (const double day : {DateSerialFromParts(17, 4, 9998), DateSerialFromParts(30, 6, 9998)}) {
    SCOPED_TRACE(day);
    MakeGame({3}, day);
    g_SeasonYear = kWorldLastSeason;
    g_ProcessedDate = g_CommitmentsDate = g_DrawsDate = day;
    const int player = Int("SELECT min(IdGiocatore) FROM Giocatori WHERE IdSquadra=3");
    for (const InjuryKind& kind : MatchInjuryKinds()) {
      for (const int doctors : {0, -50})
        WriteInjuryRow(kind.id, player, MedicalInjuryLength(kind, 90, doctors, doctors));
    }
    const std::string last = std::to_string(LastWritableDate());
    EXPECT_EQ(Int("SELECT count(*) FROM Infermeria WHERE DataFine>" + last + " OR DataPrevisione>" + last),
              0);
    // The longest injuries reach the bound: the cut is what keeps them in.
    EXPECT_GT(Int("SELECT count(*) FROM Infermeria WHERE DataPrevisione=" + last), 0);
    ASSERT_EQ(SaveGameFiles(saves_.string(), "Ultima"), 0);
    EXPECT_EQ(LoadGameFiles(saves_.string(), "Ultima"), 0);
    EXPECT_EQ(g_CurrentDate, day);
    DbExecute("DELETE FROM Infermeria");
  }
}

// Options, counts and figures no game writes: each crafted save is refused
// with the rule it breaks named for whoever looks; the values at the edges of
// what the game writes, and the figures at their bounds, load.
TEST_F(SaveFilesTest, OptionsAndCountsNoGameWritesAreRefusedByName) {
  MakeGame({3}, DateSerialFromParts(14, 9, 2002));
  ASSERT_EQ(SaveGameFiles(saves_.string(), "Buona"), 0);
  const std::string good = ReadAll(saves_ / "Buona.sav");
  const std::string highestKey = std::to_string(HighestKeyOn(g_CurrentDate));
  const std::string pastKey = std::to_string(HighestKeyOn(g_CurrentDate) + 1);
  const std::vector<CraftedSave> cases = {
      {"a match speed of -1", "UPDATE Opzioni SET VelPartita=-1",
       "range: Opzioni.VelPartita outside 0..32767"},
      {"a match speed of 32768", "UPDATE Opzioni SET VelPartita=32768", "range: Opzioni.VelPartita"},
      {"a match speed of 2^31-1", "UPDATE Opzioni SET VelPartita=2147483647", "range: Opzioni.VelPartita"},
      {"a simulation step of 3", "UPDATE Opzioni SET StepSim=3", "range: Opzioni.StepSim outside 0..2"},
      {"a simulation step of -1", "UPDATE Opzioni SET StepSim=-1", "range: Opzioni.StepSim"},
      {"a simulation step of 2^31-1", "UPDATE Opzioni SET StepSim=2147483647", "range: Opzioni.StepSim"},
      {"a simulation step of 1.5", "UPDATE Opzioni SET StepSim=1.5", "range: Opzioni.StepSim"},
      {"competitions of 2^31-1", "UPDATE Opzioni SET Competizioni=2147483647",
       "range: Opzioni.Competizioni outside 1..1"},
      {"competitions of 0", "UPDATE Opzioni SET Competizioni=0", "range: Opzioni.Competizioni"},
      {"a draft option of 2", "UPDATE Opzioni SET Draft=2", "range: Opzioni.Draft outside -1..0"},
      {"job offers of 1", "UPDATE Opzioni SET OfferteSq=1", "range: Opzioni.OfferteSq"},
      {"sacking of -2", "UPDATE Opzioni SET Esonero=-2", "range: Opzioni.Esonero"},
      {"ageing of 7", "UPDATE Opzioni SET Invecchiamento=7", "range: Opzioni.Invecchiamento"},
      {"a news id of 2^31-1", "INSERT INTO News (IdNews) VALUES (2147483647)", "headroom: a key of News"},
      {"the news counter at 2^31-1",
       "DELETE FROM sqlite_sequence WHERE name='News';"
       "INSERT INTO sqlite_sequence (name, seq) VALUES ('News', 2147483647)",
       "headroom: a key counter passes"},
      {"a negotiation id past the highest key of the date",
       "INSERT INTO Trattative (Id, Mittente, Destinatario) VALUES (" + pastKey + ", 3, 4)",
       "headroom: a key of Trattative"},
      {"a match record id past the highest key of the date",
       "INSERT INTO DatiPartite (Id) VALUES (" + pastKey + ")", "headroom: a key of DatiPartite"},
      {"a row past the highest key of the date of a table without a key",
       "INSERT INTO Pensieri (rowid) VALUES (" + pastKey + ")", "headroom: a key of Pensieri"},
      {"an objective past the highest key of the date",
       "INSERT INTO Obiettivi (Id, IdSquadra) VALUES (" + pastKey + ", 3)", "headroom: a key of Obiettivi"},
      {"meetings past 2^30",
       "INSERT INTO Trattative (Id, Mittente, Destinatario, Incontri) VALUES (7, 3, 4, 1073741825)",
       "headroom: Trattative.Incontri"},
      {"scouting finds past 2^30", "INSERT INTO Scouting (Trovati) VALUES (1073741825)",
       "headroom: Scouting.Trovati"},
      {"baskets scored of 2^31-1",
       "INSERT INTO ClaIta (NSquadra, Girone, Fase, PF) VALUES (3, 1, 1, 2147483647)", "headroom: ClaIta.PF"},
      {"the edges the options take",
       "UPDATE Opzioni SET StepSim=2, VelPartita=32767, Draft=-1, OfferteSq=-1, Esonero=0, Invecchiamento=0",
       ""},
      {"the other edges", "UPDATE Opzioni SET StepSim=0, VelPartita=0, Draft=0, OfferteSq=0, Esonero=-1", ""},
      // The figures the game multiplies: past their bounds they are refused,
      // at them they load (and play, as the drive of crafted saves shows).
      {"an arena of 2^31-1 seats", "UPDATE Squadre SET Capienza=2147483647 WHERE Id=3",
       "range: Squadre.Capienza outside 0..32767"},
      {"a stadium of 2^31-1 seats", "UPDATE Impianti SET Capienza=2147483647 WHERE IdSquadra=3",
       "range: Impianti.Capienza outside 0..32767"},
      {"an arena of -1 seats", "UPDATE Impianti SET Capienza=-1", "range: Impianti.Capienza"},
      {"the fans' confidence at 2^31-1", "UPDATE Squadre SET FiduciaTIF=2147483647 WHERE Id=3",
       "range: Squadre.FiduciaTIF outside -32768..32767"},
      {"the fans' confidence at -(2^31-1)", "UPDATE Squadre SET FiduciaTIF=-2147483647 WHERE Id=3",
       "range: Squadre.FiduciaTIF"},
      {"the players' confidence at -2^31", "UPDATE Squadre SET FiduciaGIOC=-2147483648",
       "range: Squadre.FiduciaGIOC"},
      {"the board's confidence at 2^31-1", "UPDATE Squadre SET FiduciaDIR=2147483647",
       "range: Squadre.FiduciaDIR"},
      {"seats and confidences at their bounds",
       "UPDATE Squadre SET Capienza=32767, FiduciaTIF=32767, FiduciaGIOC=-32768, FiduciaDIR=-32768;"
       "UPDATE Impianti SET Capienza=32767",
       ""},
      {"money and wages at the 32-bit limits",
       "UPDATE Finanze SET INBigliettiCamp=2147483647, INMercato=2147483647, OUTStipendiGioc=-2147483648, "
       "Bilancio=2147483647, Budget=-2147483648, BudgetDisp=2147483647;"
       "UPDATE Giocatori SET Stipendio=2147483647",
       ""},
      // The people's and the clubs' figures the game reads into its arithmetic.
      {"players' Minuti at 2^31-1", "UPDATE Giocatori SET Minuti=2147483647",
       "range: Giocatori.Minuti outside 0..40"},
      {"players' QT at 2^31-1", "UPDATE Giocatori SET QT=2147483647", "range: Giocatori.QT outside 0..100"},
      {"players' QT2 at -2^31", "UPDATE Giocatori SET QT2=-2147483648", "range: Giocatori.QT2"},
      {"players' QT3 at 2^31-1", "UPDATE Giocatori SET QT3=2147483647", "range: Giocatori.QT3"},
      {"players' QTL at -2^31", "UPDATE Giocatori SET QTL=-2147483648", "range: Giocatori.QTL"},
      {"players' Infortuni at 2^31-1", "UPDATE Giocatori SET Infortuni=2147483647",
       "range: Giocatori.Infortuni outside 5..100"},
      {"players' Flessibilita at 2^31-1", "UPDATE Giocatori SET Flessibilita=2147483647",
       "range: Giocatori.Flessibilita"},
      {"players' Ambizione at -2^31", "UPDATE Giocatori SET Ambizione=-2147483648",
       "range: Giocatori.Ambizione"},
      {"players' Potenziale at 2^31-1", "UPDATE Giocatori SET Potenziale=2147483647",
       "range: Giocatori.Potenziale"},
      {"players' Status at 2^31-1", "UPDATE Giocatori SET Status=2147483647",
       "range: Giocatori.Status outside 0..6"},
      {"players' Altezza at 2^31-1", "UPDATE Giocatori SET Altezza=2147483647",
       "range: Giocatori.Altezza outside -32768..32767"},
      {"a player who never gets hurt", "UPDATE Giocatori SET Infortuni=4", "range: Giocatori.Infortuni"},
      {"the staff's Generale at 2^31-1", "UPDATE Staff SET Generale=2147483647",
       "range: Staff.Generale outside 0..100"},
      {"the staff's Valutazione at -2^31", "UPDATE Staff SET Valutazione=-2147483648",
       "range: Staff.Valutazione"},
      {"the staff's CapDirigenziali at 2^31-1", "UPDATE Staff SET CapDirigenziali=2147483647",
       "range: Staff.CapDirigenziali"},
      {"the staff's Ambizione at -2^31", "UPDATE Staff SET Ambizione=-2147483648", "range: Staff.Ambizione"},
      {"the staff's TalentScouting at 2^31-1", "UPDATE Staff SET TalentScouting=2147483647",
       "range: Staff.TalentScouting"},
      // No code seats anyone at club -1: such a coach would leave his club empty.
      {"head coaches at club -1", "UPDATE Staff SET Squadra=-1 WHERE Ruolo=1 AND Squadra IN (5,13)",
       "range: Staff.Squadra outside 0.."},
      {"the clubs' GradoFin at 2^31-1", "UPDATE Squadre SET GradoFin=2147483647",
       "range: Squadre.GradoFin outside 1..10"},
      {"the clubs' Raggiunto at -2^31", "UPDATE Squadre SET Raggiunto=-2147483648",
       "range: Squadre.Raggiunto outside -6..6"},
      {"the people's figures at their highest",
       "UPDATE Giocatori SET Minuti=40, QT=100, QT2=100, QT3=100, QTL=100, Infortuni=100, Potenziale=100, "
       "Flessibilita=100, Ambizione=100, Status=6, OldStatus=6, Altezza=32767, Peso=32767;"
       "UPDATE Staff SET Generale=100, Valutazione=100, CapDirigenziali=100, Ambizione=100, Reputazione=100;"
       "UPDATE Squadre SET GradoFin=10, Obiettivo=6, Raggiunto=6, ObiettivoEU=6, RaggiuntoEU=6 WHERE Id>0",
       ""},
      {"and at their lowest",
       "UPDATE Giocatori SET Minuti=0, QT=0, QT2=0, QT3=0, QTL=0, Infortuni=5, Flessibilita=0, Ambizione=0, "
       "Potenziale=0, Status=0, OldStatus=0, Altezza=-32768, Peso=-32768;"
       "UPDATE Staff SET Generale=0, Valutazione=0, CapDirigenziali=0, Ambizione=0, TalentScouting=0;"
       "UPDATE Squadre SET GradoFin=1, Obiettivo=0, Raggiunto=-6, ObiettivoEU=0, RaggiuntoEU=0 WHERE Id>0",
       ""},
      {"ids and counters at 2^30",
       "INSERT INTO News (IdNews) VALUES (1073741824);"
       "INSERT INTO Trattative (Id, Mittente, Destinatario, TipoTrattativa, Progresso, Incontri) VALUES (7, "
       "3, "
       "4, 1, 1, 1073741824)",
       ""},
      {"keys and the ids that name them at the highest of the date",
       "INSERT INTO Obiettivi (Id, IdSquadra) VALUES (" + highestKey +
           ", 3);"
           "INSERT INTO Trattative (Id, Mittente, Destinatario, TipoTrattativa, Progresso, IdObiettivo) "
           "VALUES (" +
           highestKey + ", 3, 4, 1, 1, -" + highestKey +
           ");"
           "INSERT INTO News (IdNews, IdAssociato) VALUES (" +
           highestKey + ", " + highestKey + ")",
       ""},
  };
  LoadEachCraftedSave(good, cases);
}

// Hand-edited saves that crashed or stopped the game, or bent its world at
// the next summer, are refused naming the rule they break; the same rows as
// the game writes them load.
TEST_F(SaveFilesTest, EditsThatWouldStopOrBendTheGameAreRefusedByTheirRule) {
  MakeGame({3}, DateSerialFromParts(14, 9, 2002));
  ASSERT_EQ(SaveGameFiles(saves_.string(), "Buona"), 0);
  const std::string good = ReadAll(saves_ / "Buona.sav");
  // Club 3's manager's league game of the day, and the calendar that holds it.
  const std::string pendingRow =
      "INSERT INTO Impegni_utente (Id, Giornata, Competizione, Fase, Girone, Griglia, Casa, Fuori) VALUES "
      "(1, 5, 1, 1, 1, 0, 3, 4);";
  const std::string pending =
      "INSERT INTO CalIta (Ngiornata, Casa, Fuori, Girone, Fase) VALUES (5, 3, 4, 1, 1);" + pendingRow;
  // Italy's league over (its last matchday yesterday): club 20 won Serie A2's
  // play-offs, clubs 3 and 21 finished last of their divisions.
  const std::string seasonOver = MatchdaySql(1, DateSerialFromParts(13, 9, 2002)) +
                                 "UPDATE Squadre SET Raggiunto=4, Qualificata=1 WHERE Id=20;";
  const std::string relegated = "UPDATE Squadre SET Raggiunto=-6, Qualificata=-1 WHERE Id IN (3, 21);";
  // Italy's regular seasons over (yesterday), Serie A1's final ahead.
  const std::string finalAhead =
      "INSERT INTO Impegni (Giornata, Data, Competizione, Fase, Girone) VALUES (1, " +
      std::to_string(DateSerialFromParts(13, 9, 2002)) + ", 1, 1, 1), (1, " +
      std::to_string(DateSerialFromParts(13, 9, 2002)) + ", 1, 1, 2), (1, " +
      std::to_string(DateSerialFromParts(20, 9, 2002)) + ", 1, 5, 1);";
  // Today's matchday of Serie A1, with the game of club 3's manager still to play.
  const std::string today =
      "INSERT INTO CalIta (Ngiornata, Casa, Fuori, Girone, Fase) VALUES (5, 3, 4, 1, 1), (5, 5, 6, 1, 1);" +
      MatchdaySql(5, DateSerialFromParts(14, 9, 2002));
  const std::string pendingToday =
      "SELECT count(*)=1 AND min(Id)=1 AND min(Giornata)=5 AND min(Competizione)=1 AND min(Fase)=1 AND "
      "min(Girone)=1 AND min(Griglia)=0 AND min(Casa)=3 AND min(Fuori)=4 FROM Impegni_utente";
  // A played game of Serie A1 and the standings of its home club alone.
  const std::string standingsRowDeleted =
      "INSERT INTO CalIta (Ngiornata, Casa, Fuori, PtCasa, PtFuori, Girone, Fase) VALUES (1, 3, 4, 80, 70, "
      "1, "
      "1);"
      "INSERT INTO ClaIta (NSquadra, Punti, PF, PS, Girone, Fase, Giocate) VALUES (3, 2, 80, 70, 1, 1, 1)";
  const std::vector<CraftedSave> cases = {
      {"an objective's progress at 2^31-1",
       "INSERT INTO Obiettivi (Id, IdSquadra, Avanzamento) VALUES (1, 3, 2147483647)",
       "range: Obiettivi.Avanzamento not one of the game's codes"},
      {"an objective's progress at -3",
       "INSERT INTO Obiettivi (Id, IdSquadra, Avanzamento) VALUES (1, 3, -3)",
       "range: Obiettivi.Avanzamento"},
      {"an objective at its last candidate and one fulfilled",
       "INSERT INTO Obiettivi (Id, IdSquadra, Avanzamento) VALUES (1, 3, 5), (2, 4, 100)", ""},
      {"standings whose difference divides by -1",
       "INSERT INTO ClaTur (NSquadra, Girone, Fase, PF, PS, Giocate) VALUES (124, 2, 1, -2147483341, 307, "
       "-1)",
       "range: ClaTur.PF outside 0..1073741824"},
      {"-5 games played", "INSERT INTO ClaTur (NSquadra, Girone, Fase, Giocate) VALUES (124, 2, 1, -5)",
       "range: ClaTur.Giocate outside 0..1073741824"},
      {"a manager's pending game as the game writes it", pending, ""},
      {"a pending game of slot 2^31-1", pending + "UPDATE Impegni_utente SET Id=2147483647",
       "range: Impegni_utente.Id outside 1..4"},
      {"a pending game of a slot nobody holds", pending + "UPDATE Impegni_utente SET Id=2",
       "engagement: a pending game names no manager of the game"},
      {"a pending game on matchday 2^31-1", pending + "UPDATE Impegni_utente SET Giornata=2147483647",
       "range: Impegni_utente.Giornata outside 0..32767"},
      {"a pending game on a matchday without it", pending + "UPDATE Impegni_utente SET Giornata=6",
       "engagement: a pending game of competition 1 is not in its calendar"},
      {"a pending game of competition 2^31-1", pending + "UPDATE Impegni_utente SET Competizione=2147483647",
       "range: Impegni_utente.Competizione outside 0..14"},
      {"a pending game of another league", pending + "UPDATE Impegni_utente SET Competizione=2",
       "engagement: a pending game of competition 2 is not in its calendar"},
      {"a pending game of another phase", pending + "UPDATE Impegni_utente SET Fase=2",
       "engagement: a pending game of competition 1"},
      {"a pending game of another division", pending + "UPDATE Impegni_utente SET Girone=2",
       "engagement: a pending game of competition 1"},
      {"a pending game at a club that does not exist", pending + "UPDATE Impegni_utente SET Casa=2147483647",
       "reference: Impegni_utente.Casa"},
      {"a pending game of two other clubs", pending + "UPDATE Impegni_utente SET Casa=5",
       "engagement: a pending game names no manager of the game, or not his club"},
      {"a pending friendly nobody arranged",
       "INSERT INTO Impegni_utente (Id, Giornata, Casa, Fuori) VALUES (1, 99, 3, 4)",
       "engagement: a pending friendly is none of the manager's friendlies"},
      {"a ticket price of 2^31-1",
       "INSERT INTO DatiPartite (Id, IdSquadra, BigliettiVIP, BigliettiNORM, BigliettiCURVA) VALUES (1, -1, "
       "2147483647, 30, 20)",
       "range: DatiPartite.BigliettiVIP outside 30..75"},
      {"a scarf's price of -1",
       "INSERT INTO DatiMerchandising (IdSquadra, INArt1, INArt2, INArt3, INArt4, INArt5) VALUES (-1, 30, "
       "35, "
       "20, -1, 7)",
       "range: DatiMerchandising.INArt4 outside 5..30"},
      {"every club's flag at 2", "UPDATE Squadre SET Qualificata=2",
       "range: Squadre.Qualificata outside -1..1"},
      {"every club's flag at 2^31-1", "UPDATE Squadre SET Qualificata=2147483647",
       "range: Squadre.Qualificata outside -1..1"},
      {"every club's flag at -2^31", "UPDATE Squadre SET Qualificata=-2147483648",
       "range: Squadre.Qualificata outside -1..1"},
      {"every club relegated", "UPDATE Squadre SET Raggiunto=-6, Qualificata=-1 WHERE Id>0",
       "qualification: league 1 Serie A1 has more clubs relegated or promoted than its places"},
      {"a season over with Serie A2's winner but nobody relegated", seasonOver,
       "qualification: league 1's flags leave its divisions at the wrong size next season"},
      {"a season over as the game leaves it", seasonOver + relegated, ""},
      {"Serie A1's finalists as semi-final winners, the final ahead",
       finalAhead + relegated + "UPDATE Squadre SET Raggiunto=4, Qualificata=1 WHERE Id IN (7, 8);", ""},
      {"Serie A1's relegated club kept up by hand before its final",
       finalAhead + relegated + "UPDATE Squadre SET Qualificata=0 WHERE Id=3;",
       "qualification: league 1 Serie A1's regular season is over and its relegated are not its places"},
      // Put right at the load: a club's standings row deleted comes back with
      // its games; a manager's game of today whose pending row was deleted is
      // his to play again (once: one still pending is not doubled).
      {"a club's standings row deleted", standingsRowDeleted, "",
       "SELECT count(*)=1 FROM ClaIta WHERE NSquadra=4 AND Girone=1 AND Giocate=1 AND Punti=0 AND PF=70 AND "
       "PS=80"},
      {"today's game of the manager as the game leaves it", today + pendingRow, "", pendingToday},
      {"today's game of the manager with its pending row deleted", today, "", pendingToday},
      // A league's fixture outside its divisions would be played by no matchday.
      {"a league fixture of group 0",
       "INSERT INTO CalGer (Ngiornata, Casa, Fuori, Girone, Fase) VALUES (1, 3, 4, 0, 1)",
       "range: CalGer.Girone outside 1..2"},
      {"a league fixture of group 32767",
       "INSERT INTO CalGre (Ngiornata, Casa, Fuori, Girone, Fase) VALUES (1, 3, 4, 32767, 1)",
       "range: CalGre.Girone outside 1..2"},
      {"a league's standings row of group 0",
       "INSERT INTO CalTur (Ngiornata, Casa, Fuori, Girone, Fase) VALUES (1, 3, 4, 1, 1);"
       "INSERT INTO ClaTur (NSquadra, Girone, Fase) VALUES (3, 0, 1)",
       "range: ClaTur.Girone outside 1..2"},
  };
  LoadEachCraftedSave(good, cases);
}

// A talk of -1 years, as an earlier build's comparison of offers wrote it,
// loads as the one year its deal always read.
TEST_F(SaveFilesTest, AnEarlierBuildsTalkOfLessThanAYearLoadsAsOneYear) {
  MakeGame({3}, DateSerialFromParts(14, 9, 2002));
  DbExecute(
      "INSERT INTO Trattative (Id, Mittente, Destinatario, TipoTrattativa, Progresso) VALUES (7, 3, 4, 1, "
      "50)");
  DbExecute(
      "INSERT INTO TrattativeContratti (IdTrattativa, IdGiocatore, IdSquadra, IdSquadraAttuale, Anni, "
      "Incontri) "
      "SELECT 7, IdGiocatore, 3, 4, -1, 1 FROM Giocatori WHERE IdSquadra=4 LIMIT 1");
  ASSERT_EQ(SaveGameFiles(saves_.string(), "Trattativa"), 0);
  ASSERT_EQ(LoadGameFiles(saves_.string(), "Trattativa"), 0);
  EXPECT_EQ(Int("SELECT Anni FROM TrattativeContratti"), 1);
}

// A game's standings that differ from its results (a manager's game saved
// on its card by an older version, or a table edited by hand) load set from
// the results played.
TEST_F(SaveFilesTest, StandingsLoadSetFromTheResultsPlayed) {
  MakeGame({3}, DateSerialFromParts(14, 9, 2002));
  DbExecute(
      "INSERT INTO CalIta (Ngiornata, Casa, Fuori, PtCasa, PtFuori, Girone, Fase) VALUES (1, 3, 4, 80, 70, "
      "1, "
      "1), (2, 4, 3, 0, 0, 1, 1)");
  DbExecute(
      "INSERT INTO ClaIta (NSquadra, Punti, PF, PS, Girone, Fase, Giocate) VALUES (3, 0, 0, 0, 1, 1, 0), (4, "
      "9, "
      "500, 1, 1, 1, 7)");
  ASSERT_EQ(SaveGameFiles(saves_.string(), "Classifica"), 0);
  ASSERT_EQ(LoadGameFiles(saves_.string(), "Classifica"), 0);
  EXPECT_EQ(
      Rows("SELECT NSquadra, Giocate, Punti, PF, PS FROM ClaIta ORDER BY NSquadra"),
      (std::vector<std::vector<std::string>>{{"3", "1", "2", "80", "70"}, {"4", "1", "0", "70", "80"}}));
}

// A game saved with squads that break the numbers rule (a club's shirts all
// 0, a club's players all in one shirt) loads put right: in each such squad
// the first player of the list keeps his shirt and the others take the
// lowest free ones; the other squads keep theirs.
TEST_F(SaveFilesTest, SquadsThatBreakTheNumbersRuleAreNumberedAgainWhenLoaded) {
  MakeGame({3}, DateSerialFromParts(14, 9, 2002));
  const std::string squad5 =
      "SELECT group_concat(Numero) FROM (SELECT Numero FROM Giocatori WHERE IdSquadra=5 ORDER BY "
      "IdGiocatore)";
  const std::string kept = Text(squad5);
  DbExecute("UPDATE Giocatori SET Numero=0 WHERE IdSquadra=3");
  DbExecute("UPDATE Giocatori SET Numero=9 WHERE IdSquadra=4");
  ASSERT_EQ(SaveGameFiles(saves_.string(), "Numeri"), 0);
  ASSERT_EQ(LoadGameFiles(saves_.string(), "Numeri"), 0);
  EXPECT_EQ(Int("SELECT count(*) FROM (SELECT 1 FROM Giocatori WHERE IdSquadra>0 GROUP BY IdSquadra, Numero "
                "HAVING count(*)>1 OR Numero=0)"),
            0);
  const int players = Int("SELECT count(*) FROM Giocatori WHERE IdSquadra=3");
  EXPECT_EQ(Int("SELECT max(Numero) FROM Giocatori WHERE IdSquadra=3"), 3 + players) << "4 up";
  EXPECT_EQ(Int("SELECT count(*) FROM Giocatori WHERE IdSquadra=4 AND Numero=9"), 1);
  EXPECT_EQ(Text(squad5), kept);
}

// A game whose key stands at the highest of its date saves and loads, and
// plays on: a year on, with more keys than a season adds taken above it, it
// saves again. One past the highest of its date (a crafted key) is not
// saved: the player is told, and neither a file nor the old save changes.
TEST_F(SaveFilesTest, AGamePastTheHeadroomIsNotSaved) {
  const double today = DateSerialFromParts(14, 9, 2002);
  MakeGame({3}, today);
  ASSERT_EQ(SaveGameFiles(saves_.string(), "Vecchia"), 0);
  const std::string old = ReadAll(saves_ / "Vecchia.sav");
  DbExecute("INSERT INTO Obiettivi (Id, IdSquadra) VALUES (" + std::to_string(HighestKeyOn(today)) + ", 3)");
  ASSERT_EQ(SaveGameFiles(saves_.string(), "Limite"), 0) << "a key at the highest of its date is saved";
  ASSERT_EQ(LoadGameFiles(saves_.string(), "Limite"), 0) << "and loads";
  g_CurrentDate = today + 365;
  g_SeasonYear = 2003;
  DbExecute("INSERT INTO Obiettivi (IdSquadra) SELECT 3 FROM Giocatori A, Squadre B LIMIT 3000");
  ASSERT_EQ(Int("SELECT max(Id) FROM Obiettivi"), HighestKeyOn(today) + 3000);
  EXPECT_EQ(SaveGameFiles(saves_.string(), "Limite"), 0) << "a year on";
  DbExecute("INSERT INTO News (IdNews) VALUES (" + std::to_string(HighestKeyOn(g_CurrentDate) + 1) + ")");
  for (const char* name : {"Nuova", "Vecchia"}) {
    SCOPED_TRACE(name);
    testing::internal::CaptureStderr();
    EXPECT_EQ(SaveGameFiles(saves_.string(), name), MsgSaveNotLoadable);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("headroom: a key of News passes"),
              std::string::npos);
  }
  EXPECT_EQ(FolderNames(saves_),
            (std::vector<std::string>{"Limite.dat", "Limite.sav", "Vecchia.dat", "Vecchia.sav"}));
  EXPECT_EQ(ReadAll(saves_ / "Vecchia.sav"), old);
}

}  // namespace
