#pragma once

// One conversation with a site, as the wizard and the command line both
// hold it: the password from the keyring (or asked for), the server's
// identity checked, and the owner asked when the server is new to this
// computer, shows a certificate no authority vouches for, or does not take
// the password. Work that a question interrupted (always before anything
// was sent) is started again once it is answered.

#include "publish/PublishSite.h"
#include "publish/RemoteFolder.h"

#include <functional>

class TPublishSession
{
  public:
    explicit TPublishSession(const TPublishSite &site);

    // The site, with a certificate the owner accepted on the way.
    TPublishSite Site;
    // The password to try first (from the keyring, VWA_PASSWORD, a field).
    QString Password;
    // A host key the owner accepts ("SHA256:...").
    QString AcceptedHostKey;

    // Asked when the server is new to this computer (HostKeyUnknown) or
    // shows a certificate no authority vouches for (CertificateUntrusted):
    // true accepts what the error's fingerprint names.
    std::function<bool(const ERemoteError &)> AcceptIdentity;
    // Asked for a password: before the first try when there is none and
    // the protocol needs one, and after the server refused one (`refused`).
    // False: none is given, and the failure stands.
    std::function<bool(QString &password, bool refused)> AskPassword;
    // Asked during the work; true cancels.
    std::function<bool()> Cancelled;

    // Whether the password that worked was typed by the owner in this run
    // (so that it can be kept in the keyring).
    bool PasswordWasAsked() const { return Asked; }

    // Runs `work` on the site's folder. Throws ERemoteError.
    void Run(const std::function<void(TRemoteFolder &)> &work);

  private:
    bool Asked = false;
};
