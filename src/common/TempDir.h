#pragma once

#include <QString>

// The user's private temporary folder for this program (mode 0700, owned by
// the user), created when missing. The result always ends in '/'.
// Throws EVwaError when no such folder can be made.
QString GetTempDir();

// This run's own folder inside GetTempDir(), for files that only this run
// uses (a voice converted for the encoder): made at the first call, it goes
// with what it holds when the program ends normally or by a caught signal
// (RemoveRunTempDir). The run holds a lock on it that the system lets go
// however the process ends, so a later run can tell it from one still going
// (RemoveDeadRunFolders). The result ends in '/'. Throws EVwaError.
QString RunTempDir();

// Removes this run's folder with what it holds (the program's end).
void RemoveRunTempDir();

// Removes the run folders of runs that have ended without removing them
// (killed, or their machine stopped), with what they hold. Run folders of
// runs still going are left alone. Called when a program starts.
void RemoveDeadRunFolders();

// Whether the file system that holds `folder` has (next to) no room left:
// what a write that stopped short without a reason most likely met.
bool FileSystemIsFull(const QString &folder);
