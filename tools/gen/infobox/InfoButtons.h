#pragma once
#include <string>

// The info box's buttons, tabs and arrows under the output data folder.
bool WriteInfoButtons(const std::string& out);
