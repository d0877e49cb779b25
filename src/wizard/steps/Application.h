#pragma once

#include <QApplication>
#include <functional>

// The wizard's application object. An exception that escapes an event
// handler ends up here: its message is shown in a message box titled with the
// application title and the program runs on.
class TApplication : public QApplication
{
    Q_OBJECT
  public:
    TApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Shows an error message the way escaped exceptions are shown.
    static void ShowError(const QString &message);

    // Replaces the message box, for callers that must not block (tests
    // observe what would be shown). Pass nullptr to restore the box.
    static void SetErrorSink(std::function<void(const QString &)> sink);
};
