#pragma once
#include <string>

class KitSurface;

// Writes the surface as a PNG file (8 bits per channel); false on failure.
bool KitSavePng(const KitSurface& surface, const std::string& path);
