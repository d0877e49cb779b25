#pragma once

#include <QString>

// Colours are 32-bit values with red in the low byte, then green, then blue.
// On screen they are written "#RRGGBB" (the page form); setup.xml writes the
// same digits behind "0x".

// "#" and the red, green and blue bytes as two upper-case hexadecimal digits
// each; bits 24..31 are ignored.
QString ColorToHtml(qint32 color);

// The colour of a page-form text (case-insensitive), or -1 when the text is
// not exactly "#" followed by six hexadecimal digits.
qint32 HtmlToColor(const QString &text);

// Value of an upper-case hexadecimal digit ('0'..'9', 'A'..'F').
int HexDigitValue(QChar digit);
