/*
 * Writes and reads the line-based text that lists a package's published files, used both as
 * manifest and as journal. Text and ParseManifest must agree on the form: a header with an
 * optional state, then one line for each file. The reader checks every field before use and
 * refuses the whole text at the first bad line, with IsPackagePath deciding which paths may
 * appear.
 */
#include "publish/PublishManifest.h"

#include <QSet>

namespace
{

// Compared exactly when read, so changing it makes texts already on servers unreadable.
constexpr const char *kManifestHeader = "VantorWebAudio publish manifest 1";

// Accepts a single path component only: no separators, no "." or "..", no control characters. The
// last also keeps a line break from splitting a manifest line.
bool IsPlainName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.size() > 255)
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 ||
            c.unicode() == 0x7f)
            return false;
    return true;
}

} // namespace

// The pointer leads into Entries and is no longer valid once that list changes.
const TManifestEntry *TPublishManifest::Find(const QString &path) const
{
    for (const TManifestEntry &entry : Entries)
        if (entry.Path == path)
            return &entry;
    return nullptr;
}

QByteArray TPublishManifest::Text() const
{
    QByteArray text = kManifestHeader;
    if (!State.isEmpty())
        text += ' ' + State.toLatin1();
    text += '\n';
    // The path comes last because it may contain spaces, while size and hash cannot.
    for (const TManifestEntry &entry : Entries)
        text += QByteArray::number(entry.Size) + ' ' + entry.Sha256.toHex() + ' ' +
                entry.Path.toUtf8() + '\n';
    return text;
}

// For package "voice", "voice/setup.xml" passes, while "voice/sub/a.js", "voice/.htaccess" and
// "other/setup.xml" do not.
bool IsPackagePath(const QString &path, const QString &packageName)
{
    if (!IsPlainName(packageName))
        return false;
    if (path == QStringLiteral("VantorWebAudio-") + packageName + QStringLiteral(".html"))
        return true;
    const QString prefix = packageName + QLatin1Char('/');
    return path.startsWith(prefix) && IsPlainName(path.mid(prefix.size())) &&
           !path.mid(prefix.size()).startsWith(QLatin1Char('.'));
}

bool ParseManifest(const QByteArray &text, const QString &packageName, TPublishManifest &manifest)
{
    manifest = TPublishManifest();
    // A missing final line break shows that the last line was cut off.
    if (text.size() > kMaxManifestBytes || !text.endsWith('\n'))
        return false;
    const QList<QByteArray> lines = text.left(text.size() - 1).split('\n');
    const QByteArray header = lines.first();
    // Filled on the side and handed over only at the end, so a failure halfway leaves `manifest`
    // empty.
    TPublishManifest read;
    if (header == kManifestHeader) {
    } else if (header == QByteArray(kManifestHeader) + " sending") {
        read.State = QStringLiteral("sending");
    } else if (header == QByteArray(kManifestHeader) + " placing") {
        read.State = QStringLiteral("placing");
    } else {
        return false;
    }
    QSet<QString> seen;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        const qsizetype first = line.indexOf(' ');
        const qsizetype second = first < 0 ? -1 : line.indexOf(' ', first + 1);
        if (second < 0)
            return false;
        const QByteArray size = line.left(first);
        const QByteArray hash = line.mid(first + 1, second - first - 1);
        // Fifteen digits stay far below the limit of qint64, so the conversion cannot overflow; 64
        // hex digits give the 32 bytes of a SHA-256.
        if (size.isEmpty() || size.size() > 15 || hash.size() != 64)
            return false;
        for (const char c : size)
            if (c < '0' || c > '9')
                return false;
        // fromHex skips characters that are not hex digits, so they must be refused beforehand.
        for (const char c : hash)
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
                return false;
        TManifestEntry entry;
        entry.Size = size.toLongLong();
        entry.Sha256 = QByteArray::fromHex(hash);
        entry.Path = QString::fromUtf8(line.mid(second + 1));
        if (!IsPackagePath(entry.Path, packageName) || seen.contains(entry.Path))
            return false;
        seen.insert(entry.Path);
        read.Entries << entry;
    }
    manifest = read;
    return true;
}
