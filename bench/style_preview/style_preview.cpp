// The style step's live preview: from a change of colour, design or size to
// the new movie's first frame painted in the web view (the page notes when),
// one change at a time, median of CHANGES changes; where that time goes
// (the step's package write and hand-over, the page taking the call, the
// runtime loading the movie and reading setup.xml, its first frame, the swap
// on screen); beside the design-only package write alone, and a colour's
// handlers alone (the design picker's thumbnails painted in it), measured in
// the same run.
//
//   bench_style_preview [CHANGES]   (default 50)
//
// Runs offscreen unless a display is set; as root the web engine runs
// without its sandbox. The preview folder lies in a temporary folder under
// TMPDIR: the package write syncs its files to disk, which on a disk costs
// milliseconds that the tmpfs of a usual XDG_RUNTIME_DIR does not
// (TMPDIR=/dev/shm to measure that case).

#include "controls/SelectImageControl.h"
#include "package/PackageWriter.h"
#include "support/WizardWindow.h"
#include "wizard/steps/Application.h"
#include "wizard/steps/PreviewBrowser.h"
#include "wizard/steps/StylePreview.h"
#include "wizard/steps/StyleStep.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <unistd.h>
#include <vector>

namespace
{

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size())))];
}

// Milliseconds since the epoch, as the page's clock counts them.
double EpochMs()
{
    using namespace std::chrono;
    return double(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count()) /
           1000.0;
}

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
        Wait(2);
    }
    return true;
}

QVariant Evaluate(TPreviewBrowser *browser, const QString &script)
{
    QVariant answer;
    bool done = false;
    browser->RunJavaScript(script, [&](const QVariant &value) {
        answer = value;
        done = true;
    });
    WaitFor([&] { return done; }, 10000);
    return answer;
}

struct TTimes {
    double Requested = 0, Started = 0, Metadata = 0, Setup = 0, Drawn = 0, Painted = 0;
};

TTimes PageTimes(TPreviewBrowser *browser, int serial)
{
    const QJsonObject o =
        QJsonDocument::fromJson(
            Evaluate(browser,
                     QStringLiteral("JSON.stringify(vwaStylePreview.times[%1])").arg(serial))
                .toString()
                .toUtf8())
            .object();
    const auto at = [&](const char *name) { return o.value(QLatin1String(name)).toDouble(); };
    return {at("requested"), at("started"), at("metadata"),
            at("setup"),     at("drawn"),   at("painted")};
}

} // namespace

int main(int argc, char **argv)
{
    const int changes = argc > 1 ? std::max(3, std::atoi(argv[1])) : 50;
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QT_LOGGING_RULES", "qt.webenginecontext.info=false;js.warning=false");
    TApplication app(argc, argv);
    TApplication::SetErrorSink([](const QString &message) {
        std::fprintf(stderr, "error: %s\n", qPrintable(message));
        std::exit(1);
    });

    TStepHost host;
    auto *step = new TStyleStep(host.Context);
    host.Window.show();
    step->SetCurrent(true);
    QElapsedTimer startClock;
    startClock.start();
    step->Enter();
    Wait(1);
    TStylePreview *preview = step->Preview();
    const auto painted = [&](int serial) {
        return WaitFor(
            [&] {
                return preview->PageLoaded() &&
                       Evaluate(preview->Browser(),
                                QStringLiteral("window.vwaStylePreview ? vwaStylePreview.painted "
                                               ": 0"))
                               .toInt() >= serial;
            },
            60000);
    };
    if (!painted(preview->LastSerial())) {
        std::fprintf(stderr, "the first preview did not show\n");
        return 1;
    }
    std::printf("style preview: first preview (web engine, page and runtime loaded) %.0f ms\n",
                double(startClock.nsecsElapsed()) / 1e6);

    auto *hex = host.Window.findChild<QLineEdit *>(QStringLiteral("HexColor"));
    auto *width = host.Window.findChild<QSpinBox *>(QStringLiteral("WidthEdit"));
    auto *designs = host.Window.findChild<TImageSelector *>(QStringLiteral("DesignSelector"));
    const QStringList colours = {QStringLiteral("#C03020"), QStringLiteral("#2080D0"),
                                 QStringLiteral("#30A050"), QStringLiteral("#E0A000")};
    const auto change = [&](int i) {
        switch (i % 3) {
        case 0:
            hex->setText(colours[(i / 3) % colours.size()]);
            break;
        case 1:
            designs->SetItemIndex((i / 3) % 6);
            break;
        default:
            width->setValue(150 + (i % 7) * 10);
            break;
        }
    };

    // Warm-up, then the measured changes, one at a time.
    for (int i = 0; i < 6; ++i) {
        change(i);
        Wait(1);
        painted(preview->LastSerial());
    }
    std::vector<double> total[3], handler, handOver, queue, load, setupRead, firstFrame, swap;
    for (int i = 0; i < changes; ++i) {
        const double t0 = EpochMs();
        change(i);
        const double t1 = EpochMs();
        // The refresh runs once the change's handlers have returned.
        WaitFor([&] { return preview->LastSerial() > 0; }, 10);
        Wait(0);
        const double t2 = EpochMs();
        const int serial = preview->LastSerial();
        if (!painted(serial)) {
            std::fprintf(stderr, "change %d was not shown\n", i);
            return 1;
        }
        const TTimes t = PageTimes(preview->Browser(), serial);
        total[i % 3].push_back(t.Painted - t0);
        handler.push_back((t1 - t0) + (t2 - t1));
        handOver.push_back(t.Requested - t2);
        queue.push_back(t.Started - t.Requested);
        load.push_back((t.Metadata ? t.Metadata : t.Setup) - t.Started);
        setupRead.push_back(t.Setup - (t.Metadata ? t.Metadata : t.Started));
        firstFrame.push_back(t.Drawn - t.Setup);
        swap.push_back(t.Painted - t.Drawn);
    }
    std::vector<double> all;
    for (const auto &kind : total)
        all.insert(all.end(), kind.begin(), kind.end());

    // The design-only package write alone.
    TPlayerSettings settings;
    step->AddSettings(settings);
    std::vector<double> writes;
    for (int i = 0; i < changes; ++i) {
        QElapsedTimer clock;
        clock.start();
        host.Context.PackageWriter().WritePlayerPackage(settings, PreviewFolder(), true);
        writes.push_back(double(clock.nsecsElapsed()) / 1e6);
    }

    // A colour's handlers alone, the step not shown (no preview): the six
    // thumbnails painted again in the new colour, and the design picker
    // repainted with them.
    step->SetCurrent(false);
    std::vector<double> recolour;
    for (int i = 0; i < changes; ++i) {
        QElapsedTimer clock;
        clock.start();
        hex->setText(colours[i % colours.size()]);
        designs->repaint();
        recolour.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::vector<double> repaint;
    for (int i = 0; i < changes; ++i) {
        QElapsedTimer clock;
        clock.start();
        designs->repaint();
        repaint.push_back(double(clock.nsecsElapsed()) / 1e6);
    }

    std::printf("style preview: %d changes, one at a time, change -> new movie's first frame on "
                "screen\n",
                changes);
    std::printf("  median %.1f ms (90th percentile %.1f ms); colour %.1f, design %.1f, size %.1f "
                "ms; target 100 ms\n",
                Median(all), Percentile(all, 0.9), Median(total[0]), Median(total[1]),
                Median(total[2]));
    std::printf("  where it goes (medians): the step's handlers, package write and hand-over "
                "%.1f ms; to the page %.1f ms; waiting behind the previous movie %.1f ms; "
                "runtime starting the movie %.1f ms; setup.xml read %.1f ms; its first frame "
                "%.1f ms; swap on screen %.1f ms\n",
                Median(handler), Median(handOver), Median(queue), Median(load), Median(setupRead),
                Median(firstFrame), Median(swap));
    std::printf("  beside: the design-only package write alone, median %.2f ms (preview folder in "
                "%s)\n",
                Median(writes), qPrintable(QDir::tempPath()));
    std::printf("  a new colour's handlers without the preview (the six thumbnails painted in it "
                "and the picker repainted): median %.2f ms, beside the picker repainted alone "
                "%.2f ms\n",
                Median(recolour), Median(repaint));
    return 0;
}
