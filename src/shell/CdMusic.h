#pragma once
#include <cstdint>

class KitCdAudio;

// The game's music: the tracks of the music disc, played from a track to the end
// of the disc and started again by the header's timer whenever the disc stops.
extern uint8_t g_CdMusicOn;       // music is switched on (the options screen changes it)
extern uint8_t g_CdMusicStarted;  // the timer may restart the music
extern int16_t g_CdTrack;         // the track the music (re)starts from
extern KitCdAudio* g_CdAudio;     // the disc player; created when the intro movie ends

// Reseeds the random generator, opens the disc and plays from a random track.
// No disc: no music, and no error.
void StartCdMusic();
// The header's 5-second timer: when music is on and the disc has stopped, the
// disc is read again and plays from g_CdTrack (track 1 after the last track).
void OnCdMusicTimer();
// Deletes the player, which stops the disc (shut-down).
void DeleteCdAudio();
