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
#define MATCH_TEAM_STATS(X)                                                                          \
  X(Punti, BoxPunti)                                                                                 \
  X(TLF, BoxTLF)                                                                                     \
  X(TLT, BoxTLT)                                                                                     \
  X(T2F, BoxT2F)                                                                                     \
  X(T2T, BoxT2T)                                                                                     \
  X(T3F, BoxT3F)                                                                                     \
  X(T3T, BoxT3T) X(RD, BoxRD) X(RO, BoxRO) X(Per, BoxPer) X(Rec, BoxRec) X(Ass, BoxAss) X(ST, BoxST) \
      X(FalliF, BoxFalliF) X(FalliS, BoxFalliS) X(Val, BoxVal)
// Player rows also keep the minutes.
#define MATCH_PLAYER_STATS(X) MATCH_TEAM_STATS(X) X(Min, BoxMin)

namespace {

constexpr int kStatMin = -32768;
constexpr int kStatMax = 32767;

int Clamp16(long long value) { return static_cast<int>(std::clamp<long long>(value, kStatMin, kStatMax)); }

// An UPDATE that adds a match to the first row `where` finds in `table` (the
// row a record would stand on): one value for each statistic, the minutes
// when `minutes` is set, and 1 for `counter`, each sum kept within 16 bits.
// The columns the row was found by already hold their values and are not
// written again.
std::string AddingUpdate(const std::string& table, bool minutes, const char* counter, const char* where) {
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
  if (minutes) add("Min");
  add(counter);
  return "UPDATE " + table + " SET " + sets + " WHERE rowid=(SELECT MIN(rowid) FROM " + table + " WHERE " +
         where + ")";
}

// Runs an adding UPDATE with the statistics of `line` and the condition's
// values; false when the condition found no row.
bool AddToRow(const std::string& sql, const int32_t* line, bool minutes, std::initializer_list<int> keys) {
  std::vector<DbValue> values;
#define ADD_VALUE(column, box) values.push_back(DbMakeValue(line[box]));
  MATCH_TEAM_STATS(ADD_VALUE)
#undef ADD_VALUE
  if (minutes) values.push_back(DbMakeValue(line[BoxMin]));
  values.push_back(DbMakeValue(1));
  for (int key : keys) values.push_back(DbMakeValue(key));
  return DbExecuteWithParams(sql, values.data(), values.size()) > 0;
}

// Adds the match to the player's season row in one statement; false when he
// has no row yet.
bool AddToSeasonRow(const char* table, int club, int playerId, const int32_t* line) {
  static std::vector<std::pair<std::string, std::string>> texts;  // table, statement
  auto text = std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.first == table; });
  if (text == texts.end()) {
    text = texts.insert(texts.end(),
                        {table, AddingUpdate(table, true, "Partite", "NGioc=? AND IdSq=? AND Anno=?")});
  }
  return AddToRow(text->second, line, true, {playerId, club, g_SeasonYear});
}

void AccumulateSeasonRow(const char* table, int club, int playerId, const int32_t* line) {
  if (AddToSeasonRow(table, club, playerId, line)) return;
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

void WriteStoryRow(StoryRow22& rec, int club, int playerId, const int32_t* line, int evento, int matchday,
                   int phase) {
  rec.AddNew();
#define SET_NEW(column, box) rec.SetField(#column, Clamp16(line[box]));
  MATCH_PLAYER_STATS(SET_NEW)
#undef SET_NEW
  rec.SetField("Giornata", matchday);
  rec.SetField("NumG", playerId);
  rec.SetField("Evento", evento);
  rec.SetField("Fase", phase);
  rec.SetField("IdSq", club);
  rec.Update();
}

void WriteTeamMatchRow(int club, const int32_t* totals, int evento, int matchday, int phase) {
  // An indexed condition that selects no row: the result only serves to add one.
  StorySQRow21 rec;
  rec.Open("FROM StorySq WHERE IdSq=-1");
  rec.AddNew();
#define SET_NEW(column, box) rec.SetField(#column, Clamp16(totals[box]));
  MATCH_TEAM_STATS(SET_NEW)
#undef SET_NEW
  rec.SetField("Totali", false);
  rec.SetField("Giornata", matchday);
  rec.SetField("Evento", evento);
  rec.SetField("Fase", phase);
  rec.SetField("IdSq", club);
  rec.Update();
}

void AccumulateTeamTotalsRow(int club, const int32_t* totals, int evento, int totalsPhase) {
  static const std::string kAddMatch =
      AddingUpdate("StorySq", false, "Giornata", "Totali=true AND IdSq=? AND Evento=? AND Fase=?");
  if (AddToRow(kAddMatch, totals, false, {club, evento, totalsPhase})) return;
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
  {
    // An indexed condition that selects no row: the result only serves to add rows.
    StoryRow22 story;
    story.Open("FROM Story WHERE NumG=-1");
    for (int j = 0; j < kBoxScorePlayers; ++j) {
      const int playerId = side.playerIds[j];
      if (playerId == 0 || side.players[j] == nullptr) continue;
      AccumulateSeasonRow(seasonTable, side.club, playerId, side.players[j]);
      WriteStoryRow(story, side.club, playerId, side.players[j], evento, matchday, phase);
    }
  }
  WriteTeamMatchRow(side.club, side.totals, evento, matchday, phase);
  AccumulateTeamTotalsRow(side.club, side.totals, evento, StatsTotalsPhase(evento, phase));
}
