/*
 * Ties each FinanceItem to its Finanze column name, its effect on the balance and its value in a
 * row. The name table and the value list are both indexed by the enum's number, so all three must
 * keep the same order.
 */
#include "finance/FinanceItem.h"

namespace {

const char* const kItemColumns[kFinanceItemCount] = {
    "INBigliettiCamp", "INBigliettiCoppa", "INAbbonamenti",    "INSponsor",
    "INDirittiTV",     "INMerchandising",  "INPremi",          "INMercato",
    "INAltro",         "OUTStipendiGioc",  "OUTStipendiStaff", "OUTSpeseImpianto",
    "OUTMercato",      "OUTPubblicita",    "OUTAltro",         "Abbonati",
};

}  // namespace

const char* FinanceItemColumn(FinanceItem item) { return kItemColumns[item]; }

int FinanceItemBalanceSign(FinanceItem item) {
  // Both tests rest on the enum's order: 8 gives 1, 9 gives -1, and 15 passes neither and gives 0.
  if (item <= FinanceItemOtherIncome) return 1;
  if (item <= FinanceItemOtherCosts) return -1;
  return 0;
}

int FinanceItemValue(const FinanzeRow23& row, FinanceItem item) {
  const int values[kFinanceItemCount] = {
      row.INBigliettiCamp, row.INBigliettiCoppa, row.INAbbonamenti,    row.INSponsor,
      row.INDirittiTV,     row.INMerchandising,  row.INPremi,          row.INMercato,
      row.INAltro,         row.OUTStipendiGioc,  row.OUTStipendiStaff, row.OUTSpeseImpianto,
      row.OUTMercato,      row.OUTPubblicita,    row.OUTAltro,         row.Abbonati,
  };
  return values[item];
}
