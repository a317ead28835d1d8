// Check boxes, sliders, spinners, value bars, scroll planes and line charts.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/ImageWriter.h"
#include "WidgetLayerTest.h"

namespace {

using namespace widget_test;

// Feeds scripted mouse positions and button states to value widgets in a shared layer and checks
// the value, the flags and how often the callback ran. The widget under test is put into m_Layer
// with CountCall as its callback, Run or Pass plays the mouse steps, and g_Calls then holds the
// number of calls. Tests that loop over cases clear both the layer and g_Calls first, so that no
// case sees the widget or the count of the one before. Spinner tests also depend on the virtual
// clock, because a held arrow repeats by elapsed time. Bars, scroll planes, charts and some slider
// and check box tests skip the layer and call the widget directly.
class ValueWidgetsTest : public WidgetLayerTest {
 protected:
  // A spinner at (300, 300), 65 x 17 with 17-pixel arrows: minus 300..317, plus 348..365.
  Spinner* AddSpinner(int minimum, int maximum, int value) {
    auto* spinner = new Spinner;
    // The value text gets what the two arrows leave of the width: 65 - 2 x 17 = 31 pixels.
    spinner->Load(nullptr, "Graphics/GUI/SpinnerBlu.rvk", 300, 300, 65, 17, 17, minimum, maximum, value,
                  g_FontGood);
    spinner->callback = CountCall;
    m_Layer.AddSpinner(spinner);
    return spinner;
  }
};

// A toggle needs both the press and the release over the box; either one alone changes nothing and
// calls nothing. The callCallback flag silences only the callback: the last case still ends
// checked, with 0 calls.
TEST_F(ValueWidgetsTest, CheckBoxTogglesOnlyOnAReleaseOverIt) {
  struct Case {
    const char* name;
    bool enabled;
    bool callCallback;
    std::vector<MouseStep> steps;
    bool checked;
    int calls;
  };
  // The box lies at (100, 100), 14 x 14; the mouse comes over it before a click.
  const Case cases[] = {
      {"click", true, true, {{105, 105, false}, {105, 105, true}, {105, 105, false}}, true, 1},
      {"two clicks",
       true,
       true,
       {{105, 105, false}, {105, 105, true}, {105, 105, false}, {105, 105, true}, {105, 105, false}},
       false,
       2},
      {"press over, release outside",
       true,
       true,
       {{105, 105, false}, {105, 105, true}, {300, 300, false}},
       false,
       0},
      {"press outside, release over",
       true,
       true,
       {{300, 300, true}, {105, 105, true}, {105, 105, false}},
       false,
       0},
      {"disabled", false, true, {{105, 105, false}, {105, 105, true}, {105, 105, false}}, false, 0},
      {"no callback wanted", true, false, {{105, 105, false}, {105, 105, true}, {105, 105, false}}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each box is placed at the same spot, so the previous one has to go before the new one is
    // added.
    m_Layer.ClearAll();
    g_Calls = 0;
    auto* box = new CheckBox;
    box->Load(nullptr, "Graphics/GUI/CheckBox.rvk", 14, 14, false);
    box->Move(100, 100);
    box->enabled = c.enabled;
    box->callCallback = c.callCallback;
    box->callback = CountCall;
    m_Layer.AddCheckBox(box);
    Run(c.steps);
    EXPECT_EQ(box->checked, c.checked);
    EXPECT_EQ(g_Calls, c.calls);
  }
}

// Frame() is worked out from the current flags, so changing a field is enough to change the
// picture. The disabled frame is checked here on an unchecked box.
TEST_F(ValueWidgetsTest, CheckBoxFrames) {
  CheckBox box;
  box.Load(nullptr, "Graphics/GUI/CheckBox.rvk", 14, 14, true);
  EXPECT_EQ(box.Frame(), CheckBoxChecked);
  box.checked = false;
  EXPECT_EQ(box.Frame(), CheckBoxUnchecked);
  box.enabled = false;
  EXPECT_EQ(box.Frame(), CheckBoxDisabled);
}

TEST_F(ValueWidgetsTest, SliderValueFromMouse) {
  Slider slider;
  // The last three numbers are maximum, minimum and step, with the maximum first, unlike
  // AddSpinner.
  slider.Load(nullptr, "Graphics/GUI/Slider5.rvk", 100, 50, 100, 17, 17, 100, 0, 10);
  struct Case {
    int mouseX;
    int value;
  };
  // The track is 100 pixels wide for 0 to 100, so a pixel is worth one unit, rounded to the
  // nearest step of 10 with an exact half going down: 115 gives 15 and so 10, 116 gives 16 and so
  // 20. Positions left of 100 or right of 200 are held at the limits.
  const Case cases[] = {{114, 10}, {115, 10},  {116, 20},  {150, 50},
                        {99, 0},   {201, 100}, {200, 100}, {100, 0}};
  for (const Case& c : cases) {
    slider.SetValueFromX(c.mouseX);
    EXPECT_EQ(slider.value, c.value) << c.mouseX;
  }
  // Past the ends the limit holds whatever the step.
  Slider odd;
  // With a step of 25 the multiples are 0, 25 and 50, so the maximum of 60 is not one of them;
  // rounding alone could not reach it.
  odd.Load(nullptr, "Graphics/GUI/Slider60.rvk", 0, 0, 60, 15, 9, 60, 0, 25);
  odd.SetValueFromX(61);
  EXPECT_EQ(odd.value, 60);
}

// Once pressed on its thumb, the slider follows the mouse even outside its own area, and x = 400
// holds it at the maximum. The value changes during the drag, but the callback comes once, and the
// release must end both the layer's capture and the slider's dragged flag.
TEST_F(ValueWidgetsTest, SliderDragReleasedOutsideCallsBackOnce) {
  auto* slider = new Slider;
  slider->Load(nullptr, "Graphics/GUI/Slider5.rvk", 100, 50, 100, 17, 17, 100, 0, 1);
  slider->callback = CountCall;
  m_Layer.AddSlider(slider);
  // Thumb at 100..117: hover, press, drag far outside, release there.
  Run({{105, 55, false}, {105, 55, true}, {140, 55, true}, {400, 300, true}, {500, 400, false}});
  EXPECT_EQ(slider->value, 100);
  EXPECT_EQ(g_Calls, 1);
  EXPECT_FALSE(m_Layer.SliderCapture());
  EXPECT_FALSE(slider->dragged);
  // A disabled slider does not move.
  slider->enabled = false;
  // At value 100 the thumb covers 183 to 200, so this press does land on it. g_Calls is not reset,
  // hence still 1 from the first drag.
  Run({{183, 55, false}, {183, 55, true}, {110, 55, true}, {110, 55, false}});
  EXPECT_EQ(slider->value, 100);
  EXPECT_EQ(g_Calls, 1);
}

TEST_F(ValueWidgetsTest, SpinnerStepsAndLimits) {
  struct Case {
    const char* name;
    int value;
    std::vector<MouseStep> steps;
    int expected;
    int calls;
  };
  // A click at a limit leaves the value alone but still calls back. Leaving the arrow with the
  // button down keeps the one step already made and also gives one call.
  const Case cases[] = {
      {"a plus click", 5, {{355, 305, true}, {355, 305, false}}, 6, 1},
      {"a minus click", 5, {{305, 305, true}, {305, 305, false}}, 4, 1},
      {"plus at the maximum", 10, {{355, 305, true}, {355, 305, false}}, 10, 1},
      {"minus at the minimum", 1, {{305, 305, true}, {305, 305, false}}, 1, 1},
      {"press, then leave the arrow", 5, {{355, 305, true}, {330, 305, true}, {330, 305, false}}, 6, 1},
      {"hover only", 5, {{355, 305, false}, {305, 305, false}, {330, 400, false}}, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_Layer.ClearAll();
    g_Calls = 0;
    // The press comes a full second after both the previous case and the spinner's creation, far
    // longer than the repeat pauses of 150 and 25 ms.
    KitAdvanceVirtualClock(1000);
    Spinner* spinner = AddSpinner(1, 10, c.value);
    KitAdvanceVirtualClock(1000);
    Run(c.steps);
    EXPECT_EQ(spinner->value, c.expected);
    EXPECT_EQ(g_Calls, c.calls);
    EXPECT_FALSE(spinner->held);
  }
}

// Holding an arrow steps slowly at first and then fast, and the callback waits for the release,
// however many steps were made.
TEST_F(ValueWidgetsTest, SpinnerRepeatsWhileHeld) {
  Spinner* spinner = AddSpinner(0, 1000, 0);
  KitAdvanceVirtualClock(1000);
  Pass(355, 305, true, 10);
  std::vector<int> stepTimes;
  int elapsed = 0;
  // The 100 passes cover 1000 ms. Steps are expected at 10, 170, 330, 490 and 650 ms, then at 680,
  // 710 and 740. Time moves in tens, so a pause of more than 150 ms shows as 160 and one of more
  // than 25 ms as 30.
  for (int i = 0; i < 100; ++i) {
    const int before = spinner->value;
    Pass(355, 305, true, 10);
    elapsed += 10;
    if (spinner->value != before) stepTimes.push_back(elapsed);
  }
  ASSERT_GE(stepTimes.size(), 8u);
  EXPECT_EQ(stepTimes[0], 10);  // the pass after the press
  for (int i = 1; i < 5; ++i) EXPECT_EQ(stepTimes[i] - stepTimes[i - 1], 160) << i;  // more than 150 ms
  for (int i = 5; i < 8; ++i) EXPECT_EQ(stepTimes[i] - stepTimes[i - 1], 30) << i;   // more than 25 ms
  EXPECT_EQ(g_Calls, 0);
  Pass(355, 305, false, 10);
  EXPECT_EQ(g_Calls, 1);
  // A click right after the last step steps too.
  const int value = spinner->value;
  // This press comes 10 ms after the release, sooner than either repeat pause, so those pauses
  // must not hold back a new click.
  Pass(355, 305, true, 10);
  Pass(355, 305, false, 10);
  EXPECT_EQ(spinner->value, value + 1);
}

// However quick the clicks, each one steps once: 33 clicks 120 ms apart
// (pressed and let go a frame later) raise the value by 33, 3 clicks 60 ms
// apart lower it by 3.
TEST_F(ValueWidgetsTest, SpinnerCountsEveryQuickClick) {
  struct Case {
    int x, clicks, gap, change;
  };
  for (const Case c : {Case{355, 33, 120, 33}, Case{305, 3, 60, -3}}) {
    m_Layer.ClearAll();
    g_Calls = 0;
    // Starting at 500 keeps both runs clear of the limits: they end at 533 and 497.
    Spinner* spinner = AddSpinner(0, 1000, 500);
    for (int i = 0; i < c.clicks; ++i) {
      // The two passes of a click add up to the gap: 87 + 33 = 120 ms, or 27 + 33 = 60 ms.
      Pass(c.x, 305, true, c.gap - 33);
      Pass(c.x, 305, false, 33);
    }
    EXPECT_EQ(spinner->value, 500 + c.change) << c.clicks << " clicks " << c.gap << " ms apart";
    EXPECT_EQ(g_Calls, c.clicks);
  }
}

TEST_F(ValueWidgetsTest, SpinnerValueText) {
  Spinner* spinner = AddSpinner(0, 100000, 1500);
  char text[32];
  spinner->ValueText(text, sizeof text);
  EXPECT_STREQ(text, "1500");
  const int plainWidth = g_FontGood->TextWidth(text);
  // Plain text is centred in the 31 pixels between the arrows.
  EXPECT_EQ(spinner->ValueTextLeft(), 300 + 17 + (31 - plainWidth) / 2);
  spinner->moneyDisplay = true;
  spinner->moneyMultiplier = 1000;
  spinner->ValueText(text, sizeof text);
  // The shown amount is value times multiplier, 1500 x 1000, with dots between the thousands;
  // spinner->value itself stays 1500.
  EXPECT_STREQ(text, "\x80 1.500.000");
  // Money text is aligned to the right instead, ending 2 pixels before the plus arrow at 348.
  EXPECT_EQ(spinner->ValueTextLeft(), 300 + 65 - 17 - g_FontGood->TextWidth(text) - 2);
  // A multiplier that carries the value past 32 bits still shows it.
  spinner->value = 99999;
  spinner->moneyMultiplier = 10000;
  spinner->ValueText(text, sizeof text);
  EXPECT_STREQ(text, "\x80 999.990.000");
}

TEST_F(ValueWidgetsTest, ValueBarLengths) {
  ValueBars bars;
  bars.Load(nullptr, "Graphics/GUI/Progress.rvk", 50, 13, 0, 100);
  struct Case {
    int minimum;
    int maximum;
    int value;
    int length;
  };
  // The lengths follow value x 50 / (maximum - minimum), with the value counted from zero and not
  // from the minimum: 40 x 50 / 100 = 20, and for the range 50 to 100, 30 x 50 / 50 = 30. Negative
  // values give an empty bar.
  const Case cases[] = {
      {0, 100, 40, 20}, {50, 100, 30, 30}, {50, 100, 0, 0}, {50, 100, -10, 0}, {0, 100, 100, 50}};
  for (const Case& c : cases) {
    bars.minimum = c.minimum;
    bars.maximum = c.maximum;
    // Resetting the count makes the next AddBar fill slot 0 again, which is the one BarLength(0)
    // reads.
    bars.count = 0;
    bars.AddBar(10, 10, true, c.value);
    EXPECT_EQ(bars.BarLength(0), c.length) << c.value;
  }
  bars.count = 0;
  for (int i = 0; i < 31; ++i) bars.AddBar(i, 0, true, 10);
  EXPECT_EQ(bars.count, kValueBarsMax);
  // Each bar's x is its own number, so this shows that bars past the limit did not overwrite the
  // last slot.
  EXPECT_EQ(bars.barX[kValueBarsMax - 1], kValueBarsMax - 1);
}

TEST_F(ValueWidgetsTest, ScrollPlaneStopsAtItsEdges) {
  const std::string file = (std::filesystem::temp_directory_path() / "tarvola-plane-test.rvk").string();
  ASSERT_TRUE(WriteScrambledPicture(MakeCanvas(1000, 300, Rgb{20, 40, 80}), file));
  ScrollPlane plane;
  plane.Load(nullptr, file, 200, 150, 549, 300);
  ASSERT_EQ(plane.pictureWidth, 1000);
  int steps = 0;
  while (plane.ScrollRight()) ++steps;
  // The picture is 1000 - 549 = 451 pixels wider than the viewport. Scrolling moves 5 pixels at a
  // time, so after 90 steps (450) one more is still allowed, and the plane stops at 455.
  EXPECT_EQ(steps, 91);
  EXPECT_EQ(plane.scrollX, 455);
  EXPECT_FALSE(plane.ScrollDown());  // the viewport is as high as the picture
  EXPECT_FALSE(plane.ScrollUp());
  while (plane.ScrollLeft()) --steps;
  EXPECT_EQ(steps, 0);
  for (int i = 0; i < 5; ++i) plane.AddLabel(10, 10 + 20 * i, "Semifinale", g_FontGood, 0, 0, false);
  EXPECT_NE(plane.AddIconStrip(nullptr, "Graphics/GUI/CheckBox.rvk", 14, 14, 4), nullptr);
  EXPECT_EQ(plane.IconStripCount(), 1);  // the first slot, after five labels
  for (int i = 0; i < 60; ++i) plane.AddLabel(0, 0, "x", g_FontGood, 0, 0, false);
  // Labels and icon strips each have their own limit, and adding beyond it leaves the count where
  // it is.
  EXPECT_EQ(plane.LabelCount(), kScrollPlaneMaxLabels);
  for (int i = 0; i < 12; ++i) plane.AddIconStrip(nullptr, "Graphics/GUI/CheckBox.rvk", 14, 14, 4);
  EXPECT_EQ(plane.IconStripCount(), kScrollPlaneMaxIconStrips);
  plane.Render();
  std::filesystem::remove(file);
}

TEST_F(ValueWidgetsTest, ChartAxisScale) {
  struct Case {
    int maximum;
    int axis;
    int lines;
    int labelStep;
  };
  // In every row the number of lines is the axis maximum, but at most 10, and the label step is
  // axis / lines in whole numbers: 2001 / 10 gives 200, 7 / 7 gives 1. A maximum of 0 still gets
  // an axis of 10.
  const Case cases[] = {{0, 10, 10, 1},  {37, 41, 10, 4}, {75, 101, 10, 10},     {5, 7, 7, 1},
                        {40, 40, 10, 4}, {3, 5, 5, 1},    {1234, 2001, 10, 200}, {9, 11, 10, 1}};
  LineChart chart;
  for (const Case& c : cases) {
    chart.rangeMaximum = c.maximum;
    chart.ScaleAxis();
    EXPECT_EQ(chart.axisMaximum, c.axis) << c.maximum;
    EXPECT_EQ(chart.gridLineCount, c.lines) << c.maximum;
    EXPECT_EQ(chart.yLabelStep, c.labelStep) << c.maximum;
  }
  // After a small chart a maximum of 5 (axis 7) still gets seven lines labelled 1 to 7.
  chart.rangeMaximum = 3;
  // This call leaves five lines on the same chart, so the next one has to raise the count; in the
  // table above, 5 follows a chart with ten lines.
  chart.ScaleAxis();
  chart.rangeMaximum = 5;
  chart.ScaleAxis();
  EXPECT_EQ(chart.gridLineCount, 7);
  EXPECT_EQ(chart.yLabelStep, 1);
}

TEST_F(ValueWidgetsTest, ChartRendersSeriesWithGaps) {
  const std::string file = (std::filesystem::temp_directory_path() / "tarvola-chart-test.rvk").string();
  ASSERT_TRUE(WriteScrambledPicture(MakeCanvas(300, 200, Rgb{20, 40, 80}), file));
  LineChart chart;
  chart.Load(nullptr, file, 0, 0, g_FontArial8);
  // Of the 300 x 200 picture the margins leave a plot 250 wide and 160 high, with its left edge at
  // x = 40 and its base at y = 170.
  chart.SetMargins(40, 10, 10, 30);
  chart.axisColour = ChartColour{200, 200, 200};
  chart.AddSeriesColour(255, 0, 0);
  chart.xCount = 5;
  const int values[5] = {10, 20, 30, 20, 10};
  for (int j = 0; j < 5; ++j) chart.points[0][j] = values[j];
  // Only the gap is written; the other points count as present without being set here.
  chart.present[0][2] = false;
  chart.Render();
  EXPECT_EQ(chart.axisMaximum, 30);
  EXPECT_EQ(chart.plotWidth, 250);
  // The width is divided by the number of points, 250 / 5, so the points lie at x = 40, 90, 140,
  // 190 and 240.
  EXPECT_EQ(chart.xStep, 50);
  // Full red in a 16-bit pixel with five bits for red, six for green and five for blue.
  const uint16_t red = static_cast<uint16_t>(0xF800);
  const KitSurface& image = chart.Image();
  // Point 0 at (40, 170 - 160 x 10 / 30 = 117), point 1 at (90, 64): a circle of radius 2 around each.
  EXPECT_EQ(image.PixelAt(92, 64), red);
  // Between points 0 and 1 a line; between 1 and 3 (2 is missing) none.
  EXPECT_EQ(image.PixelAt(65, 90), red);
  // Points 1 and 3 both lie at y = 64, so a line drawn across the gap would pass through this
  // pixel.
  EXPECT_NE(image.PixelAt(115, 64), red);
  // Point 2 would be at (140, 10), as its value 30 is the axis maximum; the pixel tested is on the
  // rim its circle would have.
  EXPECT_NE(image.PixelAt(142, 10), red);  // the missing point has no circle
  EXPECT_EQ(image.PixelAt(192, 64), red);  // point 3 keeps its circle
  std::filesystem::remove(file);
}

}  // namespace
