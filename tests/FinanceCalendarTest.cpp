// The finance calendar, seen by its effects on the accounts and the news.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FinanceTestWorld.h"
#include "finance/DailyFinances.h"
#include "finance/FinanceBudgets.h"
#include "finance/FinanceLedger.h"
#include "finance/FinanceReports.h"
#include "finance/FinanceSetup.h"
#include "finance/Merchandising.h"
#include "finance/RunningCosts.h"
#include "finance/SummerIncome.h"

namespace {

// A day is run twice from the same start, so each table listed here is copied before the first run
// and put back before the second. A table missing here would carry the first run's changes into
// the second.
const char* const kSavedTables[] = {"Finanze", "DatiMerchandising", "News"};

// These names are pasted into the SQL as column names. Their order here is also the order the
// expected strings must follow, as in "INMerchandising INAltro".
const char* const kYearlyColumns[] = {
    "INBigliettiCamp",  "INBigliettiCoppa", "INAbbonamenti", "INSponsor",     "INDirittiTV",
    "INMerchandising",  "INPremi",          "INMercato",     "INAltro",       "OUTStipendiGioc",
    "OUTStipendiStaff", "OUTSpeseImpianto", "OUTMercato",    "OUTPubblicita", "OUTAltro",
    "Bilancio",         "Budget",           "BudgetDisp",    "Abbonati",      "Comunicazioni"};

class FinanceCalendar : public FinanceWorld {
 protected:
  void SetUp() override {
    FinanceWorld::SetUp();
    SetManagers({1});
    g_ManagerLeague[1] = 1;
    InitClubFinances();
    DbExecute("DELETE FROM News");
    DbExecute("UPDATE Squadre SET Girone=2 WHERE Id IN (7,8)");
  }

  void TearDown() override {
    g_ManagerLeague[1] = league_;
    FinanceWorld::TearDown();
  }

  // Read while the fixture is being constructed, before SetUp overwrites slot 1, so TearDown can
  // put the earlier value back.
  int league_ = g_ManagerLeague[1];

  // Moves the world to a day: the yearly rows carried to its season, the
  // manager's month rows of its month, a club in deep deficit.
  static void MoveTo(int day, int month, int year) {
    SetDate(day, month, year);
    DbExecute("DELETE FROM News");
    // Comunicazioni goes back to 0 for each case, so a letter day starts with no letter sent,
    // whatever earlier cases did.
    DbExecute("UPDATE Finanze SET Bilancio=-2000000, Comunicazioni=0 WHERE IdSquadra=4");
    // On 1 July 2003 the yearly rows stay marked 2002, which leaves the 2003 rows for the day's
    // own run to add.
    if (day == 1 && month == 7) {
      // The rollover has run: last season's rows, no month rows.
      DbExecute("UPDATE Finanze SET Anno=? WHERE Mese=0", g_SeasonYear - 1);
      DbExecute("DELETE FROM Finanze WHERE Mese>0");
      return;
    }
    // Every yearly row gets the running season's year, so this relies on one such row per club.
    // The 1 July case leaves two, for 2002 and 2003, and therefore has to stay last in the table.
    DbExecute("UPDATE Finanze SET Anno=? WHERE Mese=0", g_SeasonYear);
    // On the first of a month the rows present are those of the month just ended: 1 August 2002
    // gives 7/2002, and 1 January 2003 would give 12/2002. The new month's row is left for the
    // calendar to open.
    const int monthOfRows = day == 1 ? (month == 1 ? 12 : month - 1) : month;
    const int yearOfRows = day == 1 && month == 1 ? year - 1 : year;
    DbExecute("DELETE FROM Finanze WHERE Mese>0");
    AddMonthRow(1, monthOfRows, yearOfRows);
    DbExecute("INSERT INTO DatiMerchandising (IdSquadra,Mese,Anno) VALUES (1,?,?)", monthOfRows, yearOfRows);
  }

  static void Save() {
    for (const char* t : kSavedTables) {
      DbExecute(std::string("DROP TABLE IF EXISTS Saved") + t);
      DbExecute(std::string("CREATE TEMP TABLE Saved") + t + " AS SELECT * FROM " + t);
    }
  }

  static void Restore() {
    for (const char* t : kSavedTables) {
      DbExecute(std::string("DELETE FROM ") + t);
      // SELECT * fits because the copy was created from the same table and has its columns in the
      // same order.
      DbExecute(std::string("INSERT INTO ") + t + " SELECT * FROM Saved" + t);
    }
  }

  // News ids only sort the rows and are not part of the text, so two runs match when they post the
  // same news in the same order.
  static std::string State() {
    return Accounts() + "|" + Line("SELECT * FROM DatiMerchandising ORDER BY IdSquadra, Anno, Mese") + "|" +
           Line("SELECT Utente, Gruppo, Sottogruppo, Sezione, IdAssociato FROM News ORDER BY IdNews");
  }

  // The columns of the season's yearly rows that differ from the saved ones.
  static std::string ChangedYearlyColumns() {
    std::string changed;
    for (const char* c : kYearlyColumns) {
      // The join on Anno pairs a row only with its saved self. Rows opened during the day have no
      // partner and are not counted, which is why 1 July expects no changed columns despite eight
      // new rows.
      const std::string sql = std::string(
                                  "SELECT count(*) FROM Finanze f JOIN SavedFinanze s ON "
                                  "s.IdSquadra=f.IdSquadra AND s.Anno=f.Anno AND s.Mese=0 "
                                  "WHERE f.Mese=0 AND f.") +
                              c + "<>s." + c;
      if (Value(sql) > 0) changed += std::string(changed.empty() ? "" : " ") + c;
    }
    return changed;
  }
};

struct CalendarCase {
  const char* what;
  int day, month, year;
  std::vector<std::function<void()>> jobs;  // what the day must amount to, in order
  const char* yearlyColumns;                // columns of the season's rows that change
  const char* monthRows;                    // month rows after the day (club, month, year)
  const char* news;                         // finance news kinds posted
  int newYearlyRows;
};

TEST_F(FinanceCalendar, EachDayRunsItsBookingsInTheCalendarsOrder) {
  const auto openMonth = [] { OpenFinancePeriodRows(true, 0); };
  // An empty job list, as for 29 February and 30 January, requires the day to leave the compared
  // state as it was.
  const CalendarCase kCases[] = {
      {"28 February: sundry items, then merchandising",
       28,
       2,
       2003,
       {BookSundryItems, BookMerchandising},
       "INMerchandising INAltro OUTSpeseImpianto OUTAltro Bilancio",
       "1\t2\t2003",
       "",
       0},
      {"29 February of a leap year", 29, 2, 2004, {}, "", "1\t2\t2004", "", 0},
      {"30 January", 30, 1, 2003, {}, "", "1\t1\t2003", "", 0},
      {"5 August: season tickets, then sponsors",
       5,
       8,
       2002,
       {BookSeasonTickets, BookSponsorMoney},
       "INAbbonamenti INSponsor Bilancio Abbonati",
       "1\t8\t2002",
       "",
       0},
      {"12 June: the letters only",
       12,
       6,
       2003,
       {SendBoardFinanceLetters},
       "Comunicazioni",
       "1\t6\t2003",
       "3",
       0},
      {"1 August: month rows, July's report, TV",
       1,
       8,
       2002,
       {openMonth, PostFinanceReports, BookTvRights},
       "INDirittiTV Bilancio",
       "1\t7\t2002\n1\t8\t2002",
       "1",
       0},
      {"1 July 2003: season report, new season, July's rows, budgets; no June report",
       1,
       7,
       2003,
       {PostFinanceReports, [] { OpenFinancePeriodRows(false, 0); }, openMonth,
        [] { ComputeSeasonBudget(0); }},
       "",
       "1\t7\t2003",
       "2\n8",
       8},
  };
  for (const CalendarCase& c : kCases) {
    SCOPED_TRACE(c.what);
    MoveTo(c.day, c.month, c.year);
    // The copy is taken after MoveTo, so it holds the prepared day and not the previous case's
    // result.
    Save();
    const long long yearlyBefore =
        Value("SELECT count(*) FROM Finanze WHERE Mese=0 AND Anno=" + std::to_string(g_SeasonYear));
    GameSrand(5);
    EXPECT_EQ(RunDailyFinances(), 0);
    const std::string byCalendar = State();
    EXPECT_EQ(ChangedYearlyColumns(), c.yearlyColumns);
    EXPECT_EQ(Line("SELECT IdSquadra, Mese, Anno FROM Finanze WHERE Mese>0 ORDER BY Anno, Mese"),
              c.monthRows);
    EXPECT_EQ(Line("SELECT Sottogruppo FROM News WHERE Gruppo=7 ORDER BY IdNews"), c.news);
    EXPECT_EQ(Value("SELECT count(*) FROM Finanze WHERE Mese=0 AND Anno=" + std::to_string(g_SeasonYear)) -
                  yearlyBefore,
              c.newYearlyRows);

    Restore();
    // The same seed gives both runs the same random draws, provided the jobs draw in the
    // calendar's order.
    GameSrand(5);
    for (const auto& job : c.jobs) job();
    EXPECT_EQ(byCalendar, State());
  }
}

TEST_F(FinanceCalendar, ANewSeasonCarriesTheBalanceAndStartsTheLettersAgain) {
  MoveTo(1, 7, 2003);
  // This has to follow MoveTo, which sets the count to 0. The 1 must stay on the 2002 row while
  // the new 2003 row starts at 0.
  DbExecute("UPDATE Finanze SET Comunicazioni=1 WHERE IdSquadra=4");
  RunDailyFinances();
  EXPECT_EQ(Line("SELECT Utente, IdAssociato FROM News WHERE Sottogruppo=2"), "1\t1");
  EXPECT_EQ(
      Line("SELECT Anno, Bilancio, Comunicazioni FROM Finanze WHERE IdSquadra=4 AND Mese=0 ORDER BY Anno"),
      "2002\t-2000000\t1\n2003\t-2000000\t0");
  // The first letter day of the season starts from the first letter.
  SetDate(14, 7, 2003);
  // Only the date has moved. MoveTo here would clear the count and the news and mark both yearly
  // rows 2003.
  RunDailyFinances();
  EXPECT_EQ(Line("SELECT Anno, Comunicazioni FROM Finanze WHERE IdSquadra=4 AND Mese=0 ORDER BY Anno"),
            "2002\t1\n2003\t1");
  // The range leaves out the season report, kind 2, which is still in News from 1 July.
  EXPECT_EQ(Line("SELECT Sottogruppo, IdAssociato FROM News WHERE Sottogruppo BETWEEN 3 AND 7"), "3\t4");
}

}  // namespace
