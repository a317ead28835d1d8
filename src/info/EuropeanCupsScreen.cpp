// Screen 203: the Coppa Europa and the Super Lega: a group's calendar or
// standings, and the knock-out brackets.

#include <string>

#include "db/Competitions.h"
#include "db/GameDates.h"
#include "db/RecordsFixtures.h"
#include "info/InfoScreens.h"
#include "info/InfoWidgets.h"
#include "info/LeagueBracket.h"
#include "info/StandingsRows.h"
#include "season/SeasonSql.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/GuiContainer.h"
#include "shell/gui/Label.h"

// Shows two European cups as a group's fixtures, a group's standings or a knock-out bracket.
// Button callbacks change the cup, phase, group or table choice in the shared globals and call
// RefreshCupsScreen, which limits the round spinner and hands over to one of three drawing
// functions. Each of those hides the widgets of the other two views and records what it has shown,
// so that the next one knows whether the background must be loaded again. One bracket is drawn
// with screen labels, the other on a scroll plane. Buttons, labels and icons are addressed by
// number, so their creation order matters.
int g_CupsCup = 1;
// Counts the phases the user can select, not those in the calendar. The last value of each cup, 3
// for Coppa Europa and 2 for Super Lega, stands for the entire bracket.
int g_CupsPhase = 1;
int g_CupsGroup = 1;
// The table the user asked for. It survives a change of cup, phase or group, while the two flags
// below record what is on screen now.
bool g_CupsShowStandings = false;
bool g_CupsStandingsShown = false;
bool g_CupsBracketShown = false;
// Club numbers behind the fixture buttons, at 1 to 8 by button value. 0 marks a row without a
// game.
int g_CupsRowTeams[9] = {};

namespace {

constexpr int kCoppaEuropa = 1;
constexpr int kSuperLega = 2;
// Buttons.
constexpr int kPhaseOneButton = 1;
// Numbers match the order of creation in BuildButtons: three phases, four groups, two tables, two
// cups, eight team buttons, then the right and left arrows.
constexpr int kFirstGroupButton = 4;
constexpr int kGroupDButton = 7;
constexpr int kCalendarButton = 8;
constexpr int kStandingsButton = 9;
constexpr int kFirstTeamButton = 12;
constexpr int kScrollRightButton = 20;
constexpr int kScrollLeftButton = 21;
// Labels.
constexpr int kTitleLabel = 1;
constexpr int kGroupLabel = 2;
// Four rows of four labels take 3 to 18, followed by the date at 19.
constexpr int kFirstFixtureLabel = 3;
constexpr int kDateLabel = 19;
// Labels 20 to 25 are the teams, 26 the winner and 27 to 29 the results.
constexpr int kFirstBracketLabel = 20;
constexpr int kLastBracketLabel = 29;
constexpr int kMissingLabel = 30;
// Icon strips: the flags, the managers' markers, the qualifying bars.
constexpr int kFlags = 1;
constexpr int kMarkers = 2;
constexpr int kBars = 3;
// The flag strip is divided by view: 0 to 7 for fixtures, 8 to 15 for standings, 16 to 22 for the
// bracket. BuildFlags must add its icons in that order.
constexpr int kFirstStandingsFlag = 8;
constexpr int kFirstBracketFlag = 16;
constexpr int kLastBracketFlag = 22;
constexpr int kFixtureRows = 4;
// A fixture's names: the home club's up to the away club's flag (x 442), the
// away club's up to the points (right-aligned at x 665).
constexpr int kHomeNameRoom = 442 - 4 - 265;
constexpr int kAwayNameRoom = 665 - 30 - 465;

constexpr int kTableRows = 8;
constexpr int kBarCount = 5;

constexpr char kCalendarColumns[] = "Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, Situazione";

// Competition numbers 13 and 14 select the calendar, standings and format data of the two cups.
int Competition() { return g_CupsCup + 12; }
// Coppa Europa has two group phases before its bracket, Super Lega has one.
bool KnockOut() { return g_CupsCup == kCoppaEuropa ? g_CupsPhase >= 3 : g_CupsPhase >= 2; }
IconStrip* Strip(int id) { return g_ScreenLayer->FindIconStrip(id); }

// Fits the name into its room so that a long one does not run into the next flag or the points.
void SetFixtureName(int id, const std::string& name, int room) {
  if (Label* label = g_ScreenLayer->FindLabel(id)) {
    label->text = name;
    FitLabelText(label, room, g_FontGood);
  }
}

ScrollPlane* Plane() { return g_ScreenLayer->FindScrollPlane(1); }

void SetBackground(const char* file) { g_Background->ReloadFile(std::string("Graphics/Sfondi/") + file); }

// Both ends of the range are included, and the range is cut at the strip's icon count, so a caller
// may name a last icon that does not exist.
void ShowIcons(int strip, int first, int last, bool shown) {
  IconStrip* icons = Strip(strip);
  for (int i = first; i <= last && i < icons->iconCount; ++i) icons->iconVisible[i] = shown;
}

// Shows or hides rows without regard to whether they hold a game. RefreshGroupCalendar hides the
// unused ones afterwards.
void ShowCalendarWidgets(bool shown) {
  for (int id = kFirstFixtureLabel; id <= kDateLabel; ++id) ShowLabel(id, shown);
  ShowIcons(kFlags, 0, 2 * kFixtureRows - 1, shown);
  for (int id = kFirstTeamButton; id < kScrollRightButton; ++id) ShowButton(id, shown);
  g_ScreenLayer->FindSpinner(1)->visible = shown;
}

void ShowStandingsWidgets(bool shown) {
  g_ScreenLayer->FindListBox(1)->visible = shown;
  ShowIcons(kFlags, kFirstStandingsFlag, kFirstStandingsFlag + kTableRows - 1, shown);
  Strip(kBars)->visible = shown;
}

void ShowBracketWidgets(bool shown) {
  for (int id = kFirstBracketLabel; id <= kLastBracketLabel; ++id) ShowLabel(id, shown);
  ShowIcons(kFlags, kFirstBracketFlag, kLastBracketFlag, shown);
  Plane()->visible = shown;
  ShowButton(kScrollRightButton, shown);
  ShowButton(kScrollLeftButton, shown);
}

// Passes the largest possible range and lets ShowIcons stop at the icons actually present.
void HideMarkers() { ShowIcons(kMarkers, 0, kIconStripMaxIcons - 1, false); }

// Also returns the last round through maximum: 10 for Super Lega, 14 for the first Coppa Europa
// phase and 6 for the later ones.
void RefreshTitle(int* maximum) {
  std::string title;
  if (g_CupsCup == kSuperLega) {
    title = "Super Lega - ";
    title += g_CupsPhase == 1 ? "Fase a gironi" : "Play Off";
    *maximum = 10;
  } else {
    title = "Coppa Europa - ";
    title += g_CupsPhase == 1 ? "Prima fase" : (g_CupsPhase == 2 ? "Seconda fase" : "Play Off");
    *maximum = g_CupsPhase == 1 ? 14 : 6;
  }
  SetLabel(kTitleLabel, title);
  // Turns the group number into a letter, so group 3 becomes 'A' + 3 - 1 = 'C'.
  SetLabel(kGroupLabel, std::string("Girone ") + static_cast<char>('A' + g_CupsGroup - 1));
}

// Draws one round of one group. The background is loaded only when coming from another view, which
// keeps a click on the spinner from reading the file again.
void RefreshGroupCalendar() {
  if (g_CupsStandingsShown || g_CupsBracketShown) SetBackground("Sf203.rvk");
  ShowStandingsWidgets(false);
  ShowBracketWidgets(false);
  // Cleared after the background test above, which needs the old values.
  g_CupsStandingsShown = g_CupsBracketShown = false;
  EnableButton(kCalendarButton, false);
  EnableButton(kStandingsButton, true);
  HideMarkers();
  const std::string table = CalendarTable(Competition());
  CalRow9b games;
  // Asks whether this phase has a calendar at all, in whichever group. The query for the selected
  // group and round follows once that is known.
  games.Open(SeasonSql("SELECT %s FROM %s WHERE Fase = %d AND Ngiornata = 1 ORDER BY Casa", kCalendarColumns,
                       table.c_str(), g_CupsPhase));
  if (games.Eof()) {
    ShowCalendarWidgets(false);
    SetLabel(kMissingLabel, "Calendario non disponibile!");
    ShowLabel(kMissingLabel, true);
    return;
  }
  ShowCalendarWidgets(true);
  ShowLabel(kMissingLabel, false);
  const int round = g_ScreenLayer->FindSpinner(1)->value;
  games.Open(SeasonSql("SELECT %s FROM %s WHERE Girone = %d AND Fase = %d AND Ngiornata = %d ORDER BY Casa",
                       kCalendarColumns, table.c_str(), g_CupsGroup, g_CupsPhase, round));
  ImpegniRow5b date;
  // The group is not part of this query: the groups of a phase share one date per round.
  date.Open(
      SeasonSql("SELECT Giornata, Data, Competizione, Fase, Girone FROM Impegni WHERE Fase = %d AND "
                "Competizione = %d AND Giornata = %d",
                g_CupsPhase, Competition(), round));
  // The text stays as it is when no date is found, otherwise DateToLongText overwrites it.
  char dateText[32] = "Data non disponibile";
  if (!date.Eof()) DateToLongText(dateText, date.Data);
  SetLabel(kDateLabel, dateText);
  IconStrip* flags = Strip(kFlags);
  int row = 0;
  for (; !games.Eof() && row < kFixtureRows; games.MoveNext(), ++row) {
    const int first = kFirstFixtureLabel + 4 * row;
    SetFixtureName(first, ClubName(games.Casa), kHomeNameRoom);
    SetFixtureName(first + 1, ClubName(games.Fuori), kAwayNameRoom);
    // The nation number of a club serves directly as the frame in the flag picture.
    flags->iconFrame[2 * row] = ClubNation(games.Casa);
    flags->iconFrame[2 * row + 1] = ClubNation(games.Fuori);
    // As on the domestic screen, home points above zero mean the game has been played, and both
    // scores depend on that test.
    SetLabel(first + 2, games.PtCasa > 0 ? std::to_string(games.PtCasa) : "---");
    SetLabel(first + 3, games.PtCasa > 0 ? std::to_string(games.PtFuori) : "---");
    // Row 3 stores its clubs at 7 and 8, the values its two buttons pass to ShowCupsTeamCard.
    g_CupsRowTeams[2 * row + 1] = games.Casa;
    g_CupsRowTeams[2 * row + 2] = games.Fuori;
    ShowManagerMarkers(Strip(kMarkers), games.Casa, 420, 259 + 20 * row);
    ShowManagerMarkers(Strip(kMarkers), games.Fuori, 620, 259 + 20 * row);
  }
  // ShowCalendarWidgets has just made all four rows visible, so the empty ones have their buttons
  // and flags hidden here and their club numbers set to 0.
  for (; row < kFixtureRows; ++row) {
    for (int i = 0; i < 4; ++i) SetLabel(kFirstFixtureLabel + 4 * row + i, "");
    ShowButton(kFirstTeamButton + 2 * row, false);
    ShowButton(kFirstTeamButton + 2 * row + 1, false);
    flags->iconVisible[2 * row] = flags->iconVisible[2 * row + 1] = false;
    g_CupsRowTeams[2 * row + 1] = g_CupsRowTeams[2 * row + 2] = 0;
  }
}

// Draws the standings of one group, with bars behind the leading places. The background is loaded
// only if the standings were not already on screen.
void RefreshGroupStandings() {
  if (!g_CupsStandingsShown) SetBackground("Sf203b.rvk");
  ShowCalendarWidgets(false);
  ShowBracketWidgets(false);
  g_CupsStandingsShown = true;
  g_CupsBracketShown = false;
  EnableButton(kCalendarButton, true);
  EnableButton(kStandingsButton, false);
  HideMarkers();
  Strip(kBars)->visible = true;
  // Number of leading places that get a bar: four in Super Lega, five in the first Coppa Europa
  // phase and one in the second.
  const int bars = g_CupsCup == kSuperLega ? 4 : (g_CupsPhase == 1 ? 5 : 1);
  for (int k = 0; k < kBarCount; ++k) Strip(kBars)->iconVisible[k] = k < bars;
  // Coppa Europa plays two group phases, so its rows need the phase as well as the group. For
  // Super Lega the group is enough.
  const std::string group = g_CupsCup == kCoppaEuropa
                                ? SeasonSql("Girone = %d AND Fase=%d", g_CupsGroup, g_CupsPhase)
                                : SeasonSql("Girone = %d", g_CupsGroup);
  const std::vector<int> order = RankedClubs(Competition(), g_CupsPhase, g_CupsGroup, group);
  ListBox* list = g_ScreenLayer->FindListBox(1);
  if (order.empty()) {
    // Hides the bars as well, which were switched on before it was known whether there are
    // standings.
    ShowStandingsWidgets(false);
    SetLabel(kMissingLabel, "Classifica non disponibile!");
    ShowLabel(kMissingLabel, true);
    return;
  }
  list->visible = true;
  ShowLabel(kMissingLabel, false);
  const int teams = CompetitionFormat(FormatTeams, Competition(), g_CupsPhase, g_CupsGroup);
  // Takes the group size from the competition format, or eight if that gives nothing positive, and
  // never more than the ranked clubs. With a size of 6 and 8 ranked clubs, six rows are written.
  const int n = std::min<int>(teams > 0 ? teams : kTableRows, static_cast<int>(order.size()));
  const std::string table = StandingsTable(Competition());
  IconStrip* flags = Strip(kFlags);
  int row = 0;
  for (; row < n && row < kTableRows; ++row) {
    const int club = order[row];
    const std::string where =
        g_CupsCup == kCoppaEuropa
            ? SeasonSql("NSquadra = %d AND Fase=%d AND Girone=%d", club, g_CupsPhase, g_CupsGroup)
            : SeasonSql("NSquadra = %d AND Girone=%d", club, g_CupsGroup);
    WriteStandingsRow(list, row, table, club, where, false);
    // Standings flags start at icon 8, so row 2 uses icon 10.
    flags->iconFrame[kFirstStandingsFlag + row] = ClubNation(club);
    flags->iconVisible[kFirstStandingsFlag + row] = true;
    ShowManagerMarkers(Strip(kMarkers), club, 413, 256 + 18 * row);
  }
  // Rows below the last club are cleared, since a larger group may have filled them before.
  for (; row < kTableRows; ++row) {
    ClearStandingsRow(list, row);
    flags->iconVisible[kFirstStandingsFlag + row] = false;
  }
}

// Tells the bracket helpers where each cup keeps its knock-out games and where the results are to
// be written.
BracketLayout CupsBracketLayout() {
  BracketLayout layout;
  layout.calendar = CalendarTable(Competition());
  layout.winnerRule = BracketWinnerMorePoints;
  if (g_CupsCup == kCoppaEuropa) {
    // The Coppa Europa bracket covers calendar phases 3 and 4. Its label numbers are ids on the
    // screen itself, and its flags are icons 16 to 22 of the screen's strip.
    layout.rowsWhere = "Fase > 2";
    layout.swapFromPhase = 4;
    layout.finalPhase = 4;
    layout.teamLabel = 20;
    layout.winnerLabel = 26;
    layout.resultLabel = 27;
    layout.lastResultLabel = 29;
    layout.teamFlag = 16;
    layout.winnerFlag = 22;
  } else {
    // The Super Lega bracket covers phases 2 to 5. Its numbers are positions on the scroll plane:
    // 16 + 8 + 4 + 2 = 30 teams at 0 to 29, the winner at 30 and 15 results at 31 to 45.
    layout.rowsWhere = "Fase > 1";
    layout.swapFromPhase = 3;
    layout.finalPhase = 5;
    layout.teamLabel = 0;
    layout.winnerLabel = 30;
    layout.resultLabel = 31;
    layout.lastResultLabel = 45;
    layout.teamFlag = 0;
    layout.winnerFlag = 30;
  }
  return layout;
}

// First hides everything the three views may have left, then shows the parts the chosen cup needs.
// The group and table controls disappear too; RefreshCupsScreen brings them back for a group
// phase.
void RefreshKnockOut() {
  SetBackground(g_CupsCup == kCoppaEuropa ? "Sf203c1.rvk" : "Sf203c2.rvk");
  ShowCalendarWidgets(false);
  ShowStandingsWidgets(false);
  ShowBracketWidgets(false);
  ShowLabel(kGroupLabel, false);
  for (int id = kFirstGroupButton; id <= kStandingsButton; ++id) ShowButton(id, false);
  ShowLabel(kMissingLabel, false);
  g_CupsBracketShown = true;
  g_CupsStandingsShown = false;
  HideMarkers();
  const BracketLayout layout = CupsBracketLayout();
  const BracketView view = WalkBracket(layout);
  if (g_CupsCup == kCoppaEuropa) {
    // With no knock-out series yet, the Coppa Europa labels stay hidden and their placeholder
    // texts do not appear.
    if (view.series.empty()) return;
    for (int id = kFirstBracketLabel; id <= kLastBracketLabel; ++id) ShowLabel(id, true);
    // Screen labels are found by id here, whereas the scroll plane below is asked by position and
    // gives null past its last label.
    FillBracketLabels(
        layout, view, [](int i) { return g_ScreenLayer->FindLabel(i); }, Strip(kFlags));
    return;
  }
  ScrollPlane* plane = Plane();
  plane->visible = true;
  ShowButton(kScrollRightButton, true);
  ShowButton(kScrollLeftButton, true);
  plane->ResetPicture();
  IconStrip* flags = plane->IconStripAt(0);
  // Flags from an earlier drawing are cleared, so that places still undecided do not keep an old
  // nation.
  for (int i = 0; i < flags->iconCount; ++i) flags->iconVisible[i] = false;
  FillBracketLabels(
      layout, view, [plane](int i) { return i < plane->LabelCount() ? plane->LabelAt(i) : nullptr; }, flags);
  plane->Render();
}

// Starts the other cup at its first group phase, because a phase or group number need not mean the
// same in both.
void SelectCupsCup(int value) {
  g_CupsCup = value;
  g_CupsPhase = 1;
  g_CupsGroup = 1;
  RefreshCupsScreen();
}

// Translates the three phase buttons into a phase of the current cup. Button 2 is phase 2 in Coppa
// Europa but phase 1 in Super Lega; button 3 leads to the bracket, phase 3 or 2.
void SelectCupsPhase(int value) {
  if (value == 1)
    g_CupsPhase = 1;
  else if (value == 2)
    g_CupsPhase = g_CupsCup == kCoppaEuropa ? 2 : 1;
  else
    g_CupsPhase = g_CupsCup == kCoppaEuropa ? 3 : 2;
  // Back to group A, because the group chosen before may not be offered in the new phase: group D
  // is disabled in the first Coppa Europa phase.
  g_CupsGroup = 1;
  RefreshCupsScreen();
}

void SelectCupsGroup(int value) {
  g_CupsGroup = value;
  RefreshCupsScreen();
}

void SelectCupsTable(int value) {
  g_CupsShowStandings = value == 2;
  RefreshCupsScreen();
}

// Checks the range before reading the table, and ignores a row whose club number is 0.
void ShowCupsTeamCard(int value) {
  if (value < 1 || value > 8 || g_CupsRowTeams[value] <= 0) return;
  // The card is requested through these two globals; this function draws nothing itself.
  g_InfoType = InfoTeamCard;
  g_InfoSubject = g_CupsRowTeams[value];
}

// Value 1 scrolls left, any other right, by two steps. If either step fails, that arrow is
// disabled, while the opposite one becomes available again.
void ScrollCupsPlane(int value) {
  ScrollPlane* plane = Plane();
  const bool left = value == 1;
  const bool moved =
      left ? plane->ScrollLeft() && plane->ScrollLeft() : plane->ScrollRight() && plane->ScrollRight();
  EnableButton(left ? kScrollLeftButton : kScrollRightButton, moved);
  EnableButton(left ? kScrollRightButton : kScrollLeftButton, true);
}

void BuildButtons() {
  struct Plain {
    const char* file;
    int width, height, frames, x, y, value;
    WidgetValueCallback click;
    const char* tooltip;
  };
  // The order of this table fixes the button numbers 1 to 11. The value passed to the callback
  // starts again at 1 within each group of buttons.
  const Plain buttons[] = {
      {"Graphics/Btn/Btn_Griglia.rvk", 29, 29, 4, 648, 149, 1, SelectCupsPhase,
       "Visualizza i calendari e le classifiche della fase 1 di Coppa Europa"},
      {"Graphics/Btn/Btn_Griglia.rvk", 29, 29, 4, 680, 149, 2, SelectCupsPhase,
       "Visualizza i calendari e le classifiche della fase 2 di Coppa Europa / Fase a gironi di Super Lega"},
      {"Graphics/Btn/Btn_Playoff.rvk", 29, 29, 4, 710, 149, 3, SelectCupsPhase,
       "Visualizza il tabellone dei play-off"},
      {"Graphics/Btn/Btn_GirA.rvk", 29, 29, 4, 581, 199, 1, SelectCupsGroup,
       "Visualizza calendario e classifica del girone A"},
      {"Graphics/Btn/Btn_GirB.rvk", 29, 29, 4, 611, 199, 2, SelectCupsGroup,
       "Visualizza calendario e classifica del girone B"},
      {"Graphics/Btn/Btn_GirC.rvk", 29, 29, 4, 641, 199, 3, SelectCupsGroup,
       "Visualizza calendario e classifica del girone C"},
      {"Graphics/Btn/Btn_GirD.rvk", 29, 29, 4, 671, 199, 4, SelectCupsGroup,
       "Visualizza calendario e classifica del girone D"},
      {"Graphics/Btn/Calendari_blu.rvk", 82, 22, 4, 528, 402, 1, SelectCupsTable, "Mostra il calendario"},
      {"Graphics/Btn/Classifiche_blu.rvk", 82, 22, 4, 618, 402, 2, SelectCupsTable,
       "Mostra la classifica attuale"},
      {"Graphics/Btn/Btn_CoppaEuro.rvk", 78, 28, 3, 311, 529, 1, SelectCupsCup,
       "Visualizza i calendari, risultati e classifiche relative alla Coppa Europa"},
      {"Graphics/Btn/Btn_SuperLega.rvk", 78, 28, 3, 485, 529, 2, SelectCupsCup,
       "Visualizza i calendari, risultati e classifiche relative alla Super Lega"},
  };
  for (const Plain& b : buttons)
    AddScreenButton(b.file, b.width, b.height, b.frames, b.x, b.y, b.value, b.click, b.tooltip);
  // Matches the opening state, the first Coppa Europa phase with its calendar showing.
  EnableButton(kGroupDButton, false);
  EnableButton(kCalendarButton, false);
  ButtonTemplate* teamModel = AddButtonTemplate("Graphics/Btn/Btn_OverSquadra.rvk", ShowCupsTeamCard);
  for (int r = 0; r < kFixtureRows; ++r) {
    AddTemplateButton(teamModel, 201, 21, 2, 237, 256 + 20 * r, 2 * r + 1,
                      "Visualizza la scheda della squadra");
    AddTemplateButton(teamModel, 201, 21, 2, 437, 256 + 20 * r, 2 * r + 2,
                      "Visualizza la scheda della squadra");
  }
  // The right arrow is created before the left, so it is number 20 and the left is 21, although
  // the left one stands first on the screen.
  Button* right = AddScreenButton("Graphics/Btn/Btn_ScrollDx.rvk", 29, 29, 4, 616, 149, 2, NoAction,
                                  "Scorri il tabellone verso destra");
  Button* left = AddScreenButton("Graphics/Btn/Btn_ScrollSx.rvk", 29, 29, 4, 584, 149, 1, NoAction,
                                 "Scorri il tabellone verso sinistra");
  // Both arrows scroll through the held callback and use NoAction for a click.
  right->onHeldValue = left->onHeldValue = ScrollCupsPlane;
  right->visible = left->visible = left->enabled = false;
}

// Creates the labels in the order of the constants: title, group, fixtures, date, bracket, notice.
// Bracket labels start hidden because the screen opens on a calendar.
void BuildLabels() {
  AddScreenLabel(235, 150, "Coppa Europa - Fase 1", g_FontHead);
  AddScreenLabel(235, 205, "Girone A", g_FontHead);
  for (int r = 0; r < kFixtureRows; ++r) {
    AddScreenLabel(265, 260 + 20 * r, "Squadra casa", g_FontGood);
    AddScreenLabel(465, 260 + 20 * r, "Squadra fuori", g_FontGood);
    AddScreenLabel(665, 260 + 20 * r, "PtC", g_FontGood, LabelAlignRight);
    AddScreenLabel(695, 260 + 20 * r, "PtF", g_FontGood, LabelAlignRight);
  }
  AddScreenLabel(698, 233, "Data Giornata", g_FontGood, LabelAlignRight);
  for (int i = 0; i < 4; ++i)
    AddScreenLabel(251, 213 + 60 * i, "Squadra semi", g_FontArial8)->visible = false;
  for (int i = 0; i < 2; ++i)
    AddScreenLabel(383, 243 + 120 * i, "Squadra fin", g_FontArial8)->visible = false;
  AddScreenLabel(515, 303, "Vincente", g_FontArial8)->visible = false;
  for (int i = 0; i < 3; ++i) {
    // The first two results belong to the semi-finals, at y 260 and 380. The third is the final,
    // further right at y 320.
    Label* result = AddScreenLabel(i < 2 ? 362 : 494, i < 2 ? 260 + 120 * i : 320, "", g_FontArial8);
    result->visible = false;
    result->wordWrap = true;
    // Wrapping at 95 pixels keeps a series of several scores inside its bracket column.
    result->wrapWidth = 95;
  }
  AddScreenLabel(340, 300, "Calendario non disponibile!", g_FontHead)->visible = false;
}

// Adds 8 fixture flags, 8 standings flags, then 4 + 2 + 1 for the bracket, 23 icons in all. They
// start hidden and receive their nation when a view is drawn.
void BuildFlags() {
  auto* flags = new IconStrip;
  flags->Load(g_Screen, "Graphics/loghi/Nazioni.rvk", 20, 13, 65);
  for (int r = 0; r < kFixtureRows; ++r) {
    flags->AddIcon(242, 260 + 20 * r, 1, false);
    flags->AddIcon(442, 260 + 20 * r, 1, false);
  }
  for (int r = 0; r < kTableRows; ++r) flags->AddIcon(235, 257 + 18 * r, 1, false);
  for (int i = 0; i < 4; ++i) flags->AddIcon(230, 214 + 60 * i, 1, false);
  for (int i = 0; i < 2; ++i) flags->AddIcon(362, 244 + 120 * i, 1, false);
  flags->AddIcon(494, 305, 1, false);
  g_ScreenLayer->AddIconStrip(flags);
}

// Builds a bracket that runs from both sides towards the middle. In each phase the left half is
// added before the right, so the first round takes positions 0 to 7 on the left and 8 to 15 on the
// right.
void BuildSuperLegaPlane() {
  auto* plane = new ScrollPlane;
  plane->Load(g_Screen, "Graphics/Sfondi/PlaneSuperLega.rvk", 198, 196, 540, 230);
  IconStrip* flags = plane->AddIconStrip(g_Screen, "Graphics/loghi/Nazioni.rvk", 20, 13, 65);
  // Adds a label and its flag together, which gives both the same index. The 20 pixel flag stands
  // 3 pixels clear of the text: x 35 puts it at 12, and a right-aligned x 1054 at 1057.
  auto team = [&](int x, int y, const char* text, bool rightAligned) {
    plane->AddLabel(x, y, text, g_FontArial8, rightAligned ? LabelAlignRight : LabelAlignLeft, 0, false);
    flags->AddIcon(rightAligned ? x + 3 : x - 23, y, 1, false);
  };
  for (int i = 0; i < 8; ++i) team(35, 2 + 30 * i, "Squadra Ottavi", false);
  for (int i = 0; i < 8; ++i) team(1054, 2 + 30 * i, "Squadra Ottavi", true);
  for (int i = 0; i < 4; ++i) team(168, 17 + 60 * i, "Squadra Quarti", false);
  for (int i = 0; i < 4; ++i) team(923, 17 + 60 * i, "Squadra Quarti", true);
  for (int i = 0; i < 2; ++i) team(298, 47 + 120 * i, "Squadra Semi", false);
  for (int i = 0; i < 2; ++i) team(792, 47 + 120 * i, "Squadra Semi", true);
  team(430, 107, "Squadra Finale1", false);
  team(660, 107, "Squadra Finale2", true);
  team(517, 32, "Vincente", false);
  struct Result {
    int x, y, alignment, wrap;
  };
  // Follows the team order: eight first-round results, four, two and the final, left half before
  // right. A wrap of 0 means that the text is not wrapped.
  const Result results[] = {{148, 33, 0, 125},  {148, 93, 0, 125},  {148, 153, 0, 125}, {148, 213, 0, 0},
                            {818, 33, 1, 125},  {818, 93, 1, 125},  {818, 153, 1, 125}, {948, 213, 1, 0},
                            {278, 63, 0, 125},  {278, 183, 0, 125}, {686, 63, 1, 125},  {686, 183, 1, 125},
                            {410, 123, 0, 125}, {557, 123, 1, 125}, {497, 48, 0, 0}};
  for (const Result& r : results)
    plane->AddLabel(r.x, r.y, "100-100", g_FontArial8, r.alignment, r.wrap, r.wrap > 0);
  plane->Render();
  plane->visible = false;
  g_ScreenLayer->AddScrollPlane(plane);
}

}  // namespace

// The flags, manager markers and bars must be added in this order, since they are looked up as
// icon strips 1, 2 and 3. The state is then reset before the first refresh draws from it.
void BuildEuropeanCupsScreen() {
  BuildButtons();
  BuildLabels();
  BuildFlags();
  auto* spinner = new Spinner;
  spinner->Load(g_Screen, "Graphics/GUI/SpinnerBlu.rvk", 340, 232, 65, 17, 17, 1, 34, 1, g_FontGood);
  spinner->callback = RefreshCupsScreen;
  g_ScreenLayer->AddSpinner(spinner);
  AddManagerMarkers();
  auto* list = new ListBox;
  list->Load(g_Screen, "Graphics/GUI/BaseList471_Cla.rvk", 232, 255, 471, 18, g_FontGood);
  // Eight column positions inside the list: the first is left-aligned, the others right-aligned.
  const int columns[] = {21, 223, 253, 283, 313, 373, 433, 463};
  for (int c = 0; c < 8; ++c) list->AddColumn(columns[c], c == 0 ? LabelAlignLeft : LabelAlignRight);
  for (int r = 0; r < kTableRows; ++r) {
    // Each of the eight rows gets one cell under column -1 and then one for each real column. The
    // cells stay empty until the standings are written.
    list->AddCell(-1, "");
    for (int c = 0; c < 8; ++c) list->AddCell(c, "");
  }
  list->selectCallback = OpenTeamCardFromList;
  list->visible = false;
  g_ScreenLayer->AddListBox(list);
  BuildSuperLegaPlane();
  auto* bars = new IconStrip;
  bars->Load(g_Screen, "Graphics/Loghi/ClaOkTurno.rvk", 471, 19, 1);
  for (int k = 0; k < kBarCount; ++k) bars->AddIcon(232, 254 + 18 * k, 1, false);
  g_ScreenLayer->AddIconStrip(bars);

  g_CupsCup = kCoppaEuropa;
  g_CupsPhase = 1;
  g_CupsGroup = 1;
  g_CupsShowStandings = false;
  // Both flags off tells RefreshGroupCalendar that the calendar background is already in place.
  g_CupsStandingsShown = false;
  g_CupsBracketShown = false;
  RefreshCupsScreen();
}

// The one entry point for redrawing, also used by the spinner. The title comes first because it
// supplies the round limit.
void RefreshCupsScreen() {
  int maximum = 0;
  RefreshTitle(&maximum);
  Spinner* spinner = g_ScreenLayer->FindSpinner(1);
  spinner->maximum = maximum;
  // Must happen before the calendar is queried. Leaving the first Coppa Europa phase at round 14
  // for the second sets the spinner to 6.
  if (spinner->value > maximum) spinner->value = maximum;
  if (KnockOut()) {
    RefreshKnockOut();
    return;
  }
  ShowLabel(kGroupLabel, true);
  // Restores the group and table buttons that a bracket had hidden. Showing them does not settle
  // whether they are enabled, which follows separately.
  for (int id = kFirstGroupButton; id <= kStandingsButton; ++id) ShowButton(id, true);
  // Super Lega has a single group phase, reached through the second phase button, so the first is
  // disabled for it.
  EnableButton(kPhaseOneButton, g_CupsCup == kCoppaEuropa);
  // Group D is offered in Super Lega and in the second Coppa Europa phase, but not in the first.
  EnableButton(kGroupDButton, !(g_CupsCup == kCoppaEuropa && g_CupsPhase == 1));
  if (g_CupsShowStandings)
    RefreshGroupStandings();
  else
    RefreshGroupCalendar();
}
