/*
 * Holds the rules for a publishing site: its default ports, its written address, the checks on its
 * fields and its storage in QSettings. SiteFromAddress and Address translate between a URL and the
 * fields, with the folder written differently for each protocol, so a change to one needs the
 * matching change in the other. TSiteStore keeps no list in memory: each call reads the settings
 * anew, and Save and Remove write the whole list back.
 */
#include "publish/PublishSite.h"

#include "common/ProductInfo.h"

#include <QCoreApplication>
#include <QSettings>
#include <QUrl>

namespace
{

// QSettings cannot be copied; returning it like this works because C++17 builds the object
// directly in the caller's variable.
QSettings SiteSettings()
{
    return QSettings(QString::fromLatin1(kProgramName), QString::fromLatin1(kProgramName));
}

// Control characters would end a command on the server's control
// connection (FTP) or a line of the manifest.
bool HasControlCharacters(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

} // namespace

// Port 0 stands for the protocol's usual port. FTP and FTPS leave the switch and share 21.
int TPublishSite::EffectivePort() const
{
    if (Port > 0)
        return Port;
    switch (Protocol) {
    case TPublishProtocol::Sftp:
        return 22;
    case TPublishProtocol::WebDav:
        return 443;
    case TPublishProtocol::Ftps:
    case TPublishProtocol::Ftp:
        break;
    }
    return 21;
}

QString TPublishSite::Address() const
{
    QUrl url;
    url.setScheme(ProtocolScheme(Protocol));
    url.setHost(Host);
    url.setUserName(User);
    // Only a port set by hand is written, so a default one is still 0 after the address is read
    // back.
    if (Port > 0)
        url.setPort(Port);
    QString folder = RemoteFolder;
    // A folder relative to the login folder is written as such: "/~/www"
    // for SFTP, as scp and sftp take it; FTP paths are the login folder's
    // unless they begin with '/', written "%2F" in the address.
    if (!folder.startsWith(QLatin1Char('/'))) {
        if (Protocol == TPublishProtocol::Sftp && !folder.isEmpty())
            folder = QStringLiteral("/~/") + folder;
        else
            folder = QLatin1Char('/') + folder;
        url.setPath(folder);
    } else if (Protocol == TPublishProtocol::Ftp || Protocol == TPublishProtocol::Ftps) {
        // Tolerant mode takes "%2F" as already encoded. The default mode would encode the percent
        // sign again, to "%252F", and the folder would no longer read as absolute.
        url.setPath(QStringLiteral("/%2F") + folder.mid(1), QUrl::TolerantMode);
    } else {
        url.setPath(folder);
    }
    return url.toString(QUrl::FullyEncoded);
}

QString TPublishSite::SecretKey() const
{
    return QStringLiteral("%1://%2@%3:%4")
        .arg(ProtocolScheme(Protocol), User, Host.toLower())
        .arg(EffectivePort());
}

// These words are also stored in the settings and used in SecretKey, so changing one cuts off what
// was saved under it. A new protocol without a case of its own would come out as "davs".
QString ProtocolScheme(TPublishProtocol protocol)
{
    switch (protocol) {
    case TPublishProtocol::Sftp:
        return QStringLiteral("sftp");
    case TPublishProtocol::Ftps:
        return QStringLiteral("ftps");
    case TPublishProtocol::Ftp:
        return QStringLiteral("ftp");
    case TPublishProtocol::WebDav:
        break;
    }
    return QStringLiteral("davs");
}

QString ProtocolName(TPublishProtocol protocol)
{
    switch (protocol) {
    case TPublishProtocol::Sftp:
        return QStringLiteral("SFTP");
    case TPublishProtocol::Ftps:
        return QStringLiteral("FTPS");
    case TPublishProtocol::Ftp:
        return QStringLiteral("FTP");
    case TPublishProtocol::WebDav:
        break;
    }
    return QStringLiteral("WebDAV");
}

TPublishSite SiteFromAddress(const QString &address, const QString &webAddress)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        throw ESiteError(QCoreApplication::translate(
                             "PublishSite",
                             "'%1' is no site address: write it as "
                             "sftp://USER@HOST[:PORT]/FOLDER (or ftps://, ftp://, davs://)")
                             .arg(address));
    if (!url.password().isEmpty())
        throw ESiteError(QCoreApplication::translate(
            "PublishSite", "the site address holds a password: leave it out (it would be seen "
                           "by every user of this computer); the password comes from the "
                           "keyring, VWA_PASSWORD or the terminal"));
    TPublishSite site;
    // https is taken as another spelling of davs; Address writes it back as davs.
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("sftp"))
        site.Protocol = TPublishProtocol::Sftp;
    else if (scheme == QLatin1String("ftps"))
        site.Protocol = TPublishProtocol::Ftps;
    else if (scheme == QLatin1String("ftp"))
        site.Protocol = TPublishProtocol::Ftp;
    else if (scheme == QLatin1String("davs") || scheme == QLatin1String("https"))
        site.Protocol = TPublishProtocol::WebDav;
    else
        throw ESiteError(
            QCoreApplication::translate(
                "PublishSite",
                "the site address '%1' is neither sftp://, ftps://, ftp:// nor davs://")
                .arg(address));
    site.Host = url.host();
    // An address without a port gives 0, which EffectivePort later turns into the protocol's
    // default.
    site.Port = url.port(0);
    site.User = url.userName();
    QString path = url.path(QUrl::FullyDecoded);
    // Undoes what Address does to the folder. For SFTP, "/~/www" and "/~" lie in the login folder,
    // and other paths stay absolute.
    if (site.Protocol == TPublishProtocol::Sftp && path.startsWith(QLatin1String("/~/")))
        path = path.mid(3);
    else if (site.Protocol == TPublishProtocol::Sftp && path == QLatin1String("/~"))
        path.clear();
    else if (site.Protocol == TPublishProtocol::Ftp || site.Protocol == TPublishProtocol::Ftps)
        path = path.mid(1); // "/%2Fabs" decodes to "//abs"; "/rel" to "rel"
    if (site.Protocol == TPublishProtocol::WebDav && path.isEmpty())
        path = QStringLiteral("/");
    // Stops at one character, so the root folder "/" is not emptied, which would turn it into the
    // login folder.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    site.RemoteFolder = path;
    site.WebAddress = webAddress;
    site.Name = site.Host;
    // Checked with the web address as typed, so that a complaint can quote it; the normalized form
    // is stored only after that. The host serves as name because an address carries none, and
    // SiteProblem refuses a site without one.
    if (const QString problem = SiteProblem(site); !problem.isEmpty())
        throw ESiteError(problem);
    site.WebAddress = NormalizedWebAddress(webAddress);
    return site;
}

// Returns the first problem found, or an empty string when the site can be used.
QString SiteProblem(const TPublishSite &site)
{
    if (site.Name.trimmed().isEmpty())
        return QCoreApplication::translate("PublishSite", "the site has no name");
    if (site.Host.trimmed().isEmpty())
        return QCoreApplication::translate("PublishSite", "the site has no server name");
    if (site.User.isEmpty())
        return QCoreApplication::translate("PublishSite", "the site has no user name");
    // Port 0 passes although the message speaks of 1 to 65535, because it means the default.
    if (site.Port < 0 || site.Port > 65535)
        return QCoreApplication::translate("PublishSite", "the port %1 is not one from 1 to 65535")
            .arg(site.Port);
    if (HasControlCharacters(site.RemoteFolder) || HasControlCharacters(site.User) ||
        HasControlCharacters(site.Host))
        return QCoreApplication::translate(
            "PublishSite", "the server name, user name or folder holds a line break or another "
                           "control character");
    if (site.WebAddress.trimmed().isEmpty())
        return QCoreApplication::translate(
            "PublishSite",
            "the site has no web address: give the address at which visitors see the "
            "folder, such as https://www.example.com/audio/");
    // An empty result from the normalizing marks an address that cannot be used; the reason is
    // fetched separately for the message.
    if (NormalizedWebAddress(site.WebAddress).isEmpty())
        return QCoreApplication::translate("PublishSite", "the web address '%1' cannot be used: %2")
            .arg(site.WebAddress, WebAddressProblem(site.WebAddress));
    return QString();
}

QList<TPublishSite> TSiteStore::Sites() const
{
    QSettings settings = SiteSettings();
    QList<TPublishSite> sites;
    const int count = settings.beginReadArray(QStringLiteral("Sites"));
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        TPublishSite site;
        site.Name = settings.value(QStringLiteral("Name")).toString();
        const QString scheme = settings.value(QStringLiteral("Protocol")).toString();
        // An unknown or missing scheme matches none of these, and the site keeps the protocol a
        // new TPublishSite starts with.
        for (const TPublishProtocol protocol : {TPublishProtocol::Sftp, TPublishProtocol::Ftps,
                                                TPublishProtocol::Ftp, TPublishProtocol::WebDav})
            if (ProtocolScheme(protocol) == scheme)
                site.Protocol = protocol;
        site.Host = settings.value(QStringLiteral("Host")).toString();
        site.Port = settings.value(QStringLiteral("Port")).toInt();
        site.User = settings.value(QStringLiteral("User")).toString();
        site.RemoteFolder = settings.value(QStringLiteral("Folder")).toString();
        site.WebAddress = settings.value(QStringLiteral("WebAddress")).toString();
        site.AcceptedCertificate = settings.value(QStringLiteral("AcceptedCertificate")).toString();
        site.PlainFtpAccepted = settings.value(QStringLiteral("PlainFtpAccepted")).toBool();
        // Entries without a name are left out, and so disappear from the settings at the next Save
        // or Remove.
        if (!site.Name.isEmpty())
            sites << site;
    }
    settings.endArray();
    return sites;
}

// Names match regardless of case, as in Save and Remove. When nothing matches, `site` is left as
// it was.
bool TSiteStore::Find(const QString &name, TPublishSite &site) const
{
    for (const TPublishSite &kept : Sites())
        if (kept.Name.compare(name, Qt::CaseInsensitive) == 0) {
            site = kept;
            return true;
        }
    return false;
}

namespace
{

void WriteSites(const QList<TPublishSite> &sites)
{
    QSettings settings = SiteSettings();
    // Clears the old array first. After going from five sites to three, the values of the last two
    // would otherwise remain in the settings.
    settings.remove(QStringLiteral("Sites"));
    settings.beginWriteArray(QStringLiteral("Sites"), int(sites.size()));
    for (int i = 0; i < sites.size(); ++i) {
        const TPublishSite &site = sites[i];
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("Name"), site.Name);
        settings.setValue(QStringLiteral("Protocol"), ProtocolScheme(site.Protocol));
        settings.setValue(QStringLiteral("Host"), site.Host);
        settings.setValue(QStringLiteral("Port"), site.Port);
        settings.setValue(QStringLiteral("User"), site.User);
        settings.setValue(QStringLiteral("Folder"), site.RemoteFolder);
        settings.setValue(QStringLiteral("WebAddress"), site.WebAddress);
        settings.setValue(QStringLiteral("AcceptedCertificate"), site.AcceptedCertificate);
        settings.setValue(QStringLiteral("PlainFtpAccepted"), site.PlainFtpAccepted);
    }
    settings.endArray();
    // Writes the changes out now instead of leaving it to a later moment.
    settings.sync();
}

} // namespace

// Replaces the site of the same name in its place in the list, or appends a new one. Saving "Blog"
// over "blog" replaces it and takes the new spelling.
void TSiteStore::Save(const TPublishSite &site)
{
    QList<TPublishSite> sites = Sites();
    bool replaced = false;
    for (TPublishSite &kept : sites)
        if (kept.Name.compare(site.Name, Qt::CaseInsensitive) == 0) {
            kept = site;
            replaced = true;
        }
    if (!replaced)
        sites << site;
    WriteSites(sites);
}

// An unknown name removes nothing, but the list is still written again.
void TSiteStore::Remove(const QString &name)
{
    QList<TPublishSite> sites = Sites();
    sites.removeIf([&](const TPublishSite &kept) {
        return kept.Name.compare(name, Qt::CaseInsensitive) == 0;
    });
    WriteSites(sites);
}
