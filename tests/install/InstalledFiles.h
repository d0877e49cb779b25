#pragma once

// What an installed tree holds, relative to its prefix, and helpers the
// installed-tree and Debian package tests share.

#include "support/RunProgram.h"

#include <QDir>
#include <QDirIterator>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>

inline const QString kAppId = QStringLiteral(VWA_APP_ID);

// Every file of the tree but the Flash runtime's cores, whose names carry
// hashes (InstalledFileProblems knows them by pattern).
inline QStringList ExpectedInstalledFiles()
{
    return {
        QStringLiteral("bin/VantorChecker"),
        QStringLiteral("bin/VantorWebAudio"),
        QStringLiteral("lib/vantorwebaudio/libvantorchecker_browser.so"),
        QStringLiteral("lib/vantorwebaudio/libvwa_core.so"),
        QStringLiteral("lib/vantorwebaudio/libvwa_media.so"),
        QStringLiteral("lib/vantorwebaudio/libvwa_webengine.so"),
        QStringLiteral("lib/vantorwebaudio/libvwa_wizard.so"),
        QStringLiteral("share/applications/") + kAppId + QStringLiteral(".desktop"),
        QStringLiteral("share/doc/vantorwebaudio/changelog.gz"),
        QStringLiteral("share/doc/vantorwebaudio/copyright"),
        QStringLiteral("share/icons/hicolor/128x128/apps/") + kAppId + QStringLiteral(".png"),
        QStringLiteral("share/icons/hicolor/48x48/apps/") + kAppId + QStringLiteral(".png"),
        QStringLiteral("share/icons/hicolor/scalable/apps/") + kAppId + QStringLiteral(".svg"),
        QStringLiteral("share/man/man1/VantorChecker.1.gz"),
        QStringLiteral("share/man/man1/VantorWebAudio.1.gz"),
        QStringLiteral("share/metainfo/") + kAppId + QStringLiteral(".metainfo.xml"),
        QStringLiteral("share/vantorwebaudio/Pal.b"),
        QStringLiteral("share/vantorwebaudio/flash/LICENSE_APACHE"),
        QStringLiteral("share/vantorwebaudio/flash/LICENSE_MIT"),
        QStringLiteral("share/vantorwebaudio/flash/ruffle.js"),
    };
}

// What is wrong with a tree's list of files (relative to its prefix): files
// missing, files that do not belong, and a runtime without its two cores and
// their two WebAssembly files. Empty when the list is right.
inline QStringList InstalledFileProblems(const QStringList &files)
{
    QStringList problems;
    const QStringList expected = ExpectedInstalledFiles();
    for (const QString &file : expected)
        if (!files.contains(file))
            problems << QStringLiteral("missing: ") + file;
    const QRegularExpression core(
        QStringLiteral("^share/vantorwebaudio/flash/core\\.ruffle\\.[0-9a-f]+\\.js$"));
    const QRegularExpression wasm(QStringLiteral("^share/vantorwebaudio/flash/[0-9a-f]+\\.wasm$"));
    int cores = 0;
    int wasms = 0;
    for (const QString &file : files) {
        if (core.match(file).hasMatch())
            ++cores;
        else if (wasm.match(file).hasMatch())
            ++wasms;
        else if (!expected.contains(file))
            problems << QStringLiteral("unexpected: ") + file;
    }
    if (cores != 2 || wasms != 2)
        problems << QStringLiteral(
                        "the Flash runtime has %1 cores and %2 WebAssembly files, not 2 and 2")
                        .arg(cores)
                        .arg(wasms);
    return problems;
}

// The files under `root`, relative to it, sorted.
inline QStringList FilesUnder(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Runs `program` with extra environment (and the display variables kept out
// unless given), returning its status and output.
inline TProgramRun RunWithEnvironment(const QString &program, const QStringList &args,
                                      const QList<std::pair<QString, QString>> &extra,
                                      int timeoutMs = 120000)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    for (const auto &[name, value] : extra)
        env.insert(name, value);
    process.setProcessEnvironment(env);
    process.start(program, args);
    TProgramRun run;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        run.Err = program + QStringLiteral(": did not finish in time");
        return run;
    }
    run.Status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = QString::fromUtf8(process.readAllStandardOutput());
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The wizard started offscreen from `program` until its first paint, with
// the dynamic loader naming what it loads and the program naming where it
// found its data files.
inline TProgramRun RunWizardOffscreen(const QString &program)
{
    const QString rules = qEnvironmentVariable("QT_LOGGING_RULES");
    return RunWithEnvironment(program, {},
                              {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")},
                               {QStringLiteral("VWA_REPORT_FIRST_PAINT"), QStringLiteral("1")},
                               {QStringLiteral("LD_DEBUG"), QStringLiteral("files")},
                               {QStringLiteral("QT_LOGGING_RULES"),
                                (rules.isEmpty() ? QString() : rules + QLatin1Char(';')) +
                                    QStringLiteral("vwa.files.info=true")}});
}

// The libraries the dynamic loader initialised in a run with LD_DEBUG=files,
// their paths cleaned ("bin/../lib" as "lib").
inline QStringList InitialisedLibraries(const QString &loaderLog)
{
    QStringList libraries;
    for (const QString &line : loaderLog.split(QLatin1Char('\n'))) {
        const qsizetype at = line.indexOf(QLatin1String("calling init: "));
        if (at >= 0)
            libraries << QDir::cleanPath(line.mid(at + 14).trimmed());
    }
    return libraries;
}
