/*
 * Composes three kinds of competition news: a club's result, the board's objective for the season
 * and the start of a phase. Each post operation stores the event in the item and calls
 * NewsItem::Post, which calls back ChooseRecipients, SetKey, LoadData and, for each token,
 * ResolvePlaceholder. The result and objective items keep pointers to the caller's records, so
 * those must stay valid until the post operation returns. Keys come mostly from the competition
 * number combined with the round or phase. The cup of league n has number n + 6.
 */
#include "news/NewsCompetition.h"

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "db/QueryText.h"
#include "season/SeasonGlobals.h"

// ---- Outcomes ------------------------------------------------------------

void NewsCompetitionResult::PostQualification(SquadreRow14& qualification, int competition) {
  // Only qualification_ is set and club_ stays null; that is how the later steps know to work out
  // key and recipients from this row.
  qualification_ = &qualification;
  competition_ = competition;
  Sottogruppo = 0;
  IdAssociato = competition;
  DataNews = g_CurrentDate;
  NewsItem::Post();
}

void NewsCompetitionResult::PostEuropeanEntry(SquadreRow15& club, int competition) {
  // A set club_ makes SetKey leave the key alone, so Sottogruppo and Sezione must be filled here
  // before Post.
  club_ = &club;
  competition_ = competition;
  Gruppo = NewsGroupCompetitionResult;
  Sottogruppo = 1;
  Sezione = 1;
  IdAssociato = competition;
  NewsItem::Post();
}

void NewsCompetitionResult::PostCupFinal(SquadreRow15& club, int competition, bool won, int prize) {
  club_ = &club;
  competition_ = competition;
  Gruppo = NewsGroupCompetitionResult;
  // Sezione tells winner (1) from loser (2), Sottogruppo whether a prize is named: a winner with a
  // prize is keyed 9/1, a loser without one 8/2.
  Sezione = won ? 1 : 2;
  if (prize > 0) {
    Sottogruppo = 9;
    prizeText_ = MoneyText(prize);
  } else {
    Sottogruppo = 8;
  }
  IdAssociato = competition;
  NewsItem::Post();
}

void NewsCompetitionResult::SetKey() {
  Gruppo = NewsGroupCompetitionResult;
  if (club_ != nullptr) return;
  const SquadreRow14& q = *qualification_;
  const int c = competition_;
  // Competitions 7 to 12 share the one key 0/0, whatever the row's flags say.
  if (c >= 7 && c <= 12) {
    Sottogruppo = 0;
    Sezione = 0;
    return;
  }
  int r = 0;
  if (c >= 1 && c <= 6) {
    // Competitions 1 to 6 read Qualificata and Raggiunto, those from 13 on the EU pair. Only a
    // flag of 1 counts as qualified: 0 and -1 both give Sezione 2.
    Sezione = q.Qualificata == 1 ? 1 : 2;
    r = q.Raggiunto;
  } else if (c >= 13) {
    Sezione = q.QualificataEU == 1 ? 1 : 2;
    r = q.RaggiuntoEU;
  }
  // A negative round is keyed like round 1.
  if (r < 0) r = 1;
  Sottogruppo = 0;
  if (c == 1) {
    if (q.Girone == 1) {
      // Round 5 jumps to 8, the others move up by one: round 4 gives 5.
      Sottogruppo = r == 5 ? 8 : r + 1;
    } else {
      // Outside Girone 1 it is round 4 that gives 8; a round outside 1 to 4 leaves Sottogruppo 0.
      const int bySecondDivision[5] = {0, 3, 4, 5, 8};
      if (r >= 1 && r <= 4) Sottogruppo = bySecondDivision[r];
    }
  } else if (c >= 2 && c <= 6) {
    // Round 3 gives 5, round 4 gives 8.
    Sottogruppo = r == 4 ? 8 : r + 2;
  } else if (c == 13) {
    const int byRound[5] = {0, 6, 7, 5, 8};
    if (r >= 1 && r <= 4) Sottogruppo = byRound[r];
  } else if (c == 14) {
    Sottogruppo = r == 5 ? 8 : r + 1;
  }
  // Failing in round 1 has its own Sezione 3 here. The test comes after the correction of r, so a
  // negative round counts too.
  if (((c >= 2 && c <= 6) || c == 14) && r == 1 && Sezione == 2) Sezione = 3;
}

void NewsCompetitionResult::ChooseRecipients() {
  const int c = competition_;
  ClearRecipients();
  if (club_ != nullptr) {
    ConcernedManager = UserSlotOfTeam(club_->Id);
    if (ConcernedManager > 0) TipoNews[ConcernedManager] = NewsOwnClub;
    if (c >= 7 && c <= 12) {
      for (int slot = 1; slot <= kMaxManagers; ++slot) {
        // A final of competition 9 goes to the managers of league 3, since 3 + 6 = 9.
        if (g_ManagerLeague[slot] + 6 == c) TipoNews[slot] = NewsOfInterest;
      }
    }
    return;
  }
  const SquadreRow14& q = *qualification_;
  for (int slot = 1; slot <= kMaxManagers; ++slot) {
    const int league = g_ManagerLeague[slot];
    const int group = g_ManagerGroup[slot];
    // Other managers of the league hear only of a success from round 4 on or of a failure, flag
    // -1, in round 1. Other outcomes reach just the club's own manager.
    const bool leagueNews = c == league && ((q.Raggiunto >= 4 && q.Qualificata == 1) ||
                                            (q.Raggiunto == 1 && q.Qualificata == -1));
    const bool cupNews = c == league + 6 && group == 1;
    const bool europeNews = c >= 13 && q.IdCampionato == league && q.Girone == group;
    if (leagueNews || cupNews || europeNews) TipoNews[slot] = NewsOfInterest;
  }
  // Done after the loop so that the club's own manager ends with NewsOwnClub even where the loop
  // gave him NewsOfInterest.
  ConcernedManager = UserSlotOfTeam(q.Id);
  if (ConcernedManager > 0) TipoNews[ConcernedManager] = NewsOwnClub;
}

void NewsCompetitionResult::LoadData() {
  int division = 0;
  // A club record already holds name and articles; for a qualification row the forms are loaded by
  // club id.
  if (club_ != nullptr) {
    SetTeamNameForms(&forms_, club_->Nome, club_->Articoli);
    division = club_->Girone;
  } else {
    LoadTeamNameForms(&forms_, qualification_->Id);
    division = qualification_->Girone;
  }
  competitionText_ = CompetitionText(competition_, division);
}

std::string NewsCompetitionResult::ResolvePlaceholder(const std::string& token) {
  std::string text;
  if (ResolveTeamToken(token, "S", forms_, true, &text)) return text;
  if (token == "[COMP]") return competitionText_;
  // Empty unless PostCupFinal was given a prize above 0.
  if (token == "[SOLDI]") return prizeText_;
  return token;
}

// ---- Season objectives ---------------------------------------------------

void NewsSeasonObjective::Post(bool league, SquadreRow15& club) {
  league_ = league;
  club_ = &club;
  DataNews = g_CurrentDate;
  NewsItem::Post();
}

void NewsSeasonObjective::SetKey() {
  Gruppo = NewsGroupSeasonObjective;
  Sottogruppo = club_->Obiettivo;
  // Obiettivo picks the Sottogruppo for both objectives; Sezione is the division for the league
  // one and the value of Coppe for the European one.
  Sezione = league_ ? club_->Girone : club_->Coppe;
}

void NewsSeasonObjective::ChooseRecipients() {
  ClearRecipients();
  // A club below Serie A2 plays no league: its board sets no league objective.
  if (league_ && club_->Girone != 1 && club_->Girone != 2) return;
  ConcernedManager = UserSlotOfTeam(club_->Id);
  if (ConcernedManager > 0) TipoNews[ConcernedManager] = NewsOwnClub;
}

void NewsSeasonObjective::LoadData() {
  // ConcernedManager was set by ChooseRecipients, which Post runs earlier. Without a manager's
  // slot the names stay empty.
  if (ConcernedManager >= 1 && ConcernedManager <= kMaxManagers) {
    CopyText(firstName_, g_ManagerName[ConcernedManager]);
    CopyText(surname_, g_ManagerName[ConcernedManager]);
  }
  SetTeamNameForms(&forms_, club_->Nome, club_->Articoli);
}

std::string NewsSeasonObjective::ResolvePlaceholder(const std::string& token) {
  std::string text;
  if (ResolveTeamToken(token, "S", forms_, true, &text)) return text;
  if (token == "[Pnome]") return firstName_;
  if (token == "[Pcognome]") return surname_;
  return token;
}

// ---- Phase starts --------------------------------------------------------

void NewsCompetitionDraw::Post(int club, int competition, int phase, int group, int /*bracketSlot*/,
                               const int opponents[kDrawOpponents]) {
  club_ = club;
  competition_ = competition;
  phase_ = phase;
  group_ = group;
  for (int k = 0; k < kDrawOpponents; ++k) opponents_[k] = opponents[k];
  IdAssociato = competition;
  NewsItem::Post();
}

void NewsCompetitionDraw::SetKey() {
  const int c = competition_;
  const int p = phase_;
  Gruppo = NewsGroupCompetitionDraw;
  Sezione = 1;
  Sottogruppo = 0;
  if (c == 1) {
    Sottogruppo = p;
  } else if (c >= 2 && c <= 6) {
    // Phase 1 stays 1 and later phases move up by one, so phase 2 gives 3.
    Sottogruppo = p == 1 ? 1 : p + 1;
  } else if (c >= 7 && c <= 12) {
    Sottogruppo = p + 2;
  } else if (c == 13) {
    // Phases 1 to 3 give 6 to 8, phase 4 gives 5.
    Sottogruppo = p == 4 ? 5 : p + 5;
  } else if (c == 14) {
    // The keys follow no sum, hence the table: phase 1 gives 6, phase 2 gives 2. A phase outside 1
    // to 4 leaves 0.
    const int byPhase[5] = {0, 6, 2, 3, 8};
    if (p >= 1 && p <= 4) Sottogruppo = byPhase[p];
  }
}

void NewsCompetitionDraw::ChooseRecipients() {
  ClearRecipients();
  ConcernedManager = UserSlotOfTeam(club_);
  if (ConcernedManager > 0) {
    TipoNews[ConcernedManager] = NewsOwnClub;
    Idform[ConcernedManager] = NewsFormDraw;
  }
}

void NewsCompetitionDraw::LoadData() {
  LoadTeamNameForms(&forms_, club_);
  competitionText_ = CompetitionText(competition_, group_ == 1 ? 1 : 2);
  int count = 0;
  for (int id : opponents_) count += id != 0 ? 1 : 0;
  opponentsText_.clear();
  // A single opponent is named with its article, and only here is opponentForms_ filled. Its id is
  // read from element 0, which is why opponents must be given from the first element on.
  if (count == 1) {
    LoadTeamNameForms(&opponentForms_, opponents_[0]);
    std::string article = opponentForms_.article;
    // std::tolower needs a value in the unsigned char range; an accented letter in a signed char
    // would be negative.
    for (char& ch : article) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    opponentsText_ = article + opponentForms_.name;
    return;
  }
  SquadreRow15 clubs;
  BaseQueryText(7);
  // Unused elements are 0 and drop out through Id>0, so all eight places can always be listed.
  clubs.Open(AppendQueryText("%s WHERE Id>0 AND Id IN (%d,%d,%d,%d,%d,%d,%d,%d)", opponents_[0],
                             opponents_[1], opponents_[2], opponents_[3], opponents_[4], opponents_[5],
                             opponents_[6], opponents_[7]));
  // The names in the order the opponents were given (the matchdays' order).
  std::map<int, std::string> nameOf;
  for (; !clubs.Eof(); clubs.MoveNext()) nameOf[clubs.Id] = clubs.Nome;
  std::vector<std::string> names;
  for (int id : opponents_) {
    const auto found = nameOf.find(id);
    if (found == nameOf.end()) continue;
    names.push_back(found->second);
    // Taking the entry out names a club that was given twice only once.
    nameOf.erase(found);
  }
  for (std::size_t k = 0; k < names.size(); ++k) {
    // Three names read "A, B e C", two read "A e B"; with no names the text stays empty.
    if (k > 0) opponentsText_ += k + 1 == names.size() ? " e " : ", ";
    opponentsText_ += names[k];
  }
}

std::string NewsCompetitionDraw::ResolvePlaceholder(const std::string& token) {
  std::string text;
  if (ResolveTeamToken(token, "S", forms_, true, &text)) return text;
  if (ResolveTeamToken(token, "A", opponentForms_, true, &text)) return text;
  if (token == "[COMP]") return competitionText_;
  if (token == "[AVVERSARI]") return opponentsText_;
  return token;
}
