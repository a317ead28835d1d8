// Screen 505: the manager types the first letters of a surname, a first name
// or a club and finds the players, with their role, club and division;
// choosing one shows him in the header bar, from which his card opens.
#include "market/PlayerSearchScreen.h"

#include <cstdio>
#include <string>

#include "db/RecordsPlayers.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Button.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/Grid.h"
#include "shell/gui/GuiContainer.h"
#include "shell/gui/ListDrawing.h"
#include "shell/gui/TextField.h"

// Searches players by a typed prefix and lists them in a grid. The search button, the text field
// and a click on a column header all run RunPlayerSearch, which reads the widgets' current values,
// builds the query and the pattern, and refills the grid. The query's text is made only from fixed
// pieces and numbers, while the typed text travels separately as its one parameter. Choosing a
// result passes the player's id on through g_HoveredPlayer.
GiocatoriSquadreRow10 g_PlayerSearchRow;

namespace {

// Widget ids, per kind in the order they are added.
constexpr int kResultsGrid = 1;
constexpr int kFieldBox = 1;
constexpr int kRoleBox = 2;
constexpr int kPrefixField = 1;

// Grid cells.
constexpr int kNameCell = 0;
constexpr int kRoleCell = 1;
constexpr int kClubCell = 2;
constexpr int kDivisionCell = 3;
// These cells lie beyond the four columns added: the player's id for the click handler, and the
// nation and league ids for the flag icons.
constexpr int kPlayerCell = 10;
constexpr int kNationCell = 11;
constexpr int kLeagueCell = 12;

constexpr int kPrefixLength = 20;

// Indexed by Ruolo 1 to 5, in the same order as the entries of the role box; entry 0 is only a
// filler.
const char* const kRoleCells[] = {"", " PM ", " G ", " AP ", " AG ", " C "};

void RunPlayerSearch() {
  const TextField* field = g_ScreenLayer->FindTextField(kPrefixField);
  Grid* grid = g_ScreenLayer->FindGrid(kResultsGrid);
  const ComboBox* by = g_ScreenLayer->FindComboBox(kFieldBox);
  const ComboBox* role = g_ScreenLayer->FindComboBox(kRoleBox);
  // A text that cannot be searched leaves the previous results standing instead of emptying the
  // grid.
  if (!field || !grid || !by || !role || !PlayerSearchTextUsable(field->text)) return;
  g_PlayerSearchRow.Open(
      BuildPlayerSearchQuery(by->selectedIndex, role->selectedIndex, grid->selectedHeaderColumn),
      PlayerSearchPattern(field->text));
  int rows = 0;
  // The grid holds 2000 rows: a wider search shows its first 2000.
  for (; !g_PlayerSearchRow.Eof() && rows < kGridMaxRows; g_PlayerSearchRow.MoveNext(), ++rows) {
    const GiocatoriSquadreRow10& p = g_PlayerSearchRow;
    const std::string name = std::string(p.Cognome) + " " + p.Giocatori_Nome;
    std::snprintf(grid->Cell(rows, kNameCell), kGridCellSize, "%s", name.c_str());
    // The range test protects the table lookup: a role outside 1 to 5 shows an empty cell.
    std::snprintf(grid->Cell(rows, kRoleCell), kGridCellSize, "%s",
                  p.Ruolo >= 1 && p.Ruolo <= 5 ? kRoleCells[p.Ruolo] : "");
    std::snprintf(grid->Cell(rows, kClubCell), kGridCellSize, "%s", p.Squadre_Nome);
    // The query also admits players whose IdSquadra is 0; they get an empty division. For the
    // others a Girone of 2 reads "A2".
    if (p.IdSquadra >= 1)
      std::snprintf(grid->Cell(rows, kDivisionCell), kGridCellSize, "A%i", p.Girone);
    else
      grid->Cell(rows, kDivisionCell)[0] = '\0';
    std::snprintf(grid->Cell(rows, kPlayerCell), kGridCellSize, "%i", p.IdGiocatore);
    std::snprintf(grid->Cell(rows, kNationCell), kGridCellSize, "%i", p.Nazione);
    std::snprintf(grid->Cell(rows, kLeagueCell), kGridCellSize, "%i", p.IdCampionato);
  }
  grid->rowCount = rows;
  // The old selection would point at a different player in the new results, so it is dropped, and
  // the grid goes back to its start.
  grid->selectedRow = -1;
  grid->Build(g_Screen);
  grid->Rewind();
}

void OnSearchResultChosen() {
  const Grid* grid = g_ScreenLayer->FindGrid(kResultsGrid);
  if (grid && grid->selectedRow >= 0 && grid->selectedRow < grid->rowCount)
    g_HoveredPlayer = grid->CellInt(grid->selectedRow, kPlayerCell);
}

}  // namespace

bool PlayerSearchTextUsable(const std::string& text) {
  return !text.empty() && text.find_first_of("%\"") == std::string::npos;
}

// Typed wildcards become plain characters: "De_R" gives "De\_R%", which matches names starting
// with exactly "De_R". The '%' case matters only for callers that do not check the text with
// PlayerSearchTextUsable first.
std::string PlayerSearchPattern(const std::string& text) {
  std::string pattern;
  for (const char c : text) {
    if (c == '\\' || c == '_' || c == '%') pattern += '\\';
    pattern += c;
  }
  return pattern + "%";
}

std::string BuildPlayerSearchQuery(int field, int role, int sortColumn) {
  // Column names cannot be bound as parameters, so they are chosen from three fixed strings; an
  // unknown field falls back to the surname.
  const char* column = field == SearchByName   ? "Giocatori.Nome"
                       : field == SearchByClub ? "Squadre.Nome"
                                               : "Giocatori.Cognome";
  std::string query =
      "SELECT Giocatori.Nome, Giocatori.Cognome, Giocatori.Ruolo, Giocatori.IdSquadra, "
      "Giocatori.IdGiocatore, "
      "Squadre.Nome, Squadre.IdCampionato, Squadre.Id, Squadre.Girone, Giocatori.Nazione FROM Giocatori "
      "INNER "
      "JOIN Squadre ON Giocatori.IdSquadra = Squadre.Id WHERE Giocatori.IdSquadra >= 0 AND ";
  // The escape character must be the one PlayerSearchPattern puts in, or its backslashes would be
  // searched for as text.
  query += std::string(column) + " LIKE ? ESCAPE '\\'";
  // Role 0, the "TUTTI" entry, adds no condition, and neither does a value out of range.
  if (role >= 1 && role <= 5) query += " AND Giocatori.Ruolo = " + std::to_string(role);
  // The number is the clicked header's column, so the cases follow the order of the grid's
  // columns. With any other value the rows come in no promised order.
  switch (sortColumn) {
    case 0:
      // The name column sorts by surname only in a surname search; searches by first name or by
      // club sort it by first name.
      query += field == SearchBySurname ? " ORDER BY Giocatori.Cognome" : " ORDER BY Giocatori.Nome";
      break;
    case 1:
      query += " ORDER BY Giocatori.Ruolo";
      break;
    case 2:
      query += " ORDER BY Squadre.Nome";
      break;
    case 3:
      query += " ORDER BY Squadre.Girone";
      break;
    default:
      break;
  }
  return query;
}

void BuildPlayerSearchScreen() {
  auto* grid = new Grid;
  grid->Load(g_Screen, "Graphics/GUI/Grid_Blu.rvk", "Graphics/SfGrid/SfGrid505.rvk", 205, 235, 470, 260, 20,
             g_FontGood, g_FontArial8);
  grid->AddColumn(220, TextAlignLeft, "Nome");
  grid->AddColumn(50, TextAlignCentre, "Ruolo");
  grid->AddColumn(150, TextAlignLeft, "Squadra");
  grid->AddColumn(50, TextAlignCentre, "Serie");
  grid->SetColumnIcon(g_Screen, kNameCell, "Graphics/loghi/Nazioni.rvk", kNationCell, 20, 13, 65);
  grid->SetColumnIcon(g_Screen, kClubCell, "Graphics/loghi/Nazioni.rvk", kLeagueCell, 20, 13, 65);
  grid->rowsReact = true;
  grid->rowCallback = OnSearchResultChosen;
  grid->headerReacts = true;
  grid->headerCallback = RunPlayerSearch;
  grid->Build(g_Screen);
  g_ScreenLayer->AddGrid(grid);

  auto* by = new ComboBox;
  by->Load(g_Screen, "Graphics/GUI/ComboBlu100x3.rvk", 260, 177, 102, 17, 52, "Graphics/GUI/BCBlu.rvk", 17,
           "", 0, "", 0, 3, g_FontArial8);
  // The entries must stay in the order of PlayerSearchField, because the selected index is passed
  // straight to the query as the field.
  for (const char* item : {"Cognome", "Nome", "Squadre"}) by->AddItem(item, 0);
  by->selectedIndex = SearchBySurname;
  g_ScreenLayer->AddComboBox(by);

  auto* role = new ComboBox;
  role->Load(g_Screen, "Graphics/GUI/ComboBlu100x6.rvk", 430, 177, 102, 17, 103, "Graphics/GUI/BCBlu.rvk", 17,
             "", 0, "", 0, 6, g_FontArial8);
  // The position of each entry is the Ruolo it filters on, so "PM" must stay at 1 and "C" at 5.
  for (const char* item : {"TUTTI", "PM", "G", "AP", "AG", "C"}) role->AddItem(item, 0);
  role->selectedIndex = 0;
  g_ScreenLayer->AddComboBox(role);

  auto* prefix = new TextField;
  prefix->Load(g_Screen, "Graphics/GUI/TextBlu.rvk", 260, 205, 150, 20, g_FontGood);
  prefix->lengthLimit = kPrefixLength;
  prefix->callback = RunPlayerSearch;
  g_ScreenLayer->AddTextField(prefix);

  auto* search = new Button;
  search->Load(g_Screen, "Graphics/Btn/Cerca_Blu.rvk", 82, 22, 4, 4, 0);
  search->Move(430, 203);
  search->tooltip = "Trova i giocatori che hanno queste lettere come inizio del loro nome o cognome";
  search->onLeftClick = RunPlayerSearch;
  g_ScreenLayer->AddButton(search);
}
