// The stores' files are owner-only; one that already is stays untouched, so a folder that takes no writes still
// opens it.
#include "platform/private_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

struct FileState {
    int mode = -1; // -1: no file
    struct timespec changed { }; // the inode's change time, which every chmod moves on
};

FileState stateOf(const QString& path)
{
    struct stat info { };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {static_cast<int>(info.st_mode & 0777), info.st_ctim};
}

TEST(PrivateFiles, AnOwnerOnlyFileIsNeverChangedAndAWiderOneIsNarrowedWhereTheFolderAllows)
{
    const struct {
        const char* name;
        int modeBefore; // -1: missing
        DataFolderFault fault;
        bool made;
        int modeAfter;
    } cases[] = {
        {"owner-only", 0600, DataFolderFault::None, true, 0600},
        {"owner-only, folder refuses writes", 0600, DataFolderFault::RefusesWrites, true, 0600},
        {"owner may only read", 0400, DataFolderFault::None, true, 0400},
        {"readable by others", 0644, DataFolderFault::None, true, 0600},
        {"readable by others, folder refuses writes", 0644, DataFolderFault::RefusesWrites, false, 0644},
        {"missing", -1, DataFolderFault::None, true, 0600},
        {"missing, folder refuses writes", -1, DataFolderFault::RefusesWrites, false, -1},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(c.name));
        if (c.modeBefore >= 0) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.close();
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(c.modeBefore)), 0);
        }
        const FileState before = stateOf(path);
        QThread::msleep(20); // so that a change of mode would show in the change time
        EXPECT_EQ(makePrivateFile(path, c.fault), c.made);
        const FileState after = stateOf(path);
        EXPECT_EQ(after.mode, c.modeAfter);
        if (c.modeBefore == c.modeAfter && c.modeBefore >= 0) {
            EXPECT_EQ(after.changed.tv_sec, before.changed.tv_sec);
            EXPECT_EQ(after.changed.tv_nsec, before.changed.tv_nsec) << "the file's mode was set again";
        }
    }
}

} // namespace
