#include "gen/screens/SetupBackgrounds.h"

#include <string>

#include "common/ScreenStyle.h"

namespace {

using namespace style;

constexpr int kCaptionSize = 13;
constexpr int kHeadingSize = 15;

// The screen's title in the header band, clear of the widgets that start at y 130.
void Title(Canvas* c, const std::string& title, const std::string& subtitle, int x = 190, int baseline = 90) {
  CanvasText(c, x + 2, baseline + 2, title, kTitleFont, kTitleSize, kInk, 0.6f);
  CanvasText(c, x, baseline, title, kTitleFont, kTitleSize, kIvory);
  const int width = CanvasTextWidth(title, kTitleFont, kTitleSize);
  CanvasFillRect(c, x, baseline + 5, width + 24, 3, kOrange);
  if (!subtitle.empty()) CanvasText(c, x + width + 20, baseline, subtitle, kTextFont, 15, kSteel);
}

void Caption(Canvas* c, int x, int baseline, const std::string& text) {
  CanvasText(c, x, baseline, text, kTextFont, kCaptionSize, kSteel);
}

void CaptionRight(Canvas* c, int right, int baseline, const std::string& text) {
  CanvasText(c, right - CanvasTextWidth(text, kTextFont, kCaptionSize), baseline, text, kTextFont,
             kCaptionSize, kSteel);
}

void Heading(Canvas* c, int x, int baseline, const std::string& text, int size = kHeadingSize) {
  CanvasText(c, x, baseline, text, kTitleFont, size, kIvory);
  CanvasFillRect(c, x, baseline + 4, CanvasTextWidth(text, kTitleFont, size), 2, kOrange);
}

// A thin rule between two parts of a panel.
void Rule(Canvas* c, int x, int y, int width) { CanvasFillRect(c, x, y, width, 1, kPanelEdge, 0.6f); }

}  // namespace

void DrawManagersBackground(Canvas* c) {
  Title(c, "Manager", "Nuova partita - passo 1");
  DrawPanel(c, 182, 122, 236, 396);
  DrawPanel(c, 428, 122, 354, 396);
  Heading(c, 196, 272, "Opzioni");
  Caption(c, 222, 306, "Draft dei giocatori");
  Caption(c, 222, 341, "Offerte di lavoro");
  Rule(c, 192, 372, 216);
  // The options screen's choice, in words short enough for this panel.
  Heading(c, 196, 400, "Interrompi la simulazione");
  Caption(c, 222, 436, "Solo se serve una risposta");
  Caption(c, 222, 461, "Anche per la tua squadra");
  Caption(c, 222, 486, "Per tutte le notizie");
  Heading(c, 444, 148, "Dati del manager");
  const struct {
    int baseline;
    const char* text;
  } captions[] = {{175, "Nome"},
                  {200, "Cognome"},
                  {225, "Et\xc3\xa0"},
                  {250, "Nazionalit\xc3\xa0"},
                  {275, "Carattere"},
                  {300, "Reputazione nazionale"},
                  {325, "Reputazione europea"}};
  for (const auto& caption : captions) Caption(c, 446, caption.baseline, caption.text);
  Rule(c, 438, 340, 334);
  Heading(c, 446, 362, "Squadre preferite", 12);
  Heading(c, 600, 362, "Squadre antipatiche", 12);
}

void DrawTeamChoiceBackground(Canvas* c) {
  Title(c, "Scelta della squadra", "Nuova partita - passo 2");
  DrawPanel(c, 182, 122, 206, 396);
  DrawPanel(c, 398, 122, 384, 396);
  Rule(c, 188, 232, 194);
  // Player list headings: name, year of birth, role, rating.
  Caption(c, 435, 181, "Giocatore");
  Caption(c, 572, 181, "Anno");
  CaptionRight(c, 650, 181, "Ruolo");
  Caption(c, 660, 181, "Valutazione");
  Rule(c, 404, 436, 372);
  Caption(c, 412, 455, "Numero di calendario");
  Caption(c, 412, 475, "Obiettivo della societ\xc3\xa0");
  Caption(c, 412, 495, "Stipendio offerto");
  Caption(c, 412, 515, "Durata del contratto (anni)");
}

void DrawDraftOrderBackground(Canvas* c) {
  Title(c, "Ordine del draft", "Nuova partita - passo 3");
  DrawPanel(c, 182, 122, 600, 402);
  Rule(c, 192, 164, 580);
  // Two columns of nine picking positions, each a quiet slot behind its
  // number, club and info button.
  for (int column = 0; column < 2; ++column)
    for (int row = 0; row < 9; ++row) {
      const int x = column == 0 ? 192 : 482, y = 169 + 35 * row;
      CanvasFillRect(c, x, y, 272, 31, kPanelEdge, 0.10f);
      CanvasFillRect(c, x, y + 30, 272, 1, kPanelEdge, 0.35f);
    }
}

void DrawDraftBackground(Canvas* c) {
  Title(c, "Draft", "Nuova partita - passo 4");
  DrawPanel(c, 182, 104, 278, 416);
  DrawPanel(c, 476, 122, 306, 398);
  // The club's chosen players: headings over the list.
  Caption(c, 508, 181, "Giocatore");
  CanvasTextCentred(c, 642, 181, "Ruolo", kTextFont, 11, kSteel);
  CanvasText(c, 689 - CanvasTextWidth("Gen.", kTextFont, 11), 181, "Gen.", kTextFont, 11, kSteel);
  CanvasText(c, 694, 181, "Valutazione", kTextFont, 11, kSteel);
  Rule(c, 486, 420, 286);
  // The selected player's details beside the labels (height and weight
  // carry their units).
  Caption(c, 495, 472, "Et\xc3\xa0");
  Caption(c, 495, 492, "Stipendio");
  Caption(c, 495, 512, "Anni di contratto");
}

void DrawJerseyNumbersBackground(Canvas* c) {
  Title(c, "Numeri di maglia", "Nuova partita - passo 5");
  DrawPanel(c, 182, 140, 290, 390);
  DrawPanel(c, 496, 140, 232, 390);
  Rule(c, 188, 190, 278);
  // Squad list headings: number, player, role, rating.
  CaptionRight(c, 210, 199, "N.");
  Caption(c, 232, 199, "Giocatore");
  Caption(c, 343, 199, "Ruolo");
  Caption(c, 382, 199, "Valutazione");
  Heading(c, 512, 168, "Numeri");
}

namespace {

// The draw's groups side by side, each a panel with its letter above the
// slots, and the box of the club drawn last below them.
void DrawGroups(Canvas* c, const char* competition, int groups, int rows, int firstX, int stepX, int firstY,
                int stepY) {
  Title(c, "Sorteggio dei gironi", "Nuova partita - passo 7");
  Heading(c, 190, 160, competition);
  for (int g = 0; g < groups; ++g) {
    const int x = firstX + stepX * g - 32;
    DrawPanel(c, x, firstY - 30, stepX - 10, stepY * rows + 38);
    const std::string name = std::string("Girone ") + static_cast<char>('A' + g);
    CanvasText(c, x + 10, firstY - 11, name, kTitleFont, 12, kOrange);
  }
  DrawPanel(c, 330, 425, 350, 40);
  CaptionRight(c, 325, 447, "Ultima estratta");
}

}  // namespace

void DrawCoppaEuropaDrawBackground(Canvas* c) { DrawGroups(c, "Coppa Europa", 3, 8, 230, 190, 195, 20); }

// Four narrower groups: a club's name may take two lines.
void DrawSuperLegaDrawBackground(Canvas* c) { DrawGroups(c, "Super Lega", 4, 6, 213, 150, 205, 30); }

void DrawFriendliesBackground(Canvas* c) {
  Title(c, "Amichevoli", "Nuova partita - passo 8");
  DrawPanel(c, 182, 122, 230, 396);
  DrawPanel(c, 456, 122, 326, 396);
  Rule(c, 188, 225, 218);
  Heading(c, 196, 248, "In programma");
  Heading(c, 470, 148, "Agosto 2002");
  const char* const kDays[] = {"Lun", "Mar", "Mer", "Gio", "Ven", "Sab", "Dom"};
  for (int d = 0; d < 7; ++d)
    CanvasTextCentred(c, 492 + 35 * d, 182, kDays[d], kTitleFont, 11, d == 6 ? kOrange : kSteel);
  Rule(c, 466, 352, 306);
  Heading(c, 470, 374, "Avversario");
  Caption(c, 470, 441, "Data");
  Caption(c, 494, 465, "In casa");
  Caption(c, 594, 465, "In trasferta");
}

void DrawLoadBackground(Canvas* c) {
  Title(c, "Carica partita", "", 150, 80);
  DrawPanel(c, 140, 100, 520, 235);
  DrawPanel(c, 140, 350, 540, 160);
  Rule(c, 150, 396, 520);
}

void DrawSaveBackground(Canvas* c) {
  // In a running game the header bar fills the band: the title sits below it.
  Title(c, "Salva partita", "Opzioni", 190, 128);
  DrawPanel(c, 187, 142, 540, 373);
  Heading(c, 200, 163, "Partite salvate");
  Caption(c, 200, 460, "Salva come");
}
