#pragma once

class Button;

// A button of the screen layer, as the setup screens build theirs: four frames
// across the picture, at (x, y), with its tooltip.
Button* AddSetupButton(const char* file, int w, int h, int x, int y, const char* tooltip);
