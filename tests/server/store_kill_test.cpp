// A process killed in the middle of saving restarts with a whole earlier save: never half of one.
#include "server/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

const char* writerVariable = "CORVANE_STORE_WRITER";

// Run in the child: saves ever new pairs of documents and says after each save how many it made.
TEST(StoreKill, Writer)
{
    const QString path = qEnvironmentVariable(writerVariable);
    if (path.isEmpty())
        GTEST_SKIP() << "run by StoreKill.ASaveIsWholeOrNotAtAll";
    KeyValueStore store(path);
    ASSERT_TRUE(store.isOpen());
    const QString lines = QString(4000, u'x');
    for (int i = 1;; ++i) {
        store.setValue(
            QStringLiteral("basket_items_ivan"), QStringLiteral("<data n=\"%1\">%2</data>").arg(i).arg(lines));
        store.setValue(QStringLiteral("basket_note_ivan"), QString::number(i));
        store.setValue(QStringLiteral("offer_note_ivan"), QString::number(i));
        ASSERT_TRUE(store.flush());
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
}

TEST(StoreKill, ASaveIsWholeOrNotAtAll)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("corvane.settings"));
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(writerVariable), path);
    writer.setProcessEnvironment(environment);
    writer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=StoreKill.Writer")});
    ASSERT_TRUE(writer.waitForStarted(5000));
    int saves = 0;
    while (saves < 40 && writer.waitForReadyRead(5000)) {
        for (const QByteArray& line : writer.readAllStandardOutput().split('\n'))
            saves = qMax(saves, line.trimmed().toInt());
    }
    ASSERT_GE(saves, 40);
    writer.kill();
    writer.waitForFinished(5000);

    KeyValueStore store(path);
    ASSERT_TRUE(store.isOpen());
    const QString note = store.value(QStringLiteral("basket_note_ivan")).value_or(QVariant()).toString();
    EXPECT_GE(note.toInt(), saves - 1);
    EXPECT_EQ(store.value(QStringLiteral("offer_note_ivan")).value_or(QVariant()).toString(), note);
    EXPECT_TRUE(store.value(QStringLiteral("basket_items_ivan"))
                    .value_or(QVariant())
                    .toString()
                    .startsWith(QStringLiteral("<data n=\"%1\">").arg(note)));
}

} // namespace
