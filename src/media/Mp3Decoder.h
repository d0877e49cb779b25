#pragma once

#include "audio/WaveFile.h"
#include "recorder/MediaModule.h"

#include <QString>

// An MP3 file decoded by the platform's decoder (TMediaModule::DecodeMp3Sound).
TWaveSound DecodeMp3File(const QString &fileName);
