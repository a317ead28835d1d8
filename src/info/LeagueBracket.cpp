// The bracket walk shared by the calendar screen and the European cups screen.

#include "info/LeagueBracket.h"

#include "db/RecordsClubs.h"
#include "db/RecordsFixtures.h"
#include "season/SeasonSql.h"
#include "shell/gui/IconStrip.h"
#include "shell/gui/Label.h"

namespace {

// The slot (Griglia) of the team's series in the phase, or -1 when it played none.
int PreviousSlot(const BracketLayout& layout, int phase, int team) {
  // Game 1 stands for the whole series, so one row is enough to read the slot; the team may be on
  // either side of it.
  CalRow9 row;
  const std::string girone = layout.girone >= 0 ? SeasonSql("Girone = %d AND ", layout.girone) : "";
  row.Open(
      SeasonSql("SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, Situazione FROM %s "
                "WHERE %sFase = %d AND NGiornata = 1 AND (Casa=%d OR Fuori=%d)",
                layout.calendar.c_str(), girone.c_str(), phase, team, team));
  return row.Eof() ? -1 : row.Griglia;
}

// Situazione reads as two digits, home wins then away wins: 31 is won by the home team, and 3,
// that is 0-3, by the away team. Other values leave the series undecided and give 0.
int ThreeWinsWinner(int home, int away, int situation) {
  switch (situation) {
    case 30:
    case 31:
    case 32:
      return home;
    case 3:
    case 13:
    case 23:
      return away;
    default:
      return 0;
  }
}

}  // namespace

std::string ClubName(int club) {
  if (club <= 0) return "";
  SquadreRow3d team;
  team.Open(SeasonSql("SELECT IdCalendario, Nome, Id FROM Squadre WHERE Id=%d", club));
  return team.Eof() ? "" : team.Nome;
}

// FillBracketLabels uses the result as a flag frame, so a missing row and a nation below 1 both
// fall back to 1.
int ClubNation(int club) {
  SquadreRow3c team;
  team.Open(SeasonSql("SELECT IdCampionato, Nome, Id FROM Squadre WHERE Id=%d", club));
  return team.Eof() || team.IdCampionato < 1 ? 1 : team.IdCampionato;
}

// Depends on the order of the query: the rows of a series must lie together and those of the
// highest phase must come last, because the winner is read from the last row seen.
BracketView WalkBracket(const BracketLayout& layout) {
  BracketView view;
  CalRow9 row;
  row.Open(
      SeasonSql("SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, Situazione FROM %s "
                "WHERE %s ORDER BY Fase, Griglia, Ngiornata",
                layout.calendar.c_str(), layout.rowsWhere.c_str()));
  int lastGrid = 0, lastPhase = 0;
  bool swapped = false;
  int lastHome = 0, lastAway = 0, lastHomePoints = 0, lastAwayPoints = 0, lastSituation = 0;
  for (; !row.Eof(); row.MoveNext()) {
    // The empty check opens the first series even if its slot and phase equal the starting zeros.
    if (view.series.empty() || row.Griglia != lastGrid || row.Fase != lastPhase) {
      BracketSeries series;
      series.phase = row.Fase;
      series.top = row.Casa;
      series.bottom = row.Fuori;
      swapped = false;
      // The slots of the previous phase decide who is drawn on top: a home team from slot 5 and an
      // away team from slot 4 are swapped. If either lookup gives -1, the home team of the first
      // row stays on top.
      if (row.Fase >= layout.swapFromPhase) {
        const int homeSlot = PreviousSlot(layout, row.Fase - 1, row.Casa);
        const int awaySlot = PreviousSlot(layout, row.Fase - 1, row.Fuori);
        if (homeSlot >= 0 && awaySlot >= 0 && homeSlot > awaySlot) {
          swapped = true;
          std::swap(series.top, series.bottom);
        }
      }
      view.series.push_back(series);
      lastGrid = row.Griglia;
      lastPhase = row.Fase;
    }
    // Zero home points mark a game not yet played, which adds nothing to the results.
    if (row.PtCasa > 0) {
      // Odd games are played at the home of the series' first game.
      const bool homeOnTop = (row.Ngiornata % 2 == 1) != swapped;
      // In game 2 of an unswapped series the bottom team is at home, so PtCasa 77 and PtFuori 79
      // are written as "79-77 ". In a swapped series the odd games are turned round instead.
      const int top = homeOnTop ? row.PtCasa : row.PtFuori;
      const int bottom = homeOnTop ? row.PtFuori : row.PtCasa;
      view.series.back().results += SeasonSql("%d-%d ", top, bottom);
    }
    lastHome = row.Casa;
    lastAway = row.Fuori;
    lastHomePoints = row.PtCasa;
    lastAwayPoints = row.PtFuori;
    lastSituation = row.Situazione;
  }
  // Phases ascend, so a last phase other than finalPhase means that the final has no rows yet, and
  // the winner stays 0.
  if (view.series.empty() || lastPhase != layout.finalPhase) return view;
  if (layout.winnerRule == BracketWinnerThreeWins) {
    view.winner = ThreeWinsWinner(lastHome, lastAway, lastSituation);
  } else if (lastHomePoints > 0) {
    // An unplayed final names nobody.
    view.winner = lastHomePoints > lastAwayPoints ? lastHome : lastAway;
  }
  return view;
}

void FillBracketLabels(const BracketLayout& layout, const BracketView& view,
                       const std::function<Label*(int)>& labelAt, IconStrip* flags) {
  auto setText = [&](int index, const std::string& text) {
    if (Label* label = labelAt(index)) label->text = text;
  };
  // The nation's number is itself the frame. A missing strip or an icon outside it is ignored.
  auto setFlag = [&](int icon, int club) {
    if (!flags || icon < 0 || icon >= flags->iconCount) return;
    flags->iconFrame[icon] = ClubNation(club);
    flags->iconVisible[icon] = true;
  };
  auto hideFlag = [&](int icon) {
    if (flags && icon >= 0 && icon < flags->iconCount) flags->iconVisible[icon] = false;
  };
  const int count = static_cast<int>(view.series.size());
  for (int k = 0; k < count; ++k) {
    const BracketSeries& series = view.series[k];
    const int topLabel = layout.teamLabel + 2 * k;
    // Stops before a series would write over the winner's label or past the results. With
    // teamLabel 10 and winnerLabel 24, series 0 to 6 fit and series 7 ends the loop.
    if (topLabel + 1 >= layout.winnerLabel || layout.resultLabel + k > layout.lastResultLabel) break;
    setText(topLabel, ClubName(series.top));
    setText(topLabel + 1, ClubName(series.bottom));
    setText(layout.resultLabel + k, series.results);
    if (layout.teamFlag >= 0) {
      setFlag(layout.teamFlag + 2 * k, series.top);
      setFlag(layout.teamFlag + 2 * k + 1, series.bottom);
    }
  }
  // Label and flag share one offset: label teamLabel + 5 goes with icon teamFlag + 5.
  for (int index = layout.teamLabel + 2 * count; index < layout.winnerLabel; ++index) {
    setText(index, "");
    if (layout.teamFlag >= 0) hideFlag(layout.teamFlag + index - layout.teamLabel);
  }
  for (int index = layout.resultLabel + count; index <= layout.lastResultLabel; ++index) setText(index, "");
  // ClubName turns winner 0 into an empty text, while the flag has to be hidden explicitly.
  setText(layout.winnerLabel, ClubName(view.winner));
  if (layout.winnerFlag >= 0) {
    if (view.winner > 0)
      setFlag(layout.winnerFlag, view.winner);
    else
      hideFlag(layout.winnerFlag);
  }
}
