#pragma once
// The European team picker's map: the six countries drawn from the outlines of
// data/world/mappa_europa.txt, each standing in its button's rectangle.
#include <string>
#include <vector>

#include "common/ImageWriter.h"

struct MapPoint {
  float lon = 0, lat = 0;
};

// One country: its name as the picker's buttons give it, its outlines (the
// mainland and each island).
struct MapCountry {
  std::string name;
  std::vector<std::vector<MapPoint>> outlines;
};

// Reads the outlines file. False, with a message in problem, when it cannot be
// read or a line is not understood.
bool ReadMapOutlines(const std::string& path, std::vector<MapCountry>* countries, std::string* problem);

// Where a country goes on the map: its button's rectangle (map coordinates).
struct MapSlot {
  const char* name;
  int x, y, width, height;
};

// The countries' coverage on the map, one mask per slot (the slot's rectangle):
// each country in the middle of its slot, wholly inside it and the sea's
// frame, at scales close enough for sizes to compare, with sea between neighbours.
struct MapMask {
  int x = 0, y = 0, width = 0, height = 0;
  std::vector<float> cover;        // 0..1, rows top to bottom
  float At(int px, int py) const;  // by map coordinates; 0 outside
};
std::vector<MapMask> PlaceCountries(const std::vector<MapCountry>& countries, const MapSlot* slots, int count,
                                    int seaLeft, int seaTop, int seaRight, int seaBottom,
                                    std::string* problem);
