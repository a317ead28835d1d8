// The toolbar is not built yet: its layer stays empty and a menu drop-down
// fills nothing. The toolbar's own source replaces this file.
#include "shell/Toolbar.h"

void BuildToolbar() {}

void FillToolbarMenuItem(int, int) {}
