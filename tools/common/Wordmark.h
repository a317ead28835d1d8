#pragma once
// The game's name as one mark, the same on the splash, the intro movie, the
// main menu and the credits: "TARVOLA" in ivory slanted capitals outlined in
// deep navy, its "O" a basketball (the emblem, also the window's icon), and
// an orange ribbon underneath reading "BASKET MANAGER". The outline and the
// shadow keep it legible on the wooden floor as well as on the navy arena.
#include "common/Layer.h"

struct Wordmark {
  Layer layer;
  float baseline = 0;  // the letters' baseline, from the layer's top
  float ballX = 0;     // the ball's centre and radius in the layer
  float ballY = 0;
  float ballRadius = 0;
};

// The mark with capitals capHeight pixels tall; with the ribbon when tagline is set.
Wordmark MakeWordmark(int capHeight, bool tagline = true);
// The mark centred on centreX with the letters standing on the baseline.
void DrawWordmark(Canvas* canvas, int centreX, int baseline, int capHeight, bool tagline = true,
                  float opacity = 1.0f);

// The emblem: the mark's ball with its navy outline, size x size pixels.
Layer MakeEmblem(int size);
// The ball alone, lit from the upper left, seams turned by the angle (radians).
void DrawEmblemBall(Canvas* canvas, float cx, float cy, float radius, float turn = -0.45f);
