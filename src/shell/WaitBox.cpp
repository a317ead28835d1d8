// The wait box: "ATTENDERE PREGO", a phase text and a progress block that
// bounces from end to end of its bar, one step per tick of the long work.
#include "shell/WaitBox.h"

#include <cstdint>
#include <iterator>

#include "platform/KitClock.h"
#include "platform/KitScreen.h"
#include "shell/FrameDriver.h"
#include "shell/FrameWork.h"
#include "shell/Layers.h"
#include "shell/Main.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"

int g_WaitBoxPhase = WaitPhaseNone;
int g_WaitBoxBarPos = 1;
int g_WaitBoxBarStep = 1;

namespace {

constexpr const char* kPhaseTexts[] = {
    "",
    "Aggiornamento coppe europee...",
    "Aggiornamento dei calendari...",
    "Simulazioni in corso...",
    "Avvio della stagione...",
};

constexpr int kCentreX = 400;
constexpr int kTitleY = 250;
constexpr int kTextY = 285;
constexpr int kBandX = 201;
constexpr int kBandY = 201;
constexpr int kBandWidth = 400;
constexpr int kBandHeight = 30;

// The block moves between these places inside the bar's frame (220, 340)-(580, 380).
constexpr int kFirstBarPos = 1;
constexpr int kLastBarPos = 35;
constexpr int kBlockLeft = 212;  // + 10 per place
constexpr int kBlockTop = 343;
constexpr int kBlockWidth = 10;
constexpr int kBlockHeight = 35;

// A tick that draws shows a whole picture, which in a window costs milliseconds:
// the box draws itself at most once per frame period, so work that ticks per
// fixture is not slowed by its drawing. The block's place still moves every tick.
bool g_WaitBoxDrawn = false;
uint32_t g_WaitBoxDrawTick = 0;

Label* TextLabel() { return g_WaitBoxLayer ? g_WaitBoxLayer->FindLabel(kWaitBoxTextLabel) : nullptr; }

Label* NewCentredLabel(int y, const char* text, const BitmapFont* font) {
  auto* label = new Label;
  label->Init(kCentreX, y, text, font);
  label->SetAlignment(LabelAlignCentre);
  return label;
}

}  // namespace

void BuildWaitBox() {
  g_WaitBoxLayer->ClearAll();
  g_WaitBoxLayer->AddLabel(NewCentredLabel(kTitleY, "ATTENDERE PREGO", g_FontHead));
  g_WaitBoxLayer->AddLabel(NewCentredLabel(kTextY, "", g_FontHeadOrange));
  auto* band = new ImageWidget;
  band->Load(g_Screen, "Graphics/GUI/Msgbox_Head.rvk", kBandX, kBandY, kBandWidth, kBandHeight, 1);
  g_WaitBoxLayer->AddImage(band);
  SetWaitBoxPhase(g_WaitBoxPhase);
  g_WaitBoxBarStep = 1;
  g_WaitBoxDrawn = false;
}

void SetWaitBoxPhase(int phase) {
  Label* label = TextLabel();
  if (!label) return;
  if (phase >= 0 && phase < static_cast<int>(std::size(kPhaseTexts))) label->text = kPhaseTexts[phase];
  label->SetFont(g_FontHead);
}

void SetWaitBoxText(const std::string& text) {
  Label* label = TextLabel();
  if (!label) return;
  label->text = text.substr(0, kLabelTextLength);
  label->SetFont(g_FontHeadOrange);
}

void TickWaitBox() {
  g_WaitBoxBarPos += g_WaitBoxBarStep;
  if (g_WaitBoxBarPos == kLastBarPos || g_WaitBoxBarPos == kFirstBarPos) g_WaitBoxBarStep = -g_WaitBoxBarStep;
  // Work run without a display, or without the box open, only counts.
  if (!g_Screen || g_OverlayState != OverlayWaitBox) return;
  const uint32_t now = KitTicks();
  if (g_WaitBoxDrawn && now - g_WaitBoxDrawTick < kFrameMs) return;
  g_WaitBoxDrawn = true;
  g_WaitBoxDrawTick = now;
  RunFrame(1);
  // The block is not part of the frozen picture: drawn straight on the shown
  // picture, one block at its new place per tick.
  const int left = kBlockLeft + kBlockWidth * g_WaitBoxBarPos;
  g_Screen->Front()->FillRect(left, kBlockTop, left + kBlockWidth, kBlockTop + kBlockHeight, WhitePixel());
  g_Screen->PresentFront();
}
