#pragma once

// What a publish left on the server, beside the package: each file's path
// (relative to the site's folder), size and SHA-256. The next publish of the
// package sends only the files whose bytes differ from it. The same form,
// with a state, is the journal of a publish that puts files in place, so
// that one cut off half way is finished by the next.
//
//   VantorWebAudio publish manifest 1
//   <size> <sha256 in hex> <path>
//
// A manifest comes from the server, so it is read as outside input: at most
// kMaxManifestBytes, every line whole, every path one of the package's
// (the package folder's own files, or its sample page beside it).

#include <QByteArray>
#include <QList>
#include <QString>

inline constexpr qint64 kMaxManifestBytes = 64 * 1024;

struct TManifestEntry {
    QString Path;
    qint64 Size = 0;
    QByteArray Sha256; // 32 bytes
    friend bool operator==(const TManifestEntry &, const TManifestEntry &) = default;
};

struct TPublishManifest {
    // The journal's state: "sending" (files under temporary names) or
    // "placing" (all sent and checked, renames under way); empty for a
    // manifest.
    QString State;
    QList<TManifestEntry> Entries;

    const TManifestEntry *Find(const QString &path) const;
    QByteArray Text() const;
};

// Whether `path` is one a package publishes for the package folder
// `packageName`: "<packageName>/<file>" with a plain file name, or the
// sample page "VantorWebAudio-<packageName>.html".
bool IsPackagePath(const QString &path, const QString &packageName);

// Reads a manifest or journal; false when the text is not one (then
// `manifest` is empty). Lines naming other paths than the package's are
// refused with the whole text.
bool ParseManifest(const QByteArray &text, const QString &packageName, TPublishManifest &manifest);
