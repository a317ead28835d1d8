// The wait box: opened from inside a button callback, kept moving by the long
// work's ticks, and gone the frame after the work ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessShell.h"
#include "shell/WaitBox.h"

namespace {

constexpr int kBlockY = 360;

// The centre of the progress block at a place.
int BlockX(int place) { return 217 + 10 * place; }

struct WorkRecord {
  unsigned screenGeneration = 0;
  std::string title;
  std::string phaseText;
  std::string changedText;
  std::string keptText;
  const BitmapFont* phaseFont = nullptr;
  const BitmapFont* changedFont = nullptr;
  const BitmapFont* keptFont = nullptr;
  std::vector<int> places;
  bool blockShownAtEachTick = true;
  bool previousBlockGone = true;
};

WorkRecord g_Work;
int g_OtherClicks = 0;

void OtherButton() { ++g_OtherClicks; }

// The long work of a button: the callers' protocol, with a click on another
// button in the middle of it.
void LongWork() {
  g_Work.screenGeneration = g_ScreenLayer->Generation();
  g_OverlayState = OverlayWaitBox;
  g_WaitBoxPhase = WaitPhaseSimulation;
  g_WaitBoxBarPos = 1;
  RunFrame(0);
  g_Work.title = g_WaitBoxLayer->FindLabel(kWaitBoxTitleLabel)->text;
  Label* text = g_WaitBoxLayer->FindLabel(kWaitBoxTextLabel);
  g_Work.phaseText = text->text;
  g_Work.phaseFont = text->font;
  for (int tick = 0; tick < 40; ++tick) {
    g_Input->InjectMouseMove(400, 100);
    g_Input->InjectButton(KitKeyMouseLeft, tick % 2 == 0);
    const int before = g_WaitBoxBarPos;
    KitAdvanceVirtualClock(33);  // a frame period: each tick draws
    TickWaitBox();
    g_Work.places.push_back(g_WaitBoxBarPos);
    if (g_Screen->Front()->PixelAt(BlockX(g_WaitBoxBarPos), kBlockY) != WhitePixel())
      g_Work.blockShownAtEachTick = false;
    if (g_Screen->Front()->PixelAt(BlockX(before), kBlockY) == WhitePixel()) g_Work.previousBlockGone = false;
  }
  g_Input->InjectButton(KitKeyMouseLeft, false);
  SetWaitBoxText("Roma 80 - 75 Milano");
  g_Work.changedText = text->text;
  g_Work.changedFont = text->font;
  SetWaitBoxPhase(7);
  g_Work.keptText = text->text;
  g_Work.keptFont = text->font;
  g_OverlayState = OverlayNone;
}

class WaitBoxTest : public HeadlessShellTest {
 protected:
  void SetUp() override {
    HeadlessShellTest::SetUp();
    g_Work = WorkRecord{};
    g_OtherClicks = 0;
    AddButton(100, 300, LongWork);
    AddButton(380, 90, OtherButton);
  }
  static void AddButton(int x, int y, WidgetCallback onClick) {
    auto* b = new Button;
    b->cellWidth = 60;
    b->cellHeight = 20;
    b->Move(x, y);
    b->onLeftClick = onClick;
    g_ScreenLayer->AddButton(b);
  }
};

TEST_F(WaitBoxTest, OpenedFromACallbackItRedrawsWithoutTakingInput) {
  Button* work = g_ScreenLayer->FindButton(1);
  Button* other = g_ScreenLayer->FindButton(2);
  Click(110, 305);

  EXPECT_EQ(g_Work.title, "ATTENDERE PREGO");
  EXPECT_EQ(g_Work.phaseText, "Simulazioni in corso...");
  EXPECT_EQ(g_Work.phaseFont, g_FontHead);
  // 1 -> 35 in 34 ticks, then back.
  ASSERT_EQ(g_Work.places.size(), 40u);
  EXPECT_EQ(g_Work.places[0], 2);
  EXPECT_EQ(g_Work.places[33], 35);
  EXPECT_EQ(g_Work.places[34], 34);
  EXPECT_EQ(g_Work.places[39], 29);
  EXPECT_TRUE(g_Work.blockShownAtEachTick);
  EXPECT_TRUE(g_Work.previousBlockGone);
  EXPECT_EQ(g_Work.changedText, "Roma 80 - 75 Milano");
  EXPECT_EQ(g_Work.changedFont, g_FontHeadOrange);
  EXPECT_EQ(g_Work.keptText, "Roma 80 - 75 Milano");
  EXPECT_EQ(g_Work.keptFont, g_FontHead);

  // No click reached the other button, and the layer the work ran from is untouched.
  EXPECT_EQ(g_OtherClicks, 0);
  EXPECT_EQ(g_ScreenLayer->Generation(), g_Work.screenGeneration);
  EXPECT_EQ(g_ScreenLayer->FindButton(1), work);
  EXPECT_EQ(g_ScreenLayer->FindButton(2), other);
  EXPECT_TRUE(g_ScreenLayer->Active());

  // The next frame frees the box and the screen shows again.
  EXPECT_EQ(g_WaitBoxShown, 1);
  Frames(1);
  EXPECT_EQ(g_WaitBoxShown, 0);
  EXPECT_TRUE(g_WaitBoxSurfaces.Empty());
  EXPECT_EQ(ShownAt(BlockX(20), kBlockY), kBackgroundColour);
}

TEST_F(WaitBoxTest, PhaseZeroShowsAnEmptySecondLine) {
  g_OverlayState = OverlayWaitBox;
  g_WaitBoxPhase = WaitPhaseNone;
  g_WaitBoxBarPos = 1;
  RunFrame(0);
  EXPECT_EQ(g_WaitBoxLayer->FindLabel(kWaitBoxTitleLabel)->text, "ATTENDERE PREGO");
  EXPECT_EQ(g_WaitBoxLayer->FindLabel(kWaitBoxTextLabel)->text, "");
  // Every phase's text.
  const char* texts[] = {"", "Aggiornamento coppe europee...", "Aggiornamento dei calendari...",
                         "Simulazioni in corso...", "Avvio della stagione..."};
  for (int phase = 0; phase < 5; ++phase) {
    SetWaitBoxPhase(phase);
    EXPECT_EQ(g_WaitBoxLayer->FindLabel(kWaitBoxTextLabel)->text, texts[phase]);
  }
  g_OverlayState = OverlayNone;
}

TEST_F(WaitBoxTest, TicksWithinAFramePeriodDrawOnce) {
  g_OverlayState = OverlayWaitBox;
  g_WaitBoxBarPos = 1;
  RunFrame(0);
  TickWaitBox();  // the first tick draws at once
  EXPECT_EQ(ShownAt(BlockX(2), kBlockY), WhitePixel());
  // Work that ticks per fixture, faster than frames: the block moves, the picture waits.
  for (int tick = 0; tick < 10; ++tick) {
    KitAdvanceVirtualClock(3);
    TickWaitBox();
  }
  EXPECT_EQ(g_WaitBoxBarPos, 12);
  EXPECT_EQ(ShownAt(BlockX(2), kBlockY), WhitePixel());
  EXPECT_NE(ShownAt(BlockX(12), kBlockY), WhitePixel());
  // A frame period after the last drawing, the next tick shows the block's place.
  KitAdvanceVirtualClock(3);
  TickWaitBox();
  EXPECT_EQ(ShownAt(BlockX(13), kBlockY), WhitePixel());
  EXPECT_NE(ShownAt(BlockX(2), kBlockY), WhitePixel());
  g_OverlayState = OverlayNone;
}

TEST_F(WaitBoxTest, ATickWithoutAnOpenBoxOnlyCounts) {
  Frames(1);
  g_WaitBoxBarPos = 1;
  g_WaitBoxBarStep = 1;
  TickWaitBox();
  EXPECT_EQ(g_WaitBoxBarPos, 2);
  EXPECT_EQ(ShownAt(BlockX(2), kBlockY), kBackgroundColour);
}

TEST(WaitBoxNoScreenTest, TicksWithoutADisplayStillBounce) {
  g_WaitBoxBarPos = 35;
  g_WaitBoxBarStep = -1;
  g_OverlayState = OverlayWaitBox;
  TickWaitBox();
  EXPECT_EQ(g_WaitBoxBarPos, 34);
  g_OverlayState = OverlayNone;
}

}  // namespace
