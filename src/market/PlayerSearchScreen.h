#pragma once
// Screen 505: players found by the first letters of their surname, first
// name or club, optionally of one role.

#include <string>

void BuildPlayerSearchScreen();

// The search fields of the screen's first combo box.
enum PlayerSearchField { SearchBySurname = 0, SearchByName = 1, SearchByClub = 2 };

// Whether a typed text can start a search: not empty, no '%' and no '"'.
bool PlayerSearchTextUsable(const std::string& text);
// The LIKE pattern of a typed prefix: '\', '_' and '%' escaped with '\',
// then the any-characters wildcard.
std::string PlayerSearchPattern(const std::string& text);
// The search over players and their clubs; its one parameter is the pattern.
std::string BuildPlayerSearchQuery(int field, int role, int sortColumn);
