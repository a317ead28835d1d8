#include "gen/screens/Backgrounds.h"

#include "gen/screens/ScreenStyle.h"

namespace {

struct Background {
    const char* file;  // under Graphics/Sfondi/
    const char* title;
    const char* subtitle;
};

// One background per screen id (two for the save and load screen), titled in Italian.
const Background kBackgrounds[] = {
    {"SF001.rvk", "Manager", "Nuova partita"},
    {"SF002.rvk", "Scelta della squadra", "Nuova partita"},
    {"SF003.rvk", "Ordine del draft", "Nuova partita"},
    {"SF004.rvk", "Draft", "Nuova partita"},
    {"SF005.rvk", "Numeri di maglia", "Nuova partita"},
    {"SF006.rvk", "Sponsor", "Nuova partita"},
    {"SF007.rvk", "Sorteggio delle coppe", "Nuova partita"},
    {"SF008.rvk", "Amichevoli", "Nuova partita"},
    {"SF050.rvk", "", ""},
    {"SF051.rvk", "Riconoscimenti", ""},
    {"SF100.rvk", "Scrivania", "Messaggi"},
    {"Sf201.rvk", "Calendari", ""},
    {"Sf202.rvk", "Classifiche", ""},
    {"Sf203.rvk", "Coppe europee", ""},
    {"Sf204.rvk", "Calendario eventi", ""},
    {"Sf205.rvk", "Albo d'oro", ""},
    {"Sf301.rvk", "Statistiche giocatori", ""},
    {"Sf302.rvk", "Statistiche squadre", ""},
    {"Sf303.rvk", "Top 50", ""},
    {"Sf304.rvk", "Grafici", "Statistiche"},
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
    {"Sf701a.rvk", "Carica partita", ""},
    {"Sf701b.rvk", "Salva e carica", "Opzioni"},
    {"Sf702.rvk", "Opzioni", ""},
    {"Sf801.rvk", "Bilancio", "Finanze"},
    {"Sf802.rvk", "Andamento", "Finanze"},
    {"Sf803.rvk", "Biglietteria", "Finanze"},
    {"Sf805.rvk", "Merchandising", "Finanze"},
    {"Sf806.rvk", "Stipendi", "Finanze"},
    {"Sf1000.rvk", "Prepartita", ""},
    {"Sf1100.rvk", "Partita", "In diretta"},
    {"Sf1101.rvk", "Tattica", "Partita"},
    {"Sf1102.rvk", "Statistiche schemi", "Partita"},
    {"Sf1103.rvk", "Tabellino", "Partita"},
    {"Sf1104.rvk", "Resoconto", "Partita"},
};

// The main menu carries the game's name instead of a screen title.
void DrawMainMenu(Canvas* canvas)
{
    using namespace style;
    CanvasRadialGlow(canvas, 400.0f, 250.0f, 260.0f, kOrange, 0.18f);
    CanvasTextCentred(canvas, 403, 233, "TARVOLA", kTitleFont, 76, kInk, 0.6f);
    CanvasTextCentred(canvas, 400, 230, "TARVOLA", kTitleFont, 76, kIvory);
    CanvasFillRect(canvas, 250, 245, 300, 4, kOrange);
    CanvasTextCentred(canvas, 400, 280, "Basket manager", kTextFont, 22, kSteel);
}

}  // namespace

int BackgroundCount()
{
    return static_cast<int>(sizeof kBackgrounds / sizeof kBackgrounds[0]);
}

bool WriteBackgrounds(const std::string& folder)
{
    using namespace style;
    Canvas backdrop = MakeCanvas(kScreenWidth, kScreenHeight);
    DrawScreenBackdrop(&backdrop);
    for (const Background& b : kBackgrounds) {
        Canvas canvas = backdrop;
        if (*b.title) {
            DrawScreenTitle(&canvas, b.title, b.subtitle);
            DrawPanel(&canvas, kContentLeft, kContentTop + 4, kContentRight - kContentLeft,
                      kContentBottom - kContentTop - 4);
        } else {
            DrawMainMenu(&canvas);
        }
        if (!WriteScrambledPicture(canvas, folder + "/" + b.file))
            return false;
    }
    return true;
}
