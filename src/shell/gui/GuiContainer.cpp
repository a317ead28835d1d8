#include "shell/gui/GuiContainer.h"

void GuiContainer::Draw(KitSurface* target) const {
  // Labels lie above every kind but the combo boxes, whose open lists cover everything.
  m_Images.DrawAll(target);
  m_Sliders.DrawAll(target);
  m_TextFields.DrawAll(target);
  m_CheckBoxes.DrawAll(target);
  m_Grids.DrawAll(target);
  m_ListBoxes.DrawAll(target);
  m_Buttons.DrawAll(target);
  m_IconStrips.DrawAll(target);
  m_ValueBars.DrawAll(target);
  m_Spinners.DrawAll(target);
  m_ScrollPlanes.DrawAll(target);
  m_Charts.DrawAll(target);
  m_Labels.DrawAll(target);
  m_ComboBoxes.DrawAll(target);
}

void GuiContainer::ClearAll() {
  // Templates and skins go after the widgets that share their images.
  ClearButtons();
  ClearCheckBoxes();
  ClearComboBoxes();
  ClearGrids();
  ClearImages();
  ClearLabels();
  ClearSliders();
  ClearTextFields();
  ClearTimers();
  ClearSpinners();
  ClearListBoxes();
  ClearIconStrips();
  ClearValueBars();
  ClearButtonTemplates();
  ClearScrollPlanes();
  ClearCharts();
  ClearSkins();
}

void GuiContainer::ClearSliders() {
  // A drag cannot outlive the slider it moves.
  m_SliderCapture = false;
  Clear(m_Sliders);
}
