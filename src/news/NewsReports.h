#pragma once
// Reports to a manager about his own staff's and club's work: a scout's
// search (Gruppo 3) and the accounts, budgets and board letters (Gruppo 7).

#include "db/RecordsFinance.h"
#include "db/RecordsMarket.h"
#include "db/RecordsStaff.h"
#include "news/NewsItem.h"
#include "news/NewsTexts.h"

class NewsScoutingReport final : public NewsItem {
 public:
  std::string ResolvePlaceholder(const std::string& token) override;
  // The search of `scout` starts, goes on or ends (by the row's dates).
  void Post(StaffSquadreRow33& scout, ScoutingRow8& search);

 protected:
  void LoadData() override;
  void SetKey() override;
  void ChooseRecipients() override;

 private:
  StaffSquadreRow33* scout_ = nullptr;
  ScoutingRow8* search_ = nullptr;
  char firstName_[70] = {};
  char surname_[70] = {};
  std::string roleText_;
  std::string areaText_;
  std::string poolText_;
  std::string foundText_;
};

// The kinds of finance report (the Sottogruppo).
enum FinanceReportKind {
  FinanceReportMonth = 1,   // the previous month's accounts
  FinanceReportSeason = 2,  // the season just ended
  FinanceReportBudget = 8,  // the season budget (also 9)
};

class NewsFinanceReport final : public NewsItem {
 public:
  std::string ResolvePlaceholder(const std::string& token) override;
  // `president` is the club's president for the board letters (kinds 3 to
  // 7), or null.
  void Post(int kind, FinanzeRow23& accounts, StaffSquadreRow33* president);
  // The season budget (kinds 8 and 9), with the wage bill it counts as
  // committed.
  void PostBudget(int kind, FinanzeRow23& accounts, long long committedWages);

 protected:
  void LoadData() override;
  void SetKey() override;
  void ChooseRecipients() override;

 private:
  long long SeasonResult() const;

  FinanzeRow23* accounts_ = nullptr;
  StaffSquadreRow33* president_ = nullptr;
  int kind_ = 0;
  TeamNameForms forms_{};
  char firstName_[70] = {};
  char surname_[70] = {};
  std::string amountText_;
  std::string budgetText_;
  std::string availableText_;
  std::string wagesText_;
  std::string periodText_;
};
