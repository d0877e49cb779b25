#pragma once

#include "common/VwaError.h"

#include <QStringList>
#include <QTextStream>

// The program's command line: `VantorWebAudio VERB ARGS...` works without a
// window on the same core as the wizard.
//
// A verb is one .cpp file in this folder that registers itself:
//
//   static int RunProbe(const QStringList &args, TCommandIo &io) { ... }
//   static const TVerbRegistrar probe{{"probe", "FILE...", "Print ...", RunProbe}};
//
// A verb returns its exit status; it throws EUsageError for a bad argument
// (status 2) and EVwaError for any other failure (status 1). `VERB --help`
// prints the verb's usage, summary and details without running it.

VWA_DECLARE_ERROR(EUsageError);

struct TCommandIo {
    QTextStream &Out;
    QTextStream &Err;
};

struct TVerb {
    const char *Name;
    const char *Arguments; // shown in the usage line after the name
    const char *Summary;   // one line for --help
    int (*Run)(const QStringList &args, TCommandIo &io);
    // Its options for `VERB --help`, one "  --name VALUE  what it does" line
    // each (descriptions from column 25); --help itself is added.
    const char *Details = nullptr;
};

class TVerbRegistrar
{
  public:
    explicit TVerbRegistrar(const TVerb &verb);
};

// Runs the command line given in argv (argv[1] is a verb or an option) and
// returns the exit status.
int RunCommandLine(int argc, char **argv);
