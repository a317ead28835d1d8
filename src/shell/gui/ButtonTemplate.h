#pragma once
#include "shell/gui/Widget.h"

// The shared image and value-taking callbacks of a row of like buttons. Kept in
// a layer so that it is freed with the buttons built on it; never drawn.
class ButtonTemplate : public Widget {
};
