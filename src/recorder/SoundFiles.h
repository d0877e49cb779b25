#pragma once

#include "audio/WaveFile.h"

#include <QString>

// Reads the sound of a file the media device opens, for playing from memory.
// Both throw EMCIDeviceError naming the file and the fault.

// A WAV file's own samples, in its own format.
TWaveSound LoadWaveSound(const QString &fileName);

// An MP3 file decoded by the platform's decoder to 44100 Hz stereo 16-bit.
// Waits until the whole file is decoded; user input stays queued meanwhile.
TWaveSound DecodeMp3Sound(const QString &fileName);
