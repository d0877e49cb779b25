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

QString FlashRuntimeScriptUrl(const QString &runtimeFolder)
{
    const QString script = runtimeFolder + QLatin1Char('/') + QLatin1String(kRuntimeScript);
    if (!QFileInfo::exists(script))
        throw EVwaError(
            QCoreApplication::translate("FlashRuntime", "The Flash runtime is missing: %1")
                .arg(script));
    // As the page sees addresses: spaces and letters beyond ASCII
    // percent-encoded.
    return QUrl::fromLocalFile(script).toString(QUrl::FullyEncoded);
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
