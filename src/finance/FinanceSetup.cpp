// The accounts of a new career, on its first day.

#include "finance/FinanceSetup.h"

#include "db/DbConnection.h"
#include "db/RecordsFinance.h"
#include "finance/FinanceBudgets.h"
#include "finance/FinanceLedger.h"
#include "finance/GateReceipts.h"
#include "finance/Merchandising.h"
#include "setup/SetupGlobals.h"

namespace {

// A manager's price rows, keyed by minus his slot.
void AddPriceRows(int slot) {
  DatiMerchandisingRow10 merchandise;
  merchandise.Open("FROM DatiMerchandising WHERE Anno<0");
  merchandise.AddNew();
  // Slot 2 is stored as -2, apart from the positive club ids; the daily sales look the row up by
  // -slot with Anno and Mese 0.
  merchandise.SetField("IdSquadra", -slot);
  merchandise.SetField("Anno", 0);
  merchandise.SetField("Mese", 0);
  const char* const articles[7] = {"INArt1", "INArt2", "INArt3", "INArt4", "INArt5", "INArt6", "INArt7"};
  for (int a = 0; a < 7; ++a) merchandise.SetField(articles[a], kDefaultMerchandisePrices[a]);
  merchandise.Update();

  DatiPartiteRow15b tickets;
  tickets.Open("FROM DatiPartite WHERE Id<0");
  tickets.AddNew();
  tickets.SetField("IdSquadra", -slot);
  // ReadTicketPrices searches for -slot with Giornata 0; without this row it falls back on 60, 40
  // and 30 instead of the starting 50, 30 and 20.
  tickets.SetField("Giornata", 0);
  tickets.SetField("Competizione", 0);
  tickets.SetField("Fase", 0);
  tickets.SetField("Girone", 0);
  tickets.SetField("BigliettiVIP", kStartingTicketPrices[0]);
  tickets.SetField("BigliettiNORM", kStartingTicketPrices[1]);
  tickets.SetField("BigliettiCURVA", kStartingTicketPrices[2]);
  tickets.Update();
}

}  // namespace

void InitClubFinances() {
  DbTransaction transaction;
  // Slots count from 1, and the second bound keeps them within the price table of kMaxManagers + 1
  // entries that the merchandise sales use.
  for (int slot = 1; slot <= g_NumManagers && slot <= kMaxManagers; ++slot) AddPriceRows(slot);
  OpenFinancePeriodRows(false, 0);
  OpenFinancePeriodRows(true, 0);
  ComputeSeasonBudget(0);
}
