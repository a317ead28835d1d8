// Screen 205: the winners of the fourteen club competitions in one year.

#include <algorithm>
#include <string>

#include "db/RecordsClubs.h"
#include "db/RecordsStandings.h"
#include "info/InfoScreens.h"
#include "info/InfoWidgets.h"
#include "season/SeasonGlobals.h"
#include "season/SeasonSql.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/GuiContainer.h"
#include "shell/gui/Label.h"

int g_RollOfHonourTeams[15] = {};

namespace {

constexpr int kSlots = 14;
constexpr char kNoWinner[] = "---";
constexpr int kFirstYear = 2002;
constexpr int kLastYear = 2100;
constexpr int kCoppaEuropaSlot = 7;
constexpr int kSuperLegaSlot = 14;
constexpr int kPlateRight = 158;  // the inner right edge of a plate, from its left edge
constexpr int kEuropeanFlagLeftX = 275 + kPlateRight - 20;
constexpr int kEuropeanFlagY = 450;

struct Slot {
  int labelX, labelY, buttonX, buttonY;
};
// Slot n = index n - 1.
constexpr Slot kSlotPlaces[kSlots] = {{280, 218, 275, 213}, {280, 258, 275, 253}, {280, 298, 275, 293},
                                      {280, 338, 275, 333}, {280, 378, 275, 373}, {280, 418, 275, 413},
                                      {280, 468, 275, 463}, {530, 218, 525, 213}, {530, 258, 525, 253},
                                      {530, 298, 525, 293}, {530, 338, 525, 333}, {530, 378, 525, 373},
                                      {530, 418, 525, 413}, {530, 468, 525, 463}};

// The winner of slot n in the year's row.
int SlotWinner(const AlboRow15& row, int slot) {
  const int winners[kSlots] = {row.CampITA,     row.CoppaNazITA, row.CampSPA,     row.CoppaNazSPA,
                               row.CampGRE,     row.CoppaNazGRE, row.CoppaEuro,   row.CampTUR,
                               row.CoppaNazTUR, row.CampGER,     row.CoppaNazGER, row.CampFRA,
                               row.CoppaNazFRA, row.CoppaSupro};
  return winners[slot - 1];
}

int FlagIcon(int slot) { return slot == kCoppaEuropaSlot ? 0 : (slot == kSuperLegaSlot ? 1 : -1); }

void OpenRollOfHonourTeamCard(int slot) {
  if (slot < 1 || slot > kSlots || g_RollOfHonourTeams[slot] <= 0) return;
  g_InfoType = InfoTeamCard;
  g_InfoSubject = g_RollOfHonourTeams[slot];
}

}  // namespace

void BuildRollOfHonourScreen() {
  ButtonTemplate* model = AddButtonTemplate("Graphics/Btn/Btn_OverSquadra160.rvk", OpenRollOfHonourTeamCard);
  auto* spinner = new Spinner;
  spinner->Load(g_Screen, "Graphics/GUI/SpinnerBluLong.rvk", 295, 164, 107, 17, 17, kFirstYear, kLastYear,
                std::clamp(g_SeasonYear - 1, kFirstYear, kLastYear), g_FontArial8);
  // The roll opens on the last season played to its end, named as the
  // palmarès names it.
  spinner->seasonDisplay = true;
  spinner->callback = RefreshRollOfHonour;
  g_ScreenLayer->AddSpinner(spinner);
  for (int n = 1; n <= kSlots; ++n) {
    const Slot& at = kSlotPlaces[n - 1];
    AddScreenLabel(at.labelX, at.labelY, "Nome Squadra", g_FontGoodOrange);
    AddTemplateButton(model, 161, 21, 2, at.buttonX, at.buttonY, n, "Visualizza la scheda della squadra");
  }
  auto* flags = new IconStrip;
  flags->Load(g_Screen, "Graphics/loghi/Nazioni.rvk", 20, 13, 65);
  // The European winners' flags stand on the caption line, at the plates'
  // right ends: the plates keep their whole width for the name.
  flags->AddIcon(kEuropeanFlagLeftX, kEuropeanFlagY, 1, true);
  flags->AddIcon(kEuropeanFlagLeftX + 250, kEuropeanFlagY, 1, true);
  g_ScreenLayer->AddIconStrip(flags);
  RefreshRollOfHonour();
}

void RefreshRollOfHonour() {
  AlboRow15 row;
  row.Open(
      SeasonSql("SELECT CampITA,CampSPA,CampGRE,CampTUR,CampGER,CampFRA,CoppaNazITA,CoppaNazSPA,CoppaNazGRE,"
                "CoppaNazTUR,CoppaNazGER,CoppaNazFRA,CoppaEuro,CoppaSupro,Anno FROM Albo WHERE Anno=%d",
                g_ScreenLayer->FindSpinner(1)->value));
  IconStrip* flags = g_ScreenLayer->FindIconStrip(1);
  for (int n = 1; n <= kSlots; ++n) {
    const Slot& at = kSlotPlaces[n - 1];
    int winner = row.Eof() ? 0 : SlotWinner(row, n);
    SquadreRow3c club;
    if (winner > 0) {
      club.Open(SeasonSql("SELECT IdCampionato, Nome, Id FROM Squadre WHERE Id=%d", winner));
      if (club.Eof()) winner = 0;
    }
    // A plate without a winner (the season in progress, or before the first
    // one ended) shows a dash, as an unplayed game's score does, not a blank box.
    Label* name = g_ScreenLayer->FindLabel(n);
    name->text = winner > 0 ? static_cast<const char*>(club.Nome) : kNoWinner;
    FitLabelText(name, kPlateRight + at.buttonX - at.labelX, g_FontGoodOrange);
    EnableButton(n, winner > 0);
    g_RollOfHonourTeams[n] = winner > 0 ? club.Id : 0;
    const int icon = FlagIcon(n);
    if (icon < 0) continue;
    flags->iconVisible[icon] = winner > 0;
    if (winner > 0) flags->iconFrame[icon] = club.IdCampionato;
  }
}
