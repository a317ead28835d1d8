#pragma once
#include "shell/gui/Widget.h"

// A shared image or tile set kept alive in a layer for the widgets drawn from
// it; freed after them, never drawn.
class Skin : public Widget {
};
