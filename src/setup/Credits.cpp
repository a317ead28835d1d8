// Screen 51: the credits are the background picture; the screen adds the way
// back to the main menu and the version label.
#include "setup/MainMenu.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Button.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/Label.h"

namespace {
constexpr char kBackButtonFile[] = "Graphics/Btn/Principale.rvk";
constexpr int kBackButtonWidth = 180;
constexpr int kBackButtonHeight = 40;
// Normal, hover and pressed, then a light sweeping across the caption on hover.
constexpr int kBackButtonFrames = 12;
constexpr int kBackButtonStaticFrames = 3;
constexpr int kBackButtonDelay = 1;
constexpr int kBackButtonX = 310;
constexpr int kBackButtonY = 535;
constexpr char kVersionText[] = "Patch 1.0";
constexpr int kVersionX = 10;
constexpr int kVersionY = 580;
}  // namespace

void BuildCreditsScreen() {
  auto* back = new Button;
  back->Load(g_Screen, kBackButtonFile, kBackButtonWidth, kBackButtonHeight, kBackButtonFrames,
             kBackButtonStaticFrames, kBackButtonDelay);
  back->onLeftClick = GoToMainMenu;
  back->Move(kBackButtonX, kBackButtonY);
  g_ScreenLayer->AddButton(back);

  auto* version = new Label;
  version->Init(kVersionX, kVersionY, kVersionText, g_FontGood);
  g_ScreenLayer->AddLabel(version);
}
