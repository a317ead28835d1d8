// Screen 803: the three ticket prices of the manager's home matches and the
// takings of the home matches played so far.
#include <cstdio>

#include "db/GameDates.h"
#include "db/RecordsFinance.h"
#include "finance/FinanceScreenParts.h"
#include "finance/FinanceScreens.h"
#include "setup/SetupGlobals.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/Grid.h"
#include "shell/gui/IconStrip.h"
#include "shell/gui/Label.h"
#include "shell/gui/ListDrawing.h"
#include "shell/gui/Spinner.h"

namespace {

// Shared by the price row and the list of matches; the WHERE is appended, so the trailing space
// matters.
constexpr char kRowColumns[] =
    "SELECT Id, IdSquadra, Data, Spettatori, BigliettiVIP, BigliettiNORM, BigliettiCURVA, IncassoVip, "
    "IncassoNORM, IncassoCURVA, Competizione, Fase, Girone, Giornata, Avversario FROM DatiPartite ";

// One price sector: column is the field its price is stored in, heading its title in the grid, and
// the limits hold for the spinner and for SetTicketPrice alike.
struct TicketSector {
  const char* column;
  const char* heading;
  int minimum;
  int maximum;
  int y;  // of the spinner; the sector's ticket, logo and name stand above it
};
// The order Vip, Tribuna, Gradinata is also that of the spinners from TicketSpinnerVip on, of the
// setters and of the takings columns.
constexpr TicketSector kSectors[3] = {
    {"BigliettiVIP", "Vip", 30, 75, 234},
    {"BigliettiNORM", "Tribuna", 15, 50, 344},
    {"BigliettiCURVA", "Gradinata", 10, 40, 454},
};
// Must match the distance between the spinner heights in kSectors (234, 344, 454), or tickets,
// logos and names drift away from their spinners.
constexpr int kSectorStep = 110;
constexpr int kTicketX = 206;
constexpr int kTicketTop = 176;
constexpr int kTicketWidth = 50;
constexpr int kTicketHeight = 45;
constexpr int kTicketFrames = 9;
constexpr int kNoLeagueTicket = 7;  // a plain ticket for a manager without a league
constexpr int kSpinnerX = 350;
constexpr int kLogoX = 265;
constexpr int kLogoTop = 178;
constexpr int kNameX = 270;
constexpr int kNameUnderLogoTop = 208;
constexpr int kNameAloneTop = 177;
constexpr int kNameWrapWidth = 150;

// The manager's price row: DatiPartite, Competizione 0, IdSquadra = minus his slot.
bool OpenPriceRow(DatiPartiteRow15b& row) {
  // Competizione 0 marks a price row and the negative id names the manager's slot; played matches
  // have a Competizione above 0 and the club's own id.
  row.Open(std::string(kRowColumns) + "WHERE Competizione = 0 AND IdSquadra = ?", -g_CurrentManager);
  return !row.Eof();
}

// Clubs whose logo picture fits the ticket office's layout.
bool ClubHasTicketLogo(int club) { return club >= 1 && club <= 18 && club != 5 && club != 15; }

// Takes the spinner's present value into the manager's price row. If the spinner or the row is not
// there, nothing is stored.
void SetTicketPrice(int sector) {
  Spinner* spinner = g_ScreenLayer->FindSpinner(TicketSpinnerVip + sector);
  if (!spinner) return;
  DatiPartiteRow15b row;
  if (!OpenPriceRow(row)) return;
  const TicketSector& s = kSectors[sector];
  // Cut to the sector's limits before it is stored: a Vip price of 80 becomes 75, one of 20
  // becomes 30.
  const int price =
      spinner->value < s.minimum ? s.minimum : (spinner->value > s.maximum ? s.maximum : spinner->value);
  row.SetField(s.column, price);
  row.Update();
  row.RefreshRow();
}

}  // namespace

// Builds the sectors from top to bottom layer by layer: tickets, spinners, logos and names, then
// the grid. The spinners must be added in the order of kSectors, since SetTicketPrice counts from
// TicketSpinnerVip.
void BuildTicketOfficeScreen() {
  const int club = FinanceScreenClub();
  const int slot = g_CurrentManager;
  // Guards the reads of g_ManagerLeague and g_ManagerTeamName below, which are indexed by slot.
  const bool inSlot = slot >= 1 && slot <= kMaxManagers;

  auto* tickets = new IconStrip;
  tickets->Load(g_Screen, "Graphics/loghi/Biglietti.rvk", kTicketWidth, kTicketHeight, kTicketFrames);
  // A slot out of range counts as league 0, which falls outside 1..6 and so picks the plain
  // ticket.
  const int league = inSlot ? g_ManagerLeague[slot] : 0;
  for (int i = 0; i < 3; ++i)
    tickets->AddIcon(kTicketX, kTicketTop + i * kSectorStep,
                     league >= 1 && league <= 6 ? league : kNoLeagueTicket, true);
  g_ScreenLayer->AddIconStrip(tickets);

  DatiPartiteRow15b prices;
  const bool hasPrices = OpenPriceRow(prices);
  // Read while the row is open; used only when hasPrices is true.
  const int values[3] = {prices.BigliettiVIP, prices.BigliettiNORM, prices.BigliettiCURVA};
  const WidgetCallback setters[3] = {SetTicketPriceVip, SetTicketPriceNorm, SetTicketPriceCurva};
  for (int i = 0; i < 3; ++i) {
    const TicketSector& s = kSectors[i];
    auto* spinner = new Spinner;
    // Without a price row the spinner shows the sector's minimum and is disabled further down, as
    // a change could not be stored.
    const int value = hasPrices ? values[i] : s.minimum;
    spinner->Load(g_Screen, "Graphics/GUI/SpinnerBlu.rvk", kSpinnerX, s.y, 65, 17, 17, s.minimum, s.maximum,
                  value < s.minimum ? s.minimum : (value > s.maximum ? s.maximum : value), g_FontGoodBlu);
    spinner->moneyDisplay = true;
    spinner->moneyMultiplier = 1;
    spinner->enabled = hasPrices;
    spinner->callback = setters[i];
    g_ScreenLayer->AddSpinner(spinner);
  }
  prices.Close();

  // Decides the layout of the three sectors: with a logo the name goes below it in the smaller
  // space, without one it takes the logo's place.
  const bool withLogo = ClubHasTicketLogo(club);
  const char* name = inSlot ? g_ManagerTeamName[slot] : "";
  if (withLogo) {
    auto* logos = new IconStrip;
    char file[48];
    std::snprintf(file, sizeof file, "Graphics/Loghi/Squadre/S%i.rvk", club);
    // Each club's picture is a file of its own holding a single frame, so the same frame 1 is
    // placed in every sector.
    logos->Load(g_Screen, file, 90, 30, 1);
    for (int i = 0; i < 3; ++i) logos->AddIcon(kLogoX, kLogoTop + i * kSectorStep, 1, true);
    g_ScreenLayer->AddIconStrip(logos);
  }
  for (int i = 0; i < 3; ++i) {
    auto* label = new Label;
    // The third name, for example, stands at 208 + 220 = 428 under a logo and at 177 + 220 = 397
    // without one.
    const int top = (withLogo ? kNameUnderLogoTop : kNameAloneTop) + i * kSectorStep;
    label->Init(kNameX, top, club > 0 ? name : "", withLogo ? g_FontGoodBlu : g_FontHeadBlue);
    // Under the logo the name keeps to one line inside the sector's panel.
    if (withLogo) label->text = FitTextToWidth(g_FontGoodBlu, label->text, kNameWrapWidth);
    // With no logo above it a long name may run over several lines instead of being shortened.
    if (!withLogo) {
      label->wordWrap = true;
      label->wrapWidth = kNameWrapWidth;
    }
    g_ScreenLayer->AddLabel(label);
  }

  auto* grid = new Grid;
  grid->Load(g_Screen, "Graphics/GUI/Grid_Blu.rvk", "Graphics/SfGrid/SfGrid803.rvk", 442, 185, 260, 305, 20,
             g_FontGood, g_FontArial8);
  grid->AddColumn(80, TextAlignLeft, "Data");
  for (const TicketSector& s : kSectors) grid->AddColumn(60, TextAlignRight, s.heading);
  grid->Build(g_Screen);
  g_ScreenLayer->AddGrid(grid);
  // The fill finds the grid through the layer, so it has to follow AddGrid.
  FillGateGrid();
}

// Starts again from an empty grid on each call, so a repeated fill does not double the rows.
void FillGateGrid() {
  Grid* grid = g_ScreenLayer->FindGrid(TicketGridGates);
  if (!grid) return;
  DatiPartiteRow15b rows;
  grid->rowCount = 0;
  // Without a club the grid stays empty.
  const int club = FinanceScreenClub();
  // Competizione > 0 keeps price rows out of the list. The club and row limit are tested before a
  // row is used, so Cell is not asked for a row past kGridMaxRows.
  for (rows.Open(std::string(kRowColumns) + "WHERE Competizione > 0 AND IdSquadra = ? ORDER BY Data", club);
       club > 0 && !rows.Eof() && grid->rowCount < kGridMaxRows; rows.MoveNext()) {
    const int r = grid->rowCount++;
    DateToText(grid->Cell(r, 0), rows.Data);
    // Same order as kSectors, whose headings title these columns; column 0 holds the date, hence i
    // + 1 below.
    const int takings[3] = {rows.IncassoVip, rows.IncassoNORM, rows.IncassoCURVA};
    for (int i = 0; i < 3; ++i)
      std::snprintf(grid->Cell(r, i + 1), kGridCellSize, "%s", AmountText(takings[i], true).c_str());
  }
  grid->RedrawRows();
}

// The spinners' callbacks carry no argument, so each sector has its own function passing its index
// in kSectors.
void SetTicketPriceVip() { SetTicketPrice(0); }
void SetTicketPriceNorm() { SetTicketPrice(1); }
void SetTicketPriceCurva() { SetTicketPrice(2); }
