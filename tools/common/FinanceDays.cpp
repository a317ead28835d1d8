/*
 * Steps the global date through the daily accounts, grouping days into transactions and clearing
 * old rows on 1 July.
 */
#include "common/FinanceDays.h"

#include <chrono>
#include <optional>

#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "finance/DailyFinances.h"
#include "season/SeasonGlobals.h"

namespace {

// What the 1 July rollover does that the accounts rely on.
void RollOverAccounts() {
  ++g_SeasonYear;
  DbExecute("DELETE * FROM Finanze WHERE Mese>0");
  DbExecute("DELETE * FROM DATIPARTITE WHERE Giornata<>0");
}

}  // namespace

void RunFinanceDays(int days, int daysPerCommit,
                    const std::function<void(double date, double seconds)>& onDay) {
  std::optional<DbTransaction> transaction;
  for (int d = 0; d < days; ++d) {
    const auto start = std::chrono::steady_clock::now();
    // Opened only when a day needs it, so no empty transaction follows the last commit.
    if (!transaction) transaction.emplace();
    g_CurrentDate += 1;
    int day = 0;
    int month = 0;
    int year = 0;
    DateSerialToParts(g_CurrentDate, &day, &month, &year);
    // Must precede the day's finances, which then run in the new season.
    if (day == 1 && month == 7) RollOverAccounts();
    RunDailyFinances();
    if (daysPerCommit > 0 && (d + 1) % daysPerCommit == 0) transaction.reset();
    if (onDay)
      onDay(g_CurrentDate, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  // Ends a group of days left incomplete.
  transaction.reset();
}
