// The wizard's package steps: entering step 5 writes the preview package and
// plays its sample page in the preview browser, entering step 7 saves it,
// closing the window removes the preview; the saved package is the one the
// command line makes for the same choices.

#include "common/ProgramLanguage.h"
#include "common/TempDir.h"
#include "package/EmbedCode.h"
#include "package/PackageWriter.h"
#include "recorder/SndRec.h"
#include "support/AudioFiles.h"
#include "support/RunProgram.h"
#include "support/TextFiles.h"
#include "support/WizardWindow.h"
#include "wizard/MainWindow.h"
#include "wizard/steps/Application.h"
#include "wizard/steps/LoopStep.h"
#include "wizard/steps/PreviewBrowser.h"
#include "wizard/steps/PreviewStep.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

namespace
{

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below a folder, by relative path.
QMap<QString, QByteArray> FilesBelow(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), ReadBytes(path));
    }
    return files;
}

const QString kPromoTag = QStringLiteral(
    "<script language='JavaScript' src='Promo/VantorWebAudio.js' type='text/javascript'></script>");

} // namespace

class TestPackageSteps : public QObject
{
    Q_OBJECT

    QTemporaryDir Root;
    QString Voice;
    QString Sites;
    std::unique_ptr<TMainForm> Form;

    template <class T = QWidget> T *Control(const char *name) const
    {
        return Find<T>(Form.get(), name);
    }

    static QVariant PageValue(TPreviewBrowser *browser, const QString &expression)
    {
        auto answer = std::make_shared<QVariant>();
        browser->RunJavaScript(expression, [answer](const QVariant &value) { *answer = value; });
        (void)QTest::qWaitFor([&] { return answer->isValid(); }, 30000);
        return *answer;
    }

    // What the page shows where the embed code stood: the HTML5 player's
    // state, "flash" for a Flash runtime's player, or nothing.
    static QString PlayerState(TPreviewBrowser *browser)
    {
        return PageValue(browser, QStringLiteral(R"(
document.querySelector('ruffle-object, ruffle-embed') ? 'flash' :
  document.querySelector('.vantor-web-audio-player')?.getAttribute('data-state') || '')"))
            .toString();
    }

    void GoTo(int step)
    {
        while (Form->CurrentStep() < step)
            QTest::mouseClick(Control<QPushButton>("NextButton"), Qt::LeftButton);
        QCOMPARE(Form->CurrentStep(), step);
    }

  private slots:
    void initTestCase()
    {
        QVERIFY(Root.isValid());
        Voice = Root.filePath(QStringLiteral("voice.wav"));
        QVERIFY(WriteToneWav(Voice, 48000, 1, 2.0));
        TApplication::SetErrorSink([](const QString &message) { QFAIL(qPrintable(message)); });
    }

    void init()
    {
        Sites = Root.filePath(QStringLiteral("Sites"));
        QDir(Sites).removeRecursively();
        Form = std::make_unique<TMainForm>();
        Control<TSoundRecorder>("Recorder")->LoadFile(Voice);
        Control<QLineEdit>("ProjectFolder")->setText(Sites);
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    }

    void cleanup() { Form.reset(); }

    void previewPlaysInTheBrowser()
    {
        // Notes what the page requests and how it went.
        Form->StepOf<TPreviewStep>()->FullPreviewBrowser()->AddPageScript(
            QStringLiteral("request-log"), QStringLiteral(R"(
window.requestLog = [];
const openFirst = XMLHttpRequest.prototype.open;
XMLHttpRequest.prototype.open = function (method, url, ...rest) {
  this.addEventListener('load', () => window.requestLog.push(
    new URL(url, document.baseURI).href + ' ' + (this.response && this.response.byteLength)));
  return openFirst.call(this, method, url, ...rest);
};)"));
        GoTo(5);
        const QString preview = PreviewFolder();
        QCOMPARE(Form->Project().SamplePagePath,
                 preview + QStringLiteral("/VantorWebAudio-Project1.html"));
        QCOMPARE(Form->Project().PackageFiles.size(), 6);
        for (const QString &file : Form->Project().PackageFiles)
            QVERIFY2(QFileInfo::exists(file), qPrintable(file));
        QCOMPARE(Control<QPlainTextEdit>("Memo1")->toPlainText(),
                 QStringLiteral("<script language='JavaScript' src='Project1/VantorWebAudio.js' "
                                "type='text/javascript'></script>\n"));

        // The page shows what today's visitors see: no Flash runtime, so the
        // package's HTML5 player, which reads the configuration and the
        // voice from the package and, the voice decoded, is ready to play.
        // It shows on a page beside the sample page, as an owner's page is
        // made: its language the wizard's, UTF-8, no product link.
        TPreviewBrowser *browser = Form->StepOf<TPreviewStep>()->FullPreviewBrowser();
        const QString page = Form->StepOf<TPreviewStep>()->PreviewPagePath();
        QCOMPARE(page, preview + QStringLiteral("/VantorWebAudio-Project1.preview.html"));
        QTRY_COMPARE_WITH_TIMEOUT(browser->CurrentUrl(), QUrl::fromLocalFile(page), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(PlayerState(browser), QStringLiteral("ready"), 30000);
        const QStringList log =
            PageValue(browser, QStringLiteral("window.requestLog")).toStringList();
        for (const QString &file :
             {QStringLiteral("setup.xml"), QStringLiteral("VantorWebAudio.mp3")}) {
            const QString path = preview + QStringLiteral("/Project1/") + file;
            QVERIFY2(log.contains(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) +
                                  QLatin1Char(' ') + QString::number(QFileInfo(path).size())),
                     qPrintable(log.join(QLatin1Char('\n'))));
        }
        // VWA_SCREENSHOT_DIR=folder keeps a picture of the window at step 5.
        if (const QString folder = qEnvironmentVariable("VWA_SCREENSHOT_DIR"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            QTest::qWait(500);
            QVERIFY(Form->grab().save(folder + QStringLiteral("/wizard-step5.png")));
        }
    }

    // The preview page is in the wizard's language, which the player speaks,
    // in UTF-8, in a sans-serif font and without the product's link; the
    // sample page beside it stays as the package writer makes it.
    void previewPageSpeaksTheWizardsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("play");
        QTest::newRow("en") << "en"
                            << "Play";
        QTest::newRow("de") << "de"
                            << "Abspielen";
    }
    void previewPageSpeaksTheWizardsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, play);
        const QString before = ProgramLanguage();
        SetProgramLanguage(language);
        GoTo(5);
        SetProgramLanguage(before);
        TPreviewBrowser *browser = Form->StepOf<TPreviewStep>()->FullPreviewBrowser();
        QTRY_COMPARE_WITH_TIMEOUT(PlayerState(browser), QStringLiteral("ready"), 30000);
        const QStringList facts =
            PageValue(browser, QStringLiteral(R"([document.documentElement.lang,
  document.characterSet, String(document.links.length),
  getComputedStyle(document.body).fontFamily,
  (() => { const host = document.querySelector('.vantor-web-audio-player');
           return (host.shadowRoot || host).querySelector('button').getAttribute('aria-label'); })()
])"))
                .toStringList();
        QCOMPARE(facts.value(0), language);
        QCOMPARE(facts.value(1), QStringLiteral("UTF-8"));
        QCOMPARE(facts.value(2), QStringLiteral("0"));
        QVERIFY2(facts.value(3).endsWith(QLatin1String("sans-serif")), qPrintable(facts.value(3)));
        QCOMPARE(facts.value(4), play);
        QCOMPARE(ReadFile(Form->Project().SamplePagePath),
                 SamplePageText(QStringLiteral("<script language='JavaScript' "
                                               "src='Project1/VantorWebAudio.js' "
                                               "type='text/javascript'></script>")));
    }

    // Going back to step 6 and forward to 5 writes the preview again, the
    // voice encoded afresh; under another project name, its preview page
    // replaces the earlier one.
    void reenteringStep5WritesAgain()
    {
        GoTo(5);
        const QString voice = Form->Project().PackageFiles.at(1);
        const QString page = Form->StepOf<TPreviewStep>()->PreviewPagePath();
        QFile::remove(voice);
        GoTo(6);
        Control<QLineEdit>("ProjectName")->setText(QStringLiteral("Other"));
        QTest::mouseClick(Control<QPushButton>("BackButton"), Qt::LeftButton);
        QCOMPARE(Form->CurrentStep(), 5);
        QVERIFY(QFileInfo::exists(Form->Project().PackageFiles.at(1)));
        const QString other = Form->StepOf<TPreviewStep>()->PreviewPagePath();
        QCOMPARE(QFileInfo(other).fileName(), QStringLiteral("VantorWebAudio-Other.preview.html"));
        QVERIFY(QFileInfo::exists(other));
        QVERIFY(!QFileInfo::exists(page));
    }

    // Saving under a name other than the preview's gives the package that the
    // command line makes for the same choices, byte for byte; the loop
    // step's choices reach both.
    void savedPackageEqualsTheCommandLinesPackage()
    {
        GoTo(2);
        QTest::mouseClick(Control<QCheckBox>("UseBGLoop"), Qt::LeftButton);
        QTreeWidget *list = Control<QTreeWidget>("BuiltInSoundsListView");
        const QRect row = list->visualItemRect(list->topLevelItem(2));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(Form->StepOf<TLoopStep>()->SelectedLoopIndex, 2);
        Control<QSlider>("StartLoopVol")->setValue(80);
        Control<QSlider>("BGLoopVol")->setValue(35);
        Control<QSpinBox>("LeadTime")->setValue(5);
        Control<QSpinBox>("EndTime")->setValue(7);
        Control<QCheckBox>("FadeUp")->setChecked(true);
        GoTo(5);
        GoTo(6);
        QCOMPARE(WithoutAccessKey(Control<QPushButton>("NextButton")->text()),
                 QStringLiteral("Save All >"));
        Control<QLineEdit>("ProjectName")->setText(QStringLiteral("Promo"));
        GoTo(7);
        QCOMPARE(Control<QPlainTextEdit>("Memo1")->toPlainText(), kPromoTag + QLatin1Char('\n'));
        const QMap<QString, QByteArray> saved = FilesBelow(Sites);
        QCOMPARE(saved.keys(), QStringList({QStringLiteral("Promo/VantorWebAudio-loop.mp3"),
                                            QStringLiteral("Promo/VantorWebAudio.js"),
                                            QStringLiteral("Promo/VantorWebAudio.mp3"),
                                            QStringLiteral("Promo/VantorWebAudio.swf"),
                                            QStringLiteral("Promo/VantorWebAudioPlayer.js"),
                                            QStringLiteral("Promo/setup.xml"),
                                            QStringLiteral("VantorWebAudio-Promo.html")}));
        const QByteArray setup = saved.value(QStringLiteral("Promo/setup.xml"));
        for (const char *line :
             {"<6.LoopPath param=\"VantorWebAudio-loop.mp3\"/>",
              "<9.StartLoopVolume param=\"80\"/>", "<10.BGLoopVolume param=\"35\"/>",
              "<11.LeadTime param=\"5000\"/>", "<12.AudioFadeOut param=\"0\"/>",
              "<13.LoopFadeUp param=\"1\"/>", "<14.LoopEndTime param=\"7000\"/>"})
            QVERIFY2(setup.contains(line), line);
        QFile loop(QStringLiteral(":/SOUND3"));
        QVERIFY(loop.open(QIODevice::ReadOnly));
        QVERIFY(saved.value(QStringLiteral("Promo/VantorWebAudio-loop.mp3")) == loop.readAll());

        const QString made = Root.filePath(QStringLiteral("Made"));
        const TProgramRun run = RunProgram(
            {QStringLiteral("make"), QStringLiteral("--voice"), Voice, QStringLiteral("--out"),
             made, QStringLiteral("--name"), QStringLiteral("Promo"), QStringLiteral("--loop"),
             QStringLiteral("3"), QStringLiteral("--start-volume"), QStringLiteral("80"),
             QStringLiteral("--bg-volume"), QStringLiteral("35"), QStringLiteral("--lead-time"),
             QStringLiteral("5"), QStringLiteral("--end-time"), QStringLiteral("7"),
             QStringLiteral("--fade-up")});
        QCOMPARE(run.Status, 0);
        QCOMPARE(run.Out, kPromoTag + QLatin1Char('\n'));
        const QMap<QString, QByteArray> byCommand = FilesBelow(made);
        QCOMPARE(byCommand.keys(), saved.keys());
        for (const QString &name : saved.keys())
            QVERIFY2(byCommand.value(name) == saved.value(name), qPrintable(name));

        // Served over HTTP, the saved package plays in a browser of today,
        // which has no Flash runtime: its HTML5 player at the chosen size.
        const TProgramRun visit =
            RunTool(QStringLiteral("node"),
                    {QStringLiteral(VWA_SOURCE_DIR "/tests/browser/visit-package.mjs"), Sites,
                     QStringLiteral("VantorWebAudio-Promo.html")});
        QCOMPARE(visit.Status, 0);
        QCOMPARE(visit.Out.trimmed(),
                 QStringLiteral(R"({"state":"ready","width":150,"height":60,"heard":true})"));
    }

    // With nothing recorded there is no voice to encode: the preview says so
    // instead of making a silent player.
    void emptyRecordingIsRefused()
    {
        QString shown;
        TApplication::SetErrorSink([&](const QString &message) { shown = message; });
        Control<TSoundRecorder>("Recorder")->NewRecording();
        QTest::mouseClick(Control<QPushButton>("NextButton"), Qt::LeftButton);
        while (Form->CurrentStep() < 4)
            QTest::mouseClick(Control<QPushButton>("NextButton"), Qt::LeftButton);
        // With a transcript Next goes on to the preview at once.
        Control<QPlainTextEdit>("TranscriptEdit")->setPlainText(QStringLiteral("Hello."));
        QTest::mouseClick(Control<QPushButton>("NextButton"), Qt::LeftButton);
        Control<QPlainTextEdit>("TranscriptEdit")->clear();
        TApplication::SetErrorSink([](const QString &message) { QFAIL(qPrintable(message)); });
        QVERIFY2(shown.contains(QStringLiteral("no voice message")), qPrintable(shown));
        QVERIFY(
            !QFileInfo::exists(PreviewFolder() + QStringLiteral("/Project1/VantorWebAudio.mp3")));
    }

    // Starting over after a save and saving under a new name makes a second
    // package beside the first, which stays as it was.
    void startingOverMakesASecondPackage()
    {
        GoTo(7);
        const QMap<QString, QByteArray> first = FilesBelow(Sites);
        QCOMPARE(first.size(), 6);
        QTest::mouseClick(Control<QPushButton>("StartNew"), Qt::LeftButton);
        QCOMPARE(Form->CurrentStep(), 1);
        GoTo(6);
        Control<QLineEdit>("ProjectName")->setText(QStringLiteral("Second"));
        GoTo(7);
        QCOMPARE(Control<QPlainTextEdit>("Memo1")->toPlainText(),
                 QStringLiteral("<script language='JavaScript' src='Second/VantorWebAudio.js' "
                                "type='text/javascript'></script>\n"));
        const QMap<QString, QByteArray> both = FilesBelow(Sites);
        QCOMPARE(both.size(), 12);
        for (auto file = first.cbegin(); file != first.cend(); ++file)
            QVERIFY2(both.value(file.key()) == file.value(), qPrintable(file.key()));
        QVERIFY(both.contains(QStringLiteral("Second/VantorWebAudio.mp3")));
        QVERIFY(both.contains(QStringLiteral("VantorWebAudio-Second.html")));
    }

    // Closing the program leaves nothing of the last preview behind.
    void closingRemovesThePreview()
    {
        GoTo(5);
        const QStringList files = Form->Project().PackageFiles;
        Form.reset();
        for (const QString &file : files)
            QVERIFY2(!QFileInfo::exists(file), qPrintable(file));
        QVERIFY(!QFileInfo::exists(PreviewFolder()));
    }
};

int main(int argc, char **argv)
{
    // A temporary folder of its own, so that previews of tests running at
    // the same time do not meet; with a space in its name, which the page's
    // address carries percent-encoded.
    QTemporaryDir runtime(QDir::tempPath() + QStringLiteral("/vwa preview-XXXXXX"));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    TApplication app(argc, argv);
    TestPackageSteps test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_package_steps.moc"
