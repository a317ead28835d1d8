// Every posted news kind on a small world: the key, the recipients with
// their importance and form, the links, and subject and body with every
// placeholder filled from the world's rows.

#include <functional>
#include <string>
#include <vector>

#include "NewsTestWorld.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsFinance.h"
#include "db/RecordsMarket.h"
#include "db/RecordsPlayers.h"
#include "db/RecordsStaff.h"
#include "news/NewsCareer.h"
#include "news/NewsCompetition.h"
#include "news/NewsContract.h"
#include "news/NewsReports.h"
#include "news/NewsRumour.h"
#include "news/NewsTransfer.h"

namespace {

// One expected News row: the manager's slot, the importance in TipoNews and the form the news
// opens.
struct Recipient {
  int slot, tipo, idform;
};

// One line of the table: the key, the two templates stored under it, the action that posts the
// news, and what must then be in the rows.
struct KindCase {
  const char* name;
  int gruppo, sottogruppo, sezione;
  const char* subjectTemplate;
  const char* bodyTemplate;
  // Run only after the world has been rebuilt for the case, so changes it makes to clubs, managers
  // or the date go in here and not in Cases.
  std::function<void()> post;
  // Compared by position with the rows read back, so the order counts as well as the content.
  std::vector<Recipient> recipients;
  int idAssociato;
  // Only as many links as are listed get compared; an empty list leaves them unchecked, for a kind
  // that draws its players at random.
  std::vector<int> players;  // IdGiocatore1..6
  bool sbloccata;
  const char* subject;
  const char* body;
};

// Opens one deal and lends it to the callback. The record is a local, so the callback must not
// keep the reference; the helpers below work the same way.
void Deal(int id, const std::function<void(TrattativeRow24b&)>& use) {
  TrattativeRow24b deal;
  BaseQueryText(2);
  deal.Open(AppendQueryText("%s WHERE Id = %i", id));
  use(deal);
}

void Talk(int id, const std::function<void(TrattativeContrattiSquadreRow17&)>& use) {
  TrattativeContrattiSquadreRow17 talk;
  BaseQueryText(8);
  talk.Open(AppendQueryText("%s WHERE IdTrattativa=%d", id));
  use(talk);
}

void Club(int id, const std::function<void(SquadreRow15&)>& use) {
  SquadreRow15 club;
  BaseQueryText(7);
  club.Open(AppendQueryText("%s WHERE Id=%d", id));
  use(club);
}

void StaffRow(int id, const std::function<void(StaffSquadreRow33&)>& use) {
  StaffSquadreRow33 staff;
  BaseQueryText(4);
  staff.Open(AppendQueryText("%s WHERE IdStaff=%d", id));
  use(staff);
}

// Month 0 selects the row for the whole season, used by the season report and the board letter; 1
// to 12 select a calendar month.
void Accounts(int club, int month, const std::function<void(FinanzeRow23&)>& use) {
  FinanzeRow23 row;
  BaseQueryText(20);
  row.Open(AppendQueryText("%s WHERE IdSquadra=%d AND Mese=%d", club, month));
  use(row);
}

const std::string kEuro = "\x80 ";

// Builds the table without touching the world, since the lambdas only run later. Templates may
// hold an unknown token such as "[Xyz]" to show that it stays in the text.
std::vector<KindCase> Cases() {
  return {
      {"NewOfferAsksTheReceiver",
       1,
       1,
       1,
       "[S1Il][S1nome] offre per [LRcogn]",
       "[S2Il][S2nome]: [LRnomi] per [LOnomi], [S2da][S2nome] [S1Di][S1nome] il [DATA]; [LOcogn] [Xyz]",
       [] { Deal(1, [](TrattativeRow24b& d) { NewsTransferTalks().PostTalksUpdate(d, 0); }); },
       {{1, 1, 1}},
       1,
       {101, 102, 0, 103, 0, 0},
       false,
       "Aquile offre per Neri e Verdi",
       "La Virtus: Paolo Neri e Marco Verdi per Andrea Gialli e \x80 1.000.000, dalla Virtus Di Aquile il "
       "20-09-2002; Gialli e \x80 1.000.000 [Xyz]"},
      {"OfficialiseNoticeToSender",
       101,
       91,
       2,
       "[S1nome] - [S2nome]",
       "[LRcogn]",
       [] { Deal(2, [](TrattativeRow24b& d) { NewsTransferTalks().PostManagerNotice(d); }); },
       {{1, 1, 2}},
       2,
       {105, 0, 0, 0, 0, 0},
       false,
       "Virtus - Aquile",
       "Viola"},
      {"ShortlistOfOfferedPlayer",
       1,
       4,
       1,
       "[S1nome]",
       "[LRcogn]",
       [] {
         // Manager 2 has player 101 on his shortlist, and deal 3 offers that player in its last
         // place. That alone makes him a recipient, with importance 3 for news of interest.
         DbExecute("INSERT INTO Shortlist (IdAllenatore,IDGiocatore,Qualita) VALUES (-2,101,0)");
         Deal(3, [](TrattativeRow24b& d) { NewsTransferTalks().PostTalksUpdate(d, 0); });
       },
       {{2, 3, 0}},
       0,
       {105, 0, 0, 0, 0, 101},
       false,
       "Olimpia",
       "Viola"},
      {"ContractRenewalAgreed",
       2,
       100,
       3,
       "[Pnome] [Pcognome] rinnova",
       "[SIl][Snome]: [SOLDI] per [ANNI] anni, [Sin][Snome]",
       [] {
         // Talk 11 with the flag true gives section 3 and the terms in the body: 250000 becomes
         // "250.000", for 3 years.
         Talk(11, [](TrattativeContrattiSquadreRow17& t) { NewsContractTalks().PostTalksUpdate(t, true); });
       },
       {{1, 2, 0}},
       0,
       {103, 0, 0, 0, 0, 0},
       false,
       "Andrea Gialli rinnova",
       "La Virtus: \x80 250.000 per 3 anni, nella Virtus"},
      {"ContractMeetingNotice",
       102,
       1,
       1,
       "[SIl][Snome]",
       "[SOLDI]/[ANNI]",
       [] { Talk(12, [](TrattativeContrattiSquadreRow17& t) { NewsContractTalks().PostManagerNotice(t); }); },
       {{2, 1, 3}},
       105,
       {105, 0, 0, 0, 0, 12},
       false,
       "Lo Stella",
       "n.a./0"},
      {"ContractCodeToCurrentManager",
       2,
       98,
       1,
       "[Pcognome]",
       "[Snome]",
       [] {
         // The recipient follows the current manager, not the club: the talk is about a Virtus
         // player, yet slot 2 gets the row. The code 98 becomes the subgroup.
         g_CurrentManager = 2;
         Talk(11, [](TrattativeContrattiSquadreRow17& t) { NewsContractTalks().PostWithCode(98, t); });
       },
       {{2, 2, 0}},
       0,
       {103, 0, 0, 0, 0, 0},
       false,
       "Gialli",
       "Virtus"},
      {"ScoutStartsFreeAgentSearch",
       3,
       1,
       2,
       "[SCnome] [SCcogn]",
       "cerca [RUOLO] [NAZIONE] tra i [BACINO]: [TROVATI]",
       [] {
         ScoutingRow8 search;
         BaseQueryText(3);
         // The search is opened before StaffRow prepares a base query of its own; preparing both
         // first would leave only the second for the two records.
         search.Open(AppendQueryText("%s WHERE IdScout=%d", 202));
         StaffRow(202, [&](StaffSquadreRow33& s) { NewsScoutingReport().Post(s, search); });
       },
       {{1, 2, 0}},
       202,  // the scout, whose tab Dettagli opens
       {0, 0, 0, 0, 0, 0},
       false,
       "Piero Sala",
       "cerca un'ala piccola intorno al mondo tra i FreeAgent: 0"},
      {"LeagueTitleQualification",
       4,
       8,
       1,
       "[SIl][Snome]",
       "[COMP]",
       [] {
         // Manager 2 moves to club 4, so two rows are expected: importance 2 for the manager of
         // the winning club and 3 for the other one.
         NewsWorld::SetManager(2, 4, "Luca Bianchi");
         // Must come before the row is opened below, because the news takes the result from the
         // record passed to it.
         DbExecute("UPDATE Squadre SET Raggiunto=5, Qualificata=1 WHERE Id=1");
         SquadreRow14 q;
         // This record is opened with a plain FROM clause, without a base query from
         // BaseQueryText.
         q.Open("FROM Squadre WHERE Id=1");
         NewsCompetitionResult().PostQualification(q, 1);
       },
       {{1, 2, 0}, {2, 3, 0}},
       1,
       {0, 0, 0, 0, 0, 0},
       false,
       "La Virtus",
       "Serie A1 italiana"},
      {"CupFinalWithPrize",
       4,
       9,
       1,
       "[Sil][Snome]",
       "[SDa][Snome] vince la [COMP]: [SOLDI]",
       [] { Club(4, [](SquadreRow15& c) { NewsCompetitionResult().PostCupFinal(c, 7, true, 500000); }); },
       {{1, 3, 0}},
       7,
       {0, 0, 0, 0, 0, 0},
       false,
       "il Sporting",
       "Dal Sporting vince la Coppa Italia: \x80 500.000"},
      {"EuropeanEntry",
       4,
       1,
       1,
       "[Snome]",
       "[COMP]",
       [] { Club(5, [](SquadreRow15& c) { NewsCompetitionResult().PostEuropeanEntry(c, 14); }); },
       {{2, 2, 0}},
       14,
       {0, 0, 0, 0, 0, 0},
       false,
       "Stella",
       "Super Lega"},
      {"LeagueObjective",
       6,
       2,
       1,
       "[Snome]",
       "[Pnome]/[Pcognome] [SDi][Snome]",
       [] { Club(1, [](SquadreRow15& c) { NewsSeasonObjective().Post(true, c); }); },
       {{1, 2, 0}},
       0,
       {0, 0, 0, 0, 0, 0},
       false,
       "Virtus",
       "Mario Rossi/Mario Rossi Della Virtus"},
      {"EuropeanObjective",
       6,
       2,
       13,
       "[Snome]",
       "[Sa][Snome]",
       [] { Club(1, [](SquadreRow15& c) { NewsSeasonObjective().Post(false, c); }); },
       {{1, 2, 0}},
       0,
       {0, 0, 0, 0, 0, 0},
       false,
       "Virtus",
       "alla Virtus"},
      {"DrawWithOneOpponent",
       9,
       8,
       1,
       "[SIl][Snome]",
       "[AVVERSARI] / [AIl][Anome] [COMP]",
       [] {
         // Zeros fill the unused places. A single opponent is written with its article,
         // "l'Olimpia", and can also be reached through the A tokens.
         const int opponents[8] = {2, 0, 0, 0, 0, 0, 0, 0};
         NewsCompetitionDraw().Post(5, 14, 4, 1, 0, opponents);
       },
       {{2, 2, 8}},
       14,
       {0, 0, 0, 0, 0, 0},
       false,
       "Lo Stella",
       "l'Olimpia / L'Olimpia Super Lega"},
      {"DrawWithThreeOpponents",
       9,
       1,
       1,
       "[COMP]",
       "[AVVERSARI]",
       [] {
         // Several opponents are listed by name alone, with commas and a final "e", in the order
         // of this array: 4, 2, 3 gives "Sporting, Olimpia e Aquile".
         const int opponents[8] = {4, 2, 3, 0, 0, 0, 0, 0};
         NewsCompetitionDraw().Post(1, 1, 1, 1, 0, opponents);
       },
       {{1, 2, 8}},
       1,
       {0, 0, 0, 0, 0, 0},
       false,
       "Serie A1 italiana",
       "Sporting, Olimpia e Aquile"},  // the matchdays' order, not the clubs' ids
      {"JobOfferToSecondManager",
       5,
       2,
       3,
       "[Pnome] [Pcognome]",
       "[SIl][Snome] [SOLDI] [ANNI] [Ddi][Dnome]",
       [] { Club(4, [](SquadreRow15& c) { NewsCoachCareer().PostForManager(3, 2, 2, c, 0, 2, 3); }); },
       {{2, 1, 5}},
       3,
       {0, 0, 0, 0, 0, 0},
       false,
       "Luca Bianchi",
       "Il Sporting n.a. 2 di Aquile"},
      {"CoachLeavesClub",
       5,
       0,
       1,
       "[Pnome]",
       "[Pcognome] lascia [SIl][Snome] per [SOLDI]",
       [] {
         // Club 0 leaves manager 2 without a team. He still gets the news, with the same
         // importance 3 as manager 1.
         NewsWorld::SetManager(2, 0, "Luca Bianchi");
         StaffRow(201, [](StaffSquadreRow33& s) { NewsCoachCareer().PostForCoach(1, 0, s, 120000, 0, 0); });
       },
       {{1, 3, 0}, {2, 3, 0}},
       2,
       {0, 0, 0, 0, 0, 0},
       false,
       "Carlo",
       "Ferri lascia L'Olimpia per \x80 120.000"},
      {"WindowNoticeToOneManager",
       5,
       0,
       1002,
       "[Snome]",
       "[Pcognome]",
       [] { Club(1, [](SquadreRow15& c) { NewsCoachCareer().PostForManager(1002, 0, 1, c, 0, 0, 0); }); },
       {{1, 2, 0}},
       1,
       {0, 0, 0, 0, 0, 0},
       false,
       "Virtus",
       "Rossi"},
      {"StarRenewal",
       8,
       2,
       2,
       "[Pcognome]",
       "[Pnome] [Pcognome] [Sdi][Snome] fino a [DATASCAD]",
       [] {
         GiocatoriRow21 player;
         BaseQueryText(5);
         // Player 101 belongs to Olimpia, which manager 1 does not run, so the renewal reaches him
         // with importance 3 and not 2.
         player.Open(AppendQueryText("%s WHERE IdGiocatore=%d", 101));
         NewsPlayerContract().Post(2, player);
       },
       {{1, 3, 0}},
       2,
       {101, 0, 0, 0, 0, 0},
       false,
       "Neri",
       "Paolo Neri dell'Olimpia fino a giugno 2004"},
      {"ReleaseOfAManagersPlayer",
       8,
       1,
       1,
       "[Pcognome]",
       "[Snome]",
       [] {
         // The player's own manager hears it as news of his club; a rival of
         // the same group only as news of interest.
         NewsWorld::SetManager(2, 4, "Luca Bianchi");
         GiocatoriRow21 player;
         BaseQueryText(5);
         player.Open(AppendQueryText("%s WHERE IdGiocatore=%d", 103));
         NewsPlayerContract().Post(1, player);
       },
       {{1, 2, 0}, {2, 3, 0}},
       1,
       {103, 0, 0, 0, 0, 0},
       false,
       "Gialli",
       "Virtus"},
      {"RumourOnShortlist",
       12,
       3,
       2,
       "[SIl][Snome]",
       "[Cnome] [Ccognome] [SDi][Snome] cerca [RUOLO]",
       [] {
         // Puts four players on manager 1's shortlist. Which of them the rumour names is drawn at
         // random, so this case leaves its list of players empty.
         DbExecute(
             "INSERT INTO Shortlist (IdAllenatore,IDGiocatore,Qualita) VALUES (-1,101,0),(-1,102,0),"
             "(-1,103,0),(-1,104,0)");
         ObiettiviRow12 objective;
         BaseQueryText(1);
         objective.Open(AppendQueryText("%s WHERE Id=%d", 1));
         NewsTransferRumour().Post(3, objective);
       },
       {{1, 3, 0}},
       2,
       {},
       false,
       "L'Olimpia",
       "Carlo Ferri Dell'Olimpia cerca un playmaker"},
      {"MonthlyReportOfJune",
       7,
       1,
       2,
       "[Snome]",
       "[DATA]: [SOMMA]",
       [] {
         // The day after the reported month ends: the accounts of month 6 must be titled "giugno
         // 2003".
         g_CurrentDate = DateSerialFromParts(1, 7, 2003);
         Accounts(1, 6, [](FinanzeRow23& f) { NewsFinanceReport().Post(1, f, nullptr); });
       },
       {{1, 2, 7}},
       1,
       {0, 0, 0, 0, 0, 0},
       false,
       "Virtus",
       "giugno 2003: \x80 0"},
      {"SeasonReport",
       7,
       2,
       1,
       "[Snome]",
       "[DATA] [SOMMA]",
       [] {
         // On the first day of the new season the report must still name the one just ended,
         // "2002/2003".
         g_CurrentDate = DateSerialFromParts(1, 7, 2003);
         Accounts(1, 0, [](FinanzeRow23& f) { NewsFinanceReport().Post(2, f, nullptr); });
       },
       {{1, 2, 7}},
       1,
       {0, 0, 0, 0, 0, 0},
       false,
       "Virtus",
       "2002/2003 \x80 100"},
      {"BoardLetterAboutBigClub",
       7,
       5,
       1,
       "[SIl][Snome]",
       "[Pnome] [Pcognome]: [SOMMA] [BUDGET]",
       [] {
         // The rating of 85 is what makes the club big enough for this letter. Neither manager
         // runs Olimpia, and both get the row with importance 3.
         DbExecute("UPDATE Squadre SET Generale=85 WHERE Id=2");
         Accounts(2, 0, [](FinanzeRow23& f) {
           // The two helpers are nested because the news needs the accounts and the president at
           // once; both records are open only inside the inner callback, where the pointer is
           // used.
           StaffRow(203, [&](StaffSquadreRow33& president) { NewsFinanceReport().Post(5, f, &president); });
         });
       },
       {{1, 3, 7}, {2, 3, 7}},
       2,
       {0, 0, 0, 0, 0, 0},
       false,
       "L'Olimpia",
       "Gino Conti: \x80 -500 \x80 0"},
  };
}

class NewsKindsTest : public NewsWorld {};

TEST_F(NewsKindsTest, EveryPostedKindWritesItsRows) {
  // The temporary vector lives until the loop ends, so the reference c stays valid throughout.
  for (const KindCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    // Rebuilds the world by hand for each case, so rows, managers and the date changed by one
    // cannot reach the next. TearDown goes first because the framework has already run SetUp once,
    // and it runs the last TearDown itself after the test.
    TearDown();
    SetUp();
    // The templates go in after the rebuild, which would otherwise remove them. Type 1 is the
    // subject and 2 the body. If the news used another key, the fallback text would appear instead
    // and the comparisons below would fail.
    AddTemplate(1, c.gruppo, c.sottogruppo, c.sezione, c.subjectTemplate);
    AddTemplate(2, c.gruppo, c.sottogruppo, c.sezione, c.bodyTemplate);
    c.post();
    const std::vector<WrittenNews> rows = ReadNews();
    // An ASSERT, since the loop indexes both lists with k and must not run past the shorter one. A
    // wrong count therefore ends the whole test, and the cases after it do not run.
    ASSERT_EQ(rows.size(), c.recipients.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const WrittenNews& r = rows[k];
      EXPECT_EQ(r.utente, c.recipients[k].slot);
      EXPECT_EQ(r.tipo, c.recipients[k].tipo);
      EXPECT_EQ(r.idform, c.recipients[k].idform);
      EXPECT_EQ(r.gruppo, c.gruppo);
      EXPECT_EQ(r.sottogruppo, c.sottogruppo);
      EXPECT_EQ(r.sezione, c.sezione);
      EXPECT_EQ(r.idAssociato, c.idAssociato);
      EXPECT_EQ(r.sbloccata, c.sbloccata);
      EXPECT_FALSE(r.letta);
      // Bounded by the expected list and not by the six links of the row, which is what lets a
      // case leave them unchecked.
      for (std::size_t p = 0; p < c.players.size(); ++p) EXPECT_EQ(r.players[p], c.players[p]) << p;
      EXPECT_EQ(r.oggetto, c.subject);
      EXPECT_EQ(r.testo, c.body);
    }
  }
}

}  // namespace
