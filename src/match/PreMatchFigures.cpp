#include "match/PreMatchFigures.h"

#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsFinance.h"
#include "shell/GameRandom.h"

namespace {

constexpr int kAttendanceDraw = 300;
// The neutral prices: a price above them keeps spectators away, below draws more.
constexpr int kNeutralVip = 50, kNeutralNorm = 30, kNeutralCurva = 25;

// The arena's seats filled as far as the supporters' confidence goes.
int FansAttendance(int club) {
  ImpiantiSquadreRow5 arena;
  arena.Open(
      "SELECT IdSquadra,Impianti.Capienza,FiduciaTIF,FiduciaGIOC,FiduciaDIR FROM Impianti,Squadre Where "
      "Impianti.IdSquadra=Squadre.Id AND IdSquadra=?",
      club);
  return arena.Eof() ? 0 : arena.Capienza * arena.FiduciaTIF / 100;
}

// The fans' attendance moved by the ticket prices.
int AttendanceAtPrices(int fans, const int prices[3]) {
  const int factor = (kNeutralVip - prices[0]) * 20 / 45 + (kNeutralNorm - prices[1]) * 40 / 35 +
                     (kNeutralCurva - prices[2]) * 40 / 30 + 100;
  return fans * factor / 100;
}

}  // namespace

int PlayerStars(int generale) { return generale > 40 ? (generale - 50) / 10 + 1 : 0; }

void ScoreDigitFrames(int score, int frames[3]) {
  for (int k = 2; k >= 0; --k) {
    frames[k] = score > 0 || k == 2 ? score % 10 + 1 : 1;
    score /= 10;
  }
}

int EstimateAttendance(int club) {
  const int fans = FansAttendance(club);
  // Only a manager's club has ticket prices, in the row of its slot.
  const int slot = UserSlotOfTeam(club);
  if (slot < 1) return fans;
  DatiPartiteRow15 row;
  row.Open("FROM DatiPartite WHERE IdSquadra=? AND Giornata=0", -slot);
  if (row.Eof()) return fans;
  const int prices[3] = {row.BigliettiVIP, row.BigliettiNORM, row.BigliettiCURVA};
  return AttendanceAtPrices(fans, prices) + GameRand() % kAttendanceDraw;
}

int ExpectedAttendance(int club, const int prices[3]) {
  return AttendanceAtPrices(FansAttendance(club), prices) + (kAttendanceDraw - 1) / 2;
}
