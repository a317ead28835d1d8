// Injury recovery: the last job of every simulated day.

#include "squad/InjuryRecovery.h"

#include <string>

#include "db/RecordsCondition.h"
#include "db/RecordsPlayers.h"
#include "news/PlainNote.h"
#include "season/SeasonGlobals.h"
#include "squad/Lineup.h"
#include "squad/PlayerThoughts.h"
#include "squad/TeamMateNames.h"

namespace {

constexpr const char* kRecoverySubject = "%s ha recuperato dall'infortunio.";
constexpr const char* kRecoveryText =
    "%s ha recuperato dall'infortunio e da oggi potr\xE0 ritornare ad allenarsi con la squadra.";

// Tells the manager of the player's club that he is back, by surname (told
// apart from a team-mate of the same surname).
void PostRecoveryNote(int playerId, int managerSlot) {
  const std::string name = SquadPlayerName(playerId, PlayerNameInText);
  PlainNote note;
  note.date = g_CurrentDate;
  note.managerSlot = managerSlot;
  note.group = kNoteGroupInfirmary;
  note.subject = FillTextPlaceholders(kRecoverySubject, {name});
  note.body = FillTextPlaceholders(kRecoveryText, {name});
  note.playerId = playerId;
  PostPlainNote(note);
}

}  // namespace

void RecoverInjuries(double date) {
  InfermeriaRow8 injury;
  // The unary + keeps SQLite off the DataFine index, which would lead it to
  // every injury of the past: one pass over the table costs less.
  injury.Open("FROM Infermeria WHERE +DataFine<=? AND Archiviato=0 ORDER BY IdInfortunio", date);
  for (; !injury.Eof(); injury.MoveNext()) {
    injury.SetField("Archiviato", true);
    injury.Update();

    GiocatoriRow3 player;
    player.Open("FROM Giocatori WHERE IdGiocatore=?", injury.IdGiocatore);
    if (!player.Eof() && player.IdSquadra > 0) FollowSquadChange(player.IdSquadra);

    StatoGiocatoriRow17 condition;
    condition.Open("FROM StatoGiocatori WHERE IdGiocatore=?", injury.IdGiocatore);
    if (condition.Eof()) continue;  // a computer club's player
    condition.SetField("Attivo", true);
    condition.SetField("FormaFisica", injury.FormaFisica);
    condition.Update();
    PostRecoveryNote(injury.IdGiocatore, condition.Utente);
  }
}
