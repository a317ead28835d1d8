#pragma once
// The options screen (702): when the day loop stops for news, the speed of the
// live match, the click sounds and the music, and the music disc's player.
#include <string>

class OpzioniRow2;

// The Opzioni row the screen writes through; opened by the builder.
extern OpzioniRow2 g_OptionsRow;

// Registers the builder with the screen dispatcher.
void RegisterOptionsScreen();
void BuildOptionsScreen();

// The radio boxes of the simulation stop and what they store.
void SelectSimStep0();
void SelectSimStep1();
void SelectSimStep2();
void SetSimStep(int n);
// The slider's callback at the end of a drag: speed = 110 - value.
void SetMatchSpeed();
void ToggleSoundEffects();
void ToggleMusic();
// On: the five disc buttons take clicks. Off: they are greyed and the disc stops.
void EnableCdControls(bool on);

// The disc buttons' user values.
enum CdButton {
  CdButtonPrevious = 1,
  CdButtonPlay = 2,
  CdButtonStop = 3,
  CdButtonEject = 4,
  CdButtonNext = 5
};
void OnCdButton(int button);
// Reads the track back from the player and shows its number, title and length.
void ShowCdTrack();

// The slider position of a match speed (110 - speed, kept within the slider).
int MatchSpeedSliderValue(int speed);
// The title of a track of the game's disc by its number and length in whole
// seconds (" - Oil Slick"); empty for any other track.
const char* CdTrackTitle(int track, int seconds);
// "Traccia n. 07 / 08 - Oil Slick" and "06:55".
std::string CdTrackCaption(int track, int trackCount, int seconds);
std::string CdTrackLengthText(int seconds);
