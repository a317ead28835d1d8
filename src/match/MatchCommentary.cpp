// The play-by-play of the live match.

#include "match/MatchCommentary.h"

#include <algorithm>
#include <cstdio>

#include "match/LiveMatchEngine.h"
#include "match/LiveMatchState.h"
#include "match/LiveMatchView.h"
#include "match/MatchScreenParts.h"
#include "match/QuickSim.h"
#include "shell/Layers.h"
#include "shell/gui/Fonts.h"
#include "squad/PlayerThoughts.h"

// Goes negative while the log holds fewer rows than the panel has lines: two rows give 2 - 5 = -3.
// Ids start at 1, so they all still lie above it and both rows show.
int g_CommentaryTopId = 0;

namespace {

// The table built from this is indexed by event code, so its entries must stay in the order of
// CommentaryEvent. The count says how many texts are filled; the pointers after them are null and
// must not be picked.
struct Phrasings {
  int count;
  const char* text[3];
};

// The sentences by event code. The trailing blanks belong to the texts.
constexpr Phrasings kPhrasings[kCommentaryEvents] = {
    {1, {"Si \xE8 infortunato %s"}},
    {3, {"%s sbaglia 2 liberi su 2", "%s sbaglia entrambi i liberi ", "Brutto 0/2 ai liberi di %s"}},
    {2, {"%s realizza 1 libero su 2", "1 su 2 dalla lunetta per %s "}},
    {2, {"2 su 2 ai liberi per %s", "%s segna entrambi i liberi "}},
    {2, {"%s sbaglia 3 liberi su 3", "0/3 dalla lunetta per %s "}},
    {3, {"%s realizza 1 libero su 3", "%s, solo 1/3 dalla lunetta", "1/3 dalla lunetta per %s"}},
    {3, {"%s realizza 2 liberi su 3", "%s, 2 liberi a segno su 3", "%s 2/3 dalla lunetta"}},
    {3, {"3 su 3 ai liberi per %s", "%s segna i tre liberi", "bel 3/3 dalla lunetta per %s"}},
    {3, {"Canestro e libero realizzato per %s", "Bel gioco da tre punti per %s", "%s segna e subisce fallo"}},
    {3,
     {"Canestro e libero sbagliato da %s", "%s segna col fallo ma sbaglia il libero",
      "Fallo e canestro per %s, 0/1 ai liberi"}},
    {3, {"Canestro da 2 di %s", "%s segna un bel canestro", "Fantastico canestro di %s"}},
    {3, {"%s sbaglia il tiro da 2", "Errore di %s, non era facile", "%s sbaglia il tiro facile"}},
    {3, {"Canestro da 3 di %s", "Bomba molto bella di %s", "Incredibile canestro da 3 di %s"}},
    {3, {"%s sbaglia il tiro da 3", "Tripla sbagliata per %s", "Brutto errore da 3 per %s"}},
    {3, {"Rimbalzo in attacco di %s", "%s ruba il rimbalzo d'attacco", "%s vola a rimbalzo d'attacco"}},
    {3, {"Rimbalzo difensivo di %s", "%s prende un bel rimbalzo", "%s controlla un rimbalzo difficile"}},
    {3, {"%s recupera una palla", "Palla recuperata di %s", "%s da terra recupera una bella palla"}},
    {3, {"Palla persa da %s", "Brutta palla persa di %s", "%s perde palla ingenuamente"}},
    {3, {"Stoppata di %s", "%s d\xE0 una stoppata incredibile", "Stoppata spaventosa di %s"}},
    {1, {"Fallo di %s"}},
    {1, {"%s subisce fallo"}},
    {1, {"Entra in campo %s"}},
    {3, {"%s penetra in area e realizza", "Comodo sotto mano di %s", "Bella penetrazione per %s"}},
    {3, {"Errore in penetrazione di %s", "%s sbaglia la penetrazione", "%s sbaglia un facile appoggio"}},
    {1, {"Time out chiesto da %s"}},
    {1, {"Bomba e 0/1 ai liberi di %s"}},
    {1, {"Bomba e libero realizzato per %s"}},
    {1, {"Quinto fallo di %s, deve lasciare il campo"}},
    {1, {"%s \xE8 infortunato, deve lasciare il campo"}},
};

// What a scoring event adds to the side's counters of the play running.
struct CounterChange {
  // The points already include the free throws made: a two with its free throw is {3, 1, 1, 1, 1,
  // 0, 0}, three points from one free throw and one two.
  int points, freeMade, freeTried, twosMade, twosTried, threesMade, threesTried;
};
// An entry's place is its event code, four to a line, so line three holds codes 8 to 11. A missed
// shot still adds to the tries; events without a shot keep a row of zeros.
constexpr CounterChange kCounterChanges[kCommentaryEvents] = {
    {0, 0, 0, 0, 0, 0, 0}, {0, 0, 2, 0, 0, 0, 0}, {1, 1, 2, 0, 0, 0, 0}, {2, 2, 2, 0, 0, 0, 0},
    {0, 0, 3, 0, 0, 0, 0}, {1, 1, 3, 0, 0, 0, 0}, {2, 2, 3, 0, 0, 0, 0}, {3, 3, 3, 0, 0, 0, 0},
    {3, 1, 1, 1, 1, 0, 0}, {2, 0, 1, 1, 1, 0, 0}, {2, 0, 0, 1, 1, 0, 0}, {0, 0, 0, 0, 1, 0, 0},
    {3, 0, 0, 0, 0, 1, 1}, {0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, {2, 0, 0, 1, 1, 0, 0}, {0, 0, 0, 0, 1, 0, 0},
    {0, 0, 0, 0, 0, 0, 0}, {3, 0, 1, 0, 0, 1, 1}, {4, 1, 1, 0, 0, 1, 1}, {0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0},
};

void ApplyCounters(int code, int team) {
  // With no valid play running there is no row to count in. PostCommentary still logs the event;
  // just the per-play counters are skipped.
  if (g_CurrentPlay < 0 || g_CurrentPlay >= kPlayIds) return;
  const CounterChange& c = kCounterChanges[code];
  PlayCounterRow& row = g_PlayCounters[team][g_CurrentPlay];
  row[CounterPoints] += c.points;
  row[CounterFreeThrowsMade] += c.freeMade;
  row[CounterFreeThrowsTried] += c.freeTried;
  row[CounterTwosMade] += c.twosMade;
  row[CounterTwosTried] += c.twosTried;
  row[CounterThreesMade] += c.threesMade;
  row[CounterThreesTried] += c.threesTried;
}

// Pads a single digit: 5 becomes "05". Longer numbers stay whole, so 100 minutes would read "100".
std::string TwoDigits(int value) {
  const std::string text = std::to_string(value);
  return text.size() == 1 ? "0" + text : text;
}

// The panel's widgets, when the live match screen shows them.
GuiContainer* CommentaryPanel() {
  // The live layer can exist without the panel, so the first time label serves as the sign that
  // the panel is there. Null tells the callers to draw nothing.
  GuiContainer* screen = LiveScreenLayer();
  return screen != nullptr && screen->FindLabel(LiveLabelFirstTime) != nullptr ? screen : nullptr;
}

// Fills the panel's lines with the rows whose Id is above topId, oldest on
// top: the rows are read from the one at that place on, five at most.
void FillCommentaryLines(GuiContainer* panel, int topId) {
  IconStrip* icons = panel->FindIconStrip(LiveStripEvents);
  int line = 0;
  const int rows = g_MatchLogRecord.RecordCount();
  if (rows > 0) {
    g_MatchLogRecord.MoveFirst();
    // With Ids counting up from 1, skipping topId rows lands on the first one to show: topId 7 of
    // 12 rows moves to Id 8, and the panel gets 8 to 12. The minimum keeps the step within the
    // table when topId exceeds the row count.
    if (topId > 0) g_MatchLogRecord.Move(std::min(topId, rows));
    for (; !g_MatchLogRecord.Eof() && line < kLiveCommentaryLines; g_MatchLogRecord.MoveNext()) {
      // The Id decides what is shown, the move above merely shortens the way. A skipped row uses
      // up no panel line.
      if (g_MatchLogRecord.Id <= topId) continue;
      if (Label* time = panel->FindLabel(LiveLabelFirstTime + line)) time->text = g_MatchLogRecord.Tempo;
      if (Label* text = panel->FindLabel(LiveLabelFirstText + line)) {
        text->text = g_MatchLogRecord.Evento;
        // Set on each fill, because scrolling can put the other side's sentence on the same label.
        text->SetFont(g_MatchLogRecord.IdSq == 0 ? g_FontHead : g_FontHeadOrange);
      }
      if (icons != nullptr && line < icons->iconCount) {
        icons->iconFrame[line] = CommentaryIconFrame(g_MatchLogRecord.IdEvento);
        icons->iconVisible[line] = true;
      }
      ++line;
    }
  }
  // Lines without a row must be emptied, or they would keep the text and icon of an earlier fill.
  for (; line < kLiveCommentaryLines; ++line) {
    if (Label* time = panel->FindLabel(LiveLabelFirstTime + line)) time->text.clear();
    if (Label* text = panel->FindLabel(LiveLabelFirstText + line)) text->text.clear();
    if (icons != nullptr && line < icons->iconCount) icons->iconVisible[line] = false;
  }
}

}  // namespace

const char* CommentaryPhrasing(int code, int m) {
  // The code is not checked, so it must lie in 0..kCommentaryEvents - 1.
  const Phrasings& p = kPhrasings[code];
  int choice = 0;
  if (p.count == 3) {
    // Draws 0-3 take the first text, 4-7 the second and just 8 and 9 the third, which therefore
    // comes up half as often.
    choice = m < 4 ? 0 : m < 8 ? 1 : 2;
  } else if (p.count == 2) {
    // One free throw of two splits the draws four to six, the other pairs five to five: a draw of
    // 4 gives the second text there and the first elsewhere.
    const int split = code == EventFreeThrows1Of2 ? 4 : 5;
    choice = m < split ? 0 : 1;
  }
  return p.text[choice];
}

int CommentaryIconFrame(int code) {
  switch (code) {
    case EventInjury:
    case EventInjuredOut:
      return 1;
    case EventFouledOut:
      // Codes 27 and 28 need their own cases: the default would turn them into 22 and 23, past the
      // 21 that code 26 reaches. Fouling out shares the foul's frame, 19 - 5 = 14.
      return CommentaryIconFrame(EventFoul);
    case EventFreeThrows0Of2:
    case EventFreeThrows0Of3:
      return 2;
    case EventFreeThrows1Of2:
    case EventFreeThrows2Of2:
    case EventFreeThrows1Of3:
    case EventFreeThrows2Of3:
    case EventFreeThrows3Of3:
      return 3;
    case EventTwoPlusFreeThrowMade:
    case EventTwoPlusFreeThrowMissed:
      return 4;
    default:
      return code - 5;  // 10 -> 5 .. 26 -> 21
  }
}

// Minutes run on past the hour. The report's period filter matches on this text, so the leading
// zero matters: 545 seconds give "09:05", which its first-quarter pattern '0%:%' finds.
std::string MatchTimeText(int seconds) { return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60); }

void PostCommentary(int code, int team, int slot) {
  // Drawn before anything else and for each event, even one with a single phrasing, so the number
  // of draws does not depend on the kind of event.
  const int m = SimDraw(10);
  int id = 1;
  if (g_MatchLogRecord.RecordCount() > 0) {
    g_MatchLogRecord.MoveLast();
    id = g_MatchLogRecord.Id + 1;
  }
  g_MatchLogRecord.AddNew();
  g_MatchLogRecord.SetField("Id", id);

  // This is the roster row, not the player's id; the report filters its players by it. A timeout
  // stores the row of the given slot too, though its sentence names the team.
  const int row = g_OnCourt[team][slot];
  const std::string name =
      code == EventTimeout ? g_MatchTeamNames[team] : MatchPlayerName(team, row, PlayerNameInText);
  const std::string text = FillTextPlaceholders(CommentaryPhrasing(code, m), {name});
  ApplyCounters(code, team);

  char score[16];
  // The score is read here, not changed: a basket must already be in g_MatchScore when its event
  // is posted, since the report takes each row's score as the one after its event.
  std::snprintf(score, sizeof score, "%i-%i", g_MatchScore[0], g_MatchScore[1]);
  g_MatchLogRecord.SetField("Evento", text);
  g_MatchLogRecord.SetField("IdEvento", code);
  g_MatchLogRecord.SetField("IdSq", team);
  g_MatchLogRecord.SetField("IdProtagonista", row);
  g_MatchLogRecord.SetField("IdSchema", row);
  g_MatchLogRecord.SetField("Punteggio", score);
  g_MatchLogRecord.SetField("Tempo", MatchTimeText(g_MatchClock));
  g_MatchLogRecord.Update();
  g_MatchLogRecord.RefreshRow();
  // Brings the panel back to the newest rows, even when the user had scrolled up.
  RefreshCommentaryPanel();
}

int MustLeaveEvent(int team, int row) {
  // Fouls are tested first, so a hurt player with five fouls counts as fouled out. Anyone below
  // the limit is reported as injured without a check, so ask only about a player who must leave.
  return g_MatchStats[team][row][BoxFalliF] >= kFoulOut ? EventFouledOut : EventInjuredOut;
}

void AnnounceMustLeave(int team, int slot) {
  // The player is found through his slot, so this must run before a substitute takes it.
  PostCommentary(MustLeaveEvent(team, g_OnCourt[team][slot]), team, slot);
}

void RefreshCommentaryPanel() {
  GuiContainer* panel = CommentaryPanel();
  if (panel == nullptr) return;
  // Twelve rows give 7, so Ids 8 to 12 are shown.
  g_CommentaryTopId = g_MatchLogRecord.RecordCount() - kLiveCommentaryLines;
  FillCommentaryLines(panel, g_CommentaryTopId);
}

void ScrollCommentary(int direction) {
  GuiContainer* panel = CommentaryPanel();
  if (panel == nullptr) return;
  // Going up stops at 0, where Id 1 is on top; going down stops when the last row is on the bottom
  // line. With 12 rows and a top of 7, 12 > 12 fails and nothing moves. A negative top also stays
  // put both ways.
  if (direction == 1 && g_CommentaryTopId >= 1) {
    --g_CommentaryTopId;
  } else if (direction == 2 && g_MatchLogRecord.RecordCount() > g_CommentaryTopId + kLiveCommentaryLines) {
    ++g_CommentaryTopId;
  }
  FillCommentaryLines(panel, g_CommentaryTopId);
}
