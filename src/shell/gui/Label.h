#pragma once
#include <string>

#include "shell/gui/Widget.h"

class BitmapFont;

// A label's text holds at most this many characters.
constexpr int kLabelTextLength = 1999;

enum LabelAlignment { LabelAlignLeft = 0, LabelAlignRight = 1, LabelAlignCentre = 2 };

// One text in one bitmap font: left-aligned, right-aligned or centred on a
// point, or word-wrapped into a column. Callers change the text, the wrap byte
// and the wrap width directly.
class Label : public Widget {
 public:
  std::string text;
  // Left alignment: x is the left edge; right: the text ends at x; centre:
  // its middle is at x. y is the top of the glyph cells.
  int x = 0, y = 0;
  bool visible = true;
  bool wordWrap = false;
  int wrapWidth = 0;  // pixels
  const BitmapFont* font = nullptr;
  int alignment = LabelAlignLeft;

  // Copies the text (cut to kLabelTextLength); visible, left-aligned, no wrap.
  void Init(int newX, int newY, const std::string& newText, const BitmapFont* newFont);
  void Move(int newX, int newY);
  // 0 left, 1 right, 2 centre; any other value draws left-aligned.
  void SetAlignment(int newAlignment) { alignment = newAlignment; }
  void SetFont(const BitmapFont* newFont) { font = newFont; }
  int TextWidth() const;
  // The lines the text takes as Draw lays it out (a first word wider than the
  // wrap width leaves the first line empty); 0 for no text or no font.
  int LineCount() const;

  // Without wrap, the text at its aligned x. With wrap (alignment ignored),
  // word by word: a word ends just after its blank, and a word that does not
  // fit beside the line's words starts the next line, one cell height down;
  // words are never broken.
  virtual void Draw(KitSurface* target);
};

// Keeps a word-wrapped label within `lines` lines: a longer text is cut after
// the last word that leaves room for "..." on its last line.
void CutWrappedText(Label* label, int lines);

// Draws the label's text in `font` when it fits `width` pixels, else in the
// narrower fonts of that colour; it is cut (its end a dot) only when it is too
// wide for the narrowest.
void FitLabelText(Label* label, int width, const BitmapFont* font);
