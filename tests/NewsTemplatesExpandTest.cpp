// The news templates of the generated master database through the game's
// own news kinds: every placeholder of the key table is one the posting kind
// resolves, and every subject and body variant of every key expands with no
// token left over and within the subject and body limits.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "DbTestDatabase.h"
#include "common/NewsTemplateCheck.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsNews.h"
#include "db/RecordsPlayers.h"
#include "market/ContractEvaluator.h"
#include "news/NewsCareer.h"
#include "news/NewsCompetition.h"
#include "news/NewsContract.h"
#include "news/NewsGlobals.h"
#include "news/NewsItem.h"
#include "news/NewsReports.h"
#include "news/NewsRumour.h"
#include "news/NewsTransfer.h"
#include "platform/KitFatal.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<NewsItem> MakeKind(const std::string& name) {
  static const std::map<std::string, std::function<std::unique_ptr<NewsItem>()>> kinds = {
      {"NewsTransferTalks", [] { return std::make_unique<NewsTransferTalks>(); }},
      {"NewsContractTalks", [] { return std::make_unique<NewsContractTalks>(); }},
      {"NewsScoutingReport", [] { return std::make_unique<NewsScoutingReport>(); }},
      {"NewsCompetitionResult", [] { return std::make_unique<NewsCompetitionResult>(); }},
      {"NewsCoachCareer", [] { return std::make_unique<NewsCoachCareer>(); }},
      {"NewsSeasonObjective", [] { return std::make_unique<NewsSeasonObjective>(); }},
      {"NewsFinanceReport", [] { return std::make_unique<NewsFinanceReport>(); }},
      {"NewsPlayerContract", [] { return std::make_unique<NewsPlayerContract>(); }},
      {"NewsCompetitionDraw", [] { return std::make_unique<NewsCompetitionDraw>(); }},
      {"NewsContractReply", [] { return std::make_unique<NewsContractReply>(); }},
      {"NewsTransferReply", [] { return std::make_unique<NewsTransferReply>(); }},
      {"NewsTransferRumour", [] { return std::make_unique<NewsTransferRumour>(); }},
  };
  auto it = kinds.find(name);
  return it == kinds.end() ? nullptr : it->second();
}

// Expands through a real kind: a token the kind knows becomes a fixture text
// as long as a long club or player name; one it does not know stays as
// written, brackets included.
class KindExpander final : public NewsItem {
 public:
  explicit KindExpander(NewsItem* kind) : kind_(kind) {}
  std::string ResolvePlaceholder(const std::string& token) override {
    if (kind_->ResolvePlaceholder(token) == token) return token;
    return std::string(kFixtureLength, 'x');
  }
  static constexpr std::size_t kFixtureLength = 30;

 protected:
  void LoadData() override {}
  void SetKey() override {}
  void ChooseRecipients() override {}

 private:
  NewsItem* kind_;
};

class NewsTemplatesExpand : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path master = fs::path(TARVOLA_TEST_DATA_DIR) / "001.rvk";
    if (!fs::exists(master)) GTEST_SKIP() << "no generated master at " << master;
    KitSetFatalHandler(DbThrowingFatal);
    copy_ = fs::temp_directory_path() / ("tarvola-news-master-" + std::to_string(::getpid()) + ".rvk");
    fs::copy_file(master, copy_, fs::copy_options::overwrite_existing);
    DbSetWorkingDatabasePath(copy_.string());
    DbOpenWorkingDatabase();
  }
  void TearDown() override {
    if (g_DbConnection.IsOpen()) DbCloseConnection();
    KitSetFatalHandler(nullptr);
    std::error_code ec;
    fs::remove(copy_, ec);
  }
  fs::path copy_;
};

TEST_F(NewsTemplatesExpand, EveryKeyExpandsThroughItsKind) {
  std::vector<NewsKeyEntry> keys;
  std::string problem;
  ASSERT_TRUE(ReadNewsKeyTable(TARVOLA_SOURCE_DIR "/data/news/chiavi.txt", &keys, &problem)) << problem;
  ASSERT_FALSE(keys.empty());
  int expanded = 0;
  for (const NewsKeyEntry& key : keys) {
    SCOPED_TRACE(std::to_string(key.gruppo) + " " + std::to_string(key.sottogruppo) + " " +
                 std::to_string(key.sezione));
    std::unique_ptr<NewsItem> kind = MakeKind(key.kind);
    ASSERT_NE(kind, nullptr) << key.kind;
    for (const std::string& token : key.placeholders) {
      if (token == "-") continue;
      EXPECT_NE(kind->ResolvePlaceholder(token), token) << key.kind << " does not resolve " << token;
    }
    int variants[3] = {};
    StringheRow6 rows;
    rows.Open("FROM Stringhe WHERE Lingua=1 AND Gruppo=" + std::to_string(key.gruppo) + " AND Sottogruppo=" +
              std::to_string(key.sottogruppo) + " AND Sezione=" + std::to_string(key.sezione));
    for (; !rows.Eof(); rows.MoveNext()) {
      ASSERT_TRUE(rows.Elemento == 1 || rows.Elemento == 2);
      ++variants[rows.Elemento];
      ++expanded;
      const std::size_t limit = rows.Elemento == 1 ? kNewsSubjectSize - 1 : kNewsBodySize - 1;
      KindExpander expander(kind.get());
      const std::string text = expander.ExpandTemplate(rows.Testo, 100000);
      EXPECT_EQ(text.find_first_of("[]"), std::string::npos) << rows.Testo << "\n -> " << text;
      EXPECT_LE(text.size(), limit) << rows.Testo;
    }
    EXPECT_GE(variants[1], 1) << "no subject";
    EXPECT_GE(variants[2], 1) << "no body";
  }
  // Every template row of the master belongs to a key of the table.
  StringheRow6 all;
  all.Open("FROM Stringhe");
  EXPECT_EQ(expanded, all.RecordCount());
}

// Every news a manager's club can hear of its league, its cups and its
// bench, posted on the game's own texts for a club of Serie A1, of Serie A2
// and of the level below: each reads one of the texts, and below Serie A2
// the board sets no league objective.
TEST_F(NewsTemplatesExpand, AManagersClubReadsATextInAndOutOfTheDivisions) {
  g_NumManagers = 1;
  g_Language = 1;
  g_CurrentDate = DateSerialFromParts(1, 7, 2005);
  std::snprintf(g_ManagerName[1], sizeof g_ManagerName[1], "Mario Rossi");
  for (int girone : {1, 2, 3}) {
    SCOPED_TRACE(girone);
    DbExecute("DELETE FROM News");
    // The first club of the first league's division.
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> ids;
    DbSelectAsText(
        "SELECT Id FROM Squadre WHERE IdCampionato=1 AND Girone=" + std::to_string(girone) + " ORDER BY Id",
        &names, &ids);
    ASSERT_FALSE(ids.empty());
    const int club = std::stoi(ids[0][0]);
    g_ManagerTeam[1] = club;
    g_ManagerLeague[1] = 1;
    g_ManagerGroup[1] = girone;
    DbExecute("UPDATE Squadre SET Coppe=13,Obiettivo=3,Raggiunto=-6,Qualificata=-1 WHERE Id=?", club);
    SquadreRow15 row;
    BaseQueryText(7);
    row.Open(AppendQueryText("%s WHERE Id=%d", club));
    SquadreRow14 flags;
    BaseQueryText(40);
    flags.Open(AppendQueryText("%s WHERE Id=%d", club));
    const int opponents[kDrawOpponents] = {club == 1 ? 2 : 1};
    NewsSeasonObjective().Post(true, row);
    NewsSeasonObjective().Post(false, row);
    NewsCompetitionResult().PostEuropeanEntry(row, 13);
    NewsCompetitionResult().PostCupFinal(row, 7, true, 0);
    NewsCompetitionResult().PostQualification(flags, 1);
    NewsCompetitionDraw().Post(club, 1, 1, girone, 0, opponents);
    NewsCoachCareer().PostForManager(3, 2, 1, row, 100000, 2, 0);  // a job offer for next season

    NewsRow19b news;
    news.Open("FROM News ORDER BY IdNews");
    int league = 0;
    for (; !news.Eof(); news.MoveNext()) {
      EXPECT_EQ(std::string(news.Oggetto).find("Nessuna stringa"), std::string::npos) << news.Oggetto;
      EXPECT_EQ(std::string(news.Testo).find("Nessuna stringa"), std::string::npos) << news.Testo;
      if (news.Gruppo == 6 && news.Sezione < 13) ++league;
    }
    EXPECT_EQ(league, girone <= 2 ? 1 : 0);
    EXPECT_EQ(news.RecordCount(), girone <= 2 ? 7 : 6);
  }
  g_ManagerTeam[1] = g_ManagerLeague[1] = g_ManagerGroup[1] = 0;
}

// The squad place a player's agent asks for, in each of its five forms,
// through every text of the meeting that names it: a form carries its
// article ("il sesto uomo"), so it never follows a bare preposition ("ruolo
// di il sesto uomo", "un posto da una riserva").
TEST_F(NewsTemplatesExpand, TheRequestedSquadPlaceNeverFollowsABarePreposition) {
  struct Place {
    int status;
    const char* words;
  };
  const Place kPlaces[] = {{1, "il leader"},
                           {2, "un giocatore del quintetto iniziale"},
                           {3, "il sesto uomo"},
                           {4, "una riserva"},
                           {5, "una delle giovani promesse"}};
  const std::set<std::string> kBarePrepositions = {"di", "a", "da", "in", "con", "su", "per", "tra", "fra"};
  ContractEvaluator evaluator;
  BaseQueryText(5);
  evaluator.PlayerRecord.Open(AppendQueryText("%s WHERE IdGiocatore=%d", 1));
  BaseQueryText(7);
  evaluator.ClubRecord.Open(AppendQueryText("%s WHERE Id=%d", 1));
  StringheRow6 rows;
  rows.Open("FROM Stringhe WHERE Lingua=1 AND Gruppo=10 AND Elemento=2");
  int texts = 0;
  for (; !rows.Eof(); rows.MoveNext()) {
    if (std::string(rows.Testo).find("[RICstatus]") == std::string::npos) continue;
    ++texts;
    for (const Place& place : kPlaces) {
      SCOPED_TRACE(std::string(rows.Testo) + "\n" + place.words);
      evaluator.RequestedStatus = place.status;
      NewsContractReply reply;
      reply.RenderBodyText(evaluator);  // reads the evaluator's terms
      const std::string text = reply.ExpandTemplate(rows.Testo, 100000);
      const std::size_t at = text.find(std::string(" ") + place.words);
      ASSERT_NE(at, std::string::npos) << text;
      const std::size_t wordStart = text.rfind(' ', at - 1) + 1;
      EXPECT_EQ(kBarePrepositions.count(text.substr(wordStart, at - wordStart)), 0u) << text;
    }
  }
  EXPECT_GT(texts, 0);
}

TEST(NewsTemplatesKinds, EveryKindResolvesTheTokensTheCheckAllows) {
  for (int gruppo : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 101, 102}) {
    std::unique_ptr<NewsItem> kind = MakeKind(NewsKindName(gruppo));
    ASSERT_NE(kind, nullptr) << gruppo;
    for (const std::string& token : NewsKindPlaceholders(gruppo)) {
      EXPECT_NE(kind->ResolvePlaceholder(token), token) << "Gruppo " << gruppo << ": " << token;
    }
  }
}

}  // namespace
