// `VantorWebAudio publish PACKAGE (--site NAME | --to ADDRESS --web-address URL)`:
// puts a saved package on the owner's web space, whole or not at all, then
// looks at the live player and prints its script tag with the live address.

#include "cli/CommandLine.h"
#include "common/Interruption.h"
#include "common/ProductInfo.h"
#include "package/EmbedCode.h"
#include "package/PackageReader.h"
#include "package/SetupXml.h"
#include "publish/LiveCheck.h"
#include "publish/PublishSession.h"
#include "publish/Publisher.h"
#include "publish/SecretStore.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <termios.h>
#include <unistd.h>

namespace
{

// The terminal the owner types on, when there is one.
class TTerminal
{
  public:
    // Opens the controlling terminal itself, not stdin or stdout, so a prompt still reaches the
    // owner when stdout is redirected to take the script tag. File is null when the process has no
    // controlling terminal.
    TTerminal() : File(std::fopen("/dev/tty", "r+")) {}
    ~TTerminal()
    {
        // fclose must not be given a null pointer, and File is null when no terminal could be
        // opened.
        if (File)
            std::fclose(File);
    }
    // Both conditions count: a run whose stdin is a pipe or a file is treated as unattended even
    // if a controlling terminal exists. ReadLine uses File unchecked, so callers ask here first.
    bool Present() const { return File != nullptr && isatty(STDIN_FILENO); }

    // Prompts and reads one line, with the typed characters hidden when `echo` is false. End of
    // input and an empty line both come back as an empty string, which the callers take as a
    // refusal. Call it only while Present() is true.
    QString ReadLine(const QString &prompt, bool echo)
    {
        std::fputs(prompt.toLocal8Bit().constData(), File);
        // The prompt ends without a newline, so it could stay in the buffer. A stream opened for
        // reading and writing also needs a flush between a write and the read that follows.
        std::fflush(File);
        termios old{};
        const int fd = fileno(File);
        // True only when the old settings were really read, so that the restore below never writes
        // back the zeroed struct.
        const bool quiet = !echo && tcgetattr(fd, &old) == 0;
        if (quiet) {
            termios silent = old;
            // Only the echo goes off. The terminal stays in its line mode, so backspace still
            // works while a password is typed.
            silent.c_lflag &= ~tcflag_t(ECHO);
            tcsetattr(fd, TCSANOW, &silent);
        }
        char line[1024] = {};
        const bool read = std::fgets(line, sizeof line, File) != nullptr;
        if (quiet) {
            tcsetattr(fd, TCSANOW, &old);
            // With echo off the owner's Enter is not shown either, so the line is ended here and
            // the next message starts on its own.
            std::fputs("\n", File);
        }
        QString text = read ? QString::fromLocal8Bit(line) : QString();
        std::fill(std::begin(line), std::end(line), '\0');
        // fgets keeps the line end: "abc\r\n" becomes "abc". Blanks are left alone, as they may
        // belong to a password.
        while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
            text.chop(1);
        return text;
    }

  private:
    std::FILE *File;
};

// Progress on the terminal: one line that is rewritten.
class TPublishProgressLine
{
  public:
    // Nothing is shown when stderr is not a terminal: the line is rewritten with carriage returns,
    // which would pile up in a log file.
    TPublishProgressLine(QTextStream &err, bool quiet)
        : Err(err), Shown(!quiet && isatty(STDERR_FILENO) != 0)
    {
    }
    // Ends an open line when an exception unwinds past the object too, so that whatever is printed
    // next starts on a fresh line.
    ~TPublishProgressLine() { End(); }
    // Turns one progress step into the text of the line and writes it over the previous one.
    // Finished writes no text, it only ends the line.
    void Show(const TPublishProgress &progress)
    {
        if (!Shown)
            return;
        QString text;
        switch (progress.Stage) {
        case TPublishProgress::Connecting:
            text = QCoreApplication::translate("PublishVerb", "Connecting...");
            break;
        case TPublishProgress::Waiting:
            text = QCoreApplication::translate(
                "PublishVerb", "Waiting for another publish of this player to end...");
            break;
        case TPublishProgress::Comparing:
            text = QCoreApplication::translate("PublishVerb",
                                               "Comparing with the files on the server...");
            break;
        case TPublishProgress::Sending:
            // FilesDone counts from 0 and the display from 1. The bytes sent are rounded down and
            // the total up, so a small upload does not read "of 0 KB": a total of 1500 bytes gives
            // (1500 + 1023) / 1024 = 2 KB, and 1000 bytes sent show as 0 KB.
            text = QCoreApplication::translate("PublishVerb", "Sending file %1 of %2, %3 of %4 KB")
                       .arg(progress.FilesDone + 1)
                       .arg(progress.FilesToSend)
                       .arg(progress.BytesSent / 1024)
                       .arg((progress.BytesToSend + 1023) / 1024);
            // A negative value means there is no estimate to show.
            if (progress.SecondsLeft >= 0)
                text += QCoreApplication::translate("PublishVerb", ", %1 s left")
                            .arg(progress.SecondsLeft);
            break;
        case TPublishProgress::Placing:
            text = QCoreApplication::translate("PublishVerb", "Putting the files in place...");
            break;
        case TPublishProgress::Finished:
            End();
            return;
        }
        // Goes back to the start of the line and pads with blanks to the length of the text before
        // it, or its tail would stay visible: after 40 characters, a text of 31 gets 9 blanks.
        Err << '\r' << text.leftJustified(qMax(Width, int(text.size())));
        Err.flush();
        // The length without the blanks is enough for the next call, since those blanks have
        // already covered the older text.
        Width = int(text.size());
        Open = true;
    }
    // May be called any number of times: only an open line gets a newline. Show, the destructor
    // and RunPublish all rely on this.
    void End()
    {
        if (Open) {
            Err << '\n';
            Err.flush();
            Open = false;
        }
    }

  private:
    // Not owned: the stream must outlive this object, whose destructor may still write to it.
    QTextStream &Err;
    bool Shown;
    bool Open = false;
    int Width = 0;
};

// Checks all arguments first, then either only looks at the live player or goes on to get the
// password, write the web address into the package, send it, keep what worked and look at the live
// player. Success returns 0; every failure found here leaves as an exception.
int RunPublish(const QStringList &args, TCommandIo &io)
{
    // Must live as long as the whole run: without it the signals are not caught, and the Cancelled
    // check below would have nothing to see.
    const TInterruptHandlers interruptible;
    QCommandLineParser parser;
    const auto value = [](const char *name, const char *valueName) {
        return QCommandLineOption(QLatin1String(name), QString(), QLatin1String(valueName));
    };
    parser.addOptions({value("site", "NAME"), value("to", "ADDRESS"), value("web-address", "URL"),
                       value("host-key", "SHA256:..."), value("certificate", "sha256//..."),
                       value("save-site", "NAME"), QCommandLineOption(QStringLiteral("check-only")),
                       QCommandLineOption(QStringLiteral("quiet"))});
    // parse() reports a mistake through its result, where process() would print and end the
    // program itself. The parser skips the first entry as the program's name, so the verb stands
    // in for it.
    if (!parser.parse(QStringList{QStringLiteral("publish")} + args))
        throw EUsageError(parser.errorText());
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        throw EUsageError(QCoreApplication::translate("PublishVerb", "no package given"));
    if (positional.size() > 1)
        throw EUsageError(QCoreApplication::translate("PublishVerb", "unexpected argument '%1'")
                              .arg(positional[1]));
    const bool bySite = parser.isSet(QStringLiteral("site"));
    const bool byAddress = parser.isSet(QStringLiteral("to"));
    // Equal means neither or both were given, and both cases are wrong usage.
    if (bySite == byAddress)
        throw EUsageError(
            QCoreApplication::translate("PublishVerb", "give either --site NAME or --to ADDRESS"));
    if (bySite && parser.isSet(QStringLiteral("save-site")))
        throw EUsageError(QCoreApplication::translate("PublishVerb", "--save-site goes with --to"));

    const QString packagePath = positional.first();
    if (!QFileInfo::exists(packagePath))
        throw EUsageError(
            QCoreApplication::translate("PublishVerb", "the package '%1' does not exist")
                .arg(packagePath));
    QString packageFolder;
    try {
        packageFolder = PackageFolderOf(packagePath);
    } catch (const EPackageRead &error) {
        throw EVwaError(error.Message());
    }

    TSiteStore store;
    TPublishSite site;
    if (bySite) {
        const QString name = parser.value(QStringLiteral("site"));
        if (!store.Find(name, site))
            throw EUsageError(QCoreApplication::translate(
                                  "PublishVerb",
                                  "there is no site named '%1' (sites are added in the wizard, or "
                                  "with --to ADDRESS --web-address URL --save-site NAME)")
                                  .arg(name));
        // The address given here takes the place of the kept one.
        if (parser.isSet(QStringLiteral("web-address")))
            site.WebAddress = parser.value(QStringLiteral("web-address"));
    } else {
        if (!parser.isSet(QStringLiteral("web-address")))
            throw EUsageError(QCoreApplication::translate(
                "PublishVerb", "--to needs --web-address URL: the address at which visitors "
                               "see the folder"));
        try {
            site = SiteFromAddress(parser.value(QStringLiteral("to")),
                                   parser.value(QStringLiteral("web-address")));
        } catch (const ESiteError &error) {
            throw EUsageError(error.Message());
        }
        if (parser.isSet(QStringLiteral("save-site")))
            site.Name = parser.value(QStringLiteral("save-site"));
    }
    // An empty text means no problem. Kept and typed sites both pass through here, after the
    // options above have changed them and before the address is normalized.
    if (const QString problem = SiteProblem(site); !problem.isEmpty())
        throw EUsageError(problem);
    site.WebAddress = NormalizedWebAddress(site.WebAddress);
    // Set before the pin is checked below, so that check covers both a fingerprint given now and
    // one kept with the site.
    if (parser.isSet(QStringLiteral("certificate")))
        site.AcceptedCertificate = parser.value(QStringLiteral("certificate"));
    const QString hostKey = parser.value(QStringLiteral("host-key"));
    // Only the prefix is looked at. An option left out gives an empty value, which passes.
    if (!hostKey.isEmpty() && !hostKey.startsWith(QLatin1String("SHA256:")))
        throw EUsageError(QCoreApplication::translate(
            "PublishVerb", "--host-key takes a fingerprint as ssh shows it: SHA256:..."));
    const QString pin = site.AcceptedCertificate;
    if (!pin.isEmpty() && !pin.startsWith(QLatin1String("sha256//")))
        throw EUsageError(QCoreApplication::translate(
            "PublishVerb", "--certificate takes a key's fingerprint as this program shows it: "
                           "sha256//..."));

    // Taken after the web address is normalized, and used for the check with and without
    // publishing.
    const QString address = PackageAddressOn(site, packageFolder);
    const QString prefix = QString::fromLatin1(kProgramName) + QStringLiteral(" publish: ");
    // Ends both ways through the verb. Findings go to stderr and the script tag alone to stdout,
    // so the tag can be piped or saved.
    const auto report = [&](const TLiveReport &live) {
        for (const TLiveFinding &finding : live.Findings) {
            if (finding.Level == TLiveFinding::Fine)
                continue;
            io.Err << prefix
                   << (finding.Level == TLiveFinding::Fault
                           ? QCoreApplication::translate("PublishVerb", "fault: ")
                           : QCoreApplication::translate("PublishVerb", "warning: "))
                   << finding.Text << '\n';
        }
        // Flushed before the tag is written, so that the findings come first when both streams go
        // to one terminal.
        io.Err.flush();
        io.Out << ScriptTag(QFileInfo(packageFolder).fileName() + QLatin1Char('/') +
                                QLatin1String(kMovieFileName),
                            site.WebAddress)
               << '\n';
        io.Out.flush();
        // Thrown only after the tag is out: a fault changes the exit status but does not withhold
        // the tag. Warnings alone still give 0.
        if (live.HasFaults())
            throw EVwaError(
                QCoreApplication::translate(
                    "PublishVerb", "the player at %1 does not work as it should (see above)")
                    .arg(address));
        return 0;
    };
    // Returns before any password is looked up and before the package is given its web address, so
    // this way changes neither the package nor the kept sites.
    if (parser.isSet(QStringLiteral("check-only")))
        return report(CheckLivePlayer(packageFolder, address, site));

    if (site.Protocol == TPublishProtocol::Ftp)
        io.Err << prefix
               << QCoreApplication::translate(
                      "PublishVerb",
                      "warning: plain FTP sends your password and files unprotected; use SFTP or "
                      "FTPS where your host offers them")
               << '\n';

    // The password: from the keyring, from VWA_PASSWORD (taken out of the
    // environment at once, so that no program started later sees it), or
    // typed on the terminal.
    TPublishSession session(site);
    // Read first so that VWA_PASSWORD, when set, replaces it. A variable that is set but empty
    // replaces it too and leaves no password.
    session.Password = SecretStore::Read(site.SecretKey());
    bool passwordGiven = false;
    if (char *given = std::getenv("VWA_PASSWORD")) {
        passwordGiven = true;
        // Makes a copy, so it has to come before the bytes at `given` are wiped.
        session.Password = QString::fromLocal8Bit(given);
        // Wiped where it lies too: the process's environment block stays
        // readable (/proc/PID/environ) after unsetenv.
        std::memset(given, 0, std::strlen(given));
        unsetenv("VWA_PASSWORD");
    }
    session.AcceptedHostKey = hostKey;
    TTerminal terminal;
    // Fills in the password and returns true, or returns false to give up: without a terminal, or
    // when nothing was typed. `refused` adds a line saying why the question comes again.
    session.AskPassword = [&](QString &password, bool refused) {
        if (!terminal.Present())
            return false;
        if (refused)
            io.Err << prefix
                   << QCoreApplication::translate("PublishVerb",
                                                  "the server did not take the password")
                   << '\n';
        io.Err.flush();
        password =
            terminal.ReadLine(QCoreApplication::translate("PublishVerb", "Password for %1 on %2: ")
                                  .arg(site.User, site.Host),
                              false);
        return !password.isEmpty();
    };
    // Shows what the server presented and asks. Only a full "yes", in English or in the program's
    // language and in any letter case, accepts; end of input or anything else refuses.
    session.AcceptIdentity = [&](const ERemoteError &error) {
        if (!terminal.Present())
            return false;
        io.Err << prefix << error.Message() << '\n';
        if (!error.Detail.isEmpty() && error.Kind() == ERemoteError::CertificateUntrusted)
            io.Err << error.Detail << '\n';
        io.Err.flush();
        const QString answer = terminal.ReadLine(
            QCoreApplication::translate("PublishVerb", "Accept it? (yes/no) "), true);
        return answer.compare(QCoreApplication::translate("PublishVerb", "yes"),
                              Qt::CaseInsensitive) == 0 ||
               answer.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
    };
    // A caught signal does not end the transfer by itself: it is seen when this is called, comes
    // back as a Cancelled error and is turned into EInterrupted below.
    session.Cancelled = [] { return InterruptSignal() != 0; };

    // The package names its files at the site's web address.
    try {
        // The call stands before the --quiet test on purpose: in the other order --quiet would
        // skip the work and not just the message. It comes before the sending, so that the files
        // go up with the address in them. Nothing here undoes it if the publish fails later.
        if (GivePackageWebAddress(packageFolder, site.WebAddress) &&
            !parser.isSet(QStringLiteral("quiet")))
            io.Err << prefix
                   << QCoreApplication::translate("PublishVerb",
                                                  "the package now carries the web address %1")
                          .arg(site.WebAddress)
                   << '\n';
    } catch (const EPackageRead &error) {
        throw EVwaError(error.Message());
    }

    TPublishProgressLine progress(io.Err, parser.isSet(QStringLiteral("quiet")));
    TPublishReport published;
    try {
        // The publisher uses the remote folder it is handed and so lives only inside this call.
        // Its report is copied out to `published` for the summary.
        session.Run([&](TRemoteFolder &remote) {
            TPublisher publisher(remote, packageFolder);
            publisher.OnProgress = [&](const TPublishProgress &p) { progress.Show(p); };
            publisher.Cancelled = session.Cancelled;
            published = publisher.Publish();
        });
    } catch (const ERemoteError &error) {
        progress.End();
        // Both tests are needed: a cancel that came with a signal leaves as EInterrupted carrying
        // that signal, any other error goes on as an ordinary message.
        if (error.Kind() == ERemoteError::Cancelled && InterruptSignal() != 0)
            throw EInterrupted(InterruptSignal());
        QString message = error.Message();
        // What accepts it where no terminal could ask.
        const char *option =
            error.Kind() == ERemoteError::HostKeyUnknown ? "--host-key"
            : error.Kind() == ERemoteError::CertificateUntrusted && !error.Fingerprint().isEmpty()
                ? "--certificate"
                : nullptr;
        // Set only for an unknown host key, or an untrusted certificate that has a fingerprint to
        // give. An unknown key thus ends with "--host-key" and its fingerprint, ready to copy;
        // other errors keep their message as it is.
        if (option)
            message += QLatin1Char(' ') +
                       QCoreApplication::translate("PublishVerb",
                                                   "Without a terminal to ask on, give it as %1 "
                                                   "%2 once you have checked it.")
                           .arg(QLatin1String(option), error.Fingerprint());
        // Replaces the message instead of adding to it: with no password from any of the three
        // sources, the useful answer is where one can come from.
        if (error.Kind() == ERemoteError::Login && session.Password.isEmpty())
            message = QCoreApplication::translate(
                          "PublishVerb",
                          "%1 needs a password: it is read from the keyring, from VWA_PASSWORD, "
                          "or asked for on the terminal.")
                          .arg(site.Address());
        throw EVwaError(message);
    }
    progress.End();

    // What worked is kept: the site (with a certificate accepted on the
    // way) and a password typed for it.
    const bool keepSite = bySite || parser.isSet(QStringLiteral("save-site"));
    // Reached only when the publish did not throw, so a site that failed is not saved. With --to
    // and no --save-site neither the site nor the password is kept.
    if (keepSite)
        store.Save(session.Site);
    // The order matters, as the write is the last condition: it runs only for a kept site and a
    // password that is not empty and was typed or came from VWA_PASSWORD. One read from the
    // keyring is not written back. A failed write is only reported, since the files are already in
    // place.
    if (keepSite && (session.PasswordWasAsked() || passwordGiven) && !session.Password.isEmpty() &&
        !SecretStore::Write(session.Site.SecretKey(), session.Password))
        io.Err << prefix
               << QCoreApplication::translate(
                      "PublishVerb",
                      "no keyring answered: the password is not kept, and will be asked for again")
               << '\n';

    if (!parser.isSet(QStringLiteral("quiet")))
        io.Err << prefix
               << QCoreApplication::translate("PublishVerb",
                                              "%1 file(s) sent (%2 bytes), %3 unchanged")
                      .arg(published.Sent.size())
                      .arg(published.BytesSent)
                      .arg(published.Unchanged.size())
               << '\n';
    // Uses the session's site, not the local one, so that a certificate accepted during the run
    // also counts for this check. A fault here throws although the files have been sent.
    return report(CheckLivePlayer(packageFolder, address, session.Site));
}

// The options listed here are help text; what is accepted is decided by the parser in RunPublish,
// so a change to one needs the same change in the other. QT_TRANSLATE_NOOP only marks a text for
// translation and leaves it as it is.
const TVerbRegistrar publish{{
    "publish",
    "PACKAGE (--site NAME | --to ADDRESS --web-address URL [--save-site NAME]) "
    "[--host-key SHA256:...] [--certificate sha256//...] [--check-only] [--quiet]",
    QT_TRANSLATE_NOOP(
        "VerbHelp",
        "Put a saved package on your web space, whole or not at all, then look at the live "
        "player and print its script tag with the live address. Only files whose bytes changed "
        "are sent; they go up under temporary names and are renamed into place once all have "
        "arrived, so visitors never load half a player and a failed publish leaves the earlier "
        "one playing. The password comes from the keyring, from VWA_PASSWORD, or is asked for on "
        "the terminal; it is never an option. ADDRESS is sftp://USER@HOST[:PORT]/FOLDER, "
        "ftps:// (FTP with TLS), ftp:// (unprotected) or davs:// (WebDAV over https). Exit "
        "status 1 also when the live player has a fault."),
    RunPublish,
    {
        {"--site NAME", QT_TRANSLATE_NOOP("VerbHelp", "a site kept by the wizard or --save-site")},
        {"--to ADDRESS",
         QT_TRANSLATE_NOOP("VerbHelp", "where the files go: sftp://USER@HOST:PORT/FOLDER, "
                                       "ftps://..., ftp://... or davs://...")},
        {"--web-address URL",
         QT_TRANSLATE_NOOP("VerbHelp", "the address at which visitors see that folder, such as "
                                       "https://www.example.com/audio/")},
        {"--save-site NAME",
         QT_TRANSLATE_NOOP("VerbHelp", "keep the site under that name for --site, and its "
                                       "password in the keyring")},
        {"--host-key SHA256:...",
         QT_TRANSLATE_NOOP("VerbHelp",
                           "accept an SFTP server this computer does not know yet, "
                           "by its key's fingerprint (then kept in ~/.ssh/known_hosts)")},
        {"--certificate sha256//...",
         QT_TRANSLATE_NOOP("VerbHelp", "accept a certificate no authority vouches for (FTPS, "
                                       "WebDAV), by its key's fingerprint")},
        {"--check-only",
         QT_TRANSLATE_NOOP("VerbHelp", "send nothing: only look at the player already there")},
        {"--quiet", QT_TRANSLATE_NOOP("VerbHelp", "show no progress")},
    },
}};

} // namespace
