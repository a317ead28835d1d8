#pragma once
#include <map>

// The worst build or refresh of every registered screen, in milliseconds by
// screen id, raised into *worst. Needs the shell and an open game database.
void ScreenTimes(std::map<int, double>* worst);
