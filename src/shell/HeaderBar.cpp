// The header and status bar: built at every display-mode switch. The player
// ticker and the status line work in every mode; see HeaderAppointment.cpp for
// the next appointment of the game mode.
#include "shell/HeaderBar.h"

#include <string>

#include "db/Competitions.h"
#include "db/Records.h"
#include "db/RetiredPlayers.h"
#include "match/MatchFixture.h"
#include "shell/CdMusic.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "squad/TeamMateNames.h"

int g_TickerX = kTickerHiddenX;
int g_TickerDirection = 0;
uint8_t g_TickerShown = 0;
int g_TickerPlayer = 0;

namespace {

constexpr int kStatusX = 5;
constexpr int kStatusY = 540;
constexpr int kStatusWrapWidth = 160;
constexpr int kHoverPeriod = 10;
constexpr int kSlidePeriod = 1;
// The 130 pixels between hidden (800) and out (670) take 13 steps of the slide timer.
constexpr int kSlideStep = 10;
constexpr int kTickerNameOffsetX = 25;
constexpr int kTickerNameY = 544;
constexpr int kInfoButtonY = 560;
constexpr int kCompareButtonY = 580;
constexpr int kTickerButtonWidth = 133;
constexpr int kTickerButtonHeight = 18;
constexpr int kTickerButtonFrames = 3;
constexpr int kBlinkPeriod = 1500;
constexpr int kMusicPeriod = 5000;
constexpr int kManagerSlots = 4;
constexpr char kToday[] = "in programma questo pomeriggio...";

Label* AddLabel(int x, int y, const std::string& text, const BitmapFont* font, bool centred = false) {
  auto* label = new Label;
  label->Init(x, y, text, font);
  if (centred) label->SetAlignment(LabelAlignCentre);
  g_HeaderLayer->AddLabel(label);
  return label;
}

// Images start hidden, because RefreshHeaderBar shows them once there is something to show.
ImageWidget* AddImage(const char* file, int x, int y, int cellWidth, int cellHeight, int frames) {
  auto* image = new ImageWidget;
  image->Load(g_Screen, file, x, y, cellWidth, cellHeight, frames);
  image->visible = false;
  g_HeaderLayer->AddImage(image);
  return image;
}

IntervalTimer* AddTimer(int period, WidgetCallback callback, bool started) {
  auto* timer = new IntervalTimer;
  timer->period = period;
  timer->callback = callback;
  if (started) timer->Start();
  g_HeaderLayer->AddTimer(timer);
  return timer;
}

void AddTickerButton(const char* file, WidgetCallback onClick) {
  auto* button = new Button;
  button->Load(g_Screen, file, kTickerButtonWidth, kTickerButtonHeight, kTickerButtonFrames,
               kTickerButtonFrames, 1);
  // Both buttons start on the info row; PlaceTicker gives each its own row before showing it.
  button->Move(g_TickerX, kInfoButtonY);
  button->visible = false;
  button->onLeftClick = onClick;
  g_HeaderLayer->AddButton(button);
}

// The ids in HeaderBar.h follow the order in which widgets of one kind are added, counted from 1.
// This part runs first so that its labels, timers and buttons have the same ids in every mode;
// adding or reordering one here shifts the ids of the mode's own widgets.
void BuildCommonPart() {
  Label* status = AddLabel(kStatusX, kStatusY, "", g_FontArial8);
  status->wordWrap = true;
  status->wrapWidth = kStatusWrapWidth;
  AddTimer(kHoverPeriod, OnTickerHoverTimer, true);
  // Stays idle until StartSlide starts it, and is stopped again when the ticker comes to rest.
  AddTimer(kSlidePeriod, OnTickerSlideTimer, false);
  AddLabel(g_TickerX + kTickerNameOffsetX, kTickerNameY, "", g_FontArial8)->visible = false;
  AddTickerButton("Graphics/Btn/Btn_InfoGioc.rvk", OnTickerInfoButton);
  AddTickerButton("Graphics/Btn/Btn_Confronto.rvk", OnTickerCompareButton);
}

void BuildNewGamePart() {
  // The manager's line is centred in the banner beside its slot badge.
  AddLabel(kTurnLineCentre, 45, "", g_FontGood, true);
  AddImage("Graphics/GUI/BaseTurnoManager.rvk", 292, 42, 300, 22, kManagerSlots);
  AddImage("Graphics/GUI/TurnoManager.rvk", 388, 19, 110, 20, 1);
}

// The labels added here become ids 3 to 6 and the images 1 to 3, as HeaderGameIds expects, so
// their order must stay. The league logo loaded here is a first picture that the appointment code
// replaces.
void BuildGamePart() {
  AddImage("Graphics/Loghi/HProssimoImp.rvk", 179, 17, 520, 60, 1);
  AddImage("Graphics/Loghi/HCampIta_A1.rvk", 653, 0, 147, 140, 1);
  AddLabel(441, 38, "", g_FontGoodBlu, true);
  AddLabel(440, 37, "", g_FontGood, true);
  AddLabel(440, 55, "", g_FontGood, true);
  // Lies on the same spot as the fixture line and starts hidden, so that the two are in opposite
  // states when the blink timer begins to swap them.
  AddLabel(440, 55, kToday, g_FontGood, true)->visible = false;
  AddImage("Graphics/GUI/BaseTurnoManager2.rvk", 261, 54, 353, 17, kManagerSlots);
  AddTimer(kBlinkPeriod, OnHeaderBlinkTimer, false);
}

// Each entry of places is an x, y pair, and count must not exceed the number of pairs. The order
// of the pairs becomes the order of the icons in the strip.
void AddDigits(const char* file, int cellWidth, int cellHeight, const int (*places)[2], int count) {
  auto* strip = new IconStrip;
  strip->Load(g_Screen, file, cellWidth, cellHeight, 10);
  for (int i = 0; i < count; ++i) strip->AddIcon(places[i][0], places[i][1], 1, true);
  g_HeaderLayer->AddIconStrip(strip);
}

// Team names, time-outs, fouls and quarter are starting texts that the match overwrites by id;
// only the round label is worked out here.
void BuildScoreboard() {
  char round[128] = {};
  CompetitionRoundLabel(round, g_MatchCompetition, g_MatchRound, g_MatchPhase, g_MatchGroup, false);
  AddLabel(39, 6, round, g_FontLed);
  AddLabel(39, 26, "Squadra1", g_FontLed);
  AddLabel(501, 26, "Squadra2", g_FontLed);
  AddLabel(155, 46, "Time Out: 1", g_FontLed);
  AddLabel(501, 46, "Time Out: 1", g_FontLed);
  AddLabel(155, 66, "Falli: 0", g_FontLed);
  AddLabel(501, 66, "Falli: 0", g_FontLed);
  AddLabel(400, 36, "1' quarto", g_FontLed, true);
  static const int kScore[][2] = {{39, 51}, {71, 51}, {103, 51}, {661, 51}, {693, 51}, {725, 51}};
  static const int kClock[][2] = {{345, 59}, {369, 59}, {401, 59}, {425, 59}};
  AddDigits("Graphics/Loghi/Led_Digit.rvk", 30, 50, kScore, 6);
  AddDigits("Graphics/Loghi/Led_Digit_Red.rvk", 22, 36, kClock, 4);
}

// A player of the world has a card; a retired player, named in the seasons
// he played, has none.
bool TickerPlayerHasCard() { return g_TickerPlayer > 0 && g_TickerPlayer < kFirstRetiredPlayerId; }

// The ticker's text for an id: a player as his club's lists name him, a
// retired player by his name; empty for an id of nobody.
std::string TickerName(int player) {
  GiocatoriRow3b row;
  // The id alone picks the table: ids below kFirstRetiredPlayerId are looked up in Giocatori, that
  // id and higher ones in Ritirati.
  if (player < kFirstRetiredPlayerId) {
    row.Open("SELECT IdGiocatore, Nome, Cognome FROM Giocatori WHERE IdGiocatore=?", player);
    return row.Eof() ? "" : GivenNameFirst(SquadPlayerName(player, PlayerNameInList), row.Cognome);
  }
  row.Open("SELECT IdGiocatore, Nome, Cognome FROM Ritirati WHERE IdGiocatore=?", player);
  return row.Eof() ? ""
                   : GivenNameFirst(TeamMateName(row.Nome, row.Cognome, {}, PlayerNameInList), row.Cognome);
}

// The ticker's widgets at x, visible or not; its buttons show only for a
// player with a card and work only when it is all the way out.
void PlaceTicker(bool visible) {
  if (Label* name = g_HeaderLayer->FindLabel(HeaderLabelTicker)) {
    name->Move(g_TickerX + kTickerNameOffsetX, kTickerNameY);
    name->visible = visible;
  }
  const int rows[] = {kInfoButtonY, kCompareButtonY};
  for (int id : {HeaderButtonInfo, HeaderButtonCompare}) {
    if (Button* button = g_HeaderLayer->FindButton(id)) {
      // The button ids are 1 and 2, so id - 1 indexes the rows: info at y 560, comparison at y
      // 580.
      button->Move(g_TickerX, rows[id - 1]);
      button->visible = visible && TickerPlayerHasCard();
      button->enabled = g_TickerX == kTickerOutX;
    }
  }
  g_TickerShown = visible ? 1 : 0;
}

// Only sets the direction and wakes the timer; OnTickerSlideTimer does the moving. Called in the
// middle of a slide, it turns the ticker round from where it stands.
void StartSlide(int direction) {
  g_TickerDirection = direction;
  if (IntervalTimer* slide = g_HeaderLayer->FindTimer(HeaderTimerSlide)) slide->Start();
}

}  // namespace

// The common part comes first and the music timer last, which gives that timer id 4 in the game,
// after the blink timer, and id 3 in the other modes.
void BuildHeaderBar() {
  BuildCommonPart();
  switch (g_DisplayMode) {
    case DisplayModeNewGame:
      BuildNewGamePart();
      break;
    case DisplayModeGame:
      BuildGamePart();
      break;
    case DisplayModeMatch:
      BuildScoreboard();
      break;
    default:
      break;
  }
  AddTimer(kMusicPeriod, OnCdMusicTimer, true);
}

void ShowStatusText(const std::string& text) {
  // The layer may not exist yet, and then the text is dropped. Longer texts are cut to
  // kLabelTextLength.
  if (Label* status = g_HeaderLayer ? g_HeaderLayer->FindLabel(HeaderLabelStatus) : nullptr)
    status->text = text.substr(0, kLabelTextLength);
}

// Reads the hover request: a positive id asks for that player, -1 sends the ticker away, and 0
// leaves it as it is.
void OnTickerHoverTimer() {
  const int player = g_HoveredPlayer;
  // Taking the request at once means each one is handled a single time.
  g_HoveredPlayer = 0;
  if (player > 0) {
    // The same player again needs no new database lookup, only perhaps a change of direction
    // below.
    if (player != g_TickerPlayer) {
      const std::string text = TickerName(player);
      // An id of nobody clears the ticker: the player shown before is not
      // the one asked for.
      if (text.empty()) {
        g_TickerPlayer = 0;
        if (Label* name = g_HeaderLayer->FindLabel(HeaderLabelTicker)) name->text.clear();
        // A ticker already sliding out is left to finish.
        if (g_TickerShown && g_TickerDirection <= 0) StartSlide(1);
        return;
      }
      if (Label* name = g_HeaderLayer->FindLabel(HeaderLabelTicker)) name->text = text;
      g_TickerPlayer = player;
      // The new player may differ in having a card, so the buttons are set again. A hidden ticker
      // gets this from its first slide step.
      if (g_TickerShown) PlaceTicker(true);
    }
    // A ticker on its way out is still shown: turn it back, or the player
    // just asked for would vanish with it.
    if (!g_TickerShown || g_TickerDirection > 0) StartSlide(-1);
  } else if (player == -1 && g_TickerShown) {
    StartSlide(1);
  }
}

// Sliding in from 800, the first step gives 790 and the thirteenth 670, where the ticker rests.
// Steps in between only place the widgets.
void OnTickerSlideTimer() {
  g_TickerX += kSlideStep * g_TickerDirection;
  const bool atRest = g_TickerX <= kTickerOutX || g_TickerX >= kTickerHiddenX;
  if (!atRest) {
    PlaceTicker(true);
    return;
  }
  // Clamping must come before PlaceTicker, which enables the buttons only when x is exactly
  // kTickerOutX.
  g_TickerX = g_TickerX <= kTickerOutX ? kTickerOutX : kTickerHiddenX;
  g_TickerDirection = 0;
  if (IntervalTimer* slide = g_HeaderLayer->FindTimer(HeaderTimerSlide)) slide->Stop();
  const bool out = g_TickerX == kTickerOutX;
  PlaceTicker(out);
  // Once hidden, the ticker forgets its player, so hovering over the same one looks the name up
  // afresh.
  if (!out) g_TickerPlayer = 0;
}

void OnTickerInfoButton() {
  if (!TickerPlayerHasCard()) return;
  g_InfoType = InfoPlayerCard;
  // The id must be copied before it is cleared. With it at 0, further clicks return at the check
  // above until a hover names a player again.
  g_InfoSubject = g_TickerPlayer;
  g_TickerPlayer = 0;
}

void OnTickerCompareButton() {
  if (!TickerPlayerHasCard()) return;
  g_InfoType = InfoComparison;
  g_InfoSubject = g_TickerPlayer;
  g_TickerPlayer = 0;
}

// Flips both labels, so they alternate only if they start in opposite states; ShowFixtureLine sets
// the fixture visible and the notice hidden before it starts this timer.
void OnHeaderBlinkTimer() {
  Label* fixture = g_HeaderLayer->FindLabel(HeaderLabelFixture);
  Label* today = g_HeaderLayer->FindLabel(HeaderLabelToday);
  if (fixture && today) {
    fixture->visible = !fixture->visible;
    today->visible = !today->visible;
  }
}
