// The screens of the new game's first step and of saving and loading,
// built headless on the generated master database: the managers'
// reputations as the editor moves between them, and the save list's
// questions, deletions and cards.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "HeadlessShell.h"
#include "SetupWorld.h"
#include "common/CareerSetup.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "season/SeasonGlobals.h"
#include "setup/FriendliesScreen.h"
#include "setup/FriendlyRows.h"
#include "setup/ManagerRows.h"
#include "setup/ManagersScreen.h"
#include "setup/SaveFiles.h"
#include "setup/SaveLoadScreen.h"
#include "shell/MessageIds.h"

namespace {

namespace fs = std::filesystem;

// Widget ids of screen 1 and of screen 701, by kind.
constexpr int kManagersList = 1;
constexpr int kJobOffersCheck = 2;
constexpr int kRepNazSpinner = 2;
constexpr int kRepEuroSpinner = 3;
constexpr int kSavesGrid = 1;
constexpr int kDeleteButton = 1;
constexpr int kNameField = 1;
constexpr int kLeagueIcons = 1;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SetupScreensTest : public SetupWorld, protected HeadlessShell {
 protected:
  void SetUp() override {
    SetupWorld::SetUp();
    OpenShell();
    SetSavesFolder((dir_ / "Saves").string());
  }
  void TearDown() override {
    SetSavesFolder("");
    g_ScreenLayer->ClearAll();
    CloseShell();
    SetupWorld::TearDown();
  }
  // A game on its first day, as a save must hold one: the date, and the
  // managers' rows 1..N (the ones past the first without a club).
  static void StartedGame(int managers) {
    g_NumManagers = managers;
    g_CurrentDate = DateSerialFromParts(1, 7, 2002);
    for (int slot = 2; slot <= managers; ++slot) DbExecute("INSERT INTO Utenti (Id) VALUES (?)", slot);
  }
  static void Select(int slot) {
    g_ScreenLayer->FindListBox(kManagersList)->selectedRow = slot - 1;
    SelectManagerRow();
  }
  static void SetReputations(int national, int european) {
    g_ScreenLayer->FindSpinner(kRepNazSpinner)->value = national;
    g_ScreenLayer->FindSpinner(kRepEuroSpinner)->value = european;
  }
  static std::string Reputations() {
    return std::to_string(g_ScreenLayer->FindSpinner(kRepNazSpinner)->value) + "/" +
           std::to_string(g_ScreenLayer->FindSpinner(kRepEuroSpinner)->value);
  }
  static void SetJobOffers(bool on) {
    g_ScreenLayer->FindCheckBox(kJobOffersCheck)->checked = on;
    ToggleJobOffers();
  }
  static void ShowSaveScreen(int displayMode) {
    g_ScreenLayer->ClearAll();
    g_DisplayMode = displayMode;
    BuildSaveLoadScreen();
  }
  static Grid* Saves() { return g_ScreenLayer->FindGrid(kSavesGrid); }
  static void SelectSave(int row) {
    Saves()->selectedRow = row;
    Saves()->rowCallback();
  }
};

TEST_F(SetupScreensTest, ManagersKeepTheirReputationsOnlyWithoutJobOffers) {
  BuildManagersScreen();
  EXPECT_FALSE(g_ScreenLayer->FindSpinner(kRepNazSpinner)->enabled);
  SetJobOffers(false);
  SetReputations(90, 80);
  AddManager();
  EXPECT_EQ(Reputations(), "60/60");
  Select(1);
  EXPECT_EQ(Reputations(), "90/80");
  // Manager 3 with 70/75; removing manager 2 brings his pair down with him.
  AddManager();
  SetReputations(70, 75);
  Select(2);
  RemoveManager();
  EXPECT_EQ(Int("SELECT count(*) FROM Utenti"), 2);
  Select(2);
  EXPECT_EQ(Reputations(), "70/75");
  // Job offers on again: whoever is shown is stored at 60/60.
  SetJobOffers(true);
  Select(1);
  Select(2);
  RefreshManagerList();
  EXPECT_EQ(Text("SELECT group_concat(RepNAZ || '/' || RepEURO, ' ') FROM Utenti"), "60/60 60/60");
}

TEST_F(SetupScreensTest, ATypedNameIsStoredBeforeTheNextClick) {
  BuildManagersScreen();
  // The screen's input pass without time passing: no timed store happens.
  const auto pass = [](int x, int y, bool left, int typed) {
    MouseState mouse;
    mouse.x = x;
    mouse.y = y;
    mouse.buttons = left ? 1 : 0;
    g_ScreenLayer->HandleInput(nullptr, mouse, typed, 0);
  };
  const auto typeInto = [&](int fieldY, const std::string& text) {
    pass(600, fieldY, true, 0);
    pass(600, fieldY, false, 0);
    for (unsigned char c : text) pass(600, fieldY, false, c);
  };
  typeInto(170, "Luca");
  typeInto(195, "Bianchi");
  // Clicked away at once, into the other field.
  pass(600, 170, true, 0);
  EXPECT_EQ(Text("SELECT Nome || ' ' || Cognome FROM Utenti"), "Luca Bianchi");
  EXPECT_STREQ(g_ScreenLayer->FindListBox(kManagersList)->cells[0][1], "Luca Bianchi");
}

TEST_F(SetupScreensTest, TheSaveScreenAsksBeforeReplacingAndForgetsADeletedLastRow) {
  StartedGame(1);
  ASSERT_EQ(SaveGameFiles(SavesFolder(), "Alfa"), 0);
  ASSERT_EQ(SaveGameFiles(SavesFolder(), "beta"), 0);
  ShowSaveScreen(DisplayModeGame);
  ASSERT_EQ(Saves()->rowCount, 2);
  TextField* name = g_ScreenLayer->FindTextField(kNameField);
  struct Case {
    const char* typed;
    int message;
  };
  // A listed name asks; a name differing in case is another save; a bad name is refused.
  const Case cases[] = {
      {"beta", MsgOverwriteSave}, {"Beta", 0}, {"", MsgInvalidFileName}, {"be.ta", MsgInvalidFileName}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    g_MessageId = 0;
    name->text = c.typed;
    OnSaveButton();
    EXPECT_EQ(g_MessageId, c.message);
  }
  EXPECT_EQ(Saves()->rowCount, 3);
  // Deleting the last row leaves no selection and Elimina disabled.
  SelectSave(2);
  EXPECT_TRUE(g_ScreenLayer->FindButton(kDeleteButton)->enabled);
  EXPECT_EQ(name->text, "beta");
  DeleteSelectedSave();
  EXPECT_EQ(Saves()->rowCount, 2);
  EXPECT_EQ(Saves()->selectedRow, -1);
  EXPECT_FALSE(g_ScreenLayer->FindButton(kDeleteButton)->enabled);
  EXPECT_FALSE(fs::exists(dir_ / "Saves" / "beta.sav"));
  EXPECT_FALSE(fs::exists(dir_ / "Saves" / "beta.dat"));
}

TEST_F(SetupScreensTest, AFailedSaveIsToldAndTheOldSaveStaysWhole) {
  StartedGame(1);
  ASSERT_EQ(SaveGameFiles(SavesFolder(), "Alfa"), 0);
  const std::string before = ReadAll(dir_ / "Saves" / "Alfa.sav");
  ShowSaveScreen(DisplayModeGame);
  struct Case {
    const char* typed;
    bool listed;  // asks before replacing; the failure comes from the question's OK
  };
  for (const Case c : {Case{"Alfa", true}, Case{"Nuova", false}}) {
    SCOPED_TRACE(c.typed);
    // A folder where the save's temporary file would go: the copy fails, as on a full disk.
    const fs::path blocker =
        dir_ / "Saves" / (std::string(c.typed) + ".sav.tmp" + std::to_string(::getpid()));
    fs::create_directories(blocker);
    g_ScreenLayer->FindTextField(kNameField)->text = c.typed;
    OnSaveButton();
    if (c.listed) {
      EXPECT_EQ(g_MessageId, MsgOverwriteSave);
      Frames(2);
      Click(346, 378);  // OK
      Frames(1);        // the question closes
    }
    EXPECT_EQ(g_MessageId, MsgFileCopyFailed);
    Frames(1);
    EXPECT_EQ(g_OverlayState, OverlayMessageBox);
    EXPECT_EQ(g_MessagePhase, OverlayPhaseShown);
    Click(400, 378);  // OK of the notice
    Frames(1);
    EXPECT_EQ(g_OverlayState, OverlayNone);
    EXPECT_EQ(g_MessageId, 0);
    fs::remove(blocker);
  }
  EXPECT_EQ(ReadAll(dir_ / "Saves" / "Alfa.sav"), before);
  EXPECT_FALSE(fs::exists(dir_ / "Saves" / "Nuova.sav"));
  EXPECT_EQ(Saves()->rowCount, 1);
}

TEST_F(SetupScreensTest, TheLoadScreenShowsTheCard) {
  StartedGame(2);
  std::snprintf(g_ManagerName[1], kManagerNameSize, "Mario Rossi");
  std::snprintf(g_ManagerTeamName[1], kManagerTeamNameSize, "Aquile");
  g_ManagerLeague[1] = 2;
  g_ManagerGroup[1] = 2;
  std::snprintf(g_ManagerName[2], kManagerNameSize, "Ugo Neri");
  std::snprintf(g_ManagerTeamName[2], kManagerTeamNameSize, "<Nessuna Squadra>");
  ASSERT_EQ(SaveGameFiles(SavesFolder(), "Due"), 0);
  // Cards that cannot be shown: one too short, one a named pipe (which must
  // not hold the screen waiting for a writer).
  std::ofstream(dir_ / "Saves" / "Rotta.sav") << "x";
  std::ofstream(dir_ / "Saves" / "Rotta.dat") << "9";
  std::ofstream(dir_ / "Saves" / "Pipa.sav") << "x";
  ASSERT_EQ(::mkfifo((dir_ / "Saves" / "Pipa.dat").c_str(), 0644), 0);
  ShowSaveScreen(DisplayModeMainMenu);
  ASSERT_EQ(Saves()->rowCount, 3);
  SelectSave(0);
  EXPECT_EQ(g_ScreenLayer->FindLabel(1)->text, "Due");
  EXPECT_EQ(g_ScreenLayer->FindLabel(2)->text, "Mario Rossi");
  EXPECT_EQ(g_ScreenLayer->FindLabel(3)->text, "Serie A2 - Aquile");
  EXPECT_EQ(g_ScreenLayer->FindLabel(5)->text, "<Nessuna Squadra>");
  EXPECT_EQ(g_ScreenLayer->FindLabel(6)->text, "");
  IconStrip* icons = g_ScreenLayer->FindIconStrip(kLeagueIcons);
  EXPECT_TRUE(icons->iconVisible[0]);
  EXPECT_EQ(icons->iconFrame[0], 2);
  EXPECT_FALSE(icons->iconVisible[1]);
  EXPECT_EQ(g_ScreenLayer->FindLabel(10)->text.rfind("Data corrente: ", 0), 0u);
  for (int row : {1, 2}) {
    SelectSave(row);
    EXPECT_EQ(g_ScreenLayer->FindLabel(1)->text, "Scheda non disponibile") << row;
    EXPECT_EQ(g_ScreenLayer->FindLabel(2)->text, "") << row;
    g_MessageId = 0;
    LoadGame();
    EXPECT_EQ(g_MessageId, MsgInvalidSaveFile) << row;
  }
  Saves()->selectedRow = -1;
  LoadGame();
  EXPECT_EQ(g_MessageId, MsgSelectSave);
}

TEST_F(SetupScreensTest, TheFriendliesCalendarMarksBookedDaysAndShowsThePickedOne) {
  g_NumManagers = 1;
  g_ManagerTeam[1] = 3;
  ASSERT_EQ(AddFriendlyRow(1, 239, DateSerialFromParts(10, 8, 2002), false), 0);
  ASSERT_EQ(AddFriendlyRow(1, 7, DateSerialFromParts(3, 8, 2002), true), 0);
  BuildFriendliesScreen();
  ChooseFriendlyDay(4);
  EXPECT_EQ(g_ScreenLayer->FindLabel(12)->text, "gio. 1 agosto '02");
  // Day buttons 1..31 are the days of August; the booked ones are disabled and marked.
  for (int day = 1; day <= 31; ++day)
    EXPECT_EQ(g_ScreenLayer->FindButton(day)->enabled, day != 3 && day != 10) << day;
  const IconStrip* markers = g_ScreenLayer->FindIconStrip(3);
  EXPECT_TRUE(markers->iconVisible[0]);
  EXPECT_TRUE(markers->iconVisible[1]);
  EXPECT_FALSE(markers->iconVisible[2]);
  // Listed by date, the home club first; club 239 plays in no league and shows no flag.
  EXPECT_EQ(g_ScreenLayer->FindLabel(1)->text, Text("SELECT Nome FROM Squadre WHERE Id=3"));
  EXPECT_EQ(g_ScreenLayer->FindLabel(2)->text, Text("SELECT Nome FROM Squadre WHERE Id=7"));
  EXPECT_EQ(g_ScreenLayer->FindLabel(3)->text, Text("SELECT Nome FROM Squadre WHERE Id=239"));
  EXPECT_FALSE(g_ScreenLayer->FindIconStrip(2)->iconVisible[1]);
  g_EuroPanelTeam = 239;
  StoreFriendlyOpponent();
  EXPECT_FALSE(g_ScreenLayer->FindImage(1)->visible);
}

TEST_F(SetupScreensTest, AFriendlyAgainstAnotherManagersClubIsInBothLists) {
  g_NumManagers = 2;
  g_ManagerTeam[1] = 3;
  g_ManagerTeam[2] = 7;
  // Manager 1 at home to manager 2's club on 10 August.
  ASSERT_EQ(AddFriendlyRow(1, 7, DateSerialFromParts(10, 8, 2002), true), 0);
  BuildFriendliesScreen();
  g_ScreenLayer->FindListBox(kManagersList)->selectedRow = 1;
  SelectFriendlyManager();
  // Manager 2's list: the same game, his club away; the day is taken.
  EXPECT_EQ(g_ScreenLayer->FindLabel(1)->text, Text("SELECT Nome FROM Squadre WHERE Id=3"));
  EXPECT_EQ(g_ScreenLayer->FindLabel(2)->text, Text("SELECT Nome FROM Squadre WHERE Id=7"));
  EXPECT_FALSE(g_ScreenLayer->FindButton(10)->enabled);
  EXPECT_TRUE(g_ScreenLayer->FindIconStrip(3)->iconVisible[0]);
  // Only manager 1, who booked it, may delete it.
  EXPECT_FALSE(g_ScreenLayer->FindButton(34)->enabled);
}

// The wizard's last Avanti on a disk that fills at the career's last write:
// nothing of the career stays, in the database or in the globals it sets,
// and the player stays on the friendlies step, told why.
TEST_F(SetupScreensTest, ACareerStartWithoutRoomLeavesTheWizardsLastStepAsItWas) {
  std::string problem;
  ASSERT_TRUE(WriteWizardRows({3}, &problem)) << problem;
  const double marked = DateSerialFromParts(30, 6, 2002);
  g_CurrentDate = g_TrainingFromDate = marked;
  g_ManagerTurnDone[1] = true;
  BuildFriendliesScreen();
  const int buttons = g_ScreenLayer->Buttons().Count();
  DbFillDiskAtTable("Albo");
  StartFirstSeason();
  DbFillDiskAtTable("");
  EXPECT_EQ(g_MessageId, MsgDiskFull);
  EXPECT_EQ(g_OverlayState, OverlayNone);
  EXPECT_EQ(g_RequestedScreen, 0);
  EXPECT_EQ(g_ScreenLayer->Buttons().Count(), buttons);
  EXPECT_EQ(g_CurrentDate, marked);
  EXPECT_EQ(g_TrainingFromDate, marked);
  EXPECT_TRUE(g_ManagerTurnDone[1]);
  EXPECT_EQ(Text("SELECT (SELECT count(*) FROM AllPers)+(SELECT count(*) FROM Allenamenti)+(SELECT count(*) "
                 "FROM News)+(SELECT count(*) FROM Albo)"),
            "0");
  g_ManagerTurnDone[1] = false;
}

}  // namespace
