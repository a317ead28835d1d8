// The world's nations, clubs, European entries and sponsors; the shared
// helpers of the master generator (dates, ratings, articles, random numbers).

#include "common/MasterWorld.h"

#include <algorithm>
#include <set>

namespace {

constexpr const char* kLeaguePools[6] = {"ita", "spa", "gre", "tur", "ger", "fra"};
// Strength bands of each league's Serie A1 (strongest and weakest club);
// Serie A2 and the level below are the same in every country.
constexpr int kA1High[6] = {96, 96, 92, 88, 86, 88};
constexpr int kA1Low[6] = {74, 74, 73, 72, 72, 72};
constexpr int kA2High = 66, kA2Low = 55;
constexpr int kThirdHigh = 54, kThirdLow = 50;
constexpr int kMaxClubName = 28;  // room to spare below the 31 characters read
constexpr int kMaxArenaName = 49;

int Clamp(int v, int low, int high) { return std::max(low, std::min(high, v)); }

template <typename T>
void Shuffle(std::vector<T>& items, WorldRandom& random) {
  for (int i = int(items.size()) - 1; i > 0; --i) std::swap(items[i], items[random.Below(i + 1)]);
}

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// Evenly spaced strengths from high to low with a little noise, in random order.
std::vector<int> Strengths(int count, int high, int low, WorldRandom& random) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) {
    int v = count > 1 ? high - (high - low) * i / (count - 1) : high;
    values.push_back(Clamp(v + random.Range(-2, 2), 50, 100));
  }
  Shuffle(values, random);
  return values;
}

// The board's objective from a club's rank in its group (1 = strongest).
int ObjectiveForRank(int league, int division, int rank) {
  static const int kBig[4] = {4, 8, 12, 15};     // leagues 1 and 2, Serie A1
  static const int kFrance[4] = {3, 7, 10, 13};  // league 6, Serie A1
  static const int kOther[4] = {3, 6, 9, 12};    // every other group
  const int* limits = kOther;
  if (division == 1 && (league == 1 || league == 2)) limits = kBig;
  if (division == 1 && league == 6) limits = kFrance;
  for (int objective = 1; objective <= 4; ++objective) {
    if (rank <= limits[objective - 1]) return objective;
  }
  return 5;
}

bool ByStrength(const WorldClub* a, const WorldClub* b) {
  return a->generale != b->generale ? a->generale > b->generale : a->id < b->id;
}

// Calendar slots and objectives by strength inside each group of clubs.
void RankGroup(std::vector<WorldClub*> group) {
  std::sort(group.begin(), group.end(), ByStrength);
  for (size_t i = 0; i < group.size(); ++i) {
    group[i]->calendarSlot = int(i) + 1;
    int league = group[i]->league <= 6 ? group[i]->league : 0;
    group[i]->objective = ObjectiveForRank(league, group[i]->division, int(i) + 1);
  }
}

struct ClubNamer {
  const WorldLists& lists;
  std::set<std::string> used;

  bool Name(WorldClub& club, const std::string& pool, const std::string& town, WorldRandom& random,
            std::string* problem) {
    std::vector<const WorldClubPattern*> patterns;
    for (const WorldClubPattern& p : lists.clubPatterns) {
      if (p.pool == pool) patterns.push_back(&p);
    }
    Shuffle(patterns, random);
    for (const WorldClubPattern* p : patterns) {
      std::string name = FillPattern(p->pattern, town);
      if (int(name.size()) > kMaxClubName || used.count(name)) continue;
      used.insert(name);
      club.name = name;
      club.article = WorldArticleFor(name, p->feminine);
      return true;
    }
    *problem = "no club-name pattern of pool " + pool + " fits the town " + town;
    return false;
  }

  bool Arena(WorldClub& club, const std::string& pool, const std::string& town, WorldRandom& random,
             std::string* problem) {
    std::vector<const WorldArenaPattern*> patterns;
    for (const WorldArenaPattern& p : lists.arenaPatterns) {
      if (p.pool == pool) patterns.push_back(&p);
    }
    Shuffle(patterns, random);
    for (const WorldArenaPattern* p : patterns) {
      std::string name = FillPattern(p->pattern, town);
      if (int(name.size()) > kMaxArenaName) continue;
      club.arena = name;
      return true;
    }
    *problem = "no arena pattern of pool " + pool + " fits the town " + town;
    return false;
  }
};

void FillClubFigures(WorldClub& club, WorldRandom& random) {
  int g = club.generale;
  if (club.league > 6) {
    club.capacity = 3000 + (g - 50) * 200 + random.Range(0, 3000);
  } else if (club.division == 1) {
    club.capacity = 4000 + (g - 60) * 250 + random.Range(0, 2000);
  } else if (club.division == 2) {
    // A Serie A2 club lives on its season tickets and its gate: a hall of
    // fewer than five thousand seats left most of them a loss every season.
    club.capacity = 3500 + (g - 50) * 200 + random.Range(0, 2000);
  } else {
    // ... and keeps its hall when it comes up to Serie A2.
    club.capacity = 2500 + random.Range(0, 2000);
  }
  club.capacity = club.capacity / 50 * 50;
  club.founded = WorldDaySerial(random.Range(1905, 1985), random.Range(1, 12), random.Range(1, 28));
  // The grade sets the first season's balance: a club can live on it while
  // it pays its players what they would ask for, and how well off a club of
  // a given strength is differs a good deal from one to the next.
  club.financialGrade = Clamp(8 - (g - 50) / 5 + random.Range(-3, 3), 1, 10);
  club.fans = random.Range(70, 80);
  club.players = random.Range(70, 80);
  club.board = random.Range(70, 80);
}

void BuildNations(const WorldLists& lists, WorldRandom& random, World* world) {
  for (const WorldNation& n : lists.nations) {
    world->nations.push_back({n.id, n.adjective, 0, Clamp(n.strength + random.Range(-4, 4), 50, 100)});
  }
  std::vector<WorldNationRow*> order;
  for (WorldNationRow& n : world->nations) order.push_back(&n);
  std::sort(order.begin(), order.end(), [](const WorldNationRow* a, const WorldNationRow* b) {
    return a->generale != b->generale ? a->generale > b->generale : a->id < b->id;
  });
  // Tournament 15 and 16 take 16 nations each (4 groups of 4), 17 takes 12.
  for (size_t i = 0; i < order.size() && i < 44; ++i) order[i]->cup = i < 16 ? 15 : i < 32 ? 16 : 17;
}

// The first season's cups: the places of each league go to its strongest
// Serie A1 clubs; five clubs from outside the leagues complete each cup, drawn
// as the season's end draws them (a better club is likelier to be chosen).
void AssignCups(World* world, WorldRandom& random) {
  std::vector<WorldClub*> foreign;
  for (int league = 1; league <= 6; ++league) {
    std::vector<WorldClub*> a1;
    for (WorldClub& c : world->clubs) {
      if (c.league == league && c.division == 1) a1.push_back(&c);
    }
    std::sort(a1.begin(), a1.end(), ByStrength);
    int p13 = WorldCupPlaces(league, 13), p14 = WorldCupPlaces(league, 14);
    for (int i = 0; i < p13 + p14; ++i) a1[i]->cup = i < p13 ? 13 : 14;
  }
  for (WorldClub& c : world->clubs) {
    if (c.league > 6) foreign.push_back(&c);
  }
  int left13 = kWorldCupEntrants, left14 = kWorldCupEntrants;
  for (int league = 1; league <= 6; ++league) {
    left13 -= WorldCupPlaces(league, 13);
    left14 -= WorldCupPlaces(league, 14);
  }
  while (left13 > 0 || left14 > 0) {
    for (WorldClub* c : foreign) {
      if (c->cup != 0 || (left13 == 0 && left14 == 0)) continue;
      int r = random.Range(1, 100);
      if (left13 > 0 && r < c->generale - 10) {
        c->cup = 13;
        --left13;
      } else if (left14 > 0 && r < c->generale) {
        c->cup = 14;
        --left14;
      }
    }
  }
  std::vector<WorldClub*> coppaEuropa;
  for (WorldClub& c : world->clubs) {
    if (c.cup == 14) c.objectiveEu = 1;
    if (c.cup == 13) coppaEuropa.push_back(&c);
    if (c.cup != 0) c.reachedEu = 1;
  }
  std::sort(coppaEuropa.begin(), coppaEuropa.end(), [](const WorldClub* a, const WorldClub* b) {
    return a->generale != b->generale ? a->generale > b->generale : a->id < b->id;
  });
  // The eight strongest are asked for the most (objective 1), the eight weakest for the least.
  for (size_t i = 0; i < coppaEuropa.size(); ++i) coppaEuropa[i]->objectiveEu = int(i) / 8 + 1;
}

void BuildSponsors(const WorldLists& lists, WorldRandom& random, World* world) {
  for (const WorldSponsor& s : lists.sponsors) {
    WorldSponsorRow row;
    row.sponsor = s;
    row.years = random.Range(1, 4);
    int multiplier = 5 - random.Range(1, 4);
    row.money = (random.Range(0, 149) + 250) * multiplier;
    row.contract = s.kind == 3 ? 1 : 0;
    row.stopMoney = row.money / 2;
    for (int& liking : row.liking) liking = random.Range(50, 100);
    world->sponsors.push_back(row);
  }
}

}  // namespace

uint64_t WorldRandom::Next() {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int WorldRandom::Below(int n) { return n <= 1 ? 0 : int(Next() % uint64_t(n)); }

int WorldRandom::Range(int low, int high) { return low + Below(high - low + 1); }

int WorldDaySerial(int year, int month, int day) {
  static const int kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  int y = year - 1900;
  int serial = 365 * y + y / 4 + kDaysBefore[month - 1] + day + 1;
  if (year % 4 == 0 && month <= 2) serial -= 1;
  return serial;
}

int WorldAgeAtStart(double birth) { return int((kWorldStartDate - birth) / 365); }

LeagueSize WorldLeagueSize(int league) {
  static const LeagueSize kSizes[6] = {{18, 14}, {18, 14}, {14, 14}, {14, 14}, {14, 14}, {16, 14}};
  return league >= 1 && league <= 6 ? kSizes[league - 1] : LeagueSize{};
}

int WorldCupPlaces(int league, int cup) {
  static const int kCoppaEuropa[6] = {4, 4, 4, 3, 2, 2};
  static const int kSuperLega[6] = {4, 5, 2, 2, 3, 3};
  if (league < 1 || league > 6) return 0;
  return cup == 13 ? kCoppaEuropa[league - 1] : cup == 14 ? kSuperLega[league - 1] : 0;
}

int WorldOverallRating(const WorldSkills& s, int role) {
  static const int kWeights[5][12] = {{15, 40, 40, 4, 4, 10, 20, 5, 0, 15, 30, 10},
                                      {15, 40, 40, 5, 5, 10, 10, 5, 0, 15, 30, 10},
                                      {12, 50, 20, 10, 10, 10, 11, 5, 0, 15, 13, 12},
                                      {10, 40, 2, 15, 15, 10, 5, 10, 10, 15, 8, 8},
                                      {10, 40, 0, 15, 15, 10, 0, 10, 15, 15, 4, 3}};
  static const int kDivisors[5] = {188, 177, 160, 138, 137};
  const int values[12] = {s.tl, s.t2, s.t3, s.ro, s.rd, s.rec, s.ass, s.per, s.st, s.cdif, s.coff, s.vel};
  int r = Clamp(role, 1, 5) - 1;
  double sum = 0;
  for (int i = 0; i < 12; ++i) sum += double(values[i] - 50) * kWeights[r][i];
  int x = int(sum / kDivisors[r]);
  return Clamp((x - 27) * 80 / 50 + 77, 50, 99);
}

int WorldArticleFor(const std::string& name, bool feminine) {
  if (name.empty()) return feminine ? 2 : 1;
  char first = name[0];
  bool acronym = name.size() >= 2 && IsUpper(first) && IsUpper(name[1]);
  if (acronym) {
    // Letters whose spoken name begins with a vowel: "esse", "emme", "acca"...
    if (std::string("AEFHILMNORSX").find(first) != std::string::npos) return 3;
    if (first == 'Z') return feminine ? 2 : 4;
    return feminine ? 2 : 1;
  }
  char c = char(first >= 'A' && first <= 'Z' ? first - 'A' + 'a' : first);
  char next = name.size() > 1 ? name[1] : ' ';
  if (std::string("aeiouh").find(c) != std::string::npos) return 3;
  if (feminine) return 2;
  bool consonantNext = std::string("aeiou ").find(next) == std::string::npos;
  if (c == 'z' || c == 'x' || c == 'y' || (c == 's' && consonantNext)) return 4;
  if ((c == 'g' && next == 'n') || (c == 'p' && (next == 's' || next == 'n'))) return 4;
  return 1;
}

int WorldArticlesAllowed(const std::string& name) {
  return (1 << WorldArticleFor(name, false)) | (1 << WorldArticleFor(name, true));
}

bool BuildWorld(const WorldLists& lists, uint64_t seed, World* world, std::string* problem) {
  *world = World{};
  WorldRandom random(seed * 0x2545F4914F6CDD1Dull + 1);
  BuildNations(lists, random, world);

  WorldClub none;
  none.name = "Svincolati";
  world->clubs.push_back(none);

  ClubNamer namer{lists, {}};
  int nextId = 1;
  for (int league = 1; league <= 6; ++league) {
    const std::string pool = kLeaguePools[league - 1];
    std::vector<const WorldTown*> towns;
    for (const WorldTown& t : lists.leagueTowns) {
      if (t.pool == pool) towns.push_back(&t);
    }
    Shuffle(towns, random);
    LeagueSize size = WorldLeagueSize(league);
    const int counts[3] = {size.a1, size.a2, kWorldThirdLevelClubs};
    if (int(towns.size()) < counts[0] + counts[1] + counts[2]) {
      *problem = "too few towns of pool " + pool + " in data/world/citta.txt";
      return false;
    }
    const int highs[3] = {kA1High[league - 1], kA2High, kThirdHigh};
    const int lows[3] = {kA1Low[league - 1], kA2Low, kThirdLow};
    size_t town = 0;
    for (int division = 1; division <= 3; ++division) {
      std::vector<int> strengths =
          Strengths(counts[division - 1], highs[division - 1], lows[division - 1], random);
      for (int i = 0; i < counts[division - 1]; ++i, ++town) {
        WorldClub club;
        club.id = nextId++;
        club.league = league;
        club.nation = league;
        club.division = division;
        club.generale = strengths[i];
        if (!namer.Name(club, pool, towns[town]->name, random, problem) ||
            !namer.Arena(club, pool, towns[town]->name, random, problem)) {
          return false;
        }
        FillClubFigures(club, random);
        world->clubs.push_back(club);
      }
    }
  }
  for (const WorldTown& town : lists.foreignTowns) {
    const WorldNation& nation = lists.nations[town.nation - 1];
    WorldClub club;
    club.id = nextId++;
    club.league = town.nation;
    club.nation = town.nation;
    club.division = 1;
    club.generale = Clamp((nation.strength - 50) / 2 + 55 + random.Range(-8, 14), 50, 95);
    if (!namer.Name(club, town.pool, town.name, random, problem) ||
        !namer.Arena(club, town.pool, town.name, random, problem)) {
      return false;
    }
    FillClubFigures(club, random);
    world->clubs.push_back(club);
  }

  // Calendar slots and objectives, group by group.
  std::vector<std::pair<int, int>> groups;
  for (const WorldClub& c : world->clubs) {
    if (c.id > 0 &&
        std::find(groups.begin(), groups.end(), std::make_pair(c.league, c.division)) == groups.end()) {
      groups.push_back({c.league, c.division});
    }
  }
  for (const auto& [league, division] : groups) {
    std::vector<WorldClub*> members;
    for (WorldClub& c : world->clubs) {
      if (c.id > 0 && c.league == league && c.division == division) members.push_back(&c);
    }
    RankGroup(members);
  }
  AssignCups(world, random);
  BuildSponsors(lists, random, world);
  BuildPeople(lists, random, world);
  return true;
}
