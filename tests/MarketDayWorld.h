#pragma once
// The small market with what the daily machines need besides: a head coach
// for the clubs that have one, every club's yearly account row, and helpers
// to add contract talks, injuries and objectives, to follow a player in the
// manager's favourites and to read the news written.

#include <string>

#include "MarketTestWorld.h"
#include "db/DbConnection.h"
#include "db/QueryText.h"
#include "market/ManagerShortlist.h"
#include "market/Shortlists.h"

class MarketDayWorld : public MarketTestWorld {
 protected:
  static constexpr int kBudget = 1000000;  // each club's available budget

  void SetUp() override {
    MarketTestWorld::SetUp();
    for (int club = 1; club <= 5; ++club) {
      DbExecute("INSERT INTO Finanze(IdSquadra,Mese,Anno,BudgetDisp) VALUES(?,0,2002,?)", club, kBudget);
      // Clubs 1 to 4 have a head coach; club 5 has neither coach nor director.
      if (club <= 4) AddStaff(100 + club, club, 1, 100, 100, 100, 100, 100);
    }
  }

  static void AddStaff(int id, int club, int role, int ambizione, int valutazione, int flessibilita,
                       int talent, int dirigenziali) {
    DbExecute(
        "INSERT INTO Staff(IDStaff,Squadra,Ruolo,Ambizione,Valutazione,Flessibilita,TalentScouting,"
        "CapDirigenziali) VALUES(?,?,?,?,?,?,?,?)",
        id, club, role, ambizione, valutazione, flessibilita, talent, dirigenziali);
  }

  // A player's character and age in whole years (born that many years of
  // 365 days and ten days ago).
  static void SetPlayer(int id, int generale, int ambizione, int flessibilita, int age) {
    DbExecute("UPDATE Giocatori SET Generale=?,Ambizione=?,Flessibilita=?,Nascita=? WHERE IdGiocatore=?",
              generale, ambizione, flessibilita, g_CurrentDate - age * 365 - 10, id);
  }

  static constexpr double kNoMeeting = -1e6;  // ProxUpdate 0
  struct Talk {
    int negotiation = 0;
    int player = 0;
    int club = 0;         // the club that wants him
    int currentClub = 0;  // his club
    int progress = 1;
    int meetings = 0;
    double proxDays = kNoMeeting;  // ProxUpdate, days from today
    double lastDays = 0;           // LastUpdate, days from today
    int salary = 0;
    int years = 0;
  };
  static void AddTalk(const Talk& t) {
    DbExecute(
        "INSERT INTO "
        "TrattativeContratti(IdTrattativa,IdGiocatore,IDSquadra,IdSquadraAttuale,Status,Stipendio,Anni,"
        "Incontri,Progresso,LastUpdate,ProxUpdate) VALUES(?,?,?,?,2,?,?,?,?,?,?)",
        t.negotiation, t.player, t.club, t.currentClub, t.salary, t.years, t.meetings, t.progress,
        g_CurrentDate + t.lastDays, t.proxDays == kNoMeeting ? 0.0 : g_CurrentDate + t.proxDays);
  }

  // The manager of slot 1 follows the player: every news about him reaches him.
  static void Follow(int player) { AddToShortlist(-1, player, kFavouriteGrade); }

  static std::string TalkState(int negotiation, int player) {
    return One(
        "SELECT Progresso||':'||Incontri||':'||CAST(ProxUpdate AS INTEGER) FROM TrattativeContratti WHERE "
        "IdTrattativa=" +
        std::to_string(negotiation) + " AND IdGiocatore=" + std::to_string(player));
  }
  static int Progress(int negotiation) {
    return Int("SELECT Progresso FROM Trattative WHERE Id=" + std::to_string(negotiation));
  }
  // The keys of the news written, "Gruppo:Sottogruppo:Sezione" in order.
  static std::string NewsKeys() {
    return One(
        "SELECT IFNULL(GROUP_CONCAT(Gruppo||':'||Sottogruppo||':'||Sezione,' '),'') FROM (SELECT * FROM "
        "News ORDER BY IdNews)");
  }
  static void Advance(int days) { g_CurrentDate += days; }
};
