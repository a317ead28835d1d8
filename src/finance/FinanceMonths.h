#pragma once
// Month names as the finance screens show them.
#include <string>

// "Gennaio" .. "Dicembre"; empty outside 1..12.
std::string FinanceMonthName(int month);
// "Gen." .. "Dic."; empty outside 1..12.
std::string FinanceMonthShort(int month);
