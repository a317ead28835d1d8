#pragma once
// The market's daily work over nine months of a season, on the open working
// database; prints its figures as "name: value" lines.

void RunMarketSeasonBench(int seasonYear);
