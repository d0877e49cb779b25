/*
 * Converts colours between 32-bit values and page text, checking the text before any digit is
 * read.
 */
#include "package/ColorText.h"

namespace
{

bool IsUpperHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

QString TwoHexDigits(int byte)
{
    return QStringLiteral("%1").arg(byte & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString ColorToHtml(qint32 color)
{
    return QLatin1Char('#') + TwoHexDigits(color) + TwoHexDigits(color >> 8) +
           TwoHexDigits(color >> 16);
}

// Expects a checked digit: 'A' is code 65 and gives 10, '7' is code 55 and gives 7.
int HexDigitValue(QChar digit)
{
    const int code = digit.unicode();
    return code > 64 ? code - 55 : code - 48;
}

qint32 HtmlToColor(const QString &text)
{
    const QString upper = text.toUpper();
    if (upper.size() != 7 || upper[0] != QLatin1Char('#'))
        return -1;
    // -1 can stand for bad text because valid colours are never negative.
    for (int i = 1; i < 7; ++i)
        if (!IsUpperHexDigit(upper[i]))
            return -1;
    auto byteAt = [&](int i) { return HexDigitValue(upper[i]) * 16 + HexDigitValue(upper[i + 1]); };
    // Red goes lowest: "#FF8000" gives 255 + 128 * 256 + 0 = 33023.
    return byteAt(1) + byteAt(3) * 256 + byteAt(5) * 65536;
}
