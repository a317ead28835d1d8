// The wait box's texts are not built yet: the frame driver shows its panel and
// progress frame with no widgets on it. The wait box's own source replaces this file.
#include "shell/Layers.h"
#include "shell/WaitBox.h"

void BuildWaitBox()
{
    g_WaitBoxLayer->ClearAll();
}
