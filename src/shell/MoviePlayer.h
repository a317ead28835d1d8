#pragma once
#include <cstdint>
#include <memory>
#include <string>

class KitScreen;
class KitSurface;

// Plays a movie file into a surface: each Update stretches the frame that is due
// by the clock (KitTicks) over the whole target, and the sound track plays on a
// stream voice of its own. Decoded with the FFmpeg libraries.
class MoviePlayer {
 public:
  explicit MoviePlayer(KitScreen* screen);
  virtual ~MoviePlayer();
  MoviePlayer(const MoviePlayer&) = delete;
  MoviePlayer& operator=(const MoviePlayer&) = delete;

  // Opens the data file and its video (and sound, when it has one); every frame
  // goes into target, which is made screen-sized when empty. False on failure.
  bool Open(const std::string& fileName, KitSurface* target);
  // Starts the clock, the picture and the sound. False when nothing can be shown.
  bool Start();
  // Puts the frame due now into the target. False when the movie has ended or
  // was stopped (the target keeps the last frame).
  bool Update();
  // Stops the sound at once; the next Update returns false.
  void Stop();
  // Releases the file and the decoders.
  void Close();

  // The movie's length in milliseconds (0 before Open).
  uint32_t LengthMs() const;
  // Frames put into the target so far.
  int FramesShown() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
};
