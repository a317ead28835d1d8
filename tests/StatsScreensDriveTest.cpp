// The statistics screens played through the whole program by tarvola-drive:
// a career moved on to the end of October, then each screen opened from the
// toolbar's Statistiche menu and used as a player would, a player's card
// opened from the ticker.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "DriveRunner.h"

namespace {

// The top scorer of club 1 in the league, by total and by points a game.
constexpr char kTopScorer[] =
    "sql SELECT G.Cognome || ' ' || substr(G.Nome,1,1) || '.' FROM StatCampionato ST, Giocatori G WHERE "
    "ST.NGioc=G.IdGiocatore AND ST.IdSq=1 AND G.IdSquadra=1 AND ST.Anno=2002 ORDER BY ST.Punti DESC, "
    "G.Cognome "
    "LIMIT 1\n";
constexpr char kBestAverage[] =
    "sql SELECT printf('%10.1f', ST.Punti * 1.0 / ST.Partite) FROM StatCampionato ST, Giocatori G WHERE "
    "ST.NGioc=G.IdGiocatore AND ST.IdSq=1 AND G.IdSquadra=1 AND ST.Anno=2002 ORDER BY ST.Punti * 1.0 / "
    "ST.Partite DESC LIMIT 1\n";
constexpr char kStatsMenu[] = "click 25 175\nsettle\n";
std::string MenuItem(int item) {
  return "click 90 " + std::to_string(218 + 22 * item) + "\nsettle\nscreen\n";
}

std::vector<std::string> LinesAfter(const std::string& text, const std::string& marker) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  bool on = false;
  for (std::string l; std::getline(in, l);) {
    if (on) lines.push_back(l);
    on = on || l == marker;
  }
  return lines;
}

TEST(StatsScreensDrive, TheFourScreensFromTheMenu) {
  const std::filesystem::path dir = DriveScratchDir();
  const auto shot = [&](const char* name) { return "shot " + (dir / name).string() + "\n"; };
  const DriveResult run = RunDrive(
      "frames 2\nkey x\nsettle\nseed 5\nnewcareer 1\nautoplay 120\nsql SELECT 'statistiche'\n" +
          // 301: sorted by points, then per game; Atletico Villanera from the
          // team picker; a row into the ticker.
          std::string(kStatsMenu) + MenuItem(0) + "click 395 214\ncell 1 1 0 0\n" + kTopScorer +
          "pick 1 2 1\ncell 1 1 0 2\n" + kBestAverage +
          "click 525 159\nsettle\nclick 480 390\nsettle\nlabel 1 1\nclick 300 232\nsettle\nframes 40\n" +
          shot("301.png") +
          // The ticker's Info giocatore opens the player's card; Chiudi closes it.
          "click 735 569\nsettle\noverlay\nclick 654 114\nsettle\noverlay\n" +
          // 302: Coppa Europa, first group.
          kStatsMenu + MenuItem(1) + "pick 1 1 12\nlabel 1 1\n" + shot("302.png") +
          // 303: the free-throw ranking.
          kStatsMenu + MenuItem(2) + "click 696 239\ncell 1 1 0 4\n" + shot("303.png") +
          // 304: two players' points added, the second removed again.
          kStatsMenu + MenuItem(3) +
          "pick 1 3 2\nclick 491 257\nclick 640 210\n"
          "pick 1 3 3\nclick 491 257\nclick 640 210\nclick 491 287\n"
          "label 1 2\n" +
          shot("304.png") + "quit\n",
      {}, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = LinesAfter(run.out, "statistiche");
  ASSERT_EQ(lines.size(), 14u) << run.out;
  EXPECT_EQ(lines[0], "301");
  EXPECT_EQ(lines[1], lines[2]);  // the top scorer leads the sorted grid
  EXPECT_EQ(lines[3], lines[4]);  // the best average leads "Medie"
  EXPECT_NE(lines[3].find('.'), std::string::npos);
  EXPECT_EQ(lines[5], "Atletico Villanera");
  EXPECT_EQ(lines[6], "3");  // the card open
  EXPECT_EQ(lines[7], "0");
  EXPECT_EQ(lines[8], "302");
  EXPECT_EQ(lines[9], "Coppa Europa - Fase 1 - Girone A");
  EXPECT_EQ(lines[10], "303");
  EXPECT_FALSE(lines[11].empty());  // free throws attempted by the leader
  EXPECT_EQ(lines[12], "304");
  EXPECT_EQ(lines[13], "");  // the chart is shown, its message hidden
  for (const char* name : {"301.png", "302.png", "303.png", "304.png"})
    EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
}

}  // namespace
