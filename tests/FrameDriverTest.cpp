// The frame driver, headless, through RunFrame itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessShell.h"
#include "db/DbConnection.h"
#include "info/InfoBox.h"
#include "shell/EuroPanel.h"
#include "shell/MessageBox.h"
#include "shell/MessageIds.h"
#include "shell/ScreenDispatcher.h"
#include "shell/ScreenIds.h"

namespace {

int g_CreditsBuilds = 0;
std::vector<std::string> g_Events;

class TestButton : public Button {
 public:
  TestButton(int left, int top) {
    cellWidth = 40;
    cellHeight = 20;
    Move(left, top);
  }
  void Draw(KitSurface* target) override { target->FillRect(x, y, right, bottom, 0xFFFF); }
};

TestButton* AddScreenButton(WidgetCallback onClick) {
  auto* b = new TestButton(300, 300);
  b->onLeftClick = onClick;
  g_ScreenLayer->AddButton(b);
  return b;
}

void BuildCredits() {
  ++g_CreditsBuilds;
  AddScreenButton(NoAction);
}

class FrameDriverTest : public HeadlessShellTest {
 protected:
  void SetUp() override {
    HeadlessShellTest::SetUp();
    RegisterScreenBuilder(ScreenCredits, BuildCredits);
    g_CreditsBuilds = 0;
    g_Events.clear();
  }
  void TearDown() override {
    RegisterScreenBuilder(ScreenCredits, nullptr);
    HeadlessShellTest::TearDown();
  }
};

TEST_F(FrameDriverTest, AScreenRequestFadesOverFiveFramesThenCommitsTheScreen) {
  g_RequestedScreen = ScreenCredits;
  for (int frame = 1; frame <= 4; ++frame) {
    RunFrame(0);
    EXPECT_EQ(g_OverlayState, OverlayScreenChange) << frame;
    EXPECT_EQ(g_CurrentScreen, ScreenMainMenu) << frame;
    EXPECT_EQ(g_Cursor->Shape(), CursorBusy) << frame;
    EXPECT_FALSE(g_ScreenLayer->Active()) << frame;
  }
  RunFrame(0);
  EXPECT_EQ(g_OverlayState, OverlayNone);
  EXPECT_EQ(g_CurrentScreen, ScreenCredits);
  EXPECT_EQ(g_RequestedScreen, 0);
  EXPECT_EQ(g_CreditsBuilds, 1);
  EXPECT_EQ(g_HoveredPlayer, -1);
  EXPECT_TRUE(g_FadeSurfaces.Empty());
  EXPECT_EQ(g_Cursor->BusyCount(), 0);
  EXPECT_TRUE(g_ScreenLayer->Active());
  EXPECT_NE(g_ScreenLayer->FindButton(1), nullptr);
}

// A build that writes: the disk had no room for it.
void BuildOnAFullDisk() {
  AddScreenButton(NoAction);
  throw DbDiskFull("database or disk is full");
}

// The screen the player was on stays as it stood, its buttons, picture and
// bars: building it again would find the disk full too.
TEST_F(FrameDriverTest, AScreenWhoseBuildFindsTheDiskFullLeavesThePlayerWhereHeWas) {
  g_RequestedScreen = ScreenCredits;
  Frames(5);
  const Button* button = g_ScreenLayer->FindButton(1);
  const int mode = g_DisplayMode;
  const uint16_t background = ShownAt(100, 580);
  RegisterScreenBuilder(ScreenCredits, BuildOnAFullDisk);
  // The live match's build switches the display mode first.
  RegisterScreenBuilder(ScreenLiveMatch, BuildOnAFullDisk);
  g_RequestedScreen = ScreenLiveMatch;
  Frames(5);
  RegisterScreenBuilder(ScreenLiveMatch, nullptr);
  EXPECT_EQ(g_CurrentScreen, ScreenCredits);
  EXPECT_EQ(g_CreditsBuilds, 1) << "not built again";
  EXPECT_EQ(g_ScreenLayer->FindButton(1), button);
  EXPECT_EQ(g_ScreenLayer->FindButton(2), nullptr) << "nothing of the other screen";
  EXPECT_TRUE(g_ScreenLayer->Active());
  EXPECT_EQ(g_DisplayMode, mode);
  EXPECT_EQ(ShownAt(100, 580), background);
  EXPECT_EQ(g_RequestedScreen, 0);
  RunFrame(0);
  EXPECT_EQ(g_OverlayState, OverlayMessageBox);
  EXPECT_EQ(g_MessageId, MsgDiskFull);
}

TEST_F(FrameDriverTest, TheMidwayFrameOfAFadeShowsABlendOfBothScreens) {
  g_RequestedScreen = ScreenCredits;
  RunFrame(0);
  RunFrame(0);
  // Away from the title, panel and cursor: the old blue mixed with the new background.
  const uint16_t midway = ShownAt(100, 580);
  EXPECT_NE(midway, kBackgroundColour);
  Frames(4);
  const uint16_t arrived = ShownAt(100, 580);
  EXPECT_NE(midway, arrived);
  EXPECT_EQ(arrived, g_Background->PixelAt(100, 580));
}

TEST_F(FrameDriverTest, RequestingTheScreenShownDropsTheRequest) {
  g_RequestedScreen = ScreenMainMenu;
  RunFrame(0);
  EXPECT_EQ(g_RequestedScreen, 0);
  EXPECT_EQ(g_OverlayState, OverlayNone);
  EXPECT_EQ(ShownAt(100, 580), kBackgroundColour);
}

TEST_F(FrameDriverTest, AScreenChangeWinsAndTheMessageOpensAfterIt) {
  g_MessageId = 10;
  g_RequestedScreen = ScreenCredits;
  RunFrame(0);
  EXPECT_EQ(g_OverlayState, OverlayScreenChange);
  EXPECT_EQ(g_MessagePhase, OverlayPhaseBuild);
  Frames(4);
  EXPECT_EQ(g_CurrentScreen, ScreenCredits);
  RunFrame(0);
  EXPECT_EQ(g_OverlayState, OverlayMessageBox);
}

TEST_F(FrameDriverTest, AnInfoBoxWinsOverAMessageWhichWaitsForIt) {
  g_MessageId = 10;
  g_InfoType = InfoHelp;
  g_InfoSubject = ScreenTraining;
  RunFrame(0);
  EXPECT_EQ(g_OverlayState, OverlayInfoBox);
  EXPECT_EQ(g_MessageId, 10);
  // The message waits while the box is shown; once it is closed, the message box opens.
  for (int i = 0; i < 10 && g_InfoPhase != OverlayPhaseShown; ++i) RunFrame(0);
  EXPECT_EQ(g_OverlayState, OverlayInfoBox);
  CloseInfoBox();
  for (int i = 0; i < 10 && g_InfoSubject != 0; ++i) RunFrame(0);
  EXPECT_EQ(g_InfoSubject, 0);
  EXPECT_TRUE(g_InfoBoxSurfaces.Empty());
  RunFrame(0);
  EXPECT_EQ(g_OverlayState, OverlayMessageBox);
}

TEST_F(FrameDriverTest, APopUpWaitsForItsCooldownAndForOtherOverlays) {
  g_PopupIsPlayer = 2;  // a kind without a face: nothing is read
  g_PopupSubject = 33;
  g_PopupCooldown = 15;
  Frames(15);
  EXPECT_EQ(g_OverlayState, OverlayNone);
  RunFrame(0);
  EXPECT_EQ(g_OverlayState, OverlayPopup);
  g_PopupPhase = OverlayPhaseClose;  // as a close button does
  for (int i = 0; i < 10 && g_PopupSubject != 0; ++i) RunFrame(0);
  EXPECT_EQ(g_OverlayState, OverlayNone);
  EXPECT_TRUE(g_PopupSurfaces.Empty());

  // A message of the same frame wins; the pop-up waits.
  g_PopupSubject = 33;
  g_MessageId = 3;
  RunFrame(0);
  EXPECT_EQ(g_OverlayState, OverlayMessageBox);
  EXPECT_EQ(g_PopupPhase, OverlayPhaseNone);
}

TEST_F(FrameDriverTest, AHelpRequestBecomesAnInfoBoxOnTheScreensHelpPage) {
  g_HelpRequest = ScreenTraining;
  RunFrame(0);
  EXPECT_EQ(g_OverlayState, OverlayInfoBox);
  EXPECT_EQ(g_InfoType, InfoHelp);
  EXPECT_EQ(g_HelpRequest, 0);
}

// An OK whose action requests a screen leaves the box in its closing phase with a
// screen requested in the same frame: the fade runs, then the box closes.
TEST_F(FrameDriverTest, AClosingMessageBoxSurvivesTheFadeThatItsOkRequested) {
  g_MessageCallback = NoAction;
  g_MessageId = 10;
  RunFrame(0);
  ASSERT_EQ(g_OverlayState, OverlayMessageBox);
  EXPECT_FALSE(g_MessageBoxSurfaces.Empty());
  g_MessagePhase = OverlayPhaseClose;
  g_RequestedScreen = ScreenCredits;
  for (int frame = 1; frame <= 5; ++frame) {
    RunFrame(0);
    EXPECT_FALSE(g_MessageBoxSurfaces.Empty()) << frame;
    EXPECT_EQ(g_MessagePhase, OverlayPhaseClose) << frame;
  }
  EXPECT_EQ(g_CurrentScreen, ScreenCredits);
  EXPECT_TRUE(g_FadeSurfaces.Empty());
  RunFrame(0);
  EXPECT_EQ(g_OverlayState, OverlayNone);
  EXPECT_EQ(g_MessageId, 0);
  EXPECT_TRUE(g_MessageBoxSurfaces.Empty());
  EXPECT_FALSE(g_MessageBoxLayer->Active());
  for (int layer = 1; layer <= 4; ++layer) EXPECT_TRUE(Layer(layer)->Active()) << layer;
  RunFrame(0);
  EXPECT_EQ(g_OverlayState, OverlayNone);
}

// A question's OK acts on the screen it was asked on: a screen change before
// the answer drops it, whether the box was shown or still waiting, and the
// box closes after the change. A notice comes back after it.
TEST_F(FrameDriverTest, AScreenChangeDropsTheAnswerOfAQuestionAskedOnTheScreenLeft) {
  struct Case {
    const char* what;
    int framesBefore;  // frames between the question and the screen request
    bool question;
  };
  for (const Case c : {Case{"shown", 2, true}, Case{"waiting", 0, true}, Case{"notice", 2, false}}) {
    SCOPED_TRACE(c.what);
    g_RequestedScreen = ScreenOptions;
    Frames(6);
    g_Events.clear();
    g_MessageCallback = NoAction;
    if (c.question) g_MessageCallback = [] { g_Events.push_back("ok"); };
    g_MessageId = MsgDeleteSave;
    Frames(c.framesBefore);
    g_RequestedScreen = ScreenCredits;
    Frames(5);
    ASSERT_EQ(g_CurrentScreen, ScreenCredits);
    Frames(2);
    EXPECT_TRUE(g_Events.empty()) << "the question's OK ran";
    if (c.question) {
      EXPECT_EQ(g_OverlayState, OverlayNone);
      EXPECT_EQ(g_MessageId, 0);
      EXPECT_TRUE(MessageIsNotice()) << "no OK action is left to run";
      EXPECT_TRUE(g_MessageBoxSurfaces.Empty());
      for (int layer = 1; layer <= 4; ++layer) EXPECT_TRUE(Layer(layer)->Active()) << layer;
      continue;
    }
    EXPECT_EQ(g_OverlayState, OverlayMessageBox);
    EXPECT_EQ(g_MessageId, MsgDeleteSave);
    OnMessageBoxOk();
    Frames(2);
    EXPECT_EQ(g_OverlayState, OverlayNone);
  }
}

void RefillScreenLayer() {
  g_Events.push_back("refill");
  g_ScreenLayer->ClearAll();
  AddScreenButton([] { g_Events.push_back("new button"); });
}

TEST_F(FrameDriverTest, ACallbackMayRefillTheLayerBeingWalked) {
  AddScreenButton(RefillScreenLayer);
  Click(310, 310);
  EXPECT_EQ(g_Events, std::vector<std::string>{"refill"});
  Click(310, 310);
  const std::vector<std::string> expected = {"refill", "new button"};
  EXPECT_EQ(g_Events, expected);
}

// The long work of a button: the wait box opened by a nested frame, redrawn by
// step-only frames, closed by the caller.
void LongWork() {
  g_OverlayState = OverlayWaitBox;
  g_RequestedScreen = ScreenCredits;  // waits while the box lives
  RunFrame(0);
  g_Events.push_back("state " + std::to_string(g_OverlayState) + " shown " + std::to_string(g_WaitBoxShown));
  for (int tick = 0; tick < 3; ++tick) {
    g_Screen->Front()->Fill(0);
    RunFrame(1);
    g_Events.push_back(g_Screen->Front()->PixelAt(400, 300) == PanelPixel() ? "panel" : "no panel");
  }
  g_Events.push_back("current " + std::to_string(g_CurrentScreen));
  g_OverlayState = OverlayNone;
}

TEST_F(FrameDriverTest, TheWaitBoxOpensInANestedFrameAndRedrawsInStepOnlyFrames) {
  AddScreenButton(LongWork);
  Click(310, 310);
  const std::vector<std::string> expected = {"state 5 shown 1", "panel", "panel", "panel", "current 50"};
  EXPECT_EQ(g_Events, expected);
  EXPECT_FALSE(g_WaitBoxSurfaces.Empty());
  // The next frame frees the box and serves the request that waited.
  RunFrame(0);
  EXPECT_EQ(g_WaitBoxShown, 0);
  EXPECT_TRUE(g_WaitBoxSurfaces.Empty());
  EXPECT_EQ(g_OverlayState, OverlayScreenChange);
}

TEST_F(FrameDriverTest, AStepOnlyFrameDrawsTheScreenWithoutInputOrCursor) {
  static int clicks = 0;
  clicks = 0;
  AddScreenButton([] { ++clicks; });
  g_Input->InjectMouseMove(310, 310);
  RunFrame(1);
  g_Input->InjectButton(KitKeyMouseLeft, true);
  RunFrame(1);
  g_Input->InjectButton(KitKeyMouseLeft, false);
  RunFrame(1);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(ShownAt(310, 310), 0xFFFF);            // layer 1
  EXPECT_EQ(ShownAt(700, 50), kBackgroundColour);  // no cursor
}

TEST_F(FrameDriverTest, AToolbarDropDownTakesSeventeenFrames) {
  g_RequestedToolbarMenu = 3;
  Frames(16);
  EXPECT_EQ(g_ToolbarDropState, 1);
  EXPECT_FALSE(g_ToolbarLayer->Active());
  RunFrame(0);
  EXPECT_EQ(g_ToolbarDropState, 0);
  EXPECT_EQ(g_ToolbarMenu, 3);
  EXPECT_EQ(g_RequestedToolbarMenu, 0);
  EXPECT_TRUE(g_DropDownSurfaces.Empty());
  EXPECT_TRUE(g_ToolbarLayer->Active());
}

// Whatever ends under a running drop-down (a screen change, a message box, the
// picker) leaves the toolbar without input until the drop-down itself ends, so
// no second menu can be asked for while the items are being refilled.
TEST_F(FrameDriverTest, TheToolbarTakesNoInputUntilItsDropDownEnds) {
  enum Under { ScreenChange, MessageBox, PickerOut, PickerClosed };
  for (const Under under : {ScreenChange, MessageBox, PickerOut, PickerClosed}) {
    SCOPED_TRACE(under);
    g_RequestedToolbarMenu = 3;
    if (under == ScreenChange) g_RequestedScreen = ScreenCredits;
    if (under == MessageBox) g_MessageId = MsgExitToMenu;
    if (under == PickerOut || under == PickerClosed) {
      g_EuroPanelState = EuroPanelOpen;
      g_EuroPanelFrame = 10;
      g_ToolbarLayer->Activate(false);
    }
    Frames(2);
    if (under == MessageBox) OnMessageBoxCancel();
    if (under == PickerClosed) CloseEuroPanel();
    Frames(10);
    EXPECT_EQ(g_OverlayState, OverlayNone);
    EXPECT_EQ(g_ToolbarDropState, 1);
    EXPECT_FALSE(g_ToolbarLayer->Active());
    Frames(5);
    EXPECT_EQ(g_ToolbarDropState, 0);
    EXPECT_EQ(g_ToolbarLayer->Active(), under != PickerOut);
    g_EuroPanelState = EuroPanelHidden;
    g_EuroPanelFrame = 0;
    g_ToolbarLayer->Activate(true);
  }
}

TEST_F(FrameDriverTest, BusyRequestsNestAndBlockTheButtons) {
  g_Cursor->BeginBusy();
  g_Cursor->BeginBusy();
  g_Cursor->EndBusy();
  g_Cursor->SetShape(CursorHand);
  EXPECT_EQ(g_Cursor->Shape(), CursorBusy);
  g_Input->InjectButton(KitKeyMouseLeft, true);
  EXPECT_EQ(g_Cursor->Poll().buttons, 0);
  g_Cursor->EndBusy();
  EXPECT_EQ(g_Cursor->Shape(), CursorArrow);
  EXPECT_NE(g_Cursor->Poll().buttons, 0);
}

TEST(ScreenDispatcherTest, SaveAndLoadTakesItsBackgroundFromTheDisplayMode) {
  EXPECT_EQ(ScreenBackgroundFile(ScreenSaveLoad, DisplayModeMainMenu), "Graphics/Sfondi/Sf701a.rvk");
  EXPECT_EQ(ScreenBackgroundFile(ScreenSaveLoad, DisplayModeGame), "Graphics/Sfondi/Sf701b.rvk");
  EXPECT_EQ(ScreenBackgroundFile(ScreenDesk, DisplayModeGame), "Graphics/Sfondi/SF100.rvk");
  EXPECT_EQ(ScreenBackgroundFile(804, DisplayModeGame), "");
  EXPECT_FALSE(IsScreenId(804));
  EXPECT_FALSE(RegisterScreenBuilder(804, NoAction));
}

}  // namespace
