// What a computer club can still pay its players.

#include "club/WageRoom.h"

#include <algorithm>

#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsFinance.h"
#include "db/RecordsPlayers.h"
#include "finance/FinanceLedger.h"
#include "market/ContractMoney.h"
#include "season/SeasonGlobals.h"

namespace {

// A club takes on in yearly wages an eighth of what it has in hand: with a
// half, the clubs spent their savings within ten seasons and up to three in
// ten ended a season in the red.
constexpr int kBalanceShare = 8;

int64_t PlayerWages(int club) {
  GiocatoriRow2 wages;
  wages.Open("SELECT CAST(SUM(Stipendio) AS INTEGER),0 FROM Giocatori WHERE IdSquadra=?", club);
  return wages.Eof() ? 0 : wages.IdGiocatore;
}

}  // namespace

int64_t ClubWageRoom(int club) {
  FinanzeRow23 now;
  const int64_t inHand =
      OpenYearlyRow(now, club, g_SeasonYear) ? std::max<int64_t>(now.Bilancio, 0) / kBalanceShare : 0;
  FinanzeRow23 last;
  if (!OpenYearlyRow(last, club, g_SeasonYear - 1)) return inHand;
  const int64_t income = int64_t{last.INBigliettiCamp} + last.INBigliettiCoppa + last.INAbbonamenti +
                         last.INSponsor + last.INDirittiTV + last.INMerchandising + last.INPremi;
  const int64_t costs =
      int64_t{last.OUTStipendiStaff} + last.OUTSpeseImpianto + last.OUTPubblicita + last.OUTAltro;
  return income - costs - PlayerWages(club) + inHand;
}

bool ClubAffordsPlayer(int club, int player) {
  GiocatoriRow21 p;
  BaseQueryText(5);
  p.Open(AppendQueryText("%s WHERE IdGiocatore=?"), player);
  if (p.Eof()) return false;
  const int request =
      ContractSalaryRequest(p.Generale, p.Ambizione, p.Flessibilita, AgeInYears(p.Nascita), 0);
  return request <= ClubWageRoom(club);
}
