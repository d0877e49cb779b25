/*
 * Runs a piece of work on a remote folder and repeats it when a failure can be cured by an answer
 * from the owner. Answers are kept in the session, so each new try, and a later Run, starts with
 * them.
 */
#include "publish/PublishSession.h"

TPublishSession::TPublishSession(const TPublishSite &site) : Site(site)
{
}

void TPublishSession::Run(const std::function<void(TRemoteFolder &)> &work)
{
    // SFTP may log in by the user's key or agent; the others need a password.
    if (Password.isEmpty() && Site.Protocol != TPublishProtocol::Sftp && AskPassword) {
        QString typed;
        if (AskPassword(typed, false)) {
            Password = typed;
            Asked = true;
        }
    }
    // Each try builds a new connection object from the current answers. At most five failures lead
    // to a question; the sixth is thrown on, so `work` runs up to six times and must bear being
    // restarted.
    for (int questions = 0;; ++questions) {
        TRemoteAccess access;
        access.Site = Site;
        access.Password = Password;
        access.AcceptedHostKey = AcceptedHostKey;
        TRemoteFolder remote(access);
        remote.Cancelled = Cancelled;
        try {
            work(remote);
            return;
        } catch (const ERemoteError &error) {
            // A question asked over and over would never end.
            if (questions >= 5)
                throw;
            switch (error.Kind()) {
            case ERemoteError::HostKeyUnknown:
                if (!AcceptIdentity || !AcceptIdentity(error))
                    throw;
                AcceptedHostKey = error.Fingerprint();
                break;
            case ERemoteError::CertificateUntrusted:
                if (error.Fingerprint().isEmpty() || !AcceptIdentity || !AcceptIdentity(error))
                    throw;
                Site.AcceptedCertificate = error.Fingerprint();
                break;
            case ERemoteError::Login: {
                QString typed;
                // The flag tells the callback that an earlier password was refused, not that none
                // was given.
                if (!AskPassword || !AskPassword(typed, !Password.isEmpty() || Asked))
                    throw;
                Password = typed;
                Asked = true;
                break;
            }
            default:
                throw;
            }
        }
    }
}
