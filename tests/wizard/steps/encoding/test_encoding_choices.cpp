// Step 1's encoding choices on their own, and encoding the voice with them
// through the real `lame` while the wizard is disabled and the progress
// window shows.

#include "audio/MP3Encoder.h"
#include "recorder/EncodeProgress.h"
#include "recorder/SndRec.h"
#include "support/AudioFiles.h"
#include "support/WizardWindow.h"
#include "wizard/steps/EncodingChoicesPanel.h"

#include <QComboBox>
#include <QFrame>
#include <QHelpEvent>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QtTest>
#include <memory>

// Drives the encoding controls the way a user would and checks both what they show and what
// reaches the MP3 file. Before every test function and data row, init builds a new host window
// with panel, recorder, choices and progress window, and cleanup takes them down, so no control
// state carries over. Files do carry over, because the scratch folder lasts for the whole run. The
// tests look controls up by object name under the panel, set them through Choose, then compare the
// buttons, the recorder's bit rate, the encoded file or the progress bar. The encoding tests rely
// on EncodeToMP3 returning only once the encoding has ended.
class TestEncodingChoices : public QObject
{
    Q_OBJECT

    // The step-1 panel with the recorder and the choices, in a window of
    // its own.
    std::unique_ptr<TStepHost> Host;
    // Owned by the host's window as its Qt child, so it dangles from cleanup until the next init
    // assigns it again.
    QWidget *Panel = nullptr;
    TSoundRecorder *Recorder = nullptr;
    TEncodingChoicesPanel *Choices = nullptr;
    std::unique_ptr<TProgressWindow> Progress;
    // Shared by all tests and rows: a file written by one is still there for the next, which
    // encodeToMP3 uses and progressTick has to undo.
    QTemporaryDir Dir;

    // The order, lowest rate first, fixes what each position in the EnabledRates mask means.
    QList<QRadioButton *> RateButtons() const
    {
        return {Find<QRadioButton>(Panel, "Rate11"), Find<QRadioButton>(Panel, "Rate22"),
                Find<QRadioButton>(Panel, "Rate44"), Find<QRadioButton>(Panel, "Rate48")};
    }
    QComboBox *BitRate() const { return Find<QComboBox>(Panel, "BitRate"); }
    // Matches the label exactly, digits in Hz such as "22050"; a label that no button has gives
    // nullptr, which the caller must check.
    QRadioButton *RateButton(const QString &hz) const
    {
        for (QRadioButton *b : RateButtons())
            if (b->text() == hz)
                return b;
        return nullptr;
    }
    QString CheckedRate() const
    {
        for (QRadioButton *b : RateButtons())
            if (b->isChecked())
                return b->text();
        return {};
    }
    // One digit per button in RateButtons order, 1 for enabled: "1100" means 11025 and 22050 can
    // be picked while 44100 and 48000 are greyed out.
    QString EnabledRates() const
    {
        QString mask;
        for (QRadioButton *b : RateButtons())
            mask += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return mask;
    }
    // As the user does it: pick a bit rate, then a rate among those enabled.
    void Choose(const QString &kbps, const QString &hz, bool stereo)
    {
        // The bit rate goes first because changing it can move the checked rate; set afterwards,
        // it could undo the rate asked for.
        BitRate()->setCurrentText(kbps);
        QRadioButton *rate = RateButton(hz);
        // On failure this leaves only Choose: the failure is recorded, but the calling test runs
        // on with the controls half set.
        QVERIFY(rate);
        rate->setChecked(true);
        Find<QRadioButton>(Panel, stereo ? "Stereo" : "Mono")->setChecked(true);
    }

  private slots:
    // A failure here makes Qt Test skip all the test functions, which could not write their files
    // anyway.
    void initTestCase() { QVERIFY(Dir.isValid()); }
    void init()
    {
        Host = std::make_unique<TStepHost>();
        Panel = new QWidget(&Host->Window);
        Panel->setGeometry(168, 224, 569, 193);
        Recorder = new TSoundRecorder(Panel);
        Choices = new TEncodingChoicesPanel(Panel, Recorder, Host->Context);
        Progress = std::make_unique<TProgressWindow>();
        // The context gets only the pointer; Progress keeps ownership. It has to be set before
        // anything encodes, since the tests expect this very window to show.
        Host->Context.ProgressWindow = Progress.get();
        Host->Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Host->Window));
    }
    void cleanup()
    {
        // The context still holds the pointer to this window until Host goes on the next line, so
        // nothing may encode between the two.
        Progress.reset();
        Host.reset();
    }

    void startValues()
    {
        QCOMPARE(CheckedRate(), QStringLiteral("22050"));
        QVERIFY(Find<QRadioButton>(Panel, "Mono")->isChecked());
        QCOMPARE(BitRate()->currentText(), QStringLiteral("16"));
        QVERIFY(!BitRate()->isEditable());
        QCOMPARE(BitRate()->count(), 6);
        QCOMPARE(BitRate()->itemText(5), QStringLiteral("256"));
        // 16 kbit/s at start: the two high rates are off, and the recorder's
        // size estimate follows the rate.
        QCOMPARE(EnabledRates(), QStringLiteral("1100"));
        QCOMPARE(Recorder->BitRateKbps, 16);
        for (const char *name : {"Panel2", "Panel3", "Panel4"}) {
            QFrame *group = Find<QFrame>(Panel, name);
            QCOMPARE(group->parentWidget(), Panel);
            QCOMPARE(group->frameShape(), QFrame::NoFrame);
        }
        const TEncodingChoices choices = Choices->EncodingChoices();
        // The cast is needed because QCOMPARE wants both sides to have the same type.
        QCOMPARE(choices.Kilobits, quint16(16));
        QVERIFY(choices.MonoOutput);
        // The struct carries kHz while the buttons are labelled in Hz, so 22050 becomes 22.05.
        QCOMPARE(choices.SampleRateKHz, 22.05);
    }

    void bitRateChange_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("kbps");
        QTest::addColumn<QString>("checkedAfter");
        QTest::addColumn<QString>("enabledAfter");
        // When the checked rate is greyed out, the choice falls to the nearest rate still enabled:
        // coming down from 48000 that is 22050, the higher of the low pair.
        QTest::newRow("8 moves 48000 to 22050") << "48000"
                                                << "8"
                                                << "22050"
                                                << "1100";
        QTest::newRow("16 moves 44100 to 22050") << "44100"
                                                 << "16"
                                                 << "22050"
                                                 << "1100";
        QTest::newRow("16 keeps 11025") << "11025"
                                        << "16"
                                        << "11025"
                                        << "1100";
        QTest::newRow("32 enables all, changes nothing") << "11025"
                                                         << "32"
                                                         << "11025"
                                                         << "1111";
        QTest::newRow("128 keeps 48000") << "48000"
                                         << "128"
                                         << "48000"
                                         << "1111";
        // The same rule upwards: with only the high pair left, both low rates land on 44100, the
        // lower of the two.
        QTest::newRow("256 moves 11025 to 44100") << "11025"
                                                  << "256"
                                                  << "44100"
                                                  << "0011";
        QTest::newRow("256 moves 22050 to 44100") << "22050"
                                                  << "256"
                                                  << "44100"
                                                  << "0011";
        QTest::newRow("256 keeps 48000") << "48000"
                                         << "256"
                                         << "48000"
                                         << "0011";
    }
    void bitRateChange()
    {
        QFETCH(QString, rate);
        QFETCH(QString, kbps);
        QFETCH(QString, checkedAfter);
        QFETCH(QString, enabledAfter);
        // 64 is the bit rate of no row, so the next line is always a real change. Without it the
        // rows for 16 would set the start value again and the combo box would signal nothing.
        Choose(QStringLiteral("64"), rate, false);
        BitRate()->setCurrentText(kbps);
        QCOMPARE(CheckedRate(), checkedAfter);
        QCOMPARE(EnabledRates(), enabledAfter);
        QCOMPARE(Recorder->BitRateKbps, kbps.toInt());
        // A rate greyed out says which bit rates offer it; one offered says
        // nothing. A tip shows over a greyed-out button too.
        for (QRadioButton *b : RateButtons()) {
            // The two low rates share one tip and the two high ones the other, in line with the
            // masks: 16 greys out the high pair, 256 the low pair, and 32 and 128 neither.
            const bool low =
                b->text() == QLatin1String("11025") || b->text() == QLatin1String("22050");
            const QString tip =
                b->isEnabled() ? QString()
                : low ? QStringLiteral("This sample rate needs a bit rate from 8 to 128 kbit/s.")
                      : QStringLiteral("This sample rate needs a bit rate from 32 to 256 kbit/s.");
            QCOMPARE(b->toolTip(), tip);
            if (!b->isEnabled()) {
                // Sends the event that Qt would send after the mouse has rested on the button, so
                // the test needs no real pointer.
                QHelpEvent ask(QEvent::ToolTip, b->rect().center(),
                               b->mapToGlobal(b->rect().center()));
                QApplication::sendEvent(b, &ask);
                QTRY_VERIFY(QToolTip::isVisible());
                QCOMPARE(QToolTip::text(), tip);
                QToolTip::hideText();
            }
        }
    }

    // What lands in the MP3 is what the controls say, after the bit rate's
    // forced rate, which the buttons show afterwards.
    void encodeToMP3_data()
    {
        QTest::addColumn<QString>("kbps");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("stereo");
        QTest::addColumn<QString>("rateAfter");
        QTest::addColumn<int>("channels");
        QTest::newRow("mono 16 kbit/s 22050") << "16"
                                              << "22050" << false << "22050" << 1;
        QTest::newRow("stereo 128 kbit/s 44100") << "128"
                                                 << "44100" << true << "44100" << 2;
        // Differs from "256 keeps 48000" above: picking 256 leaves 48000 checked, and only
        // encoding moves it to 44100, so the button has to be read after EncodeToMP3.
        QTest::newRow("256 kbit/s at 48000 goes out at 44100") << "256"
                                                               << "48000" << true << "44100" << 2;
        QTest::newRow("mono 32 kbit/s 11025") << "32"
                                              << "11025" << false << "11025" << 1;
    }
    void encodeToMP3()
    {
        QFETCH(QString, kbps);
        QFETCH(QString, rate);
        QFETCH(bool, stereo);
        QFETCH(QString, rateAfter);
        QFETCH(int, channels);
        const QString source = Dir.filePath(QStringLiteral("stereo source.wav"));
        // Written by the first row and reused by the others. It is always 44100 Hz stereo, so the
        // mono and lower-rate rows also prove that the encoder mixes down and resamples.
        if (!QFile::exists(source))
            QVERIFY(WriteToneWav(source, 44100, 2, 2.0));
        const QString target =
            Dir.filePath(QStringLiteral("voice %1 %2 %3.mp3").arg(kbps, rate).arg(stereo));

        Choose(kbps, rate, stereo);
        Choices->EncodeToMP3(source, target);

        QCOMPARE(CheckedRate(), rateAfter);
        const TMediaFacts facts = ProbeWithFFprobe(target);
        QVERIFY2(facts.Error.isEmpty(), qPrintable(facts.Error));
        QCOMPARE(facts.SampleRate, rateAfter.toInt());
        QCOMPARE(facts.Channels, channels);
        // MP3 stores whole frames and the encoder adds padding, so the length is never exactly 2
        // seconds.
        QVERIFY2(qAbs(facts.Seconds - 2.0) < 0.1, qPrintable(QString::number(facts.Seconds)));
    }

    void progressWindowShowsWhileTheEncoderRuns()
    {
        QCOMPARE(Progress->size(), QSize(377, 67));
        QVERIFY(Progress->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!Progress->isVisible());

        // 5 minutes of stereo: lame runs it at about 200 times real time
        // here, so a second and a half, several 400 ms steps.
        const QString source = Dir.filePath(QStringLiteral("long.wav"));
        QVERIFY(WriteToneWav(source, 44100, 2, 300.0));
        Choose(QStringLiteral("128"), QStringLiteral("44100"), true);
        // 1 kbit is 125 bytes, so 300 s at 128 kbit/s make 4,800,000 bytes; the factor 125.25 puts
        // the estimate slightly higher, at 4,809,600.
        Host->Context.ExpectedOutputSize = qint32(300 * 128 * 125.25);

        // Sampled from the event processing that runs between the encoder's
        // 400 ms steps.
        struct TSample {
            bool FormEnabled;
            bool ProgressVisible;
            QPoint ProgressPos;
            int Gauge;
        };
        QList<TSample> samples;
        QTimer sampler;
        connect(&sampler, &QTimer::timeout, this, [&] {
            samples << TSample{Host->Window.isEnabled(), Progress->isVisible(), Progress->pos(),
                               Progress->Gauge1->value()};
        });
        // Started right before the call, with no event processing in between, so every sample
        // falls inside EncodeToMP3; that is why the loop below can demand a disabled window in
        // each of them.
        sampler.start(10);
        Choices->EncodeToMP3(source, Dir.filePath(QStringLiteral("long.mp3")));
        sampler.stop();

        // The timer fires only if the encoding call lets events through, so a call that blocked
        // would leave the list empty. The checks below, gauge.last() among them, also need samples
        // to work on.
        QVERIFY2(samples.size() >= 2, "the windows were not kept alive while encoding");
        const QRect screen = Progress->screen()->geometry();
        // Each half is rounded down on its own, which matters for odd sizes: on a screen 1920 wide
        // this gives 960 - 188 = 772, whereas (1920 - 377) / 2 would give 771.
        const QPoint centred(screen.width() / 2 - 377 / 2, screen.height() / 2 - 67 / 2);
        QList<int> gauge;
        for (const TSample &s : samples) {
            QVERIFY(!s.FormEnabled);
            QVERIFY(s.ProgressVisible);
            QCOMPARE(s.ProgressPos, centred);
            gauge << s.Gauge;
        }
        // The bar may stand still but never go back, and the next check wants a value strictly
        // between 0 and 100, so a jump straight from empty to full fails.
        QVERIFY(std::is_sorted(gauge.begin(), gauge.end()));
        QVERIFY2(std::any_of(gauge.begin(), gauge.end(), [](int v) { return v > 0 && v < 100; }),
                 qPrintable(QStringLiteral("the bar did not move: %1").arg(gauge.last())));

        QVERIFY(Host->Window.isEnabled());
        QVERIFY(!Progress->isVisible());
        QCOMPARE(Progress->Gauge1->value(), 100);
    }

    void failedEncodingGivesTheWizardBack()
    {
        const QString missing = Dir.filePath(QStringLiteral("no such voice.wav"));
        // The exception has to reach the caller, yet the window must be enabled and the progress
        // window hidden by then, as the two checks after it show.
        QVERIFY_THROWS_EXCEPTION(
            ELameExeEncoder, Choices->EncodeToMP3(missing, Dir.filePath(QStringLiteral("x.mp3"))));
        QVERIFY(Host->Window.isEnabled());
        QVERIFY(!Progress->isVisible());
    }

    void progressTick_data()
    {
        QTest::addColumn<int>("fileBytes"); // -1: no file yet
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("gauge");
        // The bar shows the file's size as a percentage of the expected size: 500 of 1000 bytes is
        // 50. The next row would come to 150 and is held at 100.
        QTest::newRow("half way") << 500 << 1000 << 50;
        QTest::newRow("past the estimate") << 1500 << 1000 << 100;
        // An expected size of 0 must not be divided by; any output then counts as full.
        QTest::newRow("no estimate, some output") << 1 << 0 << 100;
        QTest::newRow("no file yet") << -1 << 1000 << 0;
    }
    void progressTick()
    {
        QFETCH(int, fileBytes);
        QFETCH(int, expected);
        QFETCH(int, gauge);
        Choices->ProgressFileName = Dir.filePath(QStringLiteral("tick.mp3"));
        // Rows share the folder, so without this the "no file yet" row would find the byte left by
        // the row before it.
        QFile::remove(Choices->ProgressFileName);
        if (fileBytes >= 0) {
            // Declared inside the block so that it is closed, and its bytes flushed to disk,
            // before the tick looks at the size.
            QFile file(Choices->ProgressFileName);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(fileBytes, 'x'));
        }
        Host->Context.ExpectedOutputSize = expected;
        // No row expects 7, so a tick that left the bar alone would fail in every row, including
        // the one that expects 0.
        Progress->Gauge1->setValue(7);
        Choices->EncodeProgressTick();
        QCOMPARE(Progress->Gauge1->value(), gauge);
    }
};

QTEST_MAIN(TestEncodingChoices)
#include "test_encoding_choices.moc"
