// Role ratings: the overall formula and the suitability for a role.

#include "squad/RoleRatings.h"

#include <algorithm>

#include "db/RecordsPlayerSheets.h"

namespace {

constexpr int kRatingFloor = 50;
constexpr int kRatingCap = 99;

// Weights of TL, T2, T3, RO, RD, Rec, Ass, Per, ST, CDif, COff, Vel per
// role, and the divisor of the weighted sum.
struct OverallWeights {
  int weight[12];
  int divisor;
};
constexpr OverallWeights kOverall[5] = {
    {{15, 40, 40, 4, 4, 10, 20, 5, 0, 15, 30, 10}, 188},
    {{15, 40, 40, 5, 5, 10, 10, 5, 0, 15, 30, 10}, 177},
    {{12, 50, 20, 10, 10, 10, 11, 5, 0, 15, 13, 12}, 160},
    {{10, 40, 2, 15, 15, 10, 5, 10, 10, 15, 8, 8}, 138},
    {{10, 40, 0, 15, 15, 10, 0, 10, 15, 15, 4, 3}, 137},
};

// The overall scale: (x - 27) x 80 / 50 + 77.
constexpr int kScalePivot = 27;
constexpr int kScaleNumerator = 80;
constexpr int kScaleDenominator = 50;
constexpr int kScaleBase = 77;

// Penalty for playing role r (row) with natural role N (column).
constexpr int kRolePenalty[5][5] = {
    {0, 8, 10, 13, 16}, {8, 0, 8, 12, 14}, {8, 4, 0, 6, 10}, {12, 12, 7, 0, 4}, {15, 15, 15, 4, 0},
};
// What the key skills of each role are measured against.
constexpr int kKeySkillConstant[5] = {312, 234, 390, 304, 234};

bool IsRole(int role) { return role >= kFirstPlayerRole && role <= kLastPlayerRole; }

int KeySkillSum(const RoleSkills& s, int role) {
  switch (role) {
    case 1:
      return s.vel + s.coff + s.ass + s.t3;
    case 2:
      return s.vel + s.coff + s.t3;
    case 3:
      return s.ro + s.rd + s.coff + s.vel + s.t3;
    case 4:
      return s.ro + s.rd + s.st + s.t2;
    default:
      return s.ro + s.rd + s.st;
  }
}

// The rated skills' excess over the neutral 50, weighted for the role, and
// the weights' sum.
double WeightedExcess(const RoleSkills& s, const OverallWeights& w, double* weights) {
  const int skills[12] = {s.tl, s.t2, s.t3, s.ro, s.rd, s.rec, s.ass, s.per, s.st, s.cdif, s.coff, s.vel};
  double sum = 0;
  *weights = 0;
  for (int k = 0; k < 12; ++k) {
    sum += double(w.weight[k]) * (skills[k] - 50);
    *weights += w.weight[k];
  }
  return sum;
}

}  // namespace

RoleSkills RatedSkills(const int* f) {
  return {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[9], f[11], f[12], f[13]};
}

double RoleSkillLevel(const RoleSkills& s, int role) {
  if (!IsRole(role)) return kRatingFloor;
  double weights = 0;
  const double sum = WeightedExcess(s, kOverall[role - 1], &weights);
  return 50 + sum / weights;
}

int OverallRoleRating(const RoleSkills& s, int role) {
  if (!IsRole(role)) return kRatingFloor;
  const OverallWeights& w = kOverall[role - 1];
  double weights = 0;
  const double sum = WeightedExcess(s, w, &weights);
  const int x = static_cast<int>(sum / w.divisor);  // truncated toward zero
  const int rating = (x - kScalePivot) * kScaleNumerator / kScaleDenominator + kScaleBase;
  return std::clamp(rating, kRatingFloor, kRatingCap);
}

int RoleSuitability(const RoleSkills& skills, int generale, int naturalRole, int role) {
  if (role == naturalRole) return kOwnRoleSuitability;
  if (!IsRole(role)) return kRatingFloor;
  const int penalty = IsRole(naturalRole) ? kRolePenalty[role - 1][naturalRole - 1] : 0;
  const int value = generale + KeySkillSum(skills, role) - kKeySkillConstant[role - 1] - penalty;
  const int rating = generale != 0 ? value * 100 / generale : 0;
  return std::clamp(rating, kRatingFloor, kRatingCap);
}

int RoleRating(int playerId, int role, bool overall) {
  GiocatoriRow41 rec;
  rec.Open("FROM Giocatori WHERE IdGiocatore=?", playerId);
  RoleSkills skills;
  int generale = 0;
  int naturalRole = 0;
  if (!rec.Eof()) {
    skills = {rec.TL,  rec.T2,  rec.T3, rec.RO,   rec.RD,   rec.Rec,
              rec.Ass, rec.Per, rec.ST, rec.CDif, rec.Coff, rec.Vel};
    generale = rec.Generale;
    naturalRole = rec.Ruolo;
  }
  rec.Close();
  return overall ? OverallRoleRating(skills, role) : RoleSuitability(skills, generale, naturalRole, role);
}
