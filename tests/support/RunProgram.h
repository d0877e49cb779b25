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

// Runs any program (the built one, or a tool such as lame or ffprobe) that way.
inline TProgramRun RunTool(const QString &program, const QStringList &args, int timeoutMs = 120000)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(env);
    process.start(program, args);
    TProgramRun run;
    if (!process.waitForStarted()) {
        run.Err = program + QStringLiteral(": ") + process.errorString();
        return run;
    }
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

// The program under test: the build's, or the one VWA_PROGRAM names in the
// environment (the installed-tree tests run the make tests on an installed
// copy that way).
inline QString ProgramPath()
{
    const QString chosen = qEnvironmentVariable("VWA_PROGRAM");
    return chosen.isEmpty() ? QStringLiteral(VWA_PROGRAM) : chosen;
}

inline TProgramRun RunProgram(const QStringList &args, int timeoutMs = 120000)
{
    return RunTool(ProgramPath(), args, timeoutMs);
}
