// The reports against the stand-in: the orders history from the menu, its totals, an empty period, a period that
// moves over midnight, and a report that fails.
#include "core/texts/labels.h"
#include "core/texts/messages.h"
#include "flows/flow_fixture.h"
#include "languages/languages.h"

namespace {

QString bg(Label label)
{
    return labelText(label, languageIndex(Language::Bulgarian));
}

class ReportsFlow : public FlowTest {
protected:
    void signIn()
    {
        step(QStringLiteral("tap @username"));
        step(QStringLiteral("type demo"));
        step(QStringLiteral("tap @password"));
        step(QStringLiteral("type kavir47"));
        step(QStringLiteral("tap @account_code"));
        step(QStringLiteral("type DEMO"));
        step(QStringLiteral("tap Вход"));
        if (showsText(bg(Label::FirstLoginConfigureProfile)))
            step(QStringLiteral("tap ") + bg(Label::Ok));
        ASSERT_EQ(screen(), QStringLiteral("menu"));
        chooseProfile();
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
            // A store is followed by its storage locations.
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

    void openOrders()
    {
        step(QStringLiteral("tap ") + bg(Label::Reports));
        ASSERT_EQ(screen(), QStringLiteral("reports"));
        step(QStringLiteral("tap ") + bg(Label::Orders));
        step(QStringLiteral("wait 1000"));
    }

    QJsonObject lastFields(const QString& label) const
    {
        const QList<QJsonObject> requests = receivedOperation(label);
        return requests.isEmpty() ? QJsonObject() : requests.last().value(QStringLiteral("fields")).toObject();
    }
};

TEST_F(ReportsFlow, AnEmptyDayListsNoResultsAndItsTotalsAreZero)
{
    startStandin();
    startApplication();
    // A day long after the seeded history: nothing was ordered on it.
    step(QStringLiteral("now 2031-03-06T10:00:00"));
    signIn();
    openOrders();
    ASSERT_EQ(screen(), QStringLiteral("orders"));
    EXPECT_TRUE(showsText(bg(Label::NoResults))) << texts().join(u'|').toStdString();
    EXPECT_EQ(lastFields(QStringLiteral("get_orders_by_period")).value(QStringLiteral("df")).toString(),
        QStringLiteral("2031-03-06"));

    step(QStringLiteral("tap @info"));
    ASSERT_EQ(screen(), QStringLiteral("total"));
    const QString shown = texts().join(u'|');
    EXPECT_TRUE(shown.contains(bg(Label::NumberOfDocuments) + QStringLiteral(": 0"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("2031-03-06 - 2031-03-06"))) << shown.toStdString();
    // Refreshed on the totals screen, the same list is summed again in place.
    step(QStringLiteral("tap @refresh"));
    EXPECT_EQ(screen(), QStringLiteral("total"));
    EXPECT_EQ(receivedOperation(QStringLiteral("get_orders_by_period")).size(), 2);
    step(QStringLiteral("key back"));
    EXPECT_EQ(screen(), QStringLiteral("orders"));
}

TEST_F(ReportsFlow, ASingleDayPeriodMovesToTheNewDayAfterMidnight)
{
    startStandin();
    startApplication();
    step(QStringLiteral("now 2031-03-06T23:59:30"));
    signIn();
    openOrders();
    ASSERT_EQ(screen(), QStringLiteral("orders"));
    step(QStringLiteral("now 2031-03-07T00:00:30"));
    step(QStringLiteral("tap @refresh"));
    EXPECT_EQ(screen(), QStringLiteral("orders"));
    const QJsonObject fields = lastFields(QStringLiteral("get_orders_by_period"));
    EXPECT_EQ(fields.value(QStringLiteral("df")).toString(), QStringLiteral("2031-03-07"));
    EXPECT_EQ(fields.value(QStringLiteral("dt")).toString(), QStringLiteral("2031-03-07"));
}

TEST_F(ReportsFlow, AFailedReportLeavesTheMenuAsItWas)
{
    startStandin({{QStringLiteral("--fail"), QStringLiteral("get_orders_by_period=http500")}});
    startApplication();
    signIn();
    step(QStringLiteral("tap ") + bg(Label::Reports));
    step(QStringLiteral("tap ") + bg(Label::Orders));
    step(QStringLiteral("wait 1000"));
    EXPECT_EQ(screen(), QStringLiteral("reports"));
    EXPECT_FALSE(receivedOperation(QStringLiteral("get_orders_by_period")).isEmpty());
}

TEST_F(ReportsFlow, TheFilterSendsTheListAgainAndGoesBackToIt)
{
    startStandin();
    startApplication();
    signIn();
    openOrders();
    ASSERT_EQ(screen(), QStringLiteral("orders"));
    step(QStringLiteral("tap @filter"));
    ASSERT_EQ(screen(), QStringLiteral("orders_filters"));
    // Today to today passes; the list is built again from the new answer.
    step(QStringLiteral("tap @set"));
    step(QStringLiteral("wait 1000"));
    EXPECT_EQ(screen(), QStringLiteral("orders"));
    EXPECT_EQ(receivedOperation(QStringLiteral("get_orders_by_period")).size(), 2);
}

} // namespace

namespace {

TEST_F(ReportsFlow, YesterdaysOrdersAreListedWithVatAndFoundByTheirDigits)
{
    startStandin();
    startApplication();
    // The seeded history has orders on the days before the stand-in started: yesterday is one of them.
    const QDate yesterday = QDate::currentDate().addDays(-1);
    step(QStringLiteral("now ") + QDateTime(yesterday, QTime(18, 0)).toString(Qt::ISODate));
    signIn();
    openOrders();
    ASSERT_EQ(screen(), QStringLiteral("orders"));
    step(QStringLiteral("shot /tmp/reports_orders.png"));
    const QStringList shown = texts();
    const auto row = std::find_if(shown.begin(), shown.end(), [](const QString& text) {
        return text.contains(QStringLiteral(" | ")) && text.endsWith(bg(Label::CurrencyBgn));
    });
    ASSERT_NE(row, shown.end()) << shown.join(u'|').toStdString();
    EXPECT_FALSE(showsText(bg(Label::NoResults)));

    // The row opens the order itself, fetched by its id.
    const QString number = row->section(QStringLiteral(" | "), 0, 0);
    step(QStringLiteral("tap ") + *row);
    ASSERT_EQ(screen(), QStringLiteral("closed_order"));
    step(QStringLiteral("shot /tmp/reports_closed_order.png"));
    EXPECT_FALSE(receivedOperation(QStringLiteral("get_order_by_id")).isEmpty());
    EXPECT_TRUE(texts().join(u'|').contains(number));
    step(QStringLiteral("key back"));
    EXPECT_EQ(screen(), QStringLiteral("orders"));
}

} // namespace
