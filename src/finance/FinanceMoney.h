#pragma once
// Money as the accounts keep it: whole units in 32-bit columns. Sums and
// products are worked out in 64 bits and brought back into the column's
// range by ClampMoney, so a rich club's figures stop at the limit instead of
// wrapping round to a debt.

#include <cstdint>
#include <string_view>

class BoundRecord;

// The amount, held to the range a money column reads back.
int ClampMoney(int64_t amount);
// Writes a money column of the current row (pending until Update), clamped.
void SetMoneyField(BoundRecord& record, std::string_view column, int64_t amount);
