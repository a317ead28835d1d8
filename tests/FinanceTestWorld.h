#pragma once
// A small world for the finance tests on a scratch database: eight clubs
// with arenas and presidents (club 5 plays only in Europe), a few players,
// two managers (slot 1 at club 1, slot 2 at club 3), 1 July 2002.

#include <cstring>
#include <string>
#include <vector>

#include "DbTestDatabase.h"
#include "db/GameDates.h"
#include "news/NewsGlobals.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"

class FinanceWorld : public DbTestDatabase {
 protected:
  const char* ExtraSql() const override {
    return "INSERT INTO Squadre (Id,Nome,Articoli,IdCampionato,Girone,Generale,GradoFin,IdCalendario) VALUES "
           "(0,'Nessuna',0,0,0,0,0,0),(1,'Virtus',2,1,1,70,1,1),(2,'Olimpia',3,1,1,80,10,2),"
           "(3,'Aquile',0,1,1,60,5,3),(4,'Sporting',1,1,1,75,0,4),(5,'Stella',4,20,0,60,12,0),"
           "(6,'Dinamo',1,1,1,65,4,6),(7,'Fortezza',1,1,1,55,6,7),(8,'Libertas',1,1,1,50,7,8);"
           "INSERT INTO Impianti (IdSquadra,Capienza) VALUES (1,10000),(2,8000),(3,6000),(4,9000),"
           "(5,12000),(6,7000),(7,5000),(8,4000);"
           "INSERT INTO Staff (IdStaff,Nome,Cognome,Ruolo,Squadra,CapEconomiche,Stipendio) VALUES "
           "(201,'Aldo','Primi',4,1,50,100000),(202,'Bruno','Secondi',4,2,60,0),"
           "(203,'Carlo','Terzi',4,3,40,0),(204,'Dino','Quarti',4,4,70,0),(205,'Ezio','Quinti',4,5,80,0),"
           "(206,'Fabio','Sesti',4,6,50,0),(207,'Gino','Settimi',4,7,50,0),(208,'Ivo','Ottavi',4,8,50,0),"
           "(-1,'Mario','Rossi',1,1,0,300000),(-2,'Luca','Bianchi',1,3,0,200000);"
           "INSERT INTO Giocatori (IdGiocatore,Nome,Cognome,Ruolo,IdSquadra,Stipendio) VALUES "
           "(101,'Paolo','Neri',1,1,300000),(102,'Marco','Verdi',2,1,200000),(103,'Enzo','Gialli',3,1,100000)"
           ","
           "(104,'Dario','Blu',4,3,150000),(105,'Ugo','Viola',5,2,500000);"
           "INSERT INTO Utenti (Id,Nome,Cognome,Squadra) VALUES "
           "(1,'Mario','Rossi',1),(2,'Luca','Bianchi',3);";
  }

  // The game-state globals as the test found them.
  struct SavedGlobals {
    int numManagers = g_NumManagers;
    int currentManager = g_CurrentManager;
    int team[kMaxManagers + 1];
    double date = g_CurrentDate;
    int seasonYear = g_SeasonYear;
    SavedGlobals() { std::memcpy(team, g_ManagerTeam, sizeof team); }
    void Restore() const {
      g_NumManagers = numManagers;
      g_CurrentManager = currentManager;
      std::memcpy(g_ManagerTeam, team, sizeof team);
      g_CurrentDate = date;
      g_SeasonYear = seasonYear;
    }
  };
  SavedGlobals saved_;

  void SetUp() override {
    DbTestDatabase::SetUp();
    SetManagers({1, 3});
    SetDate(1, 7, 2002);
    g_Language = 1;
    GameSrand(11);
  }

  void TearDown() override {
    saved_.Restore();
    DbTestDatabase::TearDown();
  }

 public:
  static void SetManagers(const std::vector<int>& clubs) {
    g_NumManagers = static_cast<int>(clubs.size());
    g_CurrentManager = 1;
    for (int slot = 1; slot <= kMaxManagers; ++slot) {
      g_ManagerTeam[slot] = slot <= g_NumManagers ? clubs[static_cast<std::size_t>(slot - 1)] : 0;
    }
  }

  static void SetDate(int day, int month, int year) {
    g_CurrentDate = DateSerialFromParts(day, month, year);
    g_SeasonYear = month > 6 ? year : year - 1;
  }

  // Rows of a query as texts.
  static std::vector<std::vector<std::string>> Rows(const std::string& sql) {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    DbSelectAsText(sql, &names, &rows);
    return rows;
  }

  // The first column of the first row as a number (0 when there is no row).
  static long long Value(const std::string& sql) {
    const auto rows = Rows(sql);
    return rows.empty() || rows[0].empty() ? 0 : std::stoll(rows[0][0]);
  }

  // One row of a query as a line of tab-separated texts ("" when none).
  static std::string Line(const std::string& sql) {
    const auto rows = Rows(sql);
    std::string out;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (r > 0) out += '\n';
      for (std::size_t c = 0; c < rows[r].size(); ++c) out += (c > 0 ? "\t" : "") + rows[r][c];
    }
    return out;
  }

  // The whole Finanze table, to compare before and after.
  static std::string Accounts() { return Line("SELECT * FROM Finanze ORDER BY IdSquadra, Anno, Mese"); }

  static void AddYearlyRow(int club, int season, long long balance, long long available = 0,
                           int holders = 0) {
    DbExecute("INSERT INTO Finanze (IdSquadra,Mese,Anno,Bilancio,BudgetDisp,Abbonati) VALUES (?,0,?,?,?,?)",
              club, season, balance, available, holders);
  }

  static void AddMonthRow(int club, int month, int year) {
    DbExecute("INSERT INTO Finanze (IdSquadra,Mese,Anno) VALUES (?,?,?)", club, month, year);
  }
};
