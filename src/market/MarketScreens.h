#pragma once
// Market screens of this file's family: the concluded transfers (503) and the
// coaching jobs (504), with the rules they show that can be checked without
// a screen.

#include <string>
#include <vector>

#include "squad/TeamMateNames.h"

// Registers the builders with the screen dispatcher.
void RegisterMarketScreens();

void BuildTransfersScreen();
void BuildCoachingJobsScreen();

// Coaching jobs: when the job starts, from the days until the club decides,
// and the club's financial health from its yearly balance.
std::string JobStartText(int days);
const char* FinancialHealthText(long long bilancio);
// The objective word of Squadre.Obiettivo in Serie A1 (division 1) or A2;
// null for a value without one.
const char* JobObjectiveText(int division, int obiettivo);

// Concluded transfers: "%02i/%02i/%02i" of month, day and year, for a date
// literal of the database.
std::string FormatSqlMonthDate(int day, int month, int year);
// The date condition of month 1..12 of the current season (January to June
// in the year after g_SeasonYear), empty for 0, every month.
std::string TransfersMonthCondition(int month);

// One completed deal as the screen reads it (outer-join gaps as 0 or empty).
struct DealPlayer {
  int id = 0;
  std::string cognome, nome;
  int nazione = 0;
  NameClash clash{};  // with his club's players
};
struct ConcludedDeal {
  double lastUpdate = 0;
  long long offSoldi = 0;
  std::string senderName;
  int senderLeague = 0, senderDivision = 0;
  std::string receiverName;
  int receiverLeague = 0, receiverDivision = 0;
  DealPlayer requested[3];  // RIC1..RIC3: what the receiver gets
  DealPlayer offered[3];    // OFF1..OFF3: what the sender gives up
};
// One grid line: the date (first line of a day's first deal only), the two
// columns with their flag numbers, and whether it opens a deal.
struct DealLine {
  std::string date, sender, receiver;
  int senderFlag = 0, receiverFlag = 0;
  bool first = false;
};
// Appends the deal's block of lines; *previousDate is the date of the deal
// before it (any value matching no date at the start) and becomes this one's.
void AppendDealLines(const ConcludedDeal& deal, double* previousDate, std::vector<DealLine>* lines);
