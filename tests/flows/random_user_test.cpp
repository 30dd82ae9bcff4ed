// A long run of careless use against servers that spoil a share of their answers: the application must never
// crash, leave the loading screen standing, or lose what it saved of the open documents.
#include "core/core.h"
#include "drive/random_user.h"
#include "flows/flow_fixture.h"
#include "platform/display.h"
#include "server/settings_store.h"

#include <QJsonDocument>
#include <QStringList>
#include <cstdio>
#include <deque>

namespace {

int environmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// The documents among the stored values: their lines, their edit records and their notes.
std::map<QString, QVariant> documentValues(const Core& core)
{
    std::map<QString, QVariant> documents;
    for (const auto& [key, value] : sharedObjectUserValues(core)) {
        if (key.contains(QLatin1String("_items_")) || key.contains(QLatin1String("_edit_"))
            || key.contains(QLatin1String("_note_")) || key.startsWith(QLatin1String("closed_warehouse_order_")))
            documents[key] = value;
    }
    return documents;
}

} // namespace

class RandomUserFlow : public FlowTest {
protected:
    // Against spoilt answers the sign-in and profile steps may fail; the run goes on from wherever they end.
    RandomUserFlow() { m_stepsMayFail = true; }

    bool loadingShown() { return m_app->core().hooks.loadingShown && m_app->core().hooks.loadingShown(); }
    // A loading screen that waits on the person (a position fix that may never come) offers Cancel.
    bool loadingOffersCancel()
    {
        QQuickItem* panel = m_app->core().dialogs.loadingScreen;
        QQuickItem* cancel = panel ? child(panel, u"cancel") : nullptr;
        return cancel && cancel->isVisible();
    }

    // Sign-in answers may be spoilt too; a person simply tries again.
    bool reachMenu()
    {
        for (int attempt = 0; attempt < 8 && screen() != QStringLiteral("menu"); ++attempt) {
            for (int back = 0; back < 6 && screen() != QStringLiteral("login") && screen() != QStringLiteral("menu");
                 ++back)
                run(QStringLiteral("key back"));
            // An error dialog over the login screen is closed first, in whichever language the user chose.
            for (const QString& ok : {bg(Label::Ok), labelText(Label::Ok, languageIndex(Language::English))}) {
                if (screen() == QStringLiteral("login") && showsText(ok))
                    run(QStringLiteral("tap ") + ok);
            }
            if (screen() == QStringLiteral("login"))
                signInWithDemo();
        }
        return screen() == QStringLiteral("menu");
    }

    std::deque<QString> m_recent; // the last moves, to repeat a failure by hand

    // The last moves and the last requests the servers saw, to repeat a failure by hand.
    QString recent() const
    {
        QStringList lines(m_recent.begin(), m_recent.end());
        const QList<QJsonObject> requests = received();
        for (qsizetype i = std::max<qsizetype>(0, requests.size() - 4); i < requests.size(); ++i)
            lines << QStringLiteral("request %1: %2")
                         .arg(requests[i].value(QStringLiteral("label")).toString(),
                             requests[i].value(QStringLiteral("outcome")).toString());
        return lines.join(QLatin1Char('\n'));
    }
};

TEST_F(RandomUserFlow, SpoiltAnswersNeitherCrashNorHangNorLoseSavedDocuments)
{
    // CORVANE_RANDOM_STEPS and CORVANE_RANDOM_SEED set a longer run or repeat a failed one.
    const int steps = environmentNumber("CORVANE_RANDOM_STEPS", 400);
    const quint32 seed = quint32(environmentNumber("CORVANE_RANDOM_SEED", 20261229));
    const int checkpointEvery = environmentNumber("CORVANE_RANDOM_CHECKPOINT", 200);
    start({{QStringLiteral("--mangle"), QStringLiteral("0.2:%1").arg(seed)}});
    ASSERT_TRUE(reachMenu()) << shown();
    chooseProfile({.store = sofiaStore});

    auto user = std::make_unique<RandomUser>(*m_driver, seed, m_app->window().size());
    std::map<QString, int> visits; // steps spent on each screen, printed to judge how far the run got
    int stuckAtLogin = 0;
    int checkpoints = 0;
    for (int i = 1; i <= steps; ++i) {
        m_recent.push_back(QStringLiteral("%1: %2 [%3]").arg(i).arg(user->step(), screen()));
        if (m_recent.size() > 25)
            m_recent.pop_front();
        ++visits[screen()];

        if (loadingShown() && !loadingOffersCancel()) {
            // Every answer has come by now, spoilt or not: a loading screen that still stands and cannot be
            // cancelled is stuck.
            run(QStringLiteral("wait 90000"));
            ASSERT_FALSE(loadingShown() && !loadingOffersCancel())
                << "stuck loading screen, seed " << seed << ", after:\n"
                << qPrintable(recent());
        }

        // A user who signed out is signed in again, so that the run keeps reaching the documents.
        stuckAtLogin = screen() == QStringLiteral("login") ? stuckAtLogin + 1 : 0;
        if (stuckAtLogin > 20) {
            ASSERT_TRUE(reachMenu()) << shown();
            stuckAtLogin = 0;
        }

        // Now and then the process dies: whatever it saved must come back whole.
        // Only a signed-in user's documents are compared: on the login screen the name may be one that was
        // typed and refused, and the restart signs in as the demo user again.
        if (i % checkpointEvery == 0 && !m_app->core().login.username.isEmpty() && !loadingShown()
            && screen() != QStringLiteral("login")) {
            m_app->core().hooks.saveSettings();
            const auto saved = documentValues(m_app->core());
            stopApplication();
            startApplication();
            ASSERT_TRUE(reachMenu()) << shown();
            const auto restored = documentValues(m_app->core());
            for (const auto& [key, value] : saved) {
                const auto found = restored.find(key);
                ASSERT_NE(found, restored.end())
                    << "lost " << qPrintable(key) << ", seed " << seed << ", step " << i << ", after:\n"
                    << qPrintable(recent());
                EXPECT_EQ(found->second.toString().toStdString(), value.toString().toStdString())
                    << qPrintable(key) << ", seed " << seed << ", step " << i;
            }
            ++checkpoints;
            user = std::make_unique<RandomUser>(*m_driver, seed + quint32(i), m_app->window().size());
        }
    }
    if (steps >= checkpointEvery) {
        EXPECT_GT(checkpoints, 0);
    }
    QStringList seen;
    for (const auto& [label, count] : visits)
        seen << QStringLiteral("%1 %2").arg(label).arg(count);
    std::printf("screens visited: %s\n", qPrintable(seen.join(QStringLiteral(", "))));
    // The run met spoilt answers: otherwise it proves nothing.
    int spoilt = 0;
    for (const QJsonObject& request : received())
        spoilt += request.value(QStringLiteral("outcome")).toString().startsWith(QLatin1String("mangled")) ? 1 : 0;
    EXPECT_GT(spoilt, 0);
}
