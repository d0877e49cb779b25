// The wizard window for the screen-reader test: as the program shows it,
// with a voice loaded as if recorded and a scratch folder to save into. It
// prints "step N" on stdout whenever the window shows another step, so that
// the test knows where it is; it ends when the window closes.
//
//   wizard_window [--lang CODE]

#include "common/ProgramLanguage.h"
#include "common/UiLanguage.h"
#include "recorder/SndRec.h"
#include "wizard/MainWindow.h"
#include "wizard/steps/Application.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <cstdio>

namespace
{

// Two seconds of a soft tone, as a voice stands in.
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
    for (int i = 0; i < frames; ++i)
        put(quint16(qint16(6000 * std::sin(2 * M_PI * 330.0 * i / rate))), 2);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size();
}

} // namespace

int main(int argc, char **argv)
{
    const TLanguageOption language = TakeLanguageOption(argc, argv);
    TApplication::AllowWebEngineAsRoot();
    TApplication app(argc, argv);
    if (language.Given)
        SetProgramLanguage(language.Code);
    InstallProgramTranslations();
    QTemporaryDir work;
    const QString voice = work.filePath(QStringLiteral("voice.wav"));
    if (!work.isValid() || !WriteVoice(voice)) {
        std::fprintf(stderr, "wizard_window: cannot write a voice into a scratch folder\n");
        return 1;
    }
    TApplication::SetErrorSink(
        [](const QString &message) { std::fprintf(stderr, "error: %s\n", qPrintable(message)); });
    TMainForm form(nullptr, TMainForm::TStepCreation::AllAtOnce);
    form.findChild<TSoundRecorder *>(QStringLiteral("Recorder"))->LoadFile(voice);
    form.findChild<QLineEdit *>(QStringLiteral("ProjectFolder"))->setText(work.path());
    form.show();
    int shown = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (form.CurrentStep() != shown && form.isVisible()) {
            shown = form.CurrentStep();
            std::printf("step %d\n", shown);
            std::fflush(stdout);
        }
    });
    watch.start(50);
    return app.exec();
}
