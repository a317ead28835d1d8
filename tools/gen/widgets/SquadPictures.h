#pragma once
#include <string>

#include "common/ImageWriter.h"

// The pictures of the squad and market screens under the data folder <out>:
// the blue caption buttons and the call-up place buttons (Graphics/Btn), the
// tactics preview's markers, the divisions and the text field (Graphics/GUI),
// the condition, exercise, training-option, injury and manager icons
// (Graphics/Loghi).
bool WriteSquadPictures(const std::string& out);

// A button's strip with a caption: normal, hover, pressed and a grey disabled frame.
Canvas CaptionButton(int width, int height, const std::string& caption, Rgb captionColour, int maxSize);
