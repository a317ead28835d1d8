// Screen 806: the manager's players with their contracts, and the season
// budget, the wages it has committed and the money still available.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsFinance.h"
#include "db/RecordsPlayers.h"
#include "finance/FinanceBudgets.h"
#include "finance/FinanceLedger.h"
#include "finance/FinanceScreenParts.h"
#include "finance/FinanceScreens.h"
#include "season/SeasonGlobals.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/IconStrip.h"
#include "shell/gui/Label.h"
#include "shell/gui/ListBox.h"

int g_WagesSelectedRow = -1;

namespace {

enum WagesCell {
  CellName = 0,
  CellRole = 1,
  CellAge = 2,
  CellWage = 3,
  CellContractEnd = 4,
  CellEscape = 5,
  CellReleaseCost = 6,
};
struct WagesColumn {
  int x;
  int alignment;
};
constexpr WagesColumn kColumns[] = {{25, TextAlignLeft},   {175, TextAlignCentre}, {215, TextAlignCentre},
                                    {300, TextAlignRight}, {375, TextAlignRight},  {423, TextAlignCentre},
                                    {518, TextAlignRight}};
constexpr const char* kRoleTexts[] = {"", "PM", "G", "AP", "AG", "C"};

constexpr int kListX = 203;
constexpr int kListY = 187;
constexpr int kRowWidth = 530;
constexpr int kRowHeight = 16;  // the seventeen rows end above the budget's figures
constexpr int kFlagX = 210;
constexpr int kFlagTop = 189;
constexpr int kFlagFrames = 65;
constexpr int kLabelX = 480;
constexpr int kLabelTops[3] = {464, 482, 500};
constexpr char kStaffLine[] = "Staff";
constexpr char kWagesAdjustmentLine[] = "Conguaglio stipendi";
constexpr char kMarketLine[] = "Svincoli e cartellini";

std::string DateText(double serial) {
  char text[16];
  DateToText(text, serial);
  return text;
}

// What the manager's deals of the season took from the budget beyond
// wages: the release indemnities and the transfer fees paid, less the fees
// received, as his club's month rows of the season booked them (only a
// manager's club has month rows, so a club taken over during the season
// counts only his own deals).
int64_t SeasonMarketMoney(int club) {
  FinanzeRow23 months;
  BaseQueryText(20);
  months.Open(AppendQueryText(
      "%s WHERE IdSquadra=%d AND ((Anno=%d AND Mese>=7) OR (Anno=%d AND Mese BETWEEN 1 AND 6))", club,
      g_SeasonYear, g_SeasonYear + 1));
  int64_t money = 0;
  for (; !months.Eof(); months.MoveNext()) money += int64_t{months.OUTMercato} - months.INMercato;
  return money;
}

// An extra line of the list, after the players and the staff, when it holds money.
void AddMoneyLine(ListBox* list, int* row, const char* name, int64_t amount) {
  if (amount == 0) return;
  SetListCell(list, *row, CellName, name);
  SetListCell(list, *row, CellWage, AmountText(static_cast<double>(amount), true));
  ++*row;
}

}  // namespace

void BuildWagesScreen() {
  auto* flags = new IconStrip;
  flags->Load(g_Screen, "Graphics/loghi/Nazioni.rvk", 20, 13, kFlagFrames);
  for (int k = 0; k < kWagesRows; ++k) flags->AddIcon(kFlagX, kFlagTop + kRowHeight * k, 1, false);
  g_ScreenLayer->AddIconStrip(flags);

  auto* list = new ListBox;
  list->Load(g_Screen, "Graphics/GUI/BaseList530.rvk", kListX, kListY, kRowWidth, kRowHeight, g_FontArial8);
  for (const WagesColumn& c : kColumns) list->AddColumn(c.x, c.alignment);
  for (int k = 0; k < kWagesRows; ++k) list->AddCell(-1, "");
  list->selectedRow = -1;
  list->selectCallback = OnWagesRowClick;
  g_ScreenLayer->AddListBox(list);

  for (int top : kLabelTops) {
    auto* label = new Label;
    label->Init(kLabelX, top, "", g_FontGood);
    label->SetAlignment(LabelAlignRight);
    g_ScreenLayer->AddLabel(label);
  }
  g_WagesSelectedRow = -1;
  FillWagesScreen();
}

void FillWagesScreen() {
  ListBox* list = g_ScreenLayer->FindListBox(WagesListPlayers);
  IconStrip* flags = g_ScreenLayer->FindIconStrip(WagesIconsFlags);
  if (!list || !flags) return;
  const int club = FinanceScreenClub();
  int row = 0;
  int64_t listed = 0;
  {
    GiocatoriRow10 players;
    players.Open(
        "SELECT Nome, Cognome, Ruolo, IdGiocatore, Generale, Nascita, Nazione, FineContratto, Stipendio, "
        "NBAEscape "
        "FROM Giocatori WHERE IdSquadra = ? ORDER BY Ruolo, Stipendio DESC",
        club);
    // A jobless manager's list stays empty: club 0 holds the free players.
    for (; club > 0 && !players.Eof() && row < kWagesPlayerRows; players.MoveNext(), ++row) {
      const int role = players.Ruolo >= 1 && players.Ruolo <= 5 ? players.Ruolo : 0;
      SetListCell(list, row, CellName, std::string(players.Nome) + " " + players.Cognome);
      SetListCell(list, row, CellRole, kRoleTexts[role]);
      SetListCell(list, row, CellAge, std::to_string(AgeInYears(players.Nascita)));
      SetListCell(list, row, CellWage, AmountText(players.Stipendio, true));
      SetListCell(list, row, CellContractEnd, DateText(players.FineContratto));
      SetListCell(list, row, CellEscape, players.NBAEscape ? "S\xEC" : "No");
      SetListCell(list, row, CellReleaseCost,
                  AmountText(ContractReleaseCost(players.Stipendio, players.FineContratto), true));
      SetListCell(list, row, kWagesIdCell, std::to_string(players.IdGiocatore));
      flags->iconFrame[row] = players.Nazione;
      flags->iconVisible[row] = true;
      listed += static_cast<int64_t>(players.Stipendio);
    }
  }
  for (int clear = row; clear < kWagesRows; ++clear) {
    for (int c = 0; c <= kWagesIdCell; ++c) list->cells[clear][c][0] = '\0';
    flags->iconVisible[clear] = false;
  }

  FinanzeRow23 season;
  const bool found = club > 0 && OpenYearlyRow(season, club, g_SeasonYear);
  // Budget = Impegnato + Disponibile: what the budget has committed is the
  // wage bill when the board set it, then the market's deals.
  const int64_t committed = found ? int64_t{season.Budget} - season.BudgetDisp : 0;
  // The staff's wages on a line of their own; then what the season does not
  // pay of these yearly wages (a contract signed during the season is paid
  // from that day, one that ended was paid until then), and the indemnities
  // and fees of the season's deals, so that the column adds up to what the
  // budget has committed.
  if (club > 0) {
    const int staff = StaffWages(club);
    SetListCell(list, row, CellName, kStaffLine);
    SetListCell(list, row, CellWage, AmountText(staff, true));
    ++row;
    if (found) {
      const int64_t market = SeasonMarketMoney(club);
      AddMoneyLine(list, &row, kWagesAdjustmentLine, committed - listed - staff - market);
      AddMoneyLine(list, &row, kMarketLine, market);
    }
  }
  const std::string texts[3] = {
      found ? AmountText(season.Budget, true) : kNotAvailable,
      found ? AmountText(static_cast<double>(committed), true) : kNotAvailable,
      found ? AmountText(season.BudgetDisp, true) : kNotAvailable,
  };
  for (int id = WagesLabelBudget; id <= WagesLabelAvailable; ++id) {
    if (Label* label = g_ScreenLayer->FindLabel(id)) label->text = texts[id - WagesLabelBudget];
  }
}

void OnWagesRowClick() {
  ListBox* list = g_ScreenLayer->FindListBox(WagesListPlayers);
  if (!list || list->selectedRow < 0 || list->selectedRow >= list->rowCount) return;
  const int player = std::atoi(list->cells[list->selectedRow][kWagesIdCell]);
  if (player <= 0) {
    list->selectedRow = g_WagesSelectedRow;
    return;
  }
  g_WagesSelectedRow = list->selectedRow;
  g_HoveredPlayer = player;
}
