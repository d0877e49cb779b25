/*
 * Finds, reads, times and matches the built-in loops as Qt resources. Each access builds the path
 * from the loop's number, opens it through one helper that throws on failure, and reads afresh, as
 * nothing is cached.
 */
#include "audio/LoopCatalogue.h"

#include "audio/MP3Probe.h"

#include <QCoreApplication>
#include <QFile>

namespace
{

QString Numbered(const char *prefix, int number)
{
    return QStringLiteral(":/%1%2").arg(QLatin1String(prefix)).arg(number);
}

void OpenResource(QFile &resource)
{
    // The message drops the leading ":/", so a missing ":/SOUND3" is reported as "SOUND3".
    if (!resource.open(QIODevice::ReadOnly))
        throw EResNotFound(QCoreApplication::translate("LoopCatalogue", "Resource %1 not found")
                               .arg(resource.fileName().mid(2)));
}

} // namespace

QString LoopSoundResource(int number)
{
    return Numbered("SOUND", number);
}

QString LoopNameResource(int number)
{
    return Numbered("NAME", number);
}

QString ReadLoopTitle(int number)
{
    QFile resource(LoopNameResource(number));
    OpenResource(resource);
    // The bytes are taken whole: a trailing line break in the resource would stay in the title.
    return QString::fromLatin1(resource.readAll());
}

QByteArray ReadLoopSound(int number)
{
    QFile resource(LoopSoundResource(number));
    OpenResource(resource);
    return resource.readAll();
}

int BuiltInLoopIndexOf(const QByteArray &bytes)
{
    // A resource that cannot be opened throws, even if a later loop would match.
    for (int number = 1; number <= kBuiltInLoopCount; ++number) {
        QFile resource(LoopSoundResource(number));
        OpenResource(resource);
        // Most differ in size, and are not read at all.
        if (resource.size() == bytes.size() && resource.readAll() == bytes)
            return number - 1;
    }
    return -1;
}

QString LoopTimeText(int number)
{
    QFile resource(LoopSoundResource(number));
    OpenResource(resource);
    TMP3FrameInfo info;
    return LoopTimeTextOf(ProbeMP3Stream(resource, info));
}

QString LoopTimeTextOf(qint64 milliseconds)
{
    // Integer division drops the remainder: 59999 ms gives 59.
    return QCoreApplication::translate("LoopCatalogue", "%1 seconds").arg(milliseconds / 1000);
}
