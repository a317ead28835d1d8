/*
 * Builds the widgets of a screen and changes them afterwards. Each builder creates one object,
 * gives it its text or picture and adds it to g_ScreenLayer, then returns the pointer for further
 * set-up. The setters work from an id instead and look the widget up in that same layer, so they
 * take effect only after it has been added. A button template has to be loaded before buttons can
 * be put on its picture.
 */
#include "info/InfoWidgets.h"

#include "setup/SetupGlobals.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/GuiContainer.h"

namespace {
constexpr int kMarkerSize = 16;
constexpr char kMarkerFile[] = "Graphics/Loghi/UtentiSmallBlue.rvk";
}  // namespace

Label* AddScreenLabel(int x, int y, const char* text, const BitmapFont* font, int alignment) {
  auto* label = new Label;
  label->Init(x, y, text, font);
  label->SetAlignment(alignment);
  g_ScreenLayer->AddLabel(label);
  return label;
}

Button* AddScreenButton(const char* file, int cellWidth, int cellHeight, int frames, int x, int y, int value,
                        WidgetValueCallback click, const char* tooltip) {
  auto* button = new Button;
  button->Load(g_Screen, file, cellWidth, cellHeight, frames, frames, 0);
  button->userValue = value;
  button->onLeftClickValue = click;
  button->tooltip = tooltip;
  button->Move(x, y);
  g_ScreenLayer->AddButton(button);
  return button;
}

// The picture comes from the model through InitShared, where AddScreenButton loads a file of its
// own.
Button* AddTemplateButton(ButtonTemplate* model, int cellWidth, int cellHeight, int frames, int x, int y,
                          int value, const char* tooltip) {
  auto* button = new Button;
  button->InitShared(model->Image(), cellWidth, cellHeight, frames, frames, 0);
  model->Stamp(button, value);
  button->tooltip = tooltip;
  button->Move(x, y);
  g_ScreenLayer->AddButton(button);
  return button;
}

ButtonTemplate* AddButtonTemplate(const char* file, WidgetValueCallback click) {
  auto* model = new ButtonTemplate;
  model->Load(g_Screen, file);
  model->onLeftClick = click;
  g_ScreenLayer->AddButtonTemplate(model);
  return model;
}

IconStrip* AddManagerMarkers() {
  auto* markers = new IconStrip;
  markers->Load(g_Screen, kMarkerFile, kMarkerSize, kMarkerSize, 4);
  // Managers count from 1 and icons from 0, so manager k gets icon k - 1 with frame k.
  for (int k = 1; k <= g_NumManagers && k <= kMaxManagers; ++k) markers->AddIcon(0, 0, k, false);
  g_ScreenLayer->AddIconStrip(markers);
  return markers;
}

// Relies on that numbering: g_ManagerTeam[k] decides about icon k - 1. Two managers of one club
// get the same position.
void ShowManagerMarkers(IconStrip* markers, int club, int x, int y) {
  if (club <= 0) return;
  for (int k = 1; k <= markers->iconCount; ++k) {
    if (g_ManagerTeam[k] != club) continue;
    markers->SetIconPosition(k - 1, x, y);
    markers->iconVisible[k - 1] = true;
  }
}

// An id without a label is passed over silently, as in the setters below.
void SetLabel(int id, const std::string& text) {
  if (Label* label = g_ScreenLayer->FindLabel(id)) label->text = text;
}

void ShowLabel(int id, bool shown) {
  if (Label* label = g_ScreenLayer->FindLabel(id)) label->visible = shown;
}

void ShowButton(int id, bool shown) {
  if (Button* button = g_ScreenLayer->FindButton(id)) button->visible = shown;
}

void EnableButton(int id, bool enabled) {
  if (Button* button = g_ScreenLayer->FindButton(id)) button->enabled = enabled;
}
