#pragma once

#include <vector>

#include "db/Competitions.h"

// The judgement of the season just ended, run once a year inside the 1 July
// rollover while the league calendars, standings and the clubs' progress
// flags still hold that season.

// In order: the coaches' and managers' reputations, departures, next
// season's hirings, a coach for every club without one, the staff resets
// (the people); club ratings, promotion and relegation, objectives,
// European places, financial grades with the next season's European groups
// and the managers' news (the clubs).
void EvaluateSeasonEnd();

// The two halves, each run in its order by EvaluateSeasonEnd.
void EvaluateSeasonPeople();
void EvaluateSeasonClubs();

// How a league club's season went, from its Squadre progress flags.
struct SeasonOutcome {
  int league = 0;       // IdCampionato
  int girone = 0;       // the division it played in
  int coppe = 0;        // 13, 14 or 0
  int raggiunto = 0;    // phase reached (negative bands in the regular season)
  int qualificata = 0;  // 1 qualified or winner, -1 relegated
  int raggiuntoEU = 0;
  int qualificataEU = 0;

  // The phase of its division's final.
  int LastPhase() const { return LeagueFinalPhase(league, girone); }
  bool Champion() const { return WonLeagueFinal(league, girone, raggiunto, qualificata); }
  bool Relegated() const { return RelegatedByFlags(raggiunto, qualificata); }
  // 2 for leagues 1 to 3, 1 for 4 and 5, 0 for 6.
  int LeagueLevel() const { return league <= 3 ? 2 : league <= 5 ? 1 : 0; }
  // Smaller is better: how far the club got in its league.
  int PhaseLevel() const {
    const int extra = league == 1 ? 1 : 0;
    switch (raggiunto) {
      case 2:
        return 3 + extra;
      case 3:
        return 2 + extra;
      case 4:
        return 1 + extra;
      case 5:
        return 1;
      default:
        return 5;
    }
  }
  int EuropeanPhaseLevel() const {
    switch (raggiuntoEU) {
      case 1:
        return 3;
      case 2:
        return 2;
      case 3:
        return coppe == 13 ? 1 : 2;
      default:
        return 1;
    }
  }
  bool InEurope() const { return coppe == 13 || coppe == 14; }
  bool EuropeanWinner() const {
    return ((coppe == 13 && raggiuntoEU == 4) || (coppe == 14 && raggiuntoEU == 5)) && qualificataEU == 1;
  }
};

// The outcome read from a row that carries the club's Squadre progress
// columns under their own names.
template <class Row>
SeasonOutcome OutcomeOf(const Row& club) {
  SeasonOutcome o;
  o.league = club.IdCampionato;
  o.girone = club.Girone;
  o.coppe = club.Coppe;
  o.raggiunto = club.Raggiunto;
  o.qualificata = club.Qualificata;
  o.raggiuntoEU = club.RaggiuntoEU;
  o.qualificataEU = club.QualificataEU;
  return o;
}

// A club's rating as its season judges it (the objective against the phase
// reached, a title, a relegation, a European run), within 50..100.
int SeasonRating(const SeasonOutcome& o, int generale, int obiettivo, int obiettivoEU);

// A club of the six countries at the rollover.
struct ClubRating {
  int league = 0;    // IdCampionato
  int division = 0;  // Girone: 1 Serie A1, 2 Serie A2, 3 the level below
  int rating = 0;    // Generale before the rollover
  int earned = 0;    // its SeasonRating
};

// The clubs' new ratings, in the order given. A Serie A1 or A2 club moves by
// what its season earned and a third of the way (whole points, toward 0) to
// its division's mean rating; then each country's clubs of both divisions
// give back together what they gained, evenly, the remainder a point each in
// the order given: a country's league keeps its total rating, whatever its
// seasons were. A club below Serie A2 plays no league season and keeps its
// rating. Ratings stay within 50..100.
std::vector<int> RateLeagueClubs(const std::vector<ClubRating>& clubs);
