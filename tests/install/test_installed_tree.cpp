// The program installed with `cmake --install` into one prefix and then
// moved to another (InstallAndMove.cmake): it runs from there on its own,
// finding its libraries, its wizard and its preview runtime in the moved
// tree, and its desktop files pass their validators.

#include "common/ProductInfo.h"
#include "install/InstalledFiles.h"
#include "package/TextLines.h"
#include "support/FirstPaint.h"
#include "updateprompt/VirtualDisplay.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

const QString kPrefix = QStringLiteral(VWA_INSTALLED_PREFIX);
const QString kProgram = kPrefix + QStringLiteral("/bin/VantorWebAudio");

QString Installed(const QString &relative)
{
    return kPrefix + QLatin1Char('/') + relative;
}

bool IsElf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArray("\x7f"
                                                                        "ELF");
}

// The sizes of the icon pictures a window gives the window manager
// (_NET_WM_ICON: width, height and the pixels, picture after picture).
QList<QSize> WindowIconSizes(const QString &display, xcb_window_t window)
{
    QList<QSize> sizes;
    xcb_connection_t *connection = xcb_connect(display.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return sizes;
    }
    const char name[] = "_NET_WM_ICON";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
    xcb_get_property_reply_t *icon =
        atom ? xcb_get_property_reply(connection,
                                      xcb_get_property(connection, 0, window, atom->atom,
                                                       XCB_ATOM_CARDINAL, 0, 1u << 20),
                                      nullptr)
             : nullptr;
    if (icon) {
        const auto *values = static_cast<const uint32_t *>(xcb_get_property_value(icon));
        const std::size_t count = std::size_t(xcb_get_property_value_length(icon)) / 4;
        for (std::size_t i = 0; i + 2 <= count; i += 2 + std::size_t(values[i]) * values[i + 1])
            sizes << QSize(int(values[i]), int(values[i + 1]));
    }
    std::free(icon);
    std::free(atom);
    xcb_disconnect(connection);
    return sizes;
}

} // namespace

TEST(InstalledTree, HoldsTheProgramLaidOutAsDebianDoes)
{
    EXPECT_EQ(InstalledFileProblems(FilesUnder(kPrefix)), QStringList());

    // Programs run, libraries and data do not; every run path stays inside
    // the tree ($ORIGIN), none names the build folder.
    for (const QString &file : FilesUnder(kPrefix)) {
        SCOPED_TRACE(file.toStdString());
        const QFileInfo info(Installed(file));
        EXPECT_EQ(info.isExecutable(), file.startsWith(QLatin1String("bin/")));
        if (!IsElf(info.filePath()))
            continue;
        const TProgramRun dynamic =
            RunTool(QStringLiteral("readelf"), {QStringLiteral("-d"), info.filePath()});
        ASSERT_EQ(dynamic.Status, 0);
        for (const QString &line : dynamic.Out.split(QLatin1Char('\n'))) {
            if (!line.contains(QLatin1String("(RUNPATH)")) &&
                !line.contains(QLatin1String("(RPATH)")))
                continue;
            const QString paths = line.section(QLatin1Char('['), 1).section(QLatin1Char(']'), 0, 0);
            for (const QString &path : paths.split(QLatin1Char(':')))
                EXPECT_TRUE(path.startsWith(QLatin1String("$ORIGIN"))) << line.toStdString();
        }
    }
}

TEST(InstalledTree, ProgramsTellTheirVersion)
{
    const TProgramRun wizard = RunTool(kProgram, {QStringLiteral("--version")});
    EXPECT_EQ(wizard.Status, 0) << wizard.Err.toStdString();
    EXPECT_EQ(wizard.Out, QStringLiteral("VantorWebAudio " VWA_VERSION "\n"));
    const TProgramRun checker =
        RunTool(Installed(QStringLiteral("bin/VantorChecker")), {QStringLiteral("--version")});
    EXPECT_EQ(checker.Status, 0) << checker.Err.toStdString();
    EXPECT_EQ(checker.Out, QStringLiteral("VantorChecker " VWA_VERSION "\n"));
}

// The wizard comes up offscreen from the moved tree: the core and the
// wizard are loaded from its lib/vantorwebaudio, and the Flash runtime of
// the previews is found in its share/vantorwebaudio; nothing of the build.
TEST(InstalledTree, WizardComesUpWithItsPreviewRuntime)
{
    const TProgramRun run = RunWizardOffscreen(kProgram);
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, QStringLiteral("first paint\n"));
    const QStringList loaded = InitialisedLibraries(run.Err);
    for (const char *library : {"libvwa_core.so", "libvwa_wizard.so"})
        EXPECT_TRUE(loaded.contains(Installed(QStringLiteral("lib/vantorwebaudio/")) +
                                    QLatin1String(library)))
            << library << "\n"
            << loaded.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(run.Err.contains(QStringLiteral(VWA_BUILD_DIR "/lib")));
    EXPECT_TRUE(run.Err.contains(QStringLiteral("vwa.files: flash: found at ") +
                                 Installed(QStringLiteral("share/vantorwebaudio/flash\n"))))
        << run.Err.toStdString();
    EXPECT_FALSE(run.Err.contains(QStringLiteral("missing")));
}

// On an X display the installed wizard's window carries the application
// icon installed with it (its tree's share/ is one of the desktop's data
// folders here, as /usr/share is for the Debian package), read from its PNG
// pictures: neither an image plugin (which the theme's SVG brings in) nor
// OpenGL's driver is loaded before the window first paints.
TEST(InstalledTree, WizardWindowOnAnXDisplay)
{
    TVirtualDisplay display;
    ASSERT_FALSE(display.Name.isEmpty()) << "Xvfb did not start";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QList<std::pair<QString, QString>> desktop = {
        {QStringLiteral("XDG_DATA_HOME"), home.path()},
        {QStringLiteral("XDG_DATA_DIRS"),
         Installed(QStringLiteral("share")) + QStringLiteral(":/usr/share")}};

    const TProgramRun run =
        RunWizardToFirstPaint(kProgram, QStringLiteral("xcb"), display.Name, desktop);
    EXPECT_EQ(run.Status, 0) << run.Err.right(2000).toStdString();
    EXPECT_EQ(run.Out, QStringLiteral("first paint\n"));
    const QStringList early = LoadedForNothingOnScreen(run.Err);
    EXPECT_TRUE(early.isEmpty()) << early.join(QLatin1Char('\n')).toStdString();

    QProcess wizard;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("DISPLAY"), display.Name);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (const auto &[name, value] : desktop)
        env.insert(name, value);
    wizard.setProcessEnvironment(env);
    wizard.start(kProgram, {});
    TXClient x(display.Name);
    ASSERT_TRUE(x.Ok());
    const xcb_window_t window =
        x.WaitForWindow(QString::fromLatin1(kProductTitle), QSize(743, 482));
    ASSERT_NE(window, 0u) << wizard.readAllStandardError().toStdString();
    EXPECT_EQ(WindowIconSizes(display.Name, window),
              (QList<QSize>{QSize(48, 48), QSize(128, 128)}));
    x.Close(window);
    EXPECT_TRUE(wizard.waitForFinished(30000));
    EXPECT_EQ(wizard.exitCode(), 0);
}

// The sound module, which the wizard loads at the first sound, finds the
// core in the moved tree and every other library it needs.
TEST(InstalledTree, SoundModuleFindsItsLibraries)
{
    const QString module = Installed(QStringLiteral("lib/vantorwebaudio/libvwa_media.so"));
    const TProgramRun ldd = RunTool(QStringLiteral("ldd"), {module});
    ASSERT_EQ(ldd.Status, 0) << ldd.Err.toStdString();
    EXPECT_FALSE(ldd.Out.contains(QStringLiteral("not found"))) << ldd.Out.toStdString();
    EXPECT_TRUE(ldd.Out.contains(QStringLiteral("libvwa_core.so => ") +
                                 Installed(QStringLiteral("lib/vantorwebaudio/libvwa_core.so"))))
        << ldd.Out.toStdString();
}

// A tree without its data looks for the runtime where that tree keeps it
// (the wizard then says it is unable to register that folder, in a message
// box that waits for the user: the program is ended once it has looked).
TEST(InstalledTree, MissingRuntimeIsLookedForInItsOwnTree)
{
    QTemporaryDir copy;
    ASSERT_TRUE(copy.isValid());
    const QString prefix = copy.filePath(QStringLiteral("no data"));
    for (const QString &file : FilesUnder(kPrefix)) {
        if (file.startsWith(QLatin1String("share/")))
            continue;
        const QString target = prefix + QLatin1Char('/') + file;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(target).path()));
        ASSERT_TRUE(QFile::copy(Installed(file), target)) << file.toStdString();
    }

    QProcess wizard;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vwa.files.info=true"));
    wizard.setProcessEnvironment(env);
    wizard.setReadChannel(QProcess::StandardError);
    wizard.start(prefix + QStringLiteral("/bin/VantorWebAudio"), {});
    const QString looked = QStringLiteral("vwa.files: flash: missing, looked for ") + prefix +
                           QStringLiteral("/share/vantorwebaudio/flash\n");
    QString err;
    QElapsedTimer clock;
    clock.start();
    while (!err.contains(looked) && wizard.state() != QProcess::NotRunning &&
           clock.elapsed() < 60000) {
        wizard.waitForReadyRead(1000);
        err += QString::fromUtf8(wizard.readAllStandardError());
    }
    err += QString::fromUtf8(wizard.readAllStandardError());
    wizard.kill();
    wizard.waitForFinished();
    EXPECT_TRUE(err.contains(looked)) << err.toStdString();
}

// The menu entry, its icon and the software centre's description: clean
// under their validators, and naming each other and the program.
TEST(InstalledTree, DesktopEntryAndMetainfoPassTheirValidators)
{
    const QString desktop =
        Installed(QStringLiteral("share/applications/") + kAppId + QStringLiteral(".desktop"));
    const TProgramRun entry = RunTool(QStringLiteral("desktop-file-validate"), {desktop});
    EXPECT_EQ(entry.Status, 0);
    EXPECT_EQ(entry.Out + entry.Err, QString());

    const QString metainfo =
        Installed(QStringLiteral("share/metainfo/") + kAppId + QStringLiteral(".metainfo.xml"));
    const TProgramRun validated = RunTool(QStringLiteral("appstreamcli"),
                                          {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                           QStringLiteral("--pedantic"), metainfo});
    EXPECT_EQ(validated.Status, 0) << validated.Out.toStdString();
    EXPECT_TRUE(validated.Out.contains(QStringLiteral("Validation was successful")))
        << validated.Out.toStdString();

    const QString entryText = QString::fromUtf8(ReadFile(desktop));
    EXPECT_TRUE(entryText.contains(QStringLiteral("\nExec=VantorWebAudio\n")));
    EXPECT_TRUE(entryText.contains(QStringLiteral("\nIcon=") + kAppId + QLatin1Char('\n')));
    const QString metaText = QString::fromUtf8(ReadFile(metainfo));
    EXPECT_TRUE(metaText.contains(QStringLiteral("<launchable type=\"desktop-id\">") + kAppId +
                                  QStringLiteral(".desktop</launchable>")));

    // The icons at their sizes, and the screenshot's size as named.
    for (int size : {48, 128}) {
        const QImage icon(Installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size) +
                                    kAppId + QStringLiteral(".png")));
        EXPECT_EQ(icon.size(), QSize(size, size));
    }
    const QImage shot(QStringLiteral(VWA_SOURCE_DIR "/resources/screenshots/wizard.png"));
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(metaText.contains(
        QStringLiteral("width=\"%1\" height=\"%2\"").arg(shot.width()).arg(shot.height())));
}

// The manual pages render without a warning; the program's names every verb
// its --help lists and every option of make, and both give exit statuses.
TEST(InstalledTree, ManualPagesDescribeEveryVerbAndOption)
{
    QMap<QString, QString> pages;
    for (const char *name : {"VantorWebAudio", "VantorChecker"}) {
        const QString page =
            Installed(QStringLiteral("share/man/man1/%1.1.gz").arg(QLatin1String(name)));
        const TProgramRun man = RunWithEnvironment(
            QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-l"), page},
            {{QStringLiteral("MANWIDTH"), QStringLiteral("100")},
             {QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")}});
        EXPECT_EQ(man.Status, 0) << name;
        EXPECT_EQ(man.Err, QString()) << name;
        pages[QLatin1String(name)] = man.Out;
        EXPECT_TRUE(man.Out.contains(QStringLiteral("EXIT STATUS"))) << name;
        EXPECT_TRUE(man.Out.contains(QStringLiteral("--version"))) << name;
    }
    const QString page = pages[QStringLiteral("VantorWebAudio")];

    const QString help = RunTool(kProgram, {QStringLiteral("--help")}).Out;
    QRegularExpressionMatchIterator verbs =
        QRegularExpression(QStringLiteral("\n  VantorWebAudio ([a-z][a-z-]*) ")).globalMatch(help);
    int verbCount = 0;
    for (; verbs.hasNext(); ++verbCount) {
        const QString verb = verbs.next().captured(1);
        EXPECT_TRUE(page.contains(QStringLiteral("VantorWebAudio ") + verb) &&
                    page.contains(QStringLiteral("\n       ") + verb + QLatin1Char(' ')))
            << verb.toStdString();
    }
    EXPECT_GE(verbCount, 4);

    const QString makeHelp =
        RunTool(kProgram, {QStringLiteral("make"), QStringLiteral("--help")}).Out;
    QRegularExpressionMatchIterator options =
        QRegularExpression(QStringLiteral("\n  (--[a-z-]+)")).globalMatch(makeHelp);
    int optionCount = 0;
    for (; options.hasNext(); ++optionCount) {
        const QString option = options.next().captured(1);
        EXPECT_TRUE(page.contains(QStringLiteral("\n       ") + option)) << option.toStdString();
    }
    EXPECT_GE(optionCount, 20);
}
