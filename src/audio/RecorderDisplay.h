#pragma once

#include <QString>

// The texts and the estimate that the recorder's display shows.

// "m:ss"-style time with at least two digits each: 0 -> "00:00",
// 65400 -> "01:05", 6000000 -> "100:00". Minutes have no upper limit.
QString FormatTime(qint64 ms);

// A byte count as the display shows it, in the program's language: "?" for
// -1, the bytes below 10000 ("8016 bytes"), whole kilobytes ("117Kb") below
// 1 MiB, else megabytes with up to two decimals in the language's number form
// ("1.9Mb"; "1,9 MB" in German).
QString FormatSize(qint64 bytes);

// Size in bytes of the MP3 that `lengthMs` of sound makes at `bitRateKbps`:
// whole seconds x bit rate x 125.25, truncated. Less than one whole second
// gives 0, which the wizard reads as "no sound to lose".
int EstimateOutputSize(qint64 lengthMs, int bitRateKbps);
