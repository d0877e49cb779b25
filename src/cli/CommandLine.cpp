#include "cli/CommandLine.h"

#include "common/Interruption.h"
#include "common/ProductInfo.h"
#include "common/ProgramLanguage.h"
#include "common/TempDir.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

std::vector<TVerb> &Verbs()
{
    static std::vector<TVerb> verbs;
    return verbs;
}

// The text as lines of at most `width` characters, each after `indent`.
QString Wrapped(const QString &text, int indent, int width = 79)
{
    QString out;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && indent + line.size() + 1 + word.size() > width) {
            out += QString(indent, QLatin1Char(' ')) + line + QLatin1Char('\n');
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        out += QString(indent, QLatin1Char(' ')) + line + QLatin1Char('\n');
    return out;
}

QString VerbText(const char *text)
{
    return QCoreApplication::translate("VerbHelp", text);
}

QString ExitStatusLine()
{
    return QCoreApplication::translate(
        "CommandLine", "Exit status: 0 on success, 2 for a usage error, 1 for any other failure.");
}

void PrintHelp(QTextStream &out)
{
    std::vector<TVerb> verbs = Verbs();
    std::sort(verbs.begin(), verbs.end(),
              [](const TVerb &a, const TVerb &b) { return qstrcmp(a.Name, b.Name) < 0; });
    const QString program = QString::fromLatin1(kProgramName);
    out << QCoreApplication::translate("CommandLine", "Usage: %1 [--lang CODE] [VERB ARGUMENTS...]")
               .arg(program)
        << "\n\n"
        << QCoreApplication::translate(
               "CommandLine", "Without arguments %1 starts the wizard, which needs a display\n"
                              "(without one: xvfb-run -a %1).\n"
                              "With a verb it works on the command line, without a window:")
               .arg(program)
        << "\n\n";
    for (const TVerb &verb : verbs) {
        out << "  " << kProgramName << ' ' << verb.Name;
        if (*verb.Arguments)
            out << ' ' << verb.Arguments;
        out << '\n' << Wrapped(VerbText(verb.Summary), 6);
    }
    const auto line = [&out](const QString &usage, const QString &text) {
        out << "  " << usage.leftJustified(qMax(int(usage.size()), 19)) << "  " << text << '\n';
    };
    out << '\n';
    line(program + QStringLiteral(" VERB --help"),
         QCoreApplication::translate("CommandLine", "show a verb's options"));
    line(program + QStringLiteral(" --help"),
         QCoreApplication::translate("CommandLine", "show this text"));
    line(program + QStringLiteral(" --version"),
         QCoreApplication::translate("CommandLine", "show the version"));
    out << '\n'
        << Wrapped(QCoreApplication::translate(
                       "CommandLine",
                       "--lang CODE, before or after the verb, chooses the language of the "
                       "wizard and the messages: %1 (English), de (German), fr (French) or es "
                       "(Spanish). Without it the language follows LANGUAGE, LC_ALL, LC_MESSAGES "
                       "and LANG.")
                       .arg(QStringLiteral("en")),
                   0)
        << '\n'
        << ExitStatusLine() << '\n';
}

// One option of `VERB --help`: its name from column 3 and its description
// from column 25, on the next line when the name reaches that far.
void PrintOption(QTextStream &out, const QString &name, const QString &description)
{
    constexpr int kColumn = 24;
    const QString head = QStringLiteral("  ") + name;
    const QString text = Wrapped(description, kColumn);
    if (head.size() + 2 > kColumn)
        out << head << '\n' << text;
    else
        out << head.leftJustified(kColumn) << text.mid(kColumn);
}

void PrintVerbHelp(const TVerb &verb, QTextStream &out)
{
    out << QCoreApplication::translate("CommandLine", "Usage: %1")
               .arg(QString::fromLatin1(kProgramName))
        << ' ' << verb.Name;
    if (*verb.Arguments)
        out << ' ' << verb.Arguments;
    out << "\n\n"
        << Wrapped(VerbText(verb.Summary), 0) << '\n'
        << QCoreApplication::translate("CommandLine", "Options:") << '\n';
    for (const TVerbOption &option : verb.Options)
        PrintOption(out, QString::fromLatin1(option.Name), VerbText(option.Description));
    PrintOption(out, QStringLiteral("--help"),
                QCoreApplication::translate("CommandLine", "show this text"));
    PrintOption(out, QStringLiteral("--lang CODE"),
                QCoreApplication::translate("CommandLine",
                                            "the language of the messages: de, en, es or fr"));
    out << '\n' << ExitStatusLine() << '\n';
}

bool AsksForHelp(const QStringList &args)
{
    return args.contains(QLatin1String("--help")) ||
           (!args.isEmpty() && args.constFirst() == QLatin1String("-h"));
}

} // namespace

TVerbRegistrar::TVerbRegistrar(const TVerb &verb)
{
    Verbs().push_back(verb);
}

int RunCommandLine(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kProductVersion));
    InstallProgramTranslations();
    QTextStream out(stdout);
    QTextStream err(stderr);
    TCommandIo io{out, err};

    QStringList args = QCoreApplication::arguments().mid(1);
    const QString verbName = args.takeFirst();
    if (verbName == QLatin1String("--help") || verbName == QLatin1String("-h")) {
        PrintHelp(out);
        return 0;
    }
    if (verbName == QLatin1String("--version")) {
        out << kProgramName << ' ' << kProductVersion << '\n';
        return 0;
    }

    const auto &verbs = Verbs();
    const auto verb = std::find_if(verbs.begin(), verbs.end(), [&](const TVerb &v) {
        return verbName == QLatin1String(v.Name);
    });
    if (verb == verbs.end()) {
        err << kProgramName << ": "
            << QCoreApplication::translate("CommandLine",
                                           "unknown verb or option '%1' (try --help)")
                   .arg(verbName)
            << '\n';
        return 2;
    }
    if (AsksForHelp(args)) {
        PrintVerbHelp(*verb, out);
        return 0;
    }
    try {
        return verb->Run(args, io);
    } catch (const EInterrupted &e) {
        // What the work made is gone with the unwinding; the program ends
        // by the signal, so that a script running it stops too.
        out.flush();
        err << kProgramName << ' ' << verb->Name << ": " << e.Message() << '\n';
        err.flush();
        RemoveRunTempDir();
        EndBySignal(e.Signal());
    } catch (const EUsageError &e) {
        out.flush();
        err << kProgramName << ' ' << verb->Name << ": " << e.Message() << '\n'
            << QCoreApplication::translate("CommandLine", "Usage: %1")
                   .arg(QString::fromLatin1(kProgramName))
            << ' ' << verb->Name << ' ' << verb->Arguments << '\n';
        return 2;
    } catch (const EVwaError &e) {
        out.flush();
        err << kProgramName << ' ' << verb->Name << ": " << e.Message() << '\n';
        return 1;
    } catch (const std::exception &e) {
        out.flush();
        err << kProgramName << ' ' << verb->Name << ": " << e.what() << '\n';
        return 1;
    }
}

int RefuseLanguageOption(int argc, char **argv, const TLanguageOption &option)
{
    QCoreApplication app(argc, argv);
    InstallProgramTranslations();
    QTextStream err(stderr);
    err << kProgramName << ": " << LanguageOptionProblem(option) << '\n';
    return 2;
}
