#pragma once
// A human manager's own career moves: resigning, applying for another
// club's bench, answering a club's job offer and the board's renewal offer.

// He resigns from his club: the club opens a vacancy, he becomes a free coach.
void LeaveTeam(int slot);
// His club learns that the current manager applied to `club`.
void ReactToJobApplication(int club);
// The current manager accepts or refuses the job `club` offered him.
void AnswerJobOffer(int club, bool accept);
// The manager of `slot` accepts or refuses his board's renewal offer.
void AnswerBoardRenewal(int slot, bool accept);
