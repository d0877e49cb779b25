// The Debian package made by scripts/package-deb.sh, built once for all the
// checks: lintian finds no error (the script fails on one), its files are
// the installed tree under /usr with Debian's owners and modes, its
// dependencies come from the binaries plus what is started or loaded by
// name, and the programs run from the package's extracted files.

#include "install/InstalledFiles.h"
#include "package/TextLines.h"
#include "support/AudioFiles.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace
{

class DebianPackageTest : public testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        Work = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(Work->isValid());
        Built = std::make_unique<TProgramRun>(RunWithEnvironment(
            QStringLiteral(VWA_SOURCE_DIR "/scripts/package-deb.sh"), {Work->filePath("out")},
            {{QStringLiteral("VWA_SKIP_BUILD"), QStringLiteral("1")},
             {QStringLiteral("VWA_BUILD_DIR"), QStringLiteral(VWA_BUILD_DIR)}},
            // Compressing the runtime's WebAssembly and lintian take most
            // of it: half a minute of processor time, on a busy machine
            // many minutes. The limit only stops a hang.
            1800000));
        Deb = Work->filePath(QStringLiteral("out/vantorwebaudio_" VWA_VERSION "_amd64.deb"));
        Root = Work->filePath(QStringLiteral("extracted"));
        if (Built->Status == 0)
            RunTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), Deb, Root});
    }

    static void TearDownTestSuite() { Work.reset(); }

    void SetUp() override
    {
        ASSERT_EQ(Built->Status, 0) << Built->Out.toStdString() << Built->Err.toStdString();
        ASSERT_TRUE(QFileInfo::exists(Deb));
    }

    static QString Field(const char *name)
    {
        return RunTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), Deb, QLatin1String(name)})
            .Out.trimmed();
    }

    static inline std::unique_ptr<QTemporaryDir> Work;
    static inline std::unique_ptr<TProgramRun> Built;
    static inline QString Deb;
    static inline QString Root;
};

} // namespace

// lintian ran and found no error; what it warns of is printed in the log.
TEST_F(DebianPackageTest, LintianFindsNoError)
{
    const QString lintian = Built->Out.section(QStringLiteral("package-deb: "), 1);
    std::printf("lintian:\n%s", qPrintable(lintian.section(QLatin1Char('\n'), 1)));
    for (const QString &line : lintian.split(QLatin1Char('\n')))
        EXPECT_FALSE(line.startsWith(QLatin1String("E: "))) << line.toStdString();
}

TEST_F(DebianPackageTest, HoldsTheInstalledTreeUnderUsr)
{
    const TProgramRun listing = RunTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), Deb});
    ASSERT_EQ(listing.Status, 0) << listing.Err.toStdString();
    QStringList files;
    for (const QString &line : listing.Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // drwxr-xr-x root/root 0 2026-12-15 12:00 ./usr/bin/
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        ASSERT_GE(fields.size(), 6) << line.toStdString();
        const QString mode = fields[0];
        const QString path = fields[5];
        SCOPED_TRACE(line.toStdString());
        EXPECT_EQ(fields[1], QStringLiteral("root/root"));
        if (mode.startsWith(QLatin1Char('d'))) {
            EXPECT_EQ(mode, QStringLiteral("drwxr-xr-x"));
            continue;
        }
        ASSERT_TRUE(path.startsWith(QLatin1String("./usr/")));
        files << path.mid(6);
        EXPECT_EQ(mode, path.startsWith(QLatin1String("./usr/bin/"))
                            ? QStringLiteral("-rwxr-xr-x")
                            : QStringLiteral("-rw-r--r--"));
    }
    EXPECT_EQ(InstalledFileProblems(files), QStringList());
}

TEST_F(DebianPackageTest, DependsOnWhatTheProgramsUse)
{
    EXPECT_EQ(Field("Package"), QStringLiteral("vantorwebaudio"));
    EXPECT_EQ(Field("Version"), QStringLiteral(VWA_VERSION));
    EXPECT_EQ(Field("Architecture"), QStringLiteral("amd64"));
    QStringList depends;
    for (const QString &item : Field("Depends").split(QLatin1Char(',')))
        depends << item.trimmed().section(QLatin1Char(' '), 0, 0);
    // From the binaries (dpkg-shlibdeps), and started or loaded by name.
    for (const char *package :
         {"libc6", "libstdc++6", "zlib1g", "libmpg123-0", "libqt6core6", "libqt6widgets6",
          "libqt6multimedia6", "libqt6webenginewidgets6", "lame", "gstreamer1.0-plugins-good",
          "gstreamer1.0-libav", "gstreamer1.0-pulseaudio", "fonts-liberation"})
        EXPECT_TRUE(depends.contains(QLatin1String(package))) << package;
    for (const QString &package : depends)
        EXPECT_FALSE(package.contains(QLatin1String("vwa"))) << package.toStdString();
}

// The binaries are stripped, and run from the extracted package as from an
// installed one: the versions, a package made with a loop, and the wizard
// with its preview runtime.
TEST_F(DebianPackageTest, ProgramsRunFromTheExtractedPackage)
{
    const QString usr = Root + QStringLiteral("/usr");
    const QString program = usr + QStringLiteral("/bin/VantorWebAudio");
    for (const char *file : {"bin/VantorWebAudio", "lib/vantorwebaudio/libvwa_core.so"}) {
        const TProgramRun sections = RunTool(QStringLiteral("readelf"),
                                             {QStringLiteral("-S"), usr + QLatin1Char('/') + file});
        EXPECT_FALSE(sections.Out.contains(QLatin1String(".debug_info"))) << file;
        EXPECT_FALSE(sections.Out.contains(QLatin1String(".symtab"))) << file;
    }

    EXPECT_EQ(RunTool(program, {QStringLiteral("--version")}).Out,
              QStringLiteral("VantorWebAudio " VWA_VERSION "\n"));
    EXPECT_EQ(
        RunTool(usr + QStringLiteral("/bin/VantorChecker"), {QStringLiteral("--version")}).Out,
        QStringLiteral("VantorChecker " VWA_VERSION "\n"));

    const QString voice = Work->filePath(QStringLiteral("voice.wav"));
    ASSERT_TRUE(WriteToneWav(voice, 44100, 1, 1.0));
    const QString site = Work->filePath(QStringLiteral("site"));
    const TProgramRun make = RunTool(program, {QStringLiteral("make"), QStringLiteral("--voice"),
                                               voice, QStringLiteral("--out"), site,
                                               QStringLiteral("--loop"), QStringLiteral("5")});
    ASSERT_EQ(make.Status, 0) << make.Err.toStdString();
    EXPECT_EQ(ReadFile(site + QStringLiteral("/Project1/VantorWebAudio-loop.mp3")),
              ReadFile(QStringLiteral(VWA_SOURCE_DIR "/resources/loops/sound5.mp3")));
    EXPECT_NEAR(ProbeWithFFprobe(site + QStringLiteral("/Project1/VantorWebAudio.mp3")).Seconds,
                1.0, 0.1);

    const TProgramRun wizard = RunWizardOffscreen(program);
    EXPECT_EQ(wizard.Status, 0) << wizard.Err.toStdString();
    EXPECT_EQ(wizard.Out, QStringLiteral("first paint\n"));
    EXPECT_TRUE(wizard.Err.contains(QStringLiteral("vwa.files: flash: found at ") + usr +
                                    QStringLiteral("/share/vantorwebaudio/flash\n")))
        << wizard.Err.toStdString();
}
