#pragma once
// Writes the master database "001.rvk": the schema, the fictional world of
// data/world/, the catalogues of data/catalogues/ and the news templates of
// data/news/.

#include <cstdint>
#include <string>

// The seed the build generates the master database with.
constexpr uint64_t kMasterDefaultSeed = 20020701;

// Writes outPath through a temporary file beside it, renamed over outPath at
// the end, so a failed run never leaves a half-written database. The same
// seed gives the same bytes. False with *problem when anything fails.
bool WriteMasterDatabase(const std::string& dataDir, const std::string& outPath, uint64_t seed,
                         std::string* problem);
