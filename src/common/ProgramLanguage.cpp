#include "common/ProgramLanguage.h"

#include "common/ProductInfo.h"
#include "common/UiLanguage.h"

#include <QLocale>

namespace
{
QString &Setting()
{
    static QString code;
    return code;
}
} // namespace

void SetProgramLanguage(const QString &code)
{
    Setting() = code;
}

QString ProgramLanguage()
{
    return Setting().isEmpty() ? LanguageFromEnvironment() : Setting();
}

void InstallProgramTranslations()
{
    const QString code = ProgramLanguage();
    InstallUiTranslations(code, kProgramName);
    // Figures are written as the language writes them: the desktop's own
    // locale when it is of that language (its country's forms), otherwise
    // the language's.
    const QLocale language(code);
    const QLocale desktop = QLocale::system();
    QLocale::setDefault(desktop.language() == language.language() ? desktop : language);
}
