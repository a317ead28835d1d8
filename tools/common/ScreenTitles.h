#pragma once
// The Italian title of every screen, shared by the screen backgrounds and the
// help pages: one entry per background picture (two for the save and load
// screen), with its screen id. A screen of the toolbar's menus is titled as its
// menu item names it (ToolbarPictures.cpp), in UTF-8.

struct ScreenTitle {
  int screenId;
  const char* file;  // the background under Graphics/Sfondi/
  const char* title;
  const char* subtitle;
  bool plainBackground = true;  // false: another generator draws the screen's background
};

extern const ScreenTitle kScreenTitles[];
extern const int kScreenTitleCount;

// The entry of a screen as the game shows it (for screen 701, the one of the
// running game); null for an unknown id.
const ScreenTitle* FindScreenTitle(int screenId);
// Its title; null for an unknown id.
const char* ScreenTitleOf(int screenId);
