/*
 * Picks the picture that stands for a club: a fixed path for one with its own logo, otherwise the
 * sponsor stored for the manager's slot, so the database is read only in the second case.
 */
#include "news/TeamLogo.h"

#include "db/RecordsStaff.h"

namespace {
constexpr int kSponsorClubs[] = {5, 15};  // clubs of the first eighteen without a logo
}

bool ClubHasOwnLogo(int club) {
  if (club < 1 || club > kLastClubWithLogo) return false;
  for (int sponsorClub : kSponsorClubs)
    if (club == sponsorClub) return false;
  return true;
}

std::string ClubLogoFile(int club) { return "Graphics/Loghi/Squadre/S" + std::to_string(club) + ".rvk"; }

TeamLogo ManagerTeamLogo(int club, int managerSlot) {
  TeamLogo logo;
  // Without this check a club of 0 or less would fail the own-logo test and be given a sponsor's
  // picture.
  if (club <= 0) return logo;
  if (ClubHasOwnLogo(club)) {
    logo.file = ClubLogoFile(club);
    return logo;
  }
  SponsorRow2 sponsor;
  sponsor.Open("SELECT NomeSponsor, IdSponsor FROM Sponsor WHERE Utente=?", managerSlot);
  if (sponsor.Eof()) return logo;
  logo.file = "Graphics/Loghi/Sponsor/S" + std::to_string(sponsor.IdSponsor) + ".rvk";
  logo.sponsorName = sponsor.NomeSponsor;
  return logo;
}
