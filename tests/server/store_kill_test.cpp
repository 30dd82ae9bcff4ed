// A process killed in the middle of saving restarts with its last whole save: no saved line is ever lost, and no
// save is ever half written.
#include "server/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>

namespace {

const char* writerVariable = "CORVANE_STORE_WRITER";
const QString itemsKey = QStringLiteral("basket_items_ivan");
const QString noteKey = QStringLiteral("basket_note_ivan");
const QString offerNoteKey = QStringLiteral("offer_note_ivan");

// The line numbers a stored document holds, in order.
QList<int> linesOf(const QString& document)
{
    static const QRegularExpression line(QStringLiteral("<i n=\"(\\d+)\""));
    QList<int> numbers;
    for (auto it = line.globalMatch(document); it.hasNext();)
        numbers.append(it.next().captured(1).toInt());
    return numbers;
}

QString stored(const KeyValueStore& store, const QString& key)
{
    return store.value(key).value_or(QVariant()).toString();
}

// Run in the child: adds one line after another to the stored document, saving after each with the notes that
// must travel with it, and says after each save how many lines are saved.
TEST(StoreKill, Writer)
{
    const QString path = qEnvironmentVariable(writerVariable);
    if (path.isEmpty())
        GTEST_SKIP() << "run by StoreKill.NoSavedLineIsLostOverTwoHundredKills";
    KeyValueStore store(path);
    ASSERT_TRUE(store.isOpen());
    QString document = stored(store, itemsKey);
    if (document.isEmpty())
        document = QStringLiteral("<data></data>");
    const QString padding(200, u'x');
    for (int i = int(linesOf(document).size()) + 1;; ++i) {
        document.insert(document.size() - int(sizeof("</data>") - 1),
            QStringLiteral("<i n=\"%1\" q=\"1\" name=\"%2\"/>").arg(i).arg(padding));
        store.setValue(itemsKey, document);
        store.setValue(noteKey, QString::number(i));
        store.setValue(offerNoteKey, QString::number(i));
        ASSERT_TRUE(store.flush());
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
}

TEST(StoreKill, NoSavedLineIsLostOverTwoHundredKills)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("corvane.settings"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(writerVariable), path);
    std::mt19937 random(20261229);
    int reported = 0; // the most lines any writer said it saved
    for (int kill = 1; kill <= 200; ++kill) {
        QProcess writer;
        writer.setProcessEnvironment(environment);
        writer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=StoreKill.Writer")});
        ASSERT_TRUE(writer.waitForStarted(5000));
        // Killed after a few saves of its own, while it is in the middle of the next one.
        const int wanted = reported + std::uniform_int_distribution<int>(1, 4)(random);
        while (reported < wanted && writer.waitForReadyRead(5000)) {
            for (const QByteArray& line : writer.readAllStandardOutput().split('\n'))
                reported = qMax(reported, line.trimmed().toInt());
        }
        ASSERT_GE(reported, wanted) << "the writer stopped saving at kill " << kill;
        writer.kill();
        writer.waitForFinished(5000);

        KeyValueStore store(path);
        ASSERT_TRUE(store.isOpen());
        const QList<int> lines = linesOf(stored(store, itemsKey));
        ASSERT_GE(lines.size(), reported) << "saved lines lost at kill " << kill;
        for (int i = 0; i < lines.size(); ++i)
            ASSERT_EQ(lines[i], i + 1) << "a line out of place at kill " << kill;
        // The notes were saved in the same write as the lines, so they name the same count.
        EXPECT_EQ(stored(store, noteKey), QString::number(lines.size()));
        EXPECT_EQ(stored(store, offerNoteKey), QString::number(lines.size()));
        reported = int(lines.size());
    }
}

} // namespace
