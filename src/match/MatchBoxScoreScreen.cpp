// Screen 1103: the live box score of one side at a time, its players and
// its totals, with a button for the other side and one back to the match.

#include <cstdio>

#include "match/LiveMatchState.h"
#include "match/MatchScreenParts.h"
#include "match/MatchScreens.h"
#include "shell/Layers.h"
#include "shell/ScreenIds.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"

// Builds a read-only table of one team's match figures and refills the same widgets when the other
// team is asked for. BuildMatchBoxScoreScreen sums the totals, creates the widgets and fills in
// team 0. ShowOtherTeamBoxScore then flips g_BoxScoreTeam and calls FillBoxScore again, which
// reads the ratings, stats and totals kept in the shared match state.
int g_BoxScoreTeam = 0;

namespace {

// Each kind of widget is numbered separately, which is why the ids below can all be 1. The back
// button has to be added before the other one to match these numbers.
enum BoxScoreButtonIds { BoxScoreButtonBack = 1, BoxScoreButtonOtherTeam = 2 };
enum BoxScoreWidgetIds {
  BoxScoreStripNations = 1,
  BoxScoreList = 1,
  BoxScoreImageFlag = 1,
  BoxScoreLabelName = 1
};

constexpr int kRowHeight = 18;
// The row just after the last player, so the list needs kMatchRosterRows + 1 rows.
constexpr int kTotalsRow = kMatchRosterRows;
constexpr int kFigures = 17;  // Punti .. Val
// The box score's figures in column order.
constexpr int kFigureColumns[kFigures] = {BoxPunti, BoxMin, BoxTLF,    BoxTLT,    BoxT2F, BoxT2T,
                                          BoxT3F,   BoxT3T, BoxRD,     BoxRO,     BoxPer, BoxRec,
                                          BoxAss,   BoxST,  BoxFalliF, BoxFalliS, BoxVal};

// Cells 0 and 1 hold name and role, so figure 0 goes to cell 2 and figure 16 to cell 18.
void FillFigures(ListBox* list, int row, const MatchStatRow& stats) {
  for (int i = 0; i < kFigures; ++i)
    std::snprintf(list->cells[row][2 + i], kListBoxCellSize, "%i", stats[kFigureColumns[i]]);
}

}  // namespace

void BuildMatchBoxScoreScreen() {
  // Must come before FillBoxScore, which only reads the totals. Switching teams later does not sum
  // them again.
  SumTeamMatchStats();
  g_BoxScoreTeam = 0;
  auto* flags = new IconStrip;
  flags->Load(g_Screen, "Graphics/loghi/Nazioni.rvk", 20, 13, 65);
  // Icons start hidden, and FillBoxScore shows those of the rows in use. The step equals the
  // list's row height, keeping flags level with their rows: row 2 is at 323.
  for (int k = 0; k < kMatchRosterRows; ++k) flags->AddIcon(95, 287 + kRowHeight * k, 1, false);
  g_ScreenLayer->AddIconStrip(flags);
  auto* list = new ListBox;
  list->Load(g_Screen, "Graphics/GUI/Baselist625Black.rvk", 88, 285, 625, kRowHeight, g_FontGood);
  list->AddColumn(25, LabelAlignLeft);
  list->AddColumn(175, LabelAlignCentre);
  // The 17 columns run from x 215 to 615, inside the list's width of 625.
  for (int i = 0; i < kFigures; ++i) list->AddColumn(215 + 25 * i, LabelAlignRight);
  for (int r = 0; r <= kTotalsRow; ++r) list->AddCell(-1, "");
  list->enabled = false;  // a table to read: no row is selected
  g_ScreenLayer->AddListBox(list);
  AddBackToMatchButton();
  auto* other = new Button;
  other->Load(g_Screen, "Graphics/Btn/Partita_AltraSquadra.rvk", 82, 22, 4, 4, 0);
  other->Move(630, 490);
  other->onLeftClick = ShowOtherTeamBoxScore;
  g_ScreenLayer->AddButton(other);
  auto* flag = new ImageWidget;
  flag->Load(g_Screen, "Graphics/GUI/ImgFlagsUE.rvk", 92, 220, 44, 33, 65);
  g_ScreenLayer->AddImage(flag);
  auto* name = new Label;
  name->Init(142, 225, "Nome Squadra", g_FontHead);
  g_ScreenLayer->AddLabel(name);
  // Comes last because it looks the widgets up by id and uses them without a null test.
  FillBoxScore(0);
}

void FillBoxScore(int team) {
  GuiContainer* layer = g_ScreenLayer;
  layer->FindLabel(BoxScoreLabelName)->text = g_MatchTeamNames[team];
  layer->FindImage(BoxScoreImageFlag)->frame = g_MatchTeamFlag[team];
  ListBox* list = layer->FindListBox(BoxScoreList);
  IconStrip* flags = layer->FindIconStrip(BoxScoreStripNations);
  for (int i = 0; i < kMatchRosterRows; ++i) {
    const MatchStatRow& stats = g_MatchStats[team][i];
    // Cleared before the test below, so a row the new team does not use keeps no text from the
    // other team.
    for (char* cell : list->cells[i]) cell[0] = '\0';
    flags->iconVisible[i] = stats[0] != 0;
    // A zero in column 0 marks a row to leave blank; its flag has just been hidden.
    if (stats[0] == 0) continue;
    const MatchRatingRow& r = g_MatchRatings[team][i];
    std::snprintf(list->cells[i][0], kListBoxCellSize, "%s",
                  MatchPlayerName(team, i, PlayerNameInList).c_str());
    std::snprintf(list->cells[i][1], kListBoxCellSize, "%s", RoleWord(r[RatingRuolo]));
    FillFigures(list, i, stats);
    flags->iconFrame[i] = r[RatingNazione];
  }
  for (char* cell : list->cells[kTotalsRow]) cell[0] = '\0';
  std::snprintf(list->cells[kTotalsRow][0], kListBoxCellSize, "TOTALI");
  FillFigures(list, kTotalsRow, g_MatchTeamTotals[team]);
}

void ShowOtherTeamBoxScore() {
  g_BoxScoreTeam = 1 - g_BoxScoreTeam;
  FillBoxScore(g_BoxScoreTeam);
}
