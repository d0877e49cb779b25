#pragma once

#include "audio/WaveFile.h"
#include "recorder/MediaDevice.h"

#include <QString>
#include <functional>

class QObject;

// The sound of the recorder and the loop step's audition go through Qt
// Multimedia, which takes a while to load with its sound-server libraries.
// It sits in a module of its own (libvwa_media.so beside the program's
// libraries), loaded when the first sound is opened or auditioned, so the
// window paints without it.

// The open sound of the media device, held in memory. Recording captures
// the default input in the sound's own format and inserts it at the position
// when it stops; playing feeds the default output from the position to the
// end. Times are milliseconds; Stop keeps the position. Failures throw
// EMCIDeviceError.
class TSoundEngine
{
  public:
    virtual ~TSoundEngine() = default;

    virtual void StartRecording() = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Seek(qint64 ms) = 0;
    virtual void Save(const QString &fileName) = 0;
    virtual qint64 Position() const = 0;
    virtual qint64 Length() const = 0;
    virtual TMPModes Mode() const = 0;

    // Called when a play reaches the end of the sound by itself.
    std::function<void()> OnPlayEnded;
};

// Plays a sound file once, for the loop step's audition.
class TAuditionPlayer
{
  public:
    virtual ~TAuditionPlayer() = default;

    // Plays the file once from its start; what played before stops.
    virtual void Play(const QString &fileName) = 0;
    // Stops and lets go of the file, so that it may be replaced.
    virtual void Close() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
};

// What the module offers.
struct TMediaModule {
    // A sound engine for the sound; `recordable` for a WAV file's sound, not
    // for a decoded MP3.
    TSoundEngine *(*CreateSoundEngine)(TWaveSound sound, bool recordable);
    // An MP3 file decoded by the platform's decoder to 44100 Hz stereo 16-bit.
    // Waits until the whole file is decoded; user input stays queued
    // meanwhile. Throws EMCIDeviceError naming the file and the fault.
    TWaveSound (*DecodeMp3Sound)(const QString &fileName);
    // A player that `owner` deletes (a QObject child of it, named
    // "LoopTest"); failures it finds while playing go to `onError`.
    TAuditionPlayer *(*CreateAuditionPlayer)(QObject *owner,
                                             std::function<void(const QString &)> onError);
};

// The module, loaded at the first call from beside the program's
// libraries. Throws EMCIDeviceError when it cannot be loaded.
const TMediaModule &MediaModule();

// Loads the module file at `path` (kept loaded for the rest of the run).
// Throws EMCIDeviceError naming the file and the loader's reason when it is
// missing or is not the module.
const TMediaModule &LoadMediaModule(const QString &path);

// The module's entry point: returns its TMediaModule.
using TMediaModuleFn = const TMediaModule *();
inline constexpr const char *kMediaModuleSymbol = "VwaMediaModule";
