#include "updateprompt/RegisterPageView.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <unistd.h>

namespace
{

// Beside the program (a build folder or a copy of it); where an installed
// tree keeps its modules; or where VWA_LIBRARY_DIR says, for the tests,
// which run from folders of their own.
QStringList ModuleCandidates()
{
    const QString name = QString::fromLatin1(kBrowserModuleName);
    const QString programDir = QCoreApplication::applicationDirPath();
    QStringList candidates = {programDir + QLatin1Char('/') + name,
                              programDir + QStringLiteral("/../lib/vantorwebaudio/") + name};
    if (const QString dir = qEnvironmentVariable("VWA_LIBRARY_DIR"); !dir.isEmpty())
        candidates << dir + QLatin1Char('/') + name;
    return candidates;
}

} // namespace

TRegisterPageView *CreateRegisterPageView(QWidget *parent, QString *problem)
{
    // The web engine's sandbox does not run as root, and the register page
    // comes from the Internet: as root the page is shown only when the
    // sandbox has been switched off on purpose.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        *problem = QCoreApplication::translate("RegisterPageView",
                                               "The web browser does not run as the root user.");
        return nullptr;
    }
    static TCreateRegisterPageViewFn *create = nullptr;
    if (!create) {
        QString errors;
        for (const QString &path : ModuleCandidates()) {
            if (!QFileInfo::exists(path))
                continue;
            QLibrary module(path);
            create = reinterpret_cast<TCreateRegisterPageViewFn *>(
                module.resolve(kCreateRegisterPageViewSymbol));
            if (create)
                break;
            errors = module.errorString();
        }
        if (!create) {
            *problem =
                QCoreApplication::translate("RegisterPageView",
                                            "The web browser module %1 could not be loaded%2")
                    .arg(ModuleCandidates().constFirst(),
                         errors.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + errors);
            return nullptr;
        }
    }
    return create(parent);
}
