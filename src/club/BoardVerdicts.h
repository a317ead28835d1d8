#pragma once
// A board's verdict on its head coach after a review that left a confidence
// value at 60 or less: a warning, a crisis, or the sack; and the two ways a
// head coach leaves his club.

#include "db/RecordsClubs.h"
#include "db/RecordsStaff.h"

// The club's review row (its president's Ambizione and Flessibilita), open
// on the club so that writes go to it.
void BoardVerdict(SquadreStaffRow26& club);
// The chance in 100 that a board sacks its coach: the president's ambition
// and flexibility, the sum of the three confidence values, the month and the
// coach's days in office (none in his first 150). May be 0 or below.
int SackingChance(int ambition, int flexibility, int confidenceSum, int month, int daysInOffice);
// A computer coach leaves his club: now, or at the season's end (by the
// month). Opens the club's vacancy; returns its VacancyType.
int CoachLeavesTeam(StaffSquadreRow33& coach);
// The human manager of `slot` loses his bench at `club`. With `replaceNow`
// the club gets the best free coach at once instead of a vacancy. Returns
// the VacancyType the month gives.
int ManagerLeavesTeam(int slot, SquadreRow15& club, bool replaceNow);
