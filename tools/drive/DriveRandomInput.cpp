#include "drive/DriveRandomInput.h"

#include <cstdint>
#include <iostream>
#include <iterator>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/CareerSetup.h"
#include "db/DbConnection.h"
#include "drive/Drive.h"
#include "drive/DriveFrame.h"
#include "drive/DriveMatchCommands.h"
#include "drive/DriveScreenWalk.h"
#include "drive/DriveTurnCommands.h"
#include "platform/KitEvents.h"
#include "platform/KitInput.h"
#include "match/MatchFixture.h"
#include "season/SeasonGlobals.h"
#include "setup/SaveFiles.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/MessageIds.h"
#include "shell/ScreenDispatcher.h"
#include "shell/ShellGlobals.h"

namespace {

constexpr long long kMaxInputs = 10000000;
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kHighestScreenId = 1200;
// Clubs a new career is tried on: the first league clubs of the world.
constexpr int kCareerClubs = 24;
// Days one autoplay step moves the game on, at most.
constexpr int kMaxAutoplayStepDays = 10;
constexpr int kMaxTurnsOnOneDay = 40;
// The form that keeps the career it finds: never back to the main menu.
constexpr std::string_view kStaySuffix = " stay";
// The save of the career the soak starts from (or of its first career), which
// it loads again when it ends outside a career.
constexpr char kSoakSave[] = "randominput";

// What a player can type: Backspace, Tab, Enter, the printable ASCII, a few
// accented letters and the euro sign (Windows-1252 codes).
constexpr int kExtraKeys[] = {8, 9, 13, 0x80, 0xE0, 0xE8, 0xE9, 0xEC, 0xF2, 0xF9, 0xC0, 0xC8};

// The inputs, by weight out of 100.
enum SoakInput {
  SoakClick,        // anywhere on the screen
  SoakButtonClick,  // in the middle of a visible button of any layer
  SoakRightClick,
  SoakMove,
  SoakKey,
  SoakGoto,  // a request of a registered screen
  SoakFrames,
  SoakAdvance,   // one turn ended on the desk, or the pre-match's game played
  SoakAutoplay,  // a few days of hands-off turns
};
constexpr int kWeights[] = {30, 22, 8, 4, 14, 10, 4, 6, 2};

struct Soak {
  std::mt19937 random;
  std::vector<int> screenIds;
  std::set<int> screensShown;
  long long careers = 0, advances = 0;
  bool saved = false;  // kSoakSave holds a career

  int Below(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }
};

std::string Where() {
  return "screen " + std::to_string(g_CurrentScreen) + ", overlay " + std::to_string(g_OverlayState);
}

// A visible button of an active layer, as (x, y) of its middle; false when none shows.
bool PickButton(Soak& soak, int* x, int* y) {
  std::vector<const Button*> shown;
  for (int n = 1; n <= kLayerCount; ++n) {
    const GuiContainer* layer = Layer(n);
    if (!layer || !layer->Active()) continue;
    for (const Button* b = layer->Buttons().First(); b; b = layer->Buttons().Next(b))
      if (b->visible && b->hitRight > b->hitLeft && b->hitBottom > b->hitTop) shown.push_back(b);
  }
  if (shown.empty()) return false;
  const Button* b = shown[soak.Below(static_cast<int>(shown.size()))];
  *x = b->hitLeft + soak.Below(b->hitRight - b->hitLeft);
  *y = b->hitTop + soak.Below(b->hitBottom - b->hitTop);
  return true;
}

int PickKey(Soak& soak) {
  const int extra = static_cast<int>(std::size(kExtraKeys));
  const int n = soak.Below(95 + extra);
  return n < 95 ? 32 + n : kExtraKeys[n - 95];
}

SoakInput PickInput(Soak& soak) {
  int n = soak.Below(100);
  for (int i = 0; i < static_cast<int>(std::size(kWeights)); ++i) {
    if (n < kWeights[i]) return static_cast<SoakInput>(i);
    n -= kWeights[i];
  }
  return SoakClick;
}

bool Settle(std::string* error) { return DriveSettle(DriveLine{}, error); }

// A career is running: its desk, its screens, its matches.
bool InCareer() {
  return g_DisplayMode == DisplayModeGame || g_DisplayMode == DisplayModeMatch ||
         g_DisplayMode == DisplayModePreMatch;
}

// The career the soak finds (or starts first) is saved once, for the end.
void SaveFirstCareer(Soak& soak) {
  if (soak.saved || !InCareer()) return;
  soak.saved = SaveGameFiles(SavesFolder(), kSoakSave) == 0;
  if (soak.saved) std::cout << "# saved as " << kSoakSave << std::endl;
}

// Back on the main menu (a player left the career): a new career starts on
// one or two clubs, through the wizard's rows, as `newcareer` does.
bool StartCareer(Soak& soak, std::string* error) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    std::vector<int> clubs{1 + soak.Below(kCareerClubs)};
    if (soak.Below(4) == 0) {
      const int second = 1 + soak.Below(kCareerClubs);
      if (second != clubs[0]) clubs.push_back(second);
    }
    DbResetWorkingDatabase();
    std::string refused;
    bool written = false;
    if (!DriveWriteWizardRows(clubs, &written, &refused)) continue;
    std::cout << "newcareer";
    for (int club : clubs) std::cout << ' ' << club;
    std::cout << std::endl;
    if (!written) return Settle(error);  // the disk is full: message 7007 shows
    ++soak.careers;
    if (!DriveWizardLastStep(error)) return false;
    SaveFirstCareer(soak);
    return true;
  }
  *error = "no club takes a new career";
  return false;
}

// Ended outside a career: the player loads the career saved at the start, as
// from the main menu's load screen (or, without it, starts a new one), so that
// what follows checks a career.
bool BackToACareer(Soak& soak, std::string* error) {
  if (InCareer()) return true;
  std::cout << "goto 50" << std::endl;
  g_RequestedScreen = ScreenMainMenu;
  if (!Settle(error)) return false;
  if (soak.saved && LoadGameFiles(SavesFolder(), kSoakSave) == 0) {
    std::cout << "# loaded " << kSoakSave << std::endl;
    g_RequestedScreen = ScreenDesk;
    return Settle(error);
  }
  return StartCareer(soak, error);
}

// The pre-match screen, the live match and the match's own screens: the turn
// of a match day leads to them and their own buttons lead on; they have no
// toolbar to leave by.
bool IsMatchScreen(int id) { return id >= ScreenPreMatch; }

// The live match and the screens its buttons lead to and back from (tactics,
// the schemes' figures, the box score, the report).
bool IsLiveMatchScreen(int id) { return id >= ScreenLiveMatch && id <= ScreenMatchReport; }

// The request is one the live match's own buttons make.
bool BetweenLiveMatchScreens(int id) { return IsLiveMatchScreen(id) && IsLiveMatchScreen(g_CurrentScreen); }

// A request of a screen as a player can make it: the wizard's first step, the
// credits and the main menu only from the main menu (the wizard starts from a
// fresh world), outside a career (the wizard, the credits, the load screen)
// only the way back to the main menu, and in a career none of a match screen
// nor from one, but from the live match to its own screens and back.
void RequestScreen(int id) {
  if (InCareer() && !BetweenLiveMatchScreens(id) && (IsMatchScreen(id) || IsMatchScreen(g_CurrentScreen))) {
    std::cout << "# no request of or from a match screen" << std::endl;
    return;
  }
  if (!InCareer()) id = ScreenMainMenu;
  if (id < ScreenDesk && id != ScreenMainMenu) {
    std::cout << "goto " << ScreenMainMenu << std::endl;
    g_RequestedScreen = ScreenMainMenu;
    std::string ignored;
    Settle(&ignored);
  }
  std::cout << "goto " << id << std::endl;
  g_RequestedScreen = id;
  DriveRunFrames(1);
}

// Where the hands-off player can take his turn: in a career, the desk, the
// pre-match screen, or a live match under way, which he plays to its end first.
bool CanTakeTurn() {
  return InCareer() &&
         (g_CurrentScreen == ScreenDesk || g_CurrentScreen == ScreenPreMatch || LiveMatchUnderway());
}

// One hands-off turn where one can end; elsewhere in a career a request of
// the desk. Outside a career (the main menu, the wizard, the load screen)
// there is no desk to go to: the input does nothing.
void Advance(Soak& soak) {
  if (!CanTakeTurn()) {
    if (InCareer()) g_RequestedScreen = ScreenDesk;
    return;
  }
  std::string refused;
  if (DrivePlayOneTurn(&refused))
    ++soak.advances;
  else
    std::cout << "# the turn did not end: " << refused << std::endl;
}

void Autoplay(Soak& soak, int days) {
  const double until = g_CurrentDate + days;
  double lastDate = g_CurrentDate;
  for (int turnsOnOneDay = 0; g_CurrentDate < until && turnsOnOneDay <= kMaxTurnsOnOneDay;) {
    if (!CanTakeTurn()) return;
    std::string refused;
    if (!DrivePlayOneTurn(&refused)) {
      std::cout << "# the turn did not end: " << refused << std::endl;
      return;
    }
    ++soak.advances;
    if (g_CurrentDate != lastDate) {
      lastDate = g_CurrentDate;
      turnsOnOneDay = 0;
    } else {
      ++turnsOnOneDay;
    }
  }
}

// Runs one random input and prints it as the script line it stands for.
void RunInput(Soak& soak) {
  int x = soak.Below(kScreenWidth), y = soak.Below(kScreenHeight);
  switch (PickInput(soak)) {
    case SoakButtonClick:
      if (!PickButton(soak, &x, &y)) break;
      [[fallthrough]];
    case SoakClick:
      std::cout << "click " << x << ' ' << y << std::endl;
      DriveClickAt(x, y);
      return;
    case SoakRightClick:
      std::cout << "rclick " << x << ' ' << y << std::endl;
      DriveClickAt(x, y, KitKeyMouseRight);
      return;
    case SoakMove:
      std::cout << "move " << x << ' ' << y << std::endl;
      g_Input->InjectMouseMove(x, y);
      DriveRunFrames(1);
      return;
    case SoakKey: {
      const int code = PickKey(soak);
      std::cout << "# key code " << code << std::endl;
      KitPushEvent(KitEvent{KitEventChar, code});
      DriveRunFrames(1);
      return;
    }
    case SoakGoto: {
      const int id = soak.screenIds[soak.Below(static_cast<int>(soak.screenIds.size()))];
      // No button leaves a live match before its end: the player plays it
      // out and leaves by its exit button instead.
      if (LiveMatchUnderway() && !BetweenLiveMatchScreens(id)) {
        std::cout << "# the live match played to its end" << std::endl;
        std::string refused;
        if (!DriveFinishLiveMatch(&refused)) std::cout << "# the match did not end: " << refused << std::endl;
        return;
      }
      RequestScreen(id);
      return;
    }
    case SoakFrames: {
      const int n = 1 + soak.Below(30);
      std::cout << "frames " << n << std::endl;
      DriveRunFrames(n);
      return;
    }
    case SoakAdvance:
      std::cout << "# advance" << std::endl;
      Advance(soak);
      return;
    case SoakAutoplay: {
      const int days = 1 + soak.Below(kMaxAutoplayStepDays);
      std::cout << "# autoplay " << days << std::endl;
      Autoplay(soak, days);
      return;
    }
  }
  std::cout << "click " << x << ' ' << y << std::endl;
  DriveClickAt(x, y);
}

}  // namespace

bool DriveRandomInput(const DriveLine& line, std::string* error) {
  long long v[2];
  std::string args = line.args;
  const bool stay = args.size() > kStaySuffix.size() && args.ends_with(kStaySuffix);
  if (stay) args.resize(args.size() - kStaySuffix.size());
  if (!DriveParseInts(args, 2, v) || v[0] < 1 || v[0] > kMaxInputs || v[1] < 0 || v[1] > 0xFFFFFFFFll) {
    *error = "expects INPUTS (1 to 10000000) and SEED (0 to 4294967295), then optionally stay";
    return false;
  }
  Soak soak;
  soak.random.seed(static_cast<uint32_t>(v[1]));
  // Of the wizard's steps only the first is requested: the others follow it.
  for (int id = stay ? ScreenDesk : ScreenManagers; id <= kHighestScreenId; ++id)
    if (IsScreenId(id) && (id == ScreenManagers || id > ScreenFriendlies)) soak.screenIds.push_back(id);
  if (!Settle(error)) return false;
  if (!stay) SaveFirstCareer(soak);
  long long given = 0;
  for (long long input = 1; input <= v[0]; ++input) {
    given = input;
    // The player never quits: back on the main menu he starts a new career.
    if (g_CurrentScreen == ScreenMainMenu && g_OverlayState == OverlayNone && g_RequestedScreen == 0) {
      if (stay) {
        *error = "the career was left before input " + std::to_string(input);
        return false;
      }
      if (!StartCareer(soak, error)) return false;
    }
    std::cout << "# input " << input << " on " << Where() << std::endl;
    RunInput(soak);
    if (stay) DriveStayInCareer();
    // Most inputs wait for the screen to come to rest; the others land on whatever moves.
    if (soak.Below(4) != 0 || g_CurrentScreen == ScreenMainMenu || g_RequestedScreen == ScreenMainMenu) {
      if (!Settle(error)) {
        *error = "stuck after input " + std::to_string(input) + ": " + *error;
        return false;
      }
      soak.screensShown.insert(g_CurrentScreen);
    }
    // A full disk stops the world, as it stops autoplay: the soak ends with
    // message 7007 shown.
    if (DriveWorldStopped() && g_MessageId == MsgDiskFull) {
      std::cout << "randominput: the disk is full (message 7007) after input " << input << std::endl;
      break;
    }
  }
  if (!Settle(error) || (!stay && !BackToACareer(soak, error))) return false;
  std::cout << "randominput: " << given << " inputs, " << soak.careers << " careers, " << soak.advances
            << " turns, screens shown " << soak.screensShown.size() << " of " << soak.screenIds.size()
            << std::endl;
  std::cout << "randominput: screens never shown:";
  for (int id : soak.screenIds)
    if (!soak.screensShown.count(id)) std::cout << ' ' << id;
  std::cout << std::endl;
  return true;
}
