#pragma once

// The encoded voice measured while the encoder writes it: a thread of its own
// follows the MP3 file as it grows, decodes each frame as it appears
// (libmpg123) and measures it (libebur128's loudness and true peak, and the
// level of MeasureLevel), so that the measures of a minute of voice are ready
// a few milliseconds after the encoder ends instead of a decoding and a
// measuring later.
//
// The encoder writes its first frame (the header frame that carries the
// stream's length and gapless information) as a placeholder and fills it in
// at the end: that frame is read as audio (it decodes to silence, placeholder
// or not), so what is measured does not depend on when it was read. The
// encoder's delay and padding are not trimmed either: they are silence before
// and after the voice, which the loudness's gates leave out, and the length
// comes out a frame or two longer than the gapless decoding's.

#include "audio/VoicePipeline.h"
#include "audio/VoicePolish.h"

#include <QString>
#include <memory>

class TEncodedVoiceFollower
{
  public:
    // Starts following `path`, which the encoder is about to write (it may
    // not exist yet).
    explicit TEncodedVoiceFollower(const QString &path);
    // Stops following when Finish was not called (the encoding failed).
    ~TEncodedVoiceFollower();
    TEncodedVoiceFollower(const TEncodedVoiceFollower &) = delete;
    TEncodedVoiceFollower &operator=(const TEncodedVoiceFollower &) = delete;

    // The encoder has finished writing: reads the rest of the file and gives
    // the loudness and true peak of all of it, and its level in `level` when
    // asked. What the follower could not take as it came (another format in
    // the middle, a decoder error) is measured from the whole file now, as
    // MeasureMp3Loudness does, which throws EVwaError when the file cannot
    // be read or decoded.
    TLoudness Finish(TVoiceLevel *level = nullptr);

  private:
    class TFollowing;
    QString Path;
    std::unique_ptr<TFollowing> Following;
};
