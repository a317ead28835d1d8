#pragma once
#include <string>

// The desk's pictures: its background, the message action buttons, the end
// of turn button, the inbox icons, the staff pictures, the managers' badges,
// the logos of the clubs that have one and of the sponsors, and the
// pre-match card's next button. `dataDir` is the source data folder (the
// world lists name the clubs and sponsors), `out` the output data folder.
bool WriteDeskPictures(const std::string& dataDir, const std::string& out);
