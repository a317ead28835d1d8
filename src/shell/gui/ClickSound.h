#pragma once

// The interface sounds: one set for the whole run, created on first use, and
// the small per-widget holder that names which of its sounds to play.
class ClickSoundSet {
public:
    // Sliding panels: the European team picker and the match screens' panels.
    void PlaySlide();
    // Selecting a combo box row.
    void PlayClick();
};

// The one set, created on first use.
ClickSoundSet* GetClickSoundSet();

class ClickSound {
public:
    ClickSound();
    void PlayButton();  // button press
    void PlayToggle();  // check box toggle, spinner step

private:
    ClickSoundSet* m_Set;
};
