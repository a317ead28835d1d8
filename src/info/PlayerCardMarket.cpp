// The player card's market tab (contract, market status, admirers, interested
// clubs) and the manager's market actions in the card's header: favourites,
// offer, release with its inline confirmation, renewal. An action that may
// not be taken is refused by not showing its button.
#include <cstdio>
#include <string>

#include "club/PlayerReleases.h"
#include "db/Competitions.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "info/InfoBox.h"
#include "info/InfoBoxIds.h"
#include "info/InfoBoxParts.h"
#include "info/PlayerCard.h"
#include "market/Shortlists.h"
#include "market/TransferEvaluator.h"
#include "market/TransferTalks.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/ListDrawing.h"

namespace {

constexpr char kCompetitionFlags[] = "Graphics/loghi/Nazioni_Camp.rvk";
constexpr char kNationFlags[] = "Graphics/loghi/Nazioni.rvk";
constexpr int kFlagWidth = 20;
constexpr int kFlagHeight = 13;
// A grid row's text starts 4 pixels past its flag and stops 4 short of the edge.
constexpr int kGridTextMargins = 8;
constexpr int kAdmirersWidth = 230;
constexpr int kInterestedWidth = 250;
constexpr int kCompetitionFlagFrames = 7;
constexpr int kNationFlagFrames = 65;
// Used for a free agent and for a club with IdCampionato 7 or more; the other clubs use their
// IdCampionato as the frame.
constexpr int kEuropeanFlag = 7;
constexpr int kWideButton = 128;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 26;
constexpr int kButtonFrames = 3;
constexpr int kHeaderButtonY = 135;
constexpr char kNoValue[] = "-----";
constexpr int kMinimumSquad = 7;
constexpr int kRenewalDays = 365;
constexpr int kPopupCooldownFrames = 15;
constexpr int kAdmiredQuality = 5;  // Qualita 5 "Piace a", above "Pupillo di"

// The order follows the stored Mercato, which counts from 1: entry 0 stands for 1 and entry 3 for
// 4. Reordering the list would change the meaning of saved values.
const char* const kMarketStates[] = {"Incedibile", "Cedibile per grossa offerta", "Se ne pu\xF2 parlare...",
                                     "Cedibile"};
// Indexed by IdCampionato - 1. The bracket opened here is closed in FillInterestedClubsGrid after
// the division, which gives " (Spagna A1)".
const char* const kCountries[] = {" (Italia ",  " (Spagna ",   " (Grecia ",
                                  " (Turchia ", " (Germania ", " (Francia "};

// A cell the grid does not have is skipped, and longer text is cut to kGridCellSize with its
// ending zero kept.
void WriteCell(Grid* grid, int row, int column, const std::string& text) {
  if (char* cell = grid->Cell(row, column)) std::snprintf(cell, kGridCellSize, "%s", text.c_str());
}

// A row of a market grid of that width: a club's name too long for the row
// is cut (its end a dot) between the words around it, which stay whole.
std::string FitClubInRow(const std::string& head, const std::string& club, const std::string& tail,
                         int gridWidth) {
  // Without the font nothing can be measured, so the text is returned whole.
  if (g_FontArial8 == nullptr) return head + club + tail;
  // Head and tail are measured first, so only the club's name gives way. In the admirers grid 230
  // - 20 - 8 = 202 pixels are left for all three parts.
  const int room = gridWidth - kFlagWidth - kGridTextMargins - g_FontArial8->TextWidth(head + tail);
  return head + FitTextToWidth(g_FontArial8, club, room) + tail;
}

bool ClubInLeague(const GiocatoriSquadreRow47& p) { return p.IdSquadra > 0 && p.IdCampionato < 7; }

// Created hidden, since the market tab is not the first one shown. The column's icon is taken from
// kGridFlagCell, where the fill functions write the frame number as text.
Grid* AddMarketGrid(const char* header, int x, int width, const char* title) {
  Grid* grid = AddInfoGrid(header, x, 345, width, 120, false);
  grid->AddColumn(width, LabelAlignLeft, title);
  grid->SetColumnIcon(g_Screen, 0, kNationFlags, kGridFlagCell, kFlagWidth, kFlagHeight, kNationFlagFrames);
  grid->Build(g_Screen);
  return grid;
}

// The shown argument sets only the initial state. The button is created in either case, so the
// numbering of the later ones does not depend on the player.
Button* AddHeaderButton(const char* file, int width, int x, int y, bool shown, WidgetCallback action) {
  Button* button = AddInfoButton(file, width, kButtonHeight, kButtonFrames, kButtonFrames, x, y, shown);
  button->onLeftClick = action;
  return button;
}

// All of it starts hidden and is switched on by OnPlayerCardTab. That function runs from
// kCardMarketClub to kCardEscapeClause, so these five labels must be created one after another.
void AddContractTab(const GiocatoriSquadreRow47& p) {
  ImageWidget* flag =
      AddInfoImage(kCompetitionFlags, 190, 200, kFlagWidth, kFlagHeight, kCompetitionFlagFrames, false);
  flag->frame = ClubInLeague(p) ? p.IdCampionato : kEuropeanFlag;
  const bool club = CardPlayerHasClub();
  AddInfoLabel(215, 200, ClubWithSeries(p), g_FontGoodOrange, false);
  AddInfoLabel(245, 225, club ? DayText(p.InizioContratto) : kNoValue, g_FontGoodOrange, false);
  AddInfoLabel(530, 225, club ? DayText(p.FineContratto) : kNoValue, g_FontGoodOrange, false);
  // The dashes remain for a free agent; for a player with a club FormatThousands writes over them.
  char wage[18] = "-----";
  if (club) FormatThousands(wage, p.Stipendio, true);
  AddInfoLabel(245, 250, wage, g_FontGoodOrange, false);
  AddInfoLabel(530, 250, club ? (p.NBAEscape != 0 ? "SI" : "NO") : kNoValue, g_FontGoodOrange, false);
}

void AddMarketStatusBox(const GiocatoriSquadreRow47& p);
void OnAddToShortlistButton();
void OnRemoveFromShortlistButton();
void OnOfferButton();
void OnRenewButton();
void AskReleasePlayer();
void ConfirmReleasePlayer();
void CancelReleasePlayer();

void OnMarketStatusChanged() {
  ComboBox* box = g_PopupLayer->FindComboBox(kCardMarketStatusBox);
  // Index -1 means no state is selected and must not be stored, as it would become Mercato 0.
  if (!box || box->selectedIndex < 0) return;
  // The list counts from 0 and the field from 1: choosing the third entry stores 3.
  g_InfoPlayerRow.SetField("Mercato", box->selectedIndex + 1);
  g_InfoPlayerRow.Update();
  // The bound fields are read again, as the card stays on the player.
  g_InfoPlayerRow.RefreshRow();
}

void AddMarketStatusBox(const GiocatoriSquadreRow47& p) {
  auto* box = new ComboBox;
  // Four rows for the four states (the drop-down is 69 pixels high).
  box->Load(g_Screen, "Graphics/GUI/ComboWhite170x4.rvk", 188, 273, 172, 17, 69, "Graphics/GUI/BCBlu.rvk", 17,
            "", 0, "", 0, 4, g_FontGoodOrange);
  for (const char* state : kMarketStates) box->AddItem(state, 0);
  // The reverse of the step in OnMarketStatusChanged; a value outside 1 to 4 selects nothing.
  box->selectedIndex = p.Mercato >= 1 && p.Mercato <= 4 ? p.Mercato - 1 : -1;
  box->callback = OnMarketStatusChanged;
  box->visible = false;
  g_PopupLayer->AddComboBox(box);
}

void OnAddToShortlistButton() {
  // A manager's own entries are kept under his number negated, so manager 2 is stored as -2.
  // OnManagersShortlist searches with the same sign, and the two must agree.
  AddToShortlist(-g_CurrentManager, g_InfoSubject, 0);
  ShowInfoButton(kCardShortlistButton, false);
  ShowInfoButton(kCardUnshortlistButton, true);
}

void OnRemoveFromShortlistButton() {
  RemoveFromShortlist(-g_CurrentManager, g_InfoSubject, false);
  ShowInfoButton(kCardShortlistButton, true);
  ShowInfoButton(kCardUnshortlistButton, false);
}

// The offer's talk opens, and the player joins the manager's favourites: a
// club's player goes to the club-transfer pop-up once the card has closed;
// with a free agent the talk begins at once, and the card stays open and
// says both.
void OnOfferButton() {
  // The buttons change before the two cases part, so on a card that stays open the offer cannot be
  // clicked a second time.
  ShowInfoButton(kCardOfferButton, false);
  ShowInfoButton(kCardShortlistButton, false);
  ShowInfoButton(kCardUnshortlistButton, true);
  if (CardPlayerHasClub()) {
    // The pop-up's subject and cooldown are set before CloseInfoBox, and the return keeps the free
    // agent's talk below from opening as well.
    g_PopupIsPlayer = 0;
    g_PopupTeamVariant = 0;
    g_PopupCooldown = kPopupCooldownFrames;
    g_PopupSubject = g_InfoSubject;
    CloseInfoBox();
    return;
  }
  // Serves only to carry the offer record to the talk; RIC1 holds the player asked for.
  TransferEvaluator offer;
  offer.Offer.RIC1 = g_InfoSubject;
  OpenTransferNegotiation(InfoManagerClub(), offer.Offer, 0, 0, NegotiationFreeAgent);
  ShowInfoLabel(kCardOfferNote, true);
}

// Differs from the free agent's talk only in its kind. The button is hidden afterwards because
// RenewalAllowed accepts no second talk.
void OnRenewButton() {
  TransferEvaluator offer;
  offer.Offer.RIC1 = g_InfoSubject;
  OpenTransferNegotiation(InfoManagerClub(), offer.Offer, 0, 0, NegotiationRenewal);
  ShowInfoButton(kCardRenewButton, false);
}

// The question and its two buttons appear and vanish together.
void ShowReleaseQuestion(bool shown) {
  ShowInfoButton(kCardReleaseOk, shown);
  ShowInfoButton(kCardReleaseCancel, shown);
  ShowInfoLabel(kCardReleaseQuestion, shown);
}

// The cancel button lies at the same place as the release button (x 610), so that one is hidden
// before the question appears.
void AskReleasePlayer() {
  ShowInfoButton(kCardReleaseButton, false);
  ShowReleaseQuestion(true);
}

// The release button is not brought back here; only CancelReleasePlayer shows it again.
void ConfirmReleasePlayer() {
  ReleasePlayers(g_InfoSubject);
  ShowReleaseQuestion(false);
}

void CancelReleasePlayer() {
  ShowInfoButton(kCardReleaseButton, true);
  ShowReleaseQuestion(false);
}

// The negated manager number is not joined to Staff. Fixing IdStaff to 1 pins that table to one
// row, where an open join would pair the entry with every staff member.
bool OnManagersShortlist() {
  ShortlistStaffSquadreRow7 rows;
  rows.Open("FROM Shortlist,Staff,Squadre WHERE Staff.IdStaff=1 AND IDGiocatore=" +
            std::to_string(g_InfoSubject) + " AND IdAllenatore = " + std::to_string(-g_CurrentManager) +
            " AND Shortlist.Qualita >= 0 AND Staff.Squadra=Squadre.Id");
  return !rows.Eof();
}

}  // namespace

// Keep the order of creation, as the header names these widgets by number. A button that may not
// be used is made hidden, not left out.
void BuildPlayerCardMarket() {
  const GiocatoriSquadreRow47& p = g_InfoPlayerRow;
  AddContractTab(p);
  AddMarketGrid("Graphics/SfGrid/SfGridInfo3.rvk", 130, kAdmirersWidth, "Estimatori");
  // Admirers are listed only in a game, while the talks in the other grid are listed in either
  // mode.
  if (InfoGameMode()) FillAdmirersGrid();
  AddMarketGrid("Graphics/SfGrid/SfGridInfo4.rvk", 390, kInterestedWidth, "Interessamenti");
  FillInterestedClubsGrid();
  AddMarketStatusBox(p);

  const bool game = InfoGameMode();
  const bool own = CardOwnPlayerInGame();
  // A player cannot be both own and stranger, which lets the offer and release buttons share one
  // place. The two favourites buttons share a place too and both start shown for a stranger, until
  // FinishPlayerCardMarket hides one of them.
  const bool stranger = game && !own;
  AddHeaderButton("Graphics/Btn/InfoBox_Preferiti.rvk", kWideButton, 480, kHeaderButtonY, stranger,
                  OnAddToShortlistButton);
  // The cheap test comes first, so the talks are queried only for a player who could receive an
  // offer.
  const bool offer = stranger && NoOpenTransferTalks() && !CurrentUserHasNoTeam() && IsBeforeOfferDeadline();
  AddHeaderButton("Graphics/Btn/InfoBox_Offri.rvk", kButtonWidth, 610, kHeaderButtonY, offer, OnOfferButton);
  const bool release = own && CanReleasePlayer();
  AddHeaderButton("Graphics/Btn/InfoBox_Taglia.rvk", kButtonWidth, 610, kHeaderButtonY, release,
                  AskReleasePlayer);
  AddHeaderButton("Graphics/Btn/InfoBox_Rinnovo.rvk", kWideButton, 550, 280, false, OnRenewButton);
  AddHeaderButton("Graphics/Btn/InfoBox_TogliPref.rvk", kWideButton, 480, kHeaderButtonY, stranger,
                  OnRemoveFromShortlistButton);
}

void BuildReleaseConfirmation() {
  AddHeaderButton("Graphics/Btn/Msgbox_Ok.rvk", kButtonWidth, 510, kHeaderButtonY, false,
                  ConfirmReleasePlayer);
  AddHeaderButton("Graphics/Btn/Msgbox_Annulla.rvk", kButtonWidth, 610, kHeaderButtonY, false,
                  CancelReleasePlayer);
}

// Has to run after the thought label is made, with the question before the note, to keep the label
// numbers. It also needs both favourites buttons to exist already.
void FinishPlayerCardMarket() {
  AddInfoLabel(510, 165, "Conferma del taglio?", g_FontGood, false);
  AddInfoLabel(400, 175, "Trattativa avviata, ora \xE8 tra i tuoi preferiti", g_FontGood, false);
  if (InfoGameMode() && !CardOwnPlayerInGame()) {
    const bool listed = OnManagersShortlist();
    ShowInfoButton(kCardShortlistButton, !listed);
    ShowInfoButton(kCardUnshortlistButton, listed);
  }
}

// Another club's player still shows his market state, but the box cannot be changed.
void ApplyMarketTabRules() {
  ShowInfoButton(kCardRenewButton, RenewalAllowed());
  if (ComboBox* box = g_PopupLayer->FindComboBox(kCardMarketStatusBox)) box->enabled = CardOwnPlayerInGame();
}

bool RenewalAllowed() {
  if (!CardOwnPlayerInGame()) return false;
  // Exactly 365 days left still allows a renewal; 366 do not.
  if (g_InfoPlayerRow.FineContratto - g_CurrentDate > kRenewalDays) return false;
  TrattativeContrattiSquadreRow17 talks;
  // The leading %s in the next call has no argument of its own and stands for the base text chosen
  // here, so the two calls belong together.
  BaseQueryText(8);
  talks.Open(AppendQueryText("%s WHERE IdSquadra=%d AND IdGiocatore=%d", InfoManagerClub(), g_InfoSubject));
  return talks.Eof();
}

// Counts only the club's active players. With 8 the release is allowed and can leave 7; with 7 it
// is refused.
bool CanReleasePlayer() {
  GiocatoriSquadreRow47 players;
  players.Open(
      "FROM Giocatori,Squadre,StatoGiocatori SG WHERE Giocatori.IdSquadra=Squadre.Id AND "
      "SG.IdGiocatore=Giocatori.IdGiocatore AND Squadre.Id=" +
      std::to_string(InfoManagerClub()) + " AND SG.Attivo");
  return players.RecordCount() > kMinimumSquad;
}

// True when no talk between the manager's club and another side involves the player. He may stand
// in any of the six slots, and the club may be sender or receiver. Progresso 100 marks a talk that
// no longer counts as open.
bool NoOpenTransferTalks() {
  const int id = g_InfoSubject;
  const int club = InfoManagerClub();
  TrattativeRow24d talks;
  BaseQueryText(2);
  talks.Open(AppendQueryText(
      "%s WHERE (RIC1=%i OR RIC2=%i OR RIC3=%i OR OFF1=%i OR OFF2=%i OR OFF3=%i) AND (Mittente=%i OR "
      "Destinatario=%i) AND Progresso<>100",
      id, id, id, id, id, id, club, club));
  return talks.Eof();
}

// The deadline falls in the year after g_SeasonYear: for 2024 the text is "01-04-2025", and 31
// March 2025 is the last day on which offers are possible.
bool IsBeforeOfferDeadline() {
  const std::string firstOfApril = "01-04-" + std::to_string(g_SeasonYear + 1);
  return g_CurrentDate < DateQuery(firstOfApril.c_str(), DateQuerySerial);
}

// Takes entries with Qualita 5 or more. The descending order puts the "Pupillo di" rows above the
// "Piace a" rows, which have exactly 5.
void FillAdmirersGrid() {
  Grid* grid = g_PopupLayer->FindGrid(kCardAdmirersGrid);
  if (!grid) return;
  ShortlistStaffSquadreRow7 rows;
  rows.Open("FROM Shortlist,Staff,Squadre WHERE Staff.IdStaff=Shortlist.IdAllenatore AND IDGiocatore=" +
            std::to_string(g_InfoSubject) +
            " AND Qualita>4  AND Staff.Squadra=Squadre.Id ORDER BY Qualita DESC, Staff.Cognome, Staff.Nome");
  int n = 0;
  for (; !rows.Eof(); rows.MoveNext(), ++n) {
    char head[kGridCellSize];
    std::snprintf(head, sizeof head,
                  rows.Qualita == kAdmiredQuality ? "Piace a %c. %s (" : "Pupillo di %c. %s (",
                  rows.Staff_Nome[0], rows.Cognome);
    // The closing bracket is passed as the tail, so it survives when the club's name is cut.
    WriteCell(grid, n, 0, FitClubInRow(head, rows.Squadre_Nome, ")", kAdmirersWidth));
    WriteCell(grid, n, kGridFlagCell, std::to_string(rows.Nazione));
  }
  // Set after the loop, so an empty result leaves a grid of no rows.
  grid->rowCount = n;
  grid->RedrawRows();
}

// Uses the same six slots as NoOpenTransferTalks but without the condition on the club, so open
// talks of all clubs are listed.
void FillInterestedClubsGrid() {
  Grid* grid = g_PopupLayer->FindGrid(kCardInterestedGrid);
  if (!grid) return;
  const int id = g_InfoSubject;
  TrattativeRow24d talks;
  BaseQueryText(2);
  talks.Open(AppendQueryText(
      "%s WHERE (RIC1=%i OR RIC2=%i OR RIC3=%i OR OFF1=%i OR OFF2=%i OR OFF3=%i) AND Progresso<>100", id, id,
      id, id, id, id));
  int n = 0;
  for (; !talks.Eof(); talks.MoveNext(), ++n) {
    // The interested club is the other side of the talk: the sender when the player is asked for,
    // the receiver when he is offered.
    const bool asked = talks.RIC1 == id || talks.RIC2 == id || talks.RIC3 == id;
    SquadreRow10 club;
    club.Open("FROM Squadre Sq WHERE Id=" + std::to_string(asked ? talks.Mittente : talks.Destinatario));
    std::string text;
    int league = 0;
    // If the club has no row, the line still counts, with an empty text and flag 0.
    if (!club.Eof()) {
      std::string series;
      league = club.IdCampionato;
      if (league >= 1 && league <= 6) series = kCountries[league - 1];
      // From league 7 up no division is added, and the club's name has the row to itself.
      if (league < 7) {
        series += 'A';
        series += std::to_string(club.Girone);
        series += ')';
      }
      text = FitClubInRow("", club.Nome, series, kInterestedWidth);
    }
    WriteCell(grid, n, 0, text);
    WriteCell(grid, n, kGridFlagCell, std::to_string(league));
  }
  grid->rowCount = n;
  grid->RedrawRows();
}
