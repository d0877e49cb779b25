#pragma once

#include "common/VwaError.h"

#include <QByteArray>
#include <QString>

// A package file that could not be created or copied; the message names the
// file and the reason.
VWA_DECLARE_ERROR(EFCreateError);

// Joins a folder and a name with exactly one separator. Folder texts may use
// either separator (a path typed the way another system writes it).
QString JoinPath(const QString &folder, const QString &name);

// The folder part of a path, ending in '/'.
QString FolderOf(const QString &path);

// Writes the bytes to the file, replacing an existing one. The new content
// takes the old file's place only once it is complete, so a failed write
// leaves the old file as it was.
void WriteFileReplacing(const QString &path, const QByteArray &bytes);

// Creates the folder and any missing parents.
void CreateFolder(const QString &path);

// Copies a file over an existing one of the same name.
void CopyFileReplacing(const QString &source, const QString &destination);

// Checks, without writing anything, that `path` could be created: as a
// folder (with any missing parents) or as a file written in its place. Every
// folder on the way must be one, the first missing one's parent (or, when
// nothing is missing, the folder written into) must be writable, and every
// new name must fit that file system. Throws EFCreateError naming `path` and
// the system's reason: "File name too long", "Permission denied", "Not a
// directory", "File exists" (a file where the folder would be).
void CheckCreatable(const QString &path, bool folder);
