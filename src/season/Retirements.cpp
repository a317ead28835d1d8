// Retirements and new players.

#include "season/Retirements.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "db/Competitions.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsPlayerSheets.h"
#include "db/RecordsPlayers.h"
#include "db/RetiredPlayers.h"
#include "market/ContractMoney.h"
#include "season/PlayerDevelopment.h"
#include "season/SeasonGlobals.h"
#include "season/SeasonSql.h"
#include "shell/GameRandom.h"
#include "squad/RoleRatings.h"
#include "squad/RoleSkillShapes.h"
#include "squad/SquadNumbers.h"

namespace {

constexpr double kDaysPerYear = 365;
constexpr double kRetirementAgeDays = 35 * kDaysPerYear;
constexpr int kRetiringBelowRating = 72;
constexpr int kSmallestSquad = 8;  // the roster, the candidate included
// The chance at 35, and what each further year adds to it: from 38 on every
// player retires.
constexpr int kRetirementChance = 45;
constexpr int kRetirementChancePerYear = 20;
constexpr int kCertainRetirement = 100;
// A player rated 72 or more plays on up to this many years past 35; later
// his age's chance applies whatever his rating.
constexpr int kGoodVeteranYears = 2;
constexpr int kNations = 6;
// A computer club of one of the six countries promotes a youth of its own
// country in this many cases of 5; in the others his country is drawn among
// the six.
constexpr int kHomeYouthChance = 4;
constexpr int kHomeYouthDraws = 5;
constexpr double kNewPlayerOldestDays = 7100;
constexpr int kNewPlayerAgeSpread = 1000;
constexpr const char* kRetiredMark = "RITIRATO";
constexpr int kLongestYouthContract = 3;  // seasons
// A new player's potential is drawn below this.
constexpr int kNewPlayerPotentialSpan = 66;
// A new player's skills lie near his role's newcomer's, within these, at the
// veteran's level; his rated skills are then lowered together until he is
// rated no more than a newcomer's highest level: what he becomes comes from
// his potential.
constexpr int kNewPlayerLowestSkill = 51;
constexpr int kNewPlayerHighestSkill = 80;
constexpr int kNewPlayerHighestLevel = 62;

constexpr int kSkillCount = 14;
constexpr const char* kSkillColumns[kSkillCount] = {"TL",  "T2",     "T3", "RO",    "RD",   "Rec",  "Ass",
                                                    "Per", "Fatica", "ST", "Falli", "CDif", "COff", "Vel"};

// A newcomer's skill, in the order of the columns above: his role's shape at
// a newcomer's level, raised by the growth his potential will not give it
// (a skill the development's floor holds up included). His stamina and
// fouling, which his growth takes up to the world's, are born within 2 of
// these, at most 80, so that few newcomers are born at that cap.
constexpr int kNewcomerStamina = 77;
constexpr int kNewcomerFoulingAboveRole = 2;  // above his role's lowest habit ...
constexpr int kNewcomerHighestFouling = 78;   // ... up to this
constexpr int kNewcomerUnratedSpread = 2;

int NewcomerSkill(int role, int skill) {
  if (skill == kStaminaSkill) return kNewcomerStamina;
  if (skill == kFoulingSkill)
    return std::min(RoleSkillShapeOf(role).foulingLow + kNewcomerFoulingAboveRole, kNewcomerHighestFouling);
  int growth = 0;
  switch (SkillGrowthDivisor(skill, role)) {
    case 0:
      growth = kNewcomerGrowthSwinging;
      break;
    case 3:
      growth = kNewcomerGrowthThird;
      break;
    case 4:
      growth = kNewcomerGrowthQuarter;
      break;
    default:
      break;
  }
  return kNewcomerLevel + RoleSkillShapeOf(role).offset[skill] + growth;
}

int Bounded(int value, int low, int high) { return std::clamp(value, low, high); }

// A date of the game's SQL, month first ("#7/9/1968#"): the short text of
// DateToText is day first and would be read the other way round.
std::string MonthFirstLiteral(double serial) {
  int day = 0, month = 0, year = 0;
  DateSerialToParts(serial, &day, &month, &year);
  return SeasonSql("#%d/%d/%d#", month, day, year);
}

using FullName = std::pair<std::string, std::string>;  // first name, surname
// First names with the number of players who carry each (looked up by view).
using FirstNames = std::map<std::string, int, std::less<>>;

// The world's players as a new player's name is drawn from and checked
// against, read once a rollover and kept as the new players take their names:
// each player's nation, club and full name, by descending id, and every
// surname with the first names carried with it and their number of carriers.
struct WorldNames {
  struct Player {
    int id;
    int nation;
    int club;
    FullName name;
  };
  std::vector<Player> players;
  std::map<std::string, FirstNames, std::less<>> carriers;

  // The first names carried with this surname, or none.
  const FirstNames* With(std::string_view surname) const {
    auto found = carriers.find(surname);
    return found == carriers.end() ? nullptr : &found->second;
  }
  void Count(const FullName& name, int change) {
    FirstNames& firsts = carriers[name.second];
    if ((firsts[name.first] += change) == 0) firsts.erase(name.first);
    if (firsts.empty()) carriers.erase(name.second);
  }
};

// Whether a first name is carried with the surname whose first names are these.
bool Taken(const FirstNames* firsts, std::string_view first) {
  return firsts != nullptr && firsts->find(first) != firsts->end();
}

WorldNames ReadWorldNames() {
  WorldNames world;
  GiocatoriRow6 rows;
  rows.Open("FROM Giocatori ORDER BY IdGiocatore DESC");
  world.players.reserve(rows.RecordCount());
  for (; !rows.Eof(); rows.MoveNext()) {
    world.players.push_back({rows.IdGiocatore, rows.Nazione, rows.IdSquadra, {rows.Nome, rows.Cognome}});
    world.Count(world.players.back().name, +1);
  }
  return world;
}

// The player now of this nation and club under this name.
void RenamePlayer(WorldNames& world, int id, int nation, int club, const FullName& name) {
  auto player = std::lower_bound(world.players.begin(), world.players.end(), id,
                                 [](const WorldNames::Player& p, int key) { return p.id > key; });
  if (player == world.players.end() || player->id != id) return;
  world.Count(player->name, -1);
  *player = {id, nation, club, name};
  world.Count(name, +1);
}

// One draw with equal chance among the donors whose score is the highest:
// the same as drawing among all of them again and again until the best
// possible one comes up, without the loop. With no donor (a nation without
// players, not expected) the draw still counts and gives nothing.
template <class Score>
const FullName* DrawBestDonor(const std::vector<const FullName*>& donors, Score score) {
  std::vector<const FullName*> best;
  int bestScore = 0;
  for (const FullName* donor : donors) {
    const int s = score(*donor);
    if (best.empty() || s > bestScore) {
      best.clear();
      bestScore = s;
    }
    if (s == bestScore) best.push_back(donor);
  }
  const int draw = GameRand();
  return best.empty() ? nullptr : best[draw % best.size()];
}

// The new player's surname and first name, each the name of a player of the
// nation drawn with equal chance (two draws): a surname nobody at his club
// carries and a first name that makes with it a full name nobody in the
// world has. Where the nation's names allow no such name, a full name of his
// own comes before a surname of his own, and the rest is drawn as before.
void DrawNewName(WorldNames& world, GiocatoriRow55& player, int nation, int club) {
  std::vector<const FullName*> donors;
  // Views of the world's names, which stay as they are until the draw is over.
  std::set<std::string_view> clubSurnames;  // none for a free agent
  for (const WorldNames::Player& p : world.players) {
    if (p.nation == nation) donors.push_back(&p.name);
    if (club > 0 && p.club == club) clubSurnames.insert(p.name.second);
  }
  // By surname: a first name of the nation gives a new full name.
  std::unordered_map<std::string_view, bool> fresh;
  auto hasFreshName = [&](std::string_view surname) {
    auto [known, inserted] = fresh.emplace(surname, false);
    if (inserted) {
      const FirstNames* firsts = world.With(surname);
      known->second = std::any_of(donors.begin(), donors.end(),
                                  [&](const FullName* d) { return !Taken(firsts, d->first); });
    }
    return known->second;
  };
  const FullName* surname = DrawBestDonor(donors, [&](const FullName& d) {
    return 2 * hasFreshName(d.second) + (clubSurnames.count(d.second) == 0);
  });
  const std::string chosen = surname ? surname->second : std::string();
  const FirstNames* chosenFirsts = world.With(chosen);
  const FullName* name = DrawBestDonor(
      donors, [&](const FullName& d) { return static_cast<int>(!Taken(chosenFirsts, d.first)); });
  FullName drawn = {player.Nome, player.Cognome};
  if (surname) {
    drawn = {name->first, chosen};
    player.SetField("Cognome", drawn.second.c_str());
    player.SetField("Nome", drawn.first.c_str());
  }
  RenamePlayer(world, player.IdGiocatore, nation, club, drawn);
}

bool Retires(const GiocatoriRow55& candidate) {
  const int chance = RetirementChance(candidate.Nascita, candidate.Generale, g_CurrentDate);
  if (chance == 0) return false;
  GiocatoriRow2 roster;
  roster.Open("SELECT COUNT(*),0 FROM Giocatori WHERE IdSquadra=?", candidate.IdSquadra);
  if (roster.IdGiocatore < kSmallestSquad) return false;
  return GameRand() % 100 < chance;
}

// The country of a computer club that keeps the new player in its squad (a
// league's code is its nation's), or 0 when he goes free or the club is of
// another nation.
int KeepingCountry(int club) {
  if (club <= 0 || UserSlotOfTeam(club) > 0) return 0;
  SquadreRow2 row;
  row.Open("SELECT Nome, IdCampionato FROM Squadre WHERE Id=?", club);
  return !row.Eof() && row.IdCampionato >= 1 && row.IdCampionato <= kNations ? row.IdCampionato : 0;
}

int NewPlayerNation(int formerClub) {
  const int country = KeepingCountry(formerClub);
  if (country > 0 && GameRand() % kHomeYouthDraws < kHomeYouthChance) return country;
  return 1 + GameRand() % kNations;
}

// His role's newcomer's skills, the rated ones moved together to the
// veteran's level of the role, each moved by -5..+4 (stamina and fouling by
// -2..+2; none below 51); then
// the rated ones lowered a point at a time (none below 51) until the rating
// of the role is at most a newcomer's highest level, and every skill kept at
// most 80. A newcomer is as good as the veteran he replaces was, but he is
// born to his role as the world's players are made, not to what a line of
// veterans before him grew into.
void NewPlayerSkills(const int* veteran, int role, int* skills) {
  int newcomer[kSkillCount];
  for (int i = 0; i < kSkillCount; ++i) newcomer[i] = NewcomerSkill(role, i);
  // The shift that sets him at the veteran's level once his skills below a
  // newcomer's lowest are raised to it.
  const double level = std::max(RoleSkillLevel(RatedSkills(veteran), role), double(kNewPlayerLowestSkill));
  const auto levelAfterFloor = [&](double shift) {
    int floored[kSkillCount];
    for (int i = 0; i < kSkillCount; ++i) {
      floored[i] = std::max(static_cast<int>(std::lround(newcomer[i] + shift)), kNewPlayerLowestSkill);
    }
    return RoleSkillLevel(RatedSkills(floored), role);
  };
  double shift = level - RoleSkillLevel(RatedSkills(newcomer), role);
  // With every rated skill on the floor he is at its level, so this ends.
  while (levelAfterFloor(shift) > level) shift -= 1;
  for (int i = 0; i < kSkillCount; ++i) {
    const int draw = IsRatedSkill(i) ? GameRand() % 10 - 5
                                     : GameRand() % (2 * kNewcomerUnratedSpread + 1) - kNewcomerUnratedSpread;
    const int base = IsRatedSkill(i) ? static_cast<int>(std::lround(newcomer[i] + shift)) : newcomer[i];
    skills[i] = std::max(base + draw, kNewPlayerLowestSkill);
  }
  // Every rated skill at 51 rates 50, so the lowering ends.
  while (OverallRoleRating(RatedSkills(skills), role) > kNewPlayerHighestLevel) {
    for (int i = 0; i < kSkillCount; ++i) {
      if (IsRatedSkill(i)) skills[i] = std::max(skills[i] - 1, kNewPlayerLowestSkill);
    }
  }
  for (int i = 0; i < kSkillCount; ++i) skills[i] = std::min(skills[i], kNewPlayerHighestSkill);
}

// The retired players of a rollover take the ids of a block of their own:
// the first id after every earlier record (at least the band's first) plus
// the veteran's id, which the newcomer keeps. Every id of the block is
// clear of every player's and of every earlier record's.
int RetiredIdsBlock() {
  GiocatoriRow2 last;
  last.Open("SELECT MAX(IdGiocatore),0 FROM Ritirati");
  return std::max(last.IdGiocatore + 1, kFirstRetiredPlayerId);
}

// Every veteran has a record: his name, role and nation under an id of his own.
void KeepRetiredRecord(const GiocatoriRow55& veteran, int block) {
  DbExecute("INSERT INTO Ritirati (IdGiocatore,Nome,Cognome,Ruolo,Nazione) VALUES (?,?,?,?,?)",
            block + veteran.IdGiocatore, veteran.Nome, veteran.Cognome, veteran.Ruolo, veteran.Nazione);
}

// The rollover's retired players' seasons and honours pass to their own
// ids, one statement a table, so that the newcomers who took the veterans'
// ids start with none. Nothing of them changes but the id they carry.
void CarryRetiredRecords(int block) {
  for (const char* table : kSeasonStatsTables) {
    DbExecute(
        SeasonSql("UPDATE %s SET NGioc=NGioc+? WHERE NGioc IN (SELECT IdGiocatore-? FROM Ritirati WHERE "
                  "IdGiocatore>=?)",
                  table),
        block, block, block);
  }
  DbExecute(
      "UPDATE Palmares SET IdPersona=IdPersona+? WHERE Giocatore<>0 AND IdPersona IN "
      "(SELECT IdGiocatore-? FROM Ritirati WHERE IdGiocatore>=?)",
      block, block, block);
}

void ReplacePlayer(WorldNames& world, GiocatoriRow55& p, int retiredIdsBlock) {
  KeepRetiredRecord(p, retiredIdsBlock);
  const int oldSkills[] = {p.TL,  p.T2,     p.T3, p.RO,    p.RD,   p.Rec,  p.Ass,
                           p.Per, p.Fatica, p.ST, p.FAlli, p.CDif, p.COff, p.Vel};
  const int formerClub = p.IdSquadra;
  p.SetField("Numero", 4 + GameRand() % 10);
  const int nation = NewPlayerNation(formerClub);
  p.SetField("Nazione", nation);
  const bool kept = formerClub > 0 && UserSlotOfTeam(formerClub) < 1;
  DrawNewName(world, p, nation, kept ? formerClub : 0);
  p.SetField("IdSquadra", 0);
  int skills[kSkillCount];
  NewPlayerSkills(oldSkills, p.Ruolo, skills);
  for (int i = 0; i < kSkillCount; ++i) p.SetField(kSkillColumns[i], skills[i]);
  p.SetField("QT", Bounded(p.QT + GameRand() % 10 - 5, 2, 30));
  p.SetField("Extra", 0);
  p.SetField("Scelto", 0);
  p.SetField("Nascita", g_CurrentDate - kNewPlayerOldestDays + GameRand() % kNewPlayerAgeSpread);
  p.SetField("Altezza", p.Altezza + GameRand() % 5 - 2);
  p.SetField("Peso", p.Peso + GameRand() % 20 - 10);
  p.SetField("InizioContratto", 0.0);
  p.SetField("FineContratto", 0.0);
  p.SetField("Stipendio", 0);
  p.SetField("NBAEscape", false);
  p.SetField("CampDraft", 0);
  p.SetField("Allenabilita", 70 + GameRand() % 15);
  p.SetField("Infortuni", 85 + GameRand() % 15);
  p.SetField("Minuti", 10);
  p.SetField("Titolare", 0);
  p.SetField("Reputazione", 60 + GameRand() % 15);
  p.SetField("Potenziale", GameRand() % kNewPlayerPotentialSpan);
  p.SetField("Status", 6);
  p.SetField("Mercato", GameRand() % 4);
  for (const char* column :
       {"Condizione", "Futuro", "Ambizione", "Flessibilita", "Fedelta", "Carattere", "GenAtteso"}) {
    p.SetField(column, 70 + GameRand() % 15);
  }
  p.SetField("ProxUpDate", g_CurrentDate);
  p.SetField("OldStatus", 0);
  p.Update();
  p.RefreshRow();
  p.SetField("Generale", RoleRating(p.IdGiocatore, p.Ruolo, true));
  p.SetField("Descrizione", kRetiredMark);
  p.Update();
  p.RefreshRow();
  if (kept) {
    // A computer club promotes the newcomer from its youth team into the
    // place the veteran left, on the least salary he accepts: otherwise every
    // retirement would shrink the squad while the free agents pile up unsigned.
    const int request =
        ContractSalaryRequest(p.Generale, p.Ambizione, p.Flessibilita, AgeInYears(p.Nascita), 0);
    p.SetField("IdSquadra", formerClub);
    p.SetField("InizioContratto", g_CurrentDate);
    p.SetField("FineContratto", ContractEndDate(g_SeasonYear + 1 + GameRand() % kLongestYouthContract));
    p.SetField("Stipendio", ContractMinimumSalary(request, p.Ambizione, p.Flessibilita) / 1000 * 1000);
    p.Update();
    NumberNewcomer(formerClub, p.IdGiocatore);
    p.RefreshRow();
    return;
  }
  // He leaves a manager's club as a released player does: his condition and
  // individual training rows go with him.
  if (UserSlotOfTeam(formerClub) > 0) {
    DbExecute(SeasonSql("DELETE * FROM StatoGiocatori WHERE IdGiocatore=%i", p.IdGiocatore));
    DbExecute(SeasonSql("DELETE * FROM AllPers WHERE IdGiocatore=%i", p.IdGiocatore));
  }
}

}  // namespace

int RetirementChance(double birth, int rating, double julyFirst) {
  const double age = julyFirst - birth;
  if (age <= kRetirementAgeDays) return 0;
  const int years = static_cast<int>((age - kRetirementAgeDays) / kDaysPerYear);
  if (rating >= kRetiringBelowRating && years < kGoodVeteranYears) return 0;
  return std::min(kCertainRetirement, kRetirementChance + kRetirementChancePerYear * years);
}

void RetireAndReplacePlayers() {
  if (!g_DbConnection.IsOpen()) return;
  WorldNames world = ReadWorldNames();
  const int retiredIdsBlock = RetiredIdsBlock();
  GiocatoriRow55 candidates;
  candidates.Open(SeasonSql("FROM Giocatori WHERE Nascita<%s ORDER BY IdGiocatore DESC",
                            MonthFirstLiteral(g_CurrentDate - kRetirementAgeDays).c_str()));
  for (; !candidates.Eof(); candidates.MoveNext()) {
    if (Retires(candidates)) ReplacePlayer(world, candidates, retiredIdsBlock);
  }
  CarryRetiredRecords(retiredIdsBlock);
}
