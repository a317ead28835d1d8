/*
 * Checks and writes the shirt numbers of one club's players in the database. The checks read the
 * squad's numbers afresh each time, so they see what was last written. A number given by hand is
 * tested against the whole squad first, while automatic numbering overwrites without that test and
 * can leave a duplicate, which the uniqueness check finds.
 */
#include "setup/JerseyNumberRows.h"

#include <vector>

#include "db/DbConnection.h"
#include "db/RecordsPlayers.h"
#include "shell/MessageIds.h"

namespace {

constexpr char kSquadQuery[] =
    "SELECT Giocatori.Numero,Giocatori.Nome,Giocatori.Cognome,Giocatori.Ruolo,Giocatori.IdSquadra,"
    "Giocatori.IdGiocatore,Giocatori.Extra,Giocatori.Generale,Giocatori.Scelto,Giocatori.Nascita,"
    "Giocatori.Nazione,Giocatori.Altezza,Giocatori.Peso,Giocatori.Stipendio,Giocatori.InizioContratto, "
    "Giocatori.FineContratto FROM Giocatori WHERE Giocatori.IdSquadra=? ORDER BY Giocatori.Ruolo, "
    "Giocatori.Cognome ";
constexpr int kAutoNumbered = 15;

std::vector<int> SquadNumbers(int club) {
  GiocatoriRow16 row;
  row.Open(kSquadQuery, club);
  std::vector<int> numbers;
  for (; !row.Eof(); row.MoveNext()) numbers.push_back(row.Numero);
  return numbers;
}

}  // namespace

bool IsScreenJerseyNumber(int number) { return number >= kFirstJerseyNumber && number <= kLastJerseyNumber; }

bool JerseyNumberIsFree(int club, int number) {
  for (int worn : SquadNumbers(club))
    if (worn == number) return false;
  return true;
}

// The player's current number counts as taken too. If the player is not in the club, 0 is returned
// and *former stays as the caller set it.
int GiveJerseyNumber(int club, int player, int number, int* former) {
  if (!JerseyNumberIsFree(club, number)) return MsgJerseyNumberTaken;
  GiocatoriRow16 row;
  row.Open(
      "SELECT Giocatori.Numero,Giocatori.Nome,Giocatori.Cognome,Giocatori.Ruolo,Giocatori.IdSquadra,"
      "Giocatori.IdGiocatore,Giocatori.Extra,Giocatori.Generale,Giocatori.Scelto,Giocatori.Nascita,"
      "Giocatori.Nazione,Giocatori.Altezza,Giocatori.Peso,Giocatori.Stipendio,Giocatori.InizioContratto, "
      "Giocatori.FineContratto FROM Giocatori WHERE Giocatori.IdSquadra=? AND Giocatori.IdGiocatore=?",
      club, player);
  if (row.Eof()) return 0;
  if (former) *former = row.Numero;
  row.SetField("Numero", number);
  row.Update();
  return 0;
}

// A sixteenth player who already wears 7 keeps it beside the newly numbered one.
void AutoNumberSquad(int club) {
  DbTransaction transaction;
  GiocatoriRow16 row;
  row.Open(kSquadQuery, club);
  for (int k = 0; !row.Eof() && k < kAutoNumbered; row.MoveNext(), ++k) {
    row.SetField("Numero", kFirstJerseyNumber + k);
    row.Update();
  }
}

bool JerseyNumbersAreUnique(int club) {
  const std::vector<int> numbers = SquadNumbers(club);
  // Each number is compared with those before it, so every pair is met once; an empty squad
  // passes.
  for (size_t i = 0; i < numbers.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (numbers[i] == numbers[j]) return false;
  return true;
}
