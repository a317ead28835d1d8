// Screen 202: the regular-season standings of one league, ranked with the
// head-to-head tie-break; a row opens its club's team card.

#include <cstdio>
#include <string>

#include "db/Competitions.h"
#include "db/QueryText.h"
#include "db/RecordsStandings.h"
#include "info/InfoScreens.h"
#include "info/InfoWidgets.h"
#include "info/LeagueBracket.h"
#include "info/StandingsRows.h"
#include "season/SeasonSql.h"
#include "season/Standings.h"
#include "setup/SetupGlobals.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/GuiContainer.h"
#include "shell/gui/ListDrawing.h"

// The league counts from 1 and indexes kNations after subtracting 1. The series is 1 or 2 and
// doubles as the group number in the standings query.
int g_StandingsLeague = 1;
int g_StandingsSeries = 1;

namespace {

// These two numbers follow the order in which BuildStandingsScreen adds its labels, so a label
// added before or between them would shift them.
constexpr int kTitleLabel = 1;
constexpr int kNoStandingsLabel = 2;
constexpr int kStandingsRows = 18;
// The managers' badges stand between the club's name and its points.
constexpr int kMarkerX = 385;
constexpr int kNameGap = 3;
// The widest points a season gives.
constexpr char kWidestPoints[] = "00";

const char* const kNations[] = {"Campionato italiano", "Campionato spagnolo", "Campionato greco",
                                "Campionato turco",    "Campionato tedesco",  "Campionato francese"};
const char* const kLeagueItems[] = {"Italiano", "Spagnolo", "Greco", "Turco", "Tedesco", "Francese"};

// The combo alternates A1 and A2 for each league. Item 5 gives league 5 / 2 + 1 = 3 and, being
// odd, series 2: the Greek A2.
void SelectStandingsLeague() {
  const int item = g_ScreenLayer->FindComboBox(1)->selectedIndex;
  if (item < 0) return;
  g_StandingsLeague = item / 2 + 1;
  g_StandingsSeries = item % 2 == 0 ? 1 : 2;
  RefreshStandingsScreen();
}

// A club's name ends clear of its manager's badge, and any name clear of the
// points: a longer one is cut with a dot.
void FitStandingsName(ListBox* list, int row, bool badge) {
  // The name column is left-aligned, so its column position is where the text starts.
  const int left = list->x + list->textOffsetX + list->columnX[0];
  // The points column is right-aligned, so the widest points text is subtracted from its position
  // to find where the digits can begin.
  const int points =
      list->x + list->textOffsetX + list->columnX[1] - AlignedTextWidth(g_FontGood, kWidestPoints);
  // With a badge the name must end by 385 - 3 = 382; without one it may run on to just before the
  // points.
  const int right = (badge ? kMarkerX : points) - kNameGap;
  const std::string name = FitTextToWidth(g_FontGood, list->cells[row][0], right - left);
  std::snprintf(list->cells[row][0], kListBoxCellSize, "%s", name.c_str());
}

}  // namespace

// The selection is read and cleared before any early return, so a click never leaves a row
// selected. An emptied row holds no club id, atoi then gives 0 and no card opens.
void OpenTeamCardFromList() {
  ListBox* list = g_ScreenLayer->FindListBox(1);
  const int row = list->selectedRow;
  list->selectedRow = -1;
  if (row < 0 || row >= kListBoxMaxRows) return;
  const int club = std::atoi(list->cells[row][kStandingsClubCell]);
  if (club <= 0) return;
  g_InfoType = InfoTeamCard;
  g_InfoSubject = club;
}

void BuildStandingsScreen() {
  // The range check matters because the league indexes six-entry tables. A user without a team, or
  // with a league outside 1 to 6, starts on the first league's A1.
  const bool ownLeague = !CurrentUserHasNoTeam() && g_ManagerLeague[g_CurrentManager] >= 1 &&
                         g_ManagerLeague[g_CurrentManager] <= 6;
  g_StandingsLeague = ownLeague ? g_ManagerLeague[g_CurrentManager] : 1;
  g_StandingsSeries = ownLeague && g_ManagerGroup[g_CurrentManager] == 2 ? 2 : 1;

  auto* combo = new ComboBox;
  combo->LoadWithIcons(g_Screen, "Graphics/GUI/ComboBlu130x12.rvk", 520, 150, 132, 17, 12 * 17 + 1,
                       "Graphics/GUI/BCBlu.rvk", 17, "", 0, "", 0, "Graphics/loghi/Nazioni_camp.rvk", 20, 13,
                       7, 12, g_FontArial8);
  for (int n = 0; n < 6; ++n) {
    combo->AddItem((std::string(kLeagueItems[n]) + " A1").c_str(), n + 1);
    combo->AddItem((std::string(kLeagueItems[n]) + " A2").c_str(), n + 1);
  }
  // The inverse of SelectStandingsLeague: league 3, series 2 gives 2 * 2 + 1 = 5. The two formulas
  // and the order of the items above must change together.
  combo->selectedIndex = 2 * (g_StandingsLeague - 1) + (g_StandingsSeries == 2 ? 1 : 0);
  combo->callback = SelectStandingsLeague;
  g_ScreenLayer->AddComboBox(combo);

  auto* list = new ListBox;
  list->Load(g_Screen, "Graphics/GUI/BaseList471_Cla.rvk", 203, 200, 471, 18, g_FontGood);
  const int columns[] = {0, 223, 253, 283, 313, 373, 433, 463};
  for (int c = 0; c < 8; ++c) list->AddColumn(columns[c], c == 0 ? LabelAlignLeft : LabelAlignRight);
  // All 18 rows are created once with empty cells, because a refresh only rewrites the text of
  // existing rows.
  for (int r = 0; r < kStandingsRows; ++r) {
    list->AddCell(-1, "");
    for (int c = 0; c < 8; ++c) list->AddCell(c, "");
  }
  list->selectCallback = OpenTeamCardFromList;
  g_ScreenLayer->AddListBox(list);

  AddScreenLabel(248, 148, "Campionato italiano - Serie A1", g_FontHead);
  auto* flag = new ImageWidget;
  flag->Load(g_Screen, "Graphics/GUI/ImgFlags.rvk", 203, 143, 44, 33, 6);
  g_ScreenLayer->AddImage(flag);
  AddScreenLabel(340, 340, "Classifica non disponibile!", g_FontHead);
  AddManagerMarkers();
  // The refresh looks up every widget of the screen, so it has to come after all of them have been
  // added.
  RefreshStandingsScreen();
}

void RefreshStandingsScreen() {
  SetLabel(kTitleLabel, SeasonSql("%s - Serie A%d", kNations[g_StandingsLeague - 1], g_StandingsSeries));
  g_ScreenLayer->FindImage(1)->frame = g_StandingsLeague;
  IconStrip* markers = g_ScreenLayer->FindIconStrip(1);
  // All badges go dark first, so none from the previous league stays lit, even when the refresh
  // stops early for want of standings.
  for (int k = 0; k < markers->iconCount; ++k) markers->iconVisible[k] = false;
  ListBox* list = g_ScreenLayer->FindListBox(1);
  const std::string table = StandingsTable(g_StandingsLeague);
  const std::vector<int> order =
      RankedClubs(g_StandingsLeague, 1, g_StandingsSeries, SeasonSql("Girone = %d", g_StandingsSeries));
  const bool any = !order.empty();
  list->visible = any;
  ShowLabel(kNoStandingsLabel, !any);
  if (!any) return;
  // The format may name more clubs than there are ranked rows, or fewer. The smaller number keeps
  // order[row] within its bounds.
  const int n = std::min<int>(CompetitionFormat(FormatTeams, g_StandingsLeague, 1, g_StandingsSeries),
                              static_cast<int>(order.size()));
  int row = 0;
  for (; row < n && row < kStandingsRows; ++row) {
    WriteStandingsRow(list, row, table, order[row], SeasonSql("NSquadra = %d", order[row]), true);
    // The badge follows the 18-pixel row height, one pixel below the list's top at 200: row 2 puts
    // it at 201 + 36 = 237.
    ShowManagerMarkers(markers, order[row], kMarkerX, 201 + 18 * row);
    // The name is fitted after WriteStandingsRow, which puts the full rank and name in the cell,
    // so the cut covers the rank prefix too.
    FitStandingsName(list, row, UserSlotOfTeam(order[row]) > 0);
  }
  // Leftover rows lose their hidden club id as well as their text, so clicking one does not open a
  // club of the league shown before.
  for (; row < kStandingsRows; ++row) ClearStandingsRow(list, row);
}
