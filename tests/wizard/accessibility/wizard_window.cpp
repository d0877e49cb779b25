// The wizard window for the screen-reader test: as the program shows it,
// with a voice loaded as if recorded and a scratch folder to save into. It
// prints "step N" on stdout whenever the window shows another step, so that
// the test knows where it is; it ends when the window closes.
//
//   wizard_window [--lang CODE]

#include "common/ProgramLanguage.h"
#include "common/UiLanguage.h"
#include "recorder/SndRec.h"
#include "support/AudioFiles.h"
#include "wizard/MainWindow.h"
#include "wizard/steps/Application.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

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
    if (!work.isValid() || !WriteToneWav(voice, 22050, 1, 2.0)) {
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
