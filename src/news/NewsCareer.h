#pragma once
// News of people's jobs and contracts: coaches' and managers' careers, board
// decisions and the transfer-window notices (Gruppo 5), and a player's
// contract: releases, renewals, expiries (Gruppo 8).

#include "db/RecordsClubs.h"
#include "db/RecordsPlayers.h"
#include "db/RecordsStaff.h"
#include "news/NewsItem.h"
#include "news/NewsTexts.h"

class NewsCoachCareer final : public NewsItem {
 public:
  std::string ResolvePlaceholder(const std::string& token) override;
  // About the human manager in `slot`; `club` is his club or the club that
  // offers him its bench. Salary and years 0 or less show "n.a."; another
  // club of 0 is none.
  void PostForManager(int sezione, int sottogruppo, int slot, SquadreRow15& club, int salary, int years,
                      int otherClub);
  // About a coach of a computer club.
  void PostForCoach(int sezione, int sottogruppo, StaffSquadreRow33& coach, int salary, int years,
                    int otherClub);

 protected:
  void LoadData() override;
  void SetKey() override;
  void ChooseRecipients() override;

 private:
  StaffSquadreRow33* coach_ = nullptr;
  SquadreRow15* club_ = nullptr;
  int managerSlot_ = 0;
  int salary_ = 0;
  int years_ = 0;
  int otherClub_ = 0;
  char firstName_[70] = {};
  char surname_[70] = {};
  TeamNameForms forms_{};
  TeamNameForms otherForms_{};
  std::string salaryText_;
  std::string yearsText_;
  std::string lengthText_;  // "tre stagioni"
};

class NewsPlayerContract final : public NewsItem {
 public:
  std::string ResolvePlaceholder(const std::string& token) override;
  // `kind` is the Sottogruppo: 0/1 a release kept or made, 2/7/9 renewals,
  // 3/4/5 contracts ending on 30 June.
  void Post(int kind, GiocatoriRow21& player);

 protected:
  void LoadData() override;
  void SetKey() override;
  void ChooseRecipients() override;

 private:
  GiocatoriRow21* player_ = nullptr;
  SquadreRow15 club_;  // the player's club, open while the item lives
  int kind_ = 0;
  TeamNameForms forms_{};
  char firstName_[70] = {};
  char surname_[70] = {};
  std::string expiryText_;
};
