#pragma once

#include "common/UiLanguage.h"
#include "common/VwaError.h"

#include <QStringList>
#include <QTextStream>
#include <vector>

// The program's command line: `VantorWebAudio VERB ARGS...` works without a
// window on the same core as the wizard.
//
// A verb is one .cpp file in this folder that registers itself:
//
//   static int RunProbe(const QStringList &args, TCommandIo &io) { ... }
//   static const TVerbRegistrar probe{
//       {"probe", "FILE...", QT_TRANSLATE_NOOP("VerbHelp", "Print ..."), RunProbe}};
//
// The summary and the options' descriptions are marked for translation in
// the context "VerbHelp" and shown in the user's language; the names of the
// verb, its arguments and its options stay as they are typed.
//
// A verb returns its exit status; it throws EUsageError for a bad argument
// (status 2) and EVwaError for any other failure (status 1). `VERB --help`
// prints the verb's usage, summary and details without running it.

VWA_DECLARE_ERROR(EUsageError);

struct TCommandIo {
    QTextStream &Out;
    QTextStream &Err;
};

// One option of a verb, as `VERB --help` lists it.
struct TVerbOption {
    const char *Name;        // with its value: "--voice FILE"
    const char *Description; // what it does, marked QT_TRANSLATE_NOOP("VerbHelp", ...)
};

struct TVerb {
    const char *Name;
    const char *Arguments; // shown in the usage line after the name
    const char *Summary;   // one line for --help, marked QT_TRANSLATE_NOOP("VerbHelp", ...)
    int (*Run)(const QStringList &args, TCommandIo &io);
    // Its options for `VERB --help`, each with its description from column
    // 25 (wrapped there); --help itself is added.
    std::vector<TVerbOption> Options = {};
};

class TVerbRegistrar
{
  public:
    explicit TVerbRegistrar(const TVerb &verb);
};

// Runs the command line given in argv (argv[1] is a verb or an option) and
// returns the exit status. `--lang CODE` has been taken out of argv; the
// program's language is ProgramLanguage().
int RunCommandLine(int argc, char **argv);

// Shows the fault of a `--lang` option on stderr, in the language of the
// environment, and returns the usage error's status (2).
int RefuseLanguageOption(int argc, char **argv, const TLanguageOption &option);
