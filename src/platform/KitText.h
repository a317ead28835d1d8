#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The game keeps its text as Windows-1252 bytes; the system around it speaks UTF-8.

// Splits UTF-8 text into code points; a malformed byte gives U+FFFD.
std::vector<uint32_t> KitDecodeUtf8(const std::string& text);
// Maps a Unicode code point to the game's Windows-1252 code; 0 when it has none
// (control characters other than Backspace 8, Tab 9 and Enter 13 have none).
int KitUnicodeToCp1252(uint32_t codePoint);
// The code point of a Windows-1252 byte (the five unused codes give U+FFFD).
uint32_t KitCp1252ToUnicode(unsigned char code);
// UTF-8 text in Windows-1252; a character without a code there becomes '?'.
std::string KitUtf8ToCp1252(const std::string& text);
// Windows-1252 text as UTF-8.
std::string KitCp1252ToUtf8(const std::string& text);
// True when the bytes are well-formed UTF-8.
bool KitIsUtf8(const std::string& text);
