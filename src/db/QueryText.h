#pragma once
// The shared SQL text buffer, the base SELECT texts and small data helpers.

constexpr int kQueryTextSize = 2000;
extern char g_QueryText[kQueryTextSize];

// Copies the base text of `id` into g_QueryText and returns the buffer; an
// unknown id leaves the buffer as it was.
char* BaseQueryText(int id);
// Appends a formatted clause to the text in g_QueryText: the pattern begins
// with "%s", which stands for the text already there (read before anything
// is written); the arguments fill the rest of the pattern.
// Example: AppendQueryText("%s WHERE Id=%d", id) after BaseQueryText(7).
char* AppendQueryText(const char* patternWithBase, ...);

// The first manager slot 1..4 coaching the club; -1 for none or an id <= 0.
int UserSlotOfTeam(int teamId);
// Field n (0-based) of a ';'-separated list of numbers; 0 when missing.
int ListFieldToInt(const char* text, int n);
// Writes a whole number with '.' between groups of three digits, after the
// euro sign (code 128) and a blank when `currency` is set (dest: 18 bytes).
void FormatThousands(char* dest, double value, bool currency);
// The pixel value of a colour at the display's depth (16: RGB565 with bit 5 clear).
unsigned RgbToPixel(int red, int green, int blue);
unsigned RgbToPixelAtDepth(int red, int green, int blue, int bitsPerPixel);
// A name typed for a file: not empty; letters A-Z a-z, digits, blank and '_' only.
bool IsValidFileName(const char* text);
// True when the current manager has no club.
bool CurrentUserHasNoTeam();
