/*
 * Chooses between two front ends by argument count: with arguments the command line runs, without
 * them the graphical wizard does. The wizard's code is in a separate module that is loaded at run
 * time only on that path. RunWizard first checks that a display is configured, then tries the
 * candidate paths in order, and the first module that loads and exports the entry point decides
 * the exit code.
 */
#include "wizard/ProductInfo.h"
#include "wizard/WizardModule.h"
#include "wizard/cli/CommandLine.h"

#include <QByteArray>
#include <QFileInfo>
#include <QtGlobal>

#include <cstdio>
#include <dlfcn.h>

namespace {

bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Beside the program first; then the build folder, where the tests run from.
QList<QByteArray> WizardModuleCandidates()
{
    const QByteArray name(kWizardModuleName);
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    QList<QByteArray> candidates;
    if (!program.isEmpty())
        candidates << QFile::encodeName(QFileInfo(program).absolutePath()) + '/' + name;
    // Joined to the path as a string literal at compile time, so this candidate does not depend on
    // where the program lies.
    candidates << QByteArray(VWA_MODULE_DIR "/") + name;
    return candidates;
}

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
    QByteArray problem;
    for (const QByteArray &path : WizardModuleCandidates()) {
        if (!QFileInfo::exists(QFile::decodeName(path)))
            continue;
        // RTLD_NOW resolves the module's functions here, so an unresolved one becomes a message
        // instead of ending the wizard later.
        void *module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            problem = dlerror();
            continue;
        }
        if (auto *run = reinterpret_cast<TRunWizardFn *>(dlsym(module, kRunWizardSymbol)))
            return run(argc, argv);
        // A failed candidate does not stop the search; only the last failure's text is kept for
        // the message below.
        problem = dlerror();
    }
    std::fprintf(stderr, "%s: unable to load the wizard module %s%s%s\n", kProgramName,
                 WizardModuleCandidates().constFirst().constData(), problem.isEmpty() ? "" : ": ",
                 problem.constData());
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1)
        return RunCommandLine(argc, argv);
    return RunWizard(argc, argv);
}
