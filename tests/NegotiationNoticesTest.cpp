// The managers' reminders of negotiations waiting for them.

#include "ClubTestWorld.h"
#include "club/NegotiationNotices.h"

namespace {

// Runs NotifyManagersOfNegotiations over rows written straight into the database and counts the
// News it leaves. Deal stores an offer between two clubs, Talk a club's contract talk with a
// player, and Notices counts messages by Gruppo. Rows are dated relative to g_CurrentDate and must
// be in place before the call.
class NegotiationNoticesTest : public ClubTestWorld {
 protected:
  static void Talk(int club, int progress, double proxUpdate, double lastUpdate) {
    DbExecute(
        "INSERT INTO "
        "TrattativeContratti(IdTrattativa,IdGiocatore,IdSquadra,IdSquadraAttuale,Progresso,ProxUpdate,"
        "LastUpdate) VALUES(0,500,?,3,?,?,?)",
        club, progress, proxUpdate, lastUpdate);
  }
  // AddNegotiation takes no dates, so they are set afterwards through the id it returns.
  static void Deal(int sender, int receiver, int progress, double proxUpdate, double lastUpdate) {
    const int id = AddNegotiation(sender, receiver, 501, progress);
    DbExecute("UPDATE Trattative SET ProxUpdate=?,LastUpdate=? WHERE Id=?", proxUpdate, lastUpdate, id);
  }
  static int Notices(int gruppo) {
    return Int("SELECT COUNT(*) FROM News WHERE Gruppo=" + std::to_string(gruppo));
  }
};

TEST_F(NegotiationNoticesTest, TransfersOnTheirFourteenthDayAndTalksOnTheirThirteenth) {
  const double today = g_CurrentDate;
  Deal(1, 3, 2, today, today - 3);  // the meeting is today
  Deal(1, 3, 3, 0, today - 14);     // waited 14 days for a meeting proposal
  // Days 13 and 15 must add nothing: the wait is matched exactly, not as a minimum.
  Deal(1, 3, 3, 0, today - 13);
  Deal(1, 3, 3, 0, today - 15);
  Deal(2, 3, 2, today, today);   // not a manager's
  Talk(1, 1, today, today - 2);  // the meeting is today
  Talk(1, 2, 0, today - 13);     // waited 13 days
  Talk(1, 2, 0, today - 14);
  Talk(1, 2, 0, today - 12);
  Talk(2, 1, today, today);
  NotifyManagersOfNegotiations();
  EXPECT_EQ(Notices(101), 2);
  EXPECT_EQ(Notices(102), 2);
}

TEST_F(NegotiationNoticesTest, NothingWithoutAManagersClub) {
  const double today = g_CurrentDate;
  Deal(1, 3, 2, today, today - 3);
  Talk(1, 1, today, today - 2);
  g_ManagerTeam[1] = 0;
  NotifyManagersOfNegotiations();
  // Counts every Gruppo, so a message of another kind would fail too.
  EXPECT_EQ(Int("SELECT COUNT(*) FROM News"), 0);
}

}  // namespace
