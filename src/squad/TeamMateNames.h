#pragma once
// How a player is named beside his team-mates, so that two of them never read
// alike: his surname alone, "Surname I." when a team-mate has his surname, and
// when that team-mate's first name starts with the same letter too, his first
// name in full in a line of text ("Oikonomou Athanasios") or, in a list's
// narrow cell, as many of its letters as tell the two apart ("Oikonomou At.").

#include <string>

// Where the name stands: a line of text that names one player (the
// commentary, a note), a list's cell where the bare surname may stand (the
// bench, the selected player), or a list that gives every player at least
// his initial.
enum PlayerNameForm { PlayerNameInText, PlayerNameInCell, PlayerNameInList };

// What a player's name shares with his team-mates' names.
struct NameClash {
  bool surname = false;   // a team-mate has his surname
  int sharedLetters = 0;  // the most letters such a team-mate's first name shares with his, from the first
};

// Adds one team-mate's first name and surname to what the player's name shares.
void AddTeamMateName(NameClash* clash, const char* first, const char* surname, const char* mateFirst,
                     const char* mateSurname);
// The player's name where it stands, told apart from his team-mates by what it shares.
std::string TeamMateName(const char* first, const char* surname, const NameClash& clash, PlayerNameForm form);
// What the player's name shares with the names of a club's players
// (Giocatori.IdSquadra) but his: the club he is listed with, which a box score
// or a season's statistics may name after he left it.
NameClash ClubNameClash(int playerId, int club, const char* first, const char* surname);
// The player's name among the players of a club but himself.
std::string ClubPlayerName(int playerId, int club, const char* first, const char* surname,
                           PlayerNameForm form);
// What the player's name shares with his club's players; a player of no club,
// or an id of no player, has no team-mates.
NameClash SquadNameClash(int playerId);
// The player's name among the players of his club.
std::string SquadPlayerName(int playerId, PlayerNameForm form);
// A list's name turned for the lists that write the first name before the
// surname: "Albrecht N." reads "N. Albrecht", "Albrecht Niklas" "Niklas Albrecht".
std::string GivenNameFirst(const std::string& name, const char* surname);
