/*
 * Decodes a whole MP3 file into memory, asking for 16-bit stereo at 44100 Hz. The decoder works by
 * signals, so the function runs an event loop of its own: each ready buffer is appended to the
 * sound, and the finished or the error signal ends the loop. Failures are thrown as
 * EMCIDeviceError.
 */
#include "media/Mp3Decoder.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QUrl>

TWaveSound DecodeMp3File(const QString &fileName)
{
    const auto openError = [&](const QString &reason) {
        return EMCIDeviceError(QCoreApplication::translate("Mp3Decoder", "Unable to open %1: %2")
                                   .arg(fileName, reason));
    };
    if (!QFileInfo(fileName).isFile())
        throw openError(QCoreApplication::translate("Mp3Decoder", "no such file"));

    TWaveSound sound;
    sound.Format.Channels = 2;
    sound.Format.SamplesPerSec = 44100;
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);

    // The decoder of Qt 6.4 fails on GStreamer unless told what to deliver.
    QAudioDecoder decoder;
    decoder.setAudioFormat(format);
    // The path is made absolute because a relative one would give a relative URL, which names no
    // definite file.
    decoder.setSource(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
    QEventLoop decoding;
    QString failure;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &decoding, [&] {
        const QAudioBuffer buffer = decoder.read();
        sound.Data.append(buffer.constData<char>(), buffer.byteCount());
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, &decoding, &QEventLoop::quit);
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &decoding,
                     [&] {
                         failure = decoder.errorString();
                         decoding.quit();
                     });
    decoder.start();
    // Waits here until one of the slots quits the loop. Other events still run meanwhile, but user
    // input is held back until the decoding is over.
    decoding.exec(QEventLoop::ExcludeUserInputEvents);
    if (!failure.isEmpty())
        throw openError(
            QCoreApplication::translate("Mp3Decoder", "the file is not a playable MP3 sound (%1)")
                .arg(failure));
    return sound;
}
