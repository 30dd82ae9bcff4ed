// Each totals screen against answers of known figures, with the sums worked out by hand.
#include "flows/report_flow_steps.h"

#include <QImage>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>
#include <optional>

namespace {

const QString nbsp = QString(QChar(0x00A0));
// An empty line of the card.
const QString blank;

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

// The first order, opened: a note of three lines, the second empty and the third too long for one line.
const QByteArray savedOrder = R"(<data><o i="1" n="A-1" d="2031-03-06" ct="2031-03-06 09:00:00" s="20" st="100.10"
    ap="120.12" dd="2031-03-06" pd="2031-03-06" cd="" di="701"><cl i="C1">Клиент Алфа</cl><o i="OB1">Обект 1</o>
    <s i="S1">Склад</s><a i=""/><dt i="701">Поръчка от клиент</dt><pt i="P1">В брой</pt><cn/>
    <no>Първи ред&#13;&#10;&#13;&#10;Доставка до десет часа сутринта, обадете се преди това на управителя на обекта</no>
    <cps/><pps/><ls/></o></data>)";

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

// Overall balance apart from the period's; two incomes of a fraction of a cent, an expense, a direction that is
// neither and an income without its amount.
const QByteArray payments = R"(<data><ts b="-1234.5">
    <t i="1" n="T-1" d="2031-03-06 09:00:00" di="R" pi="P1" ta="100.10"/>
    <t i="2" n="T-2" d="2031-03-06 09:10:00" di="R" pi="P1" ta="0.00249"/>
    <t i="3" n="T-3" d="2031-03-06 09:20:00" di="R" pi="P1" ta="0.00249"/>
    <t i="4" n="T-4" d="2031-03-06 09:30:00" di="I" pi="P1" ta="30.05"/>
    <t i="5" n="T-5" d="2031-03-06 09:40:00" di="X" pi="P1" ta="999"/>
    <t i="6" n="T-6" d="2031-03-06 09:50:00" di="R" pi="P1"/>
</ts></data>)";

// On site, off site, neither, and one from before midnight to after it; results single, several and none.
const QByteArray visits = R"(<data><vs>
    <v i="1" d="2031-03-06 09:40:00" c="" o="" ots="true" sdt="2031-03-06 09:00:00" edt="2031-03-06 09:30:00" r="1,6"/>
    <v i="2" d="2031-03-06 10:40:00" c="" o="" ots="false" sdt="2031-03-06 10:00:00" edt="2031-03-06 10:30:00" r="6"/>
    <v i="3" d="2031-03-06 11:40:00" c="" o="" ots="" sdt="2031-03-06 11:00:00" edt="2031-03-06 11:30:00" r=""/>
    <v i="4" d="2031-03-06 00:30:00" c="" o="" ots="true" sdt="2031-03-05 23:40:00" edt="2031-03-06 00:20:00"
        r="9,6,8"/>
</vs></data>)";

// The totals card as shown, a line to a row: what follows the action bar's title. An empty line shows nothing.
std::string shownCard(const QStringList& shown)
{
    return shown.mid(1).join(u'\n').toStdString();
}

std::string card(QStringList lines)
{
    lines.removeAll(QString());
    return lines.join(u'\n').toStdString();
}

QQuickItem* descendant(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = descendant(child, name))
            return found;
    return nullptr;
}

class TotalsFlow : public ReportFlow {
protected:
    // Pixels of the drawn window, in the band of the card's given line, that differ from the band's first pixel:
    // none for an empty line.
    int inkOnLine(int line)
    {
        const QList<QQuickItem*> texts = cardLines();
        if (line >= texts.size())
            return -1;
        const QRect band
            = texts[line]->mapRectToScene(QRectF(0, 0, texts[line]->width(), texts[line]->height())).toRect();
        const QImage shown = m_app->window().grabWindow();
        const qreal ratio = shown.devicePixelRatio();
        const QRect pixels(QPoint(int(band.left() * ratio), int(band.top() * ratio)),
            QPoint(int(band.right() * ratio), int(band.bottom() * ratio)));
        const QRgb ground = shown.pixel(pixels.topLeft());
        int ink = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                ink += shown.pixel(x, y) != ground;
        return ink;
    }

    // The drawn texts of the card's lines, top to bottom.
    QList<QQuickItem*> cardLines()
    {
        QList<QQuickItem*> texts;
        if (QQuickItem* lines = descendant(m_app->window().contentItem(), QStringLiteral("lines")))
            for (QQuickItem* child : lines->childItems())
                if (child->metaObject()->indexOfProperty("textFormat") >= 0)
                    texts.append(child);
        return texts;
    }

    void SetUp() override
    {
        ReportFlow::SetUp();
        startStandinAnswering({{QStringLiteral("get_orders_by_period"), orders},
            {QStringLiteral("get_order_by_id"), savedOrder}, {QStringLiteral("get_analysis_of_the_margin"), margin},
            {QStringLiteral("get_unpaid_invoices_by_trader"), debts},
            {QStringLiteral("get_payments_by_period"), payments}, {QStringLiteral("get_visits_by_period"), visits}});
        startApplication();
        step(QStringLiteral("now 2031-03-06T10:00:00"));
        signIn();
        chooseProfile();
    }
};

TEST_F(TotalsFlow, TheReportsTotalsAddTheListedFiguresAsWorkedOutByHand)
{
    open(Label::Reports);
    open(Label::Orders, QStringLiteral("orders"));
    step(QStringLiteral("tap @info"));
    ASSERT_EQ(screen(), QStringLiteral("total"));
    step(QStringLiteral("shot /tmp/notices-total-orders.png"));
    // 100.10 + 50.05 + 0.40 = 150.55, VAT 30.11, with VAT 180.66; type 701: 100.50, 20.10, 120.60; 702: 50.05,
    // 10.01, 60.06.
    EXPECT_EQ(shownCard(texts()),
        card({caption(Label::Period, QStringLiteral("2031-03-06 - 2031-03-06")), blank, bg(Label::Total),
            caption(Label::NumberOfDocuments, QStringLiteral("3")),
            caption(Label::Sum, money(QStringLiteral("150.55"))), caption(Label::Vat, money(QStringLiteral("30.11"))),
            caption(Label::Total, money(QStringLiteral("180.66"))), blank, QStringLiteral("Поръчка от клиент"),
            caption(Label::NumberOfDocuments, QStringLiteral("2")),
            caption(Label::Sum, money(QStringLiteral("100.50"))), caption(Label::Vat, money(QStringLiteral("20.10"))),
            caption(Label::Total, money(QStringLiteral("120.60"))), blank, QStringLiteral("Поръчка \"Експрес\""),
            caption(Label::NumberOfDocuments, QStringLiteral("1")), caption(Label::Sum, money(QStringLiteral("50.05"))),
            caption(Label::Vat, money(QStringLiteral("10.01"))),
            caption(Label::Total, money(QStringLiteral("60.06")))}));
    // Only the configured user is told the number of objects.
    EXPECT_FALSE(texts().join(u'|').contains(bg(Label::NumberOfUniqueObjects)));
    step(QStringLiteral("key back"));
    step(QStringLiteral("key back"));
    ASSERT_EQ(screen(), QStringLiteral("reports"));

    open(Label::MarginAnalysis, QStringLiteral("analysis_of_the_margin"));
    step(QStringLiteral("shot /tmp/notices-margin.png"));
    // First asked on 6 March 2031: thirty days back to today.
    const QJsonObject sent = lastFields(QStringLiteral("get_analysis_of_the_margin"));
    EXPECT_EQ(sent.value(QStringLiteral("df")).toString(), QStringLiteral("2031-02-04"));
    EXPECT_EQ(sent.value(QStringLiteral("dt")).toString(), QStringLiteral("2031-03-06"));
    expectShown({QStringLiteral("Клиент Алфа"),
        QStringLiteral("сума: 1") + nbsp + QStringLiteral("000.00лв. | себест: 800.00лв.\nмарж: 20%")});
    // The filter sends the same period again and comes back to the rebuilt list.
    step(QStringLiteral("tap @filter"));
    ASSERT_EQ(screen(), QStringLiteral("analysis_of_the_margin_filters"));
    step(QStringLiteral("tap @set"));
    step(QStringLiteral("wait 1000"));
    ASSERT_EQ(screen(), QStringLiteral("analysis_of_the_margin"));
    EXPECT_EQ(lastFields(QStringLiteral("get_analysis_of_the_margin")).value(QStringLiteral("df")).toString(),
        QStringLiteral("2031-02-04"));
    step(QStringLiteral("tap @info"));
    ASSERT_EQ(screen(), QStringLiteral("total"));
    step(QStringLiteral("shot /tmp/notices-total-margin.png"));
    // 1000 + 250.5 = 1250.50 sold, 800 + 200.25 = 1000.25 cost, (1250.5 - 1000.25) / 1250.5 = 20.012 %.
    EXPECT_TRUE(showsText(bg(Label::MarginAnalysis) + QStringLiteral(" | ") + bg(Label::Total)));
    const QStringList marginCard{caption(Label::DateFrom, QStringLiteral("2031-02-04")),
        caption(Label::DateTo, QStringLiteral("2031-03-06")), caption(Label::NumberOfCustomers, QStringLiteral("2")),
        caption(Label::Sum, money(QStringLiteral("1") + nbsp + QStringLiteral("250.50"))),
        caption(Label::CostPrice, money(QStringLiteral("1") + nbsp + QStringLiteral("000.25"))),
        caption(Label::Margin, QStringLiteral("20.012%"))};
    EXPECT_EQ(shownCard(texts()), card(marginCard));
    step(QStringLiteral("tap @refresh"));
    EXPECT_EQ(screen(), QStringLiteral("total"));
    EXPECT_EQ(receivedOperation(QStringLiteral("get_analysis_of_the_margin")).size(), 3);
    EXPECT_EQ(shownCard(texts()), card(marginCard));
}

TEST_F(TotalsFlow, TheDebtsTotalsSplitWhatIsDueByTodayFromTheRest)
{
    step(QStringLiteral("tap @payment"));
    step(QStringLiteral("wait 900"));
    step(QStringLiteral("tap @trader"));
    step(QStringLiteral("wait 900"));
    ASSERT_EQ(screen(), QStringLiteral("unpaid_invoices_by_client")) << shown();
    step(QStringLiteral("tap @info"));
    ASSERT_EQ(screen(), QStringLiteral("total"));
    step(QStringLiteral("shot /tmp/notices-total-debts.png"));
    // All: 310.75, 50.00, 260.75; overdue (today's and last month's): 110.25, 50.00, 60.25; the rest: 200.50.
    const QStringList debtsCard{bg(Label::Total), caption(Label::NumberOfDocuments, QStringLiteral("3")),
        caption(Label::Sum, money(QStringLiteral("310.75"))),
        caption(Label::PaidSingular, money(QStringLiteral("50.00"))),
        caption(Label::Balance, money(QStringLiteral("260.75"))), blank, bg(Label::Overdue),
        caption(Label::NumberOfDocuments, QStringLiteral("2")), caption(Label::Sum, money(QStringLiteral("110.25"))),
        caption(Label::PaidSingular, money(QStringLiteral("50.00"))),
        caption(Label::Balance, money(QStringLiteral("60.25"))), blank, bg(Label::NotOverdue),
        caption(Label::NumberOfDocuments, QStringLiteral("1")), caption(Label::Sum, money(QStringLiteral("200.50"))),
        caption(Label::PaidSingular, money(QStringLiteral("0.00"))),
        caption(Label::Balance, money(QStringLiteral("200.50")))};
    EXPECT_EQ(shownCard(texts()), card(debtsCard));

    // A refresh sums the debts again in place; back still leads to the list.
    const int asked = int(receivedOperation(QStringLiteral("get_unpaid_invoices_by_trader")).size());
    step(QStringLiteral("tap @refresh"));
    step(QStringLiteral("wait 1000"));
    ASSERT_EQ(screen(), QStringLiteral("total"));
    EXPECT_EQ(receivedOperation(QStringLiteral("get_unpaid_invoices_by_trader")).size(), asked + 1);
    EXPECT_EQ(shownCard(texts()), card(debtsCard));
    step(QStringLiteral("key back"));
    step(QStringLiteral("wait 1000"));
    EXPECT_EQ(screen(), QStringLiteral("unpaid_invoices_by_client"));
}

// From the payments list the totals ask the report again for its overall balance; the period's balance is its
// incomes less its expenses, each amount first taken to four places.
TEST_F(TotalsFlow, ThePaymentsTotalsShowTheOverallBalanceAndThePeriodsIncomesLessExpenses)
{
    open(Label::Reports);
    open(Label::PaymentAccount, QStringLiteral("payments"));
    ASSERT_EQ(receivedOperation(QStringLiteral("get_payments_by_period")).size(), 1);
    step(QStringLiteral("tap @info"));
    step(QStringLiteral("wait 1000"));
    ASSERT_EQ(screen(), QStringLiteral("total"));
    step(QStringLiteral("shot /tmp/totals-payments.png"));
    ASSERT_EQ(receivedOperation(QStringLiteral("get_payments_by_period")).size(), 2);
    EXPECT_EQ(lastFields(QStringLiteral("get_payments_by_period")).value(QStringLiteral("total")).toString(),
        QStringLiteral("true"));
    // Overall: the answer's -1234.5. Period: 100.10 + 0.0025 + 0.0025 (each 0.00249 to four places) - 30.05
    // = 70.055, shown 70.06 (unrounded it would be 70.05498, shown 70.05); direction X and the missing amount add
    // nothing.
    const QStringList expected{
        caption(Label::OverallBalance, money(QStringLiteral("-1") + nbsp + QStringLiteral("234.50"))), blank,
        caption(Label::ForPeriod, QStringLiteral("2031-03-06 - 2031-03-06")),
        caption(Label::Balance, money(QStringLiteral("70.06")))};
    EXPECT_TRUE(showsText(bg(Label::PaymentAccount) + QStringLiteral(" | ") + bg(Label::Total)));
    EXPECT_EQ(shownCard(texts()), card(expected));
    // The empty line under the overall balance stays empty: no caption's underline is drawn there again.
    EXPECT_EQ(inkOnLine(1), 0);
    EXPECT_GT(inkOnLine(0), 0);

    // A refresh asks for the balance again and sums the same report.
    step(QStringLiteral("tap @refresh"));
    step(QStringLiteral("wait 1000"));
    ASSERT_EQ(screen(), QStringLiteral("total"));
    ASSERT_EQ(receivedOperation(QStringLiteral("get_payments_by_period")).size(), 3);
    EXPECT_EQ(lastFields(QStringLiteral("get_payments_by_period")).value(QStringLiteral("total")).toString(),
        QStringLiteral("true"));
    EXPECT_EQ(shownCard(texts()), card(expected));

    // Back on the list, its own refresh rebuilds the list and no longer leads to the totals.
    step(QStringLiteral("key back"));
    step(QStringLiteral("wait 1000"));
    ASSERT_EQ(screen(), QStringLiteral("payments"));
    step(QStringLiteral("tap @refresh"));
    step(QStringLiteral("wait 1000"));
    EXPECT_EQ(receivedOperation(QStringLiteral("get_payments_by_period")).size(), 4);
    EXPECT_EQ(screen(), QStringLiteral("payments"));
}

// The visits totals count the held answer's visits by site and by result; refreshed after midnight, the period moves
// to the new day and the caption follows it.
TEST_F(TotalsFlow, TheVisitsTotalsCountSitesAndResultsAndFollowThePeriodPastMidnight)
{
    step(QStringLiteral("now 2031-03-06T23:58:00"));
    open(Label::Reports);
    open(Label::Visits, QStringLiteral("visits"));
    step(QStringLiteral("tap @info"));
    step(QStringLiteral("wait 1000"));
    ASSERT_EQ(screen(), QStringLiteral("total"));
    step(QStringLiteral("shot /tmp/totals-visits.png"));
    EXPECT_EQ(receivedOperation(QStringLiteral("get_visits_by_period")).size(), 1);
    EXPECT_TRUE(showsText(bg(Label::Visits) + QStringLiteral(" | ") + bg(Label::Total)));
    // Four visits: on site 1 and 4, off site 2, visit 3 neither. Result 1 once (visit 1), 6 three times (1, 2, 4),
    // 8 and 9 once each (4), the others never.
    const auto expectedOn = [](const QString& day) {
        return QStringList{caption(Label::Period, day + QStringLiteral(" - ") + day), blank, bg(Label::Total),
            caption(Label::NumberOfDocuments, QStringLiteral("4")), blank, QStringLiteral("На място при клиента: 2"),
            QStringLiteral("Не на място при клиента: 1"), blank, QStringLiteral("Клиентът не е открит: 1"),
            QStringLiteral("Липса на нужда: 0"), QStringLiteral("Нов клиент: 0"),
            QStringLiteral("Предложение / оферта: 0"), QStringLiteral("Рекламация: 0"), QStringLiteral("Поръчка: 3"),
            QStringLiteral("Доставка на стока: 0"), QStringLiteral("Плащане на фактура: 1"),
            QStringLiteral("Проучване на конкурентни артикули и цени: 1")};
    };
    EXPECT_EQ(shownCard(texts()), card(expectedOn(QStringLiteral("2031-03-06"))));

    step(QStringLiteral("now 2031-03-07T00:03:00"));
    step(QStringLiteral("tap @refresh"));
    step(QStringLiteral("wait 1000"));
    ASSERT_EQ(screen(), QStringLiteral("total"));
    ASSERT_EQ(receivedOperation(QStringLiteral("get_visits_by_period")).size(), 2);
    const QJsonObject sent = lastFields(QStringLiteral("get_visits_by_period"));
    EXPECT_EQ(sent.value(QStringLiteral("df")).toString(), QStringLiteral("2031-03-07"));
    EXPECT_EQ(sent.value(QStringLiteral("dt")).toString(), QStringLiteral("2031-03-07"));
    EXPECT_EQ(shownCard(texts()), card(expectedOn(QStringLiteral("2031-03-07"))));
    step(QStringLiteral("key back"));
    step(QStringLiteral("wait 1000"));
    EXPECT_EQ(screen(), QStringLiteral("visits"));
}

TEST_F(TotalsFlow, ASavedOrdersCardDrawsEachLineAloneAndWrapsALongNote)
{
    open(Label::Reports);
    open(Label::Orders, QStringLiteral("orders"));
    step(QStringLiteral("tap A-1 | "));
    step(QStringLiteral("wait 1000"));
    ASSERT_EQ(screen(), QStringLiteral("closed_order")) << shown();
    const QString longLine
        = QStringLiteral("Доставка до десет часа сутринта, обадете се преди това на управителя на обекта");
    const QStringList shownTexts = texts();
    const qsizetype note = shownTexts.indexOf(caption(Label::Note, QStringLiteral("Първи ред")));
    ASSERT_GE(note, 0) << shown();
    EXPECT_EQ(shownTexts.value(note + 1), longLine) << shown();
    // Its gross is its subtotal with VAT: no extra amount, so the sum follows the note.
    EXPECT_TRUE(shownTexts.value(note + 2).startsWith(bg(Label::Sum) + u':')) << shown();
    step(QStringLiteral("shot /tmp/totals-saved-order.png"));

    const QList<QQuickItem*> lines = cardLines();
    int empty = -1;
    for (int i = 0; i < lines.size() && empty < 0; ++i)
        if (lines[i]->property("text").toString() == QLatin1String("&nbsp;"))
            empty = i;
    ASSERT_GT(empty, 0);
    // The line under the note's caption stays empty: no caption's underline is drawn there again.
    EXPECT_EQ(inkOnLine(empty), 0);
    EXPECT_GT(inkOnLine(empty - 1), 0);
    // The long line wraps inside the card, and the lines stand one under another.
    QQuickItem* wrapped = lines.value(empty + 1);
    ASSERT_TRUE(wrapped);
    EXPECT_GE(wrapped->height(), 2 * lines[0]->height() - 1);
    EXPECT_LE(wrapped->width(), lines[0]->width());
    EXPECT_DOUBLE_EQ(wrapped->y(), lines[empty]->y() + lines[empty]->height());
}

// Payments made through the application both ways, summed on the totals of the stand-in's own report.
class PaymentTotalsFlow : public ReportFlow {
protected:
    void SetUp() override
    {
        ReportFlow::SetUp();
        // The account fixes the payment's document type, so a payment asks nothing more.
        start({.extra = {QStringLiteral("--switches"), QStringLiteral("36=1")}});
        signIn();
        chooseProfile();
    }

    // Pays a debt of the shown list: part of it, or the whole balance.
    void pay(const QString& number, std::optional<QString> typed)
    {
        step(QStringLiteral("tap ") + number + QStringLiteral(" | "));
        step(QStringLiteral("wait 900"));
        ASSERT_EQ(screen(), QStringLiteral("unpaid_invoice")) << shown();
        if (showsText(bg(Label::PayInCash)))
            step(QStringLiteral("tap @pay_in_cash"));
        payOpenDebt(typed);
        step(QStringLiteral("tap ") + bg(Label::Ok));
        ASSERT_EQ(screen(), QStringLiteral("unpaid_invoices_by_client")) << shown();
    }
};

TEST_F(PaymentTotalsFlow, PaymentsBothWaysAddUpTodayAndStayInTheOverallBalanceNextDay)
{
    step(QStringLiteral("tap @payment"));
    step(QStringLiteral("wait 900"));
    step(QStringLiteral("tap @trader"));
    step(QStringLiteral("wait 900"));
    ASSERT_EQ(screen(), QStringLiteral("unpaid_invoices_by_client")) << shown();
    // Two part payments of the demo's first invoice, and its credit note paid out whole.
    pay(QStringLiteral("2000001000"), QStringLiteral("13.57"));
    pay(QStringLiteral("2000001000"), QStringLiteral("2.45"));
    pay(QStringLiteral("2100000001"), std::nullopt);
    QStringList paid;
    for (const QJsonObject& request : receivedOperation(QStringLiteral("create_payment")))
        paid << request.value(QStringLiteral("fields")).toObject().value(QStringLiteral("pay")).toString();
    ASSERT_EQ(paid, (QStringList{QStringLiteral("13.57"), QStringLiteral("2.45"), QStringLiteral("-30")}));
    for (int i = 0; i < 3 && screen() != QLatin1String("menu"); ++i) {
        step(QStringLiteral("key back"));
        step(QStringLiteral("wait 900"));
    }

    open(Label::Reports);
    open(Label::PaymentAccount, QStringLiteral("payments"));
    const QString today = lastFields(QStringLiteral("get_payments_by_period")).value(QStringLiteral("dt")).toString();
    step(QStringLiteral("tap @info"));
    step(QStringLiteral("wait 1000"));
    ASSERT_EQ(screen(), QStringLiteral("total"));
    // 13.57 + 2.45 incomes less the 30.00 paid out = -13.98; all of it today, so the overall balance is the same.
    EXPECT_EQ(shownCard(texts()),
        card((QStringList{caption(Label::OverallBalance, money(QStringLiteral("-13.98"))), blank,
            caption(Label::ForPeriod, today + QStringLiteral(" - ") + today),
            caption(Label::Balance, money(QStringLiteral("-13.98")))})));

    // Refreshed the next day, the period moves to that day, which has no payments; the overall balance stays.
    const QDate tomorrow = QDate::fromString(today, Qt::ISODate).addDays(1);
    step(QStringLiteral("now ") + QDateTime(tomorrow, QTime(9, 0)).toString(Qt::ISODate));
    step(QStringLiteral("tap @refresh"));
    step(QStringLiteral("wait 1000"));
    ASSERT_EQ(screen(), QStringLiteral("total"));
    const QString day = tomorrow.toString(Qt::ISODate);
    EXPECT_EQ(lastFields(QStringLiteral("get_payments_by_period")).value(QStringLiteral("df")).toString(), day);
    EXPECT_EQ(shownCard(texts()),
        card((QStringList{caption(Label::OverallBalance, money(QStringLiteral("-13.98"))), blank,
            caption(Label::ForPeriod, day + QStringLiteral(" - ") + day),
            caption(Label::Balance, money(QStringLiteral("0.00")))})));
}

// Orders of a type the login data does not know and orders without an object, for the user the settings name for
// the number of unique objects (in other capitals than the user typed).
const QByteArray mixedOrders = R"(<data><os>
    <o i="1" n="A-1" d="2031-03-06" s="20" st="100.10" dt="701"><o i="OB1">Обект 1</o></o>
    <o i="2" n="A-2" d="2031-03-06" s="20" st="50.05" dt="702"><o i="OB2">Обект 2</o></o>
    <o i="3" n="A-3" d="2031-03-06" s="20" st="0.40" dt="701"><o i="OB1">Обект 1</o></o>
    <o i="4" n="A-4" d="2031-03-06" s="20" st="20" dt="999"/>
    <o i="5" n="A-5" d="2031-03-06" s="20" st="9.995" dt="701"/>
</os></data>)";

class UniqueObjectsTotalsFlow : public ReportFlow {
protected:
    void SetUp() override
    {
        ReportFlow::SetUp();
        startStandinAnswering({{QStringLiteral("get_orders_by_period"), mixedOrders}});
        QFile file(m_settingsFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QJsonObject settings = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
        settings.insert(QStringLiteral("uniqueObjectsUser"), QStringLiteral("DEMO"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(settings).toJson());
        file.close();
        startApplication();
        step(QStringLiteral("now 2031-03-06T10:00:00"));
        signIn();
        chooseProfile();
    }
};

TEST_F(UniqueObjectsTotalsFlow, TheOrdersTotalsCountObjectsAndGroupUnknownTypesUnderAnEmptyHeading)
{
    // A screen tall enough for the whole card.
    step(QStringLiteral("resize 540 1400"));
    open(Label::Reports);
    open(Label::Orders, QStringLiteral("orders"));
    step(QStringLiteral("tap @info"));
    ASSERT_EQ(screen(), QStringLiteral("total"));
    step(QStringLiteral("shot /tmp/totals-orders-objects.png"));
    // Objects OB1, OB2 and the one empty id of orders 4 and 5: 3. All: 100.10 + 50.05 + 0.40 + 20 + 9.995 = 180.545,
    // shown 180.55; VAT 36.109, 36.11; with VAT 216.654, 216.65. Type 701 (orders 1, 3, 5): 110.495, 110.50; 22.099,
    // 22.10; 132.594, 132.59. Type 702: 50.05, 10.01, 60.06. Type 999, unknown: 20.00, 4.00, 24.00.
    EXPECT_EQ(shownCard(texts()),
        card((QStringList{caption(Label::Period, QStringLiteral("2031-03-06 - 2031-03-06")), blank, bg(Label::Total),
            caption(Label::NumberOfDocuments, QStringLiteral("5")),
            caption(Label::NumberOfUniqueObjects, QStringLiteral("3")),
            caption(Label::Sum, money(QStringLiteral("180.55"))), caption(Label::Vat, money(QStringLiteral("36.11"))),
            caption(Label::Total, money(QStringLiteral("216.65"))), blank, QStringLiteral("Поръчка от клиент"),
            caption(Label::NumberOfDocuments, QStringLiteral("3")),
            caption(Label::Sum, money(QStringLiteral("110.50"))), caption(Label::Vat, money(QStringLiteral("22.10"))),
            caption(Label::Total, money(QStringLiteral("132.59"))), blank, QStringLiteral("Поръчка \"Експрес\""),
            caption(Label::NumberOfDocuments, QStringLiteral("1")), caption(Label::Sum, money(QStringLiteral("50.05"))),
            caption(Label::Vat, money(QStringLiteral("10.01"))), caption(Label::Total, money(QStringLiteral("60.06"))),
            blank,
            // The unknown type's heading is empty.
            blank, caption(Label::NumberOfDocuments, QStringLiteral("1")),
            caption(Label::Sum, money(QStringLiteral("20.00"))), caption(Label::Vat, money(QStringLiteral("4.00"))),
            caption(Label::Total, money(QStringLiteral("24.00")))})));
}

} // namespace
