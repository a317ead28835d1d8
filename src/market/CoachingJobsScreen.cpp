// Screen 504: the free benches by league, a chosen club's card (objective,
// place, start of the job, finances, applicants), the application and the
// club's team card.
#include <algorithm>
#include <cstdio>
#include <string>

#include "club/CoachCareer.h"
#include "club/ManagerCareer.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsFinance.h"
#include "db/RecordsMarket.h"
#include "market/MarketScreens.h"
#include "season/SeasonGlobals.h"
#include "season/Standings.h"
#include "setup/SetupGlobals.h"
#include "shell/FrameRequests.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Button.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/Grid.h"
#include "shell/gui/GuiContainer.h"
#include "shell/gui/IconStrip.h"
#include "shell/gui/ImageWidget.h"
#include "shell/gui/Label.h"

// The chosen club's row with the four applicant columns. OnJobChosen opens it and it stays open,
// so that OnApplyForJobClicked can write the application into it.
Obiettivi_AllenatoriRow5 g_JobVacancyRow;
// Name of the current manager's applicant column, set when the screen is built. Eight bytes hold
// "Utente4" and its terminator exactly.
char g_JobApplyColumn[8] = "Utente1";

namespace {

// Widget ids, per kind in the order they are added.
constexpr int kJobsGrid = 1;
constexpr int kLeagueBox = 1;
constexpr int kApplyButton = 1;
constexpr int kTeamCardButton = 2;
constexpr int kLeagueFlag = 1;
constexpr int kTitleLabel = 1;
constexpr int kEmptyLabel = 2;
constexpr int kClubLabel = 3;
constexpr int kObjectiveLabel = 4;
constexpr int kPlaceLabel = 5;
constexpr int kStartLabel = 6;
constexpr int kNobodyLabel = 7;
constexpr int kFinanceLabel = 8;
constexpr int kApplicantIcons = 1;

// Grid cells (0-based).
constexpr int kClubCell = 0;
constexpr int kLeagueCell = 1;
constexpr int kStartCell = 2;
// This cell and the next lie beyond the three columns added to the grid. They carry the ids from
// the query to ChosenClub and to the flag icon.
constexpr int kClubIdCell = 10;
constexpr int kLeagueIdCell = 11;

constexpr int kAllLeaguesFlag = 7;
constexpr int kInfoTeamCard = 2;
constexpr int kFinanceBaseQuery = 20;
constexpr int kLeagues = 6;

// Indexed by IdCampionato, with 0 for all leagues; the box items follow the same order.
const char* const kLeagueNames[kLeagues + 1] = {"TUTTI",   "Italia",   "Spagna", "Grecia",
                                                "Turchia", "Germania", "Francia"};
// Has no entry for all leagues, so the index is IdCampionato minus one.
const char* const kLeagueAdjectives[kLeagues] = {"Italiano", "Spagnolo", "Greco",
                                                 "Turco",    "Tedesco",  "Francese"};
// Indexed by Tipo. The empty text at 0 just holds the place, as the query takes Tipo>0.
const char* const kJobKinds[] = {"", "Disponibile da subito", "A inizio prossima stagione",
                                 "Traghettatore fino a fine stagione"};

// The open benches a manager may apply for: none of a club that will play
// below Serie A2 next season.
std::string VacancyQuery(const std::string& condition) {
  // The condition is joined on after kInDivisionsNextSeason, so it has to begin with its own AND.
  // A job of kind 2, from the start of next season, drops out of the list once IdAssunto is set.
  const std::string select =
      "SELECT Id,Nome,Girone,IdCampionato,Tipo,Utente1,Utente2,Utente3,Utente4,Stipendio,Anni,"
      "Obiettivi_Allenatori.IdSquadra, Obiettivi_Allenatori.ProxUpdate, Squadre.Obiettivo From Squadre, "
      "Obiettivi_Allenatori WHERE Squadre.Id = Obiettivi_Allenatori.IdSquadra AND Tipo>0 AND NOT (Tipo=2 AND "
      "IdAssunto<>0) AND ";
  return select + kInDivisionsNextSeason + " " + condition + " ORDER BY Nome";
}

// Reads UtenteN by manager number, 1 to 4. Another number gives 0, which also means "has not
// applied", so a caller that lets someone apply must check the range itself.
int ManagerColumnValue(const Obiettivi_AllenatoriRow5& v, int slot) {
  const int values[] = {v.Utente1, v.Utente2, v.Utente3, v.Utente4};
  return slot >= 1 && slot <= 4 ? values[slot - 1] : 0;
}

void SetButtonEnabled(int id, bool enabled) {
  if (Button* b = g_ScreenLayer->FindButton(id)) b->enabled = enabled;
}

void SetLabel(int id, const std::string& text) {
  if (Label* label = g_ScreenLayer->FindLabel(id)) label->text = text;
}

// Club id of the selected row, or 0 when no valid row is selected; the handlers take 0 as nothing
// to do.
int ChosenClub() {
  const Grid* grid = g_ScreenLayer->FindGrid(kJobsGrid);
  if (!grid || grid->selectedRow < 0 || grid->selectedRow >= grid->rowCount) return 0;
  return grid->CellInt(grid->selectedRow, kClubIdCell);
}

// Lists the open benches of one league, or of all leagues for a number outside 1 to 6, and puts
// the screen back to the state with no club chosen.
void FillJobsGrid(int league) {
  Grid* grid = g_ScreenLayer->FindGrid(kJobsGrid);
  if (!grid) return;
  // An application needs a chosen club, and refilling drops the choice; OnJobChosen decides on the
  // button again.
  SetButtonEnabled(kApplyButton, false);
  std::string condition = " AND Squadre.IdCampionato < 7 ";
  std::string title = "Panchine disponibili";
  int flag = kAllLeaguesFlag;
  if (league >= 1 && league <= kLeagues) {
    condition = " AND Squadre.IdCampionato = " + std::to_string(league) + " ";
    title += std::string(" in ") + kLeagueNames[league];
    flag = league;
  }
  if (ImageWidget* image = g_ScreenLayer->FindImage(kLeagueFlag)) image->frame = flag;
  SetLabel(kTitleLabel, title);
  SquadreObiettivi_AllenatoriRow14 jobs;
  jobs.Open(VacancyQuery(condition));
  // Read before the loop, while the end of the rows still means that there were none.
  if (Label* empty = g_ScreenLayer->FindLabel(kEmptyLabel)) empty->visible = jobs.Eof();
  int rows = 0;
  for (; !jobs.Eof(); jobs.MoveNext(), ++rows) {
    std::snprintf(grid->Cell(rows, kClubCell), kGridCellSize, "%s", jobs.Nome);
    char text[64] = "";
    // The check guards the table of adjectives. League 1 with Girone 2 gives "Italiano, serie A2".
    if (jobs.IdCampionato >= 1 && jobs.IdCampionato <= kLeagues)
      std::snprintf(text, sizeof text, "%s, serie A%i", kLeagueAdjectives[jobs.IdCampionato - 1],
                    jobs.Girone);
    std::snprintf(grid->Cell(rows, kLeagueCell), kGridCellSize, "%s", text);
    std::snprintf(grid->Cell(rows, kStartCell), kGridCellSize, "%s",
                  jobs.Tipo >= 1 && jobs.Tipo <= 3 ? kJobKinds[jobs.Tipo] : "");
    std::snprintf(grid->Cell(rows, kClubIdCell), kGridCellSize, "%i", jobs.IdSquadra);
    std::snprintf(grid->Cell(rows, kLeagueIdCell), kGridCellSize, "%i", jobs.IdCampionato);
  }
  grid->rowCount = rows;
  // The rows may now stand for other clubs, so an old selection would point at the wrong one.
  grid->selectedRow = -1;
  grid->Build(g_Screen);
  SetButtonEnabled(kTeamCardButton, false);
}

void OnJobsLeagueChosen() {
  // The item's index is the league number itself, 0 being all leagues.
  if (const ComboBox* box = g_ScreenLayer->FindComboBox(kLeagueBox)) FillJobsGrid(box->selectedIndex);
}

// Ranks the club's own division, then looks the club up in the resulting order: found at index 2
// it is "3". Dashes stand for a ranking that did not succeed or a club not in it.
std::string LeaguePlace(const SquadreObiettivi_AllenatoriRow14& job) {
  if (RankGroupStandings(job.IdCampionato, 1, job.Girone) != 1) return "---";
  for (int i = 0; i < kStandingsClubs; ++i)
    if (g_StandingsOrder[0][i] == job.Id) return std::to_string(i + 1);
  return "---";
}

// Fills the card of the selected club and sets both buttons. It runs on a click in the grid and
// again after an application, to show the new applicant.
void OnJobChosen() {
  const int club = ChosenClub();
  if (club == 0) return;
  // This row comes from Obiettivi_Allenatori alone, as it is the one written to; the joined row
  // below serves for display.
  g_JobVacancyRow.Open(
      "SELECT Utente1,Utente2,Utente3,Utente4,IdSquadra From Obiettivi_Allenatori WHERE IdSquadra = " +
      std::to_string(club) + " ;");
  SquadreObiettivi_AllenatoriRow14 job;
  // Uses the list's own conditions, so a bench that has closed since the list was filled gives no
  // row and the card stays as it was.
  job.Open(VacancyQuery(" AND Squadre.Id = " + std::to_string(club) + " "));
  if (job.Eof() || g_JobVacancyRow.Eof()) return;
  SetLabel(kClubLabel, job.Nome);
  if (const char* objective = JobObjectiveText(job.Girone, job.Obiettivo))
    SetLabel(kObjectiveLabel, objective);
  SetLabel(kPlaceLabel, LeaguePlace(job));
  // Both dates are day numbers, so their difference is the days left until the job starts.
  SetLabel(kStartLabel, JobStartText(static_cast<int>(job.ProxUpdate - g_CurrentDate)));

  BaseQueryText(kFinanceBaseQuery);
  // Builds on the text that BaseQueryText has just put in g_QueryText, so the two calls must stay
  // together and in this order.
  AppendQueryText("%s WHERE IdSquadra=%i AND Mese = 0 AND Anno=%i", club, g_SeasonYear);
  FinanzeRow23 finances;
  finances.Open(g_QueryText);
  SetLabel(kFinanceLabel, finances.Eof() ? "" : FinancialHealthText(finances.Bilancio));

  bool anyApplicant = false;
  if (IconStrip* icons = g_ScreenLayer->FindIconStrip(kApplicantIcons))
    for (int k = 1; k <= 4; ++k) {
      // Manager k has icon k - 1, shown when his column holds exactly 1.
      icons->iconVisible[k - 1] = ManagerColumnValue(g_JobVacancyRow, k) == 1;
      anyApplicant = anyApplicant || icons->iconVisible[k - 1];
    }
  if (Label* nobody = g_ScreenLayer->FindLabel(kNobodyLabel)) nobody->visible = !anyApplicant;
  // The range is tested first because ManagerColumnValue gives 0 for an invalid manager too. A
  // column that is not 0 keeps the button off, even if its value is not the 1 that shows an icon.
  SetButtonEnabled(kApplyButton, g_CurrentManager >= 1 && g_CurrentManager <= kMaxManagers &&
                                     ManagerColumnValue(g_JobVacancyRow, g_CurrentManager) == 0);
  SetButtonEnabled(kTeamCardButton, true);
}

// Writes the application into the row OnJobChosen left open, lets the manager's present club
// react, then draws the card again. Without a selected club, a valid manager or an open row it
// does nothing.
void OnApplyForJobClicked() {
  const int club = ChosenClub();
  if (club == 0 || g_CurrentManager < 1 || g_CurrentManager > kMaxManagers || !g_JobVacancyRow.IsOpen() ||
      g_JobVacancyRow.Eof())
    return;
  // An application already stored is not written a second time.
  if (ManagerColumnValue(g_JobVacancyRow, g_CurrentManager) == 0) {
    g_JobVacancyRow.SetField(g_JobApplyColumn, 1);
    g_JobVacancyRow.Update();
    g_JobVacancyRow.RefreshRow();
  }
  // His present club learns of it at once.
  ReactToJobApplication(club);
  // OnJobChosen sets this again from the stored row, but it returns early if the bench is no
  // longer open; then the button stays off.
  SetButtonEnabled(kApplyButton, false);
  OnJobChosen();
}

// Opens nothing itself: it leaves the kind of card and the club in two globals.
void OnJobTeamCardClicked() {
  const int club = ChosenClub();
  if (club == 0) return;
  g_InfoType = kInfoTeamCard;
  g_InfoSubject = club;
}

// Returns the button so that the caller can still change it, as is done to start the team card
// button disabled.
Button* AddButton(const char* file, int x, int y, const char* tooltip, WidgetCallback callback) {
  auto* b = new Button;
  b->Load(g_Screen, file, 82, 22, 4, 4, 0);
  b->Move(x, y);
  b->tooltip = tooltip;
  b->onLeftClick = callback;
  g_ScreenLayer->AddButton(b);
  return b;
}

Label* AddLabel(int x, int y, const char* text, const BitmapFont* font) {
  auto* label = new Label;
  label->Init(x, y, text, font);
  g_ScreenLayer->AddLabel(label);
  return label;
}

}  // namespace

// Months are whole blocks of 30 days: 25 to 59 days read "tra 1 mese", 60 days "tra 2 mesi". A
// date already past counts as imminent.
std::string JobStartText(int days) {
  if (days < 4) return "imminente";
  if (days < 25) return "prossimamente";
  const int months = days / 30;
  return months <= 1 ? "tra 1 mese" : "tra " + std::to_string(months) + " mesi";
}

// Each limit belongs to the band above it: exactly -500000 is "Instabile" and exactly 500000 is
// "Buona".
const char* FinancialHealthText(long long bilancio) {
  if (bilancio < -500000) return "Bancarotta";
  if (bilancio < 500000) return "Instabile";
  if (bilancio < 2000000) return "Buona";
  if (bilancio < 5000000) return "Ottima";
  return "Ricchezza";
}

// Objectives run from 1 to 5 and another value gives null, which the caller must test. Division 1
// has its own texts and any other division takes the second table, so objective 1 is "Scudetto" in
// one and "Promozione" in the other.
const char* JobObjectiveText(int division, int obiettivo) {
  static const char* const kA1[] = {"Scudetto", "Zona Europa", "Alta classifica", "Media classifica",
                                    "Salvezza"};
  // The last two objectives share a text here; the fifth entry is needed because the index reaches
  // 4.
  static const char* const kA2[] = {"Promozione", "Alta classifica", "Media classifica", "Salvezza",
                                    "Salvezza"};
  if (obiettivo < 1 || obiettivo > 5) return nullptr;
  return division == 1 ? kA1[obiettivo - 1] : kA2[obiettivo - 1];
}

// Adds the widgets in the order the id constants at the top expect, then fills the list for the
// manager's own league.
void BuildCoachingJobsScreen() {
  auto* grid = new Grid;
  grid->Load(g_Screen, "Graphics/GUI/Grid_Blu.rvk", "Graphics/SfGrid/SfGrid504.rvk", 200, 230, 500, 155, 20,
             g_FontGood, g_FontArial8);
  grid->AddColumn(150, 0, "Squadra");
  grid->AddColumn(150, 0, "Campionato");
  grid->AddColumn(200, 0, "Ingaggio ");
  // The flag beside the club's name takes its frame from the league id that FillJobsGrid stores in
  // each row.
  grid->SetColumnIcon(g_Screen, kClubCell, "Graphics/loghi/Nazioni.rvk", kLeagueIdCell, 20, 13, 65);
  grid->rowsReact = true;
  grid->rowCallback = OnJobChosen;
  g_ScreenLayer->AddGrid(grid);

  auto* box = new ComboBox;
  box->LoadWithIcons(g_Screen, "Graphics/GUI/ComboBlu100x7.rvk", 260, 208, 102, 17, 120,
                     "Graphics/GUI/BCBlu.rvk", 17, "", 0, "", 0, "Graphics/loghi/Nazioni_camp.rvk", 20, 13, 7,
                     7, g_FontArial8);
  for (int l = 0; l <= kLeagues; ++l) box->AddItem(kLeagueNames[l], l);
  // Without a team the box opens on all leagues; the clamp keeps the index within its seven items.
  box->selectedIndex =
      std::clamp(CurrentUserHasNoTeam() ? 0 : g_ManagerLeague[g_CurrentManager], 0, kLeagues);
  box->callback = OnJobsLeagueChosen;
  g_ScreenLayer->AddComboBox(box);

  AddButton("Graphics/Btn/Candidati_Blu.rvk", 475, 480,
            "Candidati per diventare allenatore di questa squadra", OnApplyForJobClicked);
  AddButton("Graphics/Btn/Dettagli_Blu.rvk", 575, 480, "Visualizza la scheda della squadra",
            OnJobTeamCardClicked)
      ->enabled = false;

  auto* flag = new ImageWidget;
  flag->Load(g_Screen, "Graphics/GUI/ImgFlagsUE.rvk", 205, 170, 44, 33, 7);
  g_ScreenLayer->AddImage(flag);

  // The eight labels from here on are numbered as they are added, from kTitleLabel to
  // kFinanceLabel; moving one would send texts to the wrong place.
  AddLabel(260, 175, "", g_FontHead);
  AddLabel(455, 300, "Nessuna panchina disponibile!", g_FontHead)->SetAlignment(LabelAlignCentre);
  AddLabel(205, 403, "", g_FontHead);
  AddLabel(330, 429, "", g_FontGood);
  AddLabel(330, 454, "", g_FontGood);
  AddLabel(630, 429, "", g_FontGood);
  AddLabel(570, 454, "Nessuno", g_FontGood)->visible = false;
  AddLabel(330, 479, "", g_FontGood);

  auto* icons = new IconStrip;
  icons->Load(g_Screen, "Graphics/Loghi/UtentiSmallBlue.rvk", 16, 16, 4);
  // Hidden until a club is chosen. The icons stand at x 570, 590, 610 and 630, and their order
  // matches the index k - 1 used in OnJobChosen.
  for (int k = 1; k <= 4; ++k) icons->AddIcon(550 + 20 * k, 454, k, false);
  g_ScreenLayer->AddIconStrip(icons);

  // The clamp keeps this the name of a real column even without a valid manager;
  // OnApplyForJobClicked refuses such a manager separately.
  std::snprintf(g_JobApplyColumn, sizeof g_JobApplyColumn, "Utente%i", std::clamp(g_CurrentManager, 1, 4));
  // Comes last, since it looks up the grid, labels, flag and buttons made above and skips those it
  // does not find.
  FillJobsGrid(box->selectedIndex);
}
