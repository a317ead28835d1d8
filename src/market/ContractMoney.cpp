// A player's salary request and the least salary he accepts.

#include "market/ContractMoney.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "finance/RoundMoney.h"
#include "market/SalaryScale.h"

namespace {

int ClampToInt(int64_t value) { return int(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

}  // namespace

int ContractSalaryRequest(int generale, int ambizione, int flessibilita, int age, int meetings) {
  int b = generale + (ambizione - 70) / 5;
  if (b > 100) {
    b = 95;
  } else if (b < 50) {
    b = 55;
  }
  // A rating counts for what it is worth against today's world.
  int64_t s = int64_t(std::pow(b - WorldRatingRise(), 5) * 0.00019);

  const int64_t m = meetings;
  if (flessibilita > 80) {
    s -= (m * (ambizione / 10) * s) / 100;
  } else if (flessibilita > 70) {
    s -= (m * (ambizione / 15) * s) / 100;
  }
  // Meetings beyond the third (a pop-up meeting may add them) can wear the
  // request down to nothing, never below.
  s = std::max<int64_t>(s, 0);
  if (flessibilita < 65) s += (s * (ambizione / 15)) / 100;
  if (age < 23 && s > 200000) s -= ((23 - age) * s * 6) / 100;
  return RoundMoney(ClampToInt(s));
}

int ContractMinimumSalary(int requested, int ambizione, int flessibilita) {
  const int64_t r = requested;
  const int64_t x = std::max<int64_t>(0, ((80 - ambizione) * r) / 200);
  const int64_t y = std::max<int64_t>(0, ((flessibilita - 70) * r) / 200);
  return RoundMoney(ClampToInt(r - y - x));
}
