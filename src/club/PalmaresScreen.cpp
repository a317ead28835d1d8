// Screen 602: the honours of the manager as head coach, or of his club, the
// fifteen most recent of each. Two buttons at one place swap the views.
#include <cstdio>

#include "club/ClubScreens.h"
#include "db/QueryText.h"
#include "db/RecordsStandings.h"
#include "news/TeamLogo.h"
#include "setup/SetupGlobals.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Button.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/GuiContainer.h"
#include "shell/gui/IconStrip.h"
#include "shell/gui/ImageWidget.h"
#include "shell/gui/Label.h"
#include "shell/gui/ListBox.h"

// Creates the widgets of both views together and swaps them by visibility, so a switch loads no
// pictures. BuildPalmaresScreen adds them to g_ScreenLayer and ends by filling the manager's view;
// later each button callback refills the view it shows. A fill finds its widgets by id, runs its
// query again and writes straight into the cells of its list. The title and the strip of event
// flags serve both views, so each fill has to set them anew. These globals outlast a visit to the
// screen, and the build resets them.
int g_PalmaresLogoOffset;
// The last row holding an honour that was chosen in each list, -1 for none; KeepHonourRow falls
// back on it.
int g_PalmaresManagerRow = -1;
int g_PalmaresClubRow = -1;

namespace {

constexpr int kLeftX = 205;
constexpr int kTopY = 166;
constexpr int kListX = 200;
constexpr int kListY = 218;
// The step of the list rows and of the flags drawn over them, which keeps the two in line: the
// flag of row 3 is at 220 + 18 * 3 = 274.
constexpr int kRowHeight = 18;
constexpr int kIconTopY = 220;
constexpr int kEventIconX = 280;
constexpr int kClubIconX = 480;
constexpr int kEuropeFrame = 7;
constexpr int kLogoGap = 10;
constexpr int kSeasonColumn = 0;
constexpr int kEventColumn = 1;
constexpr int kNameColumn = 2;

// Both tables must list the countries in the same order, because HonourEventFrame gives a league
// and its cup one flag: events 2 and 8 both pick entry 1 here and frame 2 there.
const char* const kLeagueTitles[] = {"Campionato italiano", "Campionato spagnolo", "Campionato greco",
                                     "Campionato turco",    "Campionato tedesco",  "Campionato francese"};
const char* const kCups[] = {"Coppa Italia",     "Coppa di Spagna",   "Coppa di Grecia",
                             "Coppa di Turchia", "Coppa di Germania", "Coppa di Francia"};

// Takes null, since the callers pass on what FindImage returns and the logo is added only for a
// club that has its own.
void SetVisible(ImageWidget* w, bool shown) {
  if (w) w->visible = shown;
}

// Needed after each fill: with four honours, rows 4 and on would otherwise keep flags without text
// beside them.
void HideIconsFrom(IconStrip* strip, int first) {
  if (!strip) return;
  for (int i = first; i < kPalmaresRows; ++i) strip->iconVisible[i] = false;
}

// The year is the one the season starts in, so 2004 reads "2004-2005". Text too long for a cell is
// cut.
void WriteRow(ListBox* list, int row, int anno, const char* event, const char* name) {
  std::snprintf(list->cells[row][kSeasonColumn], kListBoxCellSize, "%i-%i", anno, anno + 1);
  std::snprintf(list->cells[row][kEventColumn], kListBoxCellSize, "%s", event);
  std::snprintf(list->cells[row][kNameColumn], kListBoxCellSize, "%s", name);
}

ListBox* AddList(WidgetCallback callback, bool shown) {
  auto* list = new ListBox;
  list->Load(g_Screen, "Graphics/GUI/BaseList530.rvk", kListX, kListY, 530, kRowHeight, g_FontArial8);
  list->selectCallback = callback;
  // The three offsets follow kSeasonColumn, kEventColumn and kNameColumn in order.
  for (int offset : {10, 100, 300}) list->AddColumn(offset, 0);
  // The rows are made empty beforehand because WriteRow fills cells and adds none; an empty season
  // cell marks a row without an honour.
  for (int i = 0; i < kPalmaresRows; ++i) list->AddCell(-1, "");
  list->selectedRow = -1;
  list->visible = shown;
  g_ScreenLayer->AddListBox(list);
  return list;
}

IconStrip* AddFlags(int x) {
  auto* strip = new IconStrip;
  strip->Load(g_Screen, "Graphics/loghi/Nazioni_Camp.rvk", 20, 13, 7);
  for (int i = 0; i < kPalmaresRows; ++i) strip->AddIcon(x, kIconTopY + kRowHeight * i, 1, true);
  g_ScreenLayer->AddIconStrip(strip);
  return strip;
}

Button* AddViewButton(const char* file, WidgetCallback callback, const char* tooltip) {
  auto* b = new Button;
  b->Load(g_Screen, file, 82, 22, 4, 4, 0);
  b->Move(649, 170);
  b->onLeftClick = callback;
  b->tooltip = tooltip;
  g_ScreenLayer->AddButton(b);
  return b;
}

// A click on a row without an honour keeps the row chosen before.
void KeepHonourRow(int listId, int* remembered) {
  ListBox* list = g_ScreenLayer->FindListBox(listId);
  if (!list) return;
  const int row = list->selectedRow;
  // The range is tested before the cell is read, as the row may be -1. With four honours, a click
  // on row 9 after row 2 puts the selection back on row 2.
  if (row < 0 || row >= list->rowCount || list->cells[row][kSeasonColumn][0] == '\0')
    list->selectedRow = *remembered;
  else
    *remembered = row;
}

// A list without honours says so on its first row; with no season in it the
// row cannot be chosen.
void WriteNoHonours(ListBox* list, const char* note) {
  list->cells[0][kSeasonColumn][0] = '\0';
  std::snprintf(list->cells[0][kEventColumn], kListBoxCellSize, "%s", note);
  list->cells[0][kNameColumn][0] = '\0';
}

}  // namespace

// For events 1 to 6 the girone decides: 1 is the title itself, another value a promotion. An
// unknown event gives an empty text.
const char* HonourEventText(int evento, int girone) {
  if (evento >= 1 && evento <= 6) return girone == 1 ? kLeagueTitles[evento - 1] : "Promozione in Serie A1";
  if (evento >= 7 && evento <= 12) return kCups[evento - 7];
  if (evento == 13) return "Coppa Europa";
  if (evento == 14) return "Super Lega";
  return "";
}

// Cups fold onto their country's league number, so 8 becomes 2; whatever lies outside 1 to 12 gets
// the European frame.
int HonourEventFrame(int evento) {
  if (evento >= 1 && evento <= 6) return evento;
  if (evento >= 7 && evento <= 12) return evento - 6;
  return kEuropeFrame;
}

void FillManagerPalmares() {
  const int slot = g_CurrentManager;
  if (Label* title = g_ScreenLayer->FindLabel(kPalmaresTitleLabel)) {
    title->text = g_ManagerName[slot];
    title->Move(235, 168);
  }
  SetVisible(g_ScreenLayer->FindImage(kPalmaresBadgeImage), true);
  for (int id : {kPalmaresFlagImage, kPalmaresCoachCaptionImage, kPalmaresLogoImage})
    SetVisible(g_ScreenLayer->FindImage(id), false);
  ListBox* list = g_ScreenLayer->FindListBox(kPalmaresManagerList);
  if (ListBox* club = g_ScreenLayer->FindListBox(kPalmaresClubList)) club->visible = false;
  IconStrip* events = g_ScreenLayer->FindIconStrip(kPalmaresEventIcons);
  IconStrip* clubs = g_ScreenLayer->FindIconStrip(kPalmaresClubIcons);
  if (!list || !events || !clubs) return;
  list->visible = true;
  // FillClubPalmares hides this whole strip, so it has to be shown again here.
  clubs->visible = true;

  // Read without the winning club's present head coach: the honour is the
  // manager's whoever sits on that bench now.
  PalmaresStaffSquadreRow9 honours;
  // The newest season comes first; within a season the order is by event number, so leagues
  // precede cups and cups the European honours.
  honours.Open(
      "SELECT TOP 15 IdPersona,Evento,Anno,Giocatore,Utente,IdSquadra,Squadre.Nome, Squadre.IdCampionato, "
      "Palmares.Girone FROM Palmares,Squadre WHERE NOT Giocatore AND Squadre.Id=Palmares.IdSquadra AND "
      "Utente=? ORDER By Anno DESC, Evento",
      slot);
  int i = 0;
  // The limit on i protects the cells and icons, which exist for kPalmaresRows rows, however many
  // the query returns.
  for (; !honours.Eof() && i < kPalmaresRows; honours.MoveNext(), ++i) {
    WriteRow(list, i, honours.Anno, HonourEventText(honours.Evento, honours.Girone), honours.Nome);
    events->iconFrame[i] = HonourEventFrame(honours.Evento);
    events->iconVisible[i] = true;
    clubs->iconFrame[i] = honours.IdCampionato > 6 ? kEuropeFrame : honours.IdCampionato;
    clubs->iconVisible[i] = true;
  }
  honours.Close();
  if (i == 0) WriteNoHonours(list, "Nessun titolo vinto finora.");
  // The club's view writes to the same event strip, and a longer list there would leave its flags
  // showing.
  HideIconsFrom(events, i);
  HideIconsFrom(clubs, i);
}

void FillClubPalmares(int club) {
  if (Label* title = g_ScreenLayer->FindLabel(kPalmaresTitleLabel)) {
    title->text = g_ManagerTeamName[g_CurrentManager];
    title->Move(255 + g_PalmaresLogoOffset, 170);
  }
  SetVisible(g_ScreenLayer->FindImage(kPalmaresBadgeImage), false);
  if (ImageWidget* flag = g_ScreenLayer->FindImage(kPalmaresFlagImage)) {
    flag->visible = true;
    // Flag and title make room for the logo at the left edge: with an offset of 40 the flag moves
    // from 205 to 245 and the title from 255 to 295.
    flag->Move(kLeftX + g_PalmaresLogoOffset, kTopY);
  }
  SetVisible(g_ScreenLayer->FindImage(kPalmaresCoachCaptionImage), true);
  SetVisible(g_ScreenLayer->FindImage(kPalmaresLogoImage), true);
  ListBox* list = g_ScreenLayer->FindListBox(kPalmaresClubList);
  if (ListBox* own = g_ScreenLayer->FindListBox(kPalmaresManagerList)) own->visible = false;
  if (IconStrip* clubs = g_ScreenLayer->FindIconStrip(kPalmaresClubIcons)) clubs->visible = false;
  IconStrip* events = g_ScreenLayer->FindIconStrip(kPalmaresEventIcons);
  if (!list || !events) return;
  list->visible = true;

  // An honour won without a head coach on the bench keeps its row, with no name.
  Palmares_SqStaffRow7 honours;
  honours.Open(
      "SELECT TOP 15 IdSquadra,Evento,Anno,IdAllenatore,Staff.Nome,Staff.Cognome,Palmares_Sq.Girone FROM "
      "Palmares_Sq LEFT JOIN Staff ON Palmares_Sq.IdAllenatore=Staff.IdStaff WHERE Palmares_Sq.IdSquadra=? "
      "ORDER By Anno DESC, Evento",
      club);
  int i = 0;
  for (; !honours.Eof() && i < kPalmaresRows; honours.MoveNext(), ++i) {
    char coach[96] = "";
    // Without this test a missing coach would be written as a lone space.
    if (honours.Nome[0] || honours.Cognome[0])
      std::snprintf(coach, sizeof coach, "%s %s", honours.Nome, honours.Cognome);
    WriteRow(list, i, honours.Anno, HonourEventText(honours.Evento, honours.Girone), coach);
    events->iconFrame[i] = HonourEventFrame(honours.Evento);
    events->iconVisible[i] = true;
  }
  honours.Close();
  if (i == 0) WriteNoHonours(list, "Nessun titolo nella bacheca del club.");
  HideIconsFrom(events, i);
}

// The two buttons share one position, so one must be hidden whenever the other is shown.
void ShowClubPalmares() {
  if (Button* club = g_ScreenLayer->FindButton(kPalmaresClubButton)) club->visible = false;
  if (Button* own = g_ScreenLayer->FindButton(kPalmaresManagerButton)) own->visible = true;
  FillClubPalmares(g_ManagerTeam[g_CurrentManager]);
}

void ShowManagerPalmares() {
  if (Button* club = g_ScreenLayer->FindButton(kPalmaresClubButton)) club->visible = true;
  if (Button* own = g_ScreenLayer->FindButton(kPalmaresManagerButton)) own->visible = false;
  FillManagerPalmares();
}

void PalmaresManagerRowSelected() { KeepHonourRow(kPalmaresManagerList, &g_PalmaresManagerRow); }

void PalmaresClubRowSelected() { KeepHonourRow(kPalmaresClubList, &g_PalmaresClubRow); }

void BuildPalmaresScreen() {
  const int slot = g_CurrentManager;
  const int club = g_ManagerTeam[slot];
  auto* badge = new ImageWidget;
  badge->Load(g_Screen, "Graphics/Loghi/Utenti_Blu.rvk", kLeftX, kTopY, 23, 23, 4);
  badge->frame = slot;
  g_ScreenLayer->AddImage(badge);
  auto* flag = new ImageWidget;
  flag->Load(g_Screen, "Graphics/GUI/ImgFlagsUE.rvk", kLeftX, kTopY, 44, 33, 7);
  flag->frame = g_ManagerLeague[slot];
  flag->visible = false;
  g_ScreenLayer->AddImage(flag);
  auto* caption = new ImageWidget;
  caption->Load(g_Screen, "Graphics/GUI/PalmAll.rvk", 500, 195, 150, 20, 1);
  caption->visible = false;
  g_ScreenLayer->AddImage(caption);
  // Cleared first, or a club without its own logo would keep the offset of the club shown before.
  g_PalmaresLogoOffset = 0;
  if (ClubHasOwnLogo(club)) {
    auto* logo = new ImageWidget;
    logo->Load(g_Screen, ClubLogoFile(club), kLeftX, kTopY, 0, 0, 1);
    logo->visible = false;
    g_ScreenLayer->AddImage(logo);
    // Must follow Load, which is given no size for the logo; the width is read from the loaded
    // widget.
    g_PalmaresLogoOffset = logo->cellWidth + kLogoGap;
  }
  auto* title = new Label;
  title->Init(235, 168, "", g_FontHead);
  g_ScreenLayer->AddLabel(title);
  AddList(PalmaresManagerRowSelected, true);
  g_PalmaresManagerRow = -1;
  AddFlags(kEventIconX);
  AddFlags(kClubIconX);
  AddList(PalmaresClubRowSelected, false);
  g_PalmaresClubRow = -1;
  // E8 is the Latin-1 code of the accented e, and the escape ends at the s, which is no
  // hexadecimal digit. The button stays disabled for a user without a team, who has no club
  // honours to open.
  AddViewButton("Graphics/Btn/Squadra_Blu.rvk", ShowClubPalmares, "Visualizza il palmar\xE8s della squadra")
      ->enabled = !CurrentUserHasNoTeam();
  AddViewButton("Graphics/Btn/Manager_Blu.rvk", ShowManagerPalmares,
                "Visualizza il tuo palmar\xE8s personale come allenatore")
      ->visible = false;
  // Has to come last, because it looks up the widgets added above.
  FillManagerPalmares();
}
