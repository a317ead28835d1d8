#pragma once
#include <string>

// The bracket planes that scroll behind the calendar screen's and the European
// cups screen's knock-out views: "PlanePOITA.rvk", "PlanePO.rvk" and
// "PlaneSuperLega.rvk", a slot for every team label and the lines joining them.
bool WriteLeaguePlanes(const std::string& folder);
