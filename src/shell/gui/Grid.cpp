// The grid's cells, columns, scrolling and mouse input.
#include "shell/gui/Grid.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/KitClock.h"
#include "shell/gui/WidgetPicture.h"

namespace {

// Both periods are in KitTicks units. A press steps at once and counts as step 1; four repeats at
// the slow period bring the count to 5, and from then on the fast period applies.
constexpr int kInitialRepeatPeriod = 150;
constexpr int kFastRepeatPeriod = 25;
constexpr int kStepsBeforeFastRepeat = 5;
// The arrows and the track lie 2 pixels outside the grid; the track runs 15 pixels wide.
constexpr int kScrollGap = 2;

}  // namespace

Grid::Grid() = default;
Grid::~Grid() = default;

// Storage grows on demand, one block of 20 x 200 bytes per row. The vector holds only pointers to
// these blocks, so growing it leaves buffers handed out earlier valid. A text must fit in 199
// characters plus its terminator.
char* Grid::Cell(int row, int column) {
  if (row < 0 || row >= kGridMaxRows || column < 0 || column >= kGridMaxColumns) return nullptr;
  if (static_cast<int>(m_Cells.size()) <= row) m_Cells.resize(row + 1);
  if (!m_Cells[row]) m_Cells[row] = std::make_unique<RowCells>();  // value-initialised: every cell ""
  return (*m_Cells[row])[column].data();
}

// Unlike Cell, this never allocates. Writing row 5 first leaves rows 0 to 4 as null entries, hence
// the test of the row pointer besides the size.
const char* Grid::CellText(int row, int column) const {
  if (row < 0 || row >= static_cast<int>(m_Cells.size()) || column < 0 || column >= kGridMaxColumns ||
      !m_Cells[row])
    return "";
  return (*m_Cells[row])[column].data();
}

// Leading digits are enough: "7 men" gives 7, and an empty cell gives 0.
int Grid::CellInt(int row, int column) const { return std::atoi(CellText(row, column)); }

// Comes first, then AddColumn for each column, then Build. The stored cells are not cleared, only
// rowCount is, so a refill must overwrite every cell it relies on.
void Grid::Load(KitScreen* screen, const std::string& partsImage, const std::string& background, int newX,
                int newY, int visibleWidth, int height, int headerHeight, const BitmapFont* headerFont,
                const BitmapFont* cellFont) {
  LoadWidgetPicture(&m_Parts, screen, partsImage, KitMemoryAny);
  if (!background.empty()) LoadWidgetPicture(&m_Background, screen, background, KitMemoryAny);
  m_HeaderFont = headerFont;
  m_CellFont = cellFont;
  x = newX;
  y = newY;
  m_VisibleWidth = visibleWidth;
  m_Height = height;
  m_HeaderHeight = headerHeight;
  right = x + visibleWidth;
  bottom = y + height;
  enabled = visible = true;
  selectedRow = -1;
  m_ColumnCount = 0;
  m_TotalWidth = 0;
  rowCount = 0;
  verticalScrollBar = true;
  shadingOn = false;
  for (GridArrow& a : m_Arrows) a = GridArrow{};
  // Until Build has made the surfaces again, RedrawRows and Draw return at once.
  m_Built = false;
}

// Widths add up in m_TotalWidth, from which Build sizes both surfaces, so columns belong before
// Build. A 21st column is ignored and a title is cut to 22 characters.
void Grid::AddColumn(int width, int alignment, const char* title) {
  if (m_ColumnCount >= kGridMaxColumns) return;
  GridColumnInfo& c = m_Columns[m_ColumnCount++];
  c.width = width;
  c.alignment = static_cast<uint8_t>(alignment);
  std::snprintf(c.title, sizeof c.title, "%s", title ? title : "");
  m_TotalWidth += width;
}

// Touches neither m_ColumnCount nor m_TotalWidth, and a new title shows only after the next Build,
// the one place that renders the header.
void Grid::SetColumn(int column, const char* title, int width, int alignment) {
  if (column < 0 || column >= kGridMaxColumns) return;
  GridColumnInfo& c = m_Columns[column];
  std::snprintf(c.title, sizeof c.title, "%s", title ? title : "");
  c.width = width;
  c.alignment = static_cast<uint8_t>(alignment);
}

// The source column may be a hidden one past the drawn columns. AddColumn leaves the icon fields
// alone, so the icon can be set before or after it.
void Grid::SetColumnIcon(KitScreen* screen, int column, const std::string& iconStrip, int sourceColumn,
                         int iconWidth, int iconHeight, int frameCount) {
  if (column < 0 || column >= kGridMaxColumns) return;
  GridColumnInfo& c = m_Columns[column];
  c.icon = std::make_unique<FrameStrip>();
  c.icon->Load(screen, iconStrip, iconWidth, iconHeight, frameCount);
  c.iconSourceColumn = sourceColumn;
  c.iconWidth = iconWidth;
  c.iconHeight = iconHeight;
}

void Grid::Build(KitScreen* screen) {
  // At least one pixel each way, so that a grid without columns or row space still asks for a
  // surface of non-zero size.
  const int rowsHeight = std::max(1, m_Height - m_HeaderHeight);
  const int width = std::max(1, m_TotalWidth);
  m_RowsSurface.Create(screen, width, rowsHeight);
  m_RowsSurface.SetColourKey(0);
  m_RowsSurface.Fill(0);
  m_HeaderSurface.Create(screen, width, std::max(1, m_HeaderHeight));
  m_HeaderSurface.SetColourKey(0);
  m_HeaderSurface.Fill(0);
  RenderHeader();
  // Columns totalling 240 pixels in a window of 300 shrink the grid to 240, and the vertical
  // scroll bar moves in with the new right edge. In a window of 200 the width stays and horizontal
  // scrolling is switched on below.
  m_VisibleWidth = std::min(m_VisibleWidth, m_TotalWidth);
  right = x + m_VisibleWidth;
  // Only whole rows count: a height of 300 with a header of 20 leaves 280 pixels, which is 18 rows
  // and a strip of 10.
  m_VisibleRows = std::max(0, (m_Height - m_HeaderHeight) / kGridRowHeight);
  m_FirstVisibleRow = 0;
  m_HorizontalScroll = m_VisibleWidth < m_TotalWidth;
  m_FirstVisibleColumn = 0;
  // Needs the final visible width and row count set above, since it also works out the thumbs and
  // arrow states.
  AlignColumnsLeft();
  m_HeldAction = GridNoAction;
  m_RepeatPeriod = kInitialRepeatPeriod;
  m_StepCount = 0;
  m_LastStepTick = KitTicks();
  m_HoverShown = false;
  // Must be set before RedrawRows, which does nothing on a grid that is not built.
  m_Built = true;
  RedrawRows();
}

// Meant for a refill: RedrawRows does not pull m_FirstVisibleRow back when rowCount has shrunk, so
// the view could otherwise start past the last row. The horizontal position stays.
void Grid::Rewind() {
  m_FirstVisibleRow = 0;
  selectedRow = -1;
  RedrawRows();
}

// For column equal to the column count this is the total width, which gives AlignColumnsRight the
// right edge of the last column.
int Grid::ColumnLeft(int column) const {
  int left = 0;
  for (int c = 0; c < column && c < m_ColumnCount; ++c) left += m_Columns[c].width;
  return left;
}

// The first visible column's left edge on the grid's left edge; counts the fully visible columns.
void Grid::AlignColumnsLeft() {
  m_RightAligned = false;
  m_HorizontalOffset = ColumnLeft(m_FirstVisibleColumn);
  int used = 0;
  // The first column counts as visible even when it is wider than the grid, so at least one column
  // is always counted.
  m_LastVisibleColumn = m_FirstVisibleColumn;
  for (int c = m_FirstVisibleColumn; c < m_ColumnCount; ++c) {
    used += m_Columns[c].width;
    if (used > m_VisibleWidth) break;
    m_LastVisibleColumn = c;
  }
  UpdateScrollState();
}

// The last visible column's right edge on the grid's right edge.
void Grid::AlignColumnsRight() {
  // With widths 100, 80 and 60 in a window of 200, scrolling right to column 2 gives an offset of
  // 240 - 200 = 40. Counting back, 60 + 80 fits and another 100 does not, so column 1 becomes the
  // first visible one and column 0 shows only in part.
  m_RightAligned = true;
  const int rightEdge = ColumnLeft(m_LastVisibleColumn + 1);
  m_HorizontalOffset = std::max(0, rightEdge - m_VisibleWidth);
  int used = 0;
  m_FirstVisibleColumn = m_LastVisibleColumn;
  for (int c = m_LastVisibleColumn; c >= 0; --c) {
    used += m_Columns[c].width;
    if (used > m_VisibleWidth) break;
    m_FirstVisibleColumn = c;
  }
  UpdateScrollState();
}

void Grid::UpdateScrollState() {
  const int fullyVisible = m_LastVisibleColumn - m_FirstVisibleColumn + 1;
  // The 45 is two arrows and the thumb, 15 pixels each; what remains is the distance the thumb can
  // travel.
  const int hTravel = m_VisibleWidth - 45;
  if (m_ColumnCount > fullyVisible)
    m_HorizontalThumb = hTravel * m_FirstVisibleColumn / (m_ColumnCount - fullyVisible);
  else
    m_HorizontalThumb = hTravel;
  // The test also keeps the divisor above zero. For a height of 300, 18 visible rows of 58 and
  // first row 20, the thumb stands at 255 * 20 / 40 = 127.
  if (rowCount > m_VisibleRows)
    m_VerticalThumb = (m_Height - 45) * m_FirstVisibleRow / (rowCount - m_VisibleRows);
  else
    m_VerticalThumb = 0;
  // These flags only choose the picture. A click on a disabled arrow still reaches its scroll
  // method, which refuses at the end.
  m_Arrows[GridArrowLeft].enabled = m_FirstVisibleColumn > 0;
  m_Arrows[GridArrowRight].enabled = m_LastVisibleColumn < m_ColumnCount - 1;
  m_Arrows[GridArrowDown].enabled = m_FirstVisibleRow + m_VisibleRows < rowCount;
  m_Arrows[GridArrowUp].enabled = m_FirstVisibleRow > 0;
}

bool Grid::ScrollRowDown() {
  if (m_FirstVisibleRow + m_VisibleRows >= rowCount) return false;
  ++m_FirstVisibleRow;
  RedrawRows();
  return true;
}

bool Grid::ScrollRowUp() {
  if (m_FirstVisibleRow <= 0) return false;
  --m_FirstVisibleRow;
  RedrawRows();
  return true;
}

void Grid::PageUp() {
  // One row of the old page stays in view: with 18 visible rows, first row 40 becomes 23 and row
  // 40 is now the last one shown.
  m_FirstVisibleRow = std::max(0, m_FirstVisibleRow - m_VisibleRows + 1);
  RedrawRows();
}

void Grid::PageDown() {
  // The inner limit stops at the last full page; the outer one keeps a list shorter than the
  // window at row 0 instead of a negative row.
  m_FirstVisibleRow = std::max(0, std::min(m_FirstVisibleRow + m_VisibleRows - 1, rowCount - m_VisibleRows));
  RedrawRows();
}

bool Grid::ScrollColumnRight() {
  if (m_LastVisibleColumn >= m_ColumnCount - 1) return false;
  ++m_LastVisibleColumn;
  // No redraw is needed: the surfaces hold all columns at full width, and Draw copies from the new
  // offset.
  AlignColumnsRight();
  return true;
}

bool Grid::ScrollColumnLeft() {
  if (m_FirstVisibleColumn <= 0) return false;
  --m_FirstVisibleColumn;
  AlignColumnsLeft();
  return true;
}

void Grid::RunAction(int action) {
  switch (action) {
    case GridColumnLeft:
      ScrollColumnLeft();
      break;
    case GridColumnRight:
      ScrollColumnRight();
      break;
    case GridRowDown:
      ScrollRowDown();
      break;
    case GridRowUp:
      ScrollRowUp();
      break;
    case GridPageUp:
      PageUp();
      break;
    case GridPageDown:
      PageDown();
      break;
    default:
      break;
  }
}

// Called once per HandleMouse, so holding gives at most one step per pass, however late the pass
// comes.
void Grid::AutoRepeat() {
  if (m_HeldAction == GridNoAction) {
    m_RepeatPeriod = kInitialRepeatPeriod;
    m_StepCount = 0;
    return;
  }
  const uint32_t now = KitTicks();
  // The unsigned difference stays right when the tick counter wraps around.
  if (now - m_LastStepTick <= static_cast<uint32_t>(m_RepeatPeriod)) return;
  RunAction(m_HeldAction);
  m_LastStepTick = now;
  if (m_StepCount < kStepsBeforeFastRepeat) ++m_StepCount;
  if (m_StepCount == kStepsBeforeFastRepeat) m_RepeatPeriod = kFastRepeatPeriod;
}

// A fresh press steps at once; holding on repeats (AutoRepeat).
void Grid::HoldAction(int action) {
  // The handlers call this in every pass while the button is down; returning here keeps the repeat
  // clock and step count running.
  if (m_HeldAction == action) return;
  m_HeldAction = action;
  RunAction(action);
  m_LastStepTick = KitTicks();
  m_StepCount = 1;
}

// Shared by HandleArrows and DrawArrows, so the clickable area and the picture coincide. On false
// the rectangle is left untouched.
bool Grid::ArrowRect(int index, KitRect* rect) const {
  int left = 0, top = 0;
  switch (index) {
    case GridArrowLeft:
      if (!m_HorizontalScroll) return false;
      left = x;
      top = bottom + kScrollGap;
      break;
    case GridArrowRight:
      if (!m_HorizontalScroll) return false;
      left = right - kGridArrowSize;
      top = bottom + kScrollGap;
      break;
    case GridArrowDown:
      if (!verticalScrollBar) return false;
      left = right + kScrollGap;
      top = bottom - kGridArrowSize;
      break;
    default:
      if (!verticalScrollBar) return false;
      left = right + kScrollGap;
      top = y;
      break;
  }
  *rect = KitRect{left, top, left + kGridArrowSize, top + kGridArrowSize};
  return true;
}

bool Grid::HandleArrows(const MouseState& mouse) {
  static constexpr int kActionOfArrow[4] = {GridColumnLeft, GridColumnRight, GridRowDown, GridRowUp};
  bool over = false;
  for (int i = 0; i < 4; ++i) {
    GridArrow& a = m_Arrows[i];
    KitRect r;
    // The loop goes on after a hit so that the remaining arrows lose their old hover and pressed
    // flags.
    if (over || !ArrowRect(i, &r) || !PointInRect(mouse.x, mouse.y, r.left, r.top, r.right, r.bottom)) {
      a.hover = a.pressed = false;
      continue;
    }
    over = true;
    if (mouse.Left()) {
      a.pressed = true;
      HoldAction(kActionOfArrow[i]);
    } else {
      a.hover = true;
      a.pressed = false;
      m_HeldAction = GridNoAction;
    }
  }
  return over;
}

bool Grid::HandleRows(const MouseState& mouse, bool* callRow) {
  const int top = y + m_HeaderHeight;
  if (!rowsReact || !PointInRect(mouse.x, mouse.y, x, top, right, y + m_Height - 1)) return false;
  m_HeldAction = GridNoAction;
  // With the rows starting at 120, a mouse at 155 is on window row 2; if the first visible row is
  // 40, that is row 42.
  const int r = (mouse.y - top) / kGridRowHeight;
  const int row = m_FirstVisibleRow + r;
  if (r >= m_VisibleRows || row >= rowCount) {
    // Below the last row: nothing to choose.
    m_HoverShown = false;
    if (!mouse.Left()) m_RowPressed = false;
    return true;
  }
  if (mouse.Left()) {
    // Only the first pass of a press selects. Dragging on to another row keeps the selection, and
    // a release there still reports the row that was pressed.
    if (!m_RowPressed) {
      m_RowPressed = true;
      m_HoverShown = false;
      selectedRow = row;
      RedrawRows();
    }
    return true;
  }
  if (m_RowPressed) {
    m_RowPressed = false;
    *callRow = true;
  }
  m_HoverShown = true;
  // A row of the window, not of the data; Draw turns it straight into a pixel position.
  m_HoverRow = r;
  return true;
}

bool Grid::HandleTrack(const MouseState& mouse) {
  const int left = right + kScrollGap;
  const int trackTop = y + kGridArrowSize;
  const int trackBottom = bottom - kGridArrowSize;
  if (!verticalScrollBar ||
      !PointInRect(mouse.x, mouse.y, left, trackTop, left + kGridArrowSize, trackBottom)) {
    m_TrackPressed = false;
    return false;
  }
  const int thumbTop = trackTop + m_VerticalThumb;
  // A list that fits has no thumb, so its whole track counts as free; a page down there lands on
  // row 0 again.
  const bool onThumb =
      rowCount > m_VisibleRows && mouse.y >= thumbTop && mouse.y <= thumbTop + kGridArrowSize;
  if (mouse.Left() && !onThumb) {
    m_TrackPressed = true;
    // Paging moves the thumb. Once it lies under the mouse, the branch below ends the repeat.
    HoldAction(mouse.y < thumbTop ? GridPageUp : GridPageDown);
  } else {
    m_TrackPressed = false;
    m_HeldAction = GridNoAction;
  }
  return true;
}

bool Grid::HandleHeader(const MouseState& mouse, bool* callHeader) {
  if (!headerReacts || !PointInRect(mouse.x, mouse.y, x, y, right, y + m_HeaderHeight - 1)) {
    if (!mouse.Left()) m_HeaderPressed = -1;
    return false;
  }
  // An arrow pressed and dragged here no longer repeats.
  m_HeldAction = GridNoAction;
  // The column under the mouse, in the header's own coordinates.
  const int hx = mouse.x - x + m_HorizontalOffset;
  int column = -1;
  // The search starts at the first fully visible column, so one cut off at the left edge is not
  // found, while one cut off at the right is.
  for (int c = m_FirstVisibleColumn, left = ColumnLeft(c); c < m_ColumnCount; left += m_Columns[c].width, ++c)
    if (hx >= left && hx < left + m_Columns[c].width) {
      column = c;
      break;
    }
  if (mouse.Left()) {
    if (m_HeaderPressed == -1) m_HeaderPressed = column;
  } else {
    // A click needs press and release on the same column, and the column already selected is not
    // reported again.
    if (column != -1 && column == m_HeaderPressed && column != selectedHeaderColumn) {
      selectedHeaderColumn = column;
      *callHeader = true;
    }
    m_HeaderPressed = -1;
  }
  return column != -1;
}

bool Grid::HandleMouse(const MouseState& mouse) {
  if (!enabled) {
    for (GridArrow& a : m_Arrows) a.hover = a.pressed = false;
    m_HeldAction = GridNoAction;
    return false;
  }
  // Works on the action left by the previous pass; the handlers below then keep, change or end it.
  AutoRepeat();
  bool callRow = false;
  bool callHeader = false;
  // The first part that takes the mouse wins and later ones are not asked. The arrows come first,
  // so their flags are refreshed in every pass.
  bool took = HandleArrows(mouse);
  if (!took) took = HandleTrack(mouse);
  if (!took) took = HandleRows(mouse, &callRow);
  if (!took) took = HandleHeader(mouse, &callHeader);
  if (!took) {
    // Away from every part nothing stays held or outlined.
    m_HeldAction = GridNoAction;
    m_HoverShown = false;
  }
  // After HandleRows, which needs the flag to notice a release. A release away from the rows drops
  // the press without a callback.
  if (!mouse.Left()) m_RowPressed = false;
  // Callbacks last: they may refill or clear this very layer.
  if (callRow) {
    clickSound.PlayRow();
    rowCallback();
  } else if (callHeader) {
    headerCallback();
  }
  return took;
}
