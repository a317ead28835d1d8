// Screen 1000, the pre-match screen. Phase 1 shows the line-ups of the first
// manager's game of the day and lets him choose to watch it or have it
// simulated; phase 2 is the match card (MatchCard.cpp).

#include <cstdio>
#include <string>

#include "db/Competitions.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsFixtures.h"
#include "db/RecordsPlayers.h"
#include "db/RecordsStaff.h"
#include "match/LiveMatchState.h"
#include "match/MatchFixture.h"
#include "match/MatchScreenParts.h"
#include "match/PreMatch.h"
#include "match/PreMatchFigures.h"
#include "news/TeamLogo.h"
#include "platform/KitSurface.h"
#include "season/DayLoop.h"
#include "season/ManagerFixtures.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/FrameDriver.h"
#include "shell/FrameRequests.h"
#include "shell/MessageIds.h"
#include "shell/Layers.h"
#include "shell/ScreenDispatcher.h"
#include "shell/ScreenIds.h"
#include "shell/ShellGlobals.h"
#include "shell/WaitBox.h"
#include "shell/gui/Fonts.h"
#include "squad/Lineup.h"
#include "squad/TeamMateNames.h"

// Put back to false whenever the line-up widgets are built, so a choice to simulate holds for one
// game. BuildCard reads it after the play button is clicked.
bool g_PreMatchSkipLive = false;
PreMatchFixture g_PreMatchFixture = {};
// ReadSide fills these, and ShowLineupPage turns pages from them without asking the database
// again.
PreMatchSide g_PreMatchLineups[2] = {};

namespace {

// FindLabel takes these as insertion numbers, so they must follow the order of the AddLabel calls
// in BuildLineupWidgets. A label added in the middle there shifts each one after it, and the texts
// would land on the wrong labels.
enum LineupLabelIds {
  LineupLabelCompetition = 1,
  LineupLabelHomeLed = 2,
  LineupLabelDate = 3,
  LineupLabelAwayLed = 4,
  LineupLabelHome = 5,
  LineupLabelAway = 6,
  LineupLabelFirstHomePlayer = 7,   // 7..11, row k at y 405 - 30 k
  LineupLabelFirstAwayPlayer = 12,  // 12..16
  LineupLabelFirstHomeRole = 17,    // 17..21
  LineupLabelFirstAwayRole = 22,    // 22..26
  LineupLabelHomeCoach = 27,
  LineupLabelAwayCoach = 28,
};
enum LineupButtonIds { LineupButtonPlay = 1, LineupButtonStarters = 2, LineupButtonBench = 3 };
constexpr int kStarStrip = 1;
constexpr int kSkipLiveBox = 1;
enum LineupImageIds { LineupImageHomeLogo = 1, LineupImageAwayLogo = 2 };

constexpr int kRows = 5;
constexpr int kStarsPerRow = 5;
// The star strip holds the home side's icons at 0..24 and the away side's from 25 on.
constexpr int kAwayStarIcons = kRows * kStarsPerRow;
// Row 0 has the largest y: rows 0 to 4 stand at 405, 375, 345, 315 and 285.
constexpr int kRowBottomY = 405, kRowPitch = 30;
constexpr int kStarAnimationDelay = 4;
constexpr int kButtonFrames = 4;

Label* AddLabel(int x, int y, const char* text, const BitmapFont* font, int alignment = LabelAlignLeft) {
  auto* label = new Label;
  label->Init(x, y, text, font);
  label->SetAlignment(alignment);
  g_ScreenLayer->AddLabel(label);
  return label;
}

Button* AddButton(const char* file, int width, int height, int x, int y) {
  auto* button = new Button;
  button->Load(g_Screen, file, width, height, kButtonFrames, kButtonFrames, 0);
  button->Move(x, y);
  g_ScreenLayer->AddButton(button);
  return button;
}

// The id must belong to a label of the layout now on the layer, since the found label is used
// without a check.
void SetLabel(int id, const std::string& text) { g_ScreenLayer->FindLabel(id)->text = text; }

// Lays out phase 1 with placeholder texts, which FillPreMatchLineups replaces once a game is
// found. The order of insertion fixes the number by which each widget is found later, so it must
// agree with the Lineup enums above.
void BuildLineupWidgets() {
  AddButton("Graphics/Btn/PreP_Gioca.rvk", 180, 40, 327, 535)->onLeftClick = OnPlayClicked;
  AddLabel(400, 37, "Competizione", g_FontLed, LabelAlignCentre);
  AddLabel(161, 79, "Squadra1", g_FontLed);
  AddLabel(400, 17, "data", g_FontLed, LabelAlignCentre);
  AddLabel(463, 79, "Squadra2", g_FontLed);
  AddLabel(95, 220, "Squadra1", g_FontHead);
  AddLabel(425, 220, "Squadra2", g_FontHead);
  // The side is the outer loop, so the five home names get numbers 7 to 11 and the away names 12
  // to 16. The roles below follow the same pattern from 17.
  for (int x : {95, 425})
    for (int k = 0; k < kRows; ++k) AddLabel(x, kRowBottomY - kRowPitch * k, "Giocatore", g_FontHead);
  for (int x : {250, 580})
    for (int k = 0; k < kRows; ++k)
      AddLabel(x, kRowBottomY - kRowPitch * k, "R", g_FontHead, LabelAlignCentre);
  AddLabel(170, 258, "", g_FontGood);
  AddLabel(500, 258, "", g_FontGood);
  auto* stars = new IconStrip;
  stars->Load(g_Screen, "Graphics/Loghi/Star.rvk", 30, 30, 15);
  // Side, then row, then star gives icon 25 * side + 5 * row + star, the index ShowLineupPage
  // works out again. The last star of the away side's row 2 is 25 + 10 + 4 = 39.
  for (int firstX : {265, 595})
    for (int k = 0; k < kRows; ++k)
      for (int j = 0; j < kStarsPerRow; ++j) stars->AddIcon(firstX + 25 * j, 398 - kRowPitch * k, 1, true);
  stars->animate = stars->running = true;
  stars->delay = kStarAnimationDelay;
  g_ScreenLayer->AddIconStrip(stars);
  // Both page buttons stand on the same spot and one shows at a time. The starters are listed
  // first, so this one begins hidden and the bench button is offered.
  Button* starters = AddButton("Graphics/Btn/Game_Titolari.rvk", 82, 22, 369, 440);
  starters->userValue = 1;
  starters->onLeftClickValue = OnLineupPageClicked;
  starters->visible = false;
  Button* bench = AddButton("Graphics/Btn/Game_Panchina.rvk", 82, 22, 369, 440);
  bench->userValue = 2;
  bench->onLeftClickValue = OnLineupPageClicked;
  auto* skip = new CheckBox;
  skip->Load(g_Screen, "Graphics/GUI/Options_Blu_Prep.rvk", 14, 14, false);
  skip->Move(300, 477);
  skip->callCallback = true;
  skip->callback = OnSkipLiveToggled;
  g_ScreenLayer->AddCheckBox(skip);
  g_PreMatchSkipLive = false;
  // Hidden until ShowLogo loads a club's own file; the S1 picture is a placeholder. Home comes
  // first, to match LineupImageIds.
  for (int x : {88, 628}) {
    auto* logo = new ImageWidget;
    logo->Load(g_Screen, "Graphics/Loghi/Squadre/S1.rvk", x, 460, 0, 0, 1);
    logo->visible = false;
    g_ScreenLayer->AddImage(logo);
  }
}

// Reads up to ten players of a club, with its name and championship, into g_PreMatchLineups. For
// the manager's own club (calledUp) the list is the players marked Scelto; for the opponent it is
// everyone without an open Infermeria row. Both orders put Titolare first, so the starters fall on
// the first page, and end on IdGiocatore, so that ties always come out the same way.
void ReadSide(int side, int club, bool calledUp) {
  PreMatchSide& s = g_PreMatchLineups[side];
  GiocatoriRow7 players;
  if (calledUp) {
    players.Open(
        "SELECT IdGiocatore,Nome,Cognome,Ruolo,Numero,Generale,Nazione FROM Giocatori WHERE IdSquadra=? AND "
        "Giocatori.Scelto ORDER BY Titolare DESC,Generale DESC,IdGiocatore",
        club);
  } else {
    // A computer's club chooses its line-up afresh when its match starts: it
    // is chosen here already, so that the five listed first are the five who
    // start.
    if (UserSlotOfTeam(club) < 1) AutoSelectLineup(club);
    players.Open(
        "SELECT IdGiocatore,Nome,Cognome,Ruolo,Numero,Generale,Nazione FROM Giocatori WHERE IdSquadra=? AND "
        "Giocatori.IdGiocatore NOT IN (SELECT Infermeria.IdGiocatore FROM Infermeria WHERE Archiviato=0) "
        "ORDER BY "
        "Titolare DESC, Generale DESC, Giocatori.IdGiocatore",
        club);
  }
  s.count = 0;
  // Stops at ten even if the club has more players, as the arrays hold no more. With fewer, count
  // marks where the valid entries end and later entries may still hold an earlier game's data.
  for (; !players.Eof() && s.count < kPreMatchListed; players.MoveNext(), ++s.count) {
    std::snprintf(
        s.names[s.count], sizeof s.names[s.count], "%s",
        ClubPlayerName(players.IdGiocatore, club, players.Nome, players.Cognome, PlayerNameInList).c_str());
    s.generale[s.count] = players.Generale;
    s.ruolo[s.count] = players.Ruolo;
  }
  SquadreRow2 name;
  name.Open("SELECT Nome, IdCampionato FROM Squadre WHERE Id=?", club);
  std::snprintf(s.club, sizeof s.club, "%s", name.Eof() ? "" : static_cast<const char*>(name.Nome));
  s.idCampionato = name.Eof() ? 0 : name.IdCampionato;
}

// Besides the label, this fills the g_MatchCoach names shared with other match code. A club
// without a coach gets empty strings, so the previous game's coach does not linger there.
void ReadCoach(int side, int club) {
  StaffRow2 coach;
  coach.Open("SELECT Nome, Cognome FROM Staff WHERE Ruolo = 1 AND Squadra = ?", club);
  std::snprintf(g_MatchCoachFirstNames[side], sizeof g_MatchCoachFirstNames[side], "%s",
                coach.Eof() ? "" : static_cast<const char*>(coach.Nome));
  std::snprintf(g_MatchCoachSurnames[side], sizeof g_MatchCoachSurnames[side], "%s",
                coach.Eof() ? "" : static_cast<const char*>(coach.Cognome));
  const std::string text = coach.Eof()
                               ? std::string()
                               : std::string(g_MatchCoachFirstNames[side]) + " " + g_MatchCoachSurnames[side];
  SetLabel(side == 0 ? LineupLabelHomeCoach : LineupLabelAwayCoach, text);
}

// A club that fails the test below leaves its image hidden, as BuildLineupWidgets made it.
void ShowLogo(int id, int club) {
  ImageWidget* logo = g_ScreenLayer->FindImage(id);
  // Only the clubs with a logo of their own show one here, never a sponsor's.
  if (!ClubHasOwnLogo(club)) return;
  logo->Reload(g_Screen, ClubLogoFile(club), 0, 0, 1);
  logo->visible = true;
}

// The order matters: the old widgets go first so that the new ones take the expected numbers, and
// the fixture is loaded last because it writes into those labels and images.
void BuildLineups() {
  g_Background->ReloadFile("Graphics/Sfondi/Sf1000.rvk");
  g_ScreenLayer->ClearAll();
  BuildLineupWidgets();
  LoadPreMatchFixture();
}

// Builds phase 2. A game to be watched that has no result yet goes straight to ShowMatchCard,
// leaving background and widgets untouched here. With a result ready, or simulation chosen, the
// card's widgets are laid out first and ShowMatchCard is called at the end. Their insertion order
// must match the CardLabelIds, CardStripIds and CardButtonIds of the header.
void BuildCard() {
  if (!g_PreMatchSkipLive && !g_MatchResultReady) {
    ShowMatchCard();  // the live match: no card is built
    return;
  }
  g_Background->ReloadFile("Graphics/Sfondi/Sf1000b.rvk");
  g_ScreenLayer->ClearAll();
  AddButton("Graphics/Btn/PreP_Avanti.rvk", 180, 40, 327, 535)->onLeftClick = OnPreMatchNextClicked;
  AddLabel(400, 37, "Competizione", g_FontLed, LabelAlignCentre);
  AddLabel(161, 79, "Squadra1", g_FontLed);
  AddLabel(400, 17, "data", g_FontLed, LabelAlignCentre);
  AddLabel(463, 79, "Squadra2", g_FontLed);
  AddLabel(100, 221, "", g_FontHead);
  for (int y : {271, 311, 351}) AddLabel(350, y, "Non disponibile", g_FontHead);
  for (int y : {411, 461}) AddLabel(290, y, "Non disponibile", g_FontHead);
  AddLabel(95, 221, "", g_FontHead)->visible = false;
  auto* digits = new IconStrip;
  digits->Load(g_Screen, "Graphics/Loghi/Led_Digit.rvk", 30, 50, 10);
  // Three places for the home score, then three for the away score, matching the three frames
  // ScoreDigitFrames gives. A score of 87 yields frames 1, 9 and 8, the first being the empty
  // place.
  for (int x : {161, 193, 225, 461, 493, 525}) digits->AddIcon(x, 100, 1, true);
  g_ScreenLayer->AddIconStrip(digits);
  // This button and the next share one spot, and their values 1 and 2 tell OnCardViewClicked which
  // was pressed. The card opens on the summary, so the way back to it and the other-side button
  // start hidden.
  Button* stats = AddButton("Graphics/Btn/PreP_Stats.rvk", 82, 22, 619, 220);
  stats->userValue = 1;
  stats->onLeftClickValue = OnCardViewClicked;
  Button* general = AddButton("Graphics/Btn/PreP_Gener.rvk", 82, 22, 619, 220);
  general->userValue = 2;
  general->onLeftClickValue = OnCardViewClicked;
  general->visible = false;
  Button* other = AddButton("Graphics/Btn/PreP_Altra.rvk", 82, 22, 519, 220);
  other->onLeftClick = OnOtherSideClicked;
  other->visible = false;
  auto* list = new ListBox;
  list->Load(g_Screen, "Graphics/GUI/Baselist625Black.rvk", 88, 280, 625, 18, g_FontGood);
  list->AddColumn(25, LabelAlignLeft);
  list->AddColumn(175, LabelAlignCentre);
  // These 17 columns, at 215 to 615, and the two before them make the 19 cells that each row is
  // given below. A column added here needs a cell there too.
  for (int i = 0; i < 17; ++i) list->AddColumn(215 + 25 * i, LabelAlignRight);
  for (int r = 0; r < 11; ++r) {
    list->AddCell(-1, "");
    for (int c = 0; c < 19; ++c) list->AddCell(c, " ");
  }
  list->enabled = false;  // selecting a row does nothing
  list->visible = false;
  g_ScreenLayer->AddListBox(list);
  auto* flags = new IconStrip;
  flags->Load(g_Screen, "Graphics/loghi/Nazioni.rvk", 20, 13, 65);
  // The flags step by 18, the row height given to the list, so that each stays beside its row; a
  // change to one must be made to the other.
  for (int k = 0; k < 10; ++k) flags->AddIcon(95, 282 + 18 * k, 1, true);
  flags->visible = false;
  g_ScreenLayer->AddIconStrip(flags);
  // Both are set before ShowMatchCard, so that each new card opens on the summary with the home
  // side chosen, whatever the last card was left on.
  g_CardStatsView = false;
  g_CardSide = true;
  ShowMatchCard();
}

}  // namespace

// Asks slot by slot and takes the first row returned for a slot, passing over managers with
// nothing pending. The output is written only on success; after a false result it still holds what
// it had before.
bool FindPendingFixture(int firstSlot, PreMatchFixture* out) {
  for (int slot = firstSlot; slot <= g_NumManagers; ++slot) {
    Impegni_utenteRow8b pending;
    pending.Open(
        "SELECT Id,Giornata,Competizione,Fase,Girone,Griglia,Casa,Fuori FROM Impegni_utente Where Id=?",
        slot);
    if (pending.Eof()) continue;
    *out = {slot,           pending.Giornata, pending.Competizione, pending.Fase,
            pending.Girone, pending.Casa,     pending.Fuori};
    return true;
  }
  return false;
}

void RegisterPreMatchScreen() { RegisterScreenBuilder(ScreenPreMatch, BuildPreMatchScreen); }

// Also called directly by the play and next buttons, which set the phase first and so swap the
// layout without requesting another screen. A phase other than 1 or 2 builds nothing.
void BuildPreMatchScreen() {
  if (g_PreMatchPhase == 1) {
    BuildLineups();
  } else if (g_PreMatchPhase == 2) {
    BuildCard();
  }
}

// Needs the line-up widgets in place. It settles which game is on show, stores it in
// g_PreMatchFixture and fills the screen from it.
void LoadPreMatchFixture() {
  // A phase-start notice among the pending rows is no game: it is dropped
  // as the unwatched path drops it, and the next row is shown.
  while (FindPendingFixture(1, &g_PreMatchFixture) && g_PreMatchFixture.giornata == 0)
    PlayManagerFixture(g_PreMatchFixture.slot, 0);
  // The loop above ends either on a real game or on no row at all; this second search tells the
  // two apart. With nothing left to play, the turn marks are cleared and the desk is requested.
  if (!FindPendingFixture(1, &g_PreMatchFixture)) {
    for (int slot = 1; slot <= kMaxManagers; ++slot) g_ManagerTurnDone[slot] = false;
    g_RequestedScreen = ScreenDesk;
    return;
  }
  ShowLogo(LineupImageHomeLogo, g_PreMatchFixture.casa);
  ShowLogo(LineupImageAwayLogo, g_PreMatchFixture.fuori);
  // A fixture with a club number of 0 on either side keeps the placeholder texts.
  if (g_PreMatchFixture.casa != 0 && g_PreMatchFixture.fuori != 0) FillPreMatchLineups();
}

// Both sides are read before the labels are set, since the club names come from g_PreMatchLineups.
// The first page is shown last, from the same data.
void FillPreMatchLineups() {
  const PreMatchFixture& f = g_PreMatchFixture;
  const int own = g_ManagerTeam[f.slot];
  ReadSide(0, f.casa, f.casa == own);
  ReadSide(1, f.fuori, f.fuori == own);
  SetLabel(LineupLabelHomeLed, g_PreMatchLineups[0].club);
  SetLabel(LineupLabelHome, g_PreMatchLineups[0].club);
  SetLabel(LineupLabelAwayLed, g_PreMatchLineups[1].club);
  SetLabel(LineupLabelAway, g_PreMatchLineups[1].club);
  char text[200];
  DateToLongText(text, g_CurrentDate);
  SetLabel(LineupLabelDate, text);
  CompetitionRoundLabel(text, f.competizione, f.giornata, f.fase, f.girone, false);
  SetLabel(LineupLabelCompetition, text);
  ReadCoach(0, f.casa);
  ReadCoach(1, f.fuori);
  ShowLineupPage(0);
}

void ShowLineupPage(int page) {
  IconStrip* stars = g_ScreenLayer->FindIconStrip(kStarStrip);
  for (int side = 0; side < 2; ++side) {
    const PreMatchSide& s = g_PreMatchLineups[side];
    for (int k = 0; k < kRows; ++k) {
      // Page 0 covers entries 0 to 4 and page 1 entries 5 to 9. Rows past the side's count are
      // blanked, so a short bench does not keep the starters' names, roles or stars.
      const int i = kRows * page + k;
      Label* name =
          g_ScreenLayer->FindLabel((side == 0 ? LineupLabelFirstHomePlayer : LineupLabelFirstAwayPlayer) + k);
      Label* role =
          g_ScreenLayer->FindLabel((side == 0 ? LineupLabelFirstHomeRole : LineupLabelFirstAwayRole) + k);
      const int firstIcon = side * kAwayStarIcons + kStarsPerRow * k;
      const bool listed = i < s.count;
      name->text = listed ? s.names[i] : "";
      // A role outside 1..5 leaves the label as it was.
      if (!listed) {
        role->text = "";
      } else if (s.ruolo[i] >= 1 && s.ruolo[i] <= 5) {
        role->text = RoleWord(s.ruolo[i]);
      }
      const int count = listed ? PlayerStars(s.generale[i]) : 0;
      // A Generale of 78 gives (78 - 50) / 10 + 1 = 3, so stars 0 to 2 show and 3 and 4 are
      // hidden. A count above five simply shows all five.
      for (int j = 0; j < kStarsPerRow; ++j) stars->iconVisible[firstIcon + j] = count >= j + 1;
    }
  }
}

// The phase must change before the build, which reads it. Watching and simulating both come
// through here; BuildCard tells them apart.
void OnPlayClicked() {
  g_PreMatchPhase = 2;
  BuildPreMatchScreen();
}

// Takes the button's value, 1 for the starters and 2 for the bench, whereas ShowLineupPage counts
// from 0. The button of the page now shown is hidden and the other takes its place.
void OnLineupPageClicked(int page) {
  g_ScreenLayer->FindButton(LineupButtonStarters)->visible = page != 1;
  g_ScreenLayer->FindButton(LineupButtonBench)->visible = page == 1;
  ShowLineupPage(page == 1 ? 0 : 1);
}

void OnSkipLiveToggled() { g_PreMatchSkipLive = g_ScreenLayer->FindCheckBox(kSkipLiveBox)->checked; }

// The search starts at the current slot, not the one after it, so a manager with another pending
// row is served before the next. The row found is merely a test: rebuilding phase 1 makes
// LoadPreMatchFixture look for the game again.
void OnPreMatchNextClicked() {
  PreMatchFixture next = {};
  if (FindPendingFixture(g_PreMatchFixture.slot < 1 ? 1 : g_PreMatchFixture.slot, &next)) {
    g_PreMatchPhase = 1;
    BuildPreMatchScreen();
    return;
  }
  for (int slot = 1; slot <= kMaxManagers; ++slot) g_ManagerTurnDone[slot] = false;
  g_OverlayState = OverlayWaitBox;
  g_WaitBoxPhase = WaitPhaseSimulation;
  g_WaitBoxBarPos = 1;
  // Draws one frame now, so that the wait box is on screen before the long advance of the days
  // begins.
  RunFrame(0);
  AdvanceDaysTellingThePlayer();
  g_OverlayState = OverlayNone;
  g_ScreenLayer->ClearAll();
  g_RequestedScreen = ScreenDesk;
  // Left at 2, the next visit would open on the card instead of the line-ups.
  g_PreMatchPhase = 1;
}
