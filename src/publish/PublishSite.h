#pragma once

// A site the owner publishes packages to: where the files go (protocol,
// host, port, user, the remote folder) and where visitors find them (the
// folder's public web address, which becomes the package's web address).
// The password is never part of a site: it lives in the keyring or, where
// none answers, in memory for the run (SecretStore.h).

#include "common/VwaError.h"
#include "package/WebAddress.h"

#include <QList>
#include <QString>

// A site address or a site's values that cannot be used; the message says
// what is wrong in the owner's words.
VWA_DECLARE_ERROR(ESiteError);

enum class TPublishProtocol {
    Sftp,   // SSH file transfer (libssh2)
    Ftps,   // FTP with explicit TLS (AUTH TLS on the FTP port)
    Ftp,    // plain FTP: the password travels unprotected
    WebDav, // WebDAV over https
};

struct TPublishSite {
    QString Name;
    TPublishProtocol Protocol = TPublishProtocol::Sftp;
    QString Host;
    int Port = 0; // 0: the protocol's own (22, 21, 21, 443)
    QString User;
    // The folder on the server the package folders go into: absolute
    // ("/var/www/html/audio") or, for SFTP and FTP, relative to the folder
    // the user logs into ("www/audio"). For WebDAV the path on the server.
    QString RemoteFolder;
    // Its public web address, http:// or https://, ending in '/'.
    QString WebAddress;
    // A certificate the owner accepted although no authority vouches for
    // it (self-signed): its public key's pin, "sha256//" and base64.
    QString AcceptedCertificate;
    // The owner was told that plain FTP sends the password unprotected and
    // went on.
    bool PlainFtpAccepted = false;

    int EffectivePort() const;
    // The site's address as the command line takes it, without a password:
    // "sftp://user@host:port/folder".
    QString Address() const;
    // Where the keyring keeps its password: one entry per user on a server.
    QString SecretKey() const;
    friend bool operator==(const TPublishSite &, const TPublishSite &) = default;
};

// The protocol's scheme in a site address: sftp, ftps (explicit TLS), ftp,
// davs (WebDAV over https; https is taken too).
QString ProtocolScheme(TPublishProtocol protocol);
// The protocol's name for the owner: "SFTP", "FTPS", "FTP", "WebDAV".
QString ProtocolName(TPublishProtocol protocol);

// A site from an address such as "sftp://user@host:2222/var/www/audio" and
// the folder's web address. A password in the address is refused: it would
// be seen in the process list and the shell's history. Throws ESiteError.
TPublishSite SiteFromAddress(const QString &address, const QString &webAddress);

// What is wrong with the site's values for the owner, empty when nothing:
// a missing host or user, a port out of range, a web address that is not
// http:// or https://, characters a remote path cannot hold.
QString SiteProblem(const TPublishSite &site);

// The sites kept in the user's configuration between runs (QSettings of
// the program; the passwords are not there).
class TSiteStore
{
  public:
    QList<TPublishSite> Sites() const;
    // The site of that name (compared without regard to case); false when
    // there is none.
    bool Find(const QString &name, TPublishSite &site) const;
    // Adds the site or replaces the one of its name.
    void Save(const TPublishSite &site);
    void Remove(const QString &name);
};
