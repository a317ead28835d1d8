#pragma once
#include <string>

// The pictures of the squad and market screens under the data folder <out>:
// the blue caption buttons and the call-up place buttons (Graphics/Btn), the
// tactics preview's markers, the divisions and the text field (Graphics/GUI),
// the condition, exercise, training-option, injury and manager icons
// (Graphics/Loghi).
bool WriteSquadPictures(const std::string& out);
