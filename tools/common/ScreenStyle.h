#pragma once
// The game's one visual style. Every picture generator that draws a screen,
// an overlay or a panel uses these colours and shapes, so the screens look
// like one game:
//
// - Palette: a night-blue arena (kNavyDeep at the bottom up to kNavy at the
//   top), panels of kPanel laid over it at kPanelOpacity with a one-pixel
//   kPanelEdge border, basketball orange (kOrange) for accents and
//   underlines, kIvory for titles and kSteel for quiet text.
// - Layout of an 800 x 600 screen: the header band (y 0..100) and the status
//   band (y 530..600) are darker, each closed by an orange hairline; the
//   toolbar rail runs down the left edge (x 0..175); the content area is
//   x 180..790, y 140..520 and holds the screen's panels.
// - Title: the screen's Italian title in DejaVu Sans Bold 26 px, ivory, at
//   (190, 128) on its baseline, underlined by a 3-pixel orange bar; a smaller
//   steel subtitle may follow on the right.
// - Background texture: faint half-court lines (centre circle, key, arc) in
//   kCourtLine, so that a screen never looks empty.
// - Pure black (0, 0, 0) is the transparent colour of keyed pictures and is
//   never used as a drawing colour; "black" is kInk.
#include <string>

#include "common/ImageWriter.h"

namespace style {

constexpr Rgb kNavyDeep{8, 16, 34};
constexpr Rgb kNavy{20, 40, 74};
constexpr Rgb kBand{6, 12, 26};
constexpr Rgb kPanel{12, 26, 54};
constexpr float kPanelOpacity = 0.72f;
constexpr Rgb kPanelEdge{84, 118, 170};
constexpr Rgb kOrange{242, 128, 32};
constexpr Rgb kIvory{246, 240, 228};
constexpr Rgb kSteel{150, 170, 200};
constexpr Rgb kCourtLine{58, 86, 130};
constexpr Rgb kInk{12, 12, 16};

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kHeaderBottom = 100;
constexpr int kStatusTop = 530;
constexpr int kToolbarRight = 175;
constexpr int kContentLeft = 180;
constexpr int kContentTop = 140;
constexpr int kContentRight = 790;
constexpr int kContentBottom = 520;

constexpr char kTitleFont[] = "DejaVuSans-Bold.ttf";
constexpr char kTextFont[] = "DejaVuSans.ttf";
constexpr int kTitleSize = 26;

// The arena backdrop of every screen: gradient, court lines, header and status bands, toolbar rail.
void DrawScreenBackdrop(Canvas* canvas);
// A panel with its border.
void DrawPanel(Canvas* canvas, int x, int y, int width, int height);
// The screen title with its orange underline, and an optional subtitle.
void DrawScreenTitle(Canvas* canvas, const std::string& title, const std::string& subtitle = std::string());

}  // namespace style
