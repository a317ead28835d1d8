#pragma once
// The pictures of the list and value widgets, written under the output data folder.
#include <string>

// Grid parts, list box rows, combo box frames, drop-down and scroll arrows.
bool WriteListPictures(const std::string& outputFolder);
// Check boxes, option buttons, tabs, sliders, spinners and progress bars.
bool WriteValuePictures(const std::string& outputFolder);
