#pragma once

// Reading back the text files the program writes.

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The file's bytes; empty when it cannot be read.
inline QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines of a text whose lines each end in CR LF, without their ends.
inline QStringList SplitCrLf(const QByteArray &text)
{
    QStringList lines = QString::fromUtf8(text).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

// A value the embed script of a package with the HTML5 player is made with
// ("folder", "width", "height", "first", "transcript"): what stands quoted
// after "NAME = ".
inline QString EmbedScriptValue(const QByteArray &script, const char *name)
{
    const QRegularExpression value(QStringLiteral("\\b%1 = '([^']*)'").arg(QLatin1String(name)));
    return value.match(QString::fromUtf8(script)).captured(1);
}

// The object code that embed script holds for a Flash runtime: its eight
// lines, unquoted (the movie named relative to the script's folder).
inline QStringList EmbedScriptObjectLines(const QByteArray &script)
{
    const QString text = QString::fromUtf8(script);
    const qsizetype start = text.indexOf(QLatin1String("var object = [\r\n"));
    const qsizetype end = text.indexOf(QLatin1String("\r\n];"), start);
    if (start < 0 || end < 0)
        return {};
    QStringList lines;
    for (QString line : text.mid(start + 16, end - start - 16).split(QLatin1String("\r\n"))) {
        if (line.endsWith(QLatin1Char(',')))
            line.chop(1);
        lines << line.mid(1, line.size() - 2);
    }
    return lines;
}
