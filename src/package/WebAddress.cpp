/*
 * Brings a typed web address into one form and derives the package's and the parent folder's
 * address from it. NormalizedWebAddress alone decides what is accepted; the problem, the warning
 * and the parent address all start from its result. PackageWebAddress only joins text, so it must
 * be given an address already normalized.
 */
#include "package/WebAddress.h"

#include "package/EmbedCode.h"

#include <QCoreApplication>
#include <QUrl>

namespace
{

bool IsWebScheme(const QString &scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// The typed text as a URL, when it has a scheme and a host; nothing is
// guessed (a text without "https://" is no address).
QUrl ParsedAddress(const QString &typed)
{
    const QString text = typed.trimmed();
    // Text without "://" gives an empty QUrl, which is not valid, so the callers' isValid() check
    // refuses it.
    if (text.isEmpty() || !text.contains(QLatin1String("://")))
        return {};
    return QUrl(text, QUrl::TolerantMode);
}

} // namespace

QString NormalizedWebAddress(const QString &address)
{
    const QUrl url = ParsedAddress(address);
    if (!url.isValid() || !IsWebScheme(url.scheme().toLower()) || url.host().isEmpty() ||
        !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return {};
    // toEncoded gives plain ASCII, so fromLatin1 loses nothing; "." and ".." segments are
    // resolved, so "/x/../audio" becomes "/audio". QUrl leaves an apostrophe as it is, hence the
    // replacement.
    QString text = QString::fromLatin1(url.toEncoded(QUrl::NormalizePathSegments));
    text.replace(QLatin1Char('\''), QLatin1String("%27"));
    if (!text.endsWith(QLatin1Char('/')))
        text += QLatin1Char('/');
    return text;
}

QString WebAddressProblem(const QString &typed)
{
    if (typed.trimmed().isEmpty() || !NormalizedWebAddress(typed).isEmpty())
        return {};
    // These tests repeat the conditions of NormalizedWebAddress in its order, so only a query or a
    // fragment is left for the last message. A condition added there needs its message here.
    const QUrl url = ParsedAddress(typed);
    if (!url.isValid() || !IsWebScheme(url.scheme().toLower()))
        return QCoreApplication::translate("WebAddress",
                                           "A web address starts with https:// or http://, as in "
                                           "https://www.myshop.com/audio/.");
    if (url.host().isEmpty())
        return QCoreApplication::translate("WebAddress",
                                           "The web address names no site: it should look like "
                                           "https://www.myshop.com/audio/.");
    if (!url.userInfo().isEmpty())
        return QCoreApplication::translate(
            "WebAddress", "The web address cannot hold a user name or a password: visitors "
                          "would see it in your page.");
    return QCoreApplication::translate(
        "WebAddress", "The web address is a folder's: it cannot hold \"?\" or \"#\".");
}

QString WebAddressWarning(const QString &address)
{
    // A refused address normalizes to empty text and so gets no warning here.
    if (!NormalizedWebAddress(address).startsWith(QLatin1String("http://")))
        return {};
    return QCoreApplication::translate(
        "WebAddress", "Pages served over https:// refuse a player from an http:// address "
                      "(mixed content): use https:// if your site has it.");
}

QString PackageWebAddress(const QString &webAddress, const QString &projectName)
{
    if (webAddress.isEmpty())
        return {};
    QString name = PageAddress(projectName);
    name.replace(QLatin1Char(' '), QLatin1String("%20"));
    return webAddress + name + QLatin1Char('/');
}

QString ParentWebAddress(const QString &packageAddress)
{
    const QString address = NormalizedWebAddress(packageAddress);
    // The first '/' after the host; when nothing follows it, the address is the site's root and
    // has no parent.
    const qsizetype hostEnd =
        address.indexOf(QLatin1Char('/'), address.indexOf(QLatin1String("://")) + 3);
    if (address.isEmpty() || hostEnd + 1 >= address.size())
        return {};
    // Starting at size - 2 skips the closing '/'. In the header's example of 35 characters the
    // search starts at 33, finds the '/' at 28 and keeps 29 characters, up to "/audio/".
    const qsizetype cut = address.lastIndexOf(QLatin1Char('/'), address.size() - 2);
    return address.left(cut + 1);
}
