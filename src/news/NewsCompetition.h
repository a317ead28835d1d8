#pragma once
// Competition news: a club's outcome in a competition (Gruppo 4), the
// board's objective for the season (Gruppo 6) and the start of a competition
// phase for a manager's club (Gruppo 9).

#include "db/RecordsClubs.h"
#include "news/NewsItem.h"
#include "news/NewsTexts.h"

class NewsCompetitionResult final : public NewsItem {
 public:
  std::string ResolvePlaceholder(const std::string& token) override;
  // A club's qualification flag was set at the end of a phase.
  void PostQualification(SquadreRow14& qualification, int competition);
  // A manager's club entered in competition 13 or 14.
  void PostEuropeanEntry(SquadreRow15& club, int competition);
  // A finalist of a national cup (competition 7 to 12); a prize above 0 is named.
  void PostCupFinal(SquadreRow15& club, int competition, bool won, int prize);

 protected:
  void LoadData() override;
  void SetKey() override;
  void ChooseRecipients() override;

 private:
  SquadreRow14* qualification_ = nullptr;
  SquadreRow15* club_ = nullptr;
  int competition_ = 0;
  TeamNameForms forms_{};
  std::string competitionText_;
  std::string prizeText_;
};

class NewsSeasonObjective final : public NewsItem {
 public:
  std::string ResolvePlaceholder(const std::string& token) override;
  // The league objective (flag set) or the European one of a manager's club;
  // a club below Serie A2 gets no league objective.
  void Post(bool league, SquadreRow15& club);

 protected:
  void LoadData() override;
  void SetKey() override;
  void ChooseRecipients() override;

 private:
  SquadreRow15* club_ = nullptr;
  bool league_ = true;
  char firstName_[70] = {};
  char surname_[70] = {};
  TeamNameForms forms_{};
};

constexpr int kDrawOpponents = 8;

class NewsCompetitionDraw final : public NewsItem {
 public:
  std::string ResolvePlaceholder(const std::string& token) override;
  // A phase of `competition` starts for the club, in `group`, against up to
  // eight opponents (0 = none, given from the first element on). The
  // bracket slot is not used by the text.
  void Post(int club, int competition, int phase, int group, int bracketSlot,
            const int opponents[kDrawOpponents]);

 protected:
  void LoadData() override;
  void SetKey() override;
  void ChooseRecipients() override;

 private:
  int club_ = 0;
  int competition_ = 0;
  int phase_ = 0;
  int group_ = 0;
  int opponents_[kDrawOpponents] = {};
  TeamNameForms forms_{};
  TeamNameForms opponentForms_{};
  std::string competitionText_;
  std::string opponentsText_;
};
