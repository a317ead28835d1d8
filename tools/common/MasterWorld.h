#pragma once
// The fictional world of the master database "001.rvk": nations and national
// teams, the clubs of the six leagues and of the other European countries,
// their arenas, players and staff, the free agents and free coaches, and the
// sponsors. Built in memory from the lists of data/world/, deterministic for
// a seed, then written into a database that holds the game's schema.

#include "common/WorldLists.h"

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

// The day a career starts (1 July 2002) and the day serial of a date, the
// same serial the game's date helpers compute.
constexpr int kWorldStartDate = 37438;
int WorldDaySerial(int year, int month, int day);
// Whole years from a birth date to the career start (365-day years).
int WorldAgeAtStart(double birth);

// Clubs of each league: Serie A1 and Serie A2 sizes (the league format), and
// the clubs of the level below Serie A2 (Girone 3).
struct LeagueSize {
  int a1 = 0, a2 = 0;
};
LeagueSize WorldLeagueSize(int league);
constexpr int kWorldThirdLevelClubs = 3;
// Places of each league in Coppa Europa (13) and Super Lega (14), and the
// clubs from outside the leagues that complete each cup's 24 places.
int WorldCupPlaces(int league, int cup);
constexpr int kWorldCupEntrants = 24;

// The overall rating of a player for his role from his twelve skills (the
// game's formula: 50 is neutral, the result lies in 50..99).
struct WorldSkills {
  int tl, t2, t3, ro, rd, rec, ass, per, st, cdif, coff, vel;
};
int WorldOverallRating(const WorldSkills& skills, int role);

// The Italian article of a club name in news texts: 1 il, 2 la, 3 l', 4 lo.
int WorldArticleFor(const std::string& name, bool feminine);
// The articles a name may carry (either gender), as a bit set of 1 << article.
int WorldArticlesAllowed(const std::string& name);

struct WorldRandom {
  uint64_t state;
  explicit WorldRandom(uint64_t seed) : state(seed) {}
  uint64_t Next();
  int Below(int n);              // 0..n-1
  int Range(int low, int high);  // low..high
};

struct WorldClub {
  int id = 0;
  std::string name;
  int generale = 50;
  int league = 0;  // IdCampionato: 1..6, or the nation of a club outside them
  int cup = 0;     // Coppe
  int calendarSlot = 0;
  int capacity = 0;
  double founded = 0;
  int division = 0;  // Girone
  int objective = 0, objectiveEu = 0, reachedEu = 0;
  int financialGrade = 10;
  int fans = 75, players = 75, board = 75;  // FiduciaTIF, FiduciaGIOC, FiduciaDIR
  int article = 0;
  std::string arena;
  int nation = 0;  // the country whose people fill the club
};

struct WorldPlayer {
  int id = 0;
  int number = 0;
  std::string first, last;
  int role = 1;
  int club = 0;
  WorldSkills skills{};
  int fatica = 0, falli = 0;
  int qtl = 0, qt2 = 0, qt3 = 0, qt = 0;
  int generale = 50;
  double birth = 0;
  int nation = 1;
  int height = 0, weight = 0;
  double contractStart = 0, contractEnd = 0;
  int wage = 0;
  bool nbaEscape = false;
  int trainability = 0, injuries = 0, minutes = 0, starter = 0;
  int reputation = 50, potential = 0, status = 4, market = 3;
  int condition = 70, ambition = 70, flexibility = 70, loyalty = 70, character = 70;
  int expected = 50;
};

struct WorldStaff {
  int id = 0;
  std::string first, last;
  int role = 1;
  int generale = 50;
  int ambition = 70, judgement = 70, knowledge = 70, flexibility = 70, scouting = 70;
  int management = 70, economics = 70, loyalty = 70;
  int wage = 0;
  double contractStart = 0, contractEnd = 0;
  int pupils[3] = {0, 0, 0};
  double birth = 0;
  int nation = 1;
  int reputation = 50, reputationEu = 50;
  int future = 0;
  int club = 0;
};

struct WorldNationRow {
  int id = 0;
  std::string adjective;
  int cup = 0;
  int generale = 50;
};

struct WorldSponsorRow {
  WorldSponsor sponsor;
  int years = 1, money = 0, contract = 0, stopMoney = 0;
  int liking[4] = {50, 50, 50, 50};
};

struct World {
  std::vector<WorldNationRow> nations;
  std::vector<WorldClub> clubs;  // Id 0 first, then in id order
  std::vector<WorldPlayer> players;
  std::vector<WorldStaff> staff;
  std::vector<WorldSponsorRow> sponsors;
};

// Builds the world. False with *problem when the lists cannot supply it (too
// few towns for a league, no pattern that gives a short enough name ...).
bool BuildWorld(const WorldLists& lists, uint64_t seed, World* world, std::string* problem);
// Adds the players and the staff of every club, the free agents and the free
// coaches (part of BuildWorld).
void BuildPeople(const WorldLists& lists, WorldRandom& random, World* world);

// Writes the world and the fixed rows (options, saved-game row, the first
// manager's row) into a database that holds the schema.
bool WriteWorld(sqlite3* db, const World& world, std::string* problem);
