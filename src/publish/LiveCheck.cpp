/*
 * Checks a published player by downloading its files over HTTP with libcurl and comparing them
 * with the local package. CheckLivePlayer builds the list of files, and Fetch gets each one into a
 * TFetched. Status, final address, bytes and media type are then judged in that order, and each
 * result is added to the report's list of findings. A file that cannot be fetched, or that answers
 * anything but 200, gets one fault and no further checks. The requests run one after another and
 * block the caller, so slow hosts add up. PackageAddressOn builds the address that CheckLivePlayer
 * expects.
 */
#include "publish/LiveCheck.h"

#include "package/EmbedCode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <curl/curl.h>

namespace
{

// The result of one request. Code tells whether the transfer worked and Status what the server
// answered, so both must be looked at: a 404 arrives with Code CURLE_OK.
struct TFetched {
    CURLcode Code = CURLE_OK;
    long Status = 0;
    // Filled on success too, with curl's text for "no error", so test Code and not this string.
    QString Error;
    QString Type; // the media type, lower case, without parameters
    // The address after all redirects, which may differ from the one asked for in scheme or host.
    QString FinalAddress;
    QByteArray Body;
    bool Ranged = false; // answered 206 with a Content-Range
};

// Write callback for libcurl, called once for each piece of the body. Returning fewer bytes than
// were handed over makes curl end the transfer with a write error, which caps a body at 64 << 20 =
// 67,108,864 bytes. A body of exactly that size still passes.
size_t Collect(char *data, size_t size, size_t count, void *sink)
{
    QByteArray *bytes = static_cast<QByteArray *>(sink);
    if (bytes->size() + qsizetype(size * count) > (64 << 20))
        return 0;
    bytes->append(data, qsizetype(size * count));
    return size * count;
}

// Makes one GET request and copies everything of interest out of the curl handle before the handle
// is freed. It does not throw on failure: the caller reads Code first, then Status.
TFetched Fetch(const QString &address, const TPublishSite &site, bool firstBytesOnly)
{
    TFetched fetched;
    CURL *curl = curl_easy_init();
    if (!curl) {
        fetched.Code = CURLE_FAILED_INIT;
        return fetched;
    }
    // curl writes into this buffer while the handle is in use, so it has to outlive
    // curl_easy_cleanup. Zeroed, it reads as empty when curl leaves no message.
    char error[CURL_ERROR_SIZE] = {};
    const QByteArray url = address.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
    // Limits the whole transfer in seconds, connecting and redirects included. A file of
    // 60,000,000 bytes therefore needs a link of at least 500,000 bytes a second.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 120L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &fetched.Body);
    // Both ends of the range count, so this asks for 1024 bytes. A server without range support
    // ignores it and sends the whole file with status 200.
    if (firstBytesOnly)
        curl_easy_setopt(curl, CURLOPT_RANGE, "0-1023");
    // The certificate the owner accepted for the site's own host.
    const QByteArray pin = site.AcceptedCertificate.toLatin1();
    // For this host the check against certificate authorities is replaced by a comparison with the
    // accepted public key, and another key fails the transfer. The stored text goes to curl
    // unchanged, so it must be in the form CURLOPT_PINNEDPUBLICKEY takes. Requests that begin at
    // other hosts keep the normal checks.
    if (!pin.isEmpty() && QUrl(address).host().compare(site.Host, Qt::CaseInsensitive) == 0) {
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
        curl_easy_setopt(curl, CURLOPT_PINNEDPUBLICKEY, pin.constData());
    }
    fetched.Code = curl_easy_perform(curl);
    fetched.Error = QString::fromUtf8(error).trimmed();
    // The error buffer can stay empty even on failure, so curl's general text for the code fills
    // the gap.
    if (fetched.Error.isEmpty())
        fetched.Error = QString::fromUtf8(curl_easy_strerror(fetched.Code));
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &fetched.Status);
    const char *type = nullptr;
    // A reply may have no Content-Type, in which case curl gives null and Type stays empty.
    // "Text/HTML; charset=UTF-8" becomes "text/html", the form the type checks compare with.
    if (curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
        fetched.Type =
            QString::fromLatin1(type).section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    const char *final = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &final) == CURLE_OK && final)
        fetched.FinalAddress = QString::fromUtf8(final);
    // Status 206 alone is not enough: the reply must also name its range. The -1 picks the last
    // request, so after a redirect the headers of the final answer are searched.
    if (firstBytesOnly && fetched.Status == 206) {
        curl_header *range = nullptr;
        fetched.Ranged =
            curl_easy_header(curl, "Content-Range", 0, CURLH_HEADER, -1, &range) == CURLHE_OK;
    }
    // The type, address and header pointers belong to the handle and end with it, so they must be
    // copied or used before this call.
    curl_easy_cleanup(curl);
    return fetched;
}

// Compares exactly, and so relies on Fetch having lowered the case and cut off parameters such as
// the charset.
bool IsJavaScriptType(const QString &type)
{
    return type == QLatin1String("text/javascript") ||
           type == QLatin1String("application/javascript") ||
           type == QLatin1String("application/x-javascript") ||
           type == QLatin1String("application/ecmascript") ||
           type == QLatin1String("text/ecmascript");
}

// Accepts only the two plain XML types; one such as "application/xhtml+xml" does not pass.
bool IsXmlType(const QString &type)
{
    return type == QLatin1String("text/xml") || type == QLatin1String("application/xml");
}

} // namespace

// Warnings do not count, so a report with only warnings still gets the closing Fine finding.
bool TLiveReport::HasFaults() const
{
    for (const TLiveFinding &finding : Findings)
        if (finding.Level == TLiveFinding::Fault)
            return true;
    return false;
}

// cleanPath drops a trailing slash first: "/home/web/voice/" becomes "/home/web/voice", whose file
// name is "voice". Without it fileName would return an empty string.
QString PackageAddressOn(const TPublishSite &site, const QString &packageFolder)
{
    return PackageWebAddress(NormalizedWebAddress(site.WebAddress),
                             QFileInfo(QDir::cleanPath(packageFolder)).fileName());
}

// Files are looked at independently, so a fault in one does not stop the others, and one file can
// add several findings. The address must end in '/', because file names are simply appended to it.
TLiveReport CheckLivePlayer(const QString &packageFolder, const QString &packageAddress,
                            const TPublishSite &site)
{
    TLiveReport report;
    report.PackageAddress = packageAddress;
    const auto add = [&](TLiveFinding::TLevel level, const QString &text) {
        report.Findings << TLiveFinding{level, text};
    };
    const QUrl base(packageAddress);
    if (base.scheme() == QLatin1String("http"))
        add(TLiveFinding::Warning,
            QCoreApplication::translate(
                "LiveCheck",
                "The player's address begins with http://, not https://: a page of yours served "
                "over https will refuse to load it (mixed content). Ask your host for https and "
                "give the site's web address with https://."));

    // Kind selects which media type the switch below demands of the file.
    struct TFileCheck {
        QString Name;
        enum { Script, Xml, Audio, Page } Kind;
    };
    // The HTML5 player and the frame page are optional parts of a package, so they are asked for
    // only when the local folder has them.
    QList<TFileCheck> checks = {{QString::fromLatin1(kScriptFileName), TFileCheck::Script}};
    if (QFileInfo::exists(QDir(packageFolder).filePath(QString::fromLatin1(kHtml5PlayerFileName))))
        checks << TFileCheck{QString::fromLatin1(kHtml5PlayerFileName), TFileCheck::Script};
    if (QFileInfo::exists(QDir(packageFolder).filePath(QString::fromLatin1(kFramePageFileName))))
        checks << TFileCheck{QString::fromLatin1(kFramePageFileName), TFileCheck::Page};
    checks << TFileCheck{QStringLiteral("setup.xml"), TFileCheck::Xml}
           << TFileCheck{QStringLiteral("VantorWebAudio.mp3"), TFileCheck::Audio};

    for (const TFileCheck &check : checks) {
        const QString address = packageAddress + check.Name;
        QFile local(QDir(packageFolder).filePath(check.Name));
        // With no readable local copy there is nothing to compare with, so the file is neither
        // requested nor reported.
        if (!local.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = local.readAll();
        const TFetched fetched = Fetch(address, site, false);
        if (fetched.Code != CURLE_OK) {
            add(TLiveFinding::Fault,
                QCoreApplication::translate(
                    "LiveCheck",
                    "%1 cannot be fetched (%2): check the site's web address; it must be the "
                    "address at which visitors see the folder the player went to.")
                    .arg(address, fetched.Error));
            continue;
        }
        // Redirects have been followed by now, so this is the status of the final answer. A body
        // that came with an error status is the server's error page, and comparing it would only
        // add misleading faults.
        if (fetched.Status != 200) {
            add(TLiveFinding::Fault,
                fetched.Status == 404
                    ? QCoreApplication::translate(
                          "LiveCheck",
                          "%1 is not found there (404): the site's web address does not lead to "
                          "the folder the player went to. Check the web address, or the "
                          "folder on the server.")
                          .arg(address)
                    : QCoreApplication::translate(
                          "LiveCheck",
                          "%1 answers %2 instead of the file: ask your host why the server "
                          "does not hand it out.")
                          .arg(address)
                          .arg(fetched.Status));
            continue;
        }
        // Applies only when the package address is https; an http address already got its warning
        // above.
        if (base.scheme() == QLatin1String("https") &&
            QUrl(fetched.FinalAddress).scheme() != QLatin1String("https"))
            add(TLiveFinding::Fault,
                QCoreApplication::translate(
                    "LiveCheck",
                    "%1 is sent on to an http:// address: pages on https refuse it. Ask your "
                    "host to serve the folder over https.")
                    .arg(address));
        // No continue here: an outdated copy can also have a wrong type, and the owner should
        // learn of both at once.
        if (fetched.Body != bytes)
            add(TLiveFinding::Fault,
                QCoreApplication::translate(
                    "LiveCheck",
                    "%1 holds other bytes than the player that was published: a cache of your "
                    "host (or of a content network) may still hold an earlier one. It usually "
                    "passes within minutes; otherwise ask your host to clear the cache.")
                    .arg(address));
        // Only for the messages; the checks below use fetched.Type, so a missing type counts as a
        // wrong one.
        const QString type = fetched.Type.isEmpty()
                                 ? QCoreApplication::translate("LiveCheck", "(no type)")
                                 : fetched.Type;
        switch (check.Kind) {
        case TFileCheck::Script:
            if (!IsJavaScriptType(fetched.Type))
                add(TLiveFinding::Fault,
                    QCoreApplication::translate(
                        "LiveCheck",
                        "Your server sends JavaScript files (%1) as %2: browsers may refuse to "
                        "run them. Ask your host to serve .js files as text/javascript (on "
                        "Apache: \"AddType text/javascript .js\" in the folder's .htaccess).")
                        .arg(check.Name, type));
            break;
        case TFileCheck::Xml:
            if (!IsXmlType(fetched.Type))
                add(TLiveFinding::Fault,
                    QCoreApplication::translate(
                        "LiveCheck",
                        "Your server sends XML files (%1) as %2: the Flash player does not read "
                        "them so. Ask your host to serve .xml files as application/xml (on "
                        "Apache: \"AddType application/xml .xml\" in the folder's .htaccess).")
                        .arg(check.Name, type));
            break;
        case TFileCheck::Page:
            if (fetched.Type != QLatin1String("text/html"))
                add(TLiveFinding::Fault,
                    QCoreApplication::translate(
                        "LiveCheck",
                        "Your server sends web pages (%1) as %2: browsers show them as text. Ask "
                        "your host to serve .html files as text/html.")
                        .arg(check.Name, type));
            break;
        case TFileCheck::Audio:
            if (fetched.Type != QLatin1String("audio/mpeg"))
                add(TLiveFinding::Fault,
                    QCoreApplication::translate(
                        "LiveCheck",
                        "Your server sends MP3 files as %1: browsers may refuse to play them. "
                        "Ask your host to serve .mp3 files as audio/mpeg (on Apache: \"AddType "
                        "audio/mpeg .mp3\" in the folder's .htaccess).")
                        .arg(type));
            // A second request, since the first asked for the whole file. If it fails, nothing is
            // reported, because the full download has just worked. This case has to stay last in
            // the switch or get its own braces: C++ does not allow a jump to a later label past
            // this initialization.
            const TFetched start = Fetch(address, site, true);
            if (start.Code == CURLE_OK && !start.Ranged)
                add(TLiveFinding::Warning,
                    QCoreApplication::translate(
                        "LiveCheck",
                        "Your server does not answer ranged requests (asked for the voice's "
                        "first kilobyte, it sends all of it): the player still plays, but "
                        "visitors on slow links wait longer for the sound. Ask your host to "
                        "allow byte ranges."));
            break;
        }
    }
    // Warnings may stand beside this finding, since only faults hold it back.
    if (!report.HasFaults())
        add(TLiveFinding::Fine,
            QCoreApplication::translate(
                "LiveCheck",
                "The player at %1 is reachable and its files are served as browsers need them.")
                .arg(packageAddress));
    return report;
}
