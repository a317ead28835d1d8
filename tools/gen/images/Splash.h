#pragma once
#include <string>

#include "common/ImageWriter.h"

// The 800x600 start-up picture: title, subtitle, a ball over a court.
Canvas DrawSplash();
bool WriteSplash(const std::string& path);
