// The recorder, its media device and the level display, through the real
// sound server: speech played into the virtual microphone is recorded,
// saved, and played back.

#include "audio/RecorderDisplay.h"
#include "audio/WaveFile.h"
#include "common/ProgramFolders.h"
#include "common/TempDir.h"
#include "recorder/AudioVizualizator.h"
#include "recorder/MediaDevice.h"
#include "recorder/MediaModule.h"
#include "recorder/SndRec.h"
#include "support/SoundServer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>

namespace
{

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

double Rms(const QByteArray &pcm16)
{
    const auto *samples = reinterpret_cast<const qint16 *>(pcm16.constData());
    const qsizetype count = pcm16.size() / 2;
    double sum = 0;
    for (qsizetype i = 0; i < count; ++i)
        sum += double(samples[i]) * samples[i];
    return count ? std::sqrt(sum / count) : 0;
}

QPushButton *OwnButton(TSoundRecorder &recorder, const char *caption)
{
    for (QPushButton *button : recorder.findChildren<QPushButton *>())
        if (button->text() == QLatin1String(caption))
            return button;
    return nullptr;
}

QStringList EnabledOwnButtons(TSoundRecorder &recorder)
{
    QStringList names;
    for (const char *caption : {"REC", "STOP", "PLAY", "Go to begin", "Clear"})
        if (OwnButton(recorder, caption)->isEnabled())
            names << QString::fromLatin1(caption);
    return names;
}

} // namespace

class TestSoundRecorder : public QObject
{
    Q_OBJECT

    QTemporaryDir Work;
    QString SpeechWav;
    QString SpeechMp3;
    qint64 SpeechMs = 0;
    std::unique_ptr<QWidget> Host;

    // A recorder placed as the wizard places it.
    std::unique_ptr<TSoundRecorder> MakeRecorder()
    {
        auto recorder = std::make_unique<TSoundRecorder>(Host.get());
        recorder->setGeometry(1, 1, 172, 52);
        recorder->SetButtonsVisible(false);
        recorder->PositionCaption = QStringLiteral("Position -");
        recorder->LengthCaption = QStringLiteral("Length   -");
        recorder->OutputSizeCaption = QStringLiteral("Output size -");
        recorder->BitRateKbps = 16;
        return recorder;
    }

    // Records speech from the virtual microphone until the recording has
    // grown by `ms` (not for a time: a busy machine delivers the sound
    // late); false when it did not within 30 s more.
    bool RecordSpeech(TSoundRecorder &recorder, int ms)
    {
        QProcess speaker;
        if (!PlayIntoMicrophone(speaker, SpeechWav))
            return false;
        const qint64 start = recorder.MediaPlayer()->Length();
        recorder.RecordClick();
        const bool grown = QTest::qWaitFor(
            [&] { return recorder.MediaPlayer()->Length() >= start + ms; }, ms + 30000);
        // The recording's end notice is posted: it must arrive before the
        // next command, which it would end otherwise (as it does for a user,
        // whose next click comes behind it).
        QSignalSpy ended(recorder.MediaPlayer(), &TMediaDevice::Notify);
        recorder.StopClick();
        const bool noticed = ended.wait(10000);
        speaker.kill();
        speaker.waitForFinished();
        return grown && noticed;
    }

    QString Folder() const { return GetTempDir(); }

  private slots:
    void initTestCase()
    {
        QVERIFY(Work.isValid());
        SpeechWav = Work.filePath(QStringLiteral("speech.wav"));
        SpeechMp3 = Work.filePath(QStringLiteral("speech.mp3"));
        QVERIFY(RunTool(QStringLiteral("espeak-ng"),
                        {QStringLiteral("-w"), SpeechWav,
                         QStringLiteral("This is the voice message recorder speaking. One, two, "
                                        "three, four, five, six, seven, eight.")}));
        QVERIFY(RunTool(QStringLiteral("lame"), {QStringLiteral("--quiet"), SpeechWav, SpeechMp3}));
        const TWaveSound speech = ParseWaveFile(ReadAll(SpeechWav));
        SpeechMs = speech.Data.size() * 1000 / speech.Format.BytesPerSec();
        QVERIFY(SpeechMs > 3000);
    }

    void init()
    {
        Host = std::make_unique<QWidget>();
        Host->resize(200, 80);
        Host->show();
        QVERIFY(QTest::qWaitForWindowExposed(Host.get()));
    }

    void cleanup()
    {
        Host.reset();
        // Every recorder removed its own file.
        QCOMPARE(QDir(Folder()).entryList({QStringLiteral("Wave*.wav")}), QStringList());
    }

    void freshRecorder()
    {
        auto recorder = MakeRecorder();
        QCOMPARE(recorder->DisplayLines(), QStringList({QStringLiteral("Position - 00:00"),
                                                        QStringLiteral("Length   - 00:00"),
                                                        QStringLiteral("Output size - 0 bytes")}));
        QCOMPARE(EnabledOwnButtons(*recorder), QStringList{QStringLiteral("REC")});
        QCOMPARE(recorder->GetMode(), TMPModes::mpStopped);
        const QString own = Folder() + QStringLiteral("Wave0.wav");
        QCOMPARE(recorder->MediaPlayer()->FileName(), own);
        QCOMPARE(ReadAll(own), WaveFileBytes(TWaveFormat{}, {}));
    }

    // About 3 s of speech come back as a 48 kHz mono 16-bit WAV of the
    // time recorded, clearly louder than silence.
    void recordingIsSavedAsWave()
    {
        auto recorder = MakeRecorder();
        int estimate = -1;
        recorder->OutputSizeSink = &estimate;
        TAudioVizualizator display(Host.get());
        display.SetRecorder(recorder.get());

        QProcess speaker;
        QVERIFY(PlayIntoMicrophone(speaker, SpeechWav));
        QElapsedTimer clock;
        recorder->RecordClick();
        clock.start();
        QCOMPARE(recorder->GetMode(), TMPModes::mpRecording);
        QCOMPARE(EnabledOwnButtons(*recorder), QStringList{QStringLiteral("STOP")});
        QTRY_VERIFY_WITH_TIMEOUT(display.Active, 30000);
        // The display counts the sound as it arrives.
        QTRY_VERIFY_WITH_TIMEOUT(recorder->MediaPlayer()->Length() > 1000, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(recorder->MediaPlayer()->Length() >= 3000, 30000);
        const qint64 elapsed = clock.elapsed();
        recorder->StopClick();
        speaker.kill();
        speaker.waitForFinished();

        QCOMPARE(recorder->GetMode(), TMPModes::mpStopped);
        QCOMPARE(EnabledOwnButtons(*recorder),
                 QStringList({QStringLiteral("REC"), QStringLiteral("PLAY"),
                              QStringLiteral("Go to begin"), QStringLiteral("Clear")}));
        const qint64 length = recorder->MediaPlayer()->Length();
        QTRY_COMPARE(estimate, EstimateOutputSize(length, 16));
        QVERIFY(estimate > 0);

        const QString path = recorder->SaveRecording();
        QCOMPARE(path, Folder() + QStringLiteral("Wave0.wav"));
        const TWaveSound saved = ParseWaveFile(ReadAll(path));
        QCOMPARE(saved.Format, TWaveFormat{});
        const qint64 savedMs = saved.Data.size() * 1000 / 96000;
        QVERIFY2(std::abs(savedMs - elapsed) <= 200,
                 qPrintable(
                     QStringLiteral("saved %1 ms, recorded for %2 ms").arg(savedMs).arg(elapsed)));
        QCOMPARE(savedMs, length);
        const double rms = Rms(saved.Data);
        QVERIFY2(rms > 300, qPrintable(QStringLiteral("level %1").arg(rms)));
    }

    // A second recording goes on where the first stopped.
    void recordingAgainAppends()
    {
        auto recorder = MakeRecorder();
        QVERIFY(RecordSpeech(*recorder, 600));
        const qint64 first = recorder->MediaPlayer()->Length();
        QVERIFY(RecordSpeech(*recorder, 600));
        const qint64 both = recorder->MediaPlayer()->Length();
        QVERIFY2(both > first + 400, qPrintable(QStringLiteral("%1 then %2").arg(first).arg(both)));
        QCOMPARE(recorder->MediaPlayer()->Position(), both);
    }

    void playbackReachesTheEnd_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("wav") << SpeechWav;
        QTest::newRow("mp3") << SpeechMp3;
    }
    void playbackReachesTheEnd()
    {
        QFETCH(QString, file);
        auto recorder = MakeRecorder();
        recorder->LoadFile(file);
        const qint64 length = recorder->MediaPlayer()->Length();
        // The MP3 encoder adds at most a few frames of padding.
        QVERIFY2(std::abs(length - SpeechMs) < 150,
                 qPrintable(QStringLiteral("%1 ms of %2").arg(length).arg(SpeechMs)));

        recorder->PlayClick();
        QCOMPARE(recorder->GetMode(), TMPModes::mpPlaying);
        // The position moves on while it plays (a busy machine may look
        // only at the end).
        QTRY_VERIFY_WITH_TIMEOUT(recorder->MediaPlayer()->Position() > 300, 30000);
        const qint64 midway = recorder->MediaPlayer()->Position();
        QVERIFY2(midway <= length, qPrintable(QString::number(midway)));
        // The end's notice stops the device and refreshes the buttons.
        QTRY_COMPARE_WITH_TIMEOUT(recorder->GetMode(), TMPModes::mpStopped, int(length) + 30000);
        QCOMPARE(recorder->MediaPlayer()->Position(), recorder->MediaPlayer()->Length());
        // Measured the same before the first play and by the playing engine.
        QCOMPARE(recorder->MediaPlayer()->Length(), length);
        QTRY_VERIFY_WITH_TIMEOUT(OwnButton(*recorder, "PLAY")->isEnabled(), 30000);

        // PLAY at the end starts again from the beginning.
        recorder->PlayClick();
        QCOMPARE(recorder->GetMode(), TMPModes::mpPlaying);
        QVERIFY(recorder->MediaPlayer()->Position() < 500);
        recorder->StopClick();
        QCOMPARE(recorder->GetMode(), TMPModes::mpStopped);
        QCOMPARE(ReadAll(file).isEmpty(), false);
    }

    // While the display shows the voice's trimmed length, its position
    // counts from where the voice starts and never reads past its end; each
    // start and end of playing is told to whatever shows the mode.
    void positionStaysWithinTheVoice()
    {
        auto recorder = MakeRecorder();
        recorder->LoadFile(SpeechWav);
        const qint64 sound = recorder->MediaPlayer()->Length();
        const qint64 voice = sound - 1500; // 1 s cut before it, 0.5 s after
        recorder->SetVoiceLength(sound, voice, 1000);
        QSignalSpy modes(recorder.get(), &TSoundRecorder::ModeChanged);
        recorder->PlayClick();
        QCOMPARE(modes.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(recorder->GetMode(), TMPModes::mpStopped, int(sound) + 30000);
        QVERIFY(modes.count() >= 2);
        QCOMPARE(recorder->MediaPlayer()->Position(), sound);
        QCOMPARE(recorder->VoicePosition(), voice);
        QCOMPARE(recorder->DisplayLines().value(0),
                 QStringLiteral("Position - ") + FormatTime(voice));
        QCOMPARE(recorder->DisplayLines().value(1),
                 QStringLiteral("Length   - ") + FormatTime(voice));
        OwnButton(*recorder, "Go to begin")->click();
        QCOMPARE(recorder->VoicePosition(), 0);
        // Forgotten: the sound's own position and length.
        recorder->PlayClick();
        QTRY_COMPARE_WITH_TIMEOUT(recorder->GetMode(), TMPModes::mpStopped, int(sound) + 30000);
        recorder->SetVoiceLength(-1, -1);
        QCOMPARE(recorder->VoicePosition(), sound);
        QCOMPARE(recorder->VoiceLength(), sound);
    }

    // Clear deletes the recording and starts a new one under the freed name;
    // a name held by another file is passed over and that file left alone.
    void clearStartsANewRecordingFile()
    {
        const QString wave0 = Folder() + QStringLiteral("Wave0.wav");
        const QString wave1 = Folder() + QStringLiteral("Wave1.wav");
        auto recorder = MakeRecorder();
        QVERIFY(RecordSpeech(*recorder, 1200));
        recorder->SaveRecording();
        QVERIFY(ReadAll(wave0).size() > 58);
        recorder->ClearClick();
        QCOMPARE(recorder->MediaPlayer()->FileName(), wave0);
        QCOMPARE(ReadAll(wave0), WaveFileBytes(TWaveFormat{}, {}));
        QCOMPARE(recorder->MediaPlayer()->Length(), 0);
        QCOMPARE(EnabledOwnButtons(*recorder), QStringList{QStringLiteral("REC")});
        recorder.reset();
        QVERIFY(!QFile::exists(wave0));

        QFile other(wave0);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("another program's file");
        other.close();
        recorder = MakeRecorder();
        QCOMPARE(recorder->MediaPlayer()->FileName(), wave1);
        recorder.reset();
        QVERIFY(!QFile::exists(wave1));
        QCOMPARE(ReadAll(wave0), QByteArray("another program's file"));
        QFile::remove(wave0);
    }

    void unopenableFileRaisesAndIsLeftAlone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("text as wav") << "notes.wav" << QByteArray("just some words\n");
        QTest::newRow("text as mp3") << "notes.mp3" << QByteArray(4000, 'x');
        QTest::newRow("other kind") << "picture.png" << QByteArray("\x89PNG\r\n");
        QTest::newRow("missing") << "missing.wav" << QByteArray();
    }
    void unopenableFileRaisesAndIsLeftAlone()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const QString path = Work.filePath(name);
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        auto recorder = MakeRecorder();
        QVERIFY(RecordSpeech(*recorder, 300));
        QVERIFY_THROWS_EXCEPTION(EMCIDeviceError, recorder->LoadFile(path));

        // The own recording is gone; no device is open; the display reads
        // zeros and commands report the closed device.
        QVERIFY(!QFile::exists(Folder() + QStringLiteral("Wave0.wav")));
        QCOMPARE(recorder->GetMode(), TMPModes::mpNotReady);
        QCOMPARE(recorder->DisplayLines().at(1), QStringLiteral("Length   - 00:00"));
        QVERIFY_THROWS_EXCEPTION(EMCIDeviceError, recorder->StopPlayer());
        QVERIFY_THROWS_EXCEPTION(EMCIDeviceError, recorder->PlayClick());
        QVERIFY_THROWS_EXCEPTION(EMCIDeviceError, recorder->SaveRecording());

        // A new recording ends it; the user's file is never touched.
        recorder->NewRecording();
        QCOMPARE(recorder->GetMode(), TMPModes::mpStopped);
        recorder.reset();
        QCOMPARE(QFile::exists(path), !content.isEmpty());
        if (!content.isEmpty())
            QCOMPARE(ReadAll(path), content);
    }

    // Nothing the recorder does writes, moves or deletes a file of the user's.
    void usersFileIsNeverWritten()
    {
        const QString mine = Work.filePath(QStringLiteral("mine.wav"));
        const QString second = Work.filePath(QStringLiteral("second.mp3"));
        QVERIFY(QFile::copy(SpeechWav, mine));
        QVERIFY(QFile::copy(SpeechMp3, second));
        const QByteArray original = ReadAll(mine);

        auto recorder = MakeRecorder();
        recorder->LoadFile(mine);
        QVERIFY(!QFile::exists(Folder() + QStringLiteral("Wave0.wav")));
        QCOMPARE(recorder->SaveRecording(), mine);
        recorder->PlayClick();
        QTest::qWait(300);
        recorder->StopClick();
        QCOMPARE(recorder->SaveRecording(), mine);
        recorder->LoadFile(second);
        recorder->LoadFile(mine);
        recorder->ClearClick();
        recorder->LoadFile(mine);
        recorder.reset();
        QCOMPARE(ReadAll(mine), original);
        QCOMPARE(ReadAll(second), ReadAll(SpeechMp3));
    }

    // The sound module comes from beside the program's libraries; a file
    // that is missing or is not the module is reported with its path and
    // the loader's reason.
    void soundModuleThatCannotLoad_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing/libvwa_media.so"
                                 << "No such file";
        QTest::newRow("not a library") << "text.so"
                                       << "ELF";
        QTest::newRow("a library without the module's entry")
            << LibraryFolder() + QStringLiteral("/libvwa_core.so") << "VwaMediaModule";
    }
    void soundModuleThatCannotLoad()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        if (!file.startsWith(QLatin1Char('/')))
            file = dir.filePath(file);
        if (file.endsWith(QLatin1String("text.so"))) {
            QFile text(file);
            QVERIFY(text.open(QIODevice::WriteOnly));
            // Longer than a library's header, so that the header is read.
            text.write(QByteArray("not a library\n").repeated(10));
        }
        QString message;
        try {
            LoadMediaModule(file);
        } catch (const EMCIDeviceError &e) {
            message = e.Message();
        }
        QVERIFY2(
            message.startsWith(QStringLiteral("Unable to load the sound module %1: ").arg(file)),
            qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
    }

    void soundModuleLoads()
    {
        const TMediaModule &module = MediaModule();
        QVERIFY(module.CreateSoundEngine && module.DecodeMp3Sound && module.CreateAuditionPlayer);
        QCOMPARE(&LoadMediaModule(LibraryFolder() + QStringLiteral("/libvwa_media.so")), &module);
    }

    // The trace moves while the recorder plays and is still otherwise.
    void levelDisplayFollowsTheMode()
    {
        auto recorder = MakeRecorder();
        TAudioVizualizator display(Host.get());
        display.setGeometry(0, 0, 174, 74);
        display.Style = 1;
        display.SetRecorder(recorder.get());
        display.show();

        QTest::qWait(120);
        QVERIFY(!display.Active);
        const QImage still = display.grab().toImage();
        QCOMPARE(display.grab().toImage(), still);
        for (int y = 0; y < 74; ++y)
            QCOMPARE(still.pixelColor(100, y), y == 37 ? QColor(80, 60, 15) : QColor(Qt::black));

        recorder->LoadFile(SpeechWav);
        recorder->PlayClick();
        QTRY_VERIFY_WITH_TIMEOUT(display.Active, 30000);
        const QImage moving = display.grab().toImage();
        QVERIFY(display.grab().toImage() != moving);
        for (int x = 0; x < 174; x += 29) {
            int green = 0;
            for (int y = 0; y < 74; ++y)
                if (moving.pixelColor(x, y) == QColor(0, 128, 0)) {
                    QVERIFY2(y >= 8 && y <= 65, qPrintable(QString::number(y)));
                    ++green;
                }
            QVERIFY(green > 0);
        }
        recorder->StopClick();
        QTRY_VERIFY_WITH_TIMEOUT(!display.Active, 30000);
    }

    void linkSurvivesEitherDestructionOrder()
    {
        auto recorder = MakeRecorder();
        auto display = std::make_unique<TAudioVizualizator>(Host.get());
        display->SetRecorder(recorder.get());
        QCOMPARE(recorder->Vizualizator, display.get());
        display.reset();
        QCOMPARE(recorder->Vizualizator, nullptr);
        QTest::qWait(120); // the recorder's timer runs on

        display = std::make_unique<TAudioVizualizator>(Host.get());
        display->SetRecorder(recorder.get());
        recorder->LoadFile(SpeechWav);
        recorder->PlayClick();
        QTRY_VERIFY_WITH_TIMEOUT(display->Active, 30000);
        recorder.reset();
        QCOMPARE(display->WatchedRecorder(), nullptr);
        QVERIFY(!display->Active);
        QTest::qWait(120); // the display keeps repainting alone
        QVERIFY(!display->Active);
    }
};

int main(int argc, char **argv)
{
    TSoundTestEnvironment sound;
    QApplication app(argc, argv);
    TestSoundRecorder test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_sound_recorder.moc"
