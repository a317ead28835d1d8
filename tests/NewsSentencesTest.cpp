// The words of a transfer's and a contract's talks as a manager reads them:
// the game's own templates (data/news) posted or rendered by the real kinds
// on a small world, every placeholder filled. Each scene checks the key the
// kind chooses, one of its sentences word for word, and words that no text
// of that key may say in that scene.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "NewsTestWorld.h"
#include "common/NewsTemplates.h"
#include "db/DbConnection.h"
#include "db/QueryText.h"
#include "db/RecordsMarket.h"
#include "market/ContractEvaluator.h"
#include "market/TransferEvaluator.h"
#include "news/NewsCareer.h"
#include "news/NewsContract.h"
#include "news/NewsTransfer.h"
#include "platform/KitText.h"

namespace {

// The Virtus (club 1, manager 1) bids for the Olimpia's (club 2) Paolo Neri
// (101) and Marco Verdi (102), offering its own Andrea Gialli (103).
constexpr int kDeal = 9;

// `columns` is a raw SET list for the single deal row that SetUp inserts, so a column it leaves
// out keeps whatever an earlier scene wrote there. The row is then read back and posted. `code`
// reaches the kind unchanged: with Progresso 97, code 0 is expected to give key 1 97 1 and code 6
// key 1 97 6.
std::unique_ptr<NewsItem> PostDeal(const std::string& columns, int code = 0) {
  DbExecute("UPDATE Trattative SET " + columns + " WHERE Id=" + std::to_string(kDeal));
  TrattativeRow24b deal;
  // The %s in the next call has no argument of its own: it takes the base query chosen here, so
  // the two calls must stay together and in this order.
  BaseQueryText(2);
  deal.Open(AppendQueryText("%s WHERE Id = %i", kDeal));
  auto item = std::make_unique<NewsTransferTalks>();
  item->PostTalksUpdate(deal, code);
  return item;
}

// The notice to the manager of the Virtus, the club asked here, that every
// player has agreed.
std::unique_ptr<NewsItem> NoticeOfDeal(const std::string& columns) {
  DbExecute("UPDATE Trattative SET Mittente=2,Destinatario=1,Progresso=90," + columns +
            " WHERE Id=" + std::to_string(kDeal));
  TrattativeRow24b deal;
  BaseQueryText(2);
  deal.Open(AppendQueryText("%s WHERE Id = %i", kDeal));
  auto item = std::make_unique<NewsTransferTalks>();
  item->PostManagerNotice(deal);
  return item;
}

// The Olimpia's answer in a live meeting on the deal.
std::unique_ptr<NewsItem> ReplyToDeal(const std::string& columns, int answer, int action = 0) {
  DbExecute("UPDATE Trattative SET " + columns + " WHERE Id=" + std::to_string(kDeal));
  TrattativeRow24b deal;
  BaseQueryText(2);
  deal.Open(AppendQueryText("%s WHERE Id = %i", kDeal));
  TransferEvaluator evaluator;
  evaluator.PrepareMeeting(deal);
  // Set after PrepareMeeting, so that the scene's values stand whatever that call leaves in these
  // fields. The answer decides the Sottogruppo and the action can decide the Sezione: answer 50 is
  // expected to give 11 50 1 with action 50, and 11 50 2 with action 0.
  evaluator.Answer = answer;
  evaluator.Action = action;
  auto item = std::make_unique<NewsTransferReply>();
  item->RenderBodyText(evaluator);
  return item;
}

// Andrea Gialli's contract talk with the Olimpia (talk 11, € 250.000) in
// step `progresso`, for `years` seasons; his club now `current`.
std::unique_ptr<NewsItem> ContractNews(int progresso, int years, int current, bool agreed) {
  // The UPDATE needs talk 11 to exist in the test world already. At Progresso 100 the other
  // arguments pick the Sezione: not agreed gives 1, agreed with `current` 1 gives 2, and agreed
  // with `current` 2, the club that is making the offer, gives 3.
  DbExecute("UPDATE TrattativeContratti SET IDSquadra=2,Progresso=" + std::to_string(progresso) +
            ",Anni=" + std::to_string(years) + ",IdSquadraAttuale=" + std::to_string(current) +
            " WHERE IdTrattativa=11");
  TrattativeContrattiSquadreRow17 talk;
  BaseQueryText(8);
  talk.Open(AppendQueryText("%s WHERE IdTrattativa=11"));
  auto item = std::make_unique<NewsContractTalks>();
  item->PostTalksUpdate(talk, agreed);
  return item;
}

// A bench for Mario Rossi, manager 1: the Virtus's (or, for a signing, the
// Olimpia's) at € 300.000 a season for `years` seasons.
std::unique_ptr<NewsItem> CoachNews(int sezione, int sottogruppo, int years) {
  SquadreRow15 club;
  BaseQueryText(7);
  club.Open(AppendQueryText("%s WHERE Id=1"));
  auto item = std::make_unique<NewsCoachCareer>();
  // The section goes before the subgroup here, the reverse of the order in a key. The row passed
  // is the Virtus's in either case; only section 2, the signing, names club 2 through the last
  // argument.
  item->PostForManager(sezione, sottogruppo, 1, club, 300000, years, sezione == 2 ? 2 : 0);
  return item;
}

// What varies between the meetings with the agent. `reply` becomes the Sottogruppo of the key;
// `offeredYears` is 0 in the opening scenes, where the agent only states his demands;
// `otherOffers` moves the opening from section 1 to section 2.
struct Terms {
  int reply;
  int requestedYears, offeredYears;
  bool clause;
  bool otherOffers;
};

// Paolo Neri's agent in a meeting with the Virtus; he asks to be the sixth
// man for 250.000 a season, and is offered that place for 300.000.
std::unique_ptr<NewsItem> AgentSays(const Terms& t) {
  // The evaluator is filled by hand and no negotiation is run, so the reply and the terms are
  // exactly those of the scene. Both records must be open before rendering, since the texts name
  // the player and the club.
  ContractEvaluator evaluator;
  BaseQueryText(5);
  evaluator.PlayerRecord.Open(AppendQueryText("%s WHERE IdGiocatore=%d", 101));
  BaseQueryText(7);
  evaluator.ClubRecord.Open(AppendQueryText("%s WHERE Id=%d", 1));
  evaluator.ReplyKind = t.reply;
  evaluator.ComparisonMode = t.otherOffers;
  evaluator.RequestedStatus = 3;
  // The salary asked differs from the one offered further down so that a text shows whose terms it
  // quotes: the opening scenes expect 250.000, the acceptance expects 300.000.
  evaluator.RequestedSalary = 250000;
  evaluator.RequestedYears = t.requestedYears;
  evaluator.RequestedClause = t.clause;
  evaluator.OfferStatus = 3;
  evaluator.OfferSalary = 300000;
  evaluator.OfferYears = t.offeredYears;
  auto item = std::make_unique<NewsContractReply>();
  item->RenderBodyText(evaluator);
  return item;
}

// One scene with the key it must choose. `render` is a function because rendering writes to the
// database: it has to run when the test reaches the case, not while the list is being built.
struct SentenceCase {
  std::string scene;
  std::function<std::unique_ptr<NewsItem>()> render;
  // Kept in the order of a key, Gruppo, Sottogruppo, Sezione, because the cases are filled by
  // position.
  int gruppo, sottogruppo, sezione;
  const char* sentence;            // one body of the key, as read (UTF-8); none when null
  std::vector<const char*> never;  // said by no subject or body of the key here
};

// These are stems, matched as case-sensitive substrings: "giocator" catches both "giocatore" and
// "giocatori".
const std::vector<const char*> kPlayersWords = {"giocator", "contropartit", "scambio"};
// The punctuation counts: "Il ruolo? Sesto uomo" passes, while "ruolo: Sesto uomo" or a bare ",
// Sesto" fails.
const std::vector<const char*> kYearsWords = {"pari a", "stagioni di contratto", "ruolo:", ", Sesto"};
// The digits match the lengths used in the scenes, one and three seasons, which the texts must
// spell out as "una stagione" and "tre stagioni". A scene with another length needs its own digit
// form here.
const std::vector<const char*> kLengthWords = {"anni di contratto", "stagioni di contratto", "1 stagion",
                                               "3 stagion"};

// The deals of the keys below: one player or several asked, players or money
// or both offered, and what no text may say of them.
struct DealScene {
  const char* scene;
  const char* columns;
  // Must agree with OFF1 in `columns`: true when it names a player, false when it is 0.
  // AddDealKeys picks the keys by this flag and does not read the columns.
  bool playersOffered;
  std::vector<const char*> never;
};

const std::vector<DealScene>& DealScenes() {
  // Static because the cases built by AddDealKeys hold references to these scenes and run after
  // that function has returned. Each scene sets both clubs, both players asked, the player offered
  // and the money, so nothing is left over from an earlier case. The space in " i giocatori" ties
  // the match to the article, which is why "uno dei giocatori" is listed separately.
  static const std::vector<DealScene> scenes = {
      {"one player for money",
       "Mittente=1,Destinatario=2,RIC1=101,RIC2=0,OFF1=0,OFFSoldi=400000",
       false,
       {"i nuovi arrivi", " i giocatori", "uno dei giocatori", "contratti", "sugli ingaggi", "contropartit",
        "ai loro procuratori", "scambio"}},
      {"one player for one",
       "Mittente=1,Destinatario=2,RIC1=101,RIC2=0,OFF1=103,OFFSoldi=0",
       true,
       {"i nuovi arrivi", " i giocatori", "uno dei giocatori", "contratti", "sugli ingaggi",
        "le contropartite", "ai loro procuratori"}},
      {"two players for one and money",
       "Mittente=1,Destinatario=2,RIC1=101,RIC2=102,OFF1=103,OFFSoldi=200000",
       true,
       {"contratti individuali", "trattative individuali", "anni di contratto"}},
  };
  return scenes;
}

// Every key that speaks of a deal's players or money, for each deal.
void AddDealKeys(std::vector<SentenceCase>* cases) {
  struct DealKey {
    int gruppo, sottogruppo, sezione;
    // True for the keys that arise only when the bid includes a player; deals for money alone skip
    // them.
    bool needsOfferedPlayer;
    std::function<std::unique_ptr<NewsItem>(const std::string&)> render;
  };
  // Returns a function that adds the step to a scene's columns and posts the deal. The step and
  // code are captured by copy, since the parameters are gone by the time a case runs.
  auto posted = [](int progresso, int code = 0) {
    return
        [=](const std::string& c) { return PostDeal(c + ",Progresso=" + std::to_string(progresso), code); };
  };
  auto replied = [](int answer, int action) {
    return [=](const std::string& c) { return ReplyToDeal(c + ",Progresso=2", answer, action); };
  };
  // Progresso 6 appears twice on purpose: the same refusal is expected under section 6 when a
  // player was offered and under section 16 when only money was.
  const DealKey keys[] = {
      {1, 9, 5, false, posted(5)},
      {1, 9, 6, true, posted(6)},
      {1, 9, 16, false, posted(6)},
      {1, 50, 1, false, posted(50)},
      {1, 92, 1, false, posted(92)},
      {1, 93, 1, false, posted(93)},
      {1, 94, 1, false, posted(94)},
      {1, 96, 1, false, posted(96)},
      {1, 97, 1, true, posted(97)},
      {1, 97, 6, true, posted(97, 6)},
      {1, 100, 1, false, posted(100)},
      {101, 90, 1, false, NoticeOfDeal},
      {11, 50, 1, false, replied(50, 50)},
      {11, 50, 2, false, replied(50, 0)},
      {11, 12, 1, true, replied(TransferAnswerPlayersUnwanted, 0)},
      {11, 12, 2, false, replied(TransferAnswerPlayersUnwanted, 0)},
  };
  for (const DealScene& scene : DealScenes()) {
    for (const DealKey& k : keys) {
      // The refusal of the players offered has its own key for money alone.
      const bool refusal =
          (k.gruppo == 1 && k.sezione == 6) || k.sezione == 16 || (k.gruppo == 11 && k.sottogruppo == 12);
      // A refusal is kept only when its kind matches the deal. For money alone, 1 9 16 stays (true
      // against false) and 1 9 6 is dropped; with a player offered it is the other way round. The
      // refusal test also matches 1 97 6, which changes nothing because that key already needs an
      // offered player. Of the 16 keys, 12 remain for the first scene and 14 for each of the
      // others.
      const bool moneyKey = k.sezione == 16 || (k.gruppo == 11 && k.sezione == 2 && k.sottogruppo == 12);
      if ((k.needsOfferedPlayer && !scene.playersOffered) || (refusal && moneyKey == scene.playersOffered))
        continue;
      // `k` is copied because the key table is local to this function; `scene` can be held by
      // reference because its vector is static. With a null sentence, only the key, the leftover
      // brackets and the forbidden words are checked.
      cases->push_back({std::string(scene.scene) + ", key " + std::to_string(k.gruppo) + " " +
                            std::to_string(k.sottogruppo) + " " + std::to_string(k.sezione),
                        [k, &scene] { return k.render(scene.columns); }, k.gruppo, k.sottogruppo, k.sezione,
                        nullptr, scene.never});
    }
  }
}

// The contract and coach keys that name a contract's length, for one season
// and for three.
void AddLengthKeys(std::vector<SentenceCase>* cases) {
  struct LengthKey {
    int gruppo, sottogruppo, sezione;
    std::function<std::unique_ptr<NewsItem>(int)> render;
  };
  // CoachNews takes the section first, so key 5 1 3 is written CoachNews(3, 1, y).
  const LengthKey keys[] = {
      {2, 1, 1, [](int y) { return ContractNews(1, y, 1, false); }},
      {2, 100, 1, [](int y) { return ContractNews(100, y, 1, false); }},
      {2, 100, 2, [](int y) { return ContractNews(100, y, 1, true); }},
      {2, 100, 3, [](int y) { return ContractNews(100, y, 2, true); }},
      {5, 2, 2, [](int y) { return CoachNews(2, 2, y); }},
      {5, 1, 3, [](int y) { return CoachNews(3, 1, y); }},
      {5, 2, 3, [](int y) { return CoachNews(3, 2, y); }},
      {5, 0, 9, [](int y) { return CoachNews(9, 0, y); }},
      {5, 0, 10, [](int y) { return CoachNews(10, 0, y); }},
  };
  // One season and three cover the singular and the plural; with nine keys this makes 18 cases.
  for (const int years : {1, 3}) {
    for (const LengthKey& k : keys) {
      cases->push_back({std::to_string(years) + " seasons, key " + std::to_string(k.gruppo) + " " +
                            std::to_string(k.sottogruppo) + " " + std::to_string(k.sezione),
                        [k, years] { return k.render(years); }, k.gruppo, k.sottogruppo, k.sezione, nullptr,
                        kLengthWords});
    }
  }
}

// The order matters, because the cases share one deal row and nothing resets it between them. The
// first four do not set RIC1 or RIC2 and rely on SetUp's 101 and 102, so a case that changes those
// columns must come after them or put them back.
std::vector<SentenceCase> Cases() {
  std::vector<SentenceCase> cases = {
      {"money alone, refused as players would be",
       [] { return PostDeal("OFF1=0,OFFSoldi=400000,Progresso=6"); }, 1, 9, 16,
       "L'Olimpia ha detto no all'offerta della Virtus: per Paolo Neri e Marco Verdi non bastano € 400.000, "
       "e la trattativa si chiude qui.",
       kPlayersWords},
      {"a player offered and refused",
       [] { return PostDeal("OFF1=103,OFFSoldi=0,Progresso=6"); },
       1,
       9,
       6,
       "L'Olimpia ha detto no all'offerta della Virtus: per Paolo Neri e Marco Verdi la società non vuole "
       "quanto le è stato proposto in cambio (Andrea Gialli).",
       {"le contropartite", "i giocatori inseriti"}},
      {"money alone, refused in a meeting",
       [] { return ReplyToDeal("OFF1=0,OFFSoldi=400000,Progresso=2", TransferAnswerPlayersUnwanted); }, 11,
       12, 2,
       "Con tutto il rispetto, signor Rossi, € 400.000 non bastano: per Paolo Neri e Marco Verdi ci vuole "
       "ben altro.",
       kPlayersWords},
      {"the bidder withdraws from an exchange",
       [] { return PostDeal("OFF1=103,OFFSoldi=200000,Progresso=94"); },
       1,
       94,
       1,
       "La Virtus ci ha ripensato e tiene per sé quanto aveva messo sul piatto (Andrea Gialli e € 200.000): "
       "l'Olimpia si tiene Paolo Neri e Marco Verdi e l'affare non si farà.",
       {"i suoi giocatori"}},
      {"the bidder withdraws an offer of money alone",
       [] { return PostDeal("RIC2=0,OFF1=0,OFFSoldi=400000,Progresso=94"); },
       1,
       94,
       1,
       "La Virtus ci ha ripensato e tiene per sé quanto aveva messo sul piatto (€ 400.000): l'Olimpia si "
       "tiene Paolo Neri e l'affare non si farà.",
       {"con € 400.000"}},
      {"one player sold for money, carried out",
       [] { return PostDeal("RIC2=0,OFF1=0,OFFSoldi=400000,Progresso=100"); },
       1,
       100,
       1,
       "Operazione conclusa: il trasferimento di Paolo Neri alla Virtus è stato perfezionato. In cambio "
       "l'Olimpia riceve € 400.000.",
       {"i nuovi arrivi", "accoglie"}},
      {"one player agreed for money",
       [] { return PostDeal("RIC2=0,OFF1=0,OFFSoldi=400000,Progresso=50"); },
       1,
       50,
       1,
       "Fumata bianca: la Virtus e l'Olimpia hanno trovato l'accordo per il trasferimento di Paolo Neri in "
       "cambio "
       "di € 400.000. Ora resta da trovare l'intesa economica con chi cambia maglia.",
       {"rispettivi", "contratti individuali", "i giocatori", "sugli ingaggi"}},
      {"a bid the manager must answer",
       [] {
         // The roles are reversed: the Olimpia bids for a player of the manager's own club. The
         // reader is the one who must answer, so texts that tell him to wait for a reply are
         // forbidden. This leaves the clubs swapped in the row, and the next scene has to set them
         // again.
         return PostDeal("Mittente=2,Destinatario=1,RIC1=103,RIC2=0,OFF1=0,OFFSoldi=400000,Progresso=1");
       },
       1,
       1,
       1,
       "Colpo in vista per l'Olimpia: la società ha messo nero su bianco la sua offerta per Andrea Gialli, "
       "offrendo alla Virtus € 400.000. Ora è la Virtus a dover rispondere.",
       {"arriverà la risposta", "la risposta spetta alla dirigenza"}},
      {"a meeting on players whose names begin with A and E",
       [] {
         // Andrea and Enzo are asked for together so that both "ad" and "ed" are needed before a
         // vowel. The leading spaces in the forbidden words limit the match to the bare "a" and
         // "e".
         return ReplyToDeal("Mittente=1,Destinatario=2,RIC1=103,RIC2=105,OFF1=0,OFFSoldi=400000,Progresso=2",
                            0);
       },
       11,
       0,
       1,
       "Buongiorno, Mario Rossi. Sono Carlo Ferri dell'Olimpia. So che è interessato ad Andrea Gialli ed "
       "Enzo "
       "Viola: ascoltiamo volentieri la sua proposta.",
       {" a Andrea", " e Enzo"}},
      {"a contract of one season agreed", [] { return ContractNews(100, 1, 1, false); }, 2, 100, 1,
       "Andrea Gialli ha accettato la proposta dell'Olimpia: un contratto di una stagione da € 250.000 "
       "l'anno. "
       "Ora manca solo il via libera definitivo all'operazione.",
       kLengthWords},
      {"a new contract of three seasons offered to the manager", [] { return CoachNews(10, 0, 3); }, 5, 0, 10,
       "Egregio Mario Rossi, soddisfatta del lavoro svolto, la dirigenza della Virtus le propone il rinnovo "
       "alle "
       "seguenti condizioni: un contratto di tre stagioni da € 300.000 l'anno. Attendiamo una sua risposta.",
       kLengthWords},
      {"the agent asks for one season",
       [] {
         return AgentSays({0, 1, 0, false, false});
       },
       10, 0, 1,
       "Buongiorno. Sono il procuratore di Paolo Neri. Il mio assistito chiede di essere il sesto uomo della "
       "squadra, uno stipendio di 250.000 Euro a stagione e un contratto di una stagione.",
       kYearsWords},
      {"the agent asks for three seasons and the clause",
       [] {
         return AgentSays({0, 3, 0, true, false});
       },
       10, 0, 1,
       "Veniamo subito al punto. Per firmare con la Virtus, Paolo Neri vuole essere il sesto uomo della "
       "squadra, "
       "250.000 Euro l'anno e un accordo di tre stagioni, più la clausola 'USA Escape'.",
       kYearsWords},
      {"the agent, with other offers",
       [] {
         return AgentSays({0, 4, 0, false, true});
       },
       10, 0, 2,
       "Il mio assistito è molto richiesto in questo momento. Le sue condizioni sono queste: essere il sesto "
       "uomo "
       "della squadra, 250.000 Euro l'anno e un contratto di quattro stagioni. Valuteremo tutte le proposte "
       "con "
       "attenzione.",
       kYearsWords},
      {"the length objected to",
       [] {
         // Asked and offered lengths differ, three against one, because this text quotes both and
         // would otherwise not show them swapped.
         return AgentSays({30, 3, 1, false, false});
       },
       10, 30, 1,
       "Sulla durata siamo lontani: voi offrite un contratto di una stagione, noi ne chiediamo uno di tre "
       "stagioni. Su questo punto dobbiamo trovare un'intesa.",
       kYearsWords},
      {"the player accepts",
       [] {
         return AgentSays({100, 2, 2, false, false});
       },
       10, 100, 1,
       "Affare fatto! Paolo Neri è felice di firmare con la Virtus: un contratto di due stagioni a 300.000 "
       "Euro a "
       "stagione. Il ruolo? Sesto uomo, come concordato.",
       kYearsWords},
      {"the manager leaves a player under contract at another club",
       [] {
         // Section 2 does not come from other offers here, as that flag is false; in this scene it
         // stands for a player still tied to another club.
         return AgentSays({93, 2, 2, false, false});
       },
       10,
       93,
       2,
       "Prendiamo atto della sua decisione. Paolo Neri resterà dov'è: il suo contratto è ancora valido.",
       {"guarder"}},
  };
  AddDealKeys(&cases);
  AddLengthKeys(&cases);
  return cases;
}

// Adds the templates, one manager and one deal to the shared test world. All the cases run inside
// a single test, so SetUp runs once for the whole list.
class NewsSentences : public NewsWorld {
 protected:
  void SetUp() override {
    // The base goes first: the templates and rows below are written through the connection it
    // prepares.
    NewsWorld::SetUp();
    std::string problem;
    // A failed ASSERT in SetUp keeps the test body from running, so a template error is reported
    // once, with its reason, and not again for every scene.
    ASSERT_TRUE(LoadNewsTemplates(g_DbConnection.db, TARVOLA_SOURCE_DIR "/data", &problem)) << problem;
    g_NumManagers = 1;
    // The starting deal: club 1 asks club 2 for 101 and 102 and offers 103 with no money, at step
    // 1. PostDeal, NoticeOfDeal and ReplyToDeal only update this row, so it must exist before any
    // case runs.
    DbExecute(
        "INSERT INTO Trattative (Id,Mittente,Destinatario,TipoTrattativa,RIC1,RIC2,OFF1,OFFSoldi,Progresso,"
        "Incontri) VALUES (" +
        std::to_string(kDeal) + ",1,2,1,101,102,103,0,1,0)");
    // Andrea Gialli on manager 1's list: his contract talk's news reach him.
    DbExecute("INSERT INTO Shortlist (IdAllenatore,IDGiocatore,Qualita) VALUES (-1,103,0)");
  }
};

TEST_F(NewsSentences, TheTalksSayWhatHappenedAsAnItalianReaderExpects) {
  for (const SentenceCase& c : Cases()) {
    SCOPED_TRACE(c.scene);
    std::unique_ptr<NewsItem> item = c.render();
    // EXPECT and not ASSERT, so a wrong key is reported and the remaining scenes still run.
    EXPECT_EQ(item->Gruppo, c.gruppo);
    EXPECT_EQ(item->Sottogruppo, c.sottogruppo);
    EXPECT_EQ(item->Sezione, c.sezione);
    // The rows are looked up by the key the item chose, not the one expected. Elemento is not
    // filtered, so subjects and bodies are both checked, and every variant is read, not just the
    // one the item picked.
    StringheRow6 rows;
    rows.Open("FROM Stringhe WHERE Lingua=1 AND Gruppo=" + std::to_string(item->Gruppo) +
              " AND Sottogruppo=" + std::to_string(item->Sottogruppo) +
              " AND Sezione=" + std::to_string(item->Sezione));
    int sentences = 0;
    for (; !rows.Eof(); rows.MoveNext()) {
      // The item still holds the values of its scene, so it can fill any variant of its key. The
      // result is converted because the expected sentences are UTF-8, and "€" or "è" would not
      // compare equal in the code page.
      const std::string text = KitCp1252ToUtf8(item->ExpandTemplate(rows.Testo, kNewsBodySize - 1));
      // Placeholders are written in square brackets, so a bracket that remains means one was not
      // filled.
      EXPECT_EQ(text.find_first_of("[]"), std::string::npos) << text;
      for (const char* word : c.never) EXPECT_EQ(text.find(word), std::string::npos) << text;
      // The whole text must be equal, not just contain the sentence.
      if (c.sentence && text == c.sentence) ++sentences;
    }
    if (c.sentence) {
      // Zero means that no variant reads this way any more; two would mean that the same text is
      // stored twice under the key.
      EXPECT_EQ(sentences, 1) << c.sentence;
    }
  }
}

}  // namespace
