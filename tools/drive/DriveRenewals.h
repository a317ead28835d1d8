#pragma once
#include <string>

// The hands-off player's care of his squad and his bench (`autoplay`).
//
// On the desk, from July to February, he keeps twelve players for the next
// season: while fewer stay past the coming 1 July (or are being renewed), he
// opens the renewal of the best expiring players on their cards' market tab
// (Rinnovo), each at most three times a season.
bool DriveRenewSquad(std::string* error);
// The contract pop-up shows the renewal of one of the current manager's players.
bool DrivePopupIsOwnRenewal();
// In that pop-up he offers the squad place, years and clause the player asks
// for and the wage he asks for (as far as the club's limit allows), more at
// each objection, until the meeting ends.
bool DriveNegotiateRenewal(std::string* error);
// A manager without a club applies, once a week, for the first bench listed
// on the coaching jobs screen (its row, then Candidati), then goes back to the
// desk; he takes the first offer that comes (the desk's answers).
bool DriveApplyForBench(std::string* error);
