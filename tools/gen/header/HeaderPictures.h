#pragma once
#include <string>

// The header bar's pictures under the output folder: the ticker's buttons, the
// turn and appointment bases, the competition logos and the LED digits.
bool WriteHeaderPictures(const std::string& out);
