#pragma once
// The widget tests' common ground: a layer driven through its input pass on the
// virtual clock, with a callback that counts its calls.
#include <gtest/gtest.h>

#include <vector>

#include "platform/KitClock.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/GuiContainer.h"

namespace widget_test {

inline int g_Calls = 0;
inline void CountCall() { ++g_Calls; }

struct MouseStep {
  int x;
  int y;
  bool left;
};

inline MouseState At(int x, int y, bool left) {
  MouseState m;
  m.x = x;
  m.y = y;
  m.buttons = left ? 1 : 0;
  return m;
}

class WidgetLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KitUseVirtualClock(10000, 0);
    if (!g_FontGood) LoadFonts();
    g_Calls = 0;
    m_Layer.Activate(true);
  }
  // One input pass ms after the last one; what the layer's input pass returns.
  int Pass(int x, int y, bool left, int ms = 33) {
    KitAdvanceVirtualClock(ms);
    return m_Layer.HandleInput(nullptr, At(x, y, left), 0, 0);
  }
  void Run(const std::vector<MouseStep>& steps) {
    for (const MouseStep& s : steps) Pass(s.x, s.y, s.left);
  }
  void Click(int x, int y) {
    Pass(x, y, true);
    Pass(x, y, false);
  }

  GuiContainer m_Layer;
};

}  // namespace widget_test
