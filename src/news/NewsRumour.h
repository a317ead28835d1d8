#pragma once
// A computer club's transfer objective told as a rumour (Gruppo 12), naming
// three of its candidate players.

#include "db/RecordsMarket.h"
#include "news/NewsItem.h"
#include "news/NewsTexts.h"
#include "setup/SetupGlobals.h"

constexpr int kRumourTableSize = 100;

// The clubs of the managers' league groups, kept from one rumour to the
// next and rebuilt when a manager's club changes or a new season begins.
struct RumourClubTable {
  struct Entry {
    int id;
    int league;     // IdCampionato
    int division;   // Girone
    int objective;  // Obiettivo
    int rating;     // Generale
  };
  bool built = false;
  int builtYear = 0;  // the year whose July the table has seen
  int count = 0;
  Entry entries[kRumourTableSize] = {};
  int managerObjective[kMaxManagers + 1] = {};  // Obiettivo of each manager's club
  int managerTeams[kMaxManagers + 1] = {};      // the managers' clubs at the previous rumour
};
extern RumourClubTable g_RumourClubs;

// Empties the table, so the next rumour reads the clubs again. Called when a
// game is loaded and when a new career starts.
void ResetTransferRumourTable();

class NewsTransferRumour final : public NewsItem {
 public:
  std::string ResolvePlaceholder(const std::string& token) override;
  // Posts the objective's rumour at `step`; an objective with fewer than
  // four candidates is dropped.
  void Post(int step, ObiettiviRow12& objective);

 protected:
  void LoadData() override;
  void SetKey() override;
  void ChooseRecipients() override;

 private:
  void DrawPlayers();

  ObiettiviRow12* objective_ = nullptr;
  int step_ = 0;
  TeamNameForms forms_{};
  char firstNames_[3][70] = {};
  char surnames_[3][70] = {};
  char coachFirstName_[70] = {};
  char coachSurname_[70] = {};
  std::string roleText_;
};
