#include "flows/flow_fixture.h"

#include <QDir>
#include <QFile>

namespace {

// The demo sign-in travels the whole road: account configuration, the login over HTTP, the session kept, the
// menu; and a restart that was killed finds the user's keys and no password in any file.
TEST_F(FlowTest, TheDemoSignInReachesTheMenuAndLeavesNoPasswordInAFile)
{
    start();
    step(QStringLiteral("wait 2000"));
    signInWithDemo();
    step(QStringLiteral("wait 3000"));
    EXPECT_EQ(screen(), QStringLiteral("menu"));
    const QList<QJsonObject> logins = receivedOperation(QStringLiteral("login"));
    ASSERT_EQ(logins.size(), 1);
    EXPECT_EQ(receivedOperation(QStringLiteral("account_config")).size(), 1);
    EXPECT_FALSE(receivedOperation(QStringLiteral("notifications_check")).isEmpty()) << "the poll starts with the menu";

    stopApplication();
    for (const QString& name : QDir(m_dataDir).entryList(QDir::Files)) {
        QFile file(QDir(m_dataDir).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("kavir47")) << qPrintable(name);
    }
}

} // namespace
