#include "audio/EncodeProgress.h"
#include "wizard/Application.h"
#include "wizard/MainWindow.h"
#include "wizard/ProductInfo.h"
#include "wizard/TempFiles.h"
#include "wizard/cli/CommandLine.h"

#include <QEvent>
#include <QFont>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// With VWA_REPORT_FIRST_PAINT set, the program prints a line when the window
// first paints and quits: the start-up benchmark reads it.
class TFirstPaintReporter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !Reported) {
            Reported = true;
            std::printf("first paint\n");
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool Reported = false;
};

int RunWizard(int argc, char **argv)
{
    if (!HasDisplay()) {
        std::fprintf(stderr,
                     "%s: no display found. Start the wizard under a virtual display with\n"
                     "  xvfb-run -a %s\n"
                     "or use the command line without a window: %s --help\n",
                     kProgramName, argv[0], kProgramName);
        return 1;
    }
    // The embedded browser's sandbox cannot run as root.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    TApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"));

    int status = 0;
    {
        TMainForm form;
        TProgressWindow progressWindow; // hidden until an encoding runs
        form.ProgressWindow = &progressWindow;
        TFirstPaintReporter reporter;
        if (!qEnvironmentVariableIsEmpty("VWA_REPORT_FIRST_PAINT"))
            form.installEventFilter(&reporter);
        form.show();
        status = app.exec();
        // The window still exists: a file its player holds may stay behind.
        DeleteTempFiles();
    }
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1)
        return RunCommandLine(argc, argv);
    return RunWizard(argc, argv);
}
