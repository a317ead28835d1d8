#pragma once
// Lists of ids for the IN clauses of the game's queries.

#include <string>

// Appends the id to a comma-separated list of ids ("3", then "3,7").
inline void AppendToIdList(std::string* list, int id) {
  if (!list->empty()) *list += ',';
  *list += std::to_string(id);
}
