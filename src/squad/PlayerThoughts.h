#pragma once
// Player thoughts: an unhappy player of a manager's club holds a thought
// (table Pensieri) of the group of the problem value behind it (1 playing
// time, 2 defeats, 3 squad place, 4 personal), with a weight of 4, 7 or 10,
// and his manager gets a note about it.

#include <string>
#include <string_view>
#include <initializer_list>

// Called after a problem value of the group has risen from oldValue to
// newValue: crossing 40, 70 or 100 gives the player a thought of weight 4,
// 7 or 10 (a heavier one replaces one lighter thought of his) and posts the
// note to the manager in managerSlot.
void RaisePlayerThought(int newValue, int oldValue, int playerId, int group, int managerSlot);

// Compares every thought with its current problem value: it stays while the
// value is at least ten times its weight, gets a fresh text of the same
// weight while the value is 40 or more, and goes otherwise. A thought whose
// player has no condition row any more goes too.
void ReviewPlayerThoughts();

// Writes the thought's note (News, Gruppo 300) for the manager.
void PostThoughtNews(double date, int managerSlot, int pensiero, int playerId);

// The text with each "%s" replaced by the next value, in order; a "%s" with
// no value left becomes empty. Nothing else of the text is interpreted.
std::string FillTextPlaceholders(std::string_view text, std::initializer_list<std::string_view> values);
