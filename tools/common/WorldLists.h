#pragma once
// The hand-written lists under data/world/ from which the master generator
// builds its fictional world: nations, name pools, invented towns, club-name
// and arena-name patterns, sponsors. Texts are held as Windows-1252 bytes.

#include <map>
#include <string>
#include <vector>

struct WorldNation {
  int id = 0;
  std::string adjective;  // Nazionalità
  int strength = 50;      // base strength of the national team
  std::string pool;       // name pool of its people
};

struct WorldNamePool {
  std::vector<std::string> first;
  std::vector<std::string> last;
};

struct WorldTown {
  std::string pool;  // league towns: the country's pool (ita, spa, ...)
  int nation = 0;    // towns of the clubs outside the leagues: their nation
  std::string name;
};

struct WorldClubPattern {
  std::string pool;
  std::string pattern;  // "%s" stands for the town
  bool feminine = false;
};

struct WorldArenaPattern {
  std::string pool;
  std::string pattern;
};

struct WorldSponsor {
  int id = 0;
  std::string name;
  int kind = 0;
};

struct WorldLists {
  std::vector<WorldNation> nations;
  std::map<std::string, WorldNamePool> pools;
  std::vector<WorldTown> leagueTowns;
  std::vector<WorldTown> foreignTowns;
  std::vector<WorldClubPattern> clubPatterns;
  std::vector<WorldArenaPattern> arenaPatterns;
  std::vector<WorldSponsor> sponsors;
};

// Reads every list of dataDir/world/. False with *problem naming the file and
// line of the first fault (a missing file, a malformed line, a text that is
// not UTF-8 or has a character Windows-1252 lacks, a pool without names).
bool ReadWorldLists(const std::string& dataDir, WorldLists* lists, std::string* problem);

// The pattern with its "%s" replaced by the town.
std::string FillPattern(const std::string& pattern, const std::string& town);
