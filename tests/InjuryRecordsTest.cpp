// Injury kinds, lengths and the infirmary rows they leave.

#include <string>

#include "RecordingTestWorld.h"
#include "match/InjuryRecords.h"

namespace {

// Follows an injury from the catalogue to its infirmary row: the kinds are loaded, one is drawn by
// weight, its length and return fitness are worked out, and WriteInjuryRow stores the result. The
// fixture seeds a small catalogue on top of the base world's SQL. Where chance plays a part,
// UpcomingDraws tells the test beforehand which number the code will draw, so it has to be called
// right before the function under test, with no other draw between.
class InjuryRecordsTest : public RecordingTestWorld {
 protected:
  const char* ExtraSql() const override {
    // The string is static because the caller gets a bare pointer into it, which must outlive this
    // call. The rows are deliberately out of id order, and kind 2 has InPartita 0, so that sorting
    // and filtering both show.
    static const std::string sql =
        std::string(RecordingTestWorld::ExtraSql()) +
        "INSERT INTO Infortuni(IdInfortunio,Gravita,Descrizione,Durata,Operazione,InPartita) VALUES"
        "(3,30,'Botta',0,0,-1),(1,10,'Stiramento',10,0,-1),(2,50,'Influenza',5,0,0),(4,60,'Crociato',180,1,-"
        "1);";
    return sql.c_str();
  }
  double Today() const { return g_CurrentDate; }
};

TEST_F(InjuryRecordsTest, CatalogueHoldsOnlyMatchKindsInIdOrder) {
  const std::vector<InjuryKind> kinds = LoadMatchInjuryKinds();
  ASSERT_EQ(kinds.size(), 3u);
  EXPECT_EQ(kinds[0].id, 1);
  EXPECT_EQ(kinds[1].id, 3);
  EXPECT_EQ(kinds[2].id, 4);
  EXPECT_TRUE(kinds[2].operazione);
  EXPECT_EQ(kinds[0].durata, 10);
}

TEST_F(InjuryRecordsTest, KeptCatalogueIsReadAgainOnAnotherConnection) {
  ASSERT_EQ(MatchInjuryKinds().size(), 3u);
  DbExecute("UPDATE Infortuni SET InPartita=0 WHERE IdInfortunio=4");
  EXPECT_EQ(MatchInjuryKinds().size(), 3u);  // the same connection: kept
  // Opening the database again is what makes the kept list stale. The UPDATE is still in the data,
  // so kind 4 is now left out.
  DbOpenWorkingDatabase();
  ASSERT_EQ(MatchInjuryKinds().size(), 2u);
  EXPECT_EQ(MatchInjuryKinds()[1].id, 3);
}

TEST_F(InjuryRecordsTest, DrawFollowsTheSeverityWeights) {
  const std::vector<InjuryKind> kinds = {{1, 10, 0, false}, {2, 30, 0, false}};
  for (unsigned seed = 1; seed <= 300; ++seed) {
    // The weights 10 and 30 add up to 40, so r runs from 0 to 39. The bound is inclusive: 0 to 10
    // gives kind 1, 11 to 39 gives kind 2.
    const int r = UpcomingDraws(seed, 1)[0] % 40;
    const InjuryKind* kind = DrawInjuryKind(kinds);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->id, r <= 10 ? 1 : 2) << "r " << r;
  }
  // With no kinds the sum of the weights would be 0, so the answer is null and there is nothing to
  // divide by.
  EXPECT_EQ(DrawInjuryKind({}), nullptr);
}

TEST_F(InjuryRecordsTest, LengthAndReturnFitness) {
  struct Case {
    InjuryKind kind;
    int baseFitness, g6, g7;
    int days, fitness;
  };
  // Severity is taken off the base fitness, and for kinds without a length of their own only what
  // falls short of 50 costs days: 90 - 60 = 30 is 20 short, which makes 25 days, while 90 - 40 =
  // 50 costs none. The first product is cut to a whole number before the second: without staff 30
  // x 1.45 = 43.5 becomes 43, and 43 x 1.75 gives 75, where 43.5 would have given 76.
  const Case cases[] = {
      {{1, 30, 0, false}, 90, 0, 0, 0, 60},  // a knock: no absence
      {{1, 40, 0, false}, 90, 0, 0, 0, 50},       {{1, 60, 0, false}, 90, 0, 0, 25, 70},  // (60 - 40) x 1.25
      {{1, 10, 10, false}, 90, 0, 0, 42, 95},                                             // 34 then 42
      {{1, 60, 180, true}, 90, 0, 0, 225, 70},     // operation: the base length
      {{1, 10, 10, false}, 90, 49, 49, 19, 95},    // best staff: 30 x 0.856, then x 0.76
      {{1, 10, 10, false}, 90, -50, -50, 75, 95},  // no staff: 30 x 1.45, then x 1.75
      {{1, 30, 0, false}, 75, 0, 0, 6, 70},        // tired player: 50 - 45 = 5 x 1.25
      {{1, 30, 0, false}, 80, 0, 20, 0, 50},
  };
  for (const Case& c : cases) {
    const InjuryLength length = MedicalInjuryLength(c.kind, c.baseFitness, c.g6, c.g7);
    EXPECT_EQ(length.days, c.days) << c.kind.gravita << "/" << c.kind.durata << " g6 " << c.g6;
    EXPECT_EQ(length.fitness, c.fitness) << c.kind.gravita << "/" << c.kind.durata;
  }
  // The standard length must equal the medical one for a base fitness of 90 and staff grades of 0,
  // for each match kind in the catalogue.
  for (const InjuryKind& kind : LoadMatchInjuryKinds()) {
    const InjuryLength standard = StandardInjuryLength(kind);
    const InjuryLength medical = MedicalInjuryLength(kind, 90, 0, 0);
    EXPECT_EQ(standard.days, medical.days);
    EXPECT_EQ(standard.fitness, medical.fitness);
  }
}

TEST_F(InjuryRecordsTest, KnockIsWrittenArchivedWithAllDatesToday) {
  const InjuryLength length = StandardInjuryLength({3, 30, 0, false});
  EXPECT_EQ(WriteInjuryRow(3, 105, length), 1);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Infermeria"), 1);
  // All conditions stand in one WHERE so that they must hold for the same row. A length of 0 days
  // archives the row at once, with 90 - 30 = 60 as its fitness.
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Infermeria WHERE Archiviato<>0 AND FormaFisica=60 AND IdGiocatore=105 "
                "AND IdInfortunio=3 AND DataInizio=DataFine AND DataFine=DataPrevisione AND DataInizio=" +
                std::to_string(Today())),
            1);
}

TEST_F(InjuryRecordsTest, LongInjuryIsOpenWithADrawnEndDay) {
  const InjuryLength length = StandardInjuryLength({1, 10, 10, false});
  ASSERT_EQ(length.days, 42);
  const int r = UpcomingDraws(31, 1)[0];
  WriteInjuryRow(1, 104, length);
  EXPECT_EQ(Int("SELECT Archiviato FROM Infermeria"), 0);
  EXPECT_EQ(Int("SELECT DataPrevisione FROM Infermeria") - Today(), 42);
  const int end = Int("SELECT DataFine FROM Infermeria") - static_cast<int>(Today());
  // The forecast stays at 42 days while the real end is drawn around it: r % 21 runs from 0 to 20,
  // so the end falls between 42 - 10 = 32 and 42 + 10 = 52.
  EXPECT_EQ(end, 42 + r % 21 - 10);
  EXPECT_GE(end, 32);
  EXPECT_LE(end, 52);
}

TEST_F(InjuryRecordsTest, TenDaysEndOnTheForecast) {
  // No draw is foretold here, because an injury of ten days must end on its forecast whatever the
  // generator gives. The row is still open, unlike that of a knock.
  WriteInjuryRow(1, 104, InjuryLength{10, 80});
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Infermeria WHERE DataFine=DataPrevisione AND Archiviato=0"), 1);
}

class CrowdedInfirmaryTest : public InjuryRecordsTest {
 protected:
  const char* ExtraSql() const override {
    // Fills the infirmary with 40000 archived rows of player 1, numbered from 1, so that the new
    // row is easily told apart from them.
    static const std::string sql =
        std::string(InjuryRecordsTest::ExtraSql()) +
        "WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v+1 FROM n WHERE v<40000) "
        "INSERT INTO Infermeria(IdInfermeria,IdGiocatore,Archiviato) SELECT v,1,-1 FROM n;";
    return sql.c_str();
  }
};

TEST_F(CrowdedInfirmaryTest, RowNumbersPassSixteenBits) {
  // The next number, 40001, is above 32767 and the player id 70000 above 65535, so either would
  // come back changed if it passed through a 16-bit integer.
  EXPECT_EQ(WriteInjuryRow(1, 70000, InjuryLength{5, 90}), 40001);
  EXPECT_EQ(Int("SELECT COUNT(*) FROM Infermeria WHERE IdInfermeria=40001 AND IdGiocatore=70000 "
                "AND Archiviato=0"),
            1);
}

}  // namespace
