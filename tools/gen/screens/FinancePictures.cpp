#include "gen/screens/FinancePictures.h"

#include <cstdio>

#include "common/ScreenStyle.h"

namespace {

using namespace style;

constexpr int kCaptionSize = 11;
constexpr int kHeadingSize = 11;

// A caption in the text font, shrunk until it fits the width.
void Caption(Canvas* c, int x, int baseline, const std::string& text, int maxWidth, Rgb colour = kIvory,
             int size = kCaptionSize) {
  while (size > 8 && CanvasTextWidth(text, kTextFont, size) > maxWidth) --size;
  CanvasText(c, x, baseline, text, kTextFont, size, colour);
}

// A heading: bold, steel, aligned on x (0 left, 1 right-aligned at x, 2 centred on x).
void Heading(Canvas* c, int x, int baseline, const std::string& text, int alignment, Rgb colour = kSteel,
             int size = kHeadingSize) {
  const int width = CanvasTextWidth(text, kTitleFont, size);
  const int left = alignment == 1 ? x - width : (alignment == 2 ? x - width / 2 : x);
  CanvasText(c, left, baseline, text, kTitleFont, size, colour);
}

// A faint line under a row, across a list.
void RowRule(Canvas* c, int x, int y, int width) { CanvasFillRect(c, x, y, width, 1, kPanelEdge, 0.35f); }

// The captions of the balance's and the trends' lists, in the lists' row order.
const char* const kIncomes[] = {"Biglietti campionato", "Biglietti coppe", "Abbonamenti", "Sponsor",
                                "Diritti TV",           "Merchandising",   "Mercato",     "Altre entrate"};
const char* const kExpenses[] = {"Stipendi giocatori", "Stipendi staff", "Spese impianto", "Mercato",
                                 "Pubblicit\xC3\xA0",  "Altre uscite"};
constexpr int kIncomeCount = 8;
constexpr int kExpenseCount = 6;

// Balance: season and month side by side, incomes left, expenses right.
void DrawBalance(Canvas* c) {
  constexpr int kTop = 193;
  constexpr int kRow = 20;
  DrawPanel(c, 184, 156, 272, 242);
  DrawPanel(c, 462, 156, 322, 242);
  for (int side = 0; side < 2; ++side) {
    const int listX = side == 0 ? 292 : 572;
    const int captionX = side == 0 ? 192 : 470;
    const int panelLeft = side == 0 ? 186 : 464;
    const int panelWidth = side == 0 ? 268 : 318;
    Heading(c, listX + 40, 178, "Stagione", 2);
    const int items = side == 0 ? kIncomeCount : kExpenseCount;
    for (int i = 0; i < items; ++i)
      Caption(c, captionX, kTop + i * kRow + 11, side == 0 ? kIncomes[i] : kExpenses[i],
              listX - captionX + 2);
    CanvasFillRect(c, panelLeft + 4, kTop + 8 * kRow - 2, panelWidth - 8, 1, kOrange, 0.8f);
    for (int i = 0; i < 8; ++i) RowRule(c, panelLeft + 4, kTop + (i + 1) * kRow - 3, panelWidth - 8);
    Heading(c, captionX, kTop + 8 * kRow + 11, "Totale", 0, kIvory);
    Heading(c, captionX, kTop + 9 * kRow + 11, side == 0 ? "Utile" : "Perdita", 0, kOrange);
  }
  DrawPanel(c, 184, 402, 600, 112);
  Heading(c, 192, 413, "Saldo di bilancio", 0, kIvory);
  CanvasFillRect(c, 186, 421, 596, 1, kOrange, 0.6f);
  Heading(c, 192, 438, "Ingaggio massimo", 0);
  const char* const roles[] = {"Leader", "Titolare", "Sesto uomo", "Panchinaro", "Giovane promessa"};
  for (int i = 0; i < 5; ++i) {
    const int x = i < 3 ? 212 : 472;
    const int y = 445 + (i % 3) * 20 + 13;
    Caption(c, x, y, roles[i], 120);
  }
}

// Trends: the chosen month against the previous one, every item its totals
// count on a row of its own, and the chart.
void DrawTrends(Canvas* c) {
  constexpr int kTop = 200;
  constexpr int kRow = 15;
  constexpr int kTotalRow = 8;
  DrawPanel(c, 184, 150, 600, 190);
  Heading(c, 192, 173, "Mese", 0, kIvory);
  for (int side = 0; side < 2; ++side) {
    const char* const* items = side == 0 ? kIncomes : kExpenses;
    const int count = side == 0 ? kIncomeCount : kExpenseCount;
    const int listX = side == 0 ? 292 : 572;
    const int captionX = side == 0 ? 192 : 470;
    const int ruleWidth = listX + 160 - captionX + 6;
    for (int i = 0; i < count; ++i)
      Caption(c, captionX, kTop + i * kRow + 11, items[i], listX - captionX + 2);
    for (int i = 0; i < kTotalRow - 1; ++i) RowRule(c, captionX - 4, kTop + (i + 1) * kRow - 2, ruleWidth);
    CanvasFillRect(c, captionX - 4, kTop + kTotalRow * kRow - 2, ruleWidth, 1, kOrange, 0.8f);
    Heading(c, captionX, kTop + kTotalRow * kRow + 11, side == 0 ? "Totale entrate" : "Totale uscite", 0,
            kIvory);
  }
  CanvasFillRect(c, 458, 178, 1, 156, kPanelEdge, 0.5f);
  DrawPanel(c, 184, 346, 600, 172);
  Heading(c, 210, 367, "Grafico", 0, kIvory);
}

// Ticket office: one panel per sector, the takings beside them.
void DrawTicketOffice(Canvas* c) {
  const char* const sectors[] = {"Vip", "Tribuna", "Gradinata"};
  for (int i = 0; i < 3; ++i) {
    const int top = 168 + i * 110;
    DrawPanel(c, 196, top, 232, 102);
    Heading(c, 231, top + 70, sectors[i], 2, kIvory, 10);
    Caption(c, 292, 234 + i * 110 + 13, "Prezzo", 56);
  }
  DrawPanel(c, 436, 152, 272, 344);
  Heading(c, 444, 177, "Incassi delle partite in casa", 0, kIvory);
}

// Merchandising: the articles' prices, the monthly sales beside them.
void DrawMerchandising(Canvas* c) {
  const char* const articles[] = {"Magliette", "Palle", "Cappellini", "Sciarpe", "Poster"};
  const int ys[] = {195, 255, 315, 375, 445};
  DrawPanel(c, 184, 176, 162, 296);
  for (int i = 0; i < 5; ++i) {
    Caption(c, 194, ys[i] + 13, articles[i], 68);
    if (i < 4) RowRule(c, 188, (ys[i] + ys[i + 1]) / 2 + 8, 154);
  }
  DrawPanel(c, 350, 162, 372, 330);
  Heading(c, 358, 187, "Vendite mensili", 0, kIvory);
}

// Wages: the list's column headings and the budget figures.
void DrawWages(Canvas* c) {
  DrawPanel(c, 196, 156, 544, 304);
  constexpr int kListX = 203;
  constexpr int kBaseline = 180;
  struct Column {
    const char* text;
    int x;
    int alignment;
  };
  const Column columns[] = {{"Giocatore", kListX + 25, 0},   {"Ruolo", kListX + 175, 2},
                            {"Et\xC3\xA0", kListX + 215, 2}, {"Stipendio", kListX + 300, 1},
                            {"Scadenza", kListX + 375, 1},   {"Clausola", kListX + 423, 2}};
  for (const Column& col : columns) Heading(c, col.x, kBaseline, col.text, col.alignment, kSteel, 10);
  // The widest heading on two lines, over the release costs.
  Heading(c, kListX + 521, kBaseline - 11, "Costo", 1, kSteel, 10);
  Heading(c, kListX + 521, kBaseline, "svincolo", 1, kSteel, 10);
  CanvasFillRect(c, 200, 184, 536, 1, kOrange, 0.8f);
  // The budget is what it has committed (the wages when it was set, then the
  // market's deals) and what is still available.
  DrawPanel(c, 196, 462, 304, 60);
  const char* const budget[] = {"Budget", "Impegnato (stipendi e mercato)", "Disponibile"};
  for (int i = 0; i < 3; ++i) Caption(c, 206, 464 + i * 18 + 13, budget[i], 190);
}

// The chart's own panel, 580 x 138.
Canvas ChartPanel() {
  constexpr int kWidth = 580;
  constexpr int kHeight = 138;
  Canvas c = MakeCanvas(kWidth, kHeight, kPanel);
  CanvasGradientRect(&c, 0, 0, kWidth, kHeight, Rgb{18, 36, 70}, Rgb{10, 22, 46});
  CanvasFillRect(&c, 0, 0, kWidth, 1, kPanelEdge);
  CanvasFillRect(&c, 0, kHeight - 1, kWidth, 1, kPanelEdge);
  CanvasFillRect(&c, 0, 0, 1, kHeight, kPanelEdge);
  CanvasFillRect(&c, kWidth - 1, 0, 1, kHeight, kPanelEdge);
  return c;
}

// Nine tickets of 50 x 45 side by side: frames 1-6 in the leagues' colours,
// then three plain ones.
Canvas Tickets() {
  const Rgb colours[9] = {{0, 140, 72},  {214, 170, 28},  {30, 104, 200},  {196, 34, 46}, {120, 64, 170},
                          {0, 150, 160}, {150, 170, 200}, {200, 200, 210}, {242, 128, 32}};
  Canvas c = MakeCanvas(450, 45);
  for (int f = 0; f < 9; ++f) {
    const int x = f * 50;
    const Rgb body = colours[f];
    const Rgb dark = MixRgb(body, kInk, 0.35f);
    CanvasFillRect(&c, x + 2, 6, 46, 33, dark);
    CanvasGradientRect(&c, x + 3, 7, 44, 31, MixRgb(body, kIvory, 0.25f), body);
    // The stub: a dashed tear line and two notches cut out (transparent).
    for (int y = 9; y < 36; y += 4) CanvasFillRect(&c, x + 14, y, 1, 2, kIvory, 0.85f);
    CanvasFillRect(&c, x + 12, 6, 5, 3, Rgb{0, 0, 0});
    CanvasFillRect(&c, x + 12, 36, 5, 3, Rgb{0, 0, 0});
    // A ball on the ticket.
    CanvasFillCircle(&c, x + 31.0f, 22.5f, 8.0f, kOrange);
    CanvasRing(&c, x + 31.0f, 22.5f, 8.0f, 1.2f, kInk, 0.8f);
    CanvasLine(&c, x + 23.0f, 22.5f, x + 39.0f, 22.5f, 1.0f, kInk, 0.8f);
    CanvasLine(&c, x + 31.0f, 14.5f, x + 31.0f, 30.5f, 1.0f, kInk, 0.8f);
    CanvasFillRect(&c, x + 5, 12, 6, 2, kIvory, 0.7f);
    CanvasFillRect(&c, x + 5, 17, 6, 2, kIvory, 0.7f);
    CanvasFillRect(&c, x + 5, 22, 6, 2, kIvory, 0.7f);
  }
  return c;
}

}  // namespace

bool DrawFinanceBackground(const std::string& file, Canvas* canvas) {
  if (file == "Sf801.rvk") {
    DrawBalance(canvas);
  } else if (file == "Sf802.rvk") {
    DrawTrends(canvas);
  } else if (file == "Sf803.rvk") {
    DrawTicketOffice(canvas);
  } else if (file == "Sf805.rvk") {
    DrawMerchandising(canvas);
  } else if (file == "Sf806.rvk") {
    DrawWages(canvas);
  } else {
    return false;
  }
  return true;
}

bool WriteFinancePictures(const std::string& dataFolder) {
  return WriteScrambledPicture(ChartPanel(), dataFolder + "/Graphics/Sfondi/SfGraph802.rvk") &&
         WriteScrambledPicture(Tickets(), dataFolder + "/Graphics/Loghi/Biglietti.rvk");
}
