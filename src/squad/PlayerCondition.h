#pragma once
// A player's condition row (StatoGiocatori): the form, morale, availability,
// problem values and individual training of a player of a manager's club.

// The lowest form and morale of a new row: each is this plus 0..9.
constexpr int kConditionBaseStart = 80;  // career start and a club taken over
constexpr int kConditionBaseDeal = 85;   // a player arriving through a deal

// Adds the player's condition row for the manager in `managerSlot`: form and
// morale each `base` + rand() % 10 (form drawn first), available or not as
// `active` says, problem values and training choices 0.
void AddPlayerCondition(int playerId, int managerSlot, int base, bool active);
