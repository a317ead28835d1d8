#pragma once
// How good a player is in one of the five playing roles (PlayerRole 1 PM,
// 2 G, 3 AP, 4 AG, 5 C): the overall form is the formula of his Generale,
// the suitability form tells how well he fits a role other than his own.

// The twelve skills the ratings read; 50 is the neutral point.
struct RoleSkills {
  int tl = 50, t2 = 50, t3 = 50, ro = 50, rd = 50, rec = 50, ass = 50, per = 50, st = 50, cdif = 50,
      coff = 50, vel = 50;
};

// The twelve rated skills among a player's fourteen, given in the order TL,
// T2, T3, RO, RD, Rec, Ass, Per, Fatica, ST, Falli, CDif, COff, Vel.
RoleSkills RatedSkills(const int* fourteen);

constexpr int kFirstPlayerRole = 1;
constexpr int kLastPlayerRole = 5;
constexpr int kOwnRoleSuitability = 100;

// Overall rating of the skills played in `role`, 50..99 (50 for a role
// outside 1..5).
int OverallRoleRating(const RoleSkills& skills, int role);
// The mean of the skills played in `role`, each weighted as the overall
// rating weighs it (50 for a role outside 1..5).
double RoleSkillLevel(const RoleSkills& skills, int role);
// Suitability of a player of rating `generale` and natural role
// `naturalRole` for `role`: 50..99, or 100 for his own role. A rating of 0
// gives the lowest suitability instead of a division by zero.
int RoleSuitability(const RoleSkills& skills, int generale, int naturalRole, int role);

// Reads the player's row (Giocatori, by IdGiocatore) and rates him for
// `role`: the overall form when `overall` is set, else the suitability.
int RoleRating(int playerId, int role, bool overall);
