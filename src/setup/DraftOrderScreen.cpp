// Screen 3: the division to be drafted, its clubs in the order they will
// pick (drawn again with every press of Sorteggia) and each club's card.

#include "setup/DraftOrderScreen.h"

#include <cstdio>
#include <string>

#include "db/RecordsClubs.h"
#include "setup/DraftGlobals.h"
#include "setup/DraftSequence.h"
#include "setup/MainMenu.h"
#include "setup/SetupWidgets.h"
#include "shell/FrameRequests.h"
#include "shell/HeaderBar.h"
#include "shell/Layers.h"
#include "shell/ScreenIds.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/GuiContainer.h"

namespace {

// Widget ids, by kind: buttons 1 Avanti, 2 Sorteggia, then the info button
// of each position and AnnullaBig; image 1 the league's flag; labels 2i - 1
// the number and 2i the club of position i, the title after them.

constexpr int kLeftColumnPositions = 9;
// Vertical distance in pixels between two positions of a column.
constexpr int kRowStep = 35;

// Indexed by league code - 1; the division number is appended, so league 1 and group 2 read
// "italiano - Serie A2".
const char* const kLeagueTitles[] = {"italiano - Serie A", "spagnolo - Serie A", "greco - Serie A",
                                     "turco - Serie A",    "tedesco - Serie A",  "francese - Serie A"};

// Opened by BuildDraftOrderScreen and kept open until ConfirmDraftOrder, because each press of
// Sorteggia searches it again.
SquadreRow3b g_DraftOrderClubRow;

Label* AddLabel(int x, int y, const std::string& text, const BitmapFont* font) {
  auto* label = new Label;
  label->Init(x, y, text, font);
  g_ScreenLayer->AddLabel(label);
  return label;
}

bool LeftColumn(int position) { return position <= kLeftColumnPositions; }
// Offset from the top of the position's own column: position 9 gives 35 * 8 = 280, and position 10
// starts the right column at 0.
int RowY(int position) {
  return kRowStep * (LeftColumn(position) ? position - 1 : position - kLeftColumnPositions - 1);
}

// Club 0 belongs to nobody, even though a manager slot without a club may hold 0 too.
bool IsManagerClub(int club) {
  for (int slot = 1; slot <= kMaxManagers; ++slot)
    if (g_ManagerTeam[slot] == club && club != 0) return true;
  return false;
}

}  // namespace

// Creates the labels empty and leaves the names to DrawDraftOrder, which therefore runs last and
// finds them by id.
void BuildDraftOrderScreen() {
  // The header bar names the first manager of this draft.
  for (int slot = 1; slot <= kMaxManagers; ++slot)
    if (g_ManagerInDraft[slot]) {
      RefreshHeaderBar(slot);
      break;
    }
  AddSetupButton("Graphics/Btn/Avanti.rvk", 199, 35, 445, 543, "Procedi alla schermata successiva")
      ->onLeftClick = ConfirmDraftOrder;
  AddSetupButton("Graphics/Btn/Sorteggia.rvk", 82, 22, 426, 495,
                 "Effettua un nuovo sorteggio dell'ordine di scelta delle squadre")
      ->onLeftClick = DrawDraftOrder;
  g_DraftOrderClubRow.Open("SELECT IdCalendario, Nome, Id FROM Squadre WHERE IdCampionato=? AND Girone=?",
                           g_DraftLeague, g_DraftGroup);
  const int n = DraftTeamCount();
  // Number and name are added in pairs, which gives position i the labels 2i - 1 and 2i; a label
  // added before or between them would break DrawDraftOrder. The second bound keeps i within the
  // draft arrays.
  for (int i = 1; i <= n && i < kDraftOrderSize; ++i) {
    const int x = LeftColumn(i) ? 215 : 505;
    AddLabel(x, 175 + RowY(i), std::to_string(i) + ".", g_FontGood)->SetAlignment(LabelAlignRight);
    AddLabel(x + 15, 175 + RowY(i), "", g_FontGood);
  }
  auto* flag = new ImageWidget;
  flag->Load(g_Screen, "Graphics/GUI/ImgFlagswood2.rvk", 190, 130, 44, 33, 7);
  flag->frame = g_DraftLeague;
  g_ScreenLayer->AddImage(flag);
  // Guards the title lookup: with no valid league code the title stays empty.
  const bool known = g_DraftLeague >= 1 && g_DraftLeague <= 6;
  AddLabel(235, 135,
           known
               ? std::string("Campionato ") + kLeagueTitles[g_DraftLeague - 1] + std::to_string(g_DraftGroup)
               : std::string(),
           g_FontHead);
  for (int i = 1; i <= n && i < kDraftOrderSize; ++i) {
    Button* info = AddSetupButton("Graphics/Btn/B_Info.rvk", 29, 29, LeftColumn(i) ? 428 : 713, 171 + RowY(i),
                                  "Visualizza la scheda della squadra");
    // The position, not the club, is tied to the button, so it still opens the right card after a
    // new draw.
    info->userValue = i;
    info->onLeftClickValue = ShowDraftClubCard;
  }
  AddSetupButton("Graphics/Btn/AnnullaBig.rvk", 199, 35, 227, 543,
                 "Annulla la partita e torna alla schermata principale")
      ->onLeftClick = ConfirmAbandonSetup;
  DrawDraftOrder();
}

// Shuffles the calendar slots in g_DraftOrder, then turns each into a club by its IdCalendario.
// Names and g_DraftOrderClubs are both rewritten, so the cards match the list shown.
void DrawDraftOrder() {
  const int n = DraftTeamCount();
  ShuffleDraftOrder(n);
  // With no clubs there is no first row to move to; each name then stays a row of dashes.
  const bool clubsFound = g_DraftOrderClubRow.RecordCount() > 0;
  for (int i = 1; i <= n && i < kDraftOrderSize; ++i) {
    // Cleared before the search, so a position without a club does not keep the one from the
    // previous draw.
    g_DraftOrderClubs[i] = 0;
    Label* name = g_ScreenLayer->FindLabel(2 * i);
    name->text = "----------";
    if (!clubsFound) continue;
    g_DraftOrderClubRow.MoveFirst();
    char criterion[32];
    std::snprintf(criterion, sizeof criterion, "IdCalendario=%i", g_DraftOrder[i]);
    g_DraftOrderClubRow.Find(criterion);
    if (g_DraftOrderClubRow.Eof()) continue;
    name->text = g_DraftOrderClubRow.Nome;
    // Set in both cases, because the label may still have the orange font from the draw before.
    name->font = IsManagerClub(g_DraftOrderClubRow.Id) ? g_FontGoodOrange : g_FontGood;
    g_DraftOrderClubs[i] = g_DraftOrderClubRow.Id;
  }
}

// A position outside the order, or one without a club, opens nothing.
void ShowDraftClubCard(int position) {
  if (position < 1 || position >= kDraftOrderSize || g_DraftOrderClubs[position] == 0) return;
  g_InfoType = InfoTeamCard;
  g_InfoSubject = g_DraftOrderClubs[position];
}

// The last order drawn remains in g_DraftOrder, which the turns of the draft are read from.
void ConfirmDraftOrder() {
  g_DraftOrderClubRow.Close();
  g_RequestedScreen = ScreenDraft;
}
