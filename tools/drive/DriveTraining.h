#pragma once
#include <string>

// The hands-off player's training week (`autoplay`): at the start of each
// season, and whenever his plan is empty, he opens the training screen and
// fills the week's three slots a day as a player would: a tactical exercise
// in the first slot, two others in the second and third, each chosen in the
// exercise list and put into a column of ticked boxes with Aggiungi; then
// back to the desk.
bool DriveSetTrainingWeek(std::string* error);
