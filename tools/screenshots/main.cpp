// screenshots: renders every step of the wizard window to a PNG, as a user
// sees it after going there with Next: step1.png ... step7.png in the given
// folder. The window runs on whatever platform Qt is given (offscreen
// without a display); a voice is loaded as if recorded, the project is
// saved into a scratch folder to reach the last step. Given a saved package
// (its folder, sample page or setup.xml), the window opens it with step 1's
// third choice instead, and shows its steps as saved; it is saved into the
// scratch folder too, and is never written.
//
//   screenshots <folder> [package]
//
// QT_FONT_DPI with QT_ENABLE_HIGHDPI_SCALING=0 shows the window on a screen
// set to larger fonts.

#include "common/VwaError.h"
#include "recorder/SndRec.h"
#include "wizard/MainWindow.h"
#include "wizard/steps/Application.h"
#include "wizard/steps/VoiceStep.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <cstdio>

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

// Lets the window settle: timers, a web view's first page.
void Settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    TApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: screenshots <folder> [package]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "screenshots: cannot make %s\n", argv[1]);
        return 1;
    }
    QTemporaryDir work;
    const QString voice = work.filePath(QStringLiteral("voice.wav"));
    if (!work.isValid() || !WriteVoice(voice)) {
        std::fprintf(stderr, "screenshots: cannot write a voice into a scratch folder\n");
        return 1;
    }
    QString failure;
    TApplication::SetErrorSink([&failure](const QString &message) { failure = message; });

    // As the program makes the window: steps 2 to 7 once it has painted.
    TMainForm form(nullptr, TMainForm::TStepCreation::AfterFirstPaint);
    form.findChild<TSoundRecorder *>(QStringLiteral("Recorder"))->LoadFile(voice);
    form.show();
    Settle(100);
    if (form.CreatedStepCount() != kStepCount) {
        std::fprintf(stderr, "screenshots: the steps after the first were not made\n");
        return 1;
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
        Settle(step == 3 || step == 5 ? 2500 : 300);
        const QString file = out.filePath(QStringLiteral("step%1.png").arg(step));
        if (form.CurrentStep() != step || !form.grab().save(file)) {
            std::fprintf(stderr, "screenshots: step %d not reached or not saved%s%s\n", step,
                         failure.isEmpty() ? "" : ": ", qPrintable(failure));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
        if (step == 6)
            projectFolder->setText(work.path()); // the package itself is not saved over
        if (step < 7)
            next->click();
    }
    return 0;
}
