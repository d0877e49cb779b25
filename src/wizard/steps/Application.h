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

    // The embedded browser's sandbox cannot run as root: the web engine
    // would end the program ("Running as root without --no-sandbox is not
    // supported") when it first shows a page. Run as root, the sandbox is
    // switched off unless QTWEBENGINE_DISABLE_SANDBOX is set already. Every
    // program that shows the wizard calls this before its application.
    static void AllowWebEngineAsRoot();
};
