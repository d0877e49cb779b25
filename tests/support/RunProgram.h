#pragma once

// Runs the built program as a user runs it from a terminal: a separate
// process, without a display unless one is asked for.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct TProgramRun {
    int Status = -1;
    QString Out;
    QString Err;
};

inline TProgramRun RunProgram(const QStringList &args, int timeoutMs = 120000)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(VWA_PROGRAM), args);
    TProgramRun run;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        run.Err = QStringLiteral("program did not finish in time");
        return run;
    }
    run.Status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = QString::fromUtf8(process.readAllStandardOutput());
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
