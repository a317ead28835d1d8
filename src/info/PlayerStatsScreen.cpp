// Screen 301: the players of one club with their statistics of the season in
// one competition, as totals or per game, or with their ratings.

#include <cstdio>
#include <cstdlib>

#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsMatch.h"
#include "db/RecordsPlayers.h"
#include "info/StatsScreens.h"
#include "news/TeamLogo.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/EuroPanel.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Button.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/Grid.h"
#include "shell/gui/ImageWidget.h"
#include "shell/gui/Label.h"
#include "squad/TeamMateNames.h"

int g_PlayerStatsTeam = 1;
// True while the grid carries the ratings titles. It lives outside the grid, so it keeps its value
// when the screen is built again.
bool g_PlayerStatsRatingTitles = false;

namespace {

enum Align { AlignLeft = 0, AlignRight = 1, AlignCentre = 2 };

struct StatsColumn {
  const char* title;
  int width;
  int align;
  // Totals and averages can rank players differently: 200 points in 20 games lead 150 in 10 as
  // totals, but per game 10.0 trails 15.0.
  const char* totalsOrder;
  const char* perGameOrder;
};

const StatsColumn kColumns[] = {
    {"Giocatore", 130, AlignLeft, " ORDER BY G.Cognome", " ORDER BY G.Cognome"},
    {"Ruolo", 40, AlignCentre, " ORDER BY G.Ruolo, G.Cognome", " ORDER BY G.Ruolo, G.Cognome"},
    {"Punti", 40, AlignRight, " ORDER BY ST.Punti DESC, G.Cognome",
     " ORDER BY (ST.Punti/ST.Partite) DESC, G.Cognome"},
    {"Gioc.", 40, AlignRight, " ORDER BY ST.Partite DESC, G.Cognome", " ORDER BY ST.Partite DESC, G.Cognome"},
    {"Min.", 40, AlignRight, " ORDER BY ST.Min DESC, G.Cognome",
     " ORDER BY (ST.Min/ST.Partite) DESC, G.Cognome"},
    {"TL", 80, AlignRight, " ORDER BY ST.TLF DESC, ST.TLT, G.Cognome",
     " ORDER BY ST.TLF DESC, ST.TLT, G.Cognome"},
    {"T2", 80, AlignRight, " ORDER BY ST.T2F DESC, ST.T2T, G.Cognome",
     " ORDER BY ST.T2F DESC, ST.T2T, G.Cognome"},
    {"T3", 80, AlignRight, " ORDER BY ST.T3F DESC, ST.T3T, G.Cognome",
     " ORDER BY ST.T3F DESC, ST.T3T, G.Cognome"},
    {"RD", 40, AlignRight, " ORDER BY ST.RD DESC, G.Cognome", " ORDER BY (ST.RD/ST.Partite) DESC, G.Cognome"},
    {"RO", 40, AlignRight, " ORDER BY ST.RO DESC, G.Cognome", " ORDER BY (ST.RO/ST.Partite) DESC, G.Cognome"},
    {"RT", 40, AlignRight, " ORDER BY ST.RD+ST.RO DESC, G.Cognome",
     " ORDER BY ((ST.RD+ST.RO)/ST.Partite) DESC, G.Cognome"},
    {"Ass", 40, AlignRight, " ORDER BY ST.Ass DESC, G.Cognome",
     " ORDER BY (ST.Ass/ST.Partite) DESC, G.Cognome"},
    {"Rec", 40, AlignRight, " ORDER BY ST.Rec DESC, G.Cognome",
     " ORDER BY (ST.Rec/ST.Partite) DESC, G.Cognome"},
    {"Per", 40, AlignRight, " ORDER BY ST.Per, G.Cognome", " ORDER BY (ST.Per/ST.Partite), G.Cognome"},
    {"ST", 40, AlignRight, " ORDER BY ST.ST DESC, G.Cognome", " ORDER BY (ST.ST/ST.Partite) DESC, G.Cognome"},
    {"FalliF", 40, AlignRight, " ORDER BY ST.FalliF DESC, G.Cognome",
     " ORDER BY (ST.FalliF/ST.Partite) DESC, G.Cognome"},
    {"FalliS", 40, AlignRight, " ORDER BY ST.FalliS DESC, G.Cognome",
     " ORDER BY (ST.FalliS/ST.Partite) DESC, G.Cognome"},
    {"Val", 40, AlignRight, " ORDER BY ST.Val DESC, G.Cognome",
     " ORDER BY (ST.Val/ST.Partite) DESC, G.Cognome"},
};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));

// Goes with the ratings titles: entry 2 sorts by Titolare where the statistics view has the
// points, and entry 17 falls back to the surname because that column is empty. Per sorts downwards
// here, while the statistics sort it upwards.
const char* const kRatingsOrder[kColumnCount] = {
    " ORDER BY Cognome",
    " ORDER BY Ruolo, Cognome",
    " ORDER BY Titolare DESC, Cognome",
    " ORDER BY Coff DESC, Cognome",
    " ORDER BY Vel DESC, Cognome",
    " ORDER BY TL DESC, Cognome",
    " ORDER BY T2 DESC, Cognome",
    " ORDER BY T3 DESC, Cognome",
    " ORDER BY RD DESC, Cognome",
    " ORDER BY RO DESC, Cognome",
    " ORDER BY CDif DESC, Cognome",
    " ORDER BY Ass DESC, Cognome",
    " ORDER BY Rec DESC, Cognome",
    " ORDER BY Per DESC, Cognome",
    " ORDER BY ST DESC, Cognome",
    " ORDER BY Falli DESC, Cognome",
    " ORDER BY Fatica DESC, Cognome",
    " ORDER BY Cognome",
};

// The six titles that differ between the statistics and the ratings views.
struct SwappedTitle {
  int column;
  const char* ratings;
  int ratingsAlign;
};
constexpr SwappedTitle kSwappedTitles[] = {{2, "Tit.", AlignCentre},   {3, "Pen.", AlignRight},
                                           {4, "Vel.", AlignRight},    {10, "CDif", AlignRight},
                                           {16, "Fatica", AlignRight}, {17, "", AlignRight}};

// The combo box index is used directly as the view, so the order has to follow the view constants
// tested in PlayerStatsTable and WriteTitles.
const char* const kViews[] = {"Campionato", "P.Off Camp.", "Coppa nazionale", "Coppa europea",
                              "Caratteristiche"};

void Print(char* cell, int value) { std::snprintf(cell, kGridCellSize, "%i", value); }
void PrintPair(char* cell, int made, int attempts) {
  std::snprintf(cell, kGridCellSize, "%i / %i", made, attempts);
}

// Acts only when the view changes between statistics and ratings. A refresh after a sort click or
// a new club leaves the titles alone.
void WriteTitles(Grid* grid, int view) {
  const bool ratings = view == ViewRatings;
  if (g_PlayerStatsRatingTitles && !ratings) {
    for (const SwappedTitle& t : kSwappedTitles)
      grid->SetColumn(t.column, kColumns[t.column].title, 40, AlignRight);
    g_PlayerStatsRatingTitles = false;
  } else if (ratings && !g_PlayerStatsRatingTitles) {
    for (const SwappedTitle& t : kSwappedTitles) grid->SetColumn(t.column, t.ratings, 40, t.ratingsAlign);
    g_PlayerStatsRatingTitles = true;
  }
}

// Logo, name, league flag and series badge of the club shown; returns its Coppe.
int ShowPlayerStatsClub() {
  SquadreRow5f club;
  club.Open("SELECT Id, Nome, IdCampionato, Coppe, Girone FROM Squadre WHERE Id=?", g_PlayerStatsTeam);
  if (ImageWidget* logo = g_ScreenLayer->FindImage(PlayerStatsLogoImage)) {
    // The logo is reloaded only when it will be shown. For a club without its own logo the image
    // is hidden with the previous picture still in it.
    logo->visible = ClubHasOwnLogo(g_PlayerStatsTeam);
    if (logo->visible) logo->Reload(g_Screen, ClubLogoFile(g_PlayerStatsTeam), 0, 0, 1);
  }
  ShowClubHeader(g_PlayerStatsTeam, PlayerStatsFlagImage, PlayerStatsSeriesImage, PlayerStatsNameLabel);
  return club.Eof() ? 0 : club.Coppe;
}

// Writes the cells that the ratings and the statistics views share. ShowGridRowPlayer later reads
// the id cell, so it has to be filled for every row.
void FillIdentity(Grid* grid, int row, const char* surname, const char* name, int role, int nation, int id) {
  FormatShortName(grid->Cell(row, 0), id, g_PlayerStatsTeam, surname, name);
  if (const char* text = PlayerRoleText(role)) std::snprintf(grid->Cell(row, 1), kGridCellSize, "%s", text);
  Print(grid->Cell(row, kStatsFlagColumn), nation);
  Print(grid->Cell(row, kStatsIdColumn), id);
}

int FillRatings(Grid* grid) {
  GiocatoriRow22 p;
  char sql[400];
  std::snprintf(
      sql, sizeof sql,
      "SELECT Nome, Cognome, Ruolo, IdSquadra, IdGiocatore, TL, T2, T3, RO, RD, Rec, Ass, Per, Fatica, "
      "ST, Falli, CDif, COff, Vel, Generale, Nazione, Titolare FROM Giocatori WHERE IdSquadra=%i %s",
      g_PlayerStatsTeam, kRatingsOrder[grid->selectedHeaderColumn]);
  p.Open(sql);
  int row = 0;
  for (; !p.Eof() && row < kGridMaxRows; p.MoveNext(), ++row) {
    FillIdentity(grid, row, p.Cognome, p.Nome, p.Ruolo, p.Nazione, p.IdGiocatore);
    std::snprintf(grid->Cell(row, 2), kGridCellSize, "%s", p.Titolare >= 1 ? "Si" : "No");
    // Same order as columns 3 to 16 of the ratings view: COff lands under Pen. in column 3 and
    // Fatica in column 16.
    const int values[] = {p.COff, p.Vel, p.TL,  p.T2,  p.T3, p.RD,    p.RO,
                          p.CDif, p.Ass, p.Rec, p.Per, p.ST, p.Falli, p.Fatica};
    for (int i = 0; i < static_cast<int>(std::size(values)); ++i) Print(grid->Cell(row, 3 + i), values[i]);
    // Column 17 has no title in this view, but the cell can still hold a Val from the statistics.
    grid->Cell(row, 17)[0] = '\0';
  }
  return row;
}

void FillStatisticsRow(Grid* grid, int row, const StatGiocatoriRow26& s, bool perGame) {
  // A player without games shows his totals in either mode.
  const int games = perGame ? s.Partite : 0;
  FormatPerGame(grid->Cell(row, 2), s.Punti, games);
  Print(grid->Cell(row, 3), s.Partite);
  FormatPerGame(grid->Cell(row, 4), s.Min, games);
  const int shots[3][2] = {{s.TLF, s.TLT}, {s.T2F, s.T2T}, {s.T3F, s.T3T}};
  // Shots have no average per game: in that mode 30 of 40 appears as 75.0 %, otherwise as 30 / 40.
  for (int i = 0; i < 3; ++i) {
    if (games > 0)
      FormatPercent(grid->Cell(row, 5 + i), shots[i][0], shots[i][1]);
    else
      PrintPair(grid->Cell(row, 5 + i), shots[i][0], shots[i][1]);
  }
  // Columns 8 to 17 in the order of their titles. RT in column 10 is added up here from RD and RO.
  const int rest[] = {s.RD, s.RO, s.RD + s.RO, s.Ass, s.Rec, s.Per, s.ST, s.FalliF, s.FalliS, s.Val};
  for (int i = 0; i < static_cast<int>(std::size(rest)); ++i)
    FormatPerGame(grid->Cell(row, 8 + i), rest[i], games);
}

int FillStatistics(Grid* grid, const char* table, bool perGame) {
  const StatsColumn& column = kColumns[grid->selectedHeaderColumn];
  char sql[900];
  // The figures have to belong to this club and season, and the player has to be registered with
  // the club as well: someone who left is missing, and someone who arrived shows only what he did
  // here.
  std::snprintf(
      sql, sizeof sql,
      "SELECT ST.Punti, ST.TLF, ST.TLT, ST.T2F, ST.T2T, ST.T3F, ST.T3T, ST.RD, ST.RO, ST.Per, ST.Rec, "
      "ST.Ass, ST.ST, ST.FalliF, ST.Min, ST.Partite, ST.NGioc, ST.FalliS, ST.Anno, ST.Val, ST.IdSq, "
      "ST.RD+ST.RO AS RT, G.Nome, G.Cognome, G.Ruolo, G.Nazione FROM %s ST, Giocatori G WHERE "
      "ST.Ngioc=G.Idgiocatore AND ST.IdSq = %i AND G.IdSquadra = %i AND ST.Anno=%i %s",
      table, g_PlayerStatsTeam, g_PlayerStatsTeam, g_SeasonYear,
      perGame ? column.perGameOrder : column.totalsOrder);
  StatGiocatoriRow26 s;
  s.Open(sql);
  int row = 0;
  for (; !s.Eof() && row < kGridMaxRows; s.MoveNext(), ++row) {
    FillIdentity(grid, row, s.Cognome, s.Nome, s.Ruolo, s.Nazione, s.NGioc);
    FillStatisticsRow(grid, row, s, perGame);
  }
  return row;
}

}  // namespace

// Role 4 gives AG. A role outside 1 to 5 gives null, which the caller has to test for before
// printing.
const char* PlayerRoleText(int role) {
  static const char* const kRoles[] = {"PM", "G", "AP", "AG", "C"};
  return role >= 1 && role <= 5 ? kRoles[role - 1] : nullptr;
}

// The cell needs room for kGridCellSize characters. ClubPlayerName takes the first name before the
// surname, the reverse of this function.
void FormatShortName(char* cell, int playerId, int club, const char* surname, const char* name) {
  std::snprintf(cell, kGridCellSize, "%s",
                ClubPlayerName(playerId, club, name, surname, PlayerNameInList).c_str());
}

// The cast keeps the fraction: 50 points in 3 games print 16.7, where integer division would give
// 16.
void FormatPerGame(char* cell, int total, int games) {
  if (games > 0)
    std::snprintf(cell, kGridCellSize, "%10.1f", static_cast<double>(total) / games);
  else
    std::snprintf(cell, kGridCellSize, "%i", total);
}

// No attempts count as 0.0 %, which avoids a division by zero. 100.0 comes first so that the
// calculation runs in floating point: 7 of 9 gives 77.8.
void FormatPercent(char* cell, int made, int attempts) {
  const double share = attempts < 1 ? 0.0 : 100.0 * made / attempts;
  std::snprintf(cell, kGridCellSize, "%10.1f %%", share);
}

// Returns the grid without columns and not yet built. The caller adds the columns, and on this
// screen RefreshPlayerStats calls Build. The layer already holds the grid; the returned pointer is
// for setting it up.
Grid* AddStatsGrid(const char* header, int x, int y, int width, int height) {
  auto* grid = new Grid;
  grid->Load(g_Screen, "Graphics/GUI/Grid_Blu.rvk", header, x, y, width, height, 20, g_FontGood,
             g_FontArial8);
  grid->rowsReact = true;
  grid->selectedHeaderColumn = 0;
  grid->selectedColour = GridColour{60, 0, 0};
  grid->hoverColour = GridColour{255, 255, 255};
  g_ScreenLayer->AddGrid(grid);
  return grid;
}

// An unknown club leaves the header as it was. Each widget is looked up and skipped on its own, so
// one that is not found does not stop the others.
void ShowClubHeader(int team, int flagImage, int seriesImage, int nameLabel) {
  SquadreRow5f club;
  club.Open("SELECT Id, Nome, IdCampionato, Coppe, Girone FROM Squadre WHERE Id=?", team);
  if (club.Eof()) return;
  if (Label* name = g_ScreenLayer->FindLabel(nameLabel)) name->text = club.Nome;
  const bool league = club.IdCampionato >= 1 && club.IdCampionato <= 6;
  // Leagues 1 to 6 use the frame of their own number; every other club gets frame 7.
  if (ImageWidget* flag = g_ScreenLayer->FindImage(flagImage)) flag->frame = league ? club.IdCampionato : 7;
  if (ImageWidget* series = g_ScreenLayer->FindImage(seriesImage)) {
    series->visible = league && club.Girone >= 1 && club.Girone <= 2;
    if (series->visible) series->frame = club.Girone;
  }
}

// Null means that the view has no statistics table, which RefreshPlayerStats takes as the sign to
// show the ratings. The coppe value matters only for the European view.
const char* PlayerStatsTable(int view, int coppe) {
  switch (view) {
    case ViewLeague:
      return "StatCampionato";
    case ViewPlayOff:
      return "StatPlayOff";
    case ViewNationalCup:
      return "StatCoppaNaz";
    case ViewEuropeanCup:
      return coppe == 14 ? "StatCoppaSupro" : "StatCoppaEuro";
    default:
      return nullptr;
  }
}

// The order counts: RefreshPlayerStats needs the grid, both boxes and the empty label on the layer
// and g_PlayerStatsTeam set, so it is called last.
void BuildPlayerStatsScreen() {
  Grid* grid = AddStatsGrid("Graphics/SfGrid/SfGrid301.rvk", 205, 205, 530, 230);
  for (const StatsColumn& c : kColumns) grid->AddColumn(c.width, c.align, c.title);
  grid->SetColumnIcon(g_Screen, 0, "Graphics/loghi/Nazioni.rvk", kStatsFlagColumn, 20, 13, 65);
  grid->rowCallback = ShowGridRowPlayer;
  grid->headerReacts = true;
  grid->headerCallback = RefreshPlayerStats;
  grid->verticalScrollBar = false;

  auto* views = new ComboBox;
  views->Load(g_Screen, "Graphics/GUI/ComboBlu100x5.rvk", 290, 180, 102, 17, 86, "Graphics/GUI/BCBlu.rvk", 17,
              "", 0, "", 0, 5, g_FontArial8);
  for (const char* view : kViews) views->AddItem(view, 0);
  views->callback = RefreshPlayerStats;
  g_ScreenLayer->AddComboBox(views);
  auto* mode = new ComboBox;
  mode->Load(g_Screen, "Graphics/GUI/ComboBlu100x2.rvk", 530, 180, 102, 17, 35, "Graphics/GUI/BCBlu.rvk", 17,
             "", 0, "", 0, 2, g_FontArial8);
  mode->AddItem("Cumulative", 0);
  mode->AddItem("Medie", 0);
  mode->callback = RefreshPlayerStats;
  g_ScreenLayer->AddComboBox(mode);

  auto* flag = new ImageWidget;
  flag->Load(g_Screen, "Graphics/GUI/ImgFlagsUE.rvk", 205, 145, 44, 33, 7);
  g_ScreenLayer->AddImage(flag);
  auto* series = new ImageWidget;
  series->Load(g_Screen, "Graphics/GUI/ImgSerieA.rvk", 260, 152, 25, 18, 2);
  g_ScreenLayer->AddImage(series);
  auto* logo = new ImageWidget;
  logo->Load(g_Screen, "Graphics/Loghi/Squadre/S1.rvk", 555, 144, 90, 30, 1);
  g_ScreenLayer->AddImage(logo);

  auto* name = new Label;
  name->Init(300, 150, "Nome squadra", g_FontHead);
  g_ScreenLayer->AddLabel(name);
  auto* empty = new Label;
  empty->Init(340, 300, "Nessuna statistica disponibile!", g_FontHead);
  g_ScreenLayer->AddLabel(empty);

  auto* arrow = new Button;
  arrow->Load(g_Screen, "Graphics/GUI/B_ArrowBlu.rvk", 29, 29, 11, 4, 0);
  arrow->Move(511, 145);
  arrow->onLeftClick = OpenTeamPicker;
  arrow->tooltip = "Seleziona la squadra di cui vuoi vedere le statistiche";
  g_ScreenLayer->AddButton(arrow);

  g_EuroPanelCallback = PlayerStatsTeamPicked;
  // Without a team of his own the user starts at club 1, with the picker at league 1, group 1.
  // Otherwise both start at the current manager's club.
  if (CurrentUserHasNoTeam()) {
    g_PlayerStatsTeam = g_EuroPanelGroup = g_EuroPanelLeague = 1;
  } else {
    g_PlayerStatsTeam = g_ManagerTeam[g_CurrentManager];
    g_EuroPanelLeague = g_ManagerLeague[g_CurrentManager];
    g_EuroPanelGroup = g_ManagerGroup[g_CurrentManager];
  }
  RefreshPlayerStats();
}

// Works everything out again from the boxes, the sort column and the club, so the callbacks that
// lead here need no arguments.
void RefreshPlayerStats() {
  Grid* grid = g_ScreenLayer->FindGrid(PlayerStatsGrid);
  ComboBox* views = g_ScreenLayer->FindComboBox(PlayerStatsCompetitionCombo);
  ComboBox* mode = g_ScreenLayer->FindComboBox(PlayerStatsModeCombo);
  Label* empty = g_ScreenLayer->FindLabel(PlayerStatsEmptyLabel);
  if (!grid || !views || !mode || !empty) return;
  const int view = views->selectedIndex;
  WriteTitles(grid, view);
  // Has to come before the choice of the table, since the club's Coppe value decides between the
  // two European tables.
  const int coppe = ShowPlayerStatsClub();
  const char* table = PlayerStatsTable(view, coppe);
  const int rows = table ? FillStatistics(grid, table, mode->selectedIndex == 1) : FillRatings(grid);
  grid->rowCount = rows;
  empty->visible = rows == 0;
  grid->Build(g_Screen);
  grid->RedrawRows();
}

void PlayerStatsTeamPicked() {
  g_PlayerStatsTeam = g_EuroPanelTeam;
  RefreshPlayerStats();
}

// Only sets the panel's state; the choice comes back later through PlayerStatsTeamPicked.
void OpenTeamPicker() {
  g_EuroPanelOthersEnabled = 1;
  g_EuroPanelState = EuroPanelOpening;
}

void ShowGridRowPlayer() {
  Grid* grid = g_ScreenLayer->FindGrid(1);
  // The list may have become shorter since the row was selected, hence the check against rowCount.
  // The id is then read back from the text that FillIdentity printed.
  if (!grid || grid->selectedRow < 0 || grid->selectedRow >= grid->rowCount) return;
  g_HoveredPlayer = std::atoi(grid->CellText(grid->selectedRow, kStatsIdColumn));
}
