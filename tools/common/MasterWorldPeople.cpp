// The people of the world: every club's squad and staff, the free agents and
// the free coaches.

#include "common/MasterWorld.h"

#include <algorithm>
#include <set>

#include "club/TransferObjectives.h"
#include "market/ContractMoney.h"
#include "season/PlayerDevelopment.h"
#include "squad/Lineup.h"
#include "squad/RoleSkillShapes.h"

namespace {

constexpr int kFreeAgents = 240;
constexpr int kFreeCoaches = 30;
// The staff of a club: head coach, director, assistant coach, president,
// team manager, two medical staff, three scouts.
constexpr int kStaffRoles[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// How far stamina (Fatica) stands above a player's level, besides his role's
// offset. Like every skill it stays within the bounds the yearly development
// keeps, so the first rollover moves no skill further than a later one.
constexpr int kStaminaLift = 18;

// Players' loyalty (Fedelta) is drawn from this range.
constexpr int kLeastLoyalty = 50;
constexpr int kLoyaltySpan = 45;
constexpr int kLeastWage = 10000;
// Only a player rated this much may open the world with the escape clause.
constexpr int kEscapeClauseRating = 82;

int Clamp(int v, int low, int high) { return std::max(low, std::min(high, v)); }

// The shot weights and the height of each role's players are drawn from
// these ranges; their skills follow the role's shape. Enough power forwards
// shoot threes to keep a side's attempts from the arc when its big men take
// many of the minutes.
struct RoleBuild {
  int qtl[2], qt2[2], qt3[2];
  int height[2];
};
constexpr RoleBuild kBuilds[kLastPlayerRole] = {
    {{10, 20}, {8, 14}, {10, 20}, {180, 193}}, {{8, 16}, {10, 16}, {14, 26}, {188, 199}},
    {{10, 18}, {12, 20}, {8, 16}, {196, 206}}, {{6, 12}, {14, 24}, {3, 10}, {201, 211}},
    {{4, 10}, {16, 26}, {0, 3}, {206, 220}},
};

struct PeopleMaker {
  const WorldLists& lists;
  WorldRandom& random;
  World* world;
  std::set<std::string> usedNames;

  int Pick(const std::vector<int>& weights) {
    int total = 0;
    for (int w : weights) total += w;
    int r = random.Below(total);
    for (size_t i = 0; i < weights.size(); ++i) {
      if (r < weights[i]) return int(i);
      r -= weights[i];
    }
    return 0;
  }

  // A nation for a person of a club of that nation: mostly the club's own.
  int NationFor(int home, int homeShare) {
    if (home > 0 && random.Below(100) < homeShare) return home;
    if (random.Below(100) < 30) return 7;  // many players come from overseas
    return random.Range(1, int(lists.nations.size()));
  }

  void Name(int nation, std::string* first, std::string* last) {
    const WorldNamePool& pool = lists.pools.at(lists.nations[nation - 1].pool);
    for (int attempt = 0; attempt < 20; ++attempt) {
      *first = pool.first[random.Below(int(pool.first.size()))];
      *last = pool.last[random.Below(int(pool.last.size()))];
      if (usedNames.insert(*first + " " + *last).second) return;
    }
  }

  static int Bounded(int skill) { return Clamp(skill, kLowestDevelopedSkill, kHighestDevelopedSkill); }
  int Skill(int level, int offset) { return Bounded(level + offset + random.Range(-4, 4)); }

  // A player's rated skills follow his age as the seasons shape them: under
  // his level while he still grows, at his best from 24 to 31, under it
  // again from 34; his stamina and fouling do not move with his age.
  static void AgeSkills(int age, WorldSkills* s) {
    static const int kShift[] = {-5, -3, -2, 0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 0, -1, -4, -4};  // 18..36
    ShiftSkills(kShift[Clamp(age, 18, 36) - 18], s);
  }

  // Moves every skill but stamina and fouling, which the rating does not count.
  static void ShiftSkills(int shift, WorldSkills* s) {
    for (int* skill : {&s->tl, &s->t2, &s->t3, &s->ro, &s->rd, &s->rec, &s->ass, &s->per, &s->st, &s->cdif,
                       &s->coff, &s->vel})
      *skill = Bounded(*skill + shift);
  }

  // The better rated first; the first made first between equals.
  static bool RatedAbove(const WorldPlayer* a, const WorldPlayer* b) {
    return a->generale != b->generale ? a->generale > b->generale : a->id < b->id;
  }

  // A club outside the leagues keeps no more stars than the market lets it
  // keep: the best of the rest are made just short of stars, so the first
  // summer does not open with a star its club must sell.
  static void KeepStarsOutsideLeagues(std::vector<WorldPlayer*>& squad) {
    std::vector<WorldPlayer*> stars;
    for (WorldPlayer* p : squad) {
      if (p->generale >= kStarRating) stars.push_back(p);
    }
    std::sort(stars.begin(), stars.end(), RatedAbove);
    for (size_t i = kStarsOutsideLeagues; i < stars.size(); ++i) {
      WorldPlayer* p = stars[i];
      while (p->generale >= kStarRating) {
        ShiftSkills(-1, &p->skills);
        p->generale = WorldOverallRating(p->skills, p->role);
      }
      p->expected = Clamp(p->generale + p->potential / 4, 50, 99);
      p->nbaEscape = p->nbaEscape && p->generale >= kEscapeClauseRating;
      p->wage = Wage(*p);
    }
  }

  WorldPlayer MakePlayer(int club, int role, int level, int nation) {
    WorldPlayer p;
    p.id = int(world->players.size()) + 1;
    p.club = club;
    p.role = role;
    p.nation = nation;
    Name(nation, &p.first, &p.last);
    const RoleSkillShape& shape = kRoleSkillShapes[role - 1];
    const RoleBuild& r = kBuilds[role - 1];
    const auto skill = [&](int k) { return Skill(level, shape.offset[k]); };
    // The rated skills, drawn in the order of their columns.
    p.skills = {skill(kFreeThrowSkill),        skill(kTwoPointSkill),         skill(kThreePointSkill),
                skill(kOffensiveReboundSkill), skill(kDefensiveReboundSkill), skill(kStealSkill),
                skill(kAssistSkill),           skill(kBallCareSkill),         skill(kBlockSkill),
                skill(kDefenceSkill),          skill(kOffenceSkill),          skill(kSpeedSkill)};
    // Stamina sits above the other skills: only the live match reads it, and
    // fresher players there shoot as the league's shooters should.
    p.fatica = Bounded(skill(kStaminaSkill) + kStaminaLift);
    p.falli = Bounded(random.Range(shape.foulingLow, shape.foulingHigh));
    p.qtl = random.Range(r.qtl[0], r.qtl[1]);
    p.qt2 = random.Range(r.qt2[0], r.qt2[1]);
    p.qt3 = random.Range(r.qt3[0], r.qt3[1]);
    // A free agent's share of the shots; a club player's is set again from
    // his place in the squad (SetSquadRoles). The draw is taken for both, so
    // every later draw of the world is the same whichever a player becomes.
    const int shotDraw = random.Range(0, 6);
    int age = random.Range(18, 36);
    AgeSkills(age, &p.skills);
    p.generale = WorldOverallRating(p.skills, role);
    p.qt = Clamp(5 + (p.generale - 50) / 3 + shotDraw, 2, 30);
    p.birth = kWorldStartDate - age * 365 - random.Range(0, 364);
    p.potential = age <= 21   ? random.Range(15, 40)
                  : age <= 24 ? random.Range(8, 20)
                  : age <= 29 ? random.Range(2, 10)
                              : random.Range(0, 3);
    p.height = random.Range(r.height[0], r.height[1]);
    p.weight = p.height - 100 + random.Range(-5, 12);
    p.contractStart = WorldDaySerial(2002 - random.Range(0, 3), 7, 1);
    p.contractEnd = WorldDaySerial(2003 + random.Range(0, 3), 7, 1);
    p.nbaEscape = p.generale >= kEscapeClauseRating && random.Below(100) < 30;
    p.trainability = random.Range(60, 90);
    p.injuries = random.Range(60, 99);
    p.reputation = Clamp(p.generale + random.Range(-5, 10), 50, 100);
    p.condition = random.Range(60, 95);
    p.ambition = random.Range(50, 95);
    p.flexibility = random.Range(50, 95);
    p.loyalty = random.Range(kLeastLoyalty, kLeastLoyalty + kLoyaltySpan);
    p.character = random.Range(50, 95);
    p.expected = Clamp(p.generale + p.potential / 4, 50, 99);
    return p;
  }

  // A player's yearly wage lies between the least he would take in a
  // contract talk and what he asks for in one: the more loyal he is, the
  // nearer the least. So the market prices every player as he is paid.
  static int Wage(const WorldPlayer& p) {
    const int request =
        ContractSalaryRequest(p.generale, p.ambition, p.flexibility, WorldAgeAtStart(p.birth), 0);
    const int least = ContractMinimumSalary(request, p.ambition, p.flexibility);
    const long wage = request - long(request - least) * (p.loyalty - kLeastLoyalty) / kLoyaltySpan;
    return std::max(kLeastWage, int(wage / 1000 * 1000));
  }

  // The club's five starters (one per role, as the automatic line-up picks
  // them), its bench by rating, and the figures that depend on the rank.
  void SetSquadRoles(std::vector<WorldPlayer*>& squad) {
    std::sort(squad.begin(), squad.end(), RatedAbove);
    std::vector<WorldPlayer*> starters;
    for (int role = 1; role <= 5; ++role) {
      for (WorldPlayer* p : squad) {
        if (p->role == role && p->starter == 0) {
          p->starter = role;
          starters.push_back(p);
          break;
        }
      }
    }
    std::sort(starters.begin(), starters.end(), RatedAbove);
    // The usual minutes and shot shares, as the game sets them whenever a
    // squad changes.
    std::vector<SquadPlace> places;
    for (const WorldPlayer* p : squad) places.push_back(SquadPlace{p->id, p->generale, p->starter, 0, 0});
    SetUsualMinutes(places);
    for (size_t i = 0; i < squad.size(); ++i) {
      squad[i]->minutes = places[i].minutes;
      squad[i]->qt = places[i].shots;
    }
    for (size_t i = 0; i < starters.size(); ++i) {
      starters[i]->status = i == 0 ? 1 : 2;
      starters[i]->market = i == 0 ? 1 : 2;
    }
    int bench = 0;
    for (WorldPlayer* p : squad) {
      if (p->starter != 0) continue;
      p->status = bench == 0 ? 3 : WorldAgeAtStart(p->birth) <= 21 ? 5 : 4;
      p->market = bench < 5 ? 3 : 4;
      ++bench;
    }
  }

  void MakeSquad(const WorldClub& club) {
    int size = club.league <= 6 && club.division == 1 ? random.Range(13, 14) : random.Range(12, 13);
    int level = 58 + (club.generale - 50) / 2;
    std::vector<int> roles = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
    while (int(roles.size()) < size) roles.push_back(random.Range(1, 5));
    // The stars, the core and the bench come from every role alike.
    for (int i = int(roles.size()) - 1; i > 0; --i) std::swap(roles[i], roles[random.Below(i + 1)]);
    std::vector<int> numbers = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20, 21};
    for (int i = int(numbers.size()) - 1; i > 0; --i) std::swap(numbers[i], numbers[random.Below(i + 1)]);
    std::vector<WorldPlayer*> squad;
    size_t first = world->players.size();
    for (int i = 0; i < size; ++i) {
      int rank = i < 3 ? 6 : i < 8 ? 1 : -5;  // a few stars, a core, the bench
      int nation = NationFor(club.nation, club.league <= 6 ? 70 : 75);
      WorldPlayer p = MakePlayer(club.id, roles[i], level + rank + random.Range(-3, 3), nation);
      p.number = numbers[i];
      p.wage = Wage(p);
      world->players.push_back(p);
    }
    for (size_t i = first; i < world->players.size(); ++i) squad.push_back(&world->players[i]);
    if (!PlaysInTheLeagues(club.league, club.division)) KeepStarsOutsideLeagues(squad);
    SetSquadRoles(squad);
  }

  WorldStaff MakeStaff(const WorldClub& club, int role) {
    WorldStaff s;
    s.id = int(world->staff.size()) + 1;
    s.role = role;
    s.club = club.id;
    s.nation = NationFor(club.nation, 85);
    Name(s.nation, &s.first, &s.last);
    int quality = club.id > 0 ? 50 + (club.generale - 50) * 3 / 4 : random.Range(55, 85);
    s.generale = Clamp(quality + random.Range(-8, 8), 50, 99);
    s.ambition = random.Range(50, 95);
    s.judgement = Clamp(quality + random.Range(-10, 15), 50, 99);
    s.knowledge = random.Range(50, 95);
    s.flexibility = random.Range(50, 95);
    s.scouting = Clamp(quality + random.Range(-10, 15), 50, 99);
    s.management = random.Range(50, 95);
    s.economics = random.Range(50, 95);
    s.loyalty = random.Range(50, 95);
    int base = role == 1   ? 40000 + (s.generale - 50) * 6000
               : role == 4 ? 0
                           : 20000 + (s.generale - 50) * 2000;
    s.wage = base / 1000 * 1000;
    s.contractStart = WorldDaySerial(2002 - random.Range(0, 2), 7, 1);
    s.contractEnd = WorldDaySerial(2003 + random.Range(0, 2), 7, 1);
    int age = role == 4 ? random.Range(45, 72) : random.Range(32, 64);
    s.birth = kWorldStartDate - age * 365 - random.Range(0, 364);
    s.reputation = Clamp(s.generale + random.Range(-6, 6), 50, 100);
    s.reputationEu = Clamp(s.generale + random.Range(-12, 4), 50, 100);
    if (role == 1) {
      for (int& pupil : s.pupils) pupil = world->players[random.Below(int(world->players.size()))].id;
    }
    return s;
  }

  void MakeFreeCoach() {
    WorldClub none;
    none.nation = random.Range(1, 6);
    WorldStaff s = MakeStaff(none, 1);
    s.club = 0;
    s.future = 3;
    s.wage = 0;
    s.contractStart = kWorldStartDate;
    s.contractEnd = 0;
    world->staff.push_back(s);
  }
};

}  // namespace

void BuildPeople(const WorldLists& lists, WorldRandom& random, World* world) {
  PeopleMaker maker{lists, random, world, {}};
  for (const WorldClub& club : world->clubs) {
    if (club.id > 0) maker.MakeSquad(club);
  }
  for (int i = 0; i < kFreeAgents; ++i) {
    int role = i % 5 + 1;
    int nation = random.Below(100) < 50 ? random.Range(1, 6) : random.Range(7, int(lists.nations.size()));
    WorldPlayer p = maker.MakePlayer(0, role, random.Range(56, 72), nation);
    p.number = 0;
    p.wage = PeopleMaker::Wage(p);
    p.contractStart = kWorldStartDate;
    p.minutes = 10;
    p.status = 6;
    p.market = 4;
    world->players.push_back(p);
  }
  for (const WorldClub& club : world->clubs) {
    if (club.id == 0) continue;
    for (int role : kStaffRoles) world->staff.push_back(maker.MakeStaff(club, role));
  }
  for (int i = 0; i < kFreeCoaches; ++i) maker.MakeFreeCoach();
}
