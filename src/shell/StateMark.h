#pragma once
// A mark of global state, kept to put the state back after what changed it
// was undone: a global copied into its twin field of the mark, or back.

#include <cstring>

template <typename Global, typename Marked>
void CopyMarkedGlobal(Global& global, Marked& marked, bool restore) {
  static_assert(sizeof global == sizeof marked);
  if (restore)
    std::memcpy(&global, &marked, sizeof global);
  else
    std::memcpy(&marked, &global, sizeof global);
}
