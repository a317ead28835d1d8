/*
 * Supplies a fixture that sets up the database rows and the process-wide globals the news code
 * works from, so that both describe the same world. ExtraSql gives the rows, and SetUp then sets
 * managers, date, season, language and random seed to match them. A test adds its texts with
 * AddTemplate, runs the news code and compares what ReadNews returns. Because the globals outlive
 * a test, their values are copied when the fixture object is built and put back in TearDown, where
 * the shortlist and rumour caches are emptied as well.
 */
#pragma once
// A small game world for the news tests: five clubs, two managers, a few
// players and staff, on a scratch database; helpers to add templates and
// read back the News rows written.

#include <cstring>
#include <string>
#include <vector>

#include "DbTestDatabase.h"
#include "db/GameDates.h"
#include "db/RecordsNews.h"
#include "market/ManagerShortlist.h"
#include "news/NewsGlobals.h"
#include "news/NewsRumour.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/FrameRequests.h"
#include "shell/GameRandom.h"

// ReadNews fills this by position in a brace list, so the order of the fields is part of the
// contract: swapping two integers here would still compile and would mix up their values.
struct WrittenNews {
  int utente, tipo, gruppo, sottogruppo, sezione, idform, idAssociato;
  bool letta, sbloccata;
  int players[6];
  std::string oggetto, testo;
};

class NewsWorld : public DbTestDatabase {
 protected:
  const char* ExtraSql() const override {
    // Static because the function returns a pointer into the string, which must outlive the call.
    // The text is built once, on the first call. SetManager repeats the league and group of these
    // clubs, so a change to the club rows must be made there too.
    static const std::string sql =
        "INSERT INTO Squadre (Id,Nome,Articoli,IdCampionato,Girone,Generale,Obiettivo,Coppe) VALUES "
        "(1,'Virtus',2,1,1,70,2,13),(2,'Olimpia',3,1,1,85,1,0),(3,'Aquile',0,1,2,60,3,0),"
        "(4,'Sporting',1,1,1,75,2,0),(5,'Stella',4,2,1,65,1,14);"
        "INSERT INTO Utenti (Id,Nome,Cognome) VALUES (1,'Mario','Rossi'),(2,'Luca','Bianchi');"
        "INSERT INTO Giocatori (IdGiocatore,Nome,Cognome,Ruolo,Generale,IdSquadra,FineContratto) VALUES "
        "(101,'Paolo','Neri',1,95,2," +
        std::to_string(DateSerialFromParts(30, 6, 2004)) +
        "),"
        "(102,'Marco','Verdi',2,80,2,0),(103,'Andrea','Gialli',3,70,1,0),(104,'Dario','Blu',4,60,1,0),"
        "(105,'Enzo','Viola',5,50,3,0);"
        "INSERT INTO Staff (IdStaff,Nome,Cognome,Ruolo,Squadra) VALUES "
        "(201,'Carlo','Ferri',1,2),(202,'Piero','Sala',8,1),(203,'Gino','Conti',2,2),(-1,'Mario','Rossi',1,1)"
        ";"
        "INSERT INTO Trattative "
        "(Id,Mittente,Destinatario,TipoTrattativa,RIC1,RIC2,OFF1,OFF3,OFFSoldi,ProxUpdate,"
        "Progresso,Incontri) VALUES (1,3,1,1,101,102,103,0,1000000," +
        std::to_string(DateSerialFromParts(20, 9, 2002)) +
        ",1,0),(2,1,3,2,105,0,0,0,0,0,91,0),(3,2,3,1,105,0,0,101,0,0,4,0);"
        "INSERT INTO TrattativeContratti (IdTrattativa,IdGiocatore,IDSquadra,IdSquadraAttuale,Stipendio,Anni,"
        "Progresso) VALUES (11,103,1,1,250000,3,100),(12,105,5,3,0,0,1);"
        "INSERT INTO Obiettivi "
        "(Id,IdSquadra,Ruolo,Status,Giocatore1,Giocatore2,Giocatore3,Giocatore4,Giocatore5) "
        "VALUES (1,2,1,5,101,102,103,104,0),(2,2,1,5,101,102,0,103,104);"
        "INSERT INTO Scouting (IdScout,TipoRicerca,Ruolo,DataInizio,Trovati) VALUES (202,0,3," +
        std::to_string(DateSerialFromParts(15, 9, 2002)) +
        ",0);"
        "INSERT INTO Finanze (IdSquadra,Mese,Anno,Bilancio,INSponsor) VALUES (1,6,2003,0,0),(1,0,2002,0,100),"
        "(2,0,2003,-500,0);";
    return sql.c_str();
  }

  // The game-state globals the news read, as the test found them.
  struct SavedGlobals {
    int numManagers = g_NumManagers;
    int currentManager = g_CurrentManager;
    // Manager slots are numbered from 1, hence one element more than kMaxManagers. The copies take
    // their size from these arrays, so type and extent must stay the same as those of the globals.
    int team[kMaxManagers + 1], league[kMaxManagers + 1], group[kMaxManagers + 1];
    char name[kMaxManagers + 1][kManagerNameSize];
    double date = g_CurrentDate;
    int seasonYear = g_SeasonYear;
    uint8_t waitBox = g_WaitBoxShown;
    SavedGlobals() {
      std::memcpy(team, g_ManagerTeam, sizeof team);
      std::memcpy(league, g_ManagerLeague, sizeof league);
      std::memcpy(group, g_ManagerGroup, sizeof group);
      std::memcpy(name, g_ManagerName, sizeof name);
    }
    // Expects the copies made by the constructor and can be called more than once, since it
    // changes only the globals.
    void Restore() const {
      g_NumManagers = numManagers;
      g_CurrentManager = currentManager;
      std::memcpy(g_ManagerTeam, team, sizeof team);
      std::memcpy(g_ManagerLeague, league, sizeof league);
      std::memcpy(g_ManagerGroup, group, sizeof group);
      std::memcpy(g_ManagerName, name, sizeof name);
      g_CurrentDate = date;
      g_SeasonYear = seasonYear;
      g_WaitBoxShown = waitBox;
    }
  };
  // GoogleTest builds a new fixture object for each test, so the values are captured before SetUp
  // overwrites them.
  SavedGlobals saved_;

  // The base class comes last, the reverse of SetUp, where it comes first.
  void TearDown() override {
    saved_.Restore();
    ResetManagerShortlistCache();
    ResetTransferRumourTable();
    DbTestDatabase::TearDown();
  }

  void SetUp() override {
    DbTestDatabase::SetUp();
    g_NumManagers = 2;
    g_CurrentManager = 1;
    SetManager(1, 1, "Mario Rossi");
    SetManager(2, 5, "Luca Bianchi");
    // Team 0 marks an empty slot and also gives league 0 and group 0, so nothing from an earlier
    // test remains in slots 3 and 4.
    SetManager(3, 0, "");
    SetManager(4, 0, "");
    // The same day as the start of the scouting row, and five days before the ProxUpdate of the
    // first Trattative row, 20 September 2002.
    g_CurrentDate = DateSerialFromParts(15, 9, 2002);
    g_SeasonYear = 2002;
    g_WaitBoxShown = 0;
    g_Language = 1;
    ResetManagerShortlistCache();
    ResetTransferRumourTable();
    // A fixed seed makes the random choices repeat from run to run.
    GameSrand(7);
  }

 public:
  static void SetManager(int slot, int team, const char* name) {
    g_ManagerTeam[slot] = team;
    // Indexed by club id and equal to IdCampionato in the club rows: club 5 is in league 2, the
    // others in league 1. Likewise only club 3 is in group 2. SetManager(2, 5, ...) thus gives
    // league 2 and group 1. The range test on the next line keeps other ids from reading outside
    // the array.
    const int leagues[6] = {0, 1, 1, 1, 1, 2};
    g_ManagerLeague[slot] = team >= 1 && team <= 5 ? leagues[team] : 0;
    g_ManagerGroup[slot] = team == 3 ? 2 : (team > 0 ? 1 : 0);
    std::snprintf(g_ManagerName[slot], sizeof g_ManagerName[slot], "%s", name);
  }

  static void AddTemplate(int elemento, int gruppo, int sottogruppo, int sezione, const std::string& text) {
    StringheRow6 rec;
    // The condition matches none of the groups the tests use, so the recordset opens empty and
    // serves only to add a row.
    rec.Open("FROM Stringhe WHERE Gruppo<-1000");
    rec.AddNew();
    rec.SetField("Elemento", elemento);
    // Matches the g_Language that SetUp chooses.
    rec.SetField("Lingua", 1);
    rec.SetField("Gruppo", gruppo);
    rec.SetField("Sottogruppo", sottogruppo);
    rec.SetField("Sezione", sezione);
    rec.SetField("Testo", text);
    rec.Update();
  }

  static std::vector<WrittenNews> ReadNews() {
    std::vector<WrittenNews> out;
    NewsRow19b rec;
    // Ordering by IdNews gives the tests a fixed sequence to index into. With no news the result
    // is an empty vector.
    rec.Open("FROM News ORDER BY IdNews");
    for (; !rec.Eof(); rec.MoveNext()) {
      out.push_back({rec.Utente,
                     rec.TipoNews,
                     rec.Gruppo,
                     rec.Sottogruppo,
                     rec.Sezione,
                     rec.Idform,
                     rec.IdAssociato,
                     rec.Letta,
                     rec.Sbloccata,
                     {rec.IdGiocatore1, rec.IdGiocatore2, rec.IdGiocatore3, rec.IdGiocatore4,
                      rec.IdGiocatore5, rec.IdGiocatore6},
                     rec.Oggetto,
                     rec.Testo});
    }
    return out;
  }
};
