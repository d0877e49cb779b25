/*
 * Keeps one process-wide list of paths, made at first use, and deletes the files on request.
 */
#include "common/TempFiles.h"

#include <QFile>

QStringList &TempFileList()
{
    static QStringList list;
    return list;
}

void AddTempFile(const QString &path)
{
    TempFileList().append(path);
}

void DeleteTempFiles()
{
    for (const QString &path : TempFileList())
        QFile::remove(path);
    TempFileList().clear();
}
