#pragma once
// A new career's rows as the new-game wizard leaves them, without its
// screens: for the headless driver and the benchmarks. The wizard's own
// functions will take over this work.
#include <string>
#include <vector>

// On a fresh copy of the master database (open as the working copy): the
// game state reset, one
// "Manager N" for each club (1 to 4 distinct league clubs, slots in the
// given order), the master's options in the globals, each club's head coach
// freed and the manager's head-coach row in his place, a sponsor for a club
// that needs one, and the European cups' groups, in one transaction.
// StartNewCareer comes next. False with a reason, and nothing written, for a
// bad club list.
bool WriteWizardRows(const std::vector<int>& clubs, std::string* problem);
