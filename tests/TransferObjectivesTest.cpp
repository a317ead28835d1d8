// Transfer objectives: their candidates, contested candidates and pursuit.

#include "ClubTestWorld.h"
#include "club/TransferObjectives.h"
#include "db/QueryText.h"
#include "db/RecordsStaff.h"

namespace {

// Creates, reprioritises and pursues transfer objectives for club 2 against a seeded database,
// then reads the resulting rows back. Create runs the real selection of candidates, while
// AddObjective writes a row directly so that a test can start from chosen slots, progress and
// review date. Avanzamento holds the number of the slot last approached, 0 before the first
// approach and 100 once fulfilled. The random generator is shared global state, so a test that
// predicts draws must do so right before the call that uses them.
class TransferObjectivesTest : public ClubTestWorld {
 protected:
  void SetUp() override {
    ClubTestWorld::SetUp();
    // Club 2 can pay any candidate's wage.
    DbExecute("INSERT INTO Finanze(IdSquadra,Mese,Anno,Bilancio) VALUES(2,0,?,100000000)", g_SeasonYear);
  }
  // Club 2's objective for a playmaker; coach 22 (or none) and director 12.
  void Create(int status = 2, bool withCoach = true, int minRating = 0) {
    StaffSquadreRow33 coach;
    StaffSquadreRow33 director;
    BaseQueryText(4);
    // Without a coach the query still runs, but asks for IDStaff 23 instead of 22, so
    // CreateTransferObjective receives an opened row object in both cases.
    coach.Open(AppendQueryText("%s WHERE IDStaff=%d", withCoach ? 22 : 23));
    // The base text is chosen again for the director, because each query appends its own WHERE
    // clause to it.
    BaseQueryText(4);
    director.Open(AppendQueryText("%s WHERE IDStaff=12"));
    CreateTransferObjective(2, 1, status, 1, coach, director, minRating);
  }
  // The descending Id puts the newest objective first, so a test can call Create several times and
  // check the latest result without clearing the table. The optional text must be a complete WHERE
  // clause, since it is placed directly before ORDER BY.
  static std::string Slots(const std::string& where = "") {
    return One(
        "SELECT Giocatore1||','||Giocatore2||','||Giocatore3||','||Giocatore4||','||Giocatore5 FROM "
        "Obiettivi " +
        where + " ORDER BY Id DESC");
  }
  static void Shortlist(int coach, int player) {
    DbExecute("INSERT INTO Shortlist(IDAllenatore,IDGiocatore,Qualita) VALUES(?,?,5)", coach, player);
  }
  // Clubs 3 and 4 keep a playmaker of their own when they sell one: a board
  // does not let its only player of a role go to another computer club.
  static void KeepAPlaymaker() {
    AddPlayer(601, 3, 1, 40);
    AddPlayer(602, 4, 1, 40);
  }
  // Slots are written as given, including 0 for an empty one and a negative id for a contested
  // candidate. The returned id is the highest in the table, which is the row just inserted as long
  // as ids grow.
  static int AddObjective(int g1, int g2, int g3, int g4, int g5, int progress, double review) {
    DbExecute(
        "INSERT INTO Obiettivi(IdSquadra,Ruolo,Status,Giocatore1,Giocatore2,Giocatore3,Giocatore4,Giocatore5,"
        "Avanzamento,EvScatenante,ProxUpdate) VALUES(2,1,2,?,?,?,?,?,?,1,?)",
        g1, g2, g3, g4, g5, progress, review);
    return Int("SELECT MAX(Id) FROM Obiettivi");
  }
};

TEST_F(TransferObjectivesTest, TheCoachsListComesFirst) {
  // Six players qualify for five slots, so 505 is the one left out.
  for (int id = 500; id < 506; ++id) {
    AddPlayer(id, 3, 1, 70, 2);
    Shortlist(22, id);
  }
  Shortlist(22, 600);  // not a playmaker starter
  AddPlayer(600, 3, 2, 70, 2);
  // UpcomingDraws leaves the generator positioned so that Create consumes draws[0] first. Anything
  // drawing a number between the two calls would shift the expectations below.
  const std::vector<int> draws = UpcomingDraws(7, 2);
  Create();
  EXPECT_EQ(Slots(), "500,501,502,503,504");
  // No market draw: only the review date's.
  EXPECT_EQ(Real("SELECT ProxUpdate FROM Obiettivi") - g_CurrentDate, draws[0] % 15);
  // The next number being draws[1] proves that Create used exactly one draw, which a check of the
  // slots alone would not show.
  EXPECT_EQ(GameRand(), draws[1]);
}

TEST_F(TransferObjectivesTest, TheMarketFillsTheRestAndItsFreeAgentComesFirst) {
  for (int id = 500; id < 504; ++id) {
    AddPlayer(id, 3, 1, 70, 2);
    Shortlist(22, id);
  }
  AddPlayer(510, 4, 1, 70, 2);
  // Rated just 40, the free agent still takes the head of the list, ahead of the coach's four. He
  // fills the fifth place, so 510 is not needed in the first objective.
  AddPlayer(511, 0, 1, 40, 6);
  Create();
  EXPECT_EQ(Slots(), "511,500,501,502,503");

  // Without a coach: one free agent, then four from other clubs.
  DbExecute("DELETE FROM Giocatori WHERE IdGiocatore<510");
  Create(2, false);
  // With 510 the sole playmaker left at another club, the four market slots all hold him: a
  // repeated candidate is accepted when redrawing finds nobody else.
  EXPECT_EQ(Slots(), "511,510,510,510,510");
}

TEST_F(TransferObjectivesTest, AMatchingDrawIsRedrawnOncePerEarlierCandidate) {
  AddPlayer(510, 4, 1, 70, 2);  // the only player the market offers: every draw finds him
  // Twelve numbers cover ten market draws (indexes 0 to 9), the review date (10) and the one that
  // must still be unused afterwards (11). Slot 4, for example, draws once and then again for each
  // of the three earlier slots holding the same player.
  const std::vector<int> draws = UpcomingDraws(11, 12);
  Create(2, false);
  EXPECT_EQ(Slots(), "510,510,510,510,0");
  // Slots 1 to 4 take 1 + 2 + 3 + 4 draws, the empty free-agent list none, the review date one.
  EXPECT_EQ(Real("SELECT ProxUpdate FROM Obiettivi") - g_CurrentDate, draws[10] % 15);
  EXPECT_EQ(GameRand(), draws[11]);
}

TEST_F(TransferObjectivesTest, MarketStartersMustReachTheMinimumRating) {
  AddPlayer(510, 4, 1, 69, 2);
  AddPlayer(511, 4, 1, 70, 2);
  AddPlayer(512, 4, 1, 90, 4);  // a reserve: not for a starter objective
  // The minimum is in hundredths of a rating point and its fraction does not count: 7049 acts as
  // 70, so 510 at 69 is refused and 511 at 70 is accepted.
  Create(2, false, 7049);
  EXPECT_EQ(Slots(), "511,511,511,511,0");
  Create(4, false, 7049);
  EXPECT_EQ(Slots(), "512,512,512,512,0");
  // The free agents too: a starter's only one rated 70 or more, a reserve's any.
  AddPlayer(520, 0, 1, 69);
  AddPlayer(521, 0, 1, 70);
  Create(2, false, 7049);
  EXPECT_EQ(Slots(), "521,511,511,511,511");
  // Removing 521 leaves 520, rated 69, as the one free agent. He is below the minimum of 70, yet
  // the reserve objective takes him.
  DbExecute("DELETE FROM Giocatori WHERE IdGiocatore=521");
  Create(4, false, 7049);
  EXPECT_EQ(Slots(), "520,512,512,512,512");
}

TEST_F(TransferObjectivesTest, ALeagueClubAsksFirstForAStarAClubOutsideTheLeaguesLetsGo) {
  struct Case {
    const char* name;
    const char* buyer;  // club 2's competition
    int stars;          // club 4's players rated 80 or more, outside the leagues
    int status;         // the objective's squad place
    int minRating;
    bool first;  // club 4's playmaker, a prospect rated 82, comes first
  };
  const Case cases[] = {
      {"four stars: the league club's starter objective", "IdCampionato=1, Girone=1", 4, 2, 7800, true},
      {"a Serie A2 club", "IdCampionato=1, Girone=2", 4, 2, 7800, true},
      {"three stars: none to spare", "IdCampionato=1, Girone=1", 3, 2, 7800, false},
      {"a reserve objective", "IdCampionato=1, Girone=1", 4, 4, 0, false},
      {"a buyer outside the leagues", "IdCampionato=20, Girone=1", 4, 2, 7800, false},
      {"a starter rated above him", "IdCampionato=1, Girone=1", 4, 2, 8300, false},
  };
  // Players are cleared as well as objectives, because ids are reused and stars left from the
  // previous case would change club 4's total.
  for (const Case& c : cases) {
    DbExecute("DELETE FROM Giocatori");
    DbExecute("DELETE FROM Obiettivi");
    DbExecute(std::string("UPDATE Squadre SET ") + c.buyer + " WHERE Id=2");
    DbExecute("UPDATE Squadre SET IdCampionato=20 WHERE Id=4");
    // His squad place is 5, which neither a starter (2) nor a reserve (4) objective finds in the
    // ordinary market search. He can therefore appear solely through the request for a star.
    AddPlayer(600, 4, 1, 82, 5);
    // The loop starts at 1 because player 600 is himself one of the stars: for a count of 4 it
    // adds 601, 602 and 603. They have another role, so they cannot become candidates themselves.
    for (int k = 1; k < c.stars; ++k) AddPlayer(600 + k, 4, 2, 85, 2);
    AddPlayer(510, 3, 1, 90, 2);  // a starter of a league club
    AddPlayer(511, 3, 1, 60, 4);  // a reserve
    Create(c.status, false, c.minRating);
    EXPECT_EQ(Slots().rfind("600,", 0) == 0, c.first) << c.name << ": " << Slots();
    // The second check is stricter than the first: when he is not expected at the head, he must
    // not appear in a later slot either.
    EXPECT_EQ(Slots().find("600") != std::string::npos, c.first) << c.name;
  }
}

TEST_F(TransferObjectivesTest, ForAStartersPlaceTheBestFreeAgentTheClubCanPay) {
  // Rated 78 he asks about 200,000 a year, rated 70 or 60 about 100,000.
  AddPlayer(520, 0, 1, 60);
  AddPlayer(521, 0, 1, 78);
  AddPlayer(522, 0, 1, 70);
  // Zero stands for a free agent picked at random rather than by rating, as no real player has
  // that id.
  constexpr int kDrawn = 0;
  struct Case {
    const char* name;
    int status;
    int balance;  // club 2 pays no wages: it can take on half of it
    int freeAgent;
  };
  // Half the balance is the wage room. With 300,000 the club can take on 150,000, which rules out
  // 521 at about 200,000 and leaves 522 as the better of the two it can pay. With a balance of 0
  // nobody is affordable, and the choice falls back to a draw.
  const Case cases[] = {
      {"a club that can pay them all", 2, 100000000, 521},
      {"a club that can pay 150,000", 2, 300000, 522},
      {"a club that can pay none of them", 2, 0, kDrawn},
      {"a reserve's place", 4, 100000000, kDrawn},
  };
  for (const Case& c : cases) {
    DbExecute("UPDATE Finanze SET Bilancio=? WHERE IdSquadra=2", c.balance);
    const std::vector<int> draws = UpcomingDraws(3, 1);
    Create(c.status, false);
    const int drawn[] = {520, 521, 522};
    // The draw indexes the free agents in id order: a remainder of 1, for example, gives 521. It
    // is the first number Create uses, before the review date's.
    const int expected = c.freeAgent == kDrawn ? drawn[draws[0] % 3] : c.freeAgent;
    EXPECT_EQ(Slots(), std::to_string(expected) + ",0,0,0,0") << c.name;
  }
}

TEST_F(TransferObjectivesTest, ReviewDatesSpreadByTheObjectivesPlace) {
  struct Range {
    int low, high;
  };
  // Days from today, both ends included, for the first to the seventh objective. They do not grow
  // steadily: the seventh is reviewed sooner than the fifth and sixth.
  const Range ranges[] = {{0, 14}, {14, 28}, {45, 65}, {60, 82}, {125, 149}, {150, 176}, {84, 98}};
  for (int run = 0; run < 30; ++run) {
    GameSrand(run);
    DbExecute("DELETE FROM Obiettivi");
    // The place of an objective comes from this global count, not from the rows, so deleting the
    // rows alone would make the next run start at the eighth.
    g_ObjectiveCount = ObjectiveCount{};
    for (int n = 0; n < 7; ++n) Create();
    const std::vector<std::string> reviews = Column("SELECT ProxUpdate FROM Obiettivi ORDER BY Id");
    // This must stop the test on failure, since the loop below indexes seven entries.
    ASSERT_EQ(reviews.size(), 7u);
    for (int n = 0; n < 7; ++n) {
      const double d = std::stod(reviews[n]) - g_CurrentDate;
      EXPECT_GE(d, ranges[n].low) << "objective " << n + 1;
      EXPECT_LE(d, ranges[n].high) << "objective " << n + 1;
    }
  }
}

TEST_F(TransferObjectivesTest, RecentMoversAndLongInjuriesAreDropped) {
  for (int id = 500; id < 505; ++id) {
    AddPlayer(id, 3, 1, 70, 2);
    Shortlist(22, id);
  }
  // The review date is worked out before Create runs because the moves and injuries are measured
  // from that date, not from today.
  const std::vector<int> draws = UpcomingDraws(5, 1);
  const double review = g_CurrentDate + draws[0] % 15;
  // 500 moved in a completed deal 89 days before the review; 501 in an old one.
  DbExecute("INSERT INTO Trattative(Progresso,OFF2,LastUpdate) VALUES(100,500,?)", review - 89);
  DbExecute("INSERT INTO Trattative(Progresso,RIC1,LastUpdate) VALUES(92,501,?)", review - 90);
  // 502 is out until 29 days after the review, 503 until 28 days after; 504's injury is archived.
  DbExecute("INSERT INTO Infermeria(IdGiocatore,DataInizio,DataFine,Archiviato) VALUES(502,0,?,0)",
            review + 29);
  DbExecute("INSERT INTO Infermeria(IdGiocatore,DataInizio,DataFine,Archiviato) VALUES(503,0,?,0)",
            review + 28);
  DbExecute("INSERT INTO Infermeria(IdGiocatore,DataInizio,DataFine,Archiviato) VALUES(504,0,?,-1)",
            review + 99);
  Create();
  // A dropped candidate leaves a 0 in his slot; the others neither move up nor are replaced.
  // Player 500 stands in OFF2, so a move counts even when he was part of what was offered.
  EXPECT_EQ(Slots(), "0,501,0,503,504");
}

TEST_F(TransferObjectivesTest, AContestedCandidateMovesUpNegative) {
  // One slot has already been approached, so a contested candidate can rise no higher than slot 2.
  // Player 503 goes there with his sign reversed, 502 shifts to slot 3, and 504 and 505 keep their
  // places.
  const int second = AddObjective(501, 502, 503, 504, 505, 1, 0);
  const int first = AddObjective(601, 602, 603, 604, 605, 0, 0);
  DbExecute(
      "INSERT INTO TrattativeContratti(IdGiocatore,Progresso,Incontri,LastUpdate) "
      "VALUES(503,1,0,?),(601,1,0,?)",
      g_CurrentDate, g_CurrentDate);
  DbExecute("INSERT INTO TrattativeContratti(IdGiocatore,Progresso,Incontri,LastUpdate) VALUES(505,1,1,?)",
            g_CurrentDate);  // a meeting held: not opened today
  PrioritiseContestedCandidates();
  EXPECT_EQ(Slots("WHERE Id=" + std::to_string(second)), "501,-503,502,504,505");
  const double due =
      Real("SELECT ProxUpdate FROM Obiettivi WHERE Id=" + std::to_string(second)) - g_CurrentDate;
  EXPECT_GE(due, 1);
  EXPECT_LE(due, 3);
  EXPECT_EQ(Slots("WHERE Id=" + std::to_string(first)), "-601,602,603,604,605");
  // With nobody approached yet the objective becomes due today, whereas the other one waits one to
  // three days.
  EXPECT_EQ(Real("SELECT ProxUpdate FROM Obiettivi WHERE Id=" + std::to_string(first)), g_CurrentDate);
  // A contested candidate is not selected again.
  PrioritiseContestedCandidates();
  // The stored -503 no longer equals the 503 of the contract talk, which keeps a repeated pass
  // from moving him again.
  EXPECT_EQ(Slots("WHERE Id=" + std::to_string(second)), "501,-503,502,504,505");
}

TEST_F(TransferObjectivesTest, EverySlotIsLookedAtAndAnObjectiveAtItsLastSlotIsLeft) {
  const int open = AddObjective(701, 702, 703, 704, 505, 0, 0);
  const int last = AddObjective(505, 702, 703, 704, 705, 5, 0);
  // Player 505 has two talks on the same day, yet he must be moved just once.
  DbExecute(
      "INSERT INTO TrattativeContratti(IdGiocatore,Progresso,Incontri,LastUpdate) "
      "VALUES(505,1,0,?),(702,1,0,?),(505,1,0,?)",
      g_CurrentDate, g_CurrentDate, g_CurrentDate);
  PrioritiseContestedCandidates();
  // Slot 2 first, then slot 5: each contested player goes to the head.
  EXPECT_EQ(Slots("WHERE Id=" + std::to_string(open)), "-505,-702,701,703,704");
  // With progress 5 there is no slot left to move anyone into, so even a contested player at the
  // head keeps his positive id.
  EXPECT_EQ(Slots("WHERE Id=" + std::to_string(last)), "505,702,703,704,705");
}

TEST_F(TransferObjectivesTest, ADueObjectiveApproachesItsFirstCandidate) {
  AddPlayer(501, 3, 1, 70, 2);
  AddPlayer(502, 4, 1, 70, 2);
  KeepAPlaymaker();
  const int id = AddObjective(501, 502, 0, 0, 0, 0, g_CurrentDate);
  AddObjective(502, 0, 0, 0, 0, 0, g_CurrentDate + 1);  // not due
  PursueTransferObjectives();
  // Priorita is the number of the slot approached, and IdObiettivo ties the deal to its objective
  // for later passes.
  EXPECT_EQ(
      One("SELECT Mittente||','||RIC1||','||IdObiettivo||','||Priorita||','||Progresso FROM Trattative"),
      "2,501," + std::to_string(id) + ",1,1");
  EXPECT_EQ(Int("SELECT Avanzamento FROM Obiettivi WHERE Id=" + std::to_string(id)), 1);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Trattative"), 1);
}

TEST_F(TransferObjectivesTest, ACompletedDealFulfilsTheObjective) {
  // The review is still five days away, which shows that a completed deal closes the objective
  // without waiting for it to fall due.
  const int id = AddObjective(501, 502, 503, 504, 0, 4, g_CurrentDate + 5);
  const int open = AddNegotiation(2, 3, 502, 1, id, 2);
  const int official = AddNegotiation(2, 3, 503, 92, id, 3);
  AddNegotiation(2, 3, 501, 100, id, 1);
  const int second = AddNegotiation(2, 3, 504, 100, id, 4);
  PursueTransferObjectives();
  EXPECT_EQ(Int("SELECT Avanzamento FROM Obiettivi WHERE Id=" + std::to_string(id)), 100);
  // The talk still open is withdrawn: its progress becomes 11 and its next date is cleared to 0,
  // so it can no longer bring in a second player for the same place.
  EXPECT_EQ(Int("SELECT Progresso FROM Trattative WHERE Id=" + std::to_string(open)), 11);
  EXPECT_EQ(Real("SELECT ProxUpdate FROM Trattative WHERE Id=" + std::to_string(open)), 0);
  // Deals made official or completed stand.
  EXPECT_EQ(Int("SELECT Progresso FROM Trattative WHERE Id=" + std::to_string(official)), 92);
  EXPECT_EQ(Int("SELECT Progresso FROM Trattative WHERE Id=" + std::to_string(second)), 100);
}

TEST_F(TransferObjectivesTest, TheDrawAgainstTheObjectivesTalks) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> talks;  // (Progresso, Incontri)
    int threshold;
  };
  // The threshold is the highest draw from 1 to 100 that still leads to an approach. Each refusal
  // takes off 40: 100, 60, 20, then -20, which no draw can meet. An active talk without a meeting
  // leaves 2, while one with a meeting held, or one at 88, leaves 10. Progress 3, 90, 91 and 92 do
  // not count.
  const Case cases[] = {
      {"nothing counted", {{3, 0}, {90, 0}, {91, 0}, {92, 0}}, 100},
      {"one refusal", {{5, 0}}, 60},
      {"two refusals", {{5, 0}, {6, 0}}, 20},
      {"three refusals", {{5, 0}, {6, 0}, {5, 0}}, -20},
      {"one active", {{2, 0}}, 2},
      {"one slow", {{2, 1}}, 10},
      {"one long", {{88, 0}}, 10},
  };
  AddPlayer(503, 3, 1, 70, 2);
  KeepAPlaymaker();
  for (const Case& c : cases) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
      DbExecute("DELETE FROM Obiettivi");
      DbExecute("DELETE FROM Trattative");
      // Progress 2 makes slot 3 the next to approach, so a deal for 503 is the sign that the draw
      // succeeded.
      const int id = AddObjective(501, 502, 503, 0, 0, 2, g_CurrentDate);
      int priority = 1;
      for (const auto& [progress, meetings] : c.talks) {
        const int n = AddNegotiation(2, 4, 501, progress, id, priority++);
        DbExecute("UPDATE Trattative SET Incontri=? WHERE Id=?", meetings, n);
      }
      // This comes after the rows are set up and directly before the pursuit, which must use the
      // same first number. For example, a draw ending in 59 gives r = 60, which still passes after
      // one refusal.
      const int r = UpcomingDraws(seed * 31, 1)[0] % 100 + 1;
      PursueTransferObjectives();
      const bool approached = Int("SELECT COUNT(*) FROM Trattative WHERE RIC1=503") == 1;
      EXPECT_EQ(approached, r <= c.threshold) << c.name << ", r " << r;
      EXPECT_EQ(Int("SELECT Avanzamento FROM Obiettivi"), approached ? 3 : 2) << c.name;
    }
  }
}

TEST_F(TransferObjectivesTest, AContestedNextCandidateIsApproachedWhateverTheDraw) {
  AddPlayer(502, 3, 1, 70, 2);
  KeepAPlaymaker();
  for (unsigned seed = 1; seed <= 10; ++seed) {
    DbExecute("DELETE FROM Obiettivi");
    DbExecute("DELETE FROM Trattative");
    // The minus sign marks 502 as contested. The deal must nevertheless carry his positive id,
    // which is what the query below looks for.
    const int id = AddObjective(501, -502, 503, 0, 0, 1, g_CurrentDate);
    AddNegotiation(2, 4, 501, 1, id, 1);  // active: 2 % of approaching otherwise
    GameSrand(seed);
    PursueTransferObjectives();
    EXPECT_EQ(Int("SELECT COUNT(*) FROM Trattative WHERE RIC1=502 AND Priorita=2"), 1);
  }
}

TEST_F(TransferObjectivesTest, AnObjectiveThatApproachesNobodyLooksAgainLater) {
  AddPlayer(503, 3, 1, 70, 2);
  struct Case {
    const char* name;
    int third;      // Giocatore3
    double review;  // the ProxUpdate expected after a refusal and a failed draw
  };
  // After a failed draw the review moves on two weeks if slot 3 holds someone. With slot 3 empty
  // there is nobody to come back for, and the date stays as it was.
  const Case cases[] = {
      {"a candidate left", 503, g_CurrentDate + 14},
      {"none left", 0, g_CurrentDate},
  };
  for (const Case& c : cases) {
    // A seed whose draw passes the refusal's 60 % over.
    unsigned seed = 1;
    while (UpcomingDraws(seed, 1)[0] % 100 + 1 <= 60) ++seed;
    DbExecute("DELETE FROM Obiettivi");
    DbExecute("DELETE FROM Trattative");
    const int id = AddObjective(501, 502, c.third, 0, 0, 2, g_CurrentDate);
    AddNegotiation(2, 4, 502, 5, id, 2);
    // Seeding again makes the pursuit start from the draw found by the search above, the one that
    // exceeds 60.
    GameSrand(seed);
    PursueTransferObjectives();
    EXPECT_EQ(Int("SELECT COUNT(*) FROM Trattative WHERE RIC1=503"), 0) << c.name;
    EXPECT_EQ(Real("SELECT ProxUpdate FROM Obiettivi"), c.review) << c.name;
  }
}

TEST_F(TransferObjectivesTest, ACandidateWhoJoinedTheClubIsPassedOver) {
  AddPlayer(502, 2, 1, 70, 2);  // already club 2's
  AddPlayer(503, 3, 1, 70, 2);
  KeepAPlaymaker();
  // Slot 1 is skipped and slot 2 approached in the same pass, so both Priorita and Avanzamento end
  // at 2 rather than 1.
  const int id = AddObjective(502, 503, 0, 0, 0, 0, g_CurrentDate);
  PursueTransferObjectives();
  EXPECT_EQ(One("SELECT RIC1||','||Priorita FROM Trattative WHERE IdObiettivo=" + std::to_string(id)),
            "503,2");
  EXPECT_EQ(Int("SELECT Avanzamento FROM Obiettivi"), 2);
}

}  // namespace
