#include "platform/KitFatal.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/KitScreen.h"
#include "platform/KitText.h"

namespace {
KitFatalHandler g_FatalHandler = nullptr;
}

void KitSetFatalHandler(KitFatalHandler handler) { g_FatalHandler = handler; }

void KitFatalError(const std::string& text) {
  if (g_FatalHandler) g_FatalHandler(text);
  const std::string shown = KitIsUtf8(text) ? text : KitCp1252ToUtf8(text);
  std::fprintf(stderr, "Error: %s\n", shown.c_str());
  // SDL shows the box before its start-up too (a refusal at the very start);
  // without a display it only fails.
  if (!KitHeadless()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", shown.c_str(), nullptr);
  std::fflush(nullptr);
  SDL_Quit();
  std::_Exit(EXIT_FAILURE);
}
