/*
 * Composes two full-screen pictures, the main menu and the credits, and writes them as scrambled
 * files. Each is painted back to front on its own canvas: backdrop and glows first, then lines or
 * a panel, then the emblem and the text, since later strokes cover earlier ones. The credits' text
 * comes from a table laid out at a fixed step.
 */
#include "gen/widgets/MenuBackgrounds.h"

#include "common/ScreenStyle.h"
#include "common/Wordmark.h"

namespace {

using namespace style;

constexpr char kStudio[] = "Tarvola Studio";

// The menu buttons stand on this circle: Nuova partita above, Carica partita
// below, Credits to the left and Esci to the right.
constexpr float kBallX = 245.0f;
// The rings, the glows and the ball follow this centre, but the half-court line has fixed ends at
// y = 100 and y = 535. They leave gaps of 37 and 28 pixels around the outer ring, which spans 137
// to 507, so a new centre needs new ends as well.
constexpr float kBallY = 322.0f;

void DrawMainMenu(Canvas* canvas) {
  CanvasGradientRect(canvas, 0, 0, kScreenWidth, kScreenHeight, kNavy, kNavyDeep, true);
  CanvasRadialGlow(canvas, kBallX, kBallY, 330.0f, Rgb{40, 70, 120}, 0.45f);
  CanvasRadialGlow(canvas, 630.0f, 250.0f, 260.0f, kOrange, 0.12f);
  // Court lines: the centre circle and its rings, the half-court line.
  CanvasRing(canvas, kBallX, kBallY, 150.0f, 3.0f, kCourtLine, 0.75f);
  CanvasRing(canvas, kBallX, kBallY, 185.0f, 1.5f, kCourtLine, 0.35f);
  CanvasLine(canvas, kBallX, 0.0f, kBallX, 100.0f, 2.0f, kCourtLine, 0.4f);
  CanvasLine(canvas, kBallX, 535.0f, kBallX, 600.0f, 2.0f, kCourtLine, 0.4f);
  // The angles run from a quarter to three quarters of a turn, which keeps only the half of the
  // ring to the left of x = 800.
  CanvasRing(canvas, 800.0f, 300.0f, 250.0f, 2.0f, kCourtLine, 0.3f, 1.57f, 4.71f);
  // The ball's shadow, offset down and to the right; it has to be painted before the ball, which
  // covers its middle.
  CanvasRadialGlow(canvas, kBallX + 18.0f, kBallY + 24.0f, 120.0f, kInk, 0.5f);
  DrawEmblemBall(canvas, kBallX, kBallY, 96.0f);

  // The game's name on the right; the menu writes the season under it.
  const int titleX = 630;
  DrawWordmark(canvas, titleX, 262, 44);
  CanvasTextCentred(canvas, titleX, 580, kStudio, kTextFont, 13, kSteel, 0.8f);
}

struct CreditLine {
  const char* role;
  const char* who;
};

// Seven entries fill the space: roles start at 228 and step by 40, so the last role is at 468 and
// its name at 487. An eighth role would land on 508, the baseline of the closing note.
const CreditLine kCredits[] = {
    {"Ideazione e progetto", kStudio},
    {"Programmazione", "Reparto sviluppo di Tarvola Studio"},
    {"Grafica e interfaccia", "Reparto grafico di Tarvola Studio"},
    {"Mondo di gioco e banca dati", "Redazione sportiva di Tarvola Studio"},
    {"Suoni e musiche", "Laboratorio audio di Tarvola Studio"},
    {"Collaudo", "Squadra di collaudo di Tarvola Studio"},
    {"Realizzato con", "SDL2, SQLite, FreeType, FFmpeg e i caratteri DejaVu"},
};

void DrawCredits(Canvas* canvas) {
  DrawScreenBackdrop(canvas);
  DrawScreenTitle(canvas, "Riconoscimenti", "Chi ha creato il gioco");
  DrawPanel(canvas, kContentLeft, kContentTop + 4, kContentRight - kContentLeft,
            kContentBottom - kContentTop - 4);

  // The rail carries the game's emblem.
  CanvasRadialGlow(canvas, 92.0f, 258.0f, 60.0f, kInk, 0.5f);
  DrawEmblemBall(canvas, 88.0f, 250.0f, 48.0f);

  const int centre = (kContentLeft + kContentRight) / 2;
  DrawWordmark(canvas, centre, 184, 22, false);
  int baseline = 228;
  for (const CreditLine& line : kCredits) {
    CanvasTextCentred(canvas, centre, baseline, line.role, kTextFont, 13, kOrange);
    CanvasTextCentred(canvas, centre, baseline + 19, line.who, kTitleFont, 15, kIvory);
    baseline += 40;
  }
  CanvasTextCentred(canvas, centre, 508, "Squadre, giocatori e allenatori sono di fantasia.", kTextFont, 12,
                    kSteel);
}

}  // namespace

bool WriteMenuBackgrounds(const std::string& folder) {
  Canvas menu = MakeCanvas(kScreenWidth, kScreenHeight);
  DrawMainMenu(&menu);
  Canvas credits = MakeCanvas(kScreenWidth, kScreenHeight);
  DrawCredits(&credits);
  // Both canvases are finished before anything is written; if the menu fails to write, the credits
  // are not attempted.
  return WriteScrambledPicture(menu, folder + "/SF050.rvk") &&
         WriteScrambledPicture(credits, folder + "/SF051.rvk");
}
