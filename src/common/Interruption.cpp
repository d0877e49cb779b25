/*
 * Turns a signal into an exception thrown at chosen points: the handler only records the number,
 * and ThrowIfInterrupted() looks at it later in ordinary code. TInterruptHandlers decides how long
 * the handler is in place, TSignalsHeld delays delivery, and EndBySignal() ends the process.
 */
#include "common/Interruption.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace
{

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t gSignal = 0;

void OnSignal(int signal)
{
    if (gSignal != 0) {
        // A second one: the user insists.
        std::signal(signal, SIG_DFL);
        // The signal is blocked while its own handler runs, so this one stays pending and the
        // default action strikes when the handler returns.
        raise(signal);
        return;
    }
    gSignal = signal;
}

QString SignalName(int signal)
{
    switch (signal) {
    case SIGINT:
        return QStringLiteral("Interrupted (Ctrl+C)");
    case SIGTERM:
        return QStringLiteral("Stopped by SIGTERM");
    case SIGHUP:
        return QStringLiteral("Stopped: the terminal was closed (SIGHUP)");
    default:
        return QStringLiteral("Stopped by signal %1").arg(signal);
    }
}

sigset_t CaughtSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kSignals)
        sigaddset(&set, signal);
    return set;
}

} // namespace

EInterrupted::EInterrupted(int signal)
    : EVwaError(SignalName(signal) + QStringLiteral(": nothing was written, and what was made "
                                                    "so far has been removed.")),
      FSignal(signal)
{
}

TInterruptHandlers::TInterruptHandlers()
{
    // Cleared before the handlers go in; a signal left from an earlier object would make the first
    // check throw.
    gSignal = 0;
    struct sigaction action {
    };
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a wait for a lock returns so that it can be checked.
    action.sa_flags = 0;
    for (int i = 0; i < 3; ++i)
        sigaction(kSignals[i], &action, &Old[i]);
}

TInterruptHandlers::~TInterruptHandlers()
{
    for (int i = 0; i < 3; ++i)
        sigaction(kSignals[i], &Old[i], nullptr);
}

int InterruptSignal()
{
    return gSignal;
}

void ThrowIfInterrupted()
{
    // The number is not cleared, so later checks throw again.
    if (const int signal = gSignal)
        throw EInterrupted(signal);
}

TSignalsHeld::TSignalsHeld()
{
    const sigset_t set = CaughtSignals();
    // Acts on the calling thread only. Keeping the old mask lets these objects nest: the inner
    // one's end leaves the signals blocked.
    pthread_sigmask(SIG_BLOCK, &set, &Old);
}

TSignalsHeld::~TSignalsHeld()
{
    pthread_sigmask(SIG_SETMASK, &Old, nullptr);
}

void EndBySignal(int signal)
{
    std::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    // If the signal were still blocked, raise() would only leave it pending and the exit below
    // would run instead.
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    raise(signal);
    // A signal whose default is not to end the program.
    std::_Exit(128 + signal);
}
