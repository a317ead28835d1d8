/*
 * Checks the Kit platform layer without real waiting: drawing, input, text, files, time, the
 * screen and PNG output. Pictures pass through two helpers: one paints a surface from rows of
 * digits, the other reads a surface back into the same notation, so an expected picture is a short
 * string. Tests that touch the disk work in a folder of their own under the system's temporary
 * directory. Tests that depend on time first switch to the virtual clock and give it a starting
 * value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/KitClock.h"
#include "platform/KitFiles.h"
#include "platform/KitInput.h"
#include "platform/KitPixels.h"
#include "platform/KitPng.h"
#include "platform/KitScreen.h"
#include "platform/KitSurface.h"
#include "platform/KitText.h"

namespace fs = std::filesystem;

namespace {
// A small surface written as rows of digits (pixel values 0..9), rows separated by '|'.
void Paint(KitSurface* s, const std::string& rows) {
  // Starting with one empty row means text without a '|' still gives a surface one row high.
  std::vector<std::string> lines(1);
  for (char c : rows) {
    if (c == '|')
      lines.emplace_back();
    else
      lines.back().push_back(c);
  }
  // The first row sets the width, and the loop below reads that many characters from each row, so
  // no row may be shorter. "123|405" gives 3 by 2.
  s->Create(nullptr, static_cast<int>(lines[0].size()), static_cast<int>(lines.size()));
  for (int y = 0; y < s->Height(); ++y)
    for (int x = 0; x < s->Width(); ++x) s->SetPixel(x, y, static_cast<uint16_t>(lines[y][x] - '0'));
}

// The reverse of Paint, one character a pixel. Larger values keep only their low byte after '0' is
// added: 0x1234 reads as 'd' and 0xFFFF as '/', which still tells them from black.
std::string Rows(const KitSurface& s) {
  std::string out;
  for (int y = 0; y < s.Height(); ++y) {
    if (y) out += '|';
    for (int x = 0; x < s.Width(); ++x) out += static_cast<char>('0' + s.PixelAt(x, y));
  }
  return out;
}

// Removes what an earlier run left, so a test starts with an empty folder. Names must differ
// between tests, or one would delete another's files.
fs::path ScratchDir(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("tarvola-platform-" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// One draw onto a 4x3 target. The rectangle counts only when `hasRect` is set; otherwise a null
// pointer asks for the whole source.
struct DrawCase {
  const char* what;
  int x, y;
  bool hasRect;
  KitRect rect;
  bool keyed;
  const char* expected;
};

// Right and bottom edges are exclusive, and a part cut off at the left or top shifts the rest. The
// rectangle {-1, 1, 5, 4} drawn at 0,0 loses its column -1, so the source row "405" lands at x 1
// and gives "9405".
TEST(PlatformTest, DrawsClipToSourceAndTarget) {
  // Source 3x2: "123|405", colour key 0. Target 4x3 of 9s.
  const DrawCase cases[] = {
      {"inside", 1, 1, false, {}, false, "9999|9123|9405"},
      {"top-left overhang", -1, -1, false, {}, false, "0599|9999|9999"},
      {"bottom-right overhang", 3, 2, false, {}, false, "9999|9999|9991"},
      {"right overhang", 2, 0, false, {}, false, "9912|9940|9999"},
      {"rectangle past the source", 0, 0, true, {-1, 1, 5, 4}, false, "9405|9999|9999"},
      {"sub-rectangle", 0, 1, true, {1, 0, 3, 1}, false, "9999|2399|9999"},
      {"wholly outside", 4, 0, false, {}, false, "9999|9999|9999"},
      {"far left", -3, 0, false, {}, false, "9999|9999|9999"},
      {"empty rectangle", 0, 0, true, {2, 0, 2, 2}, false, "9999|9999|9999"},
      {"colour key", 0, 0, false, {}, true, "1239|4959|9999"},
      {"colour key clipped", -1, 1, false, {}, true, "9999|2399|9599"},
  };
  KitSurface source;
  Paint(&source, "123|405");
  for (const DrawCase& c : cases) {
    KitSurface target;
    Paint(&target, "9999|9999|9999");
    const KitRect* rect = c.hasRect ? &c.rect : nullptr;
    if (c.keyed)
      source.DrawTransparent(&target, c.x, c.y, rect);
    else
      source.Draw(&target, c.x, c.y, rect);
    EXPECT_EQ(Rows(target), c.expected) << c.what;
  }
}

// The filled area also stops before its right and bottom edges: -2..2 covers only columns and rows
// 0 and 1.
TEST(PlatformTest, FillsAndOutlinesClip) {
  KitSurface s;
  Paint(&s, "0000|0000|0000");
  s.FillRect(-2, -2, 2, 2, 1);
  EXPECT_EQ(Rows(s), "1100|1100|0000");
  s.FillRect(3, 1, 9, 9, 2);
  EXPECT_EQ(Rows(s), "1100|1102|0002");
  s.FillRect(2, 2, 1, 3, 5);  // right before left: nothing
  s.FillRect(5, 0, 9, 3, 5);  // wholly outside
  EXPECT_EQ(Rows(s), "1100|1102|0002");
  s.Fill(0);
  s.DrawRect(0, 0, 4, 3, 7);
  EXPECT_EQ(Rows(s), "7777|7007|7777");
  s.Fill(0);
  // Columns -1 and 2 and rows 1 and 4 carry the outline. Column -1 and row 4 lie outside, which
  // leaves row 1 up to x 2 and the right side below it.
  s.DrawRect(-1, 1, 3, 5, 4);  // only the visible parts of the outline
  EXPECT_EQ(Rows(s), "0000|4440|0040");
}

// A failed load returns a negative number. A new surface stays empty, while a reload that fails
// must leave the old pixels in place.
TEST(PlatformTest, MissingOrShortPictureGivesNoSurface) {
  const fs::path dir = ScratchDir("pictures");
  std::ofstream(dir / "short.rvk", std::ios::binary) << "BM12";
  for (const std::string& name : {(dir / "missing.rvk").string(), (dir / "short.rvk").string()}) {
    KitSurface s;
    EXPECT_LT(s.LoadFile(nullptr, name), 0) << name;
    EXPECT_TRUE(s.Empty()) << name;
    KitSurface kept;
    Paint(&kept, "12|34");
    EXPECT_LT(kept.ReloadFile(name), 0) << name;
    EXPECT_EQ(Rows(kept), "12|34") << name;
  }
}

TEST(PlatformTest, MouseIsClampedAndQuickClicksAreSeen) {
  KitInput input;
  // The upper limits are exclusive: with 800 by 600 the furthest position is 799, 599.
  input.SetMouseLimits(0, 0, 800, 600);
  int x = 0, y = 0;
  const struct {
    int inX, inY, outX, outY;
  } moves[] = {{-50, 900, 0, 599}, {800, -1, 799, 0}, {123, 456, 123, 456}};
  for (const auto& m : moves) {
    input.InjectMouseMove(m.inX, m.inY);
    input.Update();
    input.MousePosition(&x, &y);
    EXPECT_EQ(x, m.outX);
    EXPECT_EQ(y, m.outY);
  }

  // Pressed and released between two polls: a press, then a release.
  input.InjectButton(KitKeyMouseLeft, true);
  // Both events arrive before one Update. The state must report the press first and hold the
  // release back until the next poll, or the click would be lost.
  input.InjectButton(KitKeyMouseLeft, false);
  input.Update();
  // The states read as 2 just pressed, 3 held, 1 just released and 0 idle: two is added while the
  // button is down and one if it was down at the poll before.
  EXPECT_EQ(input.KeyState(KitKeyMouseLeft), 2);
  EXPECT_EQ(input.KeyState(KitKeyMouseRight), 0);
  input.Update();
  EXPECT_EQ(input.KeyState(KitKeyMouseLeft), 1);
  input.Update();
  EXPECT_EQ(input.KeyState(KitKeyMouseLeft), 0);

  // Held across polls.
  input.InjectButton(KitKeyMouseRight, true);
  input.Update();
  EXPECT_EQ(input.KeyState(KitKeyMouseRight), 2);
  input.Update();
  EXPECT_EQ(input.KeyState(KitKeyMouseRight), 3);
  input.InjectButton(KitKeyMouseRight, false);
  input.Update();
  EXPECT_EQ(input.KeyState(KitKeyMouseRight), 1);
}

// A code of 0 means the character is not accepted as typed text. Backspace, tab and carriage
// return pass; line feed, escape, delete and characters Windows-1252 lacks do not.
TEST(PlatformTest, TypedTextBecomesWindows1252) {
  const struct {
    uint32_t codePoint;
    int code;
  } cases[] = {
      {'a', 'a'},   {' ', ' '},   {'~', '~'},   {8, 8},         {9, 9},         {13, 13},
      {0xE0, 0xE0}, {0xF9, 0xF9}, {0xA0, 0xA0}, {0x20AC, 0x80}, {0x2019, 0x92}, {0x0178, 0x9F},
      {0x7F, 0},    {0x1B, 0},    {10, 0},      {0x81, 0},      {0x4E2D, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(KitUnicodeToCp1252(c.codePoint), c.code) << std::hex << c.codePoint;

  EXPECT_EQ(KitDecodeUtf8("a\xC3\xA0\xE2\x82\xAC"), (std::vector<uint32_t>{'a', 0xE0, 0x20AC}));
  // 0xE0 announces a three-byte sequence, but 'z' cannot continue it. Only the bad byte is
  // replaced and 'z' is still decoded.
  EXPECT_EQ(KitDecodeUtf8("\xE0z"), (std::vector<uint32_t>{0xFFFD, 'z'}));        // a Windows-1252 byte
  EXPECT_EQ(KitDecodeUtf8("\xC0\xAF"), (std::vector<uint32_t>{0xFFFD, 0xFFFD}));  // overlong
  EXPECT_EQ(KitCp1252ToUtf8("modalit\xE0 \x80"), "modalit\xC3\xA0 \xE2\x82\xAC");
  EXPECT_TRUE(KitIsUtf8("modalit\xC3\xA0"));
  EXPECT_FALSE(KitIsUtf8("modalit\xE0"));
}

// The result carries the spelling found on disk, not the one asked for, and is empty when a folder
// or the file has no match.
TEST(PlatformTest, DataFilesAreFoundWithoutRegardToCaseOrSeparators) {
  const fs::path dir = ScratchDir("files");
  fs::create_directories(dir / "Graphics" / "Sfondi");
  std::ofstream(dir / "Graphics" / "Sfondi" / "SF050.rvk") << "x";
  const std::string expected = (dir / "Graphics" / "Sfondi" / "SF050.rvk").string();
  const std::string base = dir.string();
  for (const std::string& name :
       {base + "/Graphics/Sfondi/SF050.rvk", base + "\\graphics\\sfondi\\sf050.RVK",
        base + "//GRAPHICS//Sfondi//Sf050.rvk", base + "/./Graphics\\/Sfondi/SF050.rvk"})
    EXPECT_EQ(KitFindDataFile(name), expected) << name;
  EXPECT_EQ(KitFindDataFile(base + "/Graphics/Sfondi/SF051.rvk"), "");
  EXPECT_EQ(KitFindDataFile(base + "/Grafica/Sfondi/SF050.rvk"), "");
  EXPECT_EQ(KitFindDataFile(""), "");
}

TEST(PlatformTest, AtomicWriteReplacesOrKeepsTheOldFile) {
  const fs::path dir = ScratchDir("write");
  const std::string path = (dir / "card.dat").string();
  ASSERT_TRUE(KitWriteFileAtomic(path, "first"));
  // The explicit length of 7 keeps the zero byte inside the string; without it the text would end
  // after "se".
  ASSERT_TRUE(KitWriteFileAtomic(path, std::string("se\0cond", 7)));
  std::string bytes;
  ASSERT_TRUE(KitReadFile(path, &bytes));
  EXPECT_EQ(bytes, std::string("se\0cond", 7));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary left
  // A missing parent folder is not created; the write fails.
  EXPECT_FALSE(KitWriteFileAtomic((dir / "no-folder" / "x").string(), "x"));
  EXPECT_FALSE(KitReadFile((dir / "missing").string(), &bytes));
}

TEST(PlatformTest, VirtualClockMovesOnlyWhenTold) {
  // Starts 16 ticks below the 32-bit limit, so sleeping 32 wraps the counter round to 0x10.
  KitUseVirtualClock(0xFFFFFFF0u, 1000);
  EXPECT_EQ(KitTicks(), 0xFFFFFFF0u);
  KitSleep(32);
  EXPECT_EQ(KitTicks(), 0x10u);
  EXPECT_EQ(KitWallSeconds(), 1000u);
  // 32 + 968 makes 1000 milliseconds, the first full second since the start; 32 alone left the
  // seconds unchanged.
  KitAdvanceVirtualClock(968);
  EXPECT_EQ(KitWallSeconds(), 1001u);
  EXPECT_TRUE(KitVirtualClockOn());
}

TEST(PlatformTest, HeadlessScreenKeepsTheShownPicture) {
  KitUseVirtualClock(0, 0);
  KitScreen screen;
  // Only the 16-bit mode is accepted here; 32 bits must be refused.
  EXPECT_LT(screen.CreateFullScreen(8, 6, 32, 1), 0);
  ASSERT_EQ(screen.CreateFullScreen(8, 6, 16, 1), 0);
  screen.Back()->Fill(0xFFFF);
  screen.Back()->SetPixel(3, 2, 0x1234);
  screen.FadeIn(1000);
  // The fade spends its time on the virtual clock, which began at 0.
  EXPECT_GE(KitTicks(), 1000u);
  EXPECT_EQ(Rows(*screen.Front()), Rows(*screen.Back()));

  const uint32_t before = KitTicks();
  screen.FadeOut(2000);
  EXPECT_GE(KitTicks() - before, 2000u);
  KitSurface black;
  black.Create(nullptr, 8, 6);
  EXPECT_EQ(Rows(*screen.Front()), Rows(black));
  EXPECT_EQ(screen.Back()->PixelAt(3, 2), 0x1234);  // the back surface is left as it was
}

TEST(PlatformTest, PixelConversionsWidenAndScaleChannels) {
  const uint16_t pixels[] = {0x0000, 0xFFFF, 0xF800, 0x07E0, 0x001F, 0x8410};
  uint32_t out[6];
  KitConvert565To32(pixels, 6, out, 6, 6, 1, false);
  EXPECT_EQ(out[0], 0xFF000000u);
  EXPECT_EQ(out[1], 0xFFFFFFFFu);
  EXPECT_EQ(out[2], 0xFFFF0000u);
  EXPECT_EQ(out[3], 0xFF00FF00u);
  EXPECT_EQ(out[4], 0xFF0000FFu);
  // 0x8410 holds red 16, green 32, blue 16. Widening repeats the top bits below: 16*8 + 16/4 = 132
  // (0x84) and 32*4 + 32/16 = 130 (0x82).
  EXPECT_EQ(out[5], 0xFF848284u);
  KitConvert565To32(pixels, 6, out, 6, 6, 1, true);
  EXPECT_EQ(out[2], 0xFF0000FFu);
  EXPECT_EQ(out[4], 0xFFFF0000u);

  uint16_t scaled[6];
  KitScale565(pixels, scaled, 6, 128);
  // The factor is out of 256 and rounds down: 31*128/256 gives 15 and 63*128/256 gives 31. A
  // factor of 256 changes nothing.
  EXPECT_EQ(scaled[1], (15 << 11) | (31 << 5) | 15);
  KitScale565(pixels, scaled, 6, 0);
  for (uint16_t p : scaled) EXPECT_EQ(p, 0);
  KitScale565(pixels, scaled, 6, 256);
  EXPECT_TRUE(std::equal(pixels, pixels + 6, scaled));
}

TEST(PlatformTest, SurfaceSavesAsPng) {
  const fs::path dir = ScratchDir("png");
  KitSurface s;
  Paint(&s, "123|456");
  ASSERT_TRUE(KitSavePng(s, (dir / "s.png").string()));
  std::ifstream in(dir / "s.png", std::ios::binary);
  std::string head(24, '\0');
  in.read(head.data(), 24);
  EXPECT_EQ(head.substr(0, 8), std::string("\x89PNG\r\n\x1a\n"));
  // After the 8-byte signature and the 8 bytes of chunk length and type come width 3 and height 2,
  // most significant byte first.
  EXPECT_EQ(head.substr(16, 8), std::string("\0\0\0\3\0\0\0\2", 8));
  KitSurface empty;
  EXPECT_FALSE(KitSavePng(empty, (dir / "e.png").string()));
}
}  // namespace
