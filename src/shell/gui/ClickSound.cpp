/*
 * Plays the interface sounds from one set of buffers indexed by kind. The widget handles fetch
 * that set when constructed, and the first request creates it and loads its files. Play and
 * PlayFile both check g_SoundEffectsOn at the moment of playing, so the switch takes effect
 * without reloading.
 */
#include "shell/gui/ClickSound.h"

uint8_t g_SoundEffectsOn = 1;

namespace {

struct BufferFile {
  ClickSoundKind kind;
  const char* file;
  int voices;
};

// Plain RIFF WAVE files, not scrambled despite their extension.
constexpr BufferFile kBufferFiles[] = {
    {ClickSoundClick, "Sounds/001.rvk", 4},  {ClickSoundCombo, "Sounds/003.rvk", 4},
    {ClickSoundToggle, "Sounds/001.rvk", 8}, {ClickSoundRow, "Sounds/001.rvk", 8},
    {ClickSoundSlide, "Sounds/002.rvk", 1},
};
constexpr int kPlayFileVoices = 2;
constexpr int kCustomVoices = 4;

// Constant-initialised, so a handle inside a static object of another source can request the set
// at start-up.
ClickSoundSet* g_ClickSoundSet = nullptr;

}  // namespace

void ClickSoundSet::Load() {
  // The file buffer stays empty until PlayFile or LoadCustom.
  if (m_Device.Create() < 0) return;
  for (const BufferFile& b : kBufferFiles) m_Buffers[b.kind].LoadWav(&m_Device, b.file, b.voices);
}

void ClickSoundSet::Play(ClickSoundKind kind) {
  if (g_SoundEffectsOn) m_Buffers[kind].Play();
}

void ClickSoundSet::PlayFile(const std::string& file) {
  // Tested before loading, so with effects off the file buffer keeps what it held.
  if (!g_SoundEffectsOn) return;
  // Shares its buffer with LoadCustom, so each of the two replaces the other's sound.
  if (m_Buffers[ClickSoundFile].LoadWav(&m_Device, file, kPlayFileVoices) == 0)
    m_Buffers[ClickSoundFile].Play();
}

void ClickSoundSet::PlayCustom() { Play(ClickSoundFile); }

void ClickSoundSet::LoadCustom(const std::string& file) {
  // Loads whatever the switch says, so PlayCustom has its sound once effects are turned on.
  m_Buffers[ClickSoundFile].LoadWav(&m_Device, file, kCustomVoices);
}

void ClickSoundSet::PlayClick() { Play(ClickSoundClick); }
void ClickSoundSet::PlaySlide() { Play(ClickSoundSlide); }
void ClickSoundSet::PlayToggle() { Play(ClickSoundToggle); }
void ClickSoundSet::PlayRow() { Play(ClickSoundRow); }
void ClickSoundSet::PlayCombo() { Play(ClickSoundCombo); }

ClickSoundSet* GetClickSoundSet() {
  // Created once and kept until the program ends.
  if (!g_ClickSoundSet) {
    g_ClickSoundSet = new ClickSoundSet;
    g_ClickSoundSet->Load();
  }
  return g_ClickSoundSet;
}

ClickSound::ClickSound() : m_Set(GetClickSoundSet()) {}

void ClickSound::PlayButton() { m_Set->PlayClick(); }
void ClickSound::PlayToggle() { m_Set->PlayToggle(); }
void ClickSound::PlayRow() { m_Set->PlayRow(); }

ComboClickSound::ComboClickSound() : m_Set(GetClickSoundSet()) {}

void ComboClickSound::Play() { m_Set->PlayCombo(); }
