#pragma once
// Drawing and writing the game's pictures in the data generators: an RGB canvas,
// anti-aliased shapes, FreeType text, and the scrambled picture file.
#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
};

// 3 bytes per pixel (red, green, blue), rows top to bottom.
struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
};

Canvas MakeCanvas(int width, int height, Rgb fill = {});
Rgb CanvasPixel(const Canvas& canvas, int x, int y);
// Mixes the colour into one pixel by coverage 0..1; outside the canvas nothing happens.
void CanvasBlendPixel(Canvas* canvas, int x, int y, Rgb colour, float coverage);
// Linear mix of two colours, t 0..1.
Rgb MixRgb(Rgb from, Rgb to, float t);

// Shapes; opacity 0..1 mixes them over what is there. Coordinates of shapes are
// pixel-edge based: the pixel (x, y) covers x..x+1, y..y+1.
void CanvasFillRect(Canvas* canvas, int x, int y, int width, int height, Rgb colour, float opacity = 1.0f);
void CanvasGradientRect(Canvas* canvas, int x, int y, int width, int height, Rgb from, Rgb to,
                        bool vertical = true);
// A soft light: the colour at opacity in the centre fading to nothing at the radius.
void CanvasRadialGlow(Canvas* canvas, float cx, float cy, float radius, Rgb colour, float opacity);
// A line of the given thickness with round ends.
void CanvasLine(Canvas* canvas, float x1, float y1, float x2, float y2, float thickness, Rgb colour,
                float opacity = 1.0f);
void CanvasFillCircle(Canvas* canvas, float cx, float cy, float radius, Rgb colour, float opacity = 1.0f);
// A ring of the given thickness centred on the radius; with an angle range (radians,
// 0 pointing right, growing clockwise on screen) only that arc.
void CanvasRing(Canvas* canvas, float cx, float cy, float radius, float thickness, Rgb colour,
                float opacity = 1.0f, float fromAngle = 0.0f, float toAngle = 6.2831853f);

// Text from a DejaVu font file ("DejaVuSans-Bold.ttf"), UTF-8, at a pixel size. The
// y coordinate is the baseline. Fails hard (exit) when the font cannot be loaded.
int CanvasTextWidth(const std::string& text, const std::string& fontFile, int pixelSize);
void CanvasText(Canvas* canvas, int x, int baseline, const std::string& text, const std::string& fontFile,
                int pixelSize, Rgb colour, float opacity = 1.0f);
void CanvasTextCentred(Canvas* canvas, int centreX, int baseline, const std::string& text,
                       const std::string& fontFile, int pixelSize, Rgb colour, float opacity = 1.0f);

enum class PictureEncoding { Png, Bmp };

// The canvas as a standard image file (not scrambled).
std::string EncodePicture(const Canvas& canvas, PictureEncoding encoding = PictureEncoding::Png);
// Encodes the canvas, scrambles the first 32 bytes with the image key and writes the
// file, creating its folders. False (with a message on stderr) when it cannot be written.
bool WriteScrambledPicture(const Canvas& canvas, const std::string& path,
                           PictureEncoding encoding = PictureEncoding::Png);
