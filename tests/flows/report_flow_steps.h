// Steps the report flows share: answers of known figures in place of the stand-in's books, and what a report shows.
#pragma once

#include "flows/flow_fixture.h"

#include <QDir>
#include <QFile>
#include <map>

class ReportFlow : public FlowTest {
protected:
    // The stand-in, answering the named operations with the given XML instead of its own books.
    void startStandinAnswering(const std::map<QString, QByteArray>& answers, QStringList extra = {})
    {
        const QString dir = m_dir.filePath(QStringLiteral("answers"));
        QDir().mkpath(dir);
        for (const auto& [label, xml] : answers) {
            QFile file(QDir(dir).filePath(label + QStringLiteral(".xml")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(xml);
        }
        extra << QStringLiteral("--answers") << dir;
        startStandin({.extra = extra});
    }

    // Every line is shown somewhere on the screen.
    void expectShown(const QStringList& lines)
    {
        const QString shown = texts().join(u'|');
        for (const QString& line : lines)
            EXPECT_TRUE(shown.contains(line)) << line.toStdString() << "\n in " << shown.toStdString();
    }
};
