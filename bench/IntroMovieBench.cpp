// Decoding and stretching the intro movie: the cost of one movie frame.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/KitClock.h"
#include "platform/KitScreen.h"
#include "shell/MoviePlayer.h"

namespace {

void BM_MovieFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  KitUseVirtualClock(1000, 0);
  KitScreen screen;
  screen.CreateFullScreen(800, 600, 16, 1);
  KitSurface target;
  MoviePlayer movie(&screen);
  int frames = 0;
  for (auto _ : state) {
    // Every frame of the movie at its own rate; start again at the end.
    if (frames == 0 && !(movie.Open("Graphics/Movie/001.avi", &target) && movie.Start())) {
      state.SkipWithError("no movie");
      break;
    }
    KitAdvanceVirtualClock(40);
    if (!movie.Update()) frames = -1;
    ++frames;
  }
}
BENCHMARK(BM_MovieFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
