/*
 * Loads the text lists the game world is made from: nations, name pools, towns, club and arena
 * patterns, and sponsors. One reader splits and checks the lines of every file, and the loader
 * then gives the fields their meaning. Nations come first, because they decide which name files
 * are opened and which nation numbers foreign towns may use. The first error stops the load with a
 * message naming the file and, where one line is at fault, its number.
 */
#include "common/WorldLists.h"

#include "common/CatalogueLoad.h"

#include <fstream>
#include <set>

namespace {

// The lines of a list file that are not comments or blank, converted to
// Windows-1252, with their line numbers.
struct ListLine {
  int number = 0;
  std::vector<std::string> fields;
};

// Appends to lines without clearing them, so a caller that reuses the vector has to empty it
// first.
bool ReadList(const std::string& path, size_t fieldCount, std::vector<ListLine>* lines,
              std::string* problem) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *problem = path + ": cannot be read";
    return false;
  }
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Counts skipped lines too, so the numbers in messages match what an editor shows.
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    // A comment needs its # in the first column, and a line of spaces counts as data.
    if (raw.empty() || raw[0] == '#') continue;
    std::string text;
    if (!Utf8ToCp1252(raw, &text)) {
      *problem = path + ":" + std::to_string(number) + ": not UTF-8, or a character Windows-1252 lacks";
      return false;
    }
    ListLine line{number, {}};
    size_t start = 0;
    while (true) {
      // With a single field the whole line is the value, and a semicolon in it is ordinary text.
      size_t end = fieldCount == 1 ? std::string::npos : text.find(';', start);
      // A semicolon at the end of the line opens one more, empty field: "a;b;" yields three.
      line.fields.push_back(text.substr(start, end == std::string::npos ? end : end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    if (line.fields.size() != fieldCount) {
      *problem = path + ":" + std::to_string(number) + ": expected " + std::to_string(fieldCount) +
                 " fields separated by ';'";
      return false;
    }
    for (const std::string& field : line.fields) {
      if (field.empty()) {
        *problem = path + ":" + std::to_string(number) + ": empty field";
        return false;
      }
    }
    lines->push_back(std::move(line));
  }
  return true;
}

// Takes digits only, so signs and spaces are refused; on failure the value is left as it was.
bool ParseNumber(const std::string& text, int* value) {
  if (text.empty()) return false;
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  *value = v;
  return true;
}

std::string Where(const std::string& path, const ListLine& line) {
  return path + ":" + std::to_string(line.number) + ": ";
}

}  // namespace

std::string FillPattern(const std::string& pattern, const std::string& town) {
  std::string result = pattern;
  // Only the first %s is replaced, and a pattern without one comes back unchanged.
  size_t at = result.find("%s");
  if (at != std::string::npos) result.replace(at, 2, town);
  return result;
}

bool ReadWorldLists(const std::string& dataDir, WorldLists* lists, std::string* problem) {
  const std::string dir = dataDir + "/world/";
  *lists = WorldLists{};
  std::vector<ListLine> lines;

  std::string path = dir + "nazioni.txt";
  if (!ReadList(path, 4, &lines, problem)) return false;
  // A set, since several nations may share a pool and its files need reading only once.
  std::set<std::string> poolNames;
  for (const ListLine& line : lines) {
    WorldNation nation;
    if (!ParseNumber(line.fields[0], &nation.id) || !ParseNumber(line.fields[2], &nation.strength)) {
      *problem = Where(path, line) + "Id and strength must be numbers";
      return false;
    }
    // This rule makes the id the index plus one, which the foreign towns below rely on to find
    // their nation.
    if (nation.id != int(lists->nations.size()) + 1) {
      *problem = Where(path, line) + "nation ids must run 1, 2, 3 ... in order";
      return false;
    }
    nation.adjective = line.fields[1];
    nation.pool = line.fields[3];
    poolNames.insert(nation.pool);
    lists->nations.push_back(nation);
  }

  for (const std::string& pool : poolNames) {
    WorldNamePool names;
    for (int part = 0; part < 2; ++part) {
      // Part 0 reads the first names, part 1 the last names; both files have to exist and hold at
      // least one name.
      path = dir + (part == 0 ? "nomi_" : "cognomi_") + pool + ".txt";
      lines.clear();
      if (!ReadList(path, 1, &lines, problem)) return false;
      for (const ListLine& line : lines) (part == 0 ? names.first : names.last).push_back(line.fields[0]);
      if (lines.empty()) {
        *problem = path + ": no names";
        return false;
      }
    }
    lists->pools[pool] = std::move(names);
  }

  path = dir + "citta.txt";
  lines.clear();
  if (!ReadList(path, 2, &lines, problem)) return false;
  // League towns store nation 0, an id no entry of the nations list can have, and take their
  // second field as the pool.
  for (const ListLine& line : lines) lists->leagueTowns.push_back({line.fields[0], 0, line.fields[1]});

  path = dir + "citta_estero.txt";
  lines.clear();
  if (!ReadList(path, 2, &lines, problem)) return false;
  for (const ListLine& line : lines) {
    WorldTown town{"", 0, line.fields[1]};
    // The range check protects the index below: with 20 nations, 1 to 20 pass, while 0 and 21 are
    // refused.
    if (!ParseNumber(line.fields[0], &town.nation) || town.nation < 1 ||
        town.nation > int(lists->nations.size())) {
      *problem = Where(path, line) + "unknown nation";
      return false;
    }
    town.pool = lists->nations[town.nation - 1].pool;
    lists->foreignTowns.push_back(town);
  }

  path = dir + "squadre_nomi.txt";
  lines.clear();
  if (!ReadList(path, 3, &lines, problem)) return false;
  for (const ListLine& line : lines) {
    const std::string& gender = line.fields[2];
    // Requiring %s here means FillPattern will have a place for the town.
    if ((gender != "m" && gender != "f") || line.fields[1].find("%s") == std::string::npos) {
      *problem = Where(path, line) + "a pattern needs %s and the gender m or f";
      return false;
    }
    // The gender is stored as a flag, true for f.
    lists->clubPatterns.push_back({line.fields[0], line.fields[1], gender == "f"});
  }

  path = dir + "impianti.txt";
  lines.clear();
  if (!ReadList(path, 2, &lines, problem)) return false;
  for (const ListLine& line : lines) {
    if (line.fields[1].find("%s") == std::string::npos) {
      *problem = Where(path, line) + "a pattern needs %s";
      return false;
    }
    lists->arenaPatterns.push_back({line.fields[0], line.fields[1]});
  }

  path = dir + "sponsor.txt";
  lines.clear();
  if (!ReadList(path, 3, &lines, problem)) return false;
  for (const ListLine& line : lines) {
    WorldSponsor sponsor;
    sponsor.name = line.fields[1];
    // Unlike nation ids, sponsor ids may come in any order, and neither gaps nor repeats are
    // checked.
    if (!ParseNumber(line.fields[0], &sponsor.id) || !ParseNumber(line.fields[2], &sponsor.kind)) {
      *problem = Where(path, line) + "Id and kind must be numbers";
      return false;
    }
    lists->sponsors.push_back(sponsor);
  }
  // Only here are the lists complete; after an earlier return they hold whatever had been read by
  // then.
  return true;
}
