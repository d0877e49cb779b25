#include "wizard/steps/PreviewBrowser.h"

#include <QVBoxLayout>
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
        QObject::connect(View, &QWebEngineView::loadFinished, View, [this](bool ok) {
            if (LoadFinished)
                LoadFinished(ok);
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

  private:
    QWebEngineView *View;
    std::function<void(bool)> LoadFinished;
};

} // namespace

extern "C" __attribute__((visibility("default"))) TPreviewBrowser *
VwaCreatePreviewBrowser(QWidget *parent)
{
    return new TWebEngineBrowser(parent);
}
