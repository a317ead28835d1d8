#pragma once
#include <string>

class KitScreen;
class KitSurface;

// Loads a widget's picture with colour key 0 (pure black is transparent). A
// picture that cannot be read leaves the surface empty, so the widget draws
// nothing; each such file is reported once on stderr, an empty name never. False when it failed.
bool LoadWidgetPicture(KitSurface* surface, KitScreen* screen, const std::string& file, int memoryKind);
