// The infirmary rows of match injuries.

#include "match/InjuryRecords.h"

#include <algorithm>
#include <string>

#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/RecordsCondition.h"
#include "db/RecordsPlayers.h"
#include "db/RecordsStaff.h"
#include "news/PlainNote.h"
#include "season/SeasonGlobals.h"
#include "shell/GameRandom.h"
#include "squad/PlayerThoughts.h"
#include "squad/TeamMateNames.h"

namespace {

constexpr double kNoOperationFactor = 1.15;  // lowered 0.006 per medical point (Ruolo 6)
constexpr double kLengthFactor = 1.25;       // lowered 0.01 per medical point (Ruolo 7)
constexpr int kNoOperationExtraDays = 20;
// Must keep the value the standard length is defined by: with it a kind without base length and
// with gravita up to 40 stays a knock (90 - 40 = 50).
constexpr int kStandardBaseFitness = 90;
constexpr int kKnockFitnessFloor = 50;  // fitness left at or above this: no absence
// Also keeps the draw in WriteInjuryRow valid: from 11 days on, days / 2 is at least 5, never a
// zero divisor.
constexpr int kLongInjuryDays = 10;     // longer injuries get a drawn end day
constexpr int kNeutralStaffRating = 50;
constexpr int kUnknownFitnessBase = 87;
constexpr int kUnknownFitnessRange = 9;

}  // namespace

std::vector<InjuryKind> LoadMatchInjuryKinds() {
  std::vector<InjuryKind> kinds;
  InfortuniRow6 rec;
  rec.Open("FROM Infortuni WHERE InPartita ORDER BY IdInfortunio");
  for (; !rec.Eof(); rec.MoveNext()) {
    kinds.push_back(InjuryKind{rec.IdInfortunio, rec.Gravita, rec.Durata, rec.Operazione != 0});
  }
  return kinds;
}

// The list is read again when the connection's epoch changes. The reference stays valid then, but
// pointers to its elements, such as DrawInjuryKind returns, do not.
const std::vector<InjuryKind>& MatchInjuryKinds() {
  static std::vector<InjuryKind> kinds;
  static uint64_t readAt = 0;  // the connection's epoch when read; 0: never
  if (readAt != g_DbConnection.epoch) {
    kinds = LoadMatchInjuryKinds();
    readAt = g_DbConnection.epoch;
  }
  return kinds;
}

// The result points into `kinds`, so the list must outlive it; do not pass a temporary.
const InjuryKind* DrawInjuryKind(const std::vector<InjuryKind>& kinds) {
  int total = 0;
  for (const InjuryKind& kind : kinds) total += kind.gravita;
  const int draw = GameRand();
  int r = total > 0 ? draw % total : 0;
  for (const InjuryKind& kind : kinds) {
    r -= kind.gravita;
    if (r <= 0) return &kind;
  }
  return nullptr;
}

InjuryLength StandardInjuryLength(const InjuryKind& kind) {
  return MedicalInjuryLength(kind, kStandardBaseFitness, 0, 0);
}

// Both products are cut to whole days. Base length 40, no operazione, g6 and g7 10: 60 * 1.09 =
// 65.4 gives 65, then 65 * 1.15 = 74.75 gives 74 days. With operazione set, the 20 extra days and
// g6 play no part.
InjuryLength MedicalInjuryLength(const InjuryKind& kind, int baseFitness, int g6, int g7) {
  const double lengthFactor = kLengthFactor - 0.01 * g7;
  InjuryLength out;
  // With a base length the fitness before the injury does not count: gravita 35 returns him at 100
  // - 17 = 83.
  if (kind.durata != 0) {
    out.fitness = 100 - kind.gravita / 2;
    int days = kind.durata;
    if (!kind.operazione) {
      days = static_cast<int>((kind.durata + kNoOperationExtraDays) * (kNoOperationFactor - 0.006 * g6));
    }
    out.days = static_cast<int>(days * lengthFactor);
  } else {
    // Without a base length the fitness left decides. From 80, gravita 40 leaves 40, under the
    // floor of 50: he is out (50 - 40) * 1.25 = 12.5, so 12 days, at neutral g7, and returns at
    // 70. From 90 the same kind leaves 50 and costs no day.
    const int left = baseFitness - kind.gravita;
    if (left >= kKnockFitnessFloor) {
      out.fitness = left;
      out.days = 0;
    } else {
      out.fitness = 70;
      out.days = static_cast<int>((kKnockFitnessFloor - left) * lengthFactor);
    }
  }
  out.days = std::max(out.days, 0);
  return out;
}

int WriteInjuryRow(int kindId, int playerId, const InjuryLength& length) {
  // The row number: the rows so far plus one, counted without fetching them.
  InfermeriaRow8 count;
  // The count stands third in the list because columns are read by position and IdInfermeria is
  // the third.
  count.Open("SELECT 0,0,COUNT(*),0,0,0,0,0 FROM Infermeria");
  const int id = count.IdInfermeria + 1;
  count.Close();

  const double today = g_CurrentDate;
  const int days = length.days;
  // Only the end day moves, the forecast keeps the plain length: for 20 days the draw adds -5 to
  // 4, so he returns after 15 to 24 days.
  double end = today + days;
  if (days > kLongInjuryDays) end += GameRand() % (days / 2) - days / 4;
  // An injury of the last season ends no later than the last day a save holds.
  const double forecast = WritableDate(today + days);
  end = WritableDate(end);

  InfermeriaRow8 row;
  row.Open("FROM Infermeria WHERE IdGiocatore=-1");  // selects no row: only for adding one
  row.AddNew();
  row.SetField("IdInfermeria", id);
  row.SetField("IdInfortunio", kindId);
  row.SetField("IdGiocatore", playerId);
  row.SetField("DataInizio", today);
  row.SetField("DataPrevisione", forecast);
  row.SetField("DataFine", end);
  row.SetField("FormaFisica", length.fitness);
  // A knock is archived at once and so never counts as an open injury.
  row.SetField("Archiviato", days == 0);
  row.Update();
  return id;
}

void MedicalStaffRatings(int club, int* g6, int* g7) {
  *g6 = 0;
  *g7 = 0;
  StaffRow11 staff;
  // The order by Ruolo puts the member of Ruolo 6 first, so the second row read is that of Ruolo
  // 7. Ratings of 70 and 45 give g6 20 and g7 -5; a negative value lengthens the injury.
  staff.Open("FROM Staff WHERE Squadra=? And (Ruolo=6 Or Ruolo=7) ORDER BY Ruolo", club);
  if (staff.Eof()) return;  // no medical staff: neutral
  *g6 = staff.Generale - kNeutralStaffRating;
  *g7 = *g6;
  staff.MoveNext();
  if (!staff.Eof()) *g7 = staff.Generale - kNeutralStaffRating;
}

int InjuryBaseFitness(int playerId, bool* hasCondition) {
  StatoGiocatoriRow17 condition;
  condition.Open("FROM StatoGiocatori WHERE IdGiocatore=?", playerId);
  *hasCondition = !condition.Eof();
  if (*hasCondition) return condition.FormaFisica;
  // Gives 87 to 95. The generator is used only when there is no condition row, so a manager's
  // player takes no draw here.
  return kUnknownFitnessBase + GameRand() % kUnknownFitnessRange;
}

// A missing condition or player row is skipped, and the note goes out all the same.
void SendInjuredPlayerOff(int playerId, int days, int managerSlot, bool lineupRedone) {
  StatoGiocatoriRow17 condition;
  condition.Open("FROM StatoGiocatori WHERE IdGiocatore=?", playerId);
  if (!condition.Eof()) {
    condition.SetField("Attivo", days == 0);
    condition.Update();
  }
  GiocatoriRow2 player;
  player.Open("FROM Giocatori WHERE IdGiocatore=?", playerId);
  if (!player.Eof()) {
    // Cleared whatever the length: even a knock of 0 days, which leaves him active, takes him out
    // of the call-up.
    player.SetField("Scelto", false);
    player.Update();
  }
  const std::string name = SquadPlayerName(playerId, PlayerNameInText);
  PlainNote note;
  note.date = g_CurrentDate;
  note.managerSlot = managerSlot;
  note.group = kNoteGroupInfirmary;
  note.subject = FillTextPlaceholders("%s ha avuto un infortunio.", {name});
  note.body = FillTextPlaceholders(
      "%s ha dovuto abbandonare la partita per un infortunio durante un'azione di gioco.", {name});
  if (lineupRedone)
    note.body +=
        " Il quintetto che avevi scelto \xE8 stato sostituito dalla formazione automatica: controllala prima "
        "della prossima partita.";
  note.playerId = playerId;
  PostPlainNote(note);
}
