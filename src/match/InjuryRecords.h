#pragma once
// Injuries drawn in a match and written into the infirmary (Infermeria):
// the kind from the catalogue of kinds that can happen in a match
// (Infortuni with InPartita set), its length and the fitness the player
// comes back with, and the new row. An injured player is one with an open
// row (Archiviato 0).

#include <vector>

struct InjuryKind {
  int id = 0;               // IdInfortunio
  int gravita = 0;          // weight in the draw and severity
  int durata = 0;           // base length in days; 0: the length comes from the severity
  bool operazione = false;  // the length is the base length itself
};

// The kinds that can happen in a match, in IdInfortunio order.
std::vector<InjuryKind> LoadMatchInjuryKinds();
// The same, read once for each connection: the catalogue is game data that
// nothing writes.
const std::vector<InjuryKind>& MatchInjuryKinds();

// Draws a kind with chance Gravita / (sum of Gravita): one draw of the game's
// generator. Null only for an empty catalogue (the draw is taken all the same).
const InjuryKind* DrawInjuryKind(const std::vector<InjuryKind>& kinds);

struct InjuryLength {
  int days = 0;     // 0: a knock that never keeps the player out
  int fitness = 0;  // FormaFisica on his return
};

// The standard length and return fitness.
InjuryLength StandardInjuryLength(const InjuryKind& kind);
// The length with the club's medical staff taken into account: g6 and g7
// are the ratings (Generale) minus 50 of the staff members of Ruolo 6 and 7;
// baseFitness is the player's fitness before the injury. With g6 = g7 = 0
// and baseFitness 90 it equals the standard length.
InjuryLength MedicalInjuryLength(const InjuryKind& kind, int baseFitness, int g6, int g7);

// Writes the injury's one Infermeria row, dated today (g_CurrentDate): open,
// or already archived when it lasts 0 days. An injury of more than 10 days
// gets an end day up to a quarter of its length away from the forecast (one
// draw). Both return dates are cut to the last day a save holds. Returns the
// row's IdInfermeria.
int WriteInjuryRow(int kindId, int playerId, const InjuryLength& length);

// The ratings (Generale - 50) of the club's medical staff of Ruolo 6 and 7;
// with one member his rating counts for both, with none both are 0.
void MedicalStaffRatings(int club, int* g6, int* g7);
// The player's fitness before an injury: the FormaFisica of his condition
// row (a manager's player), else 87 plus a draw of 9.
int InjuryBaseFitness(int playerId, bool* hasCondition);
// A manager's player hurt in a match: out of the call-up, inactive unless
// the injury lasts 0 days, and a note to his manager, which names him as his
// squad tells him apart and with `lineupRedone` adds that the automatic
// line-up replaced his own.
void SendInjuredPlayerOff(int playerId, int days, int managerSlot, bool lineupRedone);
