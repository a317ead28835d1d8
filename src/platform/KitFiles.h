#pragma once
#include <string>
#include <vector>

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
bool KitWriteFileAtomic(const std::string& path, const std::string& bytes);

// A file of a folder listed by name: the name without the extension and its
// last-write time (seconds since the epoch).
struct KitListedFile {
  std::string name;
  long long modified = 0;
};
// The regular files "<name><extension>" of the folder (the extension, such
// as ".sav", compared exactly) whose name the check accepts, sorted by name
// without regard to letter case. Other files, and a missing folder, give
// nothing.
std::vector<KitListedFile> KitListFiles(const std::string& folder, const std::string& extension,
                                        bool (*acceptName)(const char* name));
