#pragma once

// Files to delete when the program ends (the loop audition's copy, for one).
// The list lives for the whole run; a path may be listed more than once.

#include <QStringList>

QStringList &TempFileList();

void AddTempFile(const QString &path);

// Deletes every listed file in list order, then empties the list. A file
// that cannot be deleted (gone already, still open, no right) is left and
// the next one is tried.
void DeleteTempFiles();
