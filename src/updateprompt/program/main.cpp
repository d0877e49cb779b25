// VantorChecker: started by the product's installer, which reads its exit
// status: 1 when the user chose "Download Latest Version" (and has closed the
// browser window), 0 for "Continue Without Update", Esc or closing the
// question. 2 means the question could not be asked.

#include "common/UiLanguage.h"
#include "updateprompt/BrowserWindow.h"
#include "updateprompt/CheckerSettings.h"
#include "updateprompt/Dialog.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

namespace
{

const char *const kUsage = QT_TRANSLATE_NOOP(
    "VantorChecker",
    "Usage: VantorChecker [--lang CODE]\n"
    "\n"
    "Tells that the setup could not find out whether this is the latest\n"
    "version of Vantor Web Audio, and offers to show the register-and-download\n"
    "page or to continue without updating. The installer reads the choice from\n"
    "the exit status:\n"
    "  0  Continue Without Update, Esc, or the question closed\n"
    "  1  Download Latest Version, then the browser window closed\n"
    "  2  the question could not be shown (no display, or an argument given)\n"
    "\n"
    "Register page: %1\n"
    "Without a desktop, run it on a virtual display: xvfb-run -a VantorChecker\n"
    "\n"
    "Options:\n"
    "  --help       show this text\n"
    "  --version    show the version\n"
    "  --lang CODE  the language of the windows: de, en, es or fr (without it\n"
    "               the language follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG)\n");

QString Tr(const char *text)
{
    return QCoreApplication::translate("VantorChecker", text);
}

// Prints a line on stdout or stderr in the user's language; the
// translations need an application object, made here when there is none.
void Say(std::FILE *stream, int argc, char **argv, const QString &code,
         const std::function<QString()> &text)
{
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance())
        app = std::make_unique<QCoreApplication>(argc, argv);
    InstallUiTranslations(code, "VantorChecker");
    std::fputs(text().toLocal8Bit().constData(), stream);
}

bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char **argv)
{
    const TLanguageOption language = TakeLanguageOption(argc, argv);
    const QString code = language.Code.isEmpty() ? LanguageFromEnvironment() : language.Code;
    if (language.Given && language.Code.isEmpty()) {
        Say(stderr, argc, argv, code, [&] {
            return QStringLiteral("VantorChecker: ") + LanguageOptionProblem(language) +
                   QLatin1Char('\n');
        });
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            Say(stdout, argc, argv, code,
                [] { return Tr(kUsage).arg(QStringLiteral(VWA_REGISTER_PAGE_ADDRESS)); });
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("VantorChecker %s\n", VWA_VERSION);
            return 0;
        }
    }
    if (!HasDisplay()) {
        Say(stderr, argc, argv, code, [] {
            return QCoreApplication::translate(
                       "VantorChecker",
                       "VantorChecker: no display found; see VantorChecker --help") +
                   QLatin1Char('\n');
        });
        return 2;
    }

    // The web engine, loaded later from the browser module, shares its
    // graphics contexts with the application's.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv); // takes Qt's own options (-platform, ...) out
    InstallUiTranslations(code, "VantorChecker");
    if (app.arguments().size() > 1) {
        Say(stderr, argc, argv, code, [&] {
            return QCoreApplication::translate("VantorChecker",
                                               "VantorChecker: takes no arguments: %1")
                       .arg(app.arguments().at(1)) +
                   QLatin1Char('\n');
        });
        return 2;
    }
    // The program ends when the browser window, its main window, closes.
    app.setQuitOnLastWindowClosed(false);
    TBrowserForm browserForm; // hidden until "Download Latest Version"
    QObject::connect(&browserForm, &TBrowserForm::Closed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    TStartDialogForm dialog(&browserForm); // shows itself
    app.exec();
    return ExitCode;
}
