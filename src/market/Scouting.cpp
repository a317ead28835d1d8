// The scouts' search assignments, step by step.

#include "market/Scouting.h"

#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsPlayers.h"
#include "db/RecordsStaff.h"
#include "market/Shortlists.h"
#include "news/NewsReports.h"
#include "season/SeasonGlobals.h"
#include "shell/GameRandom.h"

namespace {

// A step ends after this many whole clubs, or after the number of free agents below, so a search
// is spread over several steps.
constexpr int kClubsPerStep = 4;
constexpr int kFreeAgentsPerStep = 25;
constexpr int kFindRating = 4;  // rated this or more: always listed
constexpr int kDaysBetweenSteps = 7;
constexpr int kSchedulingDayOffset = 22;  // the season's scheduling day, before its start

// The candidates of the next step, in the order they are rated.
void OpenCandidates(const ScoutingRow8& search, GiocatoriRow21& players) {
  BaseQueryText(5);
  if (search.TipoRicerca == ScoutFreeAgents) {
    players.Open(
        AppendQueryText("%s WHERE IdGiocatore>=%d AND IdSquadra=%d AND ruolo=%d ORDER BY Idgiocatore",
                        search.IdInizio, 0, search.Ruolo));
  } else if (search.TipoRicerca == ScoutAbroad) {
    players.Open(
        AppendQueryText("%s INNER JOIN Squadre ON Squadre.id=Giocatori.idsquadra WHERE IdSquadra>=%d "
                        "AND IdCampionato>6 AND Ruolo=%d ORDER BY Giocatori.IdSquadra",
                        search.IdInizio, search.Ruolo));
  } else {
    // Here TipoRicerca is itself the number of the league to search.
    players.Open(
        AppendQueryText("%s INNER JOIN Squadre ON Squadre.id=Giocatori.idsquadra WHERE IdSquadra>=%d "
                        "AND IdCampionato=%d AND Ruolo=%d ORDER BY Giocatori.IdSquadra",
                        search.IdInizio, search.TipoRicerca, search.Ruolo));
  }
}

double NextStepDate(double today) {
  const double next = today + kDaysBetweenSteps;
  // The day loop cuts the season's scheduling day short: no step falls on it.
  return next == SeasonStartDate(next) - kSchedulingDayOffset ? next + 1 : next;
}

}  // namespace

void RunScoutingAssignment(ScoutingRow8& search) {
  const double today = g_CurrentDate;
  StaffSquadreRow33 scout;
  BaseQueryText(4);
  scout.Open(AppendQueryText("%s WHERE Idstaff=%d", search.IdScout));
  // On its first day the assignment only posts a report; no player is rated.
  if (search.DataInizio == today) {
    NewsScoutingReport().Post(scout, search);
    return;
  }

  GiocatoriRow21 players;
  OpenCandidates(search, players);
  const bool byClub = search.TipoRicerca != ScoutFreeAgents;
  const int limit = byClub ? kClubsPerStep : kFreeAgentsPerStep;
  int unit = byClub ? players.Idsquadra : players.Idgiocatore;
  int unitsDone = 0;
  int found = 0;
  bool exhausted = players.Eof();
  while (!exhausted) {
    const int rating = ScoutRating(players, scout);
    if (rating >= kFindRating) {
      AddToShortlist(search.IdScout, players.Idgiocatore, kTopScoutGrade);
      ++found;
    } else {
      const int a = GameRand() % 100;
      const int b = GameRand() % 2000;
      // Weaker players are listed by luck. With rating 3 the bound runs from 30 to 129 out of 2000
      // values, about a 4% chance if the draws are even.
      if (b <= a + 10 * rating) {
        AddToShortlist(search.IdScout, players.Idgiocatore, rating);
        ++found;
      }
    }
    players.MoveNext();
    if (players.Eof()) {
      exhausted = true;
      break;
    }
    const int next = byClub ? players.Idsquadra : players.Idgiocatore;
    // The limit is tested only when the club changes, so a club's players are never split between
    // two steps.
    if (byClub && next == unit) continue;
    if (++unitsDone == limit) {
      // `next` is the first unit not yet rated. After four clubs the fifth one's id is stored, and
      // the next query, which uses >=, begins with it.
      search.SetField("IdInizio", next);
      search.SetField("DataProx", NextStepDate(today));
      break;
    }
    unit = next;
  }
  // Reached when the candidates run out: the search gets an end date and no next step.
  if (exhausted) {
    search.SetField("IdInizio", 0);
    search.SetField("DataProx", 0.0);
    search.SetField("DataFine", today);
  }
  search.SetField("Trovati", search.Trovati + found);
  search.Update();
  search.RefreshRow();
  NewsScoutingReport().Post(scout, search);
}

bool StartScoutingAssignment(int scoutId, int area, int role, bool recallOnly) {
  ScoutingRow8 search;
  BaseQueryText(3);
  search.Open(AppendQueryText("%s WHERE IdScout=%d", scoutId));
  // The old assignment goes together with the players it listed, so a scout's new search starts
  // from an empty shortlist.
  if (!search.Eof()) ClearScoutShortlist(search);
  // A recall never gives a new assignment, also to a scout who had none.
  if (recallOnly) return true;
  search.AddNew();
  search.SetField("IdScout", scoutId);
  search.SetField("TipoRicerca", area);
  search.SetField("Ruolo", role);
  search.SetField("IdInizio", 0);
  // It begins tomorrow, the day RunScoutingAssignment only reports on; the first step follows 4 to
  // 8 days from today.
  search.SetField("DataInizio", g_CurrentDate + 1);
  search.SetField("DataProx", g_CurrentDate + 4 + GameRand() % 5);
  search.SetField("DataFine", 0.0);
  search.SetField("Trovati", 0);
  search.Update();
  return true;
}

// The row must stand on an assignment. Its scout id is used for the shortlist before the row
// itself is deleted.
void ClearScoutShortlist(ScoutingRow8& search) {
  DbExecute("DELETE FROM Shortlist WHERE Idallenatore=?", search.IdScout);
  search.Delete();
}
