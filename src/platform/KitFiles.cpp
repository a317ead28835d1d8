#include "platform/KitFiles.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

// The name's parts, with `\` and `/` both separators and empty and "." parts dropped.
std::vector<std::string> SplitGameName(const std::string& name) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : name + '/') {
    if (c == '/' || c == '\\') {
      if (!part.empty() && part != ".") parts.push_back(part);
      part.clear();
    } else {
      part.push_back(c);
    }
  }
  return parts;
}

// The entry of the directory named like part, the exact spelling first.
bool FindEntry(const fs::path& dir, const std::string& part, fs::path* found) {
  std::error_code ec;
  if (fs::exists(dir / part, ec)) {
    *found = dir / part;
    return true;
  }
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (SameIgnoringCase(it->path().filename().string(), part)) {
      *found = it->path();
      return true;
    }
  }
  return false;
}
}  // namespace

const std::string& KitDataDir() {
  static const std::string dir = [] {
    const char* env = std::getenv("TARVOLA_DATA");
    return std::string(env && *env ? env : TARVOLA_DEFAULT_DATA_DIR);
  }();
  return dir;
}

std::string KitUserDirPath(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && *xdgDataHome) return (fs::path(xdgDataHome) / "tarvola").string();
  // Without HOME the home is the one the password database gives the user
  // (a service or a cron job starts programs so): never the current folder.
  if (!home || !*home) {
    const passwd* user = ::getpwuid(::getuid());
    home = user && user->pw_dir && *user->pw_dir ? user->pw_dir : ".";
  }
  return (fs::path(home) / ".local" / "share" / "tarvola").string();
}

const std::string& KitUserDir() {
  static const std::string dir = [] {
    const std::string user = KitUserDirPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    std::error_code ec;
    fs::create_directories(fs::path(user) / "Saves", ec);
    return user;
  }();
  return dir;
}

std::string KitFindDataFile(const std::string& gameName) {
  if (gameName.empty()) return std::string();
  const bool absolute = gameName[0] == '/';
  fs::path current = absolute ? fs::path("/") : fs::path(KitDataDir());
  for (const std::string& part : SplitGameName(gameName))
    if (!FindEntry(current, part, &current)) return std::string();
  return current.string();
}

bool KitReadFile(const std::string& path, std::string* bytes, std::size_t maxBytes) {
  // Without waiting: a named pipe would hold the open until a writer came.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  // Only a regular file: a folder opens, then fails at the first read.
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  std::string content;
  if (ok) content.reserve(std::min(static_cast<std::size_t>(info.st_size), maxBytes));
  char buffer[65536];
  while (ok && content.size() < maxBytes) {
    const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, maxBytes - content.size()));
    if (n > 0) {
      content.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      ok = false;  // an I/O error part-way: nothing of the file is used
    }
  }
  ::close(fd);
  if (ok) *bytes = std::move(content);
  return ok;
}

namespace {
constexpr char kTemporaryMark[] = ".tmp";  // then the writer's process id
constexpr char kLockFile[] = "tarvola.lock";
}  // namespace

std::string KitTemporaryPath(const std::string& path) {
  return path + kTemporaryMark + std::to_string(::getpid());
}

int KitCreateTemporary(const std::string& temporary) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(temporary.c_str(), kFlags, 0644);
  // Our own name, left by an earlier process that had our id: only this
  // process writes the folder, so it goes (a link is removed, not followed).
  if (fd < 0 && errno == EEXIST && ::unlink(temporary.c_str()) == 0)
    fd = ::open(temporary.c_str(), kFlags, 0644);
  return fd;
}

bool KitSyncFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

bool KitSyncFolderOf(const std::string& path) {
  const std::string folder = fs::path(path).parent_path().string();
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

bool KitWriteTemporary(const std::string& path, const std::string& bytes, KitWrite kind) {
  const std::string temporary = KitTemporaryPath(path);
  const int fd = KitCreateTemporary(temporary);
  if (fd < 0) return false;
  bool ok = true;
  for (std::size_t done = 0; ok && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0)
      done += static_cast<std::size_t>(n);
    else if (n == 0 || errno != EINTR)
      ok = false;
  }
  if (kind == KitWrite::Durable) ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

bool KitCommitTemporary(const std::string& path, KitWrite kind) {
  const std::string temporary = KitTemporaryPath(path);
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  if (kind == KitWrite::Durable) KitSyncFolderOf(path);
  return true;
}

bool KitWriteFileAtomic(const std::string& path, const std::string& bytes, KitWrite kind) {
  return KitWriteTemporary(path, bytes, kind) && KitCommitTemporary(path, kind);
}

void KitRemoveStaleTemporaries(const std::string& folder, bool (*ownFile)(const std::string& name)) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0 || !ownFile(name.substr(0, mark))) continue;
    const std::string digits = name.substr(mark + sizeof kTemporaryMark - 1);
    if (digits.empty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    const pid_t pid = static_cast<pid_t>(std::stol(digits));
    // A process that still runs may be writing it (EPERM: it runs as another user).
    if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
    std::error_code removeError;
    fs::remove(it->path(), removeError);
  }
}

namespace {
// A lock held for as long as the process runs: what it locks, open, and its
// path; -1 before it is taken.
struct HeldLock {
  int fd = -1;
  std::string path;
};
// The locked folder (none where the system cannot lock a folder) and the lock
// file "tarvola.lock" in it, which earlier builds lock alone: holding both,
// this build and those exclude each other.
HeldLock g_FolderLock;
HeldLock g_FileLock;

// Takes the lock on the object at path; -1 with errno set when it cannot.
int LockAt(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

// Takes the lock on the lock file at path, made when missing; a file the user
// may only read is locked as it is (a lock needs no write access). Never
// through a link: what it points at may be anybody's.
int LockFileAt(const std::string& path) {
  const int fd = LockAt(path, O_RDWR | O_CREAT | O_NOFOLLOW);
  if (fd >= 0 || errno != EACCES) return fd;
  return LockAt(path, O_RDONLY | O_NOFOLLOW);
}

// Why the lock file could not be locked (errno of the last attempt), for the
// sentence that tells the player.
int g_LockFileError = 0;

// True when what the lock holds is still at its path (true for no lock).
bool StillAtItsPath(const HeldLock& lock) {
  if (lock.fd < 0) return true;
  struct stat locked {};
  struct stat now {};
  return ::fstat(lock.fd, &locked) == 0 && ::stat(lock.path.c_str(), &now) == 0 &&
         locked.st_dev == now.st_dev && locked.st_ino == now.st_ino;
}
}  // namespace

KitUserDirLock KitLockUserDir() {
  if (g_FileLock.fd >= 0) return KitUserDirLock::Held;
  // The folder itself: no file deleted or put in its place lets a second
  // game in, and the folder cannot go while it holds the working copy.
  const std::string folder = KitUserDir();
  const int folderFd = LockAt(folder, O_RDONLY | O_DIRECTORY);
  // Some network file systems lock only files open for writing: there the
  // lock file alone holds the folder.
  if (folderFd < 0 && errno == EWOULDBLOCK) return KitUserDirLock::InUse;
  const std::string file = folder + "/" + kLockFile;
  const int fileFd = LockFileAt(file);
  if (fileFd < 0) {
    g_LockFileError = errno;
    if (folderFd >= 0) ::close(folderFd);
    return g_LockFileError == EWOULDBLOCK ? KitUserDirLock::InUse : KitUserDirLock::Unusable;
  }
  if (folderFd >= 0) g_FolderLock = {folderFd, folder};
  g_FileLock = {fileFd, file};
  return KitUserDirLock::Held;
}

bool KitUserDirStillLocked() {
  g_LockFileError = 0;
  // Tests and tools take no lock.
  if (!StillAtItsPath(g_FolderLock)) return false;
  if (StillAtItsPath(g_FileLock)) return true;
  // The lock file was deleted or replaced (by hand, a clean-up, a restore of
  // a backup) while the folder stayed: the game locks the file now at its
  // path, unless another game (an earlier build, or any game where the folder
  // itself cannot be locked) holds that one.
  const int fd = LockFileAt(g_FileLock.path);
  if (fd < 0) {
    g_LockFileError = errno;
    return false;
  }
  ::close(g_FileLock.fd);
  g_FileLock.fd = fd;
  return true;
}

namespace {
// The sentence naming the lock file and what is wrong with it, then what the
// player does about it, ending with `then`.
std::string LockFileSentence(const std::string& then) {
  const std::string start = "Impossibile usare il file " + KitUserDir() + "/" + kLockFile;
  // O_NOFOLLOW refuses a link with ELOOP; a folder cannot be opened for writing.
  if (g_LockFileError == ELOOP) return start + ": \xC3\xA8 un collegamento! Eliminalo e " + then;
  if (g_LockFileError == EISDIR) return start + ": \xC3\xA8 una cartella! Eliminala o rinominala e " + then;
  return start +
         ": non si pu\xC3\xB2 n\xC3\xA9 creare n\xC3\xA9 aprire! Controlla i permessi della cartella e " +
         then;
}
}  // namespace

std::string KitUserDirUnusableText() { return LockFileSentence("avvia di nuovo Tarvola."); }

std::string KitLockFileProblemText() {
  // The game takes a new lock file at the next save or load once this one is gone.
  if (g_LockFileError != ELOOP && g_LockFileError != EISDIR) return std::string();
  return LockFileSentence("riprova.");
}

std::string KitUserDirTakenText() {
  return "Un'altra partita di Tarvola sta gi\xC3\xA0 usando la cartella " + KitUserDir() +
         ": chiudila prima di avviarne una nuova.";
}
