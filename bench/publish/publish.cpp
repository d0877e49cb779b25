// Publishing a new package of a 60 s voice to the local SFTP and FTP
// servers (tests/publish/servers.sh, started and stopped here; as root),
// beside `curl -T` of the same files to an empty folder in the same run
// (target: at most 1.2x), and what a publish sends when only the colour
// changed (target: setup.xml and the manifest).
//
//   bench_publish [RUNS]     (default 7; the medians are compared)
//
// The publish is timed in process (TPublisher: the lock, the manifest, the
// uploads under temporary names, their size checks, the renames) and as
// `VantorWebAudio publish` with its look at the live player.

#include "publish/PublishServers.h"
#include "publish/Publisher.h"
#include "publish/RemoteFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

// Takes the list by value, so sorting leaves the caller's order alone. Seven runs give index 3,
// the middle one; an even count gives the upper of the two middle values (four runs: index 2), not
// their mean. An empty list gives 0.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The path is joined from string literals at compile time, so the build has to define
// VWA_SOURCE_DIR as a quoted string.
QString Script()
{
    return QStringLiteral(VWA_SOURCE_DIR "/tests/publish/servers.sh");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A RUNS that is not a number reads as 0 and is raised to 1, so every median has at least one
    // sample.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    // Declared before the stop object below, and so destroyed after it: the servers are stopped
    // while their folder still exists, and only then is the folder removed.
    QTemporaryDir work;
    // The servers' user must reach its folders in here.
    QFile::setPermissions(work.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                           QFile::ExeOther);
    const QString serversDir = work.filePath(QStringLiteral("servers"));
    const TProgramRun started =
        RunTool(QStringLiteral("bash"), {Script(), QStringLiteral("start"), serversDir});
    if (started.Status != 0) {
        std::fprintf(stderr, "bench_publish: the servers did not start (run as root): %s\n",
                     qPrintable(started.Err));
        return 1;
    }
    // The servers stop whatever way this ends.
    struct TStop {
        QString Dir;
        // Runs on every return from main after this point. The object is created only once the
        // start has succeeded, so a failed start is not followed by a stop.
        ~TStop()
        {
            const TProgramRun stopped =
                RunTool(QStringLiteral("bash"), {Script(), QStringLiteral("stop"), Dir});
            if (stopped.Status != 0)
                std::fprintf(stderr, "bench_publish: the servers did not stop: %s\n",
                             qPrintable(stopped.Err));
        }
    } stop{serversDir};
    qputenv("VWA_PUBLISH_SERVERS", serversDir.toUtf8());
    const TPublishServers servers = LoadPublishServers();
    // With HOME in the temporary folder, curl looks for .ssh/known_hosts there and finds the one
    // written below, leaving the real user's file out of the run.
    qputenv("HOME", work.path().toUtf8());

    // A new package of a 60 s voice, at the wizard's encoding.
    const QString local = work.filePath(QStringLiteral("local"));
    QDir().mkpath(local);
    // The package is made only if the WAV was written. At 22050 Hz, 60 s come to 1,323,000
    // samples.
    if (!WriteToneWav(local + QStringLiteral("/voice.wav"), 22050, 1, 60.0) ||
        !MakePackage(local, QStringLiteral("Promo"), QStringLiteral("#C7DDF2"),
                     {QStringLiteral("--loop"), QStringLiteral("3")})) {
        std::fprintf(stderr, "bench_publish: the package could not be made\n");
        return 1;
    }
    const QString package = local + QStringLiteral("/Promo");
    // The list serves the byte total and curl's arguments; the publishes are given the package
    // folder instead.
    const QList<TPublishFile> files = PackageFilesToPublish(package);
    qint64 bytes = 0;
    for (const TPublishFile &file : files)
        bytes += file.Size;
    std::printf("package: %lld files, %lld bytes\n", qlonglong(files.size()), qlonglong(bytes));

    // curl reads the password from a netrc file (not its command line) and
    // the host key from known_hosts, as the publish does.
    const QString netrc = work.filePath(QStringLiteral("netrc"));
    {
        QFile file(netrc);
        file.open(QIODevice::WriteOnly);
        // The mode is narrowed before the password is written, because the work folder was opened
        // to other users above. Leaving the block closes the file, so the text is on disk before
        // curl reads it.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        file.write(QStringLiteral("machine 127.0.0.1 login %1 password %2\n")
                       .arg(servers.User(), servers.Password())
                       .toUtf8());
    }
    QDir().mkpath(work.filePath(QStringLiteral(".ssh")));
    {
        QFile hostKey(servers.Value("HOST_KEY"));
        hostKey.open(QIODevice::ReadOnly);
        QFile known(work.filePath(QStringLiteral(".ssh/known_hosts")));
        known.open(QIODevice::WriteOnly);
        // A host on a port of its own is listed as [address]:port. Of the key file's fields only
        // the first two, key type and key, are kept; a trailing comment is dropped.
        known.write(QStringLiteral("[127.0.0.1]:%1 ").arg(servers.Port("SSH_PORT")).toUtf8() +
                    hostKey.readAll().split(' ').mid(0, 2).join(' ') + "\n");
    }

    // A failed curl or verb run sets this to 1 but does not end the bench: the other runs and the
    // report still follow, and the program exits with it.
    int status = 0;
    // The three ways take turns within each run, so a slow spell of the machine tends to fall on
    // all of them rather than on one.
    for (const TPublishProtocol protocol : {TPublishProtocol::Sftp, TPublishProtocol::Ftp}) {
        std::vector<double> curlTimes, publishTimes, verbTimes;
        for (int run = 0; run < runs; ++run) {
            // curl -T: the package folder's files and the page, into empty folders.
            const QString curlFolder = servers.MakeFolder(QStringLiteral("curl-%1").arg(run));
            // curl is not told to create folders, so Promo has to exist beforehand. It is made
            // here by root, hence the chown that lets the servers' user write into it. None of
            // this is timed.
            QDir().mkpath(curlFolder + QStringLiteral("/Promo"));
            RunTool(QStringLiteral("chown"),
                    {servers.User() + QLatin1Char(':'), curlFolder + QStringLiteral("/Promo")});
            const TPublishSite curlSite =
                servers.Site(protocol, QStringLiteral("curl-%1").arg(run));
            // An FTP URL's path starts at the login folder, so the leading slash is sent as %2F to
            // make it absolute: /a/b becomes %2Fa/b/. That piece is added outside the arg()
            // string, where %2 would be taken for a place marker. The final slash makes curl
            // append each file's own name.
            const QString base =
                protocol == TPublishProtocol::Sftp
                    ? QStringLiteral("sftp://127.0.0.1:%1%2/")
                          .arg(curlSite.EffectivePort())
                          .arg(curlSite.RemoteFolder)
                    : QStringLiteral("ftp://127.0.0.1:%1/").arg(curlSite.EffectivePort()) +
                          QStringLiteral("%2F") + curlSite.RemoteFolder.mid(1) + QLatin1Char('/');
            QStringList packageFiles, pageFiles;
            // A remote path with a slash, such as Promo/setup.xml, belongs in the package folder;
            // one without is the page beside it.
            for (const TPublishFile &file : files)
                (file.RemotePath.contains(QLatin1Char('/')) ? packageFiles : pageFiles)
                    << file.LocalPath;
            // Each -T pairs with the URL after it. The braces make curl upload the listed files in
            // one process, which can reuse its connection. The page is passed without braces,
            // which relies on there being just one such file.
            const QStringList curlArgs = {QStringLiteral("-s"),
                                          QStringLiteral("-S"),
                                          QStringLiteral("--netrc-file"),
                                          netrc,
                                          QStringLiteral("-T"),
                                          QLatin1Char('{') + packageFiles.join(QLatin1Char(',')) +
                                              QLatin1Char('}'),
                                          base + QStringLiteral("Promo/"),
                                          QStringLiteral("-T"),
                                          pageFiles.join(QLatin1Char(',')),
                                          base};
            QElapsedTimer clock;
            clock.start();
            const TProgramRun curl = RunTool(QStringLiteral("curl"), curlArgs);
            curlTimes.push_back(clock.nsecsElapsed() / 1e6);
            if (curl.Status != 0) {
                std::fprintf(stderr, "bench_publish: curl failed: %s\n", qPrintable(curl.Err));
                status = 1;
            }

            // The publish in process, into an empty folder.
            const QString name = QStringLiteral("publish-%1").arg(run);
            servers.MakeFolder(name);
            TRemoteAccess access;
            access.Site = servers.Site(protocol, name);
            access.Password = servers.Password();
            clock.restart();
            {
                // The inner block ends before the clock is read, so setting up and destroying the
                // remote folder are timed too, as curl's whole process is.
                TRemoteFolder remote(access);
                TPublisher(remote, package).Publish();
            }
            publishTimes.push_back(clock.nsecsElapsed() / 1e6);

            // The verb, with its look at the live player.
            const QString verbName = QStringLiteral("verb-%1").arg(run);
            servers.MakeFolder(verbName);
            const TPublishSite verbSite = servers.Site(protocol, verbName);
            clock.restart();
            // The password goes through the environment, not the command line. The FTP address
            // needs the same %2F form as curl's.
            const TProgramRun verb = RunPublishProgram(
                {QStringLiteral("publish"), package, QStringLiteral("--to"),
                 verbSite.Protocol == TPublishProtocol::Ftp
                     ? QStringLiteral("ftp://%1@127.0.0.1:%2/")
                               .arg(servers.User())
                               .arg(verbSite.EffectivePort()) +
                           QStringLiteral("%2F") + verbSite.RemoteFolder.mid(1)
                     : QStringLiteral("sftp://%1@127.0.0.1:%2%3")
                           .arg(servers.User())
                           .arg(verbSite.EffectivePort())
                           .arg(verbSite.RemoteFolder),
                 QStringLiteral("--web-address"), verbSite.WebAddress, QStringLiteral("--quiet")},
                {{QStringLiteral("HOME"), work.path()},
                 {QStringLiteral("VWA_PASSWORD"), servers.Password()}});
            verbTimes.push_back(clock.nsecsElapsed() / 1e6);
            if (verb.Status != 0) {
                std::fprintf(stderr, "bench_publish: publish failed: %s\n", qPrintable(verb.Err));
                status = 1;
            }
        }
        // The ratios divide medians, not single runs: curl at 50 ms and publish at 55 ms print
        // 1.10x.
        const double curl = Median(curlTimes), publish = Median(publishTimes),
                     verb = Median(verbTimes);
        std::printf("%s, a new package, median of %d: curl -T %.1f ms; publish %.1f ms (%.2fx, "
                    "target 1.2x); VantorWebAudio publish with the live check %.1f ms (%.2fx)\n",
                    qPrintable(ProtocolName(protocol)), runs, curl, publish, publish / curl, verb,
                    verb / curl);
    }

    // Only the colour changed: what goes up again.
    {
        const QString name = QStringLiteral("colour");
        servers.MakeFolder(name);
        TRemoteAccess access;
        access.Site = servers.Site(TPublishProtocol::Sftp, name);
        access.Password = servers.Password();
        // Done before the first publish, so that between the two publishes only the colour
        // differs.
        GivePackageWebAddress(package, access.Site.WebAddress);
        {
            TRemoteFolder remote(access);
            TPublisher(remote, package).Publish();
        }
        RunProgram({QStringLiteral("make"), QStringLiteral("--from"), package,
                    QStringLiteral("--color"), QStringLiteral("#FF0000"),
                    QStringLiteral("--quiet")});
        // A new remote folder object, so nothing held by the first one carries over into the
        // second publish.
        TRemoteFolder remote(access);
        const TPublishReport report = TPublisher(remote, package).Publish();
        // The manifest's size is read from the server's folder on disk and printed apart from
        // BytesSent.
        const qint64 manifest = QFileInfo(servers.Www() + QLatin1Char('/') + name +
                                          QStringLiteral("/Promo/.VantorWebAudio-manifest"))
                                    .size();
        std::printf("the colour changed: sent %s (%lld bytes) and the manifest (%lld bytes), of "
                    "%lld bytes in all (target: setup.xml and the manifest)\n",
                    qPrintable(report.Sent.join(QStringLiteral(", "))), qlonglong(report.BytesSent),
                    qlonglong(manifest), qlonglong(bytes));
    }
    return status;
}
