// The wizard: the window and everything it needs (widgets, the sound system,
// the recorder). It is a module of its own, which the program loads only
// when it starts the wizard, so that the command line starts without them.

#include "common/TempDir.h"
#include "common/TempFiles.h"
#include "common/WizardModule.h"
#include "recorder/EncodeProgress.h"
#include "wizard/Big_DPI_Fix.h"
#include "wizard/MainWindow.h"
#include "wizard/RegisterFlash.h"
#include "wizard/steps/Application.h"
#include "wizard/steps/FlashRuntime.h"

#include <QEvent>
#include <QFont>
#include <cstdio>

namespace
{

// With VWA_REPORT_FIRST_PAINT set, the program prints a line when the window
// first paints and quits: the start-up benchmark reads it.
class TFirstPaintReporter : public QObject
{
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !Reported) {
            Reported = true;
            std::printf("first paint\n");
            std::fflush(stdout);
            // At once, so that what the window does after its first paint
            // (making the other steps) does not run: the tests see what was
            // loaded before it.
            QCoreApplication::quit();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool Reported = false;
};

} // namespace

// The wizard module's entry point: runs the wizard window until it closes.
extern "C" __attribute__((visibility("default"))) int VwaRunWizard(int argc, char **argv)
{
    TApplication::AllowWebEngineAsRoot();
    // The OpenGL context the web engine shares its pages' textures with is
    // made when the browser module is first loaded (CreatePreviewBrowser),
    // not here: made with the application, it would load the OpenGL driver
    // before the window first paints.

    TApplication app(argc, argv);

    // Before any window: the Flash runtime of the previews is checked, and
    // what runs that were killed left in the temporary folder is removed.
    RegisterFlash(FlashRuntimePlace());
    RemoveDeadRunFolders();

    int status = 0;
    {
        TMainForm form(nullptr, TMainForm::TStepCreation::AfterFirstPaint);
        TProgressWindow progressWindow; // hidden until an encoding runs
        const TglSmallFontsDefence fontFix(&progressWindow);
        form.SetProgressWindow(&progressWindow);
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
