#pragma once
// A new career on 1 July 2002, from the rows the new-game wizard wrote: the
// managers' own rows, every club's line-up, the market, the coaches'
// shortlists, the first board meetings, the managers' first news, the
// clubs' accounts and the roll of honour of 2002. The calendars wait for
// the day loop's scheduling day.

constexpr char kCareerStartDate[] = "01-07-2002";
constexpr int kCareerStartYear = 2002;

void StartNewCareer();
