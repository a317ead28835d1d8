// Rendering the grid: the header once at build, the visible rows on request,
// and the per-frame copy of both with the scroll parts.
#include <cstring>
#include <string>

#include "db/QueryText.h"
#include "platform/KitPixel565.h"
#include "shell/gui/Grid.h"

namespace {

// Parts image: the header tiles fill its top header-height rows (left cap,
// one tile, right cap), the scroll thumb sits beside them; below lie four rows
// of arrows (left, right, down, up), each with normal, hover, pressed and
// disabled cells.
constexpr int kCapWidth = 5;
constexpr int kTileWidth = 10;
constexpr int kTileLeft = kCapWidth;
constexpr int kRightCapLeft = kCapWidth + kTileWidth;
// The caps and the tile end at 5 + 10 + 5 = 20, where the thumb begins.
constexpr int kThumbLeft = 20;
constexpr int kArrowRowPitch = 17;
constexpr int kArrowCellPitch = 17;
// The values are the cell columns in the parts image, so DrawArrows multiplies them by the pitch.
enum ArrowCell { ArrowNormal = 0, ArrowHover = 1, ArrowPressed = 2, ArrowDisabled = 3 };

uint16_t Colour(int red, int green, int blue) { return static_cast<uint16_t>(RgbToPixel(red, green, blue)); }

// GridColour lists blue first, so {200, 120, 100} means blue 200, green 120, red 100; the order is
// turned round here.
uint16_t Colour(const GridColour& c) { return Colour(c.red, c.green, c.blue); }

uint16_t LineColour() { return Colour(0, 0, 60); }

// Inclusive corners, as the grid's geometry is written.
void Outline(KitSurface* target, int left, int top, int right, int bottom, uint16_t colour) {
  target->DrawRect(left, top, right + 1, bottom + 1, colour);
}

// Averages each pixel of the band with the colour, so the background still shows through. The band
// is clamped to the surface at top and bottom.
void BlendBand(KitSurface* surface, int top, int height, uint16_t colour) {
  const int bandBottom = std::min(surface->Height(), top + height);
  for (int y = std::max(0, top); y < bandBottom; ++y) {
    // Pitch() is added to a uint16_t pointer, so it counts pixels here, not bytes.
    uint16_t* row = surface->Lock() + static_cast<size_t>(y) * surface->Pitch();
    for (int x = 0; x < surface->Width(); ++x) row[x] = KitAverage565(row[x], colour);
  }
}

}  // namespace

void Grid::RenderHeader() {
  const int h = m_HeaderHeight;
  const KitRect leftCap{0, 0, kCapWidth, h};
  const KitRect tile{kTileLeft, 0, kTileLeft + kTileWidth, h};
  const KitRect rightCap{kRightCapLeft, 0, kRightCapLeft + kCapWidth, h};
  int left = 0;
  for (int c = 0; c < m_ColumnCount; ++c) {
    const GridColumnInfo& col = m_Columns[c];
    if (!m_Parts.Empty()) {
      m_Parts.DrawTransparent(&m_HeaderSurface, left, 0, &leftCap);
      // The two caps together take the width of one tile: a column of 100 gets 9 tiles, 5 + 90 +
      // 5. A width below 10 gives -1, which the max below turns into 0 so that the right cap does
      // not land left of the column.
      const int tiles = col.width / kTileWidth - 1;
      for (int i = 0; i < tiles; ++i)
        m_Parts.DrawTransparent(&m_HeaderSurface, left + kCapWidth + i * kTileWidth, 0, &tile);
      m_Parts.DrawTransparent(&m_HeaderSurface, left + kCapWidth + std::max(0, tiles) * kTileWidth, 0,
                              &rightCap);
    }
    // The title line is taken to be as high as a grid row: in a header of 21 it starts at (21 -
    // 15) / 2 = 3.
    DrawAlignedText(m_HeaderFont, &m_HeaderSurface, col.title, left + col.width / 2, (h - kGridRowHeight) / 2,
                    TextAlignCentre);
    left += col.width;
  }
}

void Grid::RenderRow(int row, int top) {
  int left = 0;
  for (int c = 0; c < m_ColumnCount; ++c) {
    const GridColumnInfo& col = m_Columns[c];
    if (col.icon && col.iconSourceColumn >= 0) {
      // Frame 0 stands for no icon, which also covers an empty or non-numeric cell.
      const int frame = CellInt(row, col.iconSourceColumn);
      if (frame != 0)
        col.icon->DrawFrame(&m_RowsSurface, frame, left + 2, top + (kGridRowHeight - col.iconHeight) / 2);
    }
    const char* text = CellText(row, c);
    if (*text) {
      if (col.alignment == TextAlignRight)
        DrawAlignedText(m_CellFont, &m_RowsSurface, text, left + col.width - 2, top, TextAlignRight);
      else if (col.alignment == TextAlignCentre)
        DrawAlignedText(m_CellFont, &m_RowsSurface, text, left + col.width / 2, top, TextAlignCentre);
      else {
        // A long name is cut to its column rather than run into the next one.
        const int indent = (col.icon ? col.iconWidth : 0) + 4;
        // In a column of 100 with an icon of 16 the indent is 20, so the text gets 76 pixels and 4
        // stay free at the right. Right-aligned and centred texts are not cut.
        const std::string fitted = FitTextToWidth(m_CellFont, text, col.width - indent - 4);
        DrawAlignedText(m_CellFont, &m_RowsSurface, fitted.c_str(), left + indent, top, TextAlignLeft);
      }
    }
    left += col.width;
  }
}

// Draw only copies this surface, so a change to cells, rowCount, selectedRow or the shading shows
// after the next call here.
void Grid::RedrawRows() {
  if (!m_Built) return;
  if (m_Background.Empty()) {
    m_RowsSurface.Fill(Colour(12, 26, 54));
  } else {
    // The picture is as wide as the grid's window: the columns scrolled into
    // view from the right get it again, not what the last rows left there.
    const int step = std::max(1, m_Background.Width());
    for (int left = 0; left < m_RowsSurface.Width(); left += step) m_Background.Draw(&m_RowsSurface, left, 0);
  }
  const uint16_t line = LineColour();
  const int surfaceHeight = m_RowsSurface.Height();
  for (int i = 0; i < m_VisibleRows; ++i) {
    const int row = m_FirstVisibleRow + i;
    if (row >= rowCount) break;
    const int top = i * kGridRowHeight;
    // Shading comes before the selection and the text: it would tint both if it ran later. A cell
    // never written reads as "" and so counts as shaded.
    if (shadingOn && std::strcmp(CellText(row, shadingColumn), "1") != 0)
      BlendBand(&m_RowsSurface, top, kGridRowHeight, line);
    if (rowsReact && row == selectedRow)
      m_RowsSurface.FillRect(0, top, m_TotalWidth, top + kGridRowHeight, Colour(selectedColour));
    RenderRow(row, top);
    // The column lines span the whole surface height, so one pass with the first row is enough; a
    // grid without rows gets none. The last column has no line after it.
    if (i == 0) {
      int left = 0;
      for (int c = 0; c + 1 < m_ColumnCount; ++c) {
        left += m_Columns[c].width;
        m_RowsSurface.FillRect(left - 1, 0, left, surfaceHeight, line);
      }
    }
    // Takes the last of the row's 15 pixel lines, after the text, so the line stays unbroken.
    m_RowsSurface.FillRect(0, top + kGridRowHeight - 1, m_TotalWidth, top + kGridRowHeight, line);
  }
  // rowCount is a public field that changes without notice, so thumbs and arrow states are worked
  // out again here.
  UpdateScrollState();
}

void Grid::DrawArrows(KitSurface* target) const {
  if (m_Parts.Empty()) return;
  for (int i = 0; i < 4; ++i) {
    KitRect at;
    if (!ArrowRect(i, &at)) continue;
    const GridArrow& a = m_Arrows[i];
    // Disabled outranks pressed, and pressed outranks hover, since an arrow can carry several of
    // these flags at once.
    const int cell =
        !a.enabled ? ArrowDisabled : (a.pressed ? ArrowPressed : (a.hover ? ArrowHover : ArrowNormal));
    // With a header of 20, the pressed down arrow (row 2, cell 2) is cut from left 34, top 20 + 34
    // = 54.
    const int top = m_HeaderHeight + i * kArrowRowPitch;
    const KitRect src{cell * kArrowCellPitch, top, cell * kArrowCellPitch + kGridArrowSize,
                      top + kGridArrowSize};
    m_Parts.DrawTransparent(target, at.left, at.top, &src);
  }
}

void Grid::DrawThumbs(KitSurface* target) const {
  if (m_Parts.Empty()) return;
  const KitRect thumb{kThumbLeft, 0, kThumbLeft + kGridArrowSize, kGridArrowSize};
  // HandleTrack computes the thumb's top from the same sum; change both together or clicks will
  // miss the picture.
  if (verticalScrollBar && rowCount > m_VisibleRows)
    m_Parts.DrawTransparent(target, right + 2, y + kGridArrowSize + m_VerticalThumb, &thumb);
  if (m_HorizontalScroll)
    m_Parts.DrawTransparent(target, x + kGridArrowSize + m_HorizontalThumb, bottom + 2, &thumb);
}

void Grid::Draw(KitSurface* target) {
  if (!m_Built || !target) return;
  // Header and rows are copied from the same offset, which keeps titles above their columns while
  // scrolling sideways.
  const KitRect header{m_HorizontalOffset, 0, m_HorizontalOffset + m_VisibleWidth, m_HeaderHeight};
  m_HeaderSurface.DrawTransparent(target, x, y, &header);
  const uint16_t track = LineColour();
  if (verticalScrollBar) Outline(target, right + 2, y + 17, right + 17, bottom - 18, track);
  if (m_HorizontalScroll) Outline(target, x + 17, bottom + 2, right - 18, bottom + 17, track);
  DrawArrows(target);
  const KitRect rows{m_HorizontalOffset, 0, m_HorizontalOffset + m_VisibleWidth, m_RowsSurface.Height()};
  m_RowsSurface.Draw(target, x, y + m_HeaderHeight, &rows);
  target->DrawRect(x - 1, y - 1, right + 1, bottom + 1, Colour(0, 0, 30));
  // Drawn on the target in each frame, not into the rows surface, so moving the mouse needs no
  // RedrawRows.
  if (rowsReact && m_HoverShown) {
    const int top = y + m_HeaderHeight + m_HoverRow * kGridRowHeight;
    target->DrawRect(x, top, right, top + kGridRowHeight, Colour(hoverColour));
  }
  // After the track outlines, so that the thumbs lie on top of them.
  DrawThumbs(target);
}
