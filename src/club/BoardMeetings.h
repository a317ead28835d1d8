#pragma once
// The boards of the computer clubs: the dates of their meetings and the
// meetings themselves, where the squad is rated role by role and transfer
// objectives are set for what it lacks.

// Squadre.CausaSummit: why the board meets on DataSummit.
enum SummitCause {
  SummitNone = 0,
  SummitSeasonPlan = 1,   // the season's first meeting
  SummitNewCoach = 2,     // a new head coach was hired
  SummitAfterReview = 3,  // the board reviewed its coach
  SummitWarning = 4,      // the board only warns its coach
};

// The quality band of the last meeting held, rating x 100; a club whose
// division and objective have no band of their own keeps the previous one.
struct MeetingBand {
  int lower = 0;
  int upper = 0;
};
extern MeetingBand g_MeetingBand;

// Reseeds the generator from the clock, then gives every club with a
// director its season's first meeting 1 to 14 days ahead (cause 1), the
// managers' clubs included.
void ScheduleBoardMeetings();
// Holds the meetings of the computer clubs due today: a warning to the
// coach, or a squad review with its transfer objectives.
void HoldBoardMeetings();
// A computer club whose squad has fallen below twelve players or holds no
// player of a role (it sold some, or its objectives came to nothing) and
// whose board last met two weeks ago or more meets again tomorrow, to set
// objectives for what the squad now lacks.
void CallShortSquadMeetings();
