#pragma once
#include "drive/Drive.h"

// `randominput INPUTS SEED`: the random-input soak. A player who never quits
// gives INPUTS random inputs drawn from SEED: clicks anywhere and on the
// visible buttons of every layer, right clicks, mouse moves, typed
// characters, requests of every registered screen, idle frames, and now and
// then a hands-off turn (`autoplay`'s player) or a few days of them, so the
// game moves on. Back on the main menu it starts a new career on one or two
// random league clubs. Most inputs are followed by a `settle`: an interface
// that does not come to rest fails the command, naming the input and the
// screen. Each input is printed as the script line it stands for (`# ...`
// for those that have none); at the end two `randominput:` lines give the
// counts and the screens never shown.
bool DriveRandomInput(const DriveLine& line, std::string* error);
