#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "drive/Drive.h"
#include "drive/DriveBoxes.h"
#include "drive/DriveCareerCommands.h"
#include "drive/DriveClubCommands.h"
#include "drive/DriveDiskRoom.h"
#include "drive/DriveFrame.h"
#include "drive/DriveGameCommands.h"
#include "drive/DriveInfoCommands.h"
#include "drive/DriveMarketCommands.h"
#include "drive/DriveLeagueCommands.h"
#include "drive/DriveMatchCommands.h"
#include "drive/DriveScreenCommands.h"
#include "drive/DriveSeasonCommands.h"
#include "drive/DriveRandomInput.h"
#include "drive/DriveScreenWalk.h"
#include "drive/DriveSoakCommands.h"
#include "drive/DriveSql.h"
#include "drive/DriveTurnCommands.h"
#include "platform/KitClock.h"
#include "platform/KitEvents.h"
#include "platform/KitInput.h"
#include "platform/KitPng.h"
#include "platform/KitScreen.h"
#include "platform/KitSurface.h"
#include "platform/KitText.h"
#include "shell/FrameRequests.h"
#include "shell/GameRandom.h"
#include "shell/Main.h"
#include "shell/ShellGlobals.h"

namespace {
// The virtual wall clock of `seed N` reads this many seconds plus N.
constexpr uint32_t kSeedWallBase = 1767225600u;  // 1 January 2026, 00:00 UTC
constexpr long long kMaxFrames = 1000000;

bool ParsePoint(const DriveLine& line, std::string* error, int* x, int* y) {
  long long v[2];
  if (!DriveParseInts(line.args, 2, v)) {
    *error = "expects X Y";
    return false;
  }
  *x = static_cast<int>(v[0]);
  *y = static_cast<int>(v[1]);
  return true;
}

bool Frames(const DriveLine& line, std::string* error) {
  long long n = 0;
  if (!DriveParseInts(line.args, 1, &n) || n < 0 || n > kMaxFrames) {
    *error = "expects a frame count from 0 to 1000000";
    return false;
  }
  DriveRunFrames(static_cast<int>(n));
  return true;
}

bool Move(const DriveLine& line, std::string* error) {
  int x = 0, y = 0;
  if (!ParsePoint(line, error, &x, &y)) return false;
  g_Input->InjectMouseMove(x, y);
  DriveRunFrames(1);
  return true;
}

bool ClickWith(int button, const DriveLine& line, std::string* error) {
  int x = 0, y = 0;
  if (!ParsePoint(line, error, &x, &y)) return false;
  DriveClickAt(x, y, button);
  return true;
}

bool Click(const DriveLine& line, std::string* error) { return ClickWith(KitKeyMouseLeft, line, error); }

bool RightClick(const DriveLine& line, std::string* error) {
  return ClickWith(KitKeyMouseRight, line, error);
}

// The text's characters as Windows-1252 codes: \n Enter, \b Backspace, \t Tab, \\ a backslash.
bool TypedCodes(const std::string& text, std::vector<int>* codes, std::string* error) {
  const std::vector<uint32_t> points = KitDecodeUtf8(text);
  for (size_t i = 0; i < points.size(); ++i) {
    uint32_t cp = points[i];
    if (cp == '\\' && i + 1 < points.size()) {
      switch (points[++i]) {
        case 'n':
          cp = 13;
          break;
        case 'b':
          cp = 8;
          break;
        case 't':
          cp = 9;
          break;
        case '\\':
          cp = '\\';
          break;
        default:
          *error = "unknown escape in the text";
          return false;
      }
    }
    const int code = KitUnicodeToCp1252(cp);
    if (code == 0) {
      *error = "a character the game cannot type";
      return false;
    }
    codes->push_back(code);
  }
  return true;
}

bool Key(const DriveLine& line, std::string* error) {
  std::vector<int> codes;
  if (line.args.empty()) {
    *error = "expects the text to type";
    return false;
  }
  if (!TypedCodes(line.args, &codes, error)) return false;
  for (int code : codes) {
    KitPushEvent(KitEvent{KitEventChar, code});
    DriveRunFrames(1);
  }
  return true;
}

bool Shot(const DriveLine& line, std::string* error) {
  if (line.args.empty()) {
    *error = "expects a file name";
    return false;
  }
  if (!KitSavePng(*g_Screen->Front(), line.args)) {
    *error = "cannot write " + line.args;
    return false;
  }
  return true;
}

bool Seed(const DriveLine& line, std::string* error) {
  long long n = 0;
  if (!DriveParseInts(line.args, 1, &n) || n < 0 || n > 0xFFFFFFFFll) {
    *error = "expects a seed from 0 to 4294967295";
    return false;
  }
  GameSrand(static_cast<unsigned>(n));
  KitUseVirtualClock(KitTicks(), kSeedWallBase + static_cast<uint32_t>(n));
  return true;
}

bool Screen(const DriveLine& line, std::string* error) {
  if (!line.args.empty()) {
    *error = "takes no arguments";
    return false;
  }
  std::cout << g_CurrentScreen << std::endl;
  return true;
}

bool Echo(const DriveLine& line, std::string*) {
  std::cout << line.args << std::endl;
  return true;
}

bool Quit(const DriveLine& line, std::string* error) {
  if (!line.args.empty()) {
    *error = "takes no arguments";
    return false;
  }
  DriveClose();
}
}  // namespace

const DriveCommand kDriveCommands[] = {
    {"frames", Frames},
    {"move", Move},
    {"click", Click},
    {"rclick", RightClick},
    {"key", Key},
    {"shot", Shot},
    {"seed", Seed},
    {"screen", Screen},
    {"echo", Echo},
    {"quit", Quit},
    {"overlay", DriveOverlay},
    {"goto", DriveGoto},
    {"settle", DriveSettle},
    {"sql", DriveSql},
    {"message", DriveMessage},
    {"waittext", DriveWaitText},
    // Game state without the screens (DriveGameCommands.cpp).
    {"managers", DriveManagers},
    {"today", DriveToday},
    {"financestart", DriveFinanceStart},
    {"gates", DriveGates},
    {"homegate", DriveHomeGate},
    {"financedays", DriveFinanceDays},
    // Competitions: phases, matchdays and rankings.
    {"phase", DrivePhase},
    {"round", DriveRound},
    {"rank", DriveRank},
    // The season day by day, and managers joining and leaving clubs.
    {"matchdays", DriveMatchdays},
    {"takeover", DriveTakeOver},
    {"leave", DriveLeave},
    // The computer clubs' daily jobs (DriveClubCommands.cpp).
    {"clubstart", DriveClubStart},
    {"clubdays", DriveClubDays},
    // The managers' careers (DriveCareerCommands.cpp).
    {"resign", DriveResign},
    {"apply", DriveApply},
    {"answer", DriveAnswer},
    // A career's turns through the desk (DriveTurnCommands.cpp).
    {"state", DriveState},
    {"newcareer", DriveNewCareer},
    {"endturn", DriveEndTurn},
    {"autoplay", DriveAutoplay},
    // What the league screens show (DriveLeagueCommands.cpp).
    {"listcell", DriveListCell},
    {"planelabel", DrivePlaneLabel},
    // What a screen shows (DriveScreenCommands.cpp).
    {"label", DriveLabel},
    {"cell", DriveCell},
    {"screens", DriveScreens},
    {"colours", DriveColours},
    {"missing", DriveMissing},
    // The match screens (DriveMatchCommands.cpp).
    {"matchspeed", DriveMatchSpeed},
    {"tomatch", DriveToMatch},
    {"livestart", DriveLiveStart},
    {"livematch", DriveLiveMatch},
    // The info box, buttons and combo boxes (DriveInfoCommands.cpp).
    {"info", DriveInfo},
    {"button", DriveButton},
    {"pick", DrivePick},
    // The market (DriveMarketCommands.cpp).
    {"popup", DrivePopup},
    // The long runs (DriveSoakCommands.cpp).
    {"nextseason", DriveNextSeason},
    {"invariants", DriveInvariants},
    {"savefuzz", DriveSaveFuzz},
    {"diskroom", DriveDiskRoom},
    // The random-input soak (DriveRandomInput.cpp).
    {"randominput", DriveRandomInput},
    {"walkscreens", DriveWalkScreens},
};
const int kDriveCommandCount = static_cast<int>(std::size(kDriveCommands));

namespace {

// The last frame drew what the next one would draw: the screen itself, or an
// overlay that waits for a click. Not so for a blend of a screen change, the
// frame that builds a message box (its picture comes with the next one), a
// frame that closes an overlay (the screen under it comes with the next one)
// or a wait box's, nor for a frame whose click built a screen in place (the
// match card's Avanti): its picture was drawn before the click loaded the new
// one, which comes with the next frame.
bool g_LastFrameSettled = false;

// The overlay that waits for a click, with its phase: (state, phase).
std::pair<int, int> ShownOverlay() {
  switch (g_OverlayState) {
    case OverlayMessageBox:
      return {g_OverlayState, g_MessagePhase};
    case OverlayInfoBox:
      return {g_OverlayState, g_InfoPhase};
    case OverlayPopup:
      return {g_OverlayState, g_PopupPhase};
    default:
      return {g_OverlayState, OverlayPhaseNone};
  }
}

bool SettledFrame(std::pair<int, int> before, std::pair<int, int> after) {
  if (g_WaitBoxShown || before != after) return false;
  return after.first == OverlayNone || after.second == OverlayPhaseShown;
}

}  // namespace

void DriveRunFrames(int n) {
  for (int i = 0; i < n; ++i) {
    const std::pair<int, int> before = ShownOverlay();
    const std::string picture = g_Background ? g_Background->FileName() : std::string();
    int exitCode = 0;
    if (!RunMessageLoopPass(&exitCode)) {
      std::cout.flush();
      std::exit(exitCode);
    }
    g_LastFrameSettled =
        SettledFrame(before, ShownOverlay()) && (!g_Background || g_Background->FileName() == picture);
  }
}

bool DriveLastFrameSettled() { return g_LastFrameSettled; }

void DriveClose() {
  KitPushEvent(KitEvent{KitEventClose, 0});
  for (;;) DriveRunFrames(1);
}

bool DriveNoArguments(const DriveLine& line, std::string* error) {
  if (line.args.empty()) return true;
  *error = "takes no arguments";
  return false;
}

// Hover, press and release each get their frame.
void DriveClickAt(int x, int y, int button) {
  g_Input->InjectMouseMove(x, y);
  DriveRunFrames(1);
  g_Input->InjectButton(button, true);
  DriveRunFrames(1);
  g_Input->InjectButton(button, false);
  DriveRunFrames(1);
}

bool DriveParseInts(const std::string& args, int count, long long* values) {
  std::istringstream in(args);
  for (int i = 0; i < count; ++i)
    if (!(in >> values[i])) return false;
  std::string rest;
  return !(in >> rest);
}
