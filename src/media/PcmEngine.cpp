/*
 * Records and plays a sound held whole in memory, through Qt's audio source and sink. A recording
 * gathers in Captured and enters the sound only at Stop; a play reads from PlayBuffer, starting at
 * PositionBytes. Whether Source or Sink exists is the engine's state: Mode, Position and Stop all
 * go by it, so both are dropped as soon as their work ends or fails to start. Errors at the start
 * are thrown as EMCIDeviceError.
 */
#include "media/PcmEngine.h"

#include <QAudioSink>
#include <QAudioSource>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSaveFile>

namespace
{

// The encoding is tested before the bit count, so that a float sound is not taken for 32-bit
// integers.
QAudioFormat ToAudioFormat(const TWaveFormat &wave)
{
    QAudioFormat format;
    format.setSampleRate(int(wave.SamplesPerSec));
    format.setChannelCount(wave.Channels);
    if (wave.Encoding == TWaveFormat::Float)
        format.setSampleFormat(QAudioFormat::Float);
    else if (wave.BitsPerSample == 8)
        format.setSampleFormat(QAudioFormat::UInt8);
    else if (wave.BitsPerSample == 16)
        format.setSampleFormat(QAudioFormat::Int16);
    else
        format.setSampleFormat(QAudioFormat::Int32);
    return format;
}

QString AudioErrorText(QAudio::Error error)
{
    switch (error) {
    case QAudio::OpenError:
        return QCoreApplication::translate("PcmEngine", "the sound device could not be opened");
    case QAudio::IOError:
        return QCoreApplication::translate("PcmEngine", "the sound device failed while in use");
    case QAudio::UnderrunError:
        return QCoreApplication::translate("PcmEngine", "the sound device ran out of data");
    case QAudio::FatalError:
        return QCoreApplication::translate("PcmEngine", "the sound device is not available");
    case QAudio::NoError:
        break;
    }
    return QCoreApplication::translate("PcmEngine", "no error");
}

} // namespace

// Format is made from the member Sound, since the parameter has been moved from by then.
TPcmEngine::TPcmEngine(TWaveSound sound, TUse use)
    : Sound(std::move(sound)), Use(use), Format(ToAudioFormat(Sound.Format))
{
}

TPcmEngine::~TPcmEngine()
{
    // Closing discards a recording in progress without touching the sound.
    if (Source)
        Source->stop();
    if (Sink)
        Sink->stop();
}

void TPcmEngine::StartRecording()
{
    if (Use == PlayOnly)
        throw EMCIDeviceError(QCoreApplication::translate(
            "PcmEngine", "Unable to record: an MP3 file can only be played"));
    const QAudioDevice input = QMediaDevices::defaultAudioInput();
    if (input.isNull())
        throw EMCIDeviceError(
            QCoreApplication::translate("PcmEngine", "Unable to record: there is no sound input"));
    Source = std::make_unique<QAudioSource>(input, Format);
    Captured.clear();
    SourceIO = Source->start();
    // A failed start must leave no Source behind, or Mode would go on reporting a recording. The
    // reason is read first, while Source still exists.
    if (!SourceIO || Source->error() != QAudio::NoError) {
        const QString reason = AudioErrorText(Source->error());
        Source.reset();
        SourceIO = nullptr;
        throw EMCIDeviceError(
            QCoreApplication::translate("PcmEngine", "Unable to record: %1").arg(reason));
    }
    connect(SourceIO, &QIODevice::readyRead, this, &TPcmEngine::TakeCaptured);
}

void TPcmEngine::TakeCaptured()
{
    if (SourceIO)
        Captured += SourceIO->readAll();
}

void TPcmEngine::Play()
{
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        throw EMCIDeviceError(
            QCoreApplication::translate("PcmEngine", "Unable to play: there is no sound output"));
    // QBuffer does not take new data while it is open, so it is closed before setData.
    PlayBuffer.close();
    PlayBuffer.setData(Sound.Data);
    PlayBuffer.open(QIODevice::ReadOnly);
    PlayBuffer.seek(PositionBytes);
    // The sink counts its processed time from zero at each start, so the starting point is kept
    // for PlayedBytes to add.
    PlayStartBytes = PositionBytes;
    Sink = std::make_unique<QAudioSink>(output, Format);
    connect(Sink.get(), &QAudioSink::stateChanged, this, &TPcmEngine::SinkStateChanged);
    Sink->start(&PlayBuffer);
    // An underrun only means that there was nothing to take, as with an empty sound, so it does
    // not count as a failed start.
    if (Sink->error() != QAudio::NoError && Sink->error() != QAudio::UnderrunError) {
        const QString reason = AudioErrorText(Sink->error());
        Sink.reset();
        throw EMCIDeviceError(
            QCoreApplication::translate("PcmEngine", "Unable to play: %1").arg(reason));
    }
}

// The output goes idle once it has taken the last byte: the play has ended.
void TPcmEngine::SinkStateChanged()
{
    // A sink can also go idle when data comes too slowly; only with the buffer at its end is the
    // play over.
    if (!Sink || Sink->state() != QAudio::IdleState || !PlayBuffer.atEnd())
        return;
    Sink->stop();
    Sink.reset();
    PositionBytes = Sound.Data.size();
    // Called last, so that the handler finds the sink gone and the position at the end.
    if (OnPlayEnded)
        OnPlayEnded();
}

// Needs a live Sink. The time is turned into whole frames before it is multiplied by the frame
// size, so the result never splits a frame: 500000 microseconds at 44100 Hz are 22050 frames, or
// 88200 bytes at 4 bytes each. The end of the sound is the upper limit.
qint64 TPcmEngine::PlayedBytes() const
{
    const int frame = Sound.Format.BlockAlign();
    const qint64 bytes = Sink->processedUSecs() * Sound.Format.SamplesPerSec / 1000000 * frame;
    return std::min(PlayStartBytes + bytes, qint64(Sound.Data.size()));
}

void TPcmEngine::Stop()
{
    if (Source) {
        // Fetches what the device still holds; this must come before Source goes, because SourceIO
        // belongs to it.
        TakeCaptured();
        Source->stop();
        Source.reset();
        SourceIO = nullptr;
        // Only whole frames are inserted, as a partial one would shift every sample behind it:
        // 1003 captured bytes with 4-byte frames give 1000. Sound after the position is pushed
        // back, not overwritten.
        const qint64 whole = Captured.size() - Captured.size() % Sound.Format.BlockAlign();
        Sound.Data.insert(PositionBytes, Captured.constData(), whole);
        PositionBytes += whole;
        Captured.clear();
    }
    if (Sink) {
        // Read before the sink is dropped, since PlayedBytes asks it for the time.
        PositionBytes = PlayedBytes();
        Sink->stop();
        Sink.reset();
    }
}

// Times below zero go to the start and times past the end go to the end. Part frames are cut off:
// 250 ms at 22050 Hz is 5512 frames, not 5512.5. A play already running does not move, and Stop
// then replaces the position set here.
void TPcmEngine::Seek(qint64 ms)
{
    const int frame = Sound.Format.BlockAlign();
    const qint64 frames = std::max<qint64>(ms, 0) * Sound.Format.SamplesPerSec / 1000;
    PositionBytes = std::min(frames * frame, qint64(Sound.Data.size()));
}

void TPcmEngine::Save(const QString &fileName)
{
    if (Use == PlayOnly)
        throw EMCIDeviceError(QCoreApplication::translate(
                                  "PcmEngine", "Unable to save %1: an MP3 file can only be played")
                                  .arg(fileName));
    // QSaveFile puts the new content in place only at commit, so a failed save leaves an existing
    // file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(WaveFileBytes(Sound.Format, Sound.Data)) < 0 || !file.commit())
        throw EMCIDeviceError(
            QCoreApplication::translate("PcmEngine", "Unable to save the recording to %1: %2")
                .arg(fileName, file.errorString()));
}

qint64 TPcmEngine::Position() const
{
    if (Source)
        return Sound.Format.BytesToMs(PositionBytes + Captured.size());
    if (Sink)
        return Sound.Format.BytesToMs(PlayedBytes());
    return Sound.Format.BytesToMs(PositionBytes);
}

qint64 TPcmEngine::Length() const
{
    // Captured is empty except during a recording, so the sum also holds when stopped.
    return Sound.Format.BytesToMs(Sound.Data.size() + Captured.size());
}

TMPModes TPcmEngine::Mode() const
{
    if (Source)
        return TMPModes::mpRecording;
    if (Sink)
        return TMPModes::mpPlaying;
    return TMPModes::mpStopped;
}
