#pragma once

#include <QString>

// Where the program's own files lie, found from where its core library lies,
// so that a build folder, a copy of it elsewhere and an installed tree all
// work without knowing where they were built:
//
//   build folder or copy      installed under a prefix P
//   <dir>/VantorWebAudio       P/bin/VantorWebAudio
//   <dir>/libvwa_*.so          P/lib/vantorwebaudio/libvwa_*.so
//   <dir>/flash/               P/share/vantorwebaudio/flash/

// The folder of the program's libraries and modules.
QString LibraryFolder();

// The folder of its read-only data (the Flash runtime, the palette).
QString DataFolder();
