#include "cli/CommandLine.h"
#include "common/ProductInfo.h"
#include "common/ProgramFolders.h"
#include "common/WizardModule.h"

#include <QByteArray>
#include <QFileInfo>
#include <QtGlobal>
#include <cstdio>
#include <dlfcn.h>

namespace
{

bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Beside the program's libraries.
QByteArray WizardModulePath()
{
    return QFile::encodeName(LibraryFolder()) + '/' + QByteArray(kWizardModuleName);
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
    const QByteArray path = WizardModulePath();
    void *module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    auto *run =
        module ? reinterpret_cast<TRunWizardFn *>(dlsym(module, kRunWizardSymbol)) : nullptr;
    if (run)
        return run(argc, argv);
    std::fprintf(stderr, "%s: unable to load the wizard module %s: %s\n", kProgramName,
                 path.constData(), dlerror());
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1)
        return RunCommandLine(argc, argv);
    return RunWizard(argc, argv);
}
