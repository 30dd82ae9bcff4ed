// The notices against the stand-in: the poll's new-messages warning opening the messages menu, a wage statement
// read to its figures, a ready order opened as a sales order, and the totals keeping their list across the menu.
#include "flows/report_flow_steps.h"

namespace {

// Two statements of the agent alone; the second is the one read.
const QByteArray statements = R"(<data><ps>
    <p i="202605" df="2026-05-01" dt="2026-05-31" d="2026-06-10" no2="1" ouo="1" oup="1" ta2="10.00" no="1"
        ta="10.00" pa="12.00" ppr="0.50" t="0.50" s="1200.00" b="0"/>
    <p i="202604" df="2026-04-01" dt="2026-04-30" d="2026-05-10" no2="4" ouo="3" oup="12" ta2="1 250.00"
        okta="0.00" no="2" uo="2" up="7" ta="900.00" pa="1080.00" pr="45.00" kfz_profit="45.00" kam_0_profit="10"
        ppr="55.00" tg="0" t="55.00" s="1200.00" b="150.00"/>
</ps></data>)";

QString caption(const QString& caption, const QString& value)
{
    return caption + QStringLiteral(": ") + value;
}

QString totalForm(Label label)
{
    return bg(label) + QStringLiteral(" (") + bg(Label::Total).toLower() + u')';
}

class NoticesFlow : public ReportFlow {
protected:
    // Maria has a received transfer, two ready orders and a statement waiting; the poll checks at once. Its
    // warning waits behind the first-login notice and comes with the next screen change.
    void signInAsMaria()
    {
        startApplication();
        signIn({.user = QStringLiteral("maria"), .password = QStringLiteral("Maria#2026")});
        step(QStringLiteral("tap @settings"));
        step(QStringLiteral("wait 1000"));
        ASSERT_TRUE(showsText(bg(Label::View))) << shown();
    }
};

TEST_F(NoticesFlow, ViewOpensTheMessagesWithTheirCountsAndAStatementIsReadToItsFigures)
{
    startStandinAnswering({{QStringLiteral("get_notifications_profits"), statements}});
    signInAsMaria();
    step(QStringLiteral("tap ") + bg(Label::View));
    step(QStringLiteral("wait 1000"));
    ASSERT_EQ(screen(), QStringLiteral("notifications"));
    step(QStringLiteral("shot /tmp/notices-menu.png"));
    // The counts of the check that raised the warning; the mark goes out once the menu is built.
    expectShown({bg(Label::ReceivedTransfers) + QStringLiteral(" (1)"), bg(Label::ReadyOrders) + QStringLiteral(" (2)"),
        bg(Label::Wages) + QStringLiteral(" (1)")});
    EXPECT_EQ(receivedOperation(QStringLiteral("notifications_set_received")).size(), 1);

    step(QStringLiteral("tap ") + bg(Label::Wages) + QStringLiteral(" (1)"));
    step(QStringLiteral("wait 1000"));
    ASSERT_EQ(screen(), QStringLiteral("notifications_profits"));
    step(QStringLiteral("shot /tmp/notices-wages.png"));
    const QJsonObject sent = lastFields(QStringLiteral("get_notifications_profits"));
    EXPECT_EQ(sent.value(QStringLiteral("u")).toString(), QStringLiteral("maria"));
    EXPECT_EQ(sent.value(QStringLiteral("ui")).toString(), QStringLiteral("9012"));
    expectShown({QStringLiteral("2026-04-01 - 2026-04-30"), QStringLiteral("към: 2026-05-10")});

    step(QStringLiteral("tap 2026-04-01 - 2026-04-30"));
    ASSERT_EQ(screen(), QStringLiteral("notifications_profit"));
    step(QStringLiteral("shot /tmp/notices-salary.png"));
    const QString currency = bg(Label::CurrencyBgn);
    expectShown({bg(Label::Salary), caption(bg(Label::Period), QStringLiteral("2026-04-01 - 2026-04-30")),
        caption(bg(Label::Towards), QStringLiteral("2026-05-10")), bg(Label::Orders).toUpper(),
        caption(bg(Label::Turnover), QStringLiteral("1 250.00") + currency), bg(Label::InvoicedOrders).toUpper(),
        caption(totalForm(Label::Turnover), QStringLiteral("900.00") + currency),
        caption(bg(Label::TheoreticalProvisions), QStringLiteral("45.00") + currency)});
    // A zero KAM turnover is left out.
    EXPECT_FALSE(showsText(caption(bg(Label::KamTurnover), QStringLiteral("0.00") + currency)));
    // The statement's lower lines, scrolled into view.
    step(QStringLiteral("drag 270 850 270 150"));
    step(QStringLiteral("wait 1500"));
    expectShown({caption(totalForm(Label::PaidPlural), QStringLiteral("1080.00") + currency),
        caption(bg(Label::KamProvisions), QStringLiteral("10") + currency),
        caption(totalForm(Label::Provisions), QStringLiteral("55.00") + currency),
        caption(bg(Label::BonusIndividual), QStringLiteral("150.00") + currency)});
    EXPECT_FALSE(showsText(caption(bg(Label::KamTurnover), QStringLiteral("0.00") + currency)));

    step(QStringLiteral("key back"));
    EXPECT_EQ(screen(), QStringLiteral("notifications_profits"));
    step(QStringLiteral("key back"));
    ASSERT_EQ(screen(), QStringLiteral("notifications"));
    // The check after the mark found nothing new: the rebuilt menu shows no counts.
    expectShown({bg(Label::Wages)});
    EXPECT_FALSE(showsText(bg(Label::Wages) + QStringLiteral(" (1)")));
}

TEST_F(NoticesFlow, AReadyOrderOpensAsASalesOrderWhileAnOfferIsOpen)
{
    startStandin();
    signInAsMaria();
    step(QStringLiteral("tap ") + bg(Label::Ok));
    step(QStringLiteral("key back"));
    step(QStringLiteral("wait 1000"));
    chooseProfile();
    // An offer becomes the open document.
    step(QStringLiteral("tap @offer"));
    step(QStringLiteral("wait 1000"));
    step(QStringLiteral("key back"));
    step(QStringLiteral("wait 1000"));
    ASSERT_EQ(screen(), QStringLiteral("menu"));
    step(QStringLiteral("tap @notifications"));
    ASSERT_EQ(screen(), QStringLiteral("notifications"));
    // Opened from the menu nothing more is marked.
    EXPECT_EQ(receivedOperation(QStringLiteral("notifications_set_received")).size(), 1);

    open(Label::ReadyOrders);
    ASSERT_EQ(screen(), QStringLiteral("notifications_ready_orders"));
    step(QStringLiteral("shot /tmp/notices-ready-orders.png"));
    const QStringList shown = texts();
    // The sub label is lower-cased whole: the client and object line, then the date and the store.
    const auto sub = std::find_if(shown.begin(), shown.end(),
        [](const QString& text) { return text.contains(bg(Label::StoreShort) + QStringLiteral(": ")); });
    ASSERT_NE(sub, shown.end()) << shown.join(u'|').toStdString();
    EXPECT_EQ(*sub, sub->toLower());
    EXPECT_TRUE(sub->contains(u'\n'));
    const QString number = *(sub - 1);
    step(QStringLiteral("tap ") + number);
    step(QStringLiteral("wait 1000"));
    EXPECT_EQ(screen(), QStringLiteral("closed_order"));
    EXPECT_EQ(receivedOperation(QStringLiteral("get_order_by_id")).size(), 1);
    EXPECT_TRUE(receivedOperation(QStringLiteral("get_offer_by_id")).isEmpty());
    step(QStringLiteral("key back"));
    EXPECT_EQ(screen(), QStringLiteral("notifications_ready_orders"));

    step(QStringLiteral("key back"));
    open(Label::ReceivedTransfers);
    ASSERT_EQ(screen(), QStringLiteral("notifications_received_transfers"));
    step(QStringLiteral("shot /tmp/notices-received-transfers.png"));
    EXPECT_EQ(lastFields(QStringLiteral("get_notifications_received_transfers")).value(QStringLiteral("us")).toString(),
        QStringLiteral("12"));
    ASSERT_FALSE(showsText(bg(Label::NoResults)));
    // The notice opens the transfer itself, fetched by its id.
    const QStringList transfers = texts();
    step(QStringLiteral("tap ") + transfers.at(1));
    step(QStringLiteral("wait 1000"));
    EXPECT_EQ(screen(), QStringLiteral("closed_transfer"));
    EXPECT_EQ(receivedOperation(QStringLiteral("get_transfer_by_id")).size(), 1);
}

// The totals keep summing the list they were opened from, also when the poll's "View" led away and back.
TEST_F(NoticesFlow, TheTotalsKeepTheirListAfterTheMessagesMenu)
{
    start({.extra = {QStringLiteral("--switches"), QStringLiteral("20=1")}});
    signIn();
    chooseProfile();
    open(Label::Reports);
    open(Label::Orders);
    ASSERT_EQ(screen(), QStringLiteral("orders"));
    const QJsonObject listed = lastFields(QStringLiteral("get_orders_by_period"));
    // The month's salary is asked for; the stand-in then has a statement to tell of.
    step(QStringLiteral("tap @profit"));
    step(QStringLiteral("tap ") + bg(Label::Yes));
    step(QStringLiteral("wait 1000"));
    ASSERT_EQ(receivedOperation(QStringLiteral("request_profit_calculation")).size(), 1);
    step(QStringLiteral("tap ") + bg(Label::Ok));
    // The request names the whole month; the list keeps the period it was built for.
    const QDate today = QDate::fromString(listed.value(QStringLiteral("dt")).toString(), Qt::ISODate);
    const QJsonObject profit = lastFields(QStringLiteral("request_profit_calculation"));
    EXPECT_EQ(
        profit.value(QStringLiteral("df")).toString(), QDate(today.year(), today.month(), 1).toString(Qt::ISODate));
    step(QStringLiteral("tap @refresh"));
    for (const char* end : {"df", "dt"})
        EXPECT_EQ(lastFields(QStringLiteral("get_orders_by_period")).value(QLatin1String(end)),
            listed.value(QLatin1String(end)));
    step(QStringLiteral("key back"));
    step(QStringLiteral("wait 1000"));
    open(Label::MarginAnalysis);
    ASSERT_EQ(screen(), QStringLiteral("analysis_of_the_margin"));
    step(QStringLiteral("tap @info"));
    ASSERT_EQ(screen(), QStringLiteral("total"));
    const QString title = bg(Label::MarginAnalysis) + QStringLiteral(" | ") + bg(Label::Total);
    expectShown({title});

    // The next check finds the statement and offers it.
    step(QStringLiteral("wait 181000"));
    ASSERT_TRUE(showsText(bg(Label::View))) << shown();
    step(QStringLiteral("tap ") + bg(Label::View));
    step(QStringLiteral("wait 1000"));
    ASSERT_EQ(screen(), QStringLiteral("notifications"));
    expectShown({bg(Label::Wages) + QStringLiteral(" (1)")});
    step(QStringLiteral("key back"));
    ASSERT_EQ(screen(), QStringLiteral("total"));
    expectShown({title, bg(Label::NumberOfCustomers)});
    step(QStringLiteral("tap @refresh"));
    EXPECT_EQ(screen(), QStringLiteral("total"));
    EXPECT_EQ(receivedOperation(QStringLiteral("get_analysis_of_the_margin")).size(), 2);
    expectShown({title, bg(Label::NumberOfCustomers)});
}

} // namespace
