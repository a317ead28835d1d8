#include "match/PreMatchFigures.h"

#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsFinance.h"
#include "shell/GameRandom.h"

namespace {

constexpr int kAttendanceDraw = 300;
// The neutral prices: a price above them keeps spectators away, below draws more.
constexpr int kNeutralVip = 50, kNeutralNorm = 30, kNeutralCurva = 25;

}  // namespace

int PlayerStars(int generale) { return generale > 40 ? (generale - 50) / 10 + 1 : 0; }

void ScoreDigitFrames(int score, int frames[3]) {
  for (int k = 2; k >= 0; --k) {
    frames[k] = score > 0 || k == 2 ? score % 10 + 1 : 1;
    score /= 10;
  }
}

int EstimateAttendance(int club) {
  ImpiantiSquadreRow5 arena;
  arena.Open(
      "SELECT IdSquadra,Impianti.Capienza,FiduciaTIF,FiduciaGIOC,FiduciaDIR FROM Impianti,Squadre Where "
      "Impianti.IdSquadra=Squadre.Id AND IdSquadra=?",
      club);
  int n = arena.Eof() ? 0 : arena.Capienza * arena.FiduciaTIF / 100;
  // Only a manager's club has ticket prices, in the row of its slot.
  const int slot = UserSlotOfTeam(club);
  if (slot < 1) return n;
  DatiPartiteRow15 prices;
  prices.Open("FROM DatiPartite WHERE IdSquadra=? AND Giornata=0", -slot);
  if (prices.Eof()) return n;
  const int factor = (kNeutralVip - prices.BigliettiVIP) * 20 / 45 +
                     (kNeutralNorm - prices.BigliettiNORM) * 40 / 35 +
                     (kNeutralCurva - prices.BigliettiCURVA) * 40 / 30 + 100;
  n = n * factor / 100;
  return n + GameRand() % kAttendanceDraw;
}
