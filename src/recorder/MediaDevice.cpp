#include "recorder/MediaDevice.h"

#include "recorder/PcmEngine.h"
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
    std::unique_ptr<TPcmEngine> engine;
    if (suffix == QLatin1String("wav"))
        engine = std::make_unique<TPcmEngine>(LoadWaveSound(Name), TPcmEngine::Recordable);
    else if (suffix == QLatin1String("mp3"))
        engine = std::make_unique<TPcmEngine>(DecodeMp3Sound(Name), TPcmEngine::PlayOnly);
    else
        throw EMCIDeviceError(
            QStringLiteral("Unable to open %1: only .wav and .mp3 files can be played").arg(Name));
    connect(engine.get(), &TPcmEngine::PlayEnded, this, &TMediaDevice::EndNotifiedCommand);
    Engine = std::move(engine);
}

void TMediaDevice::Close()
{
    ++FileGeneration;
    NotifyPending = false;
    Engine.reset();
}

void TMediaDevice::RequireOpen(const char *command) const
{
    if (!Engine)
        throw EMCIDeviceError(
            QStringLiteral("Unable to %1: no sound file is open").arg(QLatin1String(command)));
}

// Posts the notice of the pending play or record, if there is one.
void TMediaDevice::EndNotifiedCommand()
{
    if (!NotifyPending)
        return;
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
    RequireOpen("record");
    Engine->Stop();
    EndNotifiedCommand();
    Engine->StartRecording();
    NotifyPending = true;
}

void TMediaDevice::Play()
{
    RequireOpen("play");
    Engine->Stop();
    EndNotifiedCommand();
    if (Engine->Position() == Engine->Length())
        Engine->Seek(0);
    Engine->Play();
    NotifyPending = true;
}

void TMediaDevice::Stop()
{
    RequireOpen("stop");
    Engine->Stop();
    EndNotifiedCommand();
}

void TMediaDevice::SetPosition(qint64 ms)
{
    RequireOpen("seek");
    Engine->Stop();
    EndNotifiedCommand();
    Engine->Seek(ms);
}

void TMediaDevice::Save()
{
    RequireOpen("save");
    Engine->Stop();
    EndNotifiedCommand();
    Engine->Save(Name);
}

qint64 TMediaDevice::Position() const
{
    return Engine ? Engine->Position() : 0;
}

qint64 TMediaDevice::Length() const
{
    return Engine ? Engine->Length() : 0;
}

TMPModes TMediaDevice::Mode() const
{
    return Engine ? Engine->Mode() : TMPModes::mpNotReady;
}
