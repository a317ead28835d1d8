#pragma once
#include <string>

// The hands-off player's care of his squad and his bench (`autoplay`).
//
// On the desk, from July to February, he keeps twelve players for the next
// season: while fewer stay past the coming 1 July (or are being renewed), he
// opens the renewal of the best expiring players on their cards' market tab
// (Rinnovo), each at most three times a season.
bool DriveRenewSquad(std::string* error);
// From July to March, while fewer than twelve players stay for the next
// season (the free agents signing for him counted) and his squad has room,
// he offers a contract (Offri on the card's market tab) to the best free
// agents who ask for no more than his limit for a starter, each at most
// three times a season.
bool DriveSignFreeAgents(std::string* error);
// The concluded deal is a free agent's signing he asked for, which he makes
// official; any other he cancels.
bool DriveDealIsOwnSigning(int deal);
// The contract pop-up shows a talk of the current manager's own making: the
// renewal of one of his players, or a free agent he asked for.
bool DrivePopupIsOwnContract();
// In that pop-up he offers the squad place, years and clause the player asks
// for and the wage he asks for (as far as the club's limit allows), more at
// each objection, until the meeting ends.
bool DriveNegotiateContract(std::string* error);
// A manager without a club applies, once a week, for every bench listed on
// the coaching jobs screen (each row, then Candidati), then goes back to the
// desk; he takes the first offer that comes (the desk's answers).
bool DriveApplyForBench(std::string* error);
