// The browser module of VantorChecker: the web view of the browser window,
// on Qt WebEngine.

#include "updateprompt/RegisterPageView.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace
{

// The base class's LoadFinished handler is the one way out for results: each loading report of the
// page goes through LoadingChanged, which turns it into success, or failure with a sentence for
// the user. The view is a child of this widget and is deleted with it.
class TWebEngineRegisterPageView final : public TRegisterPageView
{
  public:
    explicit TWebEngineRegisterPageView(QWidget *parent)
        : TRegisterPageView(parent), View(new QWebEngineView(this))
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(View);
        // A page that does not load is explained by the browser window.
        View->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        QObject::connect(View->page(), &QWebEnginePage::loadingChanged, View,
                         [this](const QWebEngineLoadingInfo &info) { LoadingChanged(info); });
    }

    void Navigate(const QUrl &url) override { View->load(url); }

    void SetContextMenuEnabled(bool enabled) override
    {
        // NoContextMenu leaves the request to the parent widget instead of swallowing it.
        View->setContextMenuPolicy(enabled ? Qt::DefaultContextMenu : Qt::NoContextMenu);
    }

  private:
    void LoadingChanged(const QWebEngineLoadingInfo &info)
    {
        // A report that comes before a handler is set is dropped, not kept for later.
        if (!LoadFinished)
            return;
        switch (info.status()) {
        case QWebEngineLoadingInfo::LoadSucceededStatus:
            LoadFinished(true, QString());
            break;
        case QWebEngineLoadingInfo::LoadFailedStatus:
            LoadFinished(false, Reason(info));
            break;
        // A load that starts or is stopped calls no handler, so a caller must not count on one
        // answer for each Navigate.
        default:
            break;
        }
    }

    static QString Reason(const QWebEngineLoadingInfo &info)
    {
        // The domain has to be tested first, because it decides what the number means: here it is
        // an HTTP status such as 404, while the switch below expects the engine's negative network
        // codes.
        if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain)
            return QCoreApplication::translate("CheckerWebEngine",
                                               "The web server answered with status %1.")
                .arg(info.errorCode());
        QString plain;
        switch (info.errorCode()) {
        case -105: // ERR_NAME_NOT_RESOLVED
            plain = QCoreApplication::translate(
                "CheckerWebEngine", "The web site's name could not be looked up: this computer "
                                    "may not be connected to the Internet.");
            break;
        case -106: // ERR_INTERNET_DISCONNECTED
            plain = QCoreApplication::translate("CheckerWebEngine",
                                                "This computer is not connected to the Internet.");
            break;
        case -102: // ERR_CONNECTION_REFUSED
            plain = QCoreApplication::translate("CheckerWebEngine",
                                                "The web site refused the connection.");
            break;
        case -7:   // ERR_TIMED_OUT
        case -118: // ERR_CONNECTION_TIMED_OUT
            plain = QCoreApplication::translate("CheckerWebEngine",
                                                "The web site did not answer in time.");
            break;
        default:
            plain =
                QCoreApplication::translate("CheckerWebEngine", "The page could not be loaded.");
            break;
        }
        // With code -7 and no error string the result is "The web site did not answer in time.
        // (error -7)".
        const QString detail =
            info.errorString().isEmpty()
                ? QCoreApplication::translate("CheckerWebEngine", "error %1").arg(info.errorCode())
                : info.errorString();
        // Both texts go in with one arg call, so a "%1" or "%2" inside the first is not taken for
        // a place marker.
        return QStringLiteral("%1 (%2)").arg(plain, detail);
    }

    QWebEngineView *View;
};

} // namespace

// C linkage and default visibility keep the symbol findable under its plain name when the module
// is loaded at run time. The parent owns the view; without a parent the caller must delete it.
extern "C" __attribute__((visibility("default"))) TRegisterPageView *
VwaCreateRegisterPageView(QWidget *parent)
{
    return new TWebEngineRegisterPageView(parent);
}
