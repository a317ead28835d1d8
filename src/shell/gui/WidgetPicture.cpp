#include "shell/gui/WidgetPicture.h"

#include <cstdio>
#include <set>

#include "platform/KitSurface.h"

bool LoadWidgetPicture(KitSurface* surface, KitScreen* screen, const std::string& file, int memoryKind) {
  surface->SetColourKey(0);
  // No file named: a widget without a picture (a list without row images).
  if (file.empty()) {
    surface->Assign(0, 0, {});
    return false;
  }
  if (surface->LoadFile(screen, file, memoryKind) >= 0) return true;
  surface->Assign(0, 0, {});
  static std::set<std::string> reported;
  if (reported.insert(file).second)
    std::fprintf(stderr, "Tarvola: the widget picture \"%s\" cannot be read\n", file.c_str());
  return false;
}
