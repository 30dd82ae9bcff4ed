// The local settings store: the remembered login and device id, and per user the settings, the session and every
// open document. Values are kept in a small SQLite file; the password and the session id in the keychain.
#pragma once

#include "platform/platform.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <map>
#include <optional>

struct Core;

// A key-value file that writes only the keys that changed, all in one transaction, so a process killed at any
// moment leaves the last complete write. The file is owner-only; a file that fails its integrity check is not open.
// A file that can be read but not written opens for reading, and its changes wait staged until a write lands. A file
// that could not be read when the changes began to be staged is never written over by them.
class KeyValueStore {
public:
    // `fault`, when given, is what the data folder refuses at each write (see DataFolderFault).
    explicit KeyValueStore(const QString& path, const DataFolderFault* fault = nullptr);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool isOpen() const { return m_open; }
    // Not open because the file is not a sound database (cut short, overwritten), rather than out of reach.
    bool damaged() const { return m_damaged; }
    QString lastError() const { return m_lastError; }
    std::optional<QVariant> value(const QString& key) const;
    // Staged until flush; a value equal to the stored one is not written again.
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);
    // Writes the staged changes atomically; false (with lastError) when the write failed and nothing changed: the
    // changes then stay staged for the next flush. A store that is not open, or could only be opened for reading
    // (a read-only folder), is opened again first. One whose file held values when it could first be read after
    // changes were staged fails every flush: those changes were made without its values.
    bool flush();
    bool hasStaged() const { return !m_staged.empty(); }
    // The file held values that the staged changes were made without: no flush of this run can land.
    bool keptAsItIs() const { return m_unseen; }
    // The number of keys the last successful flush wrote.
    int lastWriteCount() const { return m_lastWriteCount; }

private:
    void open();
    bool applyFault();

    QString m_path;
    const DataFolderFault* m_fault = nullptr;
    QString m_connection;
    bool m_open = false;
    bool m_readOnly = false; // opened for reading only
    bool m_damaged = false;
    bool m_read = false; // the file's values have been read in this run
    // Changes were staged before the file could be read, and it held values: it is not written over in this run.
    bool m_unseen = false;
    QString m_lastError;
    std::map<QString, QVariant> m_stored;
    std::map<QString, std::optional<QVariant>> m_staged; // no value: remove
    int m_lastWriteCount = 0;
};

void sharedObjectRememberMeCheck(Core& core);
void sharedObjectGetCache(Core& core);
void sharedObjectGetData(Core& core);
void sharedObjectSet(Core& core);
// Stores what a picker or editor changed and returns to the screen it was opened from.
void sharedObjectSetAndGoBack(Core& core);
void sharedObjectSetSession(Core& core);
// Writes the pending document tokens at once: a booking request must not leave before its token is kept.
void sharedObjectSetDocumentTokens(Core& core);
// Writes the fiscal notices not yet answered by the server, at once, like the tokens.
void sharedObjectSetFiscalNotices(Core& core);
// The fiscal prints not yet whole (`core.fiscal.printsInProgress`), written at once for the same reason.
void sharedObjectSetFiscalProgress(Core& core);
// The signed-in user's values by stored key, as the next write would store them.
std::map<QString, QVariant> sharedObjectUserValues(const Core& core);
void sharedObjectSetAccountConfigResult(Core& core);
bool sharedObjectNewUser(Core& core);
bool sharedObjectPermissionsChanged(Core& core);
