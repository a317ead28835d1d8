#pragma once
// A club whose manager has left it goes on with its open negotiations as a
// computer club: its coach and board answer for it from now on.

// Bids that waited for the manager's answer are weighed by the club on the
// next meeting day; talks that waited for him to propose a meeting meet then;
// his renewal talks, whose meetings only a manager holds, are withdrawn (the
// club treats those contracts as a computer club does). Called as the
// manager leaves the club.
void HandTalksToComputerClub(int club);
