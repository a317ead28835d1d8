// The template machinery of the news: token expansion, team-name forms,
// the random choice among variants, the fallbacks for a missing template,
// the length limits, the rows written and the day caches with their resets.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "NewsTestWorld.h"
#include "db/QueryText.h"
#include "db/RecordsMarket.h"
#include "market/ContractEvaluator.h"
#include "market/TransferEvaluator.h"
#include "news/NewsContract.h"
#include "news/NewsItem.h"
#include "news/NewsRumour.h"
#include "news/NewsTexts.h"
#include "news/NewsTransfer.h"

namespace {

// A kind of the test's own: it resolves the S tokens of one club, "[X]" to
// a fixed text, and takes its key and recipients from the test.
class FixtureNews final : public NewsItem {
 public:
  // Read by the S tokens. It starts zeroed, so a test that uses such a token fills it with
  // SetTeamNameForms first.
  TeamNameForms forms{};
  std::string x = "ics";
  // Indexed by manager slot from 1, with index 0 unused. Zero leaves the slot out; any other value
  // becomes the TipoNews of that manager's row.
  int chosenRecipients[kMaxManagers + 1] = {};
  std::vector<std::string> tokens;

  // Sets the key from outside. It survives until the templates are looked up because SetKey below
  // is empty.
  void Key(int g, int s, int z) {
    Gruppo = g;
    Sottogruppo = s;
    Sezione = z;
  }

 protected:
  void LoadData() override {}
  // Left empty on purpose: an assignment here would overwrite the values the test gave through
  // Key.
  void SetKey() override {}
  void ChooseRecipients() override {
    for (int slot = 1; slot <= kMaxManagers; ++slot) TipoNews[slot] = chosenRecipients[slot];
  }
  // The token arrives with its brackets. Team tokens are tried first, then "[X]"; anything else is
  // returned as it came, which is why "[Xyz] resta" keeps its placeholder.
  std::string ResolvePlaceholder(const std::string& token) override {
    tokens.push_back(token);
    std::string text;
    if (ResolveTeamToken(token, "S", forms, true, &text)) return text;
    if (token == "[X]") return x;
    return token;
  }
};

class NewsExpanderTest : public NewsWorld {};

// Besides plain tokens this pins down the malformed ones. An unclosed "[Snome" is dropped, so
// "vince [Snome" ends after the blank, and in "a]X[c" the reversed brackets still delimit a token,
// giving "a", "ics", "c". Percent signs must come through untouched, so a template may never be
// used as a format string.
TEST_F(NewsExpanderTest, ExpandsTokensAsText) {
  FixtureNews item;
  SetTeamNameForms(&item.forms, "Virtus", 2);
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"Oggi [Snome] vince", "Oggi Virtus vince"},
      {"[SIl][Snome]", "La Virtus"},
      {"vittoria [Sdi][Snome]", "vittoria della Virtus"},
      {"[Sdi]/[SDi]", "della /Della "},
      {"[Xyz] resta", "[Xyz] resta"},
      {"vince [Snome", "vince "},
      {"a]X[c", "aicsc"},
      {"100% [X] %s %d", "100% ics %s %d"},
  };
  for (const Case& c : cases) EXPECT_EQ(item.ExpandTemplate(c.text, 1999), c.expected) << c.text;
}

// Text put in for a token is not expanded again: the "[Uno]" in the club's name and the "[Snome]"
// in x stay as they are. A second pass over the result would break this.
TEST_F(NewsExpanderTest, NamesWithPercentAndBracketsStayIntact) {
  FixtureNews item;
  SetTeamNameForms(&item.forms, "Club 100% [Uno]", 0);
  item.x = "%s%n[Snome]";
  EXPECT_EQ(item.ExpandTemplate("[Snome] e [X]!", 1999), "Club 100% [Uno] e %s%n[Snome]!");
}

TEST_F(NewsExpanderTest, CutsTheExpansionAtTheLimit) {
  FixtureNews item;
  item.x = std::string(300, 'x');
  // Unlimited, the text would be 2 + 300 + 300 = 602 characters; the limit of 199 cuts it in the
  // middle of the first replacement.
  EXPECT_EQ(item.ExpandTemplate("ab[X][X]", 199).size(), 199u);
  // A text exactly as long as the limit loses nothing, so the limit counts characters without a
  // terminator.
  EXPECT_EQ(item.ExpandTemplate(std::string(1999, 'y'), 1999), std::string(1999, 'y'));
}

// Codes 1 to 4 choose an article; 0 and the unknown 7 share the forms without one, where only "in"
// still gives "Nel ". The forms carry their own trailing blank, or none after an apostrophe, so
// templates join the form and the name directly.
TEST_F(NewsExpanderTest, TeamFormsForEveryArticleCode) {
  struct Case {
    int code;
    const char* il;
    const char* di;
    const char* a;
    const char* in;
    const char* da;
  } cases[] = {
      {1, "Il ", "Del ", "Al ", "Nel ", "Dal "},    {2, "La ", "Della ", "Alla ", "Nella ", "Dalla "},
      {3, "L'", "Dell'", "All'", "Nell'", "Dall'"}, {4, "Lo ", "Dello ", "Allo ", "Nello ", "Dallo "},
      {0, "", "Di ", "A ", "Nel ", "Da "},          {7, "", "Di ", "A ", "Nel ", "Da "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    FixtureNews item;
    SetTeamNameForms(&item.forms, "Roma", c.code);
    auto lower = [](std::string s) {
      // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
      // plain char can hold for accented letters.
      for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      return s;
    };
    EXPECT_EQ(item.ExpandTemplate("[SIl]|[SDi]|[SA]|[SIn]|[SDa]", 1999),
              std::string(c.il) + "|" + c.di + "|" + c.a + "|" + c.in + "|" + c.da);
    // The case of the letter after the S selects the form: "[SIl]" gives "La " and "[Sil]" gives
    // "la ".
    EXPECT_EQ(item.ExpandTemplate("[Sil]|[Sdi]|[Sa]|[Sin]|[Sda]", 1999),
              lower(c.il) + "|" + lower(c.di) + "|" + lower(c.a) + "|" + lower(c.in) + "|" + lower(c.da));
  }
}

TEST_F(NewsExpanderTest, LoadsFormsFromTheClubRow) {
  TeamNameForms forms{};
  LoadTeamNameForms(&forms, 2);
  EXPECT_STREQ(forms.name, "Olimpia");
  EXPECT_STREQ(forms.diForm, "Dell'");
}

// Entries 0 to 2 are the requested players and 3 to 5 the offered ones. Names are joined with
// commas and a final "e", empty entries are skipped, and the money counts as one more item at the
// end of the offered list.
TEST_F(NewsExpanderTest, DealListsJoinNamesAndMoney) {
  DealPlayerLists lists{};
  auto set = [&](int k, const char* first, const char* last) {
    CopyText(lists.entries[k].firstName, first);
    CopyText(lists.entries[k].surname, last);
  };
  ClearDealPlayerLists(&lists);
  set(0, "A", "Rossi");
  set(1, "B", "Bianchi");
  set(2, "C", "Verdi");
  set(3, "D", "Neri");
  // Money is held as digits in a string and formatted while joining: "1000000" becomes "1.000.000"
  // after \x80, the euro sign in Windows-1252.
  CopyText(lists.money, "1000000");
  JoinDealPlayerLists(&lists);
  EXPECT_STREQ(lists.requestedSurnames, "Rossi, Bianchi e Verdi");
  EXPECT_STREQ(lists.requestedFullNames, "A Rossi, B Bianchi e C Verdi");
  EXPECT_STREQ(lists.offeredSurnames, "Neri e \x80 1.000.000");

  // Clearing between rounds is needed, or Bianchi and Verdi from the first round would still stand
  // in entries 1 and 2.
  ClearDealPlayerLists(&lists);
  set(0, "A", "Rossi");
  set(3, "D", "Neri");
  set(4, "E", "Gialli");
  set(5, "F", "Blu");
  // An amount of "0" adds no item, so the "e" goes before the last player instead of before the
  // money.
  CopyText(lists.money, "0");
  JoinDealPlayerLists(&lists);
  EXPECT_STREQ(lists.requestedSurnames, "Rossi");
  EXPECT_STREQ(lists.offeredSurnames, "Neri, Gialli e Blu");

  ClearDealPlayerLists(&lists);
  // With no players at all the money stands alone, without a comma or "e".
  CopyText(lists.money, "2500");
  JoinDealPlayerLists(&lists);
  EXPECT_STREQ(lists.offeredFullNames, "\x80 2.500");
}

TEST_F(NewsExpanderTest, RandomChoiceReachesEveryVariant) {
  // Three templates under one key are variants of each other, and building the body picks one of
  // them.
  for (const char* text : {"uno", "due", "tre"}) AddTemplate(2, 40, 1, 1, text);
  std::set<std::string> seen;
  // The fixed seed makes the 60 draws repeatable. With an even choice, the chance of missing one
  // of three variants would be about 3 * (2/3)^60, far below one in a billion.
  GameSrand(12345);
  for (int k = 0; k < 60; ++k) {
    FixtureNews item;
    item.Key(40, 1, 1);
    item.BuildBody();
    seen.insert(item.Testo);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"uno", "due", "tre"}));
  AddTemplate(2, 41, 1, 1, "solo");
  for (int k = 0; k < 5; ++k) {
    FixtureNews item;
    item.Key(41, 1, 1);
    item.BuildBody();
    EXPECT_STREQ(item.Testo, "solo");
  }
}

// No template exists under 5/2/3. The subject then reports the whole key, the body only the
// section, and neither stops the game with an error.
TEST_F(NewsExpanderTest, MissingTemplatesSaySo) {
  FixtureNews item;
  item.Key(5, 2, 3);
  item.BuildSubject();
  item.BuildBody();
  EXPECT_STREQ(item.Oggetto, "Nessuna stringa trovata. GRUPPO: 5 SOTTOGRUPPO: 2 SEZIONE: 3");
  EXPECT_STREQ(item.Testo, "Nessuna stringa trovata per la sezione 3.");
}

TEST_F(NewsExpanderTest, WritesOneRowPerManagerInTheGame) {
  AddTemplate(1, 40, 0, 0, "Oggetto [X]");
  // A body of 1999 characters has to come back from the database complete, so neither the
  // expansion nor the column may shorten it.
  AddTemplate(2, 40, 0, 0, std::string(1999, 'z'));
  // Slot 3 is chosen below as well, but with two managers in the game its row must not be written.
  g_NumManagers = 2;
  FixtureNews item;
  item.chosenRecipients[1] = 3;
  item.chosenRecipients[2] = 2;
  item.chosenRecipients[3] = 3;
  item.Key(40, 0, 0);
  item.Post();
  const std::vector<WrittenNews> rows = ReadNews();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].utente, 1);
  EXPECT_EQ(rows[0].tipo, 3);
  EXPECT_EQ(rows[1].utente, 2);
  EXPECT_EQ(rows[1].tipo, 2);
  for (const WrittenNews& r : rows) {
    EXPECT_EQ(r.oggetto, "Oggetto ics");
    EXPECT_EQ(r.testo, std::string(1999, 'z'));
    EXPECT_FALSE(r.letta);
  }
}

TEST_F(NewsExpanderTest, NobodyInterestedReadsNothing) {
  // Without the template table any query would end the test with an error.
  DbExecute("DROP TABLE Stringhe");
  FixtureNews item;
  // All recipients are zero, so Post has to return before it looks up a template; the dropped
  // table would otherwise raise an error here.
  item.Post();
  EXPECT_TRUE(ReadNews().empty());
  FixtureNews notice;
  notice.Key(40, 0, 0);
  // PostPrepared goes on to the templates although no recipient is set. The exception also shows
  // that the dropped table really is noticed, so the quiet Post above proves something.
  EXPECT_THROW(notice.PostPrepared(), DbFatalError);
}

TEST_F(NewsExpanderTest, UpdatesOfOfficialisingStepsReachNobody) {
  // A negative IdAllenatore marks a manager, here -1 for manager 1. Having player 105 on his
  // shortlist would give him a reason to hear of the deal, and still no row may appear.
  DbExecute("INSERT INTO Shortlist (IdAllenatore,IDGiocatore,Qualita) VALUES (-1,105,0)");
  TrattativeRow24b deal;
  BaseQueryText(2);
  // The "%s" has no argument of its own: it takes the base query prepared by BaseQueryText just
  // before, so the two calls must stay together and in this order.
  deal.Open(AppendQueryText("%s WHERE Id = %i", 2));
  NewsTransferTalks().PostTalksUpdate(deal, 0);
  EXPECT_TRUE(ReadNews().empty());
}

TEST_F(NewsExpanderTest, RumourNamesThreeDistinctCandidates) {
  AddTemplate(2, 12, 1, 2, "[P1cognome]|[P2cognome]|[P3cognome]");
  DbExecute(
      "INSERT INTO Shortlist (IdAllenatore,IDGiocatore,Qualita) VALUES (-1,101,0),(-1,102,0),"
      "(-1,103,0),(-1,104,0)");
  const std::map<int, std::string> surnames = {{101, "Neri"}, {102, "Verdi"}, {103, "Gialli"}, {104, "Blu"}};
  std::set<int> named;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    // Each round starts with an empty table, so the single row expected below belongs to this
    // seed.
    DbExecute("DELETE FROM News");
    GameSrand(seed);
    ObiettiviRow12 objective;
    BaseQueryText(1);
    objective.Open(AppendQueryText("%s WHERE Id=%d", 2));  // Giocatore3 empty, the other four set
    NewsTransferRumour().Post(1, objective);
    const std::vector<WrittenNews> rows = ReadNews();
    ASSERT_EQ(rows.size(), 1u);
    // A set built from the first three player links has three members only if no candidate was
    // named twice.
    const std::set<int> ids(rows[0].players, rows[0].players + 3);
    EXPECT_EQ(ids.size(), 3u);
    for (int id : ids) EXPECT_EQ(surnames.count(id), 1u) << id;
    named.insert(ids.begin(), ids.end());
    // The body must name the players in the order of the links: P1 is players[0], and so on.
    EXPECT_EQ(rows[0].testo, surnames.at(rows[0].players[0]) + "|" + surnames.at(rows[0].players[1]) + "|" +
                                 surnames.at(rows[0].players[2]));
  }
  // Each post names three of the four candidates; over the twelve seeds every one of them must
  // have turned up.
  EXPECT_EQ(named.size(), 4u);
}

TEST_F(NewsExpanderTest, RumourWithTwoEmptyCandidatesIsDropped) {
  DbExecute("UPDATE Obiettivi SET Giocatore2=0 WHERE Id=1");
  DbExecute("UPDATE Obiettivi SET Giocatore3=0 WHERE Id=1");
  ObiettiviRow12 objective;
  BaseQueryText(1);
  objective.Open(AppendQueryText("%s WHERE Id=%d", 1));
  NewsTransferRumour().Post(1, objective);
  EXPECT_TRUE(ReadNews().empty());
  // The rumour is dropped before the table of clubs is built, so a rejected objective costs no
  // read of the clubs.
  EXPECT_FALSE(g_RumourClubs.built);
}

// The first post builds the table, and later posts reuse it. Club 2 therefore still shows
// objective 1 after its row changes to 4, shows 4 once the table is reset, and 5 after a manager
// moves.
TEST_F(NewsExpanderTest, RumourTableIsReadAgainAfterTheReset) {
  DbExecute(
      "INSERT INTO Shortlist (IdAllenatore,IDGiocatore,Qualita) VALUES (-1,101,0),(-1,102,0),"
      "(-1,103,0),(-1,104,0)");
  auto post = [] {
    ObiettiviRow12 objective;
    BaseQueryText(1);
    objective.Open(AppendQueryText("%s WHERE Id=%d", 1));
    NewsTransferRumour().Post(1, objective);
  };
  auto objectiveOfClub2 = [] {
    for (int k = 0; k < g_RumourClubs.count; ++k) {
      if (g_RumourClubs.entries[k].id == 2) return g_RumourClubs.entries[k].objective;
    }
    // -1 means club 2 is not in the table, which no expected objective can equal.
    return -1;
  };
  post();
  EXPECT_EQ(objectiveOfClub2(), 1);
  EXPECT_EQ(g_RumourClubs.managerObjective[1], 2);
  DbExecute("UPDATE Squadre SET Obiettivo=4 WHERE Id=2");
  post();
  EXPECT_EQ(objectiveOfClub2(), 1);
  ResetTransferRumourTable();
  post();
  EXPECT_EQ(objectiveOfClub2(), 4);
  // A manager changing club rebuilds it as well.
  DbExecute("UPDATE Squadre SET Obiettivo=5 WHERE Id=2");
  // No reset is called here: the move of manager 2 to club 4 alone has to make the next post read
  // the clubs again.
  SetManager(2, 4, "Luca Bianchi");
  post();
  EXPECT_EQ(objectiveOfClub2(), 5);
}

TEST_F(NewsExpanderTest, RumourTableBuiltInSpringIsReadAgainNextJuly) {
  DbExecute(
      "INSERT INTO Shortlist (IdAllenatore,IDGiocatore,Qualita) VALUES (-1,101,0),(-1,102,0),"
      "(-1,103,0),(-1,104,0)");
  auto postOn = [](int day, int month, int year) {
    g_CurrentDate = DateSerialFromParts(day, month, year);
    // Only the shortlist cache is cleared for each date. The rumour table gets no reset, so a new
    // read can come only from its own check of the date.
    ResetManagerShortlistCache();
    ObiettiviRow12 objective;
    BaseQueryText(1);
    objective.Open(AppendQueryText("%s WHERE Id=%d", 1));
    NewsTransferRumour().Post(1, objective);
  };
  auto objectiveOfClub2 = [] {
    for (int k = 0; k < g_RumourClubs.count; ++k) {
      if (g_RumourClubs.entries[k].id == 2) return g_RumourClubs.entries[k].objective;
    }
    return -1;
  };
  // First built during the 2002/03 season, in February.
  postOn(10, 2, 2003);
  EXPECT_EQ(objectiveOfClub2(), 1);
  // The new season's objectives are read in its first July ...
  DbExecute("UPDATE Squadre SET Obiettivo=4 WHERE Id=2");
  postOn(2, 7, 2003);
  EXPECT_EQ(objectiveOfClub2(), 4);
  // ... and only once in that July.
  DbExecute("UPDATE Squadre SET Obiettivo=5 WHERE Id=2");
  postOn(20, 7, 2003);
  EXPECT_EQ(objectiveOfClub2(), 4);
}

TEST_F(NewsExpanderTest, ShortlistCacheIsReadAgainAfterTheReset) {
  DbExecute("INSERT INTO Shortlist (IdAllenatore,IDGiocatore,Qualita) VALUES (-1,101,0),(-2,102,0)");
  EXPECT_TRUE(IsOnManagerShortlist(1, 101));
  EXPECT_FALSE(IsOnManagerShortlist(1, 102));
  // The match stands in the last of the six places, so a search that stops at the zeros before it
  // would fail.
  const int six[6] = {0, 0, 0, 0, 0, 102};
  EXPECT_TRUE(AnyOnManagerShortlist(2, six));
  // Id 0 marks an empty place and must not count as a listed player.
  EXPECT_FALSE(IsOnManagerShortlist(1, 0));
  DbExecute("INSERT INTO Shortlist (IdAllenatore,IDGiocatore,Qualita) VALUES (-1,103,0)");
  EXPECT_FALSE(IsOnManagerShortlist(1, 103));  // the day's list was read before
  g_WaitBoxShown = 1;
  EXPECT_TRUE(IsOnManagerShortlist(1, 103));  // during the simulation the table is asked
  // Must go back to 0 before the reset is tested; otherwise the next lookup would again ask the
  // table and prove nothing about the cache.
  g_WaitBoxShown = 0;
  ResetManagerShortlistCache();
  EXPECT_TRUE(IsOnManagerShortlist(1, 103));
}

// One player more than the cache holds. The count of -1 marks the list as too long to cache, and
// the lookup of the last id still succeeds because it asks the table.
TEST_F(NewsExpanderTest, ShortlistOverTheCacheSizeIsAskedInTheTable) {
  std::string sql = "INSERT INTO Shortlist (IdAllenatore,IDGiocatore,Qualita) VALUES (-1,1,0)";
  for (int id = 2; id <= kShortlistCacheSize + 1; ++id) sql += ",(-1," + std::to_string(id) + ",0)";
  DbExecute(sql);
  EXPECT_TRUE(IsOnManagerShortlist(1, kShortlistCacheSize + 1));
  EXPECT_EQ(g_ManagerShortlistCount[1], -1);
}

TEST_F(NewsExpanderTest, TransferReplyRendersIntoTheQueryText) {
  AddTemplate(2, 11, 50, 1,
              "[Pnome] [Pcognome] a [Unome] [Ucognome]: [S1Il][S1nome] e [S2nome], [LRnomi] per [LOcogn]");
  TrattativeRow24b deal;
  BaseQueryText(2);
  deal.Open(AppendQueryText("%s WHERE Id = %i", 1));  // Aquile ask the manager's Virtus
  TransferEvaluator evaluator;
  evaluator.Row = &deal;
  // Three requested ids, three offered ids, then the money; 0 is an empty place. This becomes
  // "Paolo Neri e Marco Verdi" for LR and "Gialli" plus the million for LO.
  evaluator.Offer = {101, 102, 0, 103, 0, 0, 1000000};
  evaluator.Answer = 50;
  evaluator.Action = 50;
  BaseQueryText(5);
  evaluator.Requested.Open(AppendQueryText("%s WHERE IdGiocatore IN(%d,%d,%d)", 101, 102, 0));
  BaseQueryText(5);
  evaluator.Offered.Open(AppendQueryText("%s WHERE IdGiocatore IN(%d,%d,%d)", 103, 0, 0));
  BaseQueryText(7);
  // S1 is the first row here, Virtus, the club that was asked. In the news of the talks on the
  // same deal S1 is Aquile, the sender.
  evaluator.Clubs.Open(AppendQueryText("%s WHERE Id IN (%d,%d)", 1, 3));
  BaseQueryText(4);
  evaluator.CoachStaff.Open(AppendQueryText("%s WHERE IdStaff=%d", 201));
  NewsTransferReply().RenderBodyText(evaluator);
  EXPECT_STREQ(
      g_QueryText,
      "Carlo Ferri a Mario Rossi: La Virtus e Aquile, Paolo Neri e Marco Verdi per Gialli e \x80 1.000.000");
  EXPECT_EQ(evaluator.Clubs.Id, 1);  // back on its first row
  EXPECT_TRUE(ReadNews().empty());

  // The same answer after another move of the manager has its own key.
  evaluator.Action = 2;
  NewsTransferReply().RenderBodyText(evaluator);
  EXPECT_STREQ(g_QueryText, "Nessuna stringa trovata per la sezione 2.");
}

TEST_F(NewsExpanderTest, ContractReplyRendersIntoTheQueryText) {
  AddTemplate(2, 10, 20, 1,
              "[Pnome] [Pcognome] ([S1Il][S1nome][S2nome]): [RICstatus], [RICstipendio] per [RICanni]"
              "[RICclausola]; offerti [OFFstatus], [OFFstipendio] per [OFFanni]");
  ContractEvaluator evaluator;
  BaseQueryText(5);
  evaluator.PlayerRecord.Open(AppendQueryText("%s WHERE IdGiocatore=%d", 103));
  BaseQueryText(7);
  // Only one club row is opened, so "[S2nome]" expands to nothing and the text reads "(Il
  // Sporting)".
  evaluator.ClubRecord.Open(AppendQueryText("%s WHERE Id=%d", 4));
  evaluator.ReplyKind = 20;
  evaluator.RequestedStatus = 2;
  evaluator.RequestedSalary = 1200000;
  evaluator.RequestedYears = 3;
  // With the clause requested, "[RICclausola]" brings its own leading comma and text, which is why
  // the template has no separator before it.
  evaluator.RequestedClause = true;
  evaluator.OfferStatus = 4;
  evaluator.OfferSalary = 900000;
  evaluator.OfferYears = 2;
  NewsContractReply().RenderBodyText(evaluator);
  EXPECT_STREQ(
      g_QueryText,
      "Andrea Gialli (Il Sporting): un giocatore del quintetto iniziale, 1.200.000 Euro per 3, pi\xF9 la "
      "clausola 'USA Escape'; offerti Riserva, 900.000 Euro per 2");

  AddTemplate(2, 10, 0, 2, "confronto");
  evaluator.ReplyKind = 0;
  // Comparison mode moves the key to section 2, and the reply kind 0 is its subgroup, matching the
  // template added above.
  evaluator.ComparisonMode = true;
  NewsContractReply().RenderBodyText(evaluator);
  EXPECT_STREQ(g_QueryText, "confronto");
}

}  // namespace
