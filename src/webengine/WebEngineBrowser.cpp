#include "wizard/steps/PreviewBrowser.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace
{

class TWebEngineBrowser final : public TPreviewBrowser
{
  public:
    explicit TWebEngineBrowser(QWidget *parent)
        : TPreviewBrowser(parent), View(new QWebEngineView(this))
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(View);
        QWebEngineSettings *settings = View->settings();
        // Local pages of the preview load their movie and sounds from file://.
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
        // A page that cannot be loaded leaves the area empty for the wizard
        // to explain, rather than the engine's page in its own words.
        settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        // The reason of a failed load comes with its status, so the wizard
        // hears of the end of each load from there.
        QObject::connect(
            View->page(), &QWebEnginePage::loadingChanged, View,
            [this](const QWebEngineLoadingInfo &info) {
                switch (info.status()) {
                case QWebEngineLoadingInfo::LoadStartedStatus:
                    Error.clear();
                    return;
                case QWebEngineLoadingInfo::LoadSucceededStatus:
                    break;
                case QWebEngineLoadingInfo::LoadStoppedStatus:
                    Error =
                        QCoreApplication::translate("WebEngineBrowser", "the loading was stopped");
                    break;
                case QWebEngineLoadingInfo::LoadFailedStatus:
                    Error = info.errorString().isEmpty()
                                ? QCoreApplication::translate("WebEngineBrowser", "error %1")
                                      .arg(info.errorCode())
                                : info.errorString();
                    break;
                }
                if (LoadFinished)
                    LoadFinished(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus);
            });
    }

    void Navigate(const QUrl &url) override { View->load(url); }
    QUrl CurrentUrl() const override { return View->url(); }

    void AddPageScript(const QString &name, const QString &source) override
    {
        QWebEngineScriptCollection &scripts = View->page()->scripts();
        for (const QWebEngineScript &old : scripts.find(name))
            scripts.remove(old);
        QWebEngineScript script;
        script.setName(name);
        script.setSourceCode(source);
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::MainWorld);
        script.setRunsOnSubFrames(true);
        scripts.insert(script);
    }

    void RunJavaScript(const QString &source, std::function<void(const QVariant &)> done) override
    {
        View->page()->runJavaScript(source, [done = std::move(done)](const QVariant &result) {
            if (done)
                done(result);
        });
    }

    void SetLoadFinishedHandler(std::function<void(bool ok)> handler) override
    {
        LoadFinished = std::move(handler);
    }

    QString LoadError() const override { return Error; }

    void ShowHtml(const QString &html) override { View->setHtml(html); }

  private:
    QWebEngineView *View;
    std::function<void(bool)> LoadFinished;
    QString Error;
};

} // namespace

extern "C" __attribute__((visibility("default"))) TPreviewBrowser *
VwaCreatePreviewBrowser(QWidget *parent)
{
    return new TWebEngineBrowser(parent);
}
