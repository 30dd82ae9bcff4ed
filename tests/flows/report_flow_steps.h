// Steps the report flows share: signing in, choosing the profile the reports need, and answers of known figures.
#pragma once

#include "core/texts/labels.h"
#include "flows/flow_fixture.h"
#include "languages/languages.h"

#include <QDir>
#include <QFile>
#include <map>

inline QString bg(Label label)
{
    return labelText(label, languageIndex(Language::Bulgarian));
}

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

    void signIn(const QString& user = QStringLiteral("demo"), const QString& password = QStringLiteral("kavir47"))
    {
        step(QStringLiteral("tap @username"));
        step(QStringLiteral("type ") + user);
        step(QStringLiteral("tap @password"));
        step(QStringLiteral("type ") + password);
        step(QStringLiteral("tap @account_code"));
        step(QStringLiteral("type DEMO"));
        step(QStringLiteral("tap Вход"));
        if (showsText(bg(Label::FirstLoginConfigureProfile)))
            step(QStringLiteral("tap ") + bg(Label::Ok));
    }

    // The reports need a company, a store and an affiliate chosen in the profile.
    void chooseProfile()
    {
        step(QStringLiteral("tap @settings"));
        for (const auto& [row, choice] : {std::pair{"company", "Вантор Трейд & Ко ООД"},
                 std::pair{"store", "Склад Пловдив & Тракия"}, std::pair{"affiliate", "Клон София"}}) {
            step(QStringLiteral("tap @") + QString::fromUtf8(row));
            step(QStringLiteral("tap ") + QString::fromUtf8(choice));
            step(QStringLiteral("tap @set"));
            if (screen() == QLatin1String("storage_locations")) {
                step(QStringLiteral("tap Без складово място"));
                step(QStringLiteral("tap @set"));
            }
            for (int i = 0; i < 2 && screen() != QLatin1String("user"); ++i)
                step(QStringLiteral("key back"));
        }
        step(QStringLiteral("key back"));
        ASSERT_EQ(screen(), QStringLiteral("menu"));
    }

    // Taps a row by its text and lets the answer and the slide come in.
    void open(Label label)
    {
        step(QStringLiteral("tap ") + bg(label));
        step(QStringLiteral("wait 1000"));
    }

    QJsonObject lastFields(const QString& label) const
    {
        const QList<QJsonObject> requests = receivedOperation(label);
        return requests.isEmpty() ? QJsonObject() : requests.last().value(QStringLiteral("fields")).toObject();
    }

    // Every line is shown somewhere on the screen.
    void expectShown(const QStringList& lines)
    {
        const QString shown = texts().join(u'|');
        for (const QString& line : lines)
            EXPECT_TRUE(shown.contains(line)) << line.toStdString() << "\n in " << shown.toStdString();
    }
};
