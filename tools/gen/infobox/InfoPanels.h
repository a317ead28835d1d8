#pragma once
#include <string>

// The player card, comparison and team card panels with their tab pages and
// the comparison's highlight strip, under the output data folder.
bool WriteInfoPanels(const std::string& out);
