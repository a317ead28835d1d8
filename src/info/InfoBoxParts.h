#pragma once
// Small helpers shared by the info box's kinds: widget makers for
// g_PopupLayer, lookups that do nothing when a widget is absent, and the
// conditions and texts that several kinds use.
#include <string>

#include "shell/gui/GuiContainer.h"

Button* AddInfoButton(const char* file, int cellWidth, int cellHeight, int frames, int stateFrames, int x,
                      int y, bool shown);
// The close button of every kind, at its place top right.
Button* AddInfoCloseButton();
Label* AddInfoLabel(int x, int y, const std::string& text, const BitmapFont* font, bool shown = true,
                    int alignment = LabelAlignLeft);
ImageWidget* AddInfoImage(const char* file, int x, int y, int cellWidth, int cellHeight, int frames,
                          bool shown);
// A list on "Graphics/GUI/Grid_Blu.rvk" with a 20-pixel header, rows selectable.
Grid* AddInfoGrid(const char* headerPicture, int x, int y, int width, int height, bool shown);

void SetInfoLabel(int id, const std::string& text);
void ShowInfoLabel(int id, bool shown);
void ShowInfoButton(int id, bool shown);
void ShowInfoImage(int id, bool shown);
void ShowInfoGrid(int id, bool shown);
void ShowInfoComboBox(int id, bool shown);

// The desk-level display mode, where the manager's own actions are offered.
bool InfoGameMode();
// The current manager's club (0 for none).
int InfoManagerClub();
// The title text of an honour by its competition code; `teamCard` names code
// 14 "Super Lega" (the team card) instead of "Super Coppa" (the player card).
std::string HonourText(int evento, int girone, bool teamCard);
// "%i-%i" with the year and the next.
std::string SeasonText(int anno);
std::string DayText(double serial);
