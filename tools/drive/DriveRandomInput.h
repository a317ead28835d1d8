#pragma once
#include "drive/Drive.h"

// `randominput INPUTS SEED [stay]`: the random-input soak. A player who never quits
// gives INPUTS random inputs drawn from SEED: clicks anywhere and on the
// visible buttons of every layer, right clicks, mouse moves, typed
// characters, requests of every registered screen, idle frames, and now and
// then a hands-off turn (`autoplay`'s player) or a few days of them, so the
// game moves on. Back on the main menu it starts a new career on one or two
// random league clubs; with `stay` he keeps the career he has: no request of
// the main menu or a wizard screen is drawn, one that an input makes is
// dropped, and reaching the main menu fails the command. Most inputs are followed by a `settle`: an interface
// that does not come to rest fails the command, naming the input and the
// screen. Each input is printed as the script line it stands for (`# ...`
// for those that have none); at the end two `randominput:` lines give the
// counts and the screens never shown.
bool DriveRandomInput(const DriveLine& line, std::string* error);
