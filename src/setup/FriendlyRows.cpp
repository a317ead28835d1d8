// Booking and deleting the managers' pre-season friendlies.

#include "setup/FriendlyRows.h"

#include <cstdio>
#include <string>

#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsFixtures.h"
#include "setup/SetupGlobals.h"
#include "shell/MessageIds.h"

namespace {

// Only the rows the slot booked itself; %i takes the slot.
constexpr char kFriendliesOf[] =
    "SELECT IdAmichevole,Avversario,Data,Casa,IdUtente FROM Amichevoli Where IdUtente=%i";

bool AnyRow(const char* sql) {
  AmichevoliRow5 row;
  row.Open(sql);
  return !row.Eof();
}

// The day as the date literal the queries compare with ("#m/d/yyyy#").
std::string DateLiteral(double date) {
  // The month goes first: 15 August 2002 becomes #8/15/2002#.
  int day = 0, month = 0, year = 0;
  DateSerialToParts(date, &day, &month, &year);
  char text[24];
  std::snprintf(text, sizeof text, "#%i/%i/%i#", month, day, year);
  return text;
}

}  // namespace

// The checks only read, and the row is written after the last of them, so any early return leaves
// the table as it was. The order decides which message the player sees when several apply.
int AddFriendlyRow(int slot, int opponent, double date, bool home) {
  const int club = g_ManagerTeam[slot];
  if (opponent == kNoOpponent || opponent == 0) return MsgNoOpponent;
  if (opponent == club) return MsgOwnTeamChosen;
  if (date == 0.0) return MsgChooseFriendlyDate;
  const std::string day = DateLiteral(date);
  char sql[300];
  std::snprintf(
      sql, sizeof sql,
      "SELECT IdAmichevole,Avversario,Data,Casa,IdUtente FROM Amichevoli Where Data=%s AND (IdUtente=%i "
      "OR Avversario=%i)",
      day.c_str(), slot, club);
  // Covers both ways the club can be engaged that day: its manager booked a game, or somebody
  // booked one against it.
  if (AnyRow(sql)) return MsgOwnTeamBusy;
  std::snprintf(
      sql, sizeof sql,
      "SELECT IdAmichevole,Avversario,Data,Casa,IdUtente FROM Amichevoli WHERE Data=%s AND Avversario=%i",
      day.c_str(), opponent);
  if (AnyRow(sql)) return MsgOpponentBusy;
  // A managed club can also be busy through its own bookings, which carry its slot in IdUtente and
  // its rival in Avversario, so the query above misses them.
  const int opponentSlot = UserSlotOfTeam(opponent);
  if (opponentSlot > 0) {
    std::snprintf(
        sql, sizeof sql,
        "SELECT IdAmichevole,Avversario,Data,Casa,IdUtente FROM Amichevoli WHERE Data=%s AND IdUtente=%i",
        day.c_str(), opponentSlot);
    if (AnyRow(sql)) return MsgOpponentBusy;
  }
  // A club plays five friendlies at most, however many it booked itself.
  if (opponentSlot > 0 && ClubFriendlyCount(opponentSlot) >= kMaxFriendlies) return MsgOpponentBusy;
  if (ClubFriendlyCount(slot) >= kMaxFriendlies) return 0;
  const int count = FriendlyCount(slot);
  std::snprintf(sql, sizeof sql, kFriendliesOf, slot);
  AmichevoliRow5 row;
  row.Open(sql);
  row.AddNew();
  // Numbers run from 1 to count for each slot without gaps, which DeleteFriendlyRow keeps true;
  // otherwise count + 1 could repeat a number in use.
  row.SetField("IdAmichevole", count + 1);
  row.SetField("Avversario", opponent);
  row.SetField("Data", date);
  row.SetField("Casa", home ? 1 : 0);
  row.SetField("IdUtente", slot);
  row.Update();
  return 0;
}

// Both statements filter on the slot because every manager's numbers start at 1. With 1, 2 and 3
// booked, deleting 2 turns 3 into 2, and the next booking gets 3 again.
void DeleteFriendlyRow(int slot, int friendly) {
  DbExecute("DELETE FROM Amichevoli WHERE IdAmichevole=? AND IdUtente=?", friendly, slot);
  DbExecute("UPDATE Amichevoli SET IdAmichevole=IdAmichevole-1 WHERE IdAmichevole>? AND IdUtente=?", friendly,
            slot);
}

int FriendlyCount(int slot) {
  char sql[200];
  std::snprintf(sql, sizeof sql, kFriendliesOf, slot);
  AmichevoliRow5 row;
  row.Open(sql);
  return row.RecordCount();
}

std::string ClubFriendliesQuery(int slot) {
  char sql[200];
  std::snprintf(sql, sizeof sql,
                "SELECT IdAmichevole,Avversario,Data,Casa,IdUtente FROM Amichevoli Where IdUtente=%i OR "
                "Avversario=%i ORDER BY Data",
                slot, g_ManagerTeam[slot]);
  return sql;
}

// Serves the limit of five, while FriendlyCount serves the numbering.
int ClubFriendlyCount(int slot) {
  AmichevoliRow5 row;
  row.Open(ClubFriendliesQuery(slot));
  return row.RecordCount();
}

FriendlySide FriendlyFor(int slot, int bookedBy, int opponent, bool home) {
  // If manager 1 booked a home game against the club of slot 2, slot 2 sees the club of manager 1
  // as opponent and itself away.
  if (bookedBy == slot) return {opponent, home};
  // Booked by the manager whose club this one plays: the sides turn round.
  return {bookedBy >= 1 && bookedBy <= kMaxManagers ? g_ManagerTeam[bookedBy] : 0, !home};
}
