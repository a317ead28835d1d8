#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "shell/gui/ClickSound.h"
#include "shell/gui/ListDrawing.h"
#include "shell/gui/Widget.h"

class BitmapFont;
class KitScreen;

constexpr int kGridMaxRows = 2000;
constexpr int kGridMaxColumns = 20;
constexpr int kGridCellSize = 200;
constexpr int kGridTitleSize = 23;
constexpr int kGridRowHeight = 15;
constexpr int kGridArrowSize = 15;

// A colour as the grid keeps it: blue, green, red.
struct GridColour {
  uint8_t blue = 0;
  uint8_t green = 0;
  uint8_t red = 0;
};

// Auto-repeated actions of the scroll arrows and the track.
enum GridAction {
  GridNoAction = -1,
  GridColumnLeft = 0,
  GridColumnRight = 1,
  GridRowDown = 2,
  GridRowUp = 3,
  GridPageUp = 4,
  GridPageDown = 5
};

enum GridArrowIndex { GridArrowLeft = 0, GridArrowRight = 1, GridArrowDown = 2, GridArrowUp = 3 };

struct GridColumnInfo {
  int width = 0;
  uint8_t alignment = 0;
  char title[kGridTitleSize] = {};
  std::unique_ptr<FrameStrip> icon;  // drawn at the left of each cell
  int iconSourceColumn = -1;         // the cell holding the icon's frame number
  int iconWidth = 0;
  int iconHeight = 0;
};

struct GridArrow {
  bool hover = false;
  bool pressed = false;
  bool enabled = true;
};

// The table widget: up to 2000 rows of up to 20 text columns (cells past the
// drawn columns stay hidden and hold ids the callbacks read back), a header,
// per-column icons, row shading, a selected row, scroll arrows with
// auto-repeat, a vertical track and an optional clickable header. Selects a
// row on the press and calls the row callback on the release.
//
// Header and rows are rendered into two off-screen surfaces (Build,
// RedrawRows); a frame only copies their visible parts.
class Grid : public Widget {
 public:
  Grid();
  ~Grid() override;

  WidgetCallback rowCallback = NoAction;
  WidgetCallback headerCallback = NoAction;
  bool enabled = true;
  bool visible = true;
  bool rowsReact = false;
  int selectedRow = -1;
  bool headerReacts = false;
  int selectedHeaderColumn = 0;
  int x = 0, y = 0, right = 0, bottom = 0;
  int rowCount = 0;  // set by the caller
  GridColour selectedColour{200, 120, 100};
  GridColour hoverColour{255, 255, 255};
  bool verticalScrollBar = true;
  bool shadingOn = false;
  int shadingColumn = 0;  // rows whose cell here is not "1" are shaded
  ClickSound clickSound;

  // The cell's text buffer (kGridCellSize bytes) for direct writes; rows are
  // stored when first written. Null outside 2000 x 20.
  char* Cell(int row, int column);
  // The cell's text; "" for a cell never written.
  const char* CellText(int row, int column) const;
  // The integer in a cell (0 when not a number).
  int CellInt(int row, int column) const;

  void Load(KitScreen* screen, const std::string& partsImage, const std::string& background, int x, int y,
            int visibleWidth, int height, int headerHeight, const BitmapFont* headerFont,
            const BitmapFont* cellFont);
  void AddColumn(int width, int alignment, const char* title);
  void SetColumn(int column, const char* title, int width, int alignment);
  void SetColumnIcon(KitScreen* screen, int column, const std::string& iconStrip, int sourceColumn,
                     int iconWidth, int iconHeight, int frameCount);
  void Build(KitScreen* screen);
  void Rewind();
  void RedrawRows();

  // Scroll steps; false when at the end.
  bool ScrollRowDown();
  bool ScrollRowUp();
  void PageUp();
  void PageDown();
  bool ScrollColumnRight();
  bool ScrollColumnLeft();

  int ColumnCount() const { return m_ColumnCount; }
  const GridColumnInfo& Column(int column) const { return m_Columns[column]; }
  int VisibleRows() const { return m_VisibleRows; }
  int FirstVisibleRow() const { return m_FirstVisibleRow; }
  int FirstVisibleColumn() const { return m_FirstVisibleColumn; }
  int LastVisibleColumn() const { return m_LastVisibleColumn; }
  int HorizontalOffset() const { return m_HorizontalOffset; }
  bool HorizontalScrollNeeded() const { return m_HorizontalScroll; }
  int VisibleWidth() const { return m_VisibleWidth; }
  int TotalWidth() const { return m_TotalWidth; }
  int HeaderHeight() const { return m_HeaderHeight; }
  bool Built() const { return m_Built; }
  bool HoverShown() const { return m_HoverShown; }
  int HoverRow() const { return m_HoverRow; }
  int HeldAction() const { return m_HeldAction; }
  const GridArrow& Arrow(int index) const { return m_Arrows[index]; }
  const KitSurface& RowsSurface() const { return m_RowsSurface; }

  // Offered the mouse while visible; true when it took it.
  virtual bool HandleMouse(const MouseState& mouse);
  virtual void Draw(KitSurface* target);

 private:
  using RowCells = std::array<std::array<char, kGridCellSize>, kGridMaxColumns>;

  void RunAction(int action);
  void AutoRepeat();
  void HoldAction(int action);
  bool HandleArrows(const MouseState& mouse);
  bool HandleRows(const MouseState& mouse, bool* callRow);
  bool HandleTrack(const MouseState& mouse);
  bool HandleHeader(const MouseState& mouse, bool* callHeader);
  bool ArrowRect(int index, KitRect* rect) const;
  void UpdateScrollState();
  void AlignColumnsLeft();
  void AlignColumnsRight();
  int ColumnLeft(int column) const;
  void RenderHeader();
  void RenderRow(int row, int top);
  void DrawArrows(KitSurface* target) const;
  void DrawThumbs(KitSurface* target) const;

  std::vector<std::unique_ptr<RowCells>> m_Cells;
  KitSurface m_Parts;
  KitSurface m_RowsSurface;
  KitSurface m_HeaderSurface;
  KitSurface m_Background;
  const BitmapFont* m_HeaderFont = nullptr;
  const BitmapFont* m_CellFont = nullptr;
  GridColumnInfo m_Columns[kGridMaxColumns];
  int m_ColumnCount = 0;
  int m_VisibleRows = 0;
  int m_FirstVisibleRow = 0;
  int m_FirstVisibleColumn = 0;
  int m_LastVisibleColumn = 0;
  int m_HorizontalOffset = 0;
  bool m_HorizontalScroll = false;
  bool m_RightAligned = false;
  int m_VerticalThumb = 0;
  int m_HorizontalThumb = 0;
  bool m_RowPressed = false;
  bool m_HoverShown = false;
  int m_HoverRow = 0;
  bool m_TrackPressed = false;
  int m_HeaderPressed = -1;  // the column a header press started on
  uint32_t m_LastStepTick = 0;
  int m_HeldAction = GridNoAction;
  int m_RepeatPeriod = 150;
  int m_StepCount = 0;
  int m_VisibleWidth = 0;
  int m_TotalWidth = 0;
  int m_Height = 0;
  int m_HeaderHeight = 0;
  GridArrow m_Arrows[4];
  bool m_Built = false;
};
