// Screen 204: the season's dated rounds in date order, filtered by nation and series.

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "db/GameDates.h"
#include "db/RecordsFixtures.h"
#include "info/EventsCalendar.h"
#include "info/InfoScreens.h"
#include "info/InfoWidgets.h"
#include "season/SeasonSql.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/GuiContainer.h"

namespace {

// Label numbers follow the order of the two AddScreenLabel calls in the builder, title first and
// notice second, so swapping those calls would swap the texts.
constexpr int kTitleLabel = 1;
constexpr int kMissingLabel = 2;
// A cell beyond the five visible columns 0 to 4. The refresh writes the flag frame there as text,
// and the icon of column 2 is set up to read it.
constexpr int kIconCell = 10;
constexpr int kEuropeFlag = 7;

// One row per item of the competition box, so the item's text, its SQL, the title and the flag
// change together.
struct CompetitionFilter {
  const char* item;
  const char* condition;
  const char* title;
  int flag;
};
// The row index is the item index of the competition box. National rows pair league n with its cup
// n + 6, as 2 with 8 for Spain. Each condition begins with AND because it follows an existing
// WHERE, and the parentheses keep the OR from escaping the tests around it.
const CompetitionFilter kFilters[] = {
    {"TUTTE", "", "Tutte le competizioni", kEuropeFlag},
    {"Italiano", "AND (Competizione=1 OR Competizione=7)", "Competizioni italiane", 1},
    {"Spagnolo", "AND (Competizione=2 OR Competizione=8)", "Competizioni spagnole", 2},
    {"Greco", "AND (Competizione=3 OR Competizione=9)", "Competizioni greche", 3},
    {"Turco", "AND (Competizione=4 OR Competizione=10)", "Competizioni turche", 4},
    {"Tedesco", "AND (Competizione=5 OR Competizione=11)", "Competizioni tedesche", 5},
    {"Francese", "AND (Competizione=6 OR Competizione=12)", "Competizioni francesi", 6},
    {"Coppa Europa", "AND Competizione=13", "Coppa Europa", kEuropeFlag},
    {"Super Lega", "AND Competizione=14", "Super Lega", kEuropeFlag},
};
// Rows from this index on ignore the series box. A national filter added before them must raise
// this number.
constexpr int kFirstEuropeanFilter = 7;

}  // namespace

// Joins the row's condition with the series test. Item 2 with series 1 gives "AND (Competizione=2
// OR Competizione=8) AND Girone=1"; item 0 with series 0 gives an empty string, which leaves the
// query unfiltered.
std::string EventsCalendarConditions(int competitionItem, int seriesItem) {
  if (competitionItem < 0 || competitionItem >= static_cast<int>(std::size(kFilters))) competitionItem = 0;
  std::string conditions = kFilters[competitionItem].condition;
  if (competitionItem < kFirstEuropeanFilter && (seriesItem == 1 || seriesItem == 2))
    conditions += SeasonSql(" AND Girone=%d", seriesItem);
  return conditions;
}

std::string CompetitionEventName(int competition) {
  static const char* const kNames[] = {"Campionato italiano", "Campionato spagnolo", "Campionato greco",
                                       "Campionato turco",    "Campionato tedesco",  "Campionato francese",
                                       "Coppa Italia",        "Coppa di Spagna",     "Coppa di Grecia",
                                       "Coppa di Turchia",    "Coppa di Germania",   "Coppa di Francia",
                                       "Coppa Europa",        "Super Lega"};
  // The range test comes first because code 0 would otherwise read index -1.
  return competition >= 1 && competition <= 14 ? kNames[competition - 1] : "";
}

std::string EventPhaseText(int competition, int phase, int girone) {
  static const char* const kLeague[] = {"Stag. Regolare", "P.Off - Quarti", "P.Off - Semifinali",
                                        "P.Off - Finale"};
  static const char* const kItalianA1[] = {"Stag. Regolare", "P.Off - Quarti Fase 1", "P.Off - Quarti Fase 2",
                                           "P.Off - Semifinali", "P.Off - Finale"};
  static const char* const kCup[] = {"Quarti di finale", "Semifinali", "Finale"};
  static const char* const kCoppaEuropa[] = {"Fase a Gironi 1", "Fase a Gironi 2", "P.Off - Semifinali",
                                             "P.Off - Finale"};
  static const char* const kSuperLega[] = {"Fase a Gironi", "P.Off - Ottavi", "P.Off - Quarti",
                                           "P.Off - Semifinali", "P.Off - Finale"};
  // The tables arrive as bare pointers, so the count passed with each must equal its length.
  auto pick = [phase](const char* const* words, int count) -> std::string {
    return phase >= 1 && phase <= count ? words[phase - 1] : "";
  };
  // Must stand before the general league test, which also matches competition 1.
  if (competition == 1 && girone == 1) return pick(kItalianA1, 5);
  if (competition >= 1 && competition <= 6) return pick(kLeague, 4);
  if (competition >= 7 && competition <= 12) return pick(kCup, 3);
  if (competition == 13) return pick(kCoppaEuropa, 4);
  if (competition == 14) return pick(kSuperLega, 5);
  return "";
}

// The refresh finds the widgets by insertion number: competition box 1, series box 2, grid 1,
// image 1. It uses them without a null test, so it is called last, once all of them exist.
void BuildEventsCalendarScreen() {
  auto* competitions = new ComboBox;
  competitions->LoadWithIcons(g_Screen, "Graphics/GUI/ComboBlu100x9.rvk", 340, 180, 102, 17, 9 * 17 + 1,
                              "Graphics/GUI/BCBlu.rvk", 17, "", 0, "", 0, "Graphics/loghi/Nazioni_camp.rvk",
                              20, 13, 7, 9, g_FontArial8);
  // The item's value is its icon frame; "TUTTE" has none.
  for (int i = 0; i < static_cast<int>(std::size(kFilters)); ++i)
    competitions->AddItem(kFilters[i].item, i == 0 ? 0 : kFilters[i].flag);
  competitions->callback = RefreshEventsCalendar;
  g_ScreenLayer->AddComboBox(competitions);

  auto* series = new ComboBox;
  series->Load(g_Screen, "Graphics/GUI/ComboBlu100x3.rvk", 520, 180, 102, 17, 3 * 17 + 1,
               "Graphics/GUI/BCBlu.rvk", 17, "", 0, "", 0, 3, g_FontArial8);
  series->AddItem("ENTRAMBE", 0);
  series->AddItem("Serie A1", 1);
  series->AddItem("Serie A2", 2);
  series->callback = RefreshEventsCalendar;
  g_ScreenLayer->AddComboBox(series);

  auto* grid = new Grid;
  grid->Load(g_Screen, "Graphics/GUI/Grid_Blu.rvk", "Graphics/SfGrid/SfGrid204.rvk", 205, 205, 510, 275, 20,
             g_FontGood, g_FontArial8);
  // The five widths add up to the grid's own: 130 + 40 + 170 + 40 + 130 = 510.
  grid->AddColumn(130, 0, "Data");
  grid->AddColumn(40, 1, "Gior.");
  grid->AddColumn(170, 0, "Impegno");
  grid->AddColumn(40, 2, "Serie");
  grid->AddColumn(130, 0, "Fase");
  grid->SetColumnIcon(g_Screen, 2, "Graphics/loghi/Nazioni_camp.rvk", kIconCell, 20, 13, 7);
  grid->Build(g_Screen);
  g_ScreenLayer->AddGrid(grid);

  auto* flag = new ImageWidget;
  flag->Load(g_Screen, "Graphics/GUI/ImgFlagsUE.rvk", 205, 145, 44, 33, 7);
  // Stays hidden until the refresh has chosen its frame.
  flag->visible = false;
  g_ScreenLayer->AddImage(flag);
  AddScreenLabel(250, 150, "Tutte le competizioni", g_FontHead);
  AddScreenLabel(460, 330, "Calendario eventi non disponibile!", g_FontHead, LabelAlignCentre);
  RefreshEventsCalendar();
}

// Runs once from the builder and again on a change in either box. It reads both boxes afresh each
// time, so neither callback needs to know which one changed.
void RefreshEventsCalendar() {
  // A negative index, as with no selection, counts as item 0.
  const int competitionItem = std::max(0, g_ScreenLayer->FindComboBox(1)->selectedIndex);
  const int seriesItem = std::max(0, g_ScreenLayer->FindComboBox(2)->selectedIndex);
  const CompetitionFilter& filter = kFilters[std::min<int>(competitionItem, std::size(kFilters) - 1)];
  SetLabel(kTitleLabel, filter.title);
  ImageWidget* flag = g_ScreenLayer->FindImage(1);
  flag->frame = filter.flag;
  flag->visible = true;
  Grid* grid = g_ScreenLayer->FindGrid(1);
  ImpegniRow5c rounds;
  // The conditions go between the WHERE tests and ORDER BY. The date order is needed below, where
  // a date is printed only when it differs from the row before.
  rounds.Open(
      SeasonSql("SELECT Giornata, Data, Competizione, Fase, Girone FROM Impegni WHERE Giornata>0 AND "
                "Competizione<15 %s ORDER BY Data",
                EventsCalendarConditions(competitionItem, seriesItem).c_str()));
  int row = 0;
  double previous = -1;
  // Rounds beyond kGridMaxRows are dropped; given the ordering, these are the latest ones.
  for (; !rounds.Eof() && row < kGridMaxRows; rounds.MoveNext(), ++row) {
    char date[32] = "";
    // Rounds sharing a date show it on the first row only; on the others the text stays empty.
    if (rounds.Data != previous) DateToLongText(date, rounds.Data);
    previous = rounds.Data;
    const int competition = rounds.Competizione;
    const bool league = competition >= 1 && competition <= 6;
    // A cup takes the flag of its country's league: competition 8 gives (8 - 1) % 6 + 1 = 2, the
    // same as competition 2. Codes 13 and 14 take the European flag.
    const int icon = competition <= 12 ? (competition - 1) % 6 + 1 : kEuropeFlag;
    // Cells are written even when the text is empty, so nothing from an earlier filter remains in
    // a reused row.
    std::snprintf(grid->Cell(row, 0), kGridCellSize, "%s", date);
    std::snprintf(grid->Cell(row, 1), kGridCellSize, "%d.", rounds.Giornata);
    std::snprintf(grid->Cell(row, 2), kGridCellSize, "%s", CompetitionEventName(competition).c_str());
    std::snprintf(grid->Cell(row, 3), kGridCellSize, "%s",
                  league ? (rounds.Girone == 1 ? "A1" : (rounds.Girone == 2 ? "A2" : "")) : "");
    std::snprintf(grid->Cell(row, 4), kGridCellSize, "%s",
                  EventPhaseText(competition, rounds.Fase, rounds.Girone).c_str());
    std::snprintf(grid->Cell(row, kIconCell), kGridCellSize, "%d", icon);
  }
  // Rows filled by a longer earlier result are not erased, so this count is what excludes them.
  grid->rowCount = row;
  ShowLabel(kMissingLabel, row == 0);
  grid->Rewind();
}
