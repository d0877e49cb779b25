#pragma once

// Ctrl+C, SIGTERM and SIGHUP while the command line writes a package: the
// work stops at its next check (the encoder's wait checks every 400 ms and
// stops the encoder), what it made is removed as the exception unwinds, and
// the program then ends by the signal, as the shell expects. A second such
// signal while the first is handled ends the program at once; what that
// leaves is removed by the next run.

#include "common/VwaError.h"

#include <csignal>

// Raised at a check after one of those signals arrived.
class EInterrupted : public EVwaError
{
  public:
    explicit EInterrupted(int signal);
    int Signal() const noexcept { return FSignal; }

  private:
    int FSignal;
};

// Catches the signals for its life, then puts back what was there before.
// Without one (the wizard, the tests) nothing is caught and no check throws.
class TInterruptHandlers
{
  public:
    TInterruptHandlers();
    ~TInterruptHandlers();
    TInterruptHandlers(const TInterruptHandlers &) = delete;
    TInterruptHandlers &operator=(const TInterruptHandlers &) = delete;

  private:
    struct sigaction Old[3];
};

// The signal that arrived, 0 when none.
int InterruptSignal();

// Throws EInterrupted when a signal arrived.
void ThrowIfInterrupted();

// Holds the signals back for its life: work that must not stop half way
// (the renames that put a package in place) ends first; a signal that
// arrives meanwhile is taken when the object goes.
class TSignalsHeld
{
  public:
    TSignalsHeld();
    ~TSignalsHeld();
    TSignalsHeld(const TSignalsHeld &) = delete;
    TSignalsHeld &operator=(const TSignalsHeld &) = delete;

  private:
    sigset_t Old;
};

// Ends the program by `signal` with the system's default action, as if the
// signal had never been caught.
[[noreturn]] void EndBySignal(int signal);
