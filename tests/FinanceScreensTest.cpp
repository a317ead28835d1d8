// The finance screens' fill functions on a small world with two seasons of
// accounts: what each screen shows, and where.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "FinanceTestWorld.h"
#include "HeadlessShell.h"
#include "club/ManagerCareer.h"
#include "club/PlayerReleases.h"
#include "db/QueryText.h"
#include "db/RecordsMarket.h"
#include "finance/FinanceMonths.h"
#include "finance/FinanceScreens.h"
#include "market/TransferCompletion.h"
#include "shell/gui/ComboBox.h"
#include "shell/gui/Grid.h"
#include "shell/gui/IconStrip.h"
#include "shell/gui/Label.h"
#include "shell/gui/LineChart.h"
#include "shell/gui/ListBox.h"
#include "shell/gui/Spinner.h"

namespace {

const std::string kEuro = "\x80 ";

class FinanceScreens : public FinanceWorld, protected HeadlessShell {
 protected:
  void SetUp() override {
    FinanceWorld::SetUp();
    OpenShell();
    SetManagers({1});
    // Season 2002: a yearly row and the months July to January; season
    // 2003: its yearly row and July.
    DbExecute(
        "INSERT INTO Finanze (IdSquadra,Mese,Anno,INSponsor,INBigliettiCamp,INMercato,OUTStipendiGioc,"
        "OUTSpeseImpianto,OUTMercato,Bilancio,Budget,BudgetDisp) VALUES "
        "(1,0,2002,5000000,0,0,100,0,0,777,900000,100000),"
        "(1,0,2003,600000,100000,300000,1000000,150000,50000,-5,2000000,1500000),"
        "(1,7,2002,0,11000,0,0,0,0,0,0,0),(1,8,2002,0,22000,0,0,0,0,0,0,0),"
        "(1,12,2002,5,33000,0,0,7000,0,0,0,0),(1,1,2003,9,44000,0,0,8000,0,0,0,0),"
        "(1,7,2003,0,1000000,0,0,1200000,0,0,0,0)");
  }
  void TearDown() override {
    g_ScreenLayer->ClearAll();
    CloseShell();
    FinanceWorld::TearDown();
  }

  static std::string Cell(int list, int row, int column) {
    return g_ScreenLayer->FindListBox(list)->cells[row][column];
  }
  static std::string LabelText(int id) { return g_ScreenLayer->FindLabel(id)->text; }
  // A money text as a number: its digits, and its sign.
  static long long Amount(std::string text) {
    const bool negative = text.find('-') != std::string::npos;
    text.erase(std::remove_if(text.begin(), text.end(), [](char ch) { return ch < '0' || ch > '9'; }),
               text.end());
    const long long value = text.empty() ? 0 : std::stoll(text);
    return negative ? -value : value;
  }
  static void ChooseMonth(int month) {
    g_ScreenLayer->FindComboBox(TrendsComboMonth)->selectedIndex = month - 1;
    CompareMonths();
  }
  static void ChooseSeries(int index) {
    g_ScreenLayer->FindComboBox(TrendsComboChart)->selectedIndex = index;
    FillFinanceChart();
  }
};

TEST(FinanceMonths, NamesAndAbbreviationsFromTheNewsMonths) {
  EXPECT_EQ(FinanceMonthName(1), "Gennaio");
  EXPECT_EQ(FinanceMonthName(12), "Dicembre");
  EXPECT_EQ(FinanceMonthShort(6), "Giu.");
  EXPECT_EQ(FinanceMonthShort(9), "Set.");
  EXPECT_EQ(FinanceMonthName(0), "");
  EXPECT_EQ(FinanceMonthShort(13), "");
}

TEST_F(FinanceScreens, BalanceShowsTheRunningSeasonAndMonthWithTheLossUnderTheExpenses) {
  SetDate(20, 7, 2003);
  BuildBalanceScreen();
  EXPECT_EQ(LabelText(BalanceLabelMonth1), "Luglio");
  EXPECT_EQ(LabelText(BalanceLabelMonth2), "Luglio");
  // Season 2003, not 2002: incomes 1.000.000 (transfer money included)
  // against expenses 1.200.000.
  EXPECT_EQ(Cell(BalanceListIncome, 3, 0), "600.000");
  EXPECT_EQ(Cell(BalanceListIncome, 6, 0), "300.000");
  EXPECT_EQ(Cell(BalanceListIncome, kBalanceTotalRow, 0), kEuro + "1.000.000");
  EXPECT_EQ(Cell(BalanceListExpense, kBalanceTotalRow, 0), kEuro + "1.200.000");
  EXPECT_EQ(Cell(BalanceListIncome, kBalanceResultRow, 0), "-");
  EXPECT_EQ(Cell(BalanceListExpense, kBalanceResultRow, 0), kEuro + "200.000") << "a loss without its minus";
  // The season's Bilancio as the row holds it.
  EXPECT_EQ(LabelText(BalanceLabelBalance), kEuro + "-5");
  // July 2003, not July 2002.
  EXPECT_EQ(Cell(BalanceListIncome, 0, 1), "1.000.000");
  EXPECT_EQ(Cell(BalanceListExpense, 2, 1), "1.200.000");
  EXPECT_EQ(Cell(BalanceListExpense, kBalanceResultRow, 1), kEuro + "200.000");
  // The wage limits come from the season's available budget.
  EXPECT_NE(LabelText(BalanceLabelFirstWage), "n.d.");
}

TEST_F(FinanceScreens, BalanceWithoutAMonthRowOrAClubShowsNotAvailable) {
  SetDate(3, 9, 2003);
  BuildBalanceScreen();
  EXPECT_EQ(Cell(BalanceListIncome, kBalanceTotalRow, 0), kEuro + "1.000.000");
  for (int list : {BalanceListIncome, BalanceListExpense}) {
    EXPECT_EQ(Cell(list, 0, 1), "n.d.");
    EXPECT_EQ(Cell(list, kBalanceTotalRow, 1), "n.d.");
    EXPECT_EQ(Cell(list, kBalanceResultRow, 1), "n.d.");
  }
  g_ScreenLayer->ClearAll();
  g_ManagerTeam[1] = 0;
  BuildBalanceScreen();
  EXPECT_EQ(Cell(BalanceListIncome, 0, 0), "n.d.");
  EXPECT_EQ(LabelText(BalanceLabelBalance), "n.d.");
  EXPECT_EQ(LabelText(BalanceLabelFirstWage), "n.d.");
}

TEST_F(FinanceScreens, TrendsCompareAMonthWithTheOneBefore) {
  SetDate(10, 1, 2003);
  BuildFinanceTrendsScreen();
  // The current month is chosen: January compares December 2002 with January 2003.
  EXPECT_EQ(g_ScreenLayer->FindComboBox(TrendsComboMonth)->selectedIndex, 0);
  EXPECT_EQ(LabelText(1), "Dic. 2002");
  EXPECT_EQ(LabelText(2), "Gen. 2003");
  EXPECT_EQ(LabelText(3), "Dic. 2002");
  EXPECT_EQ(LabelText(4), "Gen. 2003");
  EXPECT_EQ(Cell(TrendsListIncome, 0, 0), "33.000");
  EXPECT_EQ(Cell(TrendsListIncome, 0, 1), "44.000");
  EXPECT_EQ(Cell(TrendsListIncome, 3, 1), "9");  // the sponsor
  EXPECT_EQ(Cell(TrendsListIncome, kTrendsTotalRow, 1), kEuro + "44.009");
  EXPECT_EQ(Cell(TrendsListExpense, 2, 1), "8.000");
  EXPECT_EQ(Cell(TrendsListExpense, 6, 1), "");

  struct Case {
    int month;
    const char* column1;  // income row 1
    const char* column2;
  };
  const Case cases[] = {
      {7, "n.d.", "11.000"},    // last season's June is gone
      {8, "11.000", "22.000"},  //
      {9, "22.000", "n.d."},    // September had no row
      {3, "n.d.", "n.d."},      // a month not begun
  };
  for (const Case& c : cases) {
    ChooseMonth(c.month);
    EXPECT_EQ(Cell(TrendsListIncome, 0, 0), c.column1) << c.month;
    EXPECT_EQ(Cell(TrendsListIncome, 0, 1), c.column2) << c.month;
    EXPECT_EQ(Cell(TrendsListExpense, kTrendsTotalRow, 1),
              std::string(c.column2) == "n.d." ? "n.d." : kEuro + "0")
        << c.month;
  }
}

TEST_F(FinanceScreens, TrendsListEveryItemTheTotalsCountSoTheRowsAddUpToThem) {
  // A month with every money column booked, each with its own amount.
  DbExecute(
      "UPDATE Finanze SET INBigliettiCamp=1000,INBigliettiCoppa=2000,INAbbonamenti=300000,INSponsor=40000,"
      "INDirittiTV=500000,INMerchandising=6000,INMercato=70000,INAltro=800,OUTStipendiGioc=900000,"
      "OUTStipendiStaff=100000,OUTSpeseImpianto=11000,OUTMercato=120000,OUTPubblicita=13000,OUTAltro=1400 "
      "WHERE IdSquadra=1 AND Mese=8 AND Anno=2002");
  SetDate(10, 8, 2002);
  BuildFinanceTrendsScreen();
  const auto amount = [](const std::string& text) {
    std::string digits;
    for (char ch : text)
      if (ch == '-' || (ch >= '0' && ch <= '9')) digits += ch;
    return std::stoll(digits);
  };
  struct Case {
    int list;
    std::vector<long long> rows;  // the items in row order
    long long total;
  };
  const Case cases[] = {
      {TrendsListIncome, {1000, 2000, 300000, 40000, 500000, 6000, 70000, 800}, 919800},
      {TrendsListExpense, {900000, 100000, 11000, 120000, 13000, 1400}, 1145400},
  };
  for (const Case& c : cases) {
    long long sum = 0;
    for (int row = 0; row < kTrendsTotalRow; ++row) {
      const std::string cell = Cell(c.list, row, 1);
      if (row >= int(c.rows.size())) {
        EXPECT_EQ(cell, "") << c.list << " " << row;
        continue;
      }
      EXPECT_EQ(amount(cell), c.rows[row]) << c.list << " " << row;
      sum += amount(cell);
    }
    EXPECT_EQ(sum, c.total) << c.list;
    EXPECT_EQ(amount(Cell(c.list, kTrendsTotalRow, 1)), c.total) << c.list;
  }
}

TEST_F(FinanceScreens, TrendsChartFollowsTheSeriesAndHidesWithoutPoints) {
  SetDate(10, 1, 2003);
  BuildFinanceTrendsScreen();
  LineChart* chart = g_ScreenLayer->FindChart(TrendsChart);
  // Monthly tickets by month number: January before July.
  ASSERT_TRUE(chart->visible);
  EXPECT_EQ(chart->xCount, 5);
  EXPECT_EQ(chart->points[0][0], 44);
  EXPECT_EQ(chart->points[0][1], 11);
  EXPECT_TRUE(chart->present[0][4]);
  EXPECT_FALSE(chart->present[0][5]);
  // No home match yet: both match series hide the chart.
  for (int series : {1, 2}) {
    ChooseSeries(series);
    EXPECT_FALSE(chart->visible) << series;
    EXPECT_EQ(chart->xCount, 0);
  }
  DbExecute(
      "INSERT INTO DatiPartite "
      "(IdSquadra,Data,Spettatori,BigliettiVIP,BigliettiNORM,BigliettiCURVA,Competizione,"
      "Giornata) VALUES (1,37500,4321,1000,2500,3999,1,2),(1,37490,999,10,20,30,1,1)");
  ChooseSeries(2);
  EXPECT_TRUE(chart->visible);
  EXPECT_EQ(chart->xCount, 2);
  EXPECT_EQ(chart->points[0][0], 999);
  EXPECT_EQ(chart->points[0][1], 4321);
  ChooseSeries(1);
  EXPECT_EQ(chart->points[0][1], 7);  // 7.499 tickets, in thousands
}

TEST_F(FinanceScreens, TicketOfficeListsTheTakingsAndWritesEachPrice) {
  DbExecute(
      "INSERT INTO DatiPartite "
      "(IdSquadra,Data,BigliettiVIP,BigliettiNORM,BigliettiCURVA,IncassoVip,IncassoNORM,"
      "IncassoCURVA,Competizione,Giornata) VALUES (-1,0,60,25,12,0,0,0,0,0),"
      "(1,37500,0,0,0,1500,20000,3000,1,2),(1,37480,0,0,0,700,8000,1200,2,1),(3,37480,0,0,0,9,9,9,1,1)");
  BuildTicketOfficeScreen();
  Grid* grid = g_ScreenLayer->FindGrid(TicketGridGates);
  ASSERT_EQ(grid->rowCount, 2);
  EXPECT_STREQ(grid->CellText(0, 0), "12-08-2002");
  EXPECT_EQ(grid->CellText(0, 1), kEuro + "700");
  EXPECT_EQ(grid->CellText(1, 2), kEuro + "20.000");
  Spinner* vip = g_ScreenLayer->FindSpinner(TicketSpinnerVip);
  EXPECT_EQ(vip->value, 60);
  EXPECT_EQ(vip->minimum, 30);
  EXPECT_EQ(vip->maximum, 75);
  EXPECT_EQ(g_ScreenLayer->FindSpinner(TicketSpinnerCurva)->value, 12);
  vip->value = 75;
  SetTicketPriceVip();
  g_ScreenLayer->FindSpinner(TicketSpinnerNorm)->value = 15;
  SetTicketPriceNorm();
  EXPECT_EQ(Line("SELECT BigliettiVIP, BigliettiNORM, BigliettiCURVA FROM DatiPartite WHERE IdSquadra=-1"),
            "75\t15\t12");
  // The takings stay as they were; the tickets show the club's league.
  EXPECT_EQ(Value("SELECT IncassoVip FROM DatiPartite WHERE IdSquadra=1 AND Giornata=2"), 1500);
}

TEST_F(FinanceScreens, MerchandisingListsEverySeasonsMonthsOldestFirst) {
  DbExecute(
      "INSERT INTO DatiMerchandising (IdSquadra,Mese,Anno,INArt1,INArt2,INArt3,INArt4,INArt5) VALUES "
      "(-1,0,0,40,30,20,10,9),(1,7,2003,1,2,3,4,5),(1,7,2002,6000,0,0,0,0),(1,12,2002,7,0,0,0,0),"
      "(3,8,2002,9,9,9,9,9)");
  BuildMerchandisingScreen();
  Grid* grid = g_ScreenLayer->FindGrid(MerchGridSales);
  ASSERT_EQ(grid->rowCount, 3);
  EXPECT_STREQ(grid->CellText(0, 0), "Luglio");
  EXPECT_EQ(grid->CellText(0, 1), kEuro + "6.000");
  EXPECT_STREQ(grid->CellText(1, 0), "Dicembre");
  EXPECT_STREQ(grid->CellText(2, 0), "Luglio");
  EXPECT_EQ(grid->CellText(2, 5), kEuro + "5");
  Spinner* poster = g_ScreenLayer->FindSpinner(MerchSpinnerFirst + 4);
  EXPECT_EQ(poster->value, 9);
  EXPECT_EQ(poster->minimum, 5);
  EXPECT_EQ(poster->maximum, 15);
  poster->value = 5;
  SetArticlePrice5();
  g_ScreenLayer->FindSpinner(MerchSpinnerFirst)->value = 60;
  SetArticlePrice1();
  EXPECT_EQ(Line("SELECT INArt1, INArt2, INArt5 FROM DatiMerchandising WHERE IdSquadra=-1"), "60\t30\t5");
}

TEST_F(FinanceScreens, WithoutAClubTheScreensShowNotAvailableOrNothing) {
  // Rows filed under club 0 are nobody's accounts.
  DbExecute(
      "INSERT INTO Finanze (IdSquadra,Mese,Anno,INBigliettiCamp) VALUES "
      "(0,0,2002,5),(0,1,2003,5),(0,12,2002,5)");
  DbExecute(
      "INSERT INTO DatiPartite (IdSquadra,Data,Spettatori,Competizione,Giornata) VALUES (0,37480,100,1,1)");
  DbExecute("INSERT INTO DatiMerchandising (IdSquadra,Mese,Anno,INArt1) VALUES (0,8,2002,9)");
  g_ManagerTeam[1] = 0;
  SetDate(10, 1, 2003);
  BuildFinanceTrendsScreen();
  EXPECT_EQ(Cell(TrendsListIncome, 0, 0), "n.d.");
  EXPECT_EQ(Cell(TrendsListIncome, 0, 1), "n.d.");
  EXPECT_FALSE(g_ScreenLayer->FindChart(TrendsChart)->visible);
  ChooseSeries(2);
  EXPECT_FALSE(g_ScreenLayer->FindChart(TrendsChart)->visible);
  g_ScreenLayer->ClearAll();
  BuildTicketOfficeScreen();
  EXPECT_EQ(g_ScreenLayer->FindGrid(TicketGridGates)->rowCount, 0);
  g_ScreenLayer->ClearAll();
  BuildMerchandisingScreen();
  EXPECT_EQ(g_ScreenLayer->FindGrid(MerchGridSales)->rowCount, 0);
}

class WagesScreen : public FinanceScreens {
 protected:
  void SetUp() override {
    FinanceScreens::SetUp();
    SetManagers({4});
    SetDate(1, 9, 2003);
    // Ten players beside two guards, contract ends from 2004; player 410 has
    // an escape clause and a contract already ended.
    std::string sql =
        "INSERT INTO Giocatori "
        "(IdGiocatore,Nome,Cognome,Ruolo,IdSquadra,Stipendio,Nascita,Nazione,FineContratto,"
        "NBAEscape) VALUES (401,'Gino','Basso',2,4,300000,29000,3,38169,0),"
        "(402,'Aldo','Alto',2,4,500000,29000,1,38169,0)";
    const int roles[10] = {1, 1, 3, 3, 4, 4, 5, 5, 3, 1};
    for (int i = 0; i < 10; ++i) {
      sql += ",(" + std::to_string(403 + i) + ",'N','C" + std::to_string(i) + "'," +
             std::to_string(roles[i]) + ",4," + std::to_string(100000 + i * 1000) + ",30000,2," +
             (i == 7 ? "37000" : "38534") + "," + (i == 7 ? "1" : "0") + ")";
    }
    DbExecute(sql);
    AddYearlyRow(4, 2003, 0, 700000);
    // The president's 55,000 and the players' 1,845,000 are the wage bill
    // the budget counted.
    DbExecute("UPDATE Staff SET Stipendio=55000 WHERE IdStaff=204");
    DbExecute("UPDATE Finanze SET Budget=2600000 WHERE IdSquadra=4");
  }
};

TEST_F(WagesScreen, ListsTwelvePlayersByRoleAndWageWithTheBudget) {
  BuildWagesScreen();
  // Three playmakers, then the guards, best paid first.
  EXPECT_EQ(Cell(WagesListPlayers, 2, 1), "PM");
  EXPECT_EQ(Cell(WagesListPlayers, 3, 0), "Aldo Alto");
  EXPECT_EQ(Cell(WagesListPlayers, 3, 3), kEuro + "500.000");
  EXPECT_EQ(Cell(WagesListPlayers, 4, 0), "Gino Basso");
  EXPECT_EQ(Cell(WagesListPlayers, 4, 1), "G");
  EXPECT_EQ(Cell(WagesListPlayers, 4, kWagesIdCell), "401");
  EXPECT_EQ(Cell(WagesListPlayers, 4, 4), "01-07-2004");
  // An ended contract costs nothing to release.
  EXPECT_EQ(Cell(WagesListPlayers, 10, 0), "N C7");
  EXPECT_EQ(Cell(WagesListPlayers, 10, 5), "S\xEC");
  EXPECT_EQ(Cell(WagesListPlayers, 10, 6), kEuro + "0");
  EXPECT_NE(Cell(WagesListPlayers, 4, 6), kEuro + "0");
  IconStrip* flags = g_ScreenLayer->FindIconStrip(WagesIconsFlags);
  EXPECT_TRUE(flags->iconVisible[11]);
  EXPECT_EQ(flags->iconFrame[3], 1);
  // The staff's line after the players, without a flag or a player.
  EXPECT_EQ(Cell(WagesListPlayers, 12, 0), "Staff");
  EXPECT_EQ(Cell(WagesListPlayers, 12, 3), kEuro + "55.000");
  EXPECT_EQ(Cell(WagesListPlayers, 12, kWagesIdCell), "");
  for (int row : {12, 13, 14}) EXPECT_FALSE(flags->iconVisible[row]);
  for (int row = 13; row < kWagesRows; ++row) EXPECT_EQ(Cell(WagesListPlayers, row, 0), "");
  // The column adds up to what the budget has committed, and the budget to
  // that and the money available.
  EXPECT_EQ(LabelText(WagesLabelBudget), kEuro + "2.600.000");
  EXPECT_EQ(LabelText(WagesLabelCommitted), kEuro + "1.900.000");
  EXPECT_EQ(LabelText(WagesLabelAvailable), kEuro + "700.000");
  long long column = 0;
  for (int row = 0; row < kWagesRows; ++row) column += Amount(Cell(WagesListPlayers, row, 3));
  EXPECT_EQ(column, 1900000);
}

// On 1 November, 242 days before the season ends, club 1 (the players'
// 600,000 and the staff's 400,000 committed, 500,000 available) signs a
// free agent at 130,000 a year, renews a player from 300,000 to 360,000,
// and its manager accepts his board's renewal, 300,000 to 345,000: each
// is charged for the days left, and the list, which shows yearly wages,
// says how much of them the season does not pay.
TEST_F(WagesScreen, AfterDealsDuringTheSeasonTheColumnStillAddsUpToWhatIsCommitted) {
  SetManagers({1});
  DbExecute(
      "UPDATE Finanze SET Budget=1500000, BudgetDisp=500000 WHERE IdSquadra=1 AND Anno=2002 AND Mese=0");
  SetDate(1, 11, 2002);
  DbExecute(
      "INSERT INTO Giocatori (IdGiocatore,Nome,Cognome,Ruolo,IdSquadra,Stipendio) VALUES "
      "(106,'Nino','Liberi',4,0,0)");
  // The signing and the renewal, each a concluded deal of one contract.
  DbExecute(
      "INSERT INTO Trattative (Id,Mittente,Destinatario,TipoTrattativa,RIC1,Progresso) VALUES "
      "(900,1,0,2,106,100),(901,1,1,3,101,100)");
  DbExecute(
      "INSERT INTO TrattativeContratti (IdTrattativa,IdGiocatore,IDSquadra,IdSquadraAttuale,Stipendio,"
      "Anni,Progresso) VALUES (900,106,1,0,130000,2,100),(901,101,1,1,360000,2,100)");
  for (int deal : {900, 901}) {
    TrattativeRow24b row;
    BaseQueryText(2);
    row.Open(AppendQueryText("%s WHERE Id=%d", deal));
    MoveTransferredPlayers(row);
  }
  AnswerBoardRenewal(1, true);

  BuildWagesScreen();
  const long long committed = 1000000 + 130000 * 242 / 365 + 60000 * 242 / 365 + 45000 * 242 / 365;
  EXPECT_EQ(LabelText(WagesLabelBudget), kEuro + "1.500.000");
  EXPECT_EQ(Amount(LabelText(WagesLabelCommitted)), committed);
  EXPECT_EQ(Amount(LabelText(WagesLabelAvailable)), 1500000 - committed);
  // Four players, the staff, and the wages the season does not pay.
  EXPECT_EQ(Cell(WagesListPlayers, 4, 0), "Staff");
  EXPECT_EQ(Cell(WagesListPlayers, 4, 3), kEuro + "445.000");
  EXPECT_EQ(Cell(WagesListPlayers, 5, 0), "Conguaglio stipendi");
  EXPECT_EQ(Amount(Cell(WagesListPlayers, 5, 3)), committed - (790000 + 445000));
  EXPECT_EQ(Cell(WagesListPlayers, 5, kWagesIdCell), "");
  long long column = 0;
  for (int row = 0; row < kWagesRows; ++row) column += Amount(Cell(WagesListPlayers, row, 3));
  EXPECT_EQ(column, committed);
}

// On 1 December, 212 days before the season ends, club 1 (the players'
// 600,000 and the staff's 400,000 committed) releases a player, buys one for
// a fee or sells one: the indemnity and the fees stand on a line of their
// own, the wages the season does not pay on another, and the column adds up
// to what the budget has committed.
struct WagesDealCase {
  const char* name;
  bool release;  // player 102 (200,000 to July 2004): indemnity 140,000
  int buyFee;    // player 104 from club 3 at 150,000 a year
  int sellFee;   // player 101 (300,000) to club 2
  long long market;
  long long wages;  // the season's share of the yearly wages
};

class WagesDeals : public WagesScreen, public ::testing::WithParamInterface<WagesDealCase> {
 protected:
  // A concluded deal of one player: the payer takes him from the payee.
  static void Deal(int id, int payer, int payee, int player, int fee, int wage) {
    DbExecute(
        "INSERT INTO Trattative (Id,Mittente,Destinatario,TipoTrattativa,RIC1,OFFSoldi,Progresso) VALUES "
        "(?,?,?,1,?,?,100)",
        id, payer, payee, player, fee);
    DbExecute(
        "INSERT INTO TrattativeContratti (IdTrattativa,IdGiocatore,IDSquadra,IdSquadraAttuale,Stipendio,"
        "Anni,Progresso) VALUES (?,?,?,?,?,2,100)",
        id, player, payer, payee, wage);
    TrattativeRow24b row;
    BaseQueryText(2);
    row.Open(AppendQueryText("%s WHERE Id=%d", id));
    MoveTransferredPlayers(row);
  }
};

TEST_P(WagesDeals, IndemnitiesAndFeesHaveALineOfTheirOwn) {
  const WagesDealCase& c = GetParam();
  SetManagers({1});
  SetDate(1, 12, 2002);
  DbExecute(
      "UPDATE Finanze SET Budget=1500000, BudgetDisp=500000 WHERE IdSquadra=1 AND Anno=2002 AND Mese=0");
  DbExecute("UPDATE Giocatori SET FineContratto=? WHERE IdGiocatore=102", DateSerialFromParts(1, 7, 2004));
  if (c.release) {
    ReleasePlayers(102);
    ReleasePlayers(0);
  }
  if (c.buyFee > 0) Deal(900, 1, 3, 104, c.buyFee, 150000);
  if (c.sellFee > 0) Deal(901, 2, 1, 101, c.sellFee, 300000);

  BuildWagesScreen();
  long long column = 0;
  std::map<std::string, long long> lines;  // the rows without a player
  for (int row = 0; row < kWagesRows; ++row) {
    const long long amount = Amount(Cell(WagesListPlayers, row, 3));
    column += amount;
    if (Cell(WagesListPlayers, row, kWagesIdCell).empty()) lines[Cell(WagesListPlayers, row, 0)] += amount;
  }
  EXPECT_EQ(column, Amount(LabelText(WagesLabelCommitted)));
  EXPECT_EQ(lines["Staff"], 400000);
  EXPECT_EQ(lines["Svincoli e cartellini"], c.market);
  EXPECT_EQ(lines["Conguaglio stipendi"], c.wages);
}

// The season pays a released player's wage up to the release (his 200,000
// less the 116,164 of the days left), a bought one's from the deal (87,123
// of his 150,000) and a sold one's up to it (300,000 less 174,246).
INSTANTIATE_TEST_SUITE_P(
    Deals, WagesDeals,
    ::testing::Values(WagesDealCase{"Release", true, 0, 0, 140000, 200000 - 116164},
                      WagesDealCase{"FeePaid", false, 250000, 0, 250000, 87123 - 150000},
                      WagesDealCase{"FeeReceived", false, 0, 400000, -400000, 300000 - 174246},
                      WagesDealCase{"ReleaseAndFeePaid", true, 250000, 0, 390000,
                                    200000 - 116164 + 87123 - 150000}),
    [](const ::testing::TestParamInfo<WagesDealCase>& info) { return std::string(info.param.name); });

TEST_F(WagesScreen, AClickOnAPlayerFeedsTheTickerAndAnEmptyRowKeepsTheSelection) {
  BuildWagesScreen();
  ListBox* list = g_ScreenLayer->FindListBox(WagesListPlayers);
  list->selectedRow = 4;
  OnWagesRowClick();
  EXPECT_EQ(g_HoveredPlayer, 401);
  EXPECT_EQ(g_WagesSelectedRow, 4);
  list->selectedRow = 13;
  OnWagesRowClick();
  EXPECT_EQ(list->selectedRow, 4);
  EXPECT_EQ(g_HoveredPlayer, 401);
}

TEST_F(WagesScreen, AManagerWithoutAClubSeesAnEmptyList) {
  g_ManagerTeam[1] = 0;
  BuildWagesScreen();
  EXPECT_EQ(Cell(WagesListPlayers, 0, 0), "");
  EXPECT_EQ(LabelText(WagesLabelBudget), "n.d.");
}

}  // namespace
