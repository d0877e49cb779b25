// Step 1 of the wizard on its own: recording or taking a file, the
// confirmations that guard recorded sound, and the buttons each choice
// shows; in the window, what keeps the user on step 1 and the recorder
// stopped by step changes.
// Sound goes through the real sound server.

#include "recorder/AudioVizualizator.h"
#include "recorder/MediaDevice.h"
#include "recorder/SndRec.h"
#include "support/ModalDialogs.h"
#include "support/SoundServer.h"
#include "support/WizardWindow.h"
#include "wizard/MainWindow.h"
#include "wizard/steps/Application.h"
#include "wizard/steps/VoiceStep.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>
#include <memory>

namespace
{

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the message box said that the test answered.
struct TBoxAnswer {
    bool Shown = false;
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
};

} // namespace

class TestVoiceSource : public QObject
{
    Q_OBJECT

    QTemporaryDir Work;
    QString SpeechWav;
    QString HelloMp3;
    // The step in a window of its own, or in the wizard's window.
    std::unique_ptr<TStepHost> Host;
    std::unique_ptr<TMainForm> Form;
    QWidget *Window = nullptr;
    TVoiceStep *Step = nullptr;
    QStringList Errors;

    template <class T = QWidget> T *Control(const char *name) const
    {
        return Find<T>(Window, name);
    }
    TSoundRecorder *Recorder() const { return Control<TSoundRecorder>("Recorder"); }
    int ExpectedOutputSize() const
    {
        return Form ? Form->Project().ExpectedOutputSize : Host->Context.ExpectedOutputSize;
    }

    void InWindow()
    {
        Host.reset();
        Form = std::make_unique<TMainForm>();
        Window = Form.get();
        Step = Form->StepOf<TVoiceStep>();
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    }
    TBoxAnswer Answer;
    std::unique_ptr<QTimer> BoxPoll;

    // Answers the next message box with `button`, noting what it said in
    // Answer.
    void AnswerNextBox(QMessageBox::StandardButton button)
    {
        Answer = {};
        BoxPoll = std::make_unique<QTimer>();
        BoxPoll->setInterval(20);
        connect(BoxPoll.get(), &QTimer::timeout, this, [this, button] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || Answer.Shown)
                return;
            Answer.Shown = true;
            Answer.Title = box->windowTitle();
            Answer.Text = box->text();
            Answer.Icon = box->icon();
            box->button(button)->click();
        });
        BoxPoll->start();
    }

    QStringList VisibleStep1Controls() const
    {
        QStringList names;
        for (const char *name : {"RecordBtn", "StopBtn", "PlayBtn", "ClearBtn", "LoadBtn",
                                 "FileNameLabel", "Recorder", "LevelDisplay"})
            if (QWidget *w = Control(name); w->isVisible())
                names << w->objectName();
        return names;
    }

    // Records speech until the recording is `ms` long (not for a time: a
    // busy machine delivers the sound late), then waits for the display to
    // refresh the size estimate from it.
    void RecordSpeechFor(int ms)
    {
        QProcess speaker;
        QVERIFY(PlayIntoMicrophone(speaker, SpeechWav));
        QTest::mouseClick(Control<QPushButton>("RecordBtn"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(Recorder()->MediaPlayer()->Length() >= ms, ms + 30000);
        QTest::mouseClick(Control<QPushButton>("StopBtn"), Qt::LeftButton);
        speaker.kill();
        speaker.waitForFinished();
        const qint64 length = Recorder()->MediaPlayer()->Length();
        QTRY_COMPARE(ExpectedOutputSize(), int(length / 1000 * 16 * 125.25));
    }

    // Chooses `file` in the Load dialog, or cancels it when empty.
    void Load(const QString &file)
    {
        const auto watch = OnNextModal<QFileDialog>([file](QFileDialog *dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("OpenDialog1"));
            if (file.isEmpty()) {
                dialog->reject();
                return;
            }
            // Typed into the name field, as a user may type a full path.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(file);
            static_cast<QDialog *>(dialog)->accept();
        });
        QTest::mouseClick(Control<QPushButton>("LoadBtn"), Qt::LeftButton);
    }

    void ChooseFileMode()
    {
        QTest::mouseClick(Control<QRadioButton>("SavedButton"), Qt::LeftButton);
    }

  private slots:
    void initTestCase()
    {
        TApplication::SetErrorSink([this](const QString &message) { Errors << message; });
        SpeechWav = Work.filePath(QStringLiteral("speech.wav"));
        HelloMp3 = Work.filePath(QStringLiteral("hello.mp3"));
        QVERIFY(RunTool(QStringLiteral("espeak-ng"),
                        {QStringLiteral("-w"), SpeechWav,
                         QStringLiteral("Hello, and welcome to our web site. We are glad you "
                                        "came by today. Please have a look around.")}));
        QVERIFY(RunTool(QStringLiteral("lame"), {QStringLiteral("--quiet"), SpeechWav, HelloMp3}));
    }

    void init()
    {
        Errors.clear();
        Host = std::make_unique<TStepHost>();
        Window = &Host->Window;
        Step = new TVoiceStep(Host->Context);
        // As the window does: the step shown again runs its entry action.
        connect(Step, &TWizardStep::ShowAgain, Step, &TWizardStep::Enter);
        Step->Enter();
        Host->Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(Window));
    }

    void cleanup()
    {
        BoxPoll.reset();
        Form.reset();
        Host.reset();
    }

    void startLayout()
    {
        QVERIFY(Control<QRadioButton>("RecordButton")->isChecked());
        QVERIFY(!Control<QRadioButton>("SavedButton")->isChecked());
        QCOMPARE(WithoutAccessKey(Control<QRadioButton>("RecordButton")->text()),
                 QStringLiteral("Record a new audio file using your PC microphone"));
        QCOMPARE(WithoutAccessKey(Control<QRadioButton>("SavedButton")->text()),
                 QStringLiteral("Use an existing audio file in .MP3 or .WAV format"));
        QCOMPARE(VisibleStep1Controls(),
                 QStringList({QStringLiteral("RecordBtn"), QStringLiteral("StopBtn"),
                              QStringLiteral("PlayBtn"), QStringLiteral("ClearBtn"),
                              QStringLiteral("Recorder"), QStringLiteral("LevelDisplay")}));
        // It ends inside the step panel's border, one pixel narrower than the
        // layout's 184.
        QCOMPARE(Control<QWidget>("RecorderPanel")->geometry(), QRect(385, 40, 183, 56));
        QCOMPARE(Recorder()->geometry(), QRect(1, 1, 172, 52));
        auto *levels = Control<TAudioVizualizator>("LevelDisplay");
        QCOMPARE(levels->geometry(), QRect(385, 101, 174, 74));
        QCOMPARE(levels->Style, 1);
        QCOMPARE(levels->WatchedRecorder(), Recorder());
        QCOMPARE(
            Recorder()->DisplayLines(),
            QStringList({QStringLiteral("Position - 00:00"), QStringLiteral("Length   - 00:00"),
                         QStringLiteral("Output size - 0 bytes")}));
        // The size estimate follows the chosen bit rate.
        QCOMPARE(Recorder()->BitRateKbps, 16);
        Control<QComboBox>("BitRate")->setCurrentText(QStringLiteral("64"));
        QCOMPARE(Recorder()->BitRateKbps, 64);
        QCOMPARE(Control<QLabel>("FileNameLabel")->text(),
                 QStringLiteral("Click Load to choose a file"));
        // The Load dialog is made when first needed.
        QVERIFY(!Window->findChild<QFileDialog *>(QStringLiteral("OpenDialog1")));
        ChooseFileMode();
        Load(QString());
        QCOMPARE(Control<QFileDialog>("OpenDialog1")->nameFilters(),
                 QStringList({QStringLiteral("Sound files (*.wav *.mp3)"),
                              QStringLiteral("Wave files (*.wav)"),
                              QStringLiteral("MP3 files (*.mp3)")}));
    }

    // Switching to a file asks first when a whole second or more was
    // recorded; Cancel keeps everything, OK starts afresh.
    void switchingToAFileGuardsTheRecording_data()
    {
        QTest::addColumn<int>("recordMs");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("ok");
        QTest::newRow("5 s, Cancel") << 5000 << true << false;
        QTest::newRow("5 s, OK") << 5000 << true << true;
        QTest::newRow("0.8 s, no question") << 800 << false << true;
    }
    void switchingToAFileGuardsTheRecording()
    {
        QFETCH(int, recordMs);
        QFETCH(bool, asks);
        QFETCH(bool, ok);
        RecordSpeechFor(recordMs);
        if (QTest::currentTestFailed())
            return;
        const qint64 recorded = Recorder()->MediaPlayer()->Length();
        QCOMPARE(ExpectedOutputSize() != 0, asks);

        AnswerNextBox(ok ? QMessageBox::Ok : QMessageBox::Cancel);
        ChooseFileMode(); // the question, when asked, is answered before the click returns
        QCOMPARE(Answer.Shown, asks);
        if (asks) {
            QCOMPARE(Answer.Title, QStringLiteral("Audio data will be losed"));
            QCOMPARE(Answer.Text, QStringLiteral("You have recorded sound now.\nAre you sure you "
                                                 "want to delete this record?"));
            QCOMPARE(Answer.Icon, QMessageBox::Warning);
        }
        if (!ok) {
            QVERIFY(Control<QRadioButton>("RecordButton")->isChecked());
            QVERIFY(!Control<QRadioButton>("SavedButton")->isChecked());
            QCOMPARE(Recorder()->MediaPlayer()->Length(), recorded);
            QVERIFY(Control<QPushButton>("RecordBtn")->isVisible());
            QVERIFY(!Control<QPushButton>("LoadBtn")->isVisible());
            return;
        }
        QVERIFY(Control<QRadioButton>("SavedButton")->isChecked());
        QCOMPARE(Recorder()->MediaPlayer()->Length(), 0);
        QCOMPARE(VisibleStep1Controls(),
                 QStringList({QStringLiteral("StopBtn"), QStringLiteral("PlayBtn"),
                              QStringLiteral("LoadBtn"), QStringLiteral("FileNameLabel"),
                              QStringLiteral("Recorder"), QStringLiteral("LevelDisplay")}));
        QTRY_COMPARE(ExpectedOutputSize(), 0);
    }

    // After loading a file, going back to recording asks with the file's
    // name; OK forgets the file and leaves it untouched on disk.
    void switchingBackFromALoadedFile()
    {
        const QByteArray original = ReadAll(HelloMp3);
        ChooseFileMode();
        Load(HelloMp3);
        QCOMPARE(Step->SelectedVoiceFile, HelloMp3);
        QCOMPARE(Control<QLabel>("FileNameLabel")->text(), QStringLiteral("<hello.mp3>"));
        QCOMPARE(Recorder()->SaveRecording(), HelloMp3);
        QTRY_VERIFY(ExpectedOutputSize() != 0);

        AnswerNextBox(QMessageBox::Cancel);
        QTest::mouseClick(Control<QRadioButton>("RecordButton"), Qt::LeftButton);
        QVERIFY(Answer.Shown);
        QCOMPARE(Answer.Title, QStringLiteral("Audio file is selected"));
        QCOMPARE(Answer.Text, QStringLiteral("The audio file is already selected.\nhello.mp3\nAre "
                                             "you sure you want to close it and to make new "
                                             "record?\n"));
        QVERIFY(Control<QRadioButton>("SavedButton")->isChecked());
        QCOMPARE(Step->SelectedVoiceFile, HelloMp3);

        AnswerNextBox(QMessageBox::Ok);
        QTest::mouseClick(Control<QRadioButton>("RecordButton"), Qt::LeftButton);
        QVERIFY(Answer.Shown);
        QVERIFY(Control<QRadioButton>("RecordButton")->isChecked());
        QVERIFY(Step->SelectedVoiceFile.isEmpty());
        QVERIFY(Recorder()->SaveRecording() != HelloMp3);
        QCOMPARE(ReadAll(HelloMp3), original);

        QTRY_COMPARE(ExpectedOutputSize(), 0); // the display's next refresh
        ChooseFileMode();                      // an empty recording: no question
        QVERIFY(Control<QRadioButton>("SavedButton")->isChecked());
        QCOMPARE(Control<QLabel>("FileNameLabel")->text(),
                 QStringLiteral("Click \"Load\" to open a file"));
    }

    // Recording and playing show on their buttons: held down while they
    // run, Record in red, and let go when they end (a click, or the end of
    // the sound).
    void recordingAndPlayingShowOnTheirButtons()
    {
        auto *record = Control<QPushButton>("RecordBtn");
        auto *play = Control<QPushButton>("PlayBtn");
        const QColor normal = record->palette().color(QPalette::ButtonText);
        QVERIFY(!record->isChecked());
        QVERIFY(!play->isChecked());
        QProcess speaker;
        QVERIFY(PlayIntoMicrophone(speaker, SpeechWav));
        QTest::mouseClick(record, Qt::LeftButton);
        QVERIFY(record->isChecked());
        QCOMPARE(record->palette().color(QPalette::ButtonText), QColor(192, 0, 0));
        QTRY_VERIFY_WITH_TIMEOUT(Recorder()->MediaPlayer()->Length() >= 1500, 31500);
        // VWA_SCREENSHOT_DIR=folder keeps a picture of the step recording.
        if (const QString folder = qEnvironmentVariable("VWA_SCREENSHOT_DIR"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            QVERIFY(Window->grab().save(folder + QStringLiteral("/voice-step-recording.png")));
        }
        // Pressed again while it records: still held down.
        QTest::mouseClick(record, Qt::LeftButton);
        QVERIFY(record->isChecked());
        QTest::mouseClick(Control<QPushButton>("StopBtn"), Qt::LeftButton);
        speaker.kill();
        speaker.waitForFinished();
        QVERIFY(!record->isChecked());
        QCOMPARE(record->palette().color(QPalette::ButtonText), normal);

        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(play->isChecked());
        QVERIFY(!record->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(!play->isChecked(),
                                 int(Recorder()->MediaPlayer()->Length()) + 30000);
        QCOMPARE(Recorder()->GetMode(), TMPModes::mpStopped);
        QVERIFY(Errors.isEmpty());
    }

    // A loaded file's name shows in angle brackets on one line, shortened in
    // its middle when it is longer; its whole path is the label's tip.
    void longFileNameIsShortenedInItsMiddle()
    {
        const QString file = Work.filePath(
            QStringLiteral("Sprachnachricht für die Bäckerei am Marktplatz, Sommer 2026, "
                           "endgültige Fassung.mp3"));
        QFile::remove(file);
        QVERIFY(QFile::copy(HelloMp3, file));
        ChooseFileMode();
        Load(file);
        auto *label = Control<QLabel>("FileNameLabel");
        const QString shown = label->text();
        QVERIFY2(shown.startsWith(QStringLiteral("<Sprachnachricht")), qPrintable(shown));
        QVERIFY2(shown.endsWith(QStringLiteral("Fassung.mp3>")), qPrintable(shown));
        QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
        QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width());
        QCOMPARE(label->toolTip(), file);
        QCOMPARE(Step->SelectedVoiceFile, file);
    }

    // Another Load replaces the file without a question and leaves the first
    // one alone; a cancelled dialog changes nothing.
    void loadingAgainAndCancelling()
    {
        const QString first = Work.filePath(QStringLiteral("first.wav"));
        QFile::remove(first);
        QVERIFY(QFile::copy(SpeechWav, first));
        const QByteArray original = ReadAll(first);
        ChooseFileMode();
        Load(first);
        QCOMPARE(Control<QLabel>("FileNameLabel")->text(), QStringLiteral("<first.wav>"));
        QTRY_VERIFY(ExpectedOutputSize() != 0);

        AnswerNextBox(QMessageBox::Cancel);
        Load(HelloMp3);
        QVERIFY(!Answer.Shown);
        QCOMPARE(Control<QLabel>("FileNameLabel")->text(), QStringLiteral("<hello.mp3>"));
        QCOMPARE(Recorder()->SaveRecording(), HelloMp3);
        QCOMPARE(ReadAll(first), original);

        Load(QString());
        QCOMPARE(Step->SelectedVoiceFile, HelloMp3);
        QCOMPARE(Control<QLabel>("FileNameLabel")->text(), QStringLiteral("<hello.mp3>"));
        QVERIFY(Errors.isEmpty());
    }

    // A file that cannot be played is reported; the wizard stays on step 1
    // until a new recording is made.
    void unplayableFileKeepsTheWizardOnStep1()
    {
        InWindow();
        const QString broken = Work.filePath(QStringLiteral("broken.mp3"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(3000, 'z'));
        file.close();

        ChooseFileMode();
        Load(broken);
        QCOMPARE(Errors.size(), 1);
        QVERIFY2(Errors.first().contains(broken), qPrintable(Errors.first()));
        QCOMPARE(Step->SelectedVoiceFile, broken);
        QCOMPARE(Control<QLabel>("FileNameLabel")->text(),
                 QStringLiteral("Click Load to choose a file"));

        // Next says why the wizard stays on step 1.
        QTest::mouseClick(Control<QPushButton>("NextButton"), Qt::LeftButton);
        QCOMPARE(Errors.size(), 2);
        QVERIFY2(Errors.last().contains(QStringLiteral("cannot be played")),
                 qPrintable(Errors.last()));
        QCOMPARE(Form->CurrentStep(), 1);

        QTest::mouseClick(Control<QRadioButton>("RecordButton"), Qt::LeftButton);
        QTest::mouseClick(Control<QPushButton>("NextButton"), Qt::LeftButton);
        QCOMPARE(Form->CurrentStep(), 2);
        QCOMPARE(Errors.size(), 2);
        QCOMPARE(ReadAll(broken), QByteArray(3000, 'z'));
    }

    // A file that plays but holds no sound the encoder can take is refused
    // at Load with what is wrong with it, and Next stays on step 1, as for a
    // file that cannot be played.
    void refusedVoiceFiles()
    {
        InWindow();
        ChooseFileMode();
        const QByteArray wav = ReadAll(SpeechWav);
        QByteArray silent = wav.left(wav.indexOf("data") + 8);
        qToLittleEndian<quint32>(0, silent.data() + silent.size() - 4);
        qToLittleEndian<quint32>(quint32(silent.size() - 8), silent.data() + 4);
        const struct {
            const char *name;
            QByteArray bytes;
            QString problem;
        } cases[] = {
            {"cut.wav", wav.left(wav.size() / 2),
             QStringLiteral("is cut off after %1 bytes.").arg(wav.size() / 2)},
            {"silent.wav", silent, QStringLiteral("holds no sound.")},
            {"renamed.mp3", wav, QStringLiteral("holds WAV sound but its name ends in")},
        };
        for (const auto &c : cases) {
            const QString path = Work.filePath(QLatin1String(c.name));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(c.bytes) == c.bytes.size());
            file.close();
            Errors.clear();
            Load(path);
            QCOMPARE(Errors.size(), 1);
            QVERIFY2(Errors.first().contains(QLatin1Char('"') + path + QLatin1Char('"')) &&
                         Errors.first().contains(c.problem),
                     qPrintable(Errors.first()));
            QVERIFY(!Recorder()->MediaPlayer()->IsOpen());
            QTest::mouseClick(Control<QPushButton>("NextButton"), Qt::LeftButton);
            QCOMPARE(Form->CurrentStep(), 1);
            QCOMPARE(Errors.size(), 2);
            QVERIFY2(Errors.last().contains(QStringLiteral("cannot be played")),
                     qPrintable(Errors.last()));
        }
        // A good file after them is taken.
        Load(HelloMp3);
        QTest::mouseClick(Control<QPushButton>("NextButton"), Qt::LeftButton);
        QCOMPARE(Form->CurrentStep(), 2);
        QCOMPARE(Errors.size(), 2);
    }

    // Every step change stops the recorder; what it holds stays.
    void changingStepStopsTheRecorder()
    {
        InWindow();
        QProcess speaker;
        QVERIFY(PlayIntoMicrophone(speaker, SpeechWav));
        QTest::mouseClick(Control<QPushButton>("RecordBtn"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(Recorder()->MediaPlayer()->Length() >= 1200, 30000);
        QCOMPARE(Recorder()->GetMode(), TMPModes::mpRecording);
        QTest::mouseClick(Control<QPushButton>("NextButton"), Qt::LeftButton);
        speaker.kill();
        speaker.waitForFinished();
        QCOMPARE(Form->CurrentStep(), 2);
        QCOMPARE(Recorder()->GetMode(), TMPModes::mpStopped);
        const qint64 length = Recorder()->MediaPlayer()->Length();
        QVERIFY(length >= 1000);
        // The estimate stays fresh while step 1 is not shown.
        QTRY_COMPARE(ExpectedOutputSize(), int(length / 1000 * 16 * 125.25));
        QTest::mouseClick(Control<QPushButton>("BackButton"), Qt::LeftButton);
        QCOMPARE(Recorder()->MediaPlayer()->Length(), length);
        QVERIFY(Control<QPushButton>("RecordBtn")->isVisible());
    }
};

int main(int argc, char **argv)
{
    TSoundTestEnvironment sound;
    TApplication app(argc, argv);
    TestVoiceSource test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_voice_source.moc"
