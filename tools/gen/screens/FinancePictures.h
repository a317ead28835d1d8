#pragma once
#include <string>

#include "common/ImageWriter.h"

// The panels and captions of the finance screens' backgrounds (Sf801 to
// Sf806), drawn over the backdrop and the title: true when the file is one of them.
bool DrawFinanceBackground(const std::string& file, Canvas* canvas);
// The chart panel of the trends screen (Graphics/Sfondi/SfGraph802.rvk) and the
// ticket office's tickets (Graphics/Loghi/Biglietti.rvk, the one logo folder), under the data folder.
bool WriteFinancePictures(const std::string& dataFolder);
