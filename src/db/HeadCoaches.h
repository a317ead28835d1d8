#pragma once
// One head coach a club: the rule the world keeps, and how the load puts
// right a game saved by an earlier build that seated two.

#include <sqlite3.h>

#include <string>

// The rule: no club holds two head coaches (Staff rows of Ruolo 1, a
// manager's own row counted as his club's coach), as "head coach: ..." naming
// the club and its coaches, or an empty text.
std::string TwoHeadCoachesAtAClub(sqlite3* db);

// The statement that puts a club of two head coaches right: it keeps its
// manager, where one of them is a manager, else the coach hired last; the
// others become free coaches from the game date. It works on the table Staff
// names on the connection.
extern const char* const kKeepOneHeadCoachAClub;

// The same on a connection that only reads a saved game: when the file
// breaks the rule, a temporary copy of its Staff put right stands in for it,
// so that the rules read the game as the load will make it.
bool KeepOneHeadCoachAClubBeside(sqlite3* db, std::string* problem);
