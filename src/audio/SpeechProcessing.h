#pragma once

// What voice polish takes from WebRTC's audio processing (Debian
// libwebrtc-audio-processing, the library the desktop's sound server uses
// for its own voice clean-up): its voice activity detector, which tells
// speech from room noise, hum and breaths by their spectra rather than by
// their level, and its noise suppressor with its high-pass filter, which
// takes steady noise down by a bounded amount (it never gates to silence)
// and hum and rumble under 80 Hz out. Both work on 10 ms frames at 16, 32
// or 48 kHz; other rates are resampled (libsoxr) on the way in and out.

#include "audio/VoicePipeline.h"

#include <memory>
#include <vector>

// Speech in a voice, frame by frame: fed the voice's samples in order (one
// channel, any rate), it tells for each 10 ms of it whether it holds
// speech.
class TSpeechDetector
{
  public:
    explicit TSpeechDetector(quint32 rate);
    ~TSpeechDetector();
    TSpeechDetector(const TSpeechDetector &) = delete;
    TSpeechDetector &operator=(const TSpeechDetector &) = delete;

    void Add(const double *samples, qint64 count);
    // Ends the voice; then Speech() holds one decision for every 10 ms of
    // it (the last one for what is left).
    void Finish();
    const std::vector<bool> &Speech() const { return Decisions; }

  private:
    class TState;
    std::unique_ptr<TState> State;
    std::vector<bool> Decisions;
};

// `voice` cleaned by the noise suppressor (steady noise taken down by up to
// about 18 dB, the floor left steady) after the high-pass filter, channel
// by channel, in time with the voice and as long; the same samples at every
// rewind. `bandHz`, when given, is the highest frequency that matters (what
// the encoder keeps): the suppressor then works at the lowest of its rates
// that holds it.
std::unique_ptr<TPcmReader> DenoisedSamples(std::unique_ptr<TPcmReader> voice, double bandHz = 0);
