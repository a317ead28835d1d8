// The user folder at start-up, through the real program headless: one game
// per folder (a second one is refused before it touches a file), and what a
// run killed part-way left there removed before the working copy is made.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "DriveRunner.h"
#include "platform/KitFiles.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A driver that reads its script from a pipe: it holds its user folder until
// the pipe closes or it is killed.
class HeldGame {
 public:
  explicit HeldGame(const fs::path& dir) {
    int ends[2];
    if (::pipe(ends) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[1]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (dir / "held-out.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string data = "TARVOLA_DATA=" TARVOLA_TEST_DATA_DIR;
    const std::string xdg = "XDG_DATA_HOME=" + (dir / "user").string();
    const char* env[] = {data.c_str(), xdg.c_str(), "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                         nullptr};
    char* argv[] = {const_cast<char*>(TARVOLA_DRIVE_PATH), const_cast<char*>("-"), nullptr};
    if (posix_spawn(&pid_, TARVOLA_DRIVE_PATH, &actions, nullptr, argv, const_cast<char**>(env)) != 0)
      pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[0]);
    script_ = ::fdopen(ends[1], "w");
  }
  ~HeldGame() {
    if (script_) std::fclose(script_);
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  // Sends script lines and waits until the driver has printed `until`.
  void Run(const std::string& lines, const fs::path& out, const std::string& until) {
    std::fputs(lines.c_str(), script_);
    std::fflush(script_);
    for (int i = 0; i < 6000 && DriveReadFile(out).find(until) == std::string::npos; ++i) ::usleep(10000);
  }
  // The exit status after the script ends (or -1 after a signal).
  int Finish(int signal = 0) {
    if (signal != 0) ::kill(pid_, signal);
    std::fclose(script_);
    script_ = nullptr;
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  bool Started() const { return pid_ > 0 && script_ != nullptr; }

 private:
  pid_t pid_ = -1;
  FILE* script_ = nullptr;
};

TEST(UserFolder, ASecondGameOnTheSameFolderIsRefusedUntilTheFirstEnds) {
  const fs::path dir = DriveScratchDir();
  const fs::path working = dir / "user" / "tarvola" / "tmp.rvk";
  const std::string started =
      "frames 2\nkey x\nsettle\nsql UPDATE Squadre SET Nome='Prima' WHERE Id=1\nscreen\n";
  struct Case {
    const char* what;
    int signal;  // how the first game ends: 0 quits, else killed
  };
  for (const Case c : {Case{"quit", 0}, Case{"killed", SIGKILL}}) {
    SCOPED_TRACE(c.what);
    HeldGame first(dir);
    ASSERT_TRUE(first.Started());
    first.Run(started, dir / "held-out.txt", "50\n");
    const std::string before = DriveReadFile(working);
    ASSERT_FALSE(before.empty());

    const DriveResult second = RunDrive("frames 2\nkey x\nsettle\nquit\n", {}, dir);
    EXPECT_NE(second.exitCode, 0);
    EXPECT_NE(second.err.find("Un'altra partita di Tarvola sta gi\xC3\xA0 usando la cartella " +
                              (dir / "user" / "tarvola").string()),
              std::string::npos)
        << second.err;
    EXPECT_EQ(DriveReadFile(working), before) << "the first game's working copy was touched";
    // The lock is the folder's own: no file deleted or put in its place lets a second game in.
    std::error_code ec;
    fs::remove(dir / "user" / "tarvola" / "tarvola.lock", ec);
    std::ofstream(dir / "user" / "tarvola" / "tarvola.lock") << "nuovo";
    EXPECT_NE(RunDrive("frames 2\nkey x\nsettle\nquit\n", {}, dir).exitCode, 0);

    EXPECT_EQ(first.Finish(c.signal), c.signal == 0 ? 0 : -1);
    // The system let the lock go with the first game, however it ended.
    const DriveResult third = RunDrive("frames 2\nkey x\nsettle\nscreen\nquit\n", {}, dir);
    EXPECT_EQ(third.exitCode, 0) << third.err;
    EXPECT_EQ(third.out, "50\n");
  }
}

// An earlier build locks the folder's "tarvola.lock" alone: a game started
// on the folder meanwhile is refused before it touches a file.
TEST(UserFolder, AGameIsRefusedWhileTheLockFileIsHeld) {
  const fs::path dir = DriveScratchDir();
  const fs::path user = dir / "user" / "tarvola";
  fs::create_directories(user);
  const int held = ::open((user / "tarvola.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  const DriveResult refused = RunDrive("frames 2\nkey x\nsettle\nquit\n", {}, dir);
  EXPECT_NE(refused.exitCode, 0);
  EXPECT_NE(refused.err.find("Un'altra partita di Tarvola sta gi\xC3\xA0 usando la cartella"),
            std::string::npos)
      << refused.err;
  EXPECT_FALSE(fs::exists(user / "tmp.rvk"));
  ::close(held);
  const DriveResult started = RunDrive("frames 2\nkey x\nsettle\nscreen\nquit\n", {}, dir);
  EXPECT_EQ(started.exitCode, 0) << started.err;
  EXPECT_EQ(started.out, "50\n");
}

// The main menu and its message (closed with OK when one shows), then Carica
// partita, the first save, Carica, the message and the screen.
std::string MenuAndLoad(bool notice) {
  return std::string("goto 50\nsettle\nmessage\n") + (notice ? "click 400 378\nsettle\n" : "") +
         "click 247 480\nsettle\nclick 300 140\nsettle\nclick 580 555\nsettle\nmessage\nscreen\n";
}

// The folder moved away while a game runs: the game makes no folder at its
// old path, a second game may then start in a new folder of that name, and
// the first one no longer writes there: its saves, the main menu and a load
// say so, and the game stays open.
TEST(UserFolder, AGameWhoseFolderWasMovedSavesNothing) {
  const fs::path dir = DriveScratchDir();
  const fs::path user = dir / "user" / "tarvola";
  HeldGame first(dir);
  ASSERT_TRUE(first.Started());
  first.Run("frames 2\nkey x\nsettle\nseed 5\nnewcareer 1\n" + DriveSaveScript("Prima") + "echo pronto\n",
            dir / "held-out.txt", "pronto\n");
  fs::rename(user, dir / "user" / "vecchia");
  first.Run(DriveSaveScript("Persa") + "click 400 378\nsettle\necho vuota\n", dir / "held-out.txt",
            "vuota\n");
  EXPECT_FALSE(fs::exists(user));
  const DriveResult second = RunDrive("frames 2\nkey x\nsettle\nscreen\nquit\n", {}, dir);
  EXPECT_EQ(second.exitCode, 0) << second.err;
  // A save in the new folder, for the load.
  for (const char* file : {"Prima.sav", "Prima.dat"})
    fs::copy_file(dir / "user" / "vecchia" / "Saves" / file, user / "Saves" / file);
  first.Run(DriveSaveScript("Partita") + "click 400 378\nsettle\n" + MenuAndLoad(true) + "echo fatto\n",
            dir / "held-out.txt", "fatto\n");
  EXPECT_EQ(first.Finish(), 0);
  EXPECT_NE(DriveReadFile(dir / "held-out.txt").find("0\npronto\n7008\nvuota\n7008\n7008\n7008\n701\nfatto"),
            std::string::npos)
      << DriveReadFile(dir / "held-out.txt");
  EXPECT_FALSE(fs::exists(user / "Saves" / "Partita.sav"));
  EXPECT_FALSE(fs::exists(dir / "user" / "vecchia" / "Saves" / "Partita.sav"));
}

// The folder moved away and a second game started at its path: the first
// game deletes none of the second game's saves or training sets and writes
// no training set there; each action says why (7008) and the game goes on.
TEST(UserFolder, AGameWhoseFolderWasMovedDeletesNothingThere) {
  const fs::path dir = DriveScratchDir();
  const fs::path user = dir / "user" / "tarvola";
  const fs::path out = dir / "held-out.txt";
  HeldGame first(dir);
  ASSERT_TRUE(first.Started());
  first.Run("frames 2\nkey x\nsettle\nseed 3737\nnewcareer 60\necho pronto\n", out, "pronto\n");
  fs::rename(user, dir / "user" / "vecchia");
  const DriveResult second =
      RunDrive("frames 2\nkey x\nsettle\nseed 5\nnewcareer 1\n" + DriveSaveScript("G2") + "quit\n", {}, dir);
  ASSERT_EQ(second.exitCode, 0) << second.err;
  std::ofstream(user / "Saves" / "Piano.all", std::ios::binary) << std::string(100, '\0');
  const std::string training =
      "goto 100\nsettle\nclick 25 225\nsettle\nclick 90 240\nsettle\nclick 617 489\nsettle\n";
  const struct {
    const char* what;
    std::string script;  // from the desk until the message shows
  } cases[] = {
      // The save screen's first row, Elimina, OK.
      {"a save deleted",
       "goto 100\nsettle\nclick 25 425\nsettle\nclick 90 218\nsettle\nclick 300 200\nsettle\nclick 346 491\n"
       "settle\nclick 346 378\nsettle\n"},
      // The training screen's saves: the first set, Elimina, OK.
      {"a training set deleted", training + "click 260 202\nclick 617 464\nsettle\nclick 346 378\nsettle\n"},
      // A new name, Salva.
      {"a training set saved", training + "click 650 410\nkey Nuovo\nclick 617 489\nsettle\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    first.Run(c.script + "message\nclick 400 378\nsettle\nmessage\necho " + c.what + "\n", out,
              std::string(c.what) + "\n");
    EXPECT_NE(DriveReadFile(out).find("7008\n0\n" + std::string(c.what) + "\n"), std::string::npos)
        << DriveReadFile(out);
  }
  EXPECT_EQ(first.Finish(), 0);
  for (const char* file : {"G2.sav", "G2.dat", "Piano.all"})
    EXPECT_TRUE(fs::exists(user / "Saves" / file)) << file;
  EXPECT_FALSE(fs::exists(user / "Saves" / "Nuovo.all"));
  EXPECT_FALSE(fs::exists(dir / "user" / "vecchia" / "Saves" / "Nuovo.all"));
}

// The lock file deleted while a game runs (by hand, a clean-up, a restore):
// the game still holds the folder, takes a new lock file, and saves, goes to
// the main menu and loads as before; a second game is still refused. A lock
// file put in its place and held by another game (an earlier build) is that
// game's: then nothing is written.
TEST(UserFolder, AGameWhoseLockFileWasDeletedTakesItAgain) {
  const fs::path dir = DriveScratchDir();
  const fs::path lock = dir / "user" / "tarvola" / "tarvola.lock";
  HeldGame first(dir);
  ASSERT_TRUE(first.Started());
  const fs::path out = dir / "held-out.txt";
  first.Run("frames 2\nkey x\nsettle\nseed 5\nnewcareer 3\n" + DriveSaveScript("One") + "echo uno\n", out,
            "uno\n");
  ASSERT_TRUE(fs::remove(lock));
  first.Run(DriveSaveScript("Two") + MenuAndLoad(false) + "echo due\n", out, "due\n");
  EXPECT_TRUE(fs::exists(lock));
  EXPECT_NE(RunDrive("frames 2\nkey x\nsettle\nquit\n", {}, dir).exitCode, 0);

  ASSERT_TRUE(fs::remove(lock));
  const int held = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  first.Run(DriveSaveScript("Three") + "echo tre\n", out, "tre\n");
  EXPECT_EQ(first.Finish(), 0);
  ::close(held);
  // The saves, the main menu (its message 0 after the first line), the load, the desk.
  EXPECT_NE(DriveReadFile(out).find("0\nuno\n0\n0\n0\n100\ndue\n7008\ntre\n"), std::string::npos)
      << DriveReadFile(out);
  EXPECT_TRUE(fs::exists(dir / "user" / "tarvola" / "Saves" / "Two.sav"));
  EXPECT_FALSE(fs::exists(dir / "user" / "tarvola" / "Saves" / "Three.sav"));
}

// A lock file the game cannot use stops it at start with a sentence naming
// the file and what is wrong; one the user may only read is used as it is.
TEST(UserFolder, ALockFileTheGameCannotUseIsNamedWithItsFault) {
  const struct {
    const char* what;
    void (*make)(const fs::path& lock);
    const char* fault;  // empty: the game starts
  } cases[] = {
      {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }, ": \xC3\xA8 una cartella!"},
      {"a link",
       [](const fs::path& lock) {
         std::ofstream(lock.parent_path() / "altro") << "altro";
         fs::create_symlink(lock.parent_path() / "altro", lock);
       },
       ": \xC3\xA8 un collegamento!"},
      {"read only",
       [](const fs::path& lock) {
         std::ofstream(lock) << "";
         fs::permissions(lock, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       },
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = DriveScratchDir();
    const fs::path user = dir / "user" / "tarvola";
    fs::create_directories(user);
    c.make(user / "tarvola.lock");
    const DriveResult run = RunDrive("frames 2\nkey x\nsettle\nscreen\nquit\n", {}, dir);
    if (*c.fault == '\0') {
      EXPECT_EQ(run.exitCode, 0) << run.err;
      EXPECT_EQ(run.out, "50\n");
      continue;
    }
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("Impossibile usare il file " + (user / "tarvola.lock").string() + c.fault),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(user / "tmp.rvk"));
  }
}

// A lock file that becomes a folder or a link while the game runs: nothing
// is written, and message 7008 names the file and what is wrong with it, as
// the start-up does; once it is gone the game takes a new one and saves.
TEST(UserFolder, ALockFileSpoiltWhileTheGameRunsIsNamedWithItsFault) {
  const struct {
    const char* what;
    void (*make)(const fs::path& lock);
    const char* fault;
  } cases[] = {
      {"a folder", [](const fs::path& lock) { fs::create_directory(lock); },
       ": \xC3\xA8 una cartella! Eliminala o rinominala e riprova."},
      {"a link",
       [](const fs::path& lock) {
         std::ofstream(lock.parent_path() / "altro") << "altro";
         fs::create_symlink(lock.parent_path() / "altro", lock);
       },
       ": \xC3\xA8 un collegamento! Eliminalo e riprova."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = DriveScratchDir();
    const fs::path user = dir / "user" / "tarvola";
    const fs::path out = dir / "held-out.txt";
    HeldGame game(dir);
    ASSERT_TRUE(game.Started());
    game.Run("frames 2\nkey x\nsettle\nseed 5\nnewcareer 3\necho uno\n", out, "uno\n");
    ASSERT_TRUE(fs::remove(user / "tarvola.lock"));
    c.make(user / "tarvola.lock");
    game.Run(DriveSaveScript("Uno") + "label 5 2\nclick 400 378\nsettle\necho due\n", out, "due\n");
    fs::remove(user / "tarvola.lock");
    game.Run(DriveSaveScript("Due") + "echo tre\n", out, "tre\n");
    EXPECT_EQ(game.Finish(), 0);
    const std::string sentence = "Impossibile usare il file " + (user / "tarvola.lock").string() + c.fault;
    EXPECT_NE(DriveReadFile(out).find("uno\n7008\n" + sentence + "\ndue\n0\ntre\n"), std::string::npos)
        << DriveReadFile(out);
    EXPECT_FALSE(fs::exists(user / "Saves" / "Uno.sav"));
    EXPECT_TRUE(fs::exists(user / "Saves" / "Due.sav"));
  }
}

// A hot journal of another database with the working copy's name: SQLite
// would replay its pages into the fresh copy.
void WriteForeignJournal(const fs::path& dir, const fs::path& journal) {
  const fs::path other = dir / "altra.rvk";
  fs::copy_file(fs::path(TARVOLA_TEST_DATA_DIR) / "001.rvk", other);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
  // A cache of a few pages spills the changes into the file, the old pages into the journal.
  ASSERT_EQ(sqlite3_exec(db, "PRAGMA cache_size=2; BEGIN; DELETE FROM Giocatori; DELETE FROM Squadre",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  fs::copy_file(other.string() + "-journal", journal);
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  ASSERT_GT(fs::file_size(journal), 0u);
}

TEST(UserFolder, StartUpRemovesWhatAKilledRunLeft) {
  const fs::path dir = DriveScratchDir();
  const fs::path user = dir / "user" / "tarvola";
  fs::create_directories(user / "Saves");
  WriteForeignJournal(dir, user / "tmp.rvk-journal");
  for (const char* side : {"tmp.rvk-wal", "tmp.rvk-shm"}) std::ofstream(user / side) << "resto";
  // The game's temporaries of a process that has ended.
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string dead = std::to_string(gone);
  const std::string alive = std::to_string(::getpid());
  const fs::path left[] = {user / ("tmp.rvk.tmp" + dead), user / "Saves" / ("Partita.sav.tmp" + dead),
                           user / "Saves" / ("Partita.dat.tmp" + dead),
                           user / "Saves" / ("Schema.all.tmp" + dead)};
  for (const fs::path& file : left) std::ofstream(file) << "mezzo salvataggio";
  // The game's own of a process that runs (this one), and files of the player's whose names look alike.
  const fs::path kept[] = {
      user / "Saves" / ("Viva.sav.tmp" + alive), user / "Saves" / "Partita.tmp",
      user / ("appunti.txt.tmp" + dead),         user / "Saves" / ("Foto.png.tmp" + dead),
      user / "Saves" / ("x-y.sav.tmp" + dead),   user / "Saves" / ("Partita.SAV.tmp" + dead)};
  for (const fs::path& file : kept) std::ofstream(file) << "in scrittura";

  const DriveResult run =
      RunDrive("frames 2\nkey x\nsettle\nscreen\nsql SELECT count(*)>0 FROM Giocatori\nquit\n", {}, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "50\n1\n");
  for (const char* side : {"tmp.rvk-journal", "tmp.rvk-wal", "tmp.rvk-shm"})
    EXPECT_FALSE(fs::exists(user / side)) << side;
  for (const fs::path& file : left) EXPECT_FALSE(fs::exists(file)) << file;
  for (const fs::path& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
  // The working copy is the master's, whole.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2((user / "tmp.rvk").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "ok");
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

TEST(UserFolder, TheFolderFollowsTheVariablesElseThePasswordDatabasesHome) {
  const passwd* me = ::getpwuid(::getuid());
  ASSERT_NE(me, nullptr);
  const std::string fromPasswd = std::string(me->pw_dir) + "/.local/share/tarvola";
  const struct {
    const char* xdg;
    const char* home;
    std::string folder;
  } cases[] = {
      {"/dati", "/casa", "/dati/tarvola"},
      {"/dati", nullptr, "/dati/tarvola"},
      {"", "/casa", "/casa/.local/share/tarvola"},
      {nullptr, "/casa", "/casa/.local/share/tarvola"},
      {nullptr, nullptr, fromPasswd},
      {"", "", fromPasswd},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KitUserDirPath(c.xdg, c.home), c.folder)
        << (c.xdg ? c.xdg : "unset") << " " << (c.home ? c.home : "unset");
}

}  // namespace
