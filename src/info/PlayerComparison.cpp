// The player comparison: the requested player on the left, a list of the
// players of a league or a club, and the left and right arrows that put the
// selected player on that side. A strip behind each rating row marks the
// side with the higher value (the left one on a tie).
#include <cstdio>
#include <string>

#include "db/GameDates.h"
#include "info/InfoBox.h"
#include "info/InfoBoxIds.h"
#include "info/InfoBoxParts.h"
#include "info/PlayerCard.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "squad/TeamMateNames.h"

// Item 0 stands for all clubs, so slot s belongs to item s + 1 and the box can hold one club fewer
// than its item limit.
static_assert(kCompareTeamSlots == kComboMaxItems - 1, "one item of the club box is \"TUTTE LE SQUADRE\"");

// The second index is side - 1: 0 for the left player, 1 for the right. ShowComparedPlayer writes
// one side, MarkBetterRatings compares the two.
int g_CompareRatings[kCompareRatingRows][2] = {};
int g_CompareLeftPlayer = 0;
int g_CompareRightPlayer = 0;
// Ids of the clubs in the club box, in the order of its items. OnCompareLeagueChanged rewrites
// them together with the items.
int g_CompareTeamIds[kCompareTeamSlots] = {};
// 1 to 6 for a national league, 7 for the other clubs, 0 for free players. FillComparePlayerList
// sets it only while no single club is chosen.
int g_CompareLeague = 0;
int g_CompareGroup = 0;

namespace {

constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kRowTop = 210;
constexpr int kRowStep = 20;
constexpr int kHighlightLeftX = 415;
constexpr int kHighlightRightX = 575;
constexpr int kHighlightTop = 208;
constexpr char kBars[] = "Graphics/GUI/Progress.rvk";
// Lower end of the bars: their values are stored as the rating minus this, so 72 becomes 22.
constexpr int kRatingFloor = 50;
constexpr char kArrow[] = "Graphics/GUI/B_ArrowBlu.rvk";
constexpr int kOtherClubsItem = 12;
constexpr int kFreePlayersItem = 13;
// Items 0 to 11 are six leagues with two groups each, and both numbers are computed from the
// index: greco A2 is item 5, so league 5 / 2 + 1 = 3 and group 5 % 2 + 1 = 2. The order of
// kLeagueItemTable has to keep this pattern.
constexpr int kLeagueItems = 12;

const char* const kRoleNames[] = {"Playmaker", "Guardia", "Ala piccola", "Ala grande", "Centro"};
const char* const kRoleShort[] = {"PM", "G", "AP", "AG", "C"};

struct LeagueItem {
  const char* text;
  int flag;
};
const LeagueItem kLeagueItemTable[] = {
    {"italiano A1", 1}, {"italiano A2", 1}, {"spagnolo A1", 2},   {"spagnolo A2", 2},      {"greco A1", 3},
    {"greco A2", 3},    {"turco A1", 4},    {"turco A2", 4},      {"tedesco A1", 5},       {"tedesco A2", 5},
    {"francese A1", 6}, {"francese A2", 6}, {"Coppe europee", 7}, {"Giocatori Liberi", 0},
};

const char* const kListOrder[] = {"Giocatori.Cognome, Giocatori.Nome",
                                  "Giocatori.Ruolo, Giocatori.Cognome, Giocatori.Nome",
                                  "Squadre.Nome, Giocatori.Ruolo, Giocatori.Cognome"};

// The comparison's rating rows, top to bottom.
int CompareRating(const GiocatoriSquadreRow47& p, int row) {
  // The position in this array is the row shared by the bars, the labels, the highlights and
  // g_CompareRatings. The row passed in has to lie between 0 and kCompareRatingRows - 1.
  const int values[kCompareRatingRows] = {p.TL,  p.T2,     p.T3, p.RD,    p.RO,   p.Rec,  p.Ass,
                                          p.Per, p.Fatica, p.ST, p.Falli, p.CDif, p.Coff, p.Vel};
  return values[row];
}

void WriteCell(Grid* grid, int row, int column, const std::string& text) {
  if (char* cell = grid->Cell(row, column)) std::snprintf(cell, kGridCellSize, "%s", text.c_str());
}

// The labels are added row by row because ShowComparedPlayer addresses them as the side's first
// label plus the row.
void AddRatingColumn(int barX, int valueX) {
  auto* bars = new ValueBars;
  bars->Load(g_Screen, kBars, 50, 13, kRatingFloor, 100);
  for (int row = 0; row < kCompareRatingRows; ++row) bars->AddBar(barX, kRowTop + kRowStep * row, true, 0);
  g_PopupLayer->AddValueBars(bars);
  for (int row = 0; row < kCompareRatingRows; ++row)
    AddInfoLabel(valueX, kRowTop + kRowStep * row, "", g_FontGood, true, LabelAlignRight);
}

// With subjectFound false the list, the boxes, the strip and the arrows are created hidden, and
// the labels simply stay empty.
void BuildWidgets(bool subjectFound) {
  Grid* list = AddInfoGrid("Graphics/SfGrid/SfGridInfo5.rvk", 128, 212, 200, 245, subjectFound);
  list->AddColumn(160, LabelAlignLeft, "Giocatore");
  list->AddColumn(40, LabelAlignCentre, "Ruolo");
  list->AddColumn(150, LabelAlignLeft, "Squadra");
  list->SetColumnIcon(g_Screen, 0, "Graphics/loghi/Nazioni.rvk", kCompareFlagCell, 20, 13, 65);
  list->headerReacts = true;
  list->headerCallback = FillComparePlayerList;
  list->Build(g_Screen);
  AddInfoLabel(400, 140, "", g_FontHead);
  AddInfoLabel(560, 140, "", g_FontHead);

  auto* clubs = new ComboBox;
  clubs->Load(g_Screen, "Graphics/GUI/ComboWhite130x19.rvk", 198, 186, 132, 17, 324, "Graphics/GUI/BCBlu.rvk",
              17, "Graphics/GUI/BCUpC.rvk", 15, "Graphics/GUI/BCDwC.rvk", 15, 19, g_FontArial8);
  clubs->AddItem("TUTTE LE SQUADRE", 0);
  clubs->callback = FillComparePlayerList;
  clubs->visible = subjectFound;
  g_PopupLayer->AddComboBox(clubs);

  auto* leagues = new ComboBox;
  leagues->LoadWithIcons(g_Screen, "Graphics/GUI/ComboWhite130x14.rvk", 198, 161, 132, 17, 239,
                         "Graphics/GUI/BCBlu.rvk", 17, "", 0, "", 0, "Graphics/loghi/Nazioni_camp.rvk", 20,
                         13, 7, 14, g_FontArial8);
  for (const LeagueItem& item : kLeagueItemTable) leagues->AddItem(item.text, item.flag);
  leagues->callback = OnCompareLeagueChanged;
  leagues->visible = subjectFound;
  g_PopupLayer->AddComboBox(leagues);

  auto* highlights = new IconStrip;
  highlights->Load(g_Screen, "Graphics/Loghi/BaseConf.rvk", 100, 19, 1);
  // Each row's marker is created once, on the left; MarkBetterRatings later moves it by its row
  // index.
  for (int row = 0; row < kCompareRatingRows; ++row)
    highlights->AddIcon(kHighlightLeftX, kHighlightTop + kRowStep * row, 1, true);
  highlights->visible = subjectFound;
  g_PopupLayer->AddIconStrip(highlights);

  AddRatingColumn(450, 440);
  AddRatingColumn(610, 600);
  for (int side = kLeft; side <= kRight; ++side) {
    const int x = side == kLeft ? 420 : 580;
    AddInfoLabel(x, 170, "", g_FontGood);
    AddInfoLabel(x, 190, "", g_FontGood);
  }
  // The arrow's picture holds its four state frames, no animation.
  Button* left = AddInfoButton(kArrow, 29, 29, 4, 4, 365, 136, subjectFound);
  left->onLeftClick = OnCompareLeftArrow;
  Button* right = AddInfoButton(kArrow, 29, 29, 4, 4, 525, 136, subjectFound);
  right->onLeftClick = OnCompareRightArrow;
  AddInfoCloseButton();
}

// The selected row gives the player through the id cell that FillComparePlayerList wrote, so the
// sort order does not matter. Without a valid selected row nothing happens.
void OnCompareArrow(int side) {
  Grid* list = g_PopupLayer->FindGrid(kComparePlayerGrid);
  if (!list || list->selectedRow < 0 || list->selectedRow >= list->rowCount) return;
  const int id = list->CellInt(list->selectedRow, kCompareIdCell);
  // A player already on either side is refused, so nobody is compared with himself.
  if (id == g_CompareLeftPlayer || id == g_CompareRightPlayer) return;
  ShowComparedPlayer(id, side);
  (side == kLeft ? g_CompareLeftPlayer : g_CompareRightPlayer) = id;
}

}  // namespace

void BuildPlayerComparison() {
  // The ratings of an earlier comparison would otherwise still count against the new left player
  // until a right one is chosen.
  for (auto& row : g_CompareRatings) row[0] = row[1] = 0;
  g_CompareRightPlayer = 0;
  g_CompareLeftPlayer = g_InfoSubject;
  g_ComparePlayerRow.Open("FROM Giocatori,Squadre WHERE Giocatori.IdSquadra=Squadre.Id AND IdGiocatore=" +
                          std::to_string(g_InfoSubject));
  const bool found = !g_ComparePlayerRow.Eof();
  // No such player: the panel offers its close button only.
  BuildWidgets(found);
  if (!found) return;
  ShowComparedPlayer(g_InfoSubject, kLeft);
  OnCompareLeagueChanged();
  FillComparePlayerList();
}

// Fills one side's bars, labels and ratings from a fresh query. An id without a record leaves that
// side as it is. The row object is shared with the player list, so each call reopens it and does
// not rely on its contents.
void ShowComparedPlayer(int id, int side) {
  g_ComparePlayerRow.Open("FROM Giocatori,Squadre WHERE Giocatori.IdSquadra=Squadre.Id AND IdGiocatore=" +
                          std::to_string(id));
  if (g_ComparePlayerRow.Eof()) return;
  const GiocatoriSquadreRow47& p = g_ComparePlayerRow;
  ValueBars* bars = g_PopupLayer->FindValueBars(side == kLeft ? kCompareLeftBars : kCompareRightBars);
  const int firstLabel = side == kLeft ? kCompareLeftFirstRating : kCompareRightFirstRating;
  for (int row = 0; row < kCompareRatingRows; ++row) {
    const int rating = CompareRating(p, row);
    if (bars) bars->values[row] = rating - kRatingFloor;
    SetInfoLabel(firstLabel + row, std::to_string(rating));
    g_CompareRatings[row][side - 1] = rating;
  }
  SetInfoLabel(side == kLeft ? kCompareLeftName : kCompareRightName,
               SquadPlayerName(p.IdGiocatore, PlayerNameInList));
  // Ruolo counts from 1 and the names from 0, so role 3 is kRoleNames[2], Ala piccola.
  if (p.Ruolo >= 1 && p.Ruolo <= 5)
    SetInfoLabel(side == kLeft ? kCompareLeftRole : kCompareRightRole, kRoleNames[p.Ruolo - 1]);
  SetInfoLabel(side == kLeft ? kCompareLeftAge : kCompareRightAge, std::to_string(AgeInYears(p.Nascita)));
  MarkBetterRatings();
}

void MarkBetterRatings() {
  IconStrip* highlights = g_PopupLayer->FindIconStrip(kCompareHighlights);
  if (!highlights) return;
  for (int row = 0; row < kCompareRatingRows; ++row) {
    // As long as no right player is chosen his ratings are 0, so a left rating of 60 is marked on
    // the left.
    const bool left = g_CompareRatings[row][0] >= g_CompareRatings[row][1];
    highlights->SetIconPosition(row, left ? kHighlightLeftX : kHighlightRightX,
                                kHighlightTop + kRowStep * row);
  }
}

void OnCompareLeftArrow() { OnCompareArrow(kLeft); }
void OnCompareRightArrow() { OnCompareArrow(kRight); }

// Refills the club box for the chosen league and then the player list, which depends on both
// boxes.
void OnCompareLeagueChanged() {
  ComboBox* leagues = g_PopupLayer->FindComboBox(kCompareLeagueBox);
  ComboBox* clubs = g_PopupLayer->FindComboBox(kCompareClubBox);
  if (!leagues || !clubs) return;
  const int item = leagues->selectedIndex;
  if (item == kFreePlayersItem) {
    // Item 0 makes FillComparePlayerList go by the league box and not by a club left over from the
    // last choice. The club box is then locked until another league is picked.
    clubs->selectedIndex = 0;
    clubs->enabled = false;
    FillComparePlayerList();
    return;
  }
  SquadreRow2d rows;
  if (item >= 0 && item < kLeagueItems)
    rows.Open("FROM Squadre WHERE IdCampionato=" + std::to_string(item / 2 + 1) +
              " AND Girone=" + std::to_string(item % 2 + 1) + " ORDER BY Nome");
  else
    rows.Open("FROM Squadre WHERE IdCampionato>6 ORDER BY Nome");
  clubs->enabled = true;
  clubs->Clear();
  clubs->AddItem("TUTTE LE SQUADRE", 0);
  // Stops at kCompareTeamSlots so that neither the id array nor the box overflows. The first club
  // goes to slot 0 and becomes item 1.
  for (int slot = 0; !rows.Eof() && slot < kCompareTeamSlots; rows.MoveNext(), ++slot) {
    clubs->AddItem(rows.Nome, 0);
    g_CompareTeamIds[slot] = rows.Id;
  }
  // The old index would point at some other club in the new list.
  clubs->selectedIndex = 0;
  FillComparePlayerList();
}

void FillComparePlayerList() {
  Grid* list = g_PopupLayer->FindGrid(kComparePlayerGrid);
  ComboBox* leagues = g_PopupLayer->FindComboBox(kCompareLeagueBox);
  ComboBox* clubs = g_PopupLayer->FindComboBox(kCompareClubBox);
  if (!list || !leagues || !clubs) return;
  const int column =
      list->selectedHeaderColumn >= 0 && list->selectedHeaderColumn < 3 ? list->selectedHeaderColumn : 0;
  const std::string order = std::string(" ORDER BY ") + kListOrder[column];
  std::string where = "FROM Giocatori,Squadre WHERE Giocatori.IdSquadra=Squadre.Id AND ";
  const int club = clubs->selectedIndex;
  // A single club needs no league condition. Item 4 of the box reads slot 3.
  if (club > 0 && club <= kCompareTeamSlots) {
    where += "Squadre.Id=" + std::to_string(g_CompareTeamIds[club - 1]);
  } else {
    const int item = leagues->selectedIndex;
    if (item >= 0 && item < kLeagueItems) {
      g_CompareLeague = item / 2 + 1;
      g_CompareGroup = item % 2 + 1;
    } else {
      // 7 stands for all leagues above 6 in the test below. Free players, and an index outside the
      // table, give 0.
      g_CompareLeague = item == kOtherClubsItem ? 7 : 0;
      g_CompareGroup = 0;
    }
    if (g_CompareLeague > 0 && g_CompareGroup >= 1)
      where += "Squadre.IdCampionato=" + std::to_string(g_CompareLeague) +
               " AND Squadre.Girone=" + std::to_string(g_CompareGroup);
    else if (g_CompareLeague > 0)
      where += "Squadre.IdCampionato>6";
    else
      where += "Squadre.IdCampionato=0";
  }
  // Reopening the shared row loses nothing of the compared players, whose names and ratings were
  // already copied to the widgets and g_CompareRatings.
  g_ComparePlayerRow.Open(where + order);
  int n = 0;
  // Players beyond kGridMaxRows are left out of the list.
  for (; !g_ComparePlayerRow.Eof() && n < kGridMaxRows; g_ComparePlayerRow.MoveNext(), ++n) {
    const GiocatoriSquadreRow47& p = g_ComparePlayerRow;
    WriteCell(list, n, 0, std::string(p.Cognome) + " " + p.Giocatori_Nome);
    WriteCell(list, n, 1, p.Ruolo >= 1 && p.Ruolo <= 5 ? kRoleShort[p.Ruolo - 1] : "");
    WriteCell(list, n, 2, PlayerClubName(p));
    WriteCell(list, n, kCompareIdCell, std::to_string(p.IdGiocatore));
    WriteCell(list, n, kCompareFlagCell, std::to_string(p.Nazione));
  }
  list->rowCount = n;
  list->RedrawRows();
  list->Rewind();
}
