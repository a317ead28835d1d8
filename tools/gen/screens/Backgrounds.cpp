#include "gen/screens/Backgrounds.h"

#include <string>

#include "common/ScreenStyle.h"
#include "gen/screens/ClubBackgrounds.h"
#include "common/ScreenTitles.h"
#include "gen/screens/FinancePictures.h"
#include "gen/screens/LeagueBackgrounds.h"
#include "gen/screens/LeaguePlanes.h"
#include "gen/screens/OptionsPictures.h"
#include "gen/screens/SetupBackgrounds.h"
#include "gen/screens/SquadBackgrounds.h"
#include "gen/screens/WizardSteps.h"

namespace {

// Screens whose panels and captions are laid out around their widgets.
// The new-game steps also carry the list of steps on their rail.
struct LaidOutBackground {
  const char* file;
  void (*draw)(Canvas* canvas);
  int wizardStep;  // 0: not a new-game step
};

const LaidOutBackground kLaidOut[] = {
    {"SF001.rvk", DrawManagersBackground, 1},       {"SF002.rvk", DrawTeamChoiceBackground, 2},
    {"SF003.rvk", DrawDraftOrderBackground, 3},     {"SF004.rvk", DrawDraftBackground, 4},
    {"SF005.rvk", DrawJerseyNumbersBackground, 5},  {"SF007.rvk", DrawCoppaEuropaDrawBackground, 7},
    {"SF007b.rvk", DrawSuperLegaDrawBackground, 7}, {"SF008.rvk", DrawFriendliesBackground, 8},
    {"Sf701a.rvk", DrawLoadBackground, 0},          {"Sf701b.rvk", DrawSaveBackground, 0},
};

// The league screens' panels, laid around their widgets.
struct LeaguePanels {
  const char* file;
  void (*draw)(Canvas* canvas);
};

const LeaguePanels kLeaguePanels[] = {
    {"Sf201.rvk", DrawCalendarPanels},     {"Sf202.rvk", DrawStandingsPanels},
    {"Sf203.rvk", DrawCupsCalendarPanels}, {"Sf204.rvk", DrawEventsPanels},
    {"Sf205.rvk", DrawRollOfHonourPanels},
};

// The views that swap their screen's background: the bracket of screen 201,
// the group table and the two knock-out views of screen 203.
struct BackgroundVariant {
  const char* file;
  const char* title;
  const char* subtitle;
  void (*draw)(Canvas* canvas);
};

const BackgroundVariant kVariants[] = {
    {"Sf201b.rvk", "Calendari", "Tabellone", DrawCalendarBracketPanels},
    {"Sf203b.rvk", "Coppe europee", "Classifica", DrawCupsStandingsPanels},
    {"Sf203c1.rvk", "Coppe europee", "Play Off", DrawCoppaEuropaBracket},
    {"Sf203c2.rvk", "Coppe europee", "Play Off", DrawSuperLegaBracketPanels},
};

void (*LeaguePanelsOf(const char* file))(Canvas*) {
  for (const LeaguePanels& p : kLeaguePanels)
    if (std::string(p.file) == file) return p.draw;
  return nullptr;
}

}  // namespace

bool WriteBackgrounds(const std::string& folder) {
  using namespace style;
  Canvas backdrop = MakeCanvas(kScreenWidth, kScreenHeight);
  DrawScreenBackdrop(&backdrop);
  for (const LaidOutBackground& b : kLaidOut) {
    Canvas canvas = backdrop;
    b.draw(&canvas);
    if (b.wizardStep > 0) DrawWizardSteps(&canvas, b.wizardStep);
    if (!WriteScrambledPicture(canvas, folder + "/" + b.file)) return false;
  }
  // One background per other screen id, titled in Italian. The main menu,
  // credits, desk and statistics pictures come with their widgets' pictures
  // from the widget generator, the pre-match and live match screens' from the
  // match generator.
  for (int i = 0; i < kScreenTitleCount; ++i) {
    const ScreenTitle& b = kScreenTitles[i];
    if (!b.plainBackground) continue;
    Canvas canvas = backdrop;
    DrawScreenTitle(&canvas, b.title, b.subtitle);
    // Screens whose widgets need frames of their own lay their panels and captions.
    if (auto panels = LeaguePanelsOf(b.file))
      panels(&canvas);
    else if (!DrawScreenLayout(&canvas, b.file) && !DrawFinanceBackground(b.file, &canvas) &&
             !DrawOptionsLayout(&canvas, b.file) && !DrawClubScreenLayout(&canvas, b.file))
      DrawPanel(&canvas, kContentLeft, kContentTop + 4, kContentRight - kContentLeft,
                kContentBottom - kContentTop - 4);
    if (!WriteScrambledPicture(canvas, folder + "/" + b.file)) return false;
  }
  for (const BackgroundVariant& v : kVariants) {
    Canvas canvas = backdrop;
    DrawScreenTitle(&canvas, v.title, v.subtitle);
    v.draw(&canvas);
    if (!WriteScrambledPicture(canvas, folder + "/" + v.file)) return false;
  }
  return WriteLeaguePlanes(folder);
}
