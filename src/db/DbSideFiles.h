#pragma once
// The files SQLite keeps beside a database file: its journal, its WAL and the
// WAL's shared memory.

#include <string>

// The name of a journal or WAL beside the file ("-journal", "-wal"), which
// SQLite would read as part of the database, or "" when there is none.
std::string DbPageFileBeside(const std::string& path);
// Removes what a run killed part-way left beside the working copy: its
// journal, WAL and shared memory (a journal would be replayed into the next
// fresh copy) and the temporaries of copies whose process has gone. Called at
// start-up, before the working copy is opened.
void DbRemoveWorkingCopyLeftovers();
