// One running copy per data folder, seen from outside: a second copy on the folder of a running one says so and ends,
// leaving the first one's store as it was, and a copy that was killed blocks nothing.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

QString program(const char* name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(name));
}

// The scripted user's answer to one command, or an empty text when none came.
QByteArray answer(QProcess& drive, const QByteArray& command)
{
    drive.write(command + '\n');
    while (!drive.canReadLine())
        if (!drive.waitForReadyRead(30000))
            return {};
    return drive.readLine();
}

// A copy worked by the scripted user on `dataDir`, running once it has answered.
std::unique_ptr<QProcess> startDrive(const QString& dataDir)
{
    auto drive = std::make_unique<QProcess>();
    drive->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    drive->start(program("corvane-drive"), {QStringLiteral("--data-dir"), dataDir});
    EXPECT_TRUE(drive->waitForStarted(5000));
    EXPECT_TRUE(answer(*drive, "dump").contains("\"screen\":\"login\"")) << "the copy did not come up";
    return drive;
}

// Every file of the folder with a digest of its content.
std::map<QString, QByteArray> contentOf(const QString& dir)
{
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::Hidden)) {
        QFile file(QDir(dir).filePath(name));
        if (file.open(QIODevice::ReadOnly))
            files[name] = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }
    return files;
}

TEST(OneCopyPerDataFolder, ASecondCopyOnTheFolderOfARunningOneSaysSoAndEndsLeavingItsStoreAlone)
{
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    const auto first = startDrive(data);
    const auto stored = contentOf(data);
    ASSERT_TRUE(stored.count(QStringLiteral("corvane.settings"))) << "the first copy keeps its store there";

    for (const char* second : {"corvane", "corvane-drive"}) {
        SCOPED_TRACE(second);
        QProcess copy;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        copy.setProcessEnvironment(environment);
        copy.start(program(second), {QStringLiteral("--data-dir"), data});
        ASSERT_TRUE(copy.waitForFinished(20000)) << "the second copy ran on the same folder";
        EXPECT_EQ(copy.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(copy.exitCode(), 2);
        const QString said = QString::fromLocal8Bit(copy.readAllStandardError());
        EXPECT_TRUE(said.contains(QStringLiteral("the data folder %1 is in use by another running copy").arg(data)))
            << qPrintable(said);
        EXPECT_EQ(contentOf(data), stored);
    }
    EXPECT_TRUE(answer(*first, "dump").contains("\"ok\":true")) << "the first copy works on";
}

TEST(OneCopyPerDataFolder, ACopyThatWasKilledDoesNotBlockTheNext)
{
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    const auto killed = startDrive(data);
    killed->kill(); // SIGKILL: nothing of its own runs on the way out
    ASSERT_TRUE(killed->waitForFinished(5000));
    const auto next = startDrive(data);
    next->closeWriteChannel();
    ASSERT_TRUE(next->waitForFinished(20000));
    EXPECT_EQ(next->exitCode(), 0);
}

} // namespace
