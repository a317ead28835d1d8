#pragma once
// A picture with its own coverage, for marks drawn once and laid over several
// pictures, and for the one picture that keeps real transparency (the icon).
#include <string>
#include <vector>

#include "common/ImageWriter.h"

struct Layer {
  Canvas colour;
  std::vector<float> alpha;  // 0 clear .. 1 solid, one per pixel
};

Layer MakeLayer(int width, int height);
// Lays the layer over the canvas with its top-left corner at (x, y).
void PasteLayer(Canvas* canvas, const Layer& layer, int x, int y, float opacity = 1.0f);
// Writes the layer as a scrambled PNG with an alpha channel, creating its
// folders. False (with a message on stderr) when it cannot be written.
bool WriteScrambledLayer(const Layer& layer, const std::string& path);
