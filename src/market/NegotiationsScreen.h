#pragma once
// Screen 501: the manager's club-to-club negotiations, the players they name
// and each player's contract talk, with the words and sentences it shows.

#include <string>

#include "news/NewsTexts.h"

void BuildNegotiationsScreen();

// The grid's words of Trattative.TipoTrattativa and Trattative.Progresso.
const char* NegotiationTypeWord(int tipo);
const char* NegotiationStateWord(int progresso);
// The word of a contract talk's Status (0 "Nessuno" to 6 "Non Utile"), empty
// outside that range.
const char* TalkStatusWord(int status);

// Whether the screen's meeting and cancel buttons apply to a negotiation in
// state `progresso`.
bool CanProposeClubMeeting(int progresso);
bool CanCancelNegotiation(int progresso);

// Where a negotiation stands, told between sender and receiver; false (and
// *text untouched) for a state or, where it matters, a type without one.
// The refusals speak of one player or several, or of the money when the
// sender offers no player, by the deal's counts of players asked and offered.
bool TransferStatusSentence(std::string* text, int progresso, int tipo, const TeamNameForms& sender,
                            const TeamNameForms& receiver, bool humanSender, int requestedPlayers,
                            int offeredPlayers);
// Where a player's contract talk with club `club` stands.
std::string ContractStatusSentence(int progresso, const std::string& player, const TeamNameForms& club);
