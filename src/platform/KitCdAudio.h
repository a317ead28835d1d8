#pragma once
#include <memory>
#include <string>
#include <vector>

// The game's music disc: the numbered track files of the data folder's CD/
// ("Track01.ogg", ...) play as the tracks of an audio CD. No files: no disc.
class KitCdAudio {
 public:
  KitCdAudio();
  ~KitCdAudio();  // stops playing
  // (Re)opens the device and reads the track list.
  int Open();
  int TrackCount() const;
  // Plays from that track to the end of the disc and returns at once.
  int PlayFrom(int track);
  bool IsPlaying();
  // The track playing or last started; 0 when none.
  int CurrentTrack();
  // The track file's length in whole seconds.
  int TrackLength(int track) const;
  void Stop();
  // 1 opens the door: stops and reports no disc until the next Open.
  void SetDoor(int open);

 private:
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
};

// Reads the tracks from this folder instead of the data folder's CD/ (empty: back
// to the data folder). For tests.
void KitCdAudioSetFolder(const std::string& folder);
