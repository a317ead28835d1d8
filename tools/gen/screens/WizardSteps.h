#pragma once
#include "common/ImageWriter.h"

// The new-game steps down the left rail of each step's background: the track
// the toolbar's light runs along, a lamp at each step's row and the step's
// name, the current step lit. Steps count from 1 (managers) to 8 (friendlies).
void DrawWizardSteps(Canvas* canvas, int currentStep);
