// Time from process start to the first paint of the wizard window, beside a
// minimal Qt window and one that draws a line of text, measured the same way
// in the same run, on two of Qt's platforms: xcb on an X display (what users
// have: the display in DISPLAY, or a private Xvfb where there is none) and
// offscreen (no display at all).
//
// Each sample starts a fresh process with VWA_REPORT_FIRST_PAINT=1; the
// process prints a line at its first paint and quits, and the time from
// starting it to reading that line is the figure. The minimal windows are
// this program itself started with --minimal or --minimal-text. The three
// programs are started in turn, on one platform and then the other, round
// after round, so that the machine's slower and faster moments fall on all
// of them alike.
//
//   bench_first_paint [RUNS] [xcb|offscreen]

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{

class TMinimalWindow : public QWidget
{
  public:
    // With text, the window draws one line in the wizard's font: what any
    // window with words pays for its fonts, which a bare one does not.
    explicit TMinimalWindow(bool text) : Text(text) {}

  protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (Text) {
            QFont font(QStringLiteral("MS Sans Serif"));
            font.setPixelSize(11);
            p.setFont(font);
            p.drawText(16, 24, QStringLiteral("Step 1. Record New Audio Or Use Existing Audio"));
        }
        if (!Reported) {
            Reported = true;
            std::printf("first paint\n");
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
    }
    bool Text;
    bool Reported = false;
};

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

QString LoadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readLine()).section(QLatin1Char(' '), 0, 2);
}

// A private X server for the xcb platform where there is no display.
class TXvfb
{
  public:
    TXvfb()
    {
        // Xvfb picks a free display number and writes it to its output.
        Server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!Server.waitForStarted())
            return;
        while (!Server.canReadLine() && Server.state() == QProcess::Running)
            Server.waitForReadyRead(20000);
        const QString number = QString::fromLatin1(Server.readLine()).trimmed();
        if (!number.isEmpty())
            Name = QLatin1Char(':') + number;
    }
    ~TXvfb()
    {
        Server.terminate();
        Server.waitForFinished(5000);
    }
    QString Name; // empty when the server did not start

  private:
    QProcess Server;
};

struct TPlatform {
    QString Name;    // QT_QPA_PLATFORM
    QString Display; // DISPLAY for xcb
};

// The processor time a process has used so far, all its threads, in
// milliseconds; negative when it cannot be read (the process has ended).
double ProcessorMs(qint64 pid)
{
    double ns = 0;
    bool any = false;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks + QLatin1Char('/') + task + QStringLiteral("/schedstat"));
        if (stat.open(QIODevice::ReadOnly)) {
            ns += stat.readAll().split(' ').value(0).toDouble();
            any = true;
        }
    }
    return any ? ns / 1e6 : -1;
}

struct TSample {
    double Ms = -1;  // start to the report of the first paint; negative when none
    double Cpu = -1; // processor time used by then; negative when not read
};

// Starts the program and waits for its report of the first paint.
TSample Sample(const TPlatform &platform, const QString &program, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform.Name);
    if (platform.Display.isEmpty())
        env.remove(QStringLiteral("DISPLAY"));
    else
        env.insert(QStringLiteral("DISPLAY"), platform.Display);
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    env.insert(QStringLiteral("VWA_REPORT_FIRST_PAINT"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    QElapsedTimer wall;
    wall.start();
    p.start(program, args);
    // The child prints one line at its first paint.
    while (!p.canReadLine() && p.waitForReadyRead(60000)) {
    }
    TSample sample;
    if (p.canReadLine()) {
        sample.Ms = double(wall.nsecsElapsed()) / 1e6;
        // Read at once: the process quits right after its report.
        sample.Cpu = ProcessorMs(p.processId());
    } else {
        std::fprintf(stderr, "%s (%s) did not report a paint\n", qPrintable(program),
                     qPrintable(platform.Name));
    }
    p.waitForFinished(60000);
    return sample;
}

struct TSubject {
    QString Program;
    QStringList Args;
    std::vector<double> Times, CpuTimes;
};

struct TPlatformRun {
    TPlatform Platform;
    TSubject Subjects[3];
    std::vector<double> Ratios, TextRatios; // each round's wizard over minimal, over text

    void Round(bool keep)
    {
        double ms[3];
        for (int i = 0; i < 3; ++i) {
            const TSample sample = Sample(Platform, Subjects[i].Program, Subjects[i].Args);
            ms[i] = sample.Ms;
            if (keep && sample.Cpu >= 0)
                Subjects[i].CpuTimes.push_back(sample.Cpu);
        }
        if (!keep)
            return;
        for (int i = 0; i < 3; ++i)
            if (ms[i] >= 0)
                Subjects[i].Times.push_back(ms[i]);
        if (ms[0] > 0 && ms[2] >= 0)
            Ratios.push_back(ms[2] / ms[0]);
        if (ms[1] > 0 && ms[2] >= 0)
            TextRatios.push_back(ms[2] / ms[1]);
    }

    void Print(int runs) const
    {
        const double minimal = Median(Subjects[0].Times);
        const double text = Median(Subjects[1].Times);
        const double wizard = Median(Subjects[2].Times);
        std::printf("first paint on %s, median of %d runs:\n",
                    qPrintable(Platform.Display.isEmpty()
                                   ? Platform.Name
                                   : Platform.Name + QStringLiteral(" (DISPLAY ") +
                                         Platform.Display + QLatin1Char(')')),
                    runs);
        // Beside each, the processor time it had used by then (all threads):
        // what the machine's load moves least.
        const auto line = [](const char *name, const TSubject &subject) {
            std::printf("  %-19s %8.1f ms   (processor %5.1f ms)\n", name, Median(subject.Times),
                        Median(subject.CpuTimes));
        };
        line("minimal Qt window", Subjects[0]);
        line("with a line of text", Subjects[1]);
        line("VantorWebAudio", Subjects[2]);
        std::printf("  ratio to the minimal window    %5.2f\n", Median(Ratios));
        std::printf("  ratio to the window with text  %5.2f (target <= 1.50)\n",
                    Median(TextRatios));
        std::printf("  ratios of the medians          %5.2f and %.2f\n",
                    minimal > 0 ? wizard / minimal : 0.0, text > 0 ? wizard / text : 0.0);
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]).startsWith("--minimal")) {
        QApplication app(argc, argv);
        TMinimalWindow window(QByteArray(argv[1]) == "--minimal-text");
        window.resize(743, 482);
        window.show();
        return app.exec();
    }
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 40;
    const QByteArray only = argc > 2 ? QByteArray(argv[2]) : QByteArray();

    // The display users have; a private one where there is none.
    std::unique_ptr<TXvfb> xvfb;
    QString display = qEnvironmentVariable("DISPLAY");
    if (only != "offscreen" && display.isEmpty()) {
        xvfb = std::make_unique<TXvfb>();
        display = xvfb->Name;
        if (display.isEmpty())
            std::fprintf(stderr, "Xvfb did not start: measuring offscreen only\n");
        else
            std::printf("no display: a private Xvfb on %s\n", qPrintable(display));
    }
    std::vector<TPlatform> platforms;
    if (only != "offscreen" && !display.isEmpty())
        platforms.push_back({QStringLiteral("xcb"), display});
    if (only != "xcb")
        platforms.push_back({QStringLiteral("offscreen"), QString()});

    const QString self = QCoreApplication::applicationFilePath();
    std::vector<TPlatformRun> measured;
    for (const TPlatform &platform : platforms)
        measured.push_back({platform,
                            {{self, {QStringLiteral("--minimal")}, {}, {}},
                             {self, {QStringLiteral("--minimal-text")}, {}, {}},
                             {QStringLiteral(VWA_PROGRAM), {}, {}, {}}},
                            {},
                            {}});
    const QString loadBefore = LoadAverage();
    // One round warms the file cache. Each round also gives the wizard's time
    // over the minimal windows' beside it: the medians of those ratios are
    // the figures least moved by the machine's ups and downs.
    for (int round = 0; round <= runs; ++round)
        for (TPlatformRun &run : measured)
            run.Round(round > 0);
    for (const TPlatformRun &run : measured)
        run.Print(runs);
    std::printf("load average before %s, after %s\n", qPrintable(loadBefore),
                qPrintable(LoadAverage()));
    return 0;
}
