// What a computer club can still pay its players.

#include "finance/WageRoom.h"

#include <algorithm>

#include "db/RecordsFinance.h"
#include "db/RecordsPlayers.h"
#include "finance/FinanceLedger.h"
#include "season/SeasonGlobals.h"

namespace {

// A club keeps a year and a little more of its players' wages in hand. It
// takes on in yearly wages a quarter of what it holds above that, up to two
// years of wages, and a half of what it holds beyond them: that part is
// money to spare. Below that reserve, and in the red, the quarter is what it
// must save.
constexpr int kReservePercent = 115;  // of a year's wages
constexpr int kBalanceShare = 4;
constexpr int kSpareAfterYears = 2;  // money to spare: beyond this many years of wages
constexpr int kSurplusShare = 2;

int64_t PlayerWages(int club) {
  GiocatoriRow2 wages;
  wages.Open("SELECT CAST(SUM(Stipendio) AS INTEGER),0 FROM Giocatori WHERE IdSquadra=?", club);
  return wages.Eof() ? 0 : wages.IdGiocatore;
}

// The share of the balance the club takes on in yearly wages, less what it
// must save when the balance is below its reserve.
int64_t BalanceInHand(int64_t balance, int64_t wages) {
  const int64_t spareFrom = kSpareAfterYears * wages;
  const int64_t kept = std::min<int64_t>(balance, spareFrom);
  return (kept - wages * kReservePercent / 100) / kBalanceShare +
         std::max<int64_t>(balance - spareFrom, 0) / kSurplusShare;
}

}  // namespace

int64_t ClubWageRoom(int club) {
  const int64_t wages = PlayerWages(club);
  FinanzeRow23 now;
  const int64_t inHand = OpenYearlyRow(now, club, g_SeasonYear) ? BalanceInHand(now.Bilancio, wages) : 0;
  FinanzeRow23 last;
  if (!OpenYearlyRow(last, club, g_SeasonYear - 1)) return inHand;
  const int64_t income = int64_t{last.INBigliettiCamp} + last.INBigliettiCoppa + last.INAbbonamenti +
                         last.INSponsor + last.INDirittiTV + last.INMerchandising + last.INPremi;
  const int64_t costs =
      int64_t{last.OUTStipendiStaff} + last.OUTSpeseImpianto + last.OUTPubblicita + last.OUTAltro;
  return income - costs - wages + inHand;
}

bool WageRoomPays(int64_t room, int64_t request) { return request <= room; }

bool ClubHasMoneyToSpare(int club) {
  FinanzeRow23 now;
  return OpenYearlyRow(now, club, g_SeasonYear) && now.Bilancio > kSpareAfterYears * PlayerWages(club);
}
