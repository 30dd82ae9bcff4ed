/*
 * Creates the stores' folders and files with rights for the owner alone, and moves damaged files
 * out of the way. privateFileAccess() ties the steps together: folder first, then file, then the
 * access that the result allows.
 */
#include "platform/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>

namespace {

constexpr QFile::Permissions ownerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions ownerOnlyFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions others
    = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

// The files SQLite keeps beside a database; a journal left beside a new file of the same name would be played
// into it, so they go with the file they belong to.
constexpr std::array<const char*, 3> sideFiles{"-journal", "-wal", "-shm"};

} // namespace

bool makePrivateFolder(const QString& dir)
{
    const QFileInfo info(dir);
    if (info.exists())
        return info.isDir();
    if (!QDir().mkpath(dir))
        return false;
    return QFile::setPermissions(dir, ownerOnlyFolder);
}

bool narrowToOwner(const QString& path)
{
    const QFile::Permissions now = QFileInfo(path).permissions();
    // A file of mode 0644 has read rights for group and others, so it becomes 0600; one of 0600
    // already passes without a write.
    return !(now & others) || QFile::setPermissions(path, now & ~others);
}

bool makePrivateFile(const QString& path, DataFolderFault fault)
{
    const bool refused = fault == DataFolderFault::RefusesWrites;
    QFile file(path);
    if (file.exists())
        return refused ? !(QFileInfo(path).permissions() & others) : narrowToOwner(path);
    // NewOnly makes the open fail if the file has appeared since the check, so existing content is
    // not truncated.
    if (refused || !file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnlyFile))
        return false;
    file.close();
    return true;
}

PrivateFileAccess privateFileAccess(const QString& path, DataFolderFault fault)
{
    const bool made = makePrivateFolder(QFileInfo(path).absolutePath()) && makePrivateFile(path, fault);
    // A file that exists but could not be narrowed goes on to ReadOnly; None is left for a path
    // without a file.
    if (!made && !QFileInfo(path).isFile())
        return PrivateFileAccess::None;
    if (!made || fault == DataFolderFault::RefusesWrites || !QFileInfo(path).isWritable())
        return PrivateFileAccess::ReadOnly;
    return PrivateFileAccess::ReadWrite;
}

QString setAsideFile(const QString& path, const QDateTime& now)
{
    if (!QFileInfo::exists(path))
        return QString();
    const QString dated = path + QLatin1Char('.') + now.toString(QStringLiteral("yyyy-MM-dd_HHmmss"));
    QString aside = dated + QStringLiteral(".damaged");
    // A second file set aside within the same second ends in "-2.damaged", a third in
    // "-3.damaged".
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = dated + QStringLiteral("-%1.damaged").arg(n);
    // The main file moves first: if that fails, its journals stay beside it.
    if (!QDir().rename(path, aside))
        return QString();
    for (const char* side : sideFiles) {
        const QString from = path + QLatin1String(side);
        if (QFileInfo::exists(from))
            QDir().rename(from, aside + QLatin1String(side));
    }
    return aside;
}
