#pragma once

#include "audio/WaveFile.h"
#include "common/VwaError.h"

#include <QObject>
#include <QString>
#include <memory>

class TSoundEngine;

// The error of the media device; its message is the device's own text.
VWA_DECLARE_ERROR(EMCIDeviceError);

// The modes the device reports, as the recorder and the level display read
// them.
enum class TMPModes { mpNotReady, mpStopped, mpPlaying, mpRecording, mpSeeking, mpPaused, mpOpen };

// The recorder's hidden media player: holds one open sound file and records
// into it or plays it.
//
// The open sound is held in memory and played through the default output
// by the sound module's engine (recorder/MediaModule.h).
// A ".wav" file can also be recorded into, from the default input in the
// file's own format (inserted at the current position), and saved back as a
// WAV file. A ".mp3" file is decoded when opened and only plays. Everything
// runs on the user-interface thread.
//
// Play and StartRecording are sent with a completion notice: Notify is
// emitted later from the event loop (like a posted window message) once that
// command ends, is aborted by Stop, or is superseded by another play, record
// or seek. Closing the device drops a notice still on its way.
//
// Commands on a device that is not open throw EMCIDeviceError; Position,
// Length and Mode then read 0, 0 and mpNotReady.
class TMediaDevice : public QObject
{
    Q_OBJECT
  public:
    explicit TMediaDevice(QObject *parent = nullptr);
    ~TMediaDevice() override;

    QString FileName() const { return Name; }
    void SetFileName(const QString &fileName) { Name = fileName; }

    // Opens FileName (closing any open file first); waits until the sound is
    // ready. Throws EMCIDeviceError naming the file and the fault.
    void Open();
    // Closes the device; a recording not saved is discarded. The file is
    // released, so that it may be deleted.
    void Close();
    bool IsOpen() const { return Engine || Waiting; }

    void StartRecording();
    // Plays from the position; at the end of the sound it first rewinds.
    void Play();
    void Stop();
    void SetPosition(qint64 ms);
    // Writes the recorded sound into FileName as a WAV file.
    void Save();

    qint64 Position() const;
    qint64 Length() const;
    TMPModes Mode() const;

  signals:
    void Notify();

  private:
    void RequireOpen(const char *command) const;
    // The open sound's engine, made at the first command that needs it.
    TSoundEngine &OpenEngine(const char *command);
    void EndNotifiedCommand();

    QString Name;
    std::unique_ptr<TSoundEngine> Engine;
    // The open sound until its engine is made.
    std::unique_ptr<TWaveSound> Waiting;
    bool WaitingRecordable = false;
    bool NotifyPending = false;
    // Goes up at every close: a notice posted while an earlier file was open
    // is dropped.
    quint64 FileGeneration = 0;
};
