// Raising and reviewing player thoughts and the note to the manager.

#include <string>

#include "RecordingTestWorld.h"
#include "squad/PlayerThoughts.h"

namespace {

// Follows a player's thought from a rise in a problem value, through its row in Pensieri and the
// note in News, to the later review that keeps, rewords or deletes it. The tests write thoughts
// and problem values straight into the tables, call the squad code and count the rows left. Where
// a text is picked at random, the coming draws are read first, so the expected id can be worked
// out.
class PlayerThoughtsTest : public RecordingTestWorld {
 protected:
  void AddThought(int player, int group, int pensiero, int weight) {
    DbExecute("INSERT INTO Pensieri(IdGiocatore,Gruppo,Pensiero,Peso) VALUES(?,?,?,?)", player, group,
              pensiero, weight);
  }
  // The four values line up with the thought groups: the review judges a thought of group 2 by
  // Problema2, and so on.
  void SetProblems(int player, int p1, int p2, int p3, int p4) {
    DbExecute(
        "INSERT INTO "
        "StatoGiocatori(IdGiocatore,Morale,Attivo,Problema1,Problema2,Problema3,Problema4,Utente) "
        "VALUES(?,70,-1,?,?,?,?,1)",
        player, p1, p2, p3, p4);
  }
  int Count(const std::string& where) { return Int("SELECT COUNT(*) FROM Pensieri WHERE " + where); }
};

TEST_F(PlayerThoughtsTest, RiseAcrossAThresholdGivesItsWeight) {
  struct Case {
    int oldValue, newValue, weight;
  };
  // A rise counts only if it starts below 40, 70 or 100 and ends above it, so 38 to 40 and 40 to
  // 45 both give nothing. When it passes several, the lowest decides: 30 to 80 gives weight 4, not
  // 7, and 69 to 101 gives 7, not 10.
  const Case cases[] = {{39, 41, 4}, {40, 45, 0},   {38, 40, 0},   {30, 80, 4},   {65, 75, 7}, {69, 71, 7},
                        {70, 90, 0}, {95, 105, 10}, {99, 101, 10}, {100, 130, 0}, {0, 3, 0},   {69, 101, 7}};
  int player = 300;
  for (const Case& c : cases) {
    // Each case gets a player of its own, since a thought left by an earlier case could be
    // replaced by the next one and spoil the counts.
    ++player;
    RaisePlayerThought(c.newValue, c.oldValue, player, 2, 1);
    const std::string who = "IdGiocatore=" + std::to_string(player);
    if (c.weight == 0) {
      EXPECT_EQ(Count(who), 0) << c.oldValue << " -> " << c.newValue;
      continue;
    }
    EXPECT_EQ(Count(who + " AND Gruppo=2 AND Peso=" + std::to_string(c.weight)), 1)
        << c.oldValue << " -> " << c.newValue;
  }
  // Each thought raised posts exactly one note, and a rise that gives no thought posts none.
  EXPECT_EQ(Int("SELECT COUNT(*) FROM News"), Int("SELECT COUNT(*) FROM Pensieri"));
}

TEST_F(PlayerThoughtsTest, HeavierThoughtReplacesOneLighterOfAnyGroup) {
  AddThought(105, 3, ThoughtId(3, 4), 4);
  RaisePlayerThought(75, 65, 105, 1, 1);
  EXPECT_EQ(Count("IdGiocatore=105 AND Peso=4"), 0);
  EXPECT_EQ(Count("IdGiocatore=105 AND Peso=7 AND Gruppo=1"), 1);

  AddThought(106, 2, ThoughtId(2, 7), 7);
  AddThought(106, 4, ThoughtId(4, 7), 7);
  AddThought(106, 1, ThoughtId(1, 4), 4);
  // The new thought of weight 10 removes a single row of the next weight down: one of the two 7s
  // goes, while the other 7 and the 4 stay.
  RaisePlayerThought(105, 95, 106, 3, 1);
  EXPECT_EQ(Count("IdGiocatore=106 AND Peso=7 AND Gruppo=2"), 0);
  EXPECT_EQ(Count("IdGiocatore=106 AND Peso=7 AND Gruppo=4"), 1);
  EXPECT_EQ(Count("IdGiocatore=106 AND Peso=4"), 1);
  EXPECT_EQ(Count("IdGiocatore=106 AND Peso=10 AND Gruppo=3"), 1);
}

TEST_F(PlayerThoughtsTest, TheNoteFillsItsTextsInOrder) {
  const std::vector<int> d = UpcomingDraws(3, 1);
  RaisePlayerThought(41, 39, 105, 4, 2);
  // Each thought has two wordings, 50 ids apart, and the parity of the draw picks one: an odd d[0]
  // gives ThoughtId(4, 4) + 50.
  const int pensiero = ThoughtId(4, 4) + 50 * (d[0] % 2);
  EXPECT_EQ(Int("SELECT Pensiero FROM Pensieri WHERE IdGiocatore=105"), pensiero);
  EXPECT_EQ(Int("SELECT Peso FROM Pensieri WHERE IdGiocatore=105"), 4);
  EXPECT_EQ(Int("SELECT Scadenza FROM Pensieri WHERE IdGiocatore=105"), 0);
  EXPECT_EQ(One("SELECT Oggetto FROM News"), "Cognome105 e coach Bianchi");
  EXPECT_EQ(One("SELECT Testo FROM News"), "Nome105 Cognome105 ne parla con Marco Bianchi.");
  EXPECT_EQ(
      Int("SELECT COUNT(*) FROM News WHERE Utente=2 AND TipoNews=2 AND Gruppo=300 AND Letta=0 AND Idform=0 "
          "AND IdAssociato=105 AND IdGiocatore1=105 AND IdGiocatore2=0 AND IdGiocatore6=0 AND DataNews=" +
          std::to_string(g_CurrentDate)),
      1);
}

TEST_F(PlayerThoughtsTest, LongTextsAreCutToTheInboxColumns) {
  const std::string body(2100, 'x');
  // The 190 letters with the bare placeholders make 195, short of the 199 expected below, so the
  // cut must come after the names are filled in.
  const std::string subject(190, 'y');
  DbExecute("INSERT INTO Stringhe_pensieri(Gruppo,Pensiero,PesoMax,Testo,Oggetto) VALUES(1,999,4,?,?)",
            body + "%s", subject + "%s %s");
  PostThoughtNews(g_CurrentDate, 1, 999, 105);
  EXPECT_EQ(Int("SELECT LENGTH(Testo) FROM News"), 1999);
  EXPECT_EQ(Int("SELECT LENGTH(Oggetto) FROM News"), 199);
}

TEST_F(PlayerThoughtsTest, ReviewKeepsRenewsOrDropsEachThought) {
  SetProblems(101, 40, 55, 99, 70);
  SetProblems(102, 39, 0, 0, 0);
  AddThought(101, 1, 1, 4);   // 40: stays as it is
  AddThought(101, 2, 2, 7);   // 55: fresh text, still weight 7
  AddThought(101, 3, 3, 10);  // 99: fresh text of weight 10
  AddThought(101, 4, 4, 7);   // 70: stays as it is
  AddThought(102, 1, 5, 4);   // 39: goes
  AddThought(150, 1, 6, 4);   // no condition row any more: goes
  // Only the two reworded thoughts may use a draw, group 2 the first and group 3 the second. A
  // draw spent on a kept thought ahead of them would shift both expected ids.
  const std::vector<int> d = UpcomingDraws(11, 2);
  ReviewPlayerThoughts();
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Pensieri"), 4);
  EXPECT_EQ(Count("IdGiocatore=101 AND Gruppo=1 AND Pensiero=1 AND Peso=4"), 1);
  EXPECT_EQ(Count("IdGiocatore=101 AND Gruppo=2 AND Peso=7 AND Pensiero=" +
                  std::to_string(ThoughtId(2, 7) + 50 * (d[0] % 2))),
            1);
  EXPECT_EQ(Count("IdGiocatore=101 AND Gruppo=3 AND Peso=10 AND Pensiero=" +
                  std::to_string(ThoughtId(3, 10) + 50 * (d[1] % 2))),
            1);
  EXPECT_EQ(Count("IdGiocatore=101 AND Gruppo=4 AND Pensiero=4 AND Peso=7"), 1);
  // Unlike raising a thought, rewording one in the review sends the manager nothing.
  EXPECT_EQ(Int("SELECT COUNT(*) FROM News"), 0);
}

TEST_F(PlayerThoughtsTest, PlaceholdersAreFilledAsTextInOrder) {
  EXPECT_EQ(FillTextPlaceholders("%s e %s", {"Rossi", "Bianchi"}), "Rossi e Bianchi");
  EXPECT_EQ(FillTextPlaceholders("%s-%s", {"a"}), "a-");
  EXPECT_EQ(FillTextPlaceholders("100% %s %d", {"x"}), "100% x %d");
  // Inserted text is not scanned again, so a value that itself contains "%s" comes out unchanged
  // and takes no further value.
  EXPECT_EQ(FillTextPlaceholders("%s", {"%s"}), "%s");
  EXPECT_EQ(FillTextPlaceholders("fine %", {}), "fine %");
}

}  // namespace
