// Publishing without a server: site addresses, the manifest read back from
// a server, the files a package publishes, the sites kept between runs.

#include "publish/PublishManifest.h"
#include "publish/PublishSite.h"
#include "publish/Publisher.h"
#include "publish/RemoteFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

} // namespace

TEST(SiteAddress, ReadsEachProtocolsForm)
{
    struct TCase {
        const char *Address;
        TPublishProtocol Protocol;
        const char *Host;
        int Port;
        int EffectivePort;
        const char *User;
        const char *Folder;
    };
    const TCase cases[] = {
        {"sftp://anna@example.com/var/www/audio", TPublishProtocol::Sftp, "example.com", 0, 22,
         "anna", "/var/www/audio"},
        {"sftp://anna@example.com:2222/~/www/", TPublishProtocol::Sftp, "example.com", 2222, 2222,
         "anna", "www"},
        {"ftp://shop@ftp.example.com/htdocs/audio", TPublishProtocol::Ftp, "ftp.example.com", 0, 21,
         "shop", "htdocs/audio"},
        {"ftps://shop@ftp.example.com:990/%2Fsrv/web", TPublishProtocol::Ftps, "ftp.example.com",
         990, 990, "shop", "/srv/web"},
        {"davs://me@dav.example.com/remote.php/dav/files/me", TPublishProtocol::WebDav,
         "dav.example.com", 0, 443, "me", "/remote.php/dav/files/me"},
        {"https://me@dav.example.com:8443", TPublishProtocol::WebDav, "dav.example.com", 8443, 8443,
         "me", "/"},
        {"sftp://j%C3%BCrgen@example.com/Mein%20Ordner", TPublishProtocol::Sftp, "example.com", 0,
         22, "jürgen", "/Mein Ordner"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Address);
        const TPublishSite site =
            SiteFromAddress(QString::fromUtf8(c.Address), QStringLiteral("https://x.example/a"));
        EXPECT_EQ(site.Protocol, c.Protocol);
        EXPECT_EQ(site.Host, QString::fromUtf8(c.Host));
        EXPECT_EQ(site.Port, c.Port);
        EXPECT_EQ(site.EffectivePort(), c.EffectivePort);
        EXPECT_EQ(site.User, QString::fromUtf8(c.User));
        EXPECT_EQ(site.RemoteFolder, QString::fromUtf8(c.Folder));
        EXPECT_EQ(site.WebAddress, QStringLiteral("https://x.example/a/"));
        // The address written back reads as the same site.
        const TPublishSite again =
            SiteFromAddress(site.Address(), QStringLiteral("https://x.example/a/"));
        EXPECT_EQ(again, site) << site.Address().toStdString();
    }
}

TEST(SiteAddress, RefusesWhatCannotBeUsed)
{
    struct TCase {
        const char *Address;
        const char *WebAddress;
        const char *Says;
    };
    const TCase cases[] = {
        {"sftp://anna:secret@example.com/www", "https://x.example/", "password"},
        {"http://anna@example.com/www", "https://x.example/", "neither"},
        {"sftp://example.com/www", "https://x.example/", "no user name"},
        {"not an address", "https://x.example/", "no site address"},
        {"sftp://anna@example.com/www", "", "no web address"},
        {"sftp://anna@example.com/www", "ftp://x.example/", "starts with https:// or http://"},
        {"sftp://anna@example.com/www", "javascript:alert(1)", "starts with https:// or http://"},
        {"ftp://anna@example.com/a%0D%0ADELE%20x", "https://x.example/", "control character"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Address);
        try {
            SiteFromAddress(QString::fromUtf8(c.Address), QString::fromUtf8(c.WebAddress));
            ADD_FAILURE() << "taken";
        } catch (const ESiteError &e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Says))) << e.what();
            // A password given in the address is never repeated.
            EXPECT_FALSE(e.Message().contains(QLatin1String("secret")));
        }
    }
}

TEST(SiteStore, KeepsSitesBetweenRunsWithoutPasswords)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    TSiteStore store;
    EXPECT_TRUE(store.Sites().isEmpty());
    TPublishSite shop = SiteFromAddress(QStringLiteral("ftps://shop@ftp.example.com/htdocs"),
                                        QStringLiteral("https://shop.example/"));
    shop.Name = QStringLiteral("My shop");
    shop.AcceptedCertificate = QStringLiteral("sha256//AAAA");
    TPublishSite blog = SiteFromAddress(QStringLiteral("sftp://me@blog.example/srv"),
                                        QStringLiteral("http://blog.example/audio/"));
    blog.Name = QStringLiteral("Blog");
    store.Save(shop);
    store.Save(blog);
    shop.RemoteFolder = QStringLiteral("htdocs/audio");
    store.Save(shop); // replaces the one of that name

    const QList<TPublishSite> sites = TSiteStore().Sites();
    ASSERT_EQ(sites.size(), 2);
    EXPECT_EQ(sites[0], shop);
    EXPECT_EQ(sites[1], blog);
    TPublishSite found;
    EXPECT_TRUE(TSiteStore().Find(QStringLiteral("my SHOP"), found));
    EXPECT_EQ(found, shop);
    TSiteStore().Remove(QStringLiteral("Blog"));
    EXPECT_FALSE(TSiteStore().Find(QStringLiteral("Blog"), found));
    EXPECT_EQ(TSiteStore().Sites().size(), 1);
}

TEST(PublishManifest, ReadsWhatItWritesAndNothingElse)
{
    TPublishManifest manifest;
    manifest.Entries << TManifestEntry{QStringLiteral("Promo/setup.xml"), 510,
                                       QByteArray(32, '\x11')}
                     << TManifestEntry{QStringLiteral("VantorWebAudio-Promo.html"), 276,
                                       QByteArray(32, '\xab')};
    TPublishManifest read;
    ASSERT_TRUE(ParseManifest(manifest.Text(), QStringLiteral("Promo"), read));
    EXPECT_EQ(read.Entries, manifest.Entries);
    EXPECT_TRUE(read.State.isEmpty());
    manifest.State = QStringLiteral("placing");
    ASSERT_TRUE(ParseManifest(manifest.Text(), QStringLiteral("Promo"), read));
    EXPECT_EQ(read.State, QStringLiteral("placing"));

    const QByteArray header = "VantorWebAudio publish manifest 1\n";
    const QByteArray hash(64, 'a');
    struct TCase {
        const char *What;
        QByteArray Text;
    };
    const TCase refused[] = {
        {"no header", "510 " + hash + " Promo/setup.xml\n"},
        {"another state", "VantorWebAudio publish manifest 1 done\n"},
        {"a cut-off line", header + "510 " + hash + " Promo/setup.xml"},
        {"a path out of the folder", header + "5 " + hash + " Promo/../../etc/passwd\n"},
        {"an absolute path", header + "5 " + hash + " /etc/passwd\n"},
        {"another package", header + "5 " + hash + " Other/setup.xml\n"},
        {"another page", header + "5 " + hash + " index.html\n"},
        {"one of the publish's own files", header + "5 " + hash + " Promo/.VantorWebAudio-lock\n"},
        {"a file twice", header + "5 " + hash + " Promo/a\n5 " + hash + " Promo/a\n"},
        {"a short hash", header + "5 abc Promo/a\n"},
        {"upper-case hex", header + "5 " + QByteArray(64, 'A') + " Promo/a\n"},
        {"a negative size", header + "-5 " + hash + " Promo/a\n"},
        {"far too much", header + QByteArray(kMaxManifestBytes, 'x') + "\n"},
    };
    for (const TCase &c : refused) {
        SCOPED_TRACE(c.What);
        EXPECT_FALSE(ParseManifest(c.Text, QStringLiteral("Promo"), read));
        EXPECT_TRUE(read.Entries.isEmpty());
    }
}

TEST(PackageFiles, AreThePackagesOwnInTheOrderTheyArePutInPlace)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir parent(root.path());
    ASSERT_TRUE(parent.mkpath(QStringLiteral("Promo")));
    for (const char *name :
         {"VantorWebAudio.js", "setup.xml", "VantorWebAudio.mp3", "VantorWebAudioPlayer.js",
          "VantorWebAudio.swf", "VantorWebAudio-player.html",
          // the owner's own files in the folder stay on the disk
          "notes.txt", ".hidden"})
        WriteBytes(parent.filePath(QStringLiteral("Promo/") + QLatin1String(name)), name);
    WriteBytes(parent.filePath(QStringLiteral("VantorWebAudio-Promo.html")), "page");
    WriteBytes(parent.filePath(QStringLiteral("VantorWebAudio-Other.html")), "other page");

    QStringList order;
    for (const TPublishFile &file : PackageFilesToPublish(parent.filePath(QStringLiteral("Promo"))))
        order << file.RemotePath;
    EXPECT_EQ(order, QStringList({QStringLiteral("Promo/VantorWebAudio.mp3"),
                                  QStringLiteral("Promo/VantorWebAudio.swf"),
                                  QStringLiteral("Promo/VantorWebAudioPlayer.js"),
                                  QStringLiteral("Promo/setup.xml"),
                                  QStringLiteral("Promo/VantorWebAudio.js"),
                                  QStringLiteral("Promo/VantorWebAudio-player.html"),
                                  QStringLiteral("VantorWebAudio-Promo.html")}));

    // A link among them could publish any file of the computer.
    const QString secret = parent.filePath(QStringLiteral("secret.txt"));
    WriteBytes(secret, "private");
    QFile::remove(parent.filePath(QStringLiteral("Promo/VantorWebAudio.mp3")));
    ASSERT_TRUE(QFile::link(secret, parent.filePath(QStringLiteral("Promo/VantorWebAudio.mp3"))));
    try {
        PackageFilesToPublish(parent.filePath(QStringLiteral("Promo")));
        ADD_FAILURE() << "a link was taken";
    } catch (const EPublishError &e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String("is a link"))) << e.what();
    }

    // A folder without setup.xml is no package.
    ASSERT_TRUE(parent.mkpath(QStringLiteral("Empty")));
    WriteBytes(parent.filePath(QStringLiteral("Empty/VantorWebAudio.js")), "x");
    EXPECT_THROW(PackageFilesToPublish(parent.filePath(QStringLiteral("Empty"))), EPublishError);
}

TEST(HostKeys, FingerprintAndKnownHostsLineAsOpenSshWritesThem)
{
    // ssh-keygen -lf of this ed25519 key shows this fingerprint.
    const QByteArray blob = QByteArray::fromBase64(
        "AAAAC3NzaC1lZDI1NTE5AAAAIPachoVs22TW6iPE2Xsx7caqGDr72nqmaobs22CDmDHA");
    EXPECT_EQ(SshFingerprint(blob),
              QStringLiteral("SHA256:") +
                  QString::fromLatin1(QCryptographicHash::hash(blob, QCryptographicHash::Sha256)
                                          .toBase64(QByteArray::OmitTrailingEquals)));
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString file = home.filePath(QStringLiteral(".ssh/known_hosts"));
    AddKnownHost(file, QStringLiteral("example.com"), 22, QStringLiteral("ssh-ed25519"), blob);
    AddKnownHost(file, QStringLiteral("127.0.0.1"), 2222, QStringLiteral("ssh-ed25519"), blob);
    QFile read(file);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), "example.com ssh-ed25519 " + blob.toBase64() +
                                  "\n[127.0.0.1]:2222 ssh-ed25519 " + blob.toBase64() + "\n");
    EXPECT_EQ(QFileInfo(home.filePath(QStringLiteral(".ssh"))).permissions() & 0x0077, 0);
}
