// Screen 303: the best 50 players of a competition in one of twelve
// statistics; every stored season's rows are ranked, each by itself, under
// the club it was played for and with its season beside the club, and under
// the player who played it: a retired player's by his own name. A division's
// list holds the seasons played in that division, whatever division the club
// plays in now.

#include <cstdio>
#include <string>

#include "db/QueryText.h"
#include "db/RecordsMatch.h"
#include "info/StatsScreens.h"
#include "setup/SetupGlobals.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/BitmapFont.h"
#include "shell/gui/Button.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/Grid.h"
#include "shell/gui/ImageWidget.h"
#include "shell/gui/Label.h"
#include "shell/gui/ListDrawing.h"

// Index into kStatistics of the list on show. BuildTop50Screen sets it back to 0,
// Top50StatisticChosen changes it, and RefreshTop50 leaves the screen as it is while the value
// lies outside the table.
int g_Top50Statistic = 0;

namespace {

enum Align { AlignLeft = 0, AlignRight = 1, AlignCentre = 2 };
// The items below this are the national leagues, so their index plus one is the club's
// IdCampionato. From here on the series box has no effect.
constexpr int kFirstCup = 6;  // ComboBox 1: items 6 and 7 are the European cups
// Index of the national cup in the series box. The two items before it are divisions, and index
// plus one is their Girone.
constexpr int kNationalCupSeries = 2;
constexpr int kClubColumn = 2;
constexpr int kClubColumnWidth = 130;
constexpr int kClubTextWidth = kClubColumnWidth - 8;  // the grid's margins of a left-aligned cell

// One statistic: its button, the pieces of SQL that rank it and the headings of the last three
// grid columns. The two expressions in columns arrive as Valore1 and Valore2: made and attempted
// shots where shooting is set, otherwise the total and the games played, from which the average
// comes.
struct Top50Stat {
  const char* picture;
  const char* tooltip;
  const char* columns;
  const char* condition;
  const char* order;
  const char* titles[3];
  bool shooting;
};

// The index here is also the button's userValue and its place from the top. Conditions leave out
// seasons with nothing to rank, but shooting goes by attempts, so a season of 0 out of 5 may still
// be listed. Equal shots made are ordered by fewer attempts: 80 of 90 stands before 80 of 100.
const Top50Stat kStatistics[kTop50Statistics] = {
    {"Graphics/Btn/StatPunti.rvk",
     "Visualizza la classifica dei migliori 50 realizzatori",
     "ST.Punti, ST.Partite",
     "ST.Punti > 0",
     "ORDER BY Punti DESC, Cognome",
     {"Punti", "Media", ""},
     false},
    {"Graphics/Btn/StatTL.rvk",
     "Visualizza la classifica dei migliori 50 tiratori dalla lunetta",
     "ST.TLF, ST.TLT",
     "ST.TLT > 0",
     "ORDER BY ST.TLF DESC, ST.TLT, Cognome",
     {"TLF", "TLT", "TL%"},
     true},
    {"Graphics/Btn/StatT2.rvk",
     "Visualizza la classifica dei migliori 50 tiratori da 2",
     "ST.T2F, ST.T2T",
     "ST.T2T > 0",
     "ORDER BY ST.T2F DESC, ST.T2T, Cognome",
     {"T2F", "T2T", "T2%"},
     true},
    {"Graphics/Btn/StatT3.rvk",
     "Visualizza la classifica dei migliori 50 tiratori da 3",
     "ST.T3F, ST.T3T",
     "ST.T3T > 0",
     "ORDER BY ST.T3F DESC, ST.T3T, Cognome",
     {"T3F", "T3T", "T3%"},
     true},
    {"Graphics/Btn/StatRD.rvk",
     "Visualizza la classifica dei migliori 50 rimbalzisti in difesa",
     "ST.RD, ST.Partite",
     "ST.RD > 0",
     "ORDER BY ST.RD DESC, Cognome",
     {"RD", "Media", ""},
     false},
    {"Graphics/Btn/StatRO.rvk",
     "Visualizza la classifica dei migliori 50 rimbalzisti in attacco",
     "ST.RO, ST.Partite",
     "ST.RO > 0",
     "ORDER BY ST.RO DESC, Cognome",
     {"RO", "Media", ""},
     false},
    {"Graphics/Btn/StatRT.rvk",
     "Visualizza la classifica dei migliori 50 rimbalzisti",
     "ST.RD+ST.RO AS RT, ST.Partite",
     "ST.RD+ST.RO > 0",
     "ORDER BY ST.RD+ST.RO DESC, Cognome",
     {"RT", "Media", ""},
     false},
    {"Graphics/Btn/StatAss.rvk",
     "Visualizza la classifica dei migliori 50 \"assist-man\"",
     "ST.Ass, ST.Partite",
     "ST.Ass > 0",
     "ORDER BY ST.Ass DESC, Cognome",
     {"Ass", "Media", ""},
     false},
    {"Graphics/Btn/StatST.rvk",
     "Visualizza la classifica dei migliori 50 stoppatori",
     "ST.ST, ST.Partite",
     "ST.ST > 0",
     "ORDER BY ST.ST DESC, Cognome",
     {"ST", "Media", ""},
     false},
    {"Graphics/Btn/StatRec.rvk",
     "Visualizza la classifica dei migliori 50 \"stillers\"",
     "ST.Rec, ST.Partite",
     "ST.Rec > 0",
     "ORDER BY ST.Rec DESC, Cognome",
     {"Rec", "Media", ""},
     false},
    {"Graphics/Btn/StatPer.rvk",
     "Visualizza la classifica dei peggiori 50 nelle palle perse",
     "ST.Per, ST.Partite",
     "ST.Per > 0",
     "ORDER BY ST.Per DESC, Cognome",
     {"Per", "Media", ""},
     false},
    {"Graphics/Btn/StatMin.rvk",
     "Visualizza la classifica dei 50 giocatori che hanno giocato pi\xF9 minuti nella competizione "
     "selezionata",
     "ST.Min, ST.Partite",
     "ST.Min > 0",
     "ORDER BY ST.Min DESC, Cognome",
     {"Min.", "Media", ""},
     false},
};

// One item of the competition box; flag is the frame for both the box's icon and the large flag
// beside the title.
struct Top50Competition {
  const char* text;
  int flag;
};
// The order matters: Top50Query derives the league number from the index, so the six leagues must
// stay first and in IdCampionato order, with the cups from kFirstCup on.
const Top50Competition kCompetitions[] = {
    {"Campionato italiano", 1}, {"Campionato spagnolo", 2}, {"Campionato greco", 3}, {"Campionato turco", 4},
    {"Campionato tedesco", 5},  {"Campionato francese", 6}, {"Coppa Europa", 7},     {"Super Lega", 7},
};
const char* const kSeriesTexts[] = {" - Serie A1", " - Serie A2", " - Coppa nazionale"};

// Builds the ranking in three parts: the common select with the statistic's columns and the table
// put in, then the filter for league and division, then the statistic's condition and order.
// Competition 0 with series 1 reads StatCampionato with IdCampionato = 1 and Girone = 2. The inner
// join drops rows whose club is not in Squadre.
std::string Top50Query(int competition, int series, const Top50Stat& stat) {
  char tail[200];
  // Goes in last because it ends with the ORDER BY, and starts with AND because the select already
  // ends inside its WHERE.
  std::snprintf(tail, sizeof tail, " AND %s %s", stat.condition, stat.order);
  char sql[1000];
  // A row's player is the id's player, or the retired player whose own id it is.
  const char* head =
      "SELECT TOP 50 %s, IFNULL(G.Nome, R.Nome), IFNULL(G.Cognome, R.Cognome) COLLATE NOCASE AS Cognome, "
      "IFNULL(G.Ruolo, R.Ruolo), IFNULL(G.Nazione, R.Nazione), ST.NGioc, SQ.Nome AS NomeSQ, ST.Anno, ST.IdSq "
      "FROM ((%s ST INNER JOIN Squadre SQ ON ST.IdSq = SQ.Id) "
      "LEFT JOIN Giocatori G ON G.IdGiocatore = ST.NGioc) "
      "LEFT JOIN Ritirati R ON R.IdGiocatore = ST.NGioc WHERE ST.Partite>0";
  // Has to hold the whole select with its columns and table name; snprintf would cut a longer text
  // short and leave broken SQL.
  char select[700];
  // Tested before the series, so whatever the series box still holds is ignored for a European
  // cup.
  if (competition >= kFirstCup) {
    std::snprintf(select, sizeof select, head, stat.columns,
                  competition == kFirstCup ? "StatCoppaEuro" : "StatCoppaSupro");
    std::snprintf(sql, sizeof sql, "%s %s", select, tail);
  } else if (series == kNationalCupSeries) {
    // No Girone here: clubs of both divisions share one cup list, and the league alone tells the
    // national cups apart.
    std::snprintf(select, sizeof select, head, stat.columns, "StatCoppaNaz");
    std::snprintf(sql, sizeof sql, "%s AND SQ.IdCampionato = %i %s", select, competition + 1, tail);
  } else {
    // The division the row was played in, which the club may have left
    // since by promotion or relegation; a club stays in its league.
    std::snprintf(select, sizeof select, head, stat.columns, "StatCampionato");
    std::snprintf(sql, sizeof sql, "%s AND SQ.IdCampionato = %i AND ST.Girone = %i %s", select,
                  competition + 1, series + 1, tail);
  }
  return sql;
}

// The club the row was played for and its season ("Pallacanestro Cardellino
// 03/04"), the name shortened so that the season always shows.
std::string ClubSeasonText(const char* club, int anno) {
  // Both years are cut to two digits after the addition, so 2003 gives " 03/04" and 1999 gives "
  // 99/00". The leading space separates the season from the club.
  char season[16];
  std::snprintf(season, sizeof season, " %02d/%02d", anno % 100, (anno + 1) % 100);
  // The season's width is taken off the 122 pixels of the cell first, and the club's name is
  // fitted into what remains.
  const int room = kClubTextWidth - (g_FontArial8 ? g_FontArial8->TextWidth(season) : 0);
  return FitTextToWidth(g_FontArial8, club, room) + season;
}

// Writes one season into the grid: name, role, club and season, then the figures, whose layout
// depends on shooting, and last the two values kept for the icon and the player's id.
void FillTop50Row(Grid* grid, int row, const StatGiocatoriSquadreRow10& p, bool shooting) {
  FormatShortName(grid->Cell(row, 0), p.IdGiocatore, p.IdSq, p.Cognome, p.Nome);
  if (const char* role = PlayerRoleText(p.Ruolo))
    std::snprintf(grid->Cell(row, 1), kGridCellSize, "%s", role);
  std::snprintf(grid->Cell(row, kClubColumn), kGridCellSize, "%s", ClubSeasonText(p.NomeSQ, p.Anno).c_str());
  std::snprintf(grid->Cell(row, 3), kGridCellSize, "%i", p.Valore1);
  if (shooting) {
    std::snprintf(grid->Cell(row, 4), kGridCellSize, "%i", p.Valore2);
    // The factor 100.0 makes this a floating-point division: 45 made of 60 gives 75.0. The test
    // keeps zero attempts from dividing by zero.
    std::snprintf(grid->Cell(row, 5), kGridCellSize, "%10.1f",
                  p.Valore2 > 0 ? 100.0 * p.Valore1 / p.Valore2 : 0.0);
  } else {
    FormatPerGame(grid->Cell(row, 4), p.Valore1, p.Valore2);
    // The grid is filled again for each statistic, so a percentage from a shooting list would
    // otherwise stay in this cell.
    grid->Cell(row, 5)[0] = '\0';
  }
  // BuildTop50Screen names this column as the source of the icon in the name column, so it holds
  // the nationality as a number.
  std::snprintf(grid->Cell(row, kStatsFlagColumn), kGridCellSize, "%i", p.Nazione);
  std::snprintf(grid->Cell(row, kStatsIdColumn), kGridCellSize, "%i", p.IdGiocatore);
}

}  // namespace

// Creates the widgets, then lets RefreshTop50 fill them. Widgets are found again by ids counted
// per kind in the order of adding, so a new grid, box, label or image put in between would shift
// those after it.
void BuildTop50Screen() {
  Grid* grid = AddStatsGrid("Graphics/SfGrid/SfGrid303.rvk", 205, 205, 420, 305);
  grid->AddColumn(130, AlignLeft, "Giocatore");
  grid->AddColumn(40, AlignCentre, "Ruolo");
  grid->AddColumn(kClubColumnWidth, AlignLeft, "Squadra");
  // These three headings last only until RefreshTop50 at the end of this method replaces them with
  // the chosen statistic's own.
  grid->AddColumn(40, AlignRight, "Punti");
  grid->AddColumn(40, AlignRight, "Gioc.");
  grid->AddColumn(40, AlignRight, "Min.");
  grid->SetColumnIcon(g_Screen, 0, "Graphics/loghi/Nazioni.rvk", kStatsFlagColumn, 20, 13, 65);
  grid->rowCallback = ShowGridRowPlayer;
  grid->headerReacts = false;

  const bool noTeam = CurrentUserHasNoTeam();
  auto* competitions = new ComboBox;
  competitions->LoadWithIcons(g_Screen, "Graphics/GUI/ComboBlu150x8.rvk", 290, 180, 152, 17, 137,
                              "Graphics/GUI/BCBlu.rvk", 17, "", 0, "", 0, "Graphics/loghi/Nazioni_camp.rvk",
                              20, 13, 7, 8, g_FontArial8);
  for (const Top50Competition& c : kCompetitions) competitions->AddItem(c.text, c.flag);
  competitions->callback = Top50CompetitionChanged;
  // League numbers start at 1 and box items at 0: a manager in league 3 opens on item 2, the Greek
  // championship. A user without a team starts on the first item.
  competitions->selectedIndex = noTeam ? 0 : g_ManagerLeague[g_CurrentManager] - 1;
  g_ScreenLayer->AddComboBox(competitions);
  auto* series = new ComboBox;
  series->Load(g_Screen, "Graphics/GUI/ComboBlu100x3.rvk", 560, 180, 102, 17, 52, "Graphics/GUI/BCBlu.rvk",
               17, "", 0, "", 0, 3, g_FontArial8);
  for (const char* item : {"Serie A1", "Serie A2", "Coppa Naz."}) series->AddItem(item, 0);
  series->callback = RefreshTop50;
  // Same shift for the division: group 2 selects item 1, "Serie A2".
  series->selectedIndex = noTeam ? 0 : g_ManagerGroup[g_CurrentManager] - 1;
  g_ScreenLayer->AddComboBox(series);

  auto* flag = new ImageWidget;
  flag->Load(g_Screen, "Graphics/GUI/ImgFlagsUE.rvk", 205, 145, 44, 33, 7);
  g_ScreenLayer->AddImage(flag);
  auto* name = new Label;
  name->Init(250, 150, "Competizione", g_FontHead);
  g_ScreenLayer->AddLabel(name);
  auto* empty = new Label;
  empty->Init(340, 300, "Nessuna statistica disponibile!", g_FontHead);
  empty->visible = false;
  g_ScreenLayer->AddLabel(empty);

  // One handler serves all the buttons; userValue carries the table index to it. The buttons stand
  // 23 pixels apart, from y 205 down to 458.
  for (int n = 0; n < kTop50Statistics; ++n) {
    auto* button = new Button;
    button->Load(g_Screen, kStatistics[n].picture, 82, 22, 4, 4, 1);
    button->Move(655, 205 + 23 * n);
    button->userValue = n;
    button->onLeftClickValue = Top50StatisticChosen;
    button->tooltip = kStatistics[n].tooltip;
    g_ScreenLayer->AddButton(button);
  }
  // Must come before the refresh, or the screen would reopen on the statistic chosen last time.
  g_Top50Statistic = 0;
  RefreshTop50();
}

// Redraws the whole screen from the two boxes and g_Top50Statistic; the handlers change one of
// these and then call it. If a required widget is missing or an index is out of range it returns
// before changing anything.
void RefreshTop50() {
  Grid* grid = g_ScreenLayer->FindGrid(Top50Grid);
  ComboBox* competitions = g_ScreenLayer->FindComboBox(Top50CompetitionCombo);
  ComboBox* series = g_ScreenLayer->FindComboBox(Top50SeriesCombo);
  Label* name = g_ScreenLayer->FindLabel(Top50NameLabel);
  Label* empty = g_ScreenLayer->FindLabel(Top50EmptyLabel);
  if (!grid || !competitions || !series || !name || !empty) return;
  const int k = competitions->selectedIndex;
  if (k < 0 || k >= static_cast<int>(std::size(kCompetitions)) || g_Top50Statistic < 0 ||
      g_Top50Statistic >= kTop50Statistics)
    return;
  const Top50Stat& stat = kStatistics[g_Top50Statistic];
  for (int i = 0; i < 3; ++i) grid->SetColumn(3 + i, stat.titles[i], 40, AlignRight);
  series->enabled = k < kFirstCup;
  // An index outside the three series counts as Serie A1, so the query and the title agree on a
  // valid one.
  const int s =
      series->selectedIndex < 0 || series->selectedIndex > kNationalCupSeries ? 0 : series->selectedIndex;
  name->text = kCompetitions[k].text;
  if (k < kFirstCup) name->text += kSeriesTexts[s];
  if (ImageWidget* flag = g_ScreenLayer->FindImage(Top50FlagImage)) flag->frame = kCompetitions[k].flag;

  StatGiocatoriSquadreRow10 p;
  p.Open(Top50Query(k, s, stat));
  int row = 0;
  // The row limit holds beside the query's own TOP 50, so the grid is not written past kTop50Rows.
  for (; !p.Eof() && row < kTop50Rows; p.MoveNext(), ++row) FillTop50Row(grid, row, p, stat.shooting);
  // Rows beyond this count may still hold text of a longer list shown before.
  grid->rowCount = row;
  empty->visible = row == 0;
  grid->Build(g_Screen);
  grid->RedrawRows();
}

void Top50StatisticChosen(int statistic) {
  // Clicking the statistic already on show runs no new query.
  if (statistic == g_Top50Statistic) return;
  g_Top50Statistic = statistic;
  RefreshTop50();
}

void Top50CompetitionChanged() {
  ComboBox* competitions = g_ScreenLayer->FindComboBox(Top50CompetitionCombo);
  ComboBox* series = g_ScreenLayer->FindComboBox(Top50SeriesCombo);
  // RefreshTop50 sets the same state, but not when one of its checks makes it return early.
  if (competitions && series) series->enabled = competitions->selectedIndex < kFirstCup;
  RefreshTop50();
}
