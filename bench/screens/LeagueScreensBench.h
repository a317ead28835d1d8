#pragma once
#include <map>

// The worst build or refresh of each league screen (201 to 205) on the open
// database, in milliseconds, raised into *worst by screen id.
void LeagueScreenTimes(std::map<int, double>* worst);
