/*
 * Plays the chosen player design live inside a panel by driving a Ruffle web page from C++. The
 * first Show makes the view, writes the page to a file and starts loading it; from then on each
 * Show sends the page one script call with a movie URL, a size and a serial. A call made before
 * the page has loaded waits in Pending until the load handler runs it. In the page, a request goes
 * from show to start, and reveal swaps the players after the first canvas fill that follows the
 * reading of setup.xml. If the runtime is absent, the view holds a fixed message and no script is
 * run.
 */
#include "wizard/steps/StylePreview.h"

#include "common/TempFiles.h"
#include "common/VwaError.h"
#include "package/PackageFile.h"
#include "package/PackageWriter.h"
#include "wizard/steps/Application.h"
#include "wizard/steps/FlashRuntime.h"
#include "wizard/steps/PreviewBrowser.h"

#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace
{

// The room the preview takes for a message: the free part of the panel
// between the design pictures, the palette and the controls below.
constexpr QSize kMessageSize(361, 137);

// The page's part that makes and swaps the players. A player larger than
// the canvas limits of the browser is drawn smaller and scaled up: only its
// top-left corner shows in the panel anyway.
const char *const kPageScript = R"JS(
(function () {
  'use strict';
  var MAX_SIDE = 4096, MAX_AREA = 4096 * 2048;
  var now = function () { return performance.timeOrigin + performance.now(); };
  var preview = window.vwaStylePreview = { shown: 0, painted: 0, times: {} };
  var current = null;  // the player on screen
  var loading = null;  // the player being made
  var waiting = null;  // the newest request made meanwhile

  // The movie asks for its setup.xml once it has started: that answer,
  // read, is what its next frame is drawn with.
  var realFetch = window.fetch.bind(window);
  window.fetch = function (input, init) {
    var url = String(input instanceof Request ? input.url : input);
    var target = loading;
    return realFetch(input, init).then(function (response) {
      if (target && /\/setup\.xml([?#]|$)/.test(url)) {
        ['arrayBuffer', 'text', 'blob'].forEach(function (name) {
          var read = response[name];
          response[name] = function () {
            return read.call(response).then(function (value) {
              if (!target.times.setup) target.times.setup = now();
              return value;
            });
          };
        });
      }
      return response;
    });
  };

  // The runtime starts every frame by filling its canvas: the first frame
  // after the setup was read is the new player's. The swap follows as soon
  // as that frame's drawing is done (a microtask runs after it), so the new
  // player is on screen in the same frame, not one frame later.
  var fillRect = CanvasRenderingContext2D.prototype.fillRect;
  CanvasRenderingContext2D.prototype.fillRect = function () {
    var target = loading;
    if (target && target.times.setup && !target.times.drawn && this.canvas === target.canvas()) {
      target.times.drawn = now();
      queueMicrotask(function () { reveal(target); });
    }
    return fillRect.apply(this, arguments);
  };

  function startWaiting() {
    if (waiting) { var next = waiting; waiting = null; start(next); }
  }

  function reveal(target) {
    if (loading !== target) return;
    target.element.style.opacity = '';
    if (current) current.element.remove();
    current = target;
    loading = null;
    target.times.painted = now();
    preview.painted = target.serial;
    startWaiting();
  }

  // A movie that cannot be loaded leaves the one on screen, and the next
  // request goes ahead.
  function failed(target, error) {
    target.times.error = String(error);
    if (loading !== target) return;
    target.element.remove();
    loading = null;
    startWaiting();
  }

  function start(request) {
    var element = window.RufflePlayer.newest().createPlayer();
    var w = request.width, h = request.height;
    var k = Math.max(1, w / MAX_SIDE, h / MAX_SIDE, Math.sqrt(w * h / MAX_AREA));
    element.style.width = Math.max(1, Math.floor(w / k)) + 'px';
    element.style.height = Math.max(1, Math.floor(h / k)) + 'px';
    if (k > 1) element.style.transform = 'scale(' + k + ')';
    element.style.opacity = '0';
    element.className = 'player';
    element.dataset.serial = request.serial;
    element.dataset.width = w;
    element.dataset.height = h;
    document.body.appendChild(element);
    var target = {
      serial: request.serial, element: element, times: request.times,
      canvas: function () { return element.shadowRoot && element.shadowRoot.querySelector('canvas'); }
    };
    target.times.started = now();
    loading = target;
    element.addEventListener('loadedmetadata', function () { target.times.metadata = now(); });
    element.addEventListener('loaderror', function (e) { failed(target, e.detail || 'loaderror'); });
    element.load({ url: request.url }).catch(function (e) { failed(target, e); });
  }

  preview.show = function (url, width, height, serial) {
    var request = { url: url, width: width, height: height, serial: serial,
                    times: { requested: now() } };
    preview.times[serial] = request.times;
    preview.shown = serial;
    if (loading) waiting = request;
    else start(request);
  };
})();
)JS";

// Builds the whole page as one string. The order of the scripts matters: the configuration script
// comes first because the frame rate line writes into the `window.RufflePlayer.config` it must
// have set up, then the runtime loads, and kPageScript follows, so its wrappers around fetch and
// fillRect are in place before the first player is made.
QString PageHtml(const QColor &background, const QString &runtimeScriptUrl)
{
    // The call to arg with four strings fills the four markers in a single pass, so a percent sign
    // followed by a digit inside an inserted script or URL is left as it is. Chained calls would
    // search the inserted text again.
    return QStringLiteral(R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Player style preview</title>
<style>
html, body { margin: 0; padding: 0; overflow: hidden; background: %1; }
.player { position: absolute; left: 0; top: 0; display: block; transform-origin: 0 0; }
</style>
<script>%2
// Twice the movie's own rate: a new movie reads its setup.xml and draws with
// it on its first frames, so they come sooner. Only drawing runs here; the
// design-only movie has no sound whose timing this would change.
window.RufflePlayer.config.frameRate = 50;</script>
<script src=%3></script>
<script>%4</script>
</head><body></body></html>
)")
        .arg(background.name(), FlashRuntimeConfigScript(), JsString(runtimeScriptUrl),
             QString::fromLatin1(kPageScript));
}

// What the preview area shows when the runtime is not there.
QString MissingRuntimeHtml(const QColor &background, const QString &reason)
{
    // Markers are filled by number, not by position: %3, the title, stands before %1, the
    // background. The texts are HTML-escaped because the page is parsed as markup, and a reason
    // holding < or & must show as typed.
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                          "<title>%3</title></head>"
                          "<body style=\"margin: 0; padding: 8px; background: %1; "
                          "font: 12px Arial, sans-serif; color: #333\">"
                          "<p style=\"margin: 0 0 6px\"><b>%4</b></p>"
                          "<p style=\"margin: 0 0 6px\">%2</p>"
                          "<p style=\"margin: 0\">%5</p></body></html>")
        .arg(background.name(), reason.toHtmlEscaped(),
             QCoreApplication::translate("TStylePreview", "Player style preview").toHtmlEscaped(),
             QCoreApplication::translate("TStylePreview", "The player preview cannot be shown.")
                 .toHtmlEscaped(),
             QCoreApplication::translate("TStylePreview",
                                         "Your choices are still kept and saved. Installing "
                                         "Vantor Web Audio again brings the preview back.")
                 .toHtmlEscaped());
}

} // namespace

// Only stores the settings; the view waits for the first Show. The panel becomes the QObject
// parent, so it deletes this object along with itself.
TStylePreview::TStylePreview(QWidget *panel, QPoint origin, QColor background,
                             QString runtimeFolder)
    : QObject(panel), Panel(panel), Origin(origin), Background(background),
      RuntimeFolder(std::move(runtimeFolder))
{
}

QString TStylePreview::PageFile()
{
    return PreviewFolder() + QStringLiteral("/vnw_style_preview.html");
}

// Runs once, since Show calls it only while View is null. A runtime that is missing here therefore
// stays missing for the life of this object, even if it is installed meanwhile.
void TStylePreview::CreateBrowser()
{
    View = CreatePreviewBrowser(Panel);
    View->setObjectName(QStringLiteral("ShockwaveFlash1"));
    View->setContextMenuPolicy(Qt::NoContextMenu);
    View->setGeometry(QRect(Origin, kMessageSize));

    // Without the runtime there is nothing to play: the area says why.
    QString runtimeScript;
    try {
        runtimeScript = FlashRuntimeScriptUrl(RuntimeFolder);
    } catch (const EVwaError &error) {
        Missing = true;
        View->ShowHtml(MissingRuntimeHtml(Background, error.Message()));
        return;
    }

    const QString page = PageFile();
    // The folder has to exist before the page can be written into it, and the page has to be
    // written before Navigate opens it.
    CreateFolder(PreviewFolder());
    WriteFileReplacing(page, PageHtml(Background, runtimeScript).toUtf8());
    AddTempFile(page);
    // Set before Navigate so that the end of the load cannot be missed.
    View->SetLoadFinishedHandler([this](bool ok) {
        Loaded = ok;
        if (!ok) {
            TApplication::ShowError(
                tr("The player preview page %1 could not be shown.").arg(PageFile()));
            return;
        }
        // The exchange empties Pending before the script runs, so a further load of the page would
        // not replay an old request.
        if (!Pending.isEmpty())
            View->RunJavaScript(std::exchange(Pending, QString()), {});
    });
    View->Navigate(QUrl::fromLocalFile(page));
}

// The returned serial is what the page reports as `painted` once this movie is on screen. A
// request replaced by a newer one while waiting is never painted, so serials on screen can skip
// numbers.
int TStylePreview::Show(const QString &movieFile, QSize size)
{
    if (!View)
        CreateBrowser();
    // Counted before the check for a missing runtime, so the serial grows with each call even when
    // nothing can play.
    ++Serial;
    if (Missing) {
        View->setGeometry(
            QRect(Origin, kMessageSize).intersected(Panel->rect().adjusted(1, 1, -2, -2)));
        // A new child widget is stacked above its siblings, so the view, made later than the
        // panel's other controls, would cover them if it were not lowered.
        View->lower();
        View->show();
        return Serial;
    }
    // Only the part inside the panel is shown; the page has the player at
    // its full size, so what shows is its top-left corner.
    const QRect visible = QRect(Origin, size).intersected(Panel->rect().adjusted(1, 1, -2, -2));
    // A panel too small to reach the origin gives an empty intersection, which is replaced by a
    // plain zero size at the origin.
    View->setGeometry(visible.isEmpty() ? QRect(Origin, QSize(0, 0)) : visible);
    View->lower();
    View->show();

    // The serial as a query makes each URL different, so a movie rewritten under the same path is
    // not taken from a cache: the third call ends in ?3. The query does not change the folder
    // against which the movie's relative files are resolved.
    const QString url = QUrl::fromLocalFile(movieFile).toString(QUrl::FullyEncoded) +
                        QStringLiteral("?") + QString::number(Serial);
    const QString call = QStringLiteral("vwaStylePreview.show(%1, %2, %3, %4)")
                             .arg(JsString(url))
                             .arg(size.width())
                             .arg(size.height())
                             .arg(Serial);
    // The page's `vwaStylePreview` object exists only after the load. Two calls before that leave
    // just the second in Pending, so the first movie the page hears of has serial 2.
    if (Loaded)
        View->RunJavaScript(call, {});
    else
        Pending = call;
    return Serial;
}
