#include "platform/data_folder_lock.h"

#include "platform/private_files.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

DataFolderLock::DataFolderLock(const QString& dir)
    : m_dir(QDir(dir).absolutePath())
{
    makePrivateFolder(m_dir);
    // Not handed on to the programs this one starts (the browser), which would otherwise hold the folder after us.
    m_descriptor = ::open(QFile::encodeName(m_dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_descriptor < 0)
        return; // no folder to keep: the stores say what they cannot do
    if (::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0)
        return;
    m_inUse = errno == EWOULDBLOCK;
    // A file system that keeps no such locks cannot tell another copy apart; this one goes on as before.
    ::close(m_descriptor);
    m_descriptor = -1;
}

DataFolderLock::~DataFolderLock()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

QString DataFolderLock::inUseText() const
{
    return QStringLiteral("the data folder %1 is in use by another running copy; end it first, or give this one "
                          "another folder with --data-dir DIR")
        .arg(QDir::toNativeSeparators(m_dir));
}
