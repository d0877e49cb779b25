/*
 * Looks up, stores and deletes passwords by key through QtKeychain jobs, with a process-wide map
 * as the fallback for writes that fail. Each call runs its job to the end before it touches the
 * map, and each access to the map in these calls holds the one mutex.
 */
#include "publish/SecretStore.h"

#include "common/ProductInfo.h"

#include <QEventLoop>
#include <QHash>
#include <QMutex>
#include <qt6keychain/keychain.h>

namespace
{

QHash<QString, QString> &Remembered()
{
    static QHash<QString, QString> passwords;
    return passwords;
}

QMutex &RememberedLock()
{
    static QMutex lock;
    return lock;
}

QString Service()
{
    return QString::fromLatin1(kProgramName);
}

// Runs the job to its end.
void RunJob(QKeychain::Job &job)
{
    // The callers keep the job on the stack, so it must not delete itself when it finishes.
    job.setAutoDelete(false);
    // Never a file in place of the keyring.
    job.setInsecureFallback(false);
    QEventLoop loop;
    // Connected before the start, so that the end of the job cannot be missed.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
}

} // namespace

namespace SecretStore
{

QString Read(const QString &key, bool *keyringAnswered)
{
    QKeychain::ReadPasswordJob job(Service());
    job.setKey(key);
    RunJob(job);
    const bool answered =
        job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
    if (keyringAnswered)
        *keyringAnswered = answered;
    if (job.error() == QKeychain::NoError)
        return job.textData();
    // Reached for a missing entry too: an earlier Write may have failed and left the password in
    // memory only.
    const QMutexLocker locked(&RememberedLock());
    return Remembered().value(key);
}

bool Write(const QString &key, const QString &password)
{
    QKeychain::WritePasswordJob job(Service());
    job.setKey(key);
    job.setTextData(password);
    RunJob(job);
    const QMutexLocker locked(&RememberedLock());
    if (job.error() == QKeychain::NoError) {
        // Drops the copy of an earlier failed write, which Read could otherwise return in place of
        // this newer password.
        Remembered().remove(key);
        return true;
    }
    Remembered().insert(key, password);
    return false;
}

void Forget(const QString &key)
{
    QKeychain::DeletePasswordJob job(Service());
    job.setKey(key);
    RunJob(job);
    const QMutexLocker locked(&RememberedLock());
    Remembered().remove(key);
}

} // namespace SecretStore
