// The memory of the wizard's previews: the proportional set size (PSS: each
// shared page counted once, split between the processes that map it) of the
// wizard with all its web engine processes, after step 3's style preview has
// shown its movie, and after step 5's preview has then shown the whole
// player; and how it splits between the wizard and the engine's processes.
//
//   bench_preview_memory [RUNS] [VARIANT...]
//
// Each run is a fresh wizard window, in a child process, that a 10 s voice
// is loaded into and that is led with Next through the steps. The runs of
// the variants take turns; the figures are medians. A variant is a list of
// Chromium switches and NAME=VALUE environment settings for the child (the
// empty variant is the wizard as it is); VWA_WEB_ENGINE_DEFAULTS=1 runs the
// web engine as Qt sets it up, without the wizard's settings. Without
// VARIANTs the wizard and the engine's defaults are compared.
//
// Runs on the X display in DISPLAY, or a private Xvfb where there is none;
// QT_QPA_PLATFORM=offscreen measures without a display.

#include "recorder/EncodeProgress.h"
#include "recorder/SndRec.h"
#include "support/AudioFiles.h"
#include "support/WizardWindow.h"
#include "updateprompt/VirtualDisplay.h"
#include "wizard/MainWindow.h"
#include "wizard/RegisterFlash.h"
#include "wizard/steps/Application.h"
#include "wizard/steps/PreviewBrowser.h"
#include "wizard/steps/PreviewStep.h"
#include "wizard/steps/StylePreview.h"
#include "wizard/steps/StyleStep.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <unistd.h>
#include <vector>

namespace
{

void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool WaitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        Wait(20);
    }
    return true;
}

QVariant Evaluate(TPreviewBrowser *browser, const QString &script)
{
    auto answer = std::make_shared<QVariant>();
    auto done = std::make_shared<bool>(false);
    browser->RunJavaScript(script, [answer, done](const QVariant &value) {
        *answer = value;
        *done = true;
    });
    WaitFor([&] { return *done; }, 10000);
    return *answer;
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A value in kB from /proc/PID/smaps_rollup ("Pss:", "Rss:").
long RollupKb(const QByteArray &rollup, const char *field)
{
    const qsizetype at = rollup.indexOf("\n" + QByteArray(field));
    if (at < 0)
        return 0;
    return rollup.mid(at + 1 + qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toLong();
}

// What a process of the engine does, from its command line.
QString KindOf(pid_t pid, pid_t self)
{
    if (pid == self)
        return QStringLiteral("wizard");
    const QList<QByteArray> args =
        ReadFile(QStringLiteral("/proc/%1/cmdline").arg(pid)).split('\0');
    QString kind = QStringLiteral("other");
    for (const QByteArray &arg : args) {
        if (arg.startsWith("--type="))
            kind = QString::fromLatin1(arg.mid(7));
        else if (arg.startsWith("--utility-sub-type="))
            kind +=
                QLatin1Char(' ') + QString::fromLatin1(arg.mid(19)).section(QLatin1Char('.'), 0, 0);
    }
    return kind;
}

struct TMemory {
    long Pss = 0, Rss = 0;             // kB, all processes
    std::map<QString, long> PssByKind; // kB
    std::map<QString, int> Count;
};

// The wizard and every process below it.
TMemory MeasureTree()
{
    const pid_t self = getpid();
    std::map<pid_t, pid_t> parents;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = pid_t(entry.toInt(&number));
        if (!number)
            continue;
        const QByteArray stat = ReadFile(QStringLiteral("/proc/%1/stat").arg(pid));
        // "pid (name) state ppid ...": the name may hold spaces.
        const QList<QByteArray> after = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (after.size() > 1)
            parents[pid] = pid_t(after[1].toInt());
    }
    TMemory memory;
    for (const auto &[pid, parent] : parents) {
        pid_t up = pid;
        while (up > 1 && up != self)
            up = parents.count(up) ? parents[up] : 0;
        if (up != self)
            continue;
        const QByteArray rollup = ReadFile(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
        const long pss = RollupKb(rollup, "Pss:");
        if (pss == 0)
            continue; // gone, or a zombie
        QString kind = KindOf(pid, self);
        // The engine's renderers are forked from its zygote and keep its
        // command line.
        if (kind == QStringLiteral("zygote") && KindOf(parent, self) == QStringLiteral("zygote"))
            kind = QStringLiteral("renderer");
        memory.Pss += pss;
        memory.Rss += RollupKb(rollup, "Rss:");
        memory.PssByKind[kind] += pss;
        memory.Count[kind] += 1;
    }
    return memory;
}

// Samples the memory for a while once the pages are shown and keeps the
// sample of the largest total: what the pages settle at, with the engine's
// garbage collection and decoding of the sound done or not.
TMemory Settled()
{
    TMemory peak;
    for (int i = 0; i < 10; ++i) {
        Wait(300);
        const TMemory now = MeasureTree();
        if (now.Pss > peak.Pss)
            peak = now;
    }
    return peak;
}

void PrintMemory(const char *when, const TMemory &m)
{
    std::printf("%s pss %ld rss %ld", when, m.Pss, m.Rss);
    for (const auto &[kind, kb] : m.PssByKind)
        std::printf(" | %s x%d %ld", qPrintable(kind), m.Count.at(kind), kb);
    std::printf("\n");
    std::fflush(stdout);
}

// The child: the wizard led through steps 3 and 5.
int RunWizard(int argc, char **argv)
{
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QT_LOGGING_RULES", "qt.webenginecontext.info=false;js.*=false");
    // The engine as Qt sets it up: its OpenGL context made with the
    // application, as the wizard did before.
    if (!qEnvironmentVariableIsEmpty("VWA_WEB_ENGINE_DEFAULTS"))
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    TApplication app(argc, argv);
    TApplication::SetErrorSink([](const QString &message) {
        std::fprintf(stderr, "error: %s\n", qPrintable(message));
        std::exit(1);
    });
    QTemporaryDir folder;
    const QString voice = folder.filePath(QStringLiteral("voice.wav"));
    if (!WriteToneWav(voice, 44100, 1, 10.0))
        return 1;
    RegisterFlash(FlashRuntimePlace());

    TMainForm form(nullptr, TMainForm::TStepCreation::AfterFirstPaint);
    TProgressWindow progressWindow;
    form.SetProgressWindow(&progressWindow);
    form.show();
    Find<TSoundRecorder>(&form, "Recorder")->LoadFile(voice);
    auto *next = Find<QPushButton>(&form, "NextButton");
    PrintMemory("start", Settled());

    for (int i = 0; i < 4 && form.CurrentStep() < 3; ++i)
        next->click();
    TStylePreview *style = form.StepOf<TStyleStep>()->Preview();
    if (!WaitFor(
            [&] {
                return style->PageLoaded() &&
                       Evaluate(style->Browser(),
                                QStringLiteral("window.vwaStylePreview ? vwaStylePreview.painted "
                                               ": 0"))
                               .toInt() >= style->LastSerial();
            },
            60000)) {
        std::fprintf(stderr, "the style preview did not show\n");
        return 1;
    }
    PrintMemory("step3", Settled());

    // A step may hold Next once to remind of something; then it goes on.
    // Step 5 encodes the voice and shows the sample page.
    for (int i = 0; i < 4 && form.CurrentStep() < 5; ++i)
        next->click();
    TPreviewBrowser *page = form.StepOf<TPreviewStep>()->FullPreviewBrowser();
    if (!WaitFor(
            [&] {
                // The player stands on the page, drawn (it fetches its
                // sounds as they are needed).
                return !Evaluate(page, QStringLiteral("document.querySelector('.vantor-web-audio-"
                                                      "player')?.getAttribute('data-state') || ''"))
                            .toString()
                            .isEmpty();
            },
            60000)) {
        std::fprintf(stderr, "the full preview did not show\n");
        return 1;
    }
    PrintMemory("step5", Settled());
    return 0;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct TVariant {
    QString Name;
    QStringList Switches;                           // Chromium's
    QList<std::pair<QString, QString>> Environment; // NAME=VALUE
    std::map<QString, std::vector<double>> Figures; // "step5 pss", "step5 renderer", ...
};

TVariant ParseVariant(const QString &text)
{
    TVariant variant;
    variant.Name = text.isEmpty() ? QStringLiteral("the wizard") : text;
    for (const QString &token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype eq = token.indexOf(QLatin1Char('='));
        if (!token.startsWith(QLatin1Char('-')) && eq > 0)
            variant.Environment.append({token.left(eq), token.mid(eq + 1)});
        else
            variant.Switches << token;
    }
    return variant;
}

// One child run of the variant; false when it failed.
bool RunVariant(TVariant &variant, const QString &display)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    if (!variant.Switches.isEmpty())
        env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"),
                   (env.value(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS")) + QLatin1Char(' ') +
                    variant.Switches.join(QLatin1Char(' ')))
                       .trimmed());
    for (const auto &[name, value] : variant.Environment)
        env.insert(name, value);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--wizard")});
    if (!child.waitForFinished(300000) || child.exitCode() != 0) {
        std::fprintf(stderr, "variant \"%s\" failed\n", qPrintable(variant.Name));
        child.kill();
        child.waitForFinished();
        return false;
    }
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split('|');
        const QList<QByteArray> head = parts.value(0).simplified().split(' ');
        if (head.size() < 5)
            continue;
        const QString when = QString::fromLatin1(head[0]);
        variant.Figures[when + QStringLiteral(" pss")].push_back(head[2].toDouble());
        variant.Figures[when + QStringLiteral(" rss")].push_back(head[4].toDouble());
        for (qsizetype i = 1; i < parts.size(); ++i) {
            const QList<QByteArray> words = parts[i].simplified().split(' ');
            // "KIND [SUBTYPE] xN KB"
            const QString kind = QString::fromLatin1(words.mid(0, words.size() - 2).join(' ')) +
                                 QStringLiteral(" (") +
                                 QString::fromLatin1(words[words.size() - 2]) + QLatin1Char(')');
            variant.Figures[when + QLatin1Char(' ') + kind].push_back(words.last().toDouble());
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--wizard")
        return RunWizard(argc, argv);
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    std::vector<TVariant> variants;
    for (int i = 2; i < argc; ++i)
        variants.push_back(ParseVariant(QString::fromLocal8Bit(argv[i])));
    if (variants.empty()) {
        variants.push_back(ParseVariant(QString()));
        variants.push_back(ParseVariant(QStringLiteral("VWA_WEB_ENGINE_DEFAULTS=1")));
        variants.back().Name = QStringLiteral("the engine's defaults");
    }

    std::unique_ptr<TVirtualDisplay> xvfb;
    QString display = qEnvironmentVariable("DISPLAY");
    const bool offscreen = qEnvironmentVariable("QT_QPA_PLATFORM") == QStringLiteral("offscreen");
    if (!offscreen && display.isEmpty()) {
        xvfb = std::make_unique<TVirtualDisplay>();
        display = xvfb->Name;
        if (display.isEmpty()) {
            std::fprintf(stderr, "Xvfb did not start\n");
            return 1;
        }
    }
    for (int run = 0; run < runs; ++run)
        for (TVariant &variant : variants)
            RunVariant(variant, display);

    std::printf("preview memory, PSS of the wizard and its web engine processes in MB, median of "
                "%d runs (%s):\n",
                runs, offscreen ? "offscreen" : qPrintable(QStringLiteral("xcb on ") + display));
    for (const TVariant &variant : variants) {
        const auto figure = [&](const QString &name) {
            const auto it = variant.Figures.find(name);
            return it == variant.Figures.end() ? 0.0 : Median(it->second) / 1024.0;
        };
        std::printf("  %s:\n", qPrintable(variant.Name));
        std::printf("    window shown %6.1f   step 3's preview %6.1f   and step 5's %6.1f  (RSS "
                    "summed %.1f)\n",
                    figure(QStringLiteral("start pss")), figure(QStringLiteral("step3 pss")),
                    figure(QStringLiteral("step5 pss")), figure(QStringLiteral("step5 rss")));
        std::printf("    after step 5:");
        for (const auto &[name, values] : variant.Figures)
            if (name.startsWith(QStringLiteral("step5 ")) && name != QStringLiteral("step5 pss") &&
                name != QStringLiteral("step5 rss"))
                std::printf("  %s %.1f", qPrintable(name.mid(6)), Median(values) / 1024.0);
        std::printf("\n");
    }
    return 0;
}
