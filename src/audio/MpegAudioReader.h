#pragma once

// MPEG audio (MP3, and MPEG-1/2/2.5 Layers I and II) decoded to samples by
// libmpg123, a well-kept decoder that resynchronises after damage and junk,
// skips tags, and honours the encoder's delay and padding, so a decoded MP3
// is as long as the sound it was made from.

#include "audio/VoicePipeline.h"
#include "common/VwaError.h"

#include <QtGlobal>
#include <memory>

class QIODevice;

// MPEG audio that cannot be decoded; the message says why, in words that
// follow "could not be decoded: ".
VWA_DECLARE_ERROR(EMpegAudio);

struct mpg123_handle_struct;

// A new libmpg123 decoder (the library made ready once) that says nothing on
// stderr, takes `flags` (MPG123_ADD_FLAGS) too, and decodes every rate and
// channel count it knows to 32-bit floats. Throws EMpegAudio.
mpg123_handle_struct *NewFloatDecoder(long flags = 0);

// Opens the MPEG audio in `device` (open for reading, seekable) from
// `firstFrame` on: what lies before it (tags, junk) is never seen by the
// decoder. The samples keep the first frame's rate and channels; frames of
// another rate or channel count later in the stream are converted to them.
// Throws EMpegAudio when no frame can be decoded.
std::unique_ptr<TPcmReader> OpenMpegSamples(std::unique_ptr<QIODevice> device,
                                            qint64 firstFrame = 0);
