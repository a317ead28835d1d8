// Screen 604: the manager's own card, his club and contract, the resignation,
// and his three favourite and three disliked clubs, kept with the European
// team picker and written at once.
#include <cstdio>
#include <string>

#include "club/ClubScreens.h"
#include "club/CoachCareer.h"
#include "club/ManagerCareer.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsStaff.h"
#include "setup/SetupGlobals.h"
#include "shell/EuroPanel.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/MessageIds.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Button.h"
#include "shell/gui/ButtonTemplate.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/GuiContainer.h"
#include "shell/gui/ImageWidget.h"
#include "shell/gui/Label.h"
#include "shell/gui/ValueBars.h"

// Open from one build of the screen to the next; a save, a load or the main
// menu closes the connection under them, and only this screen reads them.
UtentiRow12b g_ProfileRow;
// Kept open after the build because ShowSlotClub searches it again whenever a slot changes; its
// cursor stays wherever the last search ended.
SquadreRow3h g_ProfileTeamsRow;
// Index 0 is unused: 1 to 3 hold the favourite clubs, 4 to 6 the disliked ones, and a value of 0
// marks an empty slot.
int g_TeamPreference[kPreferenceSlots + 1];
// The slot the team picker was opened for. ChooseTeamPreference sets it and OnTeamPreferencePicked
// reads it, since the picker's callback takes no argument.
int g_PreferenceSlot;

namespace {

constexpr char kNoValue[] = "-----";
constexpr char kEmptySlot[] = "----------";
// Indexed by slot - 1: the first three rows are the favourites, the last three the disliked clubs.
constexpr int kSlotY[kPreferenceSlots] = {201, 241, 281, 371, 411, 451};
constexpr int kChooseX = 497;
constexpr int kClearX = 700;
constexpr int kSlotLabelX = 530;
constexpr int kSlotLabelOffsetY = 6;
// Serves both as the reputation shown when the manager has no row and as the zero point of the
// bars: a reputation of 80 gives a bar value of 30.
constexpr int kReputationFloor = 50;

// Indexed by the manager's nation; entry 0 is blank, so the valid nations are 1 to 6.
const char* const kNationalities[] = {"", "italiano", "spagnolo", "greco", "turco", "tedesco", "francese"};
const char* const kCharacters[] = {"Tranquillo", "Pacato", "Normale", "Esuberante", "Agitato"};

// No id is passed here, yet SetSlotLabel and ShowNoClub find labels by id, so keep the order of
// the AddLabel calls in the build unless the ids are checked too.
Label* AddLabel(int x, int y, const std::string& text, const BitmapFont* font) {
  auto* label = new Label;
  label->Init(x, y, text, font);
  g_ScreenLayer->AddLabel(label);
  return label;
}

ImageWidget* AddImage(const char* file, int x, int y, int cellW, int cellH, int frames, int frame) {
  auto* image = new ImageWidget;
  image->Load(g_Screen, file, x, y, cellW, cellH, frames);
  image->frame = frame;
  g_ScreenLayer->AddImage(image);
  return image;
}

void SetSlotLabel(int slot, const char* text) {
  if (Label* label = g_ScreenLayer->FindLabel(kProfileFirstPreferenceLabel + slot - 1)) label->text = text;
}

// The club's name into the slot's label; an id the club list lacks shows the empty slot.
void ShowSlotClub(int slot) {
  const int club = g_TeamPreference[slot];
  if (club == 0 || !g_ProfileTeamsRow.IsOpen()) {
    SetSlotLabel(slot, kEmptySlot);
    return;
  }
  // The previous search may have left the cursor past the wanted club, so each one starts again
  // from the first row.
  g_ProfileTeamsRow.MoveFirst();
  g_ProfileTeamsRow.Find("Id=" + std::to_string(club));
  SetSlotLabel(slot, g_ProfileTeamsRow.Eof() ? kEmptySlot : g_ProfileTeamsRow.Nome);
}

// Both lists are rewritten whole, whichever slot changed. Empty slots are written as 0 to keep
// positions: favourites 12, none and 7 become "12;0;7", which the build reads back by index. Three
// ints of at most 11 characters, two semicolons and the terminator need 36 bytes, so 40 are
// enough.
void WritePreferences() {
  if (!g_ProfileRow.IsOpen() || g_ProfileRow.Eof()) return;
  char love[40], hate[40];
  std::snprintf(love, sizeof love, "%i;%i;%i", g_TeamPreference[1], g_TeamPreference[2], g_TeamPreference[3]);
  std::snprintf(hate, sizeof hate, "%i;%i;%i", g_TeamPreference[4], g_TeamPreference[5], g_TeamPreference[6]);
  g_ProfileRow.SetField("SqLove", std::string(love));
  g_ProfileRow.SetField("SqHate", std::string(hate));
  g_ProfileRow.Update();
  g_ProfileRow.RefreshRow();
}

// Changes the widgets in place, without a rebuild. It must run after LeaveTeam, which resets the
// manager's club globals, because the flag's frame is read from g_ManagerLeague.
void ShowNoClub() {
  if (Label* club = g_ScreenLayer->FindLabel(kProfileClubLabel)) club->text = kNoClubName;
  // The club's flag goes with the club, as it does when the screen is built again.
  if (ImageWidget* flag = g_ScreenLayer->FindImage(kProfileLeagueImage))
    flag->frame = g_ManagerLeague[g_CurrentManager];
  for (int id : {kProfileWageLabel, kProfileStartLabel, kProfileEndLabel})
    if (Label* label = g_ScreenLayer->FindLabel(id)) label->text = kNoValue;
  if (Button* resign = g_ScreenLayer->FindButton(kProfileResignButton)) resign->enabled = false;
}

// The six buttons of a column share one image and one callback, held by the template; each is
// stamped with its slot number, which tells the callback which slot was clicked.
void AddSlotButtons(const char* file, int frames, int x, WidgetValueCallback callback, const char* loveTip,
                    const char* hateTip) {
  auto* shared = new ButtonTemplate;
  shared->Load(g_Screen, file);
  shared->onLeftClick = callback;
  g_ScreenLayer->AddButtonTemplate(shared);
  for (int slot = 1; slot <= kPreferenceSlots; ++slot) {
    auto* b = new Button;
    b->InitShared(shared->Image(), 29, 29, frames, 4, 0);
    shared->Stamp(b, slot);
    b->Move(x, kSlotY[slot - 1]);
    b->tooltip = slot <= 3 ? loveTip : hateTip;
    g_ScreenLayer->AddButton(b);
  }
}

// The manager's age today, from the birth date of his own staff row (kept
// with or without a club); the age he gave at the start when the row holds
// no birth date.
int ManagerAge(int slot, int ageGiven) {
  // A human manager's staff row has his slot negated as its id: the manager of slot 2 is IdStaff
  // -2.
  StaffRow11b self;
  self.Open(
      "SELECT Nome,Nascita,IdStaff,Descrizione,Squadra,Ruolo, Generale, Stipendio, InizioContratto, "
      "FineContratto,Palmares FROM Staff WHERE IdStaff=?",
      -slot);
  return self.Eof() || self.Nascita <= 0 ? ageGiven : AgeInYears(self.Nascita);
}

}  // namespace

// The two global rows outlive the screen, so they are closed and reopened here to show current
// data. Without a manager row the card still builds, with blank texts, floor reputations and empty
// slots.
void BuildManagerProfileScreen() {
  const int slot = g_CurrentManager;
  g_ProfileRow.Close();
  g_ProfileRow.Open(
      "SELECT Id, Nome, Cognome, Eta, Nazione, SqLove, SqHate, RepNAZ, RepEURO, Carattere, Faccia, Squadra "
      "FROM Utenti WHERE Id = ?",
      slot);
  g_ProfileTeamsRow.Close();
  g_ProfileTeamsRow.Open("SELECT Id, Nome, IdCalendario FROM Squadre ORDER BY Id");
  StaffRow11b coach;
  coach.Open(
      "SELECT Nome,Nascita,IdStaff,Descrizione,Squadra,Ruolo, Generale, Stipendio, InizioContratto, "
      "FineContratto,Palmares FROM Staff WHERE Squadra=? and Ruolo=1",
      g_ManagerTeam[slot]);
  // Wage and dates come from the club's head coach row, so both a club and that row are needed;
  // otherwise the three labels show dashes.
  const bool hasClub = !CurrentUserHasNoTeam() && !coach.Eof();
  const bool hasRow = !g_ProfileRow.Eof();
  const int nation = hasRow ? g_ProfileRow.Nazione : 0;
  const int character = hasRow ? g_ProfileRow.Carattere : -1;
  const int repNational = hasRow ? g_ProfileRow.RepNAZ : kReputationFloor;
  const int repEuropean = hasRow ? g_ProfileRow.RepEURO : kReputationFloor;

  AddImage("Graphics/Loghi/Utenti_Blu.rvk", 202, 166, 23, 23, 4, slot);
  AddLabel(232, 168, g_ManagerName[slot], g_FontHead);
  AddLabel(280, 203, hasRow ? std::to_string(ManagerAge(slot, g_ProfileRow.Eta)) + " anni" : "", g_FontGood);
  AddLabel(305, 228, nation >= 1 && nation <= 6 ? kNationalities[nation] : "", g_FontGood);
  AddImage("Graphics/loghi/Nazioni_Camp.rvk", 280, 229, 20, 13, 7, nation);
  AddLabel(280, 253, character >= 0 && character <= 4 ? kCharacters[character] : "", g_FontGood);
  AddLabel(345, 278, std::to_string(repNational), g_FontGood);
  AddLabel(345, 303, std::to_string(repEuropean), g_FontGood);
  auto* bars = new ValueBars;
  bars->Load(g_Screen, "Graphics/GUI/Progress.rvk", 50, 13, 50, 100);
  bars->AddBar(367, 279, true, repNational - kReputationFloor);
  bars->AddBar(367, 304, true, repEuropean - kReputationFloor);
  g_ScreenLayer->AddValueBars(bars);
  AddImage("Graphics/loghi/Nazioni_Camp.rvk", 205, 364, 20, 13, 7, g_ManagerLeague[slot]);
  AddLabel(230, 363, g_ManagerTeamName[slot], g_FontGood);
  char wage[24] = "", start[16] = "", end[16] = "";
  if (hasClub) {
    FormatThousands(wage, coach.Stipendio, true);
    DateToText(start, coach.InizioContratto);
    DateToText(end, coach.FineContratto);
  }
  AddLabel(325, 388, hasClub ? wage : kNoValue, g_FontGood);
  AddLabel(325, 413, hasClub ? start : kNoValue, g_FontGood);
  AddLabel(325, 438, hasClub ? end : kNoValue, g_FontGood);

  auto* resign = new Button;
  resign->Load(g_Screen, "Graphics/Btn/Dimissioni_Blu.rvk", 82, 22, 4, 4, 0);
  resign->Move(368, 475);
  resign->onLeftClick = AskResign;
  // Depends on the club alone: a missing coach row blanks the contract but does not stop him
  // resigning.
  resign->enabled = !CurrentUserHasNoTeam();
  resign->tooltip = "Dimettiti dall'incarico di allenatore di questa squadra";
  g_ScreenLayer->AddButton(resign);
  AddSlotButtons("Graphics/GUI/B_ArrowBlu.rvk", 11, kChooseX, ChooseTeamPreference,
                 "Seleziona una squadra a te simpatica", "Seleziona una squadra a te antipatica");
  AddSlotButtons("Graphics/Btn/B_Elimina.rvk", 4, kClearX, ClearTeamPreference,
                 "Togli questa squadra dalle tue simpatie", "Togli questa squadra dalle tue antipatie");
  // Created empty, because ShowSlotClub only fills labels that already exist; they must be added
  // before the loop that calls it.
  for (int i = 0; i < kPreferenceSlots; ++i)
    AddLabel(kSlotLabelX, kSlotY[i] + kSlotLabelOffsetY, "", g_FontGood);

  // List positions 0 to 2 go to slots 1 to 3 for SqLove and to slots 4 to 6 for SqHate.
  for (int i = 0; i < 3; ++i) {
    g_TeamPreference[i + 1] = hasRow ? ListFieldToInt(g_ProfileRow.SqLove, i) : 0;
    g_TeamPreference[i + 4] = hasRow ? ListFieldToInt(g_ProfileRow.SqHate, i) : 0;
  }
  for (int s = 1; s <= kPreferenceSlots; ++s) ShowSlotClub(s);
  g_EuroPanelCallback = OnTeamPreferencePicked;
  coach.Close();
}

// Only remembers the slot and asks for the picker to open; the choice arrives later through
// OnTeamPreferencePicked.
void ChooseTeamPreference(int slot) {
  if (slot < 1 || slot > kPreferenceSlots) return;
  g_PreferenceSlot = slot;
  g_EuroPanelCallback = OnTeamPreferencePicked;
  g_EuroPanelState = EuroPanelOpening;
}

// Before any slot has been chosen g_PreferenceSlot is 0, and the call is ignored.
void OnTeamPreferencePicked() {
  if (g_PreferenceSlot < 1 || g_PreferenceSlot > kPreferenceSlots || !g_ProfileRow.IsOpen()) return;
  g_TeamPreference[g_PreferenceSlot] = g_EuroPanelTeam;
  ShowSlotClub(g_PreferenceSlot);
  WritePreferences();
}

void ClearTeamPreference(int slot) {
  if (slot < 1 || slot > kPreferenceSlots) return;
  g_TeamPreference[slot] = 0;
  SetSlotLabel(slot, kEmptySlot);
  WritePreferences();
}

// Nothing is resigned here: Resign is left as the callback of the message.
void AskResign() {
  g_MessageCallback = Resign;
  g_MessageId = MsgResign;
}

// LeaveTeam goes first, as ShowNoClub shows the state it leaves. The profile row was opened before
// the resignation, so its club is set to 0 as well.
void Resign() {
  LeaveTeam(g_CurrentManager);
  if (g_ProfileRow.IsOpen() && !g_ProfileRow.Eof()) {
    g_ProfileRow.SetField("Squadra", 0);
    g_ProfileRow.Update();
    g_ProfileRow.RefreshRow();
  }
  ShowNoClub();
}
