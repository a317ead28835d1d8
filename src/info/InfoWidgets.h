#pragma once
// Small builders of the info screens' widgets, each added to the screen layer.
#include <string>

#include "shell/gui/Widget.h"

class BitmapFont;
class Button;
class ButtonTemplate;
class IconStrip;
class Label;

Label* AddScreenLabel(int x, int y, const char* text, const BitmapFont* font, int alignment = 0);
// A button of its own strip with `frames` static frames.
Button* AddScreenButton(const char* file, int cellWidth, int cellHeight, int frames, int x, int y, int value,
                        WidgetValueCallback click, const char* tooltip);
// A button on a template's picture, stamped with the value.
Button* AddTemplateButton(ButtonTemplate* model, int cellWidth, int cellHeight, int frames, int x, int y,
                          int value, const char* tooltip);
// A template on a picture, with its click callback.
ButtonTemplate* AddButtonTemplate(const char* file, WidgetValueCallback click);
// The manager markers: one hidden icon per human manager, frame = his slot.
IconStrip* AddManagerMarkers();
// Hides every marker, then shows the markers of the managers of `club` at (x, y).
void ShowManagerMarkers(IconStrip* markers, int club, int x, int y);
// Sets the label's text or empties it.
void SetLabel(int id, const std::string& text);
void ShowLabel(int id, bool shown);
void ShowButton(int id, bool shown);
void EnableButton(int id, bool enabled);
