#include "gen/screens/Backgrounds.h"

#include "common/ScreenStyle.h"
#include "gen/screens/SetupBackgrounds.h"
#include "gen/screens/SquadBackgrounds.h"

namespace {

struct Background {
  const char* file;  // under Graphics/Sfondi/
  const char* title;
  const char* subtitle;
};

// Screens whose panels and captions are laid out around their widgets.
struct LaidOutBackground {
  const char* file;
  void (*draw)(Canvas* canvas);
};

const LaidOutBackground kLaidOut[] = {
    {"SF001.rvk", DrawManagersBackground},   {"SF002.rvk", DrawTeamChoiceBackground},
    {"SF008.rvk", DrawFriendliesBackground}, {"Sf701a.rvk", DrawLoadBackground},
    {"Sf701b.rvk", DrawSaveBackground},
};

// One background per other screen id, titled in Italian.
// The main menu, credits, desk and statistics pictures come with their buttons from the widget generator,
// the pre-match and live match screens' from the match generator.
const Background kBackgrounds[] = {
    {"SF003.rvk", "Ordine del draft", "Nuova partita"},
    {"SF004.rvk", "Draft", "Nuova partita"},
    {"SF005.rvk", "Numeri di maglia", "Nuova partita"},
    {"SF006.rvk", "Sponsor", "Nuova partita"},
    {"SF007.rvk", "Sorteggio delle coppe", "Nuova partita"},
    {"Sf201.rvk", "Calendari", ""},
    {"Sf202.rvk", "Classifiche", ""},
    {"Sf203.rvk", "Coppe europee", ""},
    {"Sf204.rvk", "Calendario eventi", ""},
    {"Sf205.rvk", "Albo d'oro", ""},
    {"Sf401.rvk", "Convocazioni", "Squadra"},
    {"Sf402.rvk", "Allenamento", "Squadra"},
    {"Sf403.rvk", "Schemi", "Squadra"},
    {"Sf404.rvk", "Infermeria", "Squadra"},
    {"Sf501.rvk", "Trattative", "Mercato"},
    {"Sf502.rvk", "Osservatori", "Mercato"},
    {"Sf503.rvk", "Trasferimenti", "Mercato"},
    {"Sf504.rvk", "Panchine", "Mercato"},
    {"Sf505.rvk", "Ricerca giocatori", "Mercato"},
    {"Sf601.rvk", "Staff", "Dirigenza"},
    {"Sf602.rvk", "Palmares", "Dirigenza"},
    {"Sf603.rvk", "Gradimento", "Dirigenza"},
    {"Sf604.rvk", "Profilo del manager", "Dirigenza"},
    {"Sf702.rvk", "Opzioni", ""},
    {"Sf801.rvk", "Bilancio", "Finanze"},
    {"Sf802.rvk", "Andamento", "Finanze"},
    {"Sf803.rvk", "Biglietteria", "Finanze"},
    {"Sf805.rvk", "Merchandising", "Finanze"},
    {"Sf806.rvk", "Stipendi", "Finanze"},
};

}  // namespace

bool WriteBackgrounds(const std::string& folder) {
  using namespace style;
  Canvas backdrop = MakeCanvas(kScreenWidth, kScreenHeight);
  DrawScreenBackdrop(&backdrop);
  for (const LaidOutBackground& b : kLaidOut) {
    Canvas canvas = backdrop;
    b.draw(&canvas);
    if (!WriteScrambledPicture(canvas, folder + "/" + b.file)) return false;
  }
  for (const Background& b : kBackgrounds) {
    Canvas canvas = backdrop;
    DrawScreenTitle(&canvas, b.title, b.subtitle);
    if (!DrawScreenLayout(&canvas, b.file))
      DrawPanel(&canvas, kContentLeft, kContentTop + 4, kContentRight - kContentLeft,
                kContentBottom - kContentTop - 4);
    if (!WriteScrambledPicture(canvas, folder + "/" + b.file)) return false;
  }
  return true;
}
