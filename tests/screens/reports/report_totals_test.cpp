// The totals screen's summaries against figures worked out by hand, and the orders rows' amount, date and period rule.
#include "languages/languages.h"
#include "screens/reports/orders_screen.h"
#include "screens/reports/report_totals.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

constexpr int english = static_cast<int>(Language::English);
const QString nbsp = QString(QChar(0x00A0));

pugi::xml_node parse(pugi::xml_document& document, const char* xml)
{
    EXPECT_TRUE(document.load_string(xml));
    return document.child("data");
}

// "Caption: value" per line, headings alone, empty lines empty: the summary as the card reads.
QStringList lines(const std::vector<SummaryLine>& summary)
{
    QStringList out;
    for (const SummaryLine& line : summary) {
        switch (line.kind) {
        case SummaryLine::Kind::Caption:
            out << line.caption + QStringLiteral(": ") + line.value;
            break;
        case SummaryLine::Kind::Heading:
            out << line.caption;
            break;
        case SummaryLine::Kind::Empty:
            out << QString();
            break;
        }
    }
    return out;
}

SummaryTexts texts()
{
    return {
        english, [](const QString& id) { return id == QLatin1String("1") ? QStringLiteral("Invoice") : QString(); }};
}

const SummaryPeriod march{QDate(2026, 3, 5), QDate(2026, 3, 6)};

} // namespace

TEST(ReportTotals, OrdersAddEveryDocumentThenEachTypeInOrderOfFirstAppearance)
{
    // Net 1000.005 + 250.1 + 0.3333 = 1250.4383 (each taken to four digits first: 1000.005 stays).
    // VAT 250.08766 shows 250.09, total 1500.52596 shows 1 500.53. Type 1: 1000.005 + 0.3333 = 1000.3383.
    // The type "9" is not in the login data: its heading is empty. Objects: 7, none, 7 → two distinct.
    pugi::xml_document document;
    const pugi::xml_node data = parse(document, R"(<data><os>
        <o i="1" n="A1" st="1000.005" dt="1"><o i="7">Shop</o></o>
        <o i="2" n="A2" st="250.1" dt="9"><o i=""></o></o>
        <o i="3" n="A3" st="0.3333" dt="1"><o i="7">Shop</o></o>
    </os></data>)");
    const QStringList expected{
        QStringLiteral("Period: 2026-03-05 - 2026-03-06"),
        QString(),
        QStringLiteral("Total"),
        QStringLiteral("Number of documents: 3"),
        QStringLiteral("Number of unique objects: 2"),
        QStringLiteral("Sum: 1") + nbsp + QStringLiteral("250.44BGN"),
        QStringLiteral("VAT: 250.09BGN"),
        QStringLiteral("Total: 1") + nbsp + QStringLiteral("500.53BGN"),
        QString(),
        QStringLiteral("Invoice"),
        QStringLiteral("Number of documents: 2"),
        QStringLiteral("Sum: 1") + nbsp + QStringLiteral("000.34BGN"),
        QStringLiteral("VAT: 200.07BGN"),
        QStringLiteral("Total: 1") + nbsp + QStringLiteral("200.41BGN"),
        QString(),
        QString(),
        QStringLiteral("Number of documents: 1"),
        QStringLiteral("Sum: 250.10BGN"),
        QStringLiteral("VAT: 50.02BGN"),
        QStringLiteral("Total: 300.12BGN"),
        QString(),
    };
    EXPECT_EQ(lines(ordersSummary(data, march, true, texts())), expected);
    // Without the configured user the unique-objects line is left out.
    EXPECT_FALSE(lines(ordersSummary(data, march, false, texts())).join(u'|').contains(QStringLiteral("unique")));
}

TEST(ReportTotals, EmptyAnswersGiveZeroFiguresAndNoTypeBlocks)
{
    pugi::xml_document document;
    const pugi::xml_node data = parse(document, "<data/>");
    const QStringList orders = lines(ordersSummary(data, march, false, texts()));
    EXPECT_EQ(orders.size(), 8);
    EXPECT_TRUE(orders.contains(QStringLiteral("Total: 0.00BGN")));
    // No sales: the margin shows 0 %, not a division by zero.
    EXPECT_TRUE(lines(marginSummary(data, march, texts())).contains(QStringLiteral("Margin: 0%")));
}

TEST(ReportTotals, MarginPaymentsVisitsAndDebts)
{
    struct Case {
        const char* name;
        const char* xml;
        std::function<std::vector<SummaryLine>(pugi::xml_node)> summary;
        QStringList mustHave;
    };
    const QDateTime now(QDate(2026, 3, 6), QTime(9, 30));
    const Case cases[] = {
        // A = 120.5 + 79.5 = 200, C = 150.25; (200 - 150.25) / 200 = 24.875 %.
        {"margin", R"(<data><m a="120.5" c="100.25"><cl>One</cl></m><m a="79.5" c="50"><cl>Two</cl></m></data>)",
            [](pugi::xml_node d) { return marginSummary(d, march, texts()); },
            {QStringLiteral("Date from: 2026-03-05"), QStringLiteral("Number of customers: 2"),
                QStringLiteral("Sum: 200.00BGN"), QStringLiteral("Cost price: 150.25BGN"),
                QStringLiteral("Margin: 24.875%")}},
        // Income 100 + 20.005 (20.005 rounds to 20.005 at four digits), expense 30, a transfer "X" ignored.
        {"payments",
            R"(<data><ts b="-12.5"><t di="R" ta="100"/><t di="I" ta="30"/><t di="R" ta="20.005"/><t di="X" ta="999"/></ts></data>)",
            [](pugi::xml_node d) { return paymentsSummary(d, march, texts()); },
            {QStringLiteral("Overall balance: -12.50BGN"), QStringLiteral("For period: 2026-03-05 - 2026-03-06"),
                QStringLiteral("Balance: 90.01BGN")}},
        // Three visits: on site, off site, unknown; results 1 and 6 once each, 6 twice overall.
        {"visits", R"(<data><vs><v ots="true" r="1,6"/><v ots="false" r="6"/><v ots="maybe" r=""/></vs></data>)",
            [](pugi::xml_node d) { return visitsSummary(d, march, texts()); },
            {QStringLiteral("Number of documents: 3"), QStringLiteral("On-site at the customer: 1"),
                QStringLiteral("No on-site at the customer: 1"), QStringLiteral("The client is not found: 1"),
                QStringLiteral("No need: 0")}},
        // Due today (midnight before now) is overdue; due tomorrow is not.
        {"debts", R"(<data><invoices>
                <i><p>100</p><pa>40</pa><b>60</b><pd>2026-03-06T00:00:00</pd></i>
                <i><p>50.5</p><pa>0</pa><b>50.5</b><pd>2026-03-07</pd></i>
            </invoices></data>)",
            [now](pugi::xml_node d) { return debtsSummary(d, now, texts()); },
            {QStringLiteral("Total"), QStringLiteral("Sum: 150.50BGN"), QStringLiteral("Balance: 110.50BGN"),
                QStringLiteral("Overdue"), QStringLiteral("Paid: 40.00BGN"), QStringLiteral("Not overdue")}},
    };
    for (const Case& c : cases) {
        pugi::xml_document document;
        const QStringList shown = lines(c.summary(parse(document, c.xml)));
        for (const QString& line : c.mustHave)
            EXPECT_TRUE(shown.contains(line)) << c.name << ": " << line.toStdString() << "\n"
                                              << shown.join(u'\n').toStdString();
    }
}

TEST(ReportTotals, DebtBlocksCountOnlyTheirOwnDebts)
{
    pugi::xml_document document;
    const pugi::xml_node data
        = parse(document, "<data><invoices><i><p>10</p><pd>2026-03-09</pd></i></invoices></data>");
    const QStringList shown = lines(debtsSummary(data, QDateTime(QDate(2026, 3, 6), QTime(12, 0)), texts()));
    // Total, Overdue and Not overdue blocks of six lines each; the overdue block is zero but shown.
    ASSERT_EQ(shown.size(), 18);
    EXPECT_EQ(shown.at(7), QStringLiteral("Number of documents: 0"));
    EXPECT_EQ(shown.at(8), QStringLiteral("Sum: 0.00BGN"));
    EXPECT_EQ(shown.at(13), QStringLiteral("Number of documents: 1"));
}

TEST(OrdersRows, PeriodRuleDateAndRounding)
{
    const QDateTime now(QDate(2026, 3, 6), QTime(0, 10)); // just past midnight
    const QDateTime today(now.date(), QTime(0, 0));
    const QDateTime yesterday = today.addDays(-1);
    EXPECT_TRUE(ordersPeriodAllowed(yesterday, today, now));
    EXPECT_FALSE(ordersPeriodAllowed(yesterday.addDays(-1), today, now));
    EXPECT_FALSE(ordersPeriodAllowed(today, today.addDays(1), now));
    EXPECT_EQ(ordersRowDate(QStringLiteral("2026-03-05"), english), QStringLiteral("05 Mar 2026"));
    EXPECT_EQ(ordersRowDate(QString(), english), QString());
    // Halves round upwards on the decimal value: 0.005 shows 0.01.
    EXPECT_EQ(summaryAmount(0.005, english), QStringLiteral("0.01BGN"));
}
