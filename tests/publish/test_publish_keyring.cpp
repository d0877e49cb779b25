// Site passwords in the desktop's keyring: run beside a keyring of its own
// (with-keyring.sh: gnome-keyring-daemon on a private session bus), and
// without one.

#include "PublishServers.h"
#include "publish/SecretStore.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// Runs one password through the keyring from first lookup to removal, against a live keyring
// service. A second entry is kept beside it so that removing one can be seen to leave the other.
// The system's secret-tool looks the first one up by its server and user attributes, so those
// names are part of what is tested.
TEST(Keyring, KeepsPasswordsWhereTheDesktopKeepsThem)
{
    const QString key = QStringLiteral("sftp://anna@example.com:22");
    bool answered = false;
    // An empty result alone can't tell a missing entry from a missing keyring. The answered flag
    // separates the two.
    EXPECT_EQ(SecretStore::Read(key, &answered), QString());
    ASSERT_TRUE(answered) << "no keyring answered";
    EXPECT_TRUE(SecretStore::Write(key, QStringLiteral("päss wörd")));
    EXPECT_TRUE(
        SecretStore::Write(QStringLiteral("ftp://bob@example.com:21"), QStringLiteral("other")));
    // The umlauts and the space must come back unchanged, so an encoding slip on either way shows
    // here.
    EXPECT_EQ(SecretStore::Read(key), QStringLiteral("päss wörd"));
    // The keyring's own tool finds it there, under the program's name.
    const TProgramRun lookup =
        RunTool(QStringLiteral("secret-tool"),
                {QStringLiteral("lookup"), QStringLiteral("server"),
                 QStringLiteral("VantorWebAudio"), QStringLiteral("user"), key});
    EXPECT_EQ(lookup.Out, QStringLiteral("päss wörd")) << lookup.Err.toStdString();
    SecretStore::Forget(key);
    EXPECT_EQ(SecretStore::Read(key), QString());
    EXPECT_EQ(SecretStore::Read(QStringLiteral("ftp://bob@example.com:21")),
              QStringLiteral("other"));
}

// Publishes twice: the first run gets the password and saves the site, the second gets only the
// site's name. At the end grep must exit with 1, its status for no match; an unreadable folder
// would give 2 and fail too.
TEST(Keyring, PublishTakesTheKeptPassword)
{
    const TPublishServers servers = LoadPublishServers();
    ASSERT_TRUE(servers.Valid);
    QTemporaryDir local;
    ASSERT_TRUE(MakePackage(local.path(), QStringLiteral("Promo"), QStringLiteral("#C7DDF2")));
    servers.MakeFolder(QStringLiteral("keyring"));
    // With Www() as /srv/www this ends in %2Fsrv/www/keyring: mid(1) drops the slash that %2F
    // stands for.
    const QString ftp =
        QStringLiteral("ftp://%1@127.0.0.1:%2/").arg(servers.User()).arg(servers.Port("FTP_PORT")) +
        QStringLiteral("%2F") + servers.Www().mid(1) + QStringLiteral("/keyring");
    const QString web =
        QStringLiteral("http://127.0.0.1:%1/keyring/").arg(servers.Port("HTTP_PORT"));
    // The environment of this test's session, with its bus.
    const QList<std::pair<QString, QString>> session = {
        {QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
         qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS")}};
    TProgramRun run =
        RunPublishProgram({QStringLiteral("publish"), local.filePath(QStringLiteral("Promo")),
                           QStringLiteral("--to"), ftp, QStringLiteral("--web-address"), web,
                           QStringLiteral("--save-site"), QStringLiteral("Shop")},
                          session + QList<std::pair<QString, QString>>{
                                        {QStringLiteral("VWA_PASSWORD"), servers.Password()}});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_FALSE(run.Err.contains(QLatin1String("no keyring")));
    // Next time the site alone is enough.
    ASSERT_TRUE(MakePackage(local.path(), QStringLiteral("Promo"), QStringLiteral("#FF0000")));
    // No VWA_PASSWORD is handed over here, so the login depends on the kept one.
    run = RunPublishProgram({QStringLiteral("publish"), local.filePath(QStringLiteral("Promo")),
                             QStringLiteral("--site"), QStringLiteral("Shop")},
                            session);
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(QLatin1String("1 file(s) sent"))) << run.Err.toStdString();
    // The keyring's file holds it encrypted, the settings not at all.
    for (const QString &folder :
         {qEnvironmentVariable("XDG_DATA_HOME"), qEnvironmentVariable("XDG_CONFIG_HOME")})
        EXPECT_EQ(
            RunTool(QStringLiteral("grep"), {QStringLiteral("-r"), QStringLiteral("-F"),
                                             QStringLiteral("-l"), servers.Password(), folder})
                .Status,
            1)
            << folder.toStdString();
}

int main(int argc, char **argv)
{
    // Qt expects its application object before the tests use it, and it must outlive them.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
