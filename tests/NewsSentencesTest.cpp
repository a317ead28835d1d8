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
#include "news/NewsContract.h"
#include "news/NewsTransfer.h"
#include "platform/KitText.h"

namespace {

// The Virtus (club 1, manager 1) bids for the Olimpia's (club 2) Paolo Neri
// (101) and Marco Verdi (102), offering its own Andrea Gialli (103).
constexpr int kDeal = 9;

std::unique_ptr<NewsItem> PostDeal(const std::string& columns) {
  DbExecute("UPDATE Trattative SET " + columns + " WHERE Id=" + std::to_string(kDeal));
  TrattativeRow24b deal;
  BaseQueryText(2);
  deal.Open(AppendQueryText("%s WHERE Id = %i", kDeal));
  auto item = std::make_unique<NewsTransferTalks>();
  item->PostTalksUpdate(deal, 0);
  return item;
}

// The Olimpia's answer in a live meeting on the deal.
std::unique_ptr<NewsItem> ReplyToDeal(const std::string& columns, int answer) {
  DbExecute("UPDATE Trattative SET " + columns + " WHERE Id=" + std::to_string(kDeal));
  TrattativeRow24b deal;
  BaseQueryText(2);
  deal.Open(AppendQueryText("%s WHERE Id = %i", kDeal));
  TransferEvaluator evaluator;
  evaluator.PrepareMeeting(deal);
  evaluator.Answer = answer;
  auto item = std::make_unique<NewsTransferReply>();
  item->RenderBodyText(evaluator);
  return item;
}

struct Terms {
  int reply;
  int requestedYears, offeredYears;
  bool clause;
  bool otherOffers;
};

// Paolo Neri's agent in a meeting with the Virtus; he asks to be the sixth
// man for 250.000 a season, and is offered that place for 300.000.
std::unique_ptr<NewsItem> AgentSays(const Terms& t) {
  ContractEvaluator evaluator;
  BaseQueryText(5);
  evaluator.PlayerRecord.Open(AppendQueryText("%s WHERE IdGiocatore=%d", 101));
  BaseQueryText(7);
  evaluator.ClubRecord.Open(AppendQueryText("%s WHERE Id=%d", 1));
  evaluator.ReplyKind = t.reply;
  evaluator.ComparisonMode = t.otherOffers;
  evaluator.RequestedStatus = 3;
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

struct SentenceCase {
  const char* scene;
  std::function<std::unique_ptr<NewsItem>()> render;
  int gruppo, sottogruppo, sezione;
  const char* sentence;            // one body of the key, as read (UTF-8)
  std::vector<const char*> never;  // said by no subject or body of the key here
};

const std::vector<const char*> kPlayersWords = {"giocator", "contropartit", "scambio"};
const std::vector<const char*> kYearsWords = {"pari a", "stagioni di contratto", "ruolo:", ", Sesto"};

std::vector<SentenceCase> Cases() {
  return {
      {"money alone, refused as players would be",
       [] { return PostDeal("OFF1=0,OFFSoldi=400000,Progresso=6"); }, 1, 9, 16,
       "L'Olimpia ha detto no all'offerta della Virtus: per Paolo Neri e Marco Verdi non bastano € 400.000, "
       "e la "
       "società non ha nemmeno preso in considerazione la proposta.",
       kPlayersWords},
      {"a player offered and refused",
       [] { return PostDeal("OFF1=103,OFFSoldi=0,Progresso=6"); },
       1,
       9,
       6,
       "L'Olimpia ha detto no all'offerta della Virtus: le contropartite proposte per Paolo Neri e Marco "
       "Verdi "
       "(Andrea Gialli) non interessano alla società.",
       {}},
      {"money alone, refused in a meeting",
       [] { return ReplyToDeal("OFF1=0,OFFSoldi=400000,Progresso=2", TransferAnswerPlayersUnwanted); }, 11,
       12, 2,
       "Con tutto il rispetto, signor Rossi, € 400.000 non bastano: per Paolo Neri e Marco Verdi dovrà "
       "proporci "
       "qualcosa di diverso.",
       kPlayersWords},
      {"the bidder withdraws from an exchange",
       [] { return PostDeal("OFF1=103,OFFSoldi=200000,Progresso=94"); },
       1,
       94,
       1,
       "La Virtus ci ha ripensato: l'operazione Neri e Verdi non si farà. Ognuno resta con ciò che aveva: "
       "l'Olimpia con Paolo Neri e Marco Verdi, la Virtus con Andrea Gialli e € 200.000.",
       {"i suoi giocatori"}},
      {"one player agreed for money",
       [] { return PostDeal("RIC2=0,OFF1=0,OFFSoldi=400000,Progresso=50"); },
       1,
       50,
       1,
       "Fumata bianca: la Virtus e l'Olimpia hanno trovato l'accordo per il trasferimento di Paolo Neri in "
       "cambio "
       "di € 400.000. Ora resta da trovare l'intesa economica con chi cambia maglia.",
       {"rispettivi", "contratti individuali", "i giocatori"}},
      {"a bid the manager must answer",
       [] {
         return PostDeal("Mittente=2,Destinatario=1,RIC1=103,RIC2=0,OFF1=0,OFFSoldi=400000,Progresso=1");
       },
       1,
       1,
       1,
       "Colpo in vista per l'Olimpia: la società ha messo nero su bianco la sua offerta per Andrea Gialli, "
       "offrendo alla Virtus € 400.000. Ora la risposta spetta alla dirigenza della Virtus.",
       {"arriverà la risposta"}},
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
  };
}

class NewsSentences : public NewsWorld {
 protected:
  void SetUp() override {
    NewsWorld::SetUp();
    std::string problem;
    ASSERT_TRUE(LoadNewsTemplates(g_DbConnection.db, TARVOLA_SOURCE_DIR "/data", &problem)) << problem;
    g_NumManagers = 1;
    DbExecute(
        "INSERT INTO Trattative (Id,Mittente,Destinatario,TipoTrattativa,RIC1,RIC2,OFF1,OFFSoldi,Progresso,"
        "Incontri) VALUES (" +
        std::to_string(kDeal) + ",1,2,1,101,102,103,0,1,0)");
  }
};

TEST_F(NewsSentences, TheTalksSayWhatHappenedAsAnItalianReaderExpects) {
  for (const SentenceCase& c : Cases()) {
    SCOPED_TRACE(c.scene);
    std::unique_ptr<NewsItem> item = c.render();
    EXPECT_EQ(item->Gruppo, c.gruppo);
    EXPECT_EQ(item->Sottogruppo, c.sottogruppo);
    EXPECT_EQ(item->Sezione, c.sezione);
    StringheRow6 rows;
    rows.Open("FROM Stringhe WHERE Lingua=1 AND Gruppo=" + std::to_string(item->Gruppo) +
              " AND Sottogruppo=" + std::to_string(item->Sottogruppo) +
              " AND Sezione=" + std::to_string(item->Sezione));
    int sentences = 0;
    for (; !rows.Eof(); rows.MoveNext()) {
      const std::string text = KitCp1252ToUtf8(item->ExpandTemplate(rows.Testo, kNewsBodySize - 1));
      EXPECT_EQ(text.find_first_of("[]"), std::string::npos) << text;
      for (const char* word : c.never) EXPECT_EQ(text.find(word), std::string::npos) << text;
      if (text == c.sentence) ++sentences;
    }
    EXPECT_EQ(sentences, 1) << c.sentence;
  }
}

}  // namespace
