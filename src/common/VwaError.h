#pragma once

#include <QString>
#include <stdexcept>

// Base of the program's exceptions. The message is what the user sees in the
// error box (wizard) or on stderr (command line).
class EVwaError : public std::runtime_error
{
  public:
    explicit EVwaError(const QString &message)
        : std::runtime_error(message.toStdString()), Msg(message)
    {
    }
    const QString &Message() const noexcept { return Msg; }

  private:
    QString Msg;
};

// Declares an exception class named as the program names it.
#define VWA_DECLARE_ERROR(Name)                                                                    \
    class Name : public EVwaError                                                                  \
    {                                                                                              \
      public:                                                                                      \
        using EVwaError::EVwaError;                                                                \
    }

// A file that cannot be opened; the message names the file and the reason.
VWA_DECLARE_ERROR(EFOpenError);
