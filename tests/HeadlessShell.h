#pragma once
// A headless shell for the tests that run RunFrame itself: the screen, the input,
// a plain background, the cursor, the fonts and the seven layers, with every
// request and overlay global at rest.
#include <gtest/gtest.h>

#include "platform/KitClock.h"
#include "platform/KitInput.h"
#include "platform/KitScreen.h"
#include "platform/KitSurface.h"
#include "setup/SetupGlobals.h"
#include "shell/EuroPanel.h"
#include "shell/FrameDriver.h"
#include "shell/FrameRequests.h"
#include "shell/FrameWork.h"
#include "shell/Layers.h"
#include "shell/MouseCursor.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"

inline void ResetShellGlobals() {
  g_DisplayMode = DisplayModeMainMenu;
  g_CurrentScreen = ScreenMainMenu;
  g_RequestedScreen = 0;
  g_OverlayState = OverlayNone;
  g_LastChar = 0;
  g_QuitRequested = 0;
  g_MessageId = g_HelpRequest = g_InfoSubject = g_PopupSubject = 0;
  g_MessageCallback = NoAction;
  g_InfoType = InfoPlayerCard;
  g_PopupIsPlayer = g_PopupTeamVariant = g_PopupCooldown = 0;
  g_RequestedToolbarMenu = g_HoveredPlayer = 0;
  g_MessagePhase = g_InfoPhase = g_PopupPhase = OverlayPhaseNone;
  g_FadeFrame = g_ZoomFrame = 0;
  g_WaitBoxShown = 0;
  g_ToolbarMenu = g_ToolbarDropState = g_ToolbarDropFrame = g_ToolbarFillItem = 0;
  g_EuroPanelState = EuroPanelHidden;
  g_EuroPanelFrame = 0;
  g_EuroPanelTeam = 0;
  g_CurrentManager = 1;
  g_ManagerTeam[1] = 0;
}

// Mixed into a fixture: OpenShell in its SetUp, CloseShell in its TearDown.
class HeadlessShell {
 protected:
  static constexpr uint16_t kBackgroundColour = 0x001F;  // blue

  static void OpenShell(int mouseX = 700, int mouseY = 50) {
    KitUseVirtualClock(1000, 0);
    g_Screen = new KitScreen;
    ASSERT_EQ(g_Screen->CreateFullScreen(800, 600, 16, 1), 0);
    g_Input = new KitInput;
    g_Input->InjectMouseMove(mouseX, mouseY);
    g_Input->InjectButton(KitKeyMouseLeft, false);
    g_Input->InjectButton(KitKeyMouseRight, false);
    g_Background = new KitSurface;
    g_Background->Create(g_Screen, 800, 600);
    g_Background->Fill(kBackgroundColour);
    g_Cursor = new MouseCursor;
    g_Cursor->Load(g_Screen, g_Input, "Graphics/GUI/Cursor.rvk");
    if (!g_FontGood) LoadFonts();
    CreateLayers();
    ResetShellGlobals();
  }

  static void CloseShell() {
    // The platform's mouse is shared by every test: leave it released.
    g_Input->InjectButton(KitKeyMouseLeft, false);
    g_Input->InjectButton(KitKeyMouseRight, false);
    g_Input->Update();
    g_Input->Update();
    // Leave no overlay behind for the next test.
    g_FadeSurfaces.Free();
    g_MessageBoxSurfaces.Free();
    g_InfoBoxSurfaces.Free();
    g_PopupSurfaces.Free();
    g_WaitBoxSurfaces.Free();
    g_DropDownSurfaces.Free();
    DestroyLayers();
    delete g_Cursor;
    g_Cursor = nullptr;
    delete g_Background;
    g_Background = nullptr;
    delete g_Input;
    g_Input = nullptr;
    delete g_Screen;
    g_Screen = nullptr;
    ResetShellGlobals();
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) RunFrame(0);
  }
  // Move, press and release, one frame each.
  static void Click(int x, int y) {
    g_Input->InjectMouseMove(x, y);
    RunFrame(0);
    g_Input->InjectButton(KitKeyMouseLeft, true);
    RunFrame(0);
    g_Input->InjectButton(KitKeyMouseLeft, false);
    RunFrame(0);
  }
  static uint16_t ShownAt(int x, int y) { return g_Screen->Front()->PixelAt(x, y); }
};

class HeadlessShellTest : public ::testing::Test, protected HeadlessShell {
 protected:
  void SetUp() override { OpenShell(); }
  void TearDown() override { CloseShell(); }
};
