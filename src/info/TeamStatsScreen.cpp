// Screen 302: the clubs of one competition, phase and group with their
// totals (or per-game figures) and, where the phase has one, their standings.

#include <cstdio>
#include <string>

#include "db/Competitions.h"
#include "db/QueryText.h"
#include "db/RecordsMatch.h"
#include "info/StatsScreens.h"
#include "setup/SetupGlobals.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/Grid.h"
#include "shell/gui/ImageWidget.h"
#include "shell/gui/Label.h"

// Tells which items the group box holds: 0 for the league items, 13 for Coppa Europa, 14 for Super
// Lega. FillGroupItems compares against it to avoid needless refills.
int g_TeamStatsGroupMode = 0;

namespace {

enum Align { AlignLeft = 0, AlignRight = 1, AlignCentre = 2 };
constexpr int kCoppaEuropa = 12;  // ComboBox 1 items; the code is item + 1
constexpr int kSuperLega = 13;
// Items 0 to 5 are the leagues, 6 to 11 the national cups in the same country order, and the two
// international cups follow.
constexpr int kFirstNationalCup = 6;
constexpr int kStandingsKind = 2;

// The position in the table is the combo item, and the position plus one is the event code used in
// the queries, so entries cannot be reordered freely. The flag is the frame for both the combo
// icon and the header image.
struct TeamCompetition {
  const char* text;
  int flag;
};
const TeamCompetition kCompetitions[] = {
    {"Campionato italiano", 1}, {"Campionato spagnolo", 2}, {"Campionato greco", 3},  {"Campionato turco", 4},
    {"Campionato tedesco", 5},  {"Campionato francese", 6}, {"Coppa Italia", 1},      {"Coppa di Spagna", 2},
    {"Coppa di Grecia", 3},     {"Coppa di Turchia", 4},    {"Coppa di Germania", 5}, {"Coppa di Francia", 6},
    {"Coppa Europa", 7},        {"Super Lega", 7},
};

// Each item list runs parallel to its Choice table below: the selected item is used as the index
// there, so both must change together.
const char* const kLeagueItems[] = {"Serie A1", "Serie A1 - P.Off", "Serie A2", "Serie A2 - P.Off"};
const char* const kCoppaEuropaItems[] = {"Fase 1 - Gir. A", "Fase 1 - Gir. B", "Fase 1 - Gir. C",
                                         "Fase 2 - Gir. A", "Fase 2 - Gir. B", "Fase 2 - Gir. C",
                                         "Fase 2 - Gir. D", "Play Off"};
const char* const kSuperLegaItems[] = {"Girone A", "Girone B", "Girone C", "Girone D", "Play Off"};

// What a group item stands for in the query, with the text added to the competition's name in the
// header. Group 0 makes an international cup's view go without standings.
struct Choice {
  int group;  // 0: none
  int phase;  // 0: every phase (a national cup)
  const char* appended;
};
const Choice kLeagueChoices[] = {{1, 1, " - Serie A1"},
                                 {1, 2, " - Serie A1 - Play Off"},
                                 {2, 1, " - Serie A2"},
                                 {2, 2, " - Serie A2 - Play Off"}};
const Choice kCoppaEuropaChoices[] = {{1, 1, " - Fase 1 - Girone A"}, {2, 1, " - Fase 1 - Girone B"},
                                      {3, 1, " - Fase 1 - Girone C"}, {1, 2, " - Fase 2 - Girone A"},
                                      {2, 2, " - Fase 2 - Girone B"}, {3, 2, " - Fase 2 - Girone C"},
                                      {4, 2, " - Fase 2 - Girone D"}, {0, 3, " - Play Off"}};
const Choice kSuperLegaChoices[] = {{1, 1, " - Girone A"},
                                    {2, 1, " - Girone B"},
                                    {3, 1, " - Girone C"},
                                    {4, 1, " - Girone D"},
                                    {0, 2, " - Play Off"}};

// A null orderNoStandings means that order works in both kinds of query, as it names no CL column.
struct TeamColumn {
  const char* title;
  int width;
  const char* order;             // with standings
  const char* orderNoStandings;  // without
};
// The index is the grid column, and FillTeamRow writes its cells in this same order. The 18
// entries fill cells 0 to 17, right up to kStatsFlagColumn, so a further column would collide with
// the flag cell. Clauses that name CL need a counterpart without it, because the summed query does
// not join the standings.
const TeamColumn kColumns[] = {
    {"Squadra", 130, " ORDER BY SQ.Nome", " ORDER BY SQ.Nome"},
    {"Vinte", 40, " ORDER BY CL.Punti DESC, SQ.Nome", " ORDER BY SQ.Nome"},
    {"PF", 40, " ORDER BY CL.PF DESC, SQ.Nome", " ORDER BY ST.Punti DESC"},
    {"PS", 40, " ORDER BY CL.PS DESC, SQ.Nome", " ORDER BY SQ.Nome"},
    {"Media", 40, " ORDER BY (CL.PF-CL.PS) / ST.Giornata DESC, SQ.Nome", " ORDER BY SQ.Nome"},
    {"TL", 80, " ORDER BY ST.TLF DESC, SQ.Nome", nullptr},
    {"T2", 80, " ORDER BY ST.T2F DESC, SQ.Nome", nullptr},
    {"T3", 80, " ORDER BY ST.T3F DESC, SQ.Nome", nullptr},
    {"RD", 40, " ORDER BY ST.RD DESC, SQ.Nome", nullptr},
    {"RO", 40, " ORDER BY ST.RO DESC, SQ.Nome", nullptr},
    {"RT", 40, " ORDER BY ST.RD+ST.RO DESC, SQ.Nome", nullptr},
    {"Ass", 40, " ORDER BY ST.Ass DESC, SQ.Nome", nullptr},
    {"Rec", 40, " ORDER BY ST.Rec DESC, SQ.Nome", nullptr},
    {"Per", 40, " ORDER BY ST.Per, SQ.Nome", nullptr},
    {"ST", 40, " ORDER BY ST.ST DESC, SQ.Nome", nullptr},
    {"FalliF", 40, " ORDER BY ST.FalliF DESC, SQ.Nome", nullptr},
    {"FalliS", 40, " ORDER BY ST.FalliS DESC, SQ.Nome", nullptr},
    {"Val", 40, " ORDER BY ST.Val DESC, SQ.Nome", nullptr},
};

// The %s takes the name of the standings table. This select and the summed one below return the
// same 24 columns in the same order, because one row type reads both. The summed one puts SQ.Id in
// the four standings places, which FillTeamRow does not read in that case. Both end in an open
// WHERE, so further conditions can be appended with AND.
constexpr const char* kSelectStandings =
    "SELECT SQ.Nome, SQ.Id, SQ.IdCampionato, CL.Punti, CL.PF, CL.PS, CL.PF-CL.PS AS Media, ST.Punti, ST.TLF, "
    "ST.TLT, ST.T2F, ST.T2T, ST.T3F, ST.T3T, ST.RD, ST.RO, ST.Ass, ST.Rec, ST.Per, ST.ST, ST.FalliF, "
    "ST.FalliS, "
    "ST.Val, ST.Giornata FROM StorySQ ST, Squadre SQ, %s CL WHERE ST.IdSq=SQ.Id ";

// The views that take several phases list a club once: its totals rows are
// summed in a sub-select, so the sort clauses work on the sums.
constexpr const char* kSelectSummed =
    "SELECT SQ.Nome, SQ.Id, SQ.IdCampionato, SQ.Id, SQ.Id, SQ.Id, SQ.Id, ST.Punti, ST.TLF, ST.TLT, ST.T2F, "
    "ST.T2T, ST.T3F, ST.T3T, ST.RD, ST.RO, ST.Ass, ST.Rec, ST.Per, ST.ST, ST.FalliF, ST.FalliS, ST.Val, "
    "ST.Giornata FROM Squadre SQ, (SELECT IdSq, SUM(Punti) AS Punti, SUM(TLF) AS TLF, SUM(TLT) AS TLT, "
    "SUM(T2F) AS T2F, SUM(T2T) AS T2T, SUM(T3F) AS T3F, SUM(T3T) AS T3T, SUM(RD) AS RD, SUM(RO) AS RO, "
    "SUM(Ass) AS Ass, SUM(Rec) AS Rec, SUM(Per) AS Per, SUM(ST) AS ST, SUM(FalliF) AS FalliF, SUM(FalliS) AS "
    "FalliS, SUM(Val) AS Val, SUM(Giornata) AS Giornata FROM StorySQ WHERE Totali AND Evento=%i AND Fase>%i "
    "GROUP BY IdSq) ST WHERE ST.IdSq=SQ.Id ";

void Print(char* cell, int value) { std::snprintf(cell, kGridCellSize, "%i", value); }
void NotAvailable(char* cell) { std::snprintf(cell, kGridCellSize, "n.d."); }

ComboBox* Combo(int id) { return g_ScreenLayer->FindComboBox(id); }

// Returning early when the items already fit keeps the user's selection, as every refresh passes
// through here. A real refill goes back to the first item, since the old position would mean
// something else in the new list.
void FillGroupItems(ComboBox* groups, int mode, const char* const* items, int count) {
  if (g_TeamStatsGroupMode == mode) return;
  groups->Clear();
  for (int i = 0; i < count; ++i) groups->AddItem(items[i], 0);
  groups->selectedIndex = 0;
  g_TeamStatsGroupMode = mode;
}

// National cups fall through to the empty choice, as does an item outside its table, such as no
// selection. For example, competition 12 with item 4 gives group 2 of phase 2.
Choice ChosenGroup(int competition, int item) {
  if (competition == kCoppaEuropa && item >= 0 && item < static_cast<int>(std::size(kCoppaEuropaChoices)))
    return kCoppaEuropaChoices[item];
  if (competition == kSuperLega && item >= 0 && item < static_cast<int>(std::size(kSuperLegaChoices)))
    return kSuperLegaChoices[item];
  if (competition < kFirstNationalCup && item >= 0 && item < static_cast<int>(std::size(kLeagueChoices)))
    return kLeagueChoices[item];
  return Choice{0, 0, ""};
}

// The query of the view; *standings tells whether CL is joined.
std::string TeamStatsQuery(int competition, const Choice& choice, int sortColumn, bool* standings) {
  // Combo item 12, Coppa Europa, becomes event code 13.
  const int code = competition + 1;
  const bool league = competition < kFirstNationalCup;
  const bool cup = competition >= kFirstNationalCup && competition < kCoppaEuropa;
  *standings = !cup && ((league && choice.phase == 1) || (!league && choice.group > 0));
  // The column indexes kColumns unchecked, so the grid's selected header must lie between 0 and
  // 17.
  const TeamColumn& column = kColumns[sortColumn];
  // Sorting by "Vinte" without standings falls back to the club's name, while "TL" has no second
  // clause and uses the same one in both cases.
  const char* order = !*standings && column.orderNoStandings ? column.orderNoStandings : column.order;
  char sql[1600];
  if (*standings) {
    char table[32] = {};
    CompetitionTableName(kStandingsKind, table, code);
    const std::string head = std::string(kSelectStandings);
    // The text passes through fixed buffers and snprintf cuts what does not fit, so a longer
    // select needs larger sizes here and for sql.
    char select[600];
    std::snprintf(select, sizeof select, head.c_str(), table);
    // A league's two series share one event code, so the group is taken from the club's own row in
    // Squadre. International cups take the group from the standings table, and there the phase
    // must be matched in both CL and ST.
    if (league)
      std::snprintf(sql, sizeof sql,
                    "%sAND SQ.IdCampionato=%i AND CL.NSquadra=SQ.Id AND ST.Totali AND ST.Evento=%i AND "
                    "SQ.Girone=%i AND ST.Fase=1 %s",
                    select, code, code, choice.group, order);
    else
      std::snprintf(
          sql, sizeof sql,
          "%sAND CL.NSquadra=SQ.Id AND ST.Totali AND ST.Evento=%i AND CL.Girone=%i AND ST.Fase=%i AND "
          "CL.Fase=%i %s",
          select, code, choice.group, choice.phase, choice.phase, order);
    return sql;
  }
  // Without standings: a national cup takes every phase, a play-off every
  // phase from its own on.
  char select[1200];
  // The second number is an exclusive lower bound on Fase. A national cup passes -1 and so takes
  // phase 0 and up; the Coppa Europa play-off, phase 3, passes 2 and takes phase 3 and up.
  std::snprintf(select, sizeof select, kSelectSummed, code, cup ? -1 : choice.phase - 1);
  // Only a league needs the extra filter that separates Serie A1 from Serie A2, as the event code
  // covers both.
  if (league)
    std::snprintf(sql, sizeof sql, "%sAND SQ.IdCampionato=%i AND SQ.Girone=%i %s", select, code, choice.group,
                  order);
  else
    std::snprintf(sql, sizeof sql, "%s%s", select, order);
  return sql;
}

// Cell numbers follow kColumns. The row's CL fields hold standings only when standings is true, so
// the other branch must not show them.
void FillTeamRow(Grid* grid, int row, const StorySQSquadreRow24& t, bool standings, bool perGame) {
  std::snprintf(grid->Cell(row, 0), kGridCellSize, "%s", t.Nome);
  const int games = t.Giornata;
  // FormatPerGame prints the plain total for a divisor of 0, so one call serves both modes. A club
  // without games therefore shows totals even in per-game mode.
  const int divisor = perGame ? games : 0;  // 0: the totals
  if (standings) {
    // Standings points count two for a win, so 30 points appear as 15 under "Vinte".
    Print(grid->Cell(row, 1), t.CL_Punti / 2);
    FormatPerGame(grid->Cell(row, 2), t.PF, divisor);
    FormatPerGame(grid->Cell(row, 3), t.PS, divisor);
    // A totals row of no games shows a difference of 0.
    Print(grid->Cell(row, 4), games > 0 ? (t.PF - t.PS) / games : 0);
  } else {
    NotAvailable(grid->Cell(row, 1));
    FormatPerGame(grid->Cell(row, 2), t.ST_Punti, divisor);
    NotAvailable(grid->Cell(row, 3));
    NotAvailable(grid->Cell(row, 4));
  }
  // Made and attempted shots in pairs, for columns 5 to 7. With 45 of 60 the cell reads "45 / 60"
  // as a total and 75.0 % in per-game mode.
  const int shots[3][2] = {{t.TLF, t.TLT}, {t.T2F, t.T2T}, {t.T3F, t.T3T}};
  for (int i = 0; i < 3; ++i) {
    if (divisor > 0)
      FormatPercent(grid->Cell(row, 5 + i), shots[i][0], shots[i][1]);
    else
      std::snprintf(grid->Cell(row, 5 + i), kGridCellSize, "%i / %i", shots[i][0], shots[i][1]);
  }
  // Ten values for columns 8 to 17, in the order of kColumns from "RD" on; total rebounds are
  // added up here because the row carries only the two parts.
  const int rest[] = {t.RD, t.RO, t.RD + t.RO, t.Ass, t.Rec, t.Per, t.ST, t.FalliF, t.FalliS, t.Val};
  for (int i = 0; i < static_cast<int>(std::size(rest)); ++i)
    FormatPerGame(grid->Cell(row, 8 + i), rest[i], divisor);
  Print(grid->Cell(row, kStatsFlagColumn), t.IdCampionato);
  Print(grid->Cell(row, kStatsIdColumn), t.Id);
}

}  // namespace

void BuildTeamStatsScreen() {
  Grid* grid = AddStatsGrid("Graphics/SfGrid/SfGrid302.rvk", 205, 205, 530, 290);
  for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i)
    grid->AddColumn(kColumns[i].width, i == 0 ? AlignLeft : AlignRight, kColumns[i].title);
  grid->SetColumnIcon(g_Screen, 0, "Graphics/loghi/Nazioni.rvk", kStatsFlagColumn, 20, 13, 65);
  grid->headerReacts = true;
  // A click on a header runs the whole refresh again, which reads the chosen column from the grid
  // and sorts in the query.
  grid->headerCallback = RefreshTeamStats;
  grid->verticalScrollBar = false;

  const bool noTeam = CurrentUserHasNoTeam();
  auto* competitions = new ComboBox;
  competitions->LoadWithIcons(g_Screen, "Graphics/GUI/ComboBlu150x14.rvk", 290, 180, 152, 17, 239,
                              "Graphics/GUI/BCBlu.rvk", 17, "", 0, "", 0, "Graphics/loghi/Nazioni_camp.rvk",
                              20, 13, 7, 14, g_FontArial8);
  for (const TeamCompetition& c : kCompetitions) competitions->AddItem(c.text, c.flag);
  competitions->callback = TeamStatsCompetitionChanged;
  // The manager's league counts from 1 and the items from 0, so league 3 selects item 2. Without a
  // team the first league is shown.
  competitions->selectedIndex = noTeam ? 0 : g_ManagerLeague[g_CurrentManager] - 1;
  // The boxes are added without an id but looked up as 1, 2 and 3 of TeamStatsIds, so this order
  // of competition, mode and group has to stay.
  g_ScreenLayer->AddComboBox(competitions);
  auto* mode = new ComboBox;
  mode->Load(g_Screen, "Graphics/GUI/ComboBlu100x2.rvk", 616, 180, 102, 17, 35, "Graphics/GUI/BCBlu.rvk", 17,
             "", 0, "", 0, 2, g_FontArial8);
  mode->AddItem("Cumulative", 0);
  mode->AddItem("Medie", 0);
  mode->callback = RefreshTeamStats;
  g_ScreenLayer->AddComboBox(mode);
  auto* groups = new ComboBox;
  groups->Load(g_Screen, "Graphics/GUI/ComboBlu100x8.rvk", 616, 150, 102, 17, 137, "Graphics/GUI/BCBlu.rvk",
               17, "", 0, "", 0, 8, g_FontArial8);
  for (const char* item : kLeagueItems) groups->AddItem(item, 0);
  groups->callback = RefreshTeamStats;
  // The regular seasons are the even items: group 1 selects item 0, "Serie A1", and group 2
  // selects item 2, "Serie A2".
  groups->selectedIndex = noTeam ? 0 : 2 * g_ManagerGroup[g_CurrentManager] - 2;
  g_ScreenLayer->AddComboBox(groups);
  // The box holds the league items now, whatever an earlier visit left.
  g_TeamStatsGroupMode = 0;

  auto* flag = new ImageWidget;
  flag->Load(g_Screen, "Graphics/GUI/ImgFlagsUE.rvk", 205, 145, 44, 33, 7);
  g_ScreenLayer->AddImage(flag);
  auto* name = new Label;
  name->Init(250, 150, "Competizione", g_FontHead);
  g_ScreenLayer->AddLabel(name);
  auto* empty = new Label;
  empty->Init(465, 335, "Nessuna statistica disponibile!", g_FontHead);
  empty->SetAlignment(LabelAlignCentre);
  empty->visible = false;
  g_ScreenLayer->AddLabel(empty);
  // This comes last because the refresh gives up if the grid, a combo or a label is still missing.
  RefreshTeamStats();
}

// Every change on the screen ends here: the boxes are read, the group box is fitted to the
// competition, and the query and the grid are made anew.
void RefreshTeamStats() {
  Grid* grid = g_ScreenLayer->FindGrid(TeamStatsGrid);
  ComboBox* competitions = Combo(TeamStatsCompetitionCombo);
  ComboBox* mode = Combo(TeamStatsModeCombo);
  ComboBox* groups = Combo(TeamStatsGroupCombo);
  Label* name = g_ScreenLayer->FindLabel(TeamStatsNameLabel);
  Label* empty = g_ScreenLayer->FindLabel(TeamStatsEmptyLabel);
  // The flag image is not among these, as it is tested on its own where it is used.
  if (!grid || !competitions || !mode || !groups || !name || !empty) return;
  const int k = competitions->selectedIndex;
  if (k < 0 || k >= static_cast<int>(std::size(kCompetitions))) return;
  if (k == kCoppaEuropa)
    FillGroupItems(groups, 13, kCoppaEuropaItems, static_cast<int>(std::size(kCoppaEuropaItems)));
  else if (k == kSuperLega)
    FillGroupItems(groups, 14, kSuperLegaItems, static_cast<int>(std::size(kSuperLegaItems)));
  else
    FillGroupItems(groups, 0, kLeagueItems, static_cast<int>(std::size(kLeagueItems)));
  // A national cup has no groups to choose, so the box keeps the league items but is disabled, and
  // ChosenGroup ignores its selection.
  groups->enabled = k < kFirstNationalCup || k >= kCoppaEuropa;

  // The selection is read only after FillGroupItems, which may have set it back to 0.
  const Choice choice = ChosenGroup(k, groups->selectedIndex);
  name->text = std::string(kCompetitions[k].text) + choice.appended;
  if (ImageWidget* flag = g_ScreenLayer->FindImage(TeamStatsFlagImage)) flag->frame = kCompetitions[k].flag;

  bool standings = false;
  const std::string sql = TeamStatsQuery(k, choice, grid->selectedHeaderColumn, &standings);
  StorySQSquadreRow24 t;
  t.Open(sql);
  int row = 0;
  // Rows past the grid's capacity are left out. Item 1 of the mode box is "Medie", the per-game
  // figures.
  for (; !t.Eof() && row < kGridMaxRows; t.MoveNext(), ++row)
    FillTeamRow(grid, row, t, standings, mode->selectedIndex == 1);
  // The row count is set before the grid is built and redrawn; with no rows the empty label
  // appears instead.
  grid->rowCount = row;
  empty->visible = row == 0;
  grid->Build(g_Screen);
  grid->RedrawRows();
}

void TeamStatsCompetitionChanged() {
  // Going from one league to another keeps the same items, so FillGroupItems would leave the old
  // selection. Resetting it here makes a new competition open on its first group.
  if (ComboBox* groups = Combo(TeamStatsGroupCombo)) groups->selectedIndex = 0;
  RefreshTeamStats();
}
