#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The game's picture files (".rvk" under Graphics/): a standard image file whose
// first 32 bytes are XORed with the image key. The key is shared with the data
// generator that writes the files.
constexpr int kImageKeyLength = 32;
extern const char kImageKey[kImageKeyLength + 1];

// XORs the first 32 bytes (fewer when the buffer is shorter) with the key.
// Scrambling and unscrambling are the same operation.
void ScrambleImageBytes(std::string* bytes);

// Reads a picture file (found through KitFindDataFile) and decodes it to RGB565.
// False, with nothing changed, when the file is missing, shorter than 32 bytes
// or not a picture.
bool ReadImageFile(const std::string& fileName, int* width, int* height, std::vector<uint16_t>* pixels);

// Reads a picture file as 32-bit pixels with their transparency: red, green,
// blue and alpha bytes in memory order. False, with nothing changed, as above.
bool ReadImageFileRgba(const std::string& fileName, int* width, int* height, std::vector<uint8_t>* pixels);

// Every picture file a read was refused for since the program started (missing,
// too short or not a picture), each name once, in the order first asked for.
// The headless driver reports them, so a script can tell a screen that lacks a
// picture from one that shows it.
const std::vector<std::string>& UnreadImageFiles();
