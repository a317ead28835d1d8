#include "match/ClubSetPlays.h"

#include <string>

#include "match/LiveMatchState.h"
#include "setup/SetupGlobals.h"

namespace {

// The value of a scheme's column for the manager of the slot (0 for none).
int OfSlot(int slot, int first, int second, int third, int fourth) {
  const int values[kMaxManagers] = {first, second, third, fourth};
  return slot >= 1 && slot <= kMaxManagers ? values[slot - 1] : 0;
}

// The scheme's place in the slot's list of schemes: 5 the first, 1 the
// fifth, 0 not in the list.
int SchemeListPlace(const SchemiRow35c& scheme, int slot) {
  return OfSlot(slot, scheme.Frequenza1, scheme.Frequenza2, scheme.Frequenza3, scheme.Frequenza4);
}

}  // namespace

int SchemeTrainingLevel(const SchemiRow35c& scheme, int slot) {
  return OfSlot(slot, scheme.Allenamento1, scheme.Allenamento2, scheme.Allenamento3, scheme.Allenamento4);
}

void LoadClubSetPlays(int team) {
  for (auto& entry : g_PlayTable[team]) entry[0] = entry[1] = entry[2] = 0;
  const int slot = g_MatchTeamManager[team];
  if (!IsManagerTeam(team) || slot < 1 || slot > kMaxManagers) return;
  const std::string frequency = "Frequenza" + std::to_string(slot);
  SchemiRow35c scheme;
  scheme.Open(std::string(kSchemiColumns) + " FROM Schemi WHERE Tipo=1 AND " + frequency + ">0");
  for (; !scheme.Eof(); scheme.MoveNext()) {
    const int place = kOnCourt - SchemeListPlace(scheme, slot);
    if (place < 0 || place >= kOnCourt) continue;
    g_PlayTable[team][place][0] = scheme.Id;
    g_PlayTable[team][place][2] = SchemeTrainingLevel(scheme, slot);
  }
}
