#pragma once
// Checks of the catalogue tables of a master database (Schemi, Esercizi,
// Infortuni, Stringhe_pensieri), and the rules they are checked against: the
// movement texts of the schemes with a replay of the tactics screen's
// preview, the placeholders of the thought texts and the injury lengths.

#include <sqlite3.h>

#include <string>
#include <vector>

// The tactics screen shows court point (x, y) at screen point (x + 500,
// y + 200). The half court drawn there fills screen x 500..734, y 200..364:
// court units 0..234 across and 0..164 down, the baseline near the top and
// the half-way line along the bottom edge (data/catalogues/schemi.txt gives
// the lines). A court point is the top-left corner of a 27 x 27 player
// marker, so a marker stays on the court for points up to (207, 137).
constexpr int kSchemeCourtWidth = 235;
constexpr int kSchemeCourtHeight = 165;
constexpr int kSchemeMarkerSize = 27;
constexpr int kSchemeMaxX = kSchemeCourtWidth - kSchemeMarkerSize - 1;
constexpr int kSchemeMaxY = kSchemeCourtHeight - kSchemeMarkerSize - 1;

// Reads a movement text as the preview does: decimal tokens separated by
// ";", stopping at the first empty token; each stored as a 16-bit value.
std::vector<int> ParseMoveText(const std::string& text);

// What a scheme row holds for its animation.
struct SchemeMoves {
  std::string mov[6];  // Mov1..Mov5 players PM, G, AP, AG, C; Mov6 the passes
  int x[5] = {}, y[5] = {};
  int palla = 0;
};

// The preview's animation run to its end: the step ticks (500 ms) it takes,
// the player holding the ball at the end (-1 in flight), and the problems
// seen on the way (a mover that never arrives, a marker off the court, a
// ball that jumps instead of flying).
struct PreviewReplay {
  bool finished = false;
  int stepTicks = 0;
  int finalHolder = -1;
  std::vector<std::string> problems;
};
PreviewReplay ReplaySchemePreview(const SchemeMoves& scheme);

// Format rules of the texts (characters, counts, waits, coordinates,
// receivers, the 10-unit minimum of every run and pass along its longer
// axis, the 31-character limit). Empty when the texts are sound.
std::vector<std::string> CheckSchemeMoveTexts(const SchemeMoves& scheme);

// Occurrences of "%s" in a text; *otherPercent is set when a '%' stands
// anywhere else.
int CountPlaceholders(const std::string& text, bool* otherPercent);

// Length of an injury in days and the fitness the player returns with.
struct InjuryLength {
  int days = 0;
  int form = 0;
};
// The rule of the computer matches' quick simulation (no medical staff).
InjuryLength StandardInjuryLength(int gravita, int durata, bool operazione);
// The rule of a manager's matches: the player's fitness before the injury and
// the club's two medical staff ratings (Generale of roles 6 and 7).
InjuryLength StaffInjuryLength(int gravita, int durata, bool operazione, int formBefore, int staff6,
                               int staff7);

// The believable band of absence days for an injury, chosen by its name.
struct InjuryBand {
  const char* keyword;
  int minDays, maxDays;
};
// Null when the name matches no known kind of injury.
const InjuryBand* FindInjuryBand(const std::string& descrizione);

// Every violation found in the four catalogue tables of an open database.
std::vector<std::string> CheckCatalogues(sqlite3* db);
