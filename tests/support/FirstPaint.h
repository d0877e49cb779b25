#pragma once

// The wizard started until its window first paints, with the dynamic loader
// naming every library it loads, and the libraries the first window must
// paint without.

#include "support/RunProgram.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <utility>

// Runs `program` without a verb on Qt's platform `platform` ("xcb" on the X
// display `display`, or "offscreen") until its first paint, where it prints
// "first paint" and quits, with `extra` added to its environment. Err holds
// the loader's log (LD_DEBUG=files).
inline TProgramRun RunWizardToFirstPaint(const QString &program, const QString &platform,
                                         const QString &display = QString(),
                                         const QList<std::pair<QString, QString>> &extra = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("DISPLAY"));
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("VWA_REPORT_FIRST_PAINT"), QStringLiteral("1"));
    env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    for (const auto &[name, value] : extra)
        env.insert(name, value);
    process.setProcessEnvironment(env);
    process.start(program, {});
    TProgramRun run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        run.Err = program + QStringLiteral(": did not paint in time");
        return run;
    }
    run.Status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = QString::fromUtf8(process.readAllStandardOutput());
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The lines of a loader's log that load something the first window does
// not draw with, one for each kind found; empty when there is none.
inline QStringList LoadedForNothingOnScreen(const QString &loaderLog)
{
    static const char *const kNotForTheFirstWindow[] = {
        // The sound module, Qt's and the sound server's libraries.
        "libvwa_media", "libQt6Multimedia", "libpulse",
        // The browser module and its engine.
        "libvwa_webengine", "libQt6WebEngine", "libQt6Quick",
        // OpenGL's drivers and what they bring (the small dispatch libraries
        // Qt GUI itself links are loaded by any Qt window).
        "xcbglintegrations/", "libGLX_mesa", "libEGL_mesa", "_dri.so", "libgallium", "libLLVM",
        "libxml2",
        // Image and icon plugins: the window decodes its pictures itself.
        "plugins/imageformats/", "plugins/iconengines/", "libQt6Svg"};
    QStringList found;
    const QStringList lines = loaderLog.split(QLatin1Char('\n'));
    for (const char *library : kNotForTheFirstWindow) {
        for (const QString &line : lines) {
            if (line.contains(QLatin1String(library))) {
                found << line.trimmed();
                break;
            }
        }
    }
    return found;
}
