// Screen 503: the market's bulletin of completed club-to-club deals, for one
// month of the season or the whole season so far. It only reads.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsMarket.h"
#include "market/MarketScreens.h"
#include "season/SeasonGlobals.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/Grid.h"
#include "shell/gui/GuiContainer.h"
#include "shell/gui/Label.h"

namespace {

// Widget ids, per kind in the order they are added.
constexpr int kDealGrid = 1;
constexpr int kMonthBox = 1;
constexpr int kEmptyLabel = 1;

// Grid cells (0-based).
constexpr int kDateCell = 0;
constexpr int kSenderCell = 1;
constexpr int kReceiverCell = 2;
// Cells 11, 12 and 19 lie beyond the three columns that BuildTransfersScreen adds: they carry data
// for the icons and the shading, not text to read.
constexpr int kSenderFlagCell = 11;
constexpr int kReceiverFlagCell = 12;
constexpr int kFollowCell = 19;  // "0" on a deal's first line, "1" below it

// Counts the closing zero of a C string, so ColumnText keeps 31 characters at most.
constexpr int kLineSize = 32;  // characters of a column text
constexpr int kFreeAgentFlag = 0;

const char* const kMonthNames[12] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                     "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};

// A season spans two calendar years: July to December fall in g_SeasonYear, January to June in the
// next. With g_SeasonYear 2005, month 9 gives 2005 and month 3 gives 2006.
int SeasonYearOfMonth(int month) { return month <= 6 ? g_SeasonYear + 1 : g_SeasonYear; }

std::string ColumnText(const std::string& text) { return text.substr(0, kLineSize - 1); }

// The division goes last, so a long name costs the suffix first: " (A3)" takes 5 of the 31
// characters, and a name of more than 26 loses its end.
std::string ClubText(const std::string& name, int division) {
  char text[64];
  // The third level reads "(A3)", as the player search writes it.
  std::snprintf(text, sizeof text, "%s (A%i)", name.c_str(), division);
  return ColumnText(text);
}

std::string PlayerText(const DealPlayer& p) {
  return ColumnText(TeamMateName(p.nome.c_str(), p.cognome.c_str(), p.clash, PlayerNameInList));
}

// The name clash is looked up here, while the row is read, so that AppendDealLines can write the
// names from the deal alone.
DealPlayer ReadDealPlayer(int id, const char* cognome, const char* nome, int nazione) {
  return {id, cognome, nome, nazione, SquadNameClash(id)};
}

// SQ1 is the club of Mittente and SQ2 that of Destinatario, as the query of FillTransfersGrid
// joins them. The RIC players are the requested ones, the OFF players those the sender gives.
void DealOfRow(const TrattativeGiocatoriSquadreRow33& r, ConcludedDeal* d) {
  d->lastUpdate = r.LastUpdate;
  d->offSoldi = r.OFFSoldi;
  d->senderName = r.SQ1_Nome;
  d->senderLeague = r.SQ1_IdCampionato;
  d->senderDivision = r.SQ1_Girone;
  d->receiverName = r.SQ2_Nome;
  d->receiverLeague = r.SQ2_IdCampionato;
  d->receiverDivision = r.SQ2_Girone;
  d->requested[0] = ReadDealPlayer(r.RIC1, r.RIC1_Cognome, r.RIC1_Nome, r.RIC1_Nazione);
  d->requested[1] = ReadDealPlayer(r.RIC2, r.RIC2_Cognome, r.RIC2_Nome, r.RIC2_Nazione);
  d->requested[2] = ReadDealPlayer(r.RIC3, r.RIC3_Cognome, r.RIC3_Nome, r.RIC3_Nazione);
  d->offered[0] = ReadDealPlayer(r.OFF1, r.OFF1_Cognome, r.OFF1_Nome, r.OFF1_Nazione);
  d->offered[1] = ReadDealPlayer(r.OFF2, r.OFF2_Cognome, r.OFF2_Nome, r.OFF2_Nazione);
  d->offered[2] = ReadDealPlayer(r.OFF3, r.OFF3_Cognome, r.OFF3_Nome, r.OFF3_Nazione);
}

// Reads the concluded deals of the period, turns them into lines with AppendDealLines, picks the
// lines that fit and rewrites the grid's cells. Month 0 stands for no date limit. Runs once when
// the screen is built and again at each choice in the month box.
void FillTransfersGrid(int month) {
  Grid* grid = g_ScreenLayer->FindGrid(kDealGrid);
  if (!grid) return;
  const std::string period = TransfersMonthCondition(month);
  TrattativeGiocatoriSquadreRow33 deals;
  deals.Open(
      "SELECT Trattative.Id, Trattative.LastUpdate, Trattative.OFFSoldi, SQ1.Nome, SQ1.IdCampionato, "
      "SQ1.Girone, "
      "SQ2.Nome, SQ2.IdCampionato, SQ2.Girone, Trattative.RIC1, RIC1.Cognome, RIC1.Nome, RIC1.Nazione, "
      "Trattative.RIC2, RIC2.Cognome, RIC2.Nome, RIC2.Nazione, Trattative.RIC3, RIC3.Cognome, RIC3.Nome, "
      "RIC3.Nazione, Trattative.OFF1, OFF1.Cognome, OFF1.Nome, OFF1.Nazione, Trattative.OFF2, OFF2.Cognome, "
      "OFF2.Nome, OFF2.Nazione, Trattative.OFF3, OFF3.Cognome, OFF3.Nome, OFF3.Nazione FROM "
      "(((((((Trattative "
      "LEFT JOIN Giocatori AS RIC1 ON Trattative.RIC1=RIC1.IdGiocatore) LEFT JOIN Giocatori AS RIC2 ON "
      "Trattative.RIC2=RIC2.IdGiocatore) LEFT JOIN Giocatori AS RIC3 ON Trattative.RIC3=RIC3.IdGiocatore) "
      "LEFT "
      "JOIN Giocatori AS OFF1 ON Trattative.OFF1=OFF1.IdGiocatore) LEFT JOIN Giocatori AS OFF2 ON "
      "Trattative.OFF2=OFF2.IdGiocatore) LEFT JOIN Giocatori AS OFF3 ON Trattative.OFF3=OFF3.IdGiocatore) "
      "LEFT "
      "JOIN Squadre AS SQ1 ON Trattative.Mittente=SQ1.Id) LEFT JOIN Squadre AS SQ2 ON "
      "Trattative.Destinatario=SQ2.Id WHERE Trattative.Progresso = 100 " +
      period + " ORDER BY Trattative.LastUpdate, Trattative.Id");
  // Must be tested before the loop below, which leaves the rows at Eof whether there were deals or
  // not.
  if (Label* empty = g_ScreenLayer->FindLabel(kEmptyLabel)) empty->visible = deals.Eof();
  std::vector<DealLine> lines;
  std::vector<std::pair<size_t, double>> starts;  // each deal's first line and date
  // Starts at a value that differs from a real deal's date, so the first deal gets its date
  // written.
  double previousDate = -1;
  for (; !deals.Eof(); deals.MoveNext()) {
    ConcludedDeal deal;
    DealOfRow(deals, &deal);
    // Taken before the deal's lines are appended: the size so far is the index of its first line.
    starts.emplace_back(lines.size(), deal.lastUpdate);
    AppendDealLines(deal, &previousDate, &lines);
  }
  // A period with more lines than the grid holds shows its newest deals, each
  // whole, the oldest of them with its date.
  size_t oldest = 0;
  // Goes from the oldest deal on and stops at the first from which all the remaining lines fit. If
  // the grid held 100 rows and 130 lines had deals starting at 0, 28 and 33, the cut would fall at
  // 33, leaving 97.
  for (const auto& [start, date] : starts) {
    if (lines.size() - start > static_cast<size_t>(kGridMaxRows)) continue;
    oldest = start;
    // Only the first deal of a date carries it. When the cut drops that one, the new top line
    // would have no date, so it is written again from the pair kept in `starts`.
    if (oldest > 0 && lines[oldest].date.empty()) {
      char text[16];
      DateToText(text, date);
      lines[oldest].date = text;
    }
    break;
  }
  const int rows = static_cast<int>(lines.size() - oldest);
  for (int i = 0; i < rows; ++i) {
    const DealLine& l = lines[oldest + i];
    std::snprintf(grid->Cell(i, kDateCell), kGridCellSize, "%s", l.date.c_str());
    std::snprintf(grid->Cell(i, kSenderCell), kGridCellSize, "%s", l.sender.c_str());
    std::snprintf(grid->Cell(i, kReceiverCell), kGridCellSize, "%s", l.receiver.c_str());
    std::snprintf(grid->Cell(i, kSenderFlagCell), kGridCellSize, "%i", l.senderFlag);
    std::snprintf(grid->Cell(i, kReceiverFlagCell), kGridCellSize, "%i", l.receiverFlag);
    std::snprintf(grid->Cell(i, kFollowCell), kGridCellSize, "%s", l.first ? "0" : "1");
  }
  // Cells below this row are not cleared here and may hold the text of a longer month, so the
  // count has to be set before Build.
  grid->rowCount = rows;
  grid->Build(g_Screen);
}

// The box's index serves as the month: "TUTTI I MESI" is item 0 and the months follow as 1 to 12.
void OnTransfersMonthChosen() {
  if (const ComboBox* box = g_ScreenLayer->FindComboBox(kMonthBox)) FillTransfersGrid(box->selectedIndex);
}

}  // namespace

// Month first, the order in which Access SQL reads a date between # marks: day 1, month 3, year
// 2006 gives "03/01/2006".
std::string FormatSqlMonthDate(int day, int month, int year) {
  char text[32];
  std::snprintf(text, sizeof text, "%02i/%02i/%02i", month, day, year);
  return text;
}

// The range includes its first day and stops short of the first day of the next month, so no month
// length is needed and a time on the last day still counts. A month outside 1 to 12 gives an empty
// text, hence no limit.
std::string TransfersMonthCondition(int month) {
  if (month < 1 || month > 12) return std::string();
  const int y = SeasonYearOfMonth(month);
  const std::string from = FormatSqlMonthDate(1, month, y);
  // December has to roll over into the next year: with g_SeasonYear 2005 it runs from 12/01/2005
  // up to 01/01/2006.
  const std::string to = month == 12 ? FormatSqlMonthDate(1, 1, y + 1) : FormatSqlMonthDate(1, month + 1, y);
  // Opens with AND, so it can only follow a condition already in the WHERE.
  return "  AND Trattative.LastUpdate >= #" + from + "# AND Trattative.LastUpdate < #" + to + "# ";
}

// Lays the deal out in two columns: each club on the first line, below the sender the players it
// offers, below the receiver those requested from it. Money, if any, stands on the sender's last
// line.
void AppendDealLines(const ConcludedDeal& deal, double* previousDate, std::vector<DealLine>* lines) {
  std::vector<std::pair<std::string, int>> sender, receiver;
  sender.emplace_back(ClubText(deal.senderName, deal.senderDivision), deal.senderLeague);
  if (deal.receiverLeague == 0)
    receiver.emplace_back("(FREE AGENT)", kFreeAgentFlag);
  else
    receiver.emplace_back(ClubText(deal.receiverName, deal.receiverDivision), deal.receiverLeague);
  for (const DealPlayer& p : deal.offered)
    if (p.id != 0) sender.emplace_back(PlayerText(p), p.nazione);
  for (const DealPlayer& p : deal.requested)
    if (p.id != 0) receiver.emplace_back(PlayerText(p), p.nazione);
  // Index of the sender's last line, with one more reserved for money. Money alone against three
  // requested players: senderLast is 1, the receiver's last is 3, so n is 3, four lines are
  // written and the money lands on the fourth.
  const int senderLast = static_cast<int>(sender.size()) - 1 + (deal.offSoldi > 0 ? 1 : 0);
  const int n = std::max(senderLast, static_cast<int>(receiver.size()) - 1);
  // Pads the shorter side with empty texts and flag 0; both sides must reach n + 1 entries before
  // they are indexed below.
  sender.resize(n + 1);
  receiver.resize(n + 1);
  if (deal.offSoldi > 0) {
    char money[32];
    FormatThousands(money, static_cast<double>(deal.offSoldi), true);
    sender[n] = {money, 0};
  }
  std::string date;
  // The caller passes the same previousDate from deal to deal, so this works only on deals ordered
  // by LastUpdate, as the query sorts them.
  if (deal.lastUpdate != *previousDate) {
    char text[16];
    DateToText(text, deal.lastUpdate);
    date = text;
    *previousDate = deal.lastUpdate;
  }
  for (int i = 0; i <= n; ++i) {
    DealLine line;
    line.first = i == 0;
    if (i == 0) line.date = date;
    line.sender = sender[i].first;
    line.senderFlag = sender[i].second;
    line.receiver = receiver[i].first;
    line.receiverFlag = receiver[i].second;
    lines->push_back(line);
  }
}

// Adds the grid, the month box and the label first and fills them last, because FillTransfersGrid
// finds its widgets through g_ScreenLayer.
void BuildTransfersScreen() {
  char today[16];
  DateToText(today, g_CurrentDate);
  const int month = static_cast<int>(DateQuery(today, DateQueryMonth));

  auto* grid = new Grid;
  grid->Load(g_Screen, "Graphics/GUI/Grid_Blu.rvk", "Graphics/SfGrid/SfGrid503.rvk", 200, 190, 470, 305, 20,
             g_FontGood, g_FontArial8);
  grid->AddColumn(70, 0, "Data");
  grid->AddColumn(200, 0, "Offerente");
  grid->AddColumn(200, 0, "Ricevente");
  // The icon number comes from the hidden cell: the club's league on a deal's first line, a
  // player's nazione below it, 0 on money and padding lines.
  grid->SetColumnIcon(g_Screen, kSenderCell, "Graphics/loghi/Nazioni.rvk", kSenderFlagCell, 20, 13, 65);
  grid->SetColumnIcon(g_Screen, kReceiverCell, "Graphics/loghi/Nazioni.rvk", kReceiverFlagCell, 20, 13, 65);
  grid->shadingOn = true;
  grid->shadingColumn = kFollowCell;
  g_ScreenLayer->AddGrid(grid);

  auto* box = new ComboBox;
  box->Load(g_Screen, "Graphics/GUI/ComboBlu100x13.rvk", 250, 168, 102, 17, 222, "Graphics/GUI/BCBlu.rvk", 17,
            "", 0, "", 0, 13, g_FontArial8);
  // The order of the items matters: the callback passes on the index, not the value given here.
  box->AddItem("TUTTI I MESI", 0);
  for (int m = 1; m <= 12; ++m) {
    char item[kComboItemSize];
    std::snprintf(item, sizeof item, "%s %i", kMonthNames[m - 1], SeasonYearOfMonth(m));
    box->AddItem(item, m);
  }
  // Opens on the current month of the game; the clamp keeps the index within the 13 items.
  box->selectedIndex = std::clamp(month, 0, 12);
  box->callback = OnTransfersMonthChosen;
  g_ScreenLayer->AddComboBox(box);

  auto* empty = new Label;
  empty->Init(435, 325, "Nessuno scambio concluso", g_FontHead);
  empty->SetAlignment(LabelAlignCentre);
  g_ScreenLayer->AddLabel(empty);

  FillTransfersGrid(box->selectedIndex);
}
