#pragma once
#include <string>

// "SF006.rvk", the sponsor step: the six offered sponsors of the world lists
// under <dataDir> (IdSponsor 1..6), each with its name and a simple logo in a
// panel beside its choice button and its money, written to <path>.
bool WriteSponsorBackground(const std::string& dataDir, const std::string& path);
