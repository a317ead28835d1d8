#pragma once
// A small market for the negotiation, evaluator and scouting tests: the club
// row 0 of the free agents, clubs of two national leagues (one in Serie A2)
// and one abroad, the manager of club 1 in slot 1, and helpers to add
// players, staff and negotiations and to read rows back.

#include <string>
#include <vector>

#include "DbTestDatabase.h"
#include "db/GameDates.h"
#include "market/ContractTalks.h"
#include "market/MarketCaches.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/FrameRequests.h"
#include "shell/GameRandom.h"

class MarketTestWorld : public DbTestDatabase {
 protected:
  static constexpr int kManagerClub = 1;  // league 1, Serie A1
  static constexpr int kRivalClub = 2;    // league 1, Serie A2
  static constexpr int kForeignClub = 3;  // league 2
  static constexpr int kAbroadClub = 5;   // outside the six leagues

  const char* ExtraSql() const override {
    return "INSERT INTO Squadre(Id,Nome,IdCampionato,Girone,Generale,GradoFin) VALUES"
           "(0,'',0,0,0,0),(1,'Aquile',1,1,70,10),(2,'Lupi',1,2,90,10),(3,'Orsi',2,1,90,10),"
           "(4,'Tori',3,1,60,10),(5,'Falchi',20,1,60,10);"
           "INSERT INTO Utenti(Id,Nome,Cognome) VALUES(1,'Mario','Rossi');";
  }

  void SetUp() override {
    DbTestDatabase::SetUp();
    g_CurrentDate = DateSerialFromParts(15, 9, 2002);
    g_SeasonYear = 2002;
    g_NumManagers = 1;
    g_CurrentManager = 1;
    for (int& team : g_ManagerTeam) team = 0;
    g_ManagerTeam[1] = kManagerClub;
    g_WaitBoxShown = 0;
    g_ClubLeagueCacheLoaded = false;
    ResetMarketDayCaches();
    GameSrand(1234);
  }

  void TearDown() override {
    for (int& team : g_ManagerTeam) team = 0;
    g_ClubLeagueCacheLoaded = false;
    ResetMarketDayCaches();
    DbTestDatabase::TearDown();
  }

  static void AddPlayer(int id, int club, int role, int generale, int status = 0) {
    DbExecute(
        "INSERT INTO Giocatori(IdGiocatore,Nome,Cognome,IdSquadra,Ruolo,Generale,Status,Nascita) "
        "VALUES(?,?,?,?,?,?,?,?)",
        id, "Nome" + std::to_string(id), "Cognome" + std::to_string(id), club, role, generale, status,
        g_CurrentDate - 25 * 365);
  }

  // A negotiation row; returns its Id.
  static int AddNegotiation(int sender, int receiver, int ric1, int off1, int money, int progress,
                            int meetings = 0) {
    DbExecute(
        "INSERT INTO Trattative(Mittente,Destinatario,TipoTrattativa,RIC1,OFF1,OFFSoldi,Progresso,Incontri,"
        "Tentativi) VALUES(?,?,1,?,?,?,?,?,1)",
        sender, receiver, ric1, off1, money, progress, meetings);
    return Int("SELECT MAX(Id) FROM Trattative");
  }

  // The first value of a query, as text ("<none>" for no row).
  static std::string One(const std::string& sql) {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    DbSelectAsText(sql, &names, &rows);
    return rows.empty() || rows[0].empty() ? std::string("<none>") : rows[0][0];
  }
  static int Int(const std::string& sql) { return std::stoi(One(sql)); }
  static double Real(const std::string& sql) { return std::stod(One(sql)); }

  // The next `count` numbers of the generator after GameSrand(seed), which is
  // then seeded again so that the code under test sees the same numbers.
  static std::vector<int> UpcomingDraws(unsigned seed, int count) {
    GameSrand(seed);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(GameRand());
    GameSrand(seed);
    return draws;
  }
};
