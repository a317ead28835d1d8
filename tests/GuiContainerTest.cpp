/*
 * Drives a GUI layer with made-up mouse states, characters and clock times, and checks which
 * widget reacts, in what order, and when widgets are deleted. Probe subclasses put entries in the
 * global g_Log in place of drawing and some of the input handling, and most callbacks write there
 * too, so a test can compare a whole sequence at once. The fixture pins the virtual clock and
 * empties the log before a test. One Pass is one HandleInput call, so a click needs several
 * passes. Widgets are created with new and handed to the layer, which deletes them when it is
 * cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/KitClock.h"
#include "shell/gui/GuiContainer.h"

namespace {

// What the widgets and callbacks of a test did, in order.
std::vector<std::string> g_Log;
// Lets free functions used as callbacks, such as ClearAndRefill, reach the fixture's layer. Valid
// from SetUp to the end of ClearAll in TearDown, null otherwise.
GuiContainer* g_Layer = nullptr;

void Log(const std::string& entry) { g_Log.push_back(entry); }

// Widgets of each kind that log their draws and their deletion.
template <class Base>
class Probe : public Base {
 public:
  explicit Probe(std::string name) : m_Name(std::move(name)) {}
  // Runs when the layer deletes the widget through its base class, so the log shows both that it
  // was freed and when.
  ~Probe() override { Log("free " + m_Name); }
  // Ignores the surface, which is why the drawing test can pass a null one.
  void Draw(KitSurface*) override { Log("draw " + m_Name); }

 protected:
  std::string m_Name;
};

class ProbeButton : public Probe<Button> {
 public:
  ProbeButton(std::string name, int left, int top, int w, int h) : Probe(std::move(name)) {
    cellWidth = w;
    cellHeight = h;
    Move(left, top);
  }
};

class ProbeCombo : public Probe<ComboBox> {
 public:
  using Probe::Probe;
  // Claims a fixed square from (0, 0) to (50, 50), wherever the widget itself is placed.
  bool HandleMouse(const MouseState& m) override { return PointInRect(m.x, m.y, 0, 0, 50, 50); }
  // Records the request without calling the base class, so a close is logged even for a box that
  // was not opened before.
  void SetOpen(bool open) override { Log(m_Name + (open ? " open" : " close")); }
};

class ProbeList : public Probe<ListBox> {
 public:
  using Probe::Probe;
  bool HandleMouse(const MouseState&) override { return false; }
};

class ProbeGrid : public Probe<Grid> {
 public:
  using Probe::Probe;
  bool HandleMouse(const MouseState&) override { return false; }
};

class ProbeSpinner : public Probe<Spinner> {
 public:
  using Probe::Probe;
  bool HandleMouse(const MouseState&) override { return false; }
  void ResetArrows() override {}
};

class ProbeTextField : public Probe<TextField> {
 public:
  using Probe::Probe;
  // Logs the character code instead of editing text: 'x' appears as "key 120".
  void HandleKey(int c) override { Log(m_Name + " key " + std::to_string(c)); }
};

class ProbeSlider : public Probe<Slider> {
 public:
  using Probe::Probe;
};

class ProbeCheckBox : public Probe<CheckBox> {
 public:
  using Probe::Probe;
};

class ProbeTemplate : public ButtonTemplate {
 public:
  ~ProbeTemplate() override { Log("free template"); }
};

class ProbeSkin : public Skin {
 public:
  ~ProbeSkin() override { Log("free skin"); }
};

class ProbeTimer : public IntervalTimer {
 public:
  ~ProbeTimer() override { Log("free timer"); }
};

// Packs the buttons as the layer reads them: left is bit 0, right is 0x100, and both together give
// 0x101.
MouseState Mouse(int x, int y, bool left = false, bool right = false) {
  MouseState m;
  m.x = x;
  m.y = y;
  m.buttons = (left ? 1 : 0) | (right ? 0x100 : 0);
  return m;
}

class GuiContainerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KitUseVirtualClock(1000, 0);
    // The log is global, and the ClearAll in the previous test's TearDown has added "free" entries
    // to it.
    g_Log.clear();
    g_Layer = &m_Layer;
    m_Layer.Activate(true);
  }
  void TearDown() override {
    m_Layer.ClearAll();
    g_Layer = nullptr;
  }
  int Pass(const MouseState& m, int lastChar = 0) { return m_Layer.HandleInput(nullptr, m, lastChar, 0); }
  // Move, press, release at (x, y): one pass each.
  void Click(int x, int y, bool right = false) {
    Pass(Mouse(x, y));
    Pass(Mouse(x, y, !right, right));
    Pass(Mouse(x, y));
  }
  // The layer owns the returned button, so the pointer is dangling once the layer has been
  // cleared.
  ProbeButton* AddButton(const std::string& name, int x, int y, int w = 40, int h = 20) {
    auto* b = new ProbeButton(name, x, y, w, h);
    m_Layer.AddButton(b);
    return b;
  }

  GuiContainer m_Layer;
};

void LeftA() { Log("left A"); }
void LeftB() { Log("left B"); }
void RightA() { Log("right A"); }
void HoverA() { Log("hover A"); }
void HoverB() { Log("hover B"); }
void HeldA() { Log("held A"); }

TEST_F(GuiContainerTest, IdsAreInsertionNumbersPerKindAndRestartAfterAClear) {
  AddButton("a", 0, 0);
  AddButton("b", 0, 0);
  m_Layer.AddLabel(new Probe<Label>("l"));
  EXPECT_EQ(m_Layer.FindButton(2)->id, 2);
  EXPECT_EQ(m_Layer.FindLabel(1)->id, 1);
  // Ids start at 1, so with two buttons both 0 and 3 are out of range and give null.
  EXPECT_EQ(m_Layer.FindButton(0), nullptr);
  EXPECT_EQ(m_Layer.FindButton(3), nullptr);
  m_Layer.ClearButtons();
  EXPECT_EQ(m_Layer.FindButton(1), nullptr);
  EXPECT_NE(m_Layer.FindLabel(1), nullptr);
  AddButton("c", 0, 0);
  EXPECT_EQ(m_Layer.FindButton(1)->id, 1);
}

TEST_F(GuiContainerTest, DrawsKindsInTheirFixedOrderAndSkipsHiddenWidgets) {
  // Added in the reverse of the drawing order.
  m_Layer.AddComboBox(new ProbeCombo("combo"));
  m_Layer.AddLabel(new Probe<Label>("label"));
  m_Layer.AddChart(new Probe<LineChart>("chart"));
  m_Layer.AddScrollPlane(new Probe<ScrollPlane>("plane"));
  m_Layer.AddSpinner(new ProbeSpinner("spinner"));
  m_Layer.AddValueBars(new Probe<ValueBars>("bars"));
  m_Layer.AddIconStrip(new Probe<IconStrip>("icons"));
  AddButton("button", 0, 0);
  m_Layer.AddListBox(new ProbeList("list"));
  m_Layer.AddGrid(new ProbeGrid("grid"));
  m_Layer.AddCheckBox(new ProbeCheckBox("check"));
  m_Layer.AddTextField(new ProbeTextField("field"));
  m_Layer.AddSlider(new ProbeSlider("slider"));
  m_Layer.AddImage(new Probe<ImageWidget>("image"));
  auto* hidden = new Probe<Label>("hidden");
  // Labels are drawn, so a missing "draw hidden" entry can come only from this flag.
  hidden->visible = false;
  m_Layer.AddLabel(hidden);
  m_Layer.AddTimer(new ProbeTimer);
  m_Layer.AddSkin(new ProbeSkin);
  m_Layer.AddButtonTemplate(new ProbeTemplate);

  m_Layer.Draw(nullptr);
  // Later entries paint over earlier ones: images lie at the bottom and combo boxes on top. The
  // timer, skin and template leave no entry.
  const std::vector<std::string> expected = {
      "draw image", "draw slider", "draw field",   "draw check", "draw grid",  "draw list",  "draw button",
      "draw icons", "draw bars",   "draw spinner", "draw plane", "draw chart", "draw label", "draw combo"};
  EXPECT_EQ(g_Log, expected);
}

// The skin and the template are added first yet freed last, so the expected order cannot come from
// the order of insertion.
TEST_F(GuiContainerTest, ClearAllFreesKindsInItsOrderWithTemplatesAndSkinsLast) {
  m_Layer.AddSkin(new ProbeSkin);
  m_Layer.AddButtonTemplate(new ProbeTemplate);
  m_Layer.AddLabel(new Probe<Label>("label"));
  m_Layer.AddTimer(new ProbeTimer);
  m_Layer.AddImage(new Probe<ImageWidget>("image"));
  m_Layer.AddCheckBox(new ProbeCheckBox("check"));
  AddButton("button", 0, 0);
  m_Layer.ClearAll();
  const std::vector<std::string> expected = {"free button", "free check",    "free image", "free label",
                                             "free timer",  "free template", "free skin"};
  EXPECT_EQ(g_Log, expected);
}

TEST_F(GuiContainerTest, AClickFiresOnReleaseOverTheButtonThatWasPressed) {
  ProbeButton* a = AddButton("A", 0, 0);
  ProbeButton* b = AddButton("B", 100, 0);
  a->onLeftClick = LeftA;
  a->onHover = HoverA;
  b->onLeftClick = LeftB;
  b->onHover = HoverB;

  Pass(Mouse(10, 10));
  Pass(Mouse(10, 10, true));
  EXPECT_TRUE(a->pressed);
  // Move onto B with the button held, release there.
  EXPECT_EQ(Pass(Mouse(110, 10, true)), 1);
  EXPECT_FALSE(a->pressed);
  EXPECT_FALSE(a->hover);
  // The release over B fires neither left callback: A lost its press when the mouse left it, and B
  // was not the button pressed. Each hover callback has run once although the mouse spent two
  // passes over each button, so hovering is reported on entry and not on every pass.
  Pass(Mouse(110, 10));
  const std::vector<std::string> expected = {"hover A", "hover B"};
  EXPECT_EQ(g_Log, expected);
  EXPECT_EQ(m_Layer.Buttons().Pressed(), nullptr);
}

// Four passes: move, press, hold, release. The held callback runs in the second and third, and the
// release still counts as a normal click.
TEST_F(GuiContainerTest, HeldCallbackRunsFromThePassOfThePress) {
  ProbeButton* a = AddButton("A", 0, 0);
  a->onHeld = HeldA;
  a->onLeftClick = LeftA;
  Pass(Mouse(5, 5));
  Pass(Mouse(5, 5, true));
  Pass(Mouse(5, 5, true));
  Pass(Mouse(5, 5));
  const std::vector<std::string> expected = {"held A", "held A", "left A"};
  EXPECT_EQ(g_Log, expected);
}

TEST_F(GuiContainerTest, LeftWinsOverRightAndARightClickFiresOnlyTheRightCallback) {
  ProbeButton* a = AddButton("A", 0, 0);
  a->onLeftClick = LeftA;
  a->onRightClick = RightA;
  Pass(Mouse(5, 5));
  // Both buttons go down in the same pass; the release then fires the left callback alone.
  Pass(Mouse(5, 5, true, true));
  Pass(Mouse(5, 5));
  Click(5, 5, true);
  const std::vector<std::string> expected = {"left A", "right A"};
  EXPECT_EQ(g_Log, expected);
}

TEST_F(GuiContainerTest, TheFirstAddedOfTwoOverlappingButtonsTakesTheMouse) {
  ProbeButton* a = AddButton("A", 0, 0, 60, 20);
  ProbeButton* b = AddButton("B", 30, 0, 60, 20);
  a->onLeftClick = LeftA;
  b->onLeftClick = LeftB;
  b->onHover = HoverB;
  // A covers x 0 to 60 and B 30 to 90, so x 40 lies in both.
  Click(40, 10);
  EXPECT_EQ(g_Log, std::vector<std::string>{"left A"});
  EXPECT_FALSE(b->hover);
}

TEST_F(GuiContainerTest, ValueCallbacksReceiveTheUserValue) {
  static int received = 0;
  ProbeButton* a = AddButton("A", 0, 0);
  a->userValue = 7;
  a->onLeftClick = LeftA;
  // With both kinds of left callback set, the one taking a value replaces the plain one, hence the
  // empty log below.
  a->onLeftClickValue = [](int v) { received = v; };
  Click(5, 5);
  EXPECT_EQ(received, 7);
  EXPECT_TRUE(g_Log.empty());
}

void ClearAndRefill() {
  Log("refill");
  // Deletes the very button whose callback is running, so the layer must not touch that button, or
  // continue through its old lists, once the callback returns.
  g_Layer->ClearAll();
  auto* b = new ProbeButton("new", 0, 0, 40, 20);
  b->onLeftClick = LeftB;
  g_Layer->AddButton(b);
}

TEST_F(GuiContainerTest, ACallbackThatRefillsItsOwnLayerEndsThePass) {
  ProbeButton* a = AddButton("A", 0, 0);
  a->onLeftClick = ClearAndRefill;
  auto* check = new ProbeCheckBox("check");
  check->right = check->bottom = 100;
  m_Layer.AddCheckBox(check);
  Pass(Mouse(5, 5));
  Pass(Mouse(5, 5, true));
  // Drops what the move and the press logged, so the comparison covers the release pass alone.
  g_Log.clear();
  // The new button lies under the mouse as well, but "left B" is not logged: the release that
  // created it does not click it.
  EXPECT_EQ(Pass(Mouse(5, 5)), 1);
  // The old button and check box are gone; nothing touched them after the refill.
  const std::vector<std::string> expected = {"refill", "free A", "free check"};
  EXPECT_EQ(g_Log, expected);
  // The new button works normally from the next pass.
  g_Log.clear();
  Click(5, 5);
  EXPECT_EQ(g_Log, std::vector<std::string>{"left B"});
}

void ClearFromTimer() {
  Log("tick");
  g_Layer->ClearAll();
}

// Both timers are due after one millisecond, since 1 is greater than their period of 0. "second"
// is missing from the log because the first callback deletes both timers, itself included, and the
// pass stops there. It returns 1 although no widget is under the mouse.
TEST_F(GuiContainerTest, ATimerThatClearsItsLayerEndsThePass) {
  auto* first = new ProbeTimer;
  first->period = 0;
  first->callback = ClearFromTimer;
  first->Start();
  m_Layer.AddTimer(first);
  auto* second = new ProbeTimer;
  second->period = 0;
  second->callback = [] { Log("second"); };
  second->Start();
  m_Layer.AddTimer(second);
  KitAdvanceVirtualClock(1);
  EXPECT_EQ(Pass(Mouse(0, 0)), 1);
  const std::vector<std::string> expected = {"tick", "free timer", "free timer"};
  EXPECT_EQ(g_Log, expected);
}

TEST_F(GuiContainerTest, TimersFireStrictlyAfterTheirPeriodAtMostOncePerPass) {
  static int fired = 0;
  // A static keeps its value if the test is run again in the same process, so the count is reset
  // here.
  fired = 0;
  auto* t = new IntervalTimer;
  t->period = 100;
  t->callback = [] { ++fired; };
  t->Start();
  m_Layer.AddTimer(t);
  // Exactly 100 ms have passed, which is not yet more than the period; the next millisecond makes
  // it 101 and fires.
  KitAdvanceVirtualClock(100);
  Pass(Mouse(0, 0));
  EXPECT_EQ(fired, 0);
  KitAdvanceVirtualClock(1);
  Pass(Mouse(0, 0));
  EXPECT_EQ(fired, 1);
  // Five periods go by between two passes, yet the callback runs once: missed periods are not made
  // up.
  KitAdvanceVirtualClock(500);
  Pass(Mouse(0, 0));
  EXPECT_EQ(fired, 2);
  t->Stop();
  KitAdvanceVirtualClock(500);
  Pass(Mouse(0, 0));
  EXPECT_EQ(fired, 2);

  // Period 0 fires on every pass in which the clock moved.
  auto* every = new IntervalTimer;
  every->callback = [] { ++fired; };
  every->Start();
  m_Layer.AddTimer(every);
  // No time has passed since Start, so even a period of 0 is not exceeded.
  Pass(Mouse(0, 0));
  EXPECT_EQ(fired, 2);
  KitAdvanceVirtualClock(1);
  Pass(Mouse(0, 0));
  EXPECT_EQ(fired, 3);
}

TEST(IntervalTimerTest, SurvivesTheTickCountWrappingAround) {
  // The clock starts 16 ticks before the 32-bit wrap. After 20 ticks it reads 4, and the unsigned
  // difference from the start is still 20, so the timer waits for the 21st. Comparing the readings
  // directly would fail here.
  KitUseVirtualClock(0xFFFFFFF0u, 0);
  static int fired = 0;
  fired = 0;
  IntervalTimer t;
  t.period = 20;
  t.callback = [] { ++fired; };
  t.Start();
  KitAdvanceVirtualClock(20);  // wraps to 4
  EXPECT_FALSE(t.Tick());
  KitAdvanceVirtualClock(1);
  EXPECT_TRUE(t.Tick());
  EXPECT_EQ(fired, 1);
}

TEST_F(GuiContainerTest, TabMovesFocusAroundAndEnterCallsBackAndDropsFocus) {
  auto* first = new ProbeTextField("first");
  first->right = 50;
  first->bottom = 20;
  auto* second = new ProbeTextField("second");
  second->top = 100;
  second->right = 50;
  second->bottom = 120;
  second->callback = [] { Log("enter"); };
  m_Layer.AddTextField(first);
  m_Layer.AddTextField(second);

  // Focus moves on the release of a click inside a field.
  Pass(Mouse(10, 110, true));
  EXPECT_FALSE(second->focused);
  EXPECT_EQ(Pass(Mouse(10, 110)), 1);
  EXPECT_TRUE(second->focused);
  // The mouse is outside both fields with no button down, so the focus stays and the character
  // goes to the second field.
  Pass(Mouse(300, 300), 'x');
  Pass(Mouse(300, 300), 9);  // from the last field back to the first
  EXPECT_TRUE(first->focused);
  EXPECT_FALSE(second->focused);
  Pass(Mouse(300, 300), 9);
  // Enter, like Tab before it, is handled by the layer: the log has no key entry for 9 or 13.
  Pass(Mouse(300, 300), 13);
  EXPECT_FALSE(second->focused);
  EXPECT_EQ(m_Layer.TextFields().Current(), nullptr);
  const std::vector<std::string> expected = {"second key 120", "enter"};
  EXPECT_EQ(g_Log, expected);
}

TEST_F(GuiContainerTest, ASliderDragOutsideKeepsDraggingAndCallsBackOnceAtRelease) {
  static int calls = 0;
  calls = 0;
  auto* s = new ProbeSlider("s");
  s->x = 100;
  s->y = 0;
  s->trackWidth = 100;
  s->thumbWidth = 10;
  s->height = 10;
  s->maximum = 100;
  s->step = 10;
  s->callback = [] { ++calls; };
  m_Layer.AddSlider(s);
  // Thumb at value 0 covers x 100..110.
  Pass(Mouse(105, 5));
  EXPECT_TRUE(s->hover);
  Pass(Mouse(105, 5, true));
  EXPECT_TRUE(m_Layer.SliderCapture());
  // The drag follows x alone: 64 pixels into a 100 pixel track with a maximum of 100 snaps to 60.
  // The callback waits for the release.
  Pass(Mouse(164, 200, true));  // far below the slider
  EXPECT_EQ(s->value, 60);
  EXPECT_EQ(calls, 0);
  // Past the end of the track the value is held at the maximum.
  Pass(Mouse(300, 200, true));
  EXPECT_EQ(s->value, 100);
  Pass(Mouse(300, 200));
  EXPECT_FALSE(m_Layer.SliderCapture());
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(s->dragged);
  EXPECT_FALSE(s->hover);
}

TEST(SliderTest, ValueFromXSnapsToTheStepWithHalfRoundingDown) {
  struct Case {
    int mouseX;
    int expected;
  };
  // One pixel is one unit here. 15 lies halfway between 10 and 20 and goes down, while 16 goes up
  // to 20. Positions off the track, -5 and 250, are limited to 0 and 100.
  const Case cases[] = {{14, 10}, {15, 10}, {16, 20}, {-5, 0}, {250, 100}, {100, 100}};
  for (const Case& c : cases) {
    ProbeSlider s("s");
    s.trackWidth = 100;
    s.maximum = 100;
    s.step = 10;
    s.SetValueFromX(c.mouseX);
    EXPECT_EQ(s.value, c.expected) << c.mouseX;
  }
}

TEST_F(GuiContainerTest, ACheckBoxTogglesOnReleaseAndCallsBackWhenAsked) {
  auto* c = new ProbeCheckBox("c");
  c->right = 10;
  c->bottom = 10;
  c->callCallback = true;
  c->callback = [] { Log("toggled"); };
  m_Layer.AddCheckBox(c);
  Click(5, 5);
  EXPECT_TRUE(c->checked);
  EXPECT_EQ(g_Log, std::vector<std::string>{"toggled"});
  // Pressed, then released elsewhere: no toggle.
  Pass(Mouse(5, 5, true));
  Pass(Mouse(50, 50));
  Pass(Mouse(5, 5));
  EXPECT_TRUE(c->checked);
}

TEST_F(GuiContainerTest, AComboBoxThatTakesTheMouseShieldsTheButtonsAndAClickElsewhereClosesIt) {
  m_Layer.AddComboBox(new ProbeCombo("combo"));
  ProbeButton* a = AddButton("A", 0, 0);
  a->onLeftClick = LeftA;
  Click(10, 10);  // over the combo box (0..50) and the button
  EXPECT_TRUE(g_Log.empty());
  // Outside the combo box's square the layer asks it to close, once over the three passes of the
  // click.
  Click(200, 200);
  EXPECT_EQ(g_Log, std::vector<std::string>{"combo close"});
}

TEST_F(GuiContainerTest, NothingUnderTheMouseGivesZero) {
  AddButton("A", 0, 0);
  // The result tells whether the pass was taken: hovering over a button is enough for 1, without a
  // press.
  EXPECT_EQ(Pass(Mouse(500, 500)), 0);
  EXPECT_EQ(Pass(Mouse(5, 5)), 1);
}

}  // namespace
