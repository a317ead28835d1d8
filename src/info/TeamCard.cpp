// The team card: the club's league, objective, arena, head coach, standing,
// finances, reputation and honours on the general tab; the other six members
// of the staff with their ratings on the staff tab.
#include <cstdio>
#include <limits>
#include <string>

#include "db/QueryText.h"
#include "info/InfoBox.h"
#include "info/InfoBoxIds.h"
#include "info/InfoBoxParts.h"
#include "news/NewsTexts.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"

namespace {

constexpr int kTabWidth = 85;
constexpr int kTabHeight = 21;
constexpr int kTabFrames = 2;
constexpr int kTabY = 171;
constexpr char kBars[] = "Graphics/GUI/Progress.rvk";
// Ratings and reputations are drawn from 50 up: callers subtract this first, so a rating of 80
// goes to the bar as 30.
constexpr int kBarFloor = 50;
constexpr int kHeadCoach = 1;
constexpr int kFirstStaffRole = 2;
constexpr int kLastStaffRole = 7;
constexpr int kPresident = 4;  // the one place without a rating bar
constexpr int kOtherCompetitions = 7;

const char* const kLeagues[] = {"Italiano", "Spagnolo", "Greco", "Turco", "Tedesco", "Francese"};
const char* const kFirstDivisionGoals[] = {"Scudetto", "Zona Europa", "Alta classifica", "Media classifica",
                                           "Salvezza"};
const char* const kSecondDivisionGoals[] = {"Promozione", "Alta classifica", "Media classifica", "Salvezza",
                                            "Salvezza"};

struct Standing {
  int minimum;  // the first row whose minimum the strength reaches
  const char* sentence;
};
// StandingText takes the first row reached, so the minimums must run downwards: a strength of 78
// misses 96, 90 and 80 and stops at 75. The last minimum is the smallest int, so every club finds
// a sentence. Each \x escape is followed by a space, which ends it; a hex digit there would be
// read as part of the escape.
const Standing kStandings[] = {
    {96,
     " \xE8 una delle squadre pi\xF9 forti e prestigiose d'Europa, tra le favorite per la conquista di un "
     "titolo europeo per club."},
    {90, " \xE8 una grande squadra, temuta e rispettata a livello sia nazionale che europeo."},
    {80,
     " \xE8 una delle serie pretendenti al titolo nazionale ed \xE8 un osso duro per qualsiasi avversario."},
    {75,
     " \xE8 una buona squadra a livello nazionale, gode di una tifoseria ampia e di buon prestigio "
     "nazionale."},
    {70, " \xE8 una realt\xE0 emergente nel proprio campionato, in grado di ambire a traguardi importanti."},
    {60,
     " viene considerata una squadra solida e ben organizzata, una mina vagante nel panorama cestistico "
     "nazionale."},
    {55, " \xE8 una realt\xE0 provinciale e poco conosciuta al panorama del grande basket."},
    {std::numeric_limits<int>::min(),
     " \xE8 una piccola squadra di provincia, con scarsi mezzi e pochi tifosi."},
};

// The staff tab's place of each Ruolo 2..7: the name, and the rating bar (x < 0: none).
struct StaffPlace {
  int labelX, labelY, barX, barY;
};
// Entry 0 belongs to role 2, so kPresident, role 4, is the third entry. AddStaffTab skips the bar
// by role and not by the -1, so the two must agree.
const StaffPlace kStaffPlaces[] = {
    {207, 328, 295, 353}, {207, 418, 295, 443}, {138, 238, -1, -1},
    {477, 238, 565, 263}, {477, 328, 565, 353}, {477, 418, 565, 443},
};

// Longer text is cut to the cell size, and a null cell is skipped.
void WriteCell(Grid* grid, int row, int column, const std::string& text) {
  if (char* cell = grid->Cell(row, column)) std::snprintf(cell, kGridCellSize, "%s", text.c_str());
}

// League 3 with Girone 2 gives "Greco - Serie A2"; an id outside 1 to 6 has no entry in kLeagues.
std::string LeagueText(const SquadreRow10& club) {
  if (club.IdCampionato < 1 || club.IdCampionato > 6) return "Altro";
  return std::string(kLeagues[club.IdCampionato - 1]) + " - Serie A" + std::to_string(club.Girone);
}

// Any Girone but 1 reads the second-division list. Both lists need five entries, since objectives
// 1 to 5 are the index plus one; other values leave the label blank.
std::string ObjectiveText(const SquadreRow10& club) {
  if (club.Obiettivo < 1 || club.Obiettivo > 5) return std::string();
  return club.Girone == 1 ? kFirstDivisionGoals[club.Obiettivo - 1]
                          : kSecondDivisionGoals[club.Obiettivo - 1];
}

std::string StandingText(const SquadreRow10& club) {
  TeamNameForms forms{};
  LoadTeamNameForms(&forms, club.Id);
  for (const Standing& s : kStandings)
    if (club.Generale >= s.minimum) return std::string(forms.article) + forms.name + s.sentence;
  return std::string();
}

void AddTabs() {
  const char* const files[] = {"Graphics/Btn/InfoTabGen.rvk", "Graphics/Btn/InfoTabStaff.rvk"};
  for (int tab = 0; tab < 2; ++tab) {
    // The last argument is false for the general tab and true for the staff tab, the same values
    // OnTeamCardTab(0) gives the two buttons.
    Button* button = AddInfoButton(files[tab], kTabWidth, kTabHeight, kTabFrames, kTabFrames, 125 + 90 * tab,
                                   kTabY, tab != 0);
    button->userValue = tab;
    button->onLeftClickValue = OnTeamCardTab;
  }
}

ValueBars* AddBars(bool shown) {
  auto* bars = new ValueBars;
  bars->Load(g_Screen, kBars, 50, 13, kBarFloor, 100);
  bars->visible = shown;
  g_PopupLayer->AddValueBars(bars);
  return bars;
}

// The club's staff by Ruolo 1..7 (the first member of each); absent places stay empty.
struct StaffByRole {
  // Indexed by the role itself, so slot 0 stays unused.
  bool present[kLastStaffRole + 1] = {};
  std::string name[kLastStaffRole + 1];
  int rating[kLastStaffRole + 1] = {};
  int nation = 0, reputation = 0, reputationEU = 0;  // of the head coach
};

// The staff is read once for both tabs: BuildTeamCard passes the result on to the reputation bars
// and to the staff tab.
StaffByRole ReadStaff(int club) {
  StaffByRole staff;
  StaffRow23 rows;
  rows.Open("FROM Staff WHERE Squadra=" + std::to_string(club) + " AND Ruolo < 8 ORDER BY Ruolo");
  for (; !rows.Eof(); rows.MoveNext()) {
    const int role = rows.Ruolo;
    // The query bounds the role only from above, so values under 1 are dropped before they can
    // index the arrays. A second member with the same role is ignored.
    if (role < kHeadCoach || role > kLastStaffRole || staff.present[role]) continue;
    staff.present[role] = true;
    staff.name[role] = std::string(rows.Nome) + " " + rows.Cognome;
    staff.rating[role] = rows.Generale;
    if (role == kHeadCoach) {
      staff.nation = rows.Nazione;
      staff.reputation = rows.Reputazione;
      staff.reputationEU = rows.ReputazioneEU;
    }
  }
  return staff;
}

// A club with a user slot shows that user's reputation from Utenti, any other club its head
// coach's. A slot without a row in Utenti, or a computer club without a head coach, gets no
// reputation bars.
void AddReputationBars(ValueBars* bars, const SquadreRow10& club, const StaffByRole& staff) {
  const int slot = UserSlotOfTeam(club.Id);
  if (slot > 0) {
    UtentiRow2 manager;
    manager.Open("FROM Utenti WHERE Id = " + std::to_string(slot));
    if (manager.Eof()) return;
    bars->AddBar(335, 338, true, manager.RepNAZ - kBarFloor);
    bars->AddBar(335, 358, true, manager.RepEURO - kBarFloor);
  } else if (staff.present[kHeadCoach]) {
    bars->AddBar(335, 338, true, staff.reputation - kBarFloor);
    bars->AddBar(335, 358, true, staff.reputationEU - kBarFloor);
  }
}

// A label is added for each role, filled or not, so the run of staff labels that OnTeamCardTab
// walks keeps its length. Everything here starts hidden because the card opens on the general tab.
void AddStaffTab(const StaffByRole& staff) {
  ValueBars* bars = AddBars(false);
  for (int role = kFirstStaffRole; role <= kLastStaffRole; ++role) {
    const StaffPlace& place = kStaffPlaces[role - kFirstStaffRole];
    AddInfoLabel(place.labelX, place.labelY, staff.present[role] ? staff.name[role] : std::string(),
                 g_FontGoodOrange, false);
    // An absent role still adds its bar, but with false, as its rating of 0 would come out as -50.
    if (role != kPresident)
      bars->AddBar(place.barX, place.barY, staff.present[role], staff.rating[role] - kBarFloor);
  }
}

}  // namespace

// Both tabs are built at once and OnTeamCardTab later only switches what is shown. If the club is
// not found, the card stops at the close button, the tabs and the hidden staff background.
void BuildTeamCard() {
  AddInfoCloseButton();
  AddTabs();
  AddInfoImage("Graphics/Sfondi/SfInfoSqTAB2.rvk", 115, kTabY, 570, 315, 1, false);
  g_InfoTeamRow.Open("FROM Squadre Sq WHERE Id=" + std::to_string(g_InfoSubject));
  if (g_InfoTeamRow.Eof()) return;
  // This is a reference to the shared row, not a copy: reopening g_InfoTeamRow further down would
  // change the club under the code that still reads it.
  const SquadreRow10& club = g_InfoTeamRow;
  AddInfoLabel(118, 140, club.Nome, g_FontHeadOrange);
  AddInfoLabel(240, 211, LeagueText(club), g_FontGoodOrange);
  AddInfoLabel(260, 236, ObjectiveText(club), g_FontGoodOrange);
  char capacity[18];
  FormatThousands(capacity, club.Capienza, false);
  AddInfoLabel(295, 261, capacity, g_FontGoodOrange);

  const StaffByRole staff = ReadStaff(club.Id);
  AddInfoLabel(227, 315, staff.present[kHeadCoach] ? staff.name[kHeadCoach] : "NESSUN ALLENATORE",
               g_FontGoodOrange);
  // AddInfoLabel takes no id, while OnTeamCardTab reaches the labels as a run of ids, so the
  // number and order of these calls matter, this empty one included.
  AddInfoLabel(227, 322, "", g_FontGoodOrange);
  Label* standing = AddInfoLabel(413, 256, StandingText(club), g_FontGoodOrange);
  standing->wordWrap = true;
  standing->wrapWidth = 250;

  auto* flags = new IconStrip;
  flags->Load(g_Screen, "Graphics/loghi/Nazioni.rvk", 20, 13, 65);
  // The league id serves directly as the icon's frame, and an id below 1 leaves the icon off.
  flags->AddIcon(215, 211, club.IdCampionato, club.IdCampionato >= 1);
  if (staff.present[kHeadCoach]) flags->AddIcon(202, 316, staff.nation, staff.nation >= 1);
  g_PopupLayer->AddIconStrip(flags);

  ValueBars* bars = AddBars(true);
  // Grade 1 gives 50 and grade 11 gives 0, so a lower grade means a longer bar. The result is
  // already on the bar's scale, so kBarFloor is not subtracted.
  bars->AddBar(530, 212, true, (11 - club.GradoFin) * 5);
  AddReputationBars(bars, club, staff);

  Grid* honours = AddInfoGrid("Graphics/SfGrid/SfGridInfo2.rvk", 130, 400, 520, 80, true);
  honours->AddColumn(70, LabelAlignCentre, "Stagione");
  honours->AddColumn(230, LabelAlignLeft, "Competizione");
  honours->AddColumn(220, LabelAlignLeft, "Allenatori");
  honours->SetColumnIcon(g_Screen, 1, "Graphics/loghi/Nazioni_camp.rvk", kGridFlagCell, 20, 13, 7);
  honours->Build(g_Screen);
  // The honours grid is looked up by id, so this has to follow its creation and Build.
  FillTeamCardHonours();
  AddStaffTab(staff);
}

void FillTeamCardHonours() {
  Grid* grid = g_PopupLayer->FindGrid(kTeamHonoursGrid);
  if (!grid) return;
  // A title won without a head coach (coach 0) is listed with an empty coach.
  Palmares_SqStaffRow7b titles;
  titles.Open(
      "SELECT IdSquadra,Evento,Anno,IdAllenatore,Staff.Nome,Staff.Cognome,Girone FROM Palmares_Sq LEFT JOIN "
      "Staff ON Palmares_Sq.IdAllenatore=Staff.IdStaff WHERE Palmares_Sq.IdSquadra=" +
      std::to_string(g_InfoSubject) + " ORDER By Anno DESC, Evento");
  int n = 0;
  for (; !titles.Eof(); titles.MoveNext(), ++n) {
    const int evento = titles.Evento;
    // Events 7 to 12 share the flags of 1 to 6: event 9 gets flag 3, as event 3 does, while event
    // 13 gets 7.
    const int flag = evento <= 6 ? evento : evento <= 12 ? evento - 6 : kOtherCompetitions;
    WriteCell(grid, n, kGridFlagCell, std::to_string(flag));
    WriteCell(grid, n, 0, SeasonText(titles.Anno));
    WriteCell(grid, n, 1, HonourText(evento, titles.Girone, true));
    std::string coach = titles.Nome;
    // The space goes in only after a first name, so a coach with just a surname has no leading
    // blank.
    if (titles.Cognome[0]) coach += std::string(coach.empty() ? "" : " ") + titles.Cognome;
    WriteCell(grid, n, 2, coach);
  }
  grid->rowCount = n;
  grid->RedrawRows();
}

// Tab 0 shows the general widgets and tab 1 the staff ones. The open tab's own button is switched
// off and the other one on.
void OnTeamCardTab(int tab) {
  ShowInfoImage(kTeamStaffBackground, tab == 1);
  ShowInfoButton(kTeamGeneralTab, tab != 0);
  ShowInfoButton(kTeamStaffTab, tab != 1);
  for (int id = kTeamLeague; id <= kTeamStanding; ++id) ShowInfoLabel(id, tab == 0);
  // The strip and the bars do not exist when BuildTeamCard found no club, hence the null tests
  // here and below.
  if (IconStrip* flags = g_PopupLayer->FindIconStrip(kTeamFlags)) flags->visible = tab == 0;
  ShowInfoGrid(kTeamHonoursGrid, tab == 0);
  if (ValueBars* bars = g_PopupLayer->FindValueBars(kTeamBars)) bars->visible = tab == 0;
  for (int id = kTeamFirstStaff; id <= kTeamLastStaff; ++id) ShowInfoLabel(id, tab == 1);
  if (ValueBars* bars = g_PopupLayer->FindValueBars(kTeamStaffBars)) bars->visible = tab == 1;
}
