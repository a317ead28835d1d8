#include "shell/gui/Label.h"

#include "shell/gui/BitmapFont.h"

void Label::Init(int newX, int newY, const std::string& newText, const BitmapFont* newFont) {
  x = newX;
  y = newY;
  text = newText.substr(0, kLabelTextLength);
  font = newFont;
  visible = true;
  alignment = LabelAlignLeft;
  wordWrap = false;
  wrapWidth = 0;
}

void Label::Move(int newX, int newY) {
  x = newX;
  y = newY;
}

int Label::TextWidth() const { return font ? font->TextWidth(text) : 0; }

void Label::Draw(KitSurface* target) {
  if (!font) return;
  if (!wordWrap) {
    int left = x;
    if (alignment == LabelAlignRight)
      left = x - font->TextWidth(text);
    else if (alignment == LabelAlignCentre)
      left = x - font->TextWidth(text) / 2;
    font->DrawText(target, text, left, y);
    return;
  }
  int lineOffset = 0;
  int lineWidth = 0;
  size_t start = 0;
  while (start < text.size()) {
    const size_t blank = text.find(' ', start);
    const size_t end = blank == std::string::npos ? text.size() : blank + 1;
    const std::string word = text.substr(start, end - start);
    const int wordWidth = font->TextWidth(word);
    if (lineWidth + wordWidth > wrapWidth) {
      lineOffset += font->CellHeight();
      lineWidth = 0;
    }
    font->DrawText(target, word, x + lineWidth, y + lineOffset);
    lineWidth += wordWidth;
    start = end;
  }
}
