#pragma once
// Contract talks between one player and the club that wants to sign him
// (table TrattativeContratti): their states, how a talk is opened, when the
// next meeting falls and whether the player agrees to talk at all.

#include "db/RecordsMarket.h"

// TrattativeContratti.Progresso. Values of 101 and above are a day score: the
// offer waits for the player's choice among several clubs.
enum ContractProgress {
  ContractMeetingSet = 1,       // player and club meet on ProxUpdate
  ContractAwaitingMeeting = 2,  // the player waits for the manager to propose a meeting
  ContractNotInterested = 3,
  ContractLapsed = 4,
  ContractTermsRefused = 5,
  ContractRefusedAll = 6,
  ContractRenewalRefused = 7,
  ContractWithdrawn = 93,
  ContractLostToRival = 99,
  ContractAgreed = 100,
  ContractFirstDayScore = 101,
};

// The answers of AskPlayerWillingness.
enum PlayerWillingness {
  WillingnessRefusesRenewal = -1,  // he leaves his club at the end of the season
  WillingnessNotInterested = 0,
  WillingnessWilling = 1,
};

// Every club's league (Id > 0, in id order), read once per run of the program
// for the meeting dates. A world of kClubLeagueCacheSize clubs or more is
// never held: its meetings all fall three days ahead.
constexpr int kClubLeagueCacheSize = 250;
struct ClubLeague {
  int club = 0;
  int league = 0;  // IdCampionato
};
extern ClubLeague g_ClubLeagueCache[kClubLeagueCacheSize];
extern int g_ClubLeagueCacheCount;
extern bool g_ClubLeagueCacheLoaded;

// Appends a talk of `player` with the club `club` (the one he would sign
// for) inside negotiation `negotiation`; `currentClub` is his club as the
// caller sees it (the same club for a renewal, 0 for a free agent). The talk
// starts at ContractMeetingSet with no terms, its first meeting 1 to 5 days
// ahead.
void OpenContractNegotiation(int negotiation, int player, int club, int currentClub);

// The day two clubs next meet: 1-2 days ahead within one league, 2-4 between
// two of the six national leagues, 3-6 when either club plays outside them,
// exactly 3 when either club is unknown (a free agent's 0 among them).
double NextMeetingDate(int clubA, int clubB);

// Closes, as withdrawn and dated today, every talk of `negotiation` still
// open (a meeting set or awaited, an offer the player weighs against
// others): its deal has ended, so no meeting of it is held and no player
// chooses its club. Agreed and closed talks stay as they are; the day's purge
// deletes them all.
void CloseOpenTalksOfNegotiation(int negotiation);

// Whether a player (his Generale and Flessibilita) agrees to talk about a
// move to a club of this Generale and Girone: a player rated above 80 does
// not go down to Serie A2, and nobody talks to a club far stronger than he is.
bool PlayerWillMove(int generale, int flessibilita, int clubGenerale, int clubGirone);

// Whether the player of the talk current in `talk` agrees to talk: for a move
// his strength against the offering club's, for a renewal his plans and his
// problems at the club. A renewal he refuses for good sets his Futuro to -1.
// The offering club's strength and division are the talk's joined columns.
int AskPlayerWillingness(TrattativeContrattiSquadreRow17& talk);

// A talk saved by an earlier build may hold an offer of less than a year
// (its comparison of offers answered down to -3 years): the deal always read
// it as one year, and the load sets it so.
void LengthenTalksUnderAYear();
