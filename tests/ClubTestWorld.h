#pragma once
// A small league for the computer clubs' jobs: the club row 0 of the free
// agents, the manager's club 1 and the computer clubs 2 to 4 of league 1
// (Serie A1), club 5 of league 2; a director for every club, a head coach
// for clubs 2 to 5, the manager in slot 1 as club 1's coach; helpers to add
// players and negotiations and to read rows back.

#include <string>
#include <vector>

#include "DbTestDatabase.h"
#include "club/ClubDailyJobs.h"
#include "db/GameDates.h"
#include "market/ContractTalks.h"
#include "market/MarketCaches.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/FrameRequests.h"
#include "shell/GameRandom.h"

class ClubTestWorld : public DbTestDatabase {
 protected:
  static constexpr int kManagerClub = 1;

  const char* ExtraSql() const override {
    return "INSERT INTO Squadre(Id,Nome,IdCampionato,Girone,Obiettivo,Generale,GradoFin) VALUES"
           "(0,'',0,0,0,0,0),(1,'Aquile',1,1,4,70,5),(2,'Lupi',1,1,4,70,5),(3,'Orsi',1,1,4,70,5),"
           "(4,'Tori',1,1,4,70,5),(5,'Falchi',2,1,1,70,5);"
           "INSERT INTO Utenti(Id,Nome,Cognome,Squadra) VALUES(1,'Mario','Rossi',1);"
           "INSERT INTO Staff(IdStaff,Nome,Cognome,Ruolo,Squadra,Valutazione,Flessibilita) VALUES"
           "(-1,'Mario','Rossi',1,1,80,80),(11,'D','Uno',2,1,95,80),(12,'D','Due',2,2,95,80),"
           "(13,'D','Tre',2,3,95,80),(14,'D','Quattro',2,4,95,80),(15,'D','Cinque',2,5,95,80),"
           "(22,'C','Due',1,2,95,80),(23,'C','Tre',1,3,95,80),(24,'C','Quattro',1,4,95,80),"
           "(25,'C','Cinque',1,5,95,80);";
  }

  void SetUp() override {
    DbTestDatabase::SetUp();
    Today(15, 9, 2002);
    g_NumManagers = 1;
    g_CurrentManager = 1;
    for (int& team : g_ManagerTeam) team = 0;
    for (int& league : g_ManagerLeague) league = 0;
    for (int& group : g_ManagerGroup) group = 0;
    g_ManagerTeam[1] = kManagerClub;
    g_ManagerLeague[1] = 1;
    g_ManagerGroup[1] = 1;
    g_WaitBoxShown = 0;
    g_ClubLeagueCacheLoaded = false;
    ResetMarketDayCaches();
    ResetClubJobCaches();
    GameSrand(1234);
  }

  void TearDown() override {
    for (int& team : g_ManagerTeam) team = 0;
    for (int& league : g_ManagerLeague) league = 0;
    g_ClubLeagueCacheLoaded = false;
    ResetMarketDayCaches();
    ResetClubJobCaches();
    DbTestDatabase::TearDown();
  }

  static void Today(int day, int month, int year) {
    g_CurrentDate = DateSerialFromParts(day, month, year);
    g_SeasonYear = month > 6 ? year : year - 1;
  }
  static double Date(int day, int month, int year) { return DateSerialFromParts(day, month, year); }

  // A player born `age` years of 365 days before today.
  static void AddPlayer(int id, int club, int role, int generale, int status = 0, int age = 25) {
    DbExecute(
        "INSERT INTO Giocatori(IdGiocatore,Nome,Cognome,IdSquadra,Ruolo,Generale,Status,Nascita) "
        "VALUES(?,?,?,?,?,?,?,?)",
        id, "Nome" + std::to_string(id), "Cognome" + std::to_string(id), club, role, generale, status,
        g_CurrentDate - age * 365.0 - 10);
  }

  // A negotiation row; returns its Id.
  static int AddNegotiation(int sender, int receiver, int ric1, int progress, int objective = 0,
                            int priority = 0, int type = 1) {
    DbExecute(
        "INSERT INTO Trattative(Mittente,Destinatario,TipoTrattativa,RIC1,Progresso,Tentativi,IdObiettivo,"
        "Priorita,LastUpdate) VALUES(?,?,?,?,?,1,?,?,?)",
        sender, receiver, type, ric1, progress, objective, priority, g_CurrentDate);
    return Int("SELECT MAX(Id) FROM Trattative");
  }

  static std::string One(const std::string& sql) {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    DbSelectAsText(sql, &names, &rows);
    return rows.empty() || rows[0].empty() ? std::string("<none>") : rows[0][0];
  }
  static std::vector<std::string> Column(const std::string& sql) {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    DbSelectAsText(sql, &names, &rows);
    std::vector<std::string> values;
    for (const auto& row : rows) values.push_back(row.empty() ? "" : row[0]);
    return values;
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
