#pragma once
// The parts of bench_world (WorldBench.cpp says what each line means): the
// world's figures (its players' level and skills, its leagues' strength and
// results), the box scores of its games, its squads and its money. Each part
// reads the world's database and sets its lines by name and season.

#include <array>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../BenchLeague.h"

constexpr int kOctober = 10;
constexpr int kBoxScoreEvery = 10;  // the box score's seasons between the first and the last

double Number(const std::string& sql);
double Ratio(double part, double whole);

// The lines by name and season; the skills' lines are named with this first.
constexpr const char* kSkillLinePrefix = "skill_";
struct Lines {
  std::map<std::string, std::map<int, double>> values;

  void Set(const std::string& name, int season, double value) { values[name][season] = value; }
  void Print() const;
};

inline const std::string kLeaguePlayers =
    std::string("FROM Giocatori WHERE IdSquadra IN (") + kLeagueClubs + ")";

// A player's age in whole years of 365 days on `date`, as the game counts it.
std::string AgeOn(double date);

// The six leagues (their codes 1..6), their standings, their calendar and
// the roll of honour's column of their champions.
struct League {
  const char* name;
  const char* standings;
  const char* calendar;
  const char* champion;
};
inline constexpr League kLeagues[] = {
    {"ita", "ClaIta", "CalIta", "CampITA"}, {"spa", "ClaSpa", "CalSpa", "CampSPA"},
    {"gre", "ClaGre", "CalGre", "CampGRE"}, {"tur", "ClaTur", "CalTur", "CampTUR"},
    {"ger", "ClaGer", "CalGer", "CampGER"}, {"fra", "ClaFra", "CalFra", "CampFRA"}};
constexpr int kLeagueCount = 6;
constexpr int kEnoughGames = 20;

// The world's figures (WorldFigures.cpp).

void MeasureLevel(Lines* lines, int season);
void MeasureSkills(Lines* lines, int season, bool byAge);

// A Serie A1 club after its regular season.
struct A1Club {
  int id = 0;
  double strength = 0;  // its eight best players' mean Generale
  double winShare = 0;
  bool losing = false;
};
using RegularSeasons = std::vector<std::vector<A1Club>>;

// Where the six champions of the season that began in `seasonYear` finished
// its regular season.
void MeasureChampions(Lines* lines, int season, const RegularSeasons& standings, int seasonYear);
// Whether the six Serie A1 follow their clubs' strength, and whether their
// best play most; the regular seasons are kept for the champions.
void MeasureStrengthAndMinutes(Lines* lines, int season, RegularSeasons* standings);
// Every league club's strength: its eight best players' mean Generale.
std::map<int, double> LeagueStrengths();

// The regular-season games of the twelve league divisions, each read once,
// as the turns play them.
class LeagueGames {
 public:
  // Reads the games played since the last call, with the strengths the
  // sides had before the turn that played them.
  void Read(const std::map<int, double>& strengths);
  // The season's lines; the games are then forgotten.
  void Measure(Lines* lines, int season);

 private:
  static constexpr int kCloseMargin = 5;
  static constexpr int kWideMargin = 20;
  static constexpr int kHugeMargin = 40;
  static constexpr double kUnevenGap = 0.5;
  static constexpr double kFarApartGap = 7;
  struct Game {
    int home, away;
    double gap;  // the home side's strength minus the away side's
    int margin;  // the home side's points minus the away side's
  };
  std::vector<Game> games_;
  std::set<std::pair<int, long>> seen_;
};

// Each Serie A1's strongest club on 1 October, and how many of them went on
// to win their league.
struct StrongestTitles {
  std::vector<int> clubs;  // per league, this season's
  int won = 0, seasons = 0;

  void Choose(const std::map<int, double>& strengths);
  void Count(int seasonYear);
};

// The box scores (WorldBoxScores.cpp).

// The seasons whose box score is printed: the first, every tenth and the
// last.
bool TenthSeason(int season, int seasons);
// The season's league games so far, per team and game.
void MeasureBoxScores(Lines* lines, int season);
// The leaders' figures a game so far (20 games or more) of the six Serie A1,
// and of the six Serie A2: the highest and the lowest of each six, for
// points, assists and rebounds.
void MeasureLeaders(Lines* lines, int season);

// Over the run, the regular-season games of the twelve league divisions: how
// the winning margins spread, who shoots more in a decided game, who wins,
// and whether the box scores add up.
class MarginShape {
 public:
  // Reads the games played since the last call.
  void Read();
  // A new season's calendars start from their first matchday.
  void NewSeason();
  void Print() const;

 private:
  static constexpr int kMarginBins = 30;
  static constexpr int kFirstEvenMargin = 12, kLastEvenMargin = 22;
  static constexpr std::array<int, 5> kBandStarts = {1, 7, 14, 21, 28};

  int lastDay_[kLeagueCount][2] = {};
  std::set<std::pair<int, long>> seen_;
  int decided_ = 0, homeWins_ = 0, faults_ = 0;
  int bins_[kMarginBins] = {}, homeBins_[kMarginBins] = {}, awayBins_[kMarginBins] = {};
  double fgaGaps_[kBandStarts.size()] = {};
  int bandGames_[kBandStarts.size()] = {};
};

// What the league games' box scores say of the events of play: whether a
// player's rebounds and assists vary from game to game, whether any side
// took more boards, steals or assists than the events allow, and the
// counters per team and game in each division.
class CounterEvents {
 public:
  // Over the season's league games so far.
  void Measure(int season);
  void Print() const;

 private:
  static constexpr double kManyRebounds = 8, kManyAssists = 5;
  static constexpr int kFewerRebounds = 16, kFewRebounds = 22;
  static constexpr int kManyGameRebounds = 25, kManyGameSteals = 10;

  // The mean per-game standard deviation of the players of 20 league games
  // or more who average 8 rebounds or more, and of those who average 5
  // assists or more.
  void MeasureSpread(int season);
  // The sides of the league games whose box score breaks a bound of the
  // events, the two sides of a game read from the calendar.
  void MeasureFaults(int season);
  // The tails of the season's games so far, every competition's: the sides
  // under 16 and under 22 rebounds and the fewest, the players' games of 25
  // rebounds or more and of 10 steals or more, and the most of each.
  void MeasureTails(int season);

  std::map<std::string, std::map<int, double>> lines_;
};

// The squads (WorldSquads.cpp).

// On 1 October: the squads' sizes, the free agents, where the stars are and
// how old the players at clubs are.
void MeasureSquads(Lines* lines, int season);
// How the league squads share their players among the five roles.
void MeasureSquadRoles(Lines* lines, int season);

// The money (WorldMoney.cpp).

double MeanWage();
// The clubs waiting for their president's answer to a deficit, with what
// their season's other income holds: the bail-out is booked there, and it is
// always more than the deficit that opened the letters.
std::map<std::string, double> ClubsAwaitingPresident();
// The bail-outs paid since `before` was read, each added to `money` by club.
int BailOutsSince(const std::map<std::string, double>& before, int seasonYear, std::map<int, double>* money);

// Where a season's money of the league clubs comes from and goes: their
// yearly items, their season-ticket holders, the fees that cross the
// leagues' border, their releases and bail-outs, and the clubs that cross it
// at the rollover.
class SeasonMoney {
 public:
  // Before each turn: the league clubs with their Generale, Girone and arena.
  void ReadLeague();
  // After each turn: the deals it completed, by the league of before it.
  void ReadDeals();
  std::map<int, double>* BailOuts() { return &bailOuts_; }
  // After the rollover that ends the season that began in `seasonYear`.
  void Measure(Lines* lines, int season, int seasonYear);

 private:
  std::map<int, std::vector<double>> league_;  // Generale, Girone, Capienza
  std::set<std::tuple<long, int, int, double>> seen_;
  std::map<int, double> bailOuts_;
  double feesOut_ = 0, feesIn_ = 0, feesPaid_ = 0;
  double firstMedian_ = 0, firstMean_ = 0;
};
