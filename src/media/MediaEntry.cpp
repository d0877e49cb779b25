// The media module's entry point: what it offers the recorder and the loop
// step (recorder/MediaModule.h).

#include "media/AuditionPlayer.h"
#include "media/Mp3Decoder.h"
#include "media/PcmEngine.h"

namespace
{

TSoundEngine *CreateSoundEngine(TWaveSound sound, bool recordable)
{
    return new TPcmEngine(std::move(sound),
                          recordable ? TPcmEngine::Recordable : TPcmEngine::PlayOnly);
}

TAuditionPlayer *CreateAuditionPlayer(QObject *owner, std::function<void(const QString &)> onError)
{
    return new TMediaAuditionPlayer(owner, std::move(onError));
}

const TMediaModule kModule{CreateSoundEngine, DecodeMp3File, CreateAuditionPlayer};

} // namespace

extern "C" __attribute__((visibility("default"))) const TMediaModule *VwaMediaModule()
{
    return &kModule;
}
