// Screen 601: the people of the manager's club other than players and
// scouts, one name per role and a rating bar for five of the roles. The
// captions of the places belong to the background picture.
#include <cstdio>

#include "club/ClubScreens.h"
#include "db/RecordsStaff.h"
#include "setup/SetupGlobals.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/GuiContainer.h"
#include "shell/gui/ImageWidget.h"
#include "shell/gui/Label.h"
#include "shell/gui/ValueBars.h"

namespace {

// Lays out empty labels and rating bars at fixed places, then fills them from one query on the
// club's staff. BuildStaffScreen adds the widgets in table order and calls FillStaffScreen last,
// which finds them again by id. StaffRoleLabel and StaffRoleBar turn the stored role into a label
// number and a bar index, so they and the two tables of places must change together.
struct Place {
  int x, y;
};
// Labels 1..7: president, head coach, director, assistant, trainer, doctor, physio.
constexpr Place kLabelPlaces[7] = {{275, 219}, {275, 290}, {275, 370}, {275, 450},
                                   {555, 290}, {555, 370}, {555, 450}};
// Bars 1..5: director, assistant, trainer, doctor, physio.
constexpr Place kBarPlaces[5] = {{365, 394}, {365, 474}, {645, 314}, {645, 394}, {645, 474}};
// Subtracted from a rating to get the bar's value: 72 gives 22.
constexpr int kRatingFloor = 50;

void FillStaffScreen() {
  if (ImageWidget* flag = g_ScreenLayer->FindImage(kStaffFlagImage))
    flag->frame = g_ManagerLeague[g_CurrentManager];
  if (Label* club = g_ScreenLayer->FindLabel(kStaffClubLabel))
    club->text = g_ManagerTeamName[g_CurrentManager];
  ValueBars* bars = g_ScreenLayer->FindValueBars(kStaffBars);
  StaffRow21 staff;
  staff.Open(
      "SELECT IDStaff, Staff.Nome,Cognome, Ruolo, Staff.Generale, Ambizione, Valutazione, Conoscenza, "
      "Flessibilita, TalentScouting, CapDirigenziali, CapEconomiche, Fedelta, Stipendio,InizioContratto,"
      "FineContratto, Pupillo1, Pupillo2, Pupillo3, Staff.Nascita, Staff.Nazione FROM Staff WHERE Squadra=? "
      "AND Ruolo < 8 ORDER BY Ruolo",
      g_ManagerTeam[g_CurrentManager]);
  // A role nobody holds keeps its empty label; if two people share a role, the one read last
  // stays.
  for (; !staff.Eof(); staff.MoveNext()) {
    char name[160];
    std::snprintf(name, sizeof name, "%s %s", staff.Nome, staff.Cognome);
    if (Label* label = g_ScreenLayer->FindLabel(StaffRoleLabel(staff.Ruolo))) label->text = name;
    const int bar = StaffRoleBar(staff.Ruolo);
    if (bars && bar >= 0) bars->values[bar] = staff.Generale - kRatingFloor;
  }
  staff.Close();
}

}  // namespace

// The president is role 4 but has the first label, so roles 1 to 3 move up by one and 5 to 7 keep
// their number. 0 matches none of the seven labels.
int StaffRoleLabel(int role) {
  if (role == 4) return kStaffPresidentLabel;
  if (role >= 1 && role < 4) return role + 1;
  if (role > 4 && role <= 7) return role;
  return 0;
}

// Counts from 0 and skips the head coach (1) and the president (4), who have no bar: roles 2, 3,
// 5, 6, 7 give 0 to 4.
int StaffRoleBar(int role) {
  switch (role) {
    case 2:
    case 3:
      return role - 2;
    case 5:
    case 6:
    case 7:
      return role - 3;
    default:
      return -1;
  }
}

void BuildStaffScreen() {
  for (const Place& p : kLabelPlaces) {
    auto* label = new Label;
    label->Init(p.x, p.y, "", g_FontArial8);
    g_ScreenLayer->AddLabel(label);
  }
  auto* flag = new ImageWidget;
  flag->Load(g_Screen, "Graphics/GUI/ImgFlagsUE.rvk", 205, 170, 44, 33, 7);
  g_ScreenLayer->AddImage(flag);
  auto* club = new Label;
  club->Init(260, 175, "", g_FontHead);
  g_ScreenLayer->AddLabel(club);
  auto* bars = new ValueBars;
  bars->Load(g_Screen, "Graphics/GUI/Progress.rvk", 50, 13, 50, 100);
  for (const Place& p : kBarPlaces) bars->AddBar(p.x, p.y, true, 50);
  g_ScreenLayer->AddValueBars(bars);
  FillStaffScreen();
}
