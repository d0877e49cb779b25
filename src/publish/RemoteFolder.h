#pragma once

// One site's remote folder, reached through libcurl: SFTP (libssh2), FTP
// and FTP with explicit TLS, WebDAV over https. The operations the publish
// needs and no more: sizes, small downloads, uploads, renames, removals and
// folders, each on paths relative to the site's remote folder. One
// connection is kept and reused; an operation that loses it is tried again
// on a new one a few times before the failure is reported.
//
// The server's identity is checked before anything is sent: SFTP host keys
// against ~/.ssh/known_hosts (an unknown key is refused unless the owner
// accepted its fingerprint, which is then added there; a changed key is
// refused whatever was accepted), TLS certificates against the system's
// authorities, or, for one no authority vouches for, against the public key
// the owner accepted. The password goes to libcurl alone, never into an
// address, a message or a file.

#include "publish/PublishSite.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>
#include <memory>

class ERemoteError : public EVwaError
{
  public:
    enum TKind {
        UnknownHost,          // the server name is not known
        Refused,              // nothing answers on that port
        TimedOut,             // the server stopped answering
        Login,                // wrong user name or password
        MissingFolder,        // the remote folder is not there
        NotWritable,          // the folder or a file in it cannot be written
        Full,                 // the server's disk is full
        ConnectionLost,       // the connection broke off and could not be made again
        HostKeyUnknown,       // an SFTP server whose key the owner has not accepted yet
        HostKeyChanged,       // an SFTP server whose key differs from the one known
        CertificateUntrusted, // a certificate no authority vouches for
        Cancelled,            // the owner pressed Cancel
        Other,
    };
    ERemoteError(TKind kind, const QString &message, const QString &fingerprint = QString())
        : EVwaError(message), FKind(kind), FFingerprint(fingerprint)
    {
    }
    TKind Kind() const noexcept { return FKind; }
    // HostKeyUnknown and HostKeyChanged: the server's key as
    // "SHA256:<base64>"; CertificateUntrusted: its public key's pin,
    // "sha256//<base64>".
    const QString &Fingerprint() const noexcept { return FFingerprint; }
    // What kind of key or certificate, for the question to the owner
    // ("ssh-ed25519"; a certificate's subject and issuer).
    QString Detail;

  private:
    TKind FKind;
    QString FFingerprint;
};

// How to reach the folder: the site, the password (empty: SSH key or agent
// alone), and a host key the owner accepts for this connection
// ("SHA256:..."), added to known_hosts once it was used.
struct TRemoteAccess {
    TPublishSite Site;
    QString Password;
    QString AcceptedHostKey;
};

class TRemoteFolder
{
  public:
    // Called during transfers with the bytes of the current upload sent so
    // far; returns false to cancel (the operation then throws Cancelled).
    using TProgress = std::function<bool(qint64 sent)>;

    explicit TRemoteFolder(const TRemoteAccess &access);
    ~TRemoteFolder();
    TRemoteFolder(const TRemoteFolder &) = delete;
    TRemoteFolder &operator=(const TRemoteFolder &) = delete;

    // Asked between tries and during transfers; true cancels.
    std::function<bool()> Cancelled;

    // Logs in and looks at the remote folder: throws MissingFolder when it
    // is not there. With `writable`, also makes and removes a folder in it
    // (NotWritable when it cannot).
    void Check(bool writable);

    // The size of the file, -1 when there is none.
    qint64 SizeOf(const QString &path);
    // The file's bytes (at most `limit`; more is an error), or false when
    // there is no such file.
    bool Fetch(const QString &path, QByteArray &bytes, qint64 limit);
    // Writes the file (replacing one of that name).
    void Put(const QString &path, const QByteArray &bytes, const TProgress &progress = {});
    void PutFile(const QString &path, const QString &localFile, const TProgress &progress = {});
    // Renames `from` to `to`, replacing `to` where the protocol does it in
    // one step (FTP, WebDAV). SFTP servers refuse to rename over a file:
    // ReplacesOnRename() says which it is.
    void Rename(const QString &from, const QString &to);
    bool ReplacesOnRename() const;
    // Removes the file; a missing one is no error.
    void Remove(const QString &path);
    // Makes the folder; false when something of that name is already there.
    bool MakeFolder(const QString &path);
    void RemoveFolder(const QString &path);

    // The folder on the server (for messages), as the owner wrote it.
    QString Describe(const QString &path) const;

  private:
    void PutFrom(const QString &path, QIODevice &source, const TProgress &progress);
    void RemoveEntry(const QString &path, bool folder);

    struct TState;
    std::unique_ptr<TState> S;
};

// The fingerprint OpenSSH shows for a public key blob: "SHA256:" and the
// digest in base64 without padding.
QString SshFingerprint(const QByteArray &keyBlob);

// Lines of known_hosts: whether `host` (with its port) has an entry, and
// adding one for a key.
void AddKnownHost(const QString &knownHostsFile, const QString &host, int port,
                  const QString &keyType, const QByteArray &keyBlob);
