// The live match played through the driver as a player would: started,
// paused and resumed, the in-match screens opened and left, played to the
// end; the exit records the score in the fixture's calendar row and in the
// clubs' match rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DriveRunner.h"

namespace {

TEST(DriveLiveMatch, AWatchedLeagueGameIsRecordedWithTheScoreShown) {
  const std::string script =
      "seed 11\n"
      "managers 1\n"
      "matchspeed 5\n"
      "sql INSERT INTO CalIta(Ngiornata,Casa,Fuori,PtCasa,PtFuori,Girone,Fase) VALUES(1,1,2,0,0,1,1)\n"
      "livestart 1 2 1 1 1 1\n"
      "label 3 4\n"
      "label 3 5\n"
      "click 398 577\n"  // the pause button starts the game
      "frames 200\n"
      "click 398 577\n"
      "click 203 577\n"  // the box score
      "settle\n"
      "screen\n"
      "click 165 566\n"  // back
      "settle\n"
      "click 598 577\n"  // the report
      "settle\n"
      "screen\n"
      "click 165 566\n"
      "settle\n"
      "screen\n"
      "livematch\n"
      "click 407 577\n"  // the exit
      "settle\n"
      "screen\n"
      "sql SELECT PtCasa || '-' || PtFuori FROM CalIta WHERE Ngiornata=1 AND Casa=1 AND Fuori=2 AND Fase=1\n"
      "sql SELECT group_concat(Punti, '-') FROM (SELECT Punti FROM StorySq WHERE Totali=0 AND Giornata=1 "
      "AND Evento=1 AND Fase=1 ORDER BY IdSq)\n"
      "sql SELECT COUNT(*) FROM Log\n"
      "quit\n";
  const DriveResult run = RunDrive(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = DriveLines(run.out);
  ASSERT_EQ(lines.size(), 10u) << run.out;
  EXPECT_EQ(lines[0], "Polisportiva Castelvento") << "the header's names replace the placeholders";
  EXPECT_EQ(lines[1], "Libertas Roccamora");
  EXPECT_EQ(lines[2], "1103");
  EXPECT_EQ(lines[3], "1104");
  EXPECT_EQ(lines[4], "1100");
  ASSERT_EQ(lines[5].rfind("score ", 0), 0u) << lines[5];
  const std::string score = lines[5].substr(6);
  EXPECT_EQ(lines[6], "100") << "the exit goes to the pre-match screen, which has no game left: the desk";
  EXPECT_EQ(lines[7], score);
  EXPECT_EQ(lines[8], score);
  EXPECT_EQ(lines[9], "0") << "the play-by-play is emptied";
}

// A career whose manager's club plays its first league game at home, so
// that his panel's buttons are on the left. The calendar is drawn on its
// scheduling day, by 1 September: the manager of club 1 then takes over a
// club that the calendar has at home on the first matchday, read by a first
// run of the same start. The script prints "home" when its career holds
// that game.
struct HomeStart {
  std::string club;
  std::string script;
};

HomeStart CareerWithAHomeStart() {
  const std::string start = "seed 1\nnewcareer 1\nautoplay 60\n";
  const DriveResult calendar = RunDrive(
      start + "sql SELECT MIN(Casa) FROM CalIta WHERE Ngiornata=1 AND Fase=1 AND 1 NOT IN (Casa, Fuori)\n");
  const std::vector<std::string> lines = DriveLines(calendar.out);
  const std::string club = lines.empty() ? "0" : lines.back();
  return {club, start + "leave 1 1\ntakeover " + club + " 1\nsql SELECT CASE WHEN Casa=" + club +
                    " THEN 'home' ELSE 'away' END FROM CalIta WHERE Ngiornata=1 AND Fase=1 AND " + club +
                    " IN (Casa, Fuori)\n"};
}

// The lines a script printed after its start's "home"; none when its club
// was not at home.
std::vector<std::string> AfterAHomeStart(const std::string& out) {
  const std::vector<std::string> lines = DriveLines(out);
  const auto home = std::find(lines.begin(), lines.end(), "home");
  return home == lines.end() ? std::vector<std::string>{} : std::vector<std::string>(home + 1, lines.end());
}

// A new career's first game watched from the line-ups to the card: the
// in-match screens opened and left, the card's score the one recorded, and
// Avanti back to the desk.
TEST(DriveLiveMatch, ACareersFirstGameFromTheLineUpsToTheCard) {
  const std::filesystem::path dir = DriveScratchDir();
  const auto shot = [&](const char* name) { return "shot " + (dir / name).string() + "\n"; };
  const HomeStart start = CareerWithAHomeStart();
  const std::string fixture = "CalIta.Ngiornata=1 AND CalIta.Fase=1 AND " + start.club + " IN (Casa, Fuori)";
  std::string script = start.script +
                       "matchspeed 10\n"
                       "tomatch 200\n"
                       "screen\n" +
                       shot("1000.png") +
                       "click 417 555\n"  // Gioca
                       "settle\n"
                       "screen\n"
                       "click 398 577\n"  // the pause button starts the game
                       "frames 150\n"
                       "click 398 577\n";
  // Tactics, scheme statistics, box score and report, each left by its back
  // button. The manager's club plays at home: its buttons are on the left.
  const struct {
    int x, y;
    const char* file;
  } screens[] = {
      {65, 546, "1101.png"}, {65, 583, "1102.png"}, {203, 577, "1103.png"}, {598, 577, "1104.png"}};
  for (const auto& s : screens) {
    script += "click " + std::to_string(s.x) + " " + std::to_string(s.y) + "\nsettle\nscreen\n" +
              shot(s.file) + "click 165 566\nsettle\n";
  }
  script += shot("1100.png") + "livematch\n" + shot("1100end.png") +
            "click 407 577\n"  // the exit
            "settle\n"
            "frames 1\n"
            "screen\n" +
            shot("card.png") +
            "label 1 5\n"
            "sql SELECT s1.Nome || ' - ' || s2.Nome || ' ' || PtCasa || ' - ' || PtFuori FROM CalIta "
            "JOIN Squadre s1 ON s1.Id=Casa JOIN Squadre s2 ON s2.Id=Fuori WHERE " +
            fixture +
            "\n"
            "sql SELECT group_concat(Punti, '-') FROM (SELECT Punti FROM StorySq, CalIta WHERE Totali=0 AND "
            "Giornata=1 AND Evento=1 AND StorySq.Fase=1 AND " +
            fixture +
            " AND IdSq IN (Casa, Fuori) ORDER BY IdSq=Fuori)\n"
            "click 417 555\n"  // Avanti
            "settle\n"
            "screen\n";
  const DriveResult run = RunDrive(script, {}, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = AfterAHomeStart(run.out);
  ASSERT_FALSE(lines.empty()) << "club " << start.club << " at home\n" << run.out;
  ASSERT_EQ(lines.size(), 12u) << run.out;
  EXPECT_EQ(lines[0], "1000");
  EXPECT_EQ(lines[1], "1100");
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 6),
            (std::vector<std::string>{"1101", "1102", "1103", "1104"}));
  ASSERT_EQ(lines[6].rfind("score ", 0), 0u) << lines[6];
  EXPECT_EQ(lines[7], "1000") << "the card";
  EXPECT_EQ(lines[8], lines[9]) << "the card's result is the calendar's";
  const std::string score = lines[6].substr(6);
  EXPECT_EQ(lines[8].substr(lines[8].size() - score.size() - 2),
            score.substr(0, score.find('-')) + " - " + score.substr(score.find('-') + 1));
  EXPECT_EQ(lines[10], score) << "and the clubs' match rows";
  EXPECT_EQ(lines[11], "100") << "Avanti reaches the desk";
  for (const char* file :
       {"1000.png", "1100.png", "1101.png", "1102.png", "1103.png", "1104.png", "card.png"})
    EXPECT_TRUE(std::filesystem::exists(dir / file)) << file;
}

// A live match left half played (a request takes the player away) and a new
// career on a fresh working database: the match screen asked for again sets a
// match up afresh, instead of reading the play-by-play of the closed database.
TEST(DriveLiveMatch, AMatchSetUpOnAClosedDatabaseStartsAfresh) {
  const DriveResult run = RunDrive(
      "seed 5\nnewcareer 1\nlivestart 1 2\nsettle\n"
      "click 398 577\nframes 60\nclick 398 577\n"  // a minute of play
      "goto 100\nsettle\nnewcareer 3\n"
      "goto 1100\nsettle\nscreen\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out.substr(run.out.rfind('\n', run.out.size() - 2) + 1), "1100\n") << run.out;
}

// A manager's live match left half played (a request takes the player to the
// desk): the days do not pass it. The player ends his turn, and Gioca on the
// card takes him back to the match; the hands-off player plays it to its end
// and leaves by its exit, and its result stands in the calendar the world's
// rules read.
TEST(DriveLiveMatch, AManagersMatchLeftHalfPlayedIsPlayedToItsEnd) {
  const DriveResult run = RunDrive(
      "seed 9\nnewcareer 7\nmatchspeed 10\ntomatch 200\nstate\n"
      "click 417 555\nsettle\nscreen\n"            // Gioca: the live match
      "click 398 577\nframes 60\nclick 398 577\n"  // a minute of play
      "goto 100\nsettle\nendturn\n"
      "click 417 555\nsettle\nscreen\n"  // Gioca on the card: the match again
      "autoplay 10\ninvariants\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = DriveLines(run.out);
  ASSERT_GE(lines.size(), 6u) << run.out;
  EXPECT_EQ(lines[1], "1100");
  EXPECT_EQ(lines[2].substr(0, 16), lines[0].substr(0, 16)) << "the turn did not pass the match";
  EXPECT_EQ(lines[3], "1100") << "Gioca leads back to the match left";
  EXPECT_EQ(lines.back(), "invariants ok");
  EXPECT_NE(lines[lines.size() - 2].substr(0, 16), lines[0].substr(0, 16)) << "the days went on";
}

// A manager's game where his players foul at every roll and nobody can be
// hurt: his players foul out, whatever the seed, and they are the only
// changes play waits for. The lines `more` run before Gioca on the
// pre-match card.
std::string FoulOutScene(int seed, const std::string& more = "") {
  return "seed " + std::to_string(seed) +
         "\nnewcareer 1\nmatchspeed 5\ntomatch 200\n"
         "sql UPDATE Giocatori SET Falli=3000 WHERE IdSquadra=1\n"
         "sql UPDATE Infortuni SET InPartita=0\n" +
         more + "click 417 555\nsettle\n";
}

// A manager's player who fouls out is announced once: every later press of
// Gioca / Pausa only opens the bench panel, and closing it without a change
// and pressing again adds nothing to the commentary.
TEST(DriveLiveMatch, AFoulOutIsAnnouncedOnceHoweverManyPresses) {
  for (int seed : {1, 5}) {
    SCOPED_TRACE(seed);
    std::string script = FoulOutScene(seed);
    for (int press = 0; press < 30; ++press)
      script += "click 398 577\nframes 60\nclick 504 581\nframes 15\n";  // Gioca / Pausa, the bench's OK
    script +=
        "sql SELECT COUNT(*), COUNT(DISTINCT IdSq || '-' || IdProtagonista) FROM Log WHERE IdEvento IN "
        "(27,28)\n"
        "sql SELECT COUNT(*) FROM Log WHERE IdEvento=27\n";
    const DriveResult run = RunDrive(script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = DriveLines(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out;
    EXPECT_NE(lines[1], "0") << "a player fouled out";
    EXPECT_EQ(lines[0], lines[1] + "\t" + lines[1]) << "each player who must leave is announced once";
  }
}

// The manager's two best players share a surname, and his players foul out
// one after another: Gioca brings up the bench on a player who may come on,
// so Cambia pressed at once makes each change and play goes on; every line
// that names one of the two gives his initial.
TEST(DriveLiveMatch, EachFoulOutIsOneCambiaAwayAndNamesakesKeepTheirInitials) {
  // The called-up player of the rank by Generale (0 the best) becomes an Ortega.
  const auto ortega = [](int rank, const char* name) {
    return "sql UPDATE Giocatori SET Cognome='Ortega', Nome='" + std::string(name) +
           "' WHERE IdGiocatore=(SELECT IdGiocatore FROM Giocatori WHERE IdSquadra=1 AND Scelto<>0 ORDER BY "
           "Generale DESC LIMIT 1 OFFSET " +
           std::to_string(rank) + ")\n";
  };
  std::string script = FoulOutScene(7, ortega(0, "Tomas") + ortega(1, "Luis"));
  // Gioca (play, or the bench for a change), a minute, Cambia where the
  // panel shows it (nothing there while the panel is down).
  for (int press = 0; press < 40; ++press) script += "click 398 577\nframes 60\nclick 604 591\nframes 15\n";
  script +=
      "sql SELECT COUNT(*) FROM Log WHERE IdEvento=27\n"
      "sql SELECT COUNT(*) FROM Log a WHERE IdEvento=27 AND NOT EXISTS (SELECT 1 FROM Log b WHERE b.Id>a.Id "
      "AND b.Tempo>a.Tempo)\n"
      "sql SELECT COUNT(*) FROM Log WHERE Evento LIKE '%Ortega T.%' OR Evento LIKE '%Ortega L.%'\n"
      "sql SELECT COUNT(*) FROM Log WHERE Evento LIKE '%Ortega%' AND Evento NOT LIKE '%Ortega T.%' AND "
      "Evento NOT LIKE '%Ortega L.%'\n";
  const DriveResult run = RunDrive(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = DriveLines(run.out);
  ASSERT_EQ(lines.size(), 4u) << run.out;
  EXPECT_GE(std::stoi(lines[0]), 2) << "players fouled out";
  EXPECT_EQ(lines[1], "0") << "play went on after every foul-out";
  EXPECT_NE(lines[2], "0") << "the two are named";
  EXPECT_EQ(lines[3], "0") << "never by the surname alone";
}

// The tactics panel of the live match starts with the set plays of the
// manager's list on the Schemi screen, in its order.
TEST(DriveLiveMatch, TheTacticsPanelListsTheClubsSetPlays) {
  const HomeStart start = CareerWithAHomeStart();  // the panel on the left
  std::string script = start.script +
                       "sql SELECT Nome FROM Schemi WHERE Tipo=1 AND Frequenza1>0 ORDER BY Frequenza1 DESC\n"
                       "echo panel\nmatchspeed 5\ntomatch 200\nclick 417 555\nsettle\n"
                       "click 65 546\nsettle\n";  // Tattiche
  for (int row = 0; row < 5; ++row) script += "listcell 1 1 " + std::to_string(row) + " 1\n";
  script += "label 1 9\n";
  const DriveResult run = RunDrive(script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = AfterAHomeStart(run.out);
  ASSERT_FALSE(lines.empty()) << "club " << start.club << " at home\n" << run.out;
  const auto panel = std::find(lines.begin(), lines.end(), "panel");
  ASSERT_NE(panel, lines.end()) << run.out;
  const std::vector<std::string> listed(lines.begin(), panel);
  ASSERT_FALSE(listed.empty()) << "the new career's manager has plays in his list";
  std::vector<std::string> shown(panel + 1, panel + 1 + static_cast<long>(listed.size()));
  EXPECT_EQ(shown, listed);
  EXPECT_EQ(lines.back(), "") << "no hint while plays are listed";
}

TEST(DriveLiveMatch, BadArguments) {
  const DriveResult a = RunDrive("livematch\n");
  EXPECT_NE(a.exitCode, 0);
  EXPECT_NE(a.err.find("the live match screen is not shown"), std::string::npos) << a.err;
  const DriveResult b = RunDrive("managers 1\nlivestart 3 4\n");
  EXPECT_NE(b.exitCode, 0);
  EXPECT_NE(b.err.find("neither club is a manager's"), std::string::npos) << b.err;
  const DriveResult c = RunDrive("label 2 1\n");
  EXPECT_NE(c.exitCode, 0);
}

}  // namespace
