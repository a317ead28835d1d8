// Board meetings of the clubs.

#include "club/BoardMeetings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "club/TransferObjectives.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsPlayers.h"
#include "db/RecordsStaff.h"
#include "finance/WageRoom.h"
#include "news/NewsCareer.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"
#include "squad/SquadCensus.h"
#include "squad/SquadStatus.h"

MeetingBand g_MeetingBand;

namespace {

constexpr int kRoles = 5;
constexpr int kRatedPlayers = 14;  // the first players of the club found are rated
constexpr int kLatestMeeting = 14;
constexpr int kTriggerBoardMeeting = 1;  // Obiettivi.EvScatenante of a meeting's objectives
constexpr int kShortSquad = 12;          // fewer players call the board again ...
constexpr int kDaysBetweenCalls = 14;    // ... once its last meeting is this far back
constexpr int kFirstDivision = 1;
constexpr int kTitleObjective = 1;
constexpr int kClearlyBetter = 300;  // a better starter is rated this much more (x 100) ...
constexpr int kRolesSought = 2;      // ... for this many of the weakest roles of a club with money to spare

// Coach news of a meeting (Gruppo 5, Sezione).
constexpr int kNewsAfterReview = 16;
constexpr int kNewsWarning = 17;
constexpr int kNewsNewCoach = 18;

// Days added to the season's first meeting by the director's flexibility.
int FlexibilityOffset(int f) {
  struct Band {
    int from, to, offset;
  };
  static constexpr Band kBands[] = {{50, 59, 3},  {60, 69, 2},  {70, 79, 1},  {80, 84, 0},
                                    {85, 89, -1}, {90, 94, -2}, {95, 100, -3}};
  for (const Band& b : kBands) {
    if (f >= b.from && f <= b.to) return b.offset;
  }
  return f;
}

// How widely the band is drawn from the evaluator's judgement of players. A
// judgement outside 50..100 takes the spread of the nearer end.
int JudgementSpread(int v) {
  if (v < 55) return 2000;
  if (v < 60) return 1000;
  if (v < 70) return 500;
  if (v < 80) return 300;
  if (v < 90) return 200;
  return 100;
}

struct BandBase {
  int girone, obiettivo;
  int lower, upper;
};
constexpr BandBase kBandBases[] = {
    {1, 1, 7800, 10000}, {1, 2, 7200, 10000}, {1, 3, 6500, 9500}, {1, 4, 7000, 9000}, {1, 5, 6800, 8300},
    {2, 1, 6500, 8500},  {2, 2, 6300, 8500},  {2, 3, 6000, 8500}, {2, 4, 6000, 8000}, {2, 5, 6000, 8000},
};

// Draws the club's band into g_MeetingBand; a division or objective without a
// band of its own keeps the previous meeting's.
void DrawQualityBand(int girone, int obiettivo, int spread) {
  for (const BandBase& b : kBandBases) {
    if (b.girone != girone || b.obiettivo != obiettivo) continue;
    g_MeetingBand.lower = b.lower + GameRand() % spread - spread / 2;
    g_MeetingBand.upper = b.upper + GameRand() % spread - spread / 2;
    return;
  }
}

// The club's board draws its band. A club outside the six leagues' two
// divisions (a club that plays only in Europe, or one of a group below Serie
// A2) draws a Serie A2 club's band: each of them is Girone 1 with objective 1
// or of a group without bands, so they hunted the players of a Serie A1
// title contender, and the world's best players sat at clubs that play a few
// games a year on their president's money. A league club with money to
// spare draws a Serie A1 title contender's: drawing its own, a big-hall club
// content with middling starters bought nobody, and its balance only grew
// while its players' wages fell season after season.
void DrawClubBand(const StaffSquadreRow33& director, int spread) {
  if (!PlaysInTheLeagues(director.IdCampionato, director.Girone)) {
    DrawQualityBand(kSecondDivision, director.Obiettivo, spread);
  } else if (ClubHasMoneyToSpare(director.Squadra)) {
    DrawQualityBand(kFirstDivision, kTitleObjective, spread);
  } else {
    DrawQualityBand(director.Girone, director.Obiettivo, spread);
  }
}

int AgeBonus(int age) {
  if (age >= 40) return 300;
  if (age >= 35) return 100;
  return 0;
}

// "(-1,0,a,b,c,d)": the clubs that never hold a meeting here.
std::string ExcludedClubs() {
  return "(-1,0," + std::to_string(g_ManagerTeam[1]) + "," + std::to_string(g_ManagerTeam[2]) + "," +
         std::to_string(g_ManagerTeam[3]) + "," + std::to_string(g_ManagerTeam[4]) + ")";
}

void WarnCoaches(const std::string& excluded, double today) {
  StaffSquadreRow33 coaches;
  BaseQueryText(4);
  coaches.Open(AppendQueryText("%s WHERE Ruolo=1 AND Squadre.Id NOT IN %s AND Squadre.DataSummit=? AND "
                               "Squadre.CausaSummit=4 ORDER BY Squadre.Id",
                               excluded.c_str()),
               today);
  for (; !coaches.Eof(); coaches.MoveNext()) {
    NewsCoachCareer().PostForCoach(kNewsWarning, 0, coaches, 0, 0, 0);
    DbExecute("UPDATE Squadre SET DataSummit=0,CausaSummit=0 WHERE Id=?", coaches.Squadra);
  }
}

// A league club with money to spare seeks a clearly better starter for its
// two weakest roles that have one: content with the starters its band
// allowed, it bought nobody, and its balance only grew season after season
// while its players' wages fell.
void SeekBetterStarter(StaffSquadreRow33& director, StaffSquadreRow33& coach, const bool* starter,
                       const int* best) {
  if (!PlaysInTheLeagues(director.IdCampionato, director.Girone) || !ClubHasMoneyToSpare(director.Squadra))
    return;
  bool sought[kRoles + 1] = {};
  for (int n = 0; n < kRolesSought; ++n) {
    int weakest = 0;
    for (int role = 1; role <= kRoles; ++role) {
      if (starter[role] && !sought[role] && (weakest == 0 || best[role] < best[weakest])) weakest = role;
    }
    if (weakest == 0) return;
    sought[weakest] = true;
    CreateTransferObjective(director.Squadra, weakest, StatusStarter, kTriggerBoardMeeting, coach, director,
                            best[weakest] + kClearlyBetter);
  }
}

// One club's meeting: `coach` stands on the club's head coach or past it,
// `players` on the club's first player or past it.
void HoldMeeting(StaffSquadreRow33& director, StaffSquadreRow33& coach, GiocatoriRow21& players) {
  const int club = director.Squadra;
  while (!coach.Eof() && coach.Squadra < club) coach.MoveNext();
  const bool hasCoach = !coach.Eof() && coach.Squadra == club;
  if (hasCoach && director.CausaSummit == SummitNewCoach) {
    NewsCoachCareer().PostForCoach(kNewsNewCoach, 0, coach, 0, 0, 0);
  } else if (hasCoach && director.CausaSummit == SummitAfterReview) {
    NewsCoachCareer().PostForCoach(kNewsAfterReview, 0, coach, 0, 0, 0);
  }

  const int judgement = hasCoach ? coach.Valutazione : director.Valutazione;
  DrawClubBand(director, JudgementSpread(judgement));

  int year = 0, month = 0, day = 0;
  DateSerialToParts(g_CurrentDate, &day, &month, &year);
  bool starter[kRoles + 1] = {};
  bool reserve[kRoles + 1] = {};
  int best[kRoles + 1] = {};
  while (!players.Eof() && players.Idsquadra < club) players.MoveNext();
  for (int rated = 0; !players.Eof() && players.Idsquadra == club; players.MoveNext()) {
    if (rated++ >= kRatedPlayers) continue;
    const int role = players.Ruolo;
    if (role < 1 || role > kRoles) continue;
    int birthDay = 0, birthMonth = 0, birthYear = 0;
    DateSerialToParts(players.Nascita, &birthDay, &birthMonth, &birthYear);
    const int bonus = AgeBonus(year - birthYear);
    const int rating = players.Generale * 100;
    best[role] = std::max(best[role], rating);
    const bool inBand = g_MeetingBand.lower + bonus <= rating && rating <= g_MeetingBand.upper + bonus;
    if (inBand && !starter[role]) {
      starter[role] = true;
    } else {
      reserve[role] = true;
    }
  }

  // The objectives of one meeting count from one, whatever the club met for before.
  g_ObjectiveCount = ObjectiveCount{};
  for (int role = 1; role <= kRoles; ++role) {
    if (!starter[role]) {
      CreateTransferObjective(club, role, StatusStarter, kTriggerBoardMeeting, coach, director,
                              g_MeetingBand.lower);
    }
  }
  SeekBetterStarter(director, coach, starter, best);
  for (int role = 1; role <= kRoles; ++role) {
    if (!reserve[role]) {
      CreateTransferObjective(club, role, StatusReserve, kTriggerBoardMeeting, coach, director, 0);
    }
  }
}

}  // namespace

void ScheduleBoardMeetings() {
  GameSeedFromClock();
  struct Meeting {
    int club;
    int flexibility;
  };
  std::vector<Meeting> clubs;
  {
    StaffSquadreRow33 directors;
    BaseQueryText(4);
    directors.Open(AppendQueryText("%s WHERE Staff.Ruolo=2 AND Squadre.Id>0"));
    for (; !directors.Eof(); directors.MoveNext())
      clubs.push_back({directors.Squadra, directors.Flessibilita});
  }
  for (const Meeting& m : clubs) {
    int days = GameRand() % kLatestMeeting + FlexibilityOffset(m.flexibility);
    if (days > kLatestMeeting) days = kLatestMeeting;
    if (days <= 0) days = 1;
    DbExecute("UPDATE Squadre SET DataSummit=?,CausaSummit=? WHERE Id=?", g_CurrentDate + days,
              int(SummitSeasonPlan), m.club);
  }
}

void HoldBoardMeetings() {
  const double today = g_CurrentDate;
  {
    // Most days no board meets.
    SquadreRow15 meeting;
    BaseQueryText(7);
    meeting.Open(AppendQueryText("%s WHERE DataSummit=?"), today);
    if (meeting.Eof()) return;
  }
  const std::string excluded = ExcludedClubs();
  WarnCoaches(excluded, today);

  StaffSquadreRow33 directors;
  BaseQueryText(4);
  directors.Open(AppendQueryText(
                     "%s WHERE Ruolo=2 AND Squadre.Id NOT IN %s AND Squadre.Datasummit=? ORDER BY Squadre.Id",
                     excluded.c_str()),
                 today);
  if (directors.Eof()) return;
  StaffSquadreRow33 coaches;
  BaseQueryText(4);
  coaches.Open(AppendQueryText(
                   "%s WHERE Ruolo=1 AND Squadre.Id NOT IN %s AND Squadre.DataSummit=? ORDER BY Squadre.Id",
                   excluded.c_str()),
               today);
  GiocatoriRow21 players;
  BaseQueryText(5);
  players.Open(
      AppendQueryText("%s WHERE Giocatori.IdSquadra IN(SELECT Id FROM Squadre WHERE Id NOT IN %s AND "
                      "Datasummit=?) ORDER BY IdSquadra",
                      excluded.c_str()),
      today);
  const MarketSnapshot market;
  for (; !directors.Eof(); directors.MoveNext()) HoldMeeting(directors, coaches, players);
}

void CallShortSquadMeetings() {
  // The board met for the season's plan and set objectives only for the
  // roles it lacked then: a squad thinned later by sales, or by objectives
  // that found nobody, would stay short until the next summer, and so would
  // one left without a player of a role (as the last market day counted the
  // squads).
  const std::string since = " AND DataSummit<=? AND ";
  DbExecute("UPDATE Squadre SET DataSummit=?,CausaSummit=? WHERE Id NOT IN " + ExcludedClubs() + since +
                "(SELECT COUNT(*) FROM Giocatori WHERE IdSquadra=Squadre.Id)<?",
            g_CurrentDate + 1, int(SummitSeasonPlan), g_CurrentDate - kDaysBetweenCalls, kShortSquad);
  const std::string lacking = ClubsWithoutARole(RecentSquadCensus());
  if (lacking.empty()) return;
  DbExecute("UPDATE Squadre SET DataSummit=?,CausaSummit=? WHERE Id NOT IN " + ExcludedClubs() + since +
                "Id IN (" + lacking + ")",
            g_CurrentDate + 1, int(SummitSeasonPlan), g_CurrentDate - kDaysBetweenCalls);
}
