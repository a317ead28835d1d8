// Story, StorySq and the season statistics tables.

#include "match/MatchStatsTables.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "db/Competitions.h"
#include "db/DbConnection.h"
#include "db/RecordsMatch.h"
#include "season/SeasonGlobals.h"

// The statistics shared by every row kind, by table column and box-score
// column; the tables list made shots before attempts, the box score the
// other way round, so they are always copied by name.
#define MATCH_TEAM_STATS(X)                                                                           \
  X(Punti, BoxPunti)                                                                                  \
  X(TLF, BoxTLF)                                                                                      \
  X(TLT, BoxTLT)                                                                                      \
  X(T2F, BoxT2F)                                                                                      \
  X(T2T, BoxT2T)                                                                                      \
  X(T3F, BoxT3F)                                                                                      \
  X(T3T, BoxT3T)                                                                                      \
  X(RD, BoxRD)                                                                                        \
  X(RO, BoxRO)                                                                                        \
  X(Per, BoxPer) X(Rec, BoxRec) X(Ass, BoxAss) X(ST, BoxST) X(FalliF, BoxFalliF) X(FalliS, BoxFalliS) \
      X(Val, BoxVal)
// Player rows also keep the minutes.
#define MATCH_PLAYER_STATS(X) MATCH_TEAM_STATS(X) X(Min, BoxMin)

namespace {

constexpr int kStatMin = -32768;
constexpr int kStatMax = 32767;

// How many statistics a team's line and a player's line (minutes included) hold.
#define COUNT_COLUMN(column, box) +1
constexpr int kTeamStats = 0 MATCH_TEAM_STATS(COUNT_COLUMN);
constexpr int kPlayerStats = 0 MATCH_PLAYER_STATS(COUNT_COLUMN);
#undef COUNT_COLUMN

int Clamp16(long long value) { return static_cast<int>(std::clamp<long long>(value, kStatMin, kStatMax)); }

// An UPDATE that adds a match to the first row `where` finds in `table` (the
// row a record would stand on): one value for each statistic and 1 for
// `counter`, each sum kept within 16 bits.
// The columns the row was found by already hold their values and are not
// written again.
std::string AddingUpdate(const std::string& table, const char* counter, const char* where) {
  const std::string low = std::to_string(kStatMin);
  const std::string high = std::to_string(kStatMax);
  std::string sets;
  const auto add = [&](const char* column) {
    if (!sets.empty()) sets += ',';
    sets += std::string(column) + "=max(" + low + ",min(" + high + "," + column + "+?))";
  };
#define ADD_COLUMN(column, box) add(#column);
  MATCH_TEAM_STATS(ADD_COLUMN)
#undef ADD_COLUMN
  add(counter);
  return "UPDATE " + table + " SET " + sets + " WHERE rowid=(SELECT MIN(rowid) FROM " + table + " WHERE " +
         where + ")";
}

// Runs an adding UPDATE with the statistics of `line` and the condition's
// values; false when the condition found no row.
bool AddToRow(const std::string& sql, const int32_t* line, std::initializer_list<int> keys) {
  std::vector<DbValue> values;
#define ADD_VALUE(column, box) values.push_back(DbMakeValue(line[box]));
  MATCH_TEAM_STATS(ADD_VALUE)
#undef ADD_VALUE
  values.push_back(DbMakeValue(1));
  for (int key : keys) values.push_back(DbMakeValue(key));
  return DbExecuteWithParams(sql, values.data(), values.size()) > 0;
}

// The players of a side with a line, in roster order.
struct SideLines {
  int count = 0;
  int ids[kBoxScorePlayers] = {};
  const int32_t* lines[kBoxScorePlayers] = {};
};

SideLines LinesOf(const BoxScoreSide& side) {
  SideLines lines;
  for (int j = 0; j < kBoxScorePlayers; ++j) {
    if (side.playerIds[j] == 0 || side.players[j] == nullptr) continue;
    lines.ids[lines.count] = side.playerIds[j];
    lines.lines[lines.count] = side.players[j];
    ++lines.count;
  }
  return lines;
}

bool HasRepeatedPlayer(const SideLines& lines) {
  for (int i = 0; i < lines.count; ++i)
    for (int k = 0; k < i; ++k)
      if (lines.ids[i] == lines.ids[k]) return true;
  return false;
}

// The text of a statement kept by table and row count; each caller (each
// `build`) keeps its own.
template <typename Build>
const std::string& KeptText(const char* table, int rows, Build build) {
  static std::vector<std::pair<std::pair<std::string, int>, std::string>> texts;
  auto text = std::find_if(texts.begin(), texts.end(),
                           [&](const auto& t) { return t.first.second == rows && t.first.first == table; });
  if (text == texts.end()) text = texts.insert(texts.end(), {{table, rows}, build()});
  return text->second;
}

// "(?,?,...)" repeated `rows` times, `columns` marks each.
std::string ValueRows(int rows, int columns) {
  std::string one = "(";
  for (int c = 0; c < columns; ++c) one += c == 0 ? "?" : ",?";
  one += ')';
  std::string all;
  for (int r = 0; r < rows; ++r) all += (r == 0 ? "" : ",") + one;
  return all;
}

// One UPDATE that adds the match to the season row of each player of
// `lines` (the first row a record would stand on), each sum kept within 16
// bits; returns how many rows it changed.
int AddToSeasonRows(const char* table, int club, const SideLines& lines) {
  constexpr int kColumns = kPlayerStats + 1;  // the statistics, the player
  const std::string& sql = KeptText(table, lines.count, [&] {
    const std::string low = std::to_string(kStatMin);
    const std::string high = std::to_string(kStatMax);
    std::string sets;
    int at = 0;
    const auto add = [&](const char* column, const std::string& amount) {
      if (!sets.empty()) sets += ',';
      sets += std::string(column) + "=max(" + low + ",min(" + high + "," + column + "+" + amount + "))";
    };
#define ADD_COLUMN(column, box) add(#column, "v.column" + std::to_string(++at));
    MATCH_PLAYER_STATS(ADD_COLUMN)
#undef ADD_COLUMN
    add("Partite", "1");
    return std::string("UPDATE ") + table + " SET " + sets + " FROM (VALUES " +
           ValueRows(lines.count, kColumns) + ") AS v WHERE " + table + ".rowid=(SELECT MIN(s.rowid) FROM " +
           table + " AS s WHERE s.NGioc=v.column" + std::to_string(kColumns) + " AND s.IdSq=? AND s.Anno=?)";
  });
  std::vector<DbValue> values;
  values.reserve(static_cast<std::size_t>(lines.count * kColumns + 2));
  for (int i = 0; i < lines.count; ++i) {
    const int32_t* line = lines.lines[i];
#define ADD_VALUE(column, box) values.push_back(DbMakeValue(line[box]));
    MATCH_PLAYER_STATS(ADD_VALUE)
#undef ADD_VALUE
    values.push_back(DbMakeValue(lines.ids[i]));
  }
  values.push_back(DbMakeValue(club));
  values.push_back(DbMakeValue(g_SeasonYear));
  return DbExecuteWithParams(sql, values.data(), values.size());
}

// One INSERT that gives each player of `lines` without a season row his
// first, in roster order.
void AddMissingSeasonRows(const char* table, int club, const SideLines& lines) {
  constexpr int kColumns = kPlayerStats + 1;  // the statistics, the player
  const std::string& sql = KeptText(table, lines.count, [&] {
    std::string columns;
#define ADD_NAME(column, box) columns += #column ",";
    MATCH_PLAYER_STATS(ADD_NAME)
#undef ADD_NAME
    std::string values;
    for (int c = 1; c <= kColumns; ++c) values += "v.column" + std::to_string(c) + ",";
    return std::string("INSERT INTO ") + table + " (" + columns + "NGioc,Partite,IdSq,Anno) SELECT " +
           values + "1,?,? FROM (VALUES " + ValueRows(lines.count, kColumns) +
           ") AS v WHERE NOT EXISTS (SELECT 1 FROM " + table + " AS s WHERE s.NGioc=v.column" +
           std::to_string(kColumns) + " AND s.IdSq=? AND s.Anno=?)";
  });
  std::vector<DbValue> values;
  values.reserve(static_cast<std::size_t>(lines.count * kColumns + 4));
  values.push_back(DbMakeValue(club));
  values.push_back(DbMakeValue(g_SeasonYear));
  for (int i = 0; i < lines.count; ++i) {
    const int32_t* line = lines.lines[i];
#define ADD_VALUE(column, box) values.push_back(DbMakeValue(Clamp16(line[box])));
    MATCH_PLAYER_STATS(ADD_VALUE)
#undef ADD_VALUE
    values.push_back(DbMakeValue(lines.ids[i]));
  }
  values.push_back(DbMakeValue(club));
  values.push_back(DbMakeValue(g_SeasonYear));
  DbExecuteWithParams(sql, values.data(), values.size());
}

void AddSeasonRow(const char* table, int club, int playerId, const int32_t* line) {
  // A condition that selects no row: the result only serves to add one.
  char sql[160];
  std::snprintf(sql, sizeof sql, "FROM %s WHERE NGioc=-1", table);
  StatRow21 rec;
  rec.Open(sql);
  rec.AddNew();
#define SET_NEW(column, box) rec.SetField(#column, Clamp16(line[box]));
  MATCH_PLAYER_STATS(SET_NEW)
#undef SET_NEW
  rec.SetField("Partite", 1);
  rec.SetField("NGioc", playerId);
  rec.SetField("Anno", g_SeasonYear);
  rec.SetField("IdSq", club);
  rec.Update();
}

// Adds the match to the season rows of the side's players: the rows there
// are take it in one statement, a player without one gets his first.
void AccumulateSeasonRows(const char* table, int club, const SideLines& lines) {
  if (lines.count == 0) return;
  if (HasRepeatedPlayer(lines)) {
    // One statement would add a repeated line only once: row by row.
    for (int i = 0; i < lines.count; ++i) {
      SideLines one;
      one.count = 1;
      one.ids[0] = lines.ids[i];
      one.lines[0] = lines.lines[i];
      if (AddToSeasonRows(table, club, one) == 0) AddSeasonRow(table, club, lines.ids[i], lines.lines[i]);
    }
    return;
  }
  if (AddToSeasonRows(table, club, lines) == lines.count) return;
  AddMissingSeasonRows(table, club, lines);
}

// The side's box-score rows in one INSERT.
void WriteStoryRows(int club, const SideLines& lines, int evento, int matchday, int phase) {
  if (lines.count == 0) return;
  constexpr int kColumns = kPlayerStats + 5;  // the statistics, the match and the player
  const std::string& sql = KeptText("Story", lines.count, [&] {
    std::string columns;
#define ADD_NAME(column, box) columns += #column ",";
    MATCH_PLAYER_STATS(ADD_NAME)
#undef ADD_NAME
    return "INSERT INTO Story (" + columns + "Giornata,NumG,Evento,Fase,IdSq) VALUES " +
           ValueRows(lines.count, kColumns);
  });
  std::vector<DbValue> values;
  values.reserve(static_cast<std::size_t>(lines.count * kColumns));
  for (int i = 0; i < lines.count; ++i) {
    const int32_t* line = lines.lines[i];
#define ADD_VALUE(column, box) values.push_back(DbMakeValue(Clamp16(line[box])));
    MATCH_PLAYER_STATS(ADD_VALUE)
#undef ADD_VALUE
    for (int key : {matchday, lines.ids[i], evento, phase, club}) values.push_back(DbMakeValue(key));
  }
  DbExecuteWithParams(sql, values.data(), values.size());
}

void WriteTeamMatchRow(int club, const int32_t* totals, int evento, int matchday, int phase) {
  static const std::string kInsert = [] {
    std::string columns;
#define ADD_NAME(column, box) columns += #column ",";
    MATCH_TEAM_STATS(ADD_NAME)
#undef ADD_NAME
    return "INSERT INTO StorySq (" + columns + "Totali,Giornata,Evento,Fase,IdSq) VALUES " +
           ValueRows(1, kTeamStats + 5);
  }();
  std::vector<DbValue> values;
#define ADD_VALUE(column, box) values.push_back(DbMakeValue(Clamp16(totals[box])));
  MATCH_TEAM_STATS(ADD_VALUE)
#undef ADD_VALUE
  for (int key : {0, matchday, evento, phase, club})
    values.push_back(DbMakeValue(key));  // not the totals row
  DbExecuteWithParams(kInsert, values.data(), values.size());
}

void AccumulateTeamTotalsRow(int club, const int32_t* totals, int evento, int totalsPhase) {
  static const std::string kAddMatch =
      AddingUpdate("StorySq", "Giornata", "Totali=true AND IdSq=? AND Evento=? AND Fase=?");
  if (AddToRow(kAddMatch, totals, {club, evento, totalsPhase})) return;
  // A condition that selects no row: the result only serves to add one.
  StorySQRow21 rec;
  rec.Open("FROM StorySq WHERE IdSq=-1");
  rec.AddNew();
#define SET_NEW(column, box) rec.SetField(#column, Clamp16(totals[box]));
  MATCH_TEAM_STATS(SET_NEW)
#undef SET_NEW
  rec.SetField("Giornata", 1);
  rec.SetField("Totali", true);
  rec.SetField("Evento", evento);
  rec.SetField("Fase", totalsPhase);
  rec.SetField("IdSq", club);
  rec.Update();
}

}  // namespace

int StatsTotalsPhase(int competition, int phase) {
  if (competition <= 6) return phase <= 1 ? phase : 2;
  if (competition <= 12) return 1;
  if (competition == 13) return phase <= 2 ? phase : 3;
  return phase <= 1 ? phase : 2;
}

int StoredCompetitionCode(int competition) { return competition > 13 ? 14 : competition; }

void RecordSideStatistics(const BoxScoreSide& side, int competition, int matchday, int phase) {
  const int evento = StoredCompetitionCode(competition);
  const char* seasonTable = SeasonStatsTableName(evento, phase);
  const SideLines lines = LinesOf(side);
  AccumulateSeasonRows(seasonTable, side.club, lines);
  WriteStoryRows(side.club, lines, evento, matchday, phase);
  WriteTeamMatchRow(side.club, side.totals, evento, matchday, phase);
  AccumulateTeamTotalsRow(side.club, side.totals, evento, StatsTotalsPhase(evento, phase));
}
