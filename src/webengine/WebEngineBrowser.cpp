#include "wizard/steps/PreviewBrowser.h"

#include <QOpenGLContext>
#include <QQuickWindow>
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
        QObject::connect(View->page(), &QWebEnginePage::loadingChanged, View,
                         [this](const QWebEngineLoadingInfo &info) {
                             switch (info.status()) {
                             case QWebEngineLoadingInfo::LoadStartedStatus:
                                 Error.clear();
                                 return;
                             case QWebEngineLoadingInfo::LoadSucceededStatus:
                                 break;
                             case QWebEngineLoadingInfo::LoadStoppedStatus:
                                 Error = QStringLiteral("the loading was stopped");
                                 break;
                             case QWebEngineLoadingInfo::LoadFailedStatus:
                                 Error = info.errorString().isEmpty()
                                             ? QStringLiteral("error %1").arg(info.errorCode())
                                             : info.errorString();
                                 break;
                             }
                             if (LoadFinished)
                                 LoadFinished(info.status() ==
                                              QWebEngineLoadingInfo::LoadSucceededStatus);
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

// An environment variable set for as long as the object lives, then as
// it was.
class TScopedEnvironment
{
  public:
    TScopedEnvironment(const char *name, const QByteArray &value)
        : Name(name), Had(qEnvironmentVariableIsSet(name)), Old(qgetenv(name))
    {
        qputenv(Name, value);
    }
    ~TScopedEnvironment()
    {
        if (Had)
            qputenv(Name, Old);
        else
            qunsetenv(Name);
    }
    TScopedEnvironment(const TScopedEnvironment &) = delete;
    TScopedEnvironment &operator=(const TScopedEnvironment &) = delete;

    // The value the variable had, empty when it had none.
    const QByteArray &OldValue() const { return Old; }

  private:
    const char *Name;
    bool Had;
    QByteArray Old;
};

// Chromium's switches for the wizard's pages, given before the user's own
// in QTWEBENGINE_CHROMIUM_FLAGS (which win where both set one):
// - one page process for every page of a site, so that the style preview and
//   the step-5 preview (local files, one site) share one;
// - WebAssembly (the Flash runtime of the style preview) compiled a function
//   at a time when it first runs, not all of it when the runtime loads;
// - the sound output in the wizard's process rather than a process of its own.
constexpr char kEngineSwitches[] = "--process-per-site --js-flags=--wasm-lazy-compilation "
                                   "--disable-features=AudioServiceOutOfProcess";

// glibc's allocator in the engine's processes hands memory blocks of 32 KB
// and more (the script engine's working memory among them) straight from
// the system and gives them back when freed, instead of keeping them in its
// pools, where a page process held 60-80 MB of freed memory.
constexpr char kEngineAllocatorTunables[] = "glibc.malloc.mmap_threshold=32768";

// Sets the engine up before its first page, to draw in software and to keep
// its memory small (bench/preview_memory measures what each setting saves).
// VWA_WEB_ENGINE_DEFAULTS=1 leaves it as Qt sets it up, for that benchmark.
void SetUpEngine()
{
    if (!qEnvironmentVariableIsEmpty("VWA_WEB_ENGINE_DEFAULTS"))
        return;
    // The previews are small pages: Qt Quick's software renderer shows
    // them, and the engine then draws them in software too, so no OpenGL
    // driver (with its shader compiler) is loaded into the wizard.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    {
        // The engine still asks whether OpenGL runs on other threads, and on
        // X Qt loads the driver to answer: Qt's X platform is told it has no
        // OpenGL when it first looks (once; it keeps the answer).
        const TScopedEnvironment noOpenGL("QT_XCB_GL_INTEGRATION", "none");
        (void)QOpenGLContext::supportsThreadedOpenGL();
    }
    const QByteArray userSwitches = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const TScopedEnvironment switches("QTWEBENGINE_CHROMIUM_FLAGS",
                                      (QByteArray(kEngineSwitches) + ' ' + userSwitches).trimmed());
    // Read by the engine's processes when they start, which the engine's
    // start below does (the page processes are forked from its first ones).
    const QByteArray userTunables = qgetenv("GLIBC_TUNABLES");
    const TScopedEnvironment tunables("GLIBC_TUNABLES", userTunables.isEmpty()
                                                            ? QByteArray(kEngineAllocatorTunables)
                                                            : QByteArray(kEngineAllocatorTunables) +
                                                                  ':' + userTunables);
    QWebEngineProfile::defaultProfile(); // starts the engine with them
}

} // namespace

extern "C" __attribute__((visibility("default"))) TPreviewBrowser *
VwaCreatePreviewBrowser(QWidget *parent)
{
    static const bool setUp = (SetUpEngine(), true);
    (void)setUp;
    return new TWebEngineBrowser(parent);
}
