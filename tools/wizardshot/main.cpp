// wizardshot OUT.png: the wizard window as it first appears, drawn without a
// display, saved as a PNG picture.

#include "wizard/MainWindow.h"
#include "wizard/steps/Application.h"

#include <QEventLoop>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: wizardshot OUT.png\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    TMainForm form;
    form.show();
    // Let the window lay itself out and paint once.
    QEventLoop settle;
    QTimer::singleShot(500, &settle, &QEventLoop::quit);
    settle.exec();
    if (!form.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "wizardshot: unable to write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
