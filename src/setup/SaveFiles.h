#pragma once
// Saved games: "<name>.sav", a copy of the working database, and
// "<name>.dat", the save card that the load screen shows without opening the
// copy. Both live in the Saves folder of the user folder. The screens, the
// driver and the benchmark share these functions.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "setup/SetupGlobals.h"

constexpr int kSaveNameLength = 50;
constexpr int kSaveCardField = 100;  // bytes per card field
// How much of a card is read: a card of four managers has 1,800 bytes.
constexpr std::size_t kSaveCardReadLimit = 4096;
// A save larger than this is refused before it is copied: a career of ten
// seasons saves about 11 MB, so no career comes near it.
constexpr std::uintmax_t kLargestSave = 256u << 20;

// Saves/ of the user folder (tests and tools may point it elsewhere). The
// start-up makes it; a save makes it again, once it knows the folder is still
// the game's.
std::string SavesFolder();
void SetSavesFolder(const std::string& folder);
// A name a save may have: the game's file-name check and at most 50 characters.
bool IsValidSaveName(const char* name);
// A file name of the game's own in the Saves folder: a save, a card or a
// training set ("NAME.sav", "NAME.dat", "NAME.all") of a valid name.
bool IsSavesFolderFile(const std::string& fileName);

// One listed save: its name and the Italian text of its last-write time.
struct SaveListEntry {
  std::string name;
  std::string timeText;
};
// The folder's saves, sorted by name without regard to letter case.
std::vector<SaveListEntry> ListSaveFiles(const std::string& folder);

// The card of the running game (200 + 400 N bytes).
std::string MakeSaveCard();
// What a card shows; false for a card that cannot be read back (a manager
// count outside 1..4, a file too short for it, a league outside 0..65 or a
// division outside 0..3).
struct SaveCard {
  int managers = 0;
  std::string date;
  std::string managerName[kMaxManagers + 1];
  std::string clubName[kMaxManagers + 1];
  int league[kMaxManagers + 1] = {};
  int group[kMaxManagers + 1] = {};
};
bool ReadSaveCard(const std::string& bytes, SaveCard* card);

// The Italian form of the C library's 24-character time text
// ("Thu Jan  9 18:05:30 2003" gives "Gio  9 gen 2003 18:05:30").
void ItalianTimeText(char* dest, const char* timeText);

// Writes the saved-game row (Salvataggio) from the globals: the game's
// dates, its season and its number of managers, which the world's rules
// read as a save holds them.
void WriteSaveRow();
// Writes the Salvataggio row from the globals, then the save file (a copy
// of the open database as it stands) and the card. Returns 0,
// MsgInvalidFileName, MsgUserDirTaken (another game may use the folder),
// MsgFileCopyFailed, MsgSaveNotLoadable (the copy breaks a rule that
// IsLoadableSave holds saves to) or MsgDiskFull (the check of the copy found
// no room); with any of these no file has changed. A run ended
// part-way leaves the save with its own card, or without one.
int SaveGameFiles(const std::string& folder, const std::string& name);
// True when the file is a save the game can load: a sound game database
// with one Salvataggio row of 1 to 4 managers, one Opzioni row, the Utenti
// rows 1..N each with a Squadre row (Id 0 for no club), that keeps the
// world's rules of any date. False with *noRoom set when the rules could
// not be read for want of room in SQLite's temporary store: nothing is known
// of the file then.
bool IsLoadableSave(const std::string& path, bool* noRoom = nullptr);
// Checks the save, copies it over the working copy and fills the globals
// from it. Returns 0, MsgInvalidSaveFile, MsgUserDirTaken, MsgFileCopyFailed
// or MsgDiskFull (the check, the tables and columns added since the save's
// build, or the load's repairs found no room); on a failure before the
// repairs neither the working copy nor any global has changed, and repairs
// that find no room leave the save's copy unrepaired, for another load.
int LoadGameFiles(const std::string& folder, const std::string& name);
// Deletes the save file and its card. Returns 0, or MsgUserDirTaken (another
// game may use the folder) with nothing deleted.
int DeleteSaveFiles(const std::string& folder, const std::string& name);
