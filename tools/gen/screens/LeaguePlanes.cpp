#include "gen/screens/LeaguePlanes.h"

#include <algorithm>
#include <vector>

#include "common/ScreenStyle.h"

namespace {

using namespace style;

constexpr int kSlotWidth = 116;
constexpr int kSlotHeight = 17;
constexpr Rgb kSlot{22, 44, 84};
constexpr Rgb kLine{120, 150, 200};

// One column of team labels; their x is where the label's text is anchored.
struct Column {
  int x;
  std::vector<int> ys;
  bool rightAligned = false;
  bool flags = false;  // a flag sits just outside the text
};

Canvas PlaneCanvas(int width, int height) {
  Canvas c = MakeCanvas(width, height);
  CanvasGradientRect(&c, 0, 0, width, height, Rgb{16, 32, 62}, Rgb{10, 20, 42}, true);
  for (int x = 0; x < width; x += 40) CanvasFillRect(&c, x, 0, 1, height, kCourtLine, 0.18f);
  return c;
}

// The slot's left edge.
int SlotLeft(const Column& column) {
  const int flag = column.flags ? 25 : 0;
  return column.rightAligned ? column.x - kSlotWidth + 4 : column.x - 4 - flag;
}

int SlotWidth(const Column& column) { return column.flags ? kSlotWidth + 12 : kSlotWidth; }

void DrawSlots(Canvas* c, const Column& column) {
  for (int y : column.ys) {
    const int left = SlotLeft(column);
    const int width = SlotWidth(column);
    // The Super Lega's slots lie close to the result labels: an underline only.
    if (!column.flags) CanvasFillRect(c, left, y - 3, width, kSlotHeight, kSlot, 0.95f);
    CanvasFillRect(c, left, y - 3 + kSlotHeight - 1, width, 1, kPanelEdge);
    CanvasFillRect(c, column.rightAligned ? left + width - 2 : left, y - 3, 2, kSlotHeight, kOrange);
  }
}

// Joins each pair of slots of the column on their outer side and runs a line
// from the pair's middle towards the next round.
void DrawPairs(Canvas* c, const Column& column, int reach) {
  for (std::size_t i = 0; i + 1 < column.ys.size(); i += 2) {
    const float top = column.ys[i] + 5.0f, bottom = column.ys[i + 1] + 5.0f;
    const float edge =
        column.rightAligned ? SlotLeft(column) - 1.0f : SlotLeft(column) + SlotWidth(column) + 1.0f;
    const float bend = column.rightAligned ? edge - 8.0f : edge + 8.0f;
    CanvasLine(c, edge, top, bend, top, 2.0f, kLine);
    CanvasLine(c, edge, bottom, bend, bottom, 2.0f, kLine);
    CanvasLine(c, bend, top, bend, bottom, 2.0f, kLine);
    const float middle = (top + bottom) / 2.0f;
    CanvasLine(c, bend, middle, column.rightAligned ? bend - reach : bend + reach, middle, 2.0f, kLine);
  }
}

void DrawWinner(Canvas* c, int x, int y, int width) {
  CanvasFillRect(c, x - 4, y - 4, width, kSlotHeight + 2, Rgb{70, 50, 16}, 0.95f);
  CanvasFillRect(c, x - 4, y - 4, width, 2, kOrange);
  CanvasFillRect(c, x - 4, y - 4 + kSlotHeight, width, 2, kOrange);
}

bool WriteOneSided(const std::string& path, int width, int height, const std::vector<Column>& columns,
                   int winnerX, int winnerY) {
  Canvas c = PlaneCanvas(width, height);
  for (const Column& column : columns) DrawPairs(&c, column, 12);
  for (const Column& column : columns) DrawSlots(&c, column);
  DrawWinner(&c, winnerX, winnerY, kSlotWidth);
  return WriteScrambledPicture(c, path);
}

std::vector<int> Steps(int first, int step, int count) {
  std::vector<int> ys;
  for (int i = 0; i < count; ++i) ys.push_back(first + step * i);
  return ys;
}

}  // namespace

bool WriteLeaguePlanes(const std::string& folder) {
  // The Italian Serie A1 play-off: two rounds of quarter-finals, semi-finals, final.
  const std::vector<Column> italian = {
      {13, Steps(40, 50, 8)}, {133, Steps(15, 50, 8)}, {253, Steps(40, 100, 4)}, {373, {90, 290}}};
  // Every other bracket: quarter-finals, semi-finals, final; the cup's logo top right.
  const std::vector<Column> other = {{23, Steps(15, 50, 8)}, {143, Steps(40, 100, 4)}, {263, {90, 290}}};
  // The Super Lega: last sixteen to the final from both sides, the winner on top.
  const std::vector<Column> superLega = {
      {35, Steps(2, 30, 8), false, true},     {1054, Steps(2, 30, 8), true, true},
      {168, {17, 77, 137, 197}, false, true}, {923, {17, 77, 137, 197}, true, true},
      {298, {47, 167}, false, true},          {792, {47, 167}, true, true}};
  Canvas sl = PlaneCanvas(1080, 232);
  for (const Column& column : superLega) DrawPairs(&sl, column, 10);
  for (const Column& column : superLega) DrawSlots(&sl, column);
  const Column finalists[] = {{430, {107}, false, true}, {660, {107}, true, true}};
  for (const Column& column : finalists) DrawSlots(&sl, column);
  CanvasLine(&sl, 545.0f, 60.0f, 545.0f, 104.0f, 2.0f, kOrange);
  DrawWinner(&sl, 492, 32, 140);
  CanvasTextCentred(&sl, 545, 22, "FINALE", kTitleFont, 11, kOrange);
  return WriteOneSided(folder + "/PlanePOITA.rvk", 620, 420, italian, 493, 190) &&
         WriteOneSided(folder + "/PlanePO.rvk", 549, 400, other, 383, 190) &&
         WriteScrambledPicture(sl, folder + "/PlaneSuperLega.rvk");
}
