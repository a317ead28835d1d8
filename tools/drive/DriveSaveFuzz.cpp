// `savefuzz`: damaged copies of a save offered to the load screen as a player would.

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "common/SaveDamage.h"
#include "db/DbConnection.h"
#include "drive/DriveFrame.h"
#include "drive/DriveSoakCommands.h"
#include "drive/DriveTurnCommands.h"
#include "platform/KitFiles.h"
#include "platform/KitInput.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "setup/SaveFiles.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/MessageIds.h"
#include "shell/ScreenIds.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Button.h"
#include "shell/gui/GuiContainer.h"

namespace {

constexpr char kCopyName[] = "Danneggiato";
constexpr int kMenuLoadX = 247, kMenuLoadY = 480;    // the main menu's Carica partita
constexpr int kFirstSaveX = 300, kFirstSaveY = 140;  // the load screen's first row
constexpr int kLoadButton = 2;                       // the load screen's Carica
constexpr int kMessageOkButton = 1;
constexpr int kMaxTurnSteps = 40;
constexpr long long kMaxCopies = 100000;

// Every wait here goes through this, so a click or a screen request counts as done once the
// interface has come to rest.
bool Settle(std::string* error) { return DriveSettle(DriveLine{}, error); }

// Plays the click as a mouse would: move, press and release each get a frame of their own, so the
// interface sees the pointer in place before the button goes down, and the press before the
// release.
bool ClickAt(int x, int y, std::string* error) {
  g_Input->InjectMouseMove(x, y);
  DriveRunFrames(1);
  g_Input->InjectButton(KitKeyMouseLeft, true);
  DriveRunFrames(1);
  g_Input->InjectButton(KitKeyMouseLeft, false);
  DriveRunFrames(1);
  return Settle(error);
}

// Takes the button's place from the layer as it stands now and clicks the middle of its hit
// rectangle: edges 100 and 140 give 120. A missing or hidden button is an error naming the current
// screen, not a click on nothing.
bool ClickButton(GuiContainer* layer, int id, std::string* error) {
  const Button* button = layer->FindButton(id);
  if (!button || !button->visible) {
    *error =
        "button " + std::to_string(id) + " is not shown (screen " + std::to_string(g_CurrentScreen) + ")";
    return false;
  }
  return ClickAt((button->hitLeft + button->hitRight) / 2, (button->hitTop + button->hitBottom) / 2, error);
}

// 0 stands for no message, so callers can test the result directly. A box that has not reached its
// shown phase also gives 0, which is why this is asked after a settle.
int ShownMessage() {
  return g_OverlayState == OverlayMessageBox && g_MessagePhase == OverlayPhaseShown ? g_MessageId : 0;
}

// What SQLite's own check says of a file: true for "ok".
bool PassesIntegrityCheck(const std::string& path) {
  sqlite3* db = nullptr;
  bool ok = false;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(statement, 0);
      // The check gives one row per problem found, or a single row "ok". Both the text and the end
      // of the rows after it are required.
      ok = text && std::string(reinterpret_cast<const char*>(text)) == "ok" &&
           sqlite3_step(statement) == SQLITE_DONE;
    }
    // Finalizing comes before closing, because sqlite3_close refuses a connection that still has a
    // statement. When the prepare failed the statement is null, and finalizing it does nothing.
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return ok;
}

// A database made with SQL at `path`; its bytes, empty when it could not be made.
std::string MadeDatabase(const std::string& path, const std::string& source, const char* sql) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
  // copy_file fails on an existing target, so the leftover is removed first. With no source,
  // sqlite3_open creates an empty database instead.
  if (!source.empty()) std::filesystem::copy_file(source, path, ec);
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  // The connection is closed before the bytes are read, so that the file on disk is complete and
  // no longer held.
  sqlite3_close(db);
  std::string bytes;
  KitReadFile(path, &bytes);
  std::filesystem::remove(path, ec);
  return bytes;
}

// Other SQLite files than a save: the master database, a database of
// another program, and the save without one of its tables.
std::vector<std::string> OtherDatabases(const std::string& savePath) {
  std::vector<std::string> databases;
  std::string master;
  // An unreadable master is left out, so the list has two or three entries.
  if (KitReadFile(DbMasterDatabasePath(), &master)) databases.push_back(master);
  const std::string scratch = KitUserDir() + "/savefuzz-other.db";
  databases.push_back(MadeDatabase(scratch, "",
                                   "CREATE TABLE Note(Id INTEGER PRIMARY KEY, Testo TEXT);"
                                   "INSERT INTO Note(Testo) VALUES ('spesa'),('lavoro');"));
  databases.push_back(MadeDatabase(scratch, savePath, "DROP TABLE News;"));
  return databases;
}

// The game's globals that a load fills.
struct GameGlobals {
  double date = 0;
  int season = 0, managers = 0;
  int teams[kMaxManagers + 1] = {};

  static GameGlobals Now() {
    GameGlobals g;
    g.date = g_CurrentDate;
    g.season = g_SeasonYear;
    g.managers = g_NumManagers;
    for (int slot = 0; slot <= kMaxManagers; ++slot) g.teams[slot] = g_ManagerTeam[slot];
    return g;
  }
  bool operator==(const GameGlobals& o) const {
    return date == o.date && season == o.season && managers == o.managers &&
           std::equal(std::begin(teams), std::end(teams), std::begin(o.teams));
  }
};

struct FuzzCounts {
  int refused = 0;
  int loaded = 0;
};

// Plays the loaded game until its date moves on.
bool PlayATurn(std::string* error) {
  const double start = g_CurrentDate;
  for (int step = 0; step < kMaxTurnSteps && g_CurrentDate == start; ++step) {
    if (!DrivePlayOneTurn(error)) return false;
  }
  if (g_CurrentDate != start) return true;
  *error = "the loaded game does not move on";
  return false;
}

// Offers one damaged copy to the load screen.
bool OfferCopy(const DamagedSave& copy, const std::string& card, FuzzCounts* counts, std::string* error) {
  // The copy before may have left the desk or another screen showing, while the first click below
  // is aimed at the main menu.
  if (g_CurrentScreen != ScreenMainMenu) {
    g_RequestedScreen = ScreenMainMenu;
    if (!Settle(error)) return false;
  }
  const std::string folder = SavesFolder();
  const std::string path = folder + "/" + kCopyName + ".sav";
  // Only the .sav is damaged; the .dat beside it is the original's, unchanged.
  if (!KitWriteFileAtomic(path, copy.bytes) || !KitWriteFileAtomic(folder + "/" + kCopyName + ".dat", card)) {
    *error = "cannot write " + path;
    return false;
  }
  if (!ClickAt(kMenuLoadX, kMenuLoadY, error) || !ClickAt(kFirstSaveX, kFirstSaveY, error)) return false;
  if (g_CurrentScreen != ScreenSaveLoad) {
    *error = "the load screen is not shown (screen " + std::to_string(g_CurrentScreen) + ")";
    return false;
  }
  std::string before, after;
  // The database bytes and the globals must be taken before the click on Carica, the step that may
  // change them.
  KitReadFile(DbWorkingDatabasePath(), &before);
  const GameGlobals globals = GameGlobals::Now();
  if (!ClickButton(g_ScreenLayer, kLoadButton, error)) return false;
  if (const int message = ShownMessage()) {
    KitReadFile(DbWorkingDatabasePath(), &after);
    if (message != MsgInvalidSaveFile) {
      *error = "refused with message " + std::to_string(message);
      return false;
    }
    // The working database is compared byte for byte, so even a change that leaves its rows alike
    // counts.
    if (before != after || !(globals == GameGlobals::Now())) {
      *error = "a refused save changed the running game";
      return false;
    }
    // The box is closed here so that it does not cover the main menu for the next copy.
    if (!ClickButton(g_MessageBoxLayer, kMessageOkButton, error)) return false;
    ++counts->refused;
    return true;
  }
  if (g_CurrentScreen != ScreenDesk) {
    *error = "neither refused nor loaded (screen " + std::to_string(g_CurrentScreen) + ")";
    return false;
  }
  // The copy's own file is checked, not the working database: a damaged file that loads is a
  // failure even if the game seems to run.
  if (!PassesIntegrityCheck(path)) {
    *error = "loaded a save that fails SQLite's integrity check";
    return false;
  }
  if (!PlayATurn(error)) return false;
  ++counts->loaded;
  return true;
}

}  // namespace

bool DriveSaveFuzz(const DriveLine& line, std::string* error) {
  char name[64] = "";
  long long count = 0, seed = 0;
  // The width 63 leaves room for the terminating zero in name. The seed must fit 32 bits, since it
  // is cast to uint32_t below.
  if (std::sscanf(line.args.c_str(), "%63s %lld %lld", name, &count, &seed) != 3 || count < 1 ||
      count > kMaxCopies || seed < 0 || seed > 0xFFFFFFFFll) {
    *error = "expects a save name, a number of copies from 1 to 100000 and a seed";
    return false;
  }
  const std::string folder = SavesFolder();
  const std::string savePath = folder + "/" + name + ".sav";
  std::string save, card;
  if (!IsValidSaveName(name) || !KitReadFile(savePath, &save) ||
      !KitReadFile(folder + "/" + name + ".dat", &card)) {
    *error = std::string("no save named ") + name;
    return false;
  }
  // Must run before the renames below, as one of these databases is made from the save at
  // savePath.
  const std::vector<std::string> others = OtherDatabases(savePath);
  // The copies are the only save listed: the real one waits outside the folder.
  const std::string kept = KitUserDir() + "/savefuzz-original";
  std::error_code ec;
  std::filesystem::rename(savePath, kept + ".sav", ec);
  std::filesystem::rename(folder + "/" + name + ".dat", kept + ".dat", ec);
  FuzzCounts counts;
  bool ok = true;
  for (long long i = 0; i < count && ok; ++i) {
    // Each copy has its own seed: with seed 7 and count 3 the seeds are 7, 8 and 9, so copy 3
    // alone is count 1 with seed 9. Past 4294967295 the cast wraps to 0.
    const DamagedSave copy = DamageSave(save, others, static_cast<uint32_t>(seed + i));
    // Unbuffered: a crash still shows the copy it was on.
    std::cerr << "savefuzz: copy " << i + 1 << ": " << copy.what;
    // OfferCopy returns true for a refusal as well as a load; the change in this counter tells
    // which word to print.
    const int loadedBefore = counts.loaded;
    if (!OfferCopy(copy, card, &counts, error)) {
      *error = "copy " + std::to_string(i + 1) + " (" + copy.what + "): " + *error;
      ok = false;
    }
    std::cerr << (!ok ? ": failed" : counts.loaded > loadedBefore ? ": loaded" : ": refused") << std::endl;
  }
  // A failed copy ends the loop rather than returning, so the clean-up is reached either way. The
  // copies are deleted before the original moves back, which matters when the original itself
  // bears the name in kCopyName.
  DeleteSaveFiles(folder, kCopyName);
  std::filesystem::rename(kept + ".sav", savePath, ec);
  std::filesystem::rename(kept + ".dat", folder + "/" + name + ".dat", ec);
  // The totals go to standard output only when every copy passed; the line for each copy goes to
  // standard error.
  if (ok) std::cout << "refused " << counts.refused << " loaded " << counts.loaded << std::endl;
  return ok;
}
