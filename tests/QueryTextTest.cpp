// The shared SQL buffer, the base texts and the small data helpers.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "db/QueryText.h"
#include "finance/RoundMoney.h"
#include "setup/SetupGlobals.h"

namespace {

// The texts share one global buffer, so the order of calls matters: a value left by one step is
// the input of the next.
TEST(QueryText, BaseTextsAndCompletedClauses) {
  // Id 9 must hand back the buffer untouched, so it is filled with a marker first.
  std::strcpy(g_QueryText, "gia scritto");
  EXPECT_STREQ(BaseQueryText(9), "gia scritto");
  EXPECT_STREQ(BaseQueryText(6), "SELECT IdAllenatore,IDGiocatore, Qualita FROM Shortlist");
  BaseQueryText(7);
  // The %s takes the buffer's own current text, so the base text has to be loaded just before.
  AppendQueryText("%s WHERE Id=%d", 12);
  EXPECT_STREQ(
      g_QueryText,
      "SELECT Id,Nome,Generale,IdCampionato,Coppe,Girone,Obiettivo,Raggiunto,ObiettivoEU,RaggiuntoEU,"
      "Gradofin,DataSummit,CausaSummit,Articoli,ProxUpdate FROM Squadre WHERE Id=12");
  EXPECT_EQ(std::string(BaseQueryText(4)).back(), ' ');
  for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 20, 32, 40}) {
    EXPECT_EQ(std::strncmp(BaseQueryText(id), "SELECT ", 7), 0) << id;
  }
}

TEST(QueryText, FormatThousands) {
  // The fraction is cut, not rounded (12.9 gives 12), and the sign survives even when the whole
  // part is 0, hence "-0". Byte \x80 is the euro sign in Windows-1252.
  const struct {
    double value;
    bool currency;
    const char* text;
  } kCases[] = {
      {1234567, false, "1.234.567"}, {999, false, "999"},      {1000, false, "1.000"},
      {-1500, true, "\x80 -1.500"},  {-1500, false, "-1.500"}, {0, false, "0"},
      {12.9, false, "12"},           {-0.5, false, "-0"},      {2147483647, true, "\x80 2.147.483.647"}};
  for (const auto& c : kCases) {
    char buf[24];
    FormatThousands(buf, c.value, c.currency);
    EXPECT_STREQ(buf, c.text) << c.value;
  }
}

TEST(QueryText, SmallHelpers) {
  EXPECT_EQ(ListFieldToInt("12;7;30", 0), 12);
  EXPECT_EQ(ListFieldToInt("12;7;30", 2), 30);
  // Fields count from 0; one past the end reads as 0, as does an empty one.
  EXPECT_EQ(ListFieldToInt("12;7;30", 3), 0);
  EXPECT_EQ(ListFieldToInt(" -4;;x", 0), -4);
  EXPECT_EQ(ListFieldToInt(" -4;;x", 1), 0);
  // 65503 is 65535 - 32: bit 5 stays clear even for white.
  EXPECT_EQ(RgbToPixel(255, 255, 255), 65503u);
  EXPECT_EQ(RgbToPixelAtDepth(255, 255, 255, 32), 16777215u);
  EXPECT_TRUE(IsValidFileName("Partita_1"));
  EXPECT_TRUE(IsValidFileName("la mia partita"));
  for (const char* bad : {"", "a-b", "a.b", "caff\xE8", "a/b"}) EXPECT_FALSE(IsValidFileName(bad)) << bad;

  // The manager slots are global, so they are put back at the end. EXPECT checks carry on after a
  // failure, so the restore is still reached.
  const int savedTeams[5] = {g_ManagerTeam[0], g_ManagerTeam[1], g_ManagerTeam[2], g_ManagerTeam[3],
                             g_ManagerTeam[4]};
  const int savedCurrent = g_CurrentManager;
  // Team 7 holds slots 1 and 4, and the lower one is returned. A 0 marks a slot without a team, so
  // looking up 0 gives -1.
  const int teams[5] = {0, 7, 0, 9, 7};
  std::memcpy(g_ManagerTeam, teams, sizeof teams);
  EXPECT_EQ(UserSlotOfTeam(7), 1);
  EXPECT_EQ(UserSlotOfTeam(9), 3);
  EXPECT_EQ(UserSlotOfTeam(0), -1);
  EXPECT_EQ(UserSlotOfTeam(5), -1);
  g_CurrentManager = 2;
  EXPECT_TRUE(CurrentUserHasNoTeam());
  g_CurrentManager = 3;
  EXPECT_FALSE(CurrentUserHasNoTeam());
  std::memcpy(g_ManagerTeam, savedTeams, sizeof savedTeams);
  g_CurrentManager = savedCurrent;
}

TEST(RoundMoney, RoundFigures) {
  // The step grows with the amount: 94 goes to tens, 149 to hundreds, 1499 to thousands, 104999 to
  // ten thousands. Halves go up, so 5 gives 10 but -5 gives 0. Negatives don't follow the same
  // steps: 1500 becomes 2000, yet -1505 becomes -1500.
  const int kCases[][2] = {{0, 0},           {4, 0},
                           {5, 10},          {94, 90},
                           {95, 100},        {100, 100},
                           {149, 100},       {150, 200},
                           {1000, 1000},     {1001, 1000},
                           {1499, 1000},     {1500, 2000},
                           {100000, 100000}, {100001, 100000},
                           {104999, 100000}, {105000, 110000},
                           {-5, 0},          {-15, -10},
                           {-1505, -1500},   {-1000001, -1000000},
                           {15, 20},         {2147483647, 2147480000}};
  for (const auto& c : kCases) EXPECT_EQ(RoundMoney(c[0]), c[1]) << c[0];
}

}  // namespace
