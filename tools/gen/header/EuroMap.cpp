#include "gen/header/EuroMap.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// Longitudes shrink by the cosine of the map's middle latitude, as on a plate carrée map of the region.
constexpr float kMiddleLatitude = 44.0f;
constexpr float kMargin = 3.0f;       // pixels kept clear inside a slot
constexpr int kSamples = 4;           // per pixel side, for the edges' coverage
constexpr float kMostGrowth = 1.35f;  // the largest country scale over the smallest
constexpr int kStrait = 5;            // pixels of sea at least between two countries
constexpr float kShrink = 0.97f;
constexpr int kMostRounds = 60;

struct Box {
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
  float Width() const { return right - left; }
  float Height() const { return bottom - top; }
};

// A point in projected degrees: x east, y south.
float ProjectX(const MapPoint& p) { return p.lon * std::cos(kMiddleLatitude * 3.14159265f / 180.0f); }
float ProjectY(const MapPoint& p) { return -p.lat; }

Box Bounds(const MapCountry& c) {
  Box b;
  for (const auto& outline : c.outlines)
    for (const MapPoint& p : outline) {
      b.left = std::min(b.left, ProjectX(p));
      b.right = std::max(b.right, ProjectX(p));
      b.top = std::min(b.top, ProjectY(p));
      b.bottom = std::max(b.bottom, ProjectY(p));
    }
  return b;
}

// Inside any outline (even-odd within each, islands side by side).
bool Inside(const std::vector<std::vector<std::pair<float, float>>>& outlines, float x, float y) {
  for (const auto& o : outlines) {
    bool in = false;
    for (size_t i = 0, j = o.size() - 1; i < o.size(); j = i++) {
      const auto [xi, yi] = o[i];
      const auto [xj, yj] = o[j];
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    if (in) return true;
  }
  return false;
}

MapMask Rasterise(const std::vector<std::vector<std::pair<float, float>>>& outlines, const MapSlot& slot,
                  int samples) {
  MapMask m{slot.x, slot.y, slot.width, slot.height, {}};
  m.cover.assign(static_cast<size_t>(m.width) * m.height, 0.0f);
  for (int py = 0; py < m.height; ++py)
    for (int px = 0; px < m.width; ++px) {
      int hits = 0;
      for (int sy = 0; sy < samples; ++sy)
        for (int sx = 0; sx < samples; ++sx)
          hits += Inside(outlines, m.x + px + (sx + 0.5f) / samples, m.y + py + (sy + 0.5f) / samples);
      m.cover[static_cast<size_t>(py) * m.width + px] = static_cast<float>(hits) / (samples * samples);
    }
  return m;
}

// Land of one within the strait's width of land of the other.
bool Near(const MapMask& a, const MapMask& b) {
  for (int y = a.y; y < a.y + a.height; ++y)
    for (int x = a.x; x < a.x + a.width; ++x) {
      if (a.At(x, y) <= 0) continue;
      for (int dy = -kStrait; dy <= kStrait; ++dy)
        for (int dx = -kStrait; dx <= kStrait; ++dx)
          if (b.At(x + dx, y + dy) > 0) return true;
    }
  return false;
}

}  // namespace

float MapMask::At(int px, int py) const {
  const int i = px - x, j = py - y;
  return i < 0 || j < 0 || i >= width || j >= height ? 0.0f : cover[static_cast<size_t>(j) * width + i];
}

bool ReadMapOutlines(const std::string& path, std::vector<MapCountry>* countries, std::string* problem) {
  std::ifstream in(path);
  if (!in) {
    *problem = "cannot read " + path;
    return false;
  }
  countries->clear();
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string first;
    words >> first;
    const auto fail = [&](const char* what) {
      *problem = path + ":" + std::to_string(number) + ": " + what;
      return false;
    };
    if (first == "paese") {
      MapCountry c;
      words >> c.name;
      if (c.name.empty()) return fail("a country without a name");
      countries->push_back(c);
    } else if (first == "contorno") {
      if (countries->empty()) return fail("an outline before any country");
      countries->back().outlines.emplace_back();
    } else {
      MapPoint p;
      std::istringstream numbers(line);
      if (!(numbers >> p.lon >> p.lat) || countries->empty() || countries->back().outlines.empty())
        return fail("expected a longitude and a latitude inside an outline");
      countries->back().outlines.back().push_back(p);
    }
  }
  for (const MapCountry& c : *countries)
    for (const auto& o : c.outlines)
      if (o.size() < 3) {
        *problem = path + ": an outline of " + c.name + " has fewer than three points";
        return false;
      }
  return true;
}

std::vector<MapMask> PlaceCountries(const std::vector<MapCountry>& countries, const MapSlot* slots, int count,
                                    int seaLeft, int seaTop, int seaRight, int seaBottom,
                                    std::string* problem) {
  // Each slot's usable rectangle: its own, inside the sea's frame.
  std::vector<Box> room(count);
  std::vector<const MapCountry*> country(count, nullptr);
  std::vector<Box> bounds(count);
  for (int i = 0; i < count; ++i) {
    for (const MapCountry& c : countries)
      if (c.name == slots[i].name) country[i] = &c;
    if (!country[i]) {
      *problem = std::string("no outline for ") + slots[i].name;
      return {};
    }
    bounds[i] = Bounds(*country[i]);
    room[i].left = std::max<float>(slots[i].x, seaLeft) + kMargin;
    room[i].top = std::max<float>(slots[i].y, seaTop) + kMargin;
    room[i].right = std::min<float>(slots[i].x + slots[i].width, seaRight) - kMargin;
    room[i].bottom = std::min<float>(slots[i].y + slots[i].height, seaBottom) - kMargin;
  }
  // Each country stands in the middle of its room.
  std::vector<float> rx, ry;
  for (int i = 0; i < count; ++i) {
    rx.push_back((room[i].left + room[i].right) / 2);
    ry.push_back((room[i].top + room[i].bottom) / 2);
  }
  // Each country as large as its room lets it, but none more than a little
  // larger than the smallest allows, so that sizes still compare; then
  // neighbours that come too close shrink until a strait of sea parts them.
  std::vector<float> fits(count);
  for (int i = 0; i < count; ++i)
    fits[i] = std::min(room[i].Width() / bounds[i].Width(), room[i].Height() / bounds[i].Height());
  const float smallest = *std::min_element(fits.begin(), fits.end());
  std::vector<float> scales(count);
  for (int i = 0; i < count; ++i) scales[i] = std::min(fits[i], smallest * kMostGrowth);
  const auto place = [&](int samples) {
    std::vector<MapMask> masks;
    for (int i = 0; i < count; ++i) {
      const float scale = scales[i];
      const float width = bounds[i].Width() * scale, height = bounds[i].Height() * scale;
      const float left = std::clamp(rx[i] - width / 2, room[i].left, room[i].right - width);
      const float top = std::clamp(ry[i] - height / 2, room[i].top, room[i].bottom - height);
      std::vector<std::vector<std::pair<float, float>>> outlines;
      for (const auto& o : country[i]->outlines) {
        outlines.emplace_back();
        for (const MapPoint& p : o)
          outlines.back().emplace_back(left + (ProjectX(p) - bounds[i].left) * scale,
                                       top + (ProjectY(p) - bounds[i].top) * scale);
      }
      masks.push_back(Rasterise(outlines, slots[i], samples));
    }
    return masks;
  };
  for (int round = 0; round < kMostRounds; ++round) {
    const std::vector<MapMask> rough = place(1);
    bool apart = true;
    for (int i = 0; i < count; ++i)
      for (int j = i + 1; j < count; ++j)
        if (Near(rough[i], rough[j])) {
          // The one drawn larger gives way, so the larger country stays the larger.
          const float first = scales[i], second = scales[j];
          if (first >= second) scales[i] *= kShrink;
          if (second >= first) scales[j] *= kShrink;
          apart = false;
        }
    if (apart) break;
  }
  std::vector<MapMask> masks = place(kSamples);
  return masks;
}
