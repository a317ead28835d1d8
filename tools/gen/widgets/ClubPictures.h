#pragma once
#include <string>

// The pictures of the club screens under the data folder <out>: the
// Dimissioni, Squadra and Manager buttons, the preference arrow and remove
// buttons (Graphics/Btn, Graphics/GUI) and the honours list's "Allenatore"
// caption (Graphics/GUI/PalmAll.rvk).
bool WriteClubPictures(const std::string& out);
