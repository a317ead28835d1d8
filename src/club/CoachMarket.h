#pragma once
// Coach vacancies (Obiettivi_Allenatori) and the hiring of head coaches: a
// club that needs a coach publishes a vacancy, searches the candidates on its
// search dates, offers the job to a human manager or signs a computer coach.

#include "db/RecordsMarket.h"

// Opens (or, for a vacancy now, reuses) a vacancy row of `club`. `lastCoach`
// is his IdStaff, minus a manager's slot, or 0; he is never a candidate. A
// deferred vacancy is searched weeks later, by the month. A club that
// already seeks its coach for next season opens no second such vacancy.
void PublishCoachVacancy(int club, int league, int type, int salary, int years, int repAsked, int lastCoach,
                         bool deferred);
// Lets the offers lapse that wait from clubs no longer playing in Serie A1
// or A2 next season, then searches every vacancy whose search date is today.
void SearchCoaches();
// The offer of the vacancy to the manager of `slot` lapses: he can no longer
// get this job, the club searches again tomorrow and his offer message needs
// no answer.
void LapseJobOffer(Obiettivi_AllenatoriRow13& vacancy, int slot);
// The head coach `staffId` (a coach's IdStaff, or minus a manager's slot)
// takes the club's bench: its other computer head coaches go to the free
// coaches from today. A coach who leaves his club for another is gone when
// his successor arrives, whichever of the two hirings comes first; one
// signed elsewhere for next season stays signed.
void ReleaseOtherHeadCoaches(int club, int staffId);
// The club holds a vacancy for next season; one whose coach for next season
// has signed.
bool SeeksCoachForNextSeason(int club);
bool SignedCoachForNextSeason(int club);
// Signs the coach named by the vacancy's IdAssunto for its club, where he
// takes the place of any other head coach (a manager's club takes none), and
// deletes the row.
void HireCoach(Obiettivi_AllenatoriRow13& vacancy);
// Gives the club the free computer head coach of highest reputation; none
// free, or the club not empty (a head coach or manager there, or next
// season's coach signed): nothing happens.
void HireBestFreeCoach(int club);
// Gives every league club with no head coach (nor manager) and no vacancy
// open the best free coach: the benches a game saved by an earlier build
// left empty, which no search would fill before the season's end.
void FillEmptyLeagueBenches();
