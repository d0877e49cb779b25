/*
 * Ties bit rates to the sample rates they may be used with, and replaces a chosen rate that does
 * not fit.
 */
#include "flow/EncodingRules.h"

QList<double> AllowedSampleRates(int kilobits)
{
    QList<double> rates;
    if (kilobits < 256)
        rates << 11.025 << 22.05;
    if (kilobits > 16)
        rates << 44.1 << 48.0;
    return rates;
}

double SampleRateForBitRate(int kilobits, double chosenKHz)
{
    if (AllowedSampleRates(kilobits).contains(chosenKHz))
        return chosenKHz;
    return kilobits >= 256 ? 44.1 : 22.05;
}

TEncodingChoices WithForcedSampleRate(TEncodingChoices choices)
{
    // SampleRateForBitRate would keep 48 kHz at 256 kbit/s, so that case is settled first.
    choices.SampleRateKHz = choices.Kilobits >= 256
                                ? 44.1
                                : SampleRateForBitRate(choices.Kilobits, choices.SampleRateKHz);
    return choices;
}
