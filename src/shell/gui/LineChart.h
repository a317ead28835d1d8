#pragma once
#include <cstdint>
#include <string>

#include "platform/KitSurface.h"
#include "shell/gui/Widget.h"

class BitmapFont;
class KitScreen;

constexpr int kChartMaxSeries = 10;
constexpr int kChartMaxPoints = 100;
constexpr int kChartGridLines = 10;

struct ChartColour {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
};

// Up to 10 series of up to 100 integer points with axes, ticks, grid lines and
// an axis maximum rounded up by a first-digit rule. Render draws everything
// into the chart's own picture; a frame only copies it. Callers write points,
// present flags, series visibility, the axis colour and the x count directly,
// add the series colours, then call Render. It takes no mouse input.
class LineChart : public Widget {
 public:
  bool visible = true;
  int imageWidth = 0, imageHeight = 0;
  int points[kChartMaxSeries][kChartMaxPoints] = {};
  bool present[kChartMaxSeries][kChartMaxPoints] = {};
  bool seriesVisible[kChartMaxSeries] = {};
  ChartColour seriesColours[kChartMaxSeries];
  int seriesCount = 0;
  ChartColour axisColour;
  int xCount = 0;
  int gridLineCount = kChartGridLines;
  int x = 0, y = 0, right = 0, bottom = 0;
  int axisMaximum = 0;
  int xStep = 0, yStep = 0;
  int plotWidth = 0, plotHeight = 0;
  int marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
  int yLabelStep = 1;
  int rangeMinimum = 0, rangeMaximum = 0;
  // Optional words under the points (a month's name) in place of the points'
  // numbers, and the unit of the values, written beside the top of the y axis.
  std::string xLabels[kChartMaxPoints];
  std::string unitText;

  void Load(KitScreen* screen, const std::string& background, int x, int y, const BitmapFont* font);
  // At most 10 colours; each one adds a series.
  void AddSeriesColour(int red, int green, int blue);
  void SetMargins(int left, int top, int right, int bottom);
  // The minimum and maximum of all points (both start at 0).
  void ComputeRange();
  // The axis maximum for the range's maximum, with the grid lines and the label step.
  void ScaleAxis();
  void Render();

  const KitSurface& Image() const { return m_Image; }
  virtual void Draw(KitSurface* target);

 private:
  void DrawAxes(uint16_t colour);
  void DrawSeries(int series);

  KitSurface m_Image;
  const BitmapFont* m_Font = nullptr;
};
