#pragma once
#include <string>

// The European team picker's pictures under the output folder: the maps of the
// seven choices, the titles, the country and close buttons, the list rows and
// the check box.
bool WriteEuroPictures(const std::string& out);
