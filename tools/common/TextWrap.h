#pragma once
// Text laid out for a picture: wrapped at word boundaries to a width in
// pixels of a DejaVu font, paragraphs (separated by blank lines) kept apart
// by an empty line.
#include <string>
#include <vector>

// False when a single word is wider than the width, when there is no text,
// or when the lines are more than maxLines.
bool WrapText(const std::string& text, const std::string& fontFile, int pixelSize, int width, int maxLines,
              std::vector<std::string>* lines);
