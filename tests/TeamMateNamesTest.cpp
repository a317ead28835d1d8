// How a player is named beside team-mates of his surname, in a line of text,
// in a cell that may hold the bare surname and in a list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "squad/TeamMateNames.h"

namespace {

TEST(TeamMateNames, EachFormTellsTeamMatesApart) {
  struct Case {
    const char* first;
    std::vector<const char*> mates;  // team-mates' first names, all of his surname
    const char *text, *cell, *list;
  };
  const Case cases[] = {
      {"Sinan", {}, "Kurt", "Kurt", "Kurt S."},
      {"Sinan", {"Ali"}, "Kurt S.", "Kurt S.", "Kurt S."},
      {"Sinan", {"Ali", "Serkan"}, "Kurt Sinan", "Kurt Si.", "Kurt Si."},
      {"Niklas", {"Nils"}, "Kurt Niklas", "Kurt Nik.", "Kurt Nik."},
      {"Ian", {"Iain"}, "Kurt Ian", "Kurt Ian", "Kurt Ian"},  // the letters that tell are all he has
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    NameClash clash;
    AddTeamMateName(&clash, c.first, "Kurt", "Sinan", "Kurz");  // another surname counts for nothing
    for (const char* mate : c.mates) AddTeamMateName(&clash, c.first, "Kurt", mate, "Kurt");
    EXPECT_EQ(TeamMateName(c.first, "Kurt", clash, PlayerNameInText), c.text);
    EXPECT_EQ(TeamMateName(c.first, "Kurt", clash, PlayerNameInCell), c.cell);
    EXPECT_EQ(TeamMateName(c.first, "Kurt", clash, PlayerNameInList), c.list);
  }
}

}  // namespace
