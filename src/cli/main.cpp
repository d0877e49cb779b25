/*
 * Starts the program: the language option is taken out of argv first, then any argument left goes
 * to the command line, and with none the wizard's module is loaded and its entry function called.
 * The language is stored before that choice, so that whichever branch runs finds it set. A wizard
 * that cannot start is reported on stderr with status 1.
 */
#include "cli/CommandLine.h"
#include "common/ProductInfo.h"
#include "common/ProgramFolders.h"
#include "common/ProgramLanguage.h"
#include "common/UiLanguage.h"
#include "common/WizardModule.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QtGlobal>
#include <cstdio>
#include <dlfcn.h>

namespace
{

bool HasDisplay()
{
    // A variable that is set but empty counts as unset. QT_QPA_PLATFORM is enough by itself
    // because a Qt platform such as "offscreen" needs no display server.
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Beside the program's libraries.
QByteArray WizardModulePath()
{
    return QFile::encodeName(LibraryFolder()) + '/' + QByteArray(kWizardModuleName);
}

// Tells why the wizard cannot start, in the program's language, and
// returns the failure's status (1).
int RefuseWizard(int argc, char **argv, const char *text, const QString &detail)
{
    // Translators need an application object, and this kind can be made without a display.
    const QCoreApplication app(argc, argv);
    InstallProgramTranslations();
    const QString message = QCoreApplication::translate("CommandLine", text)
                                .arg(QString::fromLatin1(kProgramName), detail);
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    return 1;
}

int RunWizard(int argc, char **argv)
{
    if (!HasDisplay())
        return RefuseWizard(
            argc, argv,
            QT_TRANSLATE_NOOP("CommandLine",
                              "%1: no display found. Start the wizard under a virtual display "
                              "with\n  xvfb-run -a %2\nor use the command line without a "
                              "window: %1 --help"),
            QFile::decodeName(argv[0]));
    const QByteArray path = WizardModulePath();
    // RTLD_NOW makes a missing symbol fail here, where it can still be reported, and not in the
    // middle of the run.
    void *module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    auto *run =
        module ? reinterpret_cast<TRunWizardFn *>(dlsym(module, kRunWizardSymbol)) : nullptr;
    if (run)
        return run(argc, argv);
    // dlerror() describes whichever step failed, dlopen or dlsym. It is read as an argument,
    // before RefuseWizard makes its application object.
    return RefuseWizard(
        argc, argv, QT_TRANSLATE_NOOP("CommandLine", "%1: unable to load the wizard module %2"),
        QFile::decodeName(path) + QStringLiteral(": ") + QString::fromLocal8Bit(dlerror()));
}

} // namespace

int main(int argc, char **argv)
{
    // `--lang CODE` chooses the language of the wizard and the command line.
    const TLanguageOption language = TakeLanguageOption(argc, argv);
    if (language.Given && language.Code.isEmpty())
        return RefuseLanguageOption(argc, argv, language);
    if (language.Given)
        SetProgramLanguage(language.Code);
    // The option is already gone from argv: "--lang de" alone leaves argc at 1 and opens the
    // wizard.
    if (argc > 1)
        return RunCommandLine(argc, argv);
    return RunWizard(argc, argv);
}
