#pragma once
#include <string>

// The read-only data folder: TARVOLA_DATA if set, else the one the build wrote.
const std::string& KitDataDir();
// The user folder ($XDG_DATA_HOME/tarvola or ~/.local/share/tarvola), created when missing.
const std::string& KitUserDir();
// Finds a data file by the game's name ("Graphics\\Sfondi/SF050.rvk", "graphics//sfondi//sf050.RVK"),
// without regard to letter case or separator style, in the data folder (or an absolute path).
// Returns the real path, or an empty string when there is no such file.
std::string KitFindDataFile(const std::string& gameName);
// Reads a whole regular file; false (and *bytes untouched) when it cannot be
// read to its end: missing, a folder, or an I/O error part-way.
bool KitReadFile(const std::string& path, std::string* bytes);
// Writes a file through a temporary file renamed over the old one; false on failure (the old file stays).
// A durable write reaches the disk before the rename; scratch data need not wait for it.
enum class KitWrite { Durable, Scratch };
bool KitWriteFileAtomic(const std::string& path, const std::string& bytes, KitWrite kind = KitWrite::Durable);
