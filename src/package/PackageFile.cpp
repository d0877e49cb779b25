#include "package/PackageFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <filesystem>
#include <system_error>

namespace
{

QString WithSlashes(const QString &path)
{
    QString result = path;
    return result.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace

QString JoinPath(const QString &folder, const QString &name)
{
    const QString base = WithSlashes(folder);
    if (base.endsWith(QLatin1Char('/')))
        return base + name;
    return base + QLatin1Char('/') + name;
}

QString FolderOf(const QString &path)
{
    const QString slashed = WithSlashes(path);
    return slashed.left(slashed.lastIndexOf(QLatin1Char('/')) + 1);
}

void WriteFileReplacing(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EFCreateError(
            QStringLiteral("Cannot create file \"%1\": %2").arg(path, file.errorString()));
}

void CreateFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        throw EFCreateError(QStringLiteral("Cannot create folder \"%1\"").arg(path));
}

void CopyFileReplacing(const QString &source, const QString &destination)
{
    std::error_code error;
    std::filesystem::copy_file(QFile::encodeName(source).toStdString(),
                               QFile::encodeName(destination).toStdString(),
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error)
        throw EFCreateError(
            QStringLiteral("Cannot copy \"%1\" to \"%2\": %3")
                .arg(source, destination, QString::fromLocal8Bit(error.message().c_str())));
}
