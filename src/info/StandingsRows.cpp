/*
 * Turns standings queries into a ranked list of club ids and into the text cells of a list box.
 * RankedClubs settles which clubs appear and in what order. The caller then writes one row per
 * club with WriteStandingsRow and blanks the rest with ClearStandingsRow. The club id travels with
 * each row in a cell beyond the visible ones, so a click can be traced back to a club.
 */
#include "info/StandingsRows.h"

#include <cstdio>

#include "db/RecordsStandings.h"
#include "info/LeagueBracket.h"
#include "season/SeasonSql.h"
#include "season/Standings.h"
#include "shell/gui/ListBox.h"

namespace {
constexpr int kVisibleCells = 8;

void SetCell(ListBox* list, int row, int column, const std::string& text) {
  std::snprintf(list->cells[row][column], kListBoxCellSize, "%s", text.c_str());
}
}  // namespace

std::vector<int> RankedClubs(int competition, int phase, int group, const std::string& where) {
  std::vector<int> byPoints;
  ClaRow6 rows;
  rows.Open(SeasonSql("SELECT NSquadra, Punti, PF, PS, Girone, Giocate FROM %s WHERE %s ORDER BY Punti DESC",
                      StandingsTable(competition).c_str(), where.c_str()));
  for (; !rows.Eof(); rows.MoveNext()) byPoints.push_back(rows.NSquadra);
  if (byPoints.empty()) return byPoints;
  // A league reads row 0 whichever series is asked for, while a cup group n reads row n - 1.
  const int rowIndex = IsLeague(competition) ? 0 : group - 1;
  if (RankGroupStandings(competition, phase, group) != 1 || rowIndex < 0 || rowIndex >= kStandingsGroups)
    return byPoints;
  // RankGroupStandings has just filled g_StandingsOrder, so it must run before this copy. The
  // number of rows found sets the length.
  std::vector<int> ranked;
  for (int i = 0; i < static_cast<int>(byPoints.size()) && i < kStandingsClubs; ++i)
    ranked.push_back(g_StandingsOrder[rowIndex][i]);
  return ranked;
}

void WriteStandingsRow(ListBox* list, int row, const std::string& table, int club, const std::string& where,
                       bool withRank) {
  ClaRow6 standing;
  standing.Open(SeasonSql("SELECT NSquadra, Punti, PF, PS, Girone, Giocate FROM %s WHERE %s", table.c_str(),
                          where.c_str()));
  if (standing.Eof()) {
    ClearStandingsRow(list, row);
    return;
  }
  const std::string name = ClubName(club);
  // A win gives two points and a loss none: 24 points from 20 games are 12 wins and 8 losses.
  const int wins = standing.Punti / 2;
  // Integer division drops the fraction, and a club without games gets 0 instead of a division by
  // zero.
  const int margin = standing.Giocate != 0 ? (standing.PF - standing.PS) / standing.Giocate : 0;
  SetCell(list, row, 0, withRank ? SeasonSql("%d. %s", row + 1, name.c_str()) : name);
  SetCell(list, row, 1, std::to_string(standing.Punti));
  SetCell(list, row, 2, std::to_string(standing.Giocate));
  SetCell(list, row, 3, std::to_string(wins));
  SetCell(list, row, 4, std::to_string(standing.Giocate - wins));
  SetCell(list, row, 5, std::to_string(standing.PF));
  SetCell(list, row, 6, std::to_string(standing.PS));
  SetCell(list, row, 7, std::to_string(margin));
  SetCell(list, row, kStandingsClubCell, std::to_string(standing.NSquadra));
}

void ClearStandingsRow(ListBox* list, int row) {
  for (int c = 0; c < kVisibleCells; ++c) list->cells[row][c][0] = '\0';
  list->cells[row][kStandingsClubCell][0] = '\0';
}
