#pragma once
#include <map>

// The worst build or refresh of each statistics screen (301 to 304) for the
// current manager's club and season, raised into *worst by screen id, and
// prints the top 50's query plans. Needs the fonts, the layers and an open
// database.
void StatsScreenTimes(std::map<int, double>* worst);
