#pragma once
#include <string>

// The commentary's event icons (both sizes), the star of the line-ups, the
// marking diagram, the bench panel and the scoring chart's background.
bool WriteMatchPictures(const std::string& out);
