// The info box: the dispatch to its four kinds, the help page, the closing and
// the helpers the kinds share.
#include "info/InfoBox.h"

#include "db/GameDates.h"
#include "info/InfoBoxIds.h"
#include "info/InfoBoxParts.h"
#include "setup/SetupGlobals.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"

GiocatoriSquadreRow47 g_InfoPlayerRow;
GiocatoriSquadreRow47 g_ComparePlayerRow;
SquadreRow10 g_InfoTeamRow;
PensieriStringhe_pensieriRow6 g_PlayerThoughtsRow;

namespace {

constexpr char kCloseButton[] = "Graphics/Btn/InfoBox_Chiudi.rvk";
constexpr int kCloseWidth = 88;
constexpr int kCloseHeight = 26;
constexpr int kCloseFrames = 3;
constexpr char kGridParts[] = "Graphics/GUI/Grid_Blu.rvk";
constexpr int kGridHeaderHeight = 20;
// The values run in the reverse order of the RGB triple beside them.
constexpr GridColour kSelectedRowColour{200, 120, 100};  // RGB(100, 120, 200)
constexpr GridColour kHoverRowColour{255, 255, 255};

// Indexed by competition code minus 1; the cups below are indexed by code minus 7.
const char* const kLeagueTitles[] = {"Campionato italiano", "Campionato spagnolo", "Campionato greco",
                                     "Campionato turco",    "Campionato tedesco",  "Campionato francese"};
const char* const kCupTitles[] = {"Coppa Italia",     "Coppa di Spagna",   "Coppa di Grecia",
                                  "Coppa di Turchia", "Coppa di Germania", "Coppa di Francia"};

}  // namespace

// Each builder adds its own widgets to g_PopupLayer. A type outside the four cases adds none.
void BuildInfoBox() {
  switch (g_InfoType) {
    case InfoPlayerCard:
      BuildPlayerCard();
      break;
    case InfoComparison:
      BuildPlayerComparison();
      break;
    case InfoTeamCard:
      BuildTeamCard();
      break;
    case InfoHelp:
      BuildHelpPage();
      break;
    default:
      break;
  }
}

// Only changes the phase and clears the hovered player. It deletes no widgets, because it runs
// inside the click of a button that belongs to the layer being closed.
void CloseInfoBox() {
  g_InfoPhase = OverlayPhaseClose;
  g_HoveredPlayer = -1;
}

// The help page is its picture (drawn by the frame driver) and the close button.
void BuildHelpPage() { AddInfoCloseButton(); }

// The button's number is its place in the insertion order, so a hidden button must still be
// created to keep the later numbers right. The returned pointer lets the caller attach the click
// handler.
Button* AddInfoButton(const char* file, int cellWidth, int cellHeight, int frames, int stateFrames, int x,
                      int y, bool shown) {
  auto* button = new Button;
  button->Load(g_Screen, file, cellWidth, cellHeight, frames, stateFrames, 1);
  button->Move(x, y);
  button->visible = shown;
  g_PopupLayer->AddButton(button);
  return button;
}

// Takes the next button number, so each kind must call it at the place its ids expect: first for
// the help page and the cards, third for the comparison, after its two arrows.
Button* AddInfoCloseButton() {
  Button* button = AddInfoButton(kCloseButton, kCloseWidth, kCloseHeight, kCloseFrames, kCloseFrames,
                                 kInfoCloseX, kInfoCloseY, true);
  button->onLeftClick = CloseInfoBox;
  return button;
}

Label* AddInfoLabel(int x, int y, const std::string& text, const BitmapFont* font, bool shown,
                    int alignment) {
  auto* label = new Label;
  label->Init(x, y, text, font);
  label->SetAlignment(alignment);
  label->visible = shown;
  g_PopupLayer->AddLabel(label);
  return label;
}

// Unlike a button, an image gets its position in Load and needs no Move.
ImageWidget* AddInfoImage(const char* file, int x, int y, int cellWidth, int cellHeight, int frames,
                          bool shown) {
  auto* image = new ImageWidget;
  image->Load(g_Screen, file, x, y, cellWidth, cellHeight, frames);
  image->visible = shown;
  g_PopupLayer->AddImage(image);
  return image;
}

// Numbered by insertion like the other widgets, so grids shown only on some tabs are created
// hidden and switched later with ShowInfoGrid.
Grid* AddInfoGrid(const char* headerPicture, int x, int y, int width, int height, bool shown) {
  auto* grid = new Grid;
  grid->Load(g_Screen, kGridParts, headerPicture, x, y, width, height, kGridHeaderHeight, g_FontGood,
             g_FontArial8);
  grid->rowsReact = true;
  grid->selectedColour = kSelectedRowColour;
  grid->hoverColour = kHoverRowColour;
  grid->visible = shown;
  g_PopupLayer->AddGrid(grid);
  return grid;
}

// Numbers are counted separately for each widget type, so label 1 and button 1 can both exist. An
// id with no widget is ignored here and in the Show helpers below.
void SetInfoLabel(int id, const std::string& text) {
  if (Label* label = g_PopupLayer->FindLabel(id)) label->text = text;
}

void ShowInfoLabel(int id, bool shown) {
  if (Label* label = g_PopupLayer->FindLabel(id)) label->visible = shown;
}

void ShowInfoButton(int id, bool shown) {
  if (Button* button = g_PopupLayer->FindButton(id)) button->visible = shown;
}

void ShowInfoImage(int id, bool shown) {
  if (ImageWidget* image = g_PopupLayer->FindImage(id)) image->visible = shown;
}

void ShowInfoGrid(int id, bool shown) {
  if (Grid* grid = g_PopupLayer->FindGrid(id)) grid->visible = shown;
}

void ShowInfoComboBox(int id, bool shown) {
  if (ComboBox* box = g_PopupLayer->FindComboBox(id)) box->visible = shown;
}

bool InfoGameMode() { return g_DisplayMode == DisplayModeGame; }

// Managers are numbered from 1, and the range test keeps any other value from indexing
// g_ManagerTeam.
int InfoManagerClub() {
  if (g_CurrentManager < 1 || g_CurrentManager > kMaxManagers) return 0;
  return g_ManagerTeam[g_CurrentManager];
}

// Codes 1 to 6 are leagues, where only girone 1 gives the championship title: code 2 gives
// "Campionato spagnolo" in girone 1 and "Promozione in Serie A1" in any other. Codes 7 to 12 are
// cups and ignore the girone, so code 9 reads entry 2, "Coppa di Grecia". Codes outside 1 to 17
// give an empty string.
std::string HonourText(int evento, int girone, bool teamCard) {
  if (evento >= 1 && evento <= 6) return girone == 1 ? kLeagueTitles[evento - 1] : "Promozione in Serie A1";
  if (evento >= 7 && evento <= 12) return kCupTitles[evento - 7];
  if (evento == 13) return "Coppa Europa";
  if (evento == 14) return teamCard ? "Super Lega" : "Super Coppa";
  // The national-team tournaments are never written in a career; a title of
  // theirs would still read as what it is.
  if (evento >= 15 && evento <= 17) return "Torneo per nazionali";
  return std::string();
}

// The argument is the year the season starts: 2004 gives "2004-2005".
std::string SeasonText(int anno) { return std::to_string(anno) + "-" + std::to_string(anno + 1); }

std::string DayText(double serial) {
  // DateToText receives no size, so its text must fit in 16 bytes with the terminator. Returning a
  // std::string copies it out before the buffer goes away.
  char text[16];
  DateToText(text, serial);
  return text;
}
