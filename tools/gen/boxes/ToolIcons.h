#pragma once
#include "common/ImageWriter.h"

// The icons of the toolbar's eight menu buttons, drawn in one colour into a
// 40 x 40 cell whose top-left corner is at (x, y); cut-outs take the plate colour.
enum class ToolIcon { Calendar, Statistics, Squad, Market, Finances, Management, Options, Help };

void DrawToolIcon(Canvas* canvas, ToolIcon icon, float x, float y, Rgb colour, Rgb plate);
