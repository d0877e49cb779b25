/*
 * Turns a sound file into samples held in memory: WAV is read and parsed here, MP3 is passed on to
 * the media module.
 */
#include "recorder/SoundFiles.h"

#include "recorder/MediaDevice.h"
#include "recorder/MediaModule.h"

#include <QCoreApplication>
#include <QFile>

namespace
{
EMCIDeviceError OpenError(const QString &fileName, const QString &reason)
{
    return EMCIDeviceError(
        QCoreApplication::translate("SoundFiles", "Unable to open %1: %2").arg(fileName, reason));
}
} // namespace

TWaveSound LoadWaveSound(const QString &fileName)
{
    // The destructor closes the file, also when parsing throws.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw OpenError(fileName, file.errorString());
    // A malformed WAV thus reaches the caller as the same exception type as an unopenable file.
    try {
        return ParseWaveFile(file.readAll());
    } catch (const EWaveFile &e) {
        throw OpenError(fileName, e.Message());
    }
}

TWaveSound DecodeMp3Sound(const QString &fileName)
{
    return MediaModule().DecodeMp3Sound(fileName);
}
