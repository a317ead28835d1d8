/*
 * Wraps text greedily: words collect in one pending line until the next would make it too wide,
 * and then the line is flushed to the output. Single line breaks in the input count as spaces.
 */
#include "common/TextWrap.h"

#include <sstream>

#include "common/ImageWriter.h"

bool WrapText(const std::string& text, const std::string& fontFile, int pixelSize, int width, int maxLines,
              std::vector<std::string>* lines) {
  lines->clear();
  std::istringstream rows(text);
  std::string row;
  std::string line;
  bool paragraphOpen = false;
  auto flush = [&] {
    if (!line.empty()) lines->push_back(line);
    line.clear();
  };
  while (std::getline(rows, row)) {
    if (!row.empty() && row.back() == '\r') row.pop_back();
    if (row.find_first_not_of(' ') == std::string::npos) {
      flush();
      // One gap per paragraph: further blank rows add nothing, and neither do blank rows before
      // the first text.
      if (paragraphOpen) lines->push_back(std::string());
      paragraphOpen = false;
      continue;
    }
    paragraphOpen = true;
    std::istringstream words(row);
    std::string word;
    while (words >> word) {
      // Words are not split; on this return the output keeps the lines finished so far.
      if (CanvasTextWidth(word, fontFile, pixelSize) > width) return false;
      const std::string longer = line.empty() ? word : line + " " + word;
      if (CanvasTextWidth(longer, fontFile, pixelSize) <= width) {
        line = longer;
      } else {
        flush();
        line = word;
      }
    }
  }
  flush();
  while (!lines->empty() && lines->back().empty()) lines->pop_back();
  // The gap left by trailing blank rows is already removed, so it does not count towards maxLines.
  return !lines->empty() && static_cast<int>(lines->size()) <= maxLines;
}
