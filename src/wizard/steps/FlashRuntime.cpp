#include "wizard/steps/FlashRuntime.h"

#include "common/ProgramFolders.h"
#include "common/VwaError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace
{

const char *const kRuntimeScript = "ruffle.js";

} // namespace

QString JsString(const QString &text)
{
    const QByteArray json =
        QJsonDocument(QJsonObject{{QStringLiteral("v"), text}}).toJson(QJsonDocument::Compact);
    // {"v":"..."} -> "..."
    return QString::fromUtf8(json.mid(5, json.size() - 6));
}

QString FlashRuntimePlace()
{
    return DataFile(QStringLiteral("flash"));
}

QString FlashRuntimeFolder()
{
    return FlashRuntimeFolder(FlashRuntimePlace());
}

QString FlashRuntimeFolder(const QString &folder)
{
    if (QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(kRuntimeScript)))
        return folder;
    throw EVwaError(QStringLiteral("The Flash runtime is missing: %1/%2")
                        .arg(folder, QLatin1String(kRuntimeScript)));
}

QString FlashRuntimeScriptUrl()
{
    return FlashRuntimeScriptUrl(FlashRuntimePlace());
}

QString FlashRuntimeScriptUrl(const QString &runtimeFolder)
{
    // As the page sees addresses: spaces and letters beyond ASCII
    // percent-encoded.
    return QUrl::fromLocalFile(FlashRuntimeFolder(runtimeFolder) + QLatin1Char('/') +
                               QLatin1String(kRuntimeScript))
        .toString(QUrl::FullyEncoded);
}

QString FlashRuntimeConfigScript()
{
    // The configuration the player is shown with: drawn on a canvas, no
    // splash or context menu, the movie at its own size, started at once.
    return QStringLiteral(R"(window.RufflePlayer = window.RufflePlayer || {};
window.RufflePlayer.config = {
  preferredRenderer: 'canvas', splashScreen: false, letterbox: 'off',
  autoplay: 'on', contextMenu: 'off'
};)");
}

QString FlashRuntimeInjection(const QString &pageFolder)
{
    const QString runtime = FlashRuntimeScriptUrl();
    QString prefix = QUrl::fromLocalFile(pageFolder).toString(QUrl::FullyEncoded);
    if (!prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    return QStringLiteral(R"((function () {
  if (location.href.indexOf(%1) !== 0) return;
  %3
  document.addEventListener('DOMContentLoaded', function () {
    var script = document.createElement('script');
    script.src = %2;
    document.head.appendChild(script);
  });
})();)")
        .arg(JsString(prefix), JsString(runtime), FlashRuntimeConfigScript());
}
