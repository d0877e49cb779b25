// Every way a publish can fail leaves the player published before it whole
// on the server, byte for byte, and still served: a wrong password, a
// read-only folder, Cancel, the connection cut half way, a full disk, and a
// publish cut off while it put its files in place (finished by the next).

#include "PublishServers.h"
#include "publish/LiveCheck.h"
#include "publish/Publisher.h"
#include "publish/RemoteFolder.h"

#include <QCoreApplication>
#include <QStorageInfo>
#include <gtest/gtest.h>

namespace
{

QString ServersScript()
{
    return QStringLiteral(VWA_SOURCE_DIR "/tests/publish/servers.sh");
}

class PublishFailureTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Servers = LoadPublishServers();
        ASSERT_TRUE(Servers.Valid) << "the publish servers are not running";
        ASSERT_TRUE(Home.isValid() && Local.isValid() && Earlier.isValid());
        qputenv("HOME", Home.path().toUtf8());
    }

    TRemoteAccess Access(const TPublishSite &site) const { return Servers.AccessTo(site); }

    // Publishes a first player, keeps a copy of it, and makes the next one
    // (another colour and a longer voice: most files change).
    void PublishEarlier(const TPublishSite &site, const QString &remoteFolder)
    {
        RemoteFolder = remoteFolder;
        QDir(Local.path()).removeRecursively();
        QDir().mkpath(Local.path());
        ASSERT_TRUE(MakePackage(Local.path(), QStringLiteral("Promo"), QStringLiteral("#C7DDF2")));
        TRemoteFolder remote(Access(site));
        TPublisher(remote, Local.filePath(QStringLiteral("Promo"))).Publish();
        QDir(Earlier.path()).removeRecursively();
        ASSERT_EQ(
            RunTool(QStringLiteral("cp"), {QStringLiteral("-a"), Local.path(), Earlier.path()})
                .Status,
            0);
        ASSERT_EQ(PublishedSnapshot(RemoteFolder, QStringLiteral("Promo")),
                  LocalSnapshot(Earlier.path(), QStringLiteral("Promo")));
        const QString longer = Local.filePath(QStringLiteral("longer.wav"));
        ASSERT_TRUE(WriteToneWav(longer, 22050, 1, 12.0));
        ASSERT_EQ(RunProgram({QStringLiteral("make"), QStringLiteral("--from"),
                              Local.filePath(QStringLiteral("Promo")), QStringLiteral("--voice"),
                              longer, QStringLiteral("--color"), QStringLiteral("#FF8000"),
                              QStringLiteral("--no-level"), QStringLiteral("--no-trim"),
                              QStringLiteral("--quiet")})
                      .Status,
                  0);
    }

    // The earlier player is on the server as it was, and visitors get it.
    // Unless the server went away, what the failed publish sent is gone.
    void ExpectEarlierWhole(const TPublishSite &site, bool served = true, bool reachable = true)
    {
        EXPECT_EQ(PublishedSnapshot(RemoteFolder, QStringLiteral("Promo")),
                  LocalSnapshot(Earlier.path(), QStringLiteral("Promo")));
        for (const auto &entry : SnapshotOf(RemoteFolder + QStringLiteral("/Promo")))
            EXPECT_TRUE(!reachable ||
                        entry.first.find(".VantorWebAudio-upload-") == std::string::npos)
                << entry.first;
        if (!served)
            return;
        const TLiveReport live =
            CheckLivePlayer(Earlier.filePath(QStringLiteral("Promo")),
                            PackageAddressOn(site, QStringLiteral("Promo")), site);
        for (const TLiveFinding &finding : live.Findings)
            EXPECT_NE(finding.Level, TLiveFinding::Fault) << finding.Text.toStdString();
    }

    // The new player is on the server, and nothing of the publish's own
    // is left but its manifest.
    void ExpectNewWholeAndTidy()
    {
        EXPECT_EQ(PublishedSnapshot(RemoteFolder, QStringLiteral("Promo")),
                  LocalSnapshot(Local.path(), QStringLiteral("Promo")));
        for (const auto &entry : SnapshotOf(RemoteFolder + QStringLiteral("/Promo")))
            EXPECT_TRUE(entry.first == ".VantorWebAudio-manifest" ||
                        entry.first.find(".VantorWebAudio-") == std::string::npos)
                << entry.first;
    }

    // A second server of that kind ("sshd" or "vsftpd"), for a test that
    // stops it; its port.
    int StartPrivate(const QString &kind)
    {
        PrivateName = QStringLiteral("%1-%2").arg(kind).arg(QCoreApplication::applicationPid());
        const TProgramRun run =
            RunTool(QStringLiteral("bash"),
                    {ServersScript(), QStringLiteral("start-") + kind, Servers.Dir, PrivateName});
        EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
        QFile port(Servers.Dir + QLatin1Char('/') + PrivateName + QStringLiteral(".port"));
        return port.open(QIODevice::ReadOnly) ? port.readAll().trimmed().toInt() : 0;
    }
    int StartPrivateFor(TPublishProtocol protocol)
    {
        return StartPrivate(protocol == TPublishProtocol::Sftp ? QStringLiteral("sshd")
                                                               : QStringLiteral("vsftpd"));
    }
    void StopPrivate()
    {
        RunTool(QStringLiteral("bash"),
                {ServersScript(), QStringLiteral("stop-one"), Servers.Dir, PrivateName});
    }
    void TearDown() override
    {
        if (!PrivateName.isEmpty())
            StopPrivate();
    }

    TPublishServers Servers;
    QTemporaryDir Home;
    QTemporaryDir Local;
    QTemporaryDir Earlier;
    QString RemoteFolder;
    QString PrivateName;
};

} // namespace

TEST_F(PublishFailureTest, WrongPasswordReadOnlyFolderAndCancel)
{
    struct TCase {
        const char *What;
        TPublishProtocol Protocol;
        ERemoteError::TKind Kind;
    };
    const TCase cases[] = {
        {"password", TPublishProtocol::Sftp, ERemoteError::Login},
        {"password", TPublishProtocol::Ftp, ERemoteError::Login},
        {"password", TPublishProtocol::WebDav, ERemoteError::Login},
        {"read-only", TPublishProtocol::Sftp, ERemoteError::NotWritable},
        {"read-only", TPublishProtocol::Ftps, ERemoteError::NotWritable},
        {"read-only", TPublishProtocol::WebDav, ERemoteError::NotWritable},
        {"cancel", TPublishProtocol::Sftp, ERemoteError::Cancelled},
        {"cancel", TPublishProtocol::Ftp, ERemoteError::Cancelled},
        {"cancel", TPublishProtocol::WebDav, ERemoteError::Cancelled},
    };
    for (const TCase &c : cases) {
        const std::string trace =
            std::string(c.What) + " " + ProtocolName(c.Protocol).toStdString();
        SCOPED_TRACE(trace);
        const QString name =
            QStringLiteral("fail-%1-%2").arg(QLatin1String(c.What)).arg(ProtocolScheme(c.Protocol));
        const TPublishSite site = Servers.Site(c.Protocol, name);
        PublishEarlier(site, Servers.MakeFolder(name));
        TRemoteAccess access = Access(site);
        const QString what = QLatin1String(c.What);
        if (what == QLatin1String("password"))
            access.Password = QStringLiteral("not the password");
        if (what == QLatin1String("read-only")) {
            ASSERT_EQ(RunTool(QStringLiteral("chmod"),
                              {QStringLiteral("555"), RemoteFolder + QStringLiteral("/Promo")})
                          .Status,
                      0);
        }
        TRemoteFolder remote(access);
        TPublisher publisher(remote, Local.filePath(QStringLiteral("Promo")));
        bool cancel = false;
        int sendingSeen = 0;
        if (what == QLatin1String("cancel")) {
            publisher.OnProgress = [&](const TPublishProgress &progress) {
                if (progress.Stage == TPublishProgress::Sending && progress.BytesSent > 0)
                    cancel = ++sendingSeen >= 1;
            };
            publisher.Cancelled = [&] { return cancel; };
        }
        try {
            publisher.Publish();
            ADD_FAILURE() << "the publish went through";
        } catch (const ERemoteError &e) {
            EXPECT_EQ(e.Kind(), c.Kind) << e.what();
        }
        RunTool(QStringLiteral("chmod"),
                {QStringLiteral("755"), RemoteFolder + QStringLiteral("/Promo")});
        ExpectEarlierWhole(site);
        // What this publish left of its own is gone, or taken over by the
        // next one, which then goes through.
        if (what != QLatin1String("password")) {
            TRemoteFolder again(Access(site));
            TPublisher(again, Local.filePath(QStringLiteral("Promo"))).Publish();
            EXPECT_EQ(PublishedSnapshot(RemoteFolder, QStringLiteral("Promo")),
                      LocalSnapshot(Local.path(), QStringLiteral("Promo")));
        }
    }
}

TEST_F(PublishFailureTest, ConnectionCutHalfWay)
{
    for (const TPublishProtocol protocol : {TPublishProtocol::Sftp, TPublishProtocol::Ftp}) {
        SCOPED_TRACE(ProtocolName(protocol).toStdString());
        const QString name = QStringLiteral("cut-%1").arg(ProtocolScheme(protocol));
        TPublishSite site = Servers.Site(protocol, name);
        site.Port = StartPrivateFor(protocol);
        ASSERT_GT(site.Port, 0);
        PublishEarlier(site, Servers.MakeFolder(name));

        // The server goes away while the voice is sent (its process killed).
        TRemoteFolder remote(Access(site));
        TPublisher publisher(remote, Local.filePath(QStringLiteral("Promo")));
        bool killed = false;
        publisher.OnProgress = [&](const TPublishProgress &progress) {
            if (!killed && progress.Stage == TPublishProgress::Sending && progress.BytesSent > 0) {
                killed = true;
                StopPrivate();
            }
        };
        try {
            publisher.Publish();
            ADD_FAILURE() << "the publish went through";
        } catch (const ERemoteError &e) {
            EXPECT_EQ(e.Kind(), ERemoteError::ConnectionLost) << e.what();
        }
        EXPECT_TRUE(killed);
        PrivateName.clear();
        ExpectEarlierWhole(site, true, false);

        // With the server back (another port), the next publish takes over
        // the lock the cut one left and goes through.
        site.Port = StartPrivateFor(protocol);
        TRemoteFolder again(Access(site));
        TPublisher(again, Local.filePath(QStringLiteral("Promo"))).Publish();
        ExpectNewWholeAndTidy();
        StopPrivate();
        PrivateName.clear();
    }
}

TEST_F(PublishFailureTest, CutWhilePuttingInPlaceIsFinishedByTheNextPublish)
{
    for (const TPublishProtocol protocol : {TPublishProtocol::Sftp, TPublishProtocol::Ftp}) {
        SCOPED_TRACE(ProtocolName(protocol).toStdString());
        const QString name = QStringLiteral("placing-%1").arg(ProtocolScheme(protocol));
        TPublishSite site = Servers.Site(protocol, name);
        site.Port = StartPrivateFor(protocol);
        PublishEarlier(site, Servers.MakeFolder(name));

        TPublisher::BeforePlacing() = [&](int number) {
            if (number == 1)
                StopPrivate();
        };
        {
            TRemoteFolder remote(Access(site));
            EXPECT_THROW(TPublisher(remote, Local.filePath(QStringLiteral("Promo"))).Publish(),
                         ERemoteError);
        }
        TPublisher::BeforePlacing() = {};
        PrivateName.clear();

        site.Port = StartPrivateFor(protocol);
        TRemoteFolder again(Access(site));
        const TPublishReport report =
            TPublisher(again, Local.filePath(QStringLiteral("Promo"))).Publish();
        EXPECT_TRUE(report.Finished);
        EXPECT_EQ(report.Sent, QStringList()); // all it needed was on the server already
        ExpectNewWholeAndTidy();
        StopPrivate();
        PrivateName.clear();
    }
}

TEST_F(PublishFailureTest, FullDisk)
{
    const QString full = Servers.Value("FULL");
    for (const TPublishProtocol protocol : {TPublishProtocol::Sftp, TPublishProtocol::Ftp}) {
        SCOPED_TRACE(ProtocolName(protocol).toStdString());
        const QString name = QStringLiteral("full-%1").arg(ProtocolScheme(protocol));
        const QString folder = full + QLatin1Char('/') + name;
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        RunTool(QStringLiteral("chown"), {Servers.User() + QLatin1Char(':'), folder});
        TPublishSite site = Servers.Site(protocol, name);
        site.RemoteFolder = folder;
        PublishEarlier(site, folder);

        // Only a little room is left: the journal and the lock fit, the
        // new voice does not.
        const QString filler = full + QStringLiteral("/filler");
        {
            QStorageInfo disk(full);
            QFile file(filler);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(qMax<qint64>(disk.bytesAvailable() - 16 * 1024, 0), 'x'));
        }
        TRemoteFolder remote(Access(site));
        try {
            TPublisher(remote, Local.filePath(QStringLiteral("Promo"))).Publish();
            ADD_FAILURE() << "the publish went through";
        } catch (const ERemoteError &e) {
            EXPECT_TRUE(e.Kind() == ERemoteError::Full || e.Kind() == ERemoteError::NotWritable)
                << e.what();
        }
        QFile::remove(filler);
        ExpectEarlierWhole(site, false);
        QDir(folder).removeRecursively();
    }
}
