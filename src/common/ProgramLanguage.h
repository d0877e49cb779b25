#pragma once

#include <QString>

// The language one run of VantorWebAudio speaks, a code of
// UiLanguageCodes() (common/UiLanguage.h): the program sets it at start from
// `--lang CODE` or the environment; the command line and the wizard install
// its translations once their application object exists. Without a setting
// it is the environment's.
void SetProgramLanguage(const QString &code);
QString ProgramLanguage();

// Installs VantorWebAudio's translations into ProgramLanguage() (and Qt's
// own) on the running application, and makes the language's locale the
// default one (QLocale()), so that figures take its number form.
void InstallProgramTranslations();
