/*
 * Draws a line chart into a picture kept in memory, so that showing it takes one copy. Load reads
 * the background, callers fill in points, margins, colours and labels, and Render draws the
 * result. Render goes from the range to the axis maximum, then to the pixel steps, the axes and
 * the series, and each stage reads fields set by the ones before. Changed data shows only after
 * the next Render.
 */
#include "shell/gui/LineChart.h"

#include <algorithm>
#include <cstdio>

#include "db/QueryText.h"
#include "shell/gui/ListDrawing.h"
#include "shell/gui/WidgetPicture.h"

namespace {

constexpr int kPointRadius = 2;
constexpr int kAxisOverhang = 10;
constexpr int kTickLength = 5;
constexpr int kMinLabelPitch = 12;  // pixels between two y labels' baselines

uint16_t Pixel(const ChartColour& c) { return static_cast<uint16_t>(RgbToPixel(c.red, c.green, c.blue)); }

// The grid lines: the axis colour at half strength, so they stay behind the series.
uint16_t GridPixel(const ChartColour& c) {
  return static_cast<uint16_t>(RgbToPixel(c.red / 2, c.green / 2, c.blue / 2));
}

}  // namespace

void LineChart::Load(KitScreen* screen, const std::string& background, int newX, int newY,
                     const BitmapFont* font) {
  LoadWidgetPicture(&m_Image, screen, background, KitMemorySystem);
  m_Font = font;
  imageWidth = m_Image.Width();
  imageHeight = m_Image.Height();
  x = newX;
  y = newY;
  right = x + imageWidth;
  bottom = y + imageHeight;
  // Points start as present with value 0, so a caller must clear the flag of a point that has no
  // value. Margins, axis colour, x count and labels are not reset here.
  for (int s = 0; s < kChartMaxSeries; ++s) {
    seriesVisible[s] = true;
    for (int j = 0; j < kChartMaxPoints; ++j) {
      points[s][j] = 0;
      present[s][j] = true;
    }
  }
  seriesCount = 0;
  gridLineCount = kChartGridLines;
  visible = true;
}

void LineChart::AddSeriesColour(int red, int green, int blue) {
  if (seriesCount >= kChartMaxSeries) return;
  seriesColours[seriesCount++] =
      ChartColour{static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)};
}

void LineChart::SetMargins(int left, int top, int rightMargin, int bottomMargin) {
  marginLeft = left;
  marginTop = top;
  marginRight = rightMargin;
  marginBottom = bottomMargin;
}

void LineChart::ComputeRange() {
  rangeMinimum = 0;
  rangeMaximum = 0;
  // Hidden series, absent points and slots past xCount count too, so a leftover value in one of
  // them can still stretch the axis.
  for (const auto& series : points)
    for (int value : series) {
      rangeMinimum = std::min(rangeMinimum, value);
      rangeMaximum = std::max(rangeMaximum, value);
    }
}

// A multiple of 10 is kept; another maximum goes up to a round number plus 1. For 37, power is 10
// and first is 3, which gives 40 and an axis maximum of 41; for 67, first is above 5, which gives
// 100 and then 101.
void LineChart::ScaleAxis() {
  const int maximum = rangeMaximum;
  if (maximum % 10 == 0) {
    axisMaximum = maximum;
  } else {
    int digits = 1;
    int power = 1;  // 10 to the power (digits - 1)
    while (maximum / power >= 10) {
      power *= 10;
      ++digits;
    }
    const int first = maximum / power;
    const int round = first > 5 ? power * 10 : (first + 1) * power;
    axisMaximum = round + 1;
  }
  // A chart of zeros gets here with 0, which would make Render divide by a grid line count of 0
  // and DrawSeries by an axis maximum of 0.
  if (axisMaximum == 0) axisMaximum = 10;
  // Compared with the standard ten lines, not with what an earlier render
  // left: after a small chart, a maximum of 8 or 9 would otherwise get ten
  // lines labelled 0.
  if (axisMaximum < kChartGridLines) {
    gridLineCount = axisMaximum;
    yLabelStep = 1;
  } else {
    gridLineCount = kChartGridLines;
    yLabelStep = axisMaximum / kChartGridLines;
  }
}

void LineChart::DrawAxes(uint16_t colour) {
  const int left = marginLeft;
  const int top = marginTop;
  const int base = top + plotHeight;
  // The x axis and the y axis, two pixels thick.
  m_Image.DrawLine(left - kAxisOverhang, base + 1, imageWidth - marginRight, base + 1, colour);
  m_Image.DrawLine(left - kAxisOverhang, base + 2, imageWidth - marginRight, base + 2, colour);
  m_Image.DrawLine(left, top, left, imageHeight - marginBottom + kAxisOverhang, colour);
  m_Image.DrawLine(left - 1, top, left - 1, imageHeight - marginBottom + kAxisOverhang, colour);
  char text[16];
  if (!xLabels[0].empty()) DrawAlignedText(m_Font, &m_Image, xLabels[0].c_str(), left + 1, base + 5, 2);
  for (int i = 1; i <= xCount; ++i) {
    const int tx = left + i * xStep;
    m_Image.DrawLine(tx, base + 1, tx, base + 6, colour);
    m_Image.DrawLine(tx + 1, base + 1, tx + 1, base + 6, colour);
    // Label i belongs to point i, since both stand at left + i * xStep; the tick at xCount lies
    // one step past the last point and gets no label.
    if (i < xCount && i < kChartMaxPoints) {
      std::snprintf(text, sizeof text, "%d", i + 1);
      DrawAlignedText(m_Font, &m_Image, xLabels[i].empty() ? text : xLabels[i].c_str(), tx + 1, base + 5, 2);
    }
  }
  if (!unitText.empty()) DrawAlignedText(m_Font, &m_Image, unitText.c_str(), left + 6, 0, 0);
  const uint16_t gridColour = GridPixel(axisColour);
  // Grid lines closer than a label's height are labelled one in two (or
  // fewer), so that no two labels overlap.
  const int labelEvery = yStep > 0 ? std::max(1, (kMinLabelPitch + yStep - 1) / yStep) : 1;
  for (int i = 1; i <= gridLineCount; ++i) {
    const int ty = base - i * yStep;
    m_Image.DrawLine(left - kTickLength, ty, left, ty, colour);
    m_Image.DrawLine(left - kTickLength, ty - 1, left, ty - 1, colour);
    m_Image.DrawLine(left + 1, ty, left + plotWidth, ty, gridColour);
    if (i % labelEvery != 0) continue;
    std::snprintf(text, sizeof text, "%d", i * yLabelStep);
    DrawAlignedText(m_Font, &m_Image, text, left - 7, ty - 8, 1);
  }
}

void LineChart::DrawSeries(int series) {
  const uint16_t colour = Pixel(seriesColours[series]);
  const int base = marginTop + plotHeight;
  int previousX = 0, previousY = 0;
  for (int j = 0; j < xCount && j < kChartMaxPoints; ++j) {
    const int px = marginLeft + j * xStep;
    // The product is taken in long long because height times value can exceed an int. With a
    // height of 200 and an axis maximum of 41, the value 20 stands 97 pixels above the base.
    const int py =
        base - static_cast<int>(static_cast<long long>(plotHeight) * points[series][j] / axisMaximum);
    // A segment needs both its ends, so an absent point leaves a gap in the curve; a lone point
    // still shows as its circle.
    if (j > 0 && present[series][j - 1] && present[series][j])
      for (int offset = -1; offset <= 1; ++offset)
        m_Image.DrawLine(previousX, previousY + offset, px, py + offset, colour);
    if (present[series][j]) m_Image.DrawCircle(px, py, kPointRadius, colour);
    previousX = px;
    previousY = py;
  }
}

void LineChart::Render() {
  ComputeRange();
  ScaleAxis();
  plotWidth = imageWidth - marginRight - marginLeft;
  xStep = xCount > 0 ? plotWidth / xCount : 0;
  plotHeight = imageHeight - marginBottom - marginTop;
  yStep = plotHeight / gridLineCount;
  if (m_Image.Empty()) return;
  // The axes and curves are drawn straight onto the background, so it is read again first;
  // otherwise the previous render would stay visible underneath.
  m_Image.ReloadFile();
  DrawAxes(Pixel(axisColour));
  for (int s = 0; s < seriesCount; ++s)
    if (seriesVisible[s]) DrawSeries(s);
}

void LineChart::Draw(KitSurface* target) {
  if (!m_Image.Empty() && target) m_Image.DrawTransparent(target, x, y);
}
