#pragma once
#include <string>

// Writes the text to stderr, shows it in a message box captioned "Error" (none
// when there is no display) and ends the program with a non-zero status. The
// text is the game's Windows-1252 text (text that is already UTF-8 is shown as
// it is).
[[noreturn]] void KitFatalError(const std::string& text);

// Tests replace the ending with a handler of their own, which must not return
// (it throws). Null restores the normal ending.
using KitFatalHandler = void (*)(const std::string& text);
void KitSetFatalHandler(KitFatalHandler handler);
