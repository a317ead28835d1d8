// The season's end: reputations, coaching jobs, ratings, promotion and
// relegation, objectives, European places and financial grades.

#include <set>
#include <string>
#include <vector>

#include "CompetitionWorld.h"
#include "db/Competitions.h"
#include "season/ManagerClub.h"
#include "season/SeasonEnd.h"
#include "season/SeasonSql.h"

namespace {

// A club's progress flags, named as the Squadre columns the game reads them from.
struct ClubFlags {
  int IdCampionato = 2;
  int Girone = 1;
  int Coppe = 0;
  int Obiettivo = 0;
  int Raggiunto = 0;
  int Qualificata = 0;
  int ObiettivoEU = 0;
  int RaggiuntoEU = 0;
  int QualificataEU = 0;
  int Generale = 70;
};

class SeasonEndTest : public CompetitionWorld {
 protected:
  void SetUp() override {
    CompetitionWorld::SetUp();
    g_CurrentDate = DateSerialFromParts(1, 7, 2003);
    g_SeasonYear = 2003;
  }

  static void AddClub(int id, const ClubFlags& f) {
    DbExecute(
        "INSERT INTO Squadre (Id,Nome,IdCampionato,Girone,Coppe,Obiettivo,Raggiunto,Qualificata,ObiettivoEU,"
        "RaggiuntoEU,QualificataEU,Generale,GradoFin) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,5)",
        id, "Club " + std::to_string(id), f.IdCampionato, f.Girone, f.Coppe, f.Obiettivo, f.Raggiunto,
        f.Qualificata, f.ObiettivoEU, f.RaggiuntoEU, f.QualificataEU, f.Generale);
  }
  static void AddCoach(int idStaff, int club, int reputation, int reputationEU) {
    DbExecute(
        "INSERT INTO Staff (IdStaff,Ruolo,Squadra,Reputazione,ReputazioneEU,Futuro,Generale) VALUES "
        "(?,1,?,?,?,0,70)",
        idStaff, club, reputation, reputationEU);
  }
  // The manager of slot 1 on the club's bench, his own Staff row beside his
  // per-manager rows.
  static void SeatManager(int club) {
    AddCoach(-1, club, 70, 70);
    DbExecute("INSERT INTO Utenti (Id,Squadra,RepNAZ,RepEURO) VALUES (1,?,70,70)", club);
    ManagerCoaches(club, 2, 1);
    ManagerTakesOverClub(club, 1);
  }
  static int ClubValue(int club, const char* column) {
    return Int(std::string("SELECT ") + column + " FROM Squadre WHERE Id=" + std::to_string(club));
  }
};

// ---- Reputations -------------------------------------------------------

struct ReputationCase {
  const char* name;
  ClubFlags club;
  int reputation, reputationEU;
  int wantReputation, wantReputationEU;
};

ClubFlags Flags(int league, int girone, int coppe, int obiettivo, int raggiunto, int qualificata,
                int obiettivoEU = 0, int raggiuntoEU = 0) {
  ClubFlags f;
  f.IdCampionato = league;
  f.Girone = girone;
  f.Coppe = coppe;
  f.Obiettivo = obiettivo;
  f.Raggiunto = raggiunto;
  f.Qualificata = qualificata;
  f.ObiettivoEU = obiettivoEU;
  f.RaggiuntoEU = raggiuntoEU;
  return f;
}

const ReputationCase kReputations[] = {
    {"Serie A1 champion of league 1: N 5, E 3", Flags(1, 1, 0, 1, 5, 1), 70, 70, 75, 73},
    {"Serie A2 champion of league 1: N 5, no E", Flags(1, 2, 0, 1, 4, 1), 70, 70, 75, 70},
    {"European objective met in phase 1: E 2, N 3", Flags(2, 1, 13, 5, 0, 0, 3, 1), 70, 70, 73, 72},
    {"E -15 would take 60 below 50: it stays", Flags(2, 1, 0, -8, 0, 0), 70, 60, 57, 60},
    {"E -5 takes 60 to 55", Flags(2, 1, 0, 2, 0, 0), 70, 60, 67, 55},
    {"98 + 5 ends at 100", Flags(1, 2, 0, 1, 4, 1), 98, 70, 100, 70},
    {"52 - 5 ends at 50", Flags(2, 1, 0, 0, 0, 0), 52, 52, 50, 52},
};

TEST_F(SeasonEndTest, CoachesAreJudgedByTheirClubsSeason) {
  int id = 1;
  for (const ReputationCase& c : kReputations) {
    AddClub(id, c.club);
    AddCoach(id, id, c.reputation, c.reputationEU);
    ++id;
  }
  EvaluateSeasonPeople();
  id = 1;
  for (const ReputationCase& c : kReputations) {
    const std::string coach = " FROM Staff WHERE IdStaff=" + std::to_string(id++);
    EXPECT_EQ(Int("SELECT Reputazione" + coach), c.wantReputation) << c.name;
    EXPECT_EQ(Int("SELECT ReputazioneEU" + coach), c.wantReputationEU) << c.name;
  }
}

TEST_F(SeasonEndTest, AManagersClubJudgesTheManagerNotHisStaffRow) {
  AddClub(5, Flags(2, 2, 0, 1, 4, 1));  // league 2's Serie A2 champion: N 5
  AddCoach(-1, 5, 70, 70);
  DbExecute("INSERT INTO Utenti (Id,Squadra,RepNAZ,RepEURO) VALUES (1,5,70,70)");
  ManagerCoaches(5, 2, 2);
  EvaluateSeasonPeople();
  EXPECT_EQ(Int("SELECT RepNAZ FROM Utenti WHERE Id=1"), 75);
  EXPECT_EQ(Int("SELECT RepEURO FROM Utenti WHERE Id=1"), 70);
  EXPECT_EQ(Int("SELECT Reputazione FROM Staff WHERE IdStaff=-1"), 70);
}

TEST_F(SeasonEndTest, TheStaffStartsTheSeasonSettled) {
  AddClub(1, Flags(2, 1, 0, 3, 0, 0));
  AddCoach(1, 1, 70, 70);
  AddCoach(2, 1, 60, 60);
  DbExecute("UPDATE Staff SET Futuro=1 WHERE IdStaff=2");  // leaves his club
  DbExecute("INSERT INTO Staff (IdStaff,Ruolo,Squadra,Futuro) VALUES (3,1,0,0)");
  DbExecute("INSERT INTO Obiettivi_Allenatori (IdSquadra,Tipo,IdAssunto) VALUES (1,1,0)");
  EvaluateSeasonPeople();
  EXPECT_EQ(Int("SELECT Squadra*10+Futuro FROM Staff WHERE IdStaff=1"), 10);
  EXPECT_EQ(Int("SELECT Squadra*10+Futuro FROM Staff WHERE IdStaff=2"), 3);
  EXPECT_EQ(Int("SELECT Stipendio+FineContratto FROM Staff WHERE IdStaff=2"), 0);
  EXPECT_EQ(Int("SELECT Futuro FROM Staff WHERE IdStaff=3"), 3);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Obiettivi_Allenatori"), 0);
}

TEST_F(SeasonEndTest, CommittedCoachesJoinAndEmptyBenchesAreFilled) {
  DbExecute("INSERT INTO Squadre (Id,Nome) VALUES (0,'')");  // a free coach's join row
  AddClub(1, Flags(2, 1, 0, 3, 0, 0));
  AddClub(2, Flags(2, 1, 0, 3, 0, 0));
  AddCoach(11, 1, 60, 60);  // leaves club 1
  AddCoach(12, 2, 70, 70);  // signed by club 1 for the new season
  AddCoach(13, 0, 75, 75);  // the best free coach
  DbExecute("UPDATE Staff SET Futuro=1 WHERE IdStaff=11");
  DbExecute("UPDATE Staff SET Futuro=2 WHERE IdStaff=12");
  DbExecute("UPDATE Staff SET Futuro=3 WHERE IdStaff=13");
  DbExecute(
      "INSERT INTO Obiettivi_Allenatori (IdSquadra,Nazione,Tipo,Stipendio,Anni,IdAssunto,IdUltimoAll) VALUES "
      "(1,2,2,300000,2,12,11)");
  EvaluateSeasonPeople();
  EXPECT_EQ(Int("SELECT Squadra*10+Futuro FROM Staff WHERE IdStaff=11"), 3);
  EXPECT_EQ(Int("SELECT Squadra*10+Futuro FROM Staff WHERE IdStaff=12"), 10);
  EXPECT_EQ(Int("SELECT Squadra*10+Futuro FROM Staff WHERE IdStaff=13"), 20);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Obiettivi_Allenatori"), 0);
}

TEST_F(SeasonEndTest, ADepartingManagerHiredElsewhereKeepsOneSetOfRows) {
  AddClub(5, Flags(2, 1, 0, 3, 0, 0));
  AddClub(7, Flags(2, 1, 0, 3, 0, 0));
  for (int id = 1; id <= 12; ++id) {
    DbExecute("INSERT INTO Giocatori (IdGiocatore,IdSquadra,Ruolo) VALUES (?,?,1)", id, id <= 6 ? 5 : 7);
  }
  SeatManager(5);
  AddCoach(70, 7, 70, 70);
  DbExecute("UPDATE Staff SET Futuro=1");  // both leave at the season's end
  DbExecute(
      "INSERT INTO Obiettivi_Allenatori (IdSquadra,Nazione,Tipo,Stipendio,Anni,IdAssunto) VALUES "
      "(7,2,2,500000,2,-1)");
  EvaluateSeasonPeople();
  EXPECT_EQ(g_ManagerTeam[1], 7);
  EXPECT_STREQ(g_ManagerTeamName[1], "Club 7");
  EXPECT_EQ(Int("SELECT Squadra FROM Utenti WHERE Id=1"), 7);
  EXPECT_EQ(Int("SELECT Squadra*10+Futuro FROM Staff WHERE IdStaff=-1"), 70);
  EXPECT_EQ(Int("SELECT Stipendio FROM Staff WHERE IdStaff=-1"), 500000);
  EXPECT_EQ(Int("SELECT FineContratto FROM Staff WHERE IdStaff=-1"), int(DateSerialFromParts(1, 7, 2005)));
  EXPECT_EQ(Int("SELECT Squadra*10+Futuro FROM Staff WHERE IdStaff=70"), 3);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM AllEsercizi WHERE Id=1"), 2);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Allenamenti WHERE Utente=1"), 7);
  EXPECT_EQ(Ints("SELECT IdGiocatore FROM StatoGiocatori WHERE Utente=1 ORDER BY IdGiocatore"),
            (std::vector<int>{7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(Ints("SELECT IdGiocatore FROM AllPers WHERE Utente=1 ORDER BY IdGiocatore"),
            (std::vector<int>{7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Obiettivi_Allenatori"), 0);
}

// The managers move first on 1 July: the club a manager leaves for the
// bench he signed for takes the successor its board signed (its row the
// older), and the coach of the manager's new club goes free.
TEST_F(SeasonEndTest, AManagerMovesFirstAndTheClubHeLeavesTakesTheCoachItSigned) {
  DbExecute("INSERT INTO Squadre (Id,Nome) VALUES (0,'')");  // a free coach's join row
  AddClub(5, Flags(2, 1, 0, 3, 0, 0));
  AddClub(7, Flags(2, 1, 0, 3, 0, 0));
  SeatManager(5);
  AddCoach(70, 7, 70, 70);  // club 7's coach, under contract
  AddCoach(12, 0, 65, 65);  // signed by club 5 for the new season
  AddCoach(13, 0, 75, 75);  // the best free coach
  DbExecute("UPDATE Staff SET Futuro=2 WHERE IdStaff IN (-1,12)");
  DbExecute("UPDATE Staff SET Futuro=3 WHERE IdStaff=13");
  DbExecute(
      "INSERT INTO Obiettivi_Allenatori (IdSquadra,Nazione,Tipo,Stipendio,Anni,IdAssunto,IdUltimoAll) VALUES "
      "(5,2,2,300000,2,12,-1),(7,2,2,500000,2,-1,70)");
  EvaluateSeasonPeople();
  EXPECT_EQ(g_ManagerTeam[1], 7);
  EXPECT_EQ(Int("SELECT Squadra*10+Futuro FROM Staff WHERE IdStaff=-1"), 70);
  EXPECT_EQ(Int("SELECT Squadra*10+Futuro FROM Staff WHERE IdStaff=12"), 50);
  EXPECT_EQ(Int("SELECT Squadra*10+Futuro FROM Staff WHERE IdStaff=70"), 3);
  EXPECT_EQ(Int("SELECT Squadra*10+Futuro FROM Staff WHERE IdStaff=13"), 3);
}

// A computer coach who leaves a manager's club at the season's end (a game
// saved by an earlier build seated him beside the manager) takes only
// himself away: the manager stays.
TEST_F(SeasonEndTest, ACoachLeavingAManagersClubLeavesTheManagerThere) {
  DbExecute("INSERT INTO Squadre (Id,Nome) VALUES (0,'')");
  AddClub(5, Flags(2, 1, 0, 3, 0, 0));
  SeatManager(5);
  AddCoach(50, 5, 60, 60);
  DbExecute("UPDATE Staff SET Futuro=1 WHERE IdStaff=50");
  EvaluateSeasonPeople();
  EXPECT_EQ(g_ManagerTeam[1], 5);
  EXPECT_EQ(Int("SELECT Squadra FROM Utenti WHERE Id=1"), 5);
  EXPECT_EQ(Int("SELECT Squadra*10+Futuro FROM Staff WHERE IdStaff=50"), 3);
}

// ---- Club ratings, promotion and relegation ---------------------------

int Judged(const ClubFlags& f) { return SeasonRating(OutcomeOf(f), f.Generale, f.Obiettivo, f.ObiettivoEU); }

TEST_F(SeasonEndTest, ClubRatingsFollowTheSeason) {
  ClubFlags doubleWinner = Flags(2, 1, 13, 1, 4, 1, 2, 4);  // league and Coppa Europa
  doubleWinner.QualificataEU = 1;
  ClubFlags cupOnly = doubleWinner;  // Coppa Europa only: the league's value replaces the +7
  cupOnly.Raggiunto = 3;
  cupOnly.Qualificata = -1;
  cupOnly.Obiettivo = 2;
  ClubFlags strong = Flags(1, 1, 0, 1, 5, 1);  // 98 + 5: kept at 90 by the champion's cap
  strong.Generale = 98;
  ClubFlags weak = Flags(2, 1, 0, 1, 0, 0);  // 52 + 1 - 5: raised to 50
  weak.Generale = 52;
  EXPECT_EQ(Judged(doubleWinner), 77);
  EXPECT_EQ(Judged(cupOnly), 70 + 2 - 2);            // G + Obiettivo - phase level 2
  EXPECT_EQ(Judged(Flags(2, 1, 0, 3, -6, -1)), 67);  // relegated
  EXPECT_EQ(Judged(strong), 90);
  EXPECT_EQ(Judged(weak), 50);
}

// A season of one country's league as the judgement ends it: objectives by
// rank (four clubs asked for the final, four for the semi-finals, ...) that
// the play-offs cannot all meet, so the clubs' judgements add up to a loss
// (here 9 points over ten clubs), which every season took half a point off
// the leagues' mean rating and with it their season tickets, sponsors and
// gates, while the ratings spread apart. Now the league keeps its total: each
// club moves a third of the way to its division's mean rating, and the loss
// is shared back. A club below Serie A2 plays no league season and keeps its
// rating (it lost up to 4 points a season for a phase it could not reach).
TEST_F(SeasonEndTest, ALeagueKeepsItsRatingsWhateverItsSeason) {
  struct ClubCase {
    int rating, earned, division, want;
  };
  const ClubCase cases[] = {
      // Serie A1, mean 80: the champion, clubs short of their objectives,
      // one relegated; each then gets back a point of the league's loss.
      {90, 95, 1, 93},  // +5, a third of -10
      {86, 85, 1, 84},  // -1, a third of -6
      {82, 80, 1, 81},
      {80, 77, 1, 78},
      {78, 75, 1, 76},
      {74, 74, 1, 77},  // 0, a third of +6
      {70, 67, 1, 71},  // relegated: -3, a third of +10
      // Serie A2, mean 60.
      {66, 64, 2, 63},
      {60, 60, 2, 61},
      {54, 54, 2, 56},  // the tenth club: the loss's 9 points are handed back
      // Below Serie A2: no league season, no change.
      {55, 51, 3, 55},
  };
  std::vector<ClubRating> clubs;
  int before = 0;
  int after = 0;
  for (const ClubCase& c : cases) clubs.push_back({4, c.division, c.rating, c.earned});
  const std::vector<int> ratings = RateLeagueClubs(clubs);
  ASSERT_EQ(ratings.size(), std::size(cases));
  for (size_t k = 0; k < ratings.size(); ++k) {
    EXPECT_EQ(ratings[k], cases[k].want) << "club " << k;
    before += cases[k].rating;
    after += ratings[k];
  }
  EXPECT_EQ(after, before);
}

TEST_F(SeasonEndTest, ClubsMoveBetweenTheDivisions) {
  AddClub(1, Flags(2, 1, 0, 3, -6, -1));  // relegated from Serie A1
  AddClub(2, Flags(2, 2, 0, 3, -6, -1));  // relegated from Serie A2
  AddClub(3, Flags(2, 2, 0, 1, 4, 1));    // Serie A2 champion
  AddClub(4, Flags(2, 1, 0, 1, 4, 1));    // Serie A1 champion stays
  for (int id = 1; id <= 4; ++id) {
    DbExecute("INSERT INTO Impianti (IdSquadra,Capienza) VALUES (?,5000)", id);
    DbExecute("UPDATE Squadre SET Capienza=5000 WHERE Id=?", id);
  }
  EvaluateSeasonClubs();
  EXPECT_EQ(ClubValue(1, "Girone"), 2);
  EXPECT_EQ(ClubValue(2, "Girone"), 3);
  EXPECT_EQ(ClubValue(3, "Girone"), 1);
  EXPECT_EQ(ClubValue(4, "Girone"), 1);
  // The promoted club builds its hall up to a Serie A1 one; the others keep theirs.
  EXPECT_EQ(Ints("SELECT Capienza FROM Impianti ORDER BY IdSquadra"),
            (std::vector<int>{5000, 5000, 7000, 5000}));
  EXPECT_EQ(ClubValue(3, "Capienza"), 7000);
}

// No draw comes before the one that decides which club below Serie A2
// comes back: a seed whose first draw gives the outcome.
unsigned SeedDrawing(int outcome) {
  for (unsigned seed = 1;; ++seed) {
    GameSrand(seed);
    if (GameRand() % 2 + 1 == outcome) return seed;
  }
}

// A manager's club that goes down below Serie A2, or one still below it
// (as a game saved with a manager there has it) that the draw leaves down,
// loses him; one the draw brings back keeps him.
TEST_F(SeasonEndTest, AManagerBelowSerieA2LosesHisBench) {
  struct Case {
    const char* name;
    ClubFlags club;
    int draw;
    int wantGirone;
    bool keeps;
  };
  const Case cases[] = {
      {"relegated from Serie A2", Flags(2, 2, 0, 3, -6, -1), 1, 3, false},
      {"below Serie A2, stays down", Flags(2, 3, 0, 3, 0, 0), 2, 3, false},
      {"below Serie A2, comes back", Flags(2, 3, 0, 3, 0, 0), 1, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    DbExecute("INSERT INTO Squadre (Id,Nome) VALUES (0,'')");  // a free coach's join row
    AddClub(5, c.club);
    for (int id = 1; id <= 6; ++id)
      DbExecute("INSERT INTO Giocatori (IdGiocatore,IdSquadra,Ruolo) VALUES (?,5,1)", id);
    AddCoach(-1, 5, 70, 70);
    AddCoach(40, 0, 80, 80);  // the best free coach
    AddCoach(41, 0, 60, 60);
    DbExecute("UPDATE Staff SET Futuro=3 WHERE Squadra=0");
    DbExecute("INSERT INTO Utenti (Id,Squadra,RepNAZ,RepEURO) VALUES (1,5,70,70)");
    ManagerCoaches(5, 2, c.club.Girone);
    ManagerTakesOverClub(5, 1);
    GameSrand(SeedDrawing(c.draw));
    EvaluateSeasonClubs();
    EXPECT_EQ(ClubValue(5, "Girone"), c.wantGirone);
    if (c.keeps) {
      EXPECT_EQ(g_ManagerTeam[1], 5);
      EXPECT_EQ(Ints("SELECT IdStaff FROM Staff WHERE Squadra=5"), (std::vector<int>{-1}));
      continue;
    }
    EXPECT_EQ(g_ManagerTeam[1], 0);
    EXPECT_STREQ(g_ManagerTeamName[1], "<Nessuna Squadra>");
    EXPECT_EQ(Int("SELECT Squadra FROM Utenti WHERE Id=1"), 0);
    EXPECT_EQ(Int("SELECT Squadra FROM Staff WHERE IdStaff=-1"), 0);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM StatoGiocatori WHERE Utente=1"), 0);
    // The club takes the best free coach at once, no vacancy.
    EXPECT_EQ(Ints("SELECT IdStaff FROM Staff WHERE Squadra=5"), (std::vector<int>{40}));
    EXPECT_EQ(Int("SELECT COUNT(*) FROM Obiettivi_Allenatori"), 0);
  }
}

TEST_F(SeasonEndTest, OneClubPerLeagueComesBackFromBelow) {
  struct DrawCase {
    const char* name;
    int clubsBelow;
    int draw;
    std::vector<int> wantGirone;  // of clubs 1, 2, ...
  };
  const DrawCase cases[] = {
      {"two clubs, draw 1: the first", 2, 1, {2, 3}},
      {"two clubs, draw 2: the second", 2, 2, {3, 2}},
      {"one club, draw 1: it comes back", 1, 1, {2}},
      {"one club, draw 2: nobody this season", 1, 2, {3}},
  };
  for (const DrawCase& c : cases) {
    DbExecute("DELETE FROM Squadre");
    for (int id = 1; id <= c.clubsBelow; ++id) AddClub(id, Flags(3, 3, 0, 3, 0, 0));
    AddClub(9, Flags(4, 3, 0, 3, 0, 0));  // another league's club below draws for its own league
    GameSrand(SeedDrawing(c.draw));
    EvaluateSeasonClubs();
    for (int id = 1; id <= c.clubsBelow; ++id) {
      EXPECT_EQ(ClubValue(id, "Girone"), c.wantGirone[id - 1]) << c.name << ", club " << id;
    }
  }
}

TEST_F(SeasonEndTest, ObjectivesFollowTheRankInTheNewGroups) {
  for (int id = 1; id <= 17; ++id) {
    ClubFlags f = Flags(1, 1, 0, 3, 0, 0);
    f.Obiettivo = 5;  // a regular season only: G stays
    f.Generale = 99 - id;
    AddClub(id, f);
  }
  for (int id = 21; id <= 34; ++id) {
    ClubFlags f = Flags(6, 1, 0, 5, 0, 0);
    f.Generale = 99 - id;
    AddClub(id, f);
  }
  EvaluateSeasonClubs();
  const std::vector<int> league1 = Ints("SELECT Obiettivo FROM Squadre WHERE Id<=17 ORDER BY Id");
  EXPECT_EQ(league1, (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 5, 5}));
  const std::vector<int> league6 = Ints("SELECT Obiettivo FROM Squadre WHERE Id>20 ORDER BY Id");
  EXPECT_EQ(league6, (std::vector<int>{1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5}));
}

// ---- European places -------------------------------------------------------

// A decided series of Serie A1: every game won at home by `winner`.
void AddSeries(int league, int phase, int slot, int winner, int loser) {
  const int games = CompetitionFormat(FormatSeriesGames, league, phase, 1);
  for (int g = 1; g <= games; ++g) {
    DbExecute("INSERT INTO " + CalendarTable(league) +
                  " (Ngiornata,Casa,Fuori,PtCasa,PtFuori,Girone,Fase,Griglia,Situazione) VALUES "
                  "(?,?,?,80,70,1,?,?,?)",
              g, winner, loser, phase, slot, (games / 2 + 1) * 10);
  }
}

// A full set of leagues: each Serie A1 with its format's clubs and final
// standings, plus `foreign` clubs from outside the six leagues.
void AddEuropeanWorld(int foreign, int foreignGenerale) {
  for (int league = 1; league <= 6; ++league) {
    const int clubs = CompetitionFormat(FormatTeams, league, 1, 1);
    for (int k = 1; k <= clubs; ++k) {
      const int id = league * 100 + k;
      ClubFlags f = Flags(league, 1, 0, 5, 0, 0);
      f.Generale = 95 - k;
      DbExecute("INSERT INTO Squadre (Id,Nome,IdCampionato,Girone,Obiettivo,Generale) VALUES (?,?,?,1,5,?)",
                id, "Club " + std::to_string(id), league, f.Generale);
      CompetitionWorld::AddStanding(StandingsTable(league).c_str(), id, 100 - 2 * k, 1);
    }
    // The play-offs: the second beat the first in the final, the semi-finals
    // were won by the second over the fourth and the first over the third.
    const int last = league == 1 ? 5 : 4;
    AddSeries(league, last, 1, league * 100 + 2, league * 100 + 1);
    AddSeries(league, last - 1, 1, league * 100 + 2, league * 100 + 4);
    AddSeries(league, last - 1, 2, league * 100 + 1, league * 100 + 3);
  }
  for (int k = 1; k <= foreign; ++k) {
    DbExecute("INSERT INTO Squadre (Id,Nome,IdCampionato,Girone,Generale) VALUES (?,?,20,1,?)", 900 + k,
              "Foreign " + std::to_string(k), foreignGenerale + k % 5);
  }
}

TEST_F(SeasonEndTest, BothEuropeanCupsFillWith24ClubsAndTheirGroups) {
  AddEuropeanWorld(20, 80);
  EvaluateSeasonClubs();
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Squadre WHERE Coppe=13"), 24);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Squadre WHERE Coppe=14"), 24);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Squadre WHERE Coppe=13 AND Id>900"), 5);
  // League 1's four places in Coppa Europa: the top four of the season.
  EXPECT_EQ(Ints("SELECT Id FROM Squadre WHERE Coppe=13 AND IdCampionato=1 ORDER BY Id"),
            (std::vector<int>{101, 102, 103, 104}));
  EXPECT_EQ(Ints("SELECT Id FROM Squadre WHERE Coppe=14 AND IdCampionato=1 ORDER BY Id"),
            (std::vector<int>{105, 106, 107, 108}));
  // Coppa Europa's objective by eights of descending rating; Super Lega's 1.
  const std::vector<int> objectives =
      Ints("SELECT ObiettivoEU FROM Squadre WHERE Coppe=13 ORDER BY Generale DESC, Id");
  ASSERT_EQ(objectives.size(), 24u);
  for (int k = 0; k < 24; ++k) EXPECT_EQ(objectives[k], 1 + k / 8) << k;
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Squadre WHERE Coppe=14 AND ObiettivoEU<>1"), 0);
  // The next season's first group phases are drawn.
  EXPECT_EQ(Int("SELECT COUNT(*) FROM ClaEuro"), 24);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM ClaSupro"), 24);
  EXPECT_GT(Int("SELECT COUNT(*) FROM CalEuro"), 0);
  EXPECT_GT(Int("SELECT COUNT(*) FROM CalSupro"), 0);
}

// The European objective news is keyed on the league objective: a strong
// club is told "semifinali" (1), a weak one no more than the first phase.
TEST_F(SeasonEndTest, TheEuropeanObjectiveIsTheOneTheManagersNewsAnnounces) {
  AddEuropeanWorld(20, 80);
  DbExecute("UPDATE Squadre SET Generale=55 WHERE Id=104");  // fourth, and the weakest of Serie A1
  g_NumManagers = 2;
  g_ManagerTeam[1] = 101;
  g_ManagerTeam[2] = 104;
  EvaluateSeasonClubs();
  ASSERT_EQ(ClubValue(101, "Coppe"), 13);
  ASSERT_EQ(ClubValue(104, "Coppe"), 13);
  const char* news = "SELECT Sottogruppo FROM News WHERE Gruppo=6 AND Sezione=13 AND Utente=";
  EXPECT_EQ(Int(std::string(news) + "1"), 1);
  EXPECT_EQ(ClubValue(101, "ObiettivoEU"), 1);
  EXPECT_GE(Int(std::string(news) + "2"), 3);
  EXPECT_EQ(ClubValue(104, "ObiettivoEU"), 3);
}

TEST_F(SeasonEndTest, TheForeignDrawCountsNoClubTwiceAndEndsWhenNoneIsLeft) {
  // Six foreign clubs for ten places: each gets one place, and the draw ends.
  AddEuropeanWorld(6, 95);
  EvaluateSeasonClubs();
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Squadre WHERE Id>900 AND Coppe IN (13,14)"), 6);
  // Counted once, a place taken stays taken: Coppa Europa's five go first
  // and are not drawn again for Super Lega.
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Squadre WHERE Coppe=13"), 24);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Squadre WHERE Coppe=14"), 19 + 1);
}

// ---- Financial grades ---------------------------------------------------

TEST_F(SeasonEndTest, FinancialGradesComeFromEachClubsLastSeason) {
  struct GradeCase {
    int bilancio;
    int grade;
  };
  const GradeCase grades[] = {{10000000, 1}, {9999999, 2}, {5000000, 2}, {3000000, 3},
                              {2000000, 4},  {1000000, 5}, {500000, 6},  {250000, 7},
                              {100000, 8},   {99999, 9},   {0, 9},       {-1, 10}};
  int id = 1;
  for (const GradeCase& g : grades) {
    AddClub(id, Flags(20, 1, 0, 0, 0, 0));
    DbExecute("INSERT INTO Finanze (IdSquadra,Mese,Anno,Bilancio) VALUES (?,0,2002,?)", id++, g.bilancio);
  }
  EvaluateSeasonClubs();
  id = 1;
  for (const GradeCase& g : grades) EXPECT_EQ(ClubValue(id++, "GradoFin"), g.grade) << g.bilancio;
}

TEST_F(SeasonEndTest, AtTheSecondRolloverEachClubReadsItsOwnLastSeason) {
  g_SeasonYear = 2004;
  for (int id = 1; id <= 3; ++id) {
    AddClub(id, Flags(20, 1, 0, 0, 0, 0));
    DbExecute("INSERT INTO Finanze (IdSquadra,Mese,Anno,Bilancio) VALUES (?,0,2002,20000000)", id);
  }
  // The 2003 rows, club 2 without one, written out of order.
  DbExecute("INSERT INTO Finanze (IdSquadra,Mese,Anno,Bilancio) VALUES (3,0,2003,-5)");
  DbExecute("INSERT INTO Finanze (IdSquadra,Mese,Anno,Bilancio) VALUES (1,0,2003,600000)");
  EvaluateSeasonClubs();
  EXPECT_EQ(ClubValue(1, "GradoFin"), 6);
  EXPECT_EQ(ClubValue(2, "GradoFin"), 5);  // kept
  EXPECT_EQ(ClubValue(3, "GradoFin"), 10);
}

}  // namespace
