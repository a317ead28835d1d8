// The header bar is not built yet: its layer stays empty and the status line
// shows nothing. The header bar's own source replaces this file.
#include "shell/HeaderBar.h"

void BuildHeaderBar() {}

void ShowStatusText(const std::string&) {}
