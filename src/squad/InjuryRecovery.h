#pragma once
// The daily close of the injuries that have run their course.

// Closes (archives) every open injury whose end day is `date` or earlier,
// oldest kind first. A player of a manager's club is available again with
// the form his injury row holds, and his manager gets a note (one per
// injury closed); a computer club's player is only taken off the list.
void RecoverInjuries(double date);
