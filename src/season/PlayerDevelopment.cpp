// Player development.

#include "season/PlayerDevelopment.h"

#include <algorithm>
#include <string>

#include "db/DbConnection.h"
#include "db/RecordsPlayerSheets.h"
#include "season/SeasonGlobals.h"
#include "shell/GameRandom.h"
#include "squad/RoleRatings.h"

namespace {

constexpr double kPrimeFromDays = 9490;     // 26 years
constexpr double kVeteranFromDays = 11680;  // 32 years
// A veteran's fall widens with every year past 30 of 365 days; in stamina
// and fouling, which the rating does not count, with every year past 32.
constexpr double kVeteranYearsFrom = 10950;
constexpr double kUnratedVeteranYearsFrom = kVeteranFromDays;
constexpr double kDaysPerYear = 365;
constexpr int kSkills = 14;

// 0 is the fluctuating form; any other number the divisor of the steady form.
constexpr int kFluctuating = 0;

struct SkillRule {
  const char* column;
  int divisor[4];  // roles 1, 2, 3, and 4 or 5
};

// In the order the skills are developed.
constexpr SkillRule kSkillRules[kSkills] = {
    {"TL", {2, 2, 2, 2}},
    {"T2", {2, 2, 2, 2}},
    {"T3", {2, 2, 2, 4}},
    {"RO", {kFluctuating, kFluctuating, 2, 2}},
    {"RD", {kFluctuating, kFluctuating, 2, 2}},
    {"Rec", {2, 2, 3, 3}},
    {"Ass", {2, 3, 3, 4}},
    {"Per", {2, 2, 3, 3}},
    {"Fatica", {2, 2, 2, 2}},
    {"ST", {kFluctuating, kFluctuating, kFluctuating, 2}},
    {"Falli", {2, 2, 2, 2}},
    {"CDif", {2, 2, 2, 2}},
    {"COff", {2, 2, 3, 3}},
    {"Vel", {2, 2, 2, 3}},
};

// A young player grows by a third of his potential a year and keeps seven
// eighths of it for the next, so that he goes on growing until his prime.
constexpr int kYoungGrowthDivisor = 3;
constexpr int kYoungKeptEighths = 7;

// The potential term P, the sign Q of the age term, its range R, the point
// every steady skill loses in the year, and the potential left for the next.
struct AgeBand {
  int p;
  int q;
  int r;
  int decline;
  int kept;
};

AgeBand BandOf(double ageDays, int potential, double fallYearsFrom) {
  const int p0 = potential == 0 ? 1 : potential;
  // Only a veteran loses the yearly point: the young and the players in their
  // prime keep their skills once their potential is spent.
  if (ageDays < kPrimeFromDays) {
    const int p = std::max(p0 / kYoungGrowthDivisor, 1);
    return {p, 0, 1, 0, potential * kYoungKeptEighths / 8};
  }
  if (ageDays < kVeteranFromDays) {
    const int p = std::max(p0 / 2, 1);
    return {p, 1, 5, 0, p / 4};
  }
  const int k = static_cast<int>((ageDays - fallYearsFrom) / kDaysPerYear);
  return {1, -1, k == 0 ? 2 : 2 * k, 1, 0};
}

int RoleColumn(int role) {
  if (role <= 1) return 0;
  if (role >= 4) return 3;
  return role - 1;
}

int NewSkill(int skill, int divisor, const AgeBand& band) {
  if (divisor == kFluctuating) return skill + GameRand() % 4 - 2;
  const int a = GameRand() % band.r;
  const int b = GameRand() % band.p;
  return skill + band.q * (a - 2) + b / divisor - band.decline;
}

}  // namespace

int SkillGrowthDivisor(int skill, int role) { return kSkillRules[skill].divisor[RoleColumn(role)]; }

void DevelopPlayers() {
  if (!g_DbConnection.IsOpen()) return;
  GiocatoriRow55 players;
  players.Open("FROM Giocatori ORDER BY IdGiocatore DESC");
  for (; !players.Eof(); players.MoveNext()) {
    const double age = g_CurrentDate - players.Nascita;
    const AgeBand band = BandOf(age, players.Potenziale, kVeteranYearsFrom);
    const AgeBand unratedBand = BandOf(age, players.Potenziale, kUnratedVeteranYearsFrom);
    const int old[kSkills] = {players.TL,    players.T2,   players.T3,   players.RO,     players.RD,
                              players.Rec,   players.Ass,  players.Per,  players.Fatica, players.ST,
                              players.FAlli, players.CDif, players.COff, players.Vel};
    int developed[kSkills];
    for (int i = 0; i < kSkills; ++i) {
      developed[i] = std::clamp(
          NewSkill(old[i], SkillGrowthDivisor(i, players.Ruolo), IsRatedSkill(i) ? band : unratedBand),
          kLowestDevelopedSkill, kHighestDevelopedSkill);
    }
    for (int i = 0; i < kSkills; ++i) players.SetField(kSkillRules[i].column, developed[i]);
    players.SetField("Potenziale", band.kept);
    // The rating of the skills just stored (what RoleRating would read back).
    players.SetField("Generale", OverallRoleRating(RatedSkills(developed), players.Ruolo));
    players.Update();
  }
}
