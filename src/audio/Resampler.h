#pragma once

// A voice brought to the form the encoder writes before the encoder gets it:
// its channels mixed to one for a mono encoding (the mean of the two, as the
// encoder mixes them) and its rate changed to the encoding's by libsoxr, a
// well-kept resampler, at its high quality. The encoder then has no
// resampling of its own to do (a third of its work on a 48 kHz voice), and
// what polish measures and limits is the voice at the rate it is encoded at.

#include "audio/VoicePipeline.h"

#include <memory>

// `voice` at `rate` with `channels` channels (1, or the voice's own). The
// same as `voice` when nothing changes. Throws EVwaError when the resampler
// cannot be made for these rates.
std::unique_ptr<TPcmReader> InEncoderForm(std::unique_ptr<TPcmReader> voice, quint32 rate,
                                          int channels);
