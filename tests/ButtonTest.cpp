// Buttons through their layer's input pass, their frames, templates and click sounds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/KitClock.h"
#include "platform/KitSurface.h"
#include "shell/gui/Button.h"
#include "shell/gui/ButtonTemplate.h"
#include "shell/gui/GuiContainer.h"

namespace {

// Checks buttons from three sides: the callbacks they fire as a layer passes mouse states on, the
// strip frame they show in each state, and their hit areas, templates and click sounds. Callbacks
// append a line to this shared list, so a test clears it before acting and then compares the whole
// sequence, which catches extra or misplaced calls as well as absent ones. The drawing tests read
// the frame back from a pixel, and each draw also advances a running animation, so the number of
// draws is part of what they test.
std::vector<std::string> g_Calls;

void LeftA() { g_Calls.push_back("left A"); }
void RightA() { g_Calls.push_back("right A"); }
void HoverA() { g_Calls.push_back("hover A"); }
void HeldA() { g_Calls.push_back("held A"); }
void LeftB() { g_Calls.push_back("left B"); }
void HoverB() { g_Calls.push_back("hover B"); }
void LeftValue(int v) { g_Calls.push_back("left " + std::to_string(v)); }
void HoverValue(int v) { g_Calls.push_back("hover " + std::to_string(v)); }

// Mouse steps: a point and the buttons held ('-' none, 'L' left, 'R' right, 'B' both).
struct Step {
  int x;
  int y;
  char held;
};

MouseState MouseAt(const Step& s) {
  MouseState m;
  m.x = s.x;
  m.y = s.y;
  // Left is bit 0 and right is 0x100, so 'B' gives 0x101.
  m.buttons = (s.held == 'L' || s.held == 'B' ? 1 : 0) | (s.held == 'R' || s.held == 'B' ? 0x100 : 0);
  return m;
}

// Button A covers (10..50, 10..30), button B (100..140, 10..30).
struct InputCase {
  const char* name;
  bool enabledA;
  bool visibleA;
  // With -1 the button calls its plain callbacks; with another value, such as 7, it calls the
  // value versions and passes that number.
  int userValueA;
  std::vector<Step> steps;
  std::vector<std::string> calls;
};

// Hover fires once on entry, held on each pass with the button down, and the click on release over
// the button where the press began. In the release over another button, A is pressed, B stays
// silent while the mouse is still held, and the release gives B a hover but no click. Leaving A
// while pressed drops the press, so coming back with the button up is a new hover.
const InputCase kInputCases[] = {
    {"hover", true, true, -1, {{5, 5, '-'}, {20, 20, '-'}, {21, 21, '-'}}, {"hover A"}},
    {"click on release",
     true,
     true,
     -1,
     {{20, 20, '-'}, {20, 20, 'L'}, {20, 20, '-'}},
     {"hover A", "held A", "left A"}},
    {"right click",
     true,
     true,
     -1,
     {{20, 20, '-'}, {20, 20, 'R'}, {20, 20, '-'}},
     {"hover A", "held A", "right A"}},
    {"both buttons count as left",
     true,
     true,
     -1,
     {{20, 20, '-'}, {20, 20, 'B'}, {20, 20, '-'}},
     {"hover A", "held A", "left A"}},
    {"held on every pass",
     true,
     true,
     -1,
     {{20, 20, '-'}, {20, 20, 'L'}, {22, 22, 'L'}, {24, 24, 'L'}, {24, 24, '-'}},
     {"hover A", "held A", "held A", "held A", "left A"}},
    {"release over another button",
     true,
     true,
     -1,
     {{20, 20, '-'}, {20, 20, 'L'}, {110, 20, 'L'}, {110, 20, '-'}},
     {"hover A", "held A", "hover B"}},
    {"release outside",
     true,
     true,
     -1,
     {{20, 20, '-'}, {20, 20, 'L'}, {70, 70, 'L'}, {20, 20, '-'}},
     {"hover A", "held A", "hover A"}},
    {"disabled", false, true, -1, {{20, 20, '-'}, {20, 20, 'L'}, {20, 20, '-'}}, {}},
    {"hidden", true, false, -1, {{20, 20, '-'}, {20, 20, 'L'}, {20, 20, '-'}}, {}},
    {"user value", true, true, 7, {{20, 20, '-'}, {20, 20, 'L'}, {20, 20, '-'}}, {"hover 7", "left 7"}},
};

Button* PlainButton(int x, int y) {
  auto* b = new Button;
  // The cell size has to be set before Move, which works out the right and bottom edges from it.
  b->cellWidth = 40;
  b->cellHeight = 20;
  b->Move(x, y);
  return b;
}

TEST(ButtonInput, Cases) {
  // A virtual clock keeps the passes independent of real time.
  KitUseVirtualClock(1000, 0);
  for (const InputCase& c : kInputCases) {
    GuiContainer layer;
    layer.Activate(true);
    Button* a = PlainButton(10, 10);
    // A carries both plain and value callbacks in every case, so the recorded names show which set
    // the button chose.
    a->onLeftClick = LeftA;
    a->onRightClick = RightA;
    a->onHover = HoverA;
    a->onHeld = HeldA;
    a->onLeftClickValue = LeftValue;
    a->onHoverValue = HoverValue;
    a->enabled = c.enabledA;
    a->visible = c.visibleA;
    a->userValue = c.userValueA;
    Button* b = PlainButton(100, 10);
    b->onLeftClick = LeftB;
    b->onHover = HoverB;
    layer.AddButton(a);
    layer.AddButton(b);
    g_Calls.clear();
    for (const Step& s : c.steps) layer.HandleInput(nullptr, MouseAt(s), 0, 0);
    EXPECT_EQ(g_Calls, c.calls) << c.name;
    // Each case ends with nothing held, so no press may be left over, even where the release fell
    // elsewhere. The check stays inside the loop, while the layer still exists.
    EXPECT_FALSE(a->pressed) << c.name;
  }
}

// A strip whose cell n is filled with the colour n + 1, in rows of four cells of 10 x 10.
class ButtonFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Strip.Create(nullptr, 40, 40);
    // Cells count from 0: cell 6 is in column 2 of row 1 and has colour 7. Colours start at 1 so
    // that cell 0 differs from the cleared target.
    for (int n = 0; n < 16; ++n)
      m_Strip.FillRect((n % 4) * 10, (n / 4) * 10, (n % 4) * 10 + 10, (n / 4) * 10 + 10,
                       static_cast<uint16_t>(n + 1));
    m_Target.Create(nullptr, 100, 100);
  }
  // The frame a draw shows.
  int DrawnFrame(Button& b) {
    // Clearing first makes a draw that paints nothing come back as -1 instead of the previous
    // frame.
    m_Target.Fill(0);
    b.Draw(&m_Target);
    return m_Target.PixelAt(b.x + 5, b.y + 5) - 1;
  }
  std::vector<int> Draws(Button& b, int n) {
    std::vector<int> frames;
    for (int i = 0; i < n; ++i) frames.push_back(DrawnFrame(b));
    return frames;
  }

  KitSurface m_Strip;
  KitSurface m_Target;
};

TEST_F(ButtonFrames, StaticFramesByState) {
  Button two;
  // The last three arguments are the frames in the strip, how many of them are state frames, and
  // the extra draws each animation frame is held. With two state frames a press looks like hover
  // and disabled like normal; with four, pressed has frame 3 and disabled frame 4.
  two.InitShared(&m_Strip, 10, 10, 2, 2, 0);
  EXPECT_EQ(DrawnFrame(two), 1);
  two.HoverEnter();
  EXPECT_EQ(DrawnFrame(two), 2);
  two.Press();
  EXPECT_EQ(DrawnFrame(two), 2);
  two.enabled = false;
  EXPECT_EQ(DrawnFrame(two), 1);

  Button four;
  four.InitShared(&m_Strip, 10, 10, 4, 4, 0);
  four.HoverEnter();
  four.Press();
  EXPECT_EQ(DrawnFrame(four), 3);
  four.enabled = false;
  EXPECT_EQ(DrawnFrame(four), 4);
}

TEST_F(ButtonFrames, HoverAnimationPlaysOncePerHover) {
  Button b;
  b.InitShared(&m_Strip, 10, 10, 5, 3, 1);
  b.HoverEnter();
  // Five frames with three for states leave 4 and 5 for the animation. A delay of 1 shows each for
  // two draws, after which the button rests on hover frame 2.
  EXPECT_EQ(Draws(b, 6), (std::vector<int>{4, 4, 5, 5, 2, 2}));
  b.HoverLeave();
  EXPECT_EQ(DrawnFrame(b), 1);
  b.HoverEnter();
  // Leaving and entering again starts from frame 4. The three draws stop in the middle of the
  // animation, so the press below interrupts one that is still running.
  EXPECT_EQ(Draws(b, 3), (std::vector<int>{4, 4, 5}));
  // A press stops it.
  b.Press();
  EXPECT_EQ(DrawnFrame(b), 3);
  b.Release();
  EXPECT_EQ(DrawnFrame(b), 2);
}

TEST_F(ButtonFrames, StartedAnimationNeedsHoverUnlessFlagged) {
  Button plain;
  plain.InitShared(&m_Strip, 10, 10, 5, 3, 0);
  plain.StartAnimation();
  EXPECT_EQ(Draws(plain, 2), (std::vector<int>{1, 1}));

  Button menuItem;
  menuItem.InitShared(&m_Strip, 10, 10, 5, 3, 0);
  menuItem.animatesWithoutHover = true;
  menuItem.StartAnimation();
  // Without the mouse over it the animation ends on normal frame 1, not on hover frame 2.
  EXPECT_EQ(Draws(menuItem, 3), (std::vector<int>{4, 5, 1}));

  // A strip without animation frames never animates.
  Button still;
  still.InitShared(&m_Strip, 10, 10, 3, 3, 0);
  still.animatesWithoutHover = true;
  still.StartAnimation();
  EXPECT_EQ(DrawnFrame(still), 1);
  // With three frames, all of them for states, nothing is left to play and the start request is
  // dropped.
  EXPECT_FALSE(still.animating);
}

TEST_F(ButtonFrames, FramesFollowTheRowsOfTheStrip) {
  Button b;
  b.InitShared(&m_Strip, 10, 10, 9, 3, 0);
  b.HoverEnter();
  // Frames 4 .. 9 continue on the second and third rows of four cells.
  EXPECT_EQ(Draws(b, 6), (std::vector<int>{4, 5, 6, 7, 8, 9}));
  b.SelectFrame(6);
  // Frame 6 in rows of four is column 6 % 4 = 2 and row 6 / 4 = 1, so the cell starts at (20, 10).
  EXPECT_EQ(b.source.left, 20);
  EXPECT_EQ(b.source.top, 10);
}

TEST(ButtonGeometry, HitMarginsAndMove) {
  Button b;
  b.cellWidth = 100;
  b.cellHeight = 30;
  b.Move(10, 10);
  b.SetHitMargins(5, 5, 5, 5);
  // Margins shrink the hit area inwards: 10 + 5 = 15 on the left and 10 + 100 - 5 = 105 on the
  // right. They survive a later Move, while right and bottom keep the full cell.
  EXPECT_EQ((std::vector<int>{b.hitLeft, b.hitTop, b.hitRight, b.hitBottom}),
            (std::vector<int>{15, 15, 105, 35}));
  b.Move(20, 40);
  EXPECT_EQ((std::vector<int>{b.hitLeft, b.hitTop, b.hitRight, b.hitBottom}),
            (std::vector<int>{25, 45, 115, 65}));
  EXPECT_EQ(b.right, 120);
  EXPECT_EQ(b.bottom, 70);
}

TEST(ButtonGeometry, MissingStripDrawsNothingButStillWorks) {
  KitSurface target;
  target.Create(nullptr, 50, 50);
  // A non-zero fill makes it visible if the draw paints over the target, even with black.
  target.Fill(0x1234);
  Button b;
  b.Load(nullptr, "Graphics/Btn/NoSuchButton.rvk", 10, 10, 3, 3, 0);
  b.Draw(&target);
  EXPECT_EQ(target.PixelAt(5, 5), 0x1234);
  EXPECT_TRUE(b.visible);
  EXPECT_TRUE(b.enabled);
  EXPECT_FALSE(b.SharedImage());
}

TEST(ButtonTemplates, StampGivesValueCallbacksAndMargins) {
  ButtonTemplate row;
  row.onLeftClick = LeftValue;
  row.onHover = HoverValue;
  row.marginLeft = 2;
  row.marginRight = 3;
  row.marginTop = 4;
  row.marginBottom = 1;
  Button b;
  b.InitShared(row.Image(), 20, 10, 2, 2, 0);
  b.Move(100, 100);
  // Stamp works from the button's present place, so Move comes first: the hit area runs from 100 +
  // 2 to 100 + 20 - 3 across and from 100 + 4 to 100 + 10 - 1 down.
  row.Stamp(&b, 12);
  EXPECT_TRUE(b.SharedImage());
  EXPECT_EQ(b.userValue, 12);
  EXPECT_EQ((std::vector<int>{b.hitLeft, b.hitTop, b.hitRight, b.hitBottom}),
            (std::vector<int>{102, 104, 117, 109}));
  g_Calls.clear();
  b.CallHover();
  b.CallLeftClick();
  // The template has no held callback, so this call must add nothing to the list.
  b.CallHeld();
  EXPECT_EQ(g_Calls, (std::vector<std::string>{"hover 12", "left 12"}));
}

TEST(ClickSounds, SilentWhileEffectsAreOffButTheButtonStillPresses) {
  // The final 0 keeps a driver already chosen in the environment. The variable is set before the
  // sound set is first fetched here.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ClickSoundSet* set = GetClickSoundSet();
  const KitSoundBuffer& click = set->Buffer(ClickSoundClick);
  if (!click.Loaded()) GTEST_SKIP() << "no audio device or no Sounds/001.rvk";
  EXPECT_TRUE(set->Buffer(ClickSoundToggle).Loaded());
  EXPECT_TRUE(set->Buffer(ClickSoundSlide).Loaded());
  EXPECT_FALSE(set->Buffer(ClickSoundFile).Loaded());

  Button b;
  b.cellWidth = b.cellHeight = 10;
  g_SoundEffectsOn = 0;
  const int before = click.VoicesPlaying();
  b.Press();
  EXPECT_TRUE(b.pressed);
  // Not an equality, because a voice that was already playing may end in the meantime.
  EXPECT_LE(click.VoicesPlaying(), before);
  set->PlayFile("Sounds/004.WAV");
  // With effects off PlayFile does not even load the file; the file buffer is filled by the call
  // further down, once they are on.
  EXPECT_FALSE(set->Buffer(ClickSoundFile).Loaded());

  g_SoundEffectsOn = 1;
  b.Release();
  const int quiet = click.VoicesPlaying();
  b.Press();
  // A press adds one voice up to a limit of four, so with four already playing the count stays at
  // 4.
  EXPECT_EQ(click.VoicesPlaying(), std::min(quiet + 1, 4));
  set->PlayFile("Sounds/004.WAV");
  EXPECT_EQ(set->Buffer(ClickSoundFile).VoicesPlaying(), 1);
}

}  // namespace
