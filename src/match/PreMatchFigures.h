#pragma once
// Figures the pre-match screen and its match card show: the stars of a
// player's rating, the score's LED digits and the spectators of a home game.

// Stars of a player's Generale: (Generale - 50) / 10 + 1, none at 40 or less.
int PlayerStars(int generale);
// The frames of a score's three LED digits, right-aligned: digit d shows
// frame d + 1; a place without a digit keeps frame 1.
void ScoreDigitFrames(int score, int frames[3]);
// The spectators of a home game of the club: its arena's seats filled as far
// as the supporters' confidence goes, moved by the ticket prices of a
// manager's club, with a draw of up to 299 more.
int EstimateAttendance(int club);
// The spectators a manager's club can expect at the given prices (VIP,
// normal, terrace): the estimate above with its draw at the middle.
int ExpectedAttendance(int club, const int prices[3]);
