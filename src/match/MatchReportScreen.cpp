// Screen 1104: the play-by-play of the live match from table Log, newest
// first, filtered by side, by player and by period.

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "db/RecordsMatch.h"
#include "match/LiveMatchState.h"
#include "match/MatchCommentary.h"
#include "match/MatchScreenParts.h"
#include "match/MatchScreens.h"
#include "shell/Layers.h"
#include "shell/ScreenIds.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"

namespace {

// No id is passed when a combo box is added; these numbers match the order in which
// BuildMatchReportScreen adds them, so that order must be kept.
enum ReportComboIds { ReportComboPeriod = 1, ReportComboPlayer = 2, ReportComboTeam = 3 };
constexpr int kReportGrid = 1;
constexpr int kComboX = 610;

// The grid's columns: the four shown, then the hidden ones the callbacks and
// the icons read.
enum ReportColumn {
  // The first four values must follow the order of the AddColumn calls. The hidden columns start
  // right after them.
  ReportTime = 0,
  ReportSide = 1,
  ReportText = 2,
  ReportScore = 3,
  ReportLogId = 4,
  ReportSideId = 5,
  ReportFlagFrame = 6,
  ReportIconFrame = 7,
};

// An entry's place selects the condition of the same place below. A time of "10:00" already
// belongs to the second quarter, and one such as "42:10" fits no period pattern, so it appears
// under "TUTTI" alone.
constexpr const char* kPeriods[] = {"TUTTI",         "Primo quarto", "Secondo quarto", "Terzo quarto",
                                    "Quarto quarto", "Primo tempo",  "Secondo tempo",  "Ultimi 5 minuti"};
// The Tempo text is "mm:ss": each period is a set of minute patterns.
constexpr const char* kPeriodConditions[] = {
    "",
    "AND Tempo LIKE '0%:%'",
    "AND Tempo LIKE '1%:%'",
    "AND Tempo LIKE '2%:%'",
    "AND Tempo LIKE '3%:%'",
    "AND (Tempo LIKE '0%:%' OR Tempo LIKE '1%:%')",
    "AND (Tempo LIKE '2%:%' OR Tempo LIKE '3%:%')",
    "AND (Tempo LIKE '35:%' OR Tempo LIKE '36:%' OR Tempo LIKE '37:%' OR Tempo LIKE '38:%' OR "
    "Tempo LIKE '39:%')",
};
// Counted from the names alone, and MatchReportConditions checks its index against nothing else,
// so each name needs a condition at the same place.
constexpr int kPeriodCount = static_cast<int>(sizeof kPeriods / sizeof kPeriods[0]);
// The first entry lets both sides through, as their rows carry 0 or 1. It also gives the WHERE
// clause a first term, which the pieces starting with AND need.
constexpr const char* kTeamConditions[] = {"IdSq<>5", "IdSq = 0", "IdSq = 1"};

ComboBox* Combo(int id) { return g_ScreenLayer->FindComboBox(id); }

// The lines whose event changed the score: each line holds the score after
// its event, so a line that scored differs from the line before it in the
// whole play-by-play (the first from 0-0).
std::set<int> ScoringLines() {
  // Collects Ids because the grid's query is filtered and runs newest first, so the line before an
  // event may be hidden there or lie on the other side.
  std::set<int> scoring;
  LogRow8 log;
  log.Open("SELECT IdEvento,IdProtagonista,Evento,Punteggio,IdSq,Id,IdSchema,Tempo FROM Log ORDER BY Id");
  std::string before = "0-0";
  for (; !log.Eof(); log.MoveNext()) {
    // Scores of 10-8, 10-8 and 12-8 mark the third line, not the second.
    if (before != log.Punteggio) scoring.insert(log.Id);
    before = log.Punteggio;
  }
  return scoring;
}

ComboBox* AddCombo(const char* image, int y, int rows, const char* icons, int iconFrames) {
  auto* combo = new ComboBox;
  // Each row is 17 high, plus one: 8 rows make 137.
  const int listHeight = rows * 17 + 1;
  if (icons == nullptr) {
    combo->Load(g_Screen, image, kComboX, y, 152, 17, listHeight, "Graphics/GUI/BCBlu.rvk", 17, "", 0, "", 0,
                rows, g_FontArial8);
  } else {
    combo->LoadWithIcons(g_Screen, image, kComboX, y, 152, 17, listHeight, "Graphics/GUI/BCBlu.rvk", 17, "",
                         0, "", 0, icons, 20, 13, iconFrames, rows, g_FontArial8);
  }
  g_ScreenLayer->AddComboBox(combo);
  return combo;
}

}  // namespace

void MatchReportConditions(int teamEntry, int playerEntry, int periodEntry, char* out, int size) {
  // An entry out of range falls back to 0, which filters nothing, so the tables are not read
  // outside their bounds.
  if (teamEntry < 0 || teamEntry > 2) teamEntry = 0;
  if (periodEntry < 0 || periodEntry >= kPeriodCount) periodEntry = 0;
  char player[40] = "";
  // Entry 0 is "TUTTI", so entry 3 means roster row 2. Both sides number their rows alike, so a
  // player filter makes sense only together with a team.
  if (playerEntry > 0) std::snprintf(player, sizeof player, "AND IdProtagonista = %i", playerEntry - 1);
  std::snprintf(out, static_cast<size_t>(size), "%s %s %s", kTeamConditions[teamEntry], player,
                kPeriodConditions[periodEntry]);
}

void BuildMatchReportScreen() {
  AddBackToMatchButton();
  auto* grid = new Grid;
  // The comment column holds the longest sentence with the longest surname.
  grid->Load(g_Screen, "Graphics/GUI/Grid_Blu.rvk", "Graphics/SfGrid/SfGrid1104.rvk", 30, 205, 550, 320, 20,
             g_FontGood, g_FontArial8);
  // The four widths add up to the 550 given to Load: 44 + 154 + 310 + 42. Widening one column
  // means narrowing another.
  grid->AddColumn(44, LabelAlignCentre, "Tempo");
  grid->AddColumn(154, LabelAlignLeft, "Squadra");
  grid->AddColumn(310, LabelAlignLeft, "Commento");
  grid->AddColumn(42, LabelAlignCentre, "PT");
  // The icon's frame is read from a hidden column of the same row, which FillMatchReport writes.
  grid->SetColumnIcon(g_Screen, ReportSide, "Graphics/loghi/Nazioni_camp.rvk", ReportFlagFrame, 20, 13, 65);
  grid->SetColumnIcon(g_Screen, ReportText, "Graphics/Loghi/PartitaEventiSmall.rvk", ReportIconFrame, 13, 13,
                      21);
  g_ScreenLayer->AddGrid(grid);
  ComboBox* periods = AddCombo("Graphics/GUI/ComboBlu150x8.rvk", 330, kPeriodCount, nullptr, 0);
  for (int i = 0; i < kPeriodCount; ++i) periods->AddItem(kPeriods[i], i);
  periods->callback = FillMatchReport;
  ComboBox* players = AddCombo("Graphics/GUI/ComboBlu150x11.rvk", 280, 11, "Graphics/loghi/Nazioni.rvk", 65);
  players->AddItem("TUTTI", 0);
  // Stays disabled until a side is chosen, because a roster row alone does not identify a player.
  players->enabled = false;
  players->callback = FillMatchReport;
  ComboBox* teams = AddCombo("Graphics/GUI/ComboBlu150x3.rvk", 230, 3, "Graphics/loghi/Nazioni_Camp.rvk", 65);
  // The entries must stand in the order of kTeamConditions: both, side 0, side 1.
  teams->AddItem("ENTRAMBE", 0);
  teams->AddItem(g_MatchTeamNames[0], g_MatchTeamFlag[0]);
  teams->AddItem(g_MatchTeamNames[1], g_MatchTeamFlag[1]);
  teams->callback = ChooseReportTeam;
  // Comes last because it reads the selection of all three combo boxes.
  FillMatchReport();
}

void ChooseReportTeam() {
  const int t = Combo(ReportComboTeam)->selectedIndex;
  ComboBox* players = Combo(ReportComboPlayer);
  players->Clear();
  players->AddItem("TUTTI", 0);
  if (t > 0) {
    const int team = t - 1;
    // The list takes the bench plus five: a bench of 5 gives rows 0 to 9. No row may be left out,
    // since the filter gets the roster row back as the entry minus one.
    for (int row = 0; row <= g_BenchCount[team] + 4 && row < kMatchRosterRows; ++row) {
      players->AddItem(MatchPlayerName(team, row, PlayerNameInList).c_str(),
                       g_MatchRatings[team][row][RatingNazione]);
    }
  }
  players->enabled = t > 0;
  // Back to "TUTTI" before the refill; the old index would now point at another side's player.
  players->selectedIndex = 0;
  FillMatchReport();
}

void FillMatchReport() {
  GuiContainer* layer = g_ScreenLayer;
  Grid* grid = layer->FindGrid(kReportGrid);
  char conditions[400];
  MatchReportConditions(Combo(ReportComboTeam)->selectedIndex, Combo(ReportComboPlayer)->selectedIndex,
                        Combo(ReportComboPeriod)->selectedIndex, conditions, sizeof conditions);
  const std::string sql =
      std::string("SELECT IdEvento,IdProtagonista,Evento,Punteggio,IdSq,Id,IdSchema,Tempo FROM Log WHERE ") +
      conditions + " ORDER BY Id DESC";
  // Read anew from the whole log on each fill, so events logged since the last one are included.
  const std::set<int> scoring = ScoringLines();
  LogRow8 log;
  log.Open(sql.c_str());
  int rows = 0;
  std::string lastTime;
  int lastSide = -1;
  // Rows come newest first, so when the grid is full the oldest ones are dropped.
  for (; !log.Eof() && rows < kGridMaxRows; log.MoveNext(), ++rows) {
    const int side = log.IdSq == 1 ? 1 : 0;
    // The time and the side are written only where they differ from the row above in the filtered
    // list: three rows at 09:05 show the time once, on the top one.
    const bool newTime = rows == 0 || lastTime != log.Tempo;
    const bool newSide = rows == 0 || lastSide != log.IdSq;
    std::snprintf(grid->Cell(rows, ReportTime), kGridCellSize, "%s", newTime ? log.Tempo : "");
    std::snprintf(grid->Cell(rows, ReportSide), kGridCellSize, "%s", newSide ? g_MatchTeamNames[side] : "");
    // A sentence longer than a cell is cut at the cell's end.
    std::snprintf(grid->Cell(rows, ReportText), kGridCellSize, "%.*s", kGridCellSize - 1,
                  static_cast<const char*>(log.Evento));
    // The score stands beside the line that made it.
    std::snprintf(grid->Cell(rows, ReportScore), kGridCellSize, "%s",
                  scoring.count(log.Id) != 0 ? log.Punteggio : "");
    std::snprintf(grid->Cell(rows, ReportLogId), kGridCellSize, "%i", log.Id);
    std::snprintf(grid->Cell(rows, ReportSideId), kGridCellSize, "%i", log.IdSq);
    // A repeated side gets frame 0 along with its blank name.
    std::snprintf(grid->Cell(rows, ReportFlagFrame), kGridCellSize, "%i",
                  newSide ? g_MatchTeamFlag[side] : 0);
    std::snprintf(grid->Cell(rows, ReportIconFrame), kGridCellSize, "%i", CommentaryIconFrame(log.IdEvento));
    lastTime = log.Tempo;
    lastSide = log.IdSq;
  }
  // Cells beyond this count are not cleared here, so it must be set before Build, or rows of a
  // longer earlier fill would count as well.
  grid->rowCount = rows;
  grid->Build(g_Screen);
}
