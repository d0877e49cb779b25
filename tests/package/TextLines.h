#pragma once

// Reading the text files a package is made of.

#include "support/TextFiles.h"

#include <gtest/gtest.h>
#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// The lines of a text that must end each line in CR LF, the last one too.
inline QStringList CrLfLines(const QByteArray &text)
{
    EXPECT_TRUE(text.endsWith("\r\n")) << text.right(20).toStdString();
    return SplitCrLf(text);
}
