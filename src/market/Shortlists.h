#pragma once
// The players coaches, scouts and managers keep an eye on (table Shortlist):
// one row per owner and player with the owner's grade. The owner is a staff
// member's IdStaff, or minus the slot for a human manager's favourites.
// The lookups of the managers' lists are in market/ManagerShortlist.h.

#include "db/RecordsPlayers.h"
#include "db/RecordsStaff.h"

// Shortlist.Qualita of the special entries.
constexpr int kFavouriteGrade = 0;  // a manager's favourite
constexpr int kPupilGrade = 10;     // one of a coach's pupils
constexpr int kTopScoutGrade = 6;   // the best grade a coach or a scout gives a find

// A coach's or scout's grade of a player, about 0 to 10: talent against
// potential, judgement against strength, a bonus for a fellow countryman and
// for the strength his club looks for, and some chance (two draws).
int ScoutRating(const GiocatoriRow21Fields& player, const StaffSquadreRow33Fields& rater);

// Rebuilds the lists of the computer clubs' head coaches (coach 0) or of one
// coach: his pupils, then up to 15 players of the strength his club can
// afford that he knows of and rates 5 or more. Reseeds the generator from the
// clock and moves the wait box once per coach.
void FillCoachShortlists(int coachId);

// Appends one entry; the same player may stand in a list more than once.
void AddToShortlist(int owner, int player, int grade);
// Removes every entry of the player from the owner's list with a grade up to
// 6, or only those below 0 when `negativeOnly` is set.
void RemoveFromShortlist(int owner, int player, bool negativeOnly);
