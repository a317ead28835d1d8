// Saving and loading games: the save file, the card and the list.

#include "setup/SaveFiles.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <thread>

#include "club/CoachMarket.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/HeadCoaches.h"
#include "db/QueryText.h"
#include "db/RecordsStaff.h"
#include "db/WorldInvariants.h"
#include "market/ContractTalks.h"
#include "platform/KitFiles.h"
#include "platform/KitFolder.h"
#include "season/DayCaches.h"
#include "season/GameStateReset.h"
#include "season/ManagerClub.h"
#include "season/ManagerFixtures.h"
#include "season/SeasonGlobals.h"
#include "season/Standings.h"
#include "shell/MessageIds.h"
#include "squad/SquadNumbers.h"

namespace {

constexpr char kSaveExtension[] = ".sav";
constexpr char kCardExtension[] = ".dat";
constexpr char kTrainingSetExtension[] = ".all";  // written by the training screen
constexpr char kSaveRowQuery[] =
    "SELECT DataOggi, DataElaborata, DataImpegni, DataSorteggi, NUtenti, AnnoStagione FROM Salvataggio";
constexpr char kOptionsQuery[] =
    "SELECT Draft, OfferteSq,Competizioni,Esonero,Invecchiamento,StepSim,VelPartita FROM Opzioni";
constexpr char kManagersQuery[] =
    "SELECT Squadre.Id, Squadre.Nome,Squadre.IdCampionato,Squadre.IdCalendario,Squadre.Girone,Utenti.Id,"
    "Utenti.Nome,Utenti.Cognome,Utenti.Squadra FROM Utenti,Squadre WHERE Utenti.Squadra=Squadre.Id ORDER By "
    "Utenti.Id";
constexpr char kNoClubName[] = "<Nessuna Squadra>";
constexpr int kCardHeadFields = 2;
constexpr int kCardFieldsPerManager = 4;
constexpr int kCardLastLeague = 65;   // a foreign club's nation; 0: a manager without a club
constexpr int kCardLastDivision = 3;  // the third level

std::string g_SavesFolder;  // empty: Saves/ of the user folder

std::string PathOf(const std::string& folder, const std::string& name, const char* extension) {
  return folder + "/" + name + extension;
}

void AppendField(std::string* card, const std::string& text) {
  std::string field(kSaveCardField, '\0');
  field.replace(0, std::min<std::size_t>(text.size(), kSaveCardField - 1),
                text.substr(0, kSaveCardField - 1));
  *card += field;
}

std::string FieldAt(const std::string& bytes, int index) {
  const char* start = bytes.data() + static_cast<std::size_t>(index) * kSaveCardField;
  return std::string(start, strnlen(start, kSaveCardField));
}

// A number field read as the game writes it; any text past the range reads as out of it.
long NumberAt(const std::string& bytes, int index) {
  return std::strtol(FieldAt(bytes, index).c_str(), nullptr, 10);
}

void ReadGlobalsFromWorkingCopy() {
  ResetGameState();
  SalvataggioRow6 save;
  save.Open(kSaveRowQuery);
  g_CurrentDate = save.DataOggi;
  g_ProcessedDate = save.DataElaborata;
  g_CommitmentsDate = save.DataImpegni;
  g_DrawsDate = save.DataSorteggi;
  g_NumManagers = save.NUtenti;
  g_SeasonYear = save.AnnoStagione;
  g_TrainingFromDate = save.DataOggi;
  OpzioniRow7 options;
  options.Open(kOptionsQuery);
  g_OptDraft = options.Draft != 0;
  g_OptTeamOffers = options.OfferteSq != 0;
  g_OptSimStep = options.StepSim;
  g_OptMatchSpeed = options.VelPartita;
  UtentiSquadreRow9 manager;
  manager.Open(kManagersQuery);
  for (int slot = 1; slot <= g_NumManagers && !manager.Eof(); ++slot, manager.MoveNext()) {
    g_ManagerTeam[slot] = manager.Squadra;
    std::snprintf(g_ManagerTeamName[slot], kManagerTeamNameSize, "%s",
                  manager.Squadra < 1 ? kNoClubName : manager.Squadre_Nome);
    std::snprintf(g_ManagerName[slot], kManagerNameSize, "%s",
                  (std::string(manager.Utenti_Nome) + " " + manager.Cognome).c_str());
    g_ManagerLeague[slot] = manager.IdCampionato;
    g_ManagerCalendarSlot[slot] = manager.IdCalendario;
    g_ManagerGroup[slot] = manager.Girone;
  }
  g_CurrentManager = 1;
  for (bool& done : g_ManagerTurnDone) done = false;
}

}  // namespace

void WriteSaveRow() {
  SalvataggioRow6 row;
  row.Open(kSaveRowQuery);
  if (row.Eof()) row.AddNew();
  row.SetField("DataOggi", g_CurrentDate);
  row.SetField("DataElaborata", g_ProcessedDate);
  row.SetField("DataImpegni", g_CommitmentsDate);
  row.SetField("DataSorteggi", g_DrawsDate);
  row.SetField("AnnoStagione", g_SeasonYear);
  row.SetField("NUtenti", g_NumManagers);
  row.Update();
}

std::string SavesFolder() { return g_SavesFolder.empty() ? KitUserDir() + "/Saves" : g_SavesFolder; }

void SetSavesFolder(const std::string& folder) { g_SavesFolder = folder; }

bool IsValidSaveName(const char* name) {
  return IsValidFileName(name) && std::strlen(name) <= static_cast<std::size_t>(kSaveNameLength);
}

bool IsSavesFolderFile(const std::string& fileName) {
  for (const char* extension : {kSaveExtension, kCardExtension, kTrainingSetExtension}) {
    const std::size_t length = std::strlen(extension);
    if (fileName.size() > length && fileName.compare(fileName.size() - length, length, extension) == 0)
      return IsValidFileName(fileName.substr(0, fileName.size() - length).c_str());
  }
  return false;
}

std::vector<SaveListEntry> ListSaveFiles(const std::string& folder) {
  std::vector<SaveListEntry> saves;
  for (const KitListedFile& file :
       KitListNamedFiles(folder, kSaveExtension, kSaveNameLength, IsValidFileName)) {
    // The load, the card and Elimina name "NAME.sav": a "NAME.SAV" is none of them.
    if (!file.path.ends_with(kSaveExtension)) continue;
    const std::time_t when = file.lastWrite;
    std::tm local{};
    localtime_r(&when, &local);
    char english[32];
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::snprintf(english, sizeof english, "%.3s %.3s%3d %.2d:%.2d:%.2d %d", kDays[local.tm_wday],
                  kMonths[local.tm_mon], local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  1900 + local.tm_year);
    char italian[40];
    ItalianTimeText(italian, english);
    saves.push_back({file.name, italian});
  }
  return saves;
}

void ItalianTimeText(char* dest, const char* timeText) {
  static const char* const kDays[][2] = {{"Mon", "Lun "}, {"Tue", "Mar "}, {"Wed", "Mer "}, {"Thu", "Gio "},
                                         {"Fri", "Ven "}, {"Sat", "Sab "}, {"Sun", "Dom "}};
  static const char* const kMonths[][2] = {{"Jan", " gen "}, {"Feb", " feb "}, {"Mar", " mar "},
                                           {"Apr", " apr "}, {"May", " mag "}, {"Jun", " giu "},
                                           {"Jul", " lug "}, {"Aug", " ago "}, {"Sep", " set "},
                                           {"Oct", " ott "}, {"Nov", " nov "}, {"Dec", " dic "}};
  const char* day = "";
  const char* month = "";
  for (const auto& d : kDays)
    if (std::strncmp(timeText, d[0], 3) == 0) day = d[1];
  for (const auto& m : kMonths)
    if (std::strncmp(timeText + 4, m[0], 3) == 0) month = m[1];
  std::sprintf(dest, "%s%.2s%s%.4s %.8s", day, timeText + 8, month, timeText + 20, timeText + 11);
}

std::string MakeSaveCard() {
  std::string card;
  AppendField(&card, std::to_string(g_NumManagers));
  char date[32];
  DateToLongText(date, g_CurrentDate);
  AppendField(&card, date);
  for (int slot = 1; slot <= g_NumManagers; ++slot) {
    AppendField(&card, g_ManagerName[slot]);
    AppendField(&card, g_ManagerTeamName[slot]);
    AppendField(&card, std::to_string(g_ManagerLeague[slot]));
    AppendField(&card, std::to_string(g_ManagerGroup[slot]));
  }
  return card;
}

bool ReadSaveCard(const std::string& bytes, SaveCard* card) {
  if (bytes.size() < static_cast<std::size_t>(kCardHeadFields * kSaveCardField)) return false;
  const long managers = NumberAt(bytes, 0);
  if (managers < 1 || managers > kMaxManagers) return false;
  const std::size_t needed =
      static_cast<std::size_t>(kCardHeadFields + kCardFieldsPerManager * managers) * kSaveCardField;
  if (bytes.size() < needed) return false;
  card->managers = static_cast<int>(managers);
  card->date = FieldAt(bytes, 1);
  for (int slot = 1; slot <= managers; ++slot) {
    const int first = kCardHeadFields + kCardFieldsPerManager * (slot - 1);
    card->managerName[slot] = FieldAt(bytes, first);
    card->clubName[slot] = FieldAt(bytes, first + 1);
    // The league is a frame of the badges, the division a number of the label.
    const long league = NumberAt(bytes, first + 2);
    const long group = NumberAt(bytes, first + 3);
    if (league < 0 || league > kCardLastLeague || group < 0 || group > kCardLastDivision) return false;
    card->league[slot] = static_cast<int>(league);
    card->group[slot] = static_cast<int>(group);
  }
  return true;
}

int SaveGameFiles(const std::string& folder, const std::string& name) {
  if (!IsValidSaveName(name.c_str())) return MsgInvalidFileName;
  if (!KitUserDirStillLocked()) return MsgUserDirTaken;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string save = PathOf(folder, name, kSaveExtension);
  const std::string card = PathOf(folder, name, kCardExtension);
  // A folder under either name would refuse its rename half-way.
  if (std::filesystem::is_directory(save, ec) || std::filesystem::is_directory(card, ec))
    return MsgFileCopyFailed;
  WriteSaveRow();
  // Both new files are written whole before anything is replaced. Then the
  // old card goes before the new save takes its name, so that a run ended at
  // any instant leaves each save with its own card or with none.
  if (!DbBackupToTemporary(save)) return MsgFileCopyFailed;
  // The game never writes a save its own load would refuse (a key past the
  // headroom after a long play from a save near it).
  bool noRoom = false;
  if (!IsLoadableSave(KitTemporaryPath(save), &noRoom)) {
    KitDeleteFile(KitTemporaryPath(save));
    return noRoom ? MsgDiskFull : MsgSaveNotLoadable;
  }
  if (!KitWriteTemporary(card, MakeSaveCard())) {
    KitDeleteFile(KitTemporaryPath(save));
    return MsgFileCopyFailed;
  }
  std::string oldCard;
  const bool hadCard = KitReadFile(card, &oldCard, kSaveCardReadLimit);
  if ((!KitDeleteFile(card) && std::filesystem::exists(card, ec)) || !KitSyncFolderOf(card) ||
      !KitCommitTemporary(save)) {
    if (hadCard && !std::filesystem::exists(card, ec)) KitWriteFileAtomic(card, oldCard);
    KitDeleteFile(KitTemporaryPath(save));
    KitDeleteFile(KitTemporaryPath(card));
    return MsgFileCopyFailed;
  }
  // The save is whole: a card that cannot take its name leaves it without one.
  KitCommitTemporary(card);
  return 0;
}

namespace {

// The player reads 7006; whoever looks into why finds the first rule the file
// breaks on stderr.
bool RefuseSave(const std::string& path, const std::string& why) {
  std::fprintf(stderr, "Tarvola: the save %s is refused: %s\n", path.c_str(), why.c_str());
  return false;
}

}  // namespace

bool IsLoadableSave(const std::string& path, bool* noRoom) {
  if (noRoom != nullptr) *noRoom = false;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return RefuseSave(path, "not a plain file");
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > kLargestSave) return RefuseSave(path, "larger than any saved game");
  // A crafted or hand-edited file may hold values that no game reaches and
  // that would break the game after the load. The world's rules read the file
  // on a connection of their own while the structure is checked.
  std::string broken;
  bool rulesFoundNoRoom = false;
  std::thread rules([&path, &broken, &rulesFoundNoRoom] {
    broken = FirstBrokenRuleOfAnyDateInFile(path, &rulesFoundNoRoom);
  });
  std::string problem;
  const bool sound = DbCheckDatabaseFile(path, &problem, [](const DbFileSelect& select) {
    std::vector<std::vector<int64_t>> rows;
    if (!select("SELECT NUtenti FROM Salvataggio", &rows) || rows.size() != 1) return false;
    const int64_t managers = rows[0][0];
    if (managers < 1 || managers > kMaxManagers) return false;
    if (!select("SELECT 1 FROM Opzioni", &rows) || rows.size() != 1) return false;
    for (int slot = 1; slot <= managers; ++slot) {
      const std::string sql =
          "SELECT count(*) FROM Utenti INNER JOIN Squadre ON Squadre.Id=Utenti.Squadra WHERE "
          "Utenti.Id=" +
          std::to_string(slot);
      if (!select(sql.c_str(), &rows) || rows.size() != 1 || rows[0][0] != 1) return false;
    }
    return true;
  });
  rules.join();
  if (sound && broken.empty()) return true;
  // A damaged file breaks the rules' queries too: its damage is the reason.
  if (!sound) return RefuseSave(path, !problem.empty() ? problem : "not a saved game");
  // A temporary folder with no room for the rules' copies tells nothing of the file.
  if (rulesFoundNoRoom && noRoom != nullptr) *noRoom = true;
  return RefuseSave(path, broken);
}

int LoadGameFiles(const std::string& folder, const std::string& name) {
  const std::string path = PathOf(folder, name, kSaveExtension);
  if (!IsValidSaveName(name.c_str())) return MsgInvalidSaveFile;
  bool noRoom = false;
  if (!IsLoadableSave(path, &noRoom)) return noRoom ? MsgDiskFull : MsgInvalidSaveFile;
  // The working copy's name may now be another game's.
  if (!KitUserDirStillLocked()) return MsgUserDirTaken;
  switch (DbCopySaveOverWorkingCopy(path)) {
    case DbSaveCopy::Done:
      break;
    case DbSaveCopy::DiskFull:
      return MsgDiskFull;
    case DbSaveCopy::Failed:
      return MsgFileCopyFailed;
  }
  DbAddMissingMasterTexts();  // a save of an earlier build lacks the texts added since
  // Nothing of the previous game stays: no slot above N keeps an old club.
  ReadGlobalsFromWorkingCopy();
  ResetDayCaches();
  // What the load puts right is written whole, or, on a full disk, not at
  // all: the player stays on the load screen, which leads on only to
  // another load or to the main menu's fresh working copy.
  try {
    DbTransaction repairs;
    SettleAnswersForClubsLeft();
    // Earlier builds could seat a second head coach at a club, and leave one
    // with none.
    DbExecute(kKeepOneHeadCoachAClub);
    FillEmptyLeagueBenches();
    NumberClashingSquads();
    LengthenTalksUnderAYear();
    // A game saved on a match card by an older version had the manager's game
    // not yet in the standings, and a hand-edited table may differ from the
    // results or lack a club's row: the standings are set from the results
    // played.
    SettleAllStandings();
    // A hand-edited file may lack a game a manager has still to play today.
    RestoreManagerFixtures();
  } catch (const DbDiskFull&) {
    return MsgDiskFull;
  }
  return 0;
}

int DeleteSaveFiles(const std::string& folder, const std::string& name) {
  // The folder may now be another game's: its saves are not ours to delete.
  if (!KitUserDirStillLocked()) return MsgUserDirTaken;
  std::error_code ec;
  std::filesystem::remove(PathOf(folder, name, kSaveExtension), ec);
  std::filesystem::remove(PathOf(folder, name, kCardExtension), ec);
  return 0;
}
