/*
 * Declares an engine that keeps its sound in memory and works on it by byte position. Recording
 * and playing each have their own group of fields, which Stop brings back into the shared sound
 * and position.
 */
#pragma once

#include "audio/WaveFile.h"
#include "recorder/MediaModule.h"

#include <QAudioFormat>
#include <QBuffer>
#include <memory>

class QAudioSink;
class QAudioSource;
class QIODevice;

// The sound engine through Qt Multimedia's audio source and sink (see
// TSoundEngine).
class TPcmEngine : public QObject, public TSoundEngine
{
    Q_OBJECT
  public:
    enum TUse { Recordable, PlayOnly };
    TPcmEngine(TWaveSound sound, TUse use);
    ~TPcmEngine() override;

    void StartRecording() override;
    void Play() override;
    void Stop() override;
    void Seek(qint64 ms) override;
    void Save(const QString &fileName) override;
    qint64 Position() const override;
    qint64 Length() const override;
    TMPModes Mode() const override;

  private:
    qint64 PlayedBytes() const;
    void TakeCaptured();
    void SinkStateChanged();

    TWaveSound Sound;
    TUse Use;
    // Made from Sound.Format, so it must stay declared after Sound.
    QAudioFormat Format;
    // Where a play starts and a recording is inserted.
    qint64 PositionBytes = 0;

    std::unique_ptr<QAudioSource> Source;
    QIODevice *SourceIO = nullptr; // owned by Source
    QByteArray Captured;           // recorded since StartRecording

    std::unique_ptr<QAudioSink> Sink;
    // Destroyed before Sink, which reads from it; hence the destructor stops Sink first.
    QBuffer PlayBuffer;
    qint64 PlayStartBytes = 0;
};
