#pragma once
// Which picture stands for a club on the game's screens. Clubs 1 to 18,
// but 5 and 15, have a logo of their own; every other club shows the logo
// of the sponsor its manager signed.
#include <string>

constexpr int kLastClubWithLogo = 18;

// True for the clubs that show their own logo.
bool ClubHasOwnLogo(int club);
// "Graphics/Loghi/Squadre/S<club>.rvk".
std::string ClubLogoFile(int club);

struct TeamLogo {
  std::string file;         // empty: no logo
  std::string sponsorName;  // the sponsor shown with the club's name, empty for none
};

// The logo of a manager's club: its own, or the sponsor signed by the
// manager of `managerSlot` (none when he has no Sponsor row).
TeamLogo ManagerTeamLogo(int club, int managerSlot);
