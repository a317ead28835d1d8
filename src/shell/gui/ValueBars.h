#pragma once
#include "platform/KitSurface.h"
#include "shell/gui/Widget.h"

class KitScreen;

constexpr int kValueBarsMax = 30;

// Up to 30 horizontal bars whose lengths show values: a bar is the left part
// of the bar image, bar width x value / (maximum - minimum) pixels long.
// Callers pass the value minus the minimum and change values directly. It
// takes no mouse input.
class ValueBars : public Widget {
 public:
  bool visible = true;
  bool barVisible[kValueBarsMax] = {};
  int values[kValueBarsMax] = {};
  int barWidth = 0, barHeight = 0;
  int count = 0;
  int minimum = 0, maximum = 0;
  int barX[kValueBarsMax] = {};
  int barY[kValueBarsMax] = {};

  void Load(KitScreen* screen, const std::string& barImage, int barWidth, int barHeight, int minimum,
            int maximum);
  // At most 30 bars; further calls are ignored.
  void AddBar(int x, int y, bool shown, int value);
  void SetBarPosition(int index, int x, int y);
  // The drawn length of a bar: 0 for a negative value or an empty range.
  int BarLength(int index) const;

  virtual void Draw(KitSurface* target);

 private:
  KitSurface m_Image;
};
