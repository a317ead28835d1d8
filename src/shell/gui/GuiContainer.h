#pragma once
#include "shell/gui/Button.h"
#include "shell/gui/ButtonTemplate.h"
#include "shell/gui/CheckBox.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/Grid.h"
#include "shell/gui/IconStrip.h"
#include "shell/gui/ImageWidget.h"
#include "shell/gui/IntervalTimer.h"
#include "shell/gui/Label.h"
#include "shell/gui/LineChart.h"
#include "shell/gui/ListBox.h"
#include "shell/gui/ScrollPlane.h"
#include "shell/gui/Skin.h"
#include "shell/gui/Slider.h"
#include "shell/gui/Spinner.h"
#include "shell/gui/TextField.h"
#include "shell/gui/ValueBars.h"
#include "shell/gui/Widget.h"

using ButtonList = WidgetList<Button>;
using LabelList = WidgetList<Label>;
using ImageWidgetList = WidgetList<ImageWidget>;
using ComboBoxList = WidgetList<ComboBox>;
using SliderList = WidgetList<Slider>;
using TextFieldList = WidgetList<TextField>;
using CheckBoxList = WidgetList<CheckBox>;
using IntervalTimerList = WidgetList<IntervalTimer>;
using GridList = WidgetList<Grid>;
using SpinnerList = WidgetList<Spinner>;
using ListBoxList = WidgetList<ListBox>;
using IconStripList = WidgetList<IconStrip>;
using ValueBarsList = WidgetList<ValueBars>;
using ButtonTemplateList = WidgetList<ButtonTemplate>;
using ScrollPlaneList = WidgetList<ScrollPlane>;
using LineChartList = WidgetList<LineChart>;
using SkinList = WidgetList<Skin>;

// A layer: the widgets of a screen, overlay, toolbar or header, one list per
// kind. It owns its widgets, runs one input pass per frame over them and draws
// them in a fixed order of kinds. A widget's id is its 1-based insertion number
// within its kind's list.
//
// Callbacks run inside the input pass and may clear or refill this very layer.
// Every add and clear moves the layer's generation on; a pass that sees the
// generation change under a callback stops at once (result 1) and touches no
// widget again, since the widgets it was walking may be gone.
class GuiContainer {
 public:
  GuiContainer() = default;
  GuiContainer(const GuiContainer&) = delete;
  GuiContainer& operator=(const GuiContainer&) = delete;
  ~GuiContainer() { ClearAll(); }

  // Only active layers get an input pass; new layers are inactive.
  void Activate(bool active) { m_Active = active; }
  bool Active() const { return m_Active; }
  unsigned Generation() const { return m_Generation; }

  // One input pass; 1 when some widget took the mouse. The tooltip flag lets
  // the buttons show their tooltip in the status line (screen layer only).
  int HandleInput(KitSurface* target, const MouseState& mouse, int lastChar, int tooltips);
  void Draw(KitSurface* target) const;
  void ClearAll();

  void AddButton(Button* w) { Add(m_Buttons, w); }
  void AddLabel(Label* w) { Add(m_Labels, w); }
  void AddImage(ImageWidget* w) { Add(m_Images, w); }
  void AddComboBox(ComboBox* w) { Add(m_ComboBoxes, w); }
  void AddSlider(Slider* w) { Add(m_Sliders, w); }
  void AddTextField(TextField* w) { Add(m_TextFields, w); }
  void AddCheckBox(CheckBox* w) { Add(m_CheckBoxes, w); }
  void AddTimer(IntervalTimer* w) { Add(m_Timers, w); }
  void AddGrid(Grid* w) { Add(m_Grids, w); }
  void AddSpinner(Spinner* w) { Add(m_Spinners, w); }
  void AddListBox(ListBox* w) { Add(m_ListBoxes, w); }
  void AddIconStrip(IconStrip* w) { Add(m_IconStrips, w); }
  void AddValueBars(ValueBars* w) { Add(m_ValueBars, w); }
  void AddButtonTemplate(ButtonTemplate* w) { Add(m_ButtonTemplates, w); }
  void AddScrollPlane(ScrollPlane* w) { Add(m_ScrollPlanes, w); }
  void AddChart(LineChart* w) { Add(m_Charts, w); }
  void AddSkin(Skin* w) { Add(m_Skins, w); }

  void ClearButtons() { Clear(m_Buttons); }
  void ClearLabels() { Clear(m_Labels); }
  void ClearImages() { Clear(m_Images); }
  void ClearComboBoxes() { Clear(m_ComboBoxes); }
  void ClearSliders();
  void ClearTextFields() { Clear(m_TextFields); }
  void ClearCheckBoxes() { Clear(m_CheckBoxes); }
  void ClearTimers() { Clear(m_Timers); }
  void ClearGrids() { Clear(m_Grids); }
  void ClearSpinners() { Clear(m_Spinners); }
  void ClearListBoxes() { Clear(m_ListBoxes); }
  void ClearIconStrips() { Clear(m_IconStrips); }
  void ClearValueBars() { Clear(m_ValueBars); }
  void ClearButtonTemplates() { Clear(m_ButtonTemplates); }
  void ClearScrollPlanes() { Clear(m_ScrollPlanes); }
  void ClearCharts() { Clear(m_Charts); }
  void ClearSkins() { Clear(m_Skins); }

  Button* FindButton(int id) const { return m_Buttons.Find(id); }
  Label* FindLabel(int id) const { return m_Labels.Find(id); }
  ImageWidget* FindImage(int id) const { return m_Images.Find(id); }
  ComboBox* FindComboBox(int id) const { return m_ComboBoxes.Find(id); }
  Slider* FindSlider(int id) const { return m_Sliders.Find(id); }
  TextField* FindTextField(int id) const { return m_TextFields.Find(id); }
  CheckBox* FindCheckBox(int id) const { return m_CheckBoxes.Find(id); }
  IntervalTimer* FindTimer(int id) const { return m_Timers.Find(id); }
  Grid* FindGrid(int id) const { return m_Grids.Find(id); }
  Spinner* FindSpinner(int id) const { return m_Spinners.Find(id); }
  ListBox* FindListBox(int id) const { return m_ListBoxes.Find(id); }
  IconStrip* FindIconStrip(int id) const { return m_IconStrips.Find(id); }
  ValueBars* FindValueBars(int id) const { return m_ValueBars.Find(id); }
  ScrollPlane* FindScrollPlane(int id) const { return m_ScrollPlanes.Find(id); }
  LineChart* FindChart(int id) const { return m_Charts.Find(id); }

  // The kinds' lists, for code that walks a kind (the text fields' focus, tests).
  const ButtonList& Buttons() const { return m_Buttons; }
  const TextFieldList& TextFields() const { return m_TextFields; }
  const SliderList& Sliders() const { return m_Sliders; }
  bool SliderCapture() const { return m_SliderCapture; }

 private:
  template <class T>
  void Add(WidgetList<T>& list, T* widget) {
    list.Append(widget);
    ++m_Generation;
  }
  template <class T>
  void Clear(WidgetList<T>& list) {
    list.Clear();
    ++m_Generation;
  }

  // Input pass steps; each returns false when a callback changed the layer.
  bool TickTimers(unsigned generation);
  bool HandleKeyboard(int lastChar, unsigned generation);
  bool HandleSpinners(const MouseState& mouse, bool* took, unsigned generation);
  void HandleTextFields(const MouseState& mouse, bool* took);
  bool HandleSliders(const MouseState& mouse, bool comboTook, bool* took, unsigned generation);
  bool HandleButtons(const MouseState& mouse, int tooltips, bool* took, unsigned generation);
  bool HandleCheckBoxes(const MouseState& mouse, bool* took, unsigned generation);
  void EndPass(const MouseState& mouse);

  bool m_Active = false;
  int m_LastMouseState = 0;  // 0 none, 1 left, 2 right, as the previous pass saw it
  int m_LastMouseX = 0;
  bool m_SliderCapture = false;
  unsigned m_Generation = 0;

  ButtonList m_Buttons;
  LabelList m_Labels;
  ImageWidgetList m_Images;
  ComboBoxList m_ComboBoxes;
  SliderList m_Sliders;
  TextFieldList m_TextFields;
  CheckBoxList m_CheckBoxes;
  IntervalTimerList m_Timers;
  GridList m_Grids;
  SpinnerList m_Spinners;
  ListBoxList m_ListBoxes;
  IconStripList m_IconStrips;
  ValueBarsList m_ValueBars;
  ButtonTemplateList m_ButtonTemplates;
  ScrollPlaneList m_ScrollPlanes;
  LineChartList m_Charts;
  SkinList m_Skins;
};
