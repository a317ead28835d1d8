#pragma once
// News around a player's contract talk: the updates of its steps (Gruppo 2),
// the notices for the manager whose club must meet the player (Gruppo 102),
// and the text of the player's answer in a meeting (Gruppo 10, never posted).

#include "db/RecordsMarket.h"
#include "news/NewsItem.h"
#include "news/NewsTexts.h"

class ContractEvaluator;

class NewsContractTalks final : public NewsItem {
 public:
  std::string ResolvePlaceholder(const std::string& token) override;
  // A step of the talk; `agreed` tells a concluded talk from a lapsed one.
  void PostTalksUpdate(TrattativeContrattiSquadreRow17& talk, bool agreed);
  // A message keyed (2, code, 1) for the manager whose turn it is.
  void PostWithCode(int code, TrattativeContrattiSquadreRow17& talk);
  // The notice for the manager whose club must meet the player.
  void PostManagerNotice(TrattativeContrattiSquadreRow17& talk);

 protected:
  void LoadData() override;
  void SetKey() override;
  void ChooseRecipients() override;

 private:
  TrattativeContrattiSquadreRow17* talk_ = nullptr;
  bool agreed_ = false;
  bool keyedByCode_ = false;
  TeamNameForms club_{};
  char firstName_[70] = {};
  char surname_[70] = {};
  char salaryText_[20] = {};
  char yearsText_[7] = {};
  std::string lengthText_;  // "tre stagioni"
};

class NewsContractReply final : public NewsItem {
 public:
  std::string ResolvePlaceholder(const std::string& token) override;
  // Renders the player's answer of the meeting into g_QueryText.
  void RenderBodyText(ContractEvaluator& evaluator);

 protected:
  void LoadData() override;
  void SetKey() override;
  void ChooseRecipients() override {}

 private:
  ContractEvaluator* state_ = nullptr;
  TeamNameForms club_{};
  TeamNameForms second_{};  // never filled: its tokens give empty texts
  char firstName_[70] = {};
  char surname_[70] = {};
  std::string requestedStatus_;
  std::string requestedSalary_;
  std::string requestedYears_;
  std::string requestedLength_;  // "tre stagioni"
  std::string requestedClause_;
  std::string offeredStatus_;
  std::string offeredSalary_;
  std::string offeredYears_;
  std::string offeredLength_;
};
