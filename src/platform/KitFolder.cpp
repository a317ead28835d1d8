/*
 * Builds a sorted list of the files in one folder that share an extension, and deletes single
 * files. Each entry passes the extension, name and file type checks in turn before it is kept. A
 * file system error ends the listing early with what was found so far.
 */
#include "platform/KitFolder.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::vector<KitListedFile> KitListNamedFiles(const std::string& folder, const std::string& extension,
                                             int maxNameLength, bool (*nameOk)(const char* name)) {
  std::vector<KitListedFile> files;
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error), end;
  const std::string wanted = Lower(extension);
  for (; !error && it != end; it.increment(error)) {
    const std::string file = it->path().filename().string();
    // The size test comes first so the subtraction cannot wrap, and a file named just like the
    // extension is dropped.
    if (file.size() <= wanted.size() || Lower(file.substr(file.size() - wanted.size())) != wanted) continue;
    const std::string name = file.substr(0, file.size() - wanted.size());
    if (static_cast<int>(name.size()) > maxNameLength || !nameOk(name.c_str())) continue;
    struct stat info {};
    if (::stat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    files.push_back(KitListedFile{name, it->path().string(), info.st_mtime});
  }
  std::sort(files.begin(), files.end(), [](const KitListedFile& a, const KitListedFile& b) {
    const std::string la = Lower(a.name), lb = Lower(b.name);
    // Names differing only in case fall back to the exact comparison, so their order never depends
    // on the directory's.
    return la != lb ? la < lb : a.name < b.name;
  });
  return files;
}

bool KitDeleteFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::remove(path, error) && !error;
}
