// The player card's statistics tab: the player's season statistics in one
// competition (a row per season and club, a total row, sortable by every
// column) and the titles he won.
#include <cstdio>
#include <string>

#include "info/InfoBox.h"
#include "info/InfoBoxIds.h"
#include "info/InfoBoxParts.h"
#include "info/PlayerCard.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"

namespace {

constexpr char kCompetitionFlags[] = "Graphics/loghi/Nazioni_camp.rvk";
constexpr int kFlagWidth = 20;
constexpr int kFlagHeight = 13;
constexpr int kCompetitionFlagFrames = 7;
constexpr int kSeasonColumns = 17;
constexpr int kTotalRowCells = 18;

struct SeasonColumn {
  const char* title;
  int width;
  int alignment;
  // Starts with a space because it is joined straight onto the player's id in the query.
  const char* order;  // the sort clause of a click on the title
};

// A row's index is both the grid column and the selectedHeaderColumn that picks its sort clause.
// WriteFigures fills cells 2 to 16 in this same order, so a moved or added column has to be
// changed in both places. The shooting columns put the most made shots first and, on a tie, the
// fewest taken.
const SeasonColumn kSeasonColumnTable[kSeasonColumns] = {
    {"Stagione", 70, LabelAlignCentre, " ORDER BY Anno"},
    {"Squadra", 130, LabelAlignLeft, " ORDER BY Squadre.Nome, Anno"},
    {"Punti", 40, LabelAlignRight, " ORDER BY Punti DESC"},
    {"Val", 40, LabelAlignRight, " ORDER BY Val DESC"},
    {"TL", 80, LabelAlignRight, " ORDER BY TLF DESC, TLT, Anno"},
    {"T2", 80, LabelAlignRight, " ORDER BY T2F DESC, T2T, Anno"},
    {"T3", 80, LabelAlignRight, " ORDER BY T3F DESC, T3T, Anno"},
    {"RD", 40, LabelAlignRight, " ORDER BY RD DESC, Anno"},
    {"RO", 40, LabelAlignRight, " ORDER BY RO DESC, Anno"},
    {"Ass", 40, LabelAlignRight, " ORDER BY Ass DESC, Anno"},
    {"Rec", 40, LabelAlignRight, " ORDER BY Rec DESC, Anno"},
    {"Per", 40, LabelAlignRight, " ORDER BY Per, Anno"},  // the fewer turnovers, the better
    {"ST", 40, LabelAlignRight, " ORDER BY ST DESC, Anno"},
    {"FalliF", 40, LabelAlignRight, " ORDER BY FalliF DESC, Anno"},
    {"FalliS", 40, LabelAlignRight, " ORDER BY FalliS DESC, Anno"},
    {"Min", 40, LabelAlignRight, " ORDER BY Min DESC, Anno"},
    {"Partite", 40, LabelAlignRight, " ORDER BY Partite DESC, Anno"},
};

struct CompetitionItem {
  const char* text;
  const char* table;
};

const CompetitionItem kCompetitions[] = {
    {"Campionato", "StatCampionato"},       {"Coppa Europa", "StatCoppaEuro"},
    {"Super Lega", "StatCoppaSupro"},       {"Coppa Nazionale", "StatCoppaNaz"},
    {"Play Off Campionato", "StatPlayOff"},
};
constexpr int kCompetitionCount = sizeof kCompetitions / sizeof kCompetitions[0];

// The statistics of one row, or of the running total, in the grid's column order.
struct SeasonFigures {
  int punti = 0, val = 0, tlf = 0, tlt = 0, t2f = 0, t2t = 0, t3f = 0, t3t = 0;
  int rd = 0, ro = 0, ass = 0, rec = 0, per = 0, st = 0, falliF = 0, falliS = 0, min = 0, partite = 0;

  // Made and taken shots are summed apart, so 45/60 and 30/40 total 75/100.
  void Add(const SeasonFigures& o) {
    punti += o.punti, val += o.val, tlf += o.tlf, tlt += o.tlt, t2f += o.t2f, t2t += o.t2t;
    t3f += o.t3f, t3t += o.t3t, rd += o.rd, ro += o.ro, ass += o.ass, rec += o.rec, per += o.per;
    st += o.st, falliF += o.falliF, falliS += o.falliS, min += o.min, partite += o.partite;
  }
};

// Copies the figures out of the record the query stands on, so it has to run before the next
// MoveNext.
SeasonFigures FiguresOf(const StatSquadreRow22& r) {
  SeasonFigures f;
  f.punti = r.Punti, f.val = r.Val, f.tlf = r.TLF, f.tlt = r.TLT, f.t2f = r.T2F, f.t2t = r.T2T;
  f.t3f = r.T3F, f.t3t = r.T3T, f.rd = r.RD, f.ro = r.RO, f.ass = r.Ass, f.rec = r.Rec, f.per = r.Per;
  f.st = r.ST, f.falliF = r.FalliF, f.falliS = r.FalliS, f.min = r.Min, f.partite = r.Partite;
  return f;
}

// Cuts text that does not fit the cell, and does nothing when the grid returns no cell for the
// position.
void WriteCell(Grid* grid, int row, int column, const std::string& text) {
  if (char* cell = grid->Cell(row, column)) std::snprintf(cell, kGridCellSize, "%s", text.c_str());
}

std::string Shots(int made, int taken) { return std::to_string(made) + "/" + std::to_string(taken); }

// Cells 2 to 16 of a season row or of the total row.
void WriteFigures(Grid* grid, int row, const SeasonFigures& f) {
  const std::string cells[] = {std::to_string(f.punti),  std::to_string(f.val), Shots(f.tlf, f.tlt),
                               Shots(f.t2f, f.t2t),      Shots(f.t3f, f.t3t),   std::to_string(f.rd),
                               std::to_string(f.ro),     std::to_string(f.ass), std::to_string(f.rec),
                               std::to_string(f.per),    std::to_string(f.st),  std::to_string(f.falliF),
                               std::to_string(f.falliS), std::to_string(f.min), std::to_string(f.partite)};
  // Entry 0, the points, lands in column 2 and entry 14, the games, in column 16. The bound of 15
  // has to follow the length of the array.
  for (int i = 0; i < 15; ++i) WriteCell(grid, row, 2 + i, cells[i]);
}

// Ties the flag picture to kGridFlagCell, where both fill functions store the club's IdCampionato.
void AddCompetitionIcon(Grid* grid, int column) {
  grid->SetColumnIcon(g_Screen, column, kCompetitionFlags, kGridFlagCell, kFlagWidth, kFlagHeight,
                      kCompetitionFlagFrames);
}

}  // namespace

// The grids and the combo box have to be on the popup layer before the fill functions run, since
// these look them up there and return without doing anything when one is missing.
void BuildPlayerCardStats() {
  Grid* seasons = AddInfoGrid("Graphics/SfGrid/SfGridInfo1.rvk", 130, 220, 520, 140, false);
  for (const SeasonColumn& c : kSeasonColumnTable) seasons->AddColumn(c.width, c.alignment, c.title);
  AddCompetitionIcon(seasons, 1);
  seasons->headerReacts = true;
  seasons->headerCallback = FillPlayerSeasonStats;
  seasons->selectedHeaderColumn = 0;
  seasons->Build(g_Screen);

  Grid* honours = AddInfoGrid("Graphics/SfGrid/SfGridInfo2.rvk", 130, 400, 520, 80, false);
  honours->AddColumn(70, LabelAlignCentre, "Stagione");
  honours->AddColumn(130, LabelAlignLeft, "Squadra");
  honours->AddColumn(320, LabelAlignLeft, "Competizione");
  AddCompetitionIcon(honours, 1);
  honours->Build(g_Screen);
  // The titles depend on neither the competition nor a sort column, so no callback is set to
  // refill them.
  FillPlayerHonoursGrid();

  auto* box = new ComboBox;
  box->Load(g_Screen, "Graphics/GUI/ComboWhite130x5.rvk", 520, 198, 132, 17, 86, "Graphics/GUI/BCBlu.rvk", 17,
            "", 0, "", 0, kCompetitionCount, g_FontArial8);
  for (const CompetitionItem& item : kCompetitions) box->AddItem(item.text, 0);
  box->callback = FillPlayerSeasonStats;
  box->visible = false;
  g_PopupLayer->AddComboBox(box);
  FillPlayerSeasonStats();
}

void FillPlayerSeasonStats() {
  Grid* grid = g_PopupLayer->FindGrid(kCardSeasonGrid);
  ComboBox* box = g_PopupLayer->FindComboBox(kCardCompetitionBox);
  if (!grid || !box) return;
  // An index outside the table, such as -1, falls back to Campionato.
  const int item = box->selectedIndex >= 0 && box->selectedIndex < kCompetitionCount ? box->selectedIndex : 0;
  const int column = grid->selectedHeaderColumn >= 0 && grid->selectedHeaderColumn < kSeasonColumns
                         ? grid->selectedHeaderColumn
                         : 0;
  const std::string table = kCompetitions[item].table;
  StatSquadreRow22 rows;
  // For player 812 in Coppa Europa, sorted by points, this reads FROM StatCoppaEuro,Squadre WHERE
  // StatCoppaEuro.IdSq=Squadre.Id AND NGioc=812 ORDER BY Punti DESC. The join leaves out a season
  // whose club is not in Squadre.
  rows.Open("FROM " + table + ",Squadre WHERE " + table +
            ".IdSq=Squadre.Id AND NGioc=" + std::to_string(g_InfoSubject) + kSeasonColumnTable[column].order);
  int n = 0;
  SeasonFigures total;
  for (; !rows.Eof(); rows.MoveNext(), ++n) {
    const SeasonFigures f = FiguresOf(rows);
    WriteCell(grid, n, 0, SeasonText(rows.Anno));
    WriteCell(grid, n, 1, rows.Nome);
    WriteFigures(grid, n, f);
    WriteCell(grid, n, kGridFlagCell, std::to_string(rows.IdCampionato));
    total.Add(f);
  }
  // Five seasons fill rows 0 to 4, row 5 stays blank and row 6 holds the total, hence 7 rows.
  // Without seasons the count is 0, which also drops the rows of an earlier fill.
  grid->rowCount = n > 0 ? n + 2 : 0;
  if (n > 0) {
    // Both rows may still hold the text of a longer earlier fill, and the total writes only
    // columns 1 to 16, so the cells are cleared first.
    for (int c = 0; c < kTotalRowCells; ++c) {
      WriteCell(grid, n, c, "");
      WriteCell(grid, n + 1, c, "");
    }
    WriteCell(grid, n + 1, 1, "TOTALE");
    WriteFigures(grid, n + 1, total);
  }
  grid->RedrawRows();
}

// Looks up the club of each title with a query of its own, so a title whose club is not found
// still gets its row.
void FillPlayerHonoursGrid() {
  Grid* grid = g_PopupLayer->FindGrid(kCardHonoursGrid);
  if (!grid) return;
  PalmaresRow7b titles;
  titles.Open("FROM Palmares WHERE Giocatore=true AND IdPersona=" + std::to_string(g_InfoSubject));
  int n = 0;
  for (; !titles.Eof(); titles.MoveNext(), ++n) {
    SquadreRow10 club;
    club.Open("FROM Squadre Sq WHERE Id=" + std::to_string(titles.IdSquadra));
    WriteCell(grid, n, 0, SeasonText(titles.Anno));
    // An unknown club gives an empty name and flag 0, which overwrite whatever an earlier fill put
    // in these cells.
    WriteCell(grid, n, 1, club.Eof() ? "" : club.Nome);
    WriteCell(grid, n, kGridFlagCell, club.Eof() ? "0" : std::to_string(club.IdCampionato));
    WriteCell(grid, n, 2, HonourText(titles.Evento, titles.Girone, false));
  }
  grid->rowCount = n;
  grid->RedrawRows();
}
