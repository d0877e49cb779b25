// Step 1's "Voice polish" group in the wizard's window: its boxes and their
// start values, the line that tells how loud the voice is and what becomes
// of it, the recorder's length following the trimmed voice, and the package
// the window writes with the boxes as they are (the specified voice with
// them unticked; the bytes make writes for the same choices).
// Voices are loaded as files, spoken by espeak-ng and shaped by sox.

#include "audio/RecorderDisplay.h"
#include "audio/VoicePolish.h"
#include "package/PackageWriter.h"
#include "recorder/SndRec.h"
#include "support/RunProgram.h"
#include "support/SpeechFixtures.h"
#include "support/WizardWindow.h"
#include "wizard/MainWindow.h"
#include "wizard/steps/Application.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace
{

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString kMinus = QStringLiteral("\u2212");

} // namespace

class TestVoicePolishGroup : public QObject
{
    Q_OBJECT

    QTemporaryDir Work;
    std::unique_ptr<speech::TSpeechMaker> Maker;
    QString QuietSpeech; // -30 LUFS, 1.5 s of silence at each end
    QString TooQuiet;    // -50 LUFS
    QString Silence;
    QString Noise; // pink noise alone
    std::unique_ptr<TMainForm> Form;

    template <class T = QWidget> T *Control(const char *name) const
    {
        return Find<T>(Form.get(), name);
    }
    TSoundRecorder *Recorder() const { return Control<TSoundRecorder>("Recorder"); }
    QString Summary() const { return Control<QLabel>("PolishSummary")->text(); }

    // Loads `file` in the Load dialog, as a user does.
    void Load(const QString &file)
    {
        if (!Control<QRadioButton>("SavedButton")->isChecked())
            QTest::mouseClick(Control<QRadioButton>("SavedButton"), Qt::LeftButton);
        QTimer::singleShot(100, Form.get(), [this, file] {
            auto *dialog = Control<QFileDialog>("OpenDialog1");
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(file);
            static_cast<QDialog *>(dialog)->accept();
        });
        QTest::mouseClick(Control<QPushButton>("LoadBtn"), Qt::LeftButton);
    }

    // The full package the window writes now (as its preview step does),
    // into `folder`; the voice MP3's path.
    QString WritePackage(const QString &folder)
    {
        QStringList files;
        QString page;
        TPackageWriter writer(files, page, Form->Project().Services);
        writer.WritePlayerPackage(Form->Project().PlayerSettings(), folder, false);
        return folder + QStringLiteral("/Project1/VantorWebAudio.mp3");
    }

  private slots:
    void initTestCase()
    {
        QVERIFY(Work.isValid());
        Maker = std::make_unique<speech::TSpeechMaker>(Work.path());
        QString error;
        const QString said = Maker->Speak(
            QStringLiteral("said"),
            QStringLiteral("Hello and welcome. Our shop is open every day until six."), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const auto padded = [&](double lufs) {
            const QString name = QStringLiteral("speech%1").arg(-lufs);
            const QString level =
                Maker->AtLoudness(name + QStringLiteral("-body"), said, lufs, &error);
            return Maker->Padded(name, level, 1.5, &error);
        };
        QuietSpeech = padded(-30);
        TooQuiet = padded(-50);
        Silence = Maker->Silence(QStringLiteral("silence"), 3, &error);
        Noise = Maker->PinkNoise(QStringLiteral("noise"), 3, -45, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        TApplication::SetErrorSink([](const QString &message) { QFAIL(qPrintable(message)); });
    }

    void init()
    {
        Form = std::make_unique<TMainForm>();
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    }

    void cleanup() { Form.reset(); }

    // Levelled and trimmed, not cleaned, until the user says otherwise; the
    // settings carry the boxes.
    void startsLevelledAndTrimmed()
    {
        QVERIFY(Control<QCheckBox>("LevelVoice")->isChecked());
        QVERIFY(Control<QCheckBox>("TrimVoice")->isChecked());
        QVERIFY(!Control<QCheckBox>("DenoiseVoice")->isChecked());
        QCOMPARE(WithoutAccessKey(Control<QCheckBox>("LevelVoice")->text()),
                 QStringLiteral("Even out the loudness"));
        QCOMPARE(WithoutAccessKey(Control<QCheckBox>("TrimVoice")->text()),
                 QStringLiteral("Trim silence at the start and end"));
        QCOMPARE(WithoutAccessKey(Control<QCheckBox>("DenoiseVoice")->text()),
                 QStringLiteral("Reduce background noise"));
        QCOMPARE(Control<QLabel>("VoicePolishCaption")->text(), QStringLiteral("Voice polish"));
        QVERIFY(Control<QWidget>("VoicePolishPanel")->isVisible());
        QVERIFY(Form->Project().PlayerSettings().VoicePolish == TVoicePolishChoices{});

        Control<QCheckBox>("LevelVoice")->click();
        Control<QCheckBox>("DenoiseVoice")->click();
        const TVoicePolishChoices chosen = Form->Project().PlayerSettings().VoicePolish;
        QVERIFY(!chosen.Level);
        QVERIFY(chosen.Trim);
        QVERIFY(chosen.Denoise);
    }

    // A loaded voice is measured at once: the line tells its loudness in
    // words and what levelling makes of it, its tooltip the figures, and
    // the recorder's length and size estimate are those of the voice as it
    // will be saved (trimmed while trimming is on).
    void loadedVoiceIsMeasuredAndItsLengthTrimmed()
    {
        Load(QuietSpeech);
        QCOMPARE(Summary(),
                 QStringLiteral("Your voice was quiet; it will be made as loud as a radio voice."));
        const QString figures = Control<QLabel>("PolishSummary")->toolTip();
        QVERIFY2(QRegularExpression(QStringLiteral("^Loudness: %1(29|30|31) LUFS, made %2 LUFS")
                                        .arg(kMinus, kMinus + QStringLiteral("16")))
                     .match(figures)
                     .hasMatch(),
                 qPrintable(figures));

        const qint64 sound = Recorder()->MediaPlayer()->Length();
        const qint64 voice = Recorder()->VoiceLength();
        // 1.5 s of silence at each end, cut to 0.25 s.
        QVERIFY2(std::abs(sound - voice - 2500) <= 60,
                 qPrintable(QStringLiteral("%1 %2").arg(sound).arg(voice)));
        QStringList lines = Recorder()->DisplayLines();
        QCOMPARE(lines[1], QStringLiteral("Length   - ") + FormatTime(voice));
        QCOMPARE(lines[2], QStringLiteral("Output size - ") +
                               FormatSize(EstimateOutputSize(voice, Recorder()->BitRateKbps)));
        QTRY_COMPARE(Form->Project().ExpectedOutputSize,
                     EstimateOutputSize(voice, Recorder()->BitRateKbps));

        // Trimming off: the sound's own length again (at the encoder's
        // rate, to the millisecond).
        Control<QCheckBox>("TrimVoice")->click();
        QVERIFY2(std::abs(Recorder()->VoiceLength() - sound) <= 1,
                 qPrintable(QStringLiteral("%1 %2").arg(Recorder()->VoiceLength()).arg(sound)));
        lines = Recorder()->DisplayLines();
        QCOMPARE(lines[1], QStringLiteral("Length   - ") + FormatTime(sound));

        // Levelling off: the loudness as it is, nothing promised.
        Control<QCheckBox>("LevelVoice")->click();
        QCOMPARE(Summary(), QStringLiteral("Your voice is quiet."));
    }

    // A voice too quiet to level, or without speech, is kept as it is, and
    // the line says that the microphone seems too quiet or silent.
    void tooQuietOrSilentVoicesAreSaidSo()
    {
        // The line's longest texts fit the line.
        auto *line = Control<QLabel>("PolishSummary");
        const auto fits = [line] { return line->heightForWidth(line->width()) <= line->height(); };
        Load(TooQuiet);
        QCOMPARE(Summary(), QStringLiteral("Your voice is very quiet: the microphone seems too "
                                           "quiet, so it is kept as it is."));
        QVERIFY(fits());
        const QString noSpeech = QStringLiteral(
            "No speech was heard: the microphone seems silent, so your voice is kept as it is.");
        Load(Silence);
        QCOMPARE(Summary(), noSpeech);
        QVERIFY(fits());
        Load(Noise);
        QCOMPARE(Summary(), noSpeech);
        QVERIFY(fits());
        Load(Silence);
        // Nothing to cut from a voice without sound.
        QVERIFY(std::abs(Recorder()->VoiceLength() - Recorder()->MediaPlayer()->Length()) <= 1);
        Control<QCheckBox>("LevelVoice")->click();
        QCOMPARE(Summary(), QStringLiteral("Your voice is silent."));
    }

    // The package the window writes: levelled to -16 LUFS by default (and
    // the line then tells the loudness measured on it); with the boxes
    // unticked, the voice encoded as it was, byte for byte what lame makes
    // of the file; with other choices, the bytes make writes for them.
    void packageVoiceFollowsTheBoxes()
    {
        Load(QuietSpeech);
        const QString levelled = WritePackage(Work.filePath(QStringLiteral("levelled")));
        const TLoudness loudness = speech::FileLoudness(levelled);
        QVERIFY2(std::abs(loudness.Integrated - kTargetLoudness) <= 1.0,
                 qPrintable(QString::number(loudness.Integrated)));
        QVERIFY(loudness.TruePeak <= kTruePeakCeiling);
        QCOMPARE(Summary(),
                 QStringLiteral("Your voice was quiet; it is now as loud as a radio voice."));
        QVERIFY2(Control<QLabel>("PolishSummary")
                     ->toolTip()
                     .contains(QStringLiteral("made %1%2 LUFS")
                                   .arg(kMinus)
                                   .arg(std::lround(-loudness.Integrated))),
                 qPrintable(Control<QLabel>("PolishSummary")->toolTip()));

        Control<QCheckBox>("LevelVoice")->click();
        Control<QCheckBox>("TrimVoice")->click();
        const QString asItIs = WritePackage(Work.filePath(QStringLiteral("as-it-is")));
        const QString direct = Work.filePath(QStringLiteral("direct.mp3"));
        QCOMPARE(
            speech::Run(QStringLiteral("lame"),
                        {QStringLiteral("--quiet"), QStringLiteral("-m"), QStringLiteral("m"),
                         QStringLiteral("-b"), QStringLiteral("16"), QStringLiteral("--resample"),
                         QStringLiteral("22.05"), QuietSpeech, direct}),
            QString());
        QVERIFY(ReadBytes(asItIs) == ReadBytes(direct));

        // Levelled and cleaned, not trimmed, in stereo at 32 kbit/s.
        Control<QCheckBox>("LevelVoice")->click();
        Control<QCheckBox>("DenoiseVoice")->click();
        Control<QRadioButton>("Stereo")->click();
        auto *bitRate = Control<QComboBox>("BitRate");
        bitRate->setCurrentIndex(bitRate->findText(QStringLiteral("32")));
        const QString chosen = WritePackage(Work.filePath(QStringLiteral("chosen")));
        const QString made = Work.filePath(QStringLiteral("made"));
        const TProgramRun run =
            RunProgram({QStringLiteral("make"), QStringLiteral("--voice"), QuietSpeech,
                        QStringLiteral("--out"), made, QStringLiteral("--no-trim"),
                        QStringLiteral("--denoise"), QStringLiteral("--stereo"),
                        QStringLiteral("--bitrate"), QStringLiteral("32")});
        QVERIFY2(run.Status == 0, qPrintable(run.Err));
        QVERIFY(ReadBytes(made + QStringLiteral("/Project1/VantorWebAudio.mp3")) ==
                ReadBytes(chosen));
        QVERIFY(std::abs(speech::FileLoudness(chosen).Integrated - kTargetLoudness) <= 1.0);
    }
};

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    TApplication app(argc, argv);
    TestVoicePolishGroup test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_voice_polish_group.moc"
