// The match card, phase 2 of the pre-match screen: it starts the live match,
// or has the game simulated, and shows the result with the LED digits, the
// best players, the spectators, the gate money and either club's box score.

#include <cstdio>
#include <string>

#include "db/Competitions.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsFixtures.h"
#include "db/RecordsMatch.h"
#include "db/RecordsPlayers.h"
#include "finance/GateReceipts.h"
#include "match/LiveMatchState.h"
#include "match/MatchFixture.h"
#include "match/MatchScreenParts.h"
#include "match/PreMatch.h"
#include "match/PreMatchFigures.h"
#include "platform/KitSurface.h"
#include "season/ManagerFixtures.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "squad/TeamMateNames.h"

// Takes the manager's pending fixture through to a displayed result. ShowMatchCard returns to a
// live match still underway, starts a new one, or carries on to the result, simulating the game
// first if none was played. Figures then come from one of two sources: the Story and StorySq
// tables for a competition game, the g_LastMatch arrays for a friendly. The functions share
// g_PreMatchFixture, which must be filled first, while g_MatchResultReady carries the news of a
// played match from one call of ShowMatchCard to the next.
bool g_CardSide = true;
bool g_CardStatsView = false;

namespace {

constexpr const char* kNotAvailable = "Non disponibile";
constexpr int kListedRows = 10;
// Players take rows 0 to 9 and the totals row 10, so kListedRows and this must change together.
constexpr int kTotalsRow = 10;
constexpr int kScoreDigits = 3;

// The box score's figures after the name and the role, as SimStatRow columns.
constexpr int kFigureColumns[17] = {BoxPunti, BoxMin, BoxTLF,    BoxTLT,    BoxT2F, BoxT2T,
                                    BoxT3F,   BoxT3T, BoxRD,     BoxRO,     BoxPer, BoxRec,
                                    BoxAss,   BoxST,  BoxFalliF, BoxFalliS, BoxVal};

// Ends in AND on purpose: StoryQuery must append a club condition, or the statement is incomplete.
constexpr const char* kStoryJoin =
    "FROM Story INNER JOIN Giocatori ON Story.NumG=Giocatori.IdGiocatore WHERE Story.Giornata=%d AND "
    "Story.Evento=%d AND Story.Fase=%d AND ";

void SetLabel(int id, const std::string& text) { g_ScreenLayer->FindLabel(id)->text = text; }

// Competition 0 means a friendly. This test picks the source of score, leaders and box score, and
// whether receipts are booked.
bool IsFriendly() { return g_PreMatchFixture.competizione == 0; }

int SideClub(int side) { return side == 0 ? g_PreMatchFixture.casa : g_PreMatchFixture.fuori; }

// "Cognome N.", told apart from a team-mate by what their names share.
std::string ShortName(int playerId, int side, const char* surname, const char* name) {
  // ClubPlayerName takes the name before the surname, the reverse of this function's own order. A
  // mix-up would still compile.
  return ClubPlayerName(playerId, SideClub(side), name, surname, PlayerNameInList);
}

// The buffer holds only the join with its three numbers; the club condition and the order are
// added as strings, outside its limit. Both go into the SQL as they are, so clubs must be a
// complete condition.
std::string StoryQuery(const char* clubs, const char* order) {
  char text[600];
  std::snprintf(text, sizeof text, kStoryJoin, g_PreMatchFixture.giornata, g_PreMatchFixture.competizione,
                g_PreMatchFixture.fase);
  return std::string(text) + clubs + " ORDER BY " + order;
}

// The brackets are needed because AND binds tighter than OR: without them the second club's rows
// from every round would match.
std::string BothClubs() {
  return "(Story.IdSq=" + std::to_string(g_PreMatchFixture.casa) +
         " OR Story.IdSq=" + std::to_string(g_PreMatchFixture.fuori) + ")";
}

// The figures the card names each club's best player by.
enum class Figure { Points, Rebounds, Rating };

// A side for which no player is found keeps empty names and a value of 0; ShowBestPlayers tests
// for the empty name.
struct Leaders {
  std::string name[2];      // "Cognome N."
  std::string fullName[2];  // "Nome Cognome"
  int value[2] = {0, 0};
};

// Takes name before surname, while ShortName wants the surname first, hence the swap in the call.
void SetLeader(Leaders* leaders, int side, int playerId, const char* name, const char* surname, int value) {
  leaders->name[side] = ShortName(playerId, side, surname, name);
  leaders->fullName[side] = std::string(name) + " " + surname;
  leaders->value[side] = value;
}

int StoryFigure(const StoryGiocatoriRow25& r, Figure figure) {
  switch (figure) {
    case Figure::Points:
      return r.Punti;
    case Figure::Rebounds:
      return r.RD + r.RO;
    case Figure::Rating:
      // Rating leaves the switch for the return below it, so every path returns a value.
      break;
  }
  return r.Val;
}

int FriendlyFigure(const SimStatRow& r, Figure figure) {
  switch (figure) {
    case Figure::Points:
      return r[BoxPunti];
    case Figure::Rebounds:
      return r[BoxRD] + r[BoxRO];
    case Figure::Rating:
      break;
  }
  return r[BoxVal];
}

// Each club's first row of the two-club query: the lower id comes first,
// the other club's first row is found by moving on until its id shows.
Leaders ReadLeaders(Figure figure) {
  // The descending figure within each club puts its best player first, which lets the loop below
  // take one row per club and compare nothing.
  const char* order = figure == Figure::Points     ? "Story.IdSq, Story.Punti DESC"
                      : figure == Figure::Rebounds ? "Story.IdSq, Story.RD+Story.RO DESC"
                                                   : "Story.IdSq, Story.Val DESC";
  Leaders leaders;
  StoryGiocatoriRow25 rows;
  rows.Open(StoryQuery(BothClubs().c_str(), order));
  bool seen[2] = {false, false};
  for (; !rows.Eof(); rows.MoveNext()) {
    // The query admits only the two clubs, so a row that is not the home club's is the away
    // club's. With home id 40 and away id 12 the away rows come first, and side 1 is filled before
    // side 0.
    const int side = rows.IdSq == g_PreMatchFixture.casa ? 0 : 1;
    if (seen[side]) continue;
    seen[side] = true;
    SetLeader(&leaders, side, rows.NumG, rows.Nome, rows.Cognome, StoryFigure(rows, figure));
  }
  return leaders;
}

// Opens the row for the caller to read. False means no such player, and the fields must then not
// be used.
bool OpenPlayer(GiocatoriRow7& player, int id) {
  player.Open(
      "SELECT IdGiocatore,Nome,Cognome,Ruolo,Numero,Generale,Nazione FROM Giocatori WHERE IdGiocatore=?", id);
  return !player.Eof();
}

// A friendly keeps no rows of its own: its leaders come from the box score
// it left, each side's first line with the highest figure.
Leaders FriendlyLeaders(Figure figure) {
  Leaders leaders;
  for (int side = 0; side < 2; ++side) {
    const SimStatRow* best = nullptr;
    for (const SimStatRow& line : g_LastMatchPlayerStats[side]) {
      // A zero id marks a line without a player.
      if (line[kSimPlayerIdColumn] == 0) continue;
      // The null test must come first, as it guards the dereference. It also lets the first player
      // lead with a figure of zero or less, and the strict comparison keeps the earlier of two
      // equal lines.
      if (best == nullptr || FriendlyFigure(line, figure) > FriendlyFigure(*best, figure)) best = &line;
    }
    GiocatoriRow7 player;
    if (best != nullptr && OpenPlayer(player, (*best)[kSimPlayerIdColumn]))
      SetLeader(&leaders, side, player.IdGiocatore, player.Nome, player.Cognome,
                FriendlyFigure(*best, figure));
  }
  return leaders;
}

Leaders CardLeaders(Figure figure) { return IsFriendly() ? FriendlyLeaders(figure) : ReadLeaders(figure); }

// For competition games only, since a friendly's score is in g_LastMatchScore. A club without a
// row counts as 0 points. The game must have been stored before this is called.
int ClubScore(int club) {
  StorySQRow20 row;
  row.Open(
      "SELECT "
      "Punti,TLF,TLT,T2F,T2T,T3F,T3T,RD,RO,Per,Rec,Ass,ST,FalliF,Giornata,FalliS,Evento,Totali,IdSq,Val FROM "
      "StorySq WHERE Totali=false AND Giornata=? AND Evento=? AND IdSq=? AND Fase=?",
      g_PreMatchFixture.giornata, g_PreMatchFixture.competizione, club, g_PreMatchFixture.fase);
  return row.Eof() ? 0 : row.Punti;
}

void StartLiveMatch(const PreMatchFixture& f) {
  g_MatchTeams[0] = f.casa;
  g_MatchTeams[1] = f.fuori;
  // Home adds 1 and away adds 2, so one sum tells the cases apart: 1 is a manager at home, 2 a
  // manager away, 3 one on each side.
  int s = 0;
  for (int slot = 1; slot <= kMaxManagers; ++slot) {
    if (g_ManagerTeam[slot] == f.casa) {
      s += 1;
      g_MatchTeamManager[0] = slot;
    }
  }
  for (int slot = 1; slot <= kMaxManagers; ++slot) {
    if (g_ManagerTeam[slot] == f.fuori) {
      s += 2;
      g_MatchTeamManager[1] = slot;
    }
  }
  g_MatchSides = s == 1 ? SidesTeam0Manager : s == 2 ? SidesTeam1Manager : SidesBothManagers;
  for (int side = 0; side < 2; ++side) {
    // Uses the names already in g_PreMatchLineups. ShowMatchCard reloads them only on its way to
    // the result, after the point where it calls this, so they must be filled beforehand.
    std::snprintf(g_MatchTeamNames[side], sizeof g_MatchTeamNames[side], "%s", g_PreMatchLineups[side].club);
    g_MatchTeamFlag[side] = g_PreMatchLineups[side].idCampionato;
  }
  // The teams, managers, sides, names and flags above are set before this call, so that they are
  // in place when the match begins.
  PlayManagerFixture(f.slot, 1);
  // Makes the next ShowMatchCard, once no live match is underway, show the result instead of
  // starting or simulating the game again.
  g_MatchResultReady = true;
}

// The played game's pending row of every manager whose club played it.
void DropPlayedRows() {
  const PreMatchFixture& f = g_PreMatchFixture;
  int slots[kMaxManagers] = {};
  int count = 0;
  for (int slot = 1; slot <= kMaxManagers; ++slot)
    if (g_ManagerTeam[slot] != 0 && (g_ManagerTeam[slot] == f.casa || g_ManagerTeam[slot] == f.fuori))
      slots[count++] = slot;
  // Once per manager involved, the earliest row of the list goes: the list
  // is read again after each delete, which the cursor would still hold.
  for (int i = 0; i < count; ++i) {
    Impegni_utenteRow8b rows;
    if (count == 2) {
      rows.Open("SELECT * FROM impegni_utente WHERE Id=? OR Id=? ORDER BY Giornata", slots[0], slots[1]);
    } else {
      rows.Open("SELECT * FROM impegni_utente WHERE Id=? ORDER BY Giornata", f.slot);
    }
    // Delete needs a current row, so an empty list ends the work early.
    if (rows.Eof()) break;
    rows.Delete();
  }
}

void ShowDigits(int home, int away) {
  IconStrip* digits = g_ScreenLayer->FindIconStrip(CardStripDigits);
  int frames[kScoreDigits];
  ScoreDigitFrames(home, frames);
  // Copied out at once because the same array is filled again for the away score, which goes to
  // icons 3 to 5.
  for (int k = 0; k < kScoreDigits; ++k) digits->iconFrame[k] = frames[k];
  ScoreDigitFrames(away, frames);
  for (int k = 0; k < kScoreDigits; ++k) digits->iconFrame[kScoreDigits + k] = frames[k];
}

void ShowBestPlayers(int home, int away) {
  const int labels[2] = {CardLabelScorers, CardLabelRebounders};
  const Figure figures[2] = {Figure::Points, Figure::Rebounds};
  for (int k = 0; k < 2; ++k) {
    // Leaders are looked up afresh for each figure, because the top scorer and the top rebounder
    // may be different players.
    const Leaders leaders = CardLeaders(figures[k]);
    char text[200];
    std::snprintf(text, sizeof text, "%s - %s %i - %i", leaders.name[0].c_str(), leaders.name[1].c_str(),
                  leaders.value[0], leaders.value[1]);
    SetLabel(labels[k], text);
  }
  // The winner's best player; a tie gives the away club's.
  const Leaders best = CardLeaders(Figure::Rating);
  const int winner = home > away ? 0 : 1;
  // With no player found the label keeps the text it had.
  if (!best.fullName[winner].empty()) SetLabel(CardLabelBest, best.fullName[winner]);
}

void ClearRow(ListBox* list, IconStrip* flags, int row) {
  // 19 cells: name, role and 17 figures.
  for (int c = 0; c < 19; ++c) std::snprintf(list->cells[row][c], kListBoxCellSize, " ");
  // The totals row passes no strip and has no flag, so both tests keep the write within the ten
  // icons.
  if (flags != nullptr && row < kListedRows) flags->iconVisible[row] = false;
}

void SetFigure(ListBox* list, int row, int column, int value) {
  std::snprintf(list->cells[row][column], kListBoxCellSize, "%i", value);
}

// Figure 1, the minutes, is skipped and its cell stays blank after ClearRow. Callers still pass 17
// values, so the other positions line up with the player rows.
void FillTotalsRow(ListBox* list, const int figures[17]) {
  ClearRow(list, nullptr, kTotalsRow);
  std::snprintf(list->cells[kTotalsRow][0], kListBoxCellSize, "TOTALI SQUADRA");
  for (int i = 0; i < 17; ++i)
    if (i != 1) SetFigure(list, kTotalsRow, 2 + i, figures[i]);
}

void FillCompetitionBoxScore(ListBox* list, IconStrip* flags, int side) {
  const int club = SideClub(side);
  StoryGiocatoriRow25 rows;
  rows.Open(StoryQuery(("Story.IdSq=" + std::to_string(club)).c_str(),
                       "Giocatori.Ruolo, Giocatori.Cognome, Giocatori.Nome"));
  int row = 0;
  // Stops at ten players even if the query returns more. Row and cursor advance together, so the
  // rows fill without gaps.
  for (; !rows.Eof() && row < kListedRows; rows.MoveNext(), ++row) {
    ClearRow(list, flags, row);
    std::snprintf(list->cells[row][0], kListBoxCellSize, "%s",
                  ShortName(rows.NumG, side, rows.Cognome, rows.Nome).c_str());
    std::snprintf(list->cells[row][1], kListBoxCellSize, "%s", RoleWord(rows.Ruolo));
    // Must keep the order of kFigureColumns, which the friendly box score uses for the same list
    // columns.
    const int figures[17] = {rows.Punti, rows.Min, rows.TLF,    rows.TLT,    rows.T2F, rows.T2T,
                             rows.T3F,   rows.T3T, rows.RD,     rows.RO,     rows.Per, rows.Rec,
                             rows.Ass,   rows.ST,  rows.FalliF, rows.FalliS, rows.Val};
    for (int i = 0; i < 17; ++i) SetFigure(list, row, 2 + i, figures[i]);
    flags->iconFrame[row] = rows.Nazione;
    flags->iconVisible[row] = true;
  }
  // Blanks what is left, or rows of the club shown before would remain. With eight players this
  // clears rows 8 and 9.
  for (; row < kListedRows; ++row) ClearRow(list, flags, row);
  StorySQRow20 totals;
  totals.Open(
      "SELECT "
      "Punti,TLF,TLT,T2F,T2T,T3F,T3T,RD,RO,Per,Rec,Ass,ST,FalliF,Giornata,FalliS,Evento,Totali,IdSq,Val FROM "
      "StorySq WHERE Totali=false AND Giornata=? AND Evento=? AND IdSq=? AND Fase=?",
      g_PreMatchFixture.giornata, g_PreMatchFixture.competizione, club, g_PreMatchFixture.fase);
  // The 0 only holds the place of the minutes, which FillTotalsRow does not show.
  const int figures[17] = {totals.Punti, 0,          totals.TLF,    totals.TLT,    totals.T2F, totals.T2T,
                           totals.T3F,   totals.T3T, totals.RD,     totals.RO,     totals.Per, totals.Rec,
                           totals.Ass,   totals.ST,  totals.FalliF, totals.FalliS, totals.Val};
  FillTotalsRow(list, figures);
}

void FillFriendlyBoxScore(ListBox* list, IconStrip* flags, int side) {
  for (int row = 0; row < kListedRows; ++row) {
    const SimStatRow& line = g_LastMatchPlayerStats[side][row];
    // Cleared before the lookup, so a line whose player is not found stays blank in its place.
    // Lines keep their stored order here, while the competition box score is sorted by role and
    // name.
    ClearRow(list, flags, row);
    GiocatoriRow7 player;
    if (!OpenPlayer(player, line[kSimPlayerIdColumn])) continue;
    std::snprintf(list->cells[row][0], kListBoxCellSize, "%s",
                  ShortName(player.IdGiocatore, side, player.Cognome, player.Nome).c_str());
    std::snprintf(list->cells[row][1], kListBoxCellSize, "%s", RoleWord(player.Ruolo));
    for (int i = 0; i < 17; ++i) SetFigure(list, row, 2 + i, line[kFigureColumns[i]]);
    flags->iconFrame[row] = player.Nazione;
    flags->iconVisible[row] = true;
  }
  int figures[17];
  for (int i = 0; i < 17; ++i) figures[i] = g_LastMatchTeamStats[side][kFigureColumns[i]];
  FillTotalsRow(list, figures);
}

}  // namespace

// A game played live passes through here at least twice: one call starts it and returns, a later
// one shows the result. A simulated game is played and shown in a single call.
void ShowMatchCard() {
  // Without a pending fixture the card is left as it is.
  if (!FindPendingFixture(1, &g_PreMatchFixture)) return;
  const PreMatchFixture& f = g_PreMatchFixture;
  // A live match left before its exit button has no result yet: the card
  // goes back to it, to be played to its end, whatever the box says.
  if (LiveMatchUnderway()) {
    g_RequestedScreen = ScreenLiveMatch;
    return;
  }
  // Beyond this test there is either a finished result or a choice to skip the live match.
  if (!g_PreMatchSkipLive && !g_MatchResultReady) {
    StartLiveMatch(f);
    return;
  }
  for (int side = 0; side < 2; ++side) {
    PreMatchSide& s = g_PreMatchLineups[side];
    SquadreRow2 club;
    club.Open("SELECT Nome, IdCampionato FROM Squadre WHERE Id=?", side == 0 ? f.casa : f.fuori);
    // The Eof test comes before the field is read: a club that is not found gets an empty name and
    // a flag number of 0.
    std::snprintf(s.club, sizeof s.club, "%s", club.Eof() ? "" : static_cast<const char*>(club.Nome));
    s.idCampionato = club.Eof() ? 0 : club.IdCampionato;
  }
  SetLabel(CardLabelHome, g_PreMatchLineups[0].club);
  SetLabel(CardLabelAway, g_PreMatchLineups[1].club);
  char text[200];
  DateToLongText(text, g_CurrentDate);
  SetLabel(CardLabelDate, text);
  CompetitionRoundLabel(text, f.competizione, f.giornata, f.fase, f.girone, false);
  SetLabel(CardLabelCompetition, text);
  if (!g_MatchResultReady) {
    DbTransaction transaction;
    PlayManagerFixture(f.slot, 0);
  } else {
    // The fixture's row may go now because f refers to the copy in g_PreMatchFixture, which the
    // queries below still need.
    DropPlayedRows();
  }
  // Read only after the game has been played or simulated, since that is what leaves the score
  // behind.
  const int home = IsFriendly() ? g_LastMatchScore[0] : ClubScore(f.casa);
  const int away = IsFriendly() ? g_LastMatchScore[1] : ClubScore(f.fuori);
  std::snprintf(text, sizeof text, "%s - %s %i - %i", g_PreMatchLineups[0].club, g_PreMatchLineups[1].club,
                home, away);
  SetLabel(CardLabelResult, text);
  ShowBestPlayers(home, away);
  ShowDigits(home, away);
  // Estimated once, so the number shown is the one the receipts are booked on.
  const int spectators = EstimateAttendance(f.casa);
  FormatThousands(text, spectators, false);
  SetLabel(CardLabelSpectators, text);
  // A friendly books no takings: its receipts stay "Non disponibile".
  if (!IsFriendly() && UserSlotOfTeam(f.casa) > 0) {
    DbTransaction transaction;
    FormatThousands(
        text,
        BookHomeMatchReceipts(f.casa, spectators, f.competizione, f.fase, f.girone, f.giornata, f.fuori),
        true);
    SetLabel(CardLabelReceipts, text);
  }
  ShowCardBoxScore();
  // Cleared last, so that the next fixture is started or simulated again. The early returns above
  // leave the flag as it was.
  g_MatchResultReady = false;
}

void ShowCardBoxScore() {
  ListBox* list = g_ScreenLayer->FindListBox(kCardBoxScoreList);
  IconStrip* flags = g_ScreenLayer->FindIconStrip(CardStripNations);
  const int side = g_CardSide ? 0 : 1;
  // Copies the text of the club labels, so ShowMatchCard has to set those before it calls this.
  SetLabel(CardLabelBoxClub, g_ScreenLayer->FindLabel(g_CardSide ? CardLabelHome : CardLabelAway)->text);
  if (IsFriendly()) {
    FillFriendlyBoxScore(list, flags, side);
  } else {
    FillCompetitionBoxScore(list, flags, side);
  }
}

// View 1 is the box score and any other value the general view. Only the background and visibility
// change: the list was filled by ShowCardBoxScore while hidden or shown, so nothing is read again.
void OnCardViewClicked(int view) {
  const bool stats = view == 1;
  g_CardStatsView = stats;
  g_Background->ReloadFile(stats ? "Graphics/Sfondi/Sf1000c.rvk" : "Graphics/Sfondi/Sf1000b.rvk");
  g_ScreenLayer->FindListBox(kCardBoxScoreList)->visible = stats;
  g_ScreenLayer->FindLabel(CardLabelBoxClub)->visible = stats;
  g_ScreenLayer->FindIconStrip(CardStripNations)->visible = stats;
  g_ScreenLayer->FindButton(CardButtonGeneral)->visible = stats;
  g_ScreenLayer->FindButton(CardButtonOther)->visible = stats;
  g_ScreenLayer->FindButton(CardButtonStats)->visible = !stats;
  // Runs through the ids by number, so each one from CardLabelResult to CardLabelReceipts must
  // have a label on the layer; the result of FindLabel is used untested.
  for (int id = CardLabelResult; id <= CardLabelReceipts; ++id)
    g_ScreenLayer->FindLabel(id)->visible = !stats;
}

void OnOtherSideClicked() {
  // ShowMatchCard does not reset the side, so the choice carries over to the next card.
  g_CardSide = !g_CardSide;
  ShowCardBoxScore();
}
