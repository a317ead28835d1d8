/*
 * Gives players shirt numbers that are unique within their club, with 0 meaning none yet. A
 * newcomer is fitted around his team-mates' numbers, while a whole squad is renumbered just where
 * a number is missing or repeated.
 */
#include "squad/SquadNumbers.h"

#include <set>
#include <vector>

#include "db/BoundRecord.h"
#include "db/DbConnection.h"

namespace {

#define SquadNumberRow_COLUMNS(C) C(IdGiocatore, DbInt, "IdGiocatore") C(Numero, DbInt, "Numero")
DB_RECORD(SquadNumberRow)
#define NumberedClubRow_COLUMNS(C) C(IdSquadra, DbInt, "IdSquadra")
DB_RECORD(NumberedClubRow)

constexpr char kSquadNumbers[] =
    "SELECT IdGiocatore, Numero FROM Giocatori WHERE IdSquadra=? ORDER BY Ruolo, Cognome";

int LowestFree(const std::set<int>& worn) {
  int number = kFirstSquadNumber;
  while (worn.count(number) != 0) ++number;
  return number;
}

void WriteNumber(int player, int number) {
  DbExecute("UPDATE Giocatori SET Numero=? WHERE IdGiocatore=?", number, player);
}

}  // namespace

// The newcomer must already belong to the club in the table: if the query does not list him, his
// own number counts as 0 and he gets a new one.
void NumberNewcomer(int club, int player) {
  if (club <= 0) return;
  std::set<int> worn;
  int own = 0;
  SquadNumberRow row;
  for (row.Open(kSquadNumbers, club); !row.Eof(); row.MoveNext()) {
    if (row.IdGiocatore == player)
      own = row.Numero;
    else
      worn.insert(row.Numero);
  }
  if (own != 0 && worn.count(own) == 0) return;
  WriteNumber(player, LowestFree(worn));
}

void NumberSquad(int club) {
  if (club <= 0) return;
  std::set<int> worn;
  std::vector<int> unnumbered;
  SquadNumberRow row;
  for (row.Open(kSquadNumbers, club); !row.Eof(); row.MoveNext()) {
    // The first wearer in role and surname order keeps a shared number: 4, 7, 7, 0 leaves the
    // second 7 and the 0 to be numbered.
    if (row.Numero != 0 && worn.insert(row.Numero).second) continue;
    unnumbered.push_back(row.IdGiocatore);
  }
  // Numbers are handed out only after the whole squad is read, or a free-looking one could belong
  // to a player further down.
  for (int player : unnumbered) {
    const int number = LowestFree(worn);
    worn.insert(number);
    WriteNumber(player, number);
  }
}

void NumberClashingSquads() {
  std::vector<int> clubs;
  NumberedClubRow row;
  for (row.Open(
           "SELECT DISTINCT IdSquadra FROM Giocatori WHERE IdSquadra>0 GROUP BY IdSquadra, Numero HAVING "
           "count(*)>1 OR Numero=0 ORDER BY IdSquadra");
       !row.Eof(); row.MoveNext())
    clubs.push_back(row.IdSquadra);
  // The clubs are collected and the query closed first, so that it is not open while NumberSquad
  // updates the same table.
  row.Close();
  for (int club : clubs) NumberSquad(club);
}
