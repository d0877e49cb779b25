// Changing a player saved before, in the wizard: step 1's third choice opens
// a package that make wrote (its folder, sample page or setup.xml, chosen in
// the picker), every step shows the choices it was saved with, and saving it
// with no change writes nothing. A change made in the wizard gives the bytes
// make --from gives for the same change, and writes only the files that
// change. A loop that is none of the built-in ones is listed as the
// package's own; what cannot be read is reported and changes nothing.

#include "controls/SelectImageControl.h"
#include "package/PackageReader.h"
#include "recorder/SndRec.h"
#include "support/AudioFiles.h"
#include "support/FolderSnapshot.h"
#include "support/RunProgram.h"
#include "support/WizardWindow.h"
#include "wizard/MainWindow.h"
#include "wizard/steps/Application.h"
#include "wizard/steps/LoopStep.h"
#include "wizard/steps/VoiceStep.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <memory>

namespace
{

using TWizardChange = std::function<void(TMainForm &)>;

// Takes the window as an argument so that the change functions in the data tables, which capture
// nothing, can use it. Control() below is the same lookup in the current window.
template <class T = QWidget> T *In(const TMainForm &form, const char *name)
{
    return Find<T>(&form, name);
}

// Sorted, because the results are compared with written lists. Those lists must be in the same
// order, by character code: "VantorWebAudio-loop.mp3" before "VantorWebAudio.js", and
// "VantorWebAudioPlayer.js" before "setup.xml".
QStringList Names(const std::vector<std::string> &names)
{
    QStringList list;
    for (const std::string &name : names)
        list << QString::fromStdString(name);
    list.sort();
    return list;
}

} // namespace

// Lets a function be a column of a test's data table. It has to stand outside the unnamed
// namespace and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(TWizardChange)

class TestReopenPackage : public QObject
{
    Q_OBJECT

    QTemporaryDir Root;
    // A tone of 1.5 seconds, written once and used as the voice of the packages made here.
    QString Voice;
    QString Said; // a transcript
    // The folder the packages are made in and the wizard saves to. It is removed before each test,
    // and Promo below is the package folder in it.
    QString Sites;
    QString Promo;
    // What the program reported as errors since the current test began. Most checks want it empty
    // and print it when they fail.
    QStringList Errors;
    // A new window for each test and each data row, made in init() and destroyed in cleanup(), so
    // no choice carries over.
    std::unique_ptr<TMainForm> Form;

    template <class T = QWidget> T *Control(const char *name) const { return In<T>(*Form, name); }

    // make of the voice as the package "Promo" in `out`.
    static TProgramRun Make(const QString &voice, const QString &out, const QStringList &options)
    {
        // The name is fixed to Promo, so a test that needs another name calls RunProgram itself.
        // The given options come after the fixed ones.
        return RunProgram(QStringList{QStringLiteral("make"), QStringLiteral("--voice"), voice,
                                      QStringLiteral("--out"), out, QStringLiteral("--name"),
                                      QStringLiteral("Promo")} +
                          options);
    }

    // Goes forward by clicking Next, as the owner would. A step at or behind the current one does
    // nothing. Arriving at step 7 means that the package has been saved, which is what the tests
    // use GoTo(7) for.
    void GoTo(int step)
    {
        while (Form->CurrentStep() < step) {
            const int before = Form->CurrentStep();
            QTest::mouseClick(Control<QPushButton>("NextButton"), Qt::LeftButton);
            // Step 4 without a transcript holds the wizard once to say
            // what one does.
            if (Form->CurrentStep() == before && Control<QLabel>("TranscriptNote")->isVisible())
                QTest::mouseClick(Control<QPushButton>("NextButton"), Qt::LeftButton);
            // One pass must advance by exactly one step. When the wizard refuses to go on, this
            // leaves the loop with the reported errors, where it would otherwise click Next
            // forever.
            QVERIFY2(Form->CurrentStep() == before + 1, qPrintable(Errors.join('\n')));
        }
    }

    // Opens the package through the picker, as the owner does: the third
    // choice, Open..., and the path typed into the picker's name field.
    void OpenInPicker(const QString &path)
    {
        // The choice is there to be clicked, not covered by the step's
        // other controls.
        auto *choice = Control<QRadioButton>("PackageButton");
        // childAt gives the topmost child at that point, so the result is the button itself when
        // no sibling lies over its centre.
        QCOMPARE(choice->parentWidget()->childAt(choice->geometry().center()), choice);
        QTest::mouseClick(choice, Qt::LeftButton);
        QVERIFY(Control<QPushButton>("OpenPackageBtn")->isVisible());
        // Queued before the click below, because that click does not return until the picker
        // closes. The timer fires in the picker's own event loop, when the dialog exists and can
        // be found.
        QTimer::singleShot(0, Form.get(), [this, path] {
            auto *dialog = Control<QFileDialog>("OpenPackage1");
            // The name Qt gives the input field of its own file dialog. A native dialog of the
            // platform would have no such child.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(path);
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs and takes the typed path.
            static_cast<QDialog *>(dialog)->accept();
        });
        QTest::mouseClick(Control<QPushButton>("OpenPackageBtn"), Qt::LeftButton);
    }

    static void CopyFolder(const QString &from, const QString &to)
    {
        // "-a" keeps permissions and times, so the copy starts out like its source. The target
        // must not exist yet: with a folder Cli already there, cp would put the files into
        // Cli/Sites and not make Cli the copy.
        QCOMPARE(RunTool(QStringLiteral("cp"), {QStringLiteral("-a"), from, to}).Status, 0);
    }

  private slots:
    void initTestCase()
    {
        QVERIFY(Root.isValid());
        Voice = Root.filePath(QStringLiteral("voice.wav"));
        QVERIFY(WriteToneWav(Voice, 48000, 1, 1.5));
        Said = Root.filePath(QStringLiteral("said.txt"));
        QFile said(Said);
        QVERIFY(said.open(QIODevice::WriteOnly));
        // Line ends are CR LF with one after the last line. The wizard is expected to show the
        // text with plain line feeds and without the final one.
        said.write("Welcome to the shop.\r\nOpen every day but Sunday.\r\n");
        // Closed here so that the text is on disk before make reads it.
        said.close();
        // Set once for the whole run. The messages go into the list, where the tests can compare
        // them.
        TApplication::SetErrorSink([this](const QString &message) { Errors << message; });
    }

    // Runs before each test and before each row of a data table, not once for the class.
    void init()
    {
        Sites = Root.filePath(QStringLiteral("Sites"));
        Promo = Sites + QStringLiteral("/Promo");
        // Sites and Cli are the folders most tests write to. Other and Saved belong to a single
        // test, which clears them itself.
        for (const char *folder : {"Sites", "Cli"})
            QDir(Root.filePath(QLatin1String(folder))).removeRecursively();
        // Emptied before the window is made, so an error raised while it is being built still
        // counts.
        Errors.clear();
        Form = std::make_unique<TMainForm>();
        Form->show();
        // The tests click with the mouse and ask whether controls are visible, and both need a
        // window that is really shown.
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    }

    void cleanup() { Form.reset(); }

    // Every step shows what make was told; saving it back changes nothing.
    void showsEveryChoiceAndSavesItBackUnchanged_data()
    {
        // Between them the rows open a package in the three ways the picker allows: by its folder,
        // its sample page and its setup.xml.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("pointAt"); // relative to Sites
        QTest::newRow("start values") << QStringList() << QStringLiteral("Promo");
        QTest::newRow("every choice")
            << QStringList{"--design",    "4",           "--buttons",
                           "1",           "--color",     "#FF8000",
                           "--autoplay",  "--jump-url",  "https://example.com/thanks?x=1&y=2",
                           "--loop",      "3",           "--start-volume",
                           "80",          "--bg-volume", "35",
                           "--lead-time", "5",           "--end-time",
                           "7",           "--fade-up",   "--fade-out",
                           "--bitrate",   "32",          "--sample-rate",
                           "44100",       "--stereo",    "--width",
                           "70"}
            << QStringLiteral("VantorWebAudio-Promo.html");
        // No loop is chosen here, yet volumes and times are given. They must come back in the
        // wizard although the loop is off.
        QTest::newRow("loop off, its values kept")
            << QStringList{"--start-volume", "10", "--bg-volume", "90", "--lead-time", "0",
                           "--end-time",     "60", "--design",    "2"}
            << QStringLiteral("Promo/setup.xml");
        QTest::newRow("8 kbit/s at 11025 Hz")
            << QStringList{"--bitrate", "8", "--sample-rate", "11025", "--height", "33"}
            << QStringLiteral("Promo");
        QTest::newRow("256 kbit/s in stereo")
            << QStringList{"--bitrate", "256", "--stereo", "--loop", "12"}
            << QStringLiteral("Promo");
        // "@said.txt" is a placeholder that the test replaces with the path of the transcript.
        QTest::newRow("a transcript")
            << QStringList{"--transcript-file", "@said.txt", "--loop", "5"}
            << QStringLiteral("Promo");
    }

    void showsEveryChoiceAndSavesItBackUnchanged()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, pointAt);
        options.replaceInStrings(QStringLiteral("@said.txt"), Said);
        const TProgramRun made = Make(Voice, Sites, options);
        QVERIFY2(made.Status == 0, qPrintable(made.Err));
        // The expected values come from the saved package itself and not from the options, so rows
        // that leave options out are checked in full too.
        const TSavedPackage saved = ReadPlayerPackage(Promo);
        const TPlayerSettings &s = saved.Settings;
        // Both are taken before the wizard opens the package. The first is compared for content;
        // the second shows whether a file was written again, which equal bytes alone would hide.
        const TFolderSnapshot bytes = SnapshotOf(Sites);
        const TFolderSnapshot files = IdentitiesOf(Sites);

        OpenInPicker(Sites + QLatin1Char('/') + pointAt);
        QVERIFY2(Errors.isEmpty(), qPrintable(Errors.join('\n')));

        // Step 1: the saved voice with its length, and how it was encoded.
        QVERIFY(Control<QRadioButton>("PackageButton")->isChecked());
        // Milliseconds become seconds with one decimal: 1500 gives "1.5".
        QCOMPARE(Control<QLabel>("PackageLabel")->text(),
                 QStringLiteral("<Promo> saved voice, %1 seconds")
                     .arg(QString::number(saved.VoiceLengthMs / 1000.0, 'f', 1)));
        QCOMPARE(Control<QComboBox>("BitRate")->currentText(),
                 QString::number(saved.Encoding.Kilobits));
        // The limits lie just above the rates, so no exact comparison of fractions is needed:
        // 11.025 is below 12, 22.05 below 23, 44.1 below 45, and 48 is left for the last.
        const char *rate = saved.Encoding.SampleRateKHz < 12   ? "Rate11"
                           : saved.Encoding.SampleRateKHz < 23 ? "Rate22"
                           : saved.Encoding.SampleRateKHz < 45 ? "Rate44"
                                                               : "Rate48";
        QVERIFY(Control<QRadioButton>(rate)->isChecked());
        QCOMPARE(Control<QRadioButton>("Mono")->isChecked(), saved.Encoding.MonoOutput);
        // The voice must count as the saved one, since taking it for a new recording would mean
        // encoding it again.
        QVERIFY(Form->StepOf<TVoiceStep>()->KeepsSavedVoice());
        // Step 2.
        QCOMPARE(Control<QCheckBox>("UseBGLoop")->isChecked(), s.UseBGLoop);
        // The index and the list's selection say something only when the loop is on. The volumes,
        // times and fades below are checked in either case.
        if (s.UseBGLoop) {
            QCOMPARE(Form->StepOf<TLoopStep>()->SelectedLoopIndex, s.SelectedLoopIndex);
            auto *list = Control<QTreeWidget>("BuiltInSoundsListView");
            // The index is the row in the list, counted from 0, while make counts from 1: "--loop
            // 3" is row 2.
            QCOMPARE(list->currentItem(), list->topLevelItem(s.SelectedLoopIndex));
            QCOMPARE(Control<QLabel>("SelectedLoop")->text(), list->currentItem()->text(0));
        }
        QCOMPARE(Control<QSlider>("StartLoopVol")->value(), s.StartLoopVolume);
        QCOMPARE(Control<QSlider>("BGLoopVol")->value(), s.BGLoopVolume);
        QCOMPARE(Control<QSpinBox>("LeadTime")->value(), s.LeadTimeSeconds);
        QCOMPARE(Control<QSpinBox>("EndTime")->value(), s.EndTimeSeconds);
        QCOMPARE(Control<QCheckBox>("FadeUp")->isChecked(), s.FadeUp);
        QCOMPARE(Control<QCheckBox>("FadeOut")->isChecked(), s.FadeOut);
        // Step 3.
        QCOMPARE(Control<TImageSelector>("DesignSelector")->ItemIndex(), s.DesignIndex);
        QCOMPARE(Control<QComboBox>("ButtonCount")->currentIndex(), s.ButtonIndex);
        // C7DDF2 is the colour a package gets when make is given no "--color".
        QCOMPARE(Control<QLineEdit>("HexColor")->text(),
                 QStringLiteral("#%1").arg(options.contains("--color") ? "FF8000" : "C7DDF2"));
        // The settings hold width and height as text, so the number in the box is turned into text
        // for the comparison.
        QCOMPARE(QString::number(Control<QSpinBox>("WidthEdit")->value()), s.WidthText);
        QCOMPARE(QString::number(Control<QSpinBox>("HeightEdit")->value()), s.HeightText);
        // Step 4.
        QCOMPARE(Control<QCheckBox>("AutoPlay")->isChecked(), s.AutoPlay);
        QCOMPARE(Control<QCheckBox>("UseJumpURL")->isChecked(), s.UseJumpURL);
        if (s.UseJumpURL)
            QCOMPARE(Control<QLineEdit>("JumpURLEdit")->text(), s.JumpURL);
        // The options contain the path in Said only after the placeholder was replaced above, so
        // this picks out the transcript row.
        QCOMPARE(Control<QPlainTextEdit>("TranscriptEdit")->toPlainText(),
                 options.contains(Said)
                     ? QStringLiteral("Welcome to the shop.\nOpen every day but Sunday.")
                     : QString());
        // Step 6.
        QCOMPARE(Control<QLineEdit>("ProjectName")->text(), QStringLiteral("Promo"));
        // The folder shown is the one that holds the package folder, not the package folder
        // itself: Sites, not Sites/Promo.
        QCOMPARE(QDir::fromNativeSeparators(Control<QLineEdit>("ProjectFolder")->text()), Sites);

        // The style step shows it too when passed through, and the save
        // writes nothing.
        GoTo(7);
        QVERIFY2(Errors.isEmpty(), qPrintable(Errors.join('\n')));
        QCOMPARE(Control<TImageSelector>("DesignSelector")->ItemIndex(), s.DesignIndex);
        QCOMPARE(QString::number(Control<QSpinBox>("WidthEdit")->value()), s.WidthText);
        QVERIFY(SnapshotOf(Sites) == bytes);
        // An empty list means that no file was added, removed or written again, which is stricter
        // than the equal contents checked before it.
        QCOMPARE(Names(Differences(IdentitiesOf(Sites), files)), QStringList());
    }

    // A change in the wizard gives what make --from gives for it, byte for
    // byte, and writes only the files it changes.
    void changesGiveTheBytesOfMakeFrom_data()
    {
        // Each row gives one change twice, as a function that works the wizard's controls and as
        // the options for make. The third column names the files that may differ afterwards,
        // relative to Sites and sorted as Names() sorts them.
        QTest::addColumn<TWizardChange>("change");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("colour only") << TWizardChange([](TMainForm &f) {
            In<QLineEdit>(f, "HexColor")->setText(QStringLiteral("#112233"));
        }) << QStringList{"--color", "#112233"}
                                     << QStringList{"Promo/setup.xml"};
        // The selector counts from 0 and make from 1, so item 5 is "--design 6". The button count
        // differs in the same way: index 0 is "--buttons 1".
        QTest::newRow("design") << TWizardChange([](TMainForm &f) {
            In<TImageSelector>(f, "DesignSelector")->SetItemIndex(5);
        }) << QStringList{"--design", "6"}
                                << QStringList{"Promo/VantorWebAudio.swf", "Promo/setup.xml"};
        QTest::newRow("one button") << TWizardChange([](TMainForm &f) {
            In<QComboBox>(f, "ButtonCount")->setCurrentIndex(0);
        }) << QStringList{"--buttons", "1"}
                                    << QStringList{"Promo/VantorWebAudio.js",
                                                   "Promo/VantorWebAudio.swf", "Promo/setup.xml"};
        // The width reaches only the script that places the player, so setup.xml must stay
        // untouched.
        QTest::newRow("width") << TWizardChange([](TMainForm &f) {
            In<QSpinBox>(f, "WidthEdit")->setValue(333);
        }) << QStringList{"--width", "333"}
                               << QStringList{"Promo/VantorWebAudio.js"};
        // Row 6 is the seventh loop, hence "--loop 7". Only the sound file is replaced; setup.xml
        // does not change with the choice of loop.
        QTest::newRow("another loop") << TWizardChange([](TMainForm &f) {
            auto *list = In<QTreeWidget>(f, "BuiltInSoundsListView");
            list->setCurrentItem(list->topLevelItem(6));
        }) << QStringList{"--loop", "7"}
                                      << QStringList{"Promo/VantorWebAudio-loop.mp3"};
        QTest::newRow("loop values") << TWizardChange([](TMainForm &f) {
            In<QSlider>(f, "BGLoopVol")->setValue(55);
            In<QSpinBox>(f, "EndTime")->setValue(11);
            In<QCheckBox>(f, "FadeOut")->setChecked(true);
        }) << QStringList{"--bg-volume", "55", "--end-time", "11", "--fade-out"}
                                     << QStringList{"Promo/setup.xml"};
        // The package starts with all three switched on. make --from keeps what it is not told to
        // change, so each needs its "--no-" option.
        QTest::newRow("no loop, no auto-play, no address")
            << TWizardChange([](TMainForm &f) {
                   In<QCheckBox>(f, "UseBGLoop")->setChecked(false);
                   In<QCheckBox>(f, "AutoPlay")->setChecked(false);
                   In<QCheckBox>(f, "UseJumpURL")->setChecked(false);
               })
            << QStringList{"--no-loop", "--no-autoplay", "--no-jump-url"}
            << QStringList{"Promo/VantorWebAudio.js", "Promo/setup.xml"};
        QTest::newRow("bit rate: the voice encoded again")
            << TWizardChange([](TMainForm &f) {
                   In<QComboBox>(f, "BitRate")->setCurrentText(QStringLiteral("64"));
               })
            << QStringList{"--bitrate", "64"}
            << QStringList{"Promo/VantorWebAudio.mp3", "Promo/setup.xml"};
        // Typed with plain line feeds here and read by make from a file with CR LF. Both must end
        // as the same bytes.
        QTest::newRow("a transcript")
            << TWizardChange([](TMainForm &f) {
                   In<QPlainTextEdit>(f, "TranscriptEdit")
                       ->setPlainText(
                           QStringLiteral("Welcome to the shop.\nOpen every day but Sunday.\n"));
               })
            << QStringList{"--transcript-file", "@said.txt"}
            << QStringList{"Promo/VantorWebAudio-transcript.txt", "Promo/VantorWebAudio.js"};
        QTest::newRow("polish: the voice made again")
            << TWizardChange(
                   [](TMainForm &f) { In<QCheckBox>(f, "DenoiseVoice")->setChecked(true); })
            << QStringList{"--denoise"}
            << QStringList{"Promo/VantorWebAudio.mp3", "Promo/setup.xml"};
        // Opening the package put Sites into the folder field, so this saves to Sites/Other.
        // "@cli" makes the command write to Cli/Other, the same place in the other tree. A new
        // folder needs the whole package, and the old one stays as it was.
        QTest::newRow("another folder")
            << TWizardChange([](TMainForm &f) {
                   auto *folder = In<QLineEdit>(f, "ProjectFolder");
                   folder->setText(folder->text() + QStringLiteral("/Other"));
               })
            << QStringList{"--out", "@cli/Other"}
            << QStringList{"Other/Promo/VantorWebAudio-loop.mp3", "Other/Promo/VantorWebAudio.js",
                           "Other/Promo/VantorWebAudio.mp3",      "Other/Promo/VantorWebAudio.swf",
                           "Other/Promo/VantorWebAudioPlayer.js", "Other/Promo/setup.xml",
                           "Other/VantorWebAudio-Promo.html"};
        // A new name also gives a full package beside the old one, with a sample page of its own
        // next to the package folder.
        QTest::newRow("another name")
            << TWizardChange([](TMainForm &f) {
                   In<QLineEdit>(f, "ProjectName")->setText(QStringLiteral("Copy"));
               })
            << QStringList{"--name", "Copy"}
            << QStringList{"Copy/VantorWebAudio-loop.mp3", "Copy/VantorWebAudio.js",
                           "Copy/VantorWebAudio.mp3",      "Copy/VantorWebAudio.swf",
                           "Copy/VantorWebAudioPlayer.js", "Copy/setup.xml",
                           "VantorWebAudio-Copy.html"};
    }

    // Two equal trees are changed in two ways, Sites by the wizard and Cli by make --from, and
    // must end up equal.
    void changesGiveTheBytesOfMakeFrom()
    {
        QFETCH(TWizardChange, change);
        QFETCH(QStringList, options);
        QFETCH(QStringList, written);
        options.replaceInStrings(QStringLiteral("@said.txt"), Said);
        // Loop, auto-play and address are all on, so the row that switches them off has something
        // to change.
        const TProgramRun made =
            Make(Voice, Sites,
                 {QStringLiteral("--loop"), QStringLiteral("3"), QStringLiteral("--autoplay"),
                  QStringLiteral("--jump-url"), QStringLiteral("https://example.com/")});
        QVERIFY2(made.Status == 0, qPrintable(made.Err));
        const QString cli = Root.filePath(QStringLiteral("Cli"));
        // Copied before the wizard touches Sites, so both ways start from the same package.
        CopyFolder(Sites, cli);
        options.replaceInStrings(QStringLiteral("@cli"), cli);
        const TFolderSnapshot files = IdentitiesOf(Sites);

        OpenInPicker(Promo);
        // Applied right after opening, while the wizard is still on step 1. The steps walked
        // through afterwards must keep these values and not put the saved ones back.
        change(*Form);
        GoTo(7);
        QVERIFY2(Errors.isEmpty(), qPrintable(Errors.join('\n')));
        QCOMPARE(Names(Differences(IdentitiesOf(Sites), files)), written);

        const TProgramRun from = RunProgram(
            QStringList{QStringLiteral("make"), QStringLiteral("--from"), cli + "/Promo"} +
            options);
        QVERIFY2(from.Status == 0, qPrintable(from.Err));
        // Covers the whole tree, so files that neither way should have changed are compared as
        // well.
        QVERIFY(SnapshotOf(Sites) == SnapshotOf(cli));
        // Readable by the web server as make's are.
        QDirIterator it(Sites, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // Cutting off the length of Sites leaves a path such as "/Promo/setup.xml", which
            // after cli names the matching file in the other tree.
            QCOMPARE(QFile::permissions(file), QFile::permissions(cli + file.mid(Sites.size())));
        }
    }

    // A package without the HTML5 player gains it when saved from the
    // wizard, as make --from gives it: the two files that load and play it
    // are added, nothing else is written.
    void flashOnlyPackageGainsTheHtml5Player()
    {
        // The wizard is given no change here: walking through to the save must be enough to add
        // the player.
        const TProgramRun made = Make(Voice, Sites, {QStringLiteral("--flash-only")});
        QVERIFY2(made.Status == 0, qPrintable(made.Err));
        const QString cli = Root.filePath(QStringLiteral("Cli"));
        CopyFolder(Sites, cli);
        const TFolderSnapshot files = IdentitiesOf(Sites);

        OpenInPicker(Promo + QStringLiteral("/setup.xml"));
        GoTo(7);
        QVERIFY2(Errors.isEmpty(), qPrintable(Errors.join('\n')));
        QCOMPARE(Names(Differences(IdentitiesOf(Sites), files)),
                 (QStringList{"Promo/VantorWebAudio.js", "Promo/VantorWebAudioPlayer.js"}));
        // No option follows the folder, since make --from adds the player by itself as well.
        const TProgramRun from = RunProgram(
            {QStringLiteral("make"), QStringLiteral("--from"), cli + QStringLiteral("/Promo")});
        QVERIFY2(from.Status == 0, qPrintable(from.Err));
        QVERIFY(SnapshotOf(Sites) == SnapshotOf(cli));
    }

    // A loop that is none of the twelve is listed after them as the
    // package's own, chosen, and saved as it was.
    void ownLoopIsListedAsThePackagesOwn()
    {
        // Made with a built-in loop first, so the package is set up to use one. Only the sound
        // file is then exchanged.
        const TProgramRun made =
            Make(Voice, Sites, {QStringLiteral("--loop"), QStringLiteral("2")});
        QVERIFY2(made.Status == 0, qPrintable(made.Err));
        const QString loop = Promo + QStringLiteral("/VantorWebAudio-loop.mp3");
        // The voice encoded as MP3 takes the loop's place, a sound that none of the built-in loops
        // matches.
        QCOMPARE(RunTool(QStringLiteral("lame"), {QStringLiteral("--quiet"), Voice, loop}).Status,
                 0);
        // Taken after the exchange, so the package's own loop belongs to the state that saving
        // must leave alone.
        const TFolderSnapshot files = IdentitiesOf(Sites);

        OpenInPicker(Promo);
        auto *list = Control<QTreeWidget>("BuiltInSoundsListView");
        // The twelve built-in loops have rows 0 to 11, so the package's own is row 12 and the list
        // has 13.
        QCOMPARE(list->topLevelItemCount(), 13);
        QCOMPARE(list->currentItem(), list->topLevelItem(12));
        QCOMPARE(list->topLevelItem(12)->text(0), QStringLiteral("Own loop of Promo"));
        // The tone lasts 1.5 seconds and the list shows whole seconds with the fraction dropped.
        QCOMPARE(list->topLevelItem(12)->text(1), QStringLiteral("1 seconds"));
        QCOMPARE(Form->StepOf<TLoopStep>()->SelectedLoopIndex, 12);
        GoTo(7);
        QCOMPARE(Names(Differences(IdentitiesOf(Sites), files)), QStringList());

        // Another package without one takes the row away.
        const TProgramRun other = Make(Voice, Root.filePath(QStringLiteral("Cli")), {});
        QVERIFY2(other.Status == 0, qPrintable(other.Err));
        // Leads back from the finished save to the start, where another package can be opened in
        // the same window.
        QTest::mouseClick(Control<QPushButton>("StartNew"), Qt::LeftButton);
        // Opened directly, without the picker, which other tests cover.
        Form->StepOf<TVoiceStep>()->OpenSavedPackage(Root.filePath(QStringLiteral("Cli/Promo")));
        QCOMPARE(list->topLevelItemCount(), 12);
        // This package was made without a loop, so the index must fall back to -1 and not keep
        // pointing at the row that is gone.
        QCOMPARE(Form->StepOf<TLoopStep>()->SelectedLoopIndex, -1);
    }

    // The picker opens where players are, never in the program's working
    // folder: first in the folder step 6 saves into, then in the folder of
    // the player opened last, and after a save in the folder it went to.
    void pickerOpensWherePlayersAre()
    {
        const TProgramRun made = Make(Voice, Sites, {});
        QVERIFY2(made.Status == 0, qPrintable(made.Err));
        const QString other = Root.filePath(QStringLiteral("Other"));
        const QString saved = Root.filePath(QStringLiteral("Saved"));
        // init() does not clear these two folders. Saved is then left missing on purpose: the
        // wizard's save has to create it.
        QDir(other).removeRecursively();
        QDir(saved).removeRecursively();
        QVERIFY(QDir().mkpath(other));
        CopyFolder(Promo, other + QStringLiteral("/Promo"));
        // The working folder is moved to Root, which is none of the folders expected below, so a
        // picker that fell back to it would be noticed. The old one is put back at the end.
        const QString working = QDir::currentPath();
        QVERIFY(QDir::setCurrent(Root.path()));
        // Opens the picker, reads its folder and dismisses it, so no package is loaded. Holding a
        // reference to the local string works because the click returns only after the picker has
        // closed.
        const auto opensIn = [this] {
            QString shown;
            QTimer::singleShot(0, Form.get(), [this, &shown] {
                auto *dialog = Control<QFileDialog>("OpenPackage1");
                shown = dialog->directory().absolutePath();
                dialog->reject();
            });
            QTest::mouseClick(Control<QPushButton>("OpenPackageBtn"), Qt::LeftButton);
            return shown;
        };

        Control<QLineEdit>("ProjectFolder")->setText(Sites);
        QTest::mouseClick(Control<QRadioButton>("PackageButton"), Qt::LeftButton);
        QCOMPARE(opensIn(), Sites);
        OpenInPicker(other + QStringLiteral("/Promo"));
        QVERIFY2(Errors.isEmpty(), qPrintable(Errors.join('\n')));
        QCOMPARE(opensIn(), other);
        // Differs from the folder of the player just opened, so the last check can tell the folder
        // saved to from the folder opened from.
        Control<QLineEdit>("ProjectFolder")->setText(saved);
        GoTo(7);
        QVERIFY(QFileInfo(saved + QStringLiteral("/Promo/setup.xml")).isFile());
        QTest::mouseClick(Control<QPushButton>("StartNew"), Qt::LeftButton);
        QCOMPARE(opensIn(), saved);
        QVERIFY(QDir::setCurrent(working));
    }

    // The saved voice's line shows the name as text (a name in angle
    // brackets is no tag) and the length in the language's number form.
    void savedVoiceLineInTheLanguagesForm()
    {
        // Run directly because Make() fixes the name to Promo. The umlaut also takes a name
        // outside ASCII through make, the picker and the label.
        const TProgramRun made = RunProgram({QStringLiteral("make"), QStringLiteral("--voice"),
                                             Voice, QStringLiteral("--out"), Sites,
                                             QStringLiteral("--name"), QStringLiteral("Bäckerei")});
        QVERIFY2(made.Status == 0, qPrintable(made.Err));
        // A default QLocale is a copy of the current default, kept to be put back.
        const QLocale before;
        // In force just while the package is opened, when the line is written. It is restored
        // before the checks below, since a failing check returns and would leave German set for
        // later tests.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        OpenInPicker(Sites + QStringLiteral("/Bäckerei"));
        QLocale::setDefault(before);
        QVERIFY2(Errors.isEmpty(), qPrintable(Errors.join('\n')));
        auto *line = Control<QLabel>("PackageLabel");
        QCOMPARE(line->textFormat(), Qt::PlainText);
        const qint64 ms = ReadPlayerPackage(Sites + QStringLiteral("/Bäckerei")).VoiceLengthMs;
        const QString seconds = QLocale(QLocale::German).toString(ms / 1000.0, 'f', 1);
        // Guards the test itself: the length must really be written with a comma, as in "1,5", or
        // the comparison below could not tell the two number forms apart.
        QVERIFY2(seconds.contains(QLatin1Char(',')), qPrintable(seconds));
        QCOMPARE(line->text(), QStringLiteral("<Bäckerei> saved voice, %1 seconds").arg(seconds));
        QCOMPARE(line->toolTip(), Sites + QStringLiteral("/Bäckerei/VantorWebAudio.mp3"));
    }

    // A package that cannot be read is reported; every step stays as it was.
    void unreadablePackageChangesNothing_data()
    {
        // Each row takes one file out of a good package and names the path to open and the exact
        // message. In the messages %1 is the package folder and %2 the folder around it.
        QTest::addColumn<QString>("remove");  // relative to Promo
        QTest::addColumn<QString>("pointAt"); // relative to Sites
        QTest::addColumn<QString>("message"); // %1: Promo
        QTest::newRow("voice missing")
            << QStringLiteral("VantorWebAudio.mp3") << QStringLiteral("Promo")
            << QStringLiteral("The voice of the player in \"%1\" is missing: "
                              "\"%1/VantorWebAudio.mp3\" does not exist.");
        // The sample page lies outside the package folder, so it can still be chosen when the
        // package's setup.xml is gone.
        QTest::newRow("no package beside the page")
            << QStringLiteral("setup.xml") << QStringLiteral("VantorWebAudio-Promo.html")
            << QStringLiteral("The sample page \"%2/VantorWebAudio-Promo.html\" shows the player "
                              "in \"%1\", but there is no setup.xml there: the package folder is "
                              "missing or was moved.");
    }

    void unreadablePackageChangesNothing()
    {
        QFETCH(QString, remove);
        QFETCH(QString, pointAt);
        QFETCH(QString, message);
        const TProgramRun made =
            Make(Voice, Sites, {QStringLiteral("--design"), QStringLiteral("3")});
        QVERIFY2(made.Status == 0, qPrintable(made.Err));
        QVERIFY(QFile::remove(Promo + QLatin1Char('/') + remove));
        // Taken after the file was removed and over all of Root, so a file written anywhere among
        // the test's folders would show.
        const TFolderSnapshot before = SnapshotOf(Root.path());
        // The window's settings before the attempt, to be compared with those after it.
        const TPlayerSettings shown = Form->Project().PlayerSettings();

        OpenInPicker(Sites + QLatin1Char('/') + pointAt);
        // Exactly one message, word for word. Both folders are filled in by one call, so a percent
        // sign in a path is not taken for a place marker.
        QCOMPARE(Errors, QStringList{message.arg(Promo, Sites)});
        const TPlayerSettings after = Form->Project().PlayerSettings();
        QCOMPARE(after.DesignIndex, shown.DesignIndex);
        QCOMPARE(after.ProjectName, shown.ProjectName);
        // A path here would mean that the wizard had taken over the voice of a package it could
        // not read.
        QVERIFY(after.KeptVoiceFile.isEmpty());
        QVERIFY(SnapshotOf(Root.path()) == before);
    }
};

int main(int argc, char **argv)
{
    // A temporary folder of its own, so that previews of tests running at
    // the same time do not meet.
    QTemporaryDir runtime;
    // Set before the application exists, so whatever looks up the folder later finds this one. The
    // folder is declared before the application and therefore removed after it.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // Qt requires this attribute to be set before the application object is made.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    TApplication app(argc, argv);
    TestReopenPackage test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_reopen_package.moc"
