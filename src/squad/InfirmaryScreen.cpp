// Screen 404: the injuries of the game world, filtered by scope and state,
// sorted by a column title, with the chosen injury's picture, dates, expected
// length and progress. The screen only reads.
#include <algorithm>
#include <cstdio>
#include <string>

#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsCondition.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/Grid.h"
#include "shell/gui/GuiContainer.h"
#include "shell/gui/ImageWidget.h"
#include "shell/gui/Label.h"
#include "shell/gui/ValueBars.h"
#include "squad/SquadScreens.h"
#include "squad/TeamMateNames.h"

// Lists injuries in a grid by joining them to their kind, player and club, and fills a detail
// panel for the chosen row. BuildInfirmaryScreen creates the widgets and ends with a first
// FillInjuryList, which both combo boxes and the grid header also call back. A fill reopens this
// shared record set and leaves it open, because ShowInjuryDetail, the row callback, searches it
// instead of running a query of its own. InjuryDurationText and InjuryProgress turn the stored
// dates into the length and percentage shown.
InfortuniInfermeriaGiocatoriSquadreRow19 g_InfirmaryRow;

namespace {

// Widget ids, per kind in the order they are added.
constexpr int kInjuryGrid = 1;
// The label ids follow the order of the AddLabel calls in BuildInfirmaryScreen; a label inserted
// between those would shift the ids after it.
constexpr int kDescriptionLabel = 1;
constexpr int kDurationLabel = 2;
constexpr int kProgressLabel = 3;
constexpr int kStartLabel = 4;
constexpr int kPlayerLabel = 5;
constexpr int kEmptyLabel = 6;
constexpr int kProgressBar = 1;
constexpr int kScopeBox = 1;
constexpr int kStateBox = 2;
constexpr int kInjuryImage = 1;

// Grid cells (0-based): shown, then hidden.
constexpr int kDateCell = 0;
constexpr int kPlayerCell = 1;
constexpr int kClubCell = 2;
constexpr int kInjuryCell = 3;
// ShowInjuryDetail reads the full name and the player id back from these cells, so it need not
// parse the shown, possibly shortened name.
constexpr int kFullNameCell = 6;
constexpr int kPlayerIdCell = 7;
constexpr int kNationCell = 10;
constexpr int kLeagueCell = 11;

constexpr char kNoInjuries[] = "Nessun infortunio!";

struct ScopeItem {
  const char* text;
  int league;  // 0: every league
};
// The scope box lists these last and in this order; ScopeCondition finds the league by position,
// not by the item's text.
constexpr ScopeItem kLeagueItems[] = {
    {"Italia", 1}, {"Spagna", 2}, {"Grecia", 3}, {"Turchia", 4}, {"Germania", 5}, {"Francia", 6},
};

// Indexed by the state box's selection, so the order must match its items. The leading space is
// needed because the entry is appended straight after the scope condition.
const char* const kStateConditions[] = {" AND Infermeria.Archiviato=0", " AND Infermeria.Archiviato=TRUE",
                                        ""};
// One order per shown column, indexed by the selected header: date, player, club, injury.
const char* const kSortOrders[] = {"Infermeria.DataInizio DESC", "Giocatori.Cognome, Giocatori.Nome",
                                   "Squadre.Nome", "Infortuni.Descrizione"};

// Turns the selected position into an SQL condition, empty for no restriction or a missing box.
// With a club, position 1 is the manager's own team and the leagues start at 2: position 3 drops
// to 2 and picks kLeagueItems[1], Spagna. Without a club the leagues start at 1, so position 2
// gives the same league.
std::string ScopeCondition() {
  const ComboBox* box = g_ScreenLayer->FindComboBox(kScopeBox);
  int index = box ? box->selectedIndex : 0;
  if (index <= 0) return "";
  if (!CurrentUserHasNoTeam()) {
    if (index == 1) return "AND Giocatori.IdSquadra=" + std::to_string(g_ManagerTeam[g_CurrentManager]);
    --index;
  }
  if (index < 1 || index > static_cast<int>(std::size(kLeagueItems))) return "";
  return "AND Squadre.IdCampionato=" + std::to_string(kLeagueItems[index - 1].league);
}

void FillInjuryList() {
  Grid* grid = g_ScreenLayer->FindGrid(kInjuryGrid);
  if (!grid) return;
  const ComboBox* state = g_ScreenLayer->FindComboBox(kStateBox);
  const int stateIndex = state ? std::clamp(state->selectedIndex, 0, 2) : 0;
  const int sort = std::clamp(grid->selectedHeaderColumn, 0, 3);
  // This text goes into the statement twice, outside and in the rowid subquery. The subquery needs
  // the filters too, or the limit would count injuries that the scope or state then removes and
  // the list would come out too short.
  const std::string listed =
      "FROM Infortuni,Infermeria,Giocatori,Squadre WHERE Infortuni.IdInfortunio=Infermeria.IdInfortunio AND "
      "Infermeria.IdGiocatore=Giocatori.IdGiocatore AND Giocatori.IdSquadra=Squadre.Id AND "
      "Infermeria.IdInfermeria<>0 " +
      ScopeCondition() + kStateConditions[stateIndex];
  // The injuries are never purged: a long career lists only its newest ones
  // the grid holds, in the order the player chose.
  const std::string sql =
      "SELECT Infermeria.IdInfortunio,Infermeria.IdGiocatore,Infermeria.IdInfermeria,Infermeria.DataInizio,"
      "Infermeria.DataFine,Infermeria.FormaFisica,Infermeria.Archiviato,Infermeria.DataPrevisione,"
      "Infortuni.Gravita,Infortuni.Descrizione,Infortuni.Durata,Infortuni.Operazione,Infortuni.InPartita,"
      "Infortuni.IdLogo, "
      "Giocatori.Nome,Giocatori.Cognome,Giocatori.Nazione,Squadre.Nome,Squadre.IdCampionato " +
      listed + " AND Infermeria.rowid IN (SELECT Infermeria.rowid " + listed +
      " ORDER BY Infermeria.DataInizio DESC, Infermeria.rowid DESC LIMIT " + std::to_string(kGridMaxRows) +
      ") ORDER BY " + kSortOrders[sort];
  g_InfirmaryRow.Open(sql);
  Label* empty = g_ScreenLayer->FindLabel(kEmptyLabel);
  int rows = 0;
  // The LIMIT in the statement keeps the row index within the grid. The loop leaves the cursor
  // past the last record.
  for (; !g_InfirmaryRow.Eof(); g_InfirmaryRow.MoveNext(), ++rows) {
    const InfortuniInfermeriaGiocatoriSquadreRow19& r = g_InfirmaryRow;
    char date[16];
    DateToText(date, r.DataInizio);
    std::snprintf(grid->Cell(rows, kDateCell), kGridCellSize, "%.15s", date);
    std::snprintf(grid->Cell(rows, kPlayerCell), kGridCellSize, "%s",
                  SquadPlayerName(r.IdGiocatore, PlayerNameInList).c_str());
    std::snprintf(grid->Cell(rows, kClubCell), kGridCellSize, "%s", r.Squadre_Nome);
    std::snprintf(grid->Cell(rows, kInjuryCell), kGridCellSize, "%.99s", r.Descrizione);
    std::snprintf(grid->Cell(rows, kFullNameCell), kGridCellSize, "%.31s %.31s", r.Cognome, r.Giocatori_Nome);
    std::snprintf(grid->Cell(rows, kPlayerIdCell), kGridCellSize, "%i", r.IdGiocatore);
    // BuildInfirmaryScreen names this cell and the league cell as the icon sources of the player
    // and club columns.
    std::snprintf(grid->Cell(rows, kNationCell), kGridCellSize, "%i", r.Nazione);
    std::snprintf(grid->Cell(rows, kLeagueCell), kGridCellSize, "%i", r.IdCampionato);
  }
  grid->rowCount = rows;
  // The rows may now stand in another order, so an old selection would point at a different
  // injury; ShowInjuryDetail ignores -1.
  grid->selectedRow = -1;
  if (empty) empty->visible = rows == 0;
  grid->RedrawRows();
}

void ShowInjuryDetail() {
  const Grid* grid = g_ScreenLayer->FindGrid(kInjuryGrid);
  if (!grid || grid->selectedRow < 0 || grid->selectedRow >= grid->rowCount ||
      g_InfirmaryRow.RecordCount() == 0)
    return;
  const int id = grid->CellInt(grid->selectedRow, kPlayerIdCell);
  g_HoveredPlayer = id;
  if (Label* name = g_ScreenLayer->FindLabel(kPlayerLabel))
    name->text = grid->CellText(grid->selectedRow, kFullNameCell);
  // A player listed twice shows his first listed injury.
  g_InfirmaryRow.MoveFirst();
  // The search needs the rewind before it: the cursor stands at the end after a fill, or on the
  // previously chosen record.
  g_InfirmaryRow.Find("IdGiocatore=" + std::to_string(id));
  if (g_InfirmaryRow.Eof()) return;
  const InfortuniInfermeriaGiocatoriSquadreRow19& r = g_InfirmaryRow;
  if (Label* text = g_ScreenLayer->FindLabel(kDescriptionLabel)) text->text = r.Descrizione;
  if (ImageWidget* image = g_ScreenLayer->FindImage(kInjuryImage)) {
    // Frames count from 1, so a picture number of 0 shows the first frame and one too high shows
    // the last.
    image->frame = std::clamp(r.IdLogo, 1, image->frameCount);
    image->visible = true;
  }
  char date[64];
  DateToLongText(date, r.DataInizio);
  if (Label* start = g_ScreenLayer->FindLabel(kStartLabel)) start->text = date;
  Label* duration = g_ScreenLayer->FindLabel(kDurationLabel);
  Label* progress = g_ScreenLayer->FindLabel(kProgressLabel);
  ValueBars* bar = g_ScreenLayer->FindValueBars(kProgressBar);
  // For a closed injury the duration label carries the end date instead of a length, and the
  // progress is full without any calculation.
  if (r.Archiviato) {
    DateToLongText(date, r.DataFine);
    if (duration) duration->text = date;
    if (bar) bar->values[0] = 100;
    if (progress) progress->text = "Archiviato!";
    return;
  }
  if (duration) duration->text = InjuryDurationText(r.DataInizio, r.DataPrevisione);
  // The percentage runs to DataFine while the text above uses DataPrevisione, so the two need not
  // agree.
  const int percent = InjuryProgress(r.DataInizio, r.DataFine, g_CurrentDate);
  if (progress) progress->text = std::to_string(percent) + "%";
  if (bar) bar->values[0] = percent;
}

Label* AddLabel(int x, int y, const char* text, const BitmapFont* font) {
  auto* label = new Label;
  label->Init(x, y, text, font);
  g_ScreenLayer->AddLabel(label);
  return label;
}

}  // namespace

// Works in whole weeks, rounded down, and counts four weeks as a month. For 45 days w is 6, so 6 /
// 4 gives one month and the remainder 2 adds the half: "Circa 1 mese e mezzo". A forecast of 0
// means that no length is disclosed.
std::string InjuryDurationText(double dataInizio, double dataPrevisione) {
  if (dataPrevisione == 0) return "Riservata";
  const int w = static_cast<int>((dataPrevisione - dataInizio) * (1.0 / 7.0));
  if (w <= 0) return "Qualche giorno";
  if (w == 1) return "Circa 1 settimana";
  if (w <= 4) return "Circa " + std::to_string(w) + " settimane";
  std::string text = w / 4 == 1 ? "Circa 1 mese" : "Circa " + std::to_string(w / 4) + " mesi";
  // A remainder of one week is dropped: 5 weeks still read "Circa 1 mese".
  if (w % 4 == 2 || w % 4 == 3) text += " e mezzo";
  return text;
}

// Percentage of whole days elapsed, rounded down: start 100, end 130 and today 110 give 10 * 100 /
// 30 = 33. Capping today at the end stops the result at 100, and an injury of less than a day
// gives 0 instead of dividing by zero. Only the upper end is capped, so today should not precede
// the start.
int InjuryProgress(double dataInizio, double dataFine, double today) {
  const int total = static_cast<int>(dataFine - dataInizio);
  const int elapsed = static_cast<int>(std::min(today, dataFine) - dataInizio);
  return total == 0 ? 0 : elapsed * 100 / total;
}

void BuildInfirmaryScreen() {
  auto* grid = new Grid;
  grid->Load(g_Screen, "Graphics/GUI/Grid_Blu.rvk", "Graphics/SfGrid/SfGrid404.rvk", 200, 200, 520, 155, 20,
             g_FontGood, g_FontArial8);
  grid->AddColumn(70, 1, "Data Inizio");
  for (const char* title : {"Giocatore", "Squadra", "Infortunio"}) grid->AddColumn(150, 0, title);
  grid->SetColumnIcon(g_Screen, kPlayerCell, "Graphics/loghi/Nazioni.rvk", kNationCell, 20, 13, 65);
  grid->SetColumnIcon(g_Screen, kClubCell, "Graphics/loghi/Nazioni.rvk", kLeagueCell, 20, 13, 65);
  grid->rowsReact = true;
  grid->rowCallback = ShowInjuryDetail;
  grid->headerReacts = true;
  grid->headerCallback = FillInjuryList;
  grid->Build(g_Screen);
  g_ScreenLayer->AddGrid(grid);

  AddLabel(260, 428, "", g_FontArial8);
  g_ScreenLayer->FindLabel(kDescriptionLabel)->wordWrap = true;
  g_ScreenLayer->FindLabel(kDescriptionLabel)->wrapWidth = 170;
  AddLabel(578, 450, "", g_FontGood);
  AddLabel(627, 472, "", g_FontGood)->SetAlignment(LabelAlignCentre);
  AddLabel(578, 425, "", g_FontGood);
  AddLabel(210, 400, "", g_FontHead);
  AddLabel(460, 270, kNoInjuries, g_FontHead)->SetAlignment(LabelAlignCentre);

  auto* bar = new ValueBars;
  bar->Load(g_Screen, "Graphics/GUI/Progress_Rec.rvk", 100, 18, 0, 100);
  bar->AddBar(577, 471, true, 0);
  g_ScreenLayer->AddValueBars(bar);

  auto* scope = new ComboBox;
  scope->LoadWithIcons(g_Screen, "Graphics/GUI/ComboBlu130x8.rvk", 300, 175, 132, 17, 137,
                       "Graphics/GUI/BCBlu.rvk", 17, "", 0, "", 0, "Graphics/loghi/Nazioni_camp.rvk", 20, 13,
                       7, 8, g_FontArial8);
  scope->AddItem("Tutti", 0);
  const bool hasClub = !CurrentUserHasNoTeam();
  // ScopeCondition makes the same club test to decode positions; the two must agree, or each
  // league choice would be off by one.
  if (hasClub) scope->AddItem("Solo tuoi giocatori", 0);
  for (const ScopeItem& item : kLeagueItems) scope->AddItem(item.text, item.league);
  scope->selectedIndex = hasClub ? 1 : 0;
  scope->callback = FillInjuryList;
  g_ScreenLayer->AddComboBox(scope);

  auto* state = new ComboBox;
  state->Load(g_Screen, "Graphics/GUI/ComboBlu100x3.rvk", 500, 175, 102, 17, 52, "Graphics/GUI/BCBlu.rvk", 17,
              "", 0, "", 0, 3, g_FontArial8);
  for (const char* text : {"In corso", "Archiviati", "Tutti"}) state->AddItem(text, 0);
  state->selectedIndex = 0;
  state->callback = FillInjuryList;
  g_ScreenLayer->AddComboBox(state);

  auto* image = new ImageWidget;
  image->Load(g_Screen, "Graphics/Loghi/Infortuni.rvk", 210, 428, 40, 40, 13);
  // Stays hidden until ShowInjuryDetail has an injury to picture.
  image->visible = false;
  g_ScreenLayer->AddImage(image);

  // Must come last: the fill looks up the grid, the empty-list label and both boxes by id, and
  // reads the default selections set above.
  FillInjuryList();
}
