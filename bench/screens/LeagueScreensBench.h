#pragma once

// Prints screen_201_ms ... screen_205_ms: the worst build or refresh of each
// league screen on the open database, in milliseconds.
void PrintLeagueScreenTimes();
