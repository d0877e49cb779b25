// VantorChecker run as the installer runs it: a separate process, here on a
// private X display, driven as a user drives it; the installer reads the
// choice from its exit status.

#include "VirtualDisplay.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <memory>

namespace
{

// The dialog and the browser window share this title, so only the exact client size tells them
// apart. A changed layout in the program makes WaitForWindow() time out until the sizes below are
// changed too.
const QString kTitle = QStringLiteral("Vantor Web Audio Update");
const QSize kDialogSize(578, 338);
const QSize kBrowserSize(783, 556);
constexpr xcb_keysym_t kReturn = 0xff0d;
constexpr xcb_keysym_t kEscape = 0xff1b;

QProcessEnvironment Environment(const QString &display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The caller's own display settings go first; otherwise the case without a display could open
    // its window on the desktop of whoever runs the tests.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    if (!display.isEmpty()) {
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    return env;
}

// Status stays -1 when the program does not finish in time or crashes, so it cannot be mistaken
// for an exit code the tests expect.
struct TRun {
    int Status = -1;
    QByteArray Out, Err;
};

// Whether the running process has the web engine loaded.
bool WebEngineLoaded(const QProcess &process)
{
    // The kernel lists every file mapped into the process here, so a library loaded at run time
    // shows up as well. A list that cannot be opened counts as not loaded.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(process.processId()));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

// Runs the program without a display.
TRun RunHeadless(const QStringList &args)
{
    QProcess process;
    process.setProcessEnvironment(Environment(QString()));
    process.start(QStringLiteral(VWA_CHECKER), args);
    TRun run;
    if (!process.waitForFinished(30000)) {
        process.kill();
        // Waits for the killed process to be gone before the QProcess is destroyed.
        process.waitForFinished();
        return run;
    }
    run.Status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
}

} // namespace

// The slots share one X server and one client connection, while each row starts its own checker
// process. Exit status 1 means download, 0 means continue, and 2 that the question could not be
// asked.
class TestCheckerProcess : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        Display = std::make_unique<TVirtualDisplay>();
        QVERIFY2(!Display->Name.isEmpty(), "Xvfb did not start");
        // The client needs the display name, which is known only once Xvfb has reported the number
        // it chose.
        Client = std::make_unique<TXClient>(Display->Name);
        QVERIFY(Client->Ok());
    }

    void cleanupTestCase()
    {
        // Disconnects before the server it talks to is terminated.
        Client.reset();
        Display.reset();
    }

    void helpAndVersionWithoutDisplay()
    {
        const TRun help = RunHeadless({QStringLiteral("--help")});
        QCOMPARE(help.Status, 0);
        QVERIFY2(help.Out.startsWith("Usage: VantorChecker\n"), help.Out.constData());
        QVERIFY(help.Out.contains("  1  Download Latest Version"));
        QVERIFY(help.Out.contains(VWA_REGISTER_PAGE_ADDRESS));

        const TRun version = RunHeadless({QStringLiteral("--version")});
        QCOMPARE(version.Status, 0);
        QCOMPARE(version.Out, QByteArray("VantorChecker " VWA_VERSION "\n"));
    }

    // A question that cannot be asked is neither answer.
    void cannotAsk_data()
    {
        QTest::addColumn<bool>("withDisplay");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("no display") << false << QStringList() << QByteArray("no display");
        // This row has a working display, so only the argument can be the reason for the refusal.
        QTest::newRow("an argument") << true << QStringList{QStringLiteral("--yes")}
                                     << QByteArray("takes no arguments: --yes");
    }

    void cannotAsk()
    {
        QFETCH(bool, withDisplay);
        QFETCH(QStringList, args);
        QFETCH(QByteArray, message);
        QProcess process;
        process.setProcessEnvironment(Environment(withDisplay ? Display->Name : QString()));
        process.start(QStringLiteral(VWA_CHECKER), args);
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 2);
        const QByteArray err = process.readAllStandardError();
        QVERIFY2(err.contains(message), err.constData());
    }

    // The program itself needs no web engine: the question appears at once.
    void programLinksNoWebEngine()
    {
        QProcess ldd;
        ldd.start(QStringLiteral("ldd"), {QStringLiteral(VWA_CHECKER)});
        QVERIFY(ldd.waitForFinished(30000));
        const QByteArray libraries = ldd.readAllStandardOutput();
        // Shows that ldd really listed the libraries; with empty output the next check would pass
        // without proving anything.
        QVERIFY(libraries.contains("libQt6Widgets"));
        QVERIFY2(!libraries.contains("WebEngine"), libraries.constData());
    }

    // The action texts must match those compared in exitStatus(); a text not found there falls
    // through to closing the dialog.
    void exitStatus_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("status");
        QTest::newRow("Enter, then the browser window closed") << "Return" << 1;
        QTest::newRow("Download clicked, then the browser window closed") << "click Download" << 1;
        QTest::newRow("Esc") << "Escape" << 0;
        QTest::newRow("Continue clicked") << "click Continue" << 0;
        QTest::newRow("the dialog's close button") << "close" << 0;
    }

    void exitStatus()
    {
        QFETCH(QString, action);
        QFETCH(int, status);
        // A failed QVERIFY returns early and destroys this object, and QProcess then kills a
        // checker still running, so its window cannot be found by the next row.
        QProcess checker;
        checker.setProcessEnvironment(Environment(Display->Name));
        checker.start(QStringLiteral(VWA_CHECKER), {});
        QVERIFY(checker.waitForStarted());
        const xcb_window_t dialog = Client->WaitForWindow(kTitle, kDialogSize);
        QVERIFY2(dialog, "the question did not appear");
        // The question is up without the web engine.
        QVERIFY(!WebEngineLoaded(checker));
        // Only Xvfb runs on this display, with no window manager to hand out the focus, so the
        // test has to do it before sending a key.
        QVERIFY(Client->Focus(dialog));

        if (action == "Return")
            Client->Key(dialog, kReturn);
        else if (action == "Escape")
            Client->Key(dialog, kEscape);
        else if (action == "click Download")
            Client->Click(dialog, QPoint(176 + 80, 288 + 12));
        else if (action == "click Continue")
            Client->Click(dialog, QPoint(360 + 80, 288 + 12));
        else
            Client->Close(dialog);

        // Both ways to choose the download end here. The click points used above, (256, 300) and
        // (440, 300), are relative to the dialog's client area of 578 by 338.
        if (status == 1) {
            // The question goes, the browser window comes, and the program
            // waits for it to be closed.
            const xcb_window_t browser = Client->WaitForWindow(kTitle, kBrowserSize, 60000);
            QVERIFY2(browser, "the browser window did not appear");
            QVERIFY(!Client->WindowShown(kTitle, kDialogSize));
            // The same probe was false while the question was up, so the engine was loaded only
            // after the choice.
            QVERIFY(WebEngineLoaded(checker));
            // Here a timeout is the success: the program must still be running a second after the
            // browser window appeared.
            QVERIFY(!checker.waitForFinished(1000));
            Client->Close(browser);
        }
        // Ended at once: no other window stays behind.
        QVERIFY2(checker.waitForFinished(status == 1 ? 30000 : 10000),
                 checker.readAllStandardError().constData());
        // Checked before the code, because exitCode() means nothing after a crash.
        QCOMPARE(checker.exitStatus(), QProcess::NormalExit);
        QCOMPARE(checker.exitCode(), status);
    }

  private:
    // Declared before Client so that, without cleanupTestCase(), the connection would still be
    // destroyed before the server.
    std::unique_ptr<TVirtualDisplay> Display;
    std::unique_ptr<TXClient> Client;
};

// The test opens no window itself, so it needs only a QCoreApplication and runs without a display
// of its own.
QTEST_GUILESS_MAIN(TestCheckerProcess)

#include "test_checker_process.moc"
