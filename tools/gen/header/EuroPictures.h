#pragma once
#include <string>

// The European team picker's pictures under the output folder: the maps of the
// seven choices, the titles, the country and close buttons, the list rows and
// the check box. The countries' outlines come from the source data folder.
bool WriteEuroPictures(const std::string& source, const std::string& out);
