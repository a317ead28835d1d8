#pragma once
// What the coach market, the boards and the managers' careers share: the
// kinds of coach vacancy, a head coach's future, a few date helpers and the
// counts the benchmarks read.

#include <string>

// Obiettivi_Allenatori.Tipo.
enum VacancyType {
  VacancyNow = 1,         // "Disponibile da subito"
  VacancyNextSeason = 2,  // "A inizio prossima stagione"
  VacancyCaretaker = 3,   // "Traghettatore fino a fine stagione"
};

// Staff.Futuro of head coaches and human managers.
enum CoachFuture {
  CoachStaying = 0,
  CoachLeavingAtSeasonEnd = 1,
  CoachSignedForNextSeason = 2,
  CoachWithoutClub = 3,
};

// A manager's state on a vacancy (Utente1..Utente4).
enum VacancyManagerState {
  VacancyBarred = -1,  // last coach, refused, or took another offer
  VacancyNoContact = 0,
  VacancyApplied = 1,
  VacancyOffered = 2,
};

constexpr int kStaffHeadCoach = 1;
constexpr int kStaffPresident = 4;
constexpr int kFirstLeague = 1;
constexpr int kLastLeague = 6;
constexpr int kVacancySalaryPerRating = 2000;  // a vacancy's salary: the club's Generale times this

// Month 1..12 and day of g_CurrentDate.
int CurrentMonth();
int CurrentDay();
// A random 0..k.
int RandomUpTo(int k);
// The name slot of a manager's club shows when he has none.
constexpr const char* kNoClubName = "<Nessuna Squadra>";
// Clears the slot's club globals and shows "<Nessuna Squadra>".
void ClearManagerClubGlobals(int slot);
// The board's renewal offer waiting for the manager of the slot lapses: his
// board has parted with him, or he has signed elsewhere, since it was made.
void LapseRenewalOffer(int slot);
// What the boards and the coach market did since the counts were last
// cleared: read by the benchmarks, never by the game.
struct CoachCareerCounts {
  long reviews = 0;    // board reviews made
  long sackings = 0;   // head coaches and managers sacked
  long hirings = 0;    // coaches signed for a vacancy now or a caretaker's job
  long jobOffers = 0;  // jobs offered to human managers
};
extern CoachCareerCounts g_CoachCareerCounts;

// "Column" of a manager's state on a vacancy: "Utente1".."Utente4".
std::string VacancyStateColumn(int slot);

// The condition on Squadre of a club that plays in Serie A1 or A2 next
// season as far as is known today: a club of the six leagues, not below
// Serie A2, and not a Serie A2 club already relegated below it (one that
// comes back up from below is known only on 1 July, by then in Serie A2).
constexpr const char* kInDivisionsNextSeason =
    "Squadre.IdCampionato BETWEEN 1 AND 6 AND Squadre.Girone IN (1,2) AND NOT (Squadre.Girone=2 AND "
    "Squadre.Raggiunto<0 AND Squadre.Qualificata=-1)";
// Whether the club meets it: a human manager is offered, may apply for and
// takes only the bench of such a club.
bool ClubInDivisionsNextSeason(int club);
