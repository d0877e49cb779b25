#pragma once

// The language the programs speak: English, German, French or Spanish,
// chosen as the desktop's other programs choose theirs (the message locale
// LC_ALL, LC_MESSAGES or LANG, and the preference list LANGUAGE), or given
// with `--lang CODE`. Each program carries its own translations inside
// itself as ":/i18n/<catalogue>_<code>.qm"; Qt's own (the file and colour
// dialogs, the message boxes' buttons) come from Qt's translations folder
// when that is installed. Header-only: VantorChecker uses it too, and links
// nothing of VantorWebAudio.

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <cstring>
#include <functional>

// The codes of the languages the programs speak; English is the source.
inline QStringList UiLanguageCodes()
{
    return {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("fr")};
}

// The language part of a locale name ("de_DE.UTF-8" -> "de", "pt-BR" ->
// "pt", "C.UTF-8" -> "c"), lower case.
inline QString LanguageOfLocaleName(const QString &name)
{
    qsizetype end = 0;
    while (end < name.size() && name.at(end) != QLatin1Char('_') &&
           name.at(end) != QLatin1Char('-') && name.at(end) != QLatin1Char('.') &&
           name.at(end) != QLatin1Char('@'))
        ++end;
    return name.left(end).toLower();
}

// The language the environment asks for, among UiLanguageCodes(): the
// message locale is the first of LC_ALL, LC_MESSAGES and LANG that is set;
// unset, "C" or "POSIX" means English. Otherwise the first language of the
// LANGUAGE list ("de_AT:de:en") that the programs speak wins, else the
// locale's own language when they speak it, else English.
inline QString LanguageFromEnvironment(const std::function<QByteArray(const char *)> &variable =
                                           [](const char *name) { return qgetenv(name); })
{
    QString locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = QString::fromLocal8Bit(variable(name));
        if (!locale.isEmpty())
            break;
    }
    const QString language = LanguageOfLocaleName(locale);
    if (language.isEmpty() || language == QLatin1String("c") || language == QLatin1String("posix"))
        return QStringLiteral("en");
    const QStringList spoken = UiLanguageCodes();
    for (const QString &preferred :
         QString::fromLocal8Bit(variable("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (spoken.contains(LanguageOfLocaleName(preferred)))
            return LanguageOfLocaleName(preferred);
    return spoken.contains(language) ? language : QStringLiteral("en");
}

// What `--lang` on a command line asked for.
struct TLanguageOption {
    bool Given = false;
    QString Value; // as typed
    QString Code;  // the language asked for, when the programs speak it
};

// Takes `--lang CODE` or `--lang=CODE` out of argv (the first one, before
// any "--"), leaving the other arguments in their order; argc shrinks. The
// code may be a locale name ("de_DE.UTF-8").
inline TLanguageOption TakeLanguageOption(int &argc, char **argv)
{
    TLanguageOption option;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            break;
        int taken = 0;
        if (std::strcmp(argv[i], "--lang") == 0) {
            taken = i + 1 < argc ? 2 : 1;
            if (taken == 2)
                option.Value = QString::fromLocal8Bit(argv[i + 1]);
        } else if (std::strncmp(argv[i], "--lang=", 7) == 0) {
            taken = 1;
            option.Value = QString::fromLocal8Bit(argv[i] + 7);
        } else {
            continue;
        }
        option.Given = true;
        if (UiLanguageCodes().contains(LanguageOfLocaleName(option.Value)))
            option.Code = LanguageOfLocaleName(option.Value);
        for (int k = i; k + taken <= argc; ++k)
            argv[k] = argv[k + taken];
        argc -= taken;
        break;
    }
    return option;
}

// What is wrong with a `--lang` option, in the user's language; empty when
// nothing is.
inline QString LanguageOptionProblem(const TLanguageOption &option)
{
    if (!option.Given || !option.Code.isEmpty())
        return {};
    const QString codes = UiLanguageCodes().join(QStringLiteral(", "));
    if (option.Value.isEmpty())
        return QCoreApplication::translate("UiLanguage", "--lang needs a language: %1").arg(codes);
    return QCoreApplication::translate("UiLanguage",
                                       "--lang: there is no translation into '%1'; the "
                                       "languages are %2")
        .arg(option.Value, codes);
}

// Installs the translations of `catalogue` ("VantorWebAudio", "VantorChecker")
// into `code`, and Qt's own where Qt's translations are installed; English
// needs none. The translators belong to the application. Returns whether
// the program's own translation was found.
inline bool InstallUiTranslations(const QString &code, const char *catalogue)
{
    if (code == QLatin1String("en") || !QCoreApplication::instance())
        return true;
    QCoreApplication *app = QCoreApplication::instance();
    auto *own = new QTranslator(app);
    const bool found =
        own->load(QStringLiteral(":/i18n/%1_%2.qm").arg(QLatin1String(catalogue), code));
    if (found)
        QCoreApplication::installTranslator(own);
    else
        delete own;
    auto *qt = new QTranslator(app);
    if (qt->load(QStringLiteral("qtbase_") + code,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return found;
}
