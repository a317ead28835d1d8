#pragma once
#include <memory>
#include <string>
#include <vector>

// The game's music disc: the numbered track files of the data folder's CD/
// ("Track01.ogg", ...) play as the tracks of an audio CD. No files: no disc.
// Like a disc in its drive it goes on from track to track by itself: the platform
// moves it on whenever it takes the window's events or shows a picture.
class KitCdAudio {
 public:
  KitCdAudio();
  ~KitCdAudio();  // stops playing
  // (Re)opens the device and reads the track list.
  int Open();
  int TrackCount() const;
  // Plays from that track to the end of the disc and returns at once.
  int PlayFrom(int track);
  bool IsPlaying() const;
  // The track playing or last started; 0 when none.
  int CurrentTrack() const;
  // The track file's length in whole seconds.
  int TrackLength(int track) const;
  void Stop();
  // 1 opens the door: stops and reports no disc until the next Open.
  void SetDoor(int open);

 private:
  friend void KitCdAudioService();
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
};

// Moves every open disc on: the next track starts when the one playing has ended
// by the clock, and the disc stops after its last track. Called by the platform
// (events, presenting); tests call it after moving the virtual clock.
void KitCdAudioService();

// Reads the tracks from this folder instead of the data folder's CD/ (empty: back
// to the data folder). For tests.
void KitCdAudioSetFolder(const std::string& folder);
