#pragma once
#include <string>

// The pictures of the club screens under the data folder <out>: the
// Dimissioni, Squadra and Manager buttons (Graphics/Btn) and the honours
// list's "Allenatore" caption (Graphics/GUI/PalmAll.rvk). The preference
// arrow and remove buttons are the setup screens' (SetupPictures.cpp).
bool WriteClubPictures(const std::string& out);
