/*
 * Carries out file operations on a remote folder over SFTP, FTP, FTPS or WebDAV, with libcurl
 * doing the transfers. The public methods describe an operation as a request; Perform runs it,
 * tries again when the connection breaks, and hands back a result that the method turns into a
 * return value or, through Fail, an ERemoteError. They share one curl handle and one state object,
 * which curl's callbacks fill while a request runs, so requests run one after the other and what a
 * request left behind must be read before the next one starts. A server's SSH key or certificate
 * is judged before a failure is sorted in other ways, so a doubtful identity ends the work without
 * a retry.
 */
#include "publish/RemoteFolder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUrl>
#include <curl/curl.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace
{

// Curl's global set-up, once per process before the first handle.
void InitCurl()
{
    // The initialiser of a local static runs once even if several threads get here together; later
    // calls find it done and cost nothing.
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

// This is the file OpenSSH's own client keeps, so a server the user has already accepted with ssh
// is known here too, and a key added by AddKnownHost is known to ssh.
QString KnownHostsFile()
{
    return QDir::homePath() + QStringLiteral("/.ssh/known_hosts");
}

// The key type named at the start of an SSH public key blob.
QString KeyTypeOfBlob(const QByteArray &blob)
{
    // The blob starts with a four-byte length, highest byte first, and then the name: 0, 0, 0, 11
    // is followed by the eleven letters of "ssh-ed25519". A blob that does not fit this gives an
    // empty string.
    if (blob.size() < 4)
        return QString();
    // Each byte goes through quint8 first, because a plain char may be signed and a value from 128
    // up would then fill the higher bits with ones.
    const quint32 length = (quint32(quint8(blob[0])) << 24) | (quint32(quint8(blob[1])) << 16) |
                           (quint32(quint8(blob[2])) << 8) | quint32(quint8(blob[3]));
    // The length comes from the server. Bounding it by 64 and by the bytes really there keeps a
    // wrong one from being read as a name.
    if (length > 64 || qsizetype(length) + 4 > blob.size())
        return QString();
    return QString::fromLatin1(blob.mid(4, qsizetype(length)));
}

// The pin of a certificate's public key as curl takes it: "sha256//" and
// the SHA-256 of the key's DER in base64.
QString PublicKeyPin(const QByteArray &pem)
{
    // The BIO reads straight from the array's memory without copying it, so pem has to outlive it.
    BIO *bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    if (!bio)
        return QString();
    X509 *certificate = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (!certificate)
        return QString();
    // A null pointer makes i2d_X509_PUBKEY allocate the buffer itself, which is why OPENSSL_free
    // releases it below. The key it encodes still belongs to the certificate, so the certificate
    // is freed only after the encoding.
    unsigned char *der = nullptr;
    const int length = i2d_X509_PUBKEY(X509_get_X509_PUBKEY(certificate), &der);
    X509_free(certificate);
    if (length <= 0)
        return QString();
    // The hash covers the public key with its algorithm, not the whole certificate, so a
    // certificate renewed with the same key keeps its pin.
    const QByteArray digest = QCryptographicHash::hash(
        QByteArray(reinterpret_cast<const char *>(der), length), QCryptographicHash::Sha256);
    OPENSSL_free(der);
    return QStringLiteral("sha256//") + QString::fromLatin1(digest.toBase64());
}

// A path as SFTP quote commands take it: in double quotes, with '"' and
// '\' escaped.
QString SftpQuoted(const QString &path)
{
    QString text = path;
    // Backslashes go first. The name a"b becomes a\"b; in the other order the backslash just added
    // would be doubled and the quote would end the name early.
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Percent-encodes a path for a URL piece by piece, so that the slashes stay separators: "my
// audio/a#b" becomes "my%20audio/a%23b". A leading slash yields an empty first piece and so
// survives the joining.
QString Encoded(const QString &path)
{
    QStringList parts;
    for (const QString &part : path.split(QLatin1Char('/')))
        parts << QString::fromLatin1(QUrl::toPercentEncoding(part));
    return parts.join(QLatin1Char('/'));
}

// Tells the failures in which the connection itself may be at fault from clear answers of the
// server. Perform tries again on these codes, and Fail reports those it has not named otherwise as
// ConnectionLost, so a code added here changes both.
bool IsConnectionFault(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SSH:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_FTP_ACCEPT_TIMEOUT:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_PORT_FAILED:
    case CURLE_WEIRD_SERVER_REPLY:
        return true;
    default:
        return false;
    }
}

} // namespace

// Gives the form that ssh prints, base64 without its padding: 32 bytes of digest make 44
// characters, the last of them '=', and 43 remain. OnHostKey compares the accepted key with this
// text, so both have to keep the same form.
QString SshFingerprint(const QByteArray &keyBlob)
{
    QByteArray digest = QCryptographicHash::hash(keyBlob, QCryptographicHash::Sha256).toBase64();
    while (digest.endsWith('='))
        digest.chop(1);
    return QStringLiteral("SHA256:") + QString::fromLatin1(digest);
}

// Appends one line to the known hosts file, making its folder when needed. Nothing is reported
// when the file cannot be opened: the server is then not recorded, while the request that led here
// has already succeeded.
void AddKnownHost(const QString &knownHostsFile, const QString &host, int port,
                  const QString &keyType, const QByteArray &keyBlob)
{
    // The file names a server on the usual port plainly and others with their port: "example.org"
    // for 22, "[example.org]:2222" for 2222. Under another spelling the entry would not be found
    // again.
    const QString name = port == 22 ? host : QStringLiteral("[%1]:%2").arg(host).arg(port);
    QDir().mkpath(QFileInfo(knownHostsFile).absolutePath());
    // Leaves the folder to its owner alone (0700), also when it was there before.
    QFile::setPermissions(QFileInfo(knownHostsFile).absolutePath(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile file(knownHostsFile);
    if (!file.open(QIODevice::Append))
        return;
    // A file whose last line has no end gets one first.
    if (file.size() > 0) {
        // The handle opened for appending cannot read, so a second one fetches the last byte.
        // Without the added line end the new entry would run into the last one and spoil both.
        QFile read(knownHostsFile);
        if (read.open(QIODevice::ReadOnly) && read.seek(read.size() - 1) &&
            read.read(1) != QByteArrayLiteral("\n"))
            file.write("\n");
    }
    file.write(QStringLiteral("%1 %2 %3\n")
                   .arg(name, keyType, QString::fromLatin1(keyBlob.toBase64()))
                   .toUtf8());
}

// What one TRemoteFolder keeps between and during its requests. Curl's callbacks get a pointer to
// this object, so it must stay at its address while a request runs, and since nothing here is
// locked it serves one thread at a time.
struct TRemoteFolder::TState {
    TRemoteAccess Access;
    CURL *Curl = nullptr;
    char ErrorText[CURL_ERROR_SIZE] = {};
    bool Connected = false; // a request went through once: later refusals are a lost connection
    bool GaveUp = false;    // the connection was lost for good: later requests are tried once
    QString Home;           // SFTP: the login folder, for a relative remote folder

    // What the last request met.
    QByteArray Headers;
    // Where OnWrite puts the body, owned by the caller and set only while a request runs; null
    // means the body is dropped.
    QByteArray *Sink = nullptr;
    qint64 SinkLimit = 0;
    // Stays set after the request until the next one starts, so that Check and Fetch can tell a
    // body over the limit from a real failure.
    bool SinkOverflow = false;
    QIODevice *Source = nullptr;
    TProgress Progress;
    // Points to the owner's public member instead of holding a copy, so a function assigned or
    // cleared after construction takes effect at once, even between two steps of a retry.
    std::function<bool()> *Cancelled = nullptr;

    // The SFTP server's key, when the check refused it or it was new.
    enum { KeyFine, KeyUnknown, KeyChanged } KeyVerdict = KeyFine;
    QByteArray FoundKey;
    // Set when an unknown key matched the fingerprint the owner accepted. The key is written to
    // the known hosts file only once the request has succeeded.
    bool AddFoundKey = false;

    bool Sftp() const { return Access.Site.Protocol == TPublishProtocol::Sftp; }
    bool Ftp() const
    {
        return Access.Site.Protocol == TPublishProtocol::Ftp ||
               Access.Site.Protocol == TPublishProtocol::Ftps;
    }
    bool Dav() const { return Access.Site.Protocol == TPublishProtocol::WebDav; }

    QString Server() const { return Access.Site.Host; }

    // The remote folder's path joined with a path relative to it.
    QString Joined(const QString &path) const
    {
        // With the remote folder "www/audio" the path "pkg/setup.xml" becomes
        // "www/audio/pkg/setup.xml". An empty path means the remote folder itself, and an empty
        // remote folder leaves the path relative to the login folder.
        QString root = Access.Site.RemoteFolder;
        if (path.isEmpty())
            return root;
        if (root.isEmpty())
            return path;
        if (!root.endsWith(QLatin1Char('/')))
            root += QLatin1Char('/');
        return root + path;
    }

    // Builds the address curl is given. A leading slash in the joined path decides between the
    // server's root and the login folder, and each protocol writes that difference in its own way.
    QString Url(const QString &path, bool folder, bool loginFolder = false) const
    {
        const TPublishSite &site = Access.Site;
        QString host = site.Host;
        // Only an IPv6 address holds a colon here; without brackets its last group could not be
        // told from the port.
        if (host.contains(QLatin1Char(':')))
            host = QLatin1Char('[') + host + QLatin1Char(']');
        const QString joined = loginFolder ? QString() : Joined(path);
        QString url;
        if (Sftp()) {
            url = QStringLiteral("sftp://%1:%2").arg(host).arg(site.EffectivePort());
            url += joined.startsWith(QLatin1Char('/')) ? Encoded(joined)
                                                       : QStringLiteral("/~/") + Encoded(joined);
        } else if (Ftp()) {
            // FTPS uses the ftp scheme as well, since its TLS is asked for after connecting, by
            // CURLOPT_USE_SSL in Configure. The ftps scheme would mean TLS from the first byte.
            url = QStringLiteral("ftp://%1:%2/").arg(host).arg(site.EffectivePort());
            url += joined.startsWith(QLatin1Char('/'))
                       ? QStringLiteral("%2F") + Encoded(joined.mid(1))
                       : Encoded(joined);
        } else {
            url = QStringLiteral("https://%1:%2").arg(host).arg(site.EffectivePort());
            url += joined.startsWith(QLatin1Char('/')) ? Encoded(joined)
                                                       : QLatin1Char('/') + Encoded(joined);
        }
        // Curl takes an SFTP or FTP address ending in a slash as a folder to list or enter, and
        // one without it as a file.
        if (folder && !url.endsWith(QLatin1Char('/')))
            url += QLatin1Char('/');
        return url;
    }

    // The path as the server's commands take it.
    QString CommandPath(const QString &path) const
    {
        QString joined = Joined(path);
        if (!joined.startsWith(QLatin1Char('/')))
            joined = (Home.endsWith(QLatin1Char('/')) ? Home : Home + QLatin1Char('/')) + joined;
        // Curl splits SFTP commands into words, so a name with a blank needs the quotes. An FTP
        // command goes to the server as it stands, where quotes would become part of the name.
        return Sftp() ? SftpQuoted(joined) : joined;
    }

    static size_t OnHeader(char *data, size_t size, size_t count, void *self)
    {
        // Collects raw header lines. For SFTP and FTP they are the server's replies, and
        // ResolveHome reads the answer to "pwd" from them. Returning another number than was given
        // would make curl stop.
        static_cast<TState *>(self)->Headers.append(data, qsizetype(size * count));
        return size * count;
    }
    static size_t OnWrite(char *data, size_t size, size_t count, void *self)
    {
        TState *state = static_cast<TState *>(self);
        // Bytes nobody wants are still reported as taken, or curl would end the request with a
        // write error.
        if (!state->Sink)
            return size * count;
        // A piece that would pass the limit is refused whole: with a limit of 4096 and 4000 bytes
        // held, 200 more add nothing. Returning 0 ends the transfer, and the flag tells why.
        if (state->Sink->size() + qint64(size * count) > state->SinkLimit) {
            state->SinkOverflow = true;
            return 0;
        }
        state->Sink->append(data, qsizetype(size * count));
        return size * count;
    }
    static size_t OnRead(char *data, size_t size, size_t count, void *self)
    {
        TState *state = static_cast<TState *>(self);
        const qint64 read = state->Source->read(data, qint64(size * count));
        return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
    }
    static int OnProgress(void *self, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent)
    {
        // Curl calls this during transfers and also while it waits, so Cancel works on a silent
        // server too. A value other than 0 ends the request with CURLE_ABORTED_BY_CALLBACK, which
        // Perform reports as Cancelled.
        TState *state = static_cast<TState *>(self);
        if (state->Cancelled && *state->Cancelled && (*state->Cancelled)())
            return 1;
        if (state->Progress && !state->Progress(qint64(sent)))
            return 1;
        return 0;
    }
    static int OnHostKey(CURL *, const struct curl_khkey *, const struct curl_khkey *found,
                         enum curl_khmatch match, void *self)
    {
        TState *state = static_cast<TState *>(self);
        // Curl hands over the key either as raw bytes with a length or, when the length is 0, as
        // base64 text. Both end up as the raw blob that the fingerprint is taken from.
        state->FoundKey = found->len > 0 ? QByteArray(found->key, qsizetype(found->len))
                                         : QByteArray::fromBase64(QByteArray(found->key));
        if (match == CURLKHMATCH_OK) {
            state->KeyVerdict = KeyFine;
            return CURLKHSTAT_FINE;
        }
        // A key that contradicts the known one is refused before the accepted fingerprint is
        // looked at. Acceptance counts only for a server that is not known yet and never overrules
        // an entry in the file.
        if (match == CURLKHMATCH_MISMATCH) {
            state->KeyVerdict = KeyChanged;
            return CURLKHSTAT_REJECT;
        }
        if (!state->Access.AcceptedHostKey.isEmpty() &&
            state->Access.AcceptedHostKey == SshFingerprint(state->FoundKey)) {
            state->KeyVerdict = KeyFine;
            state->AddFoundKey = true;
            return CURLKHSTAT_FINE;
        }
        state->KeyVerdict = KeyUnknown;
        return CURLKHSTAT_REJECT;
    }

    // Replacing the handle also closes the connections it kept, so the next request connects and
    // logs in anew.
    void Reset()
    {
        if (Curl)
            curl_easy_cleanup(Curl);
        Curl = curl_easy_init();
        if (!Curl)
            throw ERemoteError(ERemoteError::Other,
                               QCoreApplication::translate(
                                   "RemoteFolder", "The transfer library could not start."));
    }

    // One operation as Configure turns it into curl options. The defaults make a plain read of
    // Path with the site's user and password.
    struct TRequest {
        QString Path;
        bool Folder = false;
        bool NoBody = false;
        bool ListOnly = false;
        bool Credentials = true;
        QStringList Quote;
        QByteArray Method;
        QList<QByteArray> Headers;
        // Must be able to seek, since each try reads it from the start. It belongs to the caller
        // and has to live until Perform returns.
        QIODevice *Upload = nullptr;
        qint64 UploadSize = 0;
        QByteArray *Download = nullptr;
        // The most bytes Download may take. It has to be set along with Download, because with 0
        // the first byte is already too much.
        qint64 Limit = 0;
        TProgress Progress;
        bool CertificateInfo = false;
        // On the folder the user logs into (FTP's commands take paths
        // relative to the folder they run in).
        bool LoginFolder = false;
    };

    struct TResult {
        CURLcode Code = CURLE_OK;
        // The server's last status. Curl is not told to fail on HTTP errors, so a WebDAV request
        // refused with 403 still has CURLE_OK in Code; callers must look at both.
        long Response = 0;
        QString Error;
        // An upload the server did not store although it still answers:
        // its disk or the owner's space is full (SFTP says no more).
        bool NotStored = false;
    };

    void Configure(const TRequest &request)
    {
        // Clears the options of the last request, so that no method or upload carries over into
        // this one, yet keeps the open connection for reuse.
        curl_easy_reset(Curl);
        const TPublishSite &site = Access.Site;
        const QByteArray url = Url(request.Path, request.Folder, request.LoginFolder).toUtf8();
        curl_easy_setopt(Curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(Curl, CURLOPT_ERRORBUFFER, ErrorText);
        // Keeps curl from using signals for its timeouts, which would disturb a program with
        // several threads.
        curl_easy_setopt(Curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(Curl, CURLOPT_CONNECTTIMEOUT, 30L);
        // A server that stops answering mid-way is given a minute.
        curl_easy_setopt(Curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(Curl, CURLOPT_LOW_SPEED_TIME, 60L);
        curl_easy_setopt(Curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, 60L);
        curl_easy_setopt(Curl, CURLOPT_HEADERFUNCTION, &TState::OnHeader);
        curl_easy_setopt(Curl, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(Curl, CURLOPT_WRITEFUNCTION, &TState::OnWrite);
        curl_easy_setopt(Curl, CURLOPT_WRITEDATA, this);
        // Progress calls are off by default; without this line OnProgress would not run, and a
        // transfer could not be cancelled midway.
        curl_easy_setopt(Curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(Curl, CURLOPT_XFERINFOFUNCTION, &TState::OnProgress);
        curl_easy_setopt(Curl, CURLOPT_XFERINFODATA, this);
        if (request.Credentials) {
            const QByteArray user = site.User.toUtf8();
            curl_easy_setopt(Curl, CURLOPT_USERNAME, user.constData());
            const QByteArray password = Access.Password.toUtf8();
            curl_easy_setopt(Curl, CURLOPT_PASSWORD, password.constData());
        } else {
            // Used when looking at a certificate that is not trusted yet: the owner's name and
            // password stay out of that request.
            curl_easy_setopt(Curl, CURLOPT_USERNAME, "anonymous");
            curl_easy_setopt(Curl, CURLOPT_PASSWORD, "");
        }
        if (Sftp()) {
            const QByteArray knownHosts = KnownHostsFile().toUtf8();
            curl_easy_setopt(Curl, CURLOPT_SSH_KNOWNHOSTS, knownHosts.constData());
            curl_easy_setopt(Curl, CURLOPT_SSH_KEYFUNCTION, &TState::OnHostKey);
            curl_easy_setopt(Curl, CURLOPT_SSH_KEYDATA, this);
            curl_easy_setopt(Curl, CURLOPT_SSH_AUTH_TYPES,
                             long(CURLSSH_AUTH_PUBLICKEY | CURLSSH_AUTH_AGENT |
                                  CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
            // The user's own key, as ssh finds it.
            for (const char *name : {"id_ed25519", "id_ecdsa", "id_rsa"}) {
                // The first key file found is taken and the rest are not tried: with id_ecdsa and
                // id_rsa present, the ECDSA key is offered. The password remains as another way
                // in.
                const QString key =
                    QDir::homePath() + QStringLiteral("/.ssh/") + QString::fromLatin1(name);
                if (QFileInfo::exists(key)) {
                    const QByteArray privateKey = key.toUtf8();
                    curl_easy_setopt(Curl, CURLOPT_SSH_PRIVATE_KEYFILE, privateKey.constData());
                    if (QFileInfo::exists(key + QStringLiteral(".pub"))) {
                        const QByteArray publicKey = (key + QStringLiteral(".pub")).toUtf8();
                        curl_easy_setopt(Curl, CURLOPT_SSH_PUBLIC_KEYFILE, publicKey.constData());
                    }
                    break;
                }
            }
            // Octal modes: the owner may write and everyone may read, which lets a web server
            // running as another user deliver the files and enter the folders.
            curl_easy_setopt(Curl, CURLOPT_NEW_FILE_PERMS, 0644L);
            curl_easy_setopt(Curl, CURLOPT_NEW_DIRECTORY_PERMS, 0755L);
        }
        if (Ftp()) {
            // Changes to the target folder in one step instead of one step for each part of the
            // path.
            curl_easy_setopt(Curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
            // Asks for TLS on both the control and the data connection. A server that does not
            // offer it fails the request, so the password does not go out unprotected.
            if (site.Protocol == TPublishProtocol::Ftps)
                curl_easy_setopt(Curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        }
        if (site.Protocol == TPublishProtocol::Ftps || Dav()) {
            // The look at a certificate comes first, so it works without the pin even when one was
            // accepted before; otherwise a changed certificate could not be shown to the owner.
            if (request.CertificateInfo) {
                curl_easy_setopt(Curl, CURLOPT_SSL_VERIFYPEER, 0L);
                curl_easy_setopt(Curl, CURLOPT_SSL_VERIFYHOST, 0L);
                curl_easy_setopt(Curl, CURLOPT_CERTINFO, 1L);
            } else if (!site.AcceptedCertificate.isEmpty()) {
                // A certificate no authority vouches for, accepted by the
                // owner: its key must be the one accepted.
                curl_easy_setopt(Curl, CURLOPT_SSL_VERIFYPEER, 0L);
                curl_easy_setopt(Curl, CURLOPT_SSL_VERIFYHOST, 0L);
                // The pin takes the place of the checks on authority and name. Another key ends
                // the request with CURLE_SSL_PINNEDPUBKEYNOTMATCH, which ThrowForIdentity reports.
                const QByteArray pin = site.AcceptedCertificate.toLatin1();
                curl_easy_setopt(Curl, CURLOPT_PINNEDPUBLICKEY, pin.constData());
            }
        }
        if (Dav())
            curl_easy_setopt(Curl, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC | CURLAUTH_DIGEST));
        if (request.NoBody)
            curl_easy_setopt(Curl, CURLOPT_NOBODY, 1L);
        if (request.ListOnly)
            curl_easy_setopt(Curl, CURLOPT_DIRLISTONLY, 1L);
        // Replaces only the word curl sends as the method, which is how PROPFIND, MKCOL, MOVE and
        // DELETE are made.
        if (!request.Method.isEmpty())
            curl_easy_setopt(Curl, CURLOPT_CUSTOMREQUEST, request.Method.constData());
        if (request.Upload) {
            curl_easy_setopt(Curl, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(Curl, CURLOPT_READFUNCTION, &TState::OnRead);
            curl_easy_setopt(Curl, CURLOPT_READDATA, this);
            curl_easy_setopt(Curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(request.UploadSize));
        }
    }

    // One try without judging the result. It sets the options and the callbacks' state, runs the
    // request, and takes back the pointers that belong to the caller.
    TResult PerformOnce(const TRequest &request)
    {
        if (!Curl)
            Reset();
        Configure(request);
        // Curl copies the strings it is given; the lists below it keeps
        // pointers to, so they live until the request ends.
        std::vector<QByteArray> quoteTexts;
        curl_slist *quote = nullptr;
        for (const QString &command : request.Quote) {
            quoteTexts.push_back(command.toUtf8());
            quote = curl_slist_append(quote, quoteTexts.back().constData());
        }
        if (quote)
            curl_easy_setopt(Curl, CURLOPT_QUOTE, quote);
        curl_slist *headers = nullptr;
        for (const QByteArray &header : request.Headers)
            headers = curl_slist_append(headers, header.constData());
        if (headers)
            curl_easy_setopt(Curl, CURLOPT_HTTPHEADER, headers);

        Headers.clear();
        Sink = request.Download;
        SinkLimit = request.Limit;
        SinkOverflow = false;
        Source = request.Upload;
        // A try that broke off has already read part of the source; without going back to the
        // start the next one would send only the rest.
        if (Source)
            Source->seek(0);
        Progress = request.Progress;
        // On a reused connection OnHostKey is not called again, so an earlier refusal left
        // standing here would be thrown for a request that had no trouble with the key.
        KeyVerdict = KeyFine;
        AddFoundKey = false;
        // Curl does not fill the text for each failure. Emptying it keeps an old message away and
        // lets the general text for the code step in.
        ErrorText[0] = 0;

        TResult result;
        result.Code = curl_easy_perform(Curl);
        curl_easy_getinfo(Curl, CURLINFO_RESPONSE_CODE, &result.Response);
        result.Error = QString::fromUtf8(ErrorText).trimmed();
        if (result.Error.isEmpty())
            result.Error = QString::fromUtf8(curl_easy_strerror(result.Code));
        // The password does not stay in curl's copy after the request.
        curl_easy_setopt(Curl, CURLOPT_PASSWORD, "");
        // The handle outlives the two lists and holds pointers to them, so they are taken out of
        // it before they are freed.
        curl_easy_setopt(Curl, CURLOPT_QUOTE, nullptr);
        curl_easy_setopt(Curl, CURLOPT_HTTPHEADER, nullptr);
        curl_slist_free_all(quote);
        curl_slist_free_all(headers);
        Sink = nullptr;
        Source = nullptr;
        // The function may refer to variables of the caller that are gone once this returns.
        Progress = {};
        if (result.Code == CURLE_OK && AddFoundKey)
            AddKnownHost(KnownHostsFile(), Access.Site.Host, Access.Site.EffectivePort(),
                         KeyTypeOfBlob(FoundKey), FoundKey);
        return result;
    }

    bool IsCancelled() const { return Cancelled && *Cancelled && (*Cancelled)(); }

    // Runs the request; a connection that broke off is made again and the
    // request tried again, twice, after a second and after two. An upload
    // that fails while the server still answers is not tried again.
    TResult Perform(const TRequest &request)
    {
        // Gives back success or a final failure for the caller to word; a wrong identity and
        // Cancel are thrown from here. CURLE_OK says only that the exchange worked, so WebDAV
        // callers still check the status.
        TResult result;
        for (int attempt = 0;; ++attempt) {
            result = PerformOnce(request);
            if (result.Code == CURLE_OK) {
                Connected = true;
                GaveUp = false;
                return result;
            }
            // Comes before the retry, so that a server with a doubtful key or certificate is not
            // sent the same request again.
            ThrowForIdentity(result);
            if (result.Code == CURLE_ABORTED_BY_CALLBACK)
                throw ERemoteError(
                    ERemoteError::Cancelled,
                    QCoreApplication::translate("RemoteFolder", "The publish was cancelled."));
            // FTP's answers to a store that found no room.
            if (Ftp() && request.Upload &&
                (result.Response == 451 || result.Response == 452 || result.Response == 552)) {
                result.NotStored = true;
                return result;
            }
            // A refused connection before anything has worked points to a wrong port or host, and
            // trying again would only delay that message. After a first success the same code
            // means that the server was lost.
            const bool lost = IsConnectionFault(result.Code) &&
                              (Connected || result.Code != CURLE_COULDNT_CONNECT);
            // Attempts count from 0, so 2 is the third try. Once GaveUp is set, later requests,
            // such as those that clean up, fail after one try instead of waiting three seconds
            // each, until one succeeds.
            if (lost && (attempt == 2 || GaveUp))
                GaveUp = true;
            if (!lost || GaveUp)
                return result;
            Reset();
            if (request.Upload) {
                // A small request on the login folder shows whether the server still answers after
                // a failed upload. If it does, the upload's own error is kept and marked as not
                // stored, which Fail reports as Full.
                TRequest look;
                look.NoBody = true;
                look.Folder = true;
                look.LoginFolder = true;
                if (PerformOnce(look).Code == CURLE_OK) {
                    result.NotStored = true;
                    return result;
                }
                Reset();
            }
            for (int waited = 0; waited < (attempt + 1) * 10; ++waited) {
                // The wait is cut into steps of 100 ms, ten for the first and twenty for the
                // second, so that Cancel is noticed quickly although no transfer is running.
                if (IsCancelled())
                    throw ERemoteError(
                        ERemoteError::Cancelled,
                        QCoreApplication::translate("RemoteFolder", "The publish was cancelled."));
                QThread::msleep(100);
            }
        }
    }

    // A server whose identity is not the one known stops everything.
    void ThrowForIdentity(const TResult &result)
    {
        // Returns normally when the failure has nothing to do with the server's identity; Perform
        // then goes on sorting it.
        if (Sftp() && KeyVerdict == KeyChanged)
            throw ERemoteError(
                ERemoteError::HostKeyChanged,
                QCoreApplication::translate(
                    "RemoteFolder",
                    "WARNING: the server %1 shows another key than the one this computer knows "
                    "for it (now %2). Someone may be listening in between, or your host changed "
                    "the server. Nothing was sent. Ask your host which key is right; once they "
                    "confirm the new one, remove the old one from %3 (ssh-keygen -R %1).")
                    .arg(Server(), SshFingerprint(FoundKey), KnownHostsFile()),
                SshFingerprint(FoundKey));
        if (Sftp() && KeyVerdict == KeyUnknown) {
            ERemoteError error(
                ERemoteError::HostKeyUnknown,
                QCoreApplication::translate(
                    "RemoteFolder",
                    "This computer does not know the server %1 yet. Its %2 key has the "
                    "fingerprint %3. Accept it only if your host confirms that fingerprint.")
                    .arg(Server(), KeyTypeOfBlob(FoundKey), SshFingerprint(FoundKey)),
                SshFingerprint(FoundKey));
            // The fingerprint travels in the error as well as in the message, and the key's type
            // in Detail, so a caller can show both without taking the text apart.
            error.Detail = KeyTypeOfBlob(FoundKey);
            throw error;
        }
        const bool tls = Access.Site.Protocol == TPublishProtocol::Ftps || Dav();
        if (tls && (result.Code == CURLE_PEER_FAILED_VERIFICATION ||
                    result.Code == CURLE_SSL_PINNEDPUBKEYNOTMATCH ||
                    result.Code == CURLE_SSL_CACERT_BADFILE)) {
            // The probe replaces the curl handle. The result is a copy of its own and stays valid,
            // but the handle can no longer be asked about the failed request.
            const auto [pin, detail] = ProbeCertificate();
            ERemoteError error(
                ERemoteError::CertificateUntrusted,
                result.Code == CURLE_SSL_PINNEDPUBKEYNOTMATCH
                    ? QCoreApplication::translate(
                          "RemoteFolder",
                          "WARNING: the server %1 shows another certificate than the one you "
                          "accepted (its key's fingerprint is now %2). Nothing was sent. Ask "
                          "your host whether they changed it.")
                          .arg(Server(), pin)
                    : QCoreApplication::translate(
                          "RemoteFolder",
                          "The server %1 shows a certificate that no authority vouches for (a "
                          "self-signed one?). Its key's fingerprint is %2. Accept it only if "
                          "your host confirms that fingerprint.")
                          .arg(Server(), pin),
                pin);
            error.Detail = detail;
            throw error;
        }
    }

    // The server's certificate, looked at without logging in: its key's
    // pin and who it names.
    std::pair<QString, QString> ProbeCertificate()
    {
        TRequest probe;
        probe.NoBody = true;
        probe.Folder = true;
        probe.Credentials = false;
        probe.CertificateInfo = true;
        // A new handle forces a new TLS handshake, in which the certificate is shown.
        Reset();
        // The outcome is left aside, because a server may well refuse the anonymous user after the
        // handshake has shown the certificate. Perform would be wrong here: its identity check
        // leads back to this method.
        PerformOnce(probe);
        QString pin;
        QString detail;
        curl_certinfo *info = nullptr;
        if (curl_easy_getinfo(Curl, CURLINFO_CERTINFO, &info) == CURLE_OK && info &&
            info->num_of_certs > 0) {
            // Entry 0 is the server's own certificate; those of its issuers follow. Each item
            // reads "name:value", and cutting the five characters of "Cert:" leaves the PEM text.
            for (curl_slist *item = info->certinfo[0]; item; item = item->next) {
                const QByteArray line(item->data);
                if (line.startsWith("Cert:"))
                    pin = PublicKeyPin(line.mid(5));
                else if (line.startsWith("Subject:") || line.startsWith("Issuer:"))
                    detail += QString::fromUtf8(line) + QLatin1Char('\n');
            }
        }
        // Drops the connection that was made without checking the certificate, so that no later
        // request travels over it. The list read above belongs to the old handle and is gone after
        // this.
        Reset();
        return {pin, detail.trimmed()};
    }

    // The failure of a request in the owner's words.
    [[noreturn]] void Fail(const TResult &result, const QString &what)
    {
        // The order matters: several codes fit more than one message, and the first that matches
        // wins. An upload that was not stored comes first, as its code often looks like a broken
        // connection.
        const TPublishSite &site = Access.Site;
        const long code = result.Response;
        if (result.NotStored)
            throw ERemoteError(ERemoteError::Full,
                               QCoreApplication::translate(
                                   "RemoteFolder",
                                   "The server %1 did not store the file while %2: its disk or "
                                   "your web space may be full (%3).")
                                   .arg(site.Host, what, result.Error));
        switch (result.Code) {
        case CURLE_COULDNT_RESOLVE_HOST:
            throw ERemoteError(
                ERemoteError::UnknownHost,
                QCoreApplication::translate("RemoteFolder",
                                            "The server name \"%1\" is not known: check how it is "
                                            "written (and that this computer is online).")
                    .arg(site.Host));
        case CURLE_COULDNT_CONNECT:
            // Once a request has worked, the address and port were right, so the same code falls
            // through to the message about a lost connection.
            if (!Connected)
                throw ERemoteError(ERemoteError::Refused,
                                   QCoreApplication::translate(
                                       "RemoteFolder",
                                       "The server %1 does not answer on port %2: check the port, "
                                       "and that the server offers %3 there.")
                                       .arg(site.Host)
                                       .arg(site.EffectivePort())
                                       .arg(ProtocolName(site.Protocol)));
            break;

        case CURLE_OPERATION_TIMEDOUT:
            // A timeout also counts as a connection fault, so Perform has tried again before this
            // is thrown; it keeps a kind of its own here.
            throw ERemoteError(ERemoteError::TimedOut,
                               QCoreApplication::translate(
                                   "RemoteFolder", "The server %1 stopped answering while %2.")
                                   .arg(site.Host, what));

        default:
            break;
        }
        // The server refused the user: FTP's and SFTP's refusal, WebDAV's 401.
        if (result.Code == CURLE_LOGIN_DENIED || (Dav() && code == 401))
            throw ERemoteError(ERemoteError::Login,
                               QCoreApplication::translate(
                                   "RemoteFolder",
                                   "The server %1 did not take the user name \"%2\" with this "
                                   "password: check both.")
                                   .arg(site.Host, site.User));
        // No room: FTP's 552, WebDAV's 507.
        if (result.Code == CURLE_REMOTE_DISK_FULL || (Dav() && code == 507))
            throw ERemoteError(ERemoteError::Full,
                               QCoreApplication::translate(
                                   "RemoteFolder",
                                   "The server %1 has no room left for the files (its disk or "
                                   "your web space is full) while %2.")
                                   .arg(site.Host, what));
        if (IsConnectionFault(result.Code))
            throw ERemoteError(ERemoteError::ConnectionLost,
                               QCoreApplication::translate(
                                   "RemoteFolder",
                                   "The connection to %1 broke off while %2, and could not be "
                                   "made again (%3).")
                                   .arg(site.Host, what, result.Error));
        // What is left counts as the server's refusal, WebDAV statuses such as 403 among them.
        // Callers rely on this kind: the publisher, for one, takes it as a sign that a file set
        // aside earlier is in the way.
        throw ERemoteError(
            ERemoteError::NotWritable,
            QCoreApplication::translate("RemoteFolder", "The server %1 refused %2 (%3).")
                .arg(site.Host, what, DavStatusOr(result)));
    }

    QString DavStatusOr(const TResult &result) const
    {
        // After an HTTP refusal curl itself saw no error, and its text would read "No error"; the
        // status says more.
        if (Dav() && result.Response >= 400)
            return QStringLiteral("HTTP %1").arg(result.Response);
        return result.Error;
    }

    // Runs quote commands alone, on the remote folder.
    TResult Commands(const QStringList &commands)
    {
        ResolveHome();
        TRequest request;
        // Without a body curl runs the commands and does not list the folder afterwards. A command
        // the server refuses shows as CURLE_QUOTE_ERROR, which MakeFolder and RemoveEntry look
        // for.
        request.NoBody = true;
        request.Folder = true;
        request.LoginFolder = Ftp();
        request.Quote = commands;
        return Perform(request);
    }

    // A WebDAV request of its own method; what the server answers with is
    // read and dropped.
    TResult DavMethod(const QString &path, const QByteArray &method, bool folder,
                      const QList<QByteArray> &headers = {})
    {
        TRequest request;
        request.Path = path;
        request.Folder = folder;
        request.Method = method;
        request.Headers = headers;
        QByteArray ignored;
        request.Download = &ignored;
        // Up to 1 MiB of the answer is accepted. The array is local, which is enough because
        // Perform returns only when the request is over.
        request.Limit = 1 << 20;
        return Perform(request);
    }

    // One command on the path, by its SFTP or FTP name.
    TResult Command(const char *sftp, const char *ftp, const QString &path)
    {
        return Commands(
            {QLatin1String(Sftp() ? sftp : ftp) + QLatin1Char(' ') + CommandPath(path)});
    }

    ERemoteError NotWritableError() const
    {
        return ERemoteError(ERemoteError::NotWritable,
                            QCoreApplication::translate(
                                "RemoteFolder",
                                "The folder \"%1\" on %2 cannot be written by \"%3\": choose a "
                                "folder of your web space that you may write to, or ask your "
                                "host to let you.")
                                .arg(Joined(QString()), Server(), Access.Site.User));
    }

    // The folder the user logs into, for commands on a relative remote
    // folder: SFTP's "pwd", FTP's entry path (curl asks PWD at login). FTP
    // commands run in whatever folder the connection was last in, so their
    // paths are made absolute too.
    void ResolveHome()
    {
        // WebDAV has no login folder and an absolute remote folder needs none, so neither costs a
        // request; for the others the answer is asked for once and kept.
        if (!Home.isEmpty() || Dav() || Access.Site.RemoteFolder.startsWith(QLatin1Char('/')))
            return;
        TRequest request;
        request.NoBody = true;
        request.Folder = true;
        request.LoginFolder = true;
        if (Sftp())
            request.Quote = {QStringLiteral("pwd")};
        const TResult result = Perform(request);
        if (result.Code != CURLE_OK)
            Fail(result, QCoreApplication::translate("RemoteFolder", "logging in"));
        if (Sftp()) {
            // "257 "/home/user" is current directory."
            const QByteArray line = Headers;
            // The name lies between the first and the last quote of the reply, so a quote within
            // the name does not cut it short.
            const qsizetype open = line.indexOf('"');
            const qsizetype close = line.lastIndexOf('"');
            if (open >= 0 && close > open)
                Home = QString::fromUtf8(line.mid(open + 1, close - open - 1));
        } else {
            // The text belongs to the curl handle and would vanish with it, so it is copied into
            // Home.
            const char *entry = nullptr;
            if (curl_easy_getinfo(Curl, CURLINFO_FTP_ENTRY_PATH, &entry) == CURLE_OK && entry)
                Home = QString::fromUtf8(entry);
        }
        // A server that names no folder is taken to start at the root. The value must not stay
        // empty, or the question would be asked again each time.
        if (Home.isEmpty())
            Home = QStringLiteral("/");
    }
};

TRemoteFolder::TRemoteFolder(const TRemoteAccess &access) : S(std::make_unique<TState>())
{
    // Only prepares the state; the connection is made by the first request. The set-up has to come
    // before the first handle exists.
    InitCurl();
    S->Access = access;
    S->Cancelled = &Cancelled;
}

TRemoteFolder::~TRemoteFolder()
{
    if (S->Curl)
        curl_easy_cleanup(S->Curl);
    S->Access.Password.fill(QLatin1Char('\0'));
}

QString TRemoteFolder::Describe(const QString &path) const
{
    return S->Joined(path);
}

// Opens the remote folder to prove address, login and folder in one go, and, when asked, that the
// user may write there. It returns nothing; a problem is thrown.
void TRemoteFolder::Check(bool writable)
{
    TState::TRequest request;
    request.Folder = true;
    QByteArray listing;
    if (S->Dav()) {
        request.Method = "PROPFIND";
        // Depth 0 asks about the folder itself and leaves out its contents, so the answer stays
        // small however full the folder is.
        request.Headers = {"Depth: 0"};
        request.Download = &listing;
        request.Limit = 1 << 20;
    } else {
        request.ListOnly = true;
        request.Download = &listing;
        request.Limit = 16 << 20;
    }
    const TState::TResult result = S->Perform(request);
    // Each protocol reports a missing folder differently: SFTP as a file not found, FTP by
    // refusing to change into it, WebDAV by a status while curl itself sees success.
    const bool missing =
        result.Code == CURLE_REMOTE_FILE_NOT_FOUND ||
        (S->Ftp() && result.Code == CURLE_REMOTE_ACCESS_DENIED) ||
        (S->Dav() && result.Code == CURLE_OK && (result.Response == 404 || result.Response == 409));
    if (missing)
        throw ERemoteError(ERemoteError::MissingFolder,
                           QCoreApplication::translate(
                               "RemoteFolder",
                               "The folder \"%1\" is not on the server %2: check the folder's "
                               "name (it must be there already; the player's folder is made "
                               "in it).")
                               .arg(Describe(QString()), S->Server()));
    // A listing too long for the limit is no failure here: the folder opened, which is what was
    // asked.
    if (result.Code != CURLE_OK && !S->SinkOverflow)
        S->Fail(result, QCoreApplication::translate("RemoteFolder", "opening the folder"));
    if (S->Dav() && result.Response >= 400)
        S->Fail(result, QCoreApplication::translate("RemoteFolder", "opening the folder"));
    if (!writable)
        return;
    // Making a folder and removing it again is the test for writing; the process number in the
    // name keeps two programs checking at once apart.
    const QString probe = QStringLiteral(".VantorWebAudio-check-%1")
                              .arg(QString::number(QCoreApplication::applicationPid()));
    bool made = false;
    try {
        made = MakeFolder(probe);
    } catch (const ERemoteError &error) {
        // A plain refusal becomes the fuller message below; a lost connection or Cancel goes on to
        // the caller unchanged.
        if (error.Kind() != ERemoteError::NotWritable)
            throw;
    }
    if (!made)
        throw S->NotWritableError();
    RemoveFolder(probe);
}

// Asks for a file's size without loading it. A missing file gives -1 and no error, which the
// publisher uses as its test for existence.
qint64 TRemoteFolder::SizeOf(const QString &path)
{
    TState::TRequest request;
    request.Path = path;
    request.NoBody = true;
    const TState::TResult result = S->Perform(request);
    if (result.Code == CURLE_REMOTE_FILE_NOT_FOUND ||
        (S->Ftp() && (result.Code == CURLE_FTP_COULDNT_RETR_FILE ||
                      result.Code == CURLE_REMOTE_ACCESS_DENIED)) ||
        (S->Dav() && result.Code == CURLE_OK && result.Response == 404))
        return -1;
    if (result.Code != CURLE_OK || (S->Dav() && result.Response >= 400))
        S->Fail(result,
                QCoreApplication::translate("RemoteFolder", "looking at %1").arg(Describe(path)));
    curl_off_t size = -1;
    curl_easy_getinfo(S->Curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    return qint64(size);
}

// Reads a small file whole. False means that it is not there, which callers treat as normal; other
// troubles are thrown.
bool TRemoteFolder::Fetch(const QString &path, QByteArray &bytes, qint64 limit)
{
    bytes.clear();
    TState::TRequest request;
    request.Path = path;
    request.Download = &bytes;
    request.Limit = limit;
    const TState::TResult result = S->Perform(request);
    if (result.Code == CURLE_REMOTE_FILE_NOT_FOUND ||
        (S->Ftp() && (result.Code == CURLE_FTP_COULDNT_RETR_FILE ||
                      result.Code == CURLE_REMOTE_ACCESS_DENIED)) ||
        (S->Dav() && result.Code == CURLE_OK && result.Response == 404)) {
        // A WebDAV server may send an error page along with its 404, and it has landed in the
        // caller's array by now.
        bytes.clear();
        return false;
    }
    // Looked at before the general failure, because curl reports the stopped transfer as a write
    // error, which Fail would call a refusal by the server.
    if (S->SinkOverflow)
        throw ERemoteError(ERemoteError::Other,
                           QCoreApplication::translate(
                               "RemoteFolder",
                               "The file \"%1\" on %2 is larger than %3 bytes: it is not one "
                               "this program wrote.")
                               .arg(Describe(path), S->Server())
                               .arg(limit));
    if (result.Code != CURLE_OK || (S->Dav() && result.Response >= 400))
        S->Fail(result,
                QCoreApplication::translate("RemoteFolder", "reading %1").arg(Describe(path)));
    return true;
}

void TRemoteFolder::Put(const QString &path, const QByteArray &bytes, const TProgress &progress)
{
    // QBuffer wants an array that is not const. The copy shares its bytes with the original, and
    // both locals last until the upload is over.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    PutFrom(path, buffer, progress);
}

void TRemoteFolder::PutFile(const QString &path, const QString &localFile,
                            const TProgress &progress)
{
    QFile file(localFile);
    // A local file that cannot be opened is an EFOpenError, which keeps it apart from the server's
    // failures; nothing has been sent by then.
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QCoreApplication::translate("RemoteFolder", "Cannot open \"%1\": %2")
                              .arg(localFile, file.errorString()));
    PutFrom(path, file, progress);
}

void TRemoteFolder::PutFrom(const QString &path, QIODevice &source, const TProgress &progress)
{
    TState::TRequest request;
    request.Path = path;
    request.Upload = &source;
    request.UploadSize = source.size();
    request.Progress = progress;
    const TState::TResult result = S->Perform(request);
    // For an upload a redirect counts as failure too: 201 and 204 pass, but after a 301 nothing
    // was stored, since curl is not told to follow it.
    if (result.Code != CURLE_OK || (S->Dav() && result.Response >= 300))
        S->Fail(result,
                QCoreApplication::translate("RemoteFolder", "writing %1").arg(Describe(path)));
}

// Tells the publisher whether one rename replaces a file. With SFTP it does not, and the publisher
// moves the earlier file aside first.
bool TRemoteFolder::ReplacesOnRename() const
{
    return !S->Sftp();
}

void TRemoteFolder::Rename(const QString &from, const QString &to)
{
    TState::TResult result;
    if (S->Dav()) {
        // WebDAV wants the new name as a full, encoded address, and "Overwrite: T" lets it replace
        // a file that is there.
        result = S->DavMethod(from, "MOVE", false,
                              {"Destination: " + S->Url(to, false).toUtf8(), "Overwrite: T"});
        if (result.Code == CURLE_OK && result.Response >= 200 && result.Response < 300)
            return;
    } else {
        // Both paths are filled in by one arg call, so a "%2" within a file name is not mistaken
        // for a placeholder. FTP needs two commands in this order on one connection: the first
        // names the file, the second gives its new name.
        result = S->Sftp() ? S->Commands({QStringLiteral("rename %1 %2")
                                              .arg(S->CommandPath(from), S->CommandPath(to))})
                           : S->Commands({QStringLiteral("RNFR ") + S->CommandPath(from),
                                          QStringLiteral("RNTO ") + S->CommandPath(to)});
        if (result.Code == CURLE_OK)
            return;
    }
    S->Fail(result, QCoreApplication::translate("RemoteFolder", "renaming %1 to %2")
                        .arg(Describe(from), Describe(to)));
}

namespace
{

// A WebDAV removal that is done: the server removed it, or it was not there.
bool Removed(CURLcode code, long response)
{
    return code == CURLE_OK && ((response >= 200 && response < 300) || response == 404);
}

} // namespace

void TRemoteFolder::Remove(const QString &path)
{
    RemoveEntry(path, false);
}

void TRemoteFolder::RemoveFolder(const QString &path)
{
    RemoveEntry(path, true);
}

void TRemoteFolder::RemoveEntry(const QString &path, bool folder)
{
    TState::TResult result;
    if (S->Dav()) {
        // DELETE on a WebDAV folder takes its contents along, whereas the SFTP and FTP commands
        // below refuse a folder that is not empty. Callers should therefore empty it first.
        result = S->DavMethod(path, "DELETE", folder);
        if (Removed(result.Code, result.Response))
            return;
    } else {
        // SFTP and FTP give the same error for a missing file and a forbidden removal, so SizeOf
        // is asked afterwards: -1 means that the file is gone, which is what was wanted. A folder
        // gets no such second look.
        result = folder ? S->Command("rmdir", "RMD", path) : S->Command("rm", "DELE", path);
        // A file that is not there is removed.
        if (result.Code == CURLE_OK ||
            (!folder && result.Code == CURLE_QUOTE_ERROR && SizeOf(path) < 0))
            return;
    }
    S->Fail(result,
            folder
                ? QCoreApplication::translate("RemoteFolder", "removing the folder %1")
                      .arg(Describe(path))
                : QCoreApplication::translate("RemoteFolder", "removing %1").arg(Describe(path)));
}

// True only if this call made the folder, false if it was there already. The publisher's lock
// rests on this: of two callers at the same moment, the server lets one succeed.
bool TRemoteFolder::MakeFolder(const QString &path)
{
    TState::TResult result;
    if (S->Dav()) {
        result = S->DavMethod(path, "MKCOL", true);
        if (result.Code == CURLE_OK && result.Response == 201)
            return true;
        // By the WebDAV standard 405 answers MKCOL where something already exists, and 409 where
        // the parent folder is missing.
        if (result.Code == CURLE_OK && result.Response == 405)
            return false;
        if (result.Code == CURLE_OK && result.Response == 409)
            throw ERemoteError(ERemoteError::MissingFolder,
                               QCoreApplication::translate(
                                   "RemoteFolder", "The folder \"%1\" is not on the server %2.")
                                   .arg(Describe(QString()), S->Server()));
    } else {
        result = S->Command("mkdir", "MKD", path);
        if (result.Code == CURLE_OK)
            return true;
        if (result.Code == CURLE_QUOTE_ERROR) {
            // Already there, or not allowed: a look at it tells which.
            TState::TRequest look;
            look.Path = path;
            look.Folder = true;
            look.ListOnly = true;
            QByteArray listing;
            look.Download = &listing;
            look.Limit = 16 << 20;
            // Only whether the folder opens matters; the names read are not used.
            if (S->Perform(look).Code == CURLE_OK)
                return false;
            throw S->NotWritableError();
        }
    }
    // Reached by lost connections and by WebDAV statuses not handled above, such as 403. Fail does
    // not return, so no value is needed after it.
    S->Fail(
        result,
        QCoreApplication::translate("RemoteFolder", "making the folder %1").arg(Describe(path)));
}
