// The coaches' and scouts' grades, the head coaches' yearly lists and the
// small edits of any list.

#include "market/Shortlists.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "db/DbConnection.h"
#include "db/QueryText.h"
#include "db/RecordsMarket.h"
#include "shell/GameRandom.h"
#include "shell/WaitBox.h"

namespace {

constexpr int kCoachPicks = 15;            // players a coach lists besides his pupils
constexpr int kCoachMinRating = 5;         // the lowest grade a coach lists
constexpr int kWellKnownRating = 80;       // every coach knows players above it
constexpr int kYoungPlayerIdLimit = 8000;  // ids from here are the generated youngsters

// Appends entries to Shortlist through a query that selects no row.
class ShortlistAppender {
 public:
  ShortlistAppender() {
    BaseQueryText(6);
    rows_.Open(AppendQueryText("%s WHERE IDGiocatore<0"));
  }
  void Add(int owner, int player, int grade) {
    rows_.AddNew();
    rows_.SetField("IdAllenatore", owner);
    rows_.SetField("IDGiocatore", player);
    rows_.SetField("Qualita", grade);
    rows_.Update();
  }

 private:
  ShortlistRow3 rows_;
};

void AddPupils(const StaffSquadreRow33& coach, ShortlistAppender& list) {
  // The pupils go in as parameters: one statement serves every coach with as
  // many pupils.
  DbValue pupils[3];
  std::size_t count = 0;
  std::string marks;
  for (int pupil : {coach.Pupillo1, coach.Pupillo2, coach.Pupillo3}) {
    if (pupil == 0) continue;
    pupils[count++] = DbMakeValue(pupil);
    marks += marks.empty() ? "?" : ",?";
  }
  if (count == 0) return;
  GiocatoriRow21 players;
  BaseQueryText(5);
  players.OpenWithParams(AppendQueryText("%s WHERE IdGiocatore IN (%s)", marks.c_str()), pupils, count);
  for (; !players.Eof(); players.MoveNext()) list.Add(coach.IDStaff, players.Idgiocatore, kPupilGrade);
}

// The players a coach may list, strongest first, and the part of them a
// coach of a club of financial grade `gradofin` looks at, in the same order.
// The players are read once per run, since the coaches only add to Shortlist
// meanwhile; a band points into them.
class CoachBands {
 public:
  using Band = std::vector<const GiocatoriRow21Fields*>;

  const Band& For(int gradofin) {
    auto found = bands_.find(gradofin);
    if (found != bands_.end()) return found->second;
    if (!read_) ReadPlayers();
    Band& band = bands_[gradofin];
    const int top = (21 - gradofin) * 5;
    for (const GiocatoriRow21Fields& player : players_) {
      if (player.Generale > top - 40 && player.Generale < top) band.push_back(&player);
    }
    return band;
  }

 private:
  void ReadPlayers() {
    GiocatoriRow21 players;
    BaseQueryText(5);
    players.Open(AppendQueryText("%s WHERE IdGiocatore<%d ORDER BY Generale Desc,Potenziale Desc",
                                 kYoungPlayerIdLimit));
    players_.reserve(players.RecordCount());
    for (; !players.Eof(); players.MoveNext()) players_.push_back(players);
    read_ = true;
  }

  bool read_ = false;
  std::vector<GiocatoriRow21Fields> players_;
  std::map<int, Band> bands_;
};

void AddCoachPicks(const StaffSquadreRow33& coach, const CoachBands::Band& band, ShortlistAppender& list) {
  int picked = 0;
  for (const GiocatoriRow21Fields* candidate : band) {
    const GiocatoriRow21Fields& player = *candidate;
    if (picked == kCoachPicks) break;
    const int p = GameRand() % 100 + 10;
    const bool known =
        player.Generale > kWellKnownRating || player.Nazione == coach.Nazione || p < coach.Conoscenza;
    if (!known) continue;
    const int rating = ScoutRating(player, coach);
    if (rating < kCoachMinRating) continue;
    list.Add(coach.IDStaff, player.Idgiocatore, std::min(kTopScoutGrade, rating + GameRand() % 4 - 2));
    ++picked;
  }
}

}  // namespace

int ScoutRating(const GiocatoriRow21Fields& player, const StaffSquadreRow33Fields& rater) {
  const int talent = player.Potenziale >= 10 ? rater.TalentScouting * player.Potenziale / 100
                                             : (150 - rater.TalentScouting) * (20 - player.Potenziale) / 100;
  int judgement = player.Generale >= 75 ? rater.Valutazione * (player.Generale - 50) / 100
                                        : (150 - rater.Valutazione) * (100 - player.Generale) / 100;
  judgement = std::min(judgement, 49);
  int r = (judgement * 10) / 20 + (talent * 30) / 20;
  if (player.Nazione == rater.Nazione && player.Nazione > 10) r += 10;
  r += GameRand() % 10 - 5;
  const int wanted = std::abs((20 - rater.Gradofin) * 5 - player.Generale);
  if (wanted < 10) {
    r += 5;
  } else if (wanted < 20) {
    r -= 5;
  }
  return r / 10 + GameRand() % 2;
}

void FillCoachShortlists(int coachId) {
  GameSeedFromClock();
  StaffSquadreRow33 coaches;
  BaseQueryText(4);
  if (coachId == 0) {
    coaches.Open(AppendQueryText("%s WHERE IdStaff>0 AND Ruolo=1 AND Squadra>0 ORDER BY IdStaff"));
  } else {
    coaches.Open(AppendQueryText("%s WHERE Idstaff=%d", coachId));
  }
  ShortlistAppender list;
  CoachBands bands;
  for (; !coaches.Eof(); coaches.MoveNext()) {
    TickWaitBox();
    AddPupils(coaches, list);
    AddCoachPicks(coaches, bands.For(coaches.Gradofin), list);
  }
}

void AddToShortlist(int owner, int player, int grade) {
  ShortlistAppender list;
  list.Add(owner, player, grade);
}

void RemoveFromShortlist(int owner, int player, bool negativeOnly) {
  DbExecute("DELETE FROM Shortlist WHERE IDAllenatore=? AND IDgiocatore=? AND Qualita<=?", owner, player,
            negativeOnly ? -1 : kTopScoutGrade);
}
