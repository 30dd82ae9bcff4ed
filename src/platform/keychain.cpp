/*
 * Keeps secrets by key, either in a hash or in the system's keychain through QtKeychain. A system
 * call first looks in the remembered entries, then runs one job and waits for it in a local event
 * loop. The first job that finds the keychain unreachable switches the object to its memory
 * fallback for good, and later calls go straight there.
 */
#include "platform/keychain.h"

#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <qt6keychain/keychain.h>

std::optional<QString> MemoryKeychain::read(const QString& key)
{
    const auto found = m_entries.constFind(key);
    if (found == m_entries.constEnd())
        return std::nullopt;
    return *found;
}

bool MemoryKeychain::write(const QString& key, const QString& value)
{
    m_entries.insert(key, value);
    return true;
}

bool MemoryKeychain::remove(const QString& key)
{
    m_entries.remove(key);
    return true;
}

namespace {

// The keychain answers asynchronously; the store's reads and writes happen at once, so each job is awaited, with
// a bound so that a keychain that never answers cannot freeze the application.
constexpr int keychainWaitMs = 3000;

// An unfinished outcome still carries NoError, so `finished` has to be checked before `error`.
struct JobOutcome {
    bool finished = false;
    QKeychain::Error error = QKeychain::NoError;
    QString text;
};

// Runs a job that deletes itself when done, so one that outlives the wait is not destroyed while running.
JobOutcome runJob(QKeychain::Job* job)
{
    // Connected with the loop as context, the handler is dropped when this function returns, so a
    // job finishing late cannot touch the dead loop.
    auto outcome = std::make_shared<JobOutcome>();
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [outcome, &loop](QKeychain::Job* done) {
        outcome->finished = true;
        outcome->error = done->error();
        if (auto* reading = qobject_cast<QKeychain::ReadPasswordJob*>(done))
            outcome->text = reading->textData();
        loop.quit();
    });
    QTimer::singleShot(keychainWaitMs, &loop, &QEventLoop::quit);
    job->setAutoDelete(true);
    job->start();
    // A job that finishes inside start() has already called quit(), which does nothing before
    // exec(); entering the loop then would wait out the full 3000 ms.
    if (!outcome->finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return *outcome;
}

// Other errors, such as denied access, concern one request and do not give up the keychain.
bool unreachable(const JobOutcome& outcome)
{
    return !outcome.finished || outcome.error == QKeychain::NoBackendAvailable
        || outcome.error == QKeychain::NotImplemented || outcome.error == QKeychain::OtherError;
}

} // namespace

SystemKeychain::SystemKeychain(QString service)
    : m_service(std::move(service))
{
}

std::optional<QString> SystemKeychain::read(const QString& key)
{
    if (m_unavailable)
        return m_fallback.read(key);
    // May return an empty optional: the key is known to be absent, and no job is run.
    if (const auto known = m_known.constFind(key); known != m_known.constEnd())
        return *known;
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    const JobOutcome outcome = runJob(job);
    if (outcome.finished && outcome.error == QKeychain::NoError) {
        m_known.insert(key, outcome.text);
        return outcome.text;
    }
    if (outcome.finished && outcome.error == QKeychain::EntryNotFound)
        m_known.insert(key, std::nullopt);
    if (unreachable(outcome)) {
        m_unavailable = true;
        return m_fallback.read(key);
    }
    // A refused read is not remembered, so the next one asks the keychain again.
    return std::nullopt;
}

bool SystemKeychain::write(const QString& key, const QString& value)
{
    if (m_unavailable)
        return m_fallback.write(key, value);
    // An unknown key yields an empty optional, which equals no string, not even an empty one, so a
    // first write does go out.
    if (m_known.value(key) == value)
        return true;
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(value);
    const JobOutcome outcome = runJob(job);
    if (outcome.finished && outcome.error == QKeychain::NoError) {
        m_known.insert(key, value);
        return true;
    }
    if (unreachable(outcome)) {
        m_unavailable = true;
        return m_fallback.write(key, value);
    }
    return false;
}

bool SystemKeychain::remove(const QString& key)
{
    if (m_unavailable)
        return m_fallback.remove(key);
    if (const auto known = m_known.constFind(key); known != m_known.constEnd() && !*known)
        return true;
    auto* job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    const JobOutcome outcome = runJob(job);
    // An entry that was not there counts as removed.
    if (outcome.finished && (outcome.error == QKeychain::NoError || outcome.error == QKeychain::EntryNotFound)) {
        m_known.insert(key, std::nullopt);
        return true;
    }
    if (unreachable(outcome)) {
        m_unavailable = true;
        return m_fallback.remove(key);
    }
    return false;
}
