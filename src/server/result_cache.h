// The local result cache: per user, the last good answer to every distinct request, in "corvane.db".
#pragma once

#include "core/tables/operations.h"
#include "platform/platform.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QVariant>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

struct Core;

// The SQLite file (owner-only) and its one table `controls`, with an index on the key columns. Used on the cache's
// own thread; `fault` is what the data folder refuses (see DataFolderFault).
class ResultCacheFile {
public:
    explicit ResultCacheFile(const QString& path, DataFolderFault fault = DataFolderFault::None);
    ~ResultCacheFile();
    ResultCacheFile(const ResultCacheFile&) = delete;
    ResultCacheFile& operator=(const ResultCacheFile&) = delete;

    bool open();
    bool isOpen() const { return m_open; }
    // Opened for reading only (see PrivateFileAccess).
    bool readOnly() const { return m_readOnly; }
    void close();
    QString path() const { return m_path; }
    // The file answers as an SQLite database and passes its integrity check.
    bool intact();
    bool createTable();
    // A hit gives the stored answer; a failed look-up gives no value and sets `failed`.
    std::optional<QString> select(
        const QString& username, const QString& password, const QString& request, int appVersion, bool* failed);
    bool remove(const QString& username, const QString& password, const QString& request);
    bool insert(const QString& username, const QString& password, const QString& request, const QString& result,
        qint64 time, int appVersion);
    bool clear();
    bool compact();

private:
    QString m_path;
    DataFolderFault m_fault;
    QString m_connection;
    bool m_open = false;
    bool m_readOnly = false;
};

// The cache's work runs on the shared worker threads, one step after another in the order asked, each with a
// connection of its own; each step's outcome comes back to the application's thread. A step whose cache has gone
// reports nothing.
class ResultCache : public QObject {
public:
    using Step = std::function<QVariant(ResultCacheFile& file)>;
    using Done = std::function<void(const QVariant& outcome)>;

    explicit ResultCache(const QString& path, const DataFolderFault* fault = nullptr);
    ~ResultCache() override;

    void run(Step step, Done done);
    bool busy() const { return m_running || !m_queue.empty(); }
    QString path() const { return m_path; }
    qint64 fileSize() const;

private:
    void startNext();

    QString m_path;
    const DataFolderFault* m_fault;
    std::deque<std::pair<Step, Done>> m_queue;
    bool m_running = false;
    QFuture<void> m_step;
};

// Opens the cache at start-up; a file that cannot be opened or fails its integrity check is set aside and made anew
// without a word, since the cache only holds what the servers can give again.
void sqlOpenConnetion(Core& core);
// Looks the current operation up; a hit goes to its handler, a miss (or a failed look-up) to the server.
void sqlSelectRow(Core& core);
// Hands the current operation's good answer to its handler and writes it to the cache beside it; a failed write
// is reported, and never keeps the answer from its handler.
void sqlDeleteRow(Core& core);
void sqlClearTable(Core& core);
void sqlExecutionCancel(Core& core);
// The request text that keys a cache row: the fields sorted by name, every secret replaced by its digest.
QString cacheRequestText(const Core& core, Operation operation);
qint64 cacheFileSize(const Core& core);
// True while cache work is queued or running.
bool cacheBusy(const Core& core);
