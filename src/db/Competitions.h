#pragma once
// Competition codes, their fixtures/standings/statistics tables, format
// figures and the Italian label of a fixture.

enum Competition {
  CompetitionFriendly = 0,
  CompetitionLeagueItaly = 1,
  CompetitionLeagueSpain = 2,
  CompetitionLeagueGreece = 3,
  CompetitionLeagueTurkey = 4,
  CompetitionLeagueGermany = 5,
  CompetitionLeagueFrance = 6,
  CompetitionCupItaly = 7,
  CompetitionCupSpain = 8,
  CompetitionCupGreece = 9,
  CompetitionCupTurkey = 10,
  CompetitionCupGermany = 11,
  CompetitionCupFrance = 12,
  CompetitionCoppaEuropa = 13,
  CompetitionSuperLega = 14,
  CompetitionNationalTeams1 = 15,
  CompetitionNationalTeams2 = 16,
  CompetitionNationalTeams3 = 17,
};

// The matchday of a manager's pending friendly (Impegni_utente: competition
// 0, phase and group 0).
constexpr int kFriendlyMatchday = 99;

// Girone of a league club. The third level holds the clubs of the league's
// country below Serie A2 (relegated there, waiting to come back up): it plays
// no calendar of its own.
enum Division { DivisionA1 = 1, DivisionA2 = 2, DivisionThirdLevel = 3 };

// The short name of a league club's division: "A1", "A2", and "B" for the
// third level.
const char* DivisionName(int girone);

// What a league season's standings and a club's progress flags
// (Squadre.Raggiunto, Qualificata) mean, read alike by the season that
// writes them and by the load that judges them.

// A win is worth 2 points in every group table; a defeat none.
constexpr int kPointsForWin = 2;
// Each division's regular season sends its last club a level down.
constexpr int kRelegatedPerDivision = 1;
// The phase of a league division's final: the first league's Serie A1 plays
// its play-offs from the eighths, so its final is phase 5; every other
// division's is phase 4.
int LeagueFinalPhase(int league, int girone);
// Out of the regular season at its foot: a band of it (Raggiunto below 0)
// with Qualificata -1.
bool RelegatedByFlags(int raggiunto, int qualificata);
// The winner of its division's final: the final reached, Qualificata 1.
bool WonLeagueFinal(int league, int girone, int raggiunto, int qualificata);
// The division a club of Serie A1 or A2 plays in next season as its flags
// say: a relegated club a level down, the winner of a final below Serie A1
// up to it, any other where it is. A club below Serie A2 comes back up by a
// draw of the rollover, not by its flags: it stays where it is here.
int NextSeasonDivision(int league, int girone, int raggiunto, int qualificata);

enum TableKind { TableCalendar = 1, TableStandings = 2 };

enum FormatKind {
  FormatTeams = 3,
  FormatGroups = 4,
  FormatSeriesGames = 5,
  FormatBracketFigure = 6,
  FormatCoppaEuropaPlaces = 8,
  FormatSuperLegaPlaces = 9,
};

// Writes the fixtures or standings table of the competition into dest (at
// least 12 bytes) and returns dest. A national cup gives its fixtures table
// for either kind; a league or European cup leaves dest untouched for an
// unknown kind; any other code gives the national-team tables.
char* CompetitionTableName(int kind, char* dest, int competition);
// The season statistics table of a match of competition c in phase p.
const char* SeasonStatsTableName(int competition, int phase);
// Every season statistics table, one a kind of competition.
inline constexpr const char* kSeasonStatsTables[] = {"StatCampionato", "StatPlayOff", "StatCoppaNaz",
                                                     "StatCoppaEuro", "StatCoppaSupro"};
// A format figure; -3 for a code outside 1 to 17, 0 for a kind the competition lacks.
int CompetitionFormat(int kind, int competition, int phase, int girone);
// The label of a fixture: full ("Coppa Europa - fase 1 - girone C, giornata n. 4") or short.
void CompetitionRoundLabel(char* dest, int competition, int round, int phase, int girone, bool shortLabel);
