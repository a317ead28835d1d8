// Typing into a text field through the message loop, with the window's messages
// as the platform sends them: a key press, its character, the key's release, and
// the mouse moving in between.
#include <string>
#include <vector>

#include "HeadlessShell.h"
#include "platform/KitEvents.h"
#include "shell/Main.h"
#include "shell/gui/TextField.h"

namespace {

constexpr int kFieldX = 100;
constexpr int kFieldY = 100;

class Typing : public HeadlessShellTest {
 protected:
  void SetUp() override {
    HeadlessShellTest::SetUp();
    Drain();
    g_AppActive = 1;
    m_Field = new TextField;
    m_Field->Load(g_Screen, "Graphics/GUI/Msgbox_Head.rvk", kFieldX, kFieldY, 300, 20, g_FontGood);
    g_ScreenLayer->AddTextField(m_Field);
    Click(kFieldX + 10, kFieldY + 10);  // focus
    g_Input->InjectMouseMove(600, 500);
  }
  void TearDown() override {
    Drain();
    HeadlessShellTest::TearDown();
  }

  static void Drain() {
    KitEvent event;
    while (KitPollEvent(&event)) {
    }
  }

  // A key stroke as the platform queues it while the mouse moves.
  static void Stroke(int character) {
    KitPushEvent(KitEvent{KitEventKey, 0});
    KitPushEvent(KitEvent{KitEventChar, character});
    KitPushEvent(KitEvent{KitEventOther, 0});  // mouse motion
    KitPushEvent(KitEvent{KitEventKey, 0});
    KitPushEvent(KitEvent{KitEventOther, 0});
  }

  // Runs message-loop passes (a frame each); the field's text after each one.
  std::vector<std::string> RunPasses(int n) {
    std::vector<std::string> texts;
    int exitCode = 0;
    for (int i = 0; i < n; ++i) {
      EXPECT_TRUE(RunMessageLoopPass(&exitCode));
      texts.push_back(m_Field->text);
    }
    return texts;
  }

  TextField* m_Field = nullptr;
};

TEST_F(Typing, EveryCharacterArrivesOnePerFrameInOrder) {
  // "perché più città" typed within one frame, each key with mouse motion.
  const std::string typed = "perch\xE9 pi\xF9 citt\xE0";
  for (unsigned char c : typed) Stroke(c);
  const std::vector<std::string> texts = RunPasses(18);
  for (size_t i = 0; i < typed.size(); ++i) EXPECT_EQ(texts[i], typed.substr(0, i + 1)) << "frame " << i;
  EXPECT_EQ(texts.back(), typed);

  // Two more between two frames: both arrive, one frame each.
  Stroke('x');
  Stroke('y');
  EXPECT_EQ(RunPasses(3), (std::vector<std::string>{typed + "x", typed + "xy", typed + "xy"}));
}

TEST_F(Typing, EscTypesNothingIntoAField) {
  m_Field->text = "Rossi";
  KitPushEvent(KitEvent{KitEventKey, 0});
  KitPushEvent(KitEvent{KitEventChar, 27});
  KitPushEvent(KitEvent{KitEventKey, 0});
  EXPECT_EQ(RunPasses(2).back(), "Rossi");
  EXPECT_TRUE(m_Field->focused);
}

}  // namespace
