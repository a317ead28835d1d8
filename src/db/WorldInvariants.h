#pragma once
// The rules a game world must keep from one season to the next, checked with
// SQL on a game database: the soak of the headless driver runs them after
// every 1 July rollover.

#include <sqlite3.h>

#include <string>

// The squad bounds the transfer checks, releases and retirements keep.
constexpr int kWorldMinSquad = 7;
constexpr int kWorldMaxSquad = 14;

// The first broken rule, as "name: what is wrong", or an empty text when every
// rule holds. `finishedSeason` is the first year of the season whose titles
// must all be in the honours (0: none is checked). The rules, in this order:
// integrity, divisions, squads, players, references, standings, honours, money.
std::string FirstBrokenInvariant(sqlite3* db, int finishedSeason);
// The standings rule alone (every group table equal to the results played),
// as "name: what is wrong" or empty: it holds after every turn.
std::string BrokenStandings(sqlite3* db);
