#pragma once

#include "audio/MP3Encoder.h"

#include <QList>

// Which sample rates go with which bit rate. The wizard's rate buttons and
// the encoder both follow these rules: lame quietly raises the bit rate when
// the rate cannot carry it (8 kbit/s at 48 kHz comes out at 32), so such
// pairs are never handed to it.

// The rates (kHz) offered at a bit rate: 11.025 and 22.05 below 256 kbit/s,
// 44.1 and 48 above 16 kbit/s.
QList<double> AllowedSampleRates(int kilobits);

// The rate chosen after a change of the bit rate: kept when still offered;
// otherwise 44.1 kHz at 256 kbit/s and 22.05 kHz at 8 or 16 kbit/s.
double SampleRateForBitRate(int kilobits, double chosenKHz);

// The choices the voice is encoded with: 256 kbit/s always goes out at
// 44.1 kHz, and 8 or 16 kbit/s never above 22.05 kHz.
TEncodingChoices WithForcedSampleRate(TEncodingChoices choices);
