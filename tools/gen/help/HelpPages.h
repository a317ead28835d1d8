#pragma once
#include <string>

// Draws "Graphics/Sfondi/Help/<id>.rvk" for every game screen from
// "<source>/help/<id>.txt"; false (with a message) on a missing page or a
// text that does not fit.
bool WriteHelpPages(const std::string& source, const std::string& out);
