#include "finance/RoundMoney.h"

#include <cstdint>
#include <limits>

int RoundMoney(int amount) {
  const int64_t a = amount;
  int64_t step = 10;
  if (a > 100000) {
    step = 10000;
  } else if (a > 1000) {
    step = 1000;
  } else if (a >= 100) {
    step = 100;
  }
  const int64_t r = a % step;  // truncating: the sign of a
  int64_t result = r < step / 2 ? a - r : a - r + step;
  // Near the top of the range the next step would not fit: stay on the last one that does.
  while (result > std::numeric_limits<int>::max()) result -= step;
  return static_cast<int>(result);
}
