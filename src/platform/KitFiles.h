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
// A durable write reaches the disk before the rename, and the rename reaches
// it before the call returns; scratch data need not wait for either.
enum class KitWrite { Durable, Scratch };
bool KitWriteFileAtomic(const std::string& path, const std::string& bytes, KitWrite kind = KitWrite::Durable);
// The two halves of that write, for a caller that renames several files
// only once all of them are written. The temporary ("PATH.tmpPID") is
// created new, never through a link or over a file another process made.
bool KitWriteTemporary(const std::string& path, const std::string& bytes, KitWrite kind = KitWrite::Durable);
// Renames the temporary over PATH (false, and the temporary gone, when it
// cannot be renamed).
bool KitCommitTemporary(const std::string& path, KitWrite kind = KitWrite::Durable);
// The temporary's name, and its creation: an open descriptor for writing, or -1.
std::string KitTemporaryPath(const std::string& path);
int KitCreateTemporary(const std::string& temporary);
// fsync of a file and of the folder that holds a path; false when either fails.
bool KitSyncFile(const std::string& path);
bool KitSyncFolderOf(const std::string& path);
// Removes the temporary files of the writes above ("NAME.tmpPID") left in
// the folder by a process that no longer runs, for the names ownFile takes
// for the game's own files; any other file stays.
void KitRemoveStaleTemporaries(const std::string& folder, bool (*ownFile)(const std::string& name));

// One game per user folder: advisory locks on the user folder itself (where
// the file system can lock a folder) and on its "tarvola.lock", which earlier
// builds lock, held for as long as the process runs (the system lets them go
// when the process ends, a crash included).
enum class KitUserDirLock { Held, InUse, Unusable };
KitUserDirLock KitLockUserDir();
// False when the folder was moved or replaced, or when its lock file was
// deleted or replaced and another game holds the one now at its path: another
// game may be using the folder, and this one must not write there. A lock
// file gone while the folder stayed is taken again.
bool KitUserDirStillLocked();
// The sentence that tells the player why the lock file cannot be used (a
// folder, a link, a folder he may not write), naming the file (UTF-8).
std::string KitUserDirUnusableText();
// While the game runs: when the folder was refused (KitUserDirStillLocked)
// because its lock file became a folder or a symbolic link, the sentence
// that names the file and what is wrong with it, as at start-up (UTF-8);
// otherwise empty.
std::string KitLockFileProblemText();
// The sentence that tells the player another game uses the folder (UTF-8, as
// the folder's name is).
std::string KitUserDirTakenText();
