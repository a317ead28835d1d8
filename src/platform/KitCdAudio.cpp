// The music disc: numbered track files in the data folder's CD/ play as the
// tracks of an audio CD. The disc's position follows KitTicks (so the virtual
// clock drives it headless); SDL_mixer makes the sound when there is audio.
// The next track starts from the game's own thread, whenever the platform takes
// the window's events or shows a picture (KitCdAudioService): that happens in
// every frame whatever overlay is up, in every wait-box tick that draws, and
// a few times a second while the program waits in the background.
#include "platform/KitCdAudio.h"

#include <SDL_mixer.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <algorithm>
#include <map>
#include <system_error>
#include <vector>

#include "platform/KitAudio.h"
#include "platform/KitClock.h"
#include "platform/KitFiles.h"

namespace fs = std::filesystem;

namespace {

std::string g_CdFolderOverride;

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The data folder's CD/ (any letter case); empty when there is none.
std::string FindCdFolder() {
  if (!g_CdFolderOverride.empty()) return g_CdFolderOverride;
  return KitFindDataFile("CD");
}

// The track number of a file named "TrackNN.ext" (any letter case, a sound
// format SDL_mixer plays); 0 for any other file.
int TrackNumber(const std::string& fileName) {
  const std::string name = Lower(fileName);
  const size_t dot = name.rfind('.');
  if (name.compare(0, 5, "track") != 0 || dot == std::string::npos || dot == 5) return 0;
  const std::string ext = name.substr(dot + 1);
  if (ext != "ogg" && ext != "wav" && ext != "mp3" && ext != "flac") return 0;
  int number = 0;
  for (size_t i = 5; i < dot; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i])) || number > 999) return 0;
    number = number * 10 + (name[i] - '0');
  }
  return number;
}

// The file's playing time in milliseconds; 0 when it cannot be read.
uint32_t FileLengthMs(const std::string& path) {
  AVFormatContext* format = nullptr;
  if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) return 0;
  int64_t length = 0;
  if (avformat_find_stream_info(format, nullptr) >= 0 && format->duration > 0)
    length = format->duration * 1000 / AV_TIME_BASE;
  avformat_close_input(&format);
  return static_cast<uint32_t>(length);
}

}  // namespace

void KitCdAudioSetFolder(const std::string& folder) { g_CdFolderOverride = folder; }

struct KitCdAudio::Impl {
  std::vector<std::string> tracks;  // track n is tracks[n - 1]
  std::vector<uint32_t> lengthsMs;
  bool doorOpen = false;
  bool audio = false;
  Mix_Music* music = nullptr;
  bool playing = false;
  int current = 0;
  uint32_t trackStart = 0;

  void ReadTracks() {
    tracks.clear();
    lengthsMs.clear();
    const std::string folder = FindCdFolder();
    if (folder.empty()) return;
    std::map<int, std::string> found;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
      const int n = TrackNumber(e.path().filename().string());
      if (n > 0 && e.is_regular_file(ec)) found.emplace(n, e.path().string());
    }
    // A disc's tracks are numbered from 1 without gaps; a gap ends the disc.
    for (int n = 1; found.count(n); ++n) {
      tracks.push_back(found[n]);
      lengthsMs.push_back(FileLengthMs(found[n]));
    }
  }

  void Halt() {
    if (music) {
      Mix_FreeMusic(music);  // halts it first
      music = nullptr;
    }
    playing = false;
  }

  void StartTrack(int track) {
    Halt();
    current = track;
    playing = true;
    trackStart = KitTicks();
    if (!audio) return;
    music = Mix_LoadMUS(tracks[track - 1].c_str());
    if (music && Mix_PlayMusic(music, 0) < 0) {
      Mix_FreeMusic(music);
      music = nullptr;
    }
  }

  // Moves on to the next track when the clock says this one has ended; stops after the last.
  void Advance() {
    while (playing && KitTicks() - trackStart >= lengthsMs[current - 1]) {
      if (current < static_cast<int>(tracks.size()))
        StartTrack(current + 1);
      else
        Halt();
    }
  }
};

namespace {
// The discs in their drives, moved on by KitCdAudioService.
std::vector<KitCdAudio*> g_Discs;
}  // namespace

void KitCdAudioService() {
  for (KitCdAudio* disc : g_Discs) disc->m_Impl->Advance();
}

KitCdAudio::KitCdAudio() : m_Impl(std::make_unique<Impl>()) { g_Discs.push_back(this); }

KitCdAudio::~KitCdAudio() {
  g_Discs.erase(std::remove(g_Discs.begin(), g_Discs.end(), this), g_Discs.end());
  m_Impl->Halt();
  if (m_Impl->audio) KitAudioRelease();
}

int KitCdAudio::Open() {
  Impl& cd = *m_Impl;
  cd.doorOpen = false;
  if (!cd.audio) cd.audio = KitAudioAcquire();
  cd.ReadTracks();
  if (cd.current > static_cast<int>(cd.tracks.size())) {
    cd.Halt();
    cd.current = 0;
  }
  return 0;
}

int KitCdAudio::TrackCount() const { return m_Impl->doorOpen ? 0 : static_cast<int>(m_Impl->tracks.size()); }

int KitCdAudio::PlayFrom(int track) {
  if (track < 1 || track > TrackCount()) return -1;
  m_Impl->StartTrack(track);
  return 0;
}

bool KitCdAudio::IsPlaying() const { return m_Impl->playing; }

int KitCdAudio::CurrentTrack() const { return m_Impl->current; }

int KitCdAudio::TrackLength(int track) const {
  if (track < 1 || track > TrackCount()) return 0;
  return static_cast<int>(m_Impl->lengthsMs[track - 1] / 1000);
}

void KitCdAudio::Stop() { m_Impl->Halt(); }

void KitCdAudio::SetDoor(int open) {
  if (open) {
    m_Impl->Halt();
    m_Impl->doorOpen = true;
  } else {
    Open();
  }
}
