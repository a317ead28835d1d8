#pragma once
// The style moved to the toolkit (common/ScreenStyle.h); this name stays for the
// box and toolbar generator until it includes the toolkit header itself.
#include "common/ScreenStyle.h"
