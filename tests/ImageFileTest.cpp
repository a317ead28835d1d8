/*
 * Follows pictures from memory into the game's scrambled files and back. The tests paint a small
 * Canvas or Layer, encode and scramble it, write it to a temporary folder and compare what the
 * readers return with the painted pixels. The key tests exercise the scrambling alone, and the
 * rejection test checks that a failed read leaves its outputs as they were. The last two tests
 * read generated pictures from the test data folder, so those have to exist before the run.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "common/ImageWriter.h"
#include "common/Layer.h"
#include "platform/ImageFile.h"

namespace {

namespace fs = std::filesystem;

// Packs a colour the way ReadImageFile returns it: 5 bits of red on top, then 6 of green and 5 of
// blue. For example {200, 100, 50} is cut to 25, 25 and 6, which gives 0xCB26.
uint16_t To565(Rgb c) { return static_cast<uint16_t>(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3)); }

void WriteBytes(const fs::path& path, const std::string& bytes) {
  // Binary mode keeps newline bytes in the picture data as they are. The temporary stream is
  // destroyed at the end of the statement, which closes the file before a test reads it.
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A small picture with every pixel different.
Canvas TestCanvas() {
  Canvas canvas = MakeCanvas(7, 5, Rgb{10, 20, 30});
  // Steps of 36 in red and 60 in green are wider than the 8 and 4 levels one 16-bit step covers,
  // so the pixels still differ after the cut and a swapped row or column fails the comparison.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x)
      CanvasBlendPixel(&canvas, x, y, Rgb{static_cast<uint8_t>(x * 36), static_cast<uint8_t>(y * 60), 200},
                       1);
  return canvas;
}

// An uncompressed 24-bit TGA, top row first, with the version 2 footer.
std::string TgaBytes(const Canvas& canvas) {
  std::string tga(18, '\0');
  tga[2] = 2;
  // Width and height are 16-bit little-endian fields and only their low bytes are set, so the
  // canvas may be at most 255 pixels each way.
  tga[12] = static_cast<char>(canvas.width);
  tga[14] = static_cast<char>(canvas.height);
  tga[16] = 24;
  // This descriptor bit puts the first row at the top; without it a reader takes the rows from the
  // bottom up.
  tga[17] = 0x20;
  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width; ++x) {
      const Rgb c = CanvasPixel(canvas, x, y);
      tga += {static_cast<char>(c.b), static_cast<char>(c.g), static_cast<char>(c.r)};
    }
  // The closing zero is appended as its own string, because adding a literal stops at its
  // terminator and would leave it out.
  tga += std::string(8, '\0') + "TRUEVISION-XFILE." + std::string(1, '\0');
  return tga;
}

class ImageFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder,
    // which TearDown deletes whole.
    m_Dir = fs::temp_directory_path() / ("tarvola-image-test-" + std::to_string(getpid()));
    fs::create_directories(m_Dir);
  }
  void TearDown() override { fs::remove_all(m_Dir); }

  std::string PathOf(const std::string& name) const { return (m_Dir / name).string(); }

  fs::path m_Dir;
};

TEST(ImageKeyTest, IsThirtyTwoPrintableCharacters) {
  // The length is asserted first, so the loop below cannot read past the end of a key that is too
  // short.
  ASSERT_EQ(32u, std::strlen(kImageKey));
  for (int i = 0; i < kImageKeyLength; ++i) EXPECT_TRUE(kImageKey[i] >= 0x20 && kImageKey[i] <= 0x7E) << i;
}

TEST(ImageKeyTest, ScramblingTwiceGivesTheBytesBack) {
  std::string bytes;
  for (int i = 0; i < 100; ++i) bytes.push_back(static_cast<char>(i * 7));
  std::string scrambled = bytes;
  ScrambleImageBytes(&scrambled);
  EXPECT_NE(bytes.substr(0, 32), scrambled.substr(0, 32));
  // Of the 100 bytes, the 68 after the scrambled block have to come through unchanged.
  EXPECT_EQ(bytes.substr(32), scrambled.substr(32));  // only the first 32 bytes
  std::string twice = scrambled;
  ScrambleImageBytes(&twice);
  EXPECT_EQ(bytes, twice);
}

TEST(ImageKeyTest, KeyItselfUnscramblesToZeros) {
  // A byte combined with itself gives zero, so the key turns into 32 zeros while the tail stays
  // readable.
  std::string bytes = std::string(kImageKey) + "tail";
  ScrambleImageBytes(&bytes);
  EXPECT_EQ(std::string(32, '\0') + "tail", bytes);
}

TEST(ImageKeyTest, ShortBufferScramblesOnlyItsBytes) {
  // Zero bytes take on the key's own values, so the result shows which key bytes were used and
  // that the buffer was not padded to 32.
  std::string bytes(5, '\0');
  ScrambleImageBytes(&bytes);
  EXPECT_EQ(std::string(kImageKey, 5), bytes);
}

TEST_F(ImageFileTest, ScrambledPicturesReadBackAsRgb565) {
  const Canvas canvas = TestCanvas();
  struct Case {
    const char* name;
    std::string bytes;
  };
  std::string png = EncodePicture(canvas, PictureEncoding::Png);
  std::string bmp = EncodePicture(canvas, PictureEncoding::Bmp);
  std::string tga = TgaBytes(canvas);
  // Has to run before the cases are built, since each Case copies its string.
  for (std::string* b : {&png, &bmp, &tga}) ScrambleImageBytes(b);
  const Case cases[] = {{"png.rvk", png}, {"bmp.rvk", bmp}, {"tga.rvk", tga}};
  for (const Case& c : cases) {
    WriteBytes(PathOf(c.name), c.bytes);
    int w = 0, h = 0;
    std::vector<uint16_t> pixels;
    ASSERT_TRUE(ReadImageFile(PathOf(c.name), &w, &h, &pixels)) << c.name;
    ASSERT_EQ(7, w);
    ASSERT_EQ(5, h);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 7; ++x)
        ASSERT_EQ(To565(CanvasPixel(canvas, x, y)), pixels[y * 7 + x]) << c.name << " " << x << "," << y;
  }
}

TEST_F(ImageFileTest, WriteScrambledPictureCreatesFoldersAndReadsBack) {
  // SetUp creates only the top folder, so both folders in this path have to come from the writer.
  const std::string path = PathOf("Graphics/Sfondi/TEST.rvk");
  ASSERT_TRUE(WriteScrambledPicture(TestCanvas(), path));
  int w = 0, h = 0;
  std::vector<uint16_t> pixels;
  ASSERT_TRUE(ReadImageFile(path, &w, &h, &pixels));
  EXPECT_EQ(To565(CanvasPixel(TestCanvas(), 3, 2)), pixels[2 * 7 + 3]);
}

// Files that are no picture of the game: nothing is returned or changed.
TEST_F(ImageFileTest, RejectsFilesThatAreNoPicture) {
  const std::string plainPng = EncodePicture(TestCanvas());
  // The size is given apart from the pointer because PNG data contains zero bytes, at which a
  // plain C string would end.
  struct Case {
    const char* name;
    const char* bytes;
    size_t size;
  };
  const Case cases[] = {
      {"empty.rvk", "", 0},
      {"short.rvk", kImageKey, 31},                     // one byte short of the scrambled block
      {"zeros.rvk", kImageKey, 32},                     // unscrambles to 32 zero bytes
      {"plain.rvk", plainPng.data(), plainPng.size()},  // a picture that was never scrambled
      {"text.rvk", "Questo file non contiene un'immagine, solo testo semplice.", 58},
  };
  for (const Case& c : cases) {
    WriteBytes(PathOf(c.name), std::string(c.bytes, c.size));
    int w = -1, h = -1;
    // Marker values: -1 for the sizes and three sevens for the pixels show that a failed read
    // writes to none of its outputs.
    std::vector<uint16_t> pixels(3, 7);
    EXPECT_FALSE(ReadImageFile(PathOf(c.name), &w, &h, &pixels)) << c.name;
    EXPECT_EQ(-1, w);
    EXPECT_EQ(-1, h);
    EXPECT_EQ(std::vector<uint16_t>(3, 7), pixels);
  }
  int w = -1, h = -1;
  std::vector<uint16_t> pixels;
  EXPECT_FALSE(ReadImageFile(PathOf("missing.rvk"), &w, &h, &pixels));
}

// A picture with transparency (the window's icon) keeps its alpha through the file.
TEST_F(ImageFileTest, ScrambledLayerReadsBackWithItsTransparency) {
  Layer layer = MakeLayer(3, 2);
  CanvasBlendPixel(&layer.colour, 1, 0, Rgb{200, 100, 50}, 1.0f);
  // One alpha per pixel, row by row, from 0 to 1. The half value is 127.5 on the byte scale and is
  // expected back as 128.
  layer.alpha = {0.0f, 1.0f, 0.5f, 0.0f, 0.0f, 1.0f};
  const std::string path = PathOf("Graphics/Icon.rvk");
  ASSERT_TRUE(WriteScrambledLayer(layer, path));
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  ASSERT_TRUE(ReadImageFileRgba(path, &w, &h, &rgba));
  ASSERT_EQ(3, w);
  ASSERT_EQ(2, h);
  // Each pixel takes four bytes with alpha last, so pixel i has its alpha at 4 * i + 3. The
  // painted pixel (1, 0) is the second one, with its colour in bytes 4 to 6.
  const std::vector<uint8_t> alphas = {rgba[3], rgba[7], rgba[11], rgba[15], rgba[19], rgba[23]};
  EXPECT_EQ((std::vector<uint8_t>{0, 255, 128, 0, 0, 255}), alphas);
  EXPECT_EQ((std::vector<uint8_t>{200, 100, 50}), std::vector<uint8_t>(rgba.begin() + 4, rgba.begin() + 7));
  EXPECT_FALSE(ReadImageFileRgba(PathOf("missing.rvk"), &w, &h, &rgba));
}

TEST(ImageFileSplashTest, GeneratedIconIsARoundEmblemOnATransparentSquare) {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  ASSERT_TRUE(ReadImageFileRgba(TARVOLA_TEST_DATA_DIR "/Graphics/Icona.rvk", &w, &h, &rgba));
  ASSERT_EQ(64, w);
  ASSERT_EQ(64, h);
  EXPECT_EQ(0, rgba[3]);                         // a corner is clear
  EXPECT_EQ(255, rgba[(32 * 64 + 32) * 4 + 3]);  // the middle is solid
}

TEST(ImageFileSplashTest, GeneratedSplashIsAFullScreenPicture) {
  int w = 0, h = 0;
  std::vector<uint16_t> pixels;
  ASSERT_TRUE(ReadImageFile(TARVOLA_TEST_DATA_DIR "/Graphics/Sfondi/PRESENT.rvk", &w, &h, &pixels));
  EXPECT_EQ(800, w);
  EXPECT_EQ(600, h);
  const std::set<uint16_t> colours(pixels.begin(), pixels.end());
  EXPECT_GT(colours.size(), 1000u);  // drawn, not a flat fill
}

}  // namespace
