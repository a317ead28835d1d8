// The interface sounds are not built yet: the set exists so that widgets and
// the frame driver can hold and call it, and every sound stays silent until the
// widget kit's sound set replaces this file.
#include "shell/gui/ClickSound.h"

void ClickSoundSet::PlaySlide() {}

void ClickSoundSet::PlayClick() {}

ClickSoundSet* GetClickSoundSet()
{
    static ClickSoundSet set;
    return &set;
}

ClickSound::ClickSound() : m_Set(GetClickSoundSet()) {}

void ClickSound::PlayButton() { (void)m_Set; }

void ClickSound::PlayToggle() { (void)m_Set; }
