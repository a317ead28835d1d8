#pragma once
// Prints screen_301_ms to screen_304_ms, the worst build or refresh of each
// statistics screen for the current manager's club and season, and the top
// 50's query plans. Needs the fonts, the layers and an open database.
void PrintStatsScreenTimes();
