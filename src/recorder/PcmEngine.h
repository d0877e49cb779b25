#pragma once

#include "audio/WaveFile.h"
#include "recorder/MediaDevice.h"

#include <QAudioFormat>
#include <QBuffer>
#include <memory>

class QAudioSink;
class QAudioSource;
class QIODevice;

// The open sound of the media device, held in memory. Recording captures
// the default input in the sound's own format and inserts it at the position
// when it stops; playing feeds the default output from the position to the
// end. Times are milliseconds; Stop keeps the position. Failures throw
// EMCIDeviceError.
class TPcmEngine : public QObject
{
    Q_OBJECT
  public:
    enum TUse { Recordable, PlayOnly };
    TPcmEngine(TWaveSound sound, TUse use);
    ~TPcmEngine() override;

    void StartRecording();
    void Play();
    void Stop();
    void Seek(qint64 ms);
    void Save(const QString &fileName);
    qint64 Position() const;
    qint64 Length() const;
    TMPModes Mode() const;

  signals:
    // A play reached the end of the sound by itself.
    void PlayEnded();

  private:
    qint64 BytesToMs(qint64 bytes) const;
    qint64 PlayedBytes() const;
    void TakeCaptured();
    void SinkStateChanged();

    TWaveSound Sound;
    TUse Use;
    QAudioFormat Format;
    qint64 PositionBytes = 0;

    std::unique_ptr<QAudioSource> Source;
    QIODevice *SourceIO = nullptr; // owned by Source
    QByteArray Captured;           // recorded since StartRecording

    std::unique_ptr<QAudioSink> Sink;
    QBuffer PlayBuffer;
    qint64 PlayStartBytes = 0;
};
