#pragma once

#include <QLoggingCategory>
#include <QString>

// Where the program's own files lie, found from where its core library lies,
// so that a build folder, a copy of it elsewhere and an installed tree all
// work without knowing where they were built or installed:
//
//   build folder or copy      installed under a prefix P
//   <dir>/VantorWebAudio       P/bin/VantorWebAudio
//   <dir>/libvwa_*.so          P/lib/vantorwebaudio/libvwa_*.so
//   <dir>/flash/, <dir>/Pal.b  P/share/vantorwebaudio/flash/, .../Pal.b

// The folder of the program's libraries and modules.
QString LibraryFolder();

// The folder of its read-only data (the Flash runtime, the palette):
// P/share/vantorwebaudio when the libraries lie in P/lib/vantorwebaudio,
// else the libraries' own folder.
QString DataFolder();

// The path of one read-only data file or folder, given relative to the data
// folder ("Pal.b", "flash/ruffle.js"), whether or not it is there: the
// caller opens it and names this path when it cannot. Where it was looked
// for is logged under "vwa.files" (QT_LOGGING_RULES="vwa.files.info=true").
QString DataFile(const QString &relativePath);

Q_DECLARE_LOGGING_CATEGORY(lcProgramFiles)
