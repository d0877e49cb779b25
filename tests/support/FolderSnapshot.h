#pragma once

// Everything a folder holds, to see that a failed write changed nothing:
// each file and folder below it by its path, with a file's size and a hash
// of its bytes (short enough to read in a test's failure message).

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <vector>

using TFolderSnapshot = std::map<std::string, std::string>;

inline TFolderSnapshot SnapshotOf(const QString &root)
{
    TFolderSnapshot all;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const std::string name = QDir(root).relativeFilePath(path).toStdString();
        if (info.isDir() && !info.isSymLink()) {
            all[name] = "folder";
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            all[name] = "unreadable";
            continue;
        }
        const QByteArray bytes = file.readAll();
        all[name] = std::to_string(bytes.size()) + " bytes, " +
                    QCryptographicHash::hash(bytes, QCryptographicHash::Sha1)
                        .toHex()
                        .left(12)
                        .toStdString();
    }
    return all;
}

// The names in a snapshot that start with `prefix` (the program's own
// staging folders and lock, say).
inline std::vector<std::string> NamesStartingWith(const TFolderSnapshot &snapshot,
                                                  const std::string &prefix)
{
    std::vector<std::string> names;
    for (const auto &entry : snapshot)
        if (entry.first.rfind(prefix, 0) == 0 ||
            entry.first.find("/" + prefix) != std::string::npos)
            names.push_back(entry.first);
    return names;
}

// Which file each path below a folder is (its inode and modification time):
// a file written again, even with the same bytes, is another file.
inline TFolderSnapshot IdentitiesOf(const QString &root)
{
    TFolderSnapshot all;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {
        };
        if (stat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        all[QDir(root).relativeFilePath(path).toStdString()] =
            "inode " + std::to_string(st.st_ino) + ", changed " +
            std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
    }
    return all;
}

// The paths whose entries differ between two snapshots, or are in one only.
inline std::vector<std::string> Differences(const TFolderSnapshot &a, const TFolderSnapshot &b)
{
    std::vector<std::string> names;
    for (const auto &[name, value] : a)
        if (!b.count(name) || b.at(name) != value)
            names.push_back(name);
    for (const auto &entry : b)
        if (!a.count(entry.first))
            names.push_back(entry.first);
    return names;
}
