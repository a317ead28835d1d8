// The new game's rows: managers and options (step 1), offer terms, job
// offers and head coaches (step 2), what the steps in between leave, and
// the friendlies (step 8), on the generated master database.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "SetupWorld.h"
#include "db/GameDates.h"
#include "season/SeasonGlobals.h"
#include "setup/FriendlyRows.h"
#include "setup/ManagerRows.h"
#include "setup/SetupStepsPending.h"
#include "setup/TeamChoiceRows.h"
#include "shell/GameRandom.h"
#include "shell/MessageIds.h"

namespace {

// Runs the new game's row functions on a fresh copy of the master database and compares what they
// leave in the tables, in the globals and in their results. The tests follow the order the steps
// need: managers are entered, the offer terms computed, clubs assigned and confirmed, and only
// then are sponsors signed or friendlies booked. EnterManagers and ConfirmClubs bundle the early
// steps for the tests of the later ones. Where a step can refuse, 0 stands for success and other
// values name the message to show.
class SetupStepsTest : public SetupWorld {
 protected:
  // Managers named "Nome1 Cognome1", ... in slots 1..n.
  static void EnterManagers(int n) {
    for (int slot = 1; slot <= n; ++slot) {
      // Slot 1 is there from the reset, so only the slots from 2 on are added, and each addition
      // must return the next number.
      if (slot > 1) {
        ASSERT_EQ(AddManagerRow(), slot);
      }
      ManagerEntry entry;
      std::snprintf(entry.nome, sizeof entry.nome, "Nome%d", slot);
      std::snprintf(entry.cognome, sizeof entry.cognome, "Cognome%d", slot);
      StoreManagerRow(slot, entry);
    }
  }
  // Managers with clubs, confirmed as step 2's Avanti does.
  static void ConfirmClubs(std::initializer_list<int> clubs) {
    EnterManagers(static_cast<int>(clubs.size()));
    // The terms come before the confirmation, because the contract that ConfirmTeamChoiceRows
    // writes takes its salary and years from them.
    ComputeOfferTerms();
    int slot = 0;
    // Slots follow the order of the list: {3, 5, 40} gives club 3 to manager 1, club 5 to manager
    // 2 and club 40 to manager 3.
    for (int club : clubs) ASSERT_EQ(AssignClubToManager(++slot, club), 0);
    ASSERT_EQ(ConfirmTeamChoiceRows(), 0);
  }
};

TEST_F(SetupStepsTest, ManagersRowsFollowTheEditor) {
  struct Case {
    const char* what;
    // Only a lambda without captures converts to this plain pointer, so an act can reach the
    // fixture through static helpers such as EnterManagers alone.
    void (*act)();
    const char* utenti;  // Id|Nome|Cognome|SqLove of every row
    int message;         // of Avanti
  };
  // An empty name and a name of blanks both end up as a single blank in the row, and Avanti
  // reports either as missing.
  const Case cases[] = {
      {"the defaults untouched", [] { StoreManagerRow(1, ManagerEntry{}); }, "1| | |0;0;0", MsgNameMissing},
      {"a name of blanks",
       [] {
         ManagerEntry e;
         std::strcpy(e.nome, "   ");
         std::strcpy(e.cognome, "Rossi");
         StoreManagerRow(1, e);
       },
       "1| |Rossi|0;0;0", MsgNameMissing},
      {"a name typed and cleared",
       [] {
         ManagerEntry e;
         std::strcpy(e.nome, "Ugo");
         std::strcpy(e.cognome, "Rossi");
         StoreManagerRow(1, e);
         // This leaves an empty string, and the second store has to replace the "Ugo" that the
         // first one wrote.
         e.nome[0] = '\0';
         StoreManagerRow(1, e);
       },
       "1| |Rossi|0;0;0", MsgNameMissing},
      {"preferences",
       [] {
         ManagerEntry e;
         std::strcpy(e.nome, "Ugo");
         std::strcpy(e.cognome, "Rossi");
         // The three favourites are stored joined by semicolons. Index 1 stays 0 here, which gives
         // "239;0;7".
         e.favourite[0] = 239;
         e.favourite[2] = 7;
         StoreManagerRow(1, e);
       },
       "1|Ugo|Rossi|239;0;7", 0},
      {"manager 2 of 3 removed",
       [] {
         EnterManagers(3);
         // Manager 3 moves down into slot 2, so the Ids stay without gaps: Nome3 is expected under
         // Id 2.
         ASSERT_TRUE(RemoveManagerRow(2));
       },
       "1|Nome1|Cognome1|0;0;0 2|Nome3|Cognome3|0;0;0", 0},
      {"a fifth manager and the last one's removal ignored",
       [] {
         EnterManagers(4);
         // Four managers are the limit. The refused addition returns 0, which is no valid slot.
         EXPECT_EQ(AddManagerRow(), 0);
         for (int slot = 4; slot > 1; --slot) EXPECT_TRUE(RemoveManagerRow(slot));
         EXPECT_FALSE(RemoveManagerRow(1));
       },
       "1|Nome1|Cognome1|0;0;0", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs an untouched database. The first pass throws away the one the framework has
    // just set up, and the framework's own TearDown clears the last.
    TearDown();
    SetUp();
    c.act();
    // The rows are read before Avanti runs, so they show what the editor calls alone have stored.
    std::string rows;
    for (const auto& r : Rows("SELECT Id, Nome, Cognome, SqLove FROM Utenti ORDER BY Id"))
      rows += (rows.empty() ? "" : " ") + r[0] + "|" + r[1] + "|" + r[2] + "|" + r[3];
    EXPECT_EQ(rows, c.utenti);
    EXPECT_EQ(SaveManagersAndOptionsRows(SetupOptions{}), c.message);
  }
}

TEST_F(SetupStepsTest, AvantiWritesTheOptionsAndTakesTheMatchSpeedFromThem) {
  EnterManagers(1);
  // These values tell reading from writing: 35 has to reach the global, while Esonero and
  // Competizioni have to be overwritten with -1 and 1 from the options.
  DbExecute("UPDATE Opzioni SET VelPartita=35, Esonero=0, Competizioni=4");
  // A stale value that must be gone afterwards.
  g_OptMatchSpeed = 999;
  SetupOptions options;
  options.teamOffers = false;
  ASSERT_EQ(SaveManagersAndOptionsRows(options), 0);
  EXPECT_EQ(
      Rows("SELECT Draft, OfferteSq, Competizioni, Esonero, Invecchiamento, StepSim FROM Opzioni").at(0),
      (std::vector<std::string>{"0", "0", "1", "-1", "-1", "1"}));
  EXPECT_EQ(g_OptMatchSpeed, 35);
  EXPECT_FALSE(g_OptTeamOffers);
  EXPECT_EQ(g_OptSimStep, 1);
}

TEST_F(SetupStepsTest, OfferTermsFollowLeagueDivisionAndReputation) {
  EnterManagers(1);
  // The two reputations differ, so a salary worked out from the wrong one falls outside its range.
  DbExecute("UPDATE Utenti SET Nazione=1, RepNAZ=60, RepEURO=80");
  GameSrand(5);
  ComputeOfferTerms();
  // Italian A1 clubs, at home: o 500..549 gives 150..164 thousand.
  for (int club = 1; club <= 18; ++club) {
    const OfferTerms t = OfferTermsOf(1, club);
    EXPECT_GE(t.salary, 150) << club;
    // The division drops fractions: 60 * 549 / 100 is 329, and half of that is 164.
    EXPECT_LE(t.salary, 164) << club;
    EXPECT_GE(t.years, 1);
    EXPECT_LE(t.years, 5);
  }
  // Abroad the European reputation counts; an A2 club pays by its calendar slot.
  for (const auto& r :
       Rows("SELECT Id, IdCampionato, Girone, IdCalendario FROM Squadre WHERE IdCampionato BETWEEN "
            "1 AND 6 AND Girone<3")) {
    const int club = std::stoi(r[0]), league = std::stoi(r[1]), girone = std::stoi(r[2]),
              slot = std::stoi(r[3]);
    // Group 1 starts from 500 in leagues 1 to 3 and from 470 in the others. Group 2 loses 10 for
    // each calendar slot, so slot 5 starts from 150.
    const int base = girone == 1 ? (league <= 3 ? 500 : 470) : 200 - 10 * slot;
    const int rep = league == 1 ? 60 : 80;
    const int salary = OfferTermsOf(1, club).salary;
    EXPECT_GE(salary, rep * base / 100 / 2) << club;
    // The draw adds at most 49 to the base. For a home club of group 2 in slot 5 the range is 60 *
    // 150 / 100 / 2 = 45 up to 60 * 199 / 100 / 2 = 59.
    EXPECT_LE(salary, rep * (base + 49) / 100 / 2) << club;
  }
  EXPECT_EQ(OfferTermsOf(1, 197).salary, 0);  // a club of no league offers nothing
}

TEST_F(SetupStepsTest, JobOffersAreDistinctOverFourManagersOnEveryDraw) {
  // The count alone sets how many managers get offers, so no further manager rows are entered.
  g_NumManagers = 4;
  std::set<int> candidates;
  for (const auto& r :
       Rows("SELECT Id FROM Squadre WHERE IdCampionato>0 AND ((Girone=2 AND IdCampionato<4) OR "
            "(Girone=1 AND IdCalendario>=12 AND IdCampionato>=4))"))
    candidates.insert(std::stoi(r[0]));
  // The second draw starts with the first one's offers still in g_JobOffers and must replace them
  // with another full set.
  for (int draw = 0; draw < 2; ++draw) {
    GameSrand(11 + draw);
    DrawJobOffers();
    std::set<int> offered;
    for (int slot = 1; slot <= 4; ++slot)
      for (int k = 1; k <= kJobOffers; ++k) {
        EXPECT_TRUE(candidates.count(g_JobOffers[slot][k])) << g_JobOffers[slot][k];
        offered.insert(g_JobOffers[slot][k]);
      }
    // Six offers for each of four managers make 24. A club offered twice would make the set
    // smaller.
    EXPECT_EQ(offered.size(), 24u) << "draw " << draw;
  }
}

TEST_F(SetupStepsTest, JobOffersStopWhereTheCandidatesRunOut) {
  // Eight candidates left for two managers: the draw ends, the last four offers stay empty.
  DbExecute("UPDATE Squadre SET IdCampionato=0 WHERE Girone=2 AND IdCampionato<4 AND IdCalendario>3");
  // Clubs of these leagues count as candidates only from calendar slot 12 on, so slot 1 takes them
  // all out.
  DbExecute("UPDATE Squadre SET IdCalendario=1 WHERE Girone=1 AND IdCampionato>=4");
  g_NumManagers = 2;
  ASSERT_EQ(Int("SELECT count(*) FROM Squadre WHERE IdCampionato>0 AND ((Girone=2 AND IdCampionato<4) OR "
                "(Girone=1 AND IdCalendario>=12 AND IdCampionato>=4))"),
            9);
  // One more club leaves its league, which brings the nine candidates down to eight.
  DbExecute(
      "UPDATE Squadre SET IdCampionato=0 WHERE Id=(SELECT min(Id) FROM Squadre WHERE Girone=2 AND "
      "IdCampionato BETWEEN 1 AND 3)");
  GameSrand(3);
  DrawJobOffers();
  std::set<int> offered;
  int empty = 0;
  for (int slot = 1; slot <= 2; ++slot)
    for (int k = 1; k <= kJobOffers; ++k) {
      // 0 marks an offer left empty. Two managers have twelve places, and eight distinct clubs
      // leave four of them.
      if (g_JobOffers[slot][k] == 0)
        ++empty;
      else
        offered.insert(g_JobOffers[slot][k]);
    }
  EXPECT_EQ(offered.size(), 8u);
  EXPECT_EQ(empty, 4);
  EXPECT_EQ(g_JobOffers[3][1], 0);
}

TEST_F(SetupStepsTest, AvantiMakesEachManagerHisClubsHeadCoach) {
  EnterManagers(2);
  ComputeOfferTerms();
  ASSERT_EQ(AssignClubToManager(1, 3), 0);
  // The refusal leaves manager 2 without a club, which the next confirmation relies on.
  EXPECT_EQ(AssignClubToManager(2, 3), MsgTeamTaken);
  const int staffBefore = Int("SELECT count(*) FROM Staff");
  EXPECT_EQ(ConfirmTeamChoiceRows(), MsgAllManagersNeedTeam);
  // The refused confirmation must not have added any staff, not even for manager 1, who already
  // has his club.
  EXPECT_EQ(Int("SELECT count(*) FROM Staff"), staffBefore);
  ASSERT_EQ(AssignClubToManager(2, 20), 0);
  // Club 20 has no head coach: its manager still becomes one.
  DbExecute("DELETE FROM Staff WHERE Squadra=20 AND Ruolo=1");
  // Read before confirming, because afterwards the head coach found at club 3 is the manager
  // himself.
  const int oldCoach = Int("SELECT IdStaff FROM Staff WHERE Squadra=3 AND Ruolo=1");
  ASSERT_EQ(ConfirmTeamChoiceRows(), 0);
  // The former coach keeps his row and is only released from the club.
  EXPECT_EQ(Int("SELECT Squadra FROM Staff WHERE IdStaff=" + std::to_string(oldCoach)), 0);
  const OfferTerms terms = OfferTermsOf(1, 3);
  // A manager's staff row has his slot negated as its IdStaff. The offer is in thousands, so
  // Stipendio is the salary times 1000, and a contract of three years ends on 1 July 2005.
  EXPECT_EQ(Rows("SELECT Nome, Cognome, Squadra, Ruolo, Stipendio, CAST(InizioContratto AS INTEGER), "
                 "CAST(FineContratto AS INTEGER), Futuro FROM Staff WHERE IdStaff=-1")
                .at(0),
            (std::vector<std::string>{
                "Nome1", "Cognome1", "3", "1", std::to_string(terms.salary * 1000), "37438",
                std::to_string(static_cast<int>(DateSerialFromParts(1, 7, 2002 + terms.years))), "0"}));
  EXPECT_EQ(Int("SELECT count(*) FROM Staff WHERE IdStaff=-2 AND Squadra=20 AND Ruolo=1"), 1);
  EXPECT_EQ(Int("SELECT Squadra FROM Utenti WHERE Id=2"), 20);
  EXPECT_EQ(g_ManagerGroup[2], 2);
  EXPECT_EQ(g_ManagerCalendarSlot[1], Int("SELECT IdCalendario FROM Squadre WHERE Id=3"));
  EXPECT_EQ(g_CurrentDate, DateSerialFromParts(1, 7, 2002));
}

TEST_F(SetupStepsTest, TheStepsBetweenSignSponsorsWhereNeededAndDrawBothGroupPhases) {
  ConfirmClubs({3, 5, 40});
  GameSrand(9);
  WritePendingStepRows();
  // Club 3 keeps its own sponsor; clubs 5 and 40 sign one of the six offers each.
  EXPECT_EQ(Int("SELECT count(*) FROM Sponsor WHERE Utente=1"), 0);
  EXPECT_EQ(
      Int("SELECT count(*) FROM Sponsor WHERE Utente=2 AND IdSponsor BETWEEN 1 AND 6 AND TipoSponsor<>3"), 1);
  EXPECT_EQ(
      Int("SELECT count(*) FROM Sponsor WHERE Utente=3 AND IdSponsor BETWEEN 1 AND 6 AND TipoSponsor<>3"), 1);
  // Only the presence of phase 1 rows in the four tables is checked, not their number, which this
  // test leaves open.
  EXPECT_GT(Int("SELECT count(*) FROM CalEuro WHERE Fase=1"), 0);
  EXPECT_GT(Int("SELECT count(*) FROM CalSupro WHERE Fase=1"), 0);
  EXPECT_GT(Int("SELECT count(*) FROM ClaEuro WHERE Fase=1"), 0);
  EXPECT_GT(Int("SELECT count(*) FROM ClaSupro WHERE Fase=1"), 0);
}

TEST_F(SetupStepsTest, FriendliesAreCheckedInOrderAndBookedOnFreeDays) {
  ConfirmClubs({3, 20});
  const double aug10 = DateSerialFromParts(10, 8, 2002), aug11 = DateSerialFromParts(11, 8, 2002);
  struct Case {
    const char* what;
    int slot, opponent;
    double date;
    int message;
  };
  // The cases share one database and depend on their order. The first three book nothing and show
  // which complaint wins when several apply. The booking on the 10th then occupies clubs 3 and 20
  // alike, so both managers are refused that day. On the 12th manager 1 is free, but club 239 is
  // already playing manager 2.
  const Case cases[] = {
      {"no opponent", 1, kNoOpponent, 0.0, MsgNoOpponent},
      {"own club, no date", 1, 3, 0.0, MsgOwnTeamChosen},
      {"no date", 1, 7, 0.0, MsgChooseFriendlyDate},
      {"against manager 2's club", 1, 20, aug10, 0},
      {"manager 1 again that day", 1, 7, aug10, MsgOwnTeamBusy},
      {"manager 2 that day", 2, 7, aug10, MsgOwnTeamBusy},
      {"manager 2's club by a third club's fixture", 1, 20, aug11, 0},
      {"club 20 is busy on the 11th", 2, 8, aug11, MsgOwnTeamBusy},
      {"a foreign club", 2, 239, aug11 + 1, 0},
      {"the foreign club busy", 1, 239, aug11 + 1, MsgOpponentBusy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(AddFriendlyRow(c.slot, c.opponent, c.date, true), c.message);
  }
  // A friendly counts for the manager who booked it: club 20 also plays on the 10th and 11th, yet
  // manager 2 has only his own against club 239.
  EXPECT_EQ(FriendlyCount(1), 2);
  EXPECT_EQ(FriendlyCount(2), 1);
}

TEST_F(SetupStepsTest, DeletingAFriendlyRenumbersTheLaterOnes) {
  ConfirmClubs({3});
  for (int day = 5; day <= 7; ++day)
    ASSERT_EQ(AddFriendlyRow(1, 10 + day, DateSerialFromParts(day, 8, 2002), day != 6), 0);
  // Opponents 15, 16 and 17 hold numbers 1 to 3. With the second gone, 17 moves from 3 to 2.
  DeleteFriendlyRow(1, 2);
  EXPECT_EQ(
      Rows("SELECT group_concat(IdAmichevole || ':' || Avversario, ' ') FROM (SELECT * FROM Amichevoli ORDER "
           "BY IdAmichevole)")
          .at(0)
          .at(0),
      "1:15 2:17");
  ASSERT_EQ(AddFriendlyRow(1, 30, DateSerialFromParts(20, 8, 2002), false), 0);
  // The new number follows the renumbered ones, so 3 is used again.
  EXPECT_EQ(Int("SELECT IdAmichevole FROM Amichevoli WHERE Avversario=30"), 3);
  for (int day = 21; day <= 22; ++day)
    ASSERT_EQ(AddFriendlyRow(1, 10 + day, DateSerialFromParts(day, 8, 2002), true), 0);
  // Two, one and two more make five friendlies so far. This call returns 0 as well, and the count
  // then stands at kMaxFriendlies.
  EXPECT_EQ(AddFriendlyRow(1, 40, DateSerialFromParts(23, 8, 2002), true), 0);
  EXPECT_EQ(FriendlyCount(1), kMaxFriendlies);
}

}  // namespace
