#pragma once
// The invariants of a generated master database "001.rvk": the schema, the
// nations and national teams, the leagues and their divisions, the clubs that
// play only in Europe and the first season's cup entries, squads, staff,
// free agents and free coaches, sponsors, the fixed rows, and texts that fit
// every field the game reads them into and every font can draw.

#include <sqlite3.h>

#include <string>
#include <vector>

// Every violation found, one text each; empty when the database is sound.
std::vector<std::string> CheckMasterWorld(sqlite3* db);
