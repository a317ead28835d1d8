#pragma once
#include <string>
#include <vector>

// A help page's text as lines that fit the page, paragraphs kept apart by an
// empty line. False when a word or the whole text does not fit.
bool WrapHelpText(const std::string& text, std::vector<std::string>* lines);
// Draws "Graphics/Sfondi/Help/<id>.rvk" for every game screen from
// "<source>/help/<id>.txt"; false (with a message) on a missing page or a
// text that does not fit.
bool WriteHelpPages(const std::string& source, const std::string& out);
