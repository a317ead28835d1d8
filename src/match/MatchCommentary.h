#pragma once
// The play-by-play of the live match: every action becomes one Italian
// sentence, a row of table Log (the rows of the match being watched only)
// and a line of the screen's five-line commentary panel.

#include <string>

enum CommentaryEvent {
  EventInjury = 0,
  EventFreeThrows0Of2 = 1,
  EventFreeThrows1Of2 = 2,
  EventFreeThrows2Of2 = 3,
  EventFreeThrows0Of3 = 4,
  EventFreeThrows1Of3 = 5,
  EventFreeThrows2Of3 = 6,
  EventFreeThrows3Of3 = 7,
  EventTwoPlusFreeThrowMade = 8,
  EventTwoPlusFreeThrowMissed = 9,
  EventTwoMade = 10,
  EventTwoMissed = 11,
  EventThreeMade = 12,
  EventThreeMissed = 13,
  EventOffensiveRebound = 14,
  EventDefensiveRebound = 15,
  EventSteal = 16,
  EventTurnover = 17,
  EventBlock = 18,
  EventFoul = 19,
  EventFouled = 20,
  EventSubstitution = 21,
  EventPenetrationMade = 22,
  EventPenetrationMissed = 23,
  EventTimeout = 24,
  EventThreePlusFreeThrowMissed = 25,
  EventThreePlusFreeThrowMade = 26,
  // A manager's player who may play no more and waits for his change.
  EventFouledOut = 27,
  EventInjuredOut = 28,
};
constexpr int kCommentaryEvents = 29;

// The panel shows the rows whose Id is above this (oldest on top).
extern int g_CommentaryTopId;

// Posts one event for the player in the team's on-court slot (the timeout:
// the team itself, slot 0): one draw for the phrasing, the Log row with the
// score and the game time of the moment, the per-play counters of a scoring
// event, and the panel.
void PostCommentary(int code, int team, int slot);
// Says why the player in the team's on-court slot must leave the court:
// five fouls, else his injury.
void AnnounceMustLeave(int team, int slot);
// The event of a player of the roster row who may play no more: fouled out
// when he has five fouls, else hurt.
int MustLeaveEvent(int team, int row);
// Shows the five newest rows; reads nothing when the panel is not on screen.
void RefreshCommentaryPanel();
// The scroll buttons: 1 one row older, 2 one row newer.
void ScrollCommentary(int direction);

// The phrasing of the event for the draw m (0..9), with "%s" for the name.
const char* CommentaryPhrasing(int code, int m);
// The frame of the event's icon in the event sheet (also the match report's).
int CommentaryIconFrame(int code);
// Game time as the log shows it: "09:05", "42:10".
std::string MatchTimeText(int seconds);
