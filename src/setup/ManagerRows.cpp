// The managers' rows and the options of the new game's first step.

#include "setup/ManagerRows.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "db/DbConnection.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsStaff.h"
#include "shell/MessageIds.h"
#include "setup/SetupGlobals.h"

namespace {

constexpr char kManagersQuery[] =
    "SELECT Id, Nome, Cognome, Eta, Nazione, SqLove, SqHate, RepNAZ, RepEURO, Carattere, Faccia FROM Utenti "
    "ORDER By Id";
constexpr char kOptionsQuery[] =
    "SELECT Draft,OfferteSq, Competizioni, Esonero, Invecchiamento, StepSim, VelPartita FROM Opzioni";
// A name not entered is stored as one blank.
constexpr char kNoName[] = " ";

// Joins three club ids in the form LoadManagerRow splits again with ListFieldToInt: {12, 0, 7}
// becomes "12;0;7". Three ints of full width with their separators and the terminator need 36
// characters, so 40 are enough.
std::string ClubList(const int (&clubs)[kClubPreferences]) {
  char text[40];
  std::snprintf(text, sizeof text, "%i;%i;%i", clubs[0], clubs[1], clubs[2]);
  return text;
}

// Only sets the fields: the caller adds the row, gives it its Id and calls Update.
void SetDefaultColumns(UtentiRow11* row) {
  row->SetField("Nome", kNoName);
  row->SetField("Cognome", kNoName);
  row->SetField("Eta", kDefaultManagerAge);
  row->SetField("RepNAZ", kDefaultReputation);
  row->SetField("RepEURO", kDefaultReputation);
  row->SetField("Carattere", 0);
  row->SetField("Nazione", 1);
  row->SetField("SqLove", "0;0;0");
  row->SetField("SqHate", "0;0;0");
}

}  // namespace

bool NameIsBlank(const char* text) {
  for (; *text; ++text)
    if (*text != ' ') return false;
  return true;
}

// Changes an existing row and never creates one: for a slot without a row it returns with nothing
// written. AddManagerRow makes the rows.
void StoreManagerRow(int slot, const ManagerEntry& entry) {
  UtentiRow11 row;
  row.Open(kManagersQuery);
  row.Find("Id=" + std::to_string(slot));
  if (row.Eof()) return;
  row.SetField("Nome", NameIsBlank(entry.nome) ? kNoName : entry.nome);
  row.SetField("Cognome", NameIsBlank(entry.cognome) ? kNoName : entry.cognome);
  row.SetField("Eta", entry.eta);
  row.SetField("RepNAZ", entry.repNaz);
  row.SetField("RepEURO", entry.repEuro);
  row.SetField("Carattere", entry.carattere);
  row.SetField("Nazione", entry.nazione);
  row.SetField("SqLove", ClubList(entry.favourite));
  row.SetField("SqHate", ClubList(entry.disliked));
  row.Update();
}

// When there is no row the entry is left as the caller filled it. A stored blank name comes back
// as "", so the editor shows an empty field and not a blank the player would have to delete.
bool LoadManagerRow(int slot, ManagerEntry* entry) {
  UtentiRow11 row;
  row.Open(kManagersQuery);
  row.Find("Id=" + std::to_string(slot));
  if (row.Eof()) return false;
  std::snprintf(entry->nome, sizeof entry->nome, "%s", NameIsBlank(row.Nome) ? "" : row.Nome);
  std::snprintf(entry->cognome, sizeof entry->cognome, "%s", NameIsBlank(row.Cognome) ? "" : row.Cognome);
  entry->eta = row.Eta;
  entry->nazione = row.Nazione;
  entry->carattere = row.Carattere;
  entry->repNaz = row.RepNAZ;
  entry->repEuro = row.RepEURO;
  for (int i = 0; i < kClubPreferences; ++i) {
    entry->favourite[i] = ListFieldToInt(row.SqLove, i);
    entry->disliked[i] = ListFieldToInt(row.SqHate, i);
  }
  return true;
}

// The next slot is free because the ids run from 1 without gaps: with two managers the new one
// gets Id 3. The count goes up only after the row is written.
int AddManagerRow() {
  if (g_NumManagers >= kMaxManagers) return 0;
  const int slot = g_NumManagers + 1;
  UtentiRow11 row;
  row.Open(kManagersQuery);
  row.AddNew();
  row.SetField("Id", slot);
  SetDefaultColumns(&row);
  row.Update();
  g_NumManagers = slot;
  return slot;
}

bool RemoveManagerRow(int slot) {
  if (g_NumManagers <= 1 || slot < 1 || slot > g_NumManagers) return false;
  DbExecute("DELETE FROM Utenti WHERE Id=?", slot);
  UtentiRow11 row;
  row.Open(kManagersQuery);
  // Closes the gap the deletion left. With 2 deleted from 1, 2, 3, 4, row 3 becomes 2 and then row
  // 4 becomes 3. Going up in Id order means each new Id is already free when it is written.
  for (int id = 1; !row.Eof(); row.MoveNext(), ++id) {
    if (row.Id == id) continue;
    row.SetField("Id", id);
    row.Update();
  }
  --g_NumManagers;
  // With the count already lowered, this is the old last slot. The names in between are not moved
  // here: RefreshManagerNames reads them again.
  g_ManagerName[g_NumManagers + 1][0] = '\0';
  return true;
}

// The query sorts by Id and the ids have no gaps, so the nth row is slot n. Slots after the last
// row get an empty name.
void RefreshManagerNames() {
  UtentiRow11 row;
  row.Open(kManagersQuery);
  for (int slot = 1; slot <= kMaxManagers; ++slot) {
    if (row.Eof()) {
      g_ManagerName[slot][0] = '\0';
      continue;
    }
    std::snprintf(g_ManagerName[slot], kManagerNameSize, "%s",
                  (std::string(row.Nome) + " " + row.Cognome).c_str());
    row.MoveNext();
  }
}

int SaveManagersAndOptionsRows(const SetupOptions& options) {
  UtentiRow11 managers;
  managers.Open(kManagersQuery);
  // All names are checked before the first SetField, so a refusal leaves the options row and its
  // mirrors as they were.
  for (int k = 0; k < g_NumManagers && !managers.Eof(); ++k, managers.MoveNext())
    if (NameIsBlank(managers.Nome) || NameIsBlank(managers.Cognome)) return MsgNameMissing;
  OpzioniRow7 row;
  row.Open(kOptionsQuery);
  row.SetField("Draft", options.draft);
  row.SetField("OfferteSq", options.teamOffers);
  row.SetField("Invecchiamento", true);
  row.SetField("Esonero", true);
  row.SetField("StepSim", options.simStep);
  row.SetField("Competizioni", 1);
  row.Update();
  row.RefreshRow();
  g_OptDraft = options.draft;
  g_OptTeamOffers = options.teamOffers;
  g_OptAgeing = true;
  g_OptSacking = true;
  g_OptSimStep = options.simStep;
  // Nothing else sets the match speed in a new game: it comes with the master's row.
  g_OptMatchSpeed = row.VelPartita;
  return 0;
}

// The name is copied into the string before the row goes out of scope.
std::string ClubNameOf(int club) {
  SquadreRow5d row;
  row.Open("SELECT Id,Nome,IdCampionato,IdCalendario,Girone FROM Squadre WHERE Id=?", club);
  return row.Eof() ? std::string() : std::string(row.Nome);
}
