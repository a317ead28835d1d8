// What the header shows in the new-game wizard (whose turn it is) and in the
// game (the manager's next appointment: the earlier of the next round of his
// competitions and his next friendly, else nothing).
#include <cmath>
#include <cstdio>
#include <string>

#include "db/Competitions.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/Records.h"
#include "season/SeasonGlobals.h"
#include "setup/FriendlyRows.h"
#include "setup/SetupGlobals.h"
#include "shell/HeaderBar.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/Label.h"

namespace {

constexpr int kLogoWidth = 147;
constexpr int kLogoHeight = 140;
// A cup code that matches no competition, for a club without a European cup.
constexpr int kNoCup = 100;
// The fixture line is centred at x 440 on a bar whose slot badge ends at x 280.
constexpr int kFixtureLineRoom = 2 * (440 - 280);
constexpr char kCalendarColumns[] =
    "SELECT Ngiornata,Casa,Fuori, PtCasa,PtFuori, Girone, Fase, Griglia, Situazione";

const char* const kLeagueLogos[6][2] = {
    {"HCampITA_A1", "HCampITA_A2"}, {"HCampSPA_A1", "HCampSPA_A2"}, {"HCampGRE_A1", "HCampGRE_A2"},
    {"HCampTUR_A1", "HCampTUR_A2"}, {"HCampGER_A1", "HCampGER_A2"}, {"HCampFRA_A1", "HCampFRA_A2"},
};
const char* const kCupLogos[6] = {"HCampITA_CUP", "HCampSPA_CUP", "HCampGRE_CUP",
                                  "HCampTUR_CUP", "HCampGER_CUP", "HCampFRA_CUP"};

struct GameWidgets {
  ImageWidget* appointment;
  ImageWidget* logo;
  ImageWidget* managerBase;
  Label* dateShadow;
  Label* date;
  Label* fixture;
  Label* today;
  IntervalTimer* blink;

  bool Complete() const {
    return appointment && logo && managerBase && dateShadow && date && fixture && today && blink;
  }
};

GameWidgets FindGameWidgets() {
  GuiContainer* layer = g_HeaderLayer;
  return GameWidgets{layer->FindImage(HeaderImageAppointment), layer->FindImage(HeaderImageLogo),
                     layer->FindImage(HeaderImageManagerBase), layer->FindLabel(HeaderLabelDateShadow),
                     layer->FindLabel(HeaderLabelDate),        layer->FindLabel(HeaderLabelFixture),
                     layer->FindLabel(HeaderLabelToday),       layer->FindTimer(HeaderTimerBlink)};
}

void ShowLogo(const GameWidgets& w, const char* name) {
  w.logo->Reload(g_Screen, std::string("Graphics/Loghi/") + name + ".rvk", kLogoWidth, kLogoHeight, 1);
  w.logo->visible = true;
}

// The competition's logo; a league group other than A1 or A2 and the national
// teams' tournaments keep the logo shown before.
void ShowCompetitionLogo(const GameWidgets& w, int competition, int group) {
  if (competition >= CompetitionLeagueItaly && competition <= CompetitionLeagueFrance) {
    if (group == DivisionA1 || group == DivisionA2) ShowLogo(w, kLeagueLogos[competition - 1][group - 1]);
  } else if (competition >= CompetitionCupItaly && competition <= CompetitionCupFrance) {
    ShowLogo(w, kCupLogos[competition - CompetitionCupItaly]);
  } else if (competition == CompetitionCoppaEuropa) {
    ShowLogo(w, "Coppa_Euro");
  } else if (competition == CompetitionSuperLega) {
    ShowLogo(w, "Coppa_Super");
  }
  w.logo->visible = true;
}

// The frame of the slot on the strip of the manager's base, and the heading.
void ShowFrame(const GameWidgets& w, int slot) {
  w.appointment->visible = true;
  w.logo->visible = true;
  w.managerBase->visible = true;
  w.managerBase->frame = slot;
}

void SetDateText(const GameWidgets& w, const std::string& text) {
  w.dateShadow->text = text;
  w.date->text = text;
}

// The fixture line visible; on the day itself it takes turns with the notice.
void ShowFixtureLine(const GameWidgets& w, bool today) {
  w.fixture->visible = true;
  w.today->visible = false;
  if (today)
    w.blink->Start();
  else
    w.blink->Stop();
}

// The fixture line, kept inside its bar beside the slot badge: two long club
// names take the narrower font.
void SetFixtureText(const GameWidgets& w, const std::string& text) {
  w.fixture->text = text;
  FitLabelText(w.fixture, kFixtureLineRoom, g_FontGood);
}

void ShowNothingPlanned(const GameWidgets& w, int slot, const char* text) {
  w.appointment->visible = true;
  ShowLogo(w, "HNessuno");
  w.managerBase->visible = true;
  w.managerBase->frame = slot;
  SetDateText(w, "");
  SetFixtureText(w, text);
  ShowFixtureLine(w, false);
}

std::string ClubName(int club) {
  char sql[80];
  std::snprintf(sql, sizeof sql, "SELECT Nome, Coppe FROM Squadre WHERE Id=%i", club);
  SquadreRow2c row;
  row.Open(sql);
  return row.Eof() ? std::string() : std::string(row.Nome);
}

std::string FixtureText(int slot, bool managerAtHome, int otherClub) {
  const std::string mine = g_ManagerTeamName[slot];
  const std::string other = ClubName(otherClub);
  return managerAtHome ? mine + " - " + other : other + " - " + mine;
}

// A round of the manager's competitions, as the season schedule holds it.
struct NextRound {
  int giornata = 0;
  double data = 0;
  int competizione = 0;
  int fase = 0;
  int girone = 0;
};

// The club's fixture of the round in the competition's calendar; false when it has none.
bool FindRoundFixture(const NextRound& round, int club, bool byGroup, CalRow9e* fixture) {
  char table[32] = {};
  CompetitionTableName(TableCalendar, table, round.competizione);
  char sql[320];
  if (byGroup)
    std::snprintf(
        sql, sizeof sql,
        "%s FROM %s WHERE Girone = %i AND Ngiornata = %i AND (Casa = %i OR Fuori = %i) AND Fase = %i",
        kCalendarColumns, table, round.girone, round.giornata, club, club, round.fase);
  else
    std::snprintf(sql, sizeof sql,
                  "%s FROM %s WHERE Ngiornata = %i AND (Casa = %i OR Fuori = %i) AND Fase = %i",
                  kCalendarColumns, table, round.giornata, club, club, round.fase);
  fixture->Open(sql);
  return !fixture->Eof();
}

// Rounds a club is in by its entry alone; other rounds (cups, later phases)
// count only when the club still has a fixture in them.
bool AcceptedAtOnce(int competition, int phase) {
  if (competition >= CompetitionLeagueItaly && competition <= CompetitionLeagueFrance) return phase == 1;
  if (competition == CompetitionCoppaEuropa) return phase == 1 || phase == 2;
  if (competition == CompetitionSuperLega) return phase == 1;
  return competition >= CompetitionNationalTeams1;
}

// The earliest round from today that the manager's club is in; false when none is left.
bool FindNextRound(int slot, int club, double today, NextRound* next) {
  char sql[128];
  std::snprintf(sql, sizeof sql, "SELECT Nome, Coppe FROM Squadre WHERE Squadre.Id = %i", club);
  SquadreRow2c team;
  team.Open(sql);
  const int cup = team.Eof() || team.Coppe == 0 ? kNoCup : team.Coppe;
  team.Close();

  int day = 0, month = 0, year = 0;
  DateSerialToParts(today, &day, &month, &year);
  char date[24];
  std::snprintf(date, sizeof date, "%d/%d/%d", month, day, year);
  const int league = g_ManagerLeague[slot];
  const int group = g_ManagerGroup[slot];
  char query[400];
  if (group == DivisionA1)
    std::snprintf(query, sizeof query,
                  "SELECT Giornata, Data, Competizione, Fase, Girone FROM Impegni WHERE Data >= #%s# AND "
                  "Giornata>0 AND Fase >0 AND ((Competizione = %i AND Girone = %i) OR Competizione = %i OR "
                  "Competizione=%i) ORDER BY Data",
                  date, league, DivisionA1, cup, league + 6);
  else
    std::snprintf(query, sizeof query,
                  "SELECT Giornata, Data, Competizione, Fase, Girone FROM Impegni WHERE Data >= #%s# AND "
                  "Giornata>0 AND Fase >0 AND ((Competizione = %i AND Girone = %i) OR Competizione = %i) "
                  "ORDER BY Data",
                  date, league, group, cup);
  ImpegniRow5e rounds;
  CalRow9e fixture;
  for (rounds.Open(query); !rounds.Eof(); rounds.MoveNext()) {
    *next = NextRound{rounds.Giornata, rounds.Data, rounds.Competizione, rounds.Fase, rounds.Girone};
    if (AcceptedAtOnce(next->competizione, next->fase) || FindRoundFixture(*next, club, true, &fixture))
      return true;
  }
  return false;
}

void ShowRound(const GameWidgets& w, int slot, int club, const NextRound& next, double today) {
  ShowFrame(w, slot);
  ShowCompetitionLogo(w, next.competizione, next.girone);
  char longDate[32] = {};
  DateToLongText(longDate, next.data);
  char label[160] = {};
  CompetitionRoundLabel(label, next.competizione, next.giornata, next.fase, next.girone, true);
  SetDateText(w, std::string(longDate) + ", " + label);
  ShowFixtureLine(w, next.data == today);
  CalRow9e fixture;
  if (!FindRoundFixture(next, club, next.competizione < CompetitionCoppaEuropa, &fixture)) {
    w.fixture->text.clear();
    w.today->visible = false;
    w.blink->Stop();
    return;
  }
  SetFixtureText(
      w, FixtureText(slot, fixture.Casa == club, fixture.Casa == club ? fixture.Fuori : fixture.Casa));
}

void ShowFriendly(const GameWidgets& w, int slot, const AmichevoliRow5c& friendly, double today) {
  ShowFrame(w, slot);
  ShowLogo(w, "HAmichevole");
  char longDate[32] = {};
  DateToLongText(longDate, friendly.Data);
  SetDateText(w, std::string(longDate) + ", amichevole");
  ShowFixtureLine(w, friendly.Data == today);
  const FriendlySide side = FriendlyFor(slot, friendly.IdUtente, friendly.Avversario, friendly.Casa != 0);
  SetFixtureText(w, FixtureText(slot, side.atHome, side.otherClub));
}

void RefreshAppointment(int slot) {
  const GameWidgets w = FindGameWidgets();
  if (!w.Complete() || slot < 1 || slot > kMaxManagers) return;
  if (CurrentUserHasNoTeam()) {
    ShowNothingPlanned(w, slot, "MANAGER SENZA SQUADRA!");
    return;
  }
  const int club = g_ManagerTeam[slot];
  const double today = g_CurrentDate;
  NextRound round;
  const bool roundLeft = FindNextRound(slot, club, today, &round);
  AmichevoliRow5c friendly;
  friendly.Open(ClubFriendliesQuery(slot));
  // The earlier of the next round and the next friendly still to come (a
  // friendly on a round's day gives way to the round); with no round left,
  // the earliest friendly.
  const bool friendlyFirst =
      !friendly.Eof() && friendly.Data >= std::floor(today) && (!roundLeft || friendly.Data < round.data);
  if (roundLeft && !friendlyFirst)
    ShowRound(w, slot, club, round, today);
  else if (!friendly.Eof())
    ShowFriendly(w, slot, friendly, today);
  else
    ShowNothingPlanned(w, slot, "Nessun impegno in agenda.");
}

void RefreshTurn(int slot) {
  Label* turn = g_HeaderLayer->FindLabel(HeaderLabelTurn);
  ImageWidget* base = g_HeaderLayer->FindImage(HeaderImageTurnBase);
  ImageWidget* title = g_HeaderLayer->FindImage(HeaderImageTurnTitle);
  if (!turn || !base || !title) return;
  const bool shown = slot >= 1 && slot <= kMaxManagers;
  turn->text = shown ? std::string(g_ManagerName[slot]) + " - " + g_ManagerTeamName[slot] : std::string();
  FitLabelText(turn, kTurnLineRoom, g_FontGood);
  base->visible = title->visible = shown;
  if (shown) base->frame = slot;
}

}  // namespace

void RefreshHeaderBar(int slot) {
  if (g_DisplayMode == DisplayModeNewGame)
    RefreshTurn(slot);
  else if (g_DisplayMode == DisplayModeGame)
    RefreshAppointment(slot);
}
