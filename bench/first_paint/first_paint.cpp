// Time from process start to the first paint of the wizard window, beside a
// minimal Qt window measured the same way in the same run.
//
// Each sample starts a fresh process under QT_QPA_PLATFORM=offscreen with
// VWA_REPORT_FIRST_PAINT=1; the process prints a line at its first paint and
// quits, and the time from starting it to reading that line is the figure.
// The minimal window is this program itself started with --minimal. The
// three programs are started in turn, round after round.

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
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

// The time from starting the program to its report of the first paint, or
// a negative figure when it did not report one.
double Sample(const QString &program, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    env.insert(QStringLiteral("VWA_REPORT_FIRST_PAINT"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    QElapsedTimer wall;
    wall.start();
    p.start(program, args);
    // The child prints one line at its first paint.
    while (!p.canReadLine() && p.waitForReadyRead(60000)) {
    }
    const double ms = p.canReadLine() ? wall.nsecsElapsed() / 1e6 : -1;
    if (ms < 0)
        std::fprintf(stderr, "%s did not report a paint\n", qPrintable(program));
    p.waitForFinished(60000);
    return ms;
}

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
    struct TSubject {
        QString program;
        QStringList args;
        std::vector<double> times;
    };
    const QString self = QCoreApplication::applicationFilePath();
    TSubject subjects[] = {{self, {QStringLiteral("--minimal")}, {}},
                           {self, {QStringLiteral("--minimal-text")}, {}},
                           {QStringLiteral(VWA_PROGRAM), {}, {}}};
    // One round warms the file cache; then the three take turns, so that the
    // machine's slower and faster moments fall on all of them alike. Each
    // round also gives the wizard's time over the minimal window's beside
    // it: the median of those ratios is the figure least moved by the
    // machine's ups and downs.
    std::vector<double> ratios;
    for (int round = 0; round <= runs; ++round) {
        double ms[3];
        for (int i = 0; i < 3; ++i)
            ms[i] = Sample(subjects[i].program, subjects[i].args);
        if (round == 0)
            continue;
        for (int i = 0; i < 3; ++i)
            if (ms[i] >= 0)
                subjects[i].times.push_back(ms[i]);
        if (ms[0] > 0 && ms[2] >= 0)
            ratios.push_back(ms[2] / ms[0]);
    }
    const double minimal = Median(subjects[0].times);
    const double text = Median(subjects[1].times);
    const double wizard = Median(subjects[2].times);
    std::printf("first paint, median of %d runs (offscreen):\n", runs);
    std::printf("  minimal Qt window   %8.1f ms\n", minimal);
    std::printf("  with a line of text %8.1f ms\n", text);
    std::printf("  VantorWebAudio      %8.1f ms\n", wizard);
    std::printf("  ratio               %8.2f (target <= 1.50)\n", Median(ratios));
    std::printf("  ratio of the medians          %5.2f\n", minimal > 0 ? wizard / minimal : 0.0);
    std::printf("  ratio to the window with text %5.2f\n", text > 0 ? wizard / text : 0.0);
    return 0;
}
