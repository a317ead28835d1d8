// Start-up to the main menu without the splash and the intro movie: the
// window, display and input, the shell's objects (pointer, fonts, layers,
// screens, toolbar, header bar), then the message loop from the movie's end
// until the main menu stands drawn whole. Each run is a fresh process, so the
// program's loading counts too; the screen fades run on the virtual clock, so
// only the work is timed. Median of the runs; one "name: value" per line:
//
//   startup_seconds  from starting the process to the main menu drawn whole
//   startup_cpu_seconds  the processor time the process used until then (the
//                    figure that does not grow when the machine is busy)
//   window_seconds   CreateMainWindow inside the process
//   menu_seconds     from the movie's end to the main menu drawn whole
//   menu_frames      frames of the message loop until then
//
//   bench_startup [runs]   (default 9; SDL's dummy drivers unless set)

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/KitClock.h"
#include "shell/Main.h"
#include "shell/ScreenIds.h"
#include "shell/ShellGlobals.h"

extern char** environ;

namespace {

constexpr int kDefaultRuns = 9;
constexpr int kMaxFrames = 200;
constexpr uint32_t kVirtualClockSeconds = 1025481600;
constexpr char kChildFlag[] = "--child";

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

struct RunFigures {
  double startup = 0;
  double cpu = 0;
  double window = 0;
  double menu = 0;
  int frames = 0;
};

// The child: start-up as WinMain runs it, the splash and the movie left out.
// Writes "window menu frames cpu" to `out` when the menu stands; non-zero on failure.
int RunChild(int out) {
  KitUseVirtualClock(0, kVirtualClockSeconds);
  const Clock::time_point start = Clock::now();
  if (!CreateMainWindow()) return 1;
  const Clock::time_point windowDone = Clock::now();
  // No movie open: the first pass ends it at once and the main menu is requested.
  int exitCode = 0;
  int frames = 0;
  bool shown = false;
  while (frames < kMaxFrames && RunMessageLoopPass(&exitCode)) {
    ++frames;
    if (shown) break;  // the frame after the change drew the menu whole
    shown = g_CurrentScreen == ScreenMainMenu && g_OverlayState == OverlayNone && g_RequestedScreen == 0;
  }
  if (!shown) return 1;
  const Clock::time_point menuDone = Clock::now();
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  const double cpu =
      usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  char line[128];
  const int n = std::snprintf(line, sizeof line, "%.6f %.6f %d %.6f\n", Seconds(windowDone - start),
                              Seconds(menuDone - windowDone), frames, cpu);
  if (::write(out, line, static_cast<std::size_t>(n)) != n) return 1;
  ::close(out);
  ShutDown();
  return 0;
}

// Starts this program as a child and waits for its figures.
bool RunOnce(const char* self, RunFigures* figures) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return false;
  const std::string fd = std::to_string(pipeEnds[1]);
  char* argv[] = {const_cast<char*>(self), const_cast<char*>(kChildFlag), const_cast<char*>(fd.c_str()),
                  nullptr};
  pid_t child = 0;
  const Clock::time_point start = Clock::now();
  const int spawned = ::posix_spawn(&child, self, nullptr, nullptr, argv, environ);
  ::close(pipeEnds[1]);
  if (spawned != 0) {
    ::close(pipeEnds[0]);
    return false;
  }
  char text[128] = {};
  std::size_t got = 0;
  ssize_t n;
  while (got + 1 < sizeof text && (n = ::read(pipeEnds[0], text + got, sizeof text - 1 - got)) > 0) {
    got += static_cast<std::size_t>(n);
    if (std::memchr(text, '\n', got) != nullptr) break;
  }
  figures->startup = Seconds(Clock::now() - start);
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
         std::sscanf(text, "%lf %lf %d %lf", &figures->window, &figures->menu, &figures->frames,
                     &figures->cpu) == 4;
}

template <class F>
double Median(std::vector<RunFigures> runs, F value) {
  std::sort(runs.begin(), runs.end(),
            [&](const RunFigures& a, const RunFigures& b) { return value(a) < value(b); });
  const std::size_t n = runs.size();
  return n % 2 == 1 ? value(runs[n / 2]) : (value(runs[n / 2 - 1]) + value(runs[n / 2])) / 2.0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], kChildFlag) == 0) return RunChild(std::atoi(argv[2]));
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  const int runs = argc > 1 ? std::atoi(argv[1]) : kDefaultRuns;
  if (runs < 1) {
    std::fprintf(stderr, "usage: bench_startup [runs]\n");
    return 1;
  }
  char self[4096] = {};
  if (::readlink("/proc/self/exe", self, sizeof self - 1) <= 0) {
    std::fprintf(stderr, "bench_startup: cannot find its own program file\n");
    return 1;
  }
  std::vector<RunFigures> figures;
  for (int i = 0; i < runs; ++i) {
    RunFigures run;
    if (!RunOnce(self, &run)) {
      std::fprintf(stderr, "bench_startup: run %d did not reach the main menu\n", i + 1);
      return 1;
    }
    figures.push_back(run);
  }
  std::printf("startup_seconds: %.3f\n", Median(figures, [](const RunFigures& r) { return r.startup; }));
  std::printf("startup_cpu_seconds: %.3f\n", Median(figures, [](const RunFigures& r) { return r.cpu; }));
  std::printf("window_seconds: %.3f\n", Median(figures, [](const RunFigures& r) { return r.window; }));
  std::printf("menu_seconds: %.3f\n", Median(figures, [](const RunFigures& r) { return r.menu; }));
  std::printf("menu_frames: %d\n", figures.front().frames);
  return 0;
}
