/*
 * Maps competition codes to fixed facts: table names, phase formats, round labels and next
 * season's division. Codes 1 to 6 are national leagues, 7 to 12 national cups, 13 and 14 the
 * European competitions, while 15 to 17 have format figures but no tables or labels of their own
 * here. The answers come from the arguments and constant arrays alone, so the functions keep no
 * state and can be called in any order. The division rules build on one another:
 * NextSeasonDivision asks RelegatedByFlags, then WonLeagueFinal, which takes the deciding phase
 * from LeagueFinalPhase.
 */
#include "db/Competitions.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct CompetitionTables {
  const char* calendar;
  // Null for the cups, which have no standings table, so it must not be copied without checking
  // the code first.
  const char* standings;
};

// Codes 1 to 14.
const CompetitionTables kTables[] = {
    {"CalIta", "ClaIta"},     {"CalSpa", "ClaSpa"},     {"CalGre", "ClaGre"},     {"CalTur", "ClaTur"},
    {"CalGer", "ClaGer"},     {"CalFra", "ClaFra"},     {"CalCoppaITA", nullptr}, {"CalCoppaSPA", nullptr},
    {"CalCoppaGRE", nullptr}, {"CalCoppaTUR", nullptr}, {"CalCoppaGER", nullptr}, {"CalCoppaFRA", nullptr},
    {"CalEuro", "ClaEuro"},   {"CalSupro", "ClaSupro"},
};

// Indexed by competition code minus 1. Each text needs exactly one %i, filled with the girone; the
// cup prefixes below are appended as they stand and take none.
const char* const kLeaguePrefix[] = {
    "Campionato italiano (A%i) - ", "Campionato spagnolo (A%i) - ", "Campionato greco (A%i) - ",
    "Campionato turco (A%i) - ",    "Campionato tedesco (A%i) - ",  "Campionato francese (A%i) - ",
};

const char* const kCupPrefix[] = {
    "Coppa Italia - ",     "Coppa di Spagna - ",   "Coppa di Grecia - ",
    "Coppa di Turchia - ", "Coppa di Germania - ", "Coppa di Francia - ",
};

// FormatTeams for phases 1 to 6; a pair {a, b} where a is Girone 1 and b any other.
struct TeamsCell {
  int a, b;
};
// The row comes from TeamsRow and the column is phase minus 1. League 1, phase 3, girone 2 reads
// {8, 4} and gives 4.
const TeamsCell kTeams[][6] = {
    /* 1 */ {{18, 14}, {8, 8}, {8, 4}, {4, 2}, {2, 0}, {1, 1}},
    /* 2 */ {{18, 14}, {8, 8}, {4, 4}, {2, 2}, {1, 1}, {1, 1}},
    /* 3 */ {{14, 14}, {8, 8}, {4, 4}, {2, 2}, {1, 1}, {1, 1}},
    /* 4 */ {{14, 14}, {8, 8}, {4, 4}, {2, 2}, {1, 1}, {1, 1}},
    /* 5 */ {{14, 14}, {8, 8}, {4, 4}, {2, 2}, {1, 1}, {1, 1}},
    /* 6 */ {{16, 14}, {8, 8}, {4, 4}, {2, 2}, {1, 1}, {1, 1}},
    /* cups */ {{8, 8}, {4, 4}, {2, 2}, {1, 1}, {1, 1}, {1, 1}},
    /* 13 */ {{8, 8}, {4, 4}, {4, 4}, {2, 2}, {1, 1}, {1, 1}},
    /* 14 */ {{6, 6}, {16, 16}, {8, 8}, {4, 4}, {2, 2}, {1, 1}},
    /* 15 */ {{4, 4}, {6, 6}, {8, 8}, {4, 4}, {2, 2}, {1, 1}},
    /* 16 */ {{4, 4}, {8, 8}, {8, 8}, {4, 4}, {2, 2}, {1, 1}},
    /* 17 */ {{6, 6}, {8, 8}, {4, 4}, {2, 2}, {1, 1}, {1, 1}},
};

// Codes 7 to 12 share row 6, so later codes sit 6 below their own number. There is no range check:
// CompetitionFormat refuses codes outside 1 to 17 before calling.
int TeamsRow(int c) {
  if (c <= 6) return c - 1;
  if (c <= 12) return 6;
  return c - 6;  // 13 -> 7 ... 17 -> 11
}

const int kCoppaEuropaPlaces[] = {4, 4, 4, 3, 2, 2};
const int kSuperLegaPlaces[] = {4, 5, 2, 2, 3, 3};

// The format must take exactly one int. The formatted piece is cut at 63 characters, though the
// text already in out may be longer.
void AppendFormatted(std::string* out, const char* format, int value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, value);
  *out += buf;
}

// Girone counts from 1. A girone beyond groups gives null, and the callers then leave out the
// group part of the label; groups may not exceed the four letters.
const char* GroupLetter(int girone, int groups) {
  static const char* const kLetters[] = {"A", "B", "C", "D"};
  return girone >= 1 && girone <= groups ? kLetters[girone - 1] : nullptr;
}

}  // namespace

char* CompetitionTableName(int kind, char* dest, int competition) {
  // The kind is not looked at here, because a cup has only a calendar to name.
  if (competition >= 7 && competition <= 12) {
    std::strcpy(dest, kTables[competition - 1].calendar);
  } else if ((competition >= 1 && competition <= 6) || competition == 13 || competition == 14) {
    if (kind == TableCalendar) std::strcpy(dest, kTables[competition - 1].calendar);
    if (kind == TableStandings) std::strcpy(dest, kTables[competition - 1].standings);
  } else {
    // Emptied first so that a kind matching neither test below yields an empty text.
    dest[0] = '\0';
    if (kind == TableCalendar) std::strcpy(dest, "CalNAZ");
    if (kind == TableStandings) std::strcpy(dest, "ClaNAZ");
  }
  return dest;
}

// The tests are upper bounds taken in order, so any code above 13 falls to the last name.
const char* SeasonStatsTableName(int competition, int phase) {
  if (competition <= 6) return phase <= 1 ? "StatCampionato" : "StatPlayOff";
  if (competition <= 12) return "StatCoppaNaz";
  if (competition == 13) return "StatCoppaEuro";
  return "StatCoppaSupro";
}

int CompetitionFormat(int kind, int c, int phase, int girone) {
  if (c < 1 || c > 17) return -3;
  const bool a1 = girone == 1;
  const bool league = c <= 6;
  const bool cup = c >= 7 && c <= 12;
  switch (kind) {
    case FormatTeams: {
      // Phase 0 is answered before the table lookup, whose column would otherwise be -1.
      if (phase == 0) return 1;
      if (phase < 1 || phase > 6) return 0;
      const TeamsCell cell = kTeams[TeamsRow(c)][phase - 1];
      return a1 ? cell.a : cell.b;
    }
    case FormatGroups:
      if (league) return 1;
      if (cup) return 0;
      if (c == 13) return phase == 1 ? 3 : phase == 2 ? 4 : 1;
      if (c == 14) return phase == 1 ? 4 : 1;
      if (c == 15) return phase == 1 ? 4 : phase == 2 ? 2 : 1;
      if (c == 16) return phase == 1 ? 4 : 1;
      // Only code 17 gets this far.
      return phase == 1 ? 2 : 1;
    case FormatSeriesGames:
      if (c == 1) return phase == 2 ? 3 : 5;
      if (league) return 5;
      if (c == 14) return (phase == 1 || phase == 4 || phase == 5) ? 1 : 5;
      return 1;
    case FormatBracketFigure:
      if (c == 1) return a1 ? 13 : 9;
      if (league) return 9;
      if (c == 13) return phase == 1 ? 7 : 2;
      if (c == 14) return 5;
      return 0;
    case FormatCoppaEuropaPlaces:
      return league ? kCoppaEuropaPlaces[c - 1] : 0;
    case FormatSuperLegaPlaces:
      return league ? kSuperLegaPlaces[c - 1] : 0;
    default:
      return 0;
  }
}

// Builds the whole label before copying it, so dest must have room for the longest one. Code 13,
// phase 1, girone 3, round 2 gives "Coppa Europa - fase 1 - girone C, giornata n. 2", or just
// "giornata n. 2" when short. A short friendly label is empty.
void CompetitionRoundLabel(char* dest, int c, int round, int phase, int girone, bool shortLabel) {
  std::string out;
  if (c == CompetitionFriendly) {
    if (!shortLabel) out = "Amichevole";
  } else if (c >= 1 && c <= 6) {
    if (!shortLabel) AppendFormatted(&out, kLeaguePrefix[c - 1], girone);
    if (phase == 1) {
      if (!shortLabel) out += "stagione regolare, ";
      AppendFormatted(&out, "giornata n. %i", round);
    } else {
      if (!shortLabel) out += "play-off, ";
      static const char* const kA1[] = {"ottavi di finale", "quarti di finale", "semifinali", "finali"};
      static const char* const kOther[] = {"quarti di finale", "semifinali", "finali"};
      // The top Italian division plays one more play-off round, so its phase 2 is the "ottavi"
      // where other leagues start at the "quarti". This must agree with LeagueFinalPhase: 5 here,
      // 4 elsewhere.
      if (c == 1 && girone == 1) {
        if (phase >= 2 && phase <= 5) out += kA1[phase - 2];
      } else if (phase >= 2 && phase <= 4) {
        out += kOther[phase - 2];
      }
    }
  } else if (c >= 7 && c <= 12) {
    if (!shortLabel) out += kCupPrefix[c - 7];
    static const char* const kRounds[] = {"quarti di finale", "semifinali", "finale"};
    if (phase >= 1 && phase <= 3) out += kRounds[phase - 1];
  } else if (c == 13) {
    if (!shortLabel) out += "Coppa Europa - ";
    if (phase == 1 || phase == 2) {
      // The group counts match what CompetitionFormat returns for code 13 in these phases.
      const char* letter = GroupLetter(girone, phase == 1 ? 3 : 4);
      if (!shortLabel && letter != nullptr) {
        out += phase == 1 ? "fase 1 - girone " : "fase 2 - girone ";
        out += letter;
        out += ", ";
      }
      AppendFormatted(&out, "giornata n. %i", round);
    } else if (phase == 3) {
      out += "semifinali";
    } else if (phase == 4) {
      out += "finali";
    }
  } else if (c == 14) {
    if (!shortLabel) out += "Super Lega - ";
    if (phase == 1) {
      const char* letter = GroupLetter(girone, 4);
      if (!shortLabel && letter != nullptr) {
        out += "girone ";
        out += letter;
        out += ", ";
      }
      AppendFormatted(&out, "giornata n. %i", round);
    } else {
      static const char* const kRounds[] = {"ottavi di finale", "quarti di finale", "semifinali", "finali"};
      if (phase >= 2 && phase <= 5) out += kRounds[phase - 2];
    }
  }
  std::strcpy(dest, out.c_str());
}

const char* DivisionName(int girone) {
  switch (girone) {
    case DivisionA1:
      return "A1";
    case DivisionA2:
      return "A2";
    default:
      return "B";
  }
}

int LeagueFinalPhase(int league, int girone) {
  return league == CompetitionLeagueItaly && girone == DivisionA1 ? 5 : 4;
}

// Both flags are needed: a negative raggiunto alone does not relegate.
bool RelegatedByFlags(int raggiunto, int qualificata) { return raggiunto < 0 && qualificata == -1; }

bool WonLeagueFinal(int league, int girone, int raggiunto, int qualificata) {
  return raggiunto == LeagueFinalPhase(league, girone) && qualificata == 1;
}

// A team below A2 stays put whatever its flags. An A2 team that wins its final goes up to A1, and
// an A1 winner stays.
int NextSeasonDivision(int league, int girone, int raggiunto, int qualificata) {
  if (girone != DivisionA1 && girone != DivisionA2) return girone;
  // Adding 1 moves a team down one level, which relies on the division codes being consecutive
  // from the top.
  if (RelegatedByFlags(raggiunto, qualificata)) return girone + 1;
  if (girone != DivisionA1 && WonLeagueFinal(league, girone, raggiunto, qualificata)) return DivisionA1;
  return girone;
}
