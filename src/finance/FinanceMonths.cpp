/*
 * Turns MonthName's text into capitalised full and short month names.
 */
#include "finance/FinanceMonths.h"

#include <cctype>

#include "news/NewsTexts.h"

std::string FinanceMonthName(int month) {
  std::string name = MonthName(month);
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

std::string FinanceMonthShort(int month) {
  const std::string name = FinanceMonthName(month);
  // An empty name stays empty instead of becoming a lone point.
  return name.empty() ? name : name.substr(0, 3) + ".";
}
