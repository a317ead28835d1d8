// The European team picker's map pictures: each country's hover picture is the
// lit country cut from the map that lights it, wholly inside the sea's frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ImageFile.h"

namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint16_t> pixels;
  uint16_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

Picture Read(const std::string& name) {
  Picture p;
  EXPECT_TRUE(ReadImageFile(std::string(TARVOLA_TEST_DATA_DIR) + "/Graphics/Euro/" + name + ".rvk", &p.width,
                            &p.height, &p.pixels))
      << name;
  return p;
}

TEST(EuroMapPictures, EachCountryLightsInsideItsButtonAndTheSea) {
  // The buttons' rectangles on the map (the picker's open positions less the map's).
  struct Country {
    const char* name;
    int x, y, width, height;
  };
  const Country countries[] = {
      {"Italia", 201, 176, 69, 92},   {"Spagna", 97, 160, 82, 75},    {"Grecia", 276, 235, 43, 41},
      {"Turchia", 313, 229, 100, 56}, {"Germania", 215, 106, 50, 66}, {"Francia", 151, 124, 74, 78},
  };
  constexpr int kSeaLeft = 20, kSeaTop = 48, kSeaRight = 393, kSeaBottom = 280;
  for (const Country& c : countries) {
    SCOPED_TRACE(c.name);
    const Picture map = Read(std::string("Sfondo_") + c.name);
    const Picture button = Read(std::string("Btn_Ov_") + c.name);
    ASSERT_EQ(map.width, 413);
    ASSERT_EQ(map.height, 473);
    ASSERT_EQ(button.width, 3 * c.width);  // the unused cell, normal, hover
    ASSERT_EQ(button.height, c.height);
    int lit = 0;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        ASSERT_EQ(button.At(x, y), 0);  // normal shows the map as it is
        ASSERT_EQ(button.At(c.width + x, y), 0);
        const uint16_t hover = button.At(2 * c.width + x, y);
        if (hover == 0) continue;
        ++lit;
        const int mx = c.x + x, my = c.y + y;
        ASSERT_TRUE(mx >= kSeaLeft && mx < kSeaRight && my >= kSeaTop && my < kSeaBottom) << mx << "," << my;
        ASSERT_EQ(hover, map.At(mx, my)) << mx << "," << my;
      }
    EXPECT_GT(lit, c.width * c.height / 8);  // a country, not a speck
  }
}

}  // namespace
