#pragma once

#include <QString>

// A caption as it shows: without the '&' that marks its access key ("&&"
// shows one '&').
inline QString WithoutAccessKey(const QString &caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}
