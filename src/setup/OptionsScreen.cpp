/*
 * Lets the player change the simulation step, the match speed, the sound and the CD music during a
 * game. The builder opens the options row and fills the widgets from the globals; after that each
 * callback changes its global at once, and the step and the speed are also written to the row. The
 * CD buttons act on the player through g_CdTrack and g_CdMusicStarted, while a timer brings the
 * track and length labels up to date every second. The callbacks find their widgets by id, so the
 * builder's order matters.
 */
#include "setup/OptionsScreen.h"

#include <algorithm>
#include <cstdio>

#include "db/Records.h"
#include "platform/KitCdAudio.h"
#include "setup/SetupGlobals.h"
#include "shell/CdMusic.h"
#include "shell/Layers.h"
#include "shell/ScreenDispatcher.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Button.h"
#include "shell/gui/CheckBox.h"
#include "shell/gui/ClickSound.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/IntervalTimer.h"
#include "shell/gui/Label.h"
#include "shell/gui/Slider.h"

// Opened by BuildOptionsScreen and kept open for SetSimStep and SetMatchSpeed, which write through
// it; neither can be used before the screen has been built.
OpzioniRow2 g_OptionsRow;

namespace {

// Widget ids, in the order the builder adds them.
constexpr int kSimStepBox0 = 1;  // .. 3: stop for news of kind 1, 1-2, 1-3
constexpr int kSoundBox = 4;
constexpr int kMusicBox = 5;
constexpr int kSpeedSlider = 1;
constexpr int kFirstCdButton = 1;  // .. 5, by CdButton
constexpr int kCdButtonCount = 5;
constexpr int kTrackLabel = 1;
constexpr int kLengthLabel = 2;

// The slider's value is 110 minus the speed: left is slowest.
constexpr int kSlowestSpeedValue = 110;
// With 110 as the slowest, the slider covers the speeds 110 down to 10.
constexpr int kSliderMaximum = 100;

constexpr int kCdRefreshPeriod = 1000;

struct CdButtonLook {
  const char* image;
  int x;
  const char* tooltip;
};
// In the order of the CdButton values: the builder numbers the buttons from 1 by their place here,
// and OnCdButton acts on that number.
constexpr CdButtonLook kCdButtons[kCdButtonCount] = {
    {"Graphics/Btn/Btn_CDPrec.rvk", 212, "Ascolta la traccia precedente"},
    {"Graphics/Btn/Btn_ScrollDx.rvk", 252, "Attiva l'esecuzione del CD audio"},
    {"Graphics/Btn/Btn_CDStop.rvk", 292, "Interrompi l'esecuzione del CD audio"},
    {"Graphics/Btn/Btn_CDEject.rvk", 332, "Espelli il CD Audio dal lettore"},
    {"Graphics/Btn/Btn_CDSucc.rvk", 372, "Ascolta la traccia successiva"},
};
constexpr int kCdButtonY = 419;
constexpr int kCdButtonCell = 29;
constexpr int kCdButtonFrames = 4;  // normal, hover, pressed, disabled

// Titles of the disc's tracks, known by number and length in seconds.
struct TrackTitle {
  // A title needs both the number and a length in seconds from shortest to longest, both ends
  // included. Another disc's track 3 therefore gets no title unless it happens to last 450 to 460
  // seconds.
  int track;
  int shortest;
  int longest;
  const char* title;
};
constexpr TrackTitle kTrackTitles[] = {
    {2, 410, 420, " - First Contact"},       {3, 450, 460, " - The River"},
    {4, 328, 333, " - Remember Who?"},       {5, 362, 370, " - The Snake!"},
    {6, 318, 325, " - Sun After The Storm"}, {7, 410, 418, " - Oil Slick"},
    {8, 350, 358, " - Something Good"},
};

CheckBox* AddBox(const char* image, int cell, int cellHeight, int x, int y, bool checked,
                 WidgetCallback callback) {
  auto* box = new CheckBox;
  box->Load(g_Screen, image, cell, cellHeight, checked);
  box->Move(x, y);
  box->callback = callback;
  box->callCallback = true;
  g_ScreenLayer->AddCheckBox(box);
  return box;
}

Label* AddLabel(int x, int y, const char* text, int alignment) {
  auto* label = new Label;
  label->Init(x, y, text, g_FontHeadOrange);
  label->SetAlignment(alignment);
  g_ScreenLayer->AddLabel(label);
  return label;
}

// The clicked box is ticked again first, because SetSimStep only unticks the other two. A click on
// the chosen step thus leaves it chosen.
void SelectSimStep(int n) {
  if (CheckBox* own = g_ScreenLayer->FindCheckBox(kSimStepBox0 + n)) own->checked = true;
  SetSimStep(n);
}

// Without a CD player this is 0, the same as for no tracks, so callers need only one test.
int DiscTracks() { return g_CdAudio ? g_CdAudio->TrackCount() : 0; }

void Stop() {
  if (g_CdAudio) g_CdAudio->Stop();
}

// A track is played from that track to the end of the disc.
void PlayFromCurrentTrack() {
  if (g_CdAudio) g_CdAudio->PlayFrom(g_CdTrack);
}

}  // namespace

void RegisterOptionsScreen() { RegisterScreenBuilder(ScreenOptions, BuildOptionsScreen); }

// Speed 110 gives 0, 60 gives 50 and 10 gives 100. A stored speed outside that range is held at
// the nearer end: 5 would give 105 and becomes 100.
int MatchSpeedSliderValue(int speed) { return std::clamp(kSlowestSpeedValue - speed, 0, kSliderMaximum); }

// The empty string for an unknown track can be appended to the caption as it is; the titles bring
// their own dash.
const char* CdTrackTitle(int track, int seconds) {
  for (const TrackTitle& t : kTrackTitles)
    if (t.track == track && seconds >= t.shortest && seconds <= t.longest) return t.title;
  return "";
}

// Track 3 of 8 with 455 seconds gives "Traccia n. 03 / 08 - The River".
std::string CdTrackCaption(int track, int trackCount, int seconds) {
  char text[64];
  std::snprintf(text, sizeof text, "Traccia n. %02i / %02i", track, trackCount);
  return std::string(text) + CdTrackTitle(track, seconds);
}

// 455 seconds give "07:35". Hours are not split off: 3700 seconds give "61:40".
std::string CdTrackLengthText(int seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%02i:%02i", seconds / 60, seconds % 60);
  return text;
}

void BuildOptionsScreen() {
  // The row is opened for later writing; the boxes and the slider below are set from the globals.
  g_OptionsRow.Open("SELECT StepSim, VelPartita FROM OPZIONI");
  const char* radio = "Graphics/GUI/Options_Blu.rvk";
  AddBox(radio, 14, 14, 205, 175, g_OptSimStep == 0, SelectSimStep0);
  AddBox(radio, 14, 14, 205, 200, g_OptSimStep == 1, SelectSimStep1);
  AddBox(radio, 14, 14, 205, 225, g_OptSimStep == 2, SelectSimStep2);

  auto* slider = new Slider;
  slider->Load(g_Screen, "Graphics/GUI/Slider5.rvk", 555, 215, 100, 17, 17, kSliderMaximum,
               MatchSpeedSliderValue(g_OptMatchSpeed), 1);
  slider->callback = SetMatchSpeed;
  g_ScreenLayer->AddSlider(slider);

  const char* yesNo = "Graphics/GUI/CheckboxSN.rvk";
  AddBox(yesNo, 33, 18, 201, 293, g_SoundEffectsOn != 0, ToggleSoundEffects);
  AddBox(yesNo, 33, 18, 201, 318, g_CdMusicOn != 0, ToggleMusic);

  for (int i = 0; i < kCdButtonCount; ++i) {
    const CdButtonLook& look = kCdButtons[i];
    auto* button = new Button;
    button->Load(g_Screen, look.image, kCdButtonCell, kCdButtonCell, kCdButtonFrames, kCdButtonFrames, 0);
    button->Move(look.x, kCdButtonY);
    button->userValue = kFirstCdButton + i;
    button->onLeftClickValue = OnCdButton;
    button->tooltip = look.tooltip;
    // The buttons follow the music box from the start; EnableCdControls does the same at each
    // later click.
    button->enabled = g_CdMusicOn != 0;
    g_ScreenLayer->AddButton(button);
  }

  // The first text is only a placeholder: ShowCdTrack replaces it before the builder returns. The
  // order gives the caption label id 1 and the length label id 2.
  AddLabel(210, 385, "TRACCIA", LabelAlignLeft);
  AddLabel(710, 385, "", LabelAlignRight);

  auto* timer = new IntervalTimer;
  timer->period = kCdRefreshPeriod;
  timer->callback = ShowCdTrack;
  g_ScreenLayer->AddTimer(timer);
  timer->Start();

  // Without this call the labels would wait a second for the timer's first tick.
  ShowCdTrack();
}

void SelectSimStep0() { SelectSimStep(0); }
void SelectSimStep1() { SelectSimStep(1); }
void SelectSimStep2() { SelectSimStep(2); }

// The global, the row and the boxes are changed together, so the game, the database and the screen
// agree on the step.
void SetSimStep(int n) {
  g_OptSimStep = n;
  g_OptionsRow.SetField("stepsim", n);
  g_OptionsRow.Update();
  g_OptionsRow.RefreshRow();
  for (int k = 0; k < 3; ++k)
    if (CheckBox* box = g_ScreenLayer->FindCheckBox(kSimStepBox0 + k); box && k != n) box->checked = false;
}

// The reverse of MatchSpeedSliderValue: a slider at 30 gives speed 80.
void SetMatchSpeed() {
  const Slider* slider = g_ScreenLayer->FindSlider(kSpeedSlider);
  if (!slider) return;
  const int speed = kSlowestSpeedValue - slider->value;
  g_OptMatchSpeed = speed;
  g_OptionsRow.SetField("VelPartita", speed);
  g_OptionsRow.Update();
  g_OptionsRow.RefreshRow();
}

void ToggleSoundEffects() { g_SoundEffectsOn = !g_SoundEffectsOn; }

void ToggleMusic() {
  g_CdMusicOn = !g_CdMusicOn;
  EnableCdControls(g_CdMusicOn != 0);
}

void EnableCdControls(bool on) {
  for (int i = 0; i < kCdButtonCount; ++i)
    if (Button* button = g_ScreenLayer->FindButton(kFirstCdButton + i)) button->enabled = on;
  // g_CdMusicStarted keeps its value: music switched on again resumes the disc.
  if (!on) Stop();
}

void OnCdButton(int button) {
  switch (button) {
    case CdButtonPrevious:
      // On the first track the button does nothing; the music is not restarted.
      if (g_CdTrack <= 1) return;
      --g_CdTrack;
      Stop();
      // When the music has not been started, only the track number changes and the disc stays
      // silent. The next button works the same way.
      if (g_CdMusicStarted) PlayFromCurrentTrack();
      break;
    case CdButtonPlay:
      if (!g_CdAudio) return;
      // No tracks can mean that the disc has not been opened yet, so that is tried before playing.
      if (g_CdAudio->TrackCount() == 0) g_CdAudio->Open();
      PlayFromCurrentTrack();
      g_CdMusicStarted = 1;
      break;
    case CdButtonStop:
      Stop();
      // With this cleared, the previous and next buttons no longer start the music.
      g_CdMusicStarted = 0;
      break;
    case CdButtonEject:
      if (!g_CdAudio) return;
      // The disc is stopped before the door moves, and the music no longer counts as started.
      if (g_CdAudio->IsPlaying()) {
        Stop();
        g_CdMusicStarted = 0;
      }
      g_CdAudio->SetDoor(1);
      break;
    case CdButtonNext:
      // Also covers a missing disc or player, where the number of tracks is 0.
      if (g_CdTrack >= DiscTracks()) return;
      ++g_CdTrack;
      Stop();
      if (g_CdMusicStarted) PlayFromCurrentTrack();
      break;
    default:
      break;
  }
}

// Without a disc the labels show "Traccia n. 00 / 00" and "00:00", and g_CdTrack keeps its value
// for the next disc.
void ShowCdTrack() {
  const int tracks = DiscTracks();
  int seconds = 0;
  int shown = 0;
  if (tracks > 0) {
    // Before anything has played the player names no track: the one the
    // music starts from stays, kept on the disc.
    const int current = g_CdAudio->CurrentTrack();
    // Follows the player when it runs on into the next track, so the previous and next buttons
    // count from what is heard. A track 12 left from another disc becomes 8 on a disc of eight.
    // The clamp needs at least one track, which the test above ensures.
    g_CdTrack =
        static_cast<int16_t>(std::clamp(current > 0 ? current : static_cast<int>(g_CdTrack), 1, tracks));
    shown = g_CdTrack;
    seconds = g_CdAudio->TrackLength(g_CdTrack);
  }
  if (Label* caption = g_ScreenLayer->FindLabel(kTrackLabel))
    caption->text = CdTrackCaption(shown, tracks, seconds);
  if (Label* length = g_ScreenLayer->FindLabel(kLengthLabel)) length->text = CdTrackLengthText(seconds);
}
