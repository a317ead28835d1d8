#pragma once
#include <vector>

#include "drive/Drive.h"

// Driver commands of a career's turns, through the real screens.
//
// `state`: one line, "date DD-MM-YYYY season YYYY manager N result R screen S"
//   (the game date, the season's first year, the current manager, the last
//   advance's result and the current screen).
// `newcareer CLUB [CLUB ...]`: one to four managers on a fresh copy of the
//   master (what the new-game wizard leaves), then its last step shown and
//   its Avanti clicked: the wait box, the career start and the desk; settles.
// `endturn`: clicks FineTurno on the desk, settles and prints `state`.
// `autoplay DAYS`: a hands-off player until the date has moved DAYS days
//   (1 to 4000): each turn it cares for his training week, his squad and,
//   without a club, his applications (DriveTraining.h, DriveRenewals.h),
//   answers what blocks through the desk (job
//   offers refused, the board's renewal accepted, a concluded deal
//   cancelled, other messages marked answered), redoes a refused call-up
//   automatically, ends the turn, and on the pre-match screen ticks
//   "Simula la partita", clicks Gioca, then Avanti on the card (a live match
//   under way he plays to its end first). Prints
//   `state` after each advance; stops, printing `state`, when the world
//   stands still (DriveWorldStopped); fails naming the date and the reason
//   when a turn cannot end.
bool DriveState(const DriveLine& line, std::string* error);
bool DriveNewCareer(const DriveLine& line, std::string* error);
bool DriveEndTurn(const DriveLine& line, std::string* error);
bool DriveAutoplay(const DriveLine& line, std::string* error);
class GuiContainer;
// A player's click in the middle of button ID of the layer, then frames until
// the interface is at rest; false, with *error, when the button is not shown.
bool DriveClickButton(GuiContainer* layer, int id, std::string* error);
// A player's click in the middle of check box ID of the screen layer, then
// frames until the interface is at rest; false, with *error, when it is not
// shown.
bool DriveClickCheckBox(int id, std::string* error);
// A player's click on row ROW of grid ID of the screen layer, the grid first
// scrolled with its arrows until the row shows; then frames until the
// interface is at rest. False, with *error, when the grid is not shown or
// does not scroll to the row.
bool DriveClickGridRow(int id, int row, std::string* error);
// One step of autoplay's player: a turn ended on the desk, or the pre-match
// screen's game simulated and its card's Avanti clicked; a live match under
// way is first played to its end and left by its exit button.
bool DrivePlayOneTurn(std::string* error);
// The world stands still and tells the player so: a full disk left it at the
// last whole day (message 7007), or it reached the last day of the last
// season (message 7009). A message held back by an open card (a screen
// change under it found the disk full) is shown first: the card is closed
// with its close button, as a player would.
bool DriveWorldStopped();
// The rows of the new-game wizard's steps 1 to 7 for managers at the clubs
// (CareerSetup.h), written as a frame writes them: on a full disk they are
// undone and message 7007 is requested (true, *written false). False, with
// *refused, when the clubs cannot take a career.
bool DriveWriteWizardRows(const std::vector<int>& clubs, bool* written, std::string* refused);
// The new-game wizard's last step (friendlies) shown and its Avanti clicked,
// on the rows the wizard leaves: the career starts, or on a full disk the
// step stays with message 7007; settles.
bool DriveWizardLastStep(std::string* error);
