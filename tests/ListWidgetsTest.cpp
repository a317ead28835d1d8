// List boxes, grids and combo boxes driven through a layer's input pass.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "WidgetLayerTest.h"

namespace {

using namespace widget_test;

class ListWidgetsTest : public WidgetLayerTest {
 protected:
  // A list box of five 18-pixel rows at (100, 100), 200 wide.
  ListBox* AddList() {
    auto* list = new ListBox;
    list->Load(nullptr, "Graphics/GUI/Baselist260.rvk", 100, 100, 200, 18, g_FontGood);
    list->AddColumn(0, 0);
    for (int i = 0; i < 5; ++i) {
      list->AddCell(-1, "");
      list->AddCell(0, ("Riga " + std::to_string(i)).c_str());
    }
    list->selectCallback = CountCall;
    m_Layer.AddListBox(list);
    return list;
  }

  // A grid at (200, 200), 300 wide, header 20, nine visible rows.
  Grid* AddGrid(int rows) {
    auto* grid = new Grid;
    grid->Load(nullptr, "Graphics/GUI/Grid_Blu.rvk", "Graphics/SfGrid/SfGrid100.rvk", 200, 200, 300, 155, 20,
               g_FontGood, g_FontArial8);
    grid->AddColumn(150, 0, "Giocatore");
    grid->AddColumn(75, 2, "Ruolo");
    grid->AddColumn(75, 1, "Gen.");
    grid->Build(nullptr);
    for (int r = 0; r < rows; ++r) {
      std::snprintf(grid->Cell(r, 0), kGridCellSize, "Giocatore %d", r);
      std::snprintf(grid->Cell(r, 18), kGridCellSize, "%d", 1000 + r);  // hidden id
    }
    grid->rowCount = rows;
    grid->rowsReact = true;
    grid->rowCallback = CountCall;
    grid->RedrawRows();
    m_Layer.AddGrid(grid);
    return grid;
  }

  // A combo box at (400, 100), 102 x 17, six visible rows.
  ComboBox* AddCombo(int items) {
    auto* combo = new ComboBox;
    combo->Load(nullptr, "Graphics/GUI/ComboBlu100x6.rvk", 400, 100, 102, 17, 103, "Graphics/GUI/BCBlu.rvk",
                17, "", 0, "", 0, 6, g_FontArial8);
    for (int i = 0; i < items; ++i) combo->AddItem(("Voce " + std::to_string(i)).c_str(), i);
    combo->callback = CountCall;
    m_Layer.AddComboBox(combo);
    return combo;
  }
};

// Rows of the list box start at y 100, 118, 136 ...
TEST_F(ListWidgetsTest, ListBoxSelectsOnRelease) {
  struct Case {
    const char* name;
    std::vector<MouseStep> steps;
    int selected;
    int calls;
  };
  const Case cases[] = {
      {"click a row", {{150, 140, true}, {150, 140, false}}, 2, 1},
      {"the same row twice calls once",
       {{150, 140, true}, {150, 140, false}, {150, 140, true}, {150, 140, false}},
       2,
       1},
      {"press, move to another row, release", {{150, 105, true}, {150, 175, true}, {150, 175, false}}, 4, 1},
      {"press in, release outside", {{150, 105, true}, {150, 300, false}}, -1, 0},
      {"press outside, release in", {{150, 300, true}, {150, 105, false}}, -1, 0},
      {"below the last row", {{150, 190, true}, {150, 190, false}}, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_Layer.ClearAll();
    g_Calls = 0;
    ListBox* list = AddList();
    Run(c.steps);
    EXPECT_EQ(list->selectedRow, c.selected);
    EXPECT_EQ(g_Calls, c.calls);
  }
}

TEST_F(ListWidgetsTest, ListBoxHoldsThirtyRowsAndIgnoresDisabledMouse) {
  ListBox* list = AddList();
  for (int i = 0; i < 40; ++i) list->AddCell(-1, "");
  EXPECT_EQ(list->rowCount, kListBoxMaxRows);
  EXPECT_EQ(list->bottom, 100 + 30 * 18 - 1);
  list->SetRowSpacing(7);
  EXPECT_EQ(list->bottom, 100 + 30 * 25 - 1);
  list->enabled = false;
  Click(150, 105);
  EXPECT_EQ(list->selectedRow, -1);
  EXPECT_EQ(g_Calls, 0);
}

TEST_F(ListWidgetsTest, GridPagesAndStopsAtTheEnds) {
  Grid* grid = AddGrid(30);
  ASSERT_EQ(grid->VisibleRows(), 9);
  const int expected[] = {8, 16, 21, 21};
  for (int first : expected) {
    grid->PageDown();
    EXPECT_EQ(grid->FirstVisibleRow(), first);
  }
  EXPECT_FALSE(grid->ScrollRowDown());
  grid->PageUp();
  EXPECT_EQ(grid->FirstVisibleRow(), 13);
  grid->Rewind();
  EXPECT_EQ(grid->FirstVisibleRow(), 0);
  EXPECT_FALSE(grid->ScrollRowUp());
  // Clicking the up arrow (right + 2, y) at the top does nothing.
  Click(503, 205);
  Pass(600, 500, false);
  EXPECT_EQ(grid->FirstVisibleRow(), 0);
}

TEST_F(ListWidgetsTest, GridDownArrowRepeatsWhileHeld) {
  Grid* grid = AddGrid(100);
  // Down arrow at (right + 2, bottom - 15) = (502, 340). The press steps at once.
  Pass(505, 345, true);
  EXPECT_EQ(grid->FirstVisibleRow(), 1);
  std::vector<int> stepTimes = {0};
  int elapsed = 0;
  for (int i = 0; i < 40; ++i) {
    const int before = grid->FirstVisibleRow();
    KitAdvanceVirtualClock(7);  // passes 40 ms apart
    elapsed += 40;
    Pass(505, 345, true);
    if (grid->FirstVisibleRow() != before) stepTimes.push_back(elapsed);
  }
  ASSERT_GE(stepTimes.size(), 8u);
  for (int i = 1; i < 5; ++i)
    EXPECT_EQ(stepTimes[i] - stepTimes[i - 1], 160) << i;  // the first pass more than 150 ms later
  for (int i = 5; i < 8; ++i)
    EXPECT_EQ(stepTimes[i] - stepTimes[i - 1], 40) << i;  // from the fifth step every pass
  // Released: the release pass may still take its due step, then nothing is held.
  const int held = grid->FirstVisibleRow();
  Pass(505, 345, false);
  const int row = grid->FirstVisibleRow();
  EXPECT_LE(row, held + 1);
  Pass(505, 345, false);
  EXPECT_EQ(grid->FirstVisibleRow(), row);
  EXPECT_EQ(grid->HeldAction(), GridNoAction);
  // A quick click steps once.
  Click(505, 345);
  EXPECT_EQ(grid->FirstVisibleRow(), row + 1);
}

TEST_F(ListWidgetsTest, GridArrowDraggedOntoTheHeaderStopsRepeating) {
  Grid* grid = AddGrid(100);
  grid->headerReacts = true;
  for (int i = 0; i < 3; ++i) grid->PageDown();
  const int top = grid->FirstVisibleRow();
  // Up arrow at (right + 2, y) = (502, 200); the header's last column ends at x 499.
  Pass(505, 205, true);
  EXPECT_EQ(grid->FirstVisibleRow(), top - 1);
  Pass(495, 205, true);
  Pass(495, 205, false);
  for (int i = 0; i < 10; ++i) Pass(495, 205, false, 200);
  EXPECT_EQ(grid->FirstVisibleRow(), top - 1);
  EXPECT_EQ(grid->HeldAction(), GridNoAction);
}

TEST_F(ListWidgetsTest, GridSelectsOnPressAndCallsBackOnRelease) {
  Grid* grid = AddGrid(5);
  // Row r lies at y 220 + 15 r.
  Pass(250, 252, true);
  EXPECT_EQ(grid->selectedRow, 2);
  EXPECT_EQ(g_Calls, 0);
  Pass(250, 252, false);
  EXPECT_EQ(g_Calls, 1);
  EXPECT_TRUE(grid->HoverShown());
  EXPECT_EQ(grid->CellInt(grid->selectedRow, 18), 1002);  // the hidden id the callback reads back
  // Below the last row nothing is chosen.
  Click(250, 320);
  EXPECT_EQ(grid->selectedRow, 2);
  EXPECT_EQ(g_Calls, 1);
  // Rows that do not react take no clicks.
  grid->rowsReact = false;
  Click(250, 222);
  EXPECT_EQ(grid->selectedRow, 2);
}

TEST_F(ListWidgetsTest, GridHeaderClickCallsTheSortCallback) {
  Grid* grid = AddGrid(5);
  grid->headerReacts = true;
  grid->headerCallback = CountCall;
  grid->rowCallback = NoAction;
  struct Case {
    const char* name;
    int pressX;
    int releaseX;
    int column;
    int calls;
  };
  // Columns: 200..349, 350..424, 425..499; the header is y 200..219.
  const Case cases[] = {
      {"the selected column again", 250, 250, 0, 0},
      {"a new column", 400, 400, 1, 1},
      {"press on one column, release on another", 400, 450, 1, 1},
      {"the last column", 450, 450, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pass(c.pressX, 210, true);
    Pass(c.releaseX, 210, false);
    EXPECT_EQ(grid->selectedHeaderColumn, c.column);
    EXPECT_EQ(g_Calls, c.calls);
  }
}

TEST_F(ListWidgetsTest, GridCellsHoldTheirCapacity) {
  Grid* grid = AddGrid(kGridMaxRows);
  EXPECT_NE(grid->Cell(kGridMaxRows - 1, kGridMaxColumns - 1), nullptr);
  EXPECT_EQ(grid->Cell(kGridMaxRows, 0), nullptr);
  EXPECT_EQ(grid->Cell(0, kGridMaxColumns), nullptr);
  EXPECT_STREQ(grid->CellText(1500, 7), "");
  for (int i = 0; i < 300; ++i) grid->PageDown();
  EXPECT_EQ(grid->FirstVisibleRow(), kGridMaxRows - 9);
}

TEST_F(ListWidgetsTest, GridScrollsWholeColumns) {
  auto* grid = new Grid;
  grid->Load(nullptr, "Graphics/GUI/Grid_Blu.rvk", "", 100, 100, 250, 155, 20, g_FontGood, g_FontArial8);
  for (int c = 0; c < 5; ++c) grid->AddColumn(100, 0, "Col");
  grid->Build(nullptr);
  m_Layer.AddGrid(grid);
  ASSERT_TRUE(grid->HorizontalScrollNeeded());
  EXPECT_EQ(grid->LastVisibleColumn(), 1);
  EXPECT_FALSE(grid->ScrollColumnLeft());
  ASSERT_TRUE(grid->ScrollColumnRight());
  EXPECT_EQ(grid->LastVisibleColumn(), 2);
  EXPECT_EQ(grid->HorizontalOffset(), 50);  // column 2's right edge on the grid's right edge
  EXPECT_EQ(grid->FirstVisibleColumn(), 1);
  ASSERT_TRUE(grid->ScrollColumnRight());
  ASSERT_TRUE(grid->ScrollColumnRight());
  EXPECT_FALSE(grid->ScrollColumnRight());
  EXPECT_EQ(grid->HorizontalOffset(), 250);
  ASSERT_TRUE(grid->ScrollColumnLeft());
  EXPECT_EQ(grid->FirstVisibleColumn(), 2);
  EXPECT_EQ(grid->HorizontalOffset(), 200);
}

// A text too long for its column stops short of the next one, ending in
// "...", where a short one is drawn as it is.
TEST_F(ListWidgetsTest, GridCutsALongCellAtItsColumnsEdge) {
  auto* grid = new Grid;
  grid->Load(nullptr, "Graphics/GUI/Grid_Blu.rvk", "", 100, 100, 240, 155, 20, g_FontGood, g_FontArial8);
  grid->AddColumn(120, 0, "Oggetto");
  grid->AddColumn(120, 0, "Vuota");
  grid->Build(nullptr);
  m_Layer.AddGrid(grid);
  std::snprintf(grid->Cell(0, 0), kGridCellSize, "%s",
                "Mercato: la Polisportiva Castelvento bussa alla porta dell'Atletico Feltrano");
  std::snprintf(grid->Cell(1, 0), kGridCellSize, "%s", "Breve");
  grid->rowCount = 3;  // the third row stays empty: the look of a row without text
  grid->RedrawRows();
  const KitSurface& rows = grid->RowsSurface();
  auto differs = [&](int row, int from, int to) {
    int count = 0;
    for (int y = 1; y < kGridRowHeight - 1; ++y)
      for (int x = from; x < to; ++x)
        count += rows.PixelAt(x, row * kGridRowHeight + y) != rows.PixelAt(x, 2 * kGridRowHeight + y);
    return count;
  };
  EXPECT_GT(differs(0, 0, 118), 0) << "the long text is drawn";
  EXPECT_EQ(differs(0, 120, 240), 0) << "and nothing of it runs into the next column";
  EXPECT_GT(differs(1, 0, 118), 0);
  // The cut text ends in a full stop just inside the edge: text pixels in the last quarter.
  EXPECT_GT(differs(0, 90, 118), 0);
}

// The combo arrow lies at (502, 100), 17 x 17; open rows start at y 118.
TEST_F(ListWidgetsTest, ComboOpensChoosesAndCloses) {
  struct Case {
    const char* name;
    std::vector<MouseStep> steps;
    bool open;
    int selected;
    int calls;
  };
  const Case cases[] = {
      {"the arrow opens on release", {{510, 105, true}, {510, 105, false}}, true, 0, 0},
      {"the arrow twice closes",
       {{510, 105, true}, {510, 105, false}, {510, 105, true}, {510, 105, false}},
       false,
       0,
       0},
      {"a row is chosen",
       {{510, 105, true}, {510, 105, false}, {450, 155, true}, {450, 155, false}},
       false,
       2,
       1},
      {"the selected row closes silently",
       {{510, 105, true}, {510, 105, false}, {450, 125, true}, {450, 125, false}},
       false,
       0,
       0},
      {"a click elsewhere closes",
       {{510, 105, true}, {510, 105, false}, {700, 500, true}, {700, 500, false}},
       false,
       0,
       0},
      {"a row past the items",
       {{510, 105, true}, {510, 105, false}, {450, 200, true}, {450, 200, false}},
       false,
       0,
       0},
      {"open stays open without a click",
       {{510, 105, true}, {510, 105, false}, {700, 500, false}},
       true,
       0,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_Layer.ClearAll();
    g_Calls = 0;
    ComboBox* combo = AddCombo(4);
    Run(c.steps);
    EXPECT_EQ(combo->open, c.open);
    EXPECT_EQ(combo->selectedIndex, c.selected);
    EXPECT_EQ(g_Calls, c.calls);
  }
  // A right click elsewhere closes it too.
  ComboBox* combo = m_Layer.FindComboBox(1);
  MouseState right = At(700, 500, false);
  right.buttons = 0x100;
  m_Layer.HandleInput(nullptr, right, 0, 0);
  EXPECT_FALSE(combo->open);
}

TEST_F(ListWidgetsTest, OpenComboKeepsTheClickFromWidgetsUnderIt) {
  ComboBox* combo = AddCombo(4);
  // A list box lying under the open drop-down.
  auto* list = new ListBox;
  list->Load(nullptr, "Graphics/GUI/Baselist260.rvk", 380, 140, 200, 18, g_FontGood);
  list->AddCell(-1, "");
  list->AddCell(-1, "");
  list->selectCallback = [] { g_Calls += 100; };
  m_Layer.AddListBox(list);
  Click(510, 105);
  ASSERT_TRUE(combo->open);
  Click(450, 145);
  EXPECT_EQ(combo->selectedIndex, 1);
  EXPECT_EQ(g_Calls, 1);
  EXPECT_EQ(list->selectedRow, -1);
}

TEST_F(ListWidgetsTest, ComboScrollArrowsAndClear) {
  auto* combo = new ComboBox;
  combo->Load(nullptr, "Graphics/GUI/ComboWhite130x19.rvk", 100, 100, 132, 17, 103, "Graphics/GUI/BCBlu.rvk",
              17, "Graphics/GUI/BCUpC.rvk", 15, "Graphics/GUI/BCDwC.rvk", 15, 6, g_FontArial8);
  m_Layer.AddComboBox(combo);
  for (int i = 0; i < 3; ++i) combo->AddItem("x", 0);
  EXPECT_FALSE(combo->ScrollDownPart().shown);  // 3 items, 6 rows
  for (int i = 3; i < 60; ++i) combo->AddItem("x", 0);
  EXPECT_EQ(combo->itemCount, kComboMaxItems);
  Click(240, 105);
  ASSERT_TRUE(combo->open);
  EXPECT_FALSE(combo->ScrollUpPart().shown);
  EXPECT_TRUE(combo->ScrollDownPart().shown);
  // The scroll-down arrow lies below the list: y 100 + 17 + 15 + 103 = 235.
  for (int i = 0; i < 50; ++i) Click(150, 240);
  EXPECT_EQ(combo->scroll, kComboMaxItems - 6);
  EXPECT_FALSE(combo->ScrollDownPart().shown);
  Click(150, 125);  // scroll-up arrow just below the box
  EXPECT_EQ(combo->scroll, kComboMaxItems - 7);
  combo->selectedIndex = 5;
  combo->Clear();
  EXPECT_EQ(combo->itemCount, 0);
  EXPECT_EQ(combo->selectedIndex, 5);
  EXPECT_FALSE(combo->open);
}

TEST_F(ListWidgetsTest, DisabledComboTakesNothing) {
  ComboBox* combo = AddCombo(4);
  combo->enabled = false;
  Click(510, 105);
  EXPECT_FALSE(combo->open);
}

}  // namespace

// A name longer than its column is cut at a letter and closed by "." within
// the width, never left to run into the next column; a short one stays whole.
TEST_F(ListWidgetsTest, LongTextsAreCutToTheirWidth) {
  ASSERT_NE(g_FontGood, nullptr);
  const std::string name = "Polisportiva Castelvento";
  const int full = g_FontGood->TextWidth(name);
  EXPECT_EQ(FitTextToWidth(g_FontGood, name, full), name);
  const std::string cut = FitTextToWidth(g_FontGood, name, full - 12);
  EXPECT_LE(g_FontGood->TextWidth(cut), full - 12);
  ASSERT_GE(cut.size(), 2u);
  EXPECT_EQ(cut.back(), '.');
  EXPECT_EQ(name.compare(0, cut.size() - 1, cut.substr(0, cut.size() - 1)), 0);
  // A cut at the blank drops it: "Polisportiva." rather than "Polisportiva .".
  EXPECT_EQ(FitTextToWidth(g_FontGood, name, g_FontGood->TextWidth("Polisportiva C.") - 1), "Polisportiva.");
  EXPECT_EQ(FitTextToWidth(nullptr, name, 1), name);
}
