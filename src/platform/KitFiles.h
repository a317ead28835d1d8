#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The read-only data folder: TARVOLA_DATA if set, else the one the build wrote.
const std::string& KitDataDir();
// The user folder ($XDG_DATA_HOME/tarvola or ~/.local/share/tarvola), created when missing.
const std::string& KitUserDir();
// Where the user folder lies for these two variables (null or empty: unset);
// with neither, the home is the password database's.
std::string KitUserDirPath(const char* xdgDataHome, const char* home);
// Finds a data file by the game's name ("Graphics\\Sfondi/SF050.rvk", "graphics//sfondi//sf050.RVK"),
// without regard to letter case or separator style, in the data folder (or an absolute path).
// Returns the real path, or an empty string when there is no such file.
std::string KitFindDataFile(const std::string& gameName);
// Reads a whole regular file, or its first maxBytes; false (and *bytes
// untouched) when it cannot be read to its end: missing, not a regular file
// (a folder, a named pipe: opened without waiting, never read), or an I/O
// error part-way.
bool KitReadFile(const std::string& path, std::string* bytes, std::size_t maxBytes = SIZE_MAX);
// Writes a file through a temporary file renamed over the old one; false on failure (the old file stays).
// A durable write reaches the disk before the rename; scratch data need not wait for it.
enum class KitWrite { Durable, Scratch };
bool KitWriteFileAtomic(const std::string& path, const std::string& bytes, KitWrite kind = KitWrite::Durable);
// Removes the temporary files of the writes above ("NAME.tmpPID") left in
// the folder by a process that no longer runs, for the names ownFile takes
// for the game's own files; any other file stays.
void KitRemoveStaleTemporaries(const std::string& folder, bool (*ownFile)(const std::string& name));

// One game per user folder: an advisory lock on "tarvola.lock" there, held for
// as long as the process runs (the system lets it go when the process ends, a
// crash included).
enum class KitUserDirLock { Held, InUse, Unusable };
KitUserDirLock KitLockUserDir();
