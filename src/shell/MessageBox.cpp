// The message box: a title, the message's text, OK and, for questions, Annulla.
#include "shell/MessageBox.h"

#include <algorithm>

#include "platform/KitFiles.h"
#include "platform/KitText.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/MessageIds.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"

namespace {

constexpr char kOkPicture[] = "Graphics/Btn/MsgBox_Ok.rvk";
constexpr char kCancelPicture[] = "Graphics/Btn/MsgBox_Annulla.rvk";
constexpr char kTitleBandPicture[] = "Graphics/GUI/Msgbox_Head.rvk";
constexpr char kTitle[] = "ATTENZIONE:";

// Buttons: 88 x 26 cells, normal, hover and pressed, no animation.
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 26;
constexpr int kButtonFrames = 3;
constexpr int kButtonY = 365;
constexpr int kNoticeOkX = 356;    // OK alone, centred
constexpr int kQuestionOkX = 302;  // OK beside Annulla
constexpr int kCancelX = 410;

constexpr int kTitleX = 400;  // centre
constexpr int kTitleY = 240;
constexpr int kTextX = 220;
constexpr int kTextY = 270;
constexpr int kTextWidth = 360;
// The framed text area the driver draws, (215, 265)-(585, 355): the text is
// set in its middle, as a reader expects a dialog's one question.
constexpr int kTextAreaCentreY = 310;
constexpr int kBandX = 201;
constexpr int kBandY = 201;
constexpr int kBandWidth = 400;
constexpr int kBandHeight = 30;

Button* NewBoxButton(const char* picture, int x, WidgetCallback onClick) {
  auto* button = new Button;
  button->Load(g_Screen, picture, kButtonWidth, kButtonHeight, kButtonFrames, kButtonFrames, 0);
  button->Move(x, kButtonY);
  button->SetHitMargins(4, 4, 3, 3);
  button->onLeftClick = onClick;
  return button;
}

// One line is centred in the text area; more lines stay a left-aligned
// paragraph from x 220, centred as a block top to bottom.
void PlaceMessageText(Label* body) {
  if (!body->font) return;
  const int lines = body->LineCount();
  const int cell = body->font->CellHeight();
  body->y = std::max(kTextY, kTextAreaCentreY - lines * cell / 2);
  if (lines == 1 && body->TextWidth() <= kTextWidth) {
    body->wordWrap = false;
    body->SetAlignment(LabelAlignCentre);
    body->x = kTitleX;
  }
}

}  // namespace

void BuildMessageBox() {
  const bool notice = MessageIsNotice();
  g_MessageBoxLayer->AddButton(NewBoxButton(kOkPicture, notice ? kNoticeOkX : kQuestionOkX, OnMessageBoxOk));
  Button* cancel = NewBoxButton(kCancelPicture, kCancelX, OnMessageBoxCancel);
  cancel->visible = !notice;
  g_MessageBoxLayer->AddButton(cancel);

  auto* title = new Label;
  title->Init(kTitleX, kTitleY, "INTESTAZIONE DEL MESSAGGIO", g_FontHead);
  title->SetAlignment(LabelAlignCentre);
  g_MessageBoxLayer->AddLabel(title);
  auto* text = new Label;
  text->Init(kTextX, kTextY, "TESTO DEL MESSAGGIO", g_FontGood);
  text->wordWrap = true;
  text->wrapWidth = kTextWidth;
  g_MessageBoxLayer->AddLabel(text);

  auto* band = new ImageWidget;
  band->Load(g_Screen, kTitleBandPicture, kBandX, kBandY, kBandWidth, kBandHeight, 1);
  g_MessageBoxLayer->AddImage(band);
}

void SetMessageBoxText(int messageId) {
  const char* text = MessageText(messageId);
  if (!text) return;
  // A folder refused because its lock file became a folder or a link: the
  // message names the file and what is wrong with it, as the start-up does.
  const std::string lockFile = messageId == MsgUserDirTaken ? KitLockFileProblemText() : std::string();
  if (Label* title = g_MessageBoxLayer->FindLabel(kMessageBoxTitleLabel)) title->text = kTitle;
  if (Label* body = g_MessageBoxLayer->FindLabel(kMessageBoxTextLabel)) {
    body->text = lockFile.empty() ? std::string(text) : KitUtf8ToCp1252(lockFile);
    PlaceMessageText(body);
  }
}

void OnMessageBoxOk() {
  if (g_MessageCallback) g_MessageCallback();
  g_MessagePhase = OverlayPhaseClose;
}

void OnMessageBoxCancel() { g_MessagePhase = OverlayPhaseClose; }
