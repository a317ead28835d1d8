// What the squad and market screens show, apart from their widgets: the
// call-up's condition icons and suitability words, the training set file,
// the infirmary's words and progress, the coaching jobs' words and the
// concluded transfers' blocks; and the folder listing of the training sets.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "db/Competitions.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "market/MarketScreens.h"
#include "platform/KitFolder.h"
#include "season/SeasonGlobals.h"
#include "squad/SquadScreens.h"

namespace {

TEST(Convocation, ConditionIconAndSuitabilityWords) {
  struct Icon {
    int forma, morale;
    bool attivo;
    int icon;
  };
  const Icon icons[] = {
      {30, 30, true, 1},    // far below the scale: kept at 1
      {40, 41, true, 1},    // an average of 40: frame 0 kept at 1
      {70, 80, true, 3},    // an average of 75
      {100, 100, true, 5},  // fully fit: 5, not the injured icon
      {100, 100, false, kConditionInactiveIcon},
  };
  for (const Icon& c : icons)
    EXPECT_EQ(ConditionIcon(c.forma, c.morale, c.attivo), c.icon) << c.forma << "/" << c.morale;
  // Both sides of two limits are tried: 59 is still "Nullo" and 60 is not, 89 is still "Buono" and
  // 90 is "Ottimo".
  const std::pair<int, const char*> words[] = {{50, "Nullo"}, {59, "Nullo"},  {60, "Inadatto"}, {75, "Medio"},
                                               {89, "Buono"}, {90, "Ottimo"}, {100, "Ottimo"}};
  for (const auto& [s, word] : words) EXPECT_STREQ(SuitabilityWord(s), word) << s;
}

// The file holds the 7 by 3 table row by row, each number followed by a semicolon, then zero bytes
// up to 100. Here the text takes 43 characters, 22 digits and 21 semicolons, which leaves 57 bytes
// of filling.
TEST(TrainingSets, TheFileByteForByte) {
  int es[7][3] = {};
  es[0][0] = 5;
  es[0][2] = 12;
  const std::string bytes = TrainingSetBytes(es);
  const std::string text = "5;0;12;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;";
  ASSERT_EQ(bytes.size(), 100u);
  EXPECT_EQ(bytes.substr(0, text.size()), text);
  EXPECT_EQ(bytes.substr(text.size()), std::string(100 - text.size(), '\0'));
  // Left unset on purpose of the check: the reader has to write the entries itself, zeros
  // included, down to the last one.
  int back[7][3];
  ASSERT_TRUE(ReadTrainingSetBytes(bytes, back));
  EXPECT_EQ(back[0][0], 5);
  EXPECT_EQ(back[0][1], 0);
  EXPECT_EQ(back[0][2], 12);
  EXPECT_EQ(back[6][2], 0);
}

TEST(TrainingSets, ForeignAndShortFiles) {
  int es[7][3];
  // The length is tested before the content counts: these numbers are well formed, but anything
  // other than 100 bytes is refused.
  EXPECT_FALSE(ReadTrainingSetBytes("5;0;12;", es));               // short: not a set
  EXPECT_FALSE(ReadTrainingSetBytes(std::string(101, '\0'), es));  // long
  // Missing, foreign and out-of-range numbers train nothing.
  std::string foreign = "3;x;22;-1;7;;21";
  foreign.resize(100, '\0');
  ASSERT_TRUE(ReadTrainingSetBytes(foreign, es));
  // Place by place: 3 is kept, "x" is no number, 22 is too high, -1 is too low, 7 is kept, the gap
  // between two semicolons is empty, and 21 is still accepted. A bad entry becomes 0 without
  // shifting those after it.
  const int expected[7] = {3, 0, 0, 0, 7, 0, 21};
  for (int j = 0; j < 7; ++j) EXPECT_EQ(es[j / 3][j % 3], expected[j]) << j;
  // The text ends after seven numbers, so the remaining fourteen entries read as 0.
  EXPECT_EQ(es[6][2], 0);
}

TEST(TrainingSets, TheFolderListsValidNamesOnly) {
  // The process id keeps test programs running at the same time out of each other's folder; the
  // removal below clears what an earlier run with the same id may have left.
  const auto dir = std::filesystem::temp_directory_path() / ("tarvola-sets-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  // A directory with the right extension, which the listing must pass over because it is not a
  // file.
  std::filesystem::create_directories(dir / "folder.all");
  // Each name tries a rule: "a.b" has a dot inside, "zeta.ALL" an extension in capitals, which
  // still counts, "note.txt" and "gamma" lack the extension, and the two long names have 21 and 20
  // characters before it, either side of the limit.
  for (const char* name : {"beta.all", "Alpha.all", "a.b.all", "zeta.ALL", "note.txt",
                           "twentyonecharacters_x.all", "exactly twenty chars.all", "gamma"})
    std::ofstream(dir / name) << "x";
  std::vector<std::string> names;
  for (const KitListedFile& f : KitListNamedFiles(dir.string(), ".all", 20, IsValidFileName)) {
    names.push_back(f.name);
    EXPECT_TRUE(std::filesystem::exists(f.path)) << f.path;
  }
  // The names come without their extension and in alphabetical order, whatever order the file
  // system returns them in.
  EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "beta", "exactly twenty chars", "zeta"}));
  EXPECT_FALSE(IsValidFileName("a.b"));  // a set name with a dot is refused
  EXPECT_TRUE(KitDeleteFile((dir / "beta.all").string()));
  // The file is already gone, so a second deletion reports failure.
  EXPECT_FALSE(KitDeleteFile((dir / "beta.all").string()));
  EXPECT_TRUE(KitListNamedFiles((dir / "missing").string(), ".all", 20, IsValidFileName).empty());
  std::filesystem::remove_all(dir);
}

TEST(Infirmary, DurationWordsAndProgress) {
  // Dates are serial numbers counted in days, so adding 27 gives a date 27 days later. The parts
  // are given as day, month, year.
  const double start = DateSerialFromParts(1, 10, 2002);
  const std::pair<double, const char*> durations[] = {
      {0, "Riservata"},
      {start + 3, "Qualche giorno"},
      {start + 7, "Circa 1 settimana"},
      {start + 27, "Circa 3 settimane"},
      {start + 42, "Circa 1 mese e mezzo"},
      {start + 63, "Circa 2 mesi"},
      {start + 70, "Circa 2 mesi e mezzo"},
  };
  // A forecast of 0 means no date is given. Weeks are rounded down: 27 days are 3 whole weeks and
  // 6 days, and read as 3.
  for (const auto& [forecast, text] : durations) EXPECT_EQ(InjuryDurationText(start, forecast), text);
  struct Progress {
    double end, today;
    int percent;
  };
  const Progress progress[] = {
      {start + 10, start + 5, 50},    // half way
      {start + 10, start + 30, 100},  // past the end
      {start, start + 3, 0},          // no length at all
  };
  // The percentage is days passed over total days: 5 of 10 gives 50, and 30 of 10 is held at 100.
  // An injury that ends the day it starts gives 0, so its length must not be used as a divisor.
  for (const Progress& p : progress) EXPECT_EQ(InjuryProgress(start, p.end, p.today), p.percent);
}

TEST(CoachingJobs, StartWordsObjectivesAndFinances) {
  const std::pair<int, const char*> starts[] = {
      {3, "imminente"}, {24, "prossimamente"}, {59, "tra 1 mese"}, {60, "tra 2 mesi"}, {200, "tra 6 mesi"}};
  // The month count changes between 59 and 60 days and drops the remainder: 200 days read as 6
  // months, as they would with months of 30 days.
  for (const auto& [days, text] : starts) EXPECT_EQ(JobStartText(days), text) << days;
  // A limit belongs to the better word at the upper steps: 499999 is still "Instabile" and 500000
  // is "Buona". At the bottom, -500000 itself is not yet "Bancarotta".
  const std::pair<long long, const char*> health[] = {{-500001, "Bancarotta"}, {-500000, "Instabile"},
                                                      {499999, "Instabile"},   {500000, "Buona"},
                                                      {2000000, "Ottima"},     {5000000, "Ricchezza"}};
  for (const auto& [b, text] : health) EXPECT_STREQ(FinancialHealthText(b), text) << b;
  EXPECT_STREQ(JobObjectiveText(1, 2), "Zona Europa");
  EXPECT_STREQ(JobObjectiveText(2, 1), "Promozione");
  EXPECT_STREQ(JobObjectiveText(2, 5), "Salvezza");
  // An unknown objective gives a null pointer, not an empty text, so a caller must test the result
  // before using it.
  EXPECT_EQ(JobObjectiveText(1, 0), nullptr);
}

DealPlayer Player(int id, const char* cognome, const char* nome, int nazione) {
  return DealPlayer{id, cognome, nome, nazione};
}

TEST(ConcludedTransfers, BlocksOfLines) {
  const double day = DateSerialFromParts(14, 10, 2002);
  ConcludedDeal bought;
  bought.lastUpdate = day;
  bought.offSoldi = 250000;
  bought.senderName = "Aurora";
  bought.senderLeague = 1;
  bought.senderDivision = 1;
  bought.receiverName = "Borea";
  bought.receiverLeague = 2;
  bought.receiverDivision = 2;
  bought.requested[0] = Player(7, "Rossi", "Marco", 1);

  // The copy also keeps the price and Rossi as first requested player, so this deal has one player
  // and money against three players.
  ConcludedDeal swap = bought;  // the same day: no date of its own
  swap.offered[0] = Player(8, "Verdi", "Luca", 1);
  swap.requested[1] = Player(9, "Neri", "Ugo", 3);
  swap.requested[2] = Player(10, "Bianchi", "Ivo", 4);

  ConcludedDeal free = bought;
  free.lastUpdate = day + 1;
  free.offSoldi = 0;
  free.receiverLeague = 0;
  free.receiverName.clear();

  std::vector<DealLine> lines;
  // No deal has this date, so the first one prints its own. The variable is passed on from call to
  // call, which is how the second deal knows that its date is already shown.
  double previous = -1;
  for (const ConcludedDeal* d : {&bought, &swap, &free}) AppendDealLines(*d, &previous, &lines);
  // The text is in a one-byte encoding: 0x80 is the euro sign in Windows-1252.
  const std::string money = "\x80 250.000";
  struct Expected {
    const char* date;
    const char* sender;
    int senderFlag;
    std::string receiver;
    int receiverFlag;
    bool first;
  };
  // Each deal gives a heading with the two clubs, then lines with what the sender gets on the
  // right and gives on the left. The money stands on the deal's last line, so the swap has a blank
  // left side between Verdi and the price. A player's line carries his nation as flag, the money
  // 0. The free transfer has no price and no club, so its left side is empty. That makes 2 + 4 + 2
  // lines.
  const Expected expected[] = {
      {"14-10-2002", "Aurora (A1)", 1, "Borea (A2)", 2, true},
      {"", money.c_str(), 0, "Rossi M.", 1, false},
      {"", "Aurora (A1)", 1, "Borea (A2)", 2, true},
      {"", "Verdi L.", 1, "Rossi M.", 1, false},
      {"", "", 0, "Neri U.", 3, false},
      {"", money.c_str(), 0, "Bianchi I.", 4, false},
      {"15-10-2002", "Aurora (A1)", 1, "(FREE AGENT)", 0, true},
      {"", "", 0, "Rossi M.", 1, false},
  };
  // Stops the test on a wrong count, since the loop below indexes the expected lines by the number
  // of real ones.
  ASSERT_EQ(lines.size(), std::size(expected));
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].date, expected[i].date) << i;
    EXPECT_EQ(lines[i].sender, expected[i].sender) << i;
    EXPECT_EQ(lines[i].senderFlag, expected[i].senderFlag) << i;
    EXPECT_EQ(lines[i].receiver, expected[i].receiver) << i;
    EXPECT_EQ(lines[i].receiverFlag, expected[i].receiverFlag) << i;
    EXPECT_EQ(lines[i].first, expected[i].first) << i;
  }
}

// A club of the third level (Girone 3, below Serie A2) reads "(A3)", as in
// the player search; a foreign club reads with its own division.
TEST(ConcludedTransfers, ClubDivisions) {
  ConcludedDeal deal;
  deal.lastUpdate = DateSerialFromParts(14, 10, 2002);
  deal.senderName = "Aurora";
  deal.senderLeague = 1;
  deal.senderDivision = DivisionThirdLevel;
  deal.receiverName = "Borea";
  deal.receiverLeague = 9;
  deal.receiverDivision = DivisionA1;
  deal.requested[0] = Player(7, "Rossi", "Marco", 1);
  std::vector<DealLine> lines;
  double previous = -1;
  AppendDealLines(deal, &previous, &lines);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].sender, "Aurora (A3)");
  EXPECT_EQ(lines[0].receiver, "Borea (A1)");
  EXPECT_STREQ(DivisionName(DivisionA2), "A2");
}

TEST(ConcludedTransfers, MonthPeriods) {
  // The season year is a global shared with other tests. It is put back at the end, and the checks
  // between are EXPECTs, which do not leave the function early.
  const int saved = g_SeasonYear;
  g_SeasonYear = 2002;
  EXPECT_EQ(TransfersMonthCondition(0), "");
  // Month 0 means no filter. Otherwise the text begins with AND, to be appended to an existing
  // condition, and runs from the first of the month up to but not including the first of the next.
  // January falls in the year after the season's start, and December's upper limit rolls over into
  // that year.
  EXPECT_EQ(TransfersMonthCondition(1),
            "  AND Trattative.LastUpdate >= #01/01/2003# AND Trattative.LastUpdate < #02/01/2003# ");
  EXPECT_EQ(TransfersMonthCondition(12),
            "  AND Trattative.LastUpdate >= #12/01/2002# AND Trattative.LastUpdate < #01/01/2003# ");
  g_SeasonYear = saved;
}

}  // namespace
