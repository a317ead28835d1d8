/*
 * Lays out and draws a text on one line or wrapped at blanks. Counting, drawing and cutting
 * wrapped text share WrapWords, so they agree on where lines break. The two free functions shorten
 * a label's text in place, by lines or by width.
 */
#include "shell/gui/Label.h"

#include "shell/gui/BitmapFont.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/ListDrawing.h"

// Alignment and wrapping return to their defaults here, so callers set them after Init. The length
// limit applies only to the text passed in.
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

namespace {

constexpr char kEuroSign = '\x80';

// The wrap's layout: calls place(word, left offset, line) for each word in
// turn. The euro sign and the amount after it make one word: a line never
// ends on the sign, nor a cut after it.
template <typename Place>
void WrapWords(const BitmapFont& font, const std::string& text, int wrapWidth, Place place) {
  int line = 0;
  int lineWidth = 0;
  size_t start = 0;
  while (start < text.size()) {
    // A word keeps its trailing blank, and that blank counts towards the width. A blank right
    // after the euro sign is skipped as a break, so the sign, the blank and the amount are placed
    // together.
    size_t blank = text.find(' ', start);
    while (blank != std::string::npos && blank > start && text[blank - 1] == kEuroSign)
      blank = text.find(' ', blank + 1);
    const size_t end = blank == std::string::npos ? text.size() : blank + 1;
    const std::string word = text.substr(start, end - start);
    const int wordWidth = font.TextWidth(word);
    if (lineWidth + wordWidth > wrapWidth) {
      ++line;
      lineWidth = 0;
    }
    place(word, lineWidth, line);
    lineWidth += wordWidth;
    start = end;
  }
}

}  // namespace

int Label::LineCount() const {
  if (!font || text.empty()) return 0;
  if (!wordWrap) return 1;
  int lines = 0;
  WrapWords(*font, text, wrapWidth, [&](const std::string&, int, int line) { lines = line + 1; });
  return lines;
}

void Label::Draw(KitSurface* target) {
  if (!font) return;
  if (!wordWrap) {
    // x is the left edge, right edge or centre of the text: at x 100, a text 40 wide starts at
    // 100, 60 or 80.
    int left = x;
    if (alignment == LabelAlignRight)
      left = x - font->TextWidth(text);
    else if (alignment == LabelAlignCentre)
      left = x - font->TextWidth(text) / 2;
    font->DrawText(target, text, left, y);
    return;
  }
  WrapWords(*font, text, wrapWidth, [&](const std::string& word, int left, int line) {
    font->DrawText(target, word, x + left, y + line * font->CellHeight());
  });
}

void CutWrappedText(Label* label, int lines) {
  if (label->LineCount() <= lines) return;
  const std::string whole = label->text;
  // The words that start on the lines kept, then one less at a time until the
  // dots fit beside the last of them.
  size_t kept = 0;
  // Words join without gaps and lines only go up, so the sizes added give the length of a prefix
  // of the text.
  WrapWords(*label->font, whole, label->wrapWidth, [&](const std::string& word, int, int line) {
    if (line < lines) kept += word.size();
  });
  for (;;) {
    std::string cut = whole.substr(0, kept);
    while (!cut.empty() && (cut.back() == ' ' || cut.back() == ',' || cut.back() == ';' || cut.back() == ':'))
      cut.pop_back();
    label->text = cut + "...";
    if (cut.empty() || label->LineCount() <= lines) return;
    // Goes back to the blank before the last word: "Alpha beta..." becomes "Alpha...". A blank
    // after a euro sign is passed over, so sign and amount leave together. When nothing is left,
    // the dots stand alone.
    kept = whole.rfind(' ', cut.size() - 1);
    while (kept != std::string::npos && kept > 0 && whole[kept - 1] == kEuroSign)
      kept = whole.rfind(' ', kept - 1);
    kept = kept == std::string::npos ? 0 : kept + 1;
  }
}

void FitLabelText(Label* label, int width, const BitmapFont* font) {
  label->font = font;
  // TextWidth measures with the label's current font, so the loop stops at the first font that
  // fits or at the narrowest.
  for (const BitmapFont* narrower = NarrowerFont(font); narrower != nullptr && label->TextWidth() > width;
       narrower = NarrowerFont(narrower))
    label->font = narrower;
  label->text = FitTextToWidth(label->font, label->text, width);
}
