#pragma once

// For tests that record or play through the real sound system: makes sure
// the test sound server runs (a private PulseAudio whose default source
// "vmic" hears whatever is played into the sink "vsink"), and gives the test
// a private temporary folder of its own, so that the recording files of
// tests running side by side never meet.
//
// Construct it first in main(), before the application object.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <unistd.h>

class TSoundTestEnvironment
{
  public:
    TSoundTestEnvironment()
    {
        // The server's folder, as scripts/env.sh chooses it.
        QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (runtime.isEmpty() || !QFileInfo(runtime).isDir())
            runtime = QStringLiteral("/tmp/vwa-runtime-%1").arg(getuid());
        QProcess start;
        start.setProcessChannelMode(QProcess::ForwardedChannels);
        start.start(QStringLiteral(VWA_SOURCE_DIR "/scripts/start-pulseaudio.sh"), {});
        if (!start.waitForFinished(60000) || start.exitCode() != 0)
            std::fprintf(stderr, "the test sound server did not start\n");
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(runtime) + "/pulse/native");
        // The program's private temporary folder lives below XDG_RUNTIME_DIR.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(PrivateRoot.path()));
    }

  private:
    QTemporaryDir PrivateRoot;
};

// Plays a sound file into the virtual microphone; the process runs on while
// the caller records. Returns once the sound server plays the file's stream
// (true), so that a recording started then hears it from its start; false
// when the stream did not appear within 30 s.
inline bool PlayIntoMicrophone(QProcess &player, const QString &file)
{
    player.start(QStringLiteral("paplay"), {QStringLiteral("-d"), QStringLiteral("vsink"), file});
    if (!player.waitForStarted())
        return false;
    const QString owner = QStringLiteral("application.process.id = \"%1\"").arg(player.processId());
    QElapsedTimer clock;
    clock.start();
    do {
        QProcess list;
        list.start(QStringLiteral("pactl"),
                   {QStringLiteral("list"), QStringLiteral("sink-inputs")});
        list.waitForFinished(10000);
        const QString streams = QString::fromUtf8(list.readAllStandardOutput());
        for (const QString &stream : streams.split(QStringLiteral("Sink Input #")))
            if (stream.contains(owner) && stream.contains(QStringLiteral("Corked: no")))
                return true;
        QCoreApplication::processEvents();
        QThread::msleep(10);
    } while (player.state() == QProcess::Running && clock.elapsed() < 30000);
    return false;
}

// Runs a helper program to make a test sound; true when it succeeded.
inline bool RunTool(const QString &program, const QStringList &args)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.start(program, args);
    return tool.waitForFinished(60000) && tool.exitStatus() == QProcess::NormalExit &&
           tool.exitCode() == 0;
}
