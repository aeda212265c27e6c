/*
 * Keeps secrets in memory and mirrors them to the keyring through asynchronous jobs. load() fills
 * values_ and stored_ as the answers arrive; store() changes values_ at once and starts a job only
 * when stored_ does not show the same text. jobStarted() and jobEnded() count the jobs on their
 * way and hold the quit lock meanwhile.
 */
#include "platform/CredentialStore.h"

#include <QCoreApplication>
#include <QEventLoopLocker>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <memory>

namespace bl {

namespace {

// A missing entry is an answer, not a failure of the keyring.
bool keyringFailed(QKeychain::Error e)
{
    return e != QKeychain::NoError && e != QKeychain::EntryNotFound;
}

}  // namespace

CredentialStore::CredentialStore(QString service, QObject* parent)
    : QObject(parent), service_(std::move(service)), quitHoldTimer_(new QTimer(this))
{
    // A keyring that never answers must not keep a closed program alive.
    quitHoldTimer_->setSingleShot(true);
    quitHoldTimer_->setInterval(quitHoldMs);
    connect(quitHoldTimer_, &QTimer::timeout, this, [this] { quitHold_.reset(); });
}

// Defined here, where QEventLoopLocker is a complete type for the unique_ptr.
CredentialStore::~CredentialStore() = default;

void CredentialStore::load(const QStringList& keys, std::function<void()> done)
{
    // The answers come after this call has returned, so the countdown and the callback are shared
    // by the lambdas.
    auto left = std::make_shared<int>(int(keys.size()));
    auto finished = std::make_shared<std::function<void()>>(std::move(done));
    // With no keys nothing would count down to zero, so `done` runs before load() returns.
    if (keys.isEmpty()) {
        if (*finished)
            (*finished)();
        return;
    }
    for (const QString& key : keys) {
        // From here on, only a value stored during this read outranks its answer.
        typed_.remove(key);
        auto* job = new QKeychain::ReadPasswordJob(service_, this);
        job->setInsecureFallback(false);
        job->setAutoDelete(true);
        job->setKey(key);
        jobStarted();
        connect(job, &QKeychain::Job::finished, this, [this, key, left, finished](QKeychain::Job* j) {
            auto* read = static_cast<QKeychain::ReadPasswordJob*>(j);
            const QString text = read->error() == QKeychain::NoError ? read->textData() : QString();
            // A missing entry is recorded as empty, so storing an empty value later sends no
            // delete job.
            if (keyringFailed(read->error()))
                keyringWorks_ = false;
            else
                stored_.insert(key, text);
            if (!typed_.contains(key))
                values_.insert(key, text);
            jobEnded();
            if (--*left == 0 && *finished)
                (*finished)();
        });
        job->start();
    }
}

QString CredentialStore::value(const QString& key) const
{
    return values_.value(key);
}

void CredentialStore::store(const QString& key, const QString& value)
{
    values_.insert(key, value);
    typed_.insert(key);
    const auto known = stored_.constFind(key);
    if (known != stored_.constEnd() && *known == value)
        return;
    writeToKeyring(key, value);
}

void CredentialStore::writeToKeyring(const QString& key, const QString& value)
{
    QKeychain::Job* job = nullptr;
    // Deleting an entry that is not there counts as success in keyringFailed().
    if (value.isEmpty()) {
        job = new QKeychain::DeletePasswordJob(service_, this);
    } else {
        auto* write = new QKeychain::WritePasswordJob(service_, this);
        write->setTextData(value);
        job = write;
    }
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    job->setKey(key);
    jobStarted();
    connect(job, &QKeychain::Job::finished, this, [this, key, value](QKeychain::Job* j) {
        if (keyringFailed(j->error())) {
            keyringWorks_ = false;
            // What the keyring holds is now unknown; forgetting it lets the next store() try again
            // even with the same value.
            stored_.remove(key);
            if (!toldCannotStore_) {
                toldCannotStore_ = true;
                emit cannotStore(j->errorString());
            }
        } else {
            stored_.insert(key, value);
        }
        jobEnded();
    });
    job->start();
}

void CredentialStore::jobStarted()
{
    // Only the step from 0 to 1 takes the lock and starts the timer, so jobs added later do not
    // lengthen the hold.
    if (pending_++ == 0) {
        quitHold_ = std::make_unique<QEventLoopLocker>();
        quitHoldTimer_->start();
    }
}

void CredentialStore::jobEnded()
{
    if (--pending_ == 0) {
        quitHoldTimer_->stop();
        // Last: the application may quit in here when no window is left.
        quitHold_.reset();
    }
}

}  // namespace bl
