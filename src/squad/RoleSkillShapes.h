#pragma once
// The shape of each role's skills, as the world's players are made with it
// and as a new player is born to it.

#include "squad/RoleRatings.h"

// A role's skills: each skill's offset from the player's level, the fourteen
// in the order TL, T2, T3, RO, RD, Rec, Ass, Per, Fatica, ST, Falli, CDif,
// COff, Vel (fouling, which follows no level, has none), and the range its
// fouling habit is drawn from.
//
// The match formulas take 50 as a neutral rating, and share the rebounds,
// blocks and assists out by a rating's excess over it. Rebounding sits below
// the level, the guards' far below it and the centres' a little above it (a
// side then collects 35-40 boards a game, a centre more than twice a point
// guard's), free-throw shooting above it (70-75 % made), and the fouling habit
// high enough for 20-25 fouls a game, more for the big men. Blocking sits near
// the level, the centres' well above it (a side blocks a few shots a game in
// the live match, a centre three times a guard's), passing the point guards'
// well above it and the centres' well below, and the shooters' three-point
// touch above their two-point one. What the rebounding and the blocks give a
// big man's overall rating his defence, steals, ball care and free throws take
// back, so a centre rates like a guard of the same level.
struct RoleSkillShape {
  int offset[14];
  int foulingLow, foulingHigh;
};

constexpr RoleSkillShape kRoleSkillShapes[kLastPlayerRole] = {
    {{6, -9, -8, -24, -14, 3, 12, 4, 2, -18, 0, 3, 4, 9}, 72, 86},
    {{6, -7, -6, -22, -20, 3, -2, 2, 2, -14, 0, 3, 5, 9}, 74, 87},
    {{4, -3, -10, -14, -12, 5, -6, 2, 1, -12, 0, 5, 5, 12}, 76, 88},
    {{2, -1, -15, -8, -4, 1, -10, 6, 0, 2, 0, 5, -3, 3}, 78, 89},
    {{-3, -1, -23, -2, 3, -3, -14, -2, -1, 13, 0, -4, -10, 0}, 80, 89},
};

// A role outside 1..5 takes the nearest.
constexpr const RoleSkillShape& RoleSkillShapeOf(int role) {
  return kRoleSkillShapes[(role < kFirstPlayerRole  ? kFirstPlayerRole
                           : role > kLastPlayerRole ? kLastPlayerRole
                                                    : role) -
                          1];
}

// A new player is born at this level of his role's shape, each rated skill
// raised by what the growth of his potential gives it less than a skill that
// grows by half of its draw: the development grows some skills by a third or
// a quarter of it, and lets some only swing.
constexpr int kNewcomerLevel = 69;
constexpr int kNewcomerGrowthThird = 4;
constexpr int kNewcomerGrowthQuarter = 6;
constexpr int kNewcomerGrowthSwinging = 10;
