#include "gen/boxes/ToolbarPictures.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "gen/boxes/BoxStyle.h"
#include "gen/boxes/ToolIcons.h"

namespace {

using namespace style;

constexpr int kButtonCell = 40;
constexpr int kButtonCells = 4;
constexpr int kButtonPlate = 31;  // the part that takes the mouse is 30 x 30

constexpr int kItemWidth = 90;
constexpr int kItemHeight = 20;
constexpr int kItemCells = 15;  // cell 0, 4 static frames, 10 animation frames
constexpr int kItemStaticFrames = 4;

constexpr int kTitleWidth = 40;
constexpr int kTitleHeight = 230;

constexpr int kLightWidth = 17;
constexpr int kLightHeight = 15;

// The labels' type: condensed, so that the longest label keeps a readable size.
constexpr char kItemFont[] = "DejaVuSansCondensed-Bold.ttf";
constexpr int kItemTextLeft = 9;
constexpr int kItemTextRoom = kItemWidth - kItemTextLeft - 5;
constexpr int kItemMaxTextSize = 12;

constexpr Rgb kHoverTop{44, 72, 118};
constexpr Rgb kDisabledText{92, 104, 124};

struct MenuButtonPicture {
  const char* name;
  ToolIcon icon;
};

constexpr MenuButtonPicture kMenuButtons[] = {
    {"Btn_Calendari", ToolIcon::Calendar}, {"Btn_Statistiche", ToolIcon::Statistics},
    {"Btn_Squadra", ToolIcon::Squad},      {"Btn_Mercato", ToolIcon::Market},
    {"Btn_Finanze", ToolIcon::Finances},   {"Btn_Dirigenza", ToolIcon::Management},
    {"Btn_Opzioni", ToolIcon::Options},    {"Btn_Help", ToolIcon::Help},
};

struct ItemPicture {
  const char* name;
  const char* text;  // UTF-8
};

// Each label names its screen as the screen's title does (ScreenTitles.cpp),
// short enough for one size of type in every menu.
constexpr ItemPicture kItems[] = {
    {"Tool_Calendari", "Calendari"},
    {"Tool_Classifiche", "Classifiche"},
    {"Tool_Coppe", "Coppe europee"},
    {"Tool_Eventi", "Eventi"},
    {"Tool_Albodoro", "Albo d'oro"},
    {"Tool_Vuoto", ""},
    {"Tool_StatGioc", "Giocatori"},
    {"Tool_StatSquad", "Squadre"},
    {"Tool_StatTop50", "Top 50"},
    {"Tool_StatGraph", "Grafici"},
    {"Tool_RostConv", "Convocazioni"},
    {"Tool_RostAllen", "Allenamento"},
    {"Tool_RostSchemi", "Schemi"},
    {"Tool_RostInfort", "Infermeria"},
    {"Tool_MercTratt", "Trattative"},
    {"Tool_MercRic", "Osservatori"},
    {"Tool_MercScambi", "Trasferimenti"},
    {"Tool_MercAllen", "Panchine"},
    {"Tool_MercTrova", "Cerca giocatori"},
    {"Tool_FinBilancio", "Bilancio"},
    {"Tool_FinAndamenti", "Andamento"},
    {"Tool_FinBiglietteria", "Biglietteria"},
    {"Tool_FinMerch", "Merchandising"},
    {"Tool_FinContratti", "Stipendi"},
    {"Tool_StaffStaff", "Staff"},
    {"Tool_StaffPalmares", "Palmar\xC3\xA8s"},
    {"Tool_StaffGradimenti", "Gradimento"},
    {"Tool_StaffContratto", "Il tuo profilo"},
    {"Tool_OpzSalva", "Salva partita"},
    {"Tool_OpzOpzioni", "Opzioni"},
    {"Tool_OpzEsci", "Esci"},
    {"Tool_Home", "Scrivania"},
};

constexpr const char* kMenuTitles[] = {"CALENDARI", "STATISTICHE", "SQUADRA", "MERCATO",
                                       "FINANZE",   "DIRIGENZA",   "OPZIONI"};

// Menu buttons: a plate with a shadow to the lower right, the icon on it.
void DrawMenuButton(Canvas* canvas, int cell, ToolIcon icon) {
  const int x = cell * kButtonCell;
  const bool pressed = cell == 3;
  const int shift = pressed ? 2 : 0;
  if (!pressed) CanvasFillRect(canvas, x + 4, 4, kButtonPlate, kButtonPlate, kInk, 0.55f);
  const Rgb top = cell == 2 ? kHoverTop : pressed ? kBand : kNavy;
  const Rgb bottom = pressed ? kNavy : kPanel;
  const Rgb border = cell == 1 ? kPanelEdge : kOrange;
  boxes::DrawPlate(canvas, x + shift, shift, kButtonPlate, kButtonPlate, top, bottom, border);
  const Rgb ink = cell == 1 ? kIvory : kOrange;
  DrawToolIcon(canvas, icon, x + shift - 4.5f, shift - 4.5f, ink, MixRgb(top, bottom, 0.5f));
}

bool WriteMenuButtons(const std::string& dataFolder) {
  for (const MenuButtonPicture& b : kMenuButtons) {
    Canvas canvas = boxes::MakeStrip(kButtonCell, kButtonCell, kButtonCells);
    for (int cell = 1; cell < kButtonCells; ++cell) DrawMenuButton(&canvas, cell, b.icon);
    if (!boxes::WritePicture(canvas, dataFolder, std::string("Graphics/Tool/") + b.name + ".rvk"))
      return false;
  }
  return true;
}

enum ItemLook { ItemNormal = 1, ItemHover = 2, ItemPressed = 3, ItemDisabled = 4 };

// One size for every label of every menu: the largest at which the longest fits.
int ItemTextSize() {
  static const int size = [] {
    int fit = kItemMaxTextSize;
    for (const ItemPicture& item : kItems)
      fit = std::min(fit, boxes::FitTextSize(item.text, kItemFont, kItemMaxTextSize, kItemTextRoom));
    return fit;
  }();
  return size;
}

void DrawItemText(Canvas* canvas, int x, const std::string& text, Rgb colour, float opacity, int shift) {
  if (text.empty()) return;
  CanvasText(canvas, x + kItemTextLeft + shift, 14 + shift / 2, text, kItemFont, ItemTextSize(), colour,
             opacity);
}

void DrawItemLook(Canvas* canvas, int cell, const std::string& text, ItemLook look) {
  const int x = cell * kItemWidth;
  switch (look) {
    case ItemNormal:
      boxes::DrawPlate(canvas, x, 0, kItemWidth, kItemHeight, kNavy, kPanel, kPanelEdge);
      DrawItemText(canvas, x, text, kIvory, 1.0f, 0);
      break;
    case ItemHover:
      boxes::DrawPlate(canvas, x, 0, kItemWidth, kItemHeight, kHoverTop, kNavy, kPanelEdge);
      CanvasFillRect(canvas, x + 2, 3, 3, kItemHeight - 6, kOrange);
      DrawItemText(canvas, x, text, kOrange, 1.0f, 0);
      break;
    case ItemPressed:
      boxes::DrawPlate(canvas, x, 0, kItemWidth, kItemHeight, kOrange, Rgb{190, 92, 20}, kIvory);
      DrawItemText(canvas, x, text, kInk, 1.0f, 1);
      break;
    case ItemDisabled:
      boxes::DrawPlate(canvas, x, 0, kItemWidth, kItemHeight, kBand, kBand, kCourtLine);
      DrawItemText(canvas, x, text, kDisabledText, 1.0f, 0);
      break;
  }
}

// Animation frame k of 1..10: the item lights up from the left as a band of
// orange light sweeps across it and its text fades in.
void DrawItemAnimation(Canvas* canvas, int cell, const std::string& text, int k) {
  const int x = cell * kItemWidth;
  boxes::DrawPlate(canvas, x, 0, kItemWidth, kItemHeight, kNavy, kPanel, kPanelEdge);
  const float sweep = -12.0f + 11.0f * k;
  for (int px = 1; px < kItemWidth - 1; ++px) {
    const float d = std::fabs(px - sweep);
    const float glow = std::max(0.0f, 1.0f - d / 14.0f) * 0.55f;
    if (glow > 0.0f) CanvasFillRect(canvas, x + px, 1, 1, kItemHeight - 2, kOrange, glow);
  }
  DrawItemText(canvas, x, text, kIvory, std::min(1.0f, 0.1f * k + 0.1f), 0);
}

bool WriteMenuItems(const std::string& dataFolder) {
  for (const ItemPicture& item : kItems) {
    Canvas canvas = boxes::MakeStrip(kItemWidth, kItemHeight, kItemCells);
    // An unused slot stays all colour key: the menu shows only its entries.
    if (item.text[0] == '\0') {
      if (!boxes::WritePicture(canvas, dataFolder, std::string("Graphics/Tool/") + item.name + ".rvk"))
        return false;
      continue;
    }
    for (ItemLook look : {ItemNormal, ItemHover, ItemPressed, ItemDisabled})
      DrawItemLook(&canvas, look, item.text, look);
    for (int k = 1; k + kItemStaticFrames < kItemCells; ++k)
      DrawItemAnimation(&canvas, kItemStaticFrames + k, item.text, k);
    if (!boxes::WritePicture(canvas, dataFolder, std::string("Graphics/Tool/") + item.name + ".rvk"))
      return false;
  }
  return true;
}

// Each frame: a dark column with an orange rule on its left and the menu's
// name reading upwards.
bool WriteMenuTitles(const std::string& dataFolder) {
  const int frames = static_cast<int>(std::size(kMenuTitles));
  Canvas canvas = MakeCanvas(kTitleWidth * frames, kTitleHeight);
  for (int f = 0; f < frames; ++f) {
    // Lay the text out across a 230 x 40 canvas, then turn it a quarter to the left.
    Canvas flat = MakeCanvas(kTitleHeight, kTitleWidth);
    CanvasGradientRect(&flat, 0, 0, kTitleHeight, kTitleWidth, kPanel, kBand, true);
    CanvasFillRect(&flat, 0, kTitleWidth - 3, kTitleHeight, 3, kOrange);
    const int size = boxes::FitTextSize(kMenuTitles[f], kTitleFont, 20, kTitleHeight - 24);
    CanvasText(&flat, 14, 27, kMenuTitles[f], kTitleFont, size, kInk, 0.6f);
    CanvasText(&flat, 12, 25, kMenuTitles[f], kTitleFont, size, kIvory);
    for (int sy = 0; sy < kTitleWidth; ++sy)
      for (int sx = 0; sx < kTitleHeight; ++sx)
        CanvasFillRect(&canvas, f * kTitleWidth + sy, kTitleHeight - 1 - sx, 1, 1, CanvasPixel(flat, sx, sy));
  }
  return boxes::WritePicture(canvas, dataFolder, "Graphics/Tool/Titoli_Tool.rvk");
}

// The light: a glowing orange ball; frame 1 trails upwards (running down),
// frame 2 round (turning), frame 3 trails to the left (running right).
bool WriteLight(const std::string& dataFolder) {
  Canvas canvas = MakeCanvas(kLightWidth * 3, kLightHeight);
  for (int f = 0; f < 3; ++f) {
    const float cx = f * kLightWidth + 8.5f;
    const float cy = 7.5f;
    if (f == 0) CanvasLine(&canvas, cx, cy - 6.5f, cx, cy, 3.0f, kOrange, 0.45f);
    if (f == 2) CanvasLine(&canvas, cx - 8.0f, cy, cx, cy, 3.0f, kOrange, 0.45f);
    CanvasRadialGlow(&canvas, cx, cy, 7.5f, kOrange, 0.9f);
    CanvasFillCircle(&canvas, cx, cy, 3.5f, Rgb{255, 214, 150});
    CanvasFillCircle(&canvas, cx - 1.0f, cy - 1.0f, 1.3f, kIvory);
  }
  // The glow's faint rim would show as a dark halo over the bar: cut it off.
  for (size_t i = 0; i + 2 < canvas.rgb.size(); i += 3)
    if (std::max({canvas.rgb[i], canvas.rgb[i + 1], canvas.rgb[i + 2]}) < 40)
      canvas.rgb[i] = canvas.rgb[i + 1] = canvas.rgb[i + 2] = 0;
  return boxes::WritePicture(canvas, dataFolder, "Graphics/Tool/luce.rvk");
}

}  // namespace

bool WriteToolbarPictures(const std::string& dataFolder) {
  return WriteMenuButtons(dataFolder) && WriteMenuItems(dataFolder) && WriteMenuTitles(dataFolder) &&
         WriteLight(dataFolder);
}
