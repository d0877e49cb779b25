/*
 * Runs one verb of the command line and turns its outcome into an exit status. Verbs enter a
 * shared registry through TVerbRegistrar objects; RunCommandLine answers the program's own options
 * first, then looks the verb up by name, shows its help or calls its Run function with the
 * remaining arguments and the two output streams. Failures travel as exceptions and are reported
 * in that one place, with the program's and the verb's name in front.
 */
#include "cli/CommandLine.h"

#include "common/Interruption.h"
#include "common/ProductInfo.h"
#include "common/TempDir.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

// The list is built on first use, because registrars in other source files may run before this
// file's own static objects exist; a plain global could still be unconstructed when the first verb
// arrives.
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
        // The width includes the indent, and the 1 is the space before the word: indent 6 leaves
        // 73 characters of text. A word too long for any line gets its own and runs over, as
        // nothing is split.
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

void PrintHelp(QTextStream &out)
{
    // Sorted as a copy: verbs register in no dependable order across source files, and the
    // registry itself stays as it is.
    std::vector<TVerb> verbs = Verbs();
    std::sort(verbs.begin(), verbs.end(),
              [](const TVerb &a, const TVerb &b) { return qstrcmp(a.Name, b.Name) < 0; });
    out << "Usage: " << kProgramName << " [VERB ARGUMENTS...]\n\n"
        << "Without arguments " << kProgramName << " starts the wizard, which needs a display\n"
        << "(without one: xvfb-run -a " << kProgramName << ").\n"
        << "With a verb it works on the command line, without a window:\n\n";
    for (const TVerb &verb : verbs) {
        out << "  " << kProgramName << ' ' << verb.Name;
        if (*verb.Arguments)
            out << ' ' << verb.Arguments;
        out << '\n' << Wrapped(QString::fromUtf8(verb.Summary), 6);
    }
    out << "\n  " << kProgramName << " VERB --help  show a verb's options\n"
        << "  " << kProgramName << " --help       show this text\n"
        << "  " << kProgramName << " --version    show the version\n\n"
        << "Exit status: 0 on success, 2 for a usage error, 1 for any other failure.\n";
}

void PrintVerbHelp(const TVerb &verb, QTextStream &out)
{
    out << "Usage: " << kProgramName << ' ' << verb.Name;
    if (*verb.Arguments)
        out << ' ' << verb.Arguments;
    out << "\n\n" << Wrapped(QString::fromUtf8(verb.Summary), 0) << "\nOptions:\n";
    if (verb.Details)
        out << verb.Details;
    out << "  --help                show this text\n\n"
        << "Exit status: 0 on success, 2 for a usage error, 1 for any other failure.\n";
}

bool AsksForHelp(const QStringList &args)
{
    // "--help" counts at any place, even as an option's value, but "-h" only directly after the
    // verb; further on it reaches the verb as an ordinary argument.
    return args.contains(QLatin1String("--help")) ||
           (!args.isEmpty() && args.constFirst() == QLatin1String("-h"));
}

} // namespace

TVerbRegistrar::TVerbRegistrar(const TVerb &verb)
{
    // Copies the pointers, not the texts they point to, so a verb's strings must live as long as
    // the program, as literals do.
    Verbs().push_back(verb);
}

int RunCommandLine(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kProductVersion));
    QTextStream out(stdout);
    QTextStream err(stderr);
    TCommandIo io{out, err};

    QStringList args = QCoreApplication::arguments().mid(1);
    // Needs at least one argument, since takeFirst() must not be called on an empty list.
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
        err << kProgramName << ": unknown verb or option '" << verbName << "' (try --help)\n";
        return 2;
    }
    // Tested before Run, so help appears even when the other arguments are wrong.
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
        // Ending by a signal runs no destructors, so the streams are flushed and the temporary
        // folder removed by hand before it.
        err.flush();
        RemoveRunTempDir();
        EndBySignal(e.Signal());
    } catch (const EUsageError &e) {
        out.flush();
        err << kProgramName << ' ' << verb->Name << ": " << e.Message() << '\n'
            << "Usage: " << kProgramName << ' ' << verb->Name << ' ' << verb->Arguments << '\n';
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
