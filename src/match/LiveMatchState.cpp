// The live match's state: set-up, team totals and reset.

#include "match/LiveMatchState.h"

#include <cstring>
#include <string>
#include <vector>

#include "db/DbConnection.h"
#include "db/WholeOrRestore.h"
#include "match/ClubSetPlays.h"
#include "match/LiveMatchEngine.h"
#include "match/LiveMatchView.h"
#include "match/MatchScreens.h"
#include "shell/StateMark.h"
#include "squad/Lineup.h"

// Holds the live match as globals and moves it between the database and memory. SetUpLiveMatch
// expects the club ids and g_MatchSides to be filled already; it opens both roster cursors, clears
// the tables, copies the players in and seats them in slots. A roster row number is the common
// key: ratings, statistics, names and tendencies are indexed by it, and the court and bench arrays
// store it. During play, PlayWholeSecond marks this state before a tick so that a failed one can
// be put back. ResetLiveMatch returns the clock and flow to idle and empties the log.
int g_MatchTeams[kMatchTeams] = {};
int g_MatchSides = SidesTeam0Manager;
int g_MatchTeamManager[kMatchTeams] = {};
char g_MatchTeamNames[kMatchTeams][32] = {};
int g_MatchTeamFlag[kMatchTeams] = {};
char g_MatchCoachFirstNames[kMatchTeams][50] = {};
char g_MatchCoachSurnames[kMatchTeams][80] = {};
int g_MatchTacticsTeam = 0;

MatchRatingRow g_MatchRatings[kMatchTeams][kMatchRosterRows] = {};
MatchStatRow g_MatchStats[kMatchTeams][kMatchStatRows] = {};
MatchStatRow g_MatchTeamTotals[kMatchTeams] = {};
PlayCounterRow g_PlayCounters[kMatchTeams][kPlayIds] = {};
int g_PointSplits[kMatchTeams][8] = {};
char g_MatchPlayerNames[kMatchTeams][kMatchRosterRows][2][200] = {};

// These hold roster row numbers, not player ids, so an entry indexes g_MatchRatings and
// g_MatchStats of the same team directly.
int g_OnCourt[kMatchTeams][kOnCourt] = {};
int g_Bench[kMatchTeams][kOnCourt] = {};
int g_BenchCount[kMatchTeams] = {};
int g_RosterCount[kMatchTeams] = {};
int g_StartingFive[kMatchTeams][kOnCourt] = {};
int g_Matchup[kMatchTeams][kOnCourt] = {};
int g_OnCourtModifier[kMatchTeams][kOnCourt] = {};
int g_ShotTendencies[kMatchTeams][kMatchRosterRows][4] = {};

int g_PlayWeights[kMatchTeams][10] = {};
int g_PlayTable[kMatchTeams][kOnCourt][3] = {};
int g_CurrentPlay = PlayFree;
int g_Defence[kMatchTeams][2] = {{DefenceManToMan, 0}, {DefenceManToMan, 0}};
char g_DefenceName[kMatchTeams][30] = {};

int g_MatchClock = 0;
int g_MatchEndTime = kRegulationEnd;
bool g_MatchPaused = true;
int g_PossessionTeam = 0;
int g_PossessionCountdown = 15;
int g_PossessionLength = 0;
int g_MatchScore[kMatchTeams] = {};
int g_ScoreByMinute[kMatchTeams][kMatchMinutes] = {};
int g_TimeoutsLeft[kMatchTeams] = {};
int g_TeamFouls[kMatchTeams] = {};
int g_TimeoutCountdown[kMatchTeams] = {};
// Starts true for a match with a short roster as well, which rules out an injury from the outset.
bool g_InjuryDone = false;
int g_AiSubstitutionClock = 0;
bool g_LiveMatchSetUp = false;

GiocatoriRow41b g_MatchRosterRecords[kMatchTeams];
SchemiRow35c g_MatchDefences;
LogRow8 g_MatchLogRecord;

namespace {

constexpr const char* kManToManName = "Marcature a uomo";
constexpr int kOpeningPossession = 15;
constexpr int kFewPlayersForInjury = 7;  // a roster this short: no injury in the match
// Newest event first. Set-up and RestoreLiveMatch open the same query, so the record has the same
// order and columns after an undone second.
constexpr const char* kLogQuery =
    "SELECT IdEvento,IdProtagonista,Evento,Punteggio,IdSq,Id,IdSchema,Tempo FROM Log Order by Id Desc";

constexpr const char* kDefencesQuery =
    "SELECT Id,Tipo,Nome,Descrizione,Mov1,Mov2,Mov3,Mov4,Mov5,Mov6,x1,y1,x2,y2,x3,y3,x4,y4,x5,y5,T1,T2,T3,"
    "Palla,TipoT1,TipoT2,TipoT3,Allenamento1,Allenamento2,Allenamento3,Allenamento4,Frequenza1, "
    "Frequenza2,Frequenza3,Frequenza4 FROM Schemi WHERE Tipo=0";

// One column list for both roster queries, so LoadRosterRow finds the same fields filled whichever
// of them opened the record.
constexpr const char* kRosterColumns =
    "Giocatori.Numero,Giocatori.Nome,Giocatori.Cognome,Giocatori.Ruolo,Giocatori.IdSquadra,"
    "Giocatori.IdGiocatore,Giocatori.TL,Giocatori.T2,Giocatori.T3,Giocatori.RO,Giocatori.RD,Giocatori.Rec,"
    "Giocatori.Ass,Giocatori.Per,Giocatori.Fatica,Giocatori.ST,Giocatori.Falli,Giocatori.CDif,"
    "Giocatori.Coff,Giocatori.Vel,Giocatori.QTL,Giocatori.QT2,Giocatori.QT3,Giocatori.QT,Giocatori.Extra,"
    "Giocatori.Generale,Giocatori.Scelto,Giocatori.Nascita,Giocatori.Nazione,Giocatori.Altezza,"
    "Giocatori.Peso,Giocatori.InizioContratto,Giocatori.FineContratto,Giocatori.Stipendio,"
    "Giocatori.CampDraft,Giocatori.Allenabilita,Giocatori.Infortuni,Giocatori.Minuti,Giocatori.Titolare,"
    "Giocatori.Descrizione,Giocatori.Palmares";

// The computer's ten best healthy players, starters first; its line-up is
// chosen afresh right after the rows are fixed.
void OpenComputerRoster(int team) {
  // TOP 10 matches kMatchRosterRows. Players with an open Infermeria row (Archiviato=0) are left
  // out, and the player id as last sort key makes the order repeatable when Titolare and Generale
  // are equal.
  const std::string sql = std::string("SELECT TOP 10 ") + kRosterColumns +
                          "  FROM Giocatori WHERE IdSquadra=? AND Giocatori.IdGiocatore NOT IN (SELECT "
                          "Infermeria.IdGiocatore FROM Infermeria WHERE Archiviato=0) ORDER BY Titolare "
                          "DESC, Generale DESC, Giocatori.IdGiocatore";
  GiocatoriRow41b& rec = g_MatchRosterRecords[team];
  rec.Open(sql, g_MatchTeams[team]);
  AutoSelectLineup(g_MatchTeams[team]);
  // The cursor re-reads a row only on a move: the first row's Titolare too
  // must be the one just chosen.
  if (!rec.Eof()) rec.MoveFirst();
}

// The players the manager called up.
void OpenCalledUpRoster(int team) {
  // No limit and no sort order here: LoadRoster stops after ten rows, and the roster follows the
  // order in which the database returns them.
  const std::string sql =
      std::string("SELECT ") + kRosterColumns + "  FROM Giocatori WHERE IdSquadra=? AND Giocatori.Scelto";
  g_MatchRosterRecords[team].Open(sql, g_MatchTeams[team]);
}

// strncpy writes no terminator when the text fills the space it is given, so the last byte is set
// by hand. Longer text is cut: a 30-byte buffer keeps 29 characters. The size must be at least 1,
// since size - 1 is unsigned.
void Copy(char* dest, std::size_t size, const char* text) {
  std::strncpy(dest, text, size - 1);
  dest[size - 1] = '\0';
}

// Fills roster row i of the team from the record's current row.
void LoadRosterRow(int team, int i, const GiocatoriRow41b& rec) {
  Copy(g_MatchPlayerNames[team][i][0], sizeof g_MatchPlayerNames[team][i][0], rec.Nome);
  Copy(g_MatchPlayerNames[team][i][1], sizeof g_MatchPlayerNames[team][i][1], rec.Cognome);
  MatchRatingRow& r = g_MatchRatings[team][i];
  r[RatingId] = rec.IdGiocatore;
  r[RatingNumero] = rec.Numero;
  r[RatingIdSquadra] = rec.IdSquadra;
  r[RatingTL] = rec.TL;
  // These two ratings are stored reduced, the others as read. A T2 of 70 becomes 45 and a T3 of 70
  // becomes 31; low values can go negative.
  r[RatingT2] = rec.T2 - kRatingT2Offset;
  r[RatingT3] = rec.T3 - kRatingT3Offset;
  r[RatingRD] = rec.RD;
  r[RatingRO] = rec.RO;
  r[RatingPer] = rec.Per;
  r[RatingRec] = rec.Rec;
  r[RatingAss] = rec.Ass;
  r[RatingFatica] = rec.Fatica;
  r[RatingST] = rec.ST;
  r[RatingFalli] = rec.Falli;
  r[RatingCDif] = rec.CDif;
  r[RatingCoff] = rec.Coff;
  r[RatingVel] = rec.Vel;
  r[RatingQTL] = rec.QTL;
  r[RatingQT2] = rec.QT2;
  r[RatingQT3] = rec.QT3;
  r[RatingQT] = rec.QT;
  r[RatingExtra] = rec.Extra;
  r[RatingGenerale] = rec.Generale;
  r[RatingAllenabilita] = rec.Allenabilita;
  r[RatingInfortuni] = rec.Infortuni;
  r[RatingMinuti] = rec.Minuti;
  r[RatingTitolare] = rec.Titolare;
  r[RatingRuolo] = rec.Ruolo;
  r[RatingAvailable] = 1;
  r[RatingNazione] = rec.Nazione;
  const int tendencies[4] = {rec.QTL, rec.QT2, rec.QT3, rec.QT};
  for (int c = 0; c < 4; ++c) g_ShotTendencies[team][i][c] = tendencies[c];
  // Only the id column is written. The energy and the zeroed statistics come from SetUpLiveMatch,
  // which therefore has to clear the tables before any row is loaded.
  g_MatchStats[team][i][0] = rec.IdGiocatore;
  // Counts every loaded player, including those added by CompleteShortRoster. It relies on
  // SetUpLiveMatch having zeroed it first.
  ++g_RosterCount[team];
}

// Reads on from the cursor's current row and stops at ten rows or at the end, whichever comes
// first. The returned count is also the next free row, where CompleteShortRoster goes on.
int LoadRoster(int team) {
  GiocatoriRow41b& rec = g_MatchRosterRecords[team];
  int rows = 0;
  for (; !rec.Eof() && rows < kMatchRosterRows; rec.MoveNext()) LoadRosterRow(team, rows++, rec);
  return rows;
}

// A side with fewer than five players takes the rest of its squad, healthy
// players first, so that every slot holds a player of its own.
int CompleteShortRoster(int team, int rows) {
  if (rows >= kOnCourt) return rows;
  GiocatoriRow41b rest;
  // The EXISTS test sorts as 0 for a healthy player and 1 for one in the infirmary, so injured
  // players are reached only after the healthy ones run out.
  rest.Open(
      "FROM Giocatori WHERE IdSquadra=? ORDER BY EXISTS (SELECT 1 FROM Infermeria WHERE "
      "Infermeria.IdGiocatore=Giocatori.IdGiocatore AND Archiviato=0), Titolare DESC, Generale DESC, "
      "Giocatori.IdGiocatore",
      g_MatchTeams[team]);
  for (; !rest.Eof() && rows < kOnCourt; rest.MoveNext()) {
    bool loaded = false;
    // The query returns the whole squad, including players already loaded, so ids are compared to
    // keep a player from taking two rows. With three called up, rows 3 and 4 go to the first two
    // squad members not among them.
    for (int i = 0; i < rows; ++i) loaded = loaded || g_MatchRatings[team][i][RatingId] == rest.IdGiocatore;
    if (!loaded) LoadRosterRow(team, rows++, rest);
  }
  return rows;
}

// Starters to their slots; a second starter for a slot, and every other
// player, waits among the non-starters. An empty slot takes the first
// non-starter of its role, else of the nearest role (the higher on a tie),
// as the line-up fills a role without its player: a centre's slot takes a
// power forward, then a small forward, never a guard while a forward is
// there. The rest make the bench in roster order.
void AssignSlots(int team, int rows) {
  // -1 marks an empty slot; 0 cannot, because it is a valid roster row.
  int slotRow[kOnCourt] = {-1, -1, -1, -1, -1};
  std::vector<int> others;
  for (int i = 0; i < rows; ++i) {
    const int titolare = g_MatchRatings[team][i][RatingTitolare];
    // Titolare 1..5 names slot 0..4, and the first row to claim a slot keeps it. With Titolare 1,
    // 1, 3, 4, 0 in rows 0 to 4, slots 0, 2 and 3 are filled, while rows 1 and 4 wait in others.
    if (titolare >= 1 && titolare <= kOnCourt && slotRow[titolare - 1] < 0) {
      slotRow[titolare - 1] = i;
    } else {
      others.push_back(i);
    }
  }
  for (int k = 0; k < kOnCourt && !others.empty(); ++k) {
    if (slotRow[k] >= 0) continue;
    const auto distance = [&](int row) {
      // Twice the gap, less one above the slot's role: the higher wins a tie.
      const int gap = g_MatchRatings[team][row][RatingRuolo] - (k + 1);
      // For slot 2 (role 3), a role 4 player scores 1 and a role 2 player scores 2, so the higher
      // role wins although both are one step away. An exact match scores 0.
      return gap > 0 ? 2 * gap - 1 : -2 * gap;
    };
    auto pick = others.begin();
    for (auto it = others.begin(); it != others.end(); ++it) {
      // The strict comparison leaves equal distances to the player who comes first in roster
      // order.
      if (distance(*it) < distance(*pick)) pick = it;
    }
    // The row is read before erase, which invalidates the iterator. Removing it keeps the player
    // from filling a second slot or appearing on the bench.
    slotRow[k] = *pick;
    others.erase(pick);
  }
  for (int k = 0; k < kOnCourt; ++k) {
    // A slot can still be empty when the squad has fewer than five players; it then gets row 0, so
    // the value stays a valid index.
    g_OnCourt[team][k] = slotRow[k] >= 0 ? slotRow[k] : 0;
    g_StartingFive[team][k] = g_OnCourt[team][k];
  }
  for (int row : others) {
    // The bench has five places, enough for a ten-player roster with five on court.
    if (g_BenchCount[team] >= kOnCourt) break;
    g_Bench[team][g_BenchCount[team]++] = row;
  }
}

}  // namespace

// With SidesTeam0Manager (-1), team 0 gives true because -1 is not 1, and team 1 gives false. With
// SidesBothManagers (0), both comparisons give true.
bool IsManagerTeam(int team) {
  return team == 0 ? g_MatchSides != SidesTeam1Manager : g_MatchSides != SidesTeam0Manager;
}

// Test for -1 before using the result as an array index.
int ComputerTeam() {
  if (g_MatchSides == SidesTeam0Manager) return 1;
  if (g_MatchSides == SidesTeam1Manager) return 0;
  return -1;
}

// Works in phases that depend on each other: per-team defaults, opening the cursors, clearing the
// player tables, then loading and seating. Loading adds to the counts zeroed in the first phase
// and writes into rows cleared in the third.
void SetUpLiveMatch() {
  for (int t = 0; t < kMatchTeams; ++t) {
    g_TimeoutsLeft[t] = 1;
    g_TimeoutCountdown[t] = -1;
    g_TeamFouls[t] = 0;
    Copy(g_DefenceName[t], sizeof g_DefenceName[t], kManToManName);
    g_BenchCount[t] = 0;
    g_RosterCount[t] = 0;
    g_Defence[t][0] = DefenceManToMan;
    g_Defence[t][1] = 0;
    g_MatchScore[t] = 0;
    for (int k = 0; k < kOnCourt; ++k) {
      g_OnCourt[t][k] = 0;
      // AssignSlots writes only as many entries as there are bench players; the rest keep this -1.
      g_Bench[t][k] = -1;
      g_Matchup[t][k] = k;
      g_OnCourtModifier[t][k] = 0;
    }
    for (int& w : g_PlayWeights[t]) w = 10;
    LoadClubSetPlays(t);
  }
  g_AiSubstitutionClock = 0;

  g_MatchDefences.Open(kDefencesQuery);

  // The computer's roster is opened first; with two managers, team 1's.
  if (g_MatchSides == SidesTeam0Manager) {
    OpenComputerRoster(1);
    OpenCalledUpRoster(0);
  } else if (g_MatchSides == SidesTeam1Manager) {
    OpenComputerRoster(0);
    OpenCalledUpRoster(1);
  } else {
    OpenCalledUpRoster(1);
    OpenCalledUpRoster(0);
  }
  for (const GiocatoriRow41b& rec : g_MatchRosterRecords) {
    // Judged on the opened query's row count, before short rosters are completed. Seven players on
    // either side rule out an injury for the whole match; with eight or more on both, the flag is
    // left as it was.
    if (rec.RecordCount() <= kFewPlayersForInjury) g_InjuryDone = true;
  }

  for (int t = 0; t < kMatchTeams; ++t) {
    std::memset(g_ShotTendencies[t], 0, sizeof g_ShotTendencies[t]);
    std::memset(g_MatchPlayerNames[t], 0, sizeof g_MatchPlayerNames[t]);
    for (MatchStatRow& row : g_MatchStats[t]) row.fill(0);
    for (MatchRatingRow& row : g_MatchRatings[t]) row.fill(0);
    // Must follow the fill(0) above, which would otherwise wipe the starting energy.
    for (MatchStatRow& row : g_MatchStats[t]) row[kStatEnergy] = kFullEnergy;
    g_MatchTeamTotals[t].fill(0);
    for (PlayCounterRow& counters : g_PlayCounters[t]) counters.fill(0);
    for (int& split : g_PointSplits[t]) split = 0;
    for (int& score : g_ScoreByMinute[t]) score = 0;
  }

  for (int t = 0; t < kMatchTeams; ++t) {
    // Seating needs the completed row count. A side with three called-up players reaches five
    // here, so all of them go on court and its bench stays empty.
    const int rows = CompleteShortRoster(t, LoadRoster(t));
    AssignSlots(t, rows);
  }

  g_MatchLogRecord.Open(kLogQuery);
}

void SumTeamMatchStats() {
  for (int t = 0; t < kMatchTeams; ++t) {
    // Cleared first because the loop adds up; without it a second call would double the totals.
    g_MatchTeamTotals[t].fill(0);
    for (int i = 0; i < kMatchRosterRows; ++i) {
      for (int c = 0; c < kMatchStatColumns; ++c) g_MatchTeamTotals[t][c] += g_MatchStats[t][i][c];
    }
  }
}

// Does not itself clear the score, statistics or rosters; those stay until SetUpLiveMatch
// overwrites them.
void ResetLiveMatch() {
  g_PossessionCountdown = kOpeningPossession;
  g_MatchPaused = true;
  g_MatchEndTime = kRegulationEnd;
  g_MatchClock = 0;
  g_PossessionTeam = 0;
  g_PossessionLength = 0;
  g_TimeoutCountdown[0] = 0;
  g_TimeoutCountdown[1] = 0;
  g_MatchTacticsTeam = 0;
  g_InjuryDone = false;
  g_AiSubstitutionClock = 0;
  g_LiveMatchSetUp = false;
  StopMatchTimer();
  EmptyMatchLog();
}

void EmptyMatchLog() {
  // Reset can come when no match was set up, so the record may still be closed. An open one is
  // used as it is.
  if (!g_MatchLogRecord.IsOpen()) g_MatchLogRecord.Open("FROM Log Order by Id Desc");
  // Row by row, as the play-by-play has always been emptied.
  while (g_MatchLogRecord.RecordCount() > 0) {
    // The cursor is put on an existing row before each Delete. The count is read again on every
    // pass, so the loop ends once the deletions have brought it to zero.
    g_MatchLogRecord.MoveFirst();
    g_MatchLogRecord.Delete();
  }
}

namespace {

// Copies every global of the mark into it, or back from it.
void CopyMarked(LiveMatchMark* mark, bool restore) {
  // One list serves both directions, so saving and restoring cannot cover different fields. A new
  // global that a second of play can change needs a member in LiveMatchMark and a line here, or it
  // keeps its changed value after an undo. The team totals are absent because SumTeamMatchStats
  // rebuilds them from the marked statistics.
  const auto copy = [restore](auto& global, auto& marked) { CopyMarkedGlobal(global, marked, restore); };
  copy(g_MatchRatings, mark->ratings);
  copy(g_MatchStats, mark->stats);
  copy(g_PlayCounters, mark->counters);
  copy(g_PointSplits, mark->pointSplits);
  copy(g_OnCourt, mark->onCourt);
  copy(g_Bench, mark->bench);
  copy(g_BenchCount, mark->benchCount);
  copy(g_RosterCount, mark->rosterCount);
  copy(g_Matchup, mark->matchup);
  copy(g_OnCourtModifier, mark->modifier);
  copy(g_PlayWeights, mark->playWeights);
  copy(g_PlayTable, mark->playTable);
  copy(g_CurrentPlay, mark->currentPlay);
  copy(g_Defence, mark->defence);
  copy(g_DefenceName, mark->defenceName);
  copy(g_MatchClock, mark->clock);
  copy(g_MatchEndTime, mark->endTime);
  copy(g_MatchPaused, mark->paused);
  copy(g_PossessionTeam, mark->possessionTeam);
  copy(g_PossessionCountdown, mark->possessionCountdown);
  copy(g_PossessionLength, mark->possessionLength);
  copy(g_MatchScore, mark->score);
  copy(g_ScoreByMinute, mark->scoreByMinute);
  copy(g_TimeoutsLeft, mark->timeoutsLeft);
  copy(g_TeamFouls, mark->teamFouls);
  copy(g_TimeoutCountdown, mark->timeoutCountdown);
  copy(g_InjuryDone, mark->injuryDone);
  copy(g_AiSubstitutionClock, mark->aiSubstitutionClock);
}

}  // namespace

LiveMatchMark MarkLiveMatch() {
  LiveMatchMark mark;
  CopyMarked(&mark, false);
  return mark;
}

void RestoreLiveMatch(const LiveMatchMark& mark) {
  // CopyMarked takes a pointer it may write through, so the const mark is copied first; with
  // restore set, values flow only from the copy to the globals.
  LiveMatchMark copy = mark;
  CopyMarked(&copy, true);
  g_MatchLogRecord.Open(kLogQuery);
}

void PlayWholeSecond() {
  RunWholeOrRestore(
      MarkLiveMatch,
      [](const LiveMatchMark& mark) {
        // State goes back before anything else, so the timer and substitution calls act on the
        // match as it stood before the second. That includes g_MatchPaused, which returns to its
        // marked value.
        RestoreLiveMatch(mark);
        StopMatchTimer();
        EnableManagersSubstitutions();
        // A bare throw passes on the exception being handled, so this handler may only run inside
        // a catch; with no active exception it would end the program.
        throw;
      },
      LiveMatchTick);
}
