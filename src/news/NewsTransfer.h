#pragma once
// News around a club-to-club transfer negotiation: the updates of its steps
// (Gruppo 1), the notices asking a manager to act (Gruppo 101), and the text
// of a computer club's answer in a live meeting (Gruppo 11, never posted).

#include "db/RecordsMarket.h"
#include "news/NewsItem.h"
#include "news/NewsTexts.h"

class TransferEvaluator;

// The club whose manager a message of `form` on `deal` waits for: the
// receiver of a bid to evaluate; the side whose turn it is to make the deal
// official (the sender once it is authorised); for a meeting, the sender when
// a manager holds it, else the receiver, but a manager's own bid (it names no
// objective) stays its sender's while no manager holds the receiver. 0 for a
// form that waits for no answer on a deal.
int ClubAnsweringDeal(int form, const TrattativeRow24b& deal);

class NewsTransferTalks final : public NewsItem {
 public:
  std::string ResolvePlaceholder(const std::string& token) override;
  // A step of the negotiation; code > 0 keys the text by it instead.
  void PostTalksUpdate(TrattativeRow24b& deal, int code);
  // The notice for the manager whose club must act at this step.
  void PostManagerNotice(TrattativeRow24b& deal);

 protected:
  void LoadData() override;
  void SetKey() override;
  void ChooseRecipients() override;

 private:
  void CopyDealPlayers();

  TrattativeRow24b* deal_ = nullptr;
  int code_ = 0;
  TeamNameForms sender_{};
  TeamNameForms receiver_{};
  DealPlayerLists players_{};
};

class NewsTransferReply final : public NewsItem {
 public:
  std::string ResolvePlaceholder(const std::string& token) override;
  // Renders the club's answer of the meeting into g_QueryText.
  void RenderBodyText(TransferEvaluator& evaluator);

 protected:
  void LoadData() override;
  void SetKey() override;
  void ChooseRecipients() override {}

 private:
  TransferEvaluator* state_ = nullptr;
  TeamNameForms managerClub_{};
  TeamNameForms otherClub_{};
  DealPlayerLists players_{};
  char counterpartFirstName_[70] = {};
  char counterpartSurname_[70] = {};
  char managerFirstName_[70] = {};
  char managerSurname_[70] = {};
};
