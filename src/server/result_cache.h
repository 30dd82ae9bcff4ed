// The local result cache: per user, the last good answer to every distinct request, in "corvane.db".
#pragma once

#include <QString>
#include <optional>

struct Core;

// The SQLite file and its one table `controls`, with an index on the key columns.
class ResultCache {
public:
    explicit ResultCache(const QString& path);
    ~ResultCache();
    ResultCache(const ResultCache&) = delete;
    ResultCache& operator=(const ResultCache&) = delete;

    bool open();
    bool createTable();
    // A hit gives the stored answer; a failed look-up gives no value and sets `failed`.
    std::optional<QString> select(
        const QString& username, const QString& password, const QString& request, int appVersion, bool* failed);
    bool remove(const QString& username, const QString& password, const QString& request);
    bool insert(const QString& username, const QString& password, const QString& request, const QString& result,
        qint64 time, int appVersion);
    bool clear();
    bool compact();
    QString path() const { return m_path; }
    qint64 fileSize() const;

private:
    QString m_path;
    QString m_connection;
};

void sqlOpenConnetion(Core& core);
// Looks the current operation up; a hit goes to its handler, a miss (or a failed look-up) to the server.
void sqlSelectRow(Core& core);
// Writes the current operation's good answer, then runs its handler even when the write failed.
void sqlDeleteRow(Core& core);
void sqlClearTable(Core& core);
void sqlExecutionCancel(Core& core);
// The request text that keys a cache row: the fields sorted by name, every secret replaced by its digest.
QString cacheRequestText(const Core& core, int operation);
qint64 cacheFileSize(const Core& core);
