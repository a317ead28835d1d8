#pragma once
// The yearly ageing of every player: once a season, at the 1 July rollover.

// The bounds a developed skill is kept within; the generated world's players
// start within them too.
constexpr int kLowestDevelopedSkill = 57;
constexpr int kHighestDevelopedSkill = 87;

// A player's fourteen skills, in the order of their columns (TL, T2, T3, RO,
// RD, Rec, Ass, Per, Fatica, ST, Falli, CDif, COff, Vel). The rating does not
// count stamina and fouling.
constexpr int kFreeThrowSkill = 0;
constexpr int kTwoPointSkill = 1;
constexpr int kThreePointSkill = 2;
constexpr int kOffensiveReboundSkill = 3;
constexpr int kDefensiveReboundSkill = 4;
constexpr int kStealSkill = 5;
constexpr int kAssistSkill = 6;
constexpr int kBallCareSkill = 7;
constexpr int kStaminaSkill = 8;
constexpr int kBlockSkill = 9;
constexpr int kFoulingSkill = 10;
constexpr int kDefenceSkill = 11;
constexpr int kOffenceSkill = 12;
constexpr int kSpeedSkill = 13;
constexpr bool IsRatedSkill(int skill) { return skill != kStaminaSkill && skill != kFoulingSkill; }

// How a skill (of the fourteen above) grows for a player of `role`: by the
// potential's draw divided by this (2, 3 or 4), or 0 for a skill that only
// swings.
int SkillGrowthDivisor(int skill, int role);

// Moves the fourteen skills of every player (free agents included, highest
// IdGiocatore first) by his age band, potential and role, keeps them within
// 57..87, cuts the potential and rates him again.
void DevelopPlayers();
