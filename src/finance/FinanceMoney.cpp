/*
 * An amount beyond either end of DbInt's range becomes that end, and SetMoneyField puts its amount
 * through this clamp before SetField.
 */
#include "finance/FinanceMoney.h"

#include <algorithm>
#include <limits>

#include "db/BoundRecord.h"

int ClampMoney(int64_t amount) {
  constexpr int64_t kLowest = std::numeric_limits<DbInt>::min();
  constexpr int64_t kHighest = std::numeric_limits<DbInt>::max();
  return static_cast<int>(std::clamp(amount, kLowest, kHighest));
}

void SetMoneyField(BoundRecord& record, std::string_view column, int64_t amount) {
  record.SetField(column, ClampMoney(amount));
}
