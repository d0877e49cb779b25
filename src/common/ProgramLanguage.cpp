/*
 * Keeps the run's language in one static string; while that is empty, each query falls back to the
 * environment.
 */
#include "common/ProgramLanguage.h"

#include "common/ProductInfo.h"
#include "common/UiLanguage.h"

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
    InstallUiTranslations(ProgramLanguage(), kProgramName);
}
