#pragma once
#include <cstdint>
#include <string>

// The header and status bar (layer 3): the status line, the player ticker and
// the CD-music timer in every display mode; whose turn it is in the new-game
// wizard; the manager's next appointment in the game; the scoreboard of the
// live match (which the match itself writes).

// The player ticker at the bottom right.
constexpr int kTickerHiddenX = 800;
constexpr int kTickerOutX = 670;
extern int g_TickerX;          // 800 hidden, 670 out
extern int g_TickerDirection;  // -1 sliding in, 1 sliding out, 0 still
extern uint8_t g_TickerShown;  // its widgets are visible
extern int g_TickerPlayer;     // the player it shows, 0 none

// The new-game banner's manager line: centred right of the slot badge, in
// the room left between the badge and the banner's edge.
constexpr int kTurnLineCentre = 452;
constexpr int kTurnLineRoom = 272;

// Widgets of every display mode, by id.
enum HeaderCommonIds {
  HeaderLabelStatus = 1,
  HeaderLabelTicker = 2,
  HeaderTimerHover = 1,
  HeaderTimerSlide = 2,
  HeaderButtonInfo = 1,
  HeaderButtonCompare = 2,
};
// New game: whose turn it is.
enum HeaderNewGameIds { HeaderLabelTurn = 3, HeaderImageTurnBase = 1, HeaderImageTurnTitle = 2 };
// Game: the next appointment. Labels 3 and 4 hold one text one pixel apart (shadow, face).
enum HeaderGameIds {
  HeaderImageAppointment = 1,
  HeaderImageLogo = 2,
  HeaderImageManagerBase = 3,
  HeaderLabelDateShadow = 3,
  HeaderLabelDate = 4,
  HeaderLabelFixture = 5,
  HeaderLabelToday = 6,
  HeaderTimerBlink = 3,
  HeaderTimerMusicInGame = 4,
};
// Every mode but the game: the music timer.
constexpr int kHeaderTimerMusic = 3;
// Live match: the scoreboard.
enum HeaderMatchIds {
  HeaderLabelRound = 3,
  HeaderLabelHomeTeam = 4,
  HeaderLabelAwayTeam = 5,
  HeaderLabelHomeTimeOuts = 6,
  HeaderLabelAwayTimeOuts = 7,
  HeaderLabelHomeFouls = 8,
  HeaderLabelAwayFouls = 9,
  HeaderLabelQuarter = 10,
  HeaderStripScore = 1,  // icons 0-2 home score, 3-5 away score
  HeaderStripClock = 2,  // icons 0-1 minutes, 2-3 seconds
};

// Builds the layer for the current display mode (the caller has cleared it).
void BuildHeaderBar();
// Fills whose turn it is (new game; slot 0 clears it) or the next appointment of
// the manager of that slot (game). Nothing in the other modes.
void RefreshHeaderBar(int slot);
// The status line shows the text (the tooltip of the button under the mouse).
void ShowStatusText(const std::string& text);

// The layer's callbacks.
void OnTickerHoverTimer();
void OnTickerSlideTimer();
void OnTickerInfoButton();
void OnTickerCompareButton();
void OnHeaderBlinkTimer();
