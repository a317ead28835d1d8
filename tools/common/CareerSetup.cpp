/*
 * Fills a new career's rows by running the setup functions in the wizard's order. The club list is
 * checked before the transaction opens, so a bad list changes no row. Manager rows come first
 * because the club step then refers to them by slot; the pending steps run last, once the clubs
 * are assigned.
 */
#include "common/CareerSetup.h"

#include <cstdio>

#include "db/DbConnection.h"
#include "db/RecordsClubs.h"
#include "db/RecordsStaff.h"
#include "season/GameStateReset.h"
#include "setup/ManagerRows.h"
#include "setup/SetupGlobals.h"
#include "setup/SetupStepsPending.h"
#include "setup/TeamChoiceRows.h"

namespace {

bool CheckClubs(const std::vector<int>& clubs, std::string* problem) {
  if (clubs.empty() || clubs.size() > static_cast<std::size_t>(kMaxManagers)) {
    *problem = "expects 1 to 4 club ids";
    return false;
  }
  for (std::size_t i = 0; i < clubs.size(); ++i) {
    // Comparing with earlier entries only reports a repeated club at its second place, before any
    // query is made.
    for (std::size_t j = 0; j < i; ++j)
      if (clubs[i] == clubs[j]) {
        *problem = "names club " + std::to_string(clubs[i]) + " twice";
        return false;
      }
  }
  for (int club : clubs) {
    SquadreRow5b row;
    row.Open("FROM Squadre WHERE Id=? AND IdCampionato>0 AND IdCampionato<7 AND Girone<3", club);
    if (row.Eof()) {
      *problem = "no league club with id " + std::to_string(club);
      return false;
    }
  }
  return true;
}

// The options as the master database holds them.
SetupOptions MasterOptions() {
  SetupOptions options;
  OpzioniRow7 row;
  row.Open("SELECT Draft,OfferteSq, Competizioni, Esonero, Invecchiamento, StepSim, VelPartita FROM Opzioni");
  // Without an Opzioni row the defaults of SetupOptions stand.
  if (row.Eof()) return options;
  options.draft = row.Draft != 0;
  options.teamOffers = row.OfferteSq != 0;
  options.simStep = row.StepSim;
  return options;
}

}  // namespace

bool WriteWizardRows(const std::vector<int>& clubs, std::string* problem) {
  if (!CheckClubs(clubs, problem)) return false;
  DbTransaction transaction;
  // Step 1: "Manager N" in each slot, with the first step's defaults.
  ResetGameState();
  for (int slot = 1; slot <= static_cast<int>(clubs.size()); ++slot) {
    if (slot > 1) AddManagerRow();
    ManagerEntry entry;
    std::snprintf(entry.nome, sizeof entry.nome, "Manager");
    std::snprintf(entry.cognome, sizeof entry.cognome, "%d", slot);
    StoreManagerRow(slot, entry);
  }
  RefreshManagerNames();
  SaveManagersAndOptionsRows(MasterOptions());
  // Step 2: the clubs, each manager his club's head coach.
  DrawOfferTerms();
  // Slots count from 1 and the list from 0: with clubs {12, 7}, slot 2 gets club 7.
  for (int slot = 1; slot <= static_cast<int>(clubs.size()); ++slot)
    AssignClubToManager(slot, clubs[slot - 1]);
  ConfirmTeamChoiceRows();
  // The steps between: sponsors and the European groups.
  WritePendingStepRows();
  return true;
}
