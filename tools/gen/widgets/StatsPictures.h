#pragma once
// The statistics screens' pictures: the twelve statistic buttons, the team
// picker's arrow, the chart's panel and the four screens' backgrounds.
#include <string>

bool WriteStatsPictures(const std::string& out);
