/*
 * Fills a test database with a fixed league and sets the game's globals to agree with it, so that
 * career code finds the same club, manager and date in both. ExtraSql supplies the rows, and SetUp
 * then sets the manager slots, the date and the random sequence. The helpers read back single
 * values, add vacancies or take the manager's club away. The free functions at the end go through
 * record classes, so they need the fixture's database open.
 */
#pragma once
// A small league for the coaching-career tests: four league clubs and one
// outside the leagues, their presidents and head coaches, three free
// coaches, and one human manager (slot 1) at club 1.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "DbTestDatabase.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsNews.h"
#include "news/NewsGlobals.h"
#include "platform/KitClock.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"
#include "shell/FrameRequests.h"
#include "shell/WaitBox.h"

class CareerWorld : public DbTestDatabase {
 protected:
  static double Day(int d, int m, int y) { return DateSerialFromParts(d, m, y); }

  const char* ExtraSql() const override {
    // The string is static because the caller gets only its c_str() pointer, which has to outlive
    // this call. The lambda therefore builds the text once and later tests reuse it.
    static const std::string sql = [] {
      // The contracts run from July 2001 to July 2003, so the date SetUp chooses, 15 November
      // 2002, falls inside them. std::to_string writes a double with six decimals, so the dates
      // enter the SQL as real numbers.
      const std::string started = std::to_string(Day(1, 7, 2001));
      const std::string ends = std::to_string(Day(1, 7, 2003));
      std::string s =
          "INSERT INTO Squadre (Id,Nome,Articoli,IdCampionato,Girone,Generale,Obiettivo,Raggiunto,"
          "FiduciaTIF,FiduciaGIOC,FiduciaDIR) VALUES "
          "(0,'Nessuna',0,0,0,0,0,0,0,0,0),(1,'Virtus',2,1,1,70,3,-3,80,80,80),"
          "(2,'Olimpia',3,1,1,80,2,-2,80,80,80),(3,'Aquile',0,1,2,60,3,-3,80,80,80),"
          "(4,'Sporting',1,2,1,75,2,-2,80,80,80),(5,'Stella',4,7,1,50,3,0,80,80,80);"
          "INSERT INTO Staff (IdStaff,Nome,Cognome,Ruolo,Squadra,Generale,Reputazione,ReputazioneEU,Nazione,"
          "Futuro,Stipendio,InizioContratto,FineContratto,Ambizione,Flessibilita) VALUES "
          "(-1,'Mario','Rossi',1,1,0,0,0,1,0,300000," +
          started + "," + ends +
          ",0,0),"
          "(12,'Carlo','Ferri',1,2,80,80,75,1,0,200000," +
          started + "," + ends +
          ",70,60),"
          "(13,'Gino','Conti',1,3,60,60,55,1,0,100000," +
          started + "," + ends +
          ",70,60),"
          "(14,'Piero','Sala',1,4,75,75,70,2,0,150000," +
          started + "," + ends +
          ",70,60),"
          "(15,'Ugo','Neri',1,5,50,50,50,7,0,50000," +
          started + "," + ends + ",70,60),";
      // The presidents: Ambizione 75, Flessibilita 75.
      for (int club = 1; club <= 5; ++club) {
        // The id is joined as text, so club 3 gets president 43. Each row ends in a comma because
        // the free coaches continue the same INSERT; the last of them closes it with the
        // semicolon.
        s += "(4" + std::to_string(club) + ",'Presidente','P" + std::to_string(club) + "',4," +
             std::to_string(club) + ",0,0,0,1,0,0,0,0,75,75),";
      }
      // Free coaches.
      s += "(21,'Aldo','Liberi',1,0,60,60,50,1,3,0," + started +
           ",0,70,60),"
           "(22,'Bruno','Sciolti',1,0,55,55,50,1,3,0," +
           started +
           ",0,70,60),"
           "(23,'Ciro','Vaganti',1,0,70,72,60,5,3,0," +
           started + ",0,70,60);";
      s += "INSERT INTO Utenti (Id,Nome,Cognome,Nazione,RepNAZ,RepEURO,Squadra,SqLove,SqHate) VALUES "
           "(1,'Mario','Rossi',1,70,60,1,'0;0;0','0;0;0');"
           "INSERT INTO Finanze (IdSquadra,Mese,Anno) VALUES (1,0,2002),(2,0,2002),(3,0,2002),(4,0,2002),"
           "(5,0,2002)";
      return s;
    }();
    return sql.c_str();
  }

  void SetUp() override {
    DbTestDatabase::SetUp();
    g_NumManagers = 1;
    g_CurrentManager = 1;
    // The globals outlive a test, so slots 0 to kMaxManagers are all emptied before slot 1 is
    // filled to match the Utenti row.
    for (int slot = 0; slot <= kMaxManagers; ++slot) {
      g_ManagerTeam[slot] = 0;
      g_ManagerLeague[slot] = 0;
      g_ManagerGroup[slot] = 0;
      g_ManagerTeamName[slot][0] = '\0';
    }
    g_ManagerTeam[1] = 1;
    g_ManagerLeague[1] = 1;
    g_ManagerGroup[1] = 1;
    std::snprintf(g_ManagerTeamName[1], sizeof g_ManagerTeamName[1], "Virtus");
    std::snprintf(g_ManagerName[1], sizeof g_ManagerName[1], "Mario Rossi");
    SetToday(15, 11, 2002);
    g_WaitBoxShown = 0;
    g_Language = 1;
    Pin(7);
  }

  void TearDown() override {
    g_NumManagers = 1;
    g_ManagerTeam[1] = 0;
    g_CurrentDate = 0;
    DbTestDatabase::TearDown();
  }

  // The random sequence and the clock that reseeds it, pinned.
  static void Pin(unsigned seed) {
    KitUseVirtualClock(1000, 3000000 + seed);
    GameSrand(seed);
  }

  static void SetToday(int d, int m, int y) {
    // A season carries the year of its July: 15 November 2002 gives 2002, and 10 February 2003
    // gives 2002 as well.
    g_CurrentDate = Day(d, m, y);
    g_SeasonYear = m >= 7 ? y : y - 1;
  }

  // The first column of the first row, as a number; 0 without a row.
  static double Value(const std::string& sql) {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    DbSelectAsText(sql, &names, &rows);
    // An empty cell gives 0 too, so a test can't tell a missing row from a stored zero here. Text
    // that doesn't start with a number makes std::stod throw.
    if (rows.empty() || rows[0].empty() || rows[0][0].empty()) return 0;
    return std::stod(rows[0][0]);
  }
  static int Int(const std::string& sql) { return static_cast<int>(Value(sql)); }
  static std::string Text(const std::string& sql) {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    DbSelectAsText(sql, &names, &rows);
    return rows.empty() || rows[0].empty() ? "" : rows[0][0];
  }
  // The argument follows FROM directly, so it starts with the table name, as in "Staff WHERE
  // Squadra=0".
  static int Count(const std::string& where) { return Int("SELECT COUNT(*) FROM " + where); }

  static void AddVacancy(int club, int league, int type, int repMin, double next, int assunto = 0,
                         int last = 0, int state1 = 0) {
    // The values are bound in column order, not parameter order: state1 comes last in the
    // signature but fills Utente1, ahead of repMin. The other three manager slots start at 0.
    DbExecute(
        "INSERT INTO Obiettivi_Allenatori (IdSquadra,Nazione,Tipo,Utente1,Utente2,Utente3,Utente4,RepMin,"
        "Stipendio,Anni,ProxUpdate,IdAssunto,IdUltimoAll) VALUES (?,?,?,?,0,0,0,?,100000,2,?,?,?)",
        club, league, type, state1, repMin, next, assunto, last);
  }

  // The manager of slot 1 without a club since `since`, with the given future.
  static void MakeManagerJobless(double since, int future) {
    // The club is held in Utenti, in Staff row -1 and in the globals. All three change together,
    // or code reading one would still see the manager employed.
    DbExecute("UPDATE Utenti SET Squadra=0 WHERE Id=1");
    DbExecute("UPDATE Staff SET Squadra=0,Futuro=?,InizioContratto=? WHERE IdStaff=-1", future, since);
    g_ManagerTeam[1] = 0;
    g_ManagerLeague[1] = 0;
    g_ManagerGroup[1] = 0;
  }
};

// The review row a board passes to its verdict, open on the club.
inline void OpenReviewRow(SquadreStaffRow26& row, int club) {
  // The format's %s has no argument of its own: it stands for the text BaseQueryText has just
  // selected, so the two calls must stay together in this order. For club 2 the row found is
  // president 42.
  BaseQueryText(32);
  row.Open(AppendQueryText("%s WHERE Staff.Ruolo=4 AND Squadre.Id=%d", club));
}

// A news template of Gruppo 5 for the body (Elemento 2).
inline void AddCareerTemplate(int sottogruppo, int sezione, const std::string& text) {
  StringheRow6 rec;
  // The condition is there to match no template, since the record set is opened only to add a row.
  // Nothing is stored until Update.
  rec.Open("FROM Stringhe WHERE Gruppo<-1000");
  rec.AddNew();
  rec.SetField("Elemento", 2);
  rec.SetField("Lingua", 1);
  rec.SetField("Gruppo", 5);
  rec.SetField("Sottogruppo", sottogruppo);
  rec.SetField("Sezione", sezione);
  rec.SetField("Testo", text);
  rec.Update();
}
