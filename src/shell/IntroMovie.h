#pragma once

// Opens the intro movie after the splash.
void StartIntroMovie();
// One pass of the movie (display mode 6); when it has ended the main menu's mode follows.
void StepIntroMovie();
