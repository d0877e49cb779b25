// Publishing to real servers on 127.0.0.1 (tests/publish/servers.sh):
// OpenSSH's sshd, vsftpd with and without TLS, Apache's WebDAV over https,
// nginx as the visitors' side.

#include "PublishServers.h"
#include "publish/LiveCheck.h"
#include "publish/Publisher.h"
#include "publish/RemoteFolder.h"

#include <QCoreApplication>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

// Gives each test a fresh home and a fresh local folder, beside the shared servers. A test makes a
// folder on the server, gets a site and its access, and then either calls Publish() or drives a
// TRemoteFolder itself. Results are read straight from the servers' disk through Served(), not
// over the protocol under test, so a protocol fault can't hide itself.
class PublishTest : public ::testing::Test
{
  protected:
    // A failed ASSERT in SetUp keeps the test's body from running, so no test goes on with servers
    // or folders that are not there.
    void SetUp() override
    {
        Servers = LoadPublishServers();
        ASSERT_TRUE(Servers.Valid)
            << "the publish servers are not running (" << Servers.Dir.toStdString() << ")";
        ASSERT_TRUE(Home.isValid() && Local.isValid());
        // known_hosts and the SSH key are looked for in the user's home.
        qputenv("HOME", Home.path().toUtf8());
    }

    // Access to the site with the servers' password, the host key known.
    TRemoteAccess Access(const TPublishSite &site) const { return Servers.AccessTo(site); }

    // Both objects are built anew for each call, so a later publish has to learn from the server
    // what is already there. An ERemoteError passes through to the caller.
    TPublishReport Publish(const TRemoteAccess &access,
                           const QString &name = QStringLiteral("Promo"))
    {
        TRemoteFolder remote(access);
        TPublisher publisher(remote, Local.filePath(name));
        return publisher.Publish();
    }

    // The site's folder on the disk of the servers.
    QString Served(const TPublishSite &site) const
    {
        // Relies on the site's Name being the name of its folder under Www(), as in the tests that
        // use it.
        return Servers.Www() + QLatin1Char('/') + site.Name;
    }

    // Lists work files a publish left behind. Promo/.VantorWebAudio-lock would be named, while
    // Promo/.VantorWebAudio-manifest is left out because it is meant to stay.
    QStringList HiddenLeftovers(const TPublishSite &site) const
    {
        QStringList names;
        for (const auto &entry : SnapshotOf(Served(site))) {
            const QString path = QString::fromStdString(entry.first);
            if (path.contains(QLatin1String(".VantorWebAudio-")) &&
                !path.endsWith(QLatin1String(".VantorWebAudio-manifest")))
                names << path;
        }
        return names;
    }

    TPublishServers Servers;
    // HOME points here from SetUp on, so keys and known hosts of one test are not seen by the
    // next.
    QTemporaryDir Home;
    QTemporaryDir Local;
};

struct TProtocolCase {
    const char *Name;
    TPublishProtocol Protocol;
    bool ByKey = false; // SFTP with the user's key and no password
};

// Two rows share the Sftp protocol, so the folder is named after Name and not after the protocol:
// whole-sftp and whole-sftpkey stay apart.
const TProtocolCase kProtocols[] = {
    {"sftp", TPublishProtocol::Sftp},     {"sftpkey", TPublishProtocol::Sftp, true},
    {"ftp", TPublishProtocol::Ftp},       {"ftps", TPublishProtocol::Ftps},
    {"webdav", TPublishProtocol::WebDav},
};

} // namespace

// Takes each protocol through five publishes of one package: new, unchanged, recoloured, with a
// loop, and without it again. The order matters, since each step is judged by the difference from
// the one before.
TEST_F(PublishTest, EachProtocolPutsThePackageUpWholeThenOnlyWhatChanged)
{
    for (const TProtocolCase &c : kProtocols) {
        SCOPED_TRACE(c.Name);
        const QString folder = QStringLiteral("whole-%1").arg(QLatin1String(c.Name));
        Servers.MakeFolder(folder);
        const TPublishSite site = Servers.Site(c.Protocol, folder);
        TRemoteAccess access = Access(site);
        if (c.ByKey) {
            // With the password gone, only the key can open the session.
            access.Password.clear();
            QDir().mkpath(Home.filePath(QStringLiteral(".ssh")));
            const QString key = Home.filePath(QStringLiteral(".ssh/id_ed25519"));
            // QFile::copy does not overwrite, so a key already lying there would make the copies
            // below fail.
            QFile::remove(key);
            QFile::remove(key + QStringLiteral(".pub"));
            ASSERT_TRUE(QFile::copy(Servers.Value("CLIENT_KEY"), key));
            ASSERT_TRUE(QFile::copy(Servers.Value("CLIENT_KEY") + QStringLiteral(".pub"),
                                    key + QStringLiteral(".pub")));
        }
        // The owner's own files there are never touched.
        QDir().mkpath(Served(site) + QStringLiteral("/Promo"));
        for (const char *own : {"index.html", "Promo/notes.txt"}) {
            QFile file(Served(site) + QLatin1Char('/') + QLatin1String(own));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("the owner's");
        }
        // The test wrote these files as its own user. The servers' login user has to own them, or
        // it could not write into Promo. The colon with nothing behind it also sets that user's
        // login group.
        RunTool(QStringLiteral("chown"),
                {QStringLiteral("-R"), Servers.User() + QLatin1Char(':'), Served(site)});
        // Taken before the first publish, as the measure for the owner's files at the end of the
        // round.
        const TFolderSnapshot owners = SnapshotOf(Served(site));

        // The package as it is on the server, without the owner's file.
        const auto onServer = [&] {
            // notes.txt lies inside Promo but is not part of the package, so it would spoil each
            // comparison with the local folder.
            TFolderSnapshot published = PublishedSnapshot(Served(site), QStringLiteral("Promo"));
            published.erase("Promo/notes.txt");
            return published;
        };

        ASSERT_TRUE(MakePackage(Local.path(), QStringLiteral("Promo"), QStringLiteral("#C7DDF2")));
        TPublishReport report = Publish(access);
        // Counted from the package itself, so the test holds when the package gains or loses a
        // file.
        const qsizetype files =
            PackageFilesToPublish(Local.filePath(QStringLiteral("Promo"))).size();
        EXPECT_EQ(report.Sent.size(), files);
        EXPECT_EQ(onServer(), LocalSnapshot(Local.path(), QStringLiteral("Promo")));
        EXPECT_EQ(HiddenLeftovers(site), QStringList());

        // Nothing changed: nothing is sent.
        report = Publish(access);
        EXPECT_EQ(report.Sent, QStringList());
        // The files must be reported as unchanged, not just missing from Sent: a publish that
        // looked at nothing would fail here.
        EXPECT_EQ(report.Unchanged.size(), files);

        // A new colour sends setup.xml alone (and the manifest).
        ASSERT_EQ(RunProgram({QStringLiteral("make"), QStringLiteral("--from"),
                              Local.filePath(QStringLiteral("Promo")), QStringLiteral("--color"),
                              QStringLiteral("#FF0000"), QStringLiteral("--quiet")})
                      .Status,
                  0);
        report = Publish(access);
        // The names in the report begin with the package's folder and are relative to the site.
        EXPECT_EQ(report.Sent, QStringList{QStringLiteral("Promo/setup.xml")});
        EXPECT_EQ(onServer(), LocalSnapshot(Local.path(), QStringLiteral("Promo")));

        // A file the package no longer has (the loop taken out) goes too.
        ASSERT_EQ(RunProgram({QStringLiteral("make"), QStringLiteral("--from"),
                              Local.filePath(QStringLiteral("Promo")), QStringLiteral("--loop"),
                              QStringLiteral("2"), QStringLiteral("--quiet")})
                      .Status,
                  0);
        // The loop has to reach the server first, or the next publish would have nothing to remove
        // there.
        Publish(access);
        ASSERT_EQ(RunProgram({QStringLiteral("make"), QStringLiteral("--from"),
                              Local.filePath(QStringLiteral("Promo")), QStringLiteral("--no-loop"),
                              QStringLiteral("--quiet")})
                      .Status,
                  0);
        // Makes sure the loop file is gone locally, whether or not the make above took it away.
        // The result is ignored because a missing file is fine.
        QFile::remove(Local.filePath(QStringLiteral("Promo/VantorWebAudio-loop.mp3")));
        report = Publish(access);
        EXPECT_EQ(report.Removed, QStringList{QStringLiteral("Promo/VantorWebAudio-loop.mp3")});
        EXPECT_EQ(onServer(), LocalSnapshot(Local.path(), QStringLiteral("Promo")));
        const TFolderSnapshot after = SnapshotOf(Served(site));
        for (const char *own : {"index.html", "Promo/notes.txt"})
            EXPECT_EQ(after.at(own), owners.at(own)) << own;
        EXPECT_EQ(HiddenLeftovers(site), QStringList());
    }
}

// Follows one server key through its states: unknown, accepted, remembered, and in conflict with
// known_hosts. Each part builds on the known_hosts file as the part before left it.
TEST_F(PublishTest, HostKeysUnknownRefusedAcceptedKeptChangedRefused)
{
    const TPublishSite site = Servers.Site(TPublishProtocol::Sftp, QStringLiteral("hostkeys"));
    Servers.MakeFolder(site.Name);
    TRemoteAccess access = Access(site);
    // Access() fills in the server's fingerprint. Without this the server would count as accepted
    // from the start.
    access.AcceptedHostKey.clear();
    {
        TRemoteFolder remote(access);
        try {
            remote.Check(false);
            ADD_FAILURE() << "an unknown server was taken";
        } catch (const ERemoteError &e) {
            EXPECT_EQ(e.Kind(), ERemoteError::HostKeyUnknown) << e.what();
            // The error carries the fingerprint by itself, so a caller can offer it for acceptance
            // without taking the message apart.
            EXPECT_EQ(e.Fingerprint(), Servers.HostFingerprint());
            EXPECT_TRUE(e.Message().contains(Servers.HostFingerprint())) << e.what();
        }
    }
    const QString knownHosts = Home.filePath(QStringLiteral(".ssh/known_hosts"));
    // A refused key must leave no trace, or the next connection would find it known.
    EXPECT_FALSE(QFileInfo::exists(knownHosts));

    // Accepted once, the key is kept in known_hosts, where ssh finds it.
    access.AcceptedHostKey = Servers.HostFingerprint();
    TRemoteFolder(access).Check(false);
    // ssh-keygen -F exits with 0 when it finds the host. OpenSSH writes a host on a port other
    // than 22 as [host]:port, so the lookup uses that form.
    const TProgramRun found =
        RunTool(QStringLiteral("ssh-keygen"),
                {QStringLiteral("-F"), QStringLiteral("[127.0.0.1]:%1").arg(site.EffectivePort()),
                 QStringLiteral("-f"), knownHosts});
    EXPECT_EQ(found.Status, 0) << found.Out.toStdString();
    // From here known_hosts alone has to vouch for the server.
    access.AcceptedHostKey.clear();
    TRemoteFolder(access).Check(true);

    // Another key for that server is refused, whatever was accepted, and
    // nothing is sent.
    QFile other(Servers.Value("OTHER_KEY"));
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    QFile known(knownHosts);
    // Truncating drops the genuine entry, so the wrong key is the only one on record.
    ASSERT_TRUE(known.open(QIODevice::WriteOnly | QIODevice::Truncate));
    known.write(QStringLiteral("[127.0.0.1]:%1 ").arg(site.EffectivePort()).toUtf8() +
                other.readAll().split(' ').mid(0, 2).join(' ') + "\n");
    // QFile buffers what it writes. Unless it is closed here, the publish could read an empty file
    // and see an unknown server instead of a changed one.
    known.close();
    // This is the server's true fingerprint, and still the conflicting entry must win over it.
    access.AcceptedHostKey = Servers.HostFingerprint();
    ASSERT_TRUE(MakePackage(Local.path(), QStringLiteral("Promo"), QStringLiteral("#C7DDF2")));
    try {
        Publish(access);
        ADD_FAILURE() << "a changed key was taken";
    } catch (const ERemoteError &e) {
        EXPECT_EQ(e.Kind(), ERemoteError::HostKeyChanged) << e.what();
        EXPECT_TRUE(e.Message().contains(QLatin1String("WARNING"))) << e.what();
    }
    // The refusal has to come before the first change on the server, so not even the package's
    // folder may exist.
    EXPECT_FALSE(QFileInfo::exists(Served(site) + QStringLiteral("/Promo")));
}

// Tries each TLS protocol with no pin, with a wrong pin and with the right one. Access(site) is
// called again for each attempt, so it carries the pin just set in site.
TEST_F(PublishTest, SelfSignedCertificatesOnlyOnceAcceptedByTheirKey)
{
    for (const TPublishProtocol protocol : {TPublishProtocol::Ftps, TPublishProtocol::WebDav}) {
        SCOPED_TRACE(ProtocolName(protocol).toStdString());
        TPublishSite site = Servers.Site(protocol, QStringLiteral("certificates"));
        Servers.MakeFolder(site.Name);
        site.AcceptedCertificate.clear();
        try {
            TRemoteFolder(Access(site)).Check(false);
            ADD_FAILURE() << "a self-signed certificate was taken";
        } catch (const ERemoteError &e) {
            EXPECT_EQ(e.Kind(), ERemoteError::CertificateUntrusted) << e.what();
            // The reported fingerprint has the same form as the pin accepted further down, so it
            // can be stored as it is.
            EXPECT_EQ(e.Fingerprint(), Servers.CertificatePin());
            EXPECT_TRUE(e.Detail.contains(QLatin1String("127.0.0.1"))) << e.Detail.toStdString();
        }
        // A SHA-256 digest has 32 bytes, which base64 writes as 43 characters and one "=". The pin
        // is therefore well formed and is refused for not matching, not for its shape.
        site.AcceptedCertificate =
            QStringLiteral("sha256//") + QString(43, QLatin1Char('A')) + QLatin1Char('=');
        try {
            TRemoteFolder(Access(site)).Check(false);
            ADD_FAILURE() << "a certificate with another key was taken";
        } catch (const ERemoteError &e) {
            EXPECT_EQ(e.Kind(), ERemoteError::CertificateUntrusted) << e.what();
            EXPECT_TRUE(e.Message().contains(QLatin1String("another certificate"))) << e.what();
        }
        site.AcceptedCertificate = Servers.CertificatePin();
        TRemoteFolder(Access(site)).Check(true);
    }
}

// Breaks one thing at a time in an access that otherwise works and expects the matching kind of
// error. The loop at the end runs the same check with nothing broken, which shows that the errors
// come from the changes.
TEST_F(PublishTest, TestConnectionSaysWhatIsWrong)
{
    Servers.MakeFolder(QStringLiteral("check"));
    // A port nothing listens on: one the system just gave out and took back.
    int closedPort = 0;
    {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port in address is still 0, which asks the system to pick a free one. getsockname
        // then tells which it was.
        ASSERT_EQ(bind(s, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        getsockname(s, reinterpret_cast<sockaddr *>(&address), &length);
        // The port is stored in network byte order. Port 8080 is the bytes 1F 90, which a
        // little-endian machine would read as 36895 without ntohs.
        closedPort = ntohs(address.sin_port);
        // The socket never listened, so after this a connection to the port is refused at once
        // rather than left to time out.
        close(s);
    }
    struct TCase {
        const char *What;
        TPublishProtocol Protocol;
        // Alters a fresh access just before the check. It is a std::function because some of the
        // cases capture closedPort or Servers.
        std::function<void(TRemoteAccess &)> Change;
        ERemoteError::TKind Kind;
        // Passed to Check(). A read-only folder can be reached and listed like another, so those
        // cases need the check that also tries for writing.
        bool Writable = false;
    };
    const TCase cases[] = {
        {"unknown host", TPublishProtocol::Sftp,
         [](TRemoteAccess &a) { a.Site.Host = QStringLiteral("no-such-host.invalid"); },
         ERemoteError::UnknownHost},
        {"refused", TPublishProtocol::Ftp, [&](TRemoteAccess &a) { a.Site.Port = closedPort; },
         ERemoteError::Refused},
        {"sftp password", TPublishProtocol::Sftp,
         [](TRemoteAccess &a) { a.Password = QStringLiteral("wrong"); }, ERemoteError::Login},
        {"ftp password", TPublishProtocol::Ftp,
         [](TRemoteAccess &a) { a.Password = QStringLiteral("wrong"); }, ERemoteError::Login},
        {"webdav password", TPublishProtocol::WebDav,
         [](TRemoteAccess &a) { a.Password = QStringLiteral("wrong"); }, ERemoteError::Login},
        {"sftp folder", TPublishProtocol::Sftp,
         [](TRemoteAccess &a) { a.Site.RemoteFolder += QStringLiteral("/missing"); },
         ERemoteError::MissingFolder},
        {"ftp folder", TPublishProtocol::Ftps,
         [](TRemoteAccess &a) { a.Site.RemoteFolder += QStringLiteral("/missing"); },
         ERemoteError::MissingFolder},
        {"webdav folder", TPublishProtocol::WebDav,
         [](TRemoteAccess &a) { a.Site.RemoteFolder += QStringLiteral("/missing"); },
         ERemoteError::MissingFolder},
        {"sftp read-only", TPublishProtocol::Sftp,
         [&](TRemoteAccess &a) {
             a.Site.RemoteFolder = Servers.Www() + QStringLiteral("/readonly");
         },
         ERemoteError::NotWritable, true},
        {"ftp read-only", TPublishProtocol::Ftp,
         [&](TRemoteAccess &a) {
             a.Site.RemoteFolder = Servers.Www() + QStringLiteral("/readonly");
         },
         ERemoteError::NotWritable, true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        TRemoteAccess access = Access(Servers.Site(c.Protocol, QStringLiteral("check")));
        c.Change(access);
        try {
            TRemoteFolder(access).Check(c.Writable);
            ADD_FAILURE() << "no fault found";
        } catch (const ERemoteError &e) {
            EXPECT_EQ(e.Kind(), c.Kind) << e.what();
            EXPECT_FALSE(e.Message().contains(Servers.Password()));
            // "wrong" is the password the login cases try, so a message must not quote it. That
            // also bars the plain word from the messages of all the cases here.
            EXPECT_FALSE(e.Message().contains(QLatin1String("wrong")));
        }
    }
    for (const TProtocolCase &c : kProtocols) {
        // The key case is passed over because this test puts no key into its home.
        if (!c.ByKey) {
            EXPECT_NO_THROW(TRemoteFolder(Access(Servers.Site(c.Protocol, QStringLiteral("check"))))
                                .Check(true))
                << c.Name;
        }
    }
}
