// `VantorWebAudio make`: a player package from the command line. It runs the
// wizard's own full package write (with the encoding), so the files are byte
// for byte the ones the wizard saves for the same choices; the options'
// defaults are the wizard's start values.

#include "audio/MP3Encoder.h"
#include "audio/MP3Probe.h"
#include "audio/RecorderDisplay.h"
#include "audio/VoiceFile.h"
#include "audio/VoicePolish.h"
#include "audio/WaveFile.h"
#include "cli/CommandLine.h"
#include "common/FileKind.h"
#include "common/Interruption.h"
#include "common/ProductInfo.h"
#include "common/TempDir.h"
#include "flow/EncodingRules.h"
#include "package/ColorText.h"
#include "package/DesignTable.h"
#include "package/EmbedCode.h"
#include "package/JumpAddress.h"
#include "package/PackageFile.h"
#include "package/PackageReader.h"
#include "package/PackageWriter.h"
#include "package/ProjectName.h"
#include "package/WebAddress.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringDecoder>
#include <unistd.h>

namespace
{

struct TMakeRequest {
    // The voice to encode; with --from and no --voice, the package's own
    // voice (encoded again only when the encoding choices change).
    QString VoiceFile;
    QString TranscriptFile;
    QString OutFolder;
    TPlayerSettings Settings;
    TEncodingChoices Encoding;
    bool Quiet = false; // no progress on the terminal
    bool Frame = false; // print the frame's tag, not the script tag
    // Said on standard error before anything is written.
    QStringList Warnings;
};

class TMakeOptions
{
  public:
    TMakeOptions()
    {
        auto value = [](const char *name, const char *valueName) {
            return QCommandLineOption(QLatin1String(name), QString(), QLatin1String(valueName));
        };
        auto flag = [](const char *name) { return QCommandLineOption(QLatin1String(name)); };
        Parser.addOptions({value("voice", "FILE"),
                           value("out", "FOLDER"),
                           value("name", "NAME"),
                           value("design", "N"),
                           value("buttons", "N"),
                           value("color", "#RRGGBB"),
                           value("width", "N"),
                           value("height", "N"),
                           flag("autoplay"),
                           value("jump-url", "URL"),
                           value("loop", "N"),
                           value("start-volume", "N"),
                           value("bg-volume", "N"),
                           value("lead-time", "S"),
                           value("end-time", "S"),
                           flag("fade-up"),
                           flag("fade-out"),
                           value("bitrate", "N"),
                           value("sample-rate", "HZ"),
                           flag("stereo"),
                           flag("flash-only"),
                           flag("quiet"),
                           value("from", "PACKAGE"),
                           flag("mono"),
                           flag("no-autoplay"),
                           flag("no-jump-url"),
                           flag("no-loop"),
                           flag("no-fade-up"),
                           flag("no-fade-out"),
                           value("transcript-file", "FILE"),
                           flag("no-transcript"),
                           value("web-address", "URL"),
                           flag("no-web-address"),
                           flag("iframe")});
        // Voice polish.
        Parser.addOptions({flag("no-level"), flag("no-trim"), flag("denoise")});
    }

    TMakeRequest Parse(const QStringList &args)
    {
        if (!Parser.parse(QStringList{QStringLiteral("make")} + args))
            throw EUsageError(Parser.errorText());
        if (!Parser.positionalArguments().isEmpty())
            throw EUsageError(QCoreApplication::translate("MakeVerb", "unexpected argument '%1'")
                                  .arg(Parser.positionalArguments().constFirst()));

        for (const char *name : {"autoplay", "jump-url", "loop", "fade-up", "fade-out"})
            if (IsSet(name) && IsSet(qPrintable(QStringLiteral("no-") + QLatin1String(name))))
                throw EUsageError(
                    QCoreApplication::translate("MakeVerb", "--%1 and --no-%1 cannot both be given")
                        .arg(QLatin1String(name)));
        if (IsSet("stereo") && IsSet("mono"))
            throw EUsageError(QCoreApplication::translate(
                "MakeVerb", "--stereo and --mono cannot both be given"));
        if (IsSet("transcript-file") && IsSet("no-transcript"))
            throw EUsageError(QCoreApplication::translate(
                "MakeVerb", "--transcript-file and --no-transcript cannot both be given"));
        if (IsSet("web-address") && IsSet("no-web-address"))
            throw EUsageError(QCoreApplication::translate(
                "MakeVerb", "--web-address and --no-web-address cannot both be given"));

        // With --from every choice starts as the package has it, and the
        // options given replace them; without, as the wizard starts.
        TMakeRequest request;
        TSavedPackage saved;
        From = IsSet("from");
        if (From) {
            const QString package = Parser.value(QStringLiteral("from"));
            if (!QFileInfo::exists(package))
                throw EUsageError(
                    QCoreApplication::translate("MakeVerb", "the package '%1' does not exist")
                        .arg(package));
            saved = ReadPlayerPackage(package);
            request.Settings = saved.Settings;
            request.Encoding = saved.Encoding;
            request.VoiceFile = saved.VoiceFile;
            request.OutFolder = saved.ProjectFolder;
        } else {
            // The colour the wizard's style step shows at start.
            request.Settings.Color = kStartPlayerColor;
        }
        if (!From || IsSet("voice")) {
            request.VoiceFile = Required("voice");
            request.Settings.KeptVoiceFile.clear();
            // A folder, a named pipe or a device is said to be one, and is
            // not opened: a pipe or a device would be read for ever.
            if (const QString problem = NotAFileProblem(request.VoiceFile); !problem.isEmpty())
                throw EUsageError(QCoreApplication::translate("MakeVerb", "the voice file '%1' %2")
                                      .arg(request.VoiceFile, problem));
        }
        if (!From || IsSet("out"))
            request.OutFolder = Required("out");
        ReadLook(request.Settings);
        ReadOptions(request.Settings);
        ReadLoop(request.Settings);
        ReadEncoding(request.Encoding);
        // The package's voice is kept as it is unless other encoding
        // choices are asked for.
        const bool encodingGiven =
            IsSet("bitrate") || IsSet("sample-rate") || IsSet("stereo") || IsSet("mono");
        if (encodingGiven &&
            (EncodingChanges(saved.Encoding, request.Encoding) || !saved.EncodingExact))
            request.Settings.KeptVoiceFile.clear();
        request.Settings.Html5Player = !IsSet("flash-only");
        request.Settings.VoicePolish.Level = !IsSet("no-level");
        request.Settings.VoicePolish.Trim = !IsSet("no-trim");
        request.Settings.VoicePolish.Denoise = IsSet("denoise");
        // A package does not tell how its voice was polished: polish asked
        // for makes the voice again from the saved one, as the wizard does
        // when a box of its group is changed.
        if (request.Settings.VoicePolish != TVoicePolishChoices{})
            request.Settings.KeptVoiceFile.clear();
        request.Quiet = IsSet("quiet");
        ReadWebAddress(request);
        if (IsSet("no-transcript"))
            request.Settings.Transcript.clear();
        if (IsSet("transcript-file")) {
            request.TranscriptFile = Required("transcript-file");
            if (const QString problem = NotAFileProblem(request.TranscriptFile); !problem.isEmpty())
                throw EUsageError(
                    QCoreApplication::translate("MakeVerb", "the transcript file '%1' %2")
                        .arg(request.TranscriptFile, problem));
            // Only the HTML5 player shows a transcript.
            if (!request.Settings.Html5Player)
                throw EUsageError(QCoreApplication::translate(
                    "MakeVerb", "--transcript-file needs the HTML5 player, which "
                                "--flash-only leaves out"));
        }
        return request;
    }

  private:
    // The web address of the folder the package folder is uploaded into;
    // the frame's tag needs the HTML5 player, which carries the frame page.
    void ReadWebAddress(TMakeRequest &request) const
    {
        TPlayerSettings &settings = request.Settings;
        if (IsSet("no-web-address"))
            settings.WebAddress.clear();
        if (IsSet("web-address")) {
            const QString typed = Parser.value(QStringLiteral("web-address"));
            if (const QString problem = WebAddressProblem(typed);
                !problem.isEmpty() || typed.trimmed().isEmpty())
                throw EUsageError(
                    QCoreApplication::translate("MakeVerb", "--web-address: %1")
                        .arg(problem.isEmpty() ? WebAddressProblem(QStringLiteral("?")) : problem));
            settings.WebAddress = NormalizedWebAddress(typed);
        }
        if (const QString warning = WebAddressWarning(settings.WebAddress); !warning.isEmpty())
            request.Warnings << warning;
        request.Frame = IsSet("iframe");
        if (request.Frame && !settings.Html5Player)
            throw EUsageError(QCoreApplication::translate(
                "MakeVerb", "--iframe needs the HTML5 player, which --flash-only leaves out"));
    }

    QString Required(const char *name) const
    {
        const QString text = Parser.value(QLatin1String(name));
        if (text.isEmpty())
            throw EUsageError(QCoreApplication::translate("MakeVerb", "--%1 is required")
                                  .arg(QLatin1String(name)));
        return text;
    }

    bool IsSet(const char *name) const { return Parser.isSet(QLatin1String(name)); }

    int Integer(const char *name, int minimum, int maximum, int fallback) const
    {
        if (!IsSet(name))
            return fallback;
        const QString text = Parser.value(QLatin1String(name));
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok || value < minimum || value > maximum)
            throw EUsageError(QCoreApplication::translate(
                                  "MakeVerb", "--%1 must be a whole number from %2 to %3, not '%4'")
                                  .arg(QLatin1String(name))
                                  .arg(minimum)
                                  .arg(maximum)
                                  .arg(text));
        return value;
    }

    int OneOf(const char *name, const QList<int> &choices, int fallback) const
    {
        if (!IsSet(name))
            return fallback;
        const QString text = Parser.value(QLatin1String(name));
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok || !choices.contains(value)) {
            QStringList names;
            for (int choice : choices)
                names << QString::number(choice);
            throw EUsageError(
                QCoreApplication::translate("MakeVerb", "--%1 must be one of %2, not '%3'")
                    .arg(QLatin1String(name), names.join(QStringLiteral(", ")), text));
        }
        return value;
    }

    // Design, buttons, colour and size. The size keeps the proportions of the
    // chosen design and button count: without a side given the height is the
    // start height and the width follows; a given side makes the other follow.
    // With --from and no side given the size is the package's, as in the
    // style step: another design keeps it, another button count keeps the
    // height and the width follows.
    void ReadLook(TPlayerSettings &settings) const
    {
        const int buttonsBefore = settings.ButtonIndex;
        settings.DesignIndex = Integer("design", 1, kDesignCount, settings.DesignIndex + 1) - 1;
        settings.ButtonIndex =
            OneOf("buttons", {1, 3}, settings.ButtonIndex == 0 ? 1 : 3) == 1 ? 0 : 1;
        if (IsSet("color")) {
            settings.Color = HtmlToColor(Parser.value(QStringLiteral("color")));
            if (settings.Color < 0)
                throw EUsageError(
                    QCoreApplication::translate("MakeVerb", "--color must be #RRGGBB, not '%1'")
                        .arg(Parser.value(QStringLiteral("color"))));
        }
        std::optional<int> width, height;
        if (IsSet("width"))
            width = Integer("width", kMinPlayerWidth, kMaxPlayerSize, 0);
        if (IsSet("height"))
            height = Integer("height", kMinPlayerHeight, kMaxPlayerSize, 0);
        if (From && !width && !height) {
            if (settings.ButtonIndex == buttonsBefore)
                return;
            height = settings.HeightText.toInt();
        }
        const QSize size = ProportionalPlayerSize(
            DesignSize(settings.DesignIndex, settings.ButtonIndex), width, height);
        settings.WidthText = QString::number(size.width());
        settings.HeightText = QString::number(size.height());
    }

    void ReadOptions(TPlayerSettings &settings) const
    {
        if (IsSet("autoplay") || IsSet("no-autoplay"))
            settings.AutoPlay = IsSet("autoplay");
        if (IsSet("no-jump-url"))
            settings.UseJumpURL = false;
        if (IsSet("jump-url")) {
            settings.UseJumpURL = true;
            settings.JumpURL = Parser.value(QStringLiteral("jump-url"));
            // setup.xml is read line by line: a line break would cut it.
            for (QChar c : settings.JumpURL)
                if (c.category() == QChar::Other_Control)
                    throw EUsageError(QCoreApplication::translate(
                        "MakeVerb", "--jump-url cannot hold control characters"));
            // The player sends visitors to web pages only.
            if (const QString problem = JumpURLProblem(settings.JumpURL); !problem.isEmpty())
                throw EUsageError(
                    QCoreApplication::translate("MakeVerb", "--jump-url: %1").arg(problem));
        } else if (settings.UseJumpURL) {
            // A package made before addresses were checked may send
            // visitors elsewhere than to a web page.
            if (const QString problem = JumpURLProblem(settings.JumpURL); !problem.isEmpty())
                throw EUsageError(QCoreApplication::translate(
                                      "MakeVerb", "the package's jump address '%1' is refused: %2; "
                                                  "give --jump-url or --no-jump-url")
                                      .arg(settings.JumpURL, problem));
        }
        if (IsSet("name"))
            settings.ProjectName = Parser.value(QStringLiteral("name"));
        const QString problem = ProjectNameProblem(settings.ProjectName);
        if (!problem.isEmpty() && !IsSet("name") && From)
            throw EUsageError(QCoreApplication::translate(
                                  "MakeVerb", "the package folder's name '%1' cannot be a project "
                                              "name (%2): give --name")
                                  .arg(settings.ProjectName, problem));
        if (!problem.isEmpty())
            throw EUsageError(QCoreApplication::translate("MakeVerb", "--name: %1").arg(problem));
    }

    void ReadLoop(TPlayerSettings &settings) const
    {
        if (IsSet("loop")) {
            settings.UseBGLoop = true;
            settings.SelectedLoopIndex = Integer("loop", 1, 12, 1) - 1;
            settings.OwnLoop.clear();
        }
        if (IsSet("no-loop"))
            settings.UseBGLoop = false;
        settings.StartLoopVolume = Integer("start-volume", 0, 100, settings.StartLoopVolume);
        settings.BGLoopVolume = Integer("bg-volume", 0, 100, settings.BGLoopVolume);
        settings.LeadTimeSeconds = Integer("lead-time", 0, 60, settings.LeadTimeSeconds);
        settings.EndTimeSeconds = Integer("end-time", 0, 60, settings.EndTimeSeconds);
        if (IsSet("fade-up") || IsSet("no-fade-up"))
            settings.FadeUp = IsSet("fade-up");
        if (IsSet("fade-out") || IsSet("no-fade-out"))
            settings.FadeOut = IsSet("fade-out");
    }

    void ReadEncoding(TEncodingChoices &encoding) const
    {
        encoding.Kilobits = quint16(OneOf("bitrate", {8, 16, 32, 64, 128, 256}, encoding.Kilobits));
        const int hz =
            OneOf("sample-rate", {11025, 22050, 44100, 48000}, int(encoding.SampleRateKHz * 1000));
        encoding.SampleRateKHz = hz / 1000.0;
        if (IsSet("stereo") || IsSet("mono"))
            encoding.MonoOutput = IsSet("mono");
        // The wizard's bit-rate rules decide the rate that is encoded.
        encoding = WithForcedSampleRate(encoding);
    }

    QCommandLineParser Parser;
    bool From = false;
};

// The transcript file's text: UTF-8 (a byte order mark is skipped), with
// words in it. Anything else is refused with the file's name and the cause.
QString ReadTranscriptFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EVwaError(
            QCoreApplication::translate("MakeVerb", "The transcript %1 cannot be read: %2")
                .arg(fileName, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EVwaError(
            QCoreApplication::translate("MakeVerb", "The transcript %1 cannot be read: %2")
                .arg(fileName, file.errorString()));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError() || text.contains(QChar::Null))
        throw EVwaError(QCoreApplication::translate(
                            "MakeVerb", "The transcript %1 is not UTF-8 text: save it as UTF-8 "
                                        "plain text and try again.")
                            .arg(fileName));
    const QString transcript = NormalizedTranscript(text);
    if (transcript.isEmpty())
        throw EVwaError(QCoreApplication::translate(
                            "MakeVerb", "The transcript %1 is empty: it should hold the words of "
                                        "the message.")
                            .arg(fileName));
    return transcript;
}

// The voice's playing time in milliseconds: an MP3's from its frames, a
// WAV's from its sound data; 0 when it cannot be told.
qint64 VoiceLengthMs(const QString &voiceFile)
{
    if (voiceFile.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive)) {
        TMP3FrameInfo info;
        return ProbeMP3File(voiceFile, info);
    }
    QFile file(voiceFile);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    try {
        const TWaveSound sound = ParseWaveFile(file.readAll());
        return qint64(sound.Data.size()) * 1000 / sound.Format.BytesPerSec();
    } catch (const EWaveFile &) {
        return 0;
    }
}

// Shows how far the encoding has come on a terminal, on one line that is
// rewritten; nothing when the output goes to a file or a pipe.
class TTerminalProgress
{
  public:
    TTerminalProgress(QTextStream &err, const QString &voiceFile, int kilobits, bool quiet)
        : Err(err), Shown(!quiet && isatty(STDERR_FILENO) != 0)
    {
        if (Shown)
            ExpectedBytes = EstimateOutputSize(VoiceLengthMs(voiceFile), kilobits);
    }

    void Tick(const QString &target)
    {
        if (!Shown)
            return;
        const qint64 written = CurrentFileSize(target);
        Err << '\r'
            << (ExpectedBytes > 0
                    ? QCoreApplication::translate("MakeVerb", "Encoding the voice: %1%")
                          .arg(EncodeProgressPercent(written, ExpectedBytes))
                    : QCoreApplication::translate("MakeVerb", "Encoding the voice: %1 KB")
                          .arg(written / 1024))
            << "   ";
        Err.flush();
        LineOpen = true;
    }

    // Ends the progress line, however the encoding ended.
    void Finish()
    {
        if (LineOpen)
            Err << '\n';
        Err.flush();
        LineOpen = false;
    }

  private:
    QTextStream &Err;
    bool Shown;
    bool LineOpen = false;
    int ExpectedBytes = 0;
};

int RunMake(const QStringList &args, TCommandIo &io)
{
    // Ctrl+C or SIGTERM stop the work and remove what it made; what runs
    // that could not do so left is removed now.
    const TInterruptHandlers interruptible;
    RemoveDeadRunFolders();

    TMakeRequest request = TMakeOptions().Parse(args);
    // A voice that would make a silent player, a transcript that is no
    // text, and a package the output folder cannot take, are refused before
    // anything is written. (A package's voice that is kept was read as an
    // MP3 already.)
    if (request.Settings.KeptVoiceFile.isEmpty())
        CheckVoiceFile(request.VoiceFile);
    if (!request.TranscriptFile.isEmpty())
        request.Settings.Transcript = ReadTranscriptFile(request.TranscriptFile);
    // Buttons too small to hit are worth a word; the size is the user's.
    const QString small = SmallButtonsWarning(
        request.Settings.DesignIndex, request.Settings.ButtonIndex,
        QSize(request.Settings.WidthText.toInt(), request.Settings.HeightText.toInt()));
    if (!small.isEmpty())
        io.Err
            << kProgramName << " make: "
            << QCoreApplication::translate("MakeVerb", "warning: %1 The size is kept.").arg(small)
            << '\n';
    for (const QString &warning : request.Warnings)
        io.Err << kProgramName
               << " make: " << QCoreApplication::translate("MakeVerb", "warning: %1").arg(warning)
               << '\n';
    CheckProjectFolder(request.OutFolder, request.Settings.ProjectName);

    TTerminalProgress progress(io.Err, request.VoiceFile, request.Encoding.Kilobits, request.Quiet);
    QString scriptTag;
    TPackageServices services;
    services.SaveRecording = [&] { return request.VoiceFile; };
    services.EncodeToMP3 = [&](const QString &source, const QString &destination,
                               const std::function<void()> &meanwhile) {
        TLameExeEncoder encoder;
        encoder.OnStarted = meanwhile;
        encoder.SourceFile = source;
        encoder.TargetFile = destination;
        encoder.Choices = request.Encoding;
        encoder.OnProgress = [&](TLameExeEncoder &) { progress.Tick(destination); };
        struct TLineEnd {
            TTerminalProgress &Progress;
            ~TLineEnd() { Progress.Finish(); }
        } lineEnd{progress};
        encoder.Encode();
    };
    services.ShowScriptTag = [&](const QString &tag) { scriptTag = tag; };
    services.EncodingChoices = [&] { return request.Encoding; };
    // A voice too quiet or silent to level is kept as it is, and said so;
    // so is a target missed and a trim that could not tell speech from noise.
    services.VoicePolished = [&](const TVoicePolishReport &report) {
        if (const QString problem = LevellingProblem(report.Analysis); !problem.isEmpty())
            io.Err << "VantorWebAudio make: " << problem << '\n';
        for (const QString &warning : PolishWarnings(report))
            io.Err << "VantorWebAudio make: "
                   << QCoreApplication::translate("MakeVerb", "warning: %1").arg(warning) << '\n';
    };

    // The wizard's full package write, straight into the output folder:
    // made beside the package and put in place whole (the files are those
    // the wizard's preview and save give, byte for byte).
    QStringList packageFiles;
    QString samplePagePath;
    TPackageWriter writer(packageFiles, samplePagePath, services);
    writer.WritePlayerPackage(request.Settings, request.OutFolder, false);

    io.Out << (request.Frame
                   ? EmbedTag(TEmbedKind::Frame, request.Settings, request.Settings.WebAddress)
                   : scriptTag)
           << '\n';
    return 0;
}

const TVerbRegistrar make{{
    "make",
    "(--voice FILE --out FOLDER | --from PACKAGE) [--name NAME] [--design 1-6] [--buttons 1|3] "
    "[--color #RRGGBB] [--width N] [--height N] [--autoplay] [--jump-url URL] [--loop 1-12] "
    "[--start-volume 0-100] [--bg-volume 0-100] [--lead-time S] [--end-time S] [--fade-up] "
    "[--fade-out] [--bitrate 8|16|32|64|128|256] [--sample-rate 11025|22050|44100|48000] "
    "[--stereo] [--transcript-file FILE | --no-transcript] [--no-level] [--no-trim] [--denoise] "
    "[--web-address URL | --no-web-address] [--iframe] [--flash-only] [--quiet]",
    QT_TRANSLATE_NOOP(
        "VerbHelp",
        "Make a player package in FOLDER from a voice file (WAV or MP3) and print the script tag "
        "to paste into a web page. The voice is polished before it is encoded: its loudness "
        "evened out to -16 LUFS (peaks under -1 dBTP) and what lies before its first and after "
        "its last word trimmed to a quarter of a second; --no-level and --no-trim keep it as it "
        "is, --denoise also reduces the background noise. The package plays in every browser: an "
        "HTML5 player "
        "stands in for the Flash movie where there is no Flash runtime; --flash-only leaves it "
        "out, for sites that run their own. With --web-address, the tag names the package by its "
        "address on the web, so that it works on every page of the site; --iframe prints the tag "
        "of a frame that shows the player, for site builders. --quiet shows no encoding "
        "progress. With --from, "
        "change a package made before: every choice is read from it and the options given "
        "replace them; its voice is kept as it is unless --voice, other encoding choices or "
        "polish options are given, and files that come out the same are left untouched."),
    RunMake,
    {
        {"--voice FILE",
         QT_TRANSLATE_NOOP("VerbHelp",
                           "the voice message, a WAV or MP3 file (required without --from)")},
        {"--out FOLDER",
         QT_TRANSLATE_NOOP("VerbHelp", "where the package folder and the sample page go (required "
                                       "without --from; made when missing)")},
        {"--from PACKAGE",
         QT_TRANSLATE_NOOP(
             "VerbHelp",
             "start from a package made before: its folder, its sample page or its setup.xml; "
             "--out and --name then default to its own place, so it is changed in place")},
        {"--name NAME",
         QT_TRANSLATE_NOOP(
             "VerbHelp",
             "the project name, which names the package folder and the sample page (Project1)")},
        {"--design 1-6", QT_TRANSLATE_NOOP("VerbHelp", "the player's design (1)")},
        {"--buttons 1|3", QT_TRANSLATE_NOOP("VerbHelp", "one button or three (3)")},
        {"--color #RRGGBB",
         QT_TRANSLATE_NOOP("VerbHelp", "the player's colour (#C7DDF2, a light blue)")},
        {"--width N",
         QT_TRANSLATE_NOOP("VerbHelp", "the player's width in pixels; the height follows in the "
                                       "design's proportions unless --height is given")},
        {"--height N",
         QT_TRANSLATE_NOOP("VerbHelp", "its height (60); the width follows unless given")},
        {"--autoplay",
         QT_TRANSLATE_NOOP("VerbHelp",
                           "the player starts by itself (--no-autoplay: it waits for a click)")},
        {"--jump-url URL",
         QT_TRANSLATE_NOOP("VerbHelp",
                           "the web address the visitor is sent to when the message has ended: "
                           "http://, https:// or relative to the page (--no-jump-url: none)")},
        {"--loop 1-12",
         QT_TRANSLATE_NOOP("VerbHelp",
                           "a background loop under the voice (none; --no-loop: none)")},
        {"--start-volume 0-100",
         QT_TRANSLATE_NOOP("VerbHelp", "the loop's volume before and after the voice (100)")},
        {"--bg-volume 0-100",
         QT_TRANSLATE_NOOP("VerbHelp", "its volume while the voice speaks (20)")},
        {"--lead-time S", QT_TRANSLATE_NOOP("VerbHelp", "seconds of loop before the voice (3)")},
        {"--end-time S", QT_TRANSLATE_NOOP("VerbHelp", "seconds of loop after the voice (3)")},
        {"--fade-up",
         QT_TRANSLATE_NOOP("VerbHelp", "fade the background loop up (--no-fade-up: not)")},
        {"--fade-out",
         QT_TRANSLATE_NOOP("VerbHelp", "fade the background loop out (--no-fade-out: not)")},
        {"--bitrate N",
         QT_TRANSLATE_NOOP("VerbHelp",
                           "the voice's MP3 bit rate in kbit/s: 8, 16, 32, 64, 128 or 256 (16)")},
        {"--sample-rate HZ",
         QT_TRANSLATE_NOOP("VerbHelp", "its sample rate: 11025, 22050, 44100 or 48000 (22050); 256 "
                                       "kbit/s always gets 44100, 8 and 16 at most 22050")},
        {"--stereo",
         QT_TRANSLATE_NOOP("VerbHelp", "encode two channels (--mono: one, as without it)")},
        {"--transcript-file FILE",
         QT_TRANSLATE_NOOP("VerbHelp", "what the message says, as UTF-8 text, for visitors who "
                                       "cannot hear it: the HTML5 player offers it")},
        {"--no-transcript",
         QT_TRANSLATE_NOOP("VerbHelp", "with --from: leave out the package's transcript")},
        {"--no-level",
         QT_TRANSLATE_NOOP("VerbHelp",
                           "keep the voice's loudness as it is (otherwise evened out to -16 LUFS, "
                           "peaks held under -1 dBTP; a voice that would need more than +30 dB, or "
                           "holds no speech, is kept as it is and said so on stderr, as is a "
                           "target missed by more than 1 LU)")},
        {"--no-trim",
         QT_TRANSLATE_NOOP("VerbHelp",
                           "keep what lies before the first and after the last word (otherwise "
                           "cut to a quarter of a second where the speech detector hears the "
                           "speech begin and end)")},
        {"--denoise", QT_TRANSLATE_NOOP("VerbHelp", "reduce the background noise and hum")},
        {"--web-address URL",
         QT_TRANSLATE_NOOP(
             "VerbHelp",
             "the web address of the folder the package folder is uploaded into, such as "
             "https://www.myshop.com/audio/ (http:// or https://): the tag printed and the "
             "addresses the embed script writes are then absolute, so one tag works on every page "
             "of the site")},
        {"--no-web-address",
         QT_TRANSLATE_NOOP("VerbHelp", "with --from: forget the package's web address")},
        {"--iframe",
         QT_TRANSLATE_NOOP("VerbHelp",
                           "print the tag of a frame (an iframe of the package's "
                           "VantorWebAudio-player.html) instead of the script tag: for site "
                           "builders, and editors that take a frame but no script")},
        {"--flash-only",
         QT_TRANSLATE_NOOP("VerbHelp", "leave out the HTML5 player: the Flash movie alone")},
        {"--quiet",
         QT_TRANSLATE_NOOP("VerbHelp", "show no encoding progress (shown only on a terminal)")},
    },
}};

} // namespace
