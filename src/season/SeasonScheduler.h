#pragma once
// The season calendar (Impegni): the date of every matchday and phase start
// of each competition, laid out from fixed patterns of days.

// Mode 0 (the scheduling day): the phase-1 start row of the competition
// (group: a league's division, 0 for a cup). Mode 1 (that phase-1 start
// day): every matchday and later phase start of the competition. 1 done
// (also for a competition outside 1 to 17, or a league group other than 1
// or 2 in mode 1, which write nothing); 0 no connection; -3 no such mode.
int ScheduleCompetitionDates(int competition, int mode, int group);
// Adds one calendar row (matchday 0 for a phase start).
void AddImpegniRow(int matchday, double date, int competition, int phase, int group);
