#pragma once
// The pattern of the writes that must be whole: mark what memory holds, run
// the work in one transaction, and on a full disk put memory back.

#include "db/DbConnection.h"

// Runs `work` as one transaction, whole or not at all: `mark` takes what the
// work may change in memory before it runs; when a write finds the disk full
// the transaction is rolled back, `restore` puts memory back from the mark
// (it may rethrow, `throw;`, to tell its own caller) and the result is false.
template <class MarkFn, class RestoreFn, class Work>
bool RunWholeOrRestore(MarkFn mark, RestoreFn restore, Work&& work) {
  const auto marked = mark();
  try {
    DbTransaction transaction;
    work();
  } catch (const DbDiskFull&) {
    restore(marked);
    return false;
  }
  return true;
}
