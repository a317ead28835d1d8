// Group draws from seeding pots.

#include "season/GroupDraw.h"

#include <cstring>

#include "db/DbConnection.h"
#include "db/RecordsClubs.h"
#include "db/RecordsStandings.h"
#include "season/SeasonSql.h"
#include "shell/GameRandom.h"

namespace {

constexpr int kSecondPhasePlaces = 5;  // places 1 to 5 of each first-phase group go on
constexpr int kFirstPhaseGroups = 3;   // Coppa Europa's first phase
constexpr int kBestSixthPlace = 6;

struct PotEntry {
  int team = 0;  // 0: already drawn
  int league = 0;
};

struct Pots {
  int positions = 0;  // k: pots, one per position of a group
  int groups = 0;     // G: entries per pot
  PotEntry entry[kStandingsClubs][kStandingsGroups];
};

// Phase 1: the candidates by strength, pot p holding ranks p*G+1 to (p+1)*G.
int FillPotsByStrength(Pots& pots, int competition) {
  SquadreRow2b candidates;
  if (competition <= 14) {
    candidates.Open(
        SeasonSql("SELECT Id,IdCampionato FROM Squadre WHERE Coppe=%d ORDER BY Generale DESC", competition));
  } else {
    candidates.Open(
        SeasonSql("SELECT Id,Id FROM Nazioni WHERE Coppe=%d ORDER BY Generale DESC", competition));
  }
  if (candidates.RecordCount() != pots.groups * pots.positions) return -1;
  for (int i = 0; !candidates.Eof(); candidates.MoveNext(), ++i) {
    pots.entry[i / pots.groups][i % pots.groups] = {candidates.Id, candidates.IdCampionato};
  }
  return 1;
}

// Coppa Europa phase 2: places 1 to 5 of the three first-phase groups drawn
// at random into the pots (the place drawn before the group), the best
// sixth at the last entry of the last pot.
int FillPotsFromFirstPhase(Pots& pots) {
  if (RankGroupStandings(13, 1, 0) != 1) return -2;
  bool taken[kSecondPhasePlaces][kFirstPhaseGroups] = {};
  for (int p = 0; p < pots.positions; ++p) {
    for (int e = 0; e < pots.groups; ++e) {
      int team;
      if (p == pots.positions - 1 && e == pots.groups - 1) {
        team = PickBestSixthPlaced();
        if (team < 0) return team == -2 ? -2 : -1;
      } else {
        int place, group;
        do {
          place = GameRand() % kSecondPhasePlaces;
          group = GameRand() % kFirstPhaseGroups;
        } while (taken[place][group]);
        taken[place][group] = true;
        team = g_StandingsOrder[group][place];
      }
      SquadreRow2b club;
      club.Open(SeasonSql("SELECT Id,IdCampionato FROM Squadre WHERE Id=%d", team));
      if (club.RecordCount() != 1) return -1;
      pots.entry[p][e] = {team, club.IdCampionato};
    }
  }
  return 1;
}

// A random entry of the pot that has not been drawn yet.
PotEntry& DrawFromPot(Pots& pots, int pot) {
  for (;;) {
    PotEntry& e = pots.entry[pot][GameRand() % pots.groups];
    if (e.team != 0) return e;
  }
}

bool LeagueInGroup(const PotEntry (&group)[kStandingsClubs], int positions, int league) {
  for (int m = 0; m < positions; ++m) {
    if (group[m].league == league) return true;
  }
  return false;
}

void DrawPots(Pots& pots, DrawnGroups out) {
  PotEntry groups[kStandingsGroups][kStandingsClubs] = {};
  for (int g = 0; g < pots.groups; ++g) {
    PotEntry& e = DrawFromPot(pots, 0);
    groups[g][0] = e;
    e.team = 0;
  }
  for (int p = 1; p < pots.positions; ++p) {
    int cursor = 0;
    for (int n = 0; n < pots.groups; ++n) {
      PotEntry& e = DrawFromPot(pots, p);
      int taker = cursor;
      for (int j = cursor; j < pots.groups; ++j) {
        if (groups[j][p].team == 0 && !LeagueInGroup(groups[j], p, e.league)) {
          taker = j;
          break;
        }
      }
      // No open group without a club of this league: the lowest open one takes it.
      groups[taker][p] = e;
      if (taker == cursor) {
        while (cursor < pots.groups - 1 && groups[cursor][p].team != 0) ++cursor;
      }
      e.team = 0;
    }
  }
  for (int g = 0; g < pots.groups; ++g) {
    for (int m = 0; m < pots.positions; ++m) out[g][m] = groups[g][m].team;
  }
}

// Competition 15's second phase is not drawn: places 1 to 3 of groups A and
// B make group 1, those of C and D group 2.
int FillNationsSecondPhase(DrawnGroups out) {
  if (RankGroupStandings(15, 1, 0) != 1) return -2;
  for (int g = 0; g < 2; ++g) {
    for (int m = 0; m < 6; ++m) out[g][m] = g_StandingsOrder[2 * g + m / 3][m % 3];
  }
  return 1;
}

}  // namespace

int DrawGroups(DrawnGroups groups, int competition, int phase, int /*girone*/) {
  GameSeedFromClock();
  std::memset(groups, 0, sizeof(DrawnGroups));
  Pots pots;
  pots.positions = CompetitionFormat(FormatTeams, competition, phase, 0);
  pots.groups = CompetitionFormat(FormatGroups, competition, phase, 0);
  if (pots.positions <= 0 || pots.groups <= 0 || pots.positions > kStandingsClubs ||
      pots.groups > kStandingsGroups) {
    return -3;
  }
  if (!g_DbConnection.IsOpen()) return 0;
  int filled;
  if (phase == 1 && competition >= 13 && competition <= 17) {
    filled = FillPotsByStrength(pots, competition);
  } else if (phase == 2 && competition == 13) {
    filled = FillPotsFromFirstPhase(pots);
  } else if (phase == 2 && competition == 15) {
    return FillNationsSecondPhase(groups);
  } else {
    return -1;  // no rule fills the pots of this phase
  }
  if (filled != 1) return filled;
  DrawPots(pots, groups);
  return 1;
}

int PickBestSixthPlaced() {
  if (RankGroupStandings(13, 1, 0) != 1) return -2;
  ClaRow7 sixths;
  // Only the first phase's rows: after the second phase has started a club
  // has a row of each phase.
  sixths.Open(
      SeasonSql("SELECT Nsquadra, Punti, Pf,Ps, Girone,Fase, Giocate FROM ClaEuro WHERE "
                "(Nsquadra=%d OR Nsquadra=%d OR Nsquadra=%d) AND Fase=1 ORDER BY punti DESC,pf "
                "DESC,ps",
                g_StandingsOrder[0][kBestSixthPlace - 1], g_StandingsOrder[1][kBestSixthPlace - 1],
                g_StandingsOrder[2][kBestSixthPlace - 1]));
  if (sixths.RecordCount() != 3) return -1;
  return sixths.Nsquadra;
}
