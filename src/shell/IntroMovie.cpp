#include "shell/IntroMovie.h"

#include "platform/KitFatal.h"
#include "platform/KitInput.h"
#include "platform/KitScreen.h"
#include "shell/CdMusic.h"
#include "shell/MoviePlayer.h"
#include "shell/ShellGlobals.h"

MoviePlayer* g_Movie = nullptr;

namespace {
constexpr char kMovieFile[] = "Graphics/Movie/001.avi";

void DeleteMovie() {
  if (g_Movie) g_Movie->Close();
  delete g_Movie;
  g_Movie = nullptr;
}

[[noreturn]] void MovieFailed(const char* text) {
  DeleteMovie();
  KitFatalError(text);
}
}  // namespace

void StartIntroMovie() {
  g_Movie = new MoviePlayer(g_Screen);
  if (!g_Movie->Open(kMovieFile, g_Background)) MovieFailed("Caricamento del filmato non riuscito!");
  if (!g_Movie->Start()) MovieFailed("Esecuzione del video non riuscita!");
}

void StepIntroMovie() {
  KitSurface* back = g_Screen->Back();
  // A click on the splash or the movie stops the movie as a typed key does;
  // the click is forgotten with the movie's others, so it acts on nothing else.
  if (g_Input && g_Input->AnyButtonPressed()) g_MovieSkip = 1;
  if (g_Movie && g_Movie->Update()) {
    g_Background->Draw(back, 0, 0);
    if (g_MovieSkip) g_Movie->Stop();
  } else {
    // Ended or stopped: its last frame stays as the background the main menu fades from.
    g_Background->Draw(back, 0, 0);
    g_DisplayMode = DisplayModeMainMenu;
    // Clicks made to get through the splash and the movie are not meant for the
    // main menu (its "Esci" sits where the pointer starts).
    if (g_Input) g_Input->ForgetButtons();
    DeleteMovie();
    StartCdMusic();
  }
  g_Screen->Flip();
}
