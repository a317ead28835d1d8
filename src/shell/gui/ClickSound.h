#pragma once
#include <cstdint>
#include <string>

#include "platform/KitSound.h"

// Sound effects switch of the options screen: while 0 no interface sound plays.
// On at start-up.
extern uint8_t g_SoundEffectsOn;

// Which buffer of the set a sound plays from.
enum ClickSoundKind {
  ClickSoundFile = 0,  // the file buffer of PlayFile and LoadCustom
  ClickSoundClick,     // button press, combo row chosen
  ClickSoundCombo,     // combo box arrow
  ClickSoundToggle,    // check box, spinner step
  ClickSoundRow,       // grid row
  ClickSoundSlide,     // sliding panels
  ClickSoundKindCount
};

// The interface sounds: the sound device and one buffer per kind, created on
// first use (GetClickSoundSet) and kept for the whole run. Sounds with several
// voices overlap when played quickly instead of cutting each other off.
class ClickSoundSet {
 public:
  ClickSoundSet() = default;
  ClickSoundSet(const ClickSoundSet&) = delete;
  ClickSoundSet& operator=(const ClickSoundSet&) = delete;
  virtual ~ClickSoundSet() = default;

  // Opens the device (shared) and loads the buffers. A machine without audio
  // or a missing sound file leaves those sounds silent.
  void Load();

  // Loads the file into the file buffer with two voices and plays it (the
  // match screens' buzzer "Sounds/004.WAV").
  void PlayFile(const std::string& file);
  // The file buffer: play it, or load a file into it with four voices.
  virtual void PlayCustom();
  virtual void LoadCustom(const std::string& file);

  void PlayClick();   // a combo row chosen, a button pressed
  void PlaySlide();   // sliding panels: the team picker, the match screens' panels
  void PlayToggle();  // check boxes, spinner steps
  void PlayRow();     // grid rows
  void PlayCombo();   // the combo box arrow

  const KitSoundBuffer& Buffer(ClickSoundKind kind) const { return m_Buffers[kind]; }

 private:
  void Play(ClickSoundKind kind);

  KitSoundDevice m_Device;
  KitSoundBuffer m_Buffers[ClickSoundKindCount];
};

// The one set, created and loaded on first use.
ClickSoundSet* GetClickSoundSet();

// A widget's handle on the set, naming the sounds that kind of widget plays.
class ClickSound {
 public:
  ClickSound();
  void PlayButton();  // click buffer
  void PlayToggle();  // toggle buffer
  void PlayRow();     // row buffer

 private:
  ClickSoundSet* m_Set;
};

// The combo box's handle: the combo buffer.
class ComboClickSound {
 public:
  ComboClickSound();
  void Play();

 private:
  ClickSoundSet* m_Set;
};
