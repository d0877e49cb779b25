#include "audio/RecorderDisplay.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
QString TwoDigits(qint64 value)
{
    // Pads but never shortens, so 100 minutes keep all three digits.
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}
} // namespace

QString FormatTime(qint64 ms)
{
    const qint64 seconds = ms / 1000;
    return TwoDigits(seconds / 60) + QLatin1Char(':') + TwoDigits(seconds % 60);
}

QString FormatSize(qint64 bytes)
{
    if (bytes == -1)
        return QStringLiteral("?");
    // Whole numbers as they are; megabytes with the decimal sign of the
    // language the program speaks.
    if (bytes >= 0 && bytes <= 9999)
        return QCoreApplication::translate("RecorderDisplay", "%1 bytes").arg(bytes);
    if (bytes >= 10000 && bytes <= 1048575)
        return QCoreApplication::translate("RecorderDisplay", "%1Kb", "kilobytes")
            .arg(bytes / 1024);
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return QCoreApplication::translate("RecorderDisplay", "%1Mb", "megabytes")
        .arg(locale.toString(double(bytes / 10485) / 100, 'g', 15));
}

int EstimateOutputSize(qint64 lengthMs, int bitRateKbps)
{
    // 65400 ms at 128 kbit/s count as 65 s: 65 * 128 * 125.25 = 1042080.
    const double size = std::trunc(double(lengthMs / 1000) * bitRateKbps * 125.25);
    // Many hours of sound at a high rate would not fit the 32-bit estimate.
    return int(
        std::clamp<double>(size, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
