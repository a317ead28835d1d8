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

// A club takes on in yearly wages a tenth of what it has in hand: with a
// half, the clubs spent their savings within ten seasons and up to three in
// ten ended a season in the red; with an eighth, once the clubs kept their
// good players, the middling clubs' balances sank below two thirds of the
// opening ones by the twentieth season.
constexpr int kBalanceShare = 10;
// What it holds beyond its players' wages for this many years it takes on at
// a half, and it has money to spare: at an eighth of all of it, the big-hall
// clubs with middling squads piled up ever more money, bought little and paid
// their players ever less; beyond three years, the richest clubs still ended
// their twentieth season with three times the opening's richest balance.
constexpr int kReserveYears = 2;
constexpr int kSurplusShare = 2;

int64_t PlayerWages(int club) {
  GiocatoriRow2 wages;
  wages.Open("SELECT CAST(SUM(Stipendio) AS INTEGER),0 FROM Giocatori WHERE IdSquadra=?", club);
  return wages.Eof() ? 0 : wages.IdGiocatore;
}

// The share of the balance the club takes on in yearly wages.
int64_t BalanceInHand(int64_t balance, int64_t wages) {
  const int64_t reserve = kReserveYears * wages;
  const int64_t kept = std::clamp<int64_t>(balance, 0, reserve);
  return kept / kBalanceShare + std::max<int64_t>(balance - reserve, 0) / kSurplusShare;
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

bool ClubHasMoneyToSpare(int club) {
  FinanzeRow23 now;
  return OpenYearlyRow(now, club, g_SeasonYear) && now.Bilancio > kReserveYears * PlayerWages(club);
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
