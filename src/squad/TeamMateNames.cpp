/*
 * Builds a player's display name in two stages. ClubNameClash reads the club's other players with
 * the same surname and folds each into a NameClash, and TeamMateName turns that into text. The
 * Squad functions first look up the player's own club.
 */
#include "squad/TeamMateNames.h"

#include <algorithm>
#include <cstring>

#include "db/RecordsPlayers.h"

void AddTeamMateName(NameClash* clash, const char* first, const char* surname, const char* mateFirst,
                     const char* mateSurname) {
  if (std::strcmp(surname, mateSurname) != 0) return;
  clash->surname = true;
  int shared = 0;
  while (first[shared] != '\0' && first[shared] == mateFirst[shared]) ++shared;
  // The closest team-mate decides: sharing 1 letter with one and 3 with another keeps 3.
  clash->sharedLetters = std::max(clash->sharedLetters, shared);
}

std::string TeamMateName(const char* first, const char* surname, const NameClash& clash,
                         PlayerNameForm form) {
  const std::string name = surname;
  if (!clash.surname && form != PlayerNameInList) return name;
  const std::string given = first;
  // One letter past the shared ones tells them apart: "Athanasios" beside "Andreas" shares 1, so 2
  // letters give "At.". When that would use up the whole first name, it is written in full without
  // a dot.
  const std::size_t letters = clash.sharedLetters + 1;
  if (clash.sharedLetters > 0 && (form == PlayerNameInText || letters >= given.size()))
    return name + " " + given;
  const std::string shown = given.substr(0, letters);
  return name + " " + (shown.empty() ? " " : shown) + ".";
}

NameClash ClubNameClash(int playerId, int club, const char* first, const char* surname) {
  NameClash clash;
  if (club <= 0) return clash;
  GiocatoriRow3b mates;
  mates.Open("FROM Giocatori WHERE IdSquadra=? AND Cognome=? AND IdGiocatore<>?", club, surname, playerId);
  for (; !mates.Eof(); mates.MoveNext()) AddTeamMateName(&clash, first, surname, mates.Nome, mates.Cognome);
  return clash;
}

std::string ClubPlayerName(int playerId, int club, const char* first, const char* surname,
                           PlayerNameForm form) {
  return TeamMateName(first, surname, ClubNameClash(playerId, club, first, surname), form);
}

NameClash SquadNameClash(int playerId) {
  GiocatoriRow6 player;
  player.Open("FROM Giocatori WHERE IdGiocatore=?", playerId);
  return player.Eof() ? NameClash{} : ClubNameClash(playerId, player.IdSquadra, player.Nome, player.Cognome);
}

std::string SquadPlayerName(int playerId, PlayerNameForm form) {
  GiocatoriRow6 player;
  player.Open("FROM Giocatori WHERE IdGiocatore=?", playerId);
  if (player.Eof()) return "";
  return ClubPlayerName(playerId, player.IdSquadra, player.Nome, player.Cognome, form);
}

std::string GivenNameFirst(const std::string& name, const char* surname) {
  const std::size_t length = std::strlen(surname);
  // Skips the surname and one space: "Albrecht N." is cut at 9, leaving "N.". A bare surname has
  // nothing to turn.
  if (name.size() <= length + 1) return name;
  return name.substr(length + 1) + " " + surname;
}
