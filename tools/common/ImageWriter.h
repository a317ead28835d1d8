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

// 3 bytes per pixel (red, green, blue), rows top to bottom. The drawing functions
// also keep each channel's exact value in fine (the byte is it rounded), so that
// the writer can dither a gradient instead of cutting it into 16-bit bands; code
// that writes a byte directly leaves a fine value that no longer rounds to it,
// and the writer then takes the byte.
struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
  std::vector<float> fine;
};

Canvas MakeCanvas(int width, int height, Rgb fill = {});
Rgb CanvasPixel(const Canvas& canvas, int x, int y);
// The exact value of one channel byte (index into rgb): its fine value while that
// still rounds to the byte, else the byte.
float CanvasFineValue(const Canvas& canvas, size_t index);
// Mixes the colour into one pixel by coverage 0..1; outside the canvas nothing happens.
void CanvasBlendPixel(Canvas* canvas, int x, int y, Rgb colour, float coverage);
// Mixes the unrounded mix of two colours (t 0..1) into one pixel, for gradients.
void CanvasBlendMix(Canvas* canvas, int x, int y, Rgb from, Rgb to, float t, float coverage = 1.0f);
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

// The canvas as the game's 16-bit screen will show it: every pixel on an RGB565
// colour (bytes whose top 5, 6, 5 bits are the screen's), so that loading it
// changes nothing. Where colour changes smoothly (gradients, glows, soft
// shadows) pixels are dithered with an ordered 8 x 8 pattern; a flat area and
// a hard edge keep their bytes' top bits, as the 16-bit load would, so a flat
// fill stays one colour. Pure black, the
// transparent key, stays pure black, and no other pixel becomes it.
Canvas DitherToRgb565(const Canvas& canvas);

// The canvas as a standard image file (not scrambled).
std::string EncodePicture(const Canvas& canvas, PictureEncoding encoding = PictureEncoding::Png);
// Dithers the canvas to RGB565, encodes it, scrambles the first 32 bytes with the image key and writes the
// file, creating its folders. False (with a message on stderr) when it cannot be written.
bool WriteScrambledPicture(const Canvas& canvas, const std::string& path,
                           PictureEncoding encoding = PictureEncoding::Png);
