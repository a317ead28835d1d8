// A new game with the draft, driven headless by tarvola-drive as a player
// makes it: two managers (Italy's Serie A1 and A2) tick the draft, take
// their clubs, see each division's picking order (drawn again, a club's
// card opened) and pick their twelve players by hand, a fourth of a role
// refused where the best player left would be one; then the jersey numbers, the sponsor of the
// A2 club, the cup draw, the friendlies and the desk. A screenshot at each step.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "DriveRunner.h"

namespace {

namespace fs = std::filesystem;

// Past the intro to the menu, Nuova partita, two managers, the draft ticked
// and the job offers unticked.
constexpr char kTwoManagersWithTheDraft[] =
    "seed 7\nframes 2\nkey x\nsettle\n"
    "click 240 155\nsettle\n"
    "click 600 170\nkey Mario\nclick 600 195\nkey Rossi\n"
    "click 250 222\nsettle\n"
    "click 600 170\nkey Luca\nclick 600 195\nkey Bianchi\n"
    "click 207 302\nclick 207 337\nframes 12\n";

// The clubs from the team picker: an Italian A1 club, then an Italian A2 one.
constexpr char kClubs[] =
    "click 734 152\nsettle\nclick 485 374\nsettle\n"
    "click 280 160\nsettle\nclick 734 152\nsettle\nclick 508 345\nsettle\nclick 485 374\nsettle\n";

// Step 7 sped up: Inizia and Auto for the Coppa Europa, Avanti and Auto for
// the Super Lega, then Avanti to the friendlies.
constexpr char kCupDraw[] =
    "click 454 503\nclick 554 503\nframes 40\nclick 540 560\nsettle\nclick 554 503\nframes 40\n";

std::string Shot(const fs::path& dir, const std::string& name) {
  return "frames 2\nshot " + (dir / name).string() + "\n";
}

// A manager's turn on the draft screen: the computer clubs before him pick
// (one a frame), then Giocatori liberi, the pool sorted by rating at his
// first turn, and Acquista on the pool's rows in turn until one is taken
// (a refusal's message printed, shot and closed). Shots only where named.
std::string ManagerTurn(const std::vector<int>& rows, bool firstTurn, const std::string& poolShot,
                        const std::string& refusedShot) {
  std::string s = "frames 20\nclick 321 501\nframes 2\n";
  if (firstTurn) s += "click 415 140\nframes 2\n";
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) {
      s += "settle\nmessage\n";
      if (!refusedShot.empty()) s += "shot " + refusedShot + "\n";
      s += "click 400 377\nsettle\n";
    }
    s += "click 250 " + std::to_string(157 + 15 * rows[i]) + "\nframes 2\n";
    if (!poolShot.empty()) s += "shot " + poolShot + "\n";
    s += "click 411 501\nframes 2\n";
  }
  return s;
}

// Inizia il Draft and twelve turns, each taking the best player left (row
// 0) unless he would be a fourth of his role: the turns listed try rows
// 0, 1 ... up to the one given. The first refusal is shot.
std::string Draft(const std::map<int, int>& lastRow, const std::string& poolShot,
                  const std::string& refusedShot) {
  std::string s = "click 231 501\n";
  bool shot = false;
  for (int turn = 1; turn <= 12; ++turn) {
    const auto found = lastRow.find(turn);
    std::vector<int> rows = {0};
    for (int row = 1; found != lastRow.end() && row <= found->second; ++row) rows.push_back(row);
    s += ManagerTurn(rows, turn == 1, turn == 1 ? poolShot : "", rows.size() > 1 && !shot ? refusedShot : "");
    shot = shot || rows.size() > 1;
  }
  return s + "frames 20\n";
}

TEST(DraftDrive, TwoManagersDraftTheirDivisionsOnTheWayToTheDesk) {
  const fs::path dir = DriveScratchDir();
  std::string script = kTwoManagersWithTheDraft;
  script += Shot(dir, "1-managers.png");
  script += "click 540 560\nsettle\nscreen\n";
  script += kClubs;
  script += Shot(dir, "2-clubs.png");
  script += "click 540 560\nsettle\nscreen\nlabel 1 37\n";  // Italy's Serie A1: 18 clubs
  script += Shot(dir, "3-order.png");
  script += "click 467 506\nsettle\nclick 442 185\nsettle\noverlay\n";  // Sorteggia, the first club's card
  script += Shot(dir, "3b-card.png");
  script += "click 654 114\nsettle\noverlay\n";
  script += "click 540 560\nsettle\nscreen\n";
  script += Shot(dir, "4-draft.png");
  script += Draft({{7, 1}, {8, 1}, {9, 3}, {10, 4}, {12, 1}}, (dir / "4b-pool.png").string(),
                  (dir / "4c-refused.png").string());
  script += Shot(dir, "4d-drafted.png");
  script += "click 540 560\nsettle\nscreen\nlabel 1 29\n";  // Serie A2: 14 clubs
  script += Shot(dir, "3c-order-a2.png");
  script += "click 540 560\nsettle\nscreen\n";
  script += Draft({{9, 1}, {10, 1}, {12, 4}}, "", (dir / "4e-refused-a2.png").string());
  script += Shot(dir, "4f-drafted-a2.png");
  script += "click 540 560\nsettle\nscreen\n";  // the jersey numbers
  script +=
      "sql SELECT Utenti.Id, count(*) FROM Utenti, Giocatori WHERE Giocatori.IdSquadra=Utenti.Squadra AND "
      "Giocatori.Scelto<>0 GROUP BY Utenti.Id\n";
  script +=
      "sql SELECT count(*) FROM Giocatori, Squadre WHERE Squadre.Id=Giocatori.IdSquadra AND "
      "Squadre.IdCampionato=1 AND Squadre.Girone<3 AND Giocatori.Scelto=0\n";
  script +=
      "sql SELECT max(n) FROM (SELECT count(*) AS n FROM Giocatori WHERE IdSquadra>0 GROUP BY IdSquadra, "
      "Ruolo "
      "HAVING IdSquadra IN (SELECT Id FROM Squadre WHERE IdCampionato=1 AND Girone<3))\n";
  script += "click 409 508\nsettle\n";
  script += Shot(dir, "5-numbers.png");
  script += "click 540 560\nsettle\nclick 409 508\nsettle\nclick 540 560\nsettle\nscreen\n";  // the sponsor
  script += "click 400 221\nsettle\n";
  script += Shot(dir, "6-sponsor.png");
  script += "click 540 560\nsettle\nscreen\n";
  script += kCupDraw;
  script += Shot(dir, "7-cup-draw.png");
  script += "click 540 560\nsettle\nscreen\n";
  script += Shot(dir, "8-friendlies.png");
  script += "click 540 560\nsettle\nscreen\n";
  script += Shot(dir, "9-desk.png");
  script += "state\n";
  const DriveResult run = RunDrive(script, {}, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Each refusal prints its message's layer: ten in Serie A1, six in Serie A2.
  const std::vector<std::string> expected = {"2",
                                             "3",
                                             "Campionato italiano - Serie A1",
                                             "3",
                                             "0",
                                             "4",
                                             "2",
                                             "2",
                                             "2",
                                             "2",
                                             "2",
                                             "2",
                                             "2",
                                             "2",
                                             "2",
                                             "2",
                                             "3",
                                             "Campionato italiano - Serie A2",
                                             "4",
                                             "2",
                                             "2",
                                             "2",
                                             "2",
                                             "2",
                                             "2",
                                             "5",
                                             "1\t12",
                                             "2\t12",
                                             "0",
                                             "3",
                                             "6",
                                             "7",
                                             "8",
                                             "100",
                                             "date 01-07-2002 season 2002 manager 1 result 0 screen 100"};
  EXPECT_EQ(DriveLines(run.out), expected) << run.out;
  for (const char* shot :
       {"1-managers.png", "2-clubs.png", "3-order.png", "3b-card.png", "4-draft.png", "4b-pool.png",
        "4c-refused.png", "4d-drafted.png", "3c-order-a2.png", "4e-refused-a2.png", "4f-drafted-a2.png",
        "5-numbers.png", "6-sponsor.png", "7-cup-draw.png", "8-friendlies.png", "9-desk.png"})
    EXPECT_TRUE(fs::exists(dir / shot)) << shot;
}

}  // namespace
