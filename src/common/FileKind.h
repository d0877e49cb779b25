#pragma once

#include <QString>

// What stands at `path` when it is not a regular file, in words that follow
// the path in a message: "does not exist", "is a folder, not a file", "is a
// named pipe (FIFO), not a file", "is a device, not a file", "is a socket,
// not a file", or "cannot be reached: <the system's reason>".
// Empty for a regular file (or a link to one). Reading a named pipe or a
// device waits for a writer or never ends, so callers ask before they open.
QString NotAFileProblem(const QString &path);
