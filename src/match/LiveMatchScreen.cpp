// Screen 1100: the live match. Both fives with their energy, the selected
// player's line, the commentary panel, the bench panel that slides up for a
// manager's substitutions, and the buttons of the match. Its first timer runs
// the engine, one game second per period.

#include <array>
#include <cstdio>

#include "db/DbConnection.h"
#include "match/LiveMatchEngine.h"
#include "match/LiveMatchState.h"
#include "match/LiveMatchView.h"
#include "match/MatchCommentary.h"
#include "match/MatchFixture.h"
#include "match/MatchScreenParts.h"
#include "match/MatchScreens.h"
#include "match/PlayerLineColumns.h"
#include "match/RecordLiveMatch.h"
#include "platform/KitScreen.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"
#include "shell/HeaderBar.h"
#include "shell/Layers.h"
#include "shell/ScreenDispatcher.h"
#include "shell/ScreenIds.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/ClickSound.h"
#include "shell/gui/Fonts.h"

// Builds the widgets of the live match on the screen layer and redraws them from the match state
// as timers and buttons fire. The match itself is held in globals, so coming back from the
// tactics, details, box score or report screen builds new widgets around a match already under
// way. One timer plays game seconds, the other slides the bench panel. No widget is given an id
// here: later lookups by id rest on the order of insertion, so the order of the build steps must
// be kept.
int g_BenchPanelY = kBenchPanelClosedY;
// Which picture Gioca / Pausa has loaded, so that ShowStandstill reloads it only on a change. A
// newly built button carries the "Pausa" picture, hence false here and at each build.
bool g_PauseButtonShowsPlay = false;
// 1 when the panel is down or going down, -1 when it is up or going up. StartBenchSlide flips it
// before the timer starts, so between slides it still tells where the panel rests.
int g_BenchPanelDir = 1;

namespace {

constexpr int kDefaultMatchSpeed = 80;
// The speed is the timer's period for one game second, so the slowest match has the largest value;
// a saved option above this falls back to the default.
constexpr int kSlowestMatchSpeed = 120;
constexpr int kBenchSlidePeriod = 10;
// The distance between the closed and the open position must be a whole number of these steps,
// because SlideBenchPanel stops only on an exact match.
constexpr int kBenchSlideStep = 19;
constexpr int kRowHeight = 18;
// Energy over this is the bar's value: an energy of 750 shows as 75 on bars loaded with the range
// 0 to 100.
constexpr int kEnergyScale = 10;
constexpr int kCommentaryPitch = 30;
constexpr int kButtonFrames = 4;
constexpr int kExitButtonFrames = 2;
// The button covers x 338 to 458; with both margins it answers from 293 to 508, which still stays
// between Statistiche, ending at 273, and Riassunto, starting at 528.
constexpr int kPauseHitLeft = 45, kPauseHitRight = 50;
constexpr const char* kPlayPicture = "Graphics/Btn/Partita_Gioca.rvk";
constexpr int kStopReasonY = 367;

struct ButtonSpec {
  const char* file;
  int width, height, frames;
  int x, y;
};

// Buttons 1 to 17, in insertion order.
constexpr ButtonSpec kButtons[] = {
    {"Graphics/Btn/Partita_CambiA.rvk", 100, 45, kButtonFrames, 0, 441},
    {"Graphics/Btn/Partita_TimeOutA.rvk", 105, 40, kButtonFrames, 0, 486},
    {"Graphics/Btn/Partita_TatticheA.rvk", 105, 40, kButtonFrames, 0, 526},
    {"Graphics/Btn/Partita_DettagliA.rvk", 105, 34, kButtonFrames, 0, 566},
    {"Graphics/Btn/Partita_DettagliB.rvk", 105, 34, kButtonFrames, 695, 566},
    {"Graphics/Btn/Partita_TatticheB.rvk", 105, 40, kButtonFrames, 695, 526},
    {"Graphics/Btn/Partita_TimeOutB.rvk", 105, 40, kButtonFrames, 695, 486},
    {"Graphics/Btn/Partita_CambiB.rvk", 100, 45, kButtonFrames, 700, 441},
    {"Graphics/Btn/Partita_Pausa.rvk", 120, 25, kButtonFrames, 338, 565},
    {"Graphics/Btn/Partita_Cambi.rvk", 82, 22, kButtonFrames, 563, 100},
    {"Graphics/Btn/Partita_Cambi.rvk", 82, 22, kButtonFrames, 563, 100},
    {"Graphics/Btn/Partita_Statistiche.rvk", 140, 25, kButtonFrames, 133, 565},
    {"Graphics/Btn/Partita_Riassunto.rvk", 140, 25, kButtonFrames, 528, 565},
    {"Graphics/Btn/Partita_esci.rvk", 160, 25, kExitButtonFrames, 327, 565},
    {"Graphics/Btn/Btn_ScrollUp.rvk", 29, 29, kButtonFrames, 634, 393},
    {"Graphics/Btn/Btn_ScrollDw.rvk", 29, 29, kButtonFrames, 634, 514},
    {"Graphics/Btn/Partita_CambiOk.rvk", 82, 22, kButtonFrames, 463, 100},
};

struct Column {
  int x, alignment;
};
// The player lines of the selected player and of the bench: the flag sits
// between the number and the surname, the energy bar after the last column.
constexpr std::array<Column, kPlayerLineColumnCount> PlayerLineColumns() {
  std::array<Column, kPlayerLineColumnCount> columns{};
  for (int c = 0; c < kPlayerLineColumnCount; ++c)
    columns[c] = {kPlayerLineColumnX[c], c == 0   ? LabelAlignRight
                                         : c == 1 ? LabelAlignLeft
                                                  : LabelAlignCentre};
  return columns;
}
constexpr std::array<Column, kPlayerLineColumnCount> kPlayerLineColumns = PlayerLineColumns();
constexpr Column kOnCourtColumns[] = {
    {15, LabelAlignRight},  {45, LabelAlignLeft},    {165, LabelAlignCentre},
    {210, LabelAlignRight}, {237, LabelAlignCentre},
};
GuiContainer* Layer() { return g_ScreenLayer; }

// Loads a button from its table entry and hands it to the layer; the pointer comes back only so
// that the caller can set its callbacks and state.
Button* AddButton(const ButtonSpec& b) {
  auto* button = new Button;
  button->Load(g_Screen, b.file, b.width, b.height, b.frames, b.frames, 0);
  button->Move(b.x, b.y);
  Layer()->AddButton(button);
  return button;
}

Label* AddLabel(int x, int y, const char* text, const BitmapFont* font, int alignment = LabelAlignLeft) {
  auto* label = new Label;
  label->Init(x, y, text, font);
  label->SetAlignment(alignment);
  Layer()->AddLabel(label);
  return label;
}

template <typename Columns>
ListBox* AddList(const char* image, int x, int y, int width, const Columns& columns) {
  auto* list = new ListBox;
  list->Load(g_Screen, image, x, y, width, kRowHeight, g_FontGood);
  for (const Column& c : columns) list->AddColumn(c.x, c.alignment);
  Layer()->AddListBox(list);
  return list;
}

// Start is not called here: the match timer waits for Gioca, the bench timer for StartBenchSlide.
IntervalTimer* AddTimer(int period, WidgetCallback callback) {
  auto* timer = new IntervalTimer;
  timer->period = period;
  timer->callback = callback;
  Layer()->AddTimer(timer);
  return timer;
}

void Show(Button* b, bool shown) {
  if (b != nullptr) b->visible = shown;
}

// Gives null without a layer. Code that runs right after the build uses the result directly, while
// ToggleMatchPause tests it first.
Button* FindButton(int id) { return Layer() ? Layer()->FindButton(id) : nullptr; }

void BuildLabels() {
  AddLabel(90, 155, g_MatchTeamNames[0], g_FontHead);
  AddLabel(480, 155, g_MatchTeamNames[1], g_FontHead);
  if (g_HeaderLayer != nullptr) {
    if (Label* home = g_HeaderLayer->FindLabel(HeaderLabelHomeTeam)) home->text = g_MatchTeamNames[0];
    if (Label* away = g_HeaderLayer->FindLabel(HeaderLabelAwayTeam)) away->text = g_MatchTeamNames[1];
  }
  for (int t = 0; t < kMatchTeams; ++t) {
    char coach[140];
    std::snprintf(coach, sizeof coach, "%s %s", g_MatchCoachFirstNames[t], g_MatchCoachSurnames[t]);
    AddLabel(t == 0 ? 90 : 480, 175, coach, g_FontGood);
  }
  // All the times go in before all the texts, so their ids form one unbroken run, which
  // ShowCommentary walks in a single loop from the first time to the last text.
  for (int j = 0; j < kLiveCommentaryLines; ++j)
    AddLabel(196, 398 + kCommentaryPitch * j, "88:88", g_FontLed, LabelAlignRight);
  for (int j = 0; j < kLiveCommentaryLines; ++j)
    AddLabel(228, 398 + kCommentaryPitch * j, "Commento del match", g_FontHead);
}

void BuildStrips() {
  auto* teamFlags = new IconStrip;
  teamFlags->Load(g_Screen, "Graphics/GUI/ImgFlagsUE.rvk", 44, 33, 65);
  teamFlags->AddIcon(40, 153, g_MatchTeamFlag[0], true);
  teamFlags->AddIcon(430, 153, g_MatchTeamFlag[1], true);
  Layer()->AddIconStrip(teamFlags);
  auto* nations = new IconStrip;
  nations->Load(g_Screen, "Graphics/loghi/Nazioni.rvk", 20, 13, 65);
  // Icons 0 to 4 are the home five's flags and 5 to 9 the away five's; the one added after the
  // loop, icon 10, belongs to the selected player's line.
  for (int t = 0; t < kMatchTeams; ++t)
    for (int k = 0; k < kOnCourt; ++k) nations->AddIcon(t == 0 ? 63 : 453, 212 + kRowHeight * k, 1, true);
  nations->AddIcon(180, 348, 1, true);
  Layer()->AddIconStrip(nations);
  auto* events = new IconStrip;
  events->Load(g_Screen, "Graphics/Loghi/PartitaEventi.rvk", 20, 20, 21);
  for (int j = 0; j < kLiveCommentaryLines; ++j) events->AddIcon(202, 397 + kCommentaryPitch * j, 1, false);
  Layer()->AddIconStrip(events);
}

// The home list must go in directly before the away list: other methods reach a side's list as
// LiveListHomeCourt + team, and the opponent's as LiveListHomeCourt + 1 - team.
void BuildCourtListsAndBars() {
  ListBox* home = AddList("Graphics/GUI/BaseList330.rvk", 40, 210, 330, kOnCourtColumns);
  // Matches the ShowSelectedPlayer(0, 0) that ends the build, so the marked row and the player
  // line agree from the first frame.
  home->selectedRow = 0;
  home->selectCallback = SelectOnCourtTeam0;
  ListBox* away = AddList("Graphics/GUI/BaseList330.rvk", 430, 210, 330, kOnCourtColumns);
  away->selectCallback = SelectOnCourtTeam1;
  for (int t = 0; t < kMatchTeams; ++t) {
    auto* bars = new ValueBars;
    bars->Load(g_Screen, "Graphics/GUI/Progress2.rvk", 50, 13, 0, 100);
    for (int k = 0; k < kOnCourt; ++k) bars->AddBar(t == 0 ? 310 : 700, 212 + kRowHeight * k, true, 0);
    // The away strip carries a sixth bar, index 5, on the selected player's line, whichever side
    // he plays for.
    if (t == 1) bars->AddBar(592, 348, true, 0);
    Layer()->AddValueBars(bars);
  }
  auto* bench = new ValueBars;
  bench->Load(g_Screen, "Graphics/GUI/Progress2.rvk", 50, 13, 0, 100);
  for (int k = 0; k < kOnCourt; ++k) bench->AddBar(592, 704 + kRowHeight * k, true, 0);
  bench->visible = false;
  Layer()->AddValueBars(bench);
}

void SetButtonState(Button* b, bool visible, bool enabled) {
  b->visible = visible;
  b->enabled = enabled;
}

void BuildButtons() {
  const bool over = LiveMatchOver();
  // The ids double as positions in kButtons, counted from 1: id 9, the pause button, takes entry
  // 8. A new button in the middle of the table would shift those after it.
  for (int id = LiveButtonHomeSubs; id <= LiveButtonPause; ++id) AddButton(kButtons[id - 1]);
  // The side buttons of a team the computer plays stay disabled.
  const int teamButtons[kMatchTeams][4] = {
      {LiveButtonHomeSubs, LiveButtonHomeTimeout, LiveButtonHomeTactics, LiveButtonHomeDetails},
      {LiveButtonAwaySubs, LiveButtonAwayTimeout, LiveButtonAwayTactics, LiveButtonAwayDetails}};
  for (int t = 0; t < kMatchTeams; ++t) {
    for (int id : teamButtons[t]) FindButton(id)->enabled = IsManagerTeam(t);
    // Narrows what the loop above gave the timeout button: it also needs play under way and a
    // timeout left. LiveMatchTick sets it again in each second it plays.
    FindButton(teamButtons[t][1])->enabled = IsManagerTeam(t) && !g_MatchPaused && g_TimeoutsLeft[t] > 0;
  }
  FindButton(LiveButtonHomeSubs)->onLeftClick = OpenBenchTeam0;
  FindButton(LiveButtonAwaySubs)->onLeftClick = OpenBenchTeam1;
  FindButton(LiveButtonHomeTimeout)->onLeftClick = RequestTimeoutTeam0;
  FindButton(LiveButtonAwayTimeout)->onLeftClick = RequestTimeoutTeam1;
  // The tactics and details screens of both sides share one global for the team, so each handler
  // sets it before asking for the screen.
  FindButton(LiveButtonHomeTactics)->onLeftClick = [] {
    g_MatchTacticsTeam = 0;
    g_RequestedScreen = ScreenMatchTactics;
  };
  FindButton(LiveButtonAwayTactics)->onLeftClick = [] {
    g_MatchTacticsTeam = 1;
    g_RequestedScreen = ScreenMatchTactics;
  };
  FindButton(LiveButtonHomeDetails)->onLeftClick = [] {
    g_MatchTacticsTeam = 0;
    g_RequestedScreen = ScreenMatchSchemeStats;
  };
  FindButton(LiveButtonAwayDetails)->onLeftClick = [] {
    g_MatchTacticsTeam = 1;
    g_RequestedScreen = ScreenMatchSchemeStats;
  };
  Button* pause = FindButton(LiveButtonPause);
  pause->onLeftClick = ToggleMatchPause;
  pause->SetHitMargins(kPauseHitLeft, kPauseHitRight, 0, 0);
  // Pausa at x 338 and Esci at x 327 lie over each other at y 565, so exactly one of them is shown
  // and enabled at the build, chosen by whether the match is over.
  SetButtonState(pause, !over, !over);
}

void BuildPanelButtons() {
  const bool over = LiveMatchOver();
  for (int id = LiveButtonHomeSubstitute; id <= LiveButtonScrollDown; ++id) AddButton(kButtons[id - 1]);
  Button* homeChange = FindButton(LiveButtonHomeSubstitute);
  // The value is the team that SubstituteFromBench gets on a click, so both change buttons can
  // share one handler.
  homeChange->userValue = 0;
  homeChange->onLeftClickValue = SubstituteFromBench;
  homeChange->visible = false;
  Button* awayChange = FindButton(LiveButtonAwaySubstitute);
  awayChange->userValue = 1;
  awayChange->onLeftClickValue = SubstituteFromBench;
  awayChange->visible = false;
  FindButton(LiveButtonBoxScore)->onLeftClick = [] { g_RequestedScreen = ScreenMatchBoxScore; };
  FindButton(LiveButtonReport)->onLeftClick = [] { g_RequestedScreen = ScreenMatchReport; };
  Button* exit = FindButton(LiveButtonExit);
  exit->onLeftClick = LeaveLiveMatch;
  SetButtonState(exit, over, over);
  Button* up = FindButton(LiveButtonScrollUp);
  up->userValue = 1;
  // The scroll buttons act while held, not once per click; the value tells ScrollCommentary the
  // direction, 1 for up and 2 for down.
  up->onHeldValue = ScrollCommentary;
  Button* down = FindButton(LiveButtonScrollDown);
  down->userValue = 2;
  down->onHeldValue = ScrollCommentary;
  Button* ok = AddButton(kButtons[LiveButtonCloseBench - 1]);
  ok->onLeftClick = CloseBenchPanel;
  ok->visible = false;
}

// Everything of the panel is laid out at its closed position, and the title and flags stay hidden
// until OpenBench swaps them with the commentary.
void BuildBenchPanel() {
  auto* panel = new ImageWidget;
  panel->Load(g_Screen, "Graphics/Sfondi/BasePanchina.rvk", 126, kBenchPanelClosedY, 548, 228, 1);
  Layer()->AddImage(panel);
  AddLabel(396, kBenchPanelClosedY + 28, "Squadra Panchina", g_FontHead, LabelAlignCentre)->visible = false;
  auto* flags = new IconStrip;
  flags->Load(g_Screen, "Graphics/loghi/Nazioni.rvk", 20, 13, 65);
  for (int k = 0; k < kOnCourt; ++k) flags->AddIcon(180, 704 + kRowHeight * k, 1, true);
  flags->visible = false;
  Layer()->AddIconStrip(flags);
}

// The commentary panel and the buttons under it, or the bench panel's.
void ShowCommentary(bool shown) {
  GuiContainer* layer = Layer();
  for (int id = LiveLabelFirstTime; id < LiveLabelFirstText + kLiveCommentaryLines; ++id)
    layer->FindLabel(id)->visible = shown;
  layer->FindIconStrip(LiveStripEvents)->visible = shown;
  layer->FindListBox(LiveListBench)->visible = !shown;
  layer->FindLabel(LiveLabelBenchTitle)->visible = !shown;
  layer->FindIconStrip(LiveStripBenchNations)->visible = !shown;
  layer->FindValueBars(LiveBarsBenchEnergy)->visible = !shown;
  // Gioca / Pausa stays beside the panel's buttons, its hit area kept off
  // their Chiudi while the panel is up.
  Button* pause = FindButton(LiveButtonPause);
  // Chiudi starts at x 463, inside the 508 that the right margin would reach, so the margin drops
  // to 0 and the button ends at its own edge, 458.
  pause->SetHitMargins(kPauseHitLeft, shown ? kPauseHitRight : 0, 0, 0);
  for (int id : {LiveButtonBoxScore, LiveButtonReport, LiveButtonScrollUp, LiveButtonScrollDown})
    Show(FindButton(id), shown);
  // Hiding the commentary does not bring up the panel's buttons here, because which of the two
  // change buttons to show depends on the team, and OpenBench knows it.
  if (shown) {
    for (int id : {LiveButtonHomeSubstitute, LiveButtonAwaySubstitute, LiveButtonCloseBench})
      Show(FindButton(id), false);
  }
}

// One call serves both ways, since it reverses the last direction. Called in mid-slide, as
// CloseBenchPanel may do, it turns the panel round where it is; the position stays on whole steps
// and still meets its end exactly.
void StartBenchSlide() {
  g_BenchPanelDir = -g_BenchPanelDir;
  if (g_SoundEffectsOn) GetClickSoundSet()->PlaySlide();
  Layer()->FindTimer(LiveTimerBenchSlide)->Start();
}

void OpenBench(int team) {
  GuiContainer* layer = Layer();
  // A press during a slide is dropped; otherwise StartBenchSlide would reverse the panel halfway
  // and its lines would change while moving.
  if (layer->FindTimer(LiveTimerBenchSlide)->running) return;
  // A visible commentary means that the panel is down. With the panel already up this block is
  // skipped, and the slide below sends it down again.
  if (layer->FindLabel(LiveLabelFirstTime)->visible) {
    ShowCommentary(false);
    Show(FindButton(team == 0 ? LiveButtonHomeSubstitute : LiveButtonAwaySubstitute), true);
    Show(FindButton(LiveButtonCloseBench), true);
  }
  FillBenchPanel(team);
  StartBenchSlide();
}

// Each widget is placed from y itself, not moved by the step, so the parts cannot drift apart. The
// two change buttons share one place because only one of them is shown at a time.
void MovePanelWidgets(int y) {
  GuiContainer* layer = Layer();
  layer->FindImage(LiveImageBenchPanel)->Move(126, y);
  layer->FindListBox(LiveListBench)->Move(155, y + 78);
  layer->FindLabel(LiveLabelBenchTitle)->Move(396, y + 30);
  FindButton(LiveButtonHomeSubstitute)->Move(563, y + 178);
  FindButton(LiveButtonAwaySubstitute)->Move(563, y + 178);
  FindButton(LiveButtonCloseBench)->Move(463, y + 178);
  IconStrip* flags = layer->FindIconStrip(LiveStripBenchNations);
  ValueBars* bars = layer->FindValueBars(LiveBarsBenchEnergy);
  for (int k = 0; k < kOnCourt; ++k) {
    flags->SetIconPosition(k, 180, y + 80 + kRowHeight * k);
    bars->SetBarPosition(k, 592, y + 80 + kRowHeight * k);
  }
}

void ClearListSelection(int id) {
  if (ListBox* list = Layer()->FindListBox(id)) list->selectedRow = -1;
}

// The bench entry holds a player who may come on: not sent off, not hurt.
bool CanComeOn(int team, int entry) {
  // A negative row is an empty bench entry and must be ruled out before it is used as an index
  // into the ratings.
  const int row = g_Bench[team][entry];
  return row >= 0 && g_MatchRatings[team][row][RatingAvailable] == 1;
}

// The bench's selection offers only a player who may come on, so that Cambia
// makes the change: the one chosen while he may, else the first who may,
// else nobody.
void OfferBenchPlayer(int team, ListBox* list) {
  // The row chosen for one team carries over when the panel is filled for the other, so it is
  // tested against the bench of the team now shown.
  const int chosen = list->selectedRow;
  if (chosen >= 0 && chosen < kOnCourt && CanComeOn(team, chosen)) return;
  list->selectedRow = -1;
  // The loop ends as soon as a row is set: with entry 0 hurt, entry 1 empty and entry 2 available,
  // row 2 is selected.
  for (int b = 0; b < kOnCourt && list->selectedRow < 0; ++b)
    if (CanComeOn(team, b)) list->selectedRow = b;
}

// The bench panel is up, or on its way up.
bool BenchPanelUp() { return g_BenchPanelDir < 0; }

// Play cannot go on while a manager's side has on court a player who may
// play no more: the reason line says who must leave and why, so a press only
// selects his line and brings up (or refills) the bench panel for the change.
// False when nobody waits.
bool CallForSubstitution() {
  // The home side is looked at first. If both sides have a man waiting, the away side's turn comes
  // at the next press, once the home change is made.
  for (int team = 0; team < kMatchTeams; ++team) {
    const int slot = IsManagerTeam(team) ? WaitingSlot(team) : -1;
    if (slot < 0) continue;
    ClearListSelection(LiveListHomeCourt + 1 - team);
    Layer()->FindListBox(LiveListHomeCourt + team)->selectedRow = slot;
    ShowSelectedPlayer(team, slot);
    // A panel that is up is refilled in place, as OpenBench would reverse it and send it down. It
    // may have been open for the other team, so both change buttons are set.
    if (BenchPanelUp()) {
      FillBenchPanel(team);
      Show(FindButton(LiveButtonHomeSubstitute), team == 0);
      Show(FindButton(LiveButtonAwaySubstitute), team == 1);
    } else {
      // While the panel is still sliding down, OpenBench does nothing; the true returned below
      // keeps play stopped all the same, and another press opens it.
      OpenBench(team);
    }
    return true;
  }
  return false;
}

// The header bar's score, clock, time outs and fouls, and the defences.
void ShowScoreboard() {
  ShowScore();
  ShowClock(g_MatchClock);
  ShowTimeoutsLeft();
  ShowTeamFouls();
  // Mode 1 only shows the names. Mode 0 would have the computer draw a new defence each time the
  // scoreboard is redrawn, also after a failed second.
  RefreshDefences(1);
}

// The reason line, and Gioca / Pausa's picture: "Gioca" while the match
// stands still, "Pausa" while it runs.
void ShowStandstill() {
  const bool stopped = !MatchTimerRunning();
  // The reason can change while the match stays stopped, for instance after a substitution, so it
  // is set before the early return that guards the picture.
  Layer()->FindLabel(LiveLabelStopReason)->text = LiveStopReason();
  if (stopped == g_PauseButtonShowsPlay) return;
  g_PauseButtonShowsPlay = stopped;
  FindButton(LiveButtonPause)->ReloadImage(stopped ? kPlayPicture : kButtons[LiveButtonPause - 1].file);
}

}  // namespace

void RegisterMatchScreens() {
  RegisterScreenBuilder(ScreenLiveMatch, BuildLiveMatchScreen);
  RegisterScreenBuilder(ScreenMatchTactics, BuildMatchTacticsScreen);
  RegisterScreenBuilder(ScreenMatchSchemeStats, BuildMatchSchemeStatsScreen);
  RegisterScreenBuilder(ScreenMatchBoxScore, BuildMatchBoxScoreScreen);
  RegisterScreenBuilder(ScreenMatchReport, BuildMatchReportScreen);
}

void BuildLiveMatchScreen() {
  // The generator is seeded at each build, also on the way back from another screen, and before
  // the draws that the set-up and the defences below may take.
  GameSeedFromClock();
  // A match set up on a database closed since (a game loaded, a new career)
  // went with it: its play-by-play no longer reads, and the match starts afresh.
  if (!g_LiveMatchSetUp || !g_MatchLogRecord.IsOpen()) {
    try {
      DbTransaction setUp;  // the computer's line-up is chosen whole or not at all
      SetUpLiveMatch();
    } catch (const DbDiskFull&) {
      // The match has not started: the pre-match screen's Gioca starts it again.
      g_MatchResultReady = false;
      throw;
    }
    // Reached only when the set-up has gone through; after an exception the flag is not set here,
    // and the next build tries again.
    g_LiveMatchSetUp = true;
  }
  // The timer fires at most once a frame: a speed under a frame's 33 ms
  // plays one game second a frame.
  if (g_OptMatchSpeed == 0 || g_OptMatchSpeed > kSlowestMatchSpeed) g_OptMatchSpeed = kDefaultMatchSpeed;
  // The order of these steps fixes the ids. Lists go in as home, away, bench, selected player;
  // timers as match, then slide; energy bars as home, away, bench.
  BuildLabels();
  BuildStrips();
  BuildCourtListsAndBars();
  BuildButtons();
  AddTimer(g_OptMatchSpeed, PlayLiveSecond);
  ListBox* bench = AddList("Graphics/GUI/Baselist490Black.rvk", 155, 704, 490, kPlayerLineColumns);
  bench->visible = false;
  // The rows are made empty now because FillBenchPanel writes into the existing cells and needs
  // one row for each of its five entries.
  for (int k = 0; k < kOnCourt; ++k) bench->AddCell(-1, "");
  AddList("Graphics/GUI/Baselist490.rvk", 155, 346, 490, kPlayerLineColumns);
  BuildPanelButtons();
  AddTimer(kBenchSlidePeriod, SlideBenchPanel);
  BuildBenchPanel();
  AddLabel(160, 300, "Marcature a uomo", g_FontGood);
  AddLabel(550, 300, "Marcature a uomo", g_FontGood);
  AddLabel(400, kStopReasonY, "", g_FontHeadOrange, LabelAlignCentre);
  // The new widgets stand at the closed position, so both values go back to it, even if the screen
  // was last left with the panel up.
  g_BenchPanelDir = 1;
  g_BenchPanelY = kBenchPanelClosedY;
  g_PauseButtonShowsPlay = false;

  ShowScoreboard();
  // Mode 0 after the scoreboard's mode 1: here the computer does draw a defence, at each build of
  // the screen.
  RefreshDefences(0);
  DrainEnergy();
  RefreshOnCourtList(0);
  RefreshOnCourtList(1);
  ShowSelectedPlayer(0, 0);
  RefreshCommentaryPanel();
  ShowStandstill();
}

// A second whose write finds the disk full is undone and the match stands
// still where it stood: the screen shows it so, and the frame tells the
// player (message 7007); Gioca plays on once there is room.
void PlayLiveSecond() {
  try {
    PlayWholeSecond();
  } catch (const DbDiskFull&) {
    // The widgets may already show parts of the second that was undone, so all that a second can
    // change is drawn again from the state.
    ShowScoreboard();
    RefreshOnCourtList(0);
    RefreshOnCourtList(1);
    RefreshSelectedPlayer();
    RefreshCommentaryPanel();
    ShowStandstill();
    // Passed on after the redraw, so the call to ShowStandstill at the end is skipped; that is why
    // the handler makes its own.
    throw;
  }
  ShowStandstill();
}

void ToggleMatchPause() {
  if (!MatchTimerRunning()) {
    // Leaves the timer stopped while a manager's side has an unavailable man on court; without
    // this, LiveMatchTick would stop the match again at its next call.
    if (CallForSubstitution()) return;
    // The changes are made: the bench panel goes down as play resumes.
    if (BenchPanelUp()) StartBenchSlide();
    StartMatchTimer();
    // SubstituteFromBench only swaps rows, so the modifiers still belong to the five before the
    // changes; they are worked out once here, before the next second uses them.
    ComputeOnCourtModifiers();
    // Changes are made only while play stands still; the stops in the engine and the pause below
    // call EnableManagersSubstitutions.
    if (Button* b = FindButton(LiveButtonHomeSubs)) b->enabled = false;
    if (Button* b = FindButton(LiveButtonAwaySubs)) b->enabled = false;
  } else {
    StopMatchTimer();
    EnableManagersSubstitutions();
  }
  ShowStandstill();
}

void LeaveLiveMatch() {
  // Comes before the screen request: should it throw, no screen is asked for and the player stays
  // here.
  EndLiveMatch();
  g_RequestedScreen = ScreenPreMatch;
}

void OpenBenchTeam0() { OpenBench(0); }
void OpenBenchTeam1() { OpenBench(1); }

void CloseBenchPanel() { StartBenchSlide(); }

void SlideBenchPanel() {
  // Screen y grows downward, so direction -1 lifts the panel by 19 a call and 1 lowers it by 19.
  g_BenchPanelY += kBenchSlideStep * g_BenchPanelDir;
  MovePanelWidgets(g_BenchPanelY);
  if (g_BenchPanelY != kBenchPanelClosedY && g_BenchPanelY != kBenchPanelOpenY) return;
  Layer()->FindTimer(LiveTimerBenchSlide)->Stop();
  // The commentary comes back only when the panel is fully down, whereas OpenBench hides it before
  // the panel starts to rise.
  if (g_BenchPanelY == kBenchPanelClosedY) ShowCommentary(true);
}

void FillBenchPanel(int team) {
  GuiContainer* layer = Layer();
  ListBox* list = layer->FindListBox(LiveListBench);
  // Done first, so that the marked row is one who may come on before the lines are written; after
  // a change this also drops a man who left hurt or fouled out.
  OfferBenchPlayer(team, list);
  IconStrip* flags = layer->FindIconStrip(LiveStripBenchNations);
  ValueBars* bars = layer->FindValueBars(LiveBarsBenchEnergy);
  char title[80];
  std::snprintf(title, sizeof title, "Panchina %s", g_MatchTeamNames[team]);
  layer->FindLabel(LiveLabelBenchTitle)->text = title;
  for (int b = 0; b < kOnCourt; ++b) {
    const int row = g_Bench[team][b];
    // All cells are blanked before the test for an empty entry, so that nothing of the previous
    // team or player stays in a line without a player.
    for (char* cell : list->cells[b]) cell[0] = '\0';
    if (row < 0) {
      flags->iconVisible[b] = false;
      bars->values[b] = 0;
      continue;
    }
    const MatchRatingRow& r = g_MatchRatings[team][row];
    const MatchStatRow& s = g_MatchStats[team][row];
    // Serves formats with one number and with two: printf ignores arguments beyond those its
    // format uses, so the default c does no harm to "%i".
    auto cell = [&](int column, const char* format, int a, int c = 0) {
      std::snprintf(list->cells[b][column], kListBoxCellSize, format, a, c);
    };
    cell(0, "%i.", r[RatingNumero]);
    // Written apart from the others because the lambda takes only numbers. The returned string
    // lives to the end of this statement, long enough for the copy into the cell.
    std::snprintf(list->cells[b][1], kListBoxCellSize, "%s", PlayerLineName(team, row).c_str());
    cell(2, "%i", s[BoxPunti]);
    cell(3, "%i", s[BoxMin]);
    // Made, then attempted: three free throws scored out of four read "3-4".
    cell(4, "%i-%i", s[BoxTLF], s[BoxTLT]);
    cell(5, "%i-%i", s[BoxT2F], s[BoxT2T]);
    cell(6, "%i-%i", s[BoxT3F], s[BoxT3T]);
    const int columns[] = {BoxRD, BoxRO, BoxRec, BoxPer, BoxAss, BoxST, BoxFalliF};
    int c = 7;
    // The seven entries fill columns 7 to 13, in the order of the array.
    for (int column : columns) cell(c++, "%i", s[column]);
    flags->iconFrame[b] = r[RatingNazione];
    flags->iconVisible[b] = true;
    bars->values[b] = s[kStatEnergy] / kEnergyScale;
  }
}

void SubstituteFromBench(int team) {
  GuiContainer* layer = Layer();
  const int s = layer->FindListBox(LiveListHomeCourt + team)->selectedRow;
  const int b = layer->FindListBox(LiveListBench)->selectedRow;
  // Either list may have no selection, -1. This is the case when the marked man on court belongs
  // to the other side, and then the press does nothing.
  if (s < 0 || s >= kOnCourt || b < 0 || b >= kOnCourt) return;
  // Tested again because the manager can click another bench line after OfferBenchPlayer made its
  // choice.
  if (!CanComeOn(team, b)) return;
  const int row = g_Bench[team][b];
  // Only roster rows change places: the man coming on takes over the slot, and with it its role
  // and matchup, while ratings and statistics stay with each row.
  g_Bench[team][b] = g_OnCourt[team][s];
  g_OnCourt[team][s] = row;
  // The man who left now sits in the selected bench entry. If he may still play he stays selected,
  // so a second press brings him back.
  FillBenchPanel(team);
  RefreshOnCourtList(team);
  RefreshCommentaryPanel();
  ShowSelectedPlayer(team, s);
  ShowStandstill();
}

void SelectOnCourtTeam0() {
  // Only one of the two court lists keeps a marked row, so the player line and a change from the
  // bench refer to the same man.
  ClearListSelection(LiveListAwayCourt);
  ShowSelectedPlayer(0, Layer()->FindListBox(LiveListHomeCourt)->selectedRow);
}

void SelectOnCourtTeam1() {
  ClearListSelection(LiveListHomeCourt);
  ShowSelectedPlayer(1, Layer()->FindListBox(LiveListAwayCourt)->selectedRow);
}
