// Each totals screen against answers of known figures, with the sums worked out by hand.
#include "flows/report_flow_steps.h"

namespace {

const QString nbsp = QString(QChar(0x00A0));

QString caption(Label label, const QString& value)
{
    return bg(label) + QStringLiteral(": ") + value;
}

QString money(const QString& amount)
{
    return amount + bg(Label::CurrencyBgn);
}

// Three orders of two document types of the login data.
const QByteArray orders = R"(<data><os>
    <o i="1" n="A-1" d="2031-03-06" s="20" st="100.10" dt="701"><o i="OB1">Обект 1</o></o>
    <o i="2" n="A-2" d="2031-03-06" s="20" st="50.05" dt="702"><o i="OB2">Обект 2</o></o>
    <o i="3" n="A-3" d="2031-03-06" s="20" st="0.40" dt="701"><o i="OB1">Обект 1</o></o>
</os></data>)";

const QByteArray margin = R"(<data>
    <m a="1000" c="800"><cl>Клиент Алфа</cl></m>
    <m a="250.5" c="200.25"><cl>Клиент Бета</cl></m>
</data>)";

// Due today (overdue), due tomorrow, due last month (overdue).
const QByteArray debts = R"(<data><invoices>
    <i><pi>1</pi><rt i="1">Фактура</rt><rn>1</rn><rd>2031-01-01</rd><p>100</p><pa>40</pa><b>60</b>
        <pd>2031-03-06</pd><c>Клиент Алфа</c><o>Обект 1</o></i>
    <i><pi>1</pi><rt i="1">Фактура</rt><rn>2</rn><rd>2031-01-01</rd><p>200.5</p><pa>0</pa><b>200.5</b>
        <pd>2031-03-07T00:00:00</pd><c>Клиент Алфа</c><o>Обект 1</o></i>
    <i><pi>1</pi><rt i="1">Фактура</rt><rn>3</rn><rd>2031-01-01</rd><p>10.25</p><pa>10</pa><b>0.25</b>
        <pd>2031-02-01</pd><c>Клиент Алфа</c><o>Обект 1</o></i>
</invoices></data>)";

class TotalsFlow : public ReportFlow {
protected:
    void SetUp() override
    {
        ReportFlow::SetUp();
        startStandinAnswering(
            {{QStringLiteral("get_orders_by_period"), orders}, {QStringLiteral("get_analysis_of_the_margin"), margin},
                {QStringLiteral("get_unpaid_invoices_by_trader"), debts}});
        startApplication();
        step(QStringLiteral("now 2031-03-06T10:00:00"));
        signIn();
        chooseProfile();
    }
};

TEST_F(TotalsFlow, TheReportsTotalsAddTheListedFiguresAsWorkedOutByHand)
{
    open(Label::Reports);
    open(Label::Orders);
    ASSERT_EQ(screen(), QStringLiteral("orders"));
    step(QStringLiteral("tap @info"));
    ASSERT_EQ(screen(), QStringLiteral("total"));
    step(QStringLiteral("shot /tmp/notices-total-orders.png"));
    // 100.10 + 50.05 + 0.40 = 150.55, VAT 30.11, with VAT 180.66; type 701: 100.50, 20.10, 120.60; 702: 50.05,
    // 10.01, 60.06.
    expectShown({caption(Label::Period, QStringLiteral("2031-03-06 - 2031-03-06")),
        caption(Label::NumberOfDocuments, QStringLiteral("3")), caption(Label::Sum, money(QStringLiteral("150.55"))),
        caption(Label::Vat, money(QStringLiteral("30.11"))), caption(Label::Total, money(QStringLiteral("180.66"))),
        QStringLiteral("Поръчка от клиент"), caption(Label::NumberOfDocuments, QStringLiteral("2")),
        caption(Label::Sum, money(QStringLiteral("100.50"))), caption(Label::Total, money(QStringLiteral("120.60"))),
        QStringLiteral("Поръчка \"Експрес\""), caption(Label::Vat, money(QStringLiteral("10.01"))),
        caption(Label::Total, money(QStringLiteral("60.06")))});
    step(QStringLiteral("key back"));
    step(QStringLiteral("key back"));
    ASSERT_EQ(screen(), QStringLiteral("reports"));

    open(Label::MarginAnalysis);
    ASSERT_EQ(screen(), QStringLiteral("analysis_of_the_margin"));
    step(QStringLiteral("shot /tmp/notices-margin.png"));
    // First asked on 6 March 2031: thirty days back to today.
    const QJsonObject sent = lastFields(QStringLiteral("get_analysis_of_the_margin"));
    EXPECT_EQ(sent.value(QStringLiteral("df")).toString(), QStringLiteral("2031-02-04"));
    EXPECT_EQ(sent.value(QStringLiteral("dt")).toString(), QStringLiteral("2031-03-06"));
    expectShown({QStringLiteral("Клиент Алфа"),
        QStringLiteral("сума: 1") + nbsp + QStringLiteral("000.00лв. | себест: 800.00лв.\nмарж: 20%")});
    step(QStringLiteral("tap @info"));
    ASSERT_EQ(screen(), QStringLiteral("total"));
    step(QStringLiteral("shot /tmp/notices-total-margin.png"));
    // 1000 + 250.5 = 1250.50 sold, 800 + 200.25 = 1000.25 cost, (1250.5 - 1000.25) / 1250.5 = 20.012 %.
    expectShown({bg(Label::MarginAnalysis) + QStringLiteral(" | ") + bg(Label::Total),
        caption(Label::DateFrom, QStringLiteral("2031-02-04")), caption(Label::DateTo, QStringLiteral("2031-03-06")),
        caption(Label::NumberOfCustomers, QStringLiteral("2")),
        caption(Label::Sum, money(QStringLiteral("1") + nbsp + QStringLiteral("250.50"))),
        caption(Label::CostPrice, money(QStringLiteral("1") + nbsp + QStringLiteral("000.25"))),
        caption(Label::Margin, QStringLiteral("20.012%"))});
    step(QStringLiteral("tap @refresh"));
    EXPECT_EQ(screen(), QStringLiteral("total"));
    EXPECT_EQ(receivedOperation(QStringLiteral("get_analysis_of_the_margin")).size(), 2);
    expectShown({caption(Label::NumberOfCustomers, QStringLiteral("2"))});
}

TEST_F(TotalsFlow, TheDebtsTotalsSplitWhatIsDueByTodayFromTheRest)
{
    step(QStringLiteral("tap @payment"));
    step(QStringLiteral("wait 900"));
    step(QStringLiteral("tap @trader"));
    step(QStringLiteral("wait 900"));
    ASSERT_EQ(screen(), QStringLiteral("unpaid_invoices_by_client")) << texts().join(u'|').toStdString();
    step(QStringLiteral("tap @info"));
    ASSERT_EQ(screen(), QStringLiteral("total"));
    step(QStringLiteral("shot /tmp/notices-total-debts.png"));
    const QString shown = texts().join(u'|');
    // All: 310.75, 50.00, 260.75; overdue (today's and last month's): 110.25, 50.00, 60.25; the rest: 200.50.
    const QStringList blocks{bg(Label::Total), caption(Label::NumberOfDocuments, QStringLiteral("3")),
        caption(Label::Sum, money(QStringLiteral("310.75"))),
        caption(Label::PaidSingular, money(QStringLiteral("50.00"))),
        caption(Label::Balance, money(QStringLiteral("260.75"))), bg(Label::Overdue),
        caption(Label::NumberOfDocuments, QStringLiteral("2")), caption(Label::Sum, money(QStringLiteral("110.25"))),
        caption(Label::PaidSingular, money(QStringLiteral("50.00"))),
        caption(Label::Balance, money(QStringLiteral("60.25"))), bg(Label::NotOverdue),
        caption(Label::NumberOfDocuments, QStringLiteral("1")), caption(Label::Sum, money(QStringLiteral("200.50"))),
        caption(Label::PaidSingular, money(QStringLiteral("0.00"))),
        caption(Label::Balance, money(QStringLiteral("200.50")))};
    // In this order on the card.
    qsizetype at = 0;
    for (const QString& line : blocks) {
        const qsizetype found = shown.indexOf(line, at);
        ASSERT_GE(found, 0) << line.toStdString() << "\n after " << at << " in " << shown.toStdString();
        at = found + line.size();
    }
}

} // namespace
