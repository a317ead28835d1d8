#pragma once
#include <ctime>
#include <string>
#include <vector>

// A file of a user folder listed by its name: the saves and the training sets.
struct KitListedFile {
  std::string name;  // the file name without its extension
  std::string path;  // the file itself, for reading or deleting it
  std::time_t lastWrite = 0;
};

// The regular files "<name><extension>" of a folder (the extension matched
// without regard to case) whose name has 1 to maxNameLength characters and
// passes nameOk; every other file is ignored. Sorted by name without regard
// to case. A missing or unreadable folder lists nothing.
std::vector<KitListedFile> KitListNamedFiles(const std::string& folder, const std::string& extension,
                                             int maxNameLength, bool (*nameOk)(const char* name));
// Deletes a file; false when it could not be removed.
bool KitDeleteFile(const std::string& path);
