// screenshots: renders every step of the wizard window to a PNG, as a user
// sees it after going there with Next: step1.png ... step7.png, and
// step4-reminder.png (the reminder step 4 gives once), in the given
// folder. The window runs on whatever platform Qt is given (offscreen
// without a display); a voice is loaded as if recorded, the project is
// saved into a scratch folder to reach the last step, and step 7's "Put it
// on my website..." dialog is shown with a site filled in (publish.png)
// and after its connection test failed (publish-report.png), with the
// sites of a scratch configuration. Given a saved package
// (its folder, sample page or setup.xml), the window opens it with step 1's
// third choice instead, and shows its steps as saved; it is saved into the
// scratch folder too, and is never written.
//
//   screenshots [--lang CODE] <folder> [package]
//
// --lang shows the window in one of the languages it speaks (de, en, es,
// fr); without it the environment's language. VWA_SCREENSHOT_VOICE=FILE
// loads that voice instead of the tone.
//
// QT_FONT_DPI with QT_ENABLE_HIGHDPI_SCALING=0 shows the window on a screen
// set to larger fonts.

#include "common/ProgramLanguage.h"
#include "common/UiLanguage.h"
#include "common/VwaError.h"
#include "recorder/SndRec.h"
#include "wizard/MainWindow.h"
#include "wizard/steps/Application.h"
#include "wizard/steps/PreviewBrowser.h"
#include "wizard/steps/PreviewStep.h"
#include "wizard/steps/PublishDialog.h"
#include "wizard/steps/StylePreview.h"
#include "wizard/steps/StyleStep.h"
#include "wizard/steps/VoiceStep.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace
{

// Two seconds of a soft tone that glides up, as a voice stands in.
bool WriteVoice(const QString &path)
{
    const int rate = 22050, frames = rate * 2;
    QByteArray wav("RIFF");
    auto put = [&wav](quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav.append(char((v >> (8 * i)) & 0xFF));
    };
    put(36 + frames * 2, 4);
    wav.append("WAVEfmt ");
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    wav.append("data");
    put(frames * 2, 4);
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        put(quint16(qint16(6000 * std::sin(2 * M_PI * (300 + 150 * t) * t))), 2);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size();
}

// What the message says, in the window's language, for the transcript.
QString SampleTranscript(const QString &language)
{
    const QHash<QString, QString> words = {
        {QStringLiteral("de"), QStringLiteral("Willkommen in unserer Bäckerei!")},
        {QStringLiteral("es"), QStringLiteral("¡Bienvenidos a nuestra panadería!")},
        {QStringLiteral("fr"), QStringLiteral("Bienvenue dans notre boulangerie !")}};
    return words.value(language, QStringLiteral("Welcome to our bakery!"));
}

// Runs the event loop until `ready` holds or `timeoutMs` has passed; true
// when it held.
bool WaitFor(const std::function<bool()> &ready, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!ready()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// What a script in the page gives back; invalid when it gave nothing in time.
QVariant Evaluate(TPreviewBrowser *browser, const QString &script)
{
    auto answer = std::make_shared<std::optional<QVariant>>();
    browser->RunJavaScript(script, [answer](const QVariant &value) { *answer = value; });
    WaitFor([&] { return answer->has_value(); }, 10000);
    return answer->value_or(QVariant());
}

// Waits until what the step shows has loaded: the style preview's newest
// movie on screen, the full preview's player ready to play.
bool WaitForStepContent(TMainForm &form, int step)
{
    if (step == 3) {
        TStylePreview *preview = form.StepOf<TStyleStep>()->Preview();
        return WaitFor(
            [&] {
                return preview->Browser() && preview->PageLoaded() &&
                       Evaluate(preview->Browser(),
                                QStringLiteral("window.vwaStylePreview ? vwaStylePreview.painted "
                                               ": 0"))
                               .toInt() == preview->LastSerial();
            },
            60000);
    }
    if (step == 5) {
        TPreviewBrowser *browser = form.StepOf<TPreviewStep>()->FullPreviewBrowser();
        return WaitFor(
            [&] {
                return Evaluate(browser, QStringLiteral("document.querySelector('.vantor-web-audio-"
                                                        "player')?.getAttribute('data-state')"))
                           .toString() == QStringLiteral("ready");
            },
            60000);
    }
    return true;
}

// The window as it shows now, once two pictures taken in a row agree: a web
// view shows a new frame a little after its page drew it.
QImage SettledPicture(QWidget &window)
{
    QImage last = window.grab().toImage();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        WaitFor([] { return false; }, 100);
        QImage now = window.grab().toImage();
        if (now == last)
            break;
        last = std::move(now);
    }
    return last;
}

} // namespace

int main(int argc, char **argv)
{
    const TLanguageOption language = TakeLanguageOption(argc, argv);
    // As the wizard does: run as root, the web engine's sandbox goes off.
    TApplication::AllowWebEngineAsRoot();
    TApplication app(argc, argv);
    if ((argc != 2 && argc != 3) || (language.Given && language.Code.isEmpty())) {
        std::fprintf(stderr, "usage: screenshots [--lang de|en|es|fr] <folder> [package]\n");
        return 2;
    }
    if (language.Given)
        SetProgramLanguage(language.Code);
    InstallProgramTranslations();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "screenshots: cannot make %s\n", argv[1]);
        return 1;
    }
    QTemporaryDir work;
    // The publish dialog's sites: none of the user's own.
    qputenv("XDG_CONFIG_HOME", work.filePath(QStringLiteral("config")).toLocal8Bit());
    // VWA_SCREENSHOT_VOICE names a voice file to load instead of the tone.
    const QString given = qEnvironmentVariable("VWA_SCREENSHOT_VOICE");
    const QString voice = given.isEmpty() ? work.filePath(QStringLiteral("voice.wav")) : given;
    if (!work.isValid() || (given.isEmpty() && !WriteVoice(voice))) {
        std::fprintf(stderr, "screenshots: cannot write a voice into a scratch folder\n");
        return 1;
    }
    QString failure;
    TApplication::SetErrorSink([&failure](const QString &message) { failure = message; });

    // As the program makes the window: steps 2 to 7 once it has painted.
    TMainForm form(nullptr, TMainForm::TStepCreation::AfterFirstPaint);
    form.show();
    if (!WaitFor([&] { return form.CreatedStepCount() == kStepCount; }, 30000)) {
        std::fprintf(stderr, "screenshots: the steps after the first were not made\n");
        return 1;
    }
    // Step 1 with an existing file to choose, while the recorder holds no
    // sound (so no question is asked); then back to recording.
    form.findChild<QRadioButton *>(QStringLiteral("SavedButton"))->click();
    const QString fileChoice = out.filePath(QStringLiteral("step1-file.png"));
    if (!SettledPicture(form).save(fileChoice)) {
        std::fprintf(stderr, "screenshots: %s not saved\n", qPrintable(fileChoice));
        return 1;
    }
    std::printf("%s\n", qPrintable(fileChoice));
    form.findChild<QRadioButton *>(QStringLiteral("RecordButton"))->click();
    form.findChild<TSoundRecorder *>(QStringLiteral("Recorder"))->LoadFile(voice);
    // A voice of one's own is measured as the step measures a loaded one
    // (a box of the polish group changed and put back).
    if (!given.isEmpty())
        if (auto *trim = form.findChild<QAbstractButton *>(QStringLiteral("TrimVoice"))) {
            trim->click();
            trim->click();
        }
    auto *projectFolder = form.findChild<QLineEdit *>(QStringLiteral("ProjectFolder"));
    if (argc == 3) {
        try {
            form.StepOf<TVoiceStep>()->OpenSavedPackage(QString::fromLocal8Bit(argv[2]));
        } catch (const EVwaError &e) {
            std::fprintf(stderr, "screenshots: %s\n", qPrintable(e.Message()));
            return 1;
        }
    } else {
        projectFolder->setText(work.path());
    }
    auto *next = form.findChild<QPushButton *>(QStringLiteral("NextButton"));
    for (int step = 1; step <= 7; ++step) {
        // The previews load a page and a movie.
        if (form.CurrentStep() == step && !WaitForStepContent(form, step))
            std::fprintf(stderr, "screenshots: step %d: its preview did not finish loading\n",
                         step);
        const QString file = out.filePath(QStringLiteral("step%1.png").arg(step));
        if (form.CurrentStep() != step || !SettledPicture(form).save(file)) {
            std::fprintf(stderr, "screenshots: step %d not reached or not saved%s%s\n", step,
                         failure.isEmpty() ? "" : ": ", qPrintable(failure));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
        if (step == 6)
            projectFolder->setText(work.path()); // the package itself is not saved over
        if (step < 7)
            next->click();
        // A step that reminds of something once (step 4, the transcript)
        // stays; its picture with the reminder, then Next again.
        if (step < 7 && form.CurrentStep() == step) {
            const QString reminder = out.filePath(QStringLiteral("step%1-reminder.png").arg(step));
            if (!SettledPicture(form).save(reminder)) {
                std::fprintf(stderr, "screenshots: %s not saved\n", qPrintable(reminder));
                return 1;
            }
            std::printf("%s\n", qPrintable(reminder));
            if (step == 4)
                form.findChild<QPlainTextEdit *>(QStringLiteral("TranscriptEdit"))
                    ->setPlainText(SampleTranscript(ProgramLanguage()));
            next->click();
        }
    }

    // Step 7's publish dialog, as the owner fills it in for a new site.
    TPublishDialog dialog(projectFolder->text() + QStringLiteral("/Project1"), QString(), &form);
    dialog.findChild<QComboBox *>(QStringLiteral("Protocol"))->setCurrentIndex(0);
    dialog.findChild<QLineEdit *>(QStringLiteral("SiteName"))->setText(QStringLiteral("My shop"));
    dialog.findChild<QLineEdit *>(QStringLiteral("Host"))->setText(QStringLiteral("shop.invalid"));
    dialog.findChild<QLineEdit *>(QStringLiteral("User"))->setText(QStringLiteral("anna"));
    dialog.findChild<QLineEdit *>(QStringLiteral("Password"))->setText(QStringLiteral("x"));
    dialog.findChild<QLineEdit *>(QStringLiteral("Folder"))
        ->setText(QStringLiteral("/var/www/html/audio"));
    dialog.findChild<QLineEdit *>(QStringLiteral("WebAddress"))
        ->setText(QStringLiteral("https://www.shop.invalid/audio/"));
    dialog.show();
    bool finished = false;
    QObject::connect(&dialog, &TPublishDialog::WorkFinished, [&] { finished = true; });
    for (const char *name : {"publish", "publish-report"}) {
        const QString file = out.filePath(QLatin1String(name) + QStringLiteral(".png"));
        QApplication::processEvents();
        if (!dialog.grab().save(file)) {
            std::fprintf(stderr, "screenshots: %s not saved\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
        // The connection test of a server name that is not known.
        dialog.findChild<QPushButton *>(QStringLiteral("TestConnection"))->click();
        if (!finished && !WaitFor([&] { return finished; }, 60000)) {
            std::fprintf(stderr, "screenshots: the connection test did not end\n");
            return 1;
        }
    }
    return 0;
}
