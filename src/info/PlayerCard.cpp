// The player card: its frame, the general tab with the fourteen ratings and
// the player's thoughts, and the tab switch. The statistics and market tabs
// are in PlayerCardStats.cpp and PlayerCardMarket.cpp; all widgets are made
// when the card opens and the tabs only switch their visibility.
#include "info/PlayerCard.h"

#include <cstdio>

#include "db/Competitions.h"
#include "db/GameDates.h"
#include "info/InfoBox.h"
#include "info/InfoBoxIds.h"
#include "info/InfoBoxParts.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/Label.h"

// The number of rows in g_PlayerThoughtsRow and the place of its cursor, counted from 1; both are
// 0 when there are no thoughts. The index must move together with the row, as OnThoughtArrow does,
// or the counter and the text drift apart.
int g_ThoughtCount = 0;
int g_ThoughtIndex = 0;

namespace {

constexpr char kTabGeneral[] = "Graphics/Btn/InfoTabGen.rvk";
constexpr char kTabStats[] = "Graphics/Btn/InfoTabStat.rvk";
constexpr char kTabMarket[] = "Graphics/Btn/InfoTabMer.rvk";
constexpr int kTabWidth = 85;
constexpr int kTabHeight = 21;
constexpr int kTabFrames = 2;
constexpr int kTabY = 171;
constexpr int kTabX[] = {125, 215, 305};
constexpr char kStatsBackground[] = "Graphics/Sfondi/SfInfoGiocTAB2.rvk";
constexpr char kMarketBackground[] = "Graphics/Sfondi/SfInfoGiocTAB3.rvk";
constexpr int kTabPageX = 115;
constexpr int kTabPageWidth = 570;
constexpr int kTabPageHeight = 315;
constexpr char kFlags[] = "Graphics/loghi/Nazioni.rvk";
constexpr int kFlagWidth = 20;
constexpr int kFlagHeight = 13;
constexpr int kFlagFrames = 65;
constexpr int kFirstUnknownNation = 65;
// The club line of the identity panel, which ends where the ratings start.
constexpr int kClubLineX = 235;
constexpr int kIdentityPanelRight = 448;
constexpr char kBars[] = "Graphics/GUI/Progress.rvk";
constexpr int kBarWidth = 50;
constexpr int kBarHeight = 13;
constexpr int kRatingFloor = 50;
constexpr int kRatingCeiling = 100;
constexpr int kStrongRating = 80;
constexpr int kRatingTop = 200;
constexpr int kRatingStep = 20;
constexpr int kRatingBarX = 620;
constexpr int kRatingValueX = 615;
constexpr char kArrowBack[] = "Graphics/Btn/Btn_frecSx.rvk";
constexpr char kArrowForward[] = "Graphics/Btn/Btn_frecDx.rvk";
constexpr int kArrowSize = 17;
constexpr int kArrowFrames = 4;
constexpr int kThoughtWrap = 300;
constexpr char kNoThought[] = "Sono contento della mia situazione";
constexpr char kUnknown[] = "n.d.";
constexpr char kNoValue[] = "-----";
// The back arrow's button value; OnThoughtArrow takes every other value as forward.
constexpr int kThoughtBack = 1;

const char* const kRoleNames[] = {"Playmaker", "Guardia", "Ala Piccola", "Ala Grande", "Centro"};
const char* const kSquadRoles[] = {"il leader della squadra", "titolare",       "sesto uomo", "una riserva",
                                   "una giovane promessa",    "poco utilizzato"};

// The card's rating rows, top to bottom.
int CardRating(const GiocatoriSquadreRow47& p, int row) {
  const int values[kCardRatingRows] = {p.TL,  p.T2, p.T3,    p.RD,   p.RO,   p.Ass,    p.Rec,
                                       p.Per, p.ST, p.Falli, p.CDif, p.Coff, p.Fatica, p.Vel};
  return values[row];
}

// The pattern must take exactly two ints; snprintf cuts the result at 63 characters.
std::string Format(const char* pattern, int a, int b) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, a, b);
  return text;
}

// The card opens on the general tab, so that tab's button starts hidden and the other two shown.
// The button's userValue carries the tab number to OnPlayerCardTab.
void AddTabs() {
  const char* const files[] = {kTabGeneral, kTabStats, kTabMarket};
  for (int tab = 0; tab < 3; ++tab) {
    Button* button =
        AddInfoButton(files[tab], kTabWidth, kTabHeight, kTabFrames, kTabFrames, kTabX[tab], kTabY, tab != 0);
    button->userValue = tab;
    button->onLeftClickValue = OnPlayerCardTab;
  }
}

// Ids from 65 up are answered without a query, and an id that has no row gives an empty text.
std::string Nationality(int nation) {
  if (nation >= kFirstUnknownNation) return "Non disponibile";
  NazioniRow1 row;
  row.Open("FROM Nazioni WHERE ID = " + std::to_string(nation));
  return row.Eof() ? std::string() : std::string(row.Nazionalita);
}

void AddIdentity(const GiocatoriSquadreRow47& p) {
  auto* flags = new IconStrip;
  flags->Load(g_Screen, kFlags, kFlagWidth, kFlagHeight, kFlagFrames);
  // A free agent's league is 0, which the sheet has no frame for: no icon.
  flags->AddIcon(210, 250, p.IdCampionato, p.IdCampionato >= 1);
  flags->AddIcon(210, 275, p.Nazione, p.Nazione >= 1);
  g_PopupLayer->AddIconStrip(flags);

  const std::string title = std::string(p.Giocatori_Nome) + " " + p.Cognome + "  (" + PlayerClubName(p) + ")";
  AddInfoLabel(115, 140, title, g_FontHeadOrange);
  // Ruolo counts from 1 and the names from 0: 1 reads "Playmaker", 5 reads "Centro", and a value
  // outside 1 to 5 leaves the line empty.
  AddInfoLabel(210, 200, p.Ruolo >= 1 && p.Ruolo <= 5 ? kRoleNames[p.Ruolo - 1] : "", g_FontGoodOrange);
  const int birthYear = static_cast<int>(DateQuery(DayText(p.Nascita).c_str(), DateQueryYear));
  AddInfoLabel(210, 225, Format("%i (%i anni)", birthYear, AgeInYears(p.Nascita)), g_FontGoodOrange);
  // The world's longest club names stay inside the panel: in the narrower
  // font, or cut with a dot.
  Label* club = AddInfoLabel(kClubLineX, 250, ClubWithSeries(p), g_FontGoodOrange);
  // The room is 448 - 235 = 213 pixels.
  FitLabelText(club, kIdentityPanelRight - kClubLineX, g_FontGoodOrange);
  AddInfoLabel(235, 275, Nationality(p.Nazione), g_FontGoodOrange);
  AddInfoLabel(210, 300, std::to_string(p.Altezza) + " cm", g_FontGoodOrange);
  AddInfoLabel(375, 300, std::to_string(p.Peso) + " Kg", g_FontGoodOrange);
}

// Form and morale start as "n.d." and get figures only when the player is the manager's own, in a
// game, and has a StatoGiocatori row.
void AddCondition(const GiocatoriSquadreRow47& p) {
  Label* form = AddInfoLabel(238, 325, kUnknown, g_FontGoodOrange);
  Label* morale = AddInfoLabel(375, 325, kUnknown, g_FontGoodOrange);
  if (CardOwnPlayerInGame()) {
    StatoGiocatoriRow17d state;
    state.Open("FROM StatoGiocatori WHERE IdGiocatore=" + std::to_string(p.IdGiocatore));
    if (!state.Eof()) {
      // An inactive player shows dashes for his form but still shows his morale.
      form->text = state.Attivo ? std::to_string(state.FormaFisica) + " %" : "---";
      morale->text = std::to_string(state.Morale) + " %";
    }
  }
  Label* squadRole = AddInfoLabel(255, 350, kNoValue, g_FontGoodOrange);
  if (p.IdSquadra > 0) {
    // The start date of the contract remains only when Status lies outside 1 to 6; otherwise the
    // squad role replaces it. A free agent keeps "-----".
    squadRole->text = DayText(p.InizioContratto);
    if (p.Status >= 1 && p.Status <= 6) squadRole->text = kSquadRoles[p.Status - 1];
  }
  // Placed between the two thought arrows and empty until ShowCurrentThought writes the counter,
  // for example "1/3".
  AddInfoLabel(382, 374, "", g_FontGoodOrange, true, LabelAlignCentre);
}

void AddRatings(const GiocatoriSquadreRow47& p) {
  auto* bars = new ValueBars;
  bars->Load(g_Screen, kBars, kBarWidth, kBarHeight, kRatingFloor, kRatingCeiling);
  g_PopupLayer->AddValueBars(bars);
  // Bars and labels are all made before the second loop fills them. That loop finds the labels by
  // id, so they must follow one another from kCardFirstRating without a gap.
  for (int row = 0; row < kCardRatingRows; ++row) {
    bars->AddBar(kRatingBarX, kRatingTop + kRatingStep * row, true, kRatingFloor);
    AddInfoLabel(kRatingValueX, kRatingTop + kRatingStep * row, "", g_FontGood, true, LabelAlignRight);
  }
  for (int row = 0; row < kCardRatingRows; ++row) {
    const int rating = CardRating(p, row);
    // Bars hold the distance above the floor of 50: a rating of 80 is stored as 30. The label
    // shows the full 80, and from 80 up it changes to the orange font.
    bars->values[row] = rating - kRatingFloor;
    Label* value = g_PopupLayer->FindLabel(kCardFirstRating + row);
    value->text = std::to_string(rating);
    if (rating >= kStrongRating) value->SetFont(g_FontGoodOrange);
  }
}

// The arrows are created even when they stay hidden, so the buttons made after them keep their
// place in the creation order.
void AddThoughtArrows() {
  const bool shown = CardOwnPlayerInGame();
  Button* back =
      AddInfoButton(kArrowBack, kArrowSize, kArrowSize, kArrowFrames, kArrowFrames, 340, 373, shown);
  back->userValue = kThoughtBack;
  back->onLeftClickValue = OnThoughtArrow;
  Button* forward =
      AddInfoButton(kArrowForward, kArrowSize, kArrowSize, kArrowFrames, kArrowFrames, 410, 373, shown);
  forward->userValue = kThoughtBack + 1;
  forward->onLeftClickValue = OnThoughtArrow;
}

void AddThoughtText() {
  Label* thought = AddInfoLabel(130, 395, kNoThought, g_FontGoodOrange, CardOwnPlayerInGame());
  thought->wordWrap = true;
  thought->wrapWidth = kThoughtWrap;
}

// Needs the thought label and the counter label to exist, since it ends by writing to them.
void OpenThoughts() {
  g_PlayerThoughtsRow.Open(
      "FROM Pensieri,stringhe_pensieri WHERE Pensieri.Pensiero=stringhe_pensieri.Pensiero AND "
      "Pensieri.IdGiocatore=" +
      std::to_string(g_InfoSubject));
  g_ThoughtCount = g_PlayerThoughtsRow.RecordCount();
  // Without any thoughts the index stays 0 and the counter reads "0/0".
  g_ThoughtIndex = 0;
  if (g_ThoughtCount > 0) {
    g_PlayerThoughtsRow.MoveFirst();
    g_ThoughtIndex = 1;
  }
  ShowCurrentThought();
}

// Runs through the ids from kCardRole to kCardLastRating, so the labels of identity, condition and
// ratings must be created in one unbroken sequence. The title is made before the role and stays
// out of the range, so it remains on show when the tab changes.
void ShowRatingTab(bool shown) {
  for (int id = kCardRole; id <= kCardLastRating; ++id) ShowInfoLabel(id, shown);
  if (ValueBars* bars = g_PopupLayer->FindValueBars(kCardRatingBars)) bars->visible = shown;
  if (IconStrip* flags = g_PopupLayer->FindIconStrip(kCardFlags)) flags->visible = shown;
}

}  // namespace

std::string ClubWithSeries(const GiocatoriSquadreRow47& p) {
  // The test on IdSquadra is needed as well as the one on the league: a free agent's league is 0,
  // which is also below 7, and he must not get a division.
  if (p.IdSquadra > 0 && p.IdCampionato < 7)
    return PlayerClubName(p) + " (serie " + DivisionName(p.Girone) + ")";
  return PlayerClubName(p);
}

std::string PlayerClubName(const GiocatoriSquadreRow47& p) {
  return p.IdSquadra > 0 ? std::string(p.Squadre_Nome) : std::string("Svincolato");
}

// The test for a club above 0 keeps a free agent from counting as the manager's own, should the
// manager's club also be 0.
bool CardOwnPlayerInGame() {
  return InfoGameMode() && g_InfoPlayerRow.IdSquadra > 0 && g_InfoPlayerRow.IdSquadra == InfoManagerClub();
}

bool CardPlayerHasClub() { return g_InfoPlayerRow.IdSquadra > 0; }

// The order of these calls matters, because PlayerCard.h numbers the market widgets by creation.
// Counting labels from 1, identity and condition make 11, the ratings 12 to 25, the contract data
// 26 to 30 and the thought 31, so the release question becomes Label 32. A widget added in between
// would shift those that follow.
void BuildPlayerCard() {
  AddInfoCloseButton();
  AddTabs();
  AddInfoImage(kStatsBackground, kTabPageX, kTabY, kTabPageWidth, kTabPageHeight, 1, false);
  AddInfoImage(kMarketBackground, kTabPageX, kTabY, kTabPageWidth, kTabPageHeight, 1, false);
  // The join leaves out a player whose IdSquadra matches no row in Squadre, so a free agent needs
  // such a row too.
  g_InfoPlayerRow.Open("FROM Giocatori,Squadre WHERE Giocatori.IdSquadra=Squadre.Id AND IdGiocatore=" +
                       std::to_string(g_InfoSubject));
  if (g_InfoPlayerRow.Eof()) {
    // No such player (or no club row for him): the close button alone.
    ShowInfoButton(kCardStatsTab, false);
    ShowInfoButton(kCardMarketTab, false);
    return;
  }
  // A reference to the shared record, not a copy. The tab switch and the market actions read the
  // same record later, so it has to stay on this player while the card is open.
  const GiocatoriSquadreRow47& p = g_InfoPlayerRow;
  AddIdentity(p);
  AddCondition(p);
  AddRatings(p);
  BuildPlayerCardStats();
  BuildPlayerCardMarket();
  AddThoughtArrows();
  BuildReleaseConfirmation();
  AddThoughtText();
  FinishPlayerCardMarket();
  OpenThoughts();
}

// The opened tab's button disappears and the other two show. The favourites, offer and release
// buttons belong to the header and are left as they are on a switch.
void OnPlayerCardTab(int tab) {
  ShowInfoImage(kCardStatsBackground, tab == 1);
  ShowInfoImage(kCardMarketBackground, tab == 2);
  ShowInfoButton(kCardGeneralTab, tab != 0);
  ShowInfoButton(kCardStatsTab, tab != 1);
  ShowInfoButton(kCardMarketTab, tab != 2);
  ShowRatingTab(tab == 0);
  // For a player who is not the manager's own, going back to the general tab skips this block, so
  // the arrows and the thought stay hidden as they were created. Leaving that tab hides them for
  // any player.
  if (tab != 0 || CardOwnPlayerInGame()) {
    ShowInfoButton(kCardThoughtBack, tab == 0);
    ShowInfoButton(kCardThoughtForward, tab == 0);
    ShowInfoLabel(kCardThought, tab == 0);
  }
  ShowInfoGrid(kCardSeasonGrid, tab == 1);
  ShowInfoGrid(kCardHonoursGrid, tab == 1);
  ShowInfoComboBox(kCardCompetitionBox, tab == 1);
  for (int id = kCardMarketClub; id <= kCardEscapeClause; ++id) ShowInfoLabel(id, tab == 2);
  ShowInfoImage(kCardMarketFlag, tab == 2);
  ShowInfoGrid(kCardAdmirersGrid, tab == 2);
  ShowInfoGrid(kCardInterestedGrid, tab == 2);
  ShowInfoComboBox(kCardMarketStatusBox, tab == 2);
  // The renewal button is decided anew each time the market tab opens, so it follows the contract
  // and the talks as they stand at that moment.
  if (tab == 2)
    ApplyMarketTabRules();
  else
    ShowInfoButton(kCardRenewButton, false);
}

// With no thoughts the text is not touched, so the default sentence from AddThoughtText remains.
void ShowCurrentThought() {
  if (g_ThoughtCount > 0) SetInfoLabel(kCardThought, g_PlayerThoughtsRow.PensieroGioc);
  SetInfoLabel(kCardThoughtCounter, std::to_string(g_ThoughtIndex) + "/" + std::to_string(g_ThoughtCount));
}

// Stops at both ends without wrapping round: with three thoughts, back at 1/3 stays at 1/3 and
// forward at 3/3 stays at 3/3.
void OnThoughtArrow(int direction) {
  if (g_ThoughtCount <= 0) return;
  if (direction == kThoughtBack) {
    if (g_ThoughtIndex <= 1) {
      g_PlayerThoughtsRow.MoveFirst();
      g_ThoughtIndex = 1;
    } else {
      g_PlayerThoughtsRow.MovePrevious();
      --g_ThoughtIndex;
    }
  } else if (g_ThoughtIndex >= g_ThoughtCount) {
    // MoveLast rather than MoveNext keeps the cursor on a valid row, which ShowCurrentThought is
    // about to read.
    g_PlayerThoughtsRow.MoveLast();
    g_ThoughtIndex = g_ThoughtCount;
  } else {
    g_PlayerThoughtsRow.MoveNext();
    ++g_ThoughtIndex;
  }
  ShowCurrentThought();
}
