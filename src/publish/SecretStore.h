#pragma once

// Site passwords, kept as desktop programs keep them: in the desktop's
// keyring (the Secret Service of GNOME Keyring or KWallet, through
// QtKeychain), never in a file. Where no keyring answers, a password is
// kept in this process's memory for the run only, and asked for again in
// the next. Calls wait for the keyring's answer (a few milliseconds; the
// keyring may ask the user to unlock it).

#include <QString>

namespace SecretStore
{

// The password kept under `key` (TPublishSite::SecretKey()); empty when
// none is kept. `keyringAnswered` tells whether a keyring was reached.
QString Read(const QString &key, bool *keyringAnswered = nullptr);

// Keeps the password: in the keyring when one answers (true), else in
// memory for the run (false).
bool Write(const QString &key, const QString &password);

// Forgets it, in the keyring and in memory.
void Forget(const QString &key);

} // namespace SecretStore
