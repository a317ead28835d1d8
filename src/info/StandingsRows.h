#pragma once
// The rows of a standings list, shared by the standings screen and the
// European group tables.
#include <string>
#include <vector>

class ListBox;

// The hidden cell of a row that holds the club id.
constexpr int kStandingsClubCell = 10;

// The clubs of one group in rank order. RankGroupStandings orders them; when
// it cannot (the rows do not match the format) they follow the standings query
// by points. `where` selects the group's standings rows. Empty without rows.
std::vector<int> RankedClubs(int competition, int phase, int group, const std::string& where);
// Row i of the list: (rank and) name, points, games, wins, losses, points for
// and against, average margin, the club id in the hidden cell. The club's
// standings row is the one `where` selects.
void WriteStandingsRow(ListBox* list, int row, const std::string& table, int club, const std::string& where,
                       bool withRank);
// Empties the visible cells and the hidden club cell.
void ClearStandingsRow(ListBox* list, int row);
