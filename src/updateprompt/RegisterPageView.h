#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>

// The web view of the browser window (WebBrowser1). It lives in the module
// libvantorchecker_browser.so, which links Qt WebEngine: the program loads it
// when "Download Latest Version" is pressed, so the question appears without
// waiting for the web engine.
class TRegisterPageView : public QWidget
{
  public:
    using QWidget::QWidget;
    ~TRegisterPageView() override = default;

    virtual void Navigate(const QUrl &url) = 0;

    // The page's own context menu (on or off).
    virtual void SetContextMenuEnabled(bool enabled) = 0;

    // Called when a page has loaded (ok) or failed to; `reason` says why.
    std::function<void(bool ok, const QString &reason)> LoadFinished;
};

inline constexpr const char *kBrowserModuleName = "libvantorchecker_browser.so";
inline constexpr const char *kCreateRegisterPageViewSymbol = "VwaCreateRegisterPageView";
using TCreateRegisterPageViewFn = TRegisterPageView *(QWidget *parent);

// Loads the module and makes a view as a child of `parent`. Returns null and
// sets `problem` when the view cannot be made.
TRegisterPageView *CreateRegisterPageView(QWidget *parent, QString *problem);
