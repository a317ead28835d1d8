// Story, StorySq and the season statistics tables.

#include "match/MatchStatsTables.h"

#include <algorithm>
#include <cstring>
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
#define MATCH_TEAM_STATS(X) \
  X(Punti, BoxPunti)        \
  X(TLF, BoxTLF)            \
  X(TLT, BoxTLT)            \
  X(T2F, BoxT2F)            \
  X(T2T, BoxT2T)            \
  X(T3F, BoxT3F)            \
  X(T3T, BoxT3T)            \
  X(RD, BoxRD)              \
  X(RO, BoxRO)              \
  X(Per, BoxPer)            \
  X(Rec, BoxRec) X(Ass, BoxAss) X(ST, BoxST) X(FalliF, BoxFalliF) X(FalliS, BoxFalliS) X(Val, BoxVal)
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

// A statistic: its table column and its box-score column.
struct StatColumn {
  const char* name;
  int box;
};
#define STAT_COLUMN(column, box) StatColumn{#column, box},
constexpr StatColumn kTeamColumns[] = {MATCH_TEAM_STATS(STAT_COLUMN)};
constexpr StatColumn kPlayerColumns[] = {MATCH_PLAYER_STATS(STAT_COLUMN)};
#undef STAT_COLUMN

// An UPDATE that adds a match to the first row `where` finds in `table` (the
// row a record would stand on): one value for each statistic and 1 for
// `counter`, each sum kept within 16 bits. Clamping every column costs two
// function calls a column, so the plain sums go first, on a row whose
// largest and smallest values (the last two values) leave every sum within
// the bounds; the clamped form only when that finds no row.
// The columns the row was found by already hold their values and are not
// written again.
struct AddingUpdate {
  std::string guarded;
  std::string clamped;
};

template <std::size_t N>
AddingUpdate MakeAddingUpdate(const std::string& table, const StatColumn (&stats)[N], const char* counter,
                              const char* where) {
  const std::string low = std::to_string(kStatMin);
  const std::string high = std::to_string(kStatMax);
  std::string plain, clamped, all;
  const auto add = [&](const std::string& column) {
    if (!all.empty()) {
      plain += ',';
      clamped += ',';
      all += ',';
    }
    plain += column + "=" + column + "+?";
    clamped += column + "=max(" + low + ",min(" + high + "," + column + "+?))";
    all += column;
  };
  for (const StatColumn& stat : stats) add(stat.name);
  add(counter);
  const std::string row = " WHERE rowid=(SELECT MIN(rowid) FROM " + table + " WHERE " + where + ")";
  return {"UPDATE " + table + " SET " + plain + row + " AND max(" + all + ")<=? AND min(" + all + ")>=?",
          "UPDATE " + table + " SET " + clamped + row};
}

// Runs an adding UPDATE with the statistics of `line` and the condition's
// values; false when the condition found no row.
template <std::size_t N>
bool AddToRow(const AddingUpdate& sql, const StatColumn (&stats)[N], const int32_t* line,
              std::initializer_list<int> keys) {
  std::vector<DbValue> values;
  values.reserve(N + keys.size() + 3);
  long long smallest = 1, largest = 1;  // the counter's 1
  for (const StatColumn& stat : stats) {
    values.push_back(DbMakeValue(line[stat.box]));
    smallest = std::min<long long>(smallest, line[stat.box]);
    largest = std::max<long long>(largest, line[stat.box]);
  }
  values.push_back(DbMakeValue(1));
  for (int key : keys) values.push_back(DbMakeValue(key));
  const std::size_t clampedCount = values.size();
  values.push_back(DbMakeValue(kStatMax - largest));
  values.push_back(DbMakeValue(kStatMin - smallest));
  if (DbExecuteWithParams(sql.guarded, values.data(), values.size()) > 0) return true;
  return DbExecuteWithParams(sql.clamped, values.data(), clampedCount) > 0;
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

// The text of a statement kept by table and row count.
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

// The statements on a season statistics table.
struct SeasonTexts {
  AddingUpdate add;    // a match to a player's season row
  std::string insert;  // a player's first season row
  bool division;       // the row keeps its club's division
};

const SeasonTexts& SeasonTextsOf(const char* table) {
  static std::vector<std::pair<std::string, SeasonTexts>> kept;
  auto texts = std::find_if(kept.begin(), kept.end(), [&](const auto& t) { return t.first == table; });
  if (texts != kept.end()) return texts->second;
  std::string columns;
  for (const StatColumn& stat : kPlayerColumns) columns += std::string(stat.name) + ",";
  // A league season's row keeps the division its club plays the season in:
  // its club's today, since a club changes division only at the rollover (a
  // side of no club has none, 0).
  const bool division = std::strcmp(table, "StatCampionato") == 0;
  std::string values = ValueRows(1, kPlayerStats + 4);
  if (division) values.insert(values.size() - 1, ",IFNULL((SELECT Girone FROM Squadre WHERE Id=?),0)");
  SeasonTexts made{MakeAddingUpdate(table, kPlayerColumns, "Partite", "NGioc=? AND IdSq=? AND Anno=?"),
                   std::string("INSERT INTO ") + table + " (" + columns + "Partite,NGioc,Anno,IdSq" +
                       (division ? ",Girone" : "") + ") VALUES " + values,
                   division};
  return kept.emplace_back(table, std::move(made)).second;
}

void AddSeasonRow(const SeasonTexts& texts, int club, int playerId, const int32_t* line) {
  std::vector<DbValue> values;
  values.reserve(kPlayerStats + 5);
  for (const StatColumn& stat : kPlayerColumns) values.push_back(DbMakeValue(Clamp16(line[stat.box])));
  for (int value : {1, playerId, g_SeasonYear, club}) values.push_back(DbMakeValue(value));
  if (texts.division) values.push_back(DbMakeValue(club));
  DbExecuteWithParams(texts.insert, values.data(), values.size());
}

// Adds the match to the season rows of the side's players, in roster order:
// a player without one gets his first (and a player listed twice adds his
// second line to it).
void AccumulateSeasonRows(const char* table, int club, const SideLines& lines) {
  const SeasonTexts& texts = SeasonTextsOf(table);
  for (int i = 0; i < lines.count; ++i) {
    if (!AddToRow(texts.add, kPlayerColumns, lines.lines[i], {lines.ids[i], club, g_SeasonYear}))
      AddSeasonRow(texts, club, lines.ids[i], lines.lines[i]);
  }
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
  static const AddingUpdate kAddMatch =
      MakeAddingUpdate("StorySq", kTeamColumns, "Giornata", "Totali=true AND IdSq=? AND Evento=? AND Fase=?");
  if (AddToRow(kAddMatch, kTeamColumns, totals, {club, evento, totalsPhase})) return;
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
