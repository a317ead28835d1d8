/*
 * Supplies do-nothing callbacks and an edge-inclusive point-in-rectangle test for the widgets.
 */
#include "shell/gui/Widget.h"

void NoAction() {}

void NoAction(int) {}

bool PointInRect(int x, int y, int left, int top, int right, int bottom) {
  return left <= x && x <= right && top <= y && y <= bottom;
}
