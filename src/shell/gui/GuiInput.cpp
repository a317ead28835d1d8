// The input pass of a layer: timers, keyboard, then the mouse offered to the
// kinds in a fixed order (not by what is drawn on top).
#include "shell/HeaderBar.h"
#include "shell/gui/GuiContainer.h"

namespace {

enum LastMouse { LastMouseNone = 0, LastMouseLeft = 1, LastMouseRight = 2 };

constexpr int kCharTab = 9;
constexpr int kCharEnter = 13;

}  // namespace

// The generation taken here is compared after each step that can run a callback, before another
// widget is touched. Every exit goes through EndPass, so the next pass knows this one's button and
// position.
int GuiContainer::HandleInput(KitSurface*, const MouseState& input, int lastChar, int tooltips) {
  const unsigned generation = m_Generation;
  // With the left button down the right one counts as up for the whole pass.
  MouseState mouse = input;
  mouse.buttons = input.Left() ? 0x1 : (input.Right() ? 0x100 : 0);
  const bool anyButton = mouse.buttons != 0;

  // A timer that changed the layer also keeps the key from being handled, because the focused
  // field may be gone.
  if (!TickTimers(generation) || !HandleKeyboard(lastChar, generation)) {
    EndPass(mouse);
    return 1;
  }

  bool comboTook = false;
  // While a drag is on, the mouse is withheld from the other kinds, so dragging across a combo box
  // does not reach it.
  if (!m_SliderCapture) {
    for (ComboBox* c = m_ComboBoxes.First(); c; c = m_ComboBoxes.Next(c)) {
      const bool took = c->visible && c->HandleMouse(mouse);
      if (m_Generation != generation) {
        EndPass(mouse);
        return 1;
      }
      if (took) {
        m_ComboBoxes.SetCurrent(c);
        comboTook = true;
      }
    }
  }
  // A press that no combo box took closes every open list; without a press this line leaves them
  // as they are.
  if ((!comboTook || m_SliderCapture) && anyButton)
    for (ComboBox* c = m_ComboBoxes.First(); c; c = m_ComboBoxes.Next(c)) c->SetOpen(false);

  bool listTook = false;
  bool spinnerTook = false;
  bool gridTook = false;
  // Every usable list box is offered the mouse, whereas the grids stop at the first one that takes
  // it.
  if (!m_SliderCapture && !comboTook) {
    for (ListBox* l = m_ListBoxes.First(); l; l = m_ListBoxes.Next(l)) {
      if (!l->visible || !l->enabled) continue;
      const bool took = l->HandleMouse(mouse);
      if (m_Generation != generation) {
        EndPass(mouse);
        return 1;
      }
      listTook = listTook || took;
    }
    if (!HandleSpinners(mouse, &spinnerTook, generation)) {
      EndPass(mouse);
      return 1;
    }
    for (Grid* g = m_Grids.First(); g; g = m_Grids.Next(g)) {
      if (!g->visible) continue;
      const bool took = g->HandleMouse(mouse);
      if (m_Generation != generation) {
        EndPass(mouse);
        return 1;
      }
      if (took) {
        gridTook = true;
        break;
      }
    }
  }

  bool textTook = false;
  if (!m_SliderCapture) HandleTextFields(mouse, &textTook);

  bool sliderTook = false;
  // Runs even when a combo box took the mouse or a drag is on, since this step also follows the
  // drag and drops old hover marks.
  if (!HandleSliders(mouse, comboTook, &sliderTook, generation)) {
    EndPass(mouse);
    return 1;
  }

  bool buttonTook = false;
  bool checkTook = false;
  // The capture is read again because the slider step may have begun or ended a drag: one begun in
  // this pass already shuts out buttons and check boxes.
  if (!comboTook && !m_SliderCapture) {
    if (!HandleButtons(mouse, tooltips, &buttonTook, generation) ||
        !HandleCheckBoxes(mouse, &checkTook, generation)) {
      EndPass(mouse);
      return 1;
    }
  }

  const bool took =
      comboTook || listTook || spinnerTook || gridTook || textTook || sliderTook || buttonTook || checkTook;
  if (!took && tooltips) ShowStatusText("");
  EndPass(mouse);
  return took ? 1 : 0;
}

// Has to come last, as the handlers compare the mouse with the previous pass's values. On a
// release the buttons are already up, so only m_LastMouseState still tells a left click from a
// right one.
void GuiContainer::EndPass(const MouseState& mouse) {
  m_LastMouseState = mouse.Left() ? LastMouseLeft : (mouse.Right() ? LastMouseRight : LastMouseNone);
  m_LastMouseX = mouse.x;
}

bool GuiContainer::TickTimers(unsigned generation) {
  // The generation is compared before Next reads from a timer that its own callback may have
  // deleted.
  for (IntervalTimer* t = m_Timers.First(); t; t = m_Timers.Next(t))
    if (t->Tick() && m_Generation != generation) return false;
  return true;
}

bool GuiContainer::HandleKeyboard(int lastChar, unsigned generation) {
  TextField* focused = m_TextFields.Current();
  if (!focused || lastChar == 0) return true;
  if (lastChar == kCharTab) {
    // The old field loses focus before the next gains it: with a single text field both are the
    // same, and the reverse order would leave it unfocused.
    focused->armed = false;
    focused->focused = false;
    TextField* following = m_TextFields.Next(focused);
    if (!following) following = m_TextFields.First();
    following->armed = false;
    following->focused = true;
    m_TextFields.SetCurrent(following);
  } else if (lastChar == kCharEnter) {
    // Focus is given up before the callback, which may clear the fields; the field is not used
    // after it.
    focused->armed = false;
    focused->focused = false;
    m_TextFields.SetCurrent(nullptr);
    focused->callback();
  } else {
    const std::string before = focused->text;
    focused->HandleKey(lastChar);
    if (focused->text != before) focused->changed();
  }
  return m_Generation == generation;
}

bool GuiContainer::HandleSpinners(const MouseState& mouse, bool* took, unsigned generation) {
  Spinner* taken = nullptr;
  for (Spinner* s = m_Spinners.First(); s; s = m_Spinners.Next(s)) {
    if (!s->visible || !s->enabled) continue;
    const bool onArrow = s->HandleMouse(mouse);
    if (m_Generation != generation) return false;
    if (onArrow) {
      taken = s;
      break;
    }
  }
  Spinner* current = m_Spinners.Current();
  if (taken) {
    if (current && current != taken) {
      current->held = false;
      current->ResetArrows();
    }
    m_Spinners.SetCurrent(taken);
    *took = true;
  } else if (current) {
    // The mouse left a spinner: it reports its value if an arrow was held.
    const bool wasHeld = current->held;
    // The marks are reset before the callback because it may delete this spinner; wasHeld keeps
    // the one fact still needed.
    current->ResetArrows();
    current->held = false;
    m_Spinners.SetCurrent(nullptr);
    if (wasHeld) {
      current->callback();
      if (m_Generation != generation) return false;
    }
  }
  return true;
}

// Left down inside a field arms it; a later pass with the button up and the mouse still inside
// moves the focus. Leaving the field in between disarms it. A click outside the fields leaves the
// focus where it was.
void GuiContainer::HandleTextFields(const MouseState& mouse, bool* took) {
  // Focus moves on the release of a click inside a field.
  for (TextField* f = m_TextFields.First(); f; f = m_TextFields.Next(f)) {
    if (!f->visible || !f->enabled) continue;
    if (!PointInRect(mouse.x, mouse.y, f->left, f->top, f->right, f->bottom)) {
      f->armed = false;
      continue;
    }
    if (mouse.Left()) {
      f->armed = true;
      continue;
    }
    *took = true;
    if (f->armed && !f->focused) {
      if (TextField* old = m_TextFields.Current()) {
        old->armed = false;
        old->focused = false;
      }
      f->armed = false;
      f->focused = true;
      m_TextFields.SetCurrent(f);
    }
  }
}

// Pressed() holds the slider under the mouse and Current() the dragged one, unlike the buttons,
// where Current() is the hovered one. A drag takes two passes to begin: the first marks the thumb
// as hovered, a later one with the left button down starts the drag and the capture.
bool GuiContainer::HandleSliders(const MouseState& mouse, bool comboTook, bool* took, unsigned generation) {
  if (!m_SliderCapture) {
    for (Slider* s = m_Sliders.First(); s; s = m_Sliders.Next(s)) {
      if (!s->visible || !s->enabled) continue;
      const KitRect thumb = s->ThumbRect();
      if (!PointInRect(mouse.x, mouse.y, thumb.left, thumb.top, thumb.right, thumb.bottom)) continue;
      Slider* hovered = m_Sliders.Pressed();
      Slider* dragged = m_Sliders.Current();
      if (s != hovered) {
        if (hovered) {
          hovered->HoverLeave();
          if (hovered == dragged) {
            hovered->EndDrag();
            m_Sliders.SetCurrent(nullptr);
          }
        }
        m_Sliders.SetPressed(s);
        s->HoverEnter();
      } else if (dragged && !mouse.Left()) {
        dragged->EndDrag();
        m_Sliders.SetCurrent(nullptr);
        m_SliderCapture = false;
      } else if (!dragged && mouse.Left()) {
        m_Sliders.SetCurrent(s);
        s->BeginDrag();
        m_SliderCapture = true;
      }
      *took = true;
      break;
    }
  }
  if (m_SliderCapture) {
    Slider* dragged = m_Sliders.Current();
    if (mouse.Left()) {
      // The thumb is not hit-tested during a drag, so the mouse may leave the slider. A mouse that
      // kept its x sets no value.
      if (dragged && mouse.x != m_LastMouseX) dragged->SetValueFromX(mouse.x);
      *took = true;
    } else {
      // The drag ends: the slider reports its value once.
      m_SliderCapture = false;
      m_Sliders.SetCurrent(nullptr);
      m_Sliders.SetPressed(nullptr);
      if (dragged) {
        dragged->HoverLeave();
        if (m_LastMouseState == LastMouseLeft) {
          dragged->callback();
          if (m_Generation != generation) return false;
        }
      }
    }
  }
  if (!*took || comboTook) {
    if (Slider* dragged = m_Sliders.Current()) dragged->HoverLeave();
    if (Slider* hovered = m_Sliders.Pressed()) hovered->HoverLeave();
    m_Sliders.SetCurrent(nullptr);
    m_Sliders.SetPressed(nullptr);
  }
  return true;
}

// The first usable button in insertion order under the mouse gets it. Pass 1, the mouse arrives:
// hover. Pass 2, left down: Press and CallHeld. Pass 3, still down: CallHeld again. Pass 4, up:
// Release, then CallLeftClick, as the previous pass stored 1.
bool GuiContainer::HandleButtons(const MouseState& mouse, int tooltips, bool* took, unsigned generation) {
  Button* hovered = m_Buttons.Current();
  Button* held = m_Buttons.Pressed();
  Button* b = m_Buttons.First();
  for (; b; b = m_Buttons.Next(b))
    if (b->enabled && b->visible &&
        PointInRect(mouse.x, mouse.y, b->hitLeft, b->hitTop, b->hitRight, b->hitBottom))
      break;
  if (!b) {
    // Sliding off the buttons cancels a press: with Pressed() empty, a later release clicks
    // nothing.
    if (held) held->HoverLeave();
    if (hovered) hovered->HoverLeave();
    m_Buttons.SetCurrent(nullptr);
    m_Buttons.SetPressed(nullptr);
    return true;
  }
  *took = true;
  const bool anyButton = mouse.Left() || mouse.Right();
  if (b != hovered) {
    if (tooltips) ShowStatusText(b->tooltip);
    b->CallHover();
    // Checked before hovered is used, since the hover callback may have deleted it.
    if (m_Generation != generation) return false;
    if (hovered) {
      hovered->HoverLeave();
      if (hovered == held) {
        hovered->Release();
        m_Buttons.SetPressed(nullptr);
      }
    }
    b->HoverEnter();
    m_Buttons.SetCurrent(b);
  } else if (held) {
    if (anyButton) {
      b->CallHeld();
    } else {
      // A click fires on release, over the button that was pressed.
      b->Release();
      // The press is ended before the click runs, because the click may delete b.
      m_Buttons.SetPressed(nullptr);
      if (m_LastMouseState == LastMouseLeft)
        b->CallLeftClick();
      else if (m_LastMouseState == LastMouseRight)
        b->CallRightClick();
    }
  } else if (anyButton) {
    m_Buttons.SetPressed(b);
    b->Press();
    b->CallHeld();
  }
  return m_Generation == generation;
}

// Works like the buttons, but only the left button counts and hovering calls nothing back.
bool GuiContainer::HandleCheckBoxes(const MouseState& mouse, bool* took, unsigned generation) {
  CheckBox* hovered = m_CheckBoxes.Current();
  CheckBox* pressed = m_CheckBoxes.Pressed();
  CheckBox* c = m_CheckBoxes.First();
  for (; c; c = m_CheckBoxes.Next(c))
    if (c->visible && c->enabled && PointInRect(mouse.x, mouse.y, c->x, c->y, c->right, c->bottom)) break;
  if (!c) {
    if (pressed) pressed->pressed = false;
    if (hovered) hovered->hover = false;
    m_CheckBoxes.SetCurrent(nullptr);
    m_CheckBoxes.SetPressed(nullptr);
    return true;
  }
  *took = true;
  if (c != hovered) {
    if (hovered) {
      hovered->hover = false;
      if (hovered == pressed) {
        hovered->pressed = false;
        m_CheckBoxes.SetPressed(nullptr);
      }
    }
    c->hover = true;
    m_CheckBoxes.SetCurrent(c);
  } else if (c->pressed) {
    if (!mouse.Left()) {
      c->pressed = false;
      m_CheckBoxes.SetPressed(nullptr);
      if (m_LastMouseState == LastMouseLeft) {
        // The state flips first so that the callback reads the new value; the sound precedes the
        // callback, which may delete the check box.
        c->checked = !c->checked;
        c->clickSound.PlayToggle();
        if (c->callCallback) c->callback();
      }
    }
  } else if (mouse.Left()) {
    c->pressed = true;
    m_CheckBoxes.SetPressed(c);
  }
  return m_Generation == generation;
}
