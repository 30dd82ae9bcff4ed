// One running copy per data folder: the folder is locked for as long as the copy that holds it lives.
#pragma once

#include <QString>

// The operating system holds the lock on the folder itself and lets it go when the process ends, however it ends,
// so a copy that was killed leaves nothing behind that blocks the next, and no process id is read that another
// process could have taken since. Nothing is written into the folder, so a read-only one is locked too.
class DataFolderLock {
public:
    // Makes the folder (owner-only) when it is missing, then takes it.
    explicit DataFolderLock(const QString& dir);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Another running copy holds the folder.
    bool inUse() const { return m_inUse; }
    // What to tell the one who started this copy while another holds the folder.
    QString inUseText() const;

private:
    QString m_dir;
    int m_descriptor = -1;
    bool m_inUse = false;
};
