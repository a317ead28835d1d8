// Screen 201: the domestic calendars round by round, one team's season, and
// the brackets of the play-offs and the national cups.

#include <string>

#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsFixtures.h"
#include "info/InfoScreens.h"
#include "info/InfoWidgets.h"
#include "info/LeagueBracket.h"
#include "season/SeasonSql.h"
#include "setup/SetupGlobals.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/GuiContainer.h"

// Shows one of six domestic leagues in three views: the fixtures of a round, the season of one
// team, or the bracket of a play-off or national cup. BuildCalendarScreen creates the widgets,
// picks a starting competition and round, and calls RefreshCalendarScreen. The selection callbacks
// change the shared g_Calendar globals and call it again, so drawing takes its state from those
// globals and from the spinner, which holds the round. The round view also records which club
// stands behind each team button, and the team view depends on that table. Widgets are found by
// number, so creation order and the constants must agree.
int g_CalendarLeague = 1;
// 1 means Serie A1, 2 Serie A2 and 0 the national cup. The same number is used as the Girone value
// in the calendar queries.
int g_CalendarSeries = 1;
// Changed through SetBackground while the screen is in use, so that it stays in step with the
// loaded background picture.
bool g_CalendarBracketMode = false;
bool g_CalendarTeamMode = false;
// Club number matched against Casa and Fuori. It matters only while g_CalendarTeamMode is on, and
// is -1 until a team button is pressed.
int g_CalendarTeam = -1;
int g_CalendarPlane = 1;
// Club numbers by button value: home at 2 * row + 1, away at 2 * row + 2. Nine rows use 1 to 18,
// and index 0 stays unused.
int g_CalendarRowTeams[19] = {};

namespace {

// Buttons.
constexpr int kCompetitionButtons = 18;
// The button numbers match the order in which BuildWidgets adds the buttons: 18 competitions, two
// view buttons, 18 team buttons, four arrows. A button inserted in between means renumbering those
// after it.
constexpr int kButtonRoundGrid = 19;
constexpr int kButtonPlayoff = 20;
constexpr int kFirstTeamButton = 21;
constexpr int kScrollUp = 39;
constexpr int kScrollDown = 40;
constexpr int kScrollLeft = 41;
constexpr int kScrollRight = 42;
// Labels.
constexpr int kTitleLabel = 1;
// Nine rows of four labels (home name, away name, home points, away points) take 2 to 37, which
// leaves 38 for the date.
constexpr int kFirstFixtureLabel = 2;
constexpr int kDateLabel = 38;
constexpr int kNoCalendarLabel = 39;
constexpr int kFixtureRows = 9;
// Planes.
constexpr int kItalianPlane = 1;
constexpr int kOtherPlane = 2;

constexpr char kBackground[] = "Graphics/Sfondi/Sf201.rvk";
constexpr char kBracketBackground[] = "Graphics/Sfondi/Sf201b.rvk";
constexpr char kNoDate[] = "Data non disponibile";
constexpr char kCalendarColumns[] = "Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, Situazione";

const char* const kNations[] = {"Campionato italiano - ", "Campionato spagnolo - ", "Campionato greco - ",
                                "Campionato turco - ",    "Campionato tedesco - ",  "Campionato francese - "};
const char* const kCupNames[] = {"Coppa Italia",     "Coppa di Spagna",   "Coppa di Grecia",
                                 "Coppa di Turchia", "Coppa di Germania", "Coppa di Francia"};
const char* const kNationAdjectives[] = {"italiano", "spagnolo", "greco", "turco", "tedesco", "francese"};

struct CompetitionButtonPlace {
  int x, y;
};
// Per nation: the A1 button; A2 sits 41 px to its right, the cup 1 px right and 30 px below.
constexpr CompetitionButtonPlace kNationButtons[] = {{183, 480}, {268, 500}, {353, 520},
                                                     {443, 520}, {528, 500}, {613, 480}};

ScrollPlane* Plane(int id) { return g_ScreenLayer->FindScrollPlane(id); }

// Last round the spinner may reach. The A2 test comes first because 26 holds for A2 in all six
// leagues, while the A1 figure depends on the league.
int MaximumRound() {
  if (g_CalendarSeries == 2) return 26;
  switch (g_CalendarLeague) {
    case 1:
    case 2:
      return 34;
    case 6:
      return 30;
    default:
      return 26;
  }
}

std::string LongDate(double serial) {
  char text[32];
  DateToLongText(text, serial);
  return text;
}

// The date of the league round, or "Data non disponibile".
std::string RoundDate(int round) {
  ImpegniRow5 date;
  date.Open(SeasonSql(
      "SELECT Giornata, Data, Competizione, Fase, Girone FROM Impegni WHERE Girone = %d AND Fase = 1 "
      "AND Giornata > 0 AND Competizione = %d AND Giornata = %d",
      g_CalendarSeries, g_CalendarLeague, round));
  return date.Eof() ? kNoDate : LongDate(date.Data);
}

// Switches the whole round view at once, including rows that may have no fixture. After showing
// it, RefreshRoundGrid must hide the team buttons of the empty rows again.
void ShowFixtureWidgets(bool shown) {
  for (int id = kFirstFixtureLabel; id < kDateLabel; ++id) ShowLabel(id, shown);
  for (int id = kFirstTeamButton; id < kScrollUp; ++id) ShowButton(id, shown);
  g_ScreenLayer->FindSpinner(1)->visible = shown;
  ShowLabel(kDateLabel, shown);
}

// Run on each refresh before clubs are marked, otherwise markers from the previous round or view
// would stay on screen.
void HideMarkers() {
  IconStrip* markers = g_ScreenLayer->FindIconStrip(1);
  for (int k = 0; k < markers->iconCount; ++k) markers->iconVisible[k] = false;
}

// Takes the number of the plane to show. 0 matches neither, so it hides both planes and the four
// arrows with them.
void ShowPlanes(int shownPlane) {
  Plane(kItalianPlane)->visible = shownPlane == kItalianPlane;
  Plane(kOtherPlane)->visible = shownPlane == kOtherPlane;
  for (int id = kScrollUp; id <= kScrollRight; ++id) ShowButton(id, shownPlane != 0);
}

void RefreshTitle() {
  std::string title = kNations[g_CalendarLeague - 1];
  if (g_CalendarSeries == 0) {
    title += "Coppa Nazionale";
  } else {
    title += g_CalendarSeries == 1 ? "Serie A1 - " : "Serie A2 - ";
    title += g_CalendarBracketMode ? "Play Off" : "stag. regolare";
  }
  SetLabel(kTitleLabel, title);
  // The flag picture has one frame per league, so the league number 1 to 6 serves directly as the
  // frame.
  g_ScreenLayer->FindImage(1)->frame = g_CalendarLeague;
}

// Draws the round chosen in the spinner. It first asks for round 1 alone, to tell a competition
// without a calendar from a round that merely has no rows.
void RefreshRoundGrid() {
  g_ScreenLayer->FindGrid(1)->visible = false;
  ShowPlanes(0);
  const std::string table = CalendarTable(g_CalendarLeague);
  CalRow9 games;
  games.Open(SeasonSql("SELECT %s FROM %s WHERE Girone = %d AND Fase = 1 AND Ngiornata = 1 ORDER BY Casa",
                       kCalendarColumns, table.c_str(), g_CalendarSeries));
  HideMarkers();
  if (games.Eof()) {
    ShowFixtureWidgets(false);
    // Without a calendar the play-off button is disabled too, and the notice replaces the
    // fixtures.
    EnableButton(kButtonPlayoff, false);
    ShowLabel(kNoCalendarLabel, true);
    return;
  }
  ShowFixtureWidgets(true);
  EnableButton(kButtonPlayoff, true);
  ShowLabel(kNoCalendarLabel, false);
  const int round = g_ScreenLayer->FindSpinner(1)->value;
  // The same record object is opened again, now for the chosen round. Ordering by Casa keeps the
  // rows in the same order on each refresh.
  games.Open(SeasonSql("SELECT %s FROM %s WHERE Girone = %d AND Fase = 1 AND Ngiornata = %d ORDER BY Casa",
                       kCalendarColumns, table.c_str(), g_CalendarSeries, round));
  SetLabel(kDateLabel, RoundDate(round));
  IconStrip* markers = g_ScreenLayer->FindIconStrip(1);
  int row = 0;
  for (; !games.Eof() && row < kFixtureRows; games.MoveNext(), ++row) {
    // Row 2, for example, starts at label 2 + 4 * 2 = 10 and uses 10 to 13.
    const int first = kFirstFixtureLabel + 4 * row;
    SetLabel(first, ClubName(games.Casa));
    SetLabel(first + 1, ClubName(games.Fuori));
    // Home points above zero mark a game as played. The away points below are tested on the home
    // points as well, so both show a score or both show dashes.
    SetLabel(first + 2, games.PtCasa > 0 ? std::to_string(games.PtCasa) : "---");
    SetLabel(first + 3, games.PtCasa > 0 ? std::to_string(games.PtFuori) : "---");
    ShowButton(kFirstTeamButton + 2 * row, true);
    ShowButton(kFirstTeamButton + 2 * row + 1, true);
    // Must follow the same numbering as the button values set in BuildWidgets. For row 2 these are
    // 5 and 6.
    g_CalendarRowTeams[2 * row + 1] = games.Casa;
    g_CalendarRowTeams[2 * row + 2] = games.Fuori;
    ShowManagerMarkers(markers, games.Casa, 420, 229 + 20 * row);
    ShowManagerMarkers(markers, games.Fuori, 620, 229 + 20 * row);
  }
  // Rows left over in a shorter round are blanked, and their buttons hidden, so the club numbers
  // still stored for them cannot be picked.
  for (; row < kFixtureRows; ++row) {
    for (int i = 0; i < 4; ++i) SetLabel(kFirstFixtureLabel + 4 * row + i, "");
    ShowButton(kFirstTeamButton + 2 * row, false);
    ShowButton(kFirstTeamButton + 2 * row + 1, false);
  }
}

// Describes the current bracket for WalkBracket and FillBracketLabels: which rows to read, which
// phase is the final, how a winner is found and which plane labels receive the text.
BracketLayout CalendarBracketLayout() {
  BracketLayout layout;
  const bool italianPlayoff = g_CalendarLeague == 1 && g_CalendarSeries == 1;
  layout.girone = g_CalendarSeries;
  if (g_CalendarSeries == 0) {
    // Cup calendars follow the six league calendars in the numbering, so league 1 has its cup at 7
    // and league 6 at 12.
    layout.calendar = CalendarTable(g_CalendarLeague + 6);
    layout.rowsWhere = "Girone = 0 AND Situazione<>0";
    layout.swapFromPhase = 2;
    layout.finalPhase = 3;
    layout.winnerRule = BracketWinnerMorePoints;
  } else {
    layout.calendar = CalendarTable(g_CalendarLeague);
    layout.rowsWhere = SeasonSql("Girone = %d AND Fase > 1", g_CalendarSeries);
    layout.swapFromPhase = 3;
    // Italian A1 has one more knock-out round than the others: phases 2 to 5 instead of 2 to 4.
    layout.finalPhase = italianPlayoff ? 5 : 4;
    layout.winnerRule = BracketWinnerThreeWins;
  }
  layout.teamLabel = 0;
  // Indexes into the plane's labels, counted from 0. The Italian plane has 8 + 8 + 4 + 2 = 22 team
  // labels, so the winner is 22 and the 11 results run from 23 to 33. The other has 14, then the
  // winner at 14 and seven results from 15 to 21.
  layout.winnerLabel = italianPlayoff ? 22 : 14;
  layout.resultLabel = italianPlayoff ? 23 : 15;
  layout.lastResultLabel = italianPlayoff ? 33 : 21;
  return layout;
}

// Draws a play-off or cup bracket onto its scroll plane. The plane number is stored globally
// because ScrollBracketPlane later needs to know which one to move.
void RefreshBracket() {
  g_CalendarPlane = g_CalendarLeague == 1 && g_CalendarSeries == 1 ? kItalianPlane : kOtherPlane;
  g_ScreenLayer->FindGrid(1)->visible = false;
  ShowFixtureWidgets(false);
  ShowLabel(kNoCalendarLabel, false);
  EnableButton(kButtonPlayoff, false);
  ShowPlanes(g_CalendarPlane);
  HideMarkers();
  ScrollPlane* plane = Plane(g_CalendarPlane);
  // Cups and the smaller play-offs share this plane, so the cup logo must be switched on or off
  // each time. The Italian plane has no icon strip to ask for.
  if (g_CalendarPlane == kOtherPlane) plane->IconStripAt(0)->iconVisible[0] = g_CalendarSeries == 0;
  // The picture is reset before the labels are filled and rendered afterwards, so text from the
  // previous bracket does not remain under the new one.
  plane->ResetPicture();
  const BracketLayout layout = CalendarBracketLayout();
  // The lookup returns null for an index past the plane's last label. The final null is the flag
  // strip, which domestic brackets do not use.
  FillBracketLabels(
      layout, WalkBracket(layout),
      [plane](int i) { return i < plane->LabelCount() ? plane->LabelAt(i) : nullptr; }, nullptr);
  plane->Render();
}

// Sets the mode flag and the picture together, and returns early when nothing changes so that the
// file is not loaded again.
void SetBackground(bool bracket) {
  if (g_CalendarBracketMode == bracket) return;
  g_CalendarBracketMode = bracket;
  g_Background->ReloadFile(bracket ? kBracketBackground : kBackground);
}

// Decodes a button value from 1 to 18. Value 5 gives series 5 % 3 = 2 and league 4 / 3 + 1 = 2,
// the Spanish A2; value 6 gives series 0 in the same league, its cup.
void SelectCalendarCompetition(int value) {
  g_CalendarSeries = value % 3;
  g_CalendarLeague = (value - 1) / 3 + 1;
  SetBackground(g_CalendarSeries == 0);
  // A cup has no round view, so its selection disables the button that leads there.
  EnableButton(kButtonRoundGrid, !g_CalendarBracketMode);
  g_CalendarTeamMode = false;
  RefreshCalendarScreen();
}

// Value 1 returns to the round view and also leaves the team view. Value 2 does not touch the team
// flag; RefreshCalendarScreen disables that button while a team's season is shown.
void SwitchCalendarView(int value) {
  if (value == 1) {
    SetBackground(false);
    g_CalendarTeamMode = false;
  } else {
    SetBackground(true);
  }
  RefreshCalendarScreen();
}

// Relies on RefreshRoundGrid having filled the table for the rows now on screen.
void ShowTeamCalendar(int value) {
  g_CalendarTeamMode = true;
  g_CalendarTeam = g_CalendarRowTeams[value];
  RefreshCalendarScreen();
}

// Moves the spinner to the round of the selected row without redrawing, so the team's season stays
// up and the round appears on returning to the round view.
void PickCalendarRowRound() {
  Grid* grid = g_ScreenLayer->FindGrid(1);
  if (grid->selectedRow < 0) return;
  // The round of the row: a team plays every round once.
  const int round = grid->CellInt(grid->selectedRow, 1);
  // Column 1 holds text such as "7.". If no positive number can be read from it, the row position
  // is used, counting from 1.
  g_ScreenLayer->FindSpinner(1)->value = round > 0 ? round : grid->selectedRow + 1;
}

// Values 1 to 4 mean up, down, left and right, the order in which BuildWidgets creates the arrows.
void ScrollBracketPlane(int value) {
  ScrollPlane* plane = Plane(g_CalendarPlane);
  bool (ScrollPlane::*step)() = nullptr;
  int opposite = 0;
  switch (value) {
    case 1:
      step = &ScrollPlane::ScrollUp;
      opposite = kScrollDown;
      break;
    case 2:
      step = &ScrollPlane::ScrollDown;
      opposite = kScrollUp;
      break;
    case 3:
      step = &ScrollPlane::ScrollLeft;
      opposite = kScrollRight;
      break;
    default:
      step = &ScrollPlane::ScrollRight;
      opposite = kScrollLeft;
      break;
  }
  // Two steps per call for a quicker scroll. The second is skipped if the first fails, and a
  // failure of either counts as having reached the edge.
  const bool moved = (plane->*step)() && (plane->*step)();
  // The arrow's own number follows from its value: 3 gives 39 + 3 - 1 = 41, the left arrow. The
  // opposite arrow is enabled again in either case.
  if (!moved) EnableButton(kScrollUp + value - 1, false);
  EnableButton(opposite, true);
}

// Lists the chosen club's home and away games of the regular season in round order, up to the
// grid's row limit.
void FillTeamCalendarGrid() {
  Grid* grid = g_ScreenLayer->FindGrid(1);
  const std::string table = CalendarTable(g_CalendarLeague);
  CalRow9 games;
  games.Open(
      SeasonSql("SELECT Ngiornata, Casa ,Fuori, PtCasa, PtFuori, Girone, Fase, Griglia, Situazione FROM %s "
                "WHERE Girone = %d AND Fase = 1 AND (Casa = %d OR Fuori = %d) ORDER BY Ngiornata",
                table.c_str(), g_CalendarSeries, g_CalendarTeam, g_CalendarTeam));
  int row = 0;
  for (; !games.Eof() && row < kGridMaxRows; games.MoveNext(), ++row) {
    // The cells follow the six columns added in BuildWidgets. RoundDate runs a query of its own
    // for each row.
    const std::string cells[] = {RoundDate(games.Ngiornata),
                                 std::to_string(games.Ngiornata) + ".",
                                 ClubName(games.Casa),
                                 ClubName(games.Fuori),
                                 games.PtCasa > 0 ? std::to_string(games.PtCasa) : "---",
                                 games.PtCasa > 0 ? std::to_string(games.PtFuori) : "---"};
    // snprintf cuts text that is longer than a cell instead of writing past its end.
    for (int c = 0; c < 6; ++c) std::snprintf(grid->Cell(row, c), kGridCellSize, "%s", cells[c].c_str());
  }
  grid->rowCount = row;
  grid->Rewind();
}

// Gives each nation three consecutive values, 3n + 1 to 3n + 3, which SelectCalendarCompetition
// takes apart again. Germany, at n = 4, gets 13, 14 and 15.
void BuildCompetitionButtons() {
  const char* const files[] = {"Graphics/Btn/Btn_CampA1.rvk", "Graphics/Btn/Btn_CampA2.rvk",
                               "Graphics/Btn/Btn_CampCoppa.rvk"};
  ButtonTemplate* models[3];
  for (int k = 0; k < 3; ++k) models[k] = AddButtonTemplate(files[k], SelectCalendarCompetition);
  for (int n = 0; n < 6; ++n) {
    const CompetitionButtonPlace& at = kNationButtons[n];
    const std::string league =
        std::string("Visualizza il calendario della stagione regolare del campionato ") +
        kNationAdjectives[n] + " di serie A";
    const std::string cup = std::string("Visualizza il tabellone della ") + kCupNames[n];
    AddTemplateButton(models[0], 38, 30, 4, at.x, at.y, 3 * n + 1, (league + "1").c_str());
    AddTemplateButton(models[1], 38, 30, 4, at.x + 41, at.y, 3 * n + 2, (league + "2").c_str());
    AddTemplateButton(models[2], 80, 18, 4, at.x + 1, at.y + 30, 3 * n + 3, cup.c_str());
  }
}

// Creates both bracket planes, the Italian one first so that it matches plane number 1. Labels go
// in as teams by phase, then the winner, then the results, because CalendarBracketLayout addresses
// them by position.
void BuildPlanes() {
  auto* italian = new ScrollPlane;
  italian->Load(g_Screen, "Graphics/Sfondi/PlanePOITA.rvk", 194, 215, 549, 220);
  for (int i = 0; i < 8; ++i) italian->AddLabel(13, 40 + 50 * i, "Squadra Ottavi", g_FontArial8, 0, 0, false);
  for (int i = 0; i < 8; ++i)
    italian->AddLabel(133, 15 + 50 * i, "Squadra Quarti", g_FontArial8, 0, 0, false);
  for (int i = 0; i < 4; ++i) italian->AddLabel(253, 40 + 100 * i, "Squadra Semi", g_FontArial8, 0, 0, false);
  for (int i = 0; i < 2; ++i)
    italian->AddLabel(373, 90 + 200 * i, "Squadra Finale", g_FontArial8, 0, 0, false);
  italian->AddLabel(493, 190, "Vincente", g_FontArial8, 0, 0, false);
  // Results are listed by phase like the teams: four, four, two and the final. Each sits one
  // column to the right of the two teams that played.
  const int resultX[] = {133, 133, 133, 133, 253, 253, 253, 253, 373, 373, 493};
  const int resultY[] = {80, 180, 280, 380, 54, 154, 254, 354, 104, 304, 204};
  for (int i = 0; i < 11; ++i)
    italian->AddLabel(resultX[i], resultY[i], "100-100 100-100", g_FontArial8, 0, 120, true);
  italian->Render();
  italian->visible = false;
  g_ScreenLayer->AddScrollPlane(italian);

  auto* other = new ScrollPlane;
  other->Load(g_Screen, "Graphics/Sfondi/PlanePO.rvk", 194, 215, 549, 220);
  IconStrip* logo = other->AddIconStrip(g_Screen, "Graphics/loghi/Coppa_Naz.rvk", 52, 59, 1);
  logo->AddIcon(475, 130, 1, false);
  for (int i = 0; i < 8; ++i) other->AddLabel(23, 15 + 50 * i, "Squadra Quarti", g_FontArial8, 0, 0, false);
  for (int i = 0; i < 4; ++i) other->AddLabel(143, 40 + 100 * i, "Squadra Semi", g_FontArial8, 0, 0, false);
  for (int i = 0; i < 2; ++i) other->AddLabel(263, 90 + 200 * i, "Squadra Finale", g_FontArial8, 0, 0, false);
  other->AddLabel(383, 190, "Vincente", g_FontArial8, 0, 0, false);
  for (int i = 0; i < 4; ++i)
    other->AddLabel(143, 54 + 100 * i, "100-100 100-100", g_FontArial8, 0, 120, true);
  for (int i = 0; i < 2; ++i)
    other->AddLabel(263, 104 + 200 * i, "100-100 100-100", g_FontArial8, 0, 120, true);
  other->AddLabel(383, 204, "100-100 100-100", g_FontArial8, 0, 120, true);
  other->Render();
  other->visible = false;
  g_ScreenLayer->AddScrollPlane(other);
}

void BuildWidgets() {
  BuildCompetitionButtons();
  AddScreenButton("Graphics/Btn/Btn_Griglia.rvk", 29, 29, 4, 680, 149, 1, SwitchCalendarView,
                  "Visualizza il calendario completo della giornata");
  AddScreenButton("Graphics/Btn/Btn_Playoff.rvk", 29, 29, 4, 710, 149, 2, SwitchCalendarView,
                  "Visualizza la fase a play-off della competizione");
  ButtonTemplate* teamModel = AddButtonTemplate("Graphics/Btn/Btn_OverSquadra.rvk", ShowTeamCalendar);
  for (int r = 0; r < kFixtureRows; ++r) {
    AddTemplateButton(teamModel, 201, 21, 2, 237, 226 + 20 * r, 2 * r + 1,
                      "Visualizza il calendario della singola squadra");
    AddTemplateButton(teamModel, 201, 21, 2, 437, 226 + 20 * r, 2 * r + 2,
                      "Visualizza il calendario della singola squadra");
  }
  struct Arrow {
    const char* file;
    int x;
    const char* tooltip;
  };
  const Arrow arrows[] = {{"Graphics/Btn/Btn_ScrollUp.rvk", 620, "Scorri in su il tabellone"},
                          {"Graphics/Btn/Btn_ScrollDw.rvk", 650, "Scorri in gi\xF9 il tabellone"},
                          {"Graphics/Btn/Btn_ScrollSx.rvk", 680, "Scorri il tabellone a sinistra"},
                          {"Graphics/Btn/Btn_ScrollDx.rvk", 710, "Scorri il tabellone a destra"}};
  for (int i = 0; i < 4; ++i) {
    Button* arrow =
        AddScreenButton(arrows[i].file, 29, 29, 4, arrows[i].x, 182, i + 1, NoAction, arrows[i].tooltip);
    // The click action is NoAction; scrolling hangs on the held callback instead.
    arrow->onHeldValue = ScrollBracketPlane;
    arrow->visible = false;
  }

  AddScreenLabel(235, 150, "Campionato italiano - Serie A1 - stagione regolare", g_FontHead);
  for (int r = 0; r < kFixtureRows; ++r) {
    AddScreenLabel(245, 230 + 20 * r, "Squadra casa", g_FontGood);
    AddScreenLabel(445, 230 + 20 * r, "Squadra fuori", g_FontGood);
    AddScreenLabel(665, 230 + 20 * r, "PtC", g_FontGood, LabelAlignRight);
    AddScreenLabel(695, 230 + 20 * r, "PtF", g_FontGood, LabelAlignRight);
  }
  AddScreenLabel(698, 203, "Data Giornata", g_FontGood, LabelAlignRight);
  AddScreenLabel(340, 300, "Calendario non disponibile!", g_FontHead);

  // The image, spinner, marker strip and grid are each looked up elsewhere as number 1 of their
  // kind.
  auto* flag = new ImageWidget;
  flag->Load(g_Screen, "Graphics/GUI/ImgFlags.rvk", 190, 145, 44, 33, 6);
  g_ScreenLayer->AddImage(flag);

  auto* spinner = new Spinner;
  // The upper limit here is a starting value. RefreshCalendarScreen replaces it with that of the
  // selected competition.
  spinner->Load(g_Screen, "Graphics/GUI/SpinnerBlu.rvk", 340, 202, 65, 17, 17, 1, 34, 1, g_FontGood);
  spinner->callback = RefreshCalendarScreen;
  g_ScreenLayer->AddSpinner(spinner);

  AddManagerMarkers();

  auto* grid = new Grid;
  grid->Load(g_Screen, "Graphics/GUI/Grid_Blu.rvk", "Graphics/SfGrid/SfGrid201.rvk", 205, 207, 510, 200, 20,
             g_FontGood, g_FontArial8);
  grid->AddColumn(130, 0, "Data");
  grid->AddColumn(40, 1, "G.");
  grid->AddColumn(130, 0, "Squadra in casa");
  grid->AddColumn(130, 0, "Squadra in trasferta");
  grid->AddColumn(40, 1, "Pt.");
  grid->AddColumn(40, 1, "Pt.");
  grid->rowsReact = true;
  grid->rowCallback = PickCalendarRowRound;
  grid->selectedColour = GridColour{60, 0, 0};
  grid->Build(g_Screen);
  grid->visible = false;
  g_ScreenLayer->AddGrid(grid);

  BuildPlanes();
}

}  // namespace

// Widgets must exist before the state is set, since the starting round is written straight into
// the spinner. The first refresh comes last and draws everything from that state.
void BuildCalendarScreen() {
  BuildWidgets();
  // Opens on the manager's own league if there is a team and its league is one of the six.
  // Otherwise the Italian A1 is shown.
  const bool ownLeague = !CurrentUserHasNoTeam() && g_ManagerLeague[g_CurrentManager] >= 1 &&
                         g_ManagerLeague[g_CurrentManager] <= 6;
  g_CalendarLeague = ownLeague ? g_ManagerLeague[g_CurrentManager] : 1;
  g_CalendarSeries = ownLeague && g_ManagerGroup[g_CurrentManager] == 2 ? 2 : 1;
  g_CalendarBracketMode = false;
  g_CalendarTeamMode = false;
  g_CalendarTeam = -1;
  CalRow9 played;
  // Descending order puts the latest round with home points first, so the screen opens there, or
  // at round 1 before a game has been played.
  played.Open(
      SeasonSql("SELECT %s FROM %s WHERE Girone = %d AND Fase = 1 AND PtCasa>0 ORDER BY NGiornata DESC",
                kCalendarColumns, CalendarTable(g_CalendarLeague).c_str(), g_CalendarSeries));
  g_ScreenLayer->FindSpinner(1)->value = played.Eof() ? 1 : played.Ngiornata;
  g_CalendarPlane = kItalianPlane;
  RefreshCalendarScreen();
}

// Chooses the view from the globals. The team view is tested first and returns early, because it
// needs neither the spinner limit nor the bracket.
void RefreshCalendarScreen() {
  RefreshTitle();
  if (g_CalendarTeamMode) {
    g_ScreenLayer->FindGrid(1)->visible = true;
    ShowFixtureWidgets(false);
    ShowLabel(kNoCalendarLabel, false);
    ShowPlanes(0);
    HideMarkers();
    EnableButton(kButtonPlayoff, false);
    FillTeamCalendarGrid();
    return;
  }
  Spinner* spinner = g_ScreenLayer->FindSpinner(1);
  spinner->maximum = MaximumRound();
  // Clamped before the round is queried. Going from Italian A1 at round 34 to A2 lowers the
  // spinner to 26.
  if (spinner->value > spinner->maximum) spinner->value = spinner->maximum;
  // Series 0 goes to the bracket whatever the mode flag says, since a cup has no round view.
  if (!g_CalendarBracketMode && g_CalendarSeries != 0)
    RefreshRoundGrid();
  else
    RefreshBracket();
}
