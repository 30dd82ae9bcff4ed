// The protected store of secrets: the remembered password and the business-server session id live here, never in a
// plain file. Without a system keychain the secrets live in memory only, for the run.
#pragma once

#include <QHash>
#include <QString>
#include <optional>

class Keychain {
public:
    virtual ~Keychain() = default;
    virtual std::optional<QString> read(const QString& key) = 0;
    virtual bool write(const QString& key, const QString& value) = 0;
    virtual bool remove(const QString& key) = 0;
    // False when what is written here lasts for this run only: no keychain of the system answers.
    virtual bool available() const = 0;
};

// Secrets in memory. Tests lend one that outlives the application, as the system's keychain does (`available`);
// a scripted run without one keeps its secrets for the run only, as on a machine without a keychain.
class MemoryKeychain : public Keychain {
public:
    explicit MemoryKeychain(bool lasting = true)
        : m_lasting(lasting)
    {
    }
    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& value) override;
    bool remove(const QString& key) override;
    bool available() const override { return m_lasting; }
    const QHash<QString, QString>& entries() const { return m_entries; }
    void setAvailable(bool lasting) { m_lasting = lasting; }

private:
    bool m_lasting;
    QHash<QString, QString> m_entries;
};

// The operating system's keychain under one service name; when it cannot be reached, it falls back to memory.
// What it has read or written is remembered, so saving the same secret again costs no round trip.
class SystemKeychain : public Keychain {
public:
    explicit SystemKeychain(QString service);
    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& value) override;
    bool remove(const QString& key) override;
    // True until a job finds no keychain to answer it.
    bool available() const override { return !m_unavailable; }

private:
    QString m_service;
    bool m_unavailable = false;
    MemoryKeychain m_fallback{false};
    QHash<QString, std::optional<QString>> m_known; // no value: known to be absent
};
