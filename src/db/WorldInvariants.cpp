// The world's rules, one function each, in the order they are checked.

#include "db/WorldInvariants.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "db/ColumnRanges.h"
#include "db/Competitions.h"
#include "db/GameDates.h"
#include "db/HeadCoaches.h"
#include "db/Schema.h"
#include "db/TextRows.h"

std::string FirstRuleRow(sqlite3* db, const std::string& what, const std::string& sql) {
  std::string failure;
  const std::vector<std::vector<std::string>> rows = SelectTextRows(db, sql, &failure);
  if (!failure.empty()) return "query: " + failure;
  if (rows.empty()) return "";
  std::string text = what + ":";
  for (const std::string& cell : rows[0]) text += " " + cell;
  return text;
}

long long HighestKeyOn(double date) {
  const double first = DateSerialFromParts(1, 1, 1900);
  const double day = std::clamp(date, first, LastWritableDate());
  return kHighestKeyOnTheFirstDay + kKeysPerDay * static_cast<long long>(std::floor(day - first));
}

std::string HighestKeyOfTheSavedDateSql() {
  const std::string first = std::to_string(static_cast<long long>(DateSerialFromParts(1, 1, 1900)));
  return "(SELECT " + std::to_string(kHighestKeyOnTheFirstDay) + "+" + std::to_string(kKeysPerDay) +
         "*max(0,CAST(coalesce(max(DataOggi)," + first + ") AS INTEGER)-" + first + ") FROM Salvataggio)";
}

namespace {

using Rows = std::vector<std::vector<std::string>>;

// SQLite's Julian day of the game date (a day serial from 30 December 1899).
const std::string kSerialToJulian = "DataOggi+2415018.5";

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
  return FirstRuleRow(db, "date: the game date is not one of the years 1900 to 9998",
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
      FirstRuleRow(db, "season: the season year is not the game date's season (year, date)",
                   "SELECT AnnoStagione, DataOggi FROM Salvataggio WHERE typeof(AnnoStagione)<>'integer' OR "
                   "AnnoStagione<>CAST(strftime('%Y'," +
                       kSerialToJulian + ") AS INTEGER)-(CAST(strftime('%m'," + kSerialToJulian +
                       ") AS INTEGER)<7) ORDER BY rowid");
  if (!broken.empty()) return broken;
  return FirstRuleRow(db, "season: the season year is past " + std::to_string(kWorldLastSeason) + " (year)",
                      "SELECT AnnoStagione FROM Salvataggio WHERE AnnoStagione>" +
                          std::to_string(kWorldLastSeason) + " ORDER BY rowid");
}

std::string Divisions(sqlite3* db) {
  for (int league = CompetitionLeagueItaly; league <= CompetitionLeagueFrance; ++league) {
    for (int division = DivisionA1; division <= DivisionA2; ++division) {
      const int size = CompetitionFormat(FormatTeams, league, 1, division);
      const std::string broken = FirstRuleRow(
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
  return FirstRuleRow(
      db,
      "squad outside " + std::to_string(kWorldMinSquad) + ".." + std::to_string(kWorldMaxSquad) +
          " players: club, name, players",
      "SELECT S.Id, S.Nome, (SELECT count(*) FROM Giocatori G WHERE G.IdSquadra=S.Id) AS N FROM "
      "Squadre S WHERE S.Id>0 AND N NOT BETWEEN " +
          std::to_string(kWorldMinSquad) + " AND " + std::to_string(kWorldMaxSquad) + " ORDER BY S.Id");
}

std::string Players(sqlite3* db) {
  std::string broken = FirstRuleRow(db, "player: two rows share the id",
                                    "SELECT IdGiocatore, count(*) FROM Giocatori GROUP BY IdGiocatore HAVING "
                                    "count(*)>1 ORDER BY IdGiocatore");
  if (!broken.empty()) return broken;
  broken = FirstRuleRow(db, "player: a retired player's id is a player's (id)",
                        "SELECT IdGiocatore FROM Ritirati WHERE IdGiocatore IN (SELECT IdGiocatore FROM "
                        "Giocatori) ORDER BY IdGiocatore");
  if (!broken.empty()) return broken;
  return FirstRuleRow(
      db, "player: in no club and not free (player, club)",
      "SELECT IdGiocatore, IdSquadra FROM Giocatori WHERE IdSquadra NOT IN (0,-1) AND IdSquadra "
      "NOT IN (SELECT Id FROM Squadre) ORDER BY IdGiocatore");
}

// Games saved before every newcomer was given a free number hold clashes and
// zeros: their load takes them and numbers those squads again, so this rule
// is not one of the file's.
std::string Numbers(sqlite3* db) {
  return FirstRuleRow(
      db, "player: a club's number worn twice or 0 (club, number, players)",
      "SELECT IdSquadra, Numero, count(*) FROM Giocatori WHERE IdSquadra>0 GROUP BY IdSquadra, "
      "Numero HAVING count(*)>1 OR Numero=0 ORDER BY IdSquadra, Numero");
}

// The titles of the roll of honour, a column each.
const char* const kHonourColumns[] = {
    "CampITA",     "CampSPA",     "CampGRE",     "CampTUR",     "CampGER",     "CampFRA",   "CoppaNazITA",
    "CoppaNazSPA", "CoppaNazGRE", "CoppaNazTUR", "CoppaNazGER", "CoppaNazFRA", "CoppaEuro", "CoppaSupro"};

// A column that names a row of another table: every non-zero value must find it.
struct Reference {
  const char* table;
  const char* column;
  // "player", "player or retired player", "club", "negotiation", "staff", "exercise", "injury"
  const char* target;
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
    {"Palmares", "IdSquadra", "club", ""},
    {"Amichevoli", "Avversario", "club", ""},
    {"Impegni_utente", "Casa", "club", ""},
    {"Impegni_utente", "Fuori", "club", ""},
    {"Allenamenti", "Es1", "exercise", ""},
    {"Allenamenti", "Es2", "exercise", ""},
    {"Allenamenti", "Es3", "exercise", ""},
    {"Infermeria", "IdInfortunio", "injury", ""},
    {"TrattativeContratti", "IdTrattativa", "negotiation", ""},
    {"Shortlist", "IDAllenatore", "staff", "IDAllenatore>0"},
    {"Obiettivi_Allenatori", "IdAssunto", "staff", ""},
    // A season's statistics and a player's honours are a player's, or a
    // retired player's.
    {"StatCampionato", "NGioc", "player or retired player", ""},
    {"StatPlayOff", "NGioc", "player or retired player", ""},
    {"StatCoppaNaz", "NGioc", "player or retired player", ""},
    {"StatCoppaEuro", "NGioc", "player or retired player", ""},
    {"StatCoppaSupro", "NGioc", "player or retired player", ""},
    {"Palmares", "IdPersona", "player or retired player", "Giocatore<>0"},
};

std::string TargetSet(const std::string& target) {
  if (target == "player") return "SELECT IdGiocatore FROM Giocatori";
  if (target == "club") return "SELECT Id FROM Squadre";
  if (target == "negotiation") return "SELECT Id FROM Trattative";
  if (target == "exercise") return "SELECT IdEsercizio FROM Esercizi";
  if (target == "injury") return "SELECT IdInfortunio FROM Infortuni";
  return "SELECT IdStaff FROM Staff";
}

// The condition that `value` names no row of the target. A retired player is
// looked for in each table by its key: a union of the two would be built
// whole for every season table, which costs the check more than the rest of
// its references.
std::string NamesNoTarget(const std::string& value, const std::string& target) {
  if (target == "player or retired player")
    return value + " NOT IN (" + TargetSet("player") + ") AND " + value +
           " NOT IN (SELECT IdGiocatore FROM Ritirati)";
  return value + " NOT IN (" + TargetSet(target) + ")";
}

std::string References(sqlite3* db) {
  for (const Reference& r : kReferences) {
    const std::string column = std::string(r.table) + "." + r.column;
    const std::string value = r.negated ? "abs(" + std::string(r.column) + ")" : std::string(r.column);
    std::string sql = "SELECT rowid, " + std::string(r.column) + " FROM " + r.table + " WHERE " + value +
                      " NOT IN (0,-1) AND " + NamesNoTarget(value, r.target);
    if (*r.where) sql += std::string(" AND ") + r.where;
    const std::string broken = FirstRuleRow(
        db,
        "reference: " + column + (r.target[0] == 'e' || r.target[0] == 'i' ? " names an " : " names a ") +
            r.target + " that does not exist (row, id)",
        sql + " ORDER BY rowid");
    if (!broken.empty()) return broken;
  }
  // The fixtures and standings of club competitions name clubs.
  for (const char* table :
       {"CalIta", "CalSpa", "CalGre", "CalTur", "CalGer", "CalFra", "CalCoppaITA", "CalCoppaSPA",
        "CalCoppaGRE", "CalCoppaTUR", "CalCoppaGER", "CalCoppaFRA", "CalEuro", "CalSupro"}) {
    const std::string broken = FirstRuleRow(
        db,
        std::string("reference: a fixture of ") + table + " names a club that does not exist (home, away)",
        std::string("SELECT Casa, Fuori FROM ") + table +
            " WHERE (Casa<>0 AND Casa NOT IN (SELECT Id FROM Squadre)) OR (Fuori<>0 AND Fuori NOT IN (SELECT "
            "Id "
            "FROM Squadre)) ORDER BY rowid");
    if (!broken.empty()) return broken;
  }
  // The roll of honour names each title's club (0 while it is open).
  for (const char* column : kHonourColumns) {
    const std::string broken = FirstRuleRow(
        db, std::string("reference: Albo.") + column + " names a club that does not exist (year, id)",
        std::string("SELECT Anno, ") + column + " FROM Albo WHERE " + column + "<>0 AND " + column +
            " NOT IN (SELECT Id FROM Squadre WHERE Id>0) ORDER BY rowid");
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
// (a played game has points): kPointsForWin a win.
std::string Standings(sqlite3* db) {
  for (const StandingsTables& t : kStandings) {
    const std::string phase = t.league ? "1" : "S.Fase";
    const std::string own = "(C.Casa=S.NSquadra)";
    const std::string sql =
        std::string("SELECT S.NSquadra, S.Girone, S.Fase, S.Giocate, count(C.rowid), S.Punti, ") +
        std::to_string(kPointsForWin) + "*total(CASE WHEN (" + own + " AND C.PtCasa>C.PtFuori) OR (NOT " +
        own + " AND C.PtFuori>C.PtCasa) THEN 1 ELSE 0 END), S.PF, total(CASE WHEN " + own +
        " THEN C.PtCasa ELSE C.PtFuori END), S.PS, total(CASE WHEN " + own +
        " THEN C.PtFuori ELSE C.PtCasa END) FROM " + t.standings + " S LEFT JOIN " + t.calendar +
        " C ON C.Fase=" + phase +
        " AND (C.Casa=S.NSquadra OR C.Fuori=S.NSquadra) AND C.PtCasa+C.PtFuori>0 GROUP BY S.rowid HAVING "
        "S.Giocate<>count(C.rowid) OR S.Punti<>" +
        std::to_string(kPointsForWin) + "*total(CASE WHEN (" + own + " AND C.PtCasa>C.PtFuori) OR (NOT " +
        own + " AND C.PtFuori>C.PtCasa) THEN 1 ELSE 0 END) OR S.PF<>total(CASE WHEN " + own +
        " THEN C.PtCasa ELSE C.PtFuori END) OR S.PS<>total(CASE WHEN " + own +
        " THEN C.PtFuori ELSE C.PtCasa END) ORDER BY S.rowid";
    const std::string broken = FirstRuleRow(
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
    std::string broken = FirstRuleRow(
        db,
        std::string("standings: ") + t.standings +
            " ranks a club outside its phase and group (club, group, phase)",
        std::string("SELECT S.NSquadra, S.Girone, S.Fase FROM ") + t.standings +
            " S WHERE NOT EXISTS (SELECT 1 FROM " + t.calendar + " C WHERE C.Fase=" + phase +
            " AND C.Girone=S.Girone AND (C.Casa=S.NSquadra OR C.Fuori=S.NSquadra)) ORDER BY S.rowid");
    if (broken.empty())
      broken = FirstRuleRow(
          db, std::string("standings: ") + t.standings + " ranks a club twice in a phase (club, phase, rows)",
          std::string("SELECT NSquadra, Fase, count(*) FROM ") + t.standings +
              " GROUP BY NSquadra, Fase HAVING count(*)>1 ORDER BY NSquadra, Fase");
    if (!broken.empty()) return broken;
  }
  return "";
}

// A manager's pending game (Impegni_utente) is his: the slot of one of the
// game's managers, and a game of his club that its calendar holds as stored
// (a friendly: one of his friendlies). A row of matchday 0 (a phase's start)
// names no game.
std::string Engagements(sqlite3* db) {
  std::string broken = FirstRuleRow(
      db,
      "engagement: a pending game names no manager of the game, or not his club (slot, matchday, home, away)",
      "SELECT U.Id, U.Giornata, U.Casa, U.Fuori FROM Impegni_utente U WHERE U.Id>(SELECT max(NUtenti) FROM "
      "Salvataggio) OR NOT EXISTS (SELECT 1 FROM Utenti M WHERE M.Id=U.Id AND M.Squadra>0 AND M.Squadra IN "
      "(U.Casa, U.Fuori)) ORDER BY U.rowid");
  if (!broken.empty()) return broken;
  broken = FirstRuleRow(
      db, "engagement: a pending friendly is none of the manager's friendlies (slot, home, away)",
      "SELECT U.Id, U.Casa, U.Fuori FROM Impegni_utente U WHERE U.Competizione=0 AND U.Giornata<>0 AND "
      "(U.Giornata<>" +
          std::to_string(kFriendlyMatchday) +
          " OR U.Fase<>0 OR U.Girone<>0 OR U.Griglia<>0 OR NOT EXISTS (SELECT 1 FROM Amichevoli A WHERE "
          "A.IdUtente=U.Id AND A.Avversario IN (U.Casa, U.Fuori))) ORDER BY U.rowid");
  if (!broken.empty()) return broken;
  for (int competition = CompetitionLeagueItaly; competition <= CompetitionSuperLega; ++competition) {
    char table[16];
    CompetitionTableName(TableCalendar, table, competition);
    broken = FirstRuleRow(
        db,
        "engagement: a pending game of competition " + std::to_string(competition) +
            " is not in its calendar (slot, matchday, phase, group, home, away)",
        "SELECT U.Id, U.Giornata, U.Fase, U.Girone, U.Casa, U.Fuori FROM Impegni_utente U WHERE "
        "U.Competizione=" +
            std::to_string(competition) + " AND U.Giornata<>0 AND NOT EXISTS (SELECT 1 FROM " + table +
            " C WHERE C.Ngiornata=U.Giornata AND C.Fase=U.Fase AND C.Girone=U.Girone AND C.Griglia=U.Griglia "
            "AND C.Casa=U.Casa AND C.Fuori=U.Fuori) ORDER BY U.rowid");
    if (!broken.empty()) return broken;
  }
  return "";
}

// What of a league's calendar (Impegni) lies wholly before today, played and
// judged: the whole season, and each division's regular season (phase 1). A
// part without matchdays is not past.
struct LeagueDaysPast {
  bool season = false;
  bool regularSeason[DivisionA2 + 1] = {};
};

LeagueDaysPast DaysPast(sqlite3* db, int league, std::string* failure) {
  std::string sql = "SELECT count(*), total(I.Data>=D.DataOggi)";
  for (int division = DivisionA1; division <= DivisionA2; ++division) {
    const std::string regular = "I.Fase=1 AND I.Girone=" + std::to_string(division);
    sql += ", total(" + regular + "), total(" + regular + " AND I.Data>=D.DataOggi)";
  }
  const Rows rows = SelectTextRows(
      db, sql + " FROM Impegni I, Salvataggio D WHERE I.Competizione=" + std::to_string(league), failure);
  LeagueDaysPast past;
  if (!failure->empty() || rows.empty()) return past;
  const auto wholly = [&rows](int column) {
    return std::atof(rows[0][column].c_str()) > 0 && std::atof(rows[0][column + 1].c_str()) == 0;
  };
  past.season = wholly(0);
  for (int division = DivisionA1; division <= DivisionA2; ++division)
    past.regularSeason[division] = wholly(2 * division);
  return past;
}

// A league club's flags (Squadre.Qualificata with Raggiunto) say where it
// plays next season, as the rollover reads them (NextSeasonDivision): the
// relegated a level down, the winner of Serie A2's final up to Serie A1; one
// club of the level below comes up to Serie A2 (of two or more, one by a
// draw; one alone by a coin toss). A final has one winner and no more
// clubs than a division relegates carry its flags at any date; once a
// division's regular season is past, its relegated are settled and exactly
// that many carry them; once the league's last matchday is past, the next
// season's divisions must keep their size.
constexpr int kFinalWinners = 1;

std::string Qualification(sqlite3* db) {
  for (int league = CompetitionLeagueItaly; league <= CompetitionLeagueFrance; ++league) {
    const std::string name = "qualification: league " + std::to_string(league) + " Serie A";
    std::string failure;
    const Rows clubs =
        SelectTextRows(db,
                       "SELECT Girone, Raggiunto, Qualificata FROM Squadre WHERE Id>0 AND IdCampionato=" +
                           std::to_string(league),
                       &failure);
    if (!failure.empty()) return "query: " + failure;
    int next[DivisionThirdLevel + 1] = {};
    int relegated[DivisionThirdLevel + 1] = {};
    int promoted[DivisionThirdLevel + 1] = {};
    int below = 0;
    for (const auto& club : clubs) {
      const int girone = std::atoi(club[0].c_str());
      if (girone < DivisionA1 || girone >= DivisionThirdLevel) {
        ++below;
        continue;
      }
      const int to =
          NextSeasonDivision(league, girone, std::atoi(club[1].c_str()), std::atoi(club[2].c_str()));
      if (to > girone) ++relegated[girone];
      if (to < girone) ++promoted[girone];
      ++next[to];
    }
    const LeagueDaysPast past = DaysPast(db, league, &failure);
    if (!failure.empty()) return "query: " + failure;
    for (int division = DivisionA1; division <= DivisionA2; ++division) {
      if (relegated[division] > kRelegatedPerDivision || promoted[division] > kFinalWinners)
        return name + std::to_string(division) +
               " has more clubs relegated or promoted than its places (relegated, promoted): " +
               std::to_string(relegated[division]) + " " + std::to_string(promoted[division]);
    }
    const int a1 = CompetitionFormat(FormatTeams, league, 1, DivisionA1);
    const int a2 = CompetitionFormat(FormatTeams, league, 1, DivisionA2);
    const bool a2Holds =
        next[DivisionA2] + (below > 0 ? 1 : 0) == a2 || (below == 1 && next[DivisionA2] == a2);
    if (past.season && (next[DivisionA1] != a1 || !a2Holds))
      return "qualification: league " + std::to_string(league) +
             "'s flags leave its divisions at the wrong size next season (Serie A1, Serie A2 before the "
             "level below): " +
             std::to_string(next[DivisionA1]) + " " + std::to_string(next[DivisionA2]);
    for (int division = DivisionA1; division <= DivisionA2; ++division) {
      if (past.regularSeason[division] && relegated[division] != kRelegatedPerDivision)
        return name + std::to_string(division) +
               "'s regular season is over and its relegated are not its places (relegated, places): " +
               std::to_string(relegated[division]) + " " + std::to_string(kRelegatedPerDivision);
    }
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
    const std::string broken = FirstRuleRow(
        db,
        "calendar: competition " + std::to_string(competition) +
            " has a matchday played out of its day (phase, group, matchday, date, today)",
        "SELECT I.Fase, I.Girone, I.Giornata, I.Data, D.DataOggi FROM Impegni I, Salvataggio D "
        "WHERE I.Competizione=" +
            std::to_string(competition) + " AND I.Giornata>0 AND ((I.Data<D.DataOggi AND EXISTS (" + games +
            " AND C.PtCasa+C.PtFuori=0)) OR (I.Data>D.DataOggi AND EXISTS (" + games +
            " AND C.PtCasa+C.PtFuori>0))) ORDER BY I.rowid");
    if (!broken.empty()) return broken;
  }
  return FirstRuleRow(
      db,
      "calendar: a matchday is not later than the one before it (competition, phase, group, matchday, "
      "date, matchday before, its date)",
      "SELECT A.Competizione, A.Fase, A.Girone, A.Giornata, A.Data, B.Giornata, B.Data FROM Impegni A, "
      "Impegni B WHERE A.Giornata>0 AND B.Giornata>0 AND A.Competizione=B.Competizione AND "
      "A.Fase=B.Fase AND A.Girone=B.Girone AND A.Giornata>B.Giornata AND A.Data<=B.Data ORDER BY "
      "A.rowid, B.rowid");
}

// Every title of the season: each league's two divisions, each national cup
// and the two European cups, with the roll of honour's row.
std::string Honours(sqlite3* db, int season) {
  const std::string year = std::to_string(season);
  for (int competition = CompetitionLeagueItaly; competition <= CompetitionSuperLega; ++competition) {
    const int divisions = competition <= CompetitionLeagueFrance ? 2 : 1;
    for (int division = 1; division <= divisions; ++division) {
      const std::string broken =
          FirstRuleRow(db,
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
    const std::string broken = FirstRuleRow(
        db, "honours: the roll of honour of season " + year + " names no " + column + " champion",
        "SELECT Anno FROM Albo WHERE Anno=" + year + " AND " + column +
            " NOT IN (SELECT Id FROM Squadre "
            "WHERE Id>0)");
    if (!broken.empty()) return broken;
  }
  return "";
}

std::string Ranges(sqlite3* db) { return FirstValueOutOfRange(db); }

// Every real column (all of them dates) 0 or a day of the years the game
// date may have.
std::string Dates(sqlite3* db) {
  char lastDay[32];
  std::snprintf(lastDay, sizeof lastDay, "%.1f", LastWritableDate());
  for (const TableSchema& table : SchemaTables()) {
    std::string dates;
    for (const SchemaColumn& column : table.columns) {
      if (column.type != ColumnType::Real) continue;
      const std::string name = "\"" + column.name + "\"";
      dates += (dates.empty() ? "" : " OR ") + std::string("typeof(") + name +
               ") NOT IN ('integer','real') OR " + name + " NOT BETWEEN 0 AND " + lastDay;
    }
    if (dates.empty()) continue;
    const std::string broken = FirstRuleRow(
        db, "date: a date of " + table.name + " is neither 0 nor a day of the years 1900 to 9998 (row)",
        "SELECT rowid FROM \"" + table.name + "\" WHERE " + dates + " ORDER BY rowid");
    if (!broken.empty()) return broken;
  }
  return "";
}

// What the game counts up must stay below 32 bits: the keys of every table
// (the next row takes the highest plus one) and the AUTOINCREMENT counters
// within the highest key of the game date, the columns that count meetings,
// finds and games within 2^30.
const char* const kCountingColumns[][2] = {
    {"Trattative", "Incontri"}, {"TrattativeContratti", "Incontri"}, {"Scouting", "Trovati"}};
// Each standings table counts its games, points and baskets.
const char* const kStandingsCounts[] = {"Giocate", "Punti", "PF", "PS"};

std::string CountPastHeadroom(sqlite3* db, const std::string& table, const std::string& column) {
  return FirstRuleRow(db, "headroom: " + table + "." + column + " passes 2^30 (row, value)",
                      "SELECT rowid, " + column + " FROM " + table + " WHERE " + column + ">" +
                          std::to_string(kHighestCount) + " ORDER BY rowid");
}

std::string Headroom(sqlite3* db) {
  std::string failure;
  const Rows date = SelectTextRows(db, "SELECT " + HighestKeyOfTheSavedDateSql(), &failure);
  if (!failure.empty()) return "query: " + failure;
  const std::string highest = date.at(0).at(0);
  const Rows tables = SelectTextRows(
      db, "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' ORDER BY name",
      &failure);
  if (!failure.empty()) return "query: " + failure;
  for (const auto& table : tables) {
    // A table's integer key, where it has one, is its rowid.
    const std::string broken = FirstRuleRow(
        db, "headroom: a key of " + table[0] + " passes " + highest + ", the highest of the game date (row)",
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
  return FirstRuleRow(
      db, "headroom: a key counter passes " + highest + ", the highest of the game date (table, counter)",
      "SELECT name, seq FROM sqlite_sequence WHERE typeof(seq)<>'integer' OR seq NOT BETWEEN "
      "-2147483648 AND " +
          highest + " ORDER BY rowid");
}

}  // namespace

std::string FirstBrokenSeasonRule(sqlite3* db) {
  for (auto check : {Calendar, StandingsClubs, Engagements, Qualification}) {
    std::string broken = check(db);
    if (!broken.empty()) return broken;
  }
  return "";
}

std::string FirstBrokenRuleOfAnyDate(sqlite3* db) {
  for (auto check : {GameDate, SeasonYear, Divisions, Squads, Players, TwoHeadCoachesAtAClub, References,
                     Headroom, Ranges, Dates, FirstBrokenSeasonRule}) {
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

std::string FirstBrokenRuleOfAnyDateInFile(const std::string& path, bool* noRoom) {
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
  // A game saved by an earlier build lacks the tables and columns added
  // since, which its load adds: the rules read them so, beside the file.
  else if (!AddTablesNewerThanOldSaves(db, "temp", &broken) ||
           !AddColumnsNewerThanOldSaves(db, "temp", &broken))
    broken = "file: " + broken;
  // A game saved with two head coaches at a club is read as its load leaves it.
  else if (!KeepOneHeadCoachAClubBeside(db, &broken))
    broken = "file: " + broken;
  else
    broken = FirstBrokenRuleOfAnyDate(db);
  if (noRoom != nullptr) *noRoom = !broken.empty() && (sqlite3_extended_errcode(db) & 0xff) == SQLITE_FULL;
  sqlite3_close(db);
  return broken;
}

std::string FirstBrokenInvariant(sqlite3* db, int finishedSeason) {
  std::string broken = Integrity(db);
  if (broken.empty()) broken = FirstBrokenRuleOfSettledDays(db);
  if (broken.empty() && finishedSeason > 0) broken = Honours(db, finishedSeason);
  return broken;
}
