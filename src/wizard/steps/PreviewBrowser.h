#pragma once

#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <functional>

// The embedded web browser of the wizard (the step-5 preview and the pages
// the wizard shows). It lives in a module of its own, loaded the first time a
// browser is needed: the web engine is a very large library, and linking it
// into the program would slow every start, the command line's included.
class TPreviewBrowser : public QWidget
{
  public:
    using QWidget::QWidget;
    ~TPreviewBrowser() override = default;

    // Shows the page at the address (a web address or a local file).
    virtual void Navigate(const QUrl &url) = 0;
    virtual QUrl CurrentUrl() const = 0;

    // JavaScript run in every page loaded from now on, before the page's own
    // scripts. Adding a script under a name already used replaces it.
    virtual void AddPageScript(const QString &name, const QString &source) = 0;

    // Runs JavaScript in the page shown; `done` receives its result.
    virtual void RunJavaScript(const QString &source,
                               std::function<void(const QVariant &)> done) = 0;

    // Called when a page has finished loading (true) or failed to (false).
    virtual void SetLoadFinishedHandler(std::function<void(bool ok)> handler) = 0;

    // Why the last page could not be loaded, in the engine's words; empty
    // when it loaded. The engine's own error page is not shown: the wizard
    // says what went wrong with ShowHtml.
    virtual QString LoadError() const = 0;

    // Shows a page made of the given text (a message in the browser's area).
    virtual void ShowHtml(const QString &html) = 0;
};

// Makes a browser as a child of `parent`. Throws EVwaError when the browser
// module cannot be loaded.
TPreviewBrowser *CreatePreviewBrowser(QWidget *parent);

// Entry point that the browser module exports.
using TCreatePreviewBrowserFn = TPreviewBrowser *(QWidget *parent);
inline constexpr const char *kCreatePreviewBrowserSymbol = "VwaCreatePreviewBrowser";
