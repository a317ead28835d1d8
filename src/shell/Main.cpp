#include "shell/Main.h"

#include <algorithm>
#include <cstdio>

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

#include "db/DbSideFiles.h"
#include "platform/KitClock.h"
#include "platform/KitFatal.h"
#include "platform/KitFiles.h"
#include "platform/KitInput.h"
#include "platform/KitScreen.h"
#include "platform/KitSurface.h"
#include "finance/FinanceScreens.h"
#include "info/InfoScreens.h"
#include "club/ClubScreens.h"
#include "match/MatchScreens.h"
#include "market/MarketScreens.h"
#include "match/PreMatch.h"
#include "news/Desk.h"
#include "setup/MainMenu.h"
#include "setup/OptionsScreen.h"
#include "setup/SaveFiles.h"
#include "setup/SetupScreens.h"
#include "squad/SquadScreens.h"
#include "shell/CdMusic.h"
#include "shell/FrameDriver.h"
#include "shell/HeaderBar.h"
#include "shell/IntroMovie.h"
#include "shell/Layers.h"
#include "shell/MouseCursor.h"
#include "shell/ShellGlobals.h"
#include "shell/Toolbar.h"
#include "shell/gui/Fonts.h"

namespace {
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kScreenBits = 16;
constexpr int kMmxBit = 23;
constexpr uint32_t kSplashFadeMs = 1000;
constexpr uint32_t kSplashMs = 5000;
// While the splash shows, the window is watched for a close request this often.
constexpr uint32_t kSplashWatchMs = 50;
constexpr uint32_t kQuitFadeMs = 2000;
// Below this many milliseconds before a frame's deadline the wait spins instead of sleeping.
constexpr uint32_t kSpinMs = 2;
constexpr char kWindowTitle[] = "Tarvola";
constexpr char kSplashFile[] = "Graphics/Sfondi/PRESENT.rvk";
constexpr char kCursorFile[] = "Graphics/GUI/Cursor.rvk";
constexpr char kIconFile[] = "Graphics/Icona.rvk";

// The loop has ended (the window was destroyed), with this status.
bool g_LoopEnded = false;
int g_ExitCode = 0;

// The splash for its five seconds; false as soon as the window is asked to close
// meanwhile. Every other message waits for the message loop (a key typed or a
// click made now stops the movie at its first frame).
bool ShowSplash() {
  if (g_Background->LoadFile(g_Screen, kSplashFile, KitMemoryAny) < 0)
    std::fprintf(stderr, "Tarvola: the splash picture \"%s\" cannot be read\n", kSplashFile);
  g_Background->Draw(g_Screen->Back(), 0, 0);
  g_Screen->FadeIn(kSplashFadeMs);
  const uint32_t start = KitTicks();
  for (;;) {
    if (KitCloseRequested()) return false;
    const uint32_t elapsed = KitTicks() - start;
    if (elapsed >= kSplashMs) return true;
    KitSleep(std::min(kSplashWatchMs, kSplashMs - elapsed));
  }
}

// A close request during start-up: the messages before it go unread, the close
// itself takes its usual way (the objects go, the loop is over with status 0).
void CloseDuringStartUp() {
  KitEvent event;
  while (KitPollEvent(&event))
    if (event.kind == KitEventClose) {
      WindowProc(event);
      return;
    }
}
}  // namespace

int CpuFeatureBits() {
#if defined(__i386__) || defined(__x86_64__)
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return static_cast<int>(edx);
#endif
  return 0;
}

void ShowStartupError(int kind) {
  static const char* const kTexts[] = {
      "Impossibile settare una modalit\xE0 video adeguata!",  // StartupErrorDisplay
      "Impossibile gestire le periferiche di Input!",         // StartupErrorInput
      "Impossibile creare la finestra principale!",           // StartupErrorWindow
  };
  if (kind >= StartupErrorDisplay && kind <= StartupErrorWindow) KitFatalError(kTexts[kind]);
  // In UTF-8, as the folder's name is.
  if (kind == StartupErrorFolderInUse) KitFatalError(KitUserDirTakenText());
  if (kind == StartupErrorFolderUnusable) KitFatalError(KitUserDirUnusableText());
}

void InitShell() {
  g_QuitRequested = 0;
  g_Cursor = new MouseCursor;
  g_Cursor->Load(g_Screen, g_Input, kCursorFile);
  g_Background = new KitSurface;
  LoadFonts();
  CreateLayers();
  RegisterMainMenuScreens();
  RegisterSetupScreens();
  RegisterInfoScreens();
  RegisterDeskScreen();
  RegisterPreMatchScreen();
  RegisterMatchScreens();
  RegisterSquadScreens();
  RegisterMarketScreens();
  RegisterOptionsScreen();
  RegisterFinanceScreens();
  RegisterClubScreens();
  g_DisplayMode = DisplayModeMovie;
  BuildToolbar();
  g_CurrentScreen = 0;
  g_OverlayState = OverlayNone;
  g_RequestedScreen = ScreenMainMenu;
}

bool CreateMainWindow() {
  if (!KitCreateMainWindow(kWindowTitle, kScreenWidth, kScreenHeight)) {
    ShowStartupError(StartupErrorWindow);
    return false;
  }
  KitSetWindowIcon(kIconFile);  // without it the window keeps the desktop's default icon
  g_HasMmx = (static_cast<unsigned>(CpuFeatureBits()) >> kMmxBit) & 1;
  g_Screen = new KitScreen;
  if (g_Screen->CreateFullScreen(kScreenWidth, kScreenHeight, kScreenBits, 1) < 0) {
    ShowStartupError(StartupErrorDisplay);
    return false;
  }
  g_Input = new KitInput;
  if (g_Input->Create() < 0) {
    ShowStartupError(StartupErrorInput);
    return false;
  }
  g_Input->SetMouseLimits(0, 0, kScreenWidth, kScreenHeight);
  g_Input->AcquireMouse(1);
  InitShell();
  BuildHeaderBar();
  return true;
}

bool StartUp() {
  // A second game on the same user folder would copy a new working copy over
  // the running game's.
  switch (KitLockUserDir()) {
    case KitUserDirLock::Held:
      break;
    case KitUserDirLock::InUse:
      ShowStartupError(StartupErrorFolderInUse);
      return false;
    case KitUserDirLock::Unusable:
      ShowStartupError(StartupErrorFolderUnusable);
      return false;
  }
  // What a run killed part-way left: SQLite would replay a stale journal into
  // the fresh working copy, and a half-written save's temporary stays for ever.
  DbRemoveWorkingCopyLeftovers();
  KitRemoveStaleTemporaries(SavesFolder(), IsSavesFolderFile);
  if (!CreateMainWindow()) return false;
  g_Screen->Back()->Fill(0);
  g_Screen->Flip();
  if (!ShowSplash()) {
    CloseDuringStartUp();
    return false;
  }
  StartIntroMovie();
  return true;
}

void WaitForFrameEnd(uint32_t frameStartTick, uint32_t frameMs) {
  for (;;) {
    const uint32_t elapsed = KitTicks() - frameStartTick;
    if (elapsed >= frameMs) return;
    const uint32_t left = frameMs - elapsed;
    if (KitVirtualClockOn())
      KitAdvanceVirtualClock(left);
    else if (left > kSpinMs)
      KitSleep(left - kSpinMs);
  }
}

void FadeOutAndClose() {
  g_Screen->FadeOut(kQuitFadeMs);
  KitPushEvent(KitEvent{KitEventClose, 0});
}

void ShutDown() {
  delete g_Input;
  g_Input = nullptr;
  DestroyLayers();
  if (g_Screen) g_Screen->ForgetSurfaces();
  delete g_Screen;
  g_Screen = nullptr;
  DeleteCdAudio();
}

void WindowProc(const KitEvent& event) {
  switch (event.kind) {
    case KitEventClose:
      // Closing destroys the window: the objects go, then the loop ends with status 0.
      ShutDown();
      KitDestroyMainWindow();
      g_LoopEnded = true;
      g_ExitCode = 0;
      break;
    case KitEventActivate:
      g_AppActive = event.value;
      break;
    case KitEventKey:
      // A key message replaces a character the frames have not taken. The mouse
      // sends no window messages (it is the game's alone), so it never does.
      g_LastChar = 0;
      break;
    case KitEventChar:
      g_LastChar = event.value;
      g_MovieSkip = 1;
      break;
    default:
      break;
  }
}

bool RunMessageLoopPass(int* exitCode) {
  KitEvent event;
  while (KitPollEvent(&event)) {
    WindowProc(event);
    if (g_LoopEnded) {
      g_LoopEnded = false;
      *exitCode = g_ExitCode;
      return false;
    }
    // A character waits for the next frame; the messages after it wait for the
    // next pass, so characters typed between two frames come one per frame, in order.
    if (event.kind == KitEventChar) break;
  }
  if (!g_AppActive) {
    KitWaitEvent();
    return true;
  }
  g_FrameStartTick = KitTicks();
  if (g_DisplayMode == DisplayModeMovie) {
    StepIntroMovie();
  } else {
    RunFrame(0);
    if (g_QuitRequested) FadeOutAndClose();
  }
  WaitForFrameEnd(g_FrameStartTick);
  return true;
}

int WinMain() {
  if (!StartUp()) {
    // Closed during the splash: a normal end. Anything else is a failed start-up.
    const bool closed = g_LoopEnded;
    g_LoopEnded = false;
    return closed ? g_ExitCode : 1;
  }
  int exitCode = 0;
  while (RunMessageLoopPass(&exitCode)) {
  }
  return exitCode;
}
