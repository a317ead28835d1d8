#pragma once

class MoviePlayer;

// The intro movie after the splash, "Graphics/Movie/001.avi"; a typed key or a click stops it.
extern MoviePlayer* g_Movie;  // alive only while the movie plays

// Opens and starts the movie into g_Background; a movie that cannot be opened or
// played is a fatal error.
void StartIntroMovie();
// One movie frame (display mode 6). When the movie has ended, the main menu's
// mode follows and the music starts.
void StepIntroMovie();
