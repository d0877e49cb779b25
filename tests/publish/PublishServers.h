#pragma once

// The publish tests' servers (tests/publish/servers.sh, started by the
// ctest fixture), a site on each of them, and packages to publish.

#include "publish/PublishSite.h"
#include "publish/RemoteFolder.h"
#include "support/AudioFiles.h"
#include "support/FolderSnapshot.h"
#include "support/RunProgram.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

struct TPublishServers {
    QString Dir;
    QHash<QString, QString> Values;
    bool Valid = false;

    QString Value(const char *name) const { return Values.value(QLatin1String(name)); }
    int Port(const char *name) const { return Value(name).toInt(); }
    QString User() const { return Value("USER"); }
    QString Www() const { return Value("WWW"); }
    QString Password() const
    {
        QFile file(Value("PASSWORD_FILE"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // The fingerprint ssh-keygen shows for a public key file.
    static QString FingerprintOf(const QString &publicKeyFile)
    {
        const TProgramRun run =
            RunTool(QStringLiteral("ssh-keygen"), {QStringLiteral("-lf"), publicKeyFile});
        return run.Out.section(QLatin1Char(' '), 1, 1);
    }
    QString HostFingerprint() const { return FingerprintOf(Value("HOST_KEY")); }
    // The pin of the servers' certificate, as openssl computes it.
    QString CertificatePin() const
    {
        QProcess shell;
        shell.start(QStringLiteral("sh"),
                    {QStringLiteral("-c"),
                     QStringLiteral("openssl x509 -in '%1' -pubkey -noout | openssl pkey -pubin "
                                    "-outform der | openssl dgst -sha256 -binary | base64")
                         .arg(Value("CERTIFICATE"))});
        shell.waitForFinished();
        return QStringLiteral("sha256//") +
               QString::fromLatin1(shell.readAllStandardOutput()).trimmed();
    }
    // Access to the site with the servers' password, their host key accepted.
    TRemoteAccess AccessTo(const TPublishSite &site) const
    {
        TRemoteAccess access;
        access.Site = site;
        access.Password = Password();
        access.AcceptedHostKey = HostFingerprint();
        return access;
    }
    // A remote folder of its own for a test, under the served folder.
    QString MakeFolder(const QString &name) const
    {
        const QString path = Www() + QLatin1Char('/') + name;
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        RunTool(QStringLiteral("chown"), {User() + QLatin1Char(':'), path});
        return path;
    }

    // A site on the server of `protocol` whose folder is `folder` (absolute
    // for SFTP and FTP, the WebDAV path otherwise) and whose web address is
    // nginx's (or Apache's over https for WebDAV) on the same folder.
    TPublishSite Site(TPublishProtocol protocol, const QString &name) const
    {
        TPublishSite site;
        site.Name = name;
        site.Protocol = protocol;
        site.Host = QStringLiteral("127.0.0.1");
        site.User = User();
        switch (protocol) {
        case TPublishProtocol::Sftp:
            site.Port = Port("SSH_PORT");
            site.RemoteFolder = Www() + QLatin1Char('/') + name;
            break;
        case TPublishProtocol::Ftp:
        case TPublishProtocol::Ftps:
            site.Port = Port("FTP_PORT");
            site.RemoteFolder = Www() + QLatin1Char('/') + name;
            break;
        case TPublishProtocol::WebDav:
            site.Port = Port("DAV_PORT");
            site.RemoteFolder = QStringLiteral("/dav/") + name;
            site.AcceptedCertificate = CertificatePin();
            break;
        }
        site.WebAddress =
            protocol == TPublishProtocol::WebDav
                ? QStringLiteral("https://127.0.0.1:%1/%2/").arg(Port("DAV_PORT")).arg(name)
                : QStringLiteral("http://127.0.0.1:%1/%2/").arg(Port("HTTP_PORT")).arg(name);
        if (protocol == TPublishProtocol::Ftps)
            site.AcceptedCertificate = CertificatePin();
        return site;
    }
};

inline QByteArray ReadFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the program with environment variables set (and, for an empty
// value, removed), without a terminal.
inline TProgramRun RunPublishProgram(const QStringList &args,
                                     const QList<std::pair<QString, QString>> &environment)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name :
         {"DISPLAY", "WAYLAND_DISPLAY", "VWA_PASSWORD", "DBUS_SESSION_BUS_ADDRESS"})
        env.remove(QString::fromLatin1(name));
    for (const auto &[name, value] : environment) {
        if (value.isEmpty())
            env.remove(name);
        else
            env.insert(name, value);
    }
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(ProgramPath(), args);
    TProgramRun run;
    if (!process.waitForFinished(180000))
        return run;
    run.Status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = QString::fromUtf8(process.readAllStandardOutput());
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

inline TPublishServers LoadPublishServers()
{
    TPublishServers servers;
    servers.Dir = qEnvironmentVariable("VWA_PUBLISH_SERVERS");
    QFile file(servers.Dir + QStringLiteral("/servers.env"));
    if (!file.open(QIODevice::ReadOnly))
        return servers;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            servers.Values.insert(line.left(equals), line.mid(equals + 1));
    }
    servers.Valid = !servers.User().isEmpty();
    return servers;
}

// A package made by the program: "<parent>/<name>" and its sample page.
inline bool MakePackage(const QString &parent, const QString &name, const QString &color,
                        const QStringList &more = {})
{
    const QString voice = parent + QStringLiteral("/voice.wav");
    if (!QFileInfo::exists(voice) && !WriteToneWav(voice, 22050, 1, 2.0))
        return false;
    const TProgramRun run =
        RunProgram(QStringList{QStringLiteral("make"), QStringLiteral("--voice"), voice,
                               QStringLiteral("--out"), parent, QStringLiteral("--name"), name,
                               QStringLiteral("--color"), color, QStringLiteral("--no-level"),
                               QStringLiteral("--no-trim"), QStringLiteral("--quiet")} +
                   more);
    return run.Status == 0;
}

namespace Detail
{

// The package folder's files (without the publish's own hidden ones, when
// asked) as "<name>/<file>", and the sample page beside it.
inline TFolderSnapshot PackageSnapshot(const QString &parent, const QString &name,
                                       bool withoutHidden)
{
    TFolderSnapshot all;
    for (const auto &[path, value] : SnapshotOf(parent + QLatin1Char('/') + name))
        if (!withoutHidden || path.rfind(".VantorWebAudio-", 0) != 0)
            all[name.toStdString() + "/" + path] = value;
    const std::string page =
        (QStringLiteral("VantorWebAudio-") + name + QStringLiteral(".html")).toStdString();
    const TFolderSnapshot beside = SnapshotOf(parent);
    if (beside.count(page))
        all[page] = beside.at(page);
    return all;
}

} // namespace Detail

// The package as a visitor's server holds it: the package folder's files
// and the sample page, without the publish's own (hidden) files.
inline TFolderSnapshot PublishedSnapshot(const QString &remoteFolder, const QString &name)
{
    return Detail::PackageSnapshot(remoteFolder, name, true);
}

// The package on the disk, in the same form.
inline TFolderSnapshot LocalSnapshot(const QString &parent, const QString &name)
{
    return Detail::PackageSnapshot(parent, name, false);
}
