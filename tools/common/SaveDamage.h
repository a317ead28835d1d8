#pragma once
// Damaged copies of a saved game, for the load screen's fuzzing: each seed
// gives one copy, always the same for the same seed and inputs.

#include <cstdint>
#include <string>
#include <vector>

enum SaveDamageKind {
  SaveDamageTruncated,
  SaveDamageHeaderBytes,
  SaveDamagePageBytes,
  SaveDamagePagesSwapped,
  SaveDamagePageZeroed,
  SaveDamageOtherDatabase,
  SaveDamageNotADatabase,
  SaveDamageKindCount,
};

struct DamagedSave {
  SaveDamageKind kind = SaveDamageTruncated;
  std::string bytes;
  std::string what;  // how it was damaged, for messages
};

// The save's page size from its header (512 to 65536), 0 when the header
// holds none.
int SavePageSize(const std::string& save);
// A damaged copy of `save`: the kind is the seed's turn among the kinds
// (seed modulo their count), the damage drawn from the seed. An "other
// database" copy is one of `otherDatabases`, whole.
DamagedSave DamageSave(const std::string& save, const std::vector<std::string>& otherDatabases,
                       uint32_t seed);
