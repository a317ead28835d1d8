#pragma once
// The statistics screens' pictures: the twelve statistic buttons, Aggiungi and
// Elimina, the team picker's arrow, the series badges, the chart's panel and
// the four screens' backgrounds.
#include <string>

bool WriteStatsPictures(const std::string& out);
