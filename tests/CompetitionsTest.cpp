// Competition tables, formats and fixture labels.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "db/Competitions.h"

namespace {

// The buffer starts with a known text, so a test can tell a name left alone from one that was
// emptied. Its 16 bytes hold the longest names expected here, 11 characters and the terminator.
std::string Table(int kind, int competition, const char* before = "prima") {
  char buf[16];
  std::strcpy(buf, before);
  return CompetitionTableName(kind, buf, competition);
}

// The buffer is not initialised: even for an empty label the function has to write the terminator
// itself, as the cases expecting "" require.
std::string Label(int c, int round, int phase, int girone, bool shortLabel) {
  char buf[128];
  CompetitionRoundLabel(buf, c, round, phase, girone, shortLabel);
  return buf;
}

TEST(Competitions, TableNamesForEveryCodeAndKind) {
  const char* const kCal[] = {"CalNAZ",      "CalIta",      "CalSpa",      "CalGre",      "CalTur",
                              "CalGer",      "CalFra",      "CalCoppaITA", "CalCoppaSPA", "CalCoppaGRE",
                              "CalCoppaTUR", "CalCoppaGER", "CalCoppaFRA", "CalEuro",     "CalSupro",
                              "CalNAZ",      "CalNAZ",      "CalNAZ"};
  // Codes 7 to 12, the national cups, have no standings table of their own and give the calendar's
  // name for both kinds. Code 0 and codes 15 to 17 share the NAZ tables.
  const char* const kCla[] = {"ClaNAZ",      "ClaIta",      "ClaSpa",      "ClaGre",      "ClaTur",
                              "ClaGer",      "ClaFra",      "CalCoppaITA", "CalCoppaSPA", "CalCoppaGRE",
                              "CalCoppaTUR", "CalCoppaGER", "CalCoppaFRA", "ClaEuro",     "ClaSupro",
                              "ClaNAZ",      "ClaNAZ",      "ClaNAZ"};
  for (int c = 0; c <= 17; ++c) {
    EXPECT_EQ(Table(TableCalendar, c), kCal[c]) << c;
    EXPECT_EQ(Table(TableStandings, c), kCla[c]) << c;
  }
  EXPECT_EQ(Table(TableStandings, 8), "CalCoppaSPA");
  EXPECT_EQ(Table(3, 1), "prima");  // unknown kind: a league leaves the text alone
  EXPECT_EQ(Table(3, 14), "prima");
  EXPECT_EQ(Table(3, 9), "CalCoppaGRE");
  EXPECT_EQ(Table(3, 16), "");  // ... and the national-team codes empty it
  EXPECT_EQ(Table(TableCalendar, 99), "CalNAZ");
}

TEST(Competitions, SeasonStatisticsTables) {
  // c is the competition and p the phase. Leagues, codes 1 to 6, change table at phase 2, while
  // the cups keep theirs in the later phases tried here.
  const struct {
    int c, p;
    const char* table;
  } kCases[] = {{1, 1, "StatCampionato"},  {6, 0, "StatCampionato"}, {3, 2, "StatPlayOff"},
                {6, 5, "StatPlayOff"},     {7, 1, "StatCoppaNaz"},   {12, 3, "StatCoppaNaz"},
                {13, 1, "StatCoppaEuro"},  {13, 4, "StatCoppaEuro"}, {14, 1, "StatCoppaSupro"},
                {15, 1, "StatCoppaSupro"}, {17, 3, "StatCoppaSupro"}};
  for (const auto& k : kCases) EXPECT_STREQ(SeasonStatsTableName(k.c, k.p), k.table) << k.c << "/" << k.p;
}

TEST(Competitions, FormatFigures) {
  // After the kind come competition, phase and division: league 1 has 18 teams in its first
  // division and 14 in its second, and a phase that the division does not play gives 0.
  EXPECT_EQ(CompetitionFormat(FormatTeams, 1, 1, 1), 18);
  EXPECT_EQ(CompetitionFormat(FormatTeams, 1, 1, 2), 14);
  EXPECT_EQ(CompetitionFormat(FormatTeams, 1, 5, 2), 0);
  EXPECT_EQ(CompetitionFormat(FormatTeams, 6, 1, 1), 16);
  EXPECT_EQ(CompetitionFormat(FormatTeams, 14, 2, 1), 16);
  EXPECT_EQ(CompetitionFormat(FormatTeams, 16, 0, 1), 1);
  // Codes 0 and 18 lie just outside 1 to 17 and give -3, which stays distinct from the 0 of a
  // figure that does not apply. Kind 7 is left out because it gives 0, as checked at the end.
  for (int kind : {3, 4, 5, 6, 8, 9}) {
    EXPECT_EQ(CompetitionFormat(kind, 18, 1, 1), -3);
    EXPECT_EQ(CompetitionFormat(kind, 0, 1, 1), -3);
  }
  EXPECT_EQ(CompetitionFormat(FormatGroups, 9, 1, 1), 0);
  EXPECT_EQ(CompetitionFormat(FormatGroups, 13, 2, 1), 4);
  EXPECT_EQ(CompetitionFormat(FormatGroups, 15, 2, 1), 2);
  EXPECT_EQ(CompetitionFormat(FormatSeriesGames, 1, 2, 1), 3);
  EXPECT_EQ(CompetitionFormat(FormatSeriesGames, 14, 2, 1), 5);
  EXPECT_EQ(CompetitionFormat(FormatSeriesGames, 14, 4, 1), 1);
  EXPECT_EQ(CompetitionFormat(FormatBracketFigure, 1, 1, 2), 9);
  EXPECT_EQ(CompetitionFormat(FormatBracketFigure, 13, 2, 1), 2);
  int europa = 0;
  int lega = 0;
  // Only the totals over the six leagues are held: moving a place from one league to another
  // passes, adding one does not.
  for (int c = 1; c <= 6; ++c) {
    europa += CompetitionFormat(FormatCoppaEuropaPlaces, c, 1, 1);
    lega += CompetitionFormat(FormatSuperLegaPlaces, c, 1, 1);
  }
  EXPECT_EQ(europa, 19);
  EXPECT_EQ(lega, 19);
  EXPECT_EQ(CompetitionFormat(FormatSuperLegaPlaces, 13, 1, 1), 0);
  EXPECT_EQ(CompetitionFormat(7, 1, 1, 1), 0);  // a kind no competition has
}

TEST(Competitions, FixtureLabels) {
  // The same round and phase bear different names in the two divisions: round 3 is a quarter-final
  // in A2 but still the round before it in A1.
  EXPECT_EQ(Label(1, 3, 2, 2, false), "Campionato italiano (A2) - play-off, quarti di finale");
  EXPECT_EQ(Label(1, 3, 2, 1, false), "Campionato italiano (A1) - play-off, ottavi di finale");
  EXPECT_EQ(Label(2, 7, 1, 1, false), "Campionato spagnolo (A1) - stagione regolare, giornata n. 7");
  EXPECT_EQ(Label(2, 7, 1, 1, true), "giornata n. 7");
  EXPECT_EQ(Label(13, 4, 1, 3, false), "Coppa Europa - fase 1 - girone C, giornata n. 4");
  EXPECT_EQ(Label(13, 4, 1, 3, true), "giornata n. 4");
  EXPECT_EQ(Label(13, 2, 2, 4, false), "Coppa Europa - fase 2 - girone D, giornata n. 2");
  // In phase 1 with round 1, girone 4 brings neither phase nor group into the label, whereas in
  // phase 2 it is named as girone D.
  EXPECT_EQ(Label(13, 1, 1, 4, false), "Coppa Europa - giornata n. 1");
  EXPECT_EQ(Label(14, 1, 5, 1, false), "Super Lega - finali");
  EXPECT_EQ(Label(14, 1, 1, 2, false), "Super Lega - girone B, giornata n. 1");
  EXPECT_EQ(Label(8, 1, 3, 0, false), "Coppa di Spagna - finale");
  EXPECT_EQ(Label(8, 1, 3, 0, true), "finale");
  // Phase 6 has no round name, so the label ends right after the separator.
  EXPECT_EQ(Label(4, 1, 6, 1, false), "Campionato turco (A1) - play-off, ");
  EXPECT_EQ(Label(0, 0, 0, 0, false), "Amichevole");
  EXPECT_EQ(Label(0, 0, 0, 0, true), "");
  EXPECT_EQ(Label(16, 1, 1, 1, false), "");
}

}  // namespace
