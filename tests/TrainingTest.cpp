// Training effects: the plan walk, the programme, form, schemes and the
// individual plans.

#include <string>
#include <vector>

#include "RecordingTestWorld.h"
#include "squad/Training.h"

namespace {

constexpr int kTactical = 1;  // Esercizi ids of the test catalogue
constexpr int kShooting = 2;
constexpr int kUnknown = 55;

class TrainingTest : public RecordingTestWorld {
 protected:
  void SetUp() override {
    RecordingTestWorld::SetUp();
    g_NumManagers = 1;
    g_TrainingFromDate = DateSerialFromParts(2, 11, 2002);  // a Saturday
    // First by name, so whatever an empty slot wrongly applied would show.
    DbExecute(
        "INSERT INTO Esercizi(IdEsercizio,Nome,TipoAll,Car1,Car2,Car3,Car13) VALUES(9,'Aaa',1,50,50,50,50)");
    DbExecute("INSERT INTO Esercizi(IdEsercizio,Nome,TipoAll,Car2) VALUES(1,'Schemi',0,40)");
    DbExecute("INSERT INTO Esercizi(IdEsercizio,Nome,TipoAll,Car3) VALUES(2,'Tiro',1,950)");
    for (int slot = 1; slot <= 2; ++slot) {
      for (int day = 1; day <= 7; ++day)
        DbExecute("INSERT INTO Allenamenti(Giorno,Es1,Es2,Es3,Utente) VALUES(?,0,0,0,?)", day, slot);
      DbExecute("INSERT INTO AllEsercizi(Id,Tipo) VALUES(?,0),(?,1)", slot, slot);
    }
    for (int k = 1; k <= 10; ++k) {
      DbExecute("INSERT INTO StatoGiocatori(IdGiocatore,FormaFisica,Attivo,Utente) VALUES(?,80,-1,1)",
                100 + k);
      DbExecute("INSERT INTO AllPers(IdGiocatore,Utente) VALUES(?,1)", 100 + k);
    }
    // Id, Tipo, Frequenza1, Allenamento1.
    DbExecute(
        "INSERT INTO Schemi(Id,Tipo,Frequenza1,Allenamento1) VALUES(1,0,5,100),(2,1,1,100),(3,1,0,7),"
        "(4,0,5,9990)");
  }
  void Plan(int day, int es1, int es2, int es3, int slot = 1) {
    DbExecute("UPDATE Allenamenti SET Es1=?,Es2=?,Es3=? WHERE Giorno=? AND Utente=?", es1, es2, es3, day,
              slot);
  }
  std::string Schemes() {
    return One("SELECT GROUP_CONCAT(Allenamento1,' ') FROM (SELECT Allenamento1 FROM Schemi ORDER BY Id)");
  }
  std::string Programme(int kind) {
    return One("SELECT Car1||' '||Car2||' '||Car3||' '||Car13 FROM AllEsercizi WHERE Id=1 AND Tipo=" +
               std::to_string(kind));
  }
  int Form(int player) {
    return Int("SELECT FormaFisica FROM StatoGiocatori WHERE IdGiocatore=" + std::to_string(player));
  }
  // The number of draws taken since GameSrand(seed).
  static int DrawsSince(unsigned seed) {
    const int next = GameRand();
    GameSrand(seed);
    for (int k = 0; k < 1000; ++k) {
      if (GameRand() == next) return k;
    }
    return -1;
  }
  // A seed whose first `draws` numbers hold exactly `lucky` multiples of 5.
  static unsigned SeedWithLuckySlots(int lucky, int draws) {
    for (unsigned seed = 1;; ++seed) {
      GameSrand(seed);
      int zeros = 0;
      for (int k = 0; k < draws; ++k) zeros += GameRand() % 5 == 0;
      if (zeros == lucky) {
        GameSrand(seed);
        return seed;
      }
    }
  }
};

TEST_F(TrainingTest, AnEmptyPlanOnlyDrawsAndMovesTheDateOn) {
  Plan(3, 0, kUnknown, 0);  // an exercise the catalogue lacks applies nothing either
  GameSrand(5);
  const double from = g_TrainingFromDate;
  ApplyTraining(7);
  EXPECT_EQ(DrawsSince(5), 21);
  EXPECT_EQ(Programme(0), "0 0 0 0");
  EXPECT_EQ(Programme(1), "0 0 0 0");
  EXPECT_EQ(Int("SELECT COUNT(*) FROM StatoGiocatori WHERE FormaFisica<>80"), 0);
  EXPECT_EQ(Schemes(), "100 100 7 9990");
  EXPECT_EQ(g_TrainingFromDate, from + 7);
}

TEST_F(TrainingTest, ThePlanIsWalkedFromTheFirstDayNotTrained) {
  char text[16];
  DateToText(text, g_TrainingFromDate);
  ASSERT_EQ(DateQuery(text, DateQueryWeekday), 6);
  // 1, 2 and 3 tactical sessions on Saturday, Sunday and Monday: no other
  // three days in a row add up to 6.
  Plan(6, kTactical, 0, 0);
  Plan(7, kTactical, kTactical, 0);
  Plan(1, kTactical, kTactical, kTactical);
  ApplyTraining(3);
  EXPECT_EQ(Schemes(), "130 106 7 9999");
  EXPECT_EQ(g_TrainingFromDate, DateSerialFromParts(5, 11, 2002));

  // A weekday missing from the plan trains nothing: Tuesday, Wednesday and
  // Thursday are empty, Friday is gone, Saturday gives 1.
  DbExecute("DELETE FROM Allenamenti WHERE Giorno=5");
  g_TrainingFromDate = DateSerialFromParts(5, 11, 2002);
  ApplyTraining(5);
  EXPECT_EQ(Schemes(), "135 107 7 9999");
}

TEST_F(TrainingTest, AWeekOfTwoTacticalSessionsADayGivesTheFirstPlace70) {
  for (int day = 1; day <= 7; ++day) Plan(day, kTactical, kTactical, kShooting);
  ApplyTraining(7);
  EXPECT_EQ(Schemes(), "170 114 7 9999");
  // Each session keeps a tenth of the load and adds the exercise's, up to 1000.
  EXPECT_EQ(Programme(0), "0 44 0 0");
  EXPECT_EQ(Programme(1), "0 0 1000 0");
}

TEST_F(TrainingTest, LuckySessionsRaiseTheFormOfTheAvailablePlayers) {
  DbExecute("UPDATE StatoGiocatori SET FormaFisica=97 WHERE IdGiocatore=101");
  DbExecute("UPDATE StatoGiocatori SET Attivo=0 WHERE IdGiocatore=103");
  DbExecute("UPDATE StatoGiocatori SET FormaFisica=100 WHERE IdGiocatore=105");  // above the cap: kept
  for (int day = 1; day <= 7; ++day) Plan(day, kShooting, kShooting, kShooting);
  struct Case {
    int lucky;
    bool raised;
  };
  for (const Case& c : {Case{4, true}, Case{1, false}, Case{0, false}}) {
    SCOPED_TRACE(c.lucky);
    DbExecute(
        "UPDATE StatoGiocatori SET FormaFisica=CASE IdGiocatore WHEN 101 THEN 97 WHEN 105 THEN 100 ELSE 80 "
        "END");
    const unsigned seed = SeedWithLuckySlots(c.lucky, 21);
    std::vector<int> d(30);
    for (int& v : d) v = GameRand();
    GameSrand(seed);
    ApplyTraining(7);
    if (c.raised) {
      // 101, 102, 104, 105 ... draw in row order: form + rand() % 2 + 4, at most 99.
      EXPECT_EQ(Form(101), 99);
      EXPECT_EQ(Form(102), 80 + d[22] % 2 + 4);
      EXPECT_EQ(Form(104), 80 + d[23] % 2 + 4);
      EXPECT_EQ(DrawsSince(seed), 21 + 9);
    } else {
      EXPECT_EQ(Form(101), 97);
      EXPECT_EQ(Form(102), 80);
      EXPECT_EQ(DrawsSince(seed), 21);
    }
    EXPECT_EQ(Form(103), 80);
    EXPECT_EQ(Form(105), 100);
  }
}

TEST_F(TrainingTest, IndividualPlansTurnProgressIntoSkillPoints) {
  struct Case {
    int player;
    int all1, all2, all3;
    int car1, tl;
    const char* progress;  // Car1 Car2 Car13 afterwards
    int tlAfter;
  };
  const Case cases[] = {
      {101, 1, 1, 2, 0, 60, "10 5 0", 60},      // a later choice overwrites: Car1 weighs 2
      {102, 1, 0, 0, 995, 60, "0 0 0", 61},     // 1010 passes the top: a point of TL
      {103, 1, 0, 0, 995, 89, "0 0 0", 89},     // at the cap already
      {104, 1, 0, 0, 995, 95, "0 0 0", 95},     // above it: never lowered
      {105, 1, 0, 0, 985, 60, "1000 0 0", 60},  // exactly 1000 stays
      {106, 13, 0, 1, 0, 60, "5 0 15", 60},
  };
  for (const Case& c : cases) {
    DbExecute("UPDATE StatoGiocatori SET All1=?,All2=?,All3=? WHERE IdGiocatore=?", c.all1, c.all2, c.all3,
              c.player);
    DbExecute("UPDATE AllPers SET Car1=? WHERE IdGiocatore=?", c.car1, c.player);
    DbExecute("UPDATE Giocatori SET TL=? WHERE IdGiocatore=?", c.tl, c.player);
  }
  ApplyTraining(3);  // once per run, whatever the days
  for (const Case& c : cases) {
    SCOPED_TRACE(c.player);
    EXPECT_EQ(
        One("SELECT Car1||' '||Car2||' '||Car13 FROM AllPers WHERE IdGiocatore=" + std::to_string(c.player)),
        c.progress);
    EXPECT_EQ(Int("SELECT TL FROM Giocatori WHERE IdGiocatore=" + std::to_string(c.player)), c.tlAfter);
  }
}

TEST_F(TrainingTest, AManagerWithoutAClubIsSkipped) {
  g_NumManagers = 2;
  g_ManagerTeam[2] = 0;
  for (int day = 1; day <= 7; ++day) Plan(day, kTactical, kShooting, kTactical, 2);
  DbExecute("UPDATE Schemi SET Frequenza2=3, Allenamento2=50");
  DbExecute("INSERT INTO StatoGiocatori(IdGiocatore,FormaFisica,Attivo,All1,Utente) VALUES(301,80,-1,1,2)");
  DbExecute("INSERT INTO AllPers(IdGiocatore,Utente,Car1) VALUES(301,2,995)");
  GameSrand(9);
  ApplyTraining(7);
  EXPECT_EQ(DrawsSince(9), 21);  // the first manager's empty plan only
  EXPECT_EQ(One("SELECT Car1||' '||Car2 FROM AllEsercizi WHERE Id=2 AND Tipo=0"), "0 0");
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Schemi WHERE Allenamento2<>50"), 0);
  EXPECT_EQ(Int("SELECT Car1 FROM AllPers WHERE IdGiocatore=301"), 995);
  EXPECT_EQ(Int("SELECT TL FROM Giocatori WHERE IdGiocatore=301"), 0);
}

}  // namespace
