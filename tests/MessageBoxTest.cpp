// The message box: built, shown, answered and closed through the frame driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "HeadlessShell.h"
#include "DriveRunner.h"
#include "platform/KitText.h"
#include "shell/MessageBox.h"
#include "shell/MessageIds.h"
#include "shell/ScreenDispatcher.h"
#include "shell/ScreenIds.h"
#include "shell/Toolbar.h"
#include "shell/gui/BitmapFont.h"
#include "shell/gui/Label.h"

namespace {

// Shared by all tests here because a plain callback can carry no state; SetUp and the loops zero
// it so that one case's count doesn't leak into the next.
int g_OkRuns = 0;
void CountOk() { ++g_OkRuns; }

// Meant as an OK action: it overwrites the pending request while the first box is still being
// answered, so the close that follows must leave the new id alone.
void RequestAnotherMessage() {
  g_MessageCallback = NoAction;
  g_MessageId = MsgNoTeamFinances;
}

void RequestAQuestion() {
  g_MessageCallback = CountOk;
  g_MessageId = MsgQuitGame;
}

void RequestMainMenu() { g_RequestedScreen = ScreenMainMenu; }

// A screen whose builder asks for a notice during the fade, as the main
// menu's does when its copy fails.
void BuildScreenWithANotice() {
  // The first box's request is still pending when this runs in the fade, so these two lines
  // replace it before that box has closed.
  g_MessageCallback = NoAction;
  g_MessageId = MsgFileCopyFailed;
}
void RequestScreenWithANotice() { g_RequestedScreen = ScreenCredits; }

// Centres of the box's buttons.
constexpr int kButtonY = 378;
// Centre = left edge + 44. The tests find OK at x 302 in a question, giving 346, and Annulla at
// 410, giving 454.
constexpr int kQuestionOkX = 346;
// A notice's OK stands at 356, so 356 + 44 = 400. In a question 400 falls in the gap between the
// two buttons, so the right constant must go with the right kind of box.
constexpr int kNoticeOkX = 400;
constexpr int kCancelX = 454;

class MessageBoxTest : public HeadlessShellTest {
 protected:
  void SetUp() override {
    HeadlessShellTest::SetUp();
    g_OkRuns = 0;
  }
  static void Request(int id, WidgetCallback onOk) {
    g_MessageCallback = onOk;
    g_MessageId = id;
  }
  // The overlay state alone doesn't do: it can already name the message box while the phase is
  // still short of shown.
  static bool BoxShown() {
    return g_OverlayState == OverlayMessageBox && g_MessagePhase == OverlayPhaseShown;
  }
  // Closed means more than hidden: the request is cleared, the buttons are gone from the layer,
  // and input is back with the screen and the toolbar.
  static bool BoxClosed() {
    return g_OverlayState == OverlayNone && g_MessageId == 0 && g_MessagePhase == OverlayPhaseNone &&
           g_MessageBoxLayer->FindButton(kMessageBoxOkButton) == nullptr && g_ScreenLayer->Active() &&
           g_ToolbarLayer->Active() && !g_MessageBoxLayer->Active();
  }
};

TEST_F(MessageBoxTest, AQuestionRunsItsCallbackOnOkOnly) {
  struct Case {
    int x;
    int okRuns;
  };
  for (const Case c : {Case{kQuestionOkX, 1}, Case{kCancelX, 0}}) {
    g_OkRuns = 0;
    Request(MsgExitToMenu, CountOk);
    Frames(2);
    ASSERT_TRUE(BoxShown());
    const Button* ok = g_MessageBoxLayer->FindButton(kMessageBoxOkButton);
    const Button* cancel = g_MessageBoxLayer->FindButton(kMessageBoxCancelButton);
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->x, 302);
    EXPECT_EQ(cancel->x, 410);
    EXPECT_TRUE(cancel->visible);
    EXPECT_EQ(g_MessageBoxLayer->FindLabel(kMessageBoxTitleLabel)->text, "ATTENZIONE:");
    EXPECT_EQ(g_MessageBoxLayer->FindLabel(kMessageBoxTextLabel)->text,
              "Vuoi veramente uscire dalla partita?");
    // The screen underneath must not react while the question is up.
    EXPECT_FALSE(g_ScreenLayer->Active());

    Click(c.x, kButtonY);
    // Counted straight after the click and again after the closing frame, so an action that ran
    // late or twice would be caught.
    EXPECT_EQ(g_OkRuns, c.okRuns) << c.x;
    Frames(1);
    EXPECT_TRUE(BoxClosed()) << c.x;
    EXPECT_EQ(g_OkRuns, c.okRuns) << c.x;
  }
}

TEST_F(MessageBoxTest, ANoticeShowsOkAloneInTheMiddle) {
  Request(MsgNoTeamFinances, NoAction);
  Frames(2);
  ASSERT_TRUE(BoxShown());
  EXPECT_EQ(g_MessageBoxLayer->FindButton(kMessageBoxOkButton)->x, 356);
  EXPECT_FALSE(g_MessageBoxLayer->FindButton(kMessageBoxCancelButton)->visible);
  // Where Annulla would be, nothing answers.
  Click(kCancelX + 20, kButtonY);
  // The click at 454 + 20 = 474 is inside Annulla's span of 410 to 498 but outside the lone OK's,
  // 356 to 444. A hidden button that still answered would close the box here.
  Frames(1);
  EXPECT_TRUE(BoxShown());
  Click(kNoticeOkX, kButtonY);
  Frames(1);
  EXPECT_TRUE(BoxClosed());
}

TEST_F(MessageBoxTest, ExitToMenuFadesToTheMainMenuBeforeTheBoxCloses) {
  g_CurrentScreen = ScreenDesk;
  g_DisplayMode = DisplayModeGame;
  BuildToolbar();
  // "Esci" of the options menu.
  FillToolbarMenuItem(ToolbarMenuOptions - 1, 2);
  g_ToolbarLayer->FindButton(kToolbarFirstItemButton + 2)->CallLeftClick();
  // The menu item only raises the question; nothing is left or faded until OK.
  ASSERT_EQ(g_MessageId, MsgExitToMenu);
  Frames(2);
  ASSERT_TRUE(BoxShown());

  Click(kQuestionOkX, kButtonY);
  // OK leaves two things to do, a screen change and a close, and the frames below pin their order.
  EXPECT_EQ(g_RequestedScreen, ScreenMainMenu);
  EXPECT_EQ(g_MessagePhase, OverlayPhaseClose);
  // The cross-fade runs first, with the box's request still pending.
  for (int frame = 1; frame <= 5; ++frame) {
    Frames(1);
    EXPECT_EQ(g_MessageId, MsgExitToMenu) << frame;
    // Frames 1 to 4 are still fading and the fifth ends the fade; the message id outlives all
    // five, and the sixth frame closes the box.
    EXPECT_EQ(g_OverlayState, frame < 5 ? OverlayScreenChange : OverlayNone) << frame;
  }
  EXPECT_EQ(g_CurrentScreen, ScreenMainMenu);
  EXPECT_EQ(g_DisplayMode, DisplayModeMainMenu);
  Frames(1);
  EXPECT_TRUE(BoxClosed());
  // Two idle frames show that the finished request doesn't open a second box.
  Frames(2);
  EXPECT_EQ(g_OverlayState, OverlayNone);
}

TEST_F(MessageBoxTest, AMessageAskedForByOkOpensOnceTheBoxHasClosed) {
  struct Case {
    const char* what;
    WidgetCallback firstOk;
    int secondId;
    bool secondIsQuestion;
    int framesBetween;  // after the first box's close frame, before the second is built
  };
  const Case cases[] = {
      // A failed save after the overwrite question: the notice must be seen.
      {"a notice", RequestAnotherMessage, MsgNoTeamFinances, false, 0},
      {"a question with its own OK action", RequestAQuestion, MsgQuitGame, true, 0},
      // The screen's cross-fade runs first; the box that fade's builder asked for follows.
      {"a screen, then a notice", RequestScreenWithANotice, MsgFileCopyFailed, false, 5},
  };
  // Registered before the loop, since the third case fades to this screen and relies on its
  // builder to raise the notice.
  ASSERT_TRUE(RegisterScreenBuilder(ScreenCredits, BuildScreenWithANotice));
  for (const Case& c : cases) {
    g_CurrentScreen = ScreenMainMenu;
    g_OkRuns = 0;
    Request(MsgOverwriteSave, c.firstOk);
    Frames(2);
    ASSERT_TRUE(BoxShown()) << c.what;
    Click(kQuestionOkX, kButtonY);
    // For the screen case this is 1 + 5 = 6 frames, the length of a fade and its close in the exit
    // test.
    Frames(1 + c.framesBetween);  // the first box closes
    // The id must be the second request's, not 0: a close that cleared it blindly would lose the
    // new message.
    EXPECT_EQ(g_MessageId, c.secondId) << c.what;
    Frames(1);
    ASSERT_TRUE(BoxShown()) << c.what;
    EXPECT_EQ(g_MessageBoxLayer->FindLabel(kMessageBoxTextLabel)->text, MessageText(c.secondId)) << c.what;
    EXPECT_EQ(g_MessageBoxLayer->FindButton(kMessageBoxCancelButton)->visible, c.secondIsQuestion) << c.what;
    // A notice's OK starts at 356, so a click at 346 would miss it.
    Click(c.secondIsQuestion ? kQuestionOkX : kNoticeOkX, kButtonY);
    Frames(1);
    EXPECT_TRUE(BoxClosed()) << c.what;
    EXPECT_EQ(g_OkRuns, c.secondIsQuestion ? 1 : 0) << c.what;
    Frames(3);
    EXPECT_EQ(g_OverlayState, OverlayNone) << c.what;
  }
  // Takes the notice-raising builder out again, so that later fades to this screen don't ask for a
  // message.
  RegisterScreenBuilder(ScreenCredits, nullptr);
  // Annulla asks for nothing: the box closes and none follows.
  Request(MsgOverwriteSave, RequestAnotherMessage);
  Frames(2);
  Click(kCancelX, kButtonY);
  Frames(1);
  EXPECT_TRUE(BoxClosed());
  Frames(2);
  EXPECT_EQ(g_OverlayState, OverlayNone);
}

TEST_F(MessageBoxTest, OkThatRequestsAScreenLeavesNoBoxBehind) {
  g_CurrentScreen = ScreenCredits;
  Request(MsgAbandonSetup, RequestMainMenu);
  Frames(2);
  Click(kQuestionOkX, kButtonY);
  // Five frames of fade, one for the close and one to spare.
  Frames(7);
  EXPECT_EQ(g_CurrentScreen, ScreenMainMenu);
  EXPECT_TRUE(BoxClosed());
  // The box's surfaces must be released with it, even when a screen change came between OK and the
  // close.
  EXPECT_TRUE(g_MessageBoxSurfaces.Empty());
}

TEST_F(MessageBoxTest, AnUnknownIdKeepsThePlaceholders) {
  Request(9999, NoAction);
  Frames(2);
  ASSERT_TRUE(BoxShown());
  EXPECT_EQ(g_MessageBoxLayer->FindLabel(kMessageBoxTitleLabel)->text, "INTESTAZIONE DEL MESSAGGIO");
  EXPECT_EQ(g_MessageBoxLayer->FindLabel(kMessageBoxTextLabel)->text, "TESTO DEL MESSAGGIO");
}

TEST(MessageTextTest, AccentedTextsAreSingleByteWindows1252) {
  struct Case {
    int id;
    const char* utf8;
  };
  const Case cases[] = {
      {MsgRoleCovered, "Non puoi scegliere questo giocatore! In questo ruolo sei già coperto."},
      {MsgStatisticUseless, "Statistica non disponibile perché inutile!"},
      {MsgTeamTaken, "Questa squadra è già utilizzata da un altro manager!"},
      {MsgCancelNegotiation, "Vuoi veramente annullare la trattativa?"},
      {MsgTooManyConvoked, "Non possono essere convocati più di 10 giocatori!"},
      {MsgResign,
       "Vuoi veramente dare le tue dimissioni come allenatore? Ciò comporterà l'abbandono della "
       "gestione della squadra e la ricerca di una nuova società da gestire."},
      {MsgFileCopyFailed, "Operazione sui file non riuscita! Controlla lo spazio su disco e i permessi."},
      {MsgInvalidSaveFile, "Il file selezionato non è un salvataggio valido!"},
      {MsgCancelMarketNegotiation, "Vuoi veramente annullare la trattativa?"},
  };
  for (const Case& c : cases) {
    // Stops at a missing text before the null pointer reaches the conversion.
    ASSERT_NE(MessageText(c.id), nullptr) << c.id;
    EXPECT_EQ(KitCp1252ToUtf8(MessageText(c.id)), c.utf8) << c.id;
  }
  // Three accented letters take one byte each here; the same sentence in UTF-8 would be 159 bytes.
  EXPECT_EQ(std::string(MessageText(MsgResign)).size(), 156u);
  // An id without a text gives null rather than an empty string.
  EXPECT_EQ(MessageText(4), nullptr);
}

// The main menu's "Esci", headless through the whole program.
constexpr char kToMenu[] = "frames 2\nkey x\nsettle\n";
constexpr char kClickQuit[] = "click 427 320\nsettle\n";

TEST(MessageBoxDriveTest, QuitAsksFirstAndAnnullaReturnsToTheMenu) {
  // The click at 454 378 is Annulla. The output reads: message 11 pending, then 0 once cancelled,
  // screen 50, no overlay.
  const DriveResult run = RunDrive(std::string(kToMenu) + kClickQuit + "message\nclick 454 378\nframes 2\n" +
                                   "message\nscreen\noverlay\nquit\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "11\n0\n50\n0\n");
}

TEST(MessageBoxDriveTest, QuitOkFadesOutAndEndsTheProgramWithStatusZero) {
  const DriveResult run =
      RunDrive(std::string(kToMenu) + kClickQuit + "message\nclick 346 378\nframes 5\nscreen\n");
  // The script has no quit line, so the zero status comes from the program's own ending.
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The program ends in the frame after OK: the last line never runs.
  EXPECT_EQ(run.out, "11\n");
}

TEST(MessageBoxDriveTest, BoxCommandsTakeNoArguments) {
  for (const char* line : {"message 1", "waittext x"})
    EXPECT_NE(RunDrive(std::string(line) + "\n").exitCode, 0) << line;
  const DriveResult run = RunDrive("frames 2\nmessage\nwaittext\nquit\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // With no box open, the id prints as 0 and the text as an empty line.
  EXPECT_EQ(run.out, "0\n\n");
}

// One line sits centred in the framed text area; a long text stays a wrapped
// paragraph from x 220, centred top to bottom, inside the area.
TEST_F(MessageBoxTest, TheTextSitsInTheMiddleOfItsArea) {
  struct Case {
    int id;
    bool oneLine;
  };
  // Both ids are asked with NoAction, so each opens as a notice with OK at 400, even the one that
  // is a question when given an action.
  for (const Case c : {Case{MsgExitToMenu, true}, Case{MsgResign, false}}) {
    Request(c.id, NoAction);
    Frames(2);
    ASSERT_TRUE(BoxShown());
    const Label* text = g_MessageBoxLayer->FindLabel(kMessageBoxTextLabel);
    ASSERT_TRUE(text && text->font);
    const int lines = text->LineCount();
    const int height = lines * text->font->CellHeight();
    EXPECT_EQ(lines == 1, c.oneLine) << c.id;
    EXPECT_EQ(text->wordWrap, !c.oneLine) << c.id;
    // For one line x is the centre, 400; for a paragraph it is the left edge, 220.
    EXPECT_EQ(text->x, c.oneLine ? 400 : 220) << c.id;
    EXPECT_GE(text->y, 270) << c.id;
    EXPECT_LE(text->y + height, 355) << c.id;
    // Allows one text row of drift. With three rows of 16, say, the height is 48 and y + 24 must
    // be within 294 to 326.
    EXPECT_LE(std::abs(text->y + height / 2 - 310), text->font->CellHeight()) << c.id;
    Click(kNoticeOkX, kButtonY);
    Frames(1);
    EXPECT_TRUE(BoxClosed());
  }
}

}  // namespace
