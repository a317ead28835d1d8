/*
 * Runs a drop-down list: a box with an arrow beside it and, while open, a panel of rows between
 * two scroll buttons. HandleMouse turns the mouse state into hover, scrolling and selection, and
 * Draw paints the result. The field scroll is the item index of the first visible row; the methods
 * here that change it or the item count then call UpdateScrollArrows to keep the buttons in step.
 * Load comes first, as it sets the geometry and font and empties the list.
 */
#include "shell/gui/ComboBox.h"

#include <cstdio>

#include "db/QueryText.h"
#include "shell/gui/WidgetPicture.h"

namespace {

// Cell order within a part's picture, counted from 0. The arrow's cells lie side by side, those of
// the scroll buttons one below the other.
enum PartCell { PartNormal = 0, PartHover = 1, PartPressed = 2, PartDisabled = 3 };
constexpr int kShadowOffset = 5;
constexpr int kShadowAlpha = 128;
constexpr int kTextLeft = 5;
constexpr int kIconLeft = 3;
constexpr int kIconTop = 2;
constexpr int kIconTextGap = 7;

void LoadPart(ComboPart* part, KitScreen* screen, const std::string& file, int width, int height) {
  // A part without a file name or with an unreadable picture is marked absent, which keeps Draw
  // from painting it.
  part->present = !file.empty() && LoadWidgetPicture(&part->image, screen, file, KitMemoryAny);
  part->width = width;
  part->height = height;
  part->pressed = part->hover = false;
}

int PartCellOf(const ComboPart& part, bool enabled) {
  if (!enabled) return PartDisabled;
  return part.pressed ? PartPressed : (part.hover ? PartHover : PartNormal);
}

// A press then a release over the part: true on the release.
bool Clicked(ComboPart* part, const MouseState& mouse) {
  if (mouse.Left()) {
    part->pressed = true;
    return false;
  }
  // Callers clear the pressed flag when the mouse is off the part, so a press released elsewhere
  // never gets here as a click.
  const bool clicked = part->pressed;
  part->pressed = false;
  part->hover = true;
  return clicked;
}

}  // namespace

void ComboBox::Load(KitScreen* screen, const std::string& boxImage, int newX, int newY, int newWidth,
                    int newHeight, int newListHeight, const std::string& arrowImage, int arrowWidth,
                    const std::string& scrollUpImage, int scrollUpHeight, const std::string& scrollDownImage,
                    int scrollDownHeight, int rows, const BitmapFont* font) {
  LoadWidgetPicture(&m_Box, screen, boxImage, KitMemoryAny);
  LoadPart(&m_Arrow, screen, arrowImage, arrowWidth, 0);
  // LoadPart was given height 0 because the arrow takes its height from its picture, which is
  // known only now.
  m_Arrow.height = m_Arrow.image.Height();
  m_Arrow.shown = true;
  LoadPart(&m_Up, screen, scrollUpImage, newWidth, scrollUpHeight);
  LoadPart(&m_Down, screen, scrollDownImage, newWidth, scrollDownHeight);
  m_Font = font;
  x = newX;
  y = newY;
  width = newWidth;
  height = newHeight;
  right = x + width;
  bottom = y + height;
  listHeight = newListHeight;
  visibleRows = rows;
  itemCount = 0;
  scroll = 0;
  hoverRow = -1;
  selectedIndex = 0;
  open = false;
  enabled = visible = true;
  rowPressed = rowHoverShown = false;
  UpdateScrollArrows();
}

void ComboBox::LoadWithIcons(KitScreen* screen, const std::string& boxImage, int newX, int newY, int newWidth,
                             int newHeight, int newListHeight, const std::string& arrowImage, int arrowWidth,
                             const std::string& scrollUpImage, int scrollUpHeight,
                             const std::string& scrollDownImage, int scrollDownHeight,
                             const std::string& iconStrip, int iconWidth, int iconHeight, int frameCount,
                             int rows, const BitmapFont* font) {
  // The plain set-up runs first; the icons only add a strip and move the item text to the right.
  Load(screen, boxImage, newX, newY, newWidth, newHeight, newListHeight, arrowImage, arrowWidth,
       scrollUpImage, scrollUpHeight, scrollDownImage, scrollDownHeight, rows, font);
  m_Icons = std::make_unique<FrameStrip>();
  m_Icons->Load(screen, iconStrip, iconWidth, iconHeight, frameCount);
  m_IconWidth = iconWidth;
  m_IconHeight = iconHeight;
  hasIcons = true;
}

void ComboBox::AddItem(const char* text, int value) {
  // Items beyond the limit are dropped without notice.
  if (itemCount >= kComboMaxItems) return;
  // Cuts a long text to kComboItemSize - 1 characters and always terminates it; a null text
  // becomes an empty one.
  std::snprintf(items[itemCount].text, kComboItemSize, "%s", text ? text : "");
  items[itemCount].value = value;
  ++itemCount;
  UpdateScrollArrows();
}

void ComboBox::Clear() {
  itemCount = 0;
  scroll = 0;
  open = false;
  UpdateScrollArrows();
}

// Opening starts at the first row whatever was scrolled before. Closing also forgets hover and
// press, so they do not carry over to the next opening.
void ComboBox::SetOpen(bool flag) {
  open = flag;
  scroll = 0;
  if (!flag) {
    rowPressed = false;
    rowHoverShown = false;
    hoverRow = -1;
  }
  UpdateScrollArrows();
}

void ComboBox::ToggleOpen() { SetOpen(!open); }

void ComboBox::ScrollUp() {
  if (scroll > 0) --scroll;
  UpdateScrollArrows();
}

void ComboBox::ScrollDown() {
  // With 10 items and 4 visible rows scroll stops at 6, where the last item is on the bottom row.
  if (visibleRows + scroll < itemCount) ++scroll;
  UpdateScrollArrows();
}

void ComboBox::UpdateScrollArrows() {
  m_Up.shown = scroll > 0;
  // The first test covers short lists: 3 items in 4 rows would satisfy the second one although
  // there is nothing to scroll.
  m_Down.shown = itemCount > visibleRows && scroll + visibleRows != itemCount;
}

// Returns true while the mouse is over the arrow or, with the list open, over a loaded scroll
// button or the rows. A disabled box ignores the mouse.
bool ComboBox::HandleMouse(const MouseState& mouse) {
  if (!enabled) return false;
  bool on = false;
  bool callChange = false;
  // The drop-down arrow beside the box.
  if (PointInRect(mouse.x, mouse.y, right, y, right + m_Arrow.width, y + m_Arrow.height)) {
    on = true;
    if (Clicked(&m_Arrow, mouse)) {
      m_Sound.Play();
      ToggleOpen();
    }
  } else {
    m_Arrow.hover = m_Arrow.pressed = false;
  }
  // Skipped when the arrow took the mouse, so a click that opens the list is not also handled as a
  // click in it.
  if (open && !on) {
    const int listTop = ListTop();
    // Rows begin one pixel below the panel's top edge; Draw uses the same offset, and the two have
    // to stay equal.
    const int rowsTop = listTop + 1;
    if (m_Up.present && PointInRect(mouse.x, mouse.y, x, y + height, right, listTop - 1)) {
      on = true;
      if (Clicked(&m_Up, mouse)) ScrollUp();
    } else {
      m_Up.hover = m_Up.pressed = false;
    }
    if (m_Down.present &&
        PointInRect(mouse.x, mouse.y, x, ListBottom(), right, ListBottom() + m_Down.height)) {
      on = true;
      if (Clicked(&m_Down, mouse)) ScrollDown();
    } else {
      m_Down.hover = m_Down.pressed = false;
    }
    // The height test protects the division that finds the row.
    if (!on && height > 0 &&
        PointInRect(mouse.x, mouse.y, x, rowsTop, right, rowsTop + visibleRows * height - 1)) {
      on = true;
      // With rows from y = 100, height 16 and scroll 2, a mouse at y = 135 gives 35 / 16 = 2, so
      // item 4.
      hoverRow = (mouse.y - rowsTop) / height + scroll;
      // The row area may be larger than the list: below the last item nothing is highlighted, and
      // a release there just closes the list.
      rowHoverShown = hoverRow < itemCount;
      if (mouse.Left()) {
        rowPressed = true;
      } else if (rowPressed) {
        rowPressed = false;
        // Choosing the current item again closes the list without sound or callback.
        if (hoverRow < itemCount && hoverRow != selectedIndex) {
          selectedIndex = hoverRow;
          GetClickSoundSet()->PlayClick();
          callChange = true;
        }
        // Resets hoverRow and scroll, so the selection has to be taken before this.
        SetOpen(false);
      }
    } else if (!on) {
      rowHoverShown = false;
      hoverRow = -1;
    }
    // The press survives while the button is held outside, so dragging back onto a row and
    // releasing still chooses it; releasing outside cancels it.
    if (!mouse.Left() && !on) rowPressed = false;
  }
  // Last: the callback may refill or clear this very layer.
  if (callChange) callback();
  return on;
}

// Serves both the closed box and the rows of the list, so the two look alike.
void ComboBox::DrawItem(KitSurface* target, int index, int left, int top) const {
  const ComboItem& item = items[index];
  int textLeft = left + kTextLeft;
  if (hasIcons && m_Icons) {
    // With icons, the item's value doubles as the frame number in the strip.
    m_Icons->DrawFrame(target, item.value, left + kIconLeft, top + kIconTop);
    textLeft = left + m_IconWidth + kIconTextGap;
  }
  DrawAlignedText(m_Font, target, item.text, textLeft, top + height - 16, TextAlignLeft);
}

void ComboBox::Draw(KitSurface* target) {
  if (!target) return;
  // The box picture holds the closed box in its top part and the list panel, listHeight tall,
  // right below it.
  const KitRect boxSrc{0, 0, width, height};
  m_Box.DrawTransparent(target, x, y, &boxSrc);
  if (m_Arrow.present) {
    const int cell = PartCellOf(m_Arrow, enabled);
    const KitRect src{cell * m_Arrow.width, 0, (cell + 1) * m_Arrow.width, m_Arrow.height};
    m_Arrow.image.DrawTransparent(target, right, y, &src);
  }
  // Clear leaves selectedIndex alone, so it can lie past the end; the box then stays without text.
  if (selectedIndex >= 0 && selectedIndex < itemCount) DrawItem(target, selectedIndex, x, y);
  if (!open) return;
  const auto drawScrollPart = [&](const ComboPart& part, int top) {
    if (!part.present) return;
    // The shown flag stands in for enabled: a button with nothing to scroll to is painted in its
    // disabled cell, not hidden.
    const int cell = PartCellOf(part, part.shown);
    const KitRect src{0, cell * part.height, part.width, (cell + 1) * part.height};
    part.image.DrawTransparent(target, x, top, &src);
  };
  drawScrollPart(m_Up, y + height);
  const int listTop = ListTop();
  const KitRect listSrc{0, height, width, height + listHeight};
  // Drawn before the panel, which covers the shadow except for the strip that sticks out to the
  // right and below.
  m_Box.DrawShadow(target, x + kShadowOffset, listTop + kShadowOffset, &listSrc, kShadowAlpha);
  m_Box.DrawTransparent(target, x, listTop, &listSrc);
  const int rowsTop = listTop + 1;
  // hoverRow is an item index, so it is checked against the visible range and made relative to
  // scroll. The bar is painted before the items so that their text stays on top.
  if (rowHoverShown && hoverRow >= scroll && hoverRow < scroll + visibleRows) {
    const int top = rowsTop + (hoverRow - scroll) * height;
    target->FillRect(x + 1, top, right - 1, top + height, static_cast<uint16_t>(RgbToPixel(0, 0, 60)));
  }
  for (int i = 0; i < visibleRows && scroll + i < itemCount; ++i)
    DrawItem(target, scroll + i, x, rowsTop + i * height);
  drawScrollPart(m_Down, ListBottom());
}
