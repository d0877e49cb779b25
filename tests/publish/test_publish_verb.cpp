// `VantorWebAudio publish` as a user runs it from a terminal or a script.

#include "PublishServers.h"
#include "publish/Publisher.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{

// Runs the real program as a separate process and judges it by its exit status, its two output
// streams and what lies on the servers' disk. SetUp() prepares an environment without a password,
// and WithPassword() adds one where a run needs it. The address helpers turn a folder's name into
// the forms that --to and --web-address take, so a test names its folder once for MakeFolder and
// reuses it for both.
class PublishVerbTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Servers = LoadPublishServers();
        ASSERT_TRUE(Servers.Valid) << "the publish servers are not running";
        ASSERT_TRUE(Home.isValid() && Local.isValid());
        // Saved sites and known hosts go into the temporary home, so runs within one test share
        // them while the real user's settings stay out of it. A password is left out on purpose:
        // several tests need a run without one.
        Environment = {
            {QStringLiteral("HOME"), Home.path()},
            {QStringLiteral("XDG_CONFIG_HOME"), Home.filePath(QStringLiteral("config"))}};
    }

    QString SftpAddress(const QString &folder) const
    {
        return QStringLiteral("sftp://%1@127.0.0.1:%2%3/%4")
            .arg(Servers.User())
            .arg(Servers.Port("SSH_PORT"))
            .arg(Servers.Www(), folder);
    }
    // The "%2F" is joined on after the arg() calls. Inside the pattern, arg() would read its %2 as
    // a second place for the port. mid(1) drops the path's own slash, which %2F already stands
    // for.
    QString FtpAddress(const QString &folder) const
    {
        // "%2F": a folder from the root, not from the one logged into.
        return QStringLiteral("ftp://%1@127.0.0.1:%2/")
                   .arg(Servers.User())
                   .arg(Servers.Port("FTP_PORT")) +
               QStringLiteral("%2F") + Servers.Www().mid(1) + QLatin1Char('/') + folder;
    }
    // The port is given by its key because the tests use several web servers: HTTP_PORT, TEXT_PORT
    // and NORANGE_PORT name ones that answer differently. The closing slash makes it a folder's
    // address, to which Promo/ can be added.
    QString WebAddress(const char *port, const QString &folder) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2/").arg(Servers.Port(port)).arg(folder);
    }
    // Returns a new list and leaves Environment as it is, so a later run in the same test can
    // still go without the password.
    QList<std::pair<QString, QString>> WithPassword() const
    {
        return Environment + QList<std::pair<QString, QString>>{
                                 {QStringLiteral("VWA_PASSWORD"), Servers.Password()}};
    }

    TPublishServers Servers;
    QTemporaryDir Home;
    QTemporaryDir Local;
    QList<std::pair<QString, QString>> Environment;
};

} // namespace

// Each row is one mistake on the command line. Status 2 stands for a call that can't be carried
// out as written, while the last row, a folder that exists but holds no package, is a failure with
// status 1.
TEST_F(PublishVerbTest, BadUsageIsStatusTwoWithOneLine)
{
    ASSERT_TRUE(MakePackage(Local.path(), QStringLiteral("Promo"), QStringLiteral("#C7DDF2")));
    const QString package = Local.filePath(QStringLiteral("Promo"));
    // Shared by the rows that are wrong in some other way, so that a missing web address is not
    // what stops them.
    const QString web = QStringLiteral("--web-address=https://www.example.com/audio/");
    struct TCase {
        const char *What;
        QStringList Args;
        int Status;
        const char *Says;
    };
    const TCase cases[] = {
        {"no package", {}, 2, "no package given"},
        {"no site", {package}, 2, "either --site NAME or --to ADDRESS"},
        {"both",
         {package, QStringLiteral("--site=a"), QStringLiteral("--to=sftp://u@h/x"), web},
         2,
         "either --site NAME or --to ADDRESS"},
        {"password in the address",
         {package, QStringLiteral("--to=sftp://u:hunter2@h/x"), web},
         2,
         "holds a password"},
        {"no web address", {package, QStringLiteral("--to=sftp://u@h/x")}, 2, "--web-address"},
        {"no such site", {package, QStringLiteral("--site=nowhere")}, 2, "no site named"},
        {"a host key that is none",
         {package, QStringLiteral("--to=sftp://u@h/x"), web, QStringLiteral("--host-key=abc")},
         2,
         "--host-key takes"},
        {"no such package",
         {Local.filePath(QStringLiteral("Missing")), QStringLiteral("--to=sftp://u@h/x"), web},
         2,
         "does not exist"},
        {"a folder that is no package",
         {Home.path(), QStringLiteral("--to=sftp://u@h/x"), web},
         1,
         ""},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        const TProgramRun run =
            RunPublishProgram(QStringList{QStringLiteral("publish")} + c.Args, Environment);
        EXPECT_EQ(run.Status, c.Status) << run.Err.toStdString();
        // The prefix tells in a script's log which program and which verb is speaking.
        EXPECT_TRUE(run.Err.startsWith(QLatin1String("VantorWebAudio publish: ")))
            << run.Err.toStdString();
        EXPECT_TRUE(run.Err.contains(QString::fromUtf8(c.Says))) << run.Err.toStdString();
        // The message, and for a usage error the usage line.
        EXPECT_EQ(run.Err.count(QLatin1Char('\n')), c.Status == 2 ? 2 : 1) << run.Err.toStdString();
        // The password from the refused address must not be repeated in the message that refuses
        // it.
        EXPECT_FALSE(run.Err.contains(QLatin1String("hunter2")));
        // Standard output is kept for the tag, so a script that captures it gets nothing when the
        // call was wrong.
        EXPECT_TRUE(run.Out.isEmpty());
    }
}

// Runs the same package five times against one folder, and each run counts on the state left by
// those before: the host key kept in the home, and the files already on the server.
TEST_F(PublishVerbTest, PublishesAndPrintsTheTagWithTheLiveAddress)
{
    Servers.MakeFolder(QStringLiteral("cli"));
    ASSERT_TRUE(MakePackage(Local.path(), QStringLiteral("Promo"), QStringLiteral("#C7DDF2")));
    const QString package = Local.filePath(QStringLiteral("Promo"));
    const QStringList args = {
        QStringLiteral("publish"),       package,
        QStringLiteral("--to"),          SftpAddress(QStringLiteral("cli")),
        QStringLiteral("--web-address"), WebAddress("HTTP_PORT", QStringLiteral("cli"))};

    // An unknown server without a terminal to ask on is refused, with the
    // way to accept it.
    TProgramRun run = RunPublishProgram(args, WithPassword());
    // The command line itself was right, so this is a failure while running (1) and not a usage
    // error (2).
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(run.Err.contains(QStringLiteral("--host-key ") + Servers.HostFingerprint()))
        << run.Err.toStdString();
    // Nothing may be sent before the server's key is accepted.
    EXPECT_FALSE(QFileInfo::exists(Servers.Www() + QStringLiteral("/cli/Promo")));
    // The package names its files where they are published (from now on).
    EXPECT_TRUE(run.Err.contains(QLatin1String("the package now carries the web address")))
        << run.Err.toStdString();

    run = RunPublishProgram(
        args + QStringList{QStringLiteral("--host-key"), Servers.HostFingerprint()},
        WithPassword());
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, QStringLiteral("<script language='JavaScript' "
                                      "src='%1Promo/VantorWebAudio.js' "
                                      "type='text/javascript'></script>\n")
                           .arg(WebAddress("HTTP_PORT", QStringLiteral("cli"))));
    EXPECT_TRUE(run.Err.contains(
        QStringLiteral("%1 file(s) sent").arg(PackageFilesToPublish(package).size())))
        << run.Err.toStdString();
    // The web address is plain http, and browsers block scripts loaded that way from an https
    // page. The program warns about it but still ends with 0.
    EXPECT_TRUE(run.Err.contains(QLatin1String("mixed content"))) << run.Err.toStdString();
    EXPECT_EQ(PublishedSnapshot(Servers.Www() + QStringLiteral("/cli"), QStringLiteral("Promo")),
              LocalSnapshot(Local.path(), QStringLiteral("Promo")));

    // The key is known now; plain FTP says what it risks and goes on; FTP
    // without a password, and no terminal to ask on, says where one comes
    // from.
    run = RunPublishProgram(args, WithPassword());
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    // No --host-key is given this time, so the run also shows that the accepted key was kept. The
    // files are the same as before, hence the zero.
    EXPECT_TRUE(run.Err.contains(QLatin1String("0 file(s) sent"))) << run.Err.toStdString();
    // Names the same folder as before, reached by another protocol.
    const QStringList ftp = {
        QStringLiteral("publish"),       package,
        QStringLiteral("--to"),          FtpAddress(QStringLiteral("cli")),
        QStringLiteral("--web-address"), WebAddress("HTTP_PORT", QStringLiteral("cli"))};
    run = RunPublishProgram(ftp, WithPassword());
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(QLatin1String("plain FTP sends your password")))
        << run.Err.toStdString();
    // Fails with 1 instead of waiting for an answer that nobody could give.
    run = RunPublishProgram(ftp, Environment);
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(run.Err.contains(QLatin1String("needs a password"))) << run.Err.toStdString();
}

// Publishes once and then checks that one copy through web addresses that behave differently. The
// files on the server stay the same, so each finding comes from how they are served.
TEST_F(PublishVerbTest, CheckOnlyTellsWhatTheServerGetsWrong)
{
    Servers.MakeFolder(QStringLiteral("check-only"));
    ASSERT_TRUE(MakePackage(Local.path(), QStringLiteral("Promo"), QStringLiteral("#C7DDF2")));
    const QString package = Local.filePath(QStringLiteral("Promo"));
    ASSERT_EQ(RunPublishProgram({QStringLiteral("publish"), package, QStringLiteral("--to"),
                                 FtpAddress(QStringLiteral("check-only")),
                                 QStringLiteral("--web-address"),
                                 WebAddress("HTTP_PORT", QStringLiteral("check-only"))},
                                WithPassword())
                  .Status,
              0);
    // Says lists texts that must all appear. For the first row it is empty, so the status and the
    // printed tag are what is checked there.
    struct TCase {
        const char *What;
        QString WebAddress;
        int Status;
        QStringList Says;
    };
    // The statuses part faults from remarks: wrong types and missing files end with 1, while a
    // server without ranged requests is only mentioned and ends with 0.
    const TCase cases[] = {
        {"right types", WebAddress("HTTP_PORT", QStringLiteral("check-only")), 0, {}},
        {"every file as text",
         WebAddress("TEXT_PORT", QStringLiteral("check-only")),
         1,
         {QStringLiteral("sends JavaScript files (VantorWebAudio.js) as text/plain"),
          QStringLiteral("sends JavaScript files (VantorWebAudioPlayer.js) as text/plain"),
          QStringLiteral("sends XML files (setup.xml) as text/plain"),
          QStringLiteral("sends MP3 files as text/plain: browsers may refuse to play them. Ask "
                         "your host to serve .mp3 files as audio/mpeg")}},
        {"no ranges",
         WebAddress("NORANGE_PORT", QStringLiteral("check-only")),
         0,
         {QStringLiteral("does not answer ranged requests")}},
        {"the wrong folder",
         WebAddress("HTTP_PORT", QStringLiteral("elsewhere")),
         1,
         {QStringLiteral("is not found there (404)")}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        // Runs in the plain Environment although --to names an FTP address that would need a
        // password for sending.
        const TProgramRun run = RunPublishProgram(
            {QStringLiteral("publish"), package, QStringLiteral("--to"),
             FtpAddress(QStringLiteral("check-only")), QStringLiteral("--web-address"),
             c.WebAddress, QStringLiteral("--check-only")},
            Environment);
        EXPECT_EQ(run.Status, c.Status) << run.Err.toStdString();
        for (const QString &says : c.Says)
            EXPECT_TRUE(run.Err.contains(says)) << run.Err.toStdString();
        // Nothing was sent: not even the password was needed.
        EXPECT_FALSE(run.Err.contains(QLatin1String("file(s) sent")));
        // The tag is printed even when the check finds faults, and it uses the address given for
        // this run.
        EXPECT_TRUE(run.Out.contains(c.WebAddress + QStringLiteral("Promo/VantorWebAudio.js")));
    }
}

// Holds the package's lock by hand so that two publishes are caught waiting at a known point,
// looks for their password from outside, and then lets them go. The lock must be in place before
// either process starts, and may go only after the last look at /proc.
TEST_F(PublishVerbTest, TwoPublishesAtOnceTakeTurnsAndTheirPasswordIsSeenNowhere)
{
    const QString served = Servers.MakeFolder(QStringLiteral("two"));
    QTemporaryDir other;
    ASSERT_TRUE(MakePackage(Local.path(), QStringLiteral("Promo"), QStringLiteral("#C7DDF2")));
    // The second package differs in colour and has a loop besides, so a mixture of the two on the
    // server would match neither snapshot.
    ASSERT_TRUE(MakePackage(other.path(), QStringLiteral("Promo"), QStringLiteral("#FF8000"),
                            {QStringLiteral("--loop"), QStringLiteral("3")}));

    // The package's lock is held (by this test, for a while), so both wait.
    const QString lock = served + QStringLiteral("/Promo/.VantorWebAudio-lock");
    ASSERT_TRUE(QDir().mkpath(lock));
    {
        // The block ends the file's life and so writes it out before the publishes are started and
        // look at it.
        QFile owner(lock + QStringLiteral("/owner"));
        ASSERT_TRUE(owner.open(QIODevice::WriteOnly));
        char host[256] = {};
        // One byte less than the buffer, which starts zeroed, so even a name that was cut short
        // stays terminated.
        gethostname(host, sizeof host - 1);
        // The line holds time, host, process and a token, such as "1700000000 myhost 4242
        // test-token". The time is now and the process is this running test, so the lock reads as
        // held by someone alive.
        owner.write(QByteArray::number(QDateTime::currentSecsSinceEpoch()) + ' ' + host + ' ' +
                    QByteArray::number(QCoreApplication::applicationPid()) + " test-token\n");
    }
    // The test made the folder as its own user, but the publishes work as the servers' login user
    // and have to write in it.
    RunTool(QStringLiteral("chown"), {QStringLiteral("-R"), Servers.User() + QLatin1Char(':'),
                                      served + QStringLiteral("/Promo")});

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto &[name, value] : WithPassword())
        env.insert(name, value);
    QProcess first, second;
    for (auto [process, folder] :
         {std::pair(&first, Local.path()), std::pair(&second, other.path())}) {
        process->setProcessEnvironment(env);
        // With no terminal and no input, a publish that wanted to ask something can't hang on the
        // answer.
        process->setStandardInputFile(QProcess::nullDevice());
        process->start(ProgramPath(), {QStringLiteral("publish"), folder + QStringLiteral("/Promo"),
                                       QStringLiteral("--to"), SftpAddress(QStringLiteral("two")),
                                       QStringLiteral("--host-key"), Servers.HostFingerprint(),
                                       QStringLiteral("--web-address"),
                                       WebAddress("HTTP_PORT", QStringLiteral("two"))});
        ASSERT_TRUE(process->waitForStarted());
    }

    // While they wait: the password is in no process's arguments or
    // environment (VWA_PASSWORD is wiped as soon as it is read).
    const QString password = Servers.Password();
    // A file that can't be opened gives an empty array, which looks the same as one without the
    // password. The check further down that both processes are still running keeps an early exit
    // from passing as a success.
    const auto readAll = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QElapsedTimer clock;
    clock.start();
    bool bothRead = false;
    // Both processes need a moment to start and read the variable, so this looks every 50 ms for
    // up to 60 seconds.
    while (!bothRead && clock.elapsed() < 60000) {
        QThread::msleep(50);
        // Set again in each round, so the loop ends only when both are found without the password
        // in the same round.
        bothRead = true;
        for (QProcess *process : {&first, &second}) {
            const QString proc = QStringLiteral("/proc/%1/").arg(process->processId());
            const QByteArray environment = readAll(proc + QStringLiteral("environ"));
            // /proc/PID/environ shows the memory the process was started with. Just unsetting the
            // variable would leave its text there, so this passes only once that memory has been
            // overwritten.
            bothRead = bothRead && !environment.contains("VWA_PASSWORD=" + password.toUtf8());
        }
    }
    EXPECT_TRUE(bothRead) << "a publish kept the password in its environment";
    // "ax" takes in the processes of all users, "e" adds their environment and "ww" keeps long
    // lines from being cut, so a password can't slip past at the end of a line.
    const TProgramRun ps =
        RunTool(QStringLiteral("ps"),
                {QStringLiteral("axeww"), QStringLiteral("-o"), QStringLiteral("pid,args")});
    EXPECT_FALSE(ps.Out.contains(password)) << "ps shows the password";
    for (QProcess *process : {&first, &second}) {
        const QString proc = QStringLiteral("/proc/%1/").arg(process->processId());
        EXPECT_FALSE(readAll(proc + QStringLiteral("cmdline")).contains(password.toUtf8()));
        EXPECT_FALSE(readAll(proc + QStringLiteral("environ")).contains(password.toUtf8()));
        // Without this the test could pass with publishes that ignored the lock and had already
        // finished.
        EXPECT_EQ(process->state(), QProcess::Running) << "did not wait for the lock";
    }

    // The lock goes: they take turns, and the player is one of the two, whole.
    QDir(lock).removeRecursively();
    for (QProcess *process : {&first, &second}) {
        ASSERT_TRUE(process->waitForFinished(120000));
        // Both must succeed: the one that comes second waits its turn and does not give up.
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    const TFolderSnapshot published = PublishedSnapshot(served, QStringLiteral("Promo"));
    const TFolderSnapshot a = LocalSnapshot(Local.path(), QStringLiteral("Promo"));
    const TFolderSnapshot b = LocalSnapshot(other.path(), QStringLiteral("Promo"));
    // Which one goes last is left to chance, so either package is right, but it must be the whole
    // of one.
    EXPECT_TRUE(published == a || published == b);
    // The lock made here is already gone, so this shows that the publishes cleared away their own.
    EXPECT_FALSE(QFileInfo::exists(lock));
}

// Saves a site where no keyring answers, then uses it by name twice: once without a password,
// which must fail, and once with one, which must work. Together they show that the site was kept
// whole and that only the password is missing.
TEST_F(PublishVerbTest, KeepsTheSiteButWithoutAKeyringNotThePassword)
{
    Servers.MakeFolder(QStringLiteral("kept"));
    ASSERT_TRUE(MakePackage(Local.path(), QStringLiteral("Promo"), QStringLiteral("#C7DDF2")));
    const QString package = Local.filePath(QStringLiteral("Promo"));
    TProgramRun run =
        RunPublishProgram({QStringLiteral("publish"), package, QStringLiteral("--to"),
                           FtpAddress(QStringLiteral("kept")), QStringLiteral("--web-address"),
                           WebAddress("HTTP_PORT", QStringLiteral("kept")),
                           QStringLiteral("--save-site"), QStringLiteral("Shop")},
                          WithPassword());
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    // The missing keyring is only reported. The publish itself has succeeded, so the status above
    // stays 0.
    EXPECT_TRUE(run.Err.contains(QLatin1String("no keyring answered"))) << run.Err.toStdString();
    // The settings lie under the XDG_CONFIG_HOME that SetUp() chose, in a folder and a file both
    // named after the program.
    const QByteArray settings =
        ReadFileBytes(Home.filePath(QStringLiteral("config/VantorWebAudio/VantorWebAudio.conf")));
    EXPECT_TRUE(settings.contains("Name=Shop")) << settings.toStdString();
    // A password that can't go into a keyring must not end up in the readable settings instead.
    EXPECT_FALSE(settings.contains(Servers.Password().toUtf8()));

    // The site was saved as "Shop" and is asked for as "shop", so names have to be matched without
    // regard to case.
    run = RunPublishProgram(
        {QStringLiteral("publish"), package, QStringLiteral("--site"), QStringLiteral("shop")},
        Environment);
    // The name was found, so the run gets as far as the password and fails there with 1. An
    // unknown site name would have given 2.
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(run.Err.contains(QLatin1String("needs a password"))) << run.Err.toStdString();
    run = RunPublishProgram(
        {QStringLiteral("publish"), package, QStringLiteral("--site"), QStringLiteral("shop")},
        WithPassword());
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
}

// On a terminal an unknown server is asked about and the password read
// without echo; accepted, the key is kept in known_hosts.
TEST_F(PublishVerbTest, AsksOnTheTerminalWithoutEcho)
{
    Servers.MakeFolder(QStringLiteral("terminal"));
    ASSERT_TRUE(MakePackage(Local.path(), QStringLiteral("Promo"), QStringLiteral("#C7DDF2")));
    // `script` gives the program a terminal of its own.
    const QString command = QStringLiteral("'%1' publish '%2' --to '%3' --web-address '%4' --quiet")
                                .arg(ProgramPath(), Local.filePath(QStringLiteral("Promo")),
                                     SftpAddress(QStringLiteral("terminal")),
                                     WebAddress("HTTP_PORT", QStringLiteral("terminal")));
    QProcess terminal;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto &[name, value] : Environment)
        env.insert(name, value);
    // A value inherited from the test's own environment would answer for the user, and the prompt
    // would never come.
    env.remove(QStringLiteral("VWA_PASSWORD"));
    terminal.setProcessEnvironment(env);
    // Prompts and messages may come on either stream. Merged, they can be searched as the one text
    // a user would see.
    terminal.setProcessChannelMode(QProcess::MergedChannels);
    // -e hands on the program's exit status, which is checked below, -q leaves out script's own
    // messages, and the record it would write goes to /dev/null.
    terminal.start(QStringLiteral("script"),
                   {QStringLiteral("-q"), QStringLiteral("-e"), QStringLiteral("-c"), command,
                    QStringLiteral("/dev/null")});
    ASSERT_TRUE(terminal.waitForStarted());
    QByteArray shown;
    // Output arrives in pieces and a prompt may be split between two of them, so the search is
    // over all that was gathered. The 60 seconds count for each piece. A timeout or the program's
    // end gives false.
    const auto waitFor = [&](const QByteArray &text) {
        while (!shown.contains(text) && terminal.waitForReadyRead(60000))
            shown += terminal.readAll();
        return shown.contains(text);
    };
    ASSERT_TRUE(waitFor("Accept it? (yes/no)")) << shown.toStdString();
    // The fingerprint has to be on the screen by the time the question is, or the user could not
    // know what is being accepted.
    EXPECT_TRUE(shown.contains(Servers.HostFingerprint().toUtf8())) << shown.toStdString();
    terminal.write("yes\n");
    ASSERT_TRUE(waitFor("Password for")) << shown.toStdString();
    // Sent only after the prompt has been seen. Typed ahead, it could be echoed by the terminal
    // before the program turns echo off.
    terminal.write(Servers.Password().toUtf8() + "\n");
    ASSERT_TRUE(terminal.waitForFinished(120000));
    // Picks up what came after the last prompt. The checks below need the full text, since an
    // echoed password would stand right there.
    shown += terminal.readAll();
    EXPECT_EQ(terminal.exitCode(), 0) << shown.toStdString();
    EXPECT_FALSE(shown.contains(Servers.Password().toUtf8())) << "the password was echoed";
    EXPECT_TRUE(shown.contains("Promo/VantorWebAudio.js")) << shown.toStdString();
    // Searches the temporary home's known_hosts for the server and its port. Exit status 0 means
    // that the "yes" typed above was kept for later runs.
    EXPECT_EQ(RunTool(QStringLiteral("ssh-keygen"),
                      {QStringLiteral("-F"),
                       QStringLiteral("[127.0.0.1]:%1").arg(Servers.Port("SSH_PORT")),
                       QStringLiteral("-f"), Home.filePath(QStringLiteral(".ssh/known_hosts"))})
                  .Status,
              0);
}
