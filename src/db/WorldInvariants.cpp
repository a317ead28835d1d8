// The world's rules, one function each, in the order they are checked.

#include "db/WorldInvariants.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "db/Competitions.h"
#include "db/GameDates.h"
#include "db/TextRows.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// SQLite's Julian day of the game date (a day serial from 30 December 1899).
const std::string kSerialToJulian = "DataOggi+2415018.5";

// The first row of a query that must find none, as "what: row", or empty.
std::string FirstRow(sqlite3* db, const std::string& what, const std::string& sql) {
  std::string failure;
  const Rows rows = SelectTextRows(db, sql, &failure);
  if (!failure.empty()) return "query: " + failure;
  if (rows.empty()) return "";
  std::string text = what + ":";
  for (const std::string& cell : rows[0]) text += " " + cell;
  return text;
}

std::string Integrity(sqlite3* db) {
  std::string failure;
  const Rows rows = SelectTextRows(db, "PRAGMA integrity_check", &failure);
  if (!failure.empty()) return "integrity: " + failure;
  if (rows.size() == 1 && rows[0].size() == 1 && rows[0][0] == "ok") return "";
  return "integrity: " + (rows.empty() || rows[0].empty() ? std::string("no answer") : rows[0][0]);
}

// The date the game shows and counts from: a number of a year the game can write.
std::string GameDate(sqlite3* db) {
  char first[32];
  char last[32];
  std::snprintf(first, sizeof first, "%.1f", DateSerialFromParts(1, 1, 1900));
  std::snprintf(last, sizeof last, "%.1f", LastWritableDate());
  return FirstRow(db, "date: the game date is not one of the years 1900 to 9998",
                  std::string("SELECT quote(DataOggi) FROM Salvataggio WHERE typeof(DataOggi) NOT IN "
                              "('integer','real') OR DataOggi NOT BETWEEN ") +
                      first + " AND " + last + " ORDER BY rowid");
}

// The date's season: the year of its 1 July (AnnoStagione names the season
// every text of the season's dates is built from). The last season taken
// ends on 30 June of the last year a date may hold, so its rollover and the
// season after it stay inside the years the game writes.
std::string SeasonYear(sqlite3* db) {
  const std::string broken =
      FirstRow(db, "season: the season year is not the game date's season (year, date)",
               "SELECT AnnoStagione, DataOggi FROM Salvataggio WHERE typeof(AnnoStagione)<>'integer' OR "
               "AnnoStagione<>CAST(strftime('%Y'," +
                   kSerialToJulian + ") AS INTEGER)-(CAST(strftime('%m'," + kSerialToJulian +
                   ") AS INTEGER)<7) ORDER BY rowid");
  if (!broken.empty()) return broken;
  return FirstRow(db, "season: the season year is past " + std::to_string(kWorldLastSeason) + " (year)",
                  "SELECT AnnoStagione FROM Salvataggio WHERE AnnoStagione>" +
                      std::to_string(kWorldLastSeason) + " ORDER BY rowid");
}

std::string Divisions(sqlite3* db) {
  for (int league = CompetitionLeagueItaly; league <= CompetitionLeagueFrance; ++league) {
    for (int division = DivisionA1; division <= DivisionA2; ++division) {
      const int size = CompetitionFormat(FormatTeams, league, 1, division);
      const std::string broken = FirstRow(
          db,
          "division league " + std::to_string(league) + " A" + std::to_string(division) + " should hold " +
              std::to_string(size) + " clubs, holds",
          "SELECT count(*) FROM Squadre WHERE Id>0 AND IdCampionato=" + std::to_string(league) +
              " AND Girone=" + std::to_string(division) + " HAVING count(*)<>" + std::to_string(size));
      if (!broken.empty()) return broken;
    }
  }
  return "";
}

std::string Squads(sqlite3* db) {
  return FirstRow(db,
                  "squad outside " + std::to_string(kWorldMinSquad) + ".." + std::to_string(kWorldMaxSquad) +
                      " players: club, name, players",
                  "SELECT S.Id, S.Nome, (SELECT count(*) FROM Giocatori G WHERE G.IdSquadra=S.Id) AS N FROM "
                  "Squadre S WHERE S.Id>0 AND N NOT BETWEEN " +
                      std::to_string(kWorldMinSquad) + " AND " + std::to_string(kWorldMaxSquad) +
                      " ORDER BY S.Id");
}

std::string Players(sqlite3* db) {
  std::string broken = FirstRow(db, "player: two rows share the id",
                                "SELECT IdGiocatore, count(*) FROM Giocatori GROUP BY IdGiocatore HAVING "
                                "count(*)>1 ORDER BY IdGiocatore");
  if (!broken.empty()) return broken;
  return FirstRow(db, "player: in no club and not free (player, club)",
                  "SELECT IdGiocatore, IdSquadra FROM Giocatori WHERE IdSquadra NOT IN (0,-1) AND IdSquadra "
                  "NOT IN (SELECT Id FROM Squadre) ORDER BY IdGiocatore");
}

// Games saved before every newcomer was given a free number hold clashes and
// zeros: their load takes them and numbers those squads again, so this rule
// is not one of the file's.
std::string Numbers(sqlite3* db) {
  return FirstRow(db, "player: a club's number worn twice or 0 (club, number, players)",
                  "SELECT IdSquadra, Numero, count(*) FROM Giocatori WHERE IdSquadra>0 GROUP BY IdSquadra, "
                  "Numero HAVING count(*)>1 OR Numero=0 ORDER BY IdSquadra, Numero");
}

// A column that names a row of another table: every non-zero value must find it.
struct Reference {
  const char* table;
  const char* column;
  const char* target;    // "player", "club", "negotiation", "staff"
  const char* where;     // an extra condition on the referring row, or ""
  bool negated = false;  // a negative value names the same row (a contested candidate)
};

const Reference kReferences[] = {
    {"StatoGiocatori", "IdGiocatore", "player", ""},
    {"AllPers", "IdGiocatore", "player", ""},
    {"Infermeria", "IdGiocatore", "player", ""},
    {"Pensieri", "IdGiocatore", "player", ""},
    {"Shortlist", "IDGiocatore", "player", ""},
    {"Story", "NumG", "player", ""},
    {"TrattativeContratti", "IdGiocatore", "player", ""},
    {"Trattative", "RIC1", "player", ""},
    {"Trattative", "RIC2", "player", ""},
    {"Trattative", "RIC3", "player", ""},
    {"Trattative", "OFF1", "player", ""},
    {"Trattative", "OFF2", "player", ""},
    {"Trattative", "OFF3", "player", ""},
    {"Obiettivi", "Giocatore1", "player", "", true},
    {"Obiettivi", "Giocatore2", "player", "", true},
    {"Obiettivi", "Giocatore3", "player", "", true},
    {"Obiettivi", "Giocatore4", "player", "", true},
    {"Obiettivi", "Giocatore5", "player", "", true},
    {"Staff", "Squadra", "club", ""},
    {"Utenti", "Squadra", "club", ""},
    {"Finanze", "IdSquadra", "club", ""},
    {"Trattative", "Mittente", "club", ""},
    {"Trattative", "Destinatario", "club", ""},
    {"TrattativeContratti", "IdSquadra", "club", ""},
    {"TrattativeContratti", "IdSquadraAttuale", "club", ""},
    {"Obiettivi", "IdSquadra", "club", ""},
    {"Obiettivi_Allenatori", "IdSquadra", "club", ""},
    {"Palmares_Sq", "IdSquadra", "club", ""},
    {"StorySq", "IdSq", "club", ""},
    {"TrattativeContratti", "IdTrattativa", "negotiation", ""},
    {"Shortlist", "IDAllenatore", "staff", "IDAllenatore>0"},
    {"Obiettivi_Allenatori", "IdAssunto", "staff", ""},
};

std::string TargetSet(const std::string& target) {
  if (target == "player") return "SELECT IdGiocatore FROM Giocatori";
  if (target == "club") return "SELECT Id FROM Squadre";
  if (target == "negotiation") return "SELECT Id FROM Trattative";
  return "SELECT IdStaff FROM Staff";
}

std::string References(sqlite3* db) {
  for (const Reference& r : kReferences) {
    const std::string column = std::string(r.table) + "." + r.column;
    const std::string value = r.negated ? "abs(" + std::string(r.column) + ")" : std::string(r.column);
    std::string sql = "SELECT rowid, " + std::string(r.column) + " FROM " + r.table + " WHERE " + value +
                      " NOT IN (0,-1) AND " + value + " NOT IN (" + TargetSet(r.target) + ")";
    if (*r.where) sql += std::string(" AND ") + r.where;
    const std::string broken =
        FirstRow(db, "reference: " + column + " names a " + r.target + " that does not exist (row, id)",
                 sql + " ORDER BY rowid");
    if (!broken.empty()) return broken;
  }
  // The fixtures and standings of club competitions name clubs.
  for (const char* table :
       {"CalIta", "CalSpa", "CalGre", "CalTur", "CalGer", "CalFra", "CalCoppaITA", "CalCoppaSPA",
        "CalCoppaGRE", "CalCoppaTUR", "CalCoppaGER", "CalCoppaFRA", "CalEuro", "CalSupro"}) {
    const std::string broken = FirstRow(
        db,
        std::string("reference: a fixture of ") + table + " names a club that does not exist (home, away)",
        std::string("SELECT Casa, Fuori FROM ") + table +
            " WHERE (Casa<>0 AND Casa NOT IN (SELECT Id FROM Squadre)) OR (Fuori<>0 AND Fuori NOT IN (SELECT "
            "Id "
            "FROM Squadre)) ORDER BY rowid");
    if (!broken.empty()) return broken;
  }
  return "";
}

struct StandingsTables {
  const char* calendar;
  const char* standings;
  bool league;
};

const StandingsTables kStandings[] = {
    {"CalIta", "ClaIta", true},    {"CalSpa", "ClaSpa", true},      {"CalGre", "ClaGre", true},
    {"CalTur", "ClaTur", true},    {"CalGer", "ClaGer", true},      {"CalFra", "ClaFra", true},
    {"CalEuro", "ClaEuro", false}, {"CalSupro", "ClaSupro", false}, {"CalNAZ", "ClaNAZ", false},
};

// Each standings row against the games its club has played in that phase
// (a played game has points): 2 points a win.
std::string Standings(sqlite3* db) {
  for (const StandingsTables& t : kStandings) {
    const std::string phase = t.league ? "1" : "S.Fase";
    const std::string own = "(C.Casa=S.NSquadra)";
    const std::string sql =
        std::string(
            "SELECT S.NSquadra, S.Girone, S.Fase, S.Giocate, count(C.rowid), S.Punti, "
            "2*total(CASE WHEN (") +
        own + " AND C.PtCasa>C.PtFuori) OR (NOT " + own +
        " AND C.PtFuori>C.PtCasa) THEN 1 ELSE 0 END), S.PF, total(CASE WHEN " + own +
        " THEN C.PtCasa ELSE C.PtFuori END), S.PS, total(CASE WHEN " + own +
        " THEN C.PtFuori ELSE C.PtCasa END) FROM " + t.standings + " S LEFT JOIN " + t.calendar +
        " C ON C.Fase=" + phase +
        " AND (C.Casa=S.NSquadra OR C.Fuori=S.NSquadra) AND C.PtCasa+C.PtFuori>0 GROUP BY S.rowid HAVING "
        "S.Giocate<>count(C.rowid) OR S.Punti<>2*total(CASE WHEN (" +
        own + " AND C.PtCasa>C.PtFuori) OR (NOT " + own +
        " AND C.PtFuori>C.PtCasa) THEN 1 ELSE 0 END) OR S.PF<>total(CASE WHEN " + own +
        " THEN C.PtCasa ELSE C.PtFuori END) OR S.PS<>total(CASE WHEN " + own +
        " THEN C.PtFuori ELSE C.PtCasa END) ORDER BY S.rowid";
    const std::string broken = FirstRow(
        db,
        std::string("standings: ") + t.standings +
            " differs from the results played (club, group, phase, played/games, points/won, for/scored, "
            "against/conceded)",
        sql);
    if (!broken.empty()) return broken;
  }
  return "";
}

// Each standings row names a club that plays in that phase and group (the
// calendar holds a game of it there) and no club stands twice in one phase:
// the rollover promotes, relegates and qualifies by these rows.
std::string StandingsClubs(sqlite3* db) {
  for (const StandingsTables& t : kStandings) {
    // A league ranks its regular season, the calendar's phase 1.
    const std::string phase = t.league ? "1" : "S.Fase";
    std::string broken = FirstRow(
        db,
        std::string("standings: ") + t.standings +
            " ranks a club outside its phase and group (club, group, phase)",
        std::string("SELECT S.NSquadra, S.Girone, S.Fase FROM ") + t.standings +
            " S WHERE NOT EXISTS (SELECT 1 FROM " + t.calendar + " C WHERE C.Fase=" + phase +
            " AND C.Girone=S.Girone AND (C.Casa=S.NSquadra OR C.Fuori=S.NSquadra)) ORDER BY S.rowid");
    if (broken.empty())
      broken = FirstRow(
          db, std::string("standings: ") + t.standings + " ranks a club twice in a phase (club, phase, rows)",
          std::string("SELECT NSquadra, Fase, count(*) FROM ") + t.standings +
              " GROUP BY NSquadra, Fase HAVING count(*)>1 ORDER BY NSquadra, Fase");
    if (!broken.empty()) return broken;
  }
  return "";
}

// The season's calendar (Impegni) against the game date: a matchday is
// played by the day loop on its date (a manager's own game on that day, at
// his desk), so every game of a matchday before today has its points and
// none of a later one has; and in one competition, phase and group each
// matchday comes on a later day than the one before.
std::string Calendar(sqlite3* db) {
  for (int competition = CompetitionLeagueItaly; competition <= CompetitionNationalTeams3; ++competition) {
    char table[16];
    CompetitionTableName(TableCalendar, table, competition);
    // The games of a matchday as the day loop picks them: a league's by its division.
    const std::string games = std::string("SELECT 1 FROM ") + table +
                              " C WHERE C.Ngiornata=I.Giornata AND C.Fase=I.Fase" +
                              (competition <= CompetitionLeagueFrance ? " AND C.Girone=I.Girone" : "");
    const std::string broken =
        FirstRow(db,
                 "calendar: competition " + std::to_string(competition) +
                     " has a matchday played out of its day (phase, group, matchday, date, today)",
                 "SELECT I.Fase, I.Girone, I.Giornata, I.Data, D.DataOggi FROM Impegni I, Salvataggio D "
                 "WHERE I.Competizione=" +
                     std::to_string(competition) + " AND I.Giornata>0 AND ((I.Data<D.DataOggi AND EXISTS (" +
                     games + " AND C.PtCasa+C.PtFuori=0)) OR (I.Data>D.DataOggi AND EXISTS (" + games +
                     " AND C.PtCasa+C.PtFuori>0))) ORDER BY I.rowid");
    if (!broken.empty()) return broken;
  }
  return FirstRow(
      db,
      "calendar: a matchday is not later than the one before it (competition, phase, group, matchday, "
      "date, matchday before, its date)",
      "SELECT A.Competizione, A.Fase, A.Girone, A.Giornata, A.Data, B.Giornata, B.Data FROM Impegni A, "
      "Impegni B WHERE A.Giornata>0 AND B.Giornata>0 AND A.Competizione=B.Competizione AND "
      "A.Fase=B.Fase AND A.Girone=B.Girone AND A.Giornata>B.Giornata AND A.Data<=B.Data ORDER BY "
      "A.rowid, B.rowid");
}

const char* const kHonourColumns[] = {
    "CampITA",     "CampSPA",     "CampGRE",     "CampTUR",     "CampGER",     "CampFRA",   "CoppaNazITA",
    "CoppaNazSPA", "CoppaNazGRE", "CoppaNazTUR", "CoppaNazGER", "CoppaNazFRA", "CoppaEuro", "CoppaSupro"};

// Every title of the season: each league's two divisions, each national cup
// and the two European cups, with the roll of honour's row.
std::string Honours(sqlite3* db, int season) {
  const std::string year = std::to_string(season);
  for (int competition = CompetitionLeagueItaly; competition <= CompetitionSuperLega; ++competition) {
    const int divisions = competition <= CompetitionLeagueFrance ? 2 : 1;
    for (int division = 1; division <= divisions; ++division) {
      const std::string broken =
          FirstRow(db,
                   "honours: season " + year + " competition " + std::to_string(competition) + " group " +
                       std::to_string(division) + " should have one champion, has",
                   "SELECT count(*) FROM Palmares_Sq WHERE Anno=" + year +
                       " AND Evento=" + std::to_string(competition) +
                       " AND Girone=" + std::to_string(division) + " HAVING count(*)<>1");
      if (!broken.empty()) return broken;
    }
  }
  std::string failure;
  const Rows roll = SelectTextRows(db, "SELECT * FROM Albo WHERE Anno=" + year, &failure);
  if (!failure.empty()) return "query: " + failure;
  if (roll.size() != 1)
    return "honours: season " + year + " has " + std::to_string(roll.size()) + " Albo rows";
  for (const char* column : kHonourColumns) {
    const std::string broken =
        FirstRow(db, "honours: the roll of honour of season " + year + " names no " + column + " champion",
                 "SELECT Anno FROM Albo WHERE Anno=" + year + " AND " + column +
                     " NOT IN (SELECT Id FROM Squadre "
                     "WHERE Id>0)");
    if (!broken.empty()) return broken;
  }
  return "";
}

// The values a column holds in any game, as wide as any version of the game
// writes them: beyond them lie pictures without such a frame (a flag, a
// league's badge) and arithmetic that overflows.
struct ColumnRange {
  const char* table;
  const char* column;
  int lowest;
  int highest;
  const char* rows;  // the rows the range holds for, or ""
};

// A newcomer's skills start at 51; the stamina of earlier versions' players reaches 95.
constexpr int kLowestSkill = 51;
constexpr int kHighestSkill = 95;
constexpr int kNations = 65;  // the flags of "Nazioni.rvk"
// The arenas' seats and the three confidences are 16-bit figures, as the
// spectators they give: the product of two stays within 32 bits.
constexpr int kLowest16 = -32768;
constexpr int kHighest16 = 32767;
// The figures of people the game's arithmetic reads (their traits, a
// player's shot weights): the game writes them within 0..100 (a manager's own
// staff row at 0, the world's people at 50..95, newcomers at 70..84), and
// reads them as shares of 100.
constexpr int kLowestTrait = 0;
constexpr int kHighestTrait = 100;
// A match lasts 40 minutes; a player's usual minutes are within them.
constexpr int kMatchMinutes = 40;
// The quick simulation draws an injury among ten times a fifth of this: below 5 none.
constexpr int kLeastInjuryProneness = 5;
// A player's place in his squad (leader .. hardly used; 0 released).
constexpr int kSquadStatuses = 6;
// A club's financial grade, 1 the richest.
constexpr int kFinancialGrades = 10;
// A season's objectives and what was reached: a band of the table (as minus
// the band) or a phase of the play-offs and the cups.
constexpr int kObjectiveLevels = 6;

const ColumnRange kRanges[] = {
    {"Giocatori", "TL", kLowestSkill, kHighestSkill, ""},
    {"Giocatori", "T2", kLowestSkill, kHighestSkill, ""},
    {"Giocatori", "T3", kLowestSkill, kHighestSkill, ""},
    {"Giocatori", "RO", kLowestSkill, kHighestSkill, ""},
    {"Giocatori", "RD", kLowestSkill, kHighestSkill, ""},
    {"Giocatori", "Rec", kLowestSkill, kHighestSkill, ""},
    {"Giocatori", "Ass", kLowestSkill, kHighestSkill, ""},
    {"Giocatori", "Per", kLowestSkill, kHighestSkill, ""},
    {"Giocatori", "Fatica", kLowestSkill, kHighestSkill, ""},
    {"Giocatori", "ST", kLowestSkill, kHighestSkill, ""},
    {"Giocatori", "Falli", kLowestSkill, kHighestSkill, ""},
    {"Giocatori", "CDif", kLowestSkill, kHighestSkill, ""},
    {"Giocatori", "COff", kLowestSkill, kHighestSkill, ""},
    {"Giocatori", "Vel", kLowestSkill, kHighestSkill, ""},
    {"Giocatori", "Generale", 50, 99, ""},
    {"Giocatori", "Ruolo", 1, 5, ""},
    {"Giocatori", "QTL", kLowestTrait, kHighestTrait, ""},
    {"Giocatori", "QT2", kLowestTrait, kHighestTrait, ""},
    {"Giocatori", "QT3", kLowestTrait, kHighestTrait, ""},
    {"Giocatori", "QT", kLowestTrait, kHighestTrait, ""},
    {"Giocatori", "Minuti", 0, kMatchMinutes, ""},
    {"Giocatori", "Infortuni", kLeastInjuryProneness, kHighestTrait, ""},
    {"Giocatori", "Potenziale", kLowestTrait, kHighestTrait, ""},
    {"Giocatori", "Ambizione", kLowestTrait, kHighestTrait, ""},
    {"Giocatori", "Flessibilita", kLowestTrait, kHighestTrait, ""},
    {"Giocatori", "Status", 0, kSquadStatuses, ""},
    {"Giocatori", "OldStatus", 0, kSquadStatuses, ""},
    // A newcomer takes his height and weight from the veteran he follows,
    // give or take a little: 16 bits carry that walk for any career.
    {"Giocatori", "Altezza", kLowest16, kHighest16, ""},
    {"Giocatori", "Peso", kLowest16, kHighest16, ""},
    {"Staff", "Generale", kLowestTrait, kHighestTrait, ""},
    {"Staff", "Ambizione", kLowestTrait, kHighestTrait, ""},
    {"Staff", "Valutazione", kLowestTrait, kHighestTrait, ""},
    {"Staff", "Flessibilita", kLowestTrait, kHighestTrait, ""},
    {"Staff", "TalentScouting", kLowestTrait, kHighestTrait, ""},
    {"Staff", "CapDirigenziali", kLowestTrait, kHighestTrait, ""},
    {"Staff", "CapEconomiche", kLowestTrait, kHighestTrait, ""},
    {"Staff", "Reputazione", kLowestTrait, kHighestTrait, ""},
    {"Staff", "ReputazioneEU", kLowestTrait, kHighestTrait, ""},
    {"Giocatori", "Nazione", 1, kNations, ""},
    // A manager chosen without a nation has none (no flag), and so has his staff row.
    {"Staff", "Nazione", 0, kNations, ""},
    {"Utenti", "Nazione", 0, kNations, ""},
    {"Squadre", "Generale", 50, 100, "Id>0"},
    {"Squadre", "GradoFin", 1, kFinancialGrades, "Id>0"},
    {"Squadre", "Obiettivo", 0, kObjectiveLevels, ""},
    {"Squadre", "Raggiunto", -kObjectiveLevels, kObjectiveLevels, ""},
    {"Squadre", "ObiettivoEU", 0, kObjectiveLevels, ""},
    {"Squadre", "RaggiuntoEU", 0, kObjectiveLevels, ""},
    // The spectators of a home game are its seats times the fans' confidence.
    {"Squadre", "Capienza", 0, kHighest16, ""},
    {"Impianti", "Capienza", 0, kHighest16, ""},
    // Kept within 0..100 by the reviews; a manager's applications elsewhere
    // may take them below 0 until the next review.
    {"Squadre", "FiduciaTIF", kLowest16, kHighest16, ""},
    {"Squadre", "FiduciaGIOC", kLowest16, kHighest16, ""},
    {"Squadre", "FiduciaDIR", kLowest16, kHighest16, ""},
    // A league club's league; a foreign club of the European cups has its nation.
    {"Squadre", "IdCampionato", CompetitionLeagueItaly, kNations, "Id>0"},
    {"Squadre", "Girone", DivisionA1, DivisionThirdLevel, "Id>0"},
    // "No club", whose row a manager without a club reads as his club's.
    {"Squadre", "IdCampionato", 0, 0, "Id=0"},
    {"Squadre", "Girone", 0, 0, "Id=0"},
    // The options as the new-game wizard, the options screen and the driver's
    // matchspeed write them: Yes/No 0 or -1, one competition setting, three
    // simulation steps, a match speed in milliseconds (the live match replaces
    // 0 and speeds above its slowest, never a negative one).
    {"Opzioni", "Draft", -1, 0, ""},
    {"Opzioni", "OfferteSq", -1, 0, ""},
    {"Opzioni", "Competizioni", 1, 1, ""},
    {"Opzioni", "Esonero", -1, 0, ""},
    {"Opzioni", "Invecchiamento", -1, 0, ""},
    {"Opzioni", "StepSim", 0, 2, ""},
    {"Opzioni", "VelPartita", 0, 32767, ""},
};

// The condition under which a row breaks the range.
std::string OutsideRange(const ColumnRange& r) {
  return std::string("(typeof(") + r.column + ")<>'integer' OR " + r.column + " NOT BETWEEN " +
         std::to_string(r.lowest) + " AND " + std::to_string(r.highest) + ")";
}

std::string Ranges(sqlite3* db) {
  // One pass over each table (with its rows) finds whether any of its ranges
  // is broken; only then is each of them asked for the row that breaks it.
  using Scope = std::pair<std::string, std::string>;  // the table, its rows
  std::map<Scope, std::string> outside;
  for (const ColumnRange& r : kRanges) {
    std::string& condition = outside[{r.table, r.rows}];
    condition += (condition.empty() ? "" : " OR ") + OutsideRange(r);
  }
  std::set<Scope> broken;
  for (const auto& [scope, condition] : outside) {
    const std::string found =
        FirstRow(db, "range",
                 "SELECT 1 FROM " + scope.first + " WHERE (" + condition + ")" +
                     (scope.second.empty() ? std::string() : " AND " + scope.second) + " LIMIT 1");
    if (found.rfind("query:", 0) == 0) return found;
    if (!found.empty()) broken.insert(scope);
  }
  for (const ColumnRange& r : kRanges) {
    if (broken.count({r.table, r.rows}) == 0) continue;
    const std::string found = FirstRow(
        db,
        std::string("range: ") + r.table + "." + r.column + " outside " + std::to_string(r.lowest) + ".." +
            std::to_string(r.highest) + " (row, value)",
        std::string("SELECT rowid, quote(") + r.column + ") FROM " + r.table + " WHERE " + OutsideRange(r) +
            (*r.rows ? std::string(" AND ") + r.rows : std::string()) + " ORDER BY rowid");
    if (!found.empty()) return found;
  }
  return "";
}

// Every integer column of every table within 32 bits, money and ids alike;
// every real column (all of them dates) 0 or a day of the years the game
// date may have.
std::string Money(sqlite3* db) {
  std::string failure;
  const Rows tables = SelectTextRows(
      db, "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' ORDER BY name",
      &failure);
  if (!failure.empty()) return "query: " + failure;
  char lastDay[32];
  std::snprintf(lastDay, sizeof lastDay, "%.1f", LastWritableDate());
  for (const auto& table : tables) {
    const Rows columns = SelectTextRows(db, "PRAGMA table_info(\"" + table[0] + "\")", &failure);
    if (!failure.empty()) return "query: " + failure;
    std::string integers;
    std::string dates;
    for (const auto& column : columns) {
      if (column.size() < 3) continue;
      const std::string name = "\"" + column[1] + "\"";
      if (column[2] == "INTEGER")
        integers += (integers.empty() ? "" : " OR ") + name + " NOT BETWEEN -2147483648 AND 2147483647";
      if (column[2] == "REAL")
        dates += (dates.empty() ? "" : " OR ") + std::string("typeof(") + name +
                 ") NOT IN ('integer','real') OR " + name + " NOT BETWEEN 0 AND " + lastDay;
    }
    std::string broken;
    if (!integers.empty())
      broken = FirstRow(db, "money: a value of " + table[0] + " passes 32 bits (row)",
                        "SELECT rowid FROM \"" + table[0] + "\" WHERE " + integers + " ORDER BY rowid");
    if (broken.empty() && !dates.empty())
      broken = FirstRow(
          db, "date: a date of " + table[0] + " is neither 0 nor a day of the years 1900 to 9998 (row)",
          "SELECT rowid FROM \"" + table[0] + "\" WHERE " + dates + " ORDER BY rowid");
    if (!broken.empty()) return broken;
  }
  return "";
}

// What the game counts up must stay far below 32 bits: the keys of every
// table (the next row takes the highest plus one), the AUTOINCREMENT counters
// and the columns that count meetings, finds and games. The longest career
// stays far below 2^30; a value above it would pass 32 bits as play goes on.
constexpr long long kHighestCount = 1LL << 30;

const char* const kCountingColumns[][2] = {
    {"Trattative", "Incontri"}, {"TrattativeContratti", "Incontri"}, {"Scouting", "Trovati"}};
// Each standings table counts its games, points and baskets.
const char* const kStandingsCounts[] = {"Giocate", "Punti", "PF", "PS"};

std::string CountPastHeadroom(sqlite3* db, const std::string& table, const std::string& column) {
  return FirstRow(db, "headroom: " + table + "." + column + " passes 2^30 (row, value)",
                  "SELECT rowid, " + column + " FROM " + table + " WHERE " + column + ">" +
                      std::to_string(kHighestCount) + " ORDER BY rowid");
}

std::string Headroom(sqlite3* db) {
  const std::string highest = std::to_string(kHighestCount);
  std::string failure;
  const Rows tables = SelectTextRows(
      db, "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' ORDER BY name",
      &failure);
  if (!failure.empty()) return "query: " + failure;
  for (const auto& table : tables) {
    // A table's integer key, where it has one, is its rowid.
    const std::string broken =
        FirstRow(db, "headroom: a key of " + table[0] + " passes 2^30 (row)",
                 "SELECT rowid FROM \"" + table[0] + "\" WHERE rowid>" + highest + " ORDER BY rowid");
    if (!broken.empty()) return broken;
  }
  for (const auto& column : kCountingColumns) {
    const std::string broken = CountPastHeadroom(db, column[0], column[1]);
    if (!broken.empty()) return broken;
  }
  for (const StandingsTables& t : kStandings) {
    for (const char* column : kStandingsCounts) {
      const std::string broken = CountPastHeadroom(db, t.standings, column);
      if (!broken.empty()) return broken;
    }
  }
  const Rows any = SelectTextRows(db, "SELECT 1 FROM sqlite_master WHERE name='sqlite_sequence'", &failure);
  if (!failure.empty()) return "query: " + failure;
  if (any.empty()) return "";
  return FirstRow(db, "headroom: a key counter passes 2^30 (table, counter)",
                  "SELECT name, seq FROM sqlite_sequence WHERE typeof(seq)<>'integer' OR seq NOT BETWEEN "
                  "-2147483648 AND " +
                      highest + " ORDER BY rowid");
}

}  // namespace

std::string FirstBrokenRuleOfAnyDate(sqlite3* db) {
  for (auto check : {GameDate, SeasonYear, Divisions, Squads, Players, References, Ranges, Money, Headroom,
                     Calendar, StandingsClubs}) {
    std::string broken = check(db);
    if (!broken.empty()) return broken;
  }
  return "";
}

std::string FirstBrokenRuleOfSettledDays(sqlite3* db) {
  std::string broken = FirstBrokenRuleOfAnyDate(db);
  if (broken.empty()) broken = Standings(db);
  if (broken.empty()) broken = Numbers(db);
  return broken;
}

std::string FirstBrokenRuleOfAnyDateInFile(const std::string& path) {
  // Immutable: SQLite reads the file alone, takes no lock and writes nothing
  // beside it, whatever lies there.
  std::string uri = "file:";
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  uri += "?immutable=1";
  sqlite3* db = nullptr;
  std::string broken;
  if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK)
    broken = "file: cannot open \"" + path + "\": " + (db != nullptr ? sqlite3_errmsg(db) : "no memory");
  else
    broken = FirstBrokenRuleOfAnyDate(db);
  sqlite3_close(db);
  return broken;
}

std::string FirstBrokenInvariant(sqlite3* db, int finishedSeason) {
  std::string broken = Integrity(db);
  if (broken.empty()) broken = FirstBrokenRuleOfSettledDays(db);
  if (broken.empty() && finishedSeason > 0) broken = Honours(db, finishedSeason);
  return broken;
}
