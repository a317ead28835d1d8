// The desk: building the screen, the manager's header, the inbox and the
// shown message.

#include <cstdio>
#include <string>

#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsPlayers.h"
#include "match/PreMatch.h"
#include "news/Desk.h"
#include "news/EndTurn.h"
#include "news/TeamLogo.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/FrameRequests.h"
#include "shell/HeaderBar.h"
#include "shell/Layers.h"
#include "shell/ScreenDispatcher.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Button.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/Grid.h"
#include "shell/gui/ImageWidget.h"
#include "shell/gui/Label.h"
#include "squad/TeamMateNames.h"

// FillInbox opens this record and leaves its cursor behind the last row it listed. Nobody may read
// fields from it before moving back to a message, as ShowSelectedMessage does with MoveFirst and
// Find.
NewsRow19 g_InboxRecord;
int g_SelectedNewsId = 0;
int g_SelectedSubject = 0;
int g_SelectedForm = 0;
int g_SelectedGroup = 0;
int g_SelectedSubgroup = 0;
int g_SelectedSection = 0;
int g_LinkedPlayers[kLinkedPlayerCount] = {};
int g_InboxNegotiationId = 0;
int g_MarkNewsAnswered = 0;

namespace {

constexpr int kLogoX = 190, kLogoY = 146;
constexpr int kManagerIconY = 150;
constexpr int kManagerLabelY = 152;
// FitLabelText gets the distance from the label to this edge: 782 - 230 = 552 pixels when no logo
// is shown, and less by the logo's width otherwise.
constexpr int kManagerLineRight = 782;  // the panel's inner edge
constexpr int kSubjectX = 268;
constexpr int kSubjectTwoLinesY = 372;  // the second line ends above the orange rule at 404
constexpr int kSubjectOneLineY = 384;
constexpr int kSubjectLines = 2;
// Measured from kSubjectX, a line ends at 268 + 470 = 738, or at 268 + 500 = 768 with the wide
// wrap, which still lies inside the panel's edge at 782.
constexpr int kTextWrap = 470;
constexpr int kWideTextWrap = 500;
constexpr int kBodyLines = 4;  // the lines above "Giocatori citati"
constexpr int kHintX = 485, kHintY = 425;
constexpr char kHintText[] = "Seleziona un messaggio dall'elenco per leggerlo.";
constexpr char kNoMailText[] = "Nessun messaggio.";

struct DeskImage {
  const char* file;
  int x, y, cellWidth, cellHeight, frames;
  bool visible;
};

// Images 1 to 3; image 4 comes after the combo box.
constexpr DeskImage kHeaderImages[] = {
    {"Graphics/Loghi/Utenti_Blu.rvk", 190, 150, 23, 23, 4, true},
    {"Graphics/Loghi/Staff.rvk", 191, 415, 60, 60, 3, false},
    {"Graphics/Loghi/Squadre/S1.rvk", kLogoX, kLogoY, 90, 30, 1, false},
};
constexpr DeskImage kAnswerMark = {"Graphics/Loghi/BlockNews.rvk", 190, 376, 60, 30, 2, false};

// visible and enabled are both the state at creation and the one ResetMessageWidgets goes back to.
// click is only the first callback: SetClick replaces it on Rifiuta and Accetta, and the reset
// does not restore it.
struct DeskButton {
  const char* file;
  int width, height;
  int x, y;
  bool visible;
  bool enabled;
  WidgetCallback click;
  const char* tooltip;
};

// Buttons 1 to 8, in this order. The answer buttons share one place; the
// second of a pair stands 100 pixels to the left of the first.
const DeskButton kButtons[] = {
    {"Graphics/Btn/FineTurno.rvk", 115, 35, 380, 543, true, true, EndTurn,
     "Termina il turno di gestione e passa al prossimo utente o alla simulazione"},
    {"Graphics/Btn/Incontro_Blu.rvk", 82, 22, 602, 485, true, false, OnMeetingClicked,
     "Vai all'incontro con la squadra o il giocatore"},
    {"Graphics/Btn/Dettagli_Blu.rvk", 82, 22, 602, 485, false, true, OnDetailsClicked,
     "Visualizza ulteriori informazioni inerenti il messaggio visualizzato"},
    {"Graphics/Btn/ValutaOff_Blu.rvk", 82, 22, 602, 485, false, true, OnMeetingClicked,
     "Prendi visione dell'offerta proposta alla tua squadra e rispondi"},
    {"Graphics/Btn/Annulla_Blu.rvk", 82, 22, 602, 485, false, true, OnCancelTransferClicked,
     "Annulla l'intera trattativa di mercato"},
    {"Graphics/Btn/Ufficializza_Blu.rvk", 82, 22, 502, 485, false, true, OnOfficialiseTransfer,
     "Ufficializza e termina con successo la trattativa di mercato"},
    {"Graphics/Btn/Rifiuta_Blu.rvk", 82, 22, 602, 485, false, true, OnRefuseJobOffer,
     "Rifiuta l'incarico di allenatore che ti hanno offerto"},
    {"Graphics/Btn/Accetta_Blu.rvk", 82, 22, 502, 485, false, true, OnAcceptJobOffer,
     "Accetta il nuovo incarico di allenatore che ti hanno offerto"},
};
constexpr int kButtonFrames = 4;

// Gruppo 8 messages of these subgroups have no Dettagli.
bool DetailsLeadNowhere(int group, int subgroup) { return group == 8 && subgroup >= 3 && subgroup <= 5; }

// Widget ids follow the order of the Add calls, so kHeaderImages must keep its order for
// kDeskManagerIcon, kDeskStaffImage and kDeskLogoImage to find the right pictures.
ImageWidget* AddImage(const DeskImage& d) {
  auto* image = new ImageWidget;
  image->Load(g_Screen, d.file, d.x, d.y, d.cellWidth, d.cellHeight, d.frames);
  image->visible = d.visible;
  g_ScreenLayer->AddImage(image);
  return image;
}

Label* AddLabel(int x, int y, const BitmapFont* font) {
  auto* label = new Label;
  label->Init(x, y, "", font);
  g_ScreenLayer->AddLabel(label);
  return label;
}

void AddInboxGrid() {
  auto* grid = new Grid;
  grid->Load(g_Screen, "Graphics/GUI/Grid_Blu.rvk", "Graphics/SfGrid/SfGrid100.rvk", 200, 203, 520, 155, 20,
             g_FontGood, g_FontArial8);
  grid->AddColumn(60, 0, "Data");
  grid->AddColumn(460, 0, "Oggetto del messaggio");
  // The icon's frame is read from a hidden column, where FillInbox writes 1 for an unread message
  // and 2 for a read one.
  grid->SetColumnIcon(g_Screen, 0, "Graphics/Loghi/MsgLetto.rvk", kInboxReadColumn, 14, 11, 2);
  grid->SetColumnIcon(g_Screen, 1, "Graphics/Loghi/News.rvk", kInboxKindColumn, 14, 13, 8);
  grid->rowsReact = true;
  grid->headerReacts = false;
  grid->rowCallback = ShowSelectedMessage;
  grid->selectedColour = GridColour{60, 0, 0};
  grid->hoverColour = GridColour{255, 255, 255};
  grid->shadingOn = true;
  // FillInbox writes 1 or 0 in this column and flips it when the date changes, so the shading
  // marks blocks of messages of one date instead of alternate rows.
  grid->shadingColumn = kInboxDateGroupColumn;
  grid->Build(g_Screen);
  g_ScreenLayer->AddGrid(grid);
}

void AddButtons() {
  for (const DeskButton& d : kButtons) {
    auto* button = new Button;
    button->Load(g_Screen, d.file, d.width, d.height, kButtonFrames, kButtonFrames, 0);
    button->Move(d.x, d.y);
    button->visible = d.visible;
    button->enabled = d.enabled;
    button->onLeftClick = d.click;
    button->tooltip = d.tooltip;
    g_ScreenLayer->AddButton(button);
  }
}

void AddPlayersCombo() {
  auto* combo = new ComboBox;
  combo->LoadWithIcons(g_Screen, "Graphics/GUI/ComboBlu150x6h15.rvk", 300, 492, 152, 15, 91,
                       "Graphics/GUI/BCBlu15.rvk", 15, "", 0, "", 0, "Graphics/loghi/Nazionih10.rvk", 15, 10,
                       65, 6, g_FontArial8);
  combo->enabled = false;
  combo->selectedIndex = -1;
  combo->callback = OnLinkedPlayerClicked;
  g_ScreenLayer->AddComboBox(combo);
}

// The answer buttons as the desk is built: Incontro shown but disabled,
// the others hidden; the combo box empty.
void ResetMessageWidgets() {
  // The loop starts at button 2, so the end-of-turn button keeps its state. Ids count from 1 and
  // the table from 0: id 2 takes its values from kButtons[1].
  for (int id = kDeskMeetingButton; id <= kDeskAcceptButton; ++id) {
    if (Button* button = g_ScreenLayer->FindButton(id)) {
      button->visible = kButtons[id - 1].visible;
      button->enabled = kButtons[id - 1].enabled;
    }
  }
  if (ComboBox* combo = g_ScreenLayer->FindComboBox(kDeskPlayersCombo)) {
    combo->Clear();
    combo->selectedIndex = -1;
    combo->enabled = false;
  }
}

// "%s - %s" or, with a sponsor, "%s - %s %s".
std::string ManagerLine(int slot, const std::string& sponsor) {
  std::string line = std::string(g_ManagerName[slot]) + " - ";
  if (!sponsor.empty()) line += sponsor + " ";
  return line + g_ManagerTeamName[slot];
}

// Without a logo the icon and the name stand at fixed places; with one, both move right by its
// width. The function changes nothing unless all three widgets exist.
void ShowManagerAndLogo(int slot) {
  ImageWidget* logo = g_ScreenLayer->FindImage(kDeskLogoImage);
  ImageWidget* icon = g_ScreenLayer->FindImage(kDeskManagerIcon);
  Label* label = g_ScreenLayer->FindLabel(kDeskManagerLabel);
  if (!logo || !icon || !label) return;
  const int team = g_ManagerTeam[slot];
  const TeamLogo picture = ManagerTeamLogo(team, slot);
  if (picture.file.empty()) {
    // No club, or a club of a sponsor whose manager has signed none.
    logo->visible = false;
    label->Move(230, kManagerLabelY);
    label->text = ManagerLine(slot, std::string());
    icon->Move(200, kManagerIconY);
  } else {
    logo->Reload(g_Screen, picture.file, 0, 0, 1);
    logo->visible = true;
    // Read after Reload so that it is the width of the new picture. A logo 90 pixels wide puts the
    // label at 320 and the icon at 290, against 230 and 200 without a logo.
    const int width = logo->cellWidth;
    label->Move(width + 230, kManagerLabelY);
    label->text = ManagerLine(slot, picture.sponsorName);
    icon->Move(width + 200, kManagerIconY);
  }
  // A long club or sponsor name stays inside the panel.
  FitLabelText(label, kManagerLineRight - label->x, g_FontHead);
  // Frames count from 1 like the slots, so the strip's four frames serve slots 1 to 4.
  icon->frame = slot;
}

// A message's subject or body in its font when it takes at most `lines`
// lines; a longer one in the narrower font across the whole panel, cut after
// its last line when it is longer still.
void FitMessageText(Label* label, const BitmapFont* font, int lines) {
  // Font and wrap width are set again for each message, because a long one shown earlier may have
  // left the narrower font and the wide wrap on the label. Both must be in place before LineCount
  // measures the text.
  label->SetFont(font);
  label->wrapWidth = kTextWrap;
  // A subject that takes three lines at 470 pixels exceeds its limit of two, so it is laid out
  // again at 500 pixels in the narrower font before anything is cut.
  if (label->LineCount() > lines) {
    label->SetFont(NarrowerFont(font));
    label->wrapWidth = kWideTextWrap;
  }
  CutWrappedText(label, lines);
}

// The kind icon's frame of each group.
struct KindIcon {
  int group;
  int frame;
};
// Groups without an entry, such as 5 or 8, get frame 0 from NewsKindIconFrame. No entry may use 0
// itself, since that value stands for no icon.
constexpr KindIcon kKindIcons[] = {{1, 1},   {2, 1},   {3, 2},   {4, 3},  {7, 4},
                                   {101, 5}, {102, 5}, {200, 6}, {300, 7}};

// Fills the combo box and g_LinkedPlayers in step: row i of the box is the player in
// g_LinkedPlayers[i], which is what OnLinkedPlayerClicked relies on.
void ShowLinkedPlayers(const NewsRow19& news) {
  ComboBox* combo = g_ScreenLayer->FindComboBox(kDeskPlayersCombo);
  if (!combo) return;
  combo->Clear();
  for (int& id : g_LinkedPlayers) id = 0;
  const int ids[kLinkedPlayerCount] = {news.IdGiocatore1, news.IdGiocatore2, news.IdGiocatore3,
                                       news.IdGiocatore4, news.IdGiocatore5, news.IdGiocatore6};
  // A contract-talks message carries its negotiation in the sixth place.
  const int listed = news.IdForm == NewsFormContractMeeting ? kLinkedPlayerCount - 1 : kLinkedPlayerCount;
  // Empty places are skipped and the rest closed up: ids 57, 0, 91, 0, 0, 0 give rows 0 and 1 with
  // players 57 and 91, and count ends at 2.
  int count = 0;
  for (int i = 0; i < listed; ++i) {
    if (ids[i] == 0) continue;
    g_LinkedPlayers[count++] = ids[i];
    GiocatoriRow5 player;
    player.Open("SELECT IdGiocatore, Nome, Cognome, Nazione, ruolo FROM Giocatori WHERE IdGiocatore=?",
                ids[i]);
    // An id without a Giocatori row is still added, with icon 0. Leaving it out would shift the
    // later rows against g_LinkedPlayers.
    combo->AddItem(SquadPlayerName(ids[i], PlayerNameInList).c_str(), player.Eof() ? 0 : player.Nazione);
  }
  // Other forms leave the previous id in place, so the value belongs to the shown message only
  // while g_SelectedForm is NewsFormContractMeeting.
  if (news.IdForm == NewsFormContractMeeting) g_InboxNegotiationId = news.IdGiocatore6;
  if (count > 0) {
    // The first player counts as chosen at once, so g_HoveredPlayer is set here by hand along with
    // the selection.
    combo->selectedIndex = 0;
    combo->enabled = true;
    g_HoveredPlayer = g_LinkedPlayers[0];
  } else {
    g_HoveredPlayer = -1;
    combo->selectedIndex = -1;
    combo->enabled = false;
  }
}

void ShowButton(int id, bool enabled) {
  if (Button* button = g_ScreenLayer->FindButton(id)) {
    button->visible = true;
    button->enabled = enabled;
  }
}

void SetClick(int id, WidgetCallback click) {
  if (Button* button = g_ScreenLayer->FindButton(id)) button->onLeftClick = click;
}

// The action buttons of the message's form.
void ShowActionButtons(const NewsRow19& news) {
  // Several action buttons stand at the same place, 602,485, so all are hidden before the form's
  // own are shown; otherwise the last message's button would overlap the new one.
  for (int id = kDeskMeetingButton; id <= kDeskAcceptButton; ++id)
    if (Button* button = g_ScreenLayer->FindButton(id)) button->visible = false;
  // An answered message still shows its buttons, but disabled. MarkMessageAnswered sets Sbloccata
  // and shows the message again, which is how the buttons just used are switched off.
  const bool open = news.Sbloccata == 0;
  switch (news.IdForm) {
    case NewsFormEvaluateOffer:
      ShowButton(kDeskOfferButton, open);
      break;
    case NewsFormOfficialise:
      ShowButton(kDeskCancelButton, open);
      ShowButton(kDeskOfficialiseButton, open);
      break;
    case NewsFormContractMeeting:
    case NewsFormTransferMeeting:
      ShowButton(kDeskMeetingButton, open);
      break;
    case NewsFormJobOffer:
    case NewsFormRenewalOffer: {
      ShowButton(kDeskRefuseButton, open);
      ShowButton(kDeskAcceptButton, open);
      if (!open) break;  // an answered message keeps the callbacks it had
      const bool job = news.IdForm == NewsFormJobOffer;
      // Job offers and board renewals share this pair of buttons, so the callbacks are set for
      // each open message. Left over from a job offer, they would send the answer to a renewal to
      // AnswerJobOffer.
      SetClick(kDeskRefuseButton, job ? OnRefuseJobOffer : OnRefuseBoardRenewal);
      SetClick(kDeskAcceptButton, job ? OnAcceptJobOffer : OnAcceptBoardRenewal);
      break;
    }
    default:
      // Messages without a form of their own get Dettagli, provided they have a group and the
      // current manager has a team. Only visibility is set, because the button is created enabled
      // and ResetMessageWidgets keeps it so.
      if (news.Gruppo > 0 && !CurrentUserHasNoTeam() && !DetailsLeadNowhere(news.Gruppo, news.Sottogruppo))
        if (Button* details = g_ScreenLayer->FindButton(kDeskDetailsButton)) details->visible = true;
      break;
  }
}

}  // namespace

int NewsKindIconFrame(int group) {
  for (const KindIcon& k : kKindIcons)
    if (k.group == group) return k.frame;
  return 0;
}

void RegisterDeskScreen() { RegisterScreenBuilder(ScreenDesk, BuildDeskScreen); }

// The order of the calls fixes the widget ids: the labels are added as manager, subject, body,
// date and hint to match 1 to 5 in Desk.h. A label inserted between them would shift the ids of
// those after it.
void BuildDeskScreen() {
  for (const DeskImage& d : kHeaderImages) AddImage(d);
  AddLabel(220, kManagerLabelY, g_FontHead);
  AddInboxGrid();
  Label* subject = AddLabel(kSubjectX, kSubjectTwoLinesY, g_FontGoodOrange);
  subject->wordWrap = true;
  subject->wrapWidth = kTextWrap;
  Label* body = AddLabel(kSubjectX, 412, g_FontGood);
  body->wordWrap = true;
  body->wrapWidth = kTextWrap;
  Label* date = AddLabel(740, 172, g_FontGood);
  date->SetAlignment(LabelAlignRight);
  // Has to follow the date label, which it looks up by id; without the label it would return and
  // leave the date empty.
  ShowDeskDate();
  AddButtons();
  AddPlayersCombo();
  AddImage(kAnswerMark);
  AddLabel(kHintX, kHintY, g_FontGood)->SetAlignment(LabelAlignCentre);
  // Comes after all widgets have been added, since it finds them by id and skips those that are
  // absent.
  ShowDeskHeader(g_CurrentManager);
  g_SelectedSubject = 0;
  g_SelectedForm = 0;
  g_PreMatchPhase = 1;
}

void ShowDeskDate() {
  Label* label = g_ScreenLayer->FindLabel(kDeskDateLabel);
  if (!label) return;
  char date[32];
  DateToLongText(date, g_CurrentDate);
  // The escape is the letter è in a single-byte Western encoding. The space after it also ends the
  // escape: a hexadecimal digit there would be read as part of the same character code.
  label->text = std::string("Oggi \xE8 ") + date;
}

// Runs when the desk is built, when the turn passes to another manager and after a job offer is
// accepted. It clears the reading pane, so no message of the previous state stays selected.
void ShowDeskHeader(int slot) {
  if (slot < 1 || slot > kMaxManagers) return;
  ShowManagerAndLogo(slot);
  Grid* grid = g_ScreenLayer->FindGrid(kDeskInboxGrid);
  // Must happen before FillInbox, which would otherwise take the old selection's IdNews and try to
  // find it again in the new list. With -1 it selects nothing and shows the hint.
  if (grid) grid->selectedRow = -1;
  for (int id : {kDeskSubjectLabel, kDeskBodyLabel})
    if (Label* label = g_ScreenLayer->FindLabel(id)) label->text.clear();
  for (int id : {kDeskStaffImage, kDeskAnswerMark})
    if (ImageWidget* image = g_ScreenLayer->FindImage(id)) image->visible = false;
  // The previous manager's message leaves no buttons behind.
  ResetMessageWidgets();
  g_HoveredPlayer = -1;
  if (grid) grid->Build(g_Screen);
  RefreshHeaderBar(slot);
  // FillInbox lists the messages of g_CurrentManager and not of slot, so callers set
  // g_CurrentManager to the same slot first, as EndTurn does.
  FillInbox();
}

// Rebuilds the list from the database with the newest IdNews on top and leaves g_InboxRecord open
// for ShowSelectedMessage. It doesn't touch the shown message, so it can be called while one is
// being read.
void FillInbox() {
  Grid* grid = g_ScreenLayer->FindGrid(kDeskInboxGrid);
  if (!grid) return;
  // Messages that came in since the list was filled move the rows down: the
  // selection stays on the message it was on, which the answers then mark.
  const int selectedNews = grid->selectedRow >= 0 && grid->selectedRow < grid->rowCount
                               ? grid->CellInt(grid->selectedRow, kInboxNewsIdColumn)
                               : 0;
  char sql[400];
  std::snprintf(
      sql, sizeof sql,
      "SELECT IdNews, Testo, TipoNews, DataNews, Letta, IdForm, Utente, Oggetto, IdAssociato, Gruppo, "
      "Sottogruppo, Sezione, Sbloccata, IdGiocatore1, IdGiocatore2, IdGiocatore3, IdGiocatore4, "
      "IdGiocatore5, IdGiocatore6 FROM News WHERE Utente=%i  ORDER BY IdNews DESC",
      g_CurrentManager);
  g_InboxRecord.Open(sql);
  grid->rowCount = g_InboxRecord.RecordCount();
  bool newestGroup = true;
  double lastDate = 0;
  int row = 0;
  for (; !g_InboxRecord.Eof() && row < kGridMaxRows; g_InboxRecord.MoveNext(), ++row) {
    const NewsRow19& news = g_InboxRecord;
    // Rows dated 12, 12, 11 and 10 get the marks 1, 1, 0 and 1. The test on row keeps the first
    // message from being compared with the initial lastDate of 0.
    if (row > 0 && news.DataNews != lastDate) newestGroup = !newestGroup;
    lastDate = news.DataNews;
    char date[16];
    DateToText(date, news.DataNews);
    // Only the first five characters of the date are kept for the 60-pixel column.
    date[5] = '\0';
    std::snprintf(grid->Cell(row, 0), kGridCellSize, "%s", date);
    std::snprintf(grid->Cell(row, 1), kGridCellSize, "%.*s", kGridCellSize - 1, news.Oggetto);
    std::snprintf(grid->Cell(row, kInboxSubjectIdColumn), kGridCellSize, "%d", news.IdAssociato);
    std::snprintf(grid->Cell(row, kInboxNewsIdColumn), kGridCellSize, "%d", news.IdNews);
    std::snprintf(grid->Cell(row, kInboxReadColumn), kGridCellSize, "%s", news.Letta ? "2" : "1");
    std::snprintf(grid->Cell(row, kInboxKindColumn), kGridCellSize, "%d", NewsKindIconFrame(news.Gruppo));
    std::snprintf(grid->Cell(row, kInboxDateGroupColumn), kGridCellSize, "%s", newestGroup ? "1" : "0");
  }
  // The loop stops at kGridMaxRows, so the count taken from the record is replaced by the number
  // of rows really filled.
  grid->rowCount = row;
  // If message 40 was selected in row 0 and message 41 has arrived, 40 is found again in row 1. A
  // message that is no longer listed leaves -1, and the hint returns.
  if (selectedNews != 0) {
    grid->selectedRow = -1;
    for (int r = 0; r < row; ++r)
      if (grid->CellInt(r, kInboxNewsIdColumn) == selectedNews) grid->selectedRow = r;
  }
  grid->RedrawRows();
  // The reading pane says what to do until a message is shown in it.
  if (Label* hint = g_ScreenLayer->FindLabel(kDeskHintLabel)) {
    hint->text = row == 0 ? kNoMailText : kHintText;
    hint->visible = grid->selectedRow < 0;
  }
}

void ShowSelectedMessage() {
  Grid* grid = g_ScreenLayer->FindGrid(kDeskInboxGrid);
  if (!grid || grid->selectedRow < 0 || !g_InboxRecord.IsOpen()) return;
  const int newsId = grid->CellInt(grid->selectedRow, kInboxNewsIdColumn);
  g_SelectedNewsId = newsId;
  if (g_InboxRecord.RecordCount() == 0) return;
  // FillInbox has moved the cursor past the listed rows, so the search has to start again from the
  // first record.
  g_InboxRecord.MoveFirst();
  g_InboxRecord.Find("IdNews=" + std::to_string(newsId));
  if (g_InboxRecord.Eof()) return;
  const NewsRow19& news = g_InboxRecord;

  Label* subject = g_ScreenLayer->FindLabel(kDeskSubjectLabel);
  Label* body = g_ScreenLayer->FindLabel(kDeskBodyLabel);
  if (Label* hint = g_ScreenLayer->FindLabel(kDeskHintLabel)) hint->visible = false;
  if (subject && body) {
    subject->text = news.Oggetto;
    body->text = news.Testo;
    // The body stays above the cited players, the subject above its rule.
    FitMessageText(body, g_FontGood, kBodyLines);
    // The steps build on each other: the text is assigned, then fitted, and only then is the line
    // count final that puts a one-line subject at 384 and a longer one at 372.
    FitMessageText(subject, g_FontGoodOrange, kSubjectLines);
    // A subject of two lines starts a little higher.
    subject->Move(kSubjectX, subject->LineCount() > 1 ? kSubjectTwoLinesY : kSubjectOneLineY);
  }
  if (ImageWidget* staff = g_ScreenLayer->FindImage(kDeskStaffImage)) {
    // Group 7, whose Dettagli can lead to the balance and the wages, has frame 3; group 200, which
    // leads to the infirmary, has frame 2; the rest share frame 1.
    staff->frame = news.Gruppo == 7 ? 3 : news.Gruppo == 200 ? 2 : 1;
    staff->visible = true;
  }
  if (ImageWidget* mark = g_ScreenLayer->FindImage(kDeskAnswerMark)) {
    // TipoNews 1 is the value EndTurn looks for when it refuses to end a turn over unanswered
    // messages. The frame depends on it alone, so it stays the same once the message is answered.
    mark->frame = news.TipoNews == 1 ? 2 : 1;
    mark->visible = true;
  }
  if (news.IdAssociato > 0)
    g_SelectedSubject = news.IdAssociato;
  else
    g_HoveredPlayer = -1;
  // The button callbacks take no arguments, so what they need from the message is copied into
  // globals here. They never have to rely on where the record's cursor stands.
  g_SelectedForm = news.IdForm;
  g_SelectedGroup = news.Gruppo;
  g_SelectedSubgroup = news.Sottogruppo;
  g_SelectedSection = news.Sezione;
  ShowActionButtons(news);
  ShowLinkedPlayers(news);
  // Kept as the last step because news refers to the shared record, which FillInbox reopens and
  // walks through: afterwards its fields no longer belong to this message. The refill turns the
  // row's icon to read and keeps the selection by IdNews.
  if (!news.Letta) {
    g_InboxRecord.SetField("Letta", true);
    g_InboxRecord.Update();
    FillInbox();
  }
}

void OnLinkedPlayerClicked() {
  ComboBox* combo = g_ScreenLayer->FindComboBox(kDeskPlayersCombo);
  // The upper bound is the size of g_LinkedPlayers, so a row beyond the array is never looked up.
  if (!combo || combo->selectedIndex < 0 || combo->selectedIndex >= kLinkedPlayerCount) return;
  g_HoveredPlayer = g_LinkedPlayers[combo->selectedIndex];
}
