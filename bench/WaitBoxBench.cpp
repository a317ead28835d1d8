// One tick of the wait box, as the day loop calls it for every simulated
// fixture: the frozen screen and the box redrawn, the flip, and the progress
// block drawn and shown on the front surface.
#include <benchmark/benchmark.h>

#include "platform/KitScreen.h"
#include "platform/KitSurface.h"
#include "shell/FrameDriver.h"
#include "shell/FrameRequests.h"
#include "shell/FrameWork.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/WaitBox.h"
#include "shell/gui/Fonts.h"

namespace {

void BM_TickWaitBox(benchmark::State& state) {
  g_Screen = new KitScreen;
  g_Screen->CreateFullScreen(800, 600, 16, 1);
  g_Background = new KitSurface;
  g_Background->Create(g_Screen, 800, 600);
  g_Background->Fill(0x1234);
  if (!g_FontHead) LoadFonts();
  CreateLayers();
  g_OverlayState = OverlayWaitBox;
  g_WaitBoxPhase = WaitPhaseSimulation;
  g_WaitBoxBarPos = 1;
  RunFrame(0);
  for (auto _ : state) {
    TickWaitBox();
    benchmark::DoNotOptimize(g_Screen->Front()->Pixels());
  }
  g_OverlayState = OverlayNone;
  g_WaitBoxSurfaces.Free();
  g_WaitBoxShown = 0;
  DestroyLayers();
  delete g_Background;
  g_Background = nullptr;
  delete g_Screen;
  g_Screen = nullptr;
}
BENCHMARK(BM_TickWaitBox);

}  // namespace
