/*
 * Edits one line of text from typed characters and draws it in its box with a caret. HandleKey
 * changes only the text; Draw derives the visible part from it each time and also runs the blink
 * clock, so the caret changes only when the field is drawn.
 */
#include "shell/gui/TextField.h"

#include "platform/KitClock.h"
#include "shell/gui/BitmapFont.h"
#include "shell/gui/WidgetPicture.h"

namespace {
constexpr int kBackspace = 8;
constexpr int kBlank = 32;
constexpr int kTextInsetX = 3;
constexpr int kTextInsetY = 1;
constexpr uint16_t kCaretColour = 0xFFFF;

// The range test comes before the cast, which would otherwise fold a larger code onto one of the
// 256 characters.
bool IsTypable(int character) {
  FontGlyph glyph;
  return character == kBlank ||
         (character > 0 && character < 256 && FindFontGlyph(static_cast<unsigned char>(character), &glyph));
}
}  // namespace

void TextField::Load(KitScreen* screen, const std::string& boxFile, int x, int y, int w, int h,
                     const BitmapFont* font) {
  LoadWidgetPicture(&m_Box, screen, boxFile, KitMemoryAny);
  m_Label.Init(x + kTextInsetX, y + kTextInsetY, std::string(), font);
  m_Label.visible = false;
  left = x;
  top = y;
  width = w;
  height = h;
  right = x + w;
  bottom = y + h;
  text.clear();
  lengthLimit = kTextFieldLength;
  enabled = true;
  visible = true;
  armed = false;
  focused = false;
  lastBlink = KitTicks();
  caretOn = true;
}

void TextField::HandleKey(int character) {
  if (!enabled) return;
  if (character == kBackspace) {
    if (!text.empty()) text.pop_back();
    return;
  }
  if (!IsTypable(character)) return;
  // With a limit of 50 and 50 characters, the text is cut to 49 and the new one becomes the
  // fiftieth. A limit of 0 empties the text and appends nothing.
  if (static_cast<int>(text.size()) >= lengthLimit) text.resize(lengthLimit > 0 ? lengthLimit - 1 : 0);
  if (static_cast<int>(text.size()) < lengthLimit) text.push_back(static_cast<char>(character));
}

void TextField::Draw(KitSurface* target) {
  const KitRect cell{0, 0, width, height};
  m_Box.DrawTransparent(target, left, top, &cell);

  // The end of a long text stays visible.
  const BitmapFont* font = m_Label.font;
  // Trimming works on a copy, so the stored text stays whole.
  std::string shown = text;
  while (font && font->TextWidth(shown) > width - 4) shown.erase(0, 1);
  m_Label.text = shown;
  m_Label.Move(left + kTextInsetX, top + kTextInsetY);
  m_Label.Draw(target);

  const uint32_t now = KitTicks();
  if (now - lastBlink > kCaretBlinkMs) {
    caretOn = !caretOn;
    lastBlink = now;
  }
  if (focused && caretOn) {
    const int caretX = left + 2 + (font ? font->TextWidth(shown) : 0) + 1;
    target->FillRect(caretX, top + 2, caretX + 1, top + height - 2, kCaretColour);
  }
}
