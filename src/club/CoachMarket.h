#pragma once
// Coach vacancies (Obiettivi_Allenatori) and the hiring of head coaches: a
// club that needs a coach publishes a vacancy, searches the candidates on its
// search dates, offers the job to a human manager or signs a computer coach.

#include "db/RecordsMarket.h"

// Opens (or, for a vacancy now, reuses) a vacancy row of `club`. `lastCoach`
// is his IdStaff, minus a manager's slot, or 0; he is never a candidate. A
// deferred vacancy is searched weeks later, by the month.
void PublishCoachVacancy(int club, int league, int type, int salary, int years, int repAsked, int lastCoach,
                         bool deferred);
// Lets the offers lapse that wait from clubs no longer playing in Serie A1
// or A2 next season, then searches every vacancy whose search date is today.
void SearchCoaches();
// The offer of the vacancy to the manager of `slot` lapses: he can no longer
// get this job, the club searches again tomorrow and his offer message needs
// no answer.
void LapseJobOffer(Obiettivi_AllenatoriRow13& vacancy, int slot);
// Signs the coach named by the vacancy's IdAssunto and deletes the row.
void HireCoach(Obiettivi_AllenatoriRow13& vacancy);
// Gives the club the free computer head coach of highest reputation; none
// free: nothing happens.
void HireBestFreeCoach(int club);
