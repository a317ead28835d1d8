// The texts of the message box, by id. Windows-1252: the accented letters are
// single bytes, written as escapes (\xE0 a grave, \xE8 e grave, \xE9 e acute,
// \xF2 o grave, \xF9 u grave).
#include "shell/MessageIds.h"

namespace {

// One entry of the text table. A row pairs an id with its words and nothing more: whether the box
// asks a question or only informs depends on g_MessageCallback when BuildMessageBox runs.
struct MessageRow {
  int id;
  // Points at a string literal, so it stays valid for the whole run and nobody frees it.
  // SetMessageBoxText copies it into the label.
  const char* text;
};

// Ids have gaps, so a row's position means nothing and each row carries its own id. Adjacent
// literals join without a separator, hence the space before each split. A \x escape swallows every
// hex digit after it: an accented letter followed directly by a digit or a to f needs the literal
// closed and reopened there. Limits such as 5, 7 and 10 players are plain words here and do not
// follow a change in the game's rules.
constexpr MessageRow kMessages[] = {
    {MsgNameMissing, "Tutti i giocatori devono avere nome e cognome!"},
    {MsgRoleCovered, "Non puoi scegliere questo giocatore! In questo ruolo sei gi\xE0 coperto."},
    {MsgSelectPlayer, "Devi selezionare un giocatore!"},
    {MsgTeamTaken, "Questa squadra \xE8 gi\xE0 utilizzata da un altro manager!"},
    {MsgOwnTeamChosen, "Non puoi scegliere la tua squadra!"},
    {MsgNoOpponent, "Non \xE8 stata scelta nessuna squadra avversaria!"},
    {MsgExitToMenu, "Vuoi veramente uscire dalla partita?"},
    {MsgQuitGame, "Vuoi veramente uscire da Tarvola?"},
    {MsgNoTeamScreen,
     "In questo momento non gestisci nessuna squadra e quindi non puoi accedere a questa "
     "schermata."},
    {MsgNoTeamFinances,
     "In questo momento non gestisci nessuna squadra e quindi non puoi accedere alla sezione "
     "finanze."},
    {MsgAbandonSetup, "Vuoi veramente abbandonare la partita?"},
    {MsgAllManagersNeedTeam, "Tutti i manager devono scegliere una squadra!"},
    {MsgJerseyNumberTaken, "Questo numero di maglia \xE8 gi\xE0 stato assegnato!"},
    {MsgDuplicateJerseyNumbers,
     "Alcuni giocatori della rosa hanno lo stesso numero di maglia! Ricontrollare le "
     "assegnazioni!"},
    {MsgChooseSponsor, "Prima di proseguire scegliere uno sponsor!"},
    {MsgOpponentBusy,
     "La squadra scelta per l'amichevole \xE8 gi\xE0 impegnata in quel giorno! Cambiare data "
     "della partita o squadra avversaria"},
    {MsgOwnTeamBusy, "La tua squadra \xE8 gi\xE0 impegnata in quel giorno!"},
    {MsgChooseFriendlyDate, "Scegliere una data per l'amichevole!"},
    {MsgInjuredConvoked, "Non possono essere convocati giocatori infortunati!"},
    {MsgStartersNotConvoked, "Non sono stati convocati i 5 giocatori titolari!"},
    {MsgAnswerMessagesFirst, "Prima di poter finire il proprio turno occorre rispondere ad alcuni messaggi!"},
    {MsgCancelNegotiation, "Vuoi veramente annullare la trattativa?"},
    {MsgStatisticUseless, "Statistica non disponibile perch\xE9 inutile!"},
    {MsgTooFewConvoked, "Devono essere convocati almeno 7 giocatori!"},
    {MsgTooManyConvoked, "Non possono essere convocati pi\xF9 di 10 giocatori!"},
    {MsgStarterNotUnconvoked,
     "Il giocatore selezionato \xE8 in quintetto! Per non convocarlo toglierlo dal "
     "quintetto base."},
    {MsgSelectExercise, "Prima di aggiungere un esercizio occorre selezionarlo nella griglia in alto."},
    {MsgCancelMarketNegotiation, "Vuoi veramente annullare la trattativa?"},
    {MsgResign,
     "Vuoi veramente dare le tue dimissioni come allenatore? Ci\xF2 comporter\xE0 l'abbandono della "
     "gestione della squadra e la ricerca di una nuova societ\xE0 da gestire."},
    {MsgInvalidFileName, "Nome di file non valido! Sono ammessi solamente numeri, lettere, _ e lo spazio."},
    {MsgDeleteSave, "Vuoi veramente eliminare il file selezionato?"},
    {MsgOverwriteSave, "Esiste gi\xE0 un salvataggio con lo stesso nome. Si desidera sostituirlo?"},
    {MsgSelectSave, "Selezionare un file sulla griglia per caricare un salvataggio!"},
    {MsgFileCopyFailed, "Operazione sui file non riuscita! Controlla lo spazio su disco e i permessi."},
    {MsgInvalidSaveFile, "Il file selezionato non \xE8 un salvataggio valido!"},
    {MsgDiskFull,
     "Spazio su disco esaurito! L'ultima operazione \xE8 stata annullata: libera spazio sul disco e salva "
     "la partita."},
    {MsgUserDirTaken,
     "La cartella della partita \xE8 stata spostata o la usa un'altra partita di Tarvola! Nessun file \xE8 "
     "stato scritto."},
    {MsgLastSeasonOver,
     "Il mondo di Tarvola \xE8 giunto al termine della sua ultima stagione: i giorni non avanzano pi\xF9. "
     "Puoi ancora salvare la partita e caricarne un'altra."},
    {MsgSaveNotLoadable,
     "La partita ha superato i limiti di un salvataggio e non si potrebbe caricare: nessun file \xE8 stato "
     "scritto."},
};

}  // namespace

// Scans the rows from the top and returns the first match, so a second row with the same id would
// never be seen. For 5 it passes the rows of 1, 2 and 3 and stops at the fourth; for 4 it runs
// through the whole table and ends with null.
const char* MessageText(int messageId) {
  for (const MessageRow& row : kMessages)
    if (row.id == messageId) return row.text;
  // SetMessageBoxText tests for this null and returns before touching the labels. That test also
  // comes before the lock-file text is chosen, so MsgUserDirTaken needs its row even when other
  // words replace it.
  return nullptr;
}
