// Screen 2: every manager takes a club, from the team picker or, with the
// job-offers option, from six offers drawn for him; the club panel shows its
// squad and the contract it offers. Avanti makes each manager his club's
// head coach.

#include "setup/TeamChoiceScreen.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsPlayers.h"
#include "setup/DraftSequence.h"
#include "setup/MainMenu.h"
#include "setup/SetupGlobals.h"
#include "setup/SetupWidgets.h"
#include "setup/TeamChoiceRows.h"
#include "shell/EuroPanel.h"
#include "shell/FrameRequests.h"
#include "shell/ScreenIds.h"
#include "shell/HeaderBar.h"
#include "shell/Layers.h"
#include "shell/MessageIds.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/GuiContainer.h"

namespace {

// Widget ids, by kind.
constexpr int kPickerButton = 1;
// Ids count up in the order widgets of one kind are added. BuildClubPanel runs before
// BuildManagersAndLabels, and BuildJobOffers comes last, so moving an Add call shifts the ids that
// follow it.
constexpr int kPlayersList = 1;
constexpr int kManagersList = 2;
constexpr int kPlayerFlags = 1;
constexpr int kOfferFlags = 2;
constexpr int kPlayerBars = 1;
constexpr int kClubNameLabel = 1;
// The picker's x less a gap of 6 and the label's x, which leaves 209 pixels. The offer names get
// 348 - 4 - 239 = 105 in the same way.
constexpr int kClubNameRoom = 720 - 6 - 505;   // up to the picker's arrow
constexpr int kOfferNameRoom = 348 - 4 - 239;  // a job offer's name, up to its arrow
constexpr int kSalaryLabel = 2;
constexpr int kYearsLabel = 3;
constexpr int kObjectiveLabel = 4;
constexpr int kCalendarLabel = 5;
constexpr int kFirstOfferLabel = 6;  // 6 + 2k name, 7 + 2k division
constexpr int kCountryImage = 1;
constexpr int kDivisionImage = 2;

constexpr int kShownPlayers = 14;
constexpr int kRowHeight = 18;
constexpr char kNoValue[] = "-----";

// The slot now choosing, the club in the panel (0 for none) and the last player row accepted by
// HoverClubPlayer, to which the list returns when an empty row is selected.
int g_ChoosingManager = 1;
int g_ViewedClub = 0;
int g_ClubPlayerRow = -1;

const char* const kA1Objectives[] = {"Scudetto", "Zona Europa", "Alta classifica", "Media classifica",
                                     "Salvezza"};
// Obiettivo runs from 1 to 5 in both divisions, so the A2 table also needs five entries; its last
// two share a text.
const char* const kA2Objectives[] = {"Promozione", "Alta classifica", "Media classifica", "Salvezza",
                                     "Salvezza"};
const char* const kRoles[] = {"PM", "G", "AP", "AG", "C"};

Label* AddLabel(int x, int y, const char* text, const BitmapFont* font) {
  auto* label = new Label;
  label->Init(x, y, text, font);
  g_ScreenLayer->AddLabel(label);
  return label;
}

// Clearing cell 4 matters as much as the visible text: it holds the player's id, and
// HoverClubPlayer takes an empty one to mean an empty row.
void ClearPlayerRow(int i) {
  ListBox* list = g_ScreenLayer->FindListBox(kPlayersList);
  for (int c = 0; c < 5; ++c) list->cells[i][c][0] = '\0';
  g_ScreenLayer->FindIconStrip(kPlayerFlags)->iconVisible[i] = false;
  g_ScreenLayer->FindValueBars(kPlayerBars)->barVisible[i] = false;
}

// Fills the whole panel from g_ViewedClub. With 0 it shows the prompt, hides both images and
// blanks the contract and the players, so no earlier club's data remains.
void ShowViewedClub() {
  if (g_ViewedClub == 0) {
    g_ScreenLayer->FindLabel(kClubNameLabel)->text = "Scegliere una squadra!!!";
    g_ScreenLayer->FindImage(kCountryImage)->visible = false;
    g_ScreenLayer->FindImage(kDivisionImage)->visible = false;
    for (int id = kSalaryLabel; id <= kCalendarLabel; ++id) g_ScreenLayer->FindLabel(id)->text = kNoValue;
    for (int i = 0; i < kShownPlayers; ++i) ClearPlayerRow(i);
    return;
  }
  char sql[600];
  // One joined row per player, each repeating the club's columns. The heading can therefore be
  // taken from the first row without a second query, and the players come sorted by role.
  std::snprintf(
      sql, sizeof sql,
      "SELECT\tGiocatori.Nome, Giocatori.Cognome, Giocatori.Generale, Giocatori.Nazione, "
      "Giocatori.Nascita , Squadre.Nome, Giocatori.Ruolo, Giocatori.IdGiocatore, Squadre.IdCampionato, "
      "Squadre.Girone, Squadre.IdCalendario, Squadre.Obiettivo FROM Giocatori, Squadre WHERE "
      "Squadre.Id=Giocatori.IdSquadra AND Giocatori.IdSquadra=%i ORDER BY Giocatori.Ruolo",
      g_ViewedClub);
  GiocatoriSquadreRow12 row;
  row.Open(sql);
  if (!row.Eof()) {
    Label* name = g_ScreenLayer->FindLabel(kClubNameLabel);
    name->text = row.Squadre_Nome;
    // The fit is worked out after the text is set, since it depends on the new name.
    FitLabelText(name, kClubNameRoom, g_FontHead);
    ImageWidget* country = g_ScreenLayer->FindImage(kCountryImage);
    ImageWidget* division = g_ScreenLayer->FindImage(kDivisionImage);
    country->frame = row.IdCampionato;
    division->frame = row.Girone;
    country->visible = row.IdCampionato >= 1 && row.IdCampionato <= 6;
    division->visible = row.Girone == 1 || row.Girone == 2;
    // Terms belong to a manager and club together, so the same club can show another contract once
    // a different manager is selected.
    const OfferTerms terms = OfferTermsOf(g_ChoosingManager, g_ViewedClub);
    char text[32];
    FormatThousands(text, terms.salary * 1000.0, true);
    g_ScreenLayer->FindLabel(kSalaryLabel)->text = text;
    g_ScreenLayer->FindLabel(kYearsLabel)->text = std::to_string(terms.years);
    g_ScreenLayer->FindLabel(kCalendarLabel)->text = std::to_string(row.IdCalendario);
    const int objective = row.Obiettivo;
    if (objective >= 1 && objective <= 5)
      g_ScreenLayer->FindLabel(kObjectiveLabel)->text =
          row.Girone == 2 ? kA2Objectives[objective - 1] : kA1Objectives[objective - 1];
  }
  ListBox* list = g_ScreenLayer->FindListBox(kPlayersList);
  IconStrip* flags = g_ScreenLayer->FindIconStrip(kPlayerFlags);
  ValueBars* bars = g_ScreenLayer->FindValueBars(kPlayerBars);
  // The heading code did not move the cursor, so the list starts with the first player. Rows
  // beyond the squad are cleared, and players after the fourteenth are not shown.
  for (int i = 0; i < kShownPlayers; ++i) {
    if (row.Eof()) {
      ClearPlayerRow(i);
      continue;
    }
    flags->iconFrame[i] = row.Nazione;
    flags->iconVisible[i] = true;
    // The bar gets the part of the rating above 50: 80 gives 30.
    bars->values[i] = row.Generale - 50;
    bars->barVisible[i] = true;
    int day = 0, month = 0, year = 0;
    DateSerialToParts(row.Nascita, &day, &month, &year);
    std::snprintf(list->cells[i][0], kListBoxCellSize, "%s %s", row.Giocatori_Nome, row.Cognome);
    std::snprintf(list->cells[i][1], kListBoxCellSize, "%i", year);
    std::snprintf(list->cells[i][2], kListBoxCellSize, "%s",
                  row.Ruolo >= 1 && row.Ruolo <= 5 ? kRoles[row.Ruolo - 1] : "");
    // The list defines three columns, and cell 4 only carries the id that HoverClubPlayer reads
    // back.
    std::snprintf(list->cells[i][4], kListBoxCellSize, "%i", row.IdGiocatore);
    row.MoveNext();
  }
}

void ShowJobOffers(int slot) {
  IconStrip* flags = g_ScreenLayer->FindIconStrip(kOfferFlags);
  for (int k = 1; k <= kJobOffers; ++k) {
    // Each offer has two labels and one button. Offer 2 uses labels 8 and 9, button 4 and flag 1;
    // buttons 1 and 2 are the picker and Avanti.
    Label* name = g_ScreenLayer->FindLabel(kFirstOfferLabel + 2 * (k - 1));
    Label* division = g_ScreenLayer->FindLabel(kFirstOfferLabel + 2 * (k - 1) + 1);
    Button* choose = g_ScreenLayer->FindButton(kPickerButton + 2 + (k - 1));
    SquadreRow5 club;
    club.Open("SELECT Id,Nome,IdCampionato,IdCalendario,Girone FROM Squadre WHERE Id=?",
              g_JobOffers[slot][k]);
    // An offer the draw could not make is left out.
    const bool shown = g_JobOffers[slot][k] > 0 && !club.Eof();
    name->visible = division->visible = choose->visible = flags->iconVisible[k - 1] = shown;
    if (!shown) continue;
    // A name too long for the room left of the arrow takes two lines, and
    // its division the line under them.
    name->text = club.Nome;
    // LineCount depends on the text just set, so the move has to follow it. A name on two lines
    // pushes the division down by two cell heights.
    division->Move(name->x, name->y + name->font->CellHeight() * name->LineCount());
    flags->iconFrame[k - 1] = club.IdCampionato;
    division->text = club.Girone == 1 ? "Serie A1" : "Serie A2";
  }
}

void AssignViewedClub() {
  // The header bar shows the new club only if the assignment went through.
  if (AssignClubToManager(g_ChoosingManager, g_ViewedClub) != 0) return;
  RefreshHeaderBar(g_ChoosingManager);
}

void BuildClubPanel() {
  Button* picker = AddSetupButton("Graphics/GUI/B_ArrowBlu.rvk", 29, 29, 720, 138,
                                  "Seleziona la squadra che desideri allenare");
  // With job offers switched on, clubs come only from the offers, so the free picker is disabled.
  picker->enabled = !g_OptTeamOffers;
  picker->onLeftClick = OpenClubPicker;
  auto* players = new ListBox;
  players->Load(g_Screen, "Graphics/GUI/BaseList342.rvk", 405, 185, 342, kRowHeight, g_FontArial8);
  players->SetTextOffset(30, 0);
  players->AddColumn(0, 0);
  players->AddColumn(150, 0);
  players->AddColumn(200, 2);
  for (int i = 0; i < kShownPlayers; ++i) players->AddCell(-1, nullptr);
  players->selectCallback = HoverClubPlayer;
  g_ScreenLayer->AddListBox(players);
  auto* flags = new IconStrip;
  flags->Load(g_Screen, "Graphics/loghi/Nazioni.rvk", 20, 13, 1);
  // Flags and bars are separate widgets. They step by the list's own row height and start 2 pixels
  // below its top, which keeps them level with the player names.
  for (int i = 0; i < kShownPlayers; ++i) flags->AddIcon(410, 187 + kRowHeight * i, 1, false);
  g_ScreenLayer->AddIconStrip(flags);
  auto* bars = new ValueBars;
  bars->Load(g_Screen, "Graphics/GUI/Progress.rvk", 50, 13, 50, 100);
  for (int i = 0; i < kShownPlayers; ++i) bars->AddBar(660, 187 + kRowHeight * i, false, 50);
  g_ScreenLayer->AddValueBars(bars);
}

void BuildManagersAndLabels() {
  auto* managers = new ListBox;
  managers->Load(g_Screen, "Graphics/GUI/Baselist190Black.rvk", 190, 135, 190, kRowHeight, g_FontGood);
  managers->AddColumn(0, 0);
  // All four rows exist even with fewer managers. The spare ones have an empty name, and
  // SelectTeamChoiceManager turns a selection of them away.
  for (int slot = 1; slot <= kMaxManagers; ++slot) {
    managers->AddCell(-1, nullptr);
    managers->AddCell(0, slot <= g_NumManagers ? g_ManagerName[slot] : "");
  }
  managers->selectedRow = 0;
  managers->selectCallback = SelectTeamChoiceManager;
  g_ScreenLayer->AddListBox(managers);
  // This has to be the first label added, because kClubNameLabel is 1.
  AddLabel(505, 143, "-------------", g_FontHead);
  auto* country = new ImageWidget;
  country->Load(g_Screen, "Graphics/GUI/ImgFlags.rvk", 410, 137, 44, 33, 6);
  g_ScreenLayer->AddImage(country);
  auto* division = new ImageWidget;
  division->Load(g_Screen, "Graphics/GUI/ImgSerieA.rvk", 469, 145, 25, 18, 2);
  g_ScreenLayer->AddImage(division);
  AddSetupButton("Graphics/Btn/Avanti.rvk", 199, 35, 445, 543, "Procedi alla schermata successiva")
      ->onLeftClick = ConfirmTeamChoices;
  // The order of the heights fixes the ids: salary at 482, years at 502, objective at 462 and
  // calendar number at 442 become labels 2 to 5.
  for (int y : {482, 502, 462, 442}) AddLabel(630, y, "", g_FontGood);
}

void BuildJobOffers() {
  // The draw comes before ShowJobOffers(1) at the end, which reads g_JobOffers for the first
  // manager.
  DrawJobOffers();
  auto* flags = new IconStrip;
  flags->Load(g_Screen, "Graphics/GUI/ImgFlags.rvk", 44, 33, 1);
  for (int k = 0; k < kJobOffers; ++k) flags->AddIcon(195, 255 + 43 * k, 1, true);
  g_ScreenLayer->AddIconStrip(flags);
  for (int k = 0; k < kJobOffers; ++k) {
    // Name and division are added in turn, giving the alternating ids that ShowJobOffers works
    // out. The division's position here is provisional, as ShowJobOffers moves it under the name.
    Label* name = AddLabel(239, 255 + 43 * k, "", g_FontArial8);
    name->wordWrap = true;
    name->wrapWidth = kOfferNameRoom;
    AddLabel(239, 270 + 43 * k, "", g_FontArial8);
  }
  for (int k = 0; k < kJobOffers; ++k) {
    Button* choose = AddSetupButton("Graphics/GUI/B_ArrowBlu.rvk", 29, 29, 348, 256 + 43 * k,
                                    "Seleziona la squadra per valutare l'offerta d'incarico");
    // Counted from 0, unlike g_JobOffers; ChooseJobOffer adds the 1.
    choose->userValue = k;
    choose->onLeftClickValue = ChooseJobOffer;
  }
  ShowJobOffers(1);
}

}  // namespace

// Builds the widgets first, then resets the choice and fills the panel. AnnullaBig is added after
// the job offers so that their buttons keep ids 3 to 8.
void BuildTeamChoiceScreen() {
  g_EuroPanelCallback = StorePickedClub;
  BuildClubPanel();
  BuildManagersAndLabels();
  if (g_OptTeamOffers) BuildJobOffers();
  AddSetupButton("Graphics/Btn/AnnullaBig.rvk", 199, 35, 227, 543,
                 "Annulla la partita e torna alla schermata principale")
      ->onLeftClick = ConfirmAbandonSetup;
  // Clubs left from an earlier setup would count as taken, and would let Avanti through before
  // anyone has chosen.
  for (int slot = 1; slot <= kMaxManagers; ++slot) {
    g_ManagerTeam[slot] = 0;
    g_ManagerTeamName[slot][0] = '\0';
  }
  g_ViewedClub = 0;
  g_ChoosingManager = 1;
  g_ClubPlayerRow = -1;
  RefreshHeaderBar(1);
  // The terms have to exist before a club is shown, since ShowViewedClub would otherwise find
  // zeros. They are drawn once per visit, so looking at a club again shows the same contract.
  ComputeOfferTerms();
  ShowViewedClub();
}

// Only asks for the panel to open, on league 1 and group 1. The choice comes back later through
// StorePickedClub, with the club in g_EuroPanelTeam.
void OpenClubPicker() {
  g_EuroPanelOthersEnabled = 0;
  g_EuroPanelLeague = 1;
  g_EuroPanelGroup = 1;
  g_EuroPanelCallback = StorePickedClub;
  g_EuroPanelState = EuroPanelOpening;
}

void StorePickedClub() {
  for (int slot = 1; slot <= g_NumManagers; ++slot) {
    // Tested before g_ViewedClub changes, so a refused pick leaves the panel on the previous club.
    // AssignClubToManager repeats the test, but AssignViewedClub shows no message for it.
    if (slot != g_ChoosingManager && g_ManagerTeam[slot] == g_EuroPanelTeam) {
      g_MessageCallback = NoAction;
      g_MessageId = MsgTeamTaken;
      return;
    }
  }
  g_ViewedClub = g_EuroPanelTeam;
  ShowViewedClub();
  AssignViewedClub();
}

void ChooseJobOffer(int offer) {
  // No message is needed for a taken club here: DrawJobOffers gives no club to two active
  // managers, and with the offers on the picker is disabled.
  g_ViewedClub = g_JobOffers[g_ChoosingManager][offer + 1];
  ShowViewedClub();
  AssignViewedClub();
}

void SelectTeamChoiceManager() {
  ListBox* list = g_ScreenLayer->FindListBox(kManagersList);
  // Rows count from 0 and slots from 1. An empty row puts the selection back on the manager who
  // was choosing.
  const int slot = list->selectedRow + 1;
  if (slot < 1 || slot > g_NumManagers) {
    list->selectedRow = g_ChoosingManager - 1;
    return;
  }
  g_ChoosingManager = slot;
  // Shows the club this manager already has, or the prompt when his entry is still 0.
  g_ViewedClub = g_ManagerTeam[slot];
  RefreshHeaderBar(slot);
  ShowViewedClub();
  if (g_OptTeamOffers) ShowJobOffers(slot);
}

void HoverClubPlayer() {
  ListBox* list = g_ScreenLayer->FindListBox(kPlayersList);
  const int row = list->selectedRow;
  // An empty id cell marks a row without a player. The selection then returns to the last accepted
  // row, and g_HoveredPlayer keeps its value.
  if (row < 0 || row >= kShownPlayers || list->cells[row][4][0] == '\0') {
    list->selectedRow = g_ClubPlayerRow;
    return;
  }
  g_ClubPlayerRow = row;
  g_HoveredPlayer = std::atoi(list->cells[row][4]);
}

void ConfirmTeamChoices() {
  // A result other than 0 is itself the message id to show, and the screen stays open so that the
  // missing choice can be made.
  const int message = ConfirmTeamChoiceRows();
  if (message != 0) {
    g_MessageCallback = NoAction;
    g_MessageId = message;
    return;
  }
  // Without the draft the wizard goes straight to the jersey numbers. With it, the leagues and the
  // first draft are settled before the order screen is requested.
  if (!g_OptDraft) {
    g_RequestedScreen = ScreenJerseyNumbers;
    return;
  }
  AssignDraftLeagues();
  FindFirstDraft();
  g_RequestedScreen = ScreenDraftOrder;
}
