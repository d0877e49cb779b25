/*
 * Drives one open sound through two states. Open reads the file into Waiting, and the first
 * command that needs the sound engine moves it into Engine through OpenEngine; Close empties both.
 * Play, record, seek and save first stop the engine and settle the notice of the command before,
 * then start their own work. Notices are queued, so the receiver runs from the event loop and not
 * inside the command.
 */
#include "recorder/MediaDevice.h"

#include "recorder/MediaModule.h"
#include "recorder/SoundFiles.h"

#include <QFileInfo>

TMediaDevice::TMediaDevice(QObject *parent) : QObject(parent)
{
}

TMediaDevice::~TMediaDevice() = default;

void TMediaDevice::Open()
{
    Close();
    const QString suffix = QFileInfo(Name).suffix().toLower();
    if (suffix == QLatin1String("wav")) {
        // The sound engine is made when the sound is first played, recorded
        // into, moved in or saved: a sound only opened (the new recording
        // the window starts with) does not load the sound module.
        Waiting = std::make_unique<TWaveSound>(LoadWaveSound(Name));
        WaitingRecordable = true;
    } else if (suffix == QLatin1String("mp3")) {
        Waiting = std::make_unique<TWaveSound>(DecodeMp3Sound(Name));
        WaitingRecordable = false;
    } else {
        throw EMCIDeviceError(
            tr("Unable to open %1: only .wav and .mp3 files can be played").arg(Name));
    }
}

// Checks first that a sound is open, so that Waiting is set whenever Engine is not. The sound is
// moved into the engine, not copied, and Waiting is then dropped, because Length and Mode take a
// set Waiting to mean that no engine exists yet.
TSoundEngine &TMediaDevice::OpenEngine(const char *command)
{
    RequireOpen(command);
    if (!Engine) {
        std::unique_ptr<TSoundEngine> engine(
            MediaModule().CreateSoundEngine(std::move(*Waiting), WaitingRecordable));
        Waiting.reset();
        engine->OnPlayEnded = [this] { EndNotifiedCommand(); };
        Engine = std::move(engine);
    }
    return *Engine;
}

void TMediaDevice::Close()
{
    // Makes notices already queued carry an old number: one posted at generation 4 is dropped once
    // this makes it 5.
    ++FileGeneration;
    NotifyPending = false;
    Engine.reset();
    Waiting.reset();
}

void TMediaDevice::RequireOpen(const char *command) const
{
    if (!IsOpen())
        throw EMCIDeviceError(tr("Unable to %1: no sound file is open").arg(tr(command)));
}

// Posts the notice of the pending play or record, if there is one.
void TMediaDevice::EndNotifiedCommand()
{
    if (!NotifyPending)
        return;
    // Cleared before posting, so that one command gives one notice even if it is stopped after it
    // has ended by itself.
    NotifyPending = false;
    QMetaObject::invokeMethod(
        this,
        [this, generation = FileGeneration] {
            if (generation == FileGeneration)
                emit Notify();
        },
        Qt::QueuedConnection);
}

void TMediaDevice::StartRecording()
{
    TSoundEngine &engine = OpenEngine(QT_TR_NOOP("record"));
    engine.Stop();
    EndNotifiedCommand();
    engine.StartRecording();
    // Set only after the engine has started; if starting throws, no notice is left pending.
    NotifyPending = true;
}

void TMediaDevice::Play()
{
    TSoundEngine &engine = OpenEngine(QT_TR_NOOP("play"));
    engine.Stop();
    EndNotifiedCommand();
    // Without the rewind, a second Play after the end would have nothing left to play.
    if (engine.Position() == engine.Length())
        engine.Seek(0);
    engine.Play();
    NotifyPending = true;
}

void TMediaDevice::Stop()
{
    RequireOpen(QT_TR_NOOP("stop"));
    // A sound still in Waiting cannot be running, so stopping it does not load the sound module.
    if (Engine)
        Engine->Stop();
    EndNotifiedCommand();
}

void TMediaDevice::SetPosition(qint64 ms)
{
    TSoundEngine &engine = OpenEngine(QT_TR_NOOP("seek"));
    engine.Stop();
    EndNotifiedCommand();
    engine.Seek(ms);
}

void TMediaDevice::Save()
{
    TSoundEngine &engine = OpenEngine(QT_TR_NOOP("save"));
    engine.Stop();
    EndNotifiedCommand();
    engine.Save(Name);
}

qint64 TMediaDevice::Position() const
{
    return Engine ? Engine->Position() : 0;
}

qint64 TMediaDevice::Length() const
{
    // The length comes from the byte count and the format, so showing it does not load the module
    // either.
    if (Waiting) // opened, not yet played, recorded into or saved
        return Waiting->Format.BytesToMs(Waiting->Data.size());
    return Engine ? Engine->Length() : 0;
}

TMPModes TMediaDevice::Mode() const
{
    if (Waiting)
        return TMPModes::mpStopped;
    return Engine ? Engine->Mode() : TMPModes::mpNotReady;
}
