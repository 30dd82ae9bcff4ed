// The reports against the stand-in: the orders history from the menu, its totals, an empty period, a period that
// moves over midnight, and a report that fails.
#include "flows/flow_fixture.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

namespace {

class ReportsFlow : public FlowTest {
protected:
    void openOrders()
    {
        open(Label::Reports, QStringLiteral("reports"));
        open(Label::Orders);
    }

    // Started with the clock at `now` (unless empty), signed in with the profile the reports need, on the orders.
    void startOnOrders(const QString& now, const StandinOptions& options = {})
    {
        start(options);
        if (!now.isEmpty())
            step(QStringLiteral("now ") + now);
        signIn();
        chooseProfile();
        openOrders();
        ASSERT_EQ(screen(), QStringLiteral("orders")) << shown();
    }
};

TEST_F(ReportsFlow, AnEmptyDayListsNoResultsAndItsTotalsAreZero)
{
    // A day long after the seeded history: nothing was ordered on it.
    startOnOrders(QStringLiteral("2031-03-06T10:00:00"));
    EXPECT_TRUE(showsText(bg(Label::NoResults))) << shown();
    EXPECT_EQ(lastFields(QStringLiteral("get_orders_by_period")).value(QStringLiteral("df")).toString(),
        QStringLiteral("2031-03-06"));

    step(QStringLiteral("tap @info"));
    ASSERT_EQ(screen(), QStringLiteral("total"));
    step(QStringLiteral("shot /tmp/reports_total.png"));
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
    startOnOrders(QStringLiteral("2031-03-06T23:59:30"));
    step(QStringLiteral("now 2031-03-07T00:00:30"));
    step(QStringLiteral("tap @refresh"));
    EXPECT_EQ(screen(), QStringLiteral("orders"));
    const QJsonObject fields = lastFields(QStringLiteral("get_orders_by_period"));
    EXPECT_EQ(fields.value(QStringLiteral("df")).toString(), QStringLiteral("2031-03-07"));
    EXPECT_EQ(fields.value(QStringLiteral("dt")).toString(), QStringLiteral("2031-03-07"));
}

// The stand-in keeps the application's time, which it logs with each request: from the start, over midnight let
// pass by a wait, at a moment set anew, and after a restart, which goes on from where the clock had got to.
TEST_F(ReportsFlow, TheStandinKeepsTheApplicationsTimeOverMidnightAndARestart)
{
    startOnOrders(QString(), {.startsAt = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 20))});
    const auto refreshed = [this](const char* when, const QString& day) {
        step(QStringLiteral("tap @refresh"));
        const QList<QJsonObject> asked = receivedOperation(QStringLiteral("get_orders_by_period"));
        ASSERT_FALSE(asked.isEmpty()) << when;
        const QDateTime servers
            = QDateTime::fromString(asked.last().value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
        // The request left during the command, which lets a slide and its answer's short delays pass.
        EXPECT_TRUE(servers.isValid() && servers <= now() && servers.secsTo(now()) < 5)
            << when << ": the servers at " << qPrintable(servers.toString(Qt::ISODateWithMs)) << ", the application at "
            << qPrintable(now().toString(Qt::ISODateWithMs));
        EXPECT_EQ(servers.date().toString(Qt::ISODate), day) << when;
        EXPECT_EQ(asked.last().value(QStringLiteral("fields")).toObject().value(QStringLiteral("df")).toString(), day)
            << when;
    };
    refreshed("at the start", QStringLiteral("2026-12-31"));
    step(QStringLiteral("wait 60000"));
    refreshed("after midnight", QStringLiteral("2027-01-01"));
    step(QStringLiteral("now 2031-03-06T10:00:00"));
    refreshed("at a moment set", QStringLiteral("2031-03-06"));

    const QDateTime stopped = now();
    stopApplication();
    startApplication();
    EXPECT_GE(now(), stopped);
    EXPECT_LT(stopped.secsTo(now()), 5);
    signIn();
    const QList<QJsonObject> all = received();
    ASSERT_FALSE(all.isEmpty());
    const QDateTime signedIn
        = QDateTime::fromString(all.last().value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
    EXPECT_TRUE(signedIn >= stopped && signedIn <= now()) << qPrintable(signedIn.toString(Qt::ISODateWithMs));
}

TEST_F(ReportsFlow, ASlowDragStepsTheFromDateOnceAndAQuickOneThrowsItOn)
{
    startOnOrders(QStringLiteral("2031-03-16T10:00:00"));
    // The same 75 pixels down the "from" day, over a second and then as a flick.
    const auto fromAfter = [this](const QString& drag) {
        step(QStringLiteral("tap @filter"));
        step(QStringLiteral("wait 1000"));
        step(drag);
        step(QStringLiteral("wait 1500"));
        step(QStringLiteral("tap @set"));
        step(QStringLiteral("wait 1500"));
        return lastFields(QStringLiteral("get_orders_by_period")).value(QStringLiteral("df")).toString();
    };
    EXPECT_EQ(fromAfter(QStringLiteral("drag 110 257 110 332 1000")), QStringLiteral("2031-03-15"));
    EXPECT_EQ(fromAfter(QStringLiteral("drag 110 257 110 332")), QStringLiteral("2031-03-13"));
}

TEST_F(ReportsFlow, AFailedReportLeavesTheMenuAsItWas)
{
    start({{QStringLiteral("--fail"), QStringLiteral("get_orders_by_period=http500")}});
    signIn();
    chooseProfile();
    open(Label::Reports);
    open(Label::Orders);
    EXPECT_EQ(screen(), QStringLiteral("reports"));
    EXPECT_FALSE(receivedOperation(QStringLiteral("get_orders_by_period")).isEmpty());
}

TEST_F(ReportsFlow, TheFilterSendsTheListAgainAndGoesBackToIt)
{
    startOnOrders({});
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
    // The seeded history has orders on the days before the stand-in started: yesterday is one of them.
    const QDate yesterday = today().addDays(-1);
    startOnOrders(QDateTime(yesterday, QTime(18, 0)).toString(Qt::ISODate));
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

// With originals and duplicates offered, a duplicate prints the order's invoice as a copy and leaves its original
// to print; the original then prints as one and is marked printed on the business server.
TEST_F(ReportsFlow, ADuplicateInvoiceLeavesTheOriginalToPrint)
{
    const QDate yesterday = today().addDays(-1);
    startOnOrders(QDateTime(yesterday, QTime(18, 0)).toString(Qt::ISODate),
        {.extra = {QStringLiteral("--switches"), QStringLiteral("51=1")}});
    const QStringList shown = texts();
    const auto row = std::find_if(shown.begin(), shown.end(), [](const QString& text) {
        return text.contains(QStringLiteral(" | ")) && text.endsWith(bg(Label::CurrencyBgn));
    });
    ASSERT_NE(row, shown.end()) << shown.join(u'|').toStdString();
    step(QStringLiteral("tap ") + *row);
    ASSERT_EQ(screen(), QStringLiteral("closed_order"));

    const auto printInvoice = [this](Label copy) {
        step(QStringLiteral("tap @print"));
        step(QStringLiteral("wait 500"));
        step(QStringLiteral("tap ") + bg(Label::Invoice) + QStringLiteral(" (") + bg(copy) + u')');
        return step(QStringLiteral("wait 900"));
    };
    QJsonObject after = printInvoice(Label::Duplicate);
    ASSERT_EQ(receivedOperation(QStringLiteral("create_invoice_for_print")).size(), 1)
        << texts().join(u'|').toStdString();
    EXPECT_EQ(printedOriginal(0), QStringLiteral("false"));
    EXPECT_TRUE(receivedOperation(QStringLiteral("original_invoice_is_printed")).isEmpty());
    EXPECT_EQ(after.value(QStringLiteral("opened")).toArray().size(), 1);

    after = printInvoice(Label::Original);
    ASSERT_EQ(receivedOperation(QStringLiteral("create_invoice_for_print")).size(), 2);
    EXPECT_EQ(printedOriginal(1), QStringLiteral("true"));
    EXPECT_EQ(receivedOperation(QStringLiteral("original_invoice_is_printed")).size(), 1);
    EXPECT_EQ(after.value(QStringLiteral("opened")).toArray().size(), 2);
    EXPECT_EQ(screen(), QStringLiteral("closed_order"));
}

} // namespace

namespace {

class SavedOrderFlow : public ReportsFlow {
protected:
    // Finds a product by a piece of its name and orders the quantity; the search list stays open.
    void addProduct(const QString& search, const QString& product, const QString& quantity)
    {
        step(QStringLiteral("type ") + search);
        step(QStringLiteral("key enter"));
        step(QStringLiteral("wait 1500"));
        step(QStringLiteral("tap ") + product);
        step(QStringLiteral("wait 1500"));
        ASSERT_EQ(screen(), QStringLiteral("product")) << shown();
        step(QStringLiteral("tap @textfield"));
        step(QStringLiteral("type ") + quantity);
        step(QStringLiteral("key enter"));
        step(QStringLiteral("wait 1500"));
    }
    void openProductSearch()
    {
        step(QStringLiteral("tap @add"));
        step(QStringLiteral("tap ") + bg(Label::ProductSearch));
    }
    void backToOpenOrder()
    {
        for (int i = 0; i < 3 && screen() != QLatin1String("open_order"); ++i) {
            step(QStringLiteral("key back"));
            step(QStringLiteral("wait 800"));
        }
        ASSERT_EQ(screen(), QStringLiteral("open_order"));
    }
    void scrollDown()
    {
        for (int i = 0; i < 2; ++i) {
            step(QStringLiteral("drag 270 850 270 100"));
            step(QStringLiteral("wait 1500"));
        }
    }
    // Sends the open order after its confirmation; the answer's dialog stays up.
    void sendOrder()
    {
        step(QStringLiteral("tap @order"));
        step(QStringLiteral("wait 800"));
        step(QStringLiteral("tap ") + bg(Label::Yes));
        step(QStringLiteral("wait 2000"));
    }
    QJsonObject lastCreate() const { return lastFields(QStringLiteral("create_order_with_edit")); }
    QString field(const QJsonObject& fields, const char* name) const
    {
        return fields.value(QString::fromLatin1(name)).toString();
    }
};

TEST_F(SavedOrderFlow, AnOrderIsCreatedFoundEditedCopiedAndDeleted)
{
    start();
    signIn();
    chooseProfile();

    // A new order of two products.
    step(QStringLiteral("tap ") + bg(Label::Order));
    chooseClient(QStringLiteral("Магазин \"Зора\" ЕООД"));
    step(QStringLiteral("wait 800"));
    openProductSearch();
    addProduct(QStringLiteral("Сирене"), QStringLiteral("Сирене краве БДС 1 кг"), QStringLiteral("6"));
    addProduct(QStringLiteral("Вафла"), QStringLiteral("Вафла 'Боровец' 40 г"), QStringLiteral("24"));
    backToOpenOrder();
    step(QStringLiteral("tap ") + bg(Label::DocumentType));
    step(QStringLiteral("tap Поръчка от клиент"));
    step(QStringLiteral("tap @set"));
    step(QStringLiteral("wait 800"));
    sendOrder();
    const QJsonObject created = lastCreate();
    ASSERT_FALSE(created.isEmpty());
    EXPECT_EQ(field(created, "de"), QString());
    const QStringList products = field(created, "pr").split(u',');
    ASSERT_EQ(products.size(), 2) << field(created, "pr").toStdString();
    step(QStringLiteral("tap ") + bg(Label::Ok));

    // Today's history holds it; it opens by its id.
    step(QStringLiteral("key back"));
    openOrders();
    ASSERT_EQ(screen(), QStringLiteral("orders"));
    const QStringList listed = texts();
    const auto row = std::find_if(listed.begin(), listed.end(), [](const QString& text) {
        return text.contains(QStringLiteral(" | ")) && text.endsWith(bg(Label::CurrencyBgn));
    });
    ASSERT_NE(row, listed.end()) << listed.join(u'|').toStdString();
    step(QStringLiteral("tap ") + *row);
    step(QStringLiteral("wait 800"));
    ASSERT_EQ(screen(), QStringLiteral("closed_order"));
    step(QStringLiteral("shot /tmp/reports_closed_order_view.png"));
    const QString orderId = field(lastFields(QStringLiteral("get_order_by_id")), "or");
    ASSERT_FALSE(orderId.isEmpty());

    // Edited: the cheese goes up to 60, the wafers go, juice comes in.
    step(QStringLiteral("tap @edit"));
    step(QStringLiteral("tap ") + bg(Label::Yes));
    step(QStringLiteral("wait 1500"));
    ASSERT_EQ(screen(), QStringLiteral("open_order"));
    EXPECT_TRUE(showsText(bg(Label::EditingOrder).toUpper())) << shown();
    scrollDown();
    step(QStringLiteral("tap @delete in Вафла 'Боровец' 40 г"));
    step(QStringLiteral("tap ") + bg(Label::Yes));
    step(QStringLiteral("wait 800"));
    EXPECT_FALSE(showsText(QStringLiteral("Вафла 'Боровец' 40 г"))) << shown();
    openProductSearch();
    // The quantity field opens with the line's 6 selected: the 60 typed replaces it.
    addProduct(QStringLiteral("Сирене"), QStringLiteral("Сирене краве БДС 1 кг"), QStringLiteral("60"));
    addProduct(QStringLiteral("Сок"), QStringLiteral("Сок \"Ябълка & Мента\" 1 л"), QStringLiteral("12"));
    backToOpenOrder();
    sendOrder();
    const QJsonObject edited = lastCreate();
    EXPECT_EQ(field(edited, "de"), orderId);
    const QStringList editedProducts = field(edited, "pr").split(u',');
    const QStringList lineIds = field(edited, "li").split(u',');
    const QStringList quantities = field(edited, "prq").split(u',');
    ASSERT_EQ(editedProducts.size(), 2) << field(edited, "pr").toStdString();
    ASSERT_EQ(lineIds.size(), 2);
    // The cheese keeps its server line with the new quantity; the juice is a new line; the wafers' line is removed.
    EXPECT_EQ(editedProducts[0], products[0]);
    EXPECT_NE(lineIds[0], QStringLiteral("new"));
    EXPECT_EQ(quantities[0], QStringLiteral("60"));
    EXPECT_NE(editedProducts[1], products[1]);
    EXPECT_EQ(lineIds[1], QStringLiteral("new"));
    EXPECT_FALSE(field(edited, "dli").isEmpty());
    EXPECT_FALSE(field(edited, "dli").contains(u','));

    // The edited order is viewed, copied into a new order, and deleted.
    step(QStringLiteral("tap ") + bg(Label::View));
    step(QStringLiteral("wait 1500"));
    ASSERT_EQ(screen(), QStringLiteral("closed_order")) << shown();
    step(QStringLiteral("tap @copy"));
    step(QStringLiteral("tap ") + bg(Label::Yes));
    step(QStringLiteral("wait 1500"));
    ASSERT_EQ(screen(), QStringLiteral("open_order"));
    EXPECT_FALSE(showsText(bg(Label::EditingOrder).toUpper())) << shown();
    step(QStringLiteral("key back"));
    step(QStringLiteral("wait 800"));
    ASSERT_EQ(screen(), QStringLiteral("closed_order"));
    step(QStringLiteral("tap @delete"));
    step(QStringLiteral("tap ") + bg(Label::Yes));
    step(QStringLiteral("wait 1000"));
    EXPECT_EQ(field(lastFields(QStringLiteral("delete_order")), "or"), orderId);
    step(QStringLiteral("tap ") + bg(Label::Ok));
    step(QStringLiteral("wait 1000"));
    // Back through the screens the agent came by, to the list, which no longer holds the order.
    for (int i = 0; i < 3 && screen() != QLatin1String("orders"); ++i) {
        step(QStringLiteral("key back"));
        step(QStringLiteral("wait 1000"));
    }
    ASSERT_EQ(screen(), QStringLiteral("orders"));
    const QString number = row->section(QStringLiteral(" | "), 0, 0);
    for (const QString& text : texts())
        EXPECT_FALSE(text.startsWith(number + QStringLiteral(" | "))) << text.toStdString();
}

// What the server adds to a booked order is drawn as it comes: the delivery method it was sent with, the quantity
// bonus and the bonus line on top flagged, the lot the server took for the automatic lot method. An edit leaves
// the line on top out of the lines it sends, and a copy drops it.
TEST_F(SavedOrderFlow, AClosedOrderShowsItsDeliveryMethodBonusesAndTheLotTaken)
{
    start({.extra = {QStringLiteral("--switches"), QStringLiteral("49=1")}});
    signIn();
    chooseProfile({.store = sofiaStore});
    step(QStringLiteral("tap ") + bg(Label::Order));
    chooseClient(QStringLiteral("Магазин \"Зора\" ЕООД"));
    step(QStringLiteral("wait 800"));
    openProductSearch();
    addProduct(QStringLiteral("Вафла"), QStringLiteral("Вафла 'Боровец' 40 г"), QStringLiteral("100"));
    backToOpenOrder();
    step(QStringLiteral("tap ") + bg(Label::DocumentType));
    step(QStringLiteral("tap Поръчка от клиент"));
    step(QStringLiteral("tap @set"));
    step(QStringLiteral("wait 800"));
    step(QStringLiteral("tap @deliveryMethod"));
    step(QStringLiteral("wait 1000"));
    ASSERT_EQ(screen(), QStringLiteral("custom_property_values")) << shown();
    step(QStringLiteral("tap Куриер - фирмен"));
    step(QStringLiteral("tap @set"));
    step(QStringLiteral("wait 800"));
    sendOrder();
    const QJsonObject created = lastCreate();
    EXPECT_EQ(field(created, "bl"), QStringLiteral("auto"));
    EXPECT_EQ(field(created, "delivery_method"), QStringLiteral("9c84f587-e788-4acf-98fc-cc503d87de0c"));
    step(QStringLiteral("tap ") + bg(Label::View));
    step(QStringLiteral("wait 1500"));
    ASSERT_EQ(screen(), QStringLiteral("closed_order")) << shown();
    step(QStringLiteral("shot /tmp/reports_closed_order_bonuses.png"));

    EXPECT_TRUE(showsPart(bg(Label::DeliveryMethod) + QStringLiteral(": Куриер - фирмен"))) << shown();
    EXPECT_TRUE(showsText(bg(Label::BonusProgramPercent) + QStringLiteral(" | Вафла 'Боровец' 40 г"))) << shown();
    EXPECT_TRUE(showsText(bg(Label::BonusProgramPlus) + QStringLiteral(" | Шоколад \"Млечен\" 100 г"))) << shown();
    // The wafers came from their earliest lot.
    EXPECT_TRUE(showsPart(bg(Label::LotShort) + QStringLiteral(": партида 7/1"))) << shown();
    // The total shown, as its line reads: the closed order's and the edited order's must agree.
    const auto totalLine = [this] {
        const QString caption = bg(Label::Total) + QStringLiteral(": ");
        for (const QString& text : texts())
            for (const QString& line : text.split(u'\n'))
                if (line.startsWith(caption))
                    return line;
        return QString();
    };
    const QString booked = totalLine();
    ASSERT_FALSE(booked.isEmpty()) << shown();

    // The edit keeps the chocolate as a bonus line and sends only the wafers, from the lot they came from.
    step(QStringLiteral("tap @edit"));
    step(QStringLiteral("tap ") + bg(Label::Yes));
    step(QStringLiteral("wait 1500"));
    ASSERT_EQ(screen(), QStringLiteral("open_order"));
    scrollDown();
    EXPECT_TRUE(showsText(bg(Label::BonusPrograms).toUpper())) << shown();
    EXPECT_EQ(totalLine(), booked) << shown();
    step(QStringLiteral("shot /tmp/reports_edited_bonuses.png"));
    sendOrder();
    const QJsonObject edited = lastCreate();
    EXPECT_FALSE(field(edited, "de").isEmpty());
    EXPECT_EQ(field(edited, "pr"), field(created, "pr"));
    EXPECT_EQ(field(edited, "li").split(u',').size(), 1);
    EXPECT_TRUE(field(edited, "prl").startsWith(QStringLiteral("L"))) << field(edited, "prl").toStdString();
    EXPECT_EQ(field(edited, "dli"), QString());

    // The server added the chocolate again; a copy leaves it out altogether.
    step(QStringLiteral("tap ") + bg(Label::View));
    step(QStringLiteral("wait 1500"));
    ASSERT_EQ(screen(), QStringLiteral("closed_order")) << shown();
    EXPECT_TRUE(showsText(bg(Label::BonusProgramPlus) + QStringLiteral(" | Шоколад \"Млечен\" 100 г"))) << shown();
    step(QStringLiteral("tap @copy"));
    step(QStringLiteral("tap ") + bg(Label::Yes));
    step(QStringLiteral("wait 1500"));
    ASSERT_EQ(screen(), QStringLiteral("open_order"));
    scrollDown();
    EXPECT_FALSE(showsText(bg(Label::BonusPrograms).toUpper())) << shown();
    EXPECT_FALSE(showsPart(QStringLiteral("Шоколад"))) << shown();
    sendOrder();
    EXPECT_EQ(field(lastCreate(), "de"), QString());
    EXPECT_EQ(field(lastCreate(), "pr"), field(created, "pr"));
}

} // namespace

namespace {

// A sales order kept as a draft by the agent on another device: six kilograms of cheese priced, 24 wafers not yet.
constexpr const char* keptDraft = R"(<data><basket_client>5001</basket_client>
<basket_client_object>6001</basket_client_object><basket_document_type>701</basket_document_type>
<basket_status>20</basket_status><basket_store>202</basket_store><basket_storage_location></basket_storage_location>
<basket_affiliate>301</basket_affiliate><basket_payment_method>601</basket_payment_method>
<basket_date_custom></basket_date_custom><basket_number_of_custom></basket_number_of_custom>
<basket_delivery_method></basket_delivery_method><basket_note>Чернова</basket_note>
<basket_extra_discount_direction></basket_extra_discount_direction>
<basket_extra_discount_percent>0</basket_extra_discount_percent>
<basket_extra_discount_price>0</basket_extra_discount_price><basket_specific_discount>0</basket_specific_discount>
<basket_delivery_date>1</basket_delivery_date><basket_end_date_for_payment>0</basket_end_date_for_payment>
<basket_items><data><ps>
<p i="30004" c="P01004" aq="21" q="6" dq="6" sp="0" p="12.9" d="12.513" sd="0" t="75.078" s="202" sl="" l="" ln=""
 mu="502" dmu="502">Сирене краве БДС 1 кг</p>
<p i="30007" c="P01007" aq="null" q="24" dq="24" sp="0" p="0.65" d="null" sd="0" t="null" s="202" sl="" l="" ln=""
 mu="501" dmu="501">Вафла 'Боровец' 40 г</p>
</ps><bps/><pps/></data></basket_items>
<basket_edit_order><data><eo/><dls/></data></basket_edit_order></data>)";

class DraftsFlow : public ReportsFlow {
protected:
    // Keeps the draft on the configuration server as the open order's keep step does.
    void keepDraft()
    {
        QFile file(m_settingsFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QJsonObject settings = QJsonDocument::fromJson(file.readAll()).object();
        QUrlQuery form;
        const auto add = [&form](const QString& name, const QString& value) {
            form.addQueryItem(name, QString::fromLatin1(QUrl::toPercentEncoding(value)));
        };
        add(QStringLiteral("a"),
            settings.value(QStringLiteral("actionCodes"))
                .toObject()
                .value(QStringLiteral("keep_order_in_drafts"))
                .toString());
        add(QStringLiteral("u"), QStringLiteral("demo"));
        add(QStringLiteral("l"), QStringLiteral("DEMO"));
        add(QStringLiteral("d"), QString::fromLatin1(QByteArray(keptDraft).toBase64()));
        add(QStringLiteral("ci"), QStringLiteral("5001"));
        add(QStringLiteral("oi"), QStringLiteral("6001"));
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(settings.value(QStringLiteral("configurationServerUrl")).toString()
            + QStringLiteral("/1003026/request.php")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        QNetworkReply* reply = network.post(request, form.query(QUrl::FullyEncoded).toUtf8());
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        ASSERT_EQ(reply->error(), QNetworkReply::NoError);
        ASSERT_FALSE(reply->readAll().contains("error"));
        reply->deleteLater();
    }
    void openDrafts()
    {
        open(Label::Drafts, QStringLiteral("drafts"));
        open(Label::Orders, QStringLiteral("drafts_orders"));
    }
};

const QString draftRow = QStringLiteral("Магазин \"Зора\" ЕООД, София - централен");

TEST_F(DraftsFlow, AKeptDraftIsReopenedSentAndStillKeptThenDeleted)
{
    start();
    signIn();
    chooseProfile();
    openDrafts();
    EXPECT_TRUE(showsText(bg(Label::NoResults))) << shown();
    keepDraft();
    step(QStringLiteral("tap @refresh"));
    step(QStringLiteral("wait 1000"));
    ASSERT_TRUE(showsText(draftRow)) << shown();
    step(QStringLiteral("shot /tmp/reports_drafts_list.png"));

    step(QStringLiteral("tap ") + draftRow);
    step(QStringLiteral("wait 1000"));
    ASSERT_EQ(screen(), QStringLiteral("drafts_order"));
    step(QStringLiteral("shot /tmp/reports_draft_view.png"));
    // The unpriced wafers add nothing: 6 x 12.513 = 75.078, with VAT 90.09.
    const QString card = texts().join(u'|');
    EXPECT_TRUE(card.contains(QStringLiteral("90.09"))) << card.toStdString();
    EXPECT_FALSE(card.contains(QStringLiteral("nan"))) << card.toStdString();
    // Scrolled down to the lines, the card's lower part is still drawn above them.
    step(QStringLiteral("drag 270 700 270 550"));
    step(QStringLiteral("wait 1500"));
    EXPECT_TRUE(texts().join(u'|').contains(QStringLiteral("90.09"))) << shown();
    // A draft of a new order has no copy.
    EXPECT_FALSE(run(QStringLiteral("tap @copy")).value(QStringLiteral("ok")).toBool());

    step(QStringLiteral("tap @edit"));
    step(QStringLiteral("tap ") + bg(Label::Yes));
    step(QStringLiteral("wait 1500"));
    ASSERT_EQ(screen(), QStringLiteral("open_order")) << shown();
    EXPECT_TRUE(showsText(QStringLiteral("магазин \"зора\" еоод"))) << shown();
    step(QStringLiteral("tap @order"));
    step(QStringLiteral("wait 800"));
    step(QStringLiteral("tap ") + bg(Label::Yes));
    step(QStringLiteral("wait 2000"));
    const QJsonObject created = lastFields(QStringLiteral("create_order_with_edit"));
    EXPECT_EQ(created.value(QStringLiteral("de")).toString(), QString());
    EXPECT_EQ(created.value(QStringLiteral("pr")).toString(), QStringLiteral("30004,30007"));
    EXPECT_EQ(created.value(QStringLiteral("prq")).toString(), QStringLiteral("6,24"));
    step(QStringLiteral("tap ") + bg(Label::Ok));

    // Sending the order leaves the draft kept; deleting it empties the list, which is loaded again.
    for (int i = 0; i < 4 && screen() != QLatin1String("menu"); ++i) {
        step(QStringLiteral("key back"));
        step(QStringLiteral("wait 1000"));
    }
    ASSERT_EQ(screen(), QStringLiteral("menu"));
    openDrafts();
    ASSERT_TRUE(showsText(draftRow)) << shown();
    step(QStringLiteral("tap ") + draftRow);
    step(QStringLiteral("wait 1000"));
    step(QStringLiteral("tap @delete"));
    step(QStringLiteral("tap ") + bg(Label::Yes));
    step(QStringLiteral("wait 1000"));
    const int loads = static_cast<int>(receivedOperation(QStringLiteral("get_orders_from_drafts")).size());
    step(QStringLiteral("tap ") + bg(Label::Ok));
    step(QStringLiteral("wait 1500"));
    EXPECT_EQ(screen(), QStringLiteral("drafts_orders"));
    EXPECT_EQ(receivedOperation(QStringLiteral("get_orders_from_drafts")).size(), loads + 1);
    EXPECT_TRUE(showsText(bg(Label::NoResults))) << shown();
}

} // namespace

namespace {

TEST_F(ReportsFlow, AFilteredPeriodThatFailsToLoadGivesWayToTheEarlierOne)
{
    // The list's answers come from the server until a file in this folder names the operation.
    QTemporaryDir answers;
    const QDate yesterday = today().addDays(-1);
    startOnOrders(
        QDateTime(yesterday, QTime(18, 0)).toString(Qt::ISODate), {{QStringLiteral("--answers"), answers.path()}});
    const QString day = yesterday.toString(Qt::ISODate);

    QFile refusal(answers.filePath(QStringLiteral("get_orders_by_period.xml")));
    ASSERT_TRUE(refusal.open(QIODevice::WriteOnly));
    refusal.write(R"(<data><error type="asp" code="9999" arg0="" arg1=""><info>Грешка</info></error></data>)");
    refusal.close();
    step(QStringLiteral("tap @filter"));
    step(QStringLiteral("wait 1000"));
    // A start two days earlier.
    step(QStringLiteral("drag 110 257 110 332"));
    step(QStringLiteral("wait 1500"));
    step(QStringLiteral("tap @set"));
    step(QStringLiteral("wait 1500"));
    const QJsonObject refused = lastFields(QStringLiteral("get_orders_by_period"));
    ASSERT_NE(refused.value(QStringLiteral("df")).toString(), day);
    EXPECT_EQ(screen(), QStringLiteral("orders_filters"));

    // The refusal is closed and the list reloaded: it asks for the period it showed.
    ASSERT_TRUE(refusal.remove());
    step(QStringLiteral("tap ") + bg(Label::Ok));
    step(QStringLiteral("key back"));
    step(QStringLiteral("wait 1000"));
    ASSERT_EQ(screen(), QStringLiteral("orders"));
    step(QStringLiteral("tap @refresh"));
    step(QStringLiteral("wait 1000"));
    const QJsonObject reloaded = lastFields(QStringLiteral("get_orders_by_period"));
    EXPECT_EQ(reloaded.value(QStringLiteral("df")).toString(), day);
    EXPECT_EQ(reloaded.value(QStringLiteral("dt")).toString(), day);
}

} // namespace
