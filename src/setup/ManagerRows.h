#pragma once
#include <string>
// The rows behind the new game's first step: the managers (Utenti, slots 1
// to 4, kept consecutive) and the options (Opzioni). The screen and the
// headless driver share these functions.

constexpr int kManagerFirstNameLength = 9;
constexpr int kManagerSurnameLength = 14;
constexpr int kDefaultManagerAge = 20;
constexpr int kDefaultReputation = 60;
constexpr int kClubPreferences = 3;

// What the editor shows of one manager.
struct ManagerEntry {
  char nome[32] = "";     // empty: not entered
  char cognome[32] = "";  // empty: not entered
  int eta = kDefaultManagerAge;
  int nazione = 1;  // 1..6, the league codes
  int carattere = 0;
  int repNaz = kDefaultReputation;
  int repEuro = kDefaultReputation;
  int favourite[kClubPreferences] = {};
  int disliked[kClubPreferences] = {};
};

// The options chosen on the first step.
struct SetupOptions {
  bool draft = false;
  bool teamOffers = true;
  int simStep = 1;  // 0..2
};

// True when the text is empty or holds blanks only: a name not entered.
bool NameIsBlank(const char* text);
// Writes the entry into the slot's Utenti row (a blank name as " ").
void StoreManagerRow(int slot, const ManagerEntry& entry);
// Reads the slot's row; false when there is none.
bool LoadManagerRow(int slot, ManagerEntry* entry);
// A new manager with the default values in the next slot: the new slot, or
// 0 when four managers are already entered.
int AddManagerRow();
// Deletes the slot's row and renumbers the later ones down; false (nothing
// done) for the last manager left or a slot that is not entered.
bool RemoveManagerRow(int slot);
// g_ManagerName of slots 1..g_NumManagers from the rows ("Nome Cognome").
void RefreshManagerNames();
// Avanti of the first step: every manager needs both names (else
// MsgNameMissing and nothing is written); then the Opzioni row and its
// mirrors, and the match speed read back from it. Returns 0 or the message id.
int SaveManagersAndOptionsRows(const SetupOptions& options);
// The club's name, or "" for no such club.
std::string ClubNameOf(int club);
