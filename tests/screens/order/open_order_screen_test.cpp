// The open order screen: what it shows, the refusals and confirmation of a send, the create answers and clearing.
#include "documents/order_line.h"
#include "order_fixture.h"
#include "screens/order/open_order_clear.h"
#include "screens/order/open_order_document.h"
#include "screens/order/open_order_screen.h"
#include "screens/order/open_order_send.h"
#include "server/operation_loader.h"
#include "server/requests/request_fields.h"
#include "ui/dialogs.h"
#include "ui/lists/scrolling.h"
#include "ui/loading_screen.h"
#include "ui/theme.h"

#include <algorithm>
#include <sstream>

namespace {

// Builds documents line by line, opens the real order screen and plays the server's part by
// loading an answer into an operation's result and running its handler. The helpers leave out what
// a test wants to see refused: `ready` sets the client, object, document type and payment method
// but adds no lines, and `addLine` can leave a line unpriced.
struct OpenOrderTest : OrderFixture {
    void addLine(OrderDocument& document, const char* id, double quantity, std::optional<double> price,
        std::optional<double> net)
    {
        OrderLineRecord record;
        record.productId = QString::fromLatin1(id);
        record.code = QStringLiteral("K-") + record.productId;
        record.freeQuantity = QStringLiteral("null");
        record.quantity = quantity;
        record.defaultQuantity = quantity;
        // An absent price stands for an unpriced line. The total is worked out from the net price
        // and not from the list price, so quantity 2, list price 10 and net price 9 give 18.
        record.listPrice = price;
        record.netPrice = net;
        record.total = lineTotal(quantity, net);
        record.store = QStringLiteral("10");
        record.unit = QStringLiteral("m1");
        // Both units are the same and so are both quantities, which keeps unit conversion out of
        // these tests.
        record.defaultUnit = QStringLiteral("m1");
        record.name = QStringLiteral("Кафе ") + record.productId;
        writeOrderLine(DocumentItemsView(document.items).productLines().append_child("p"), record);
    }
    void ready(OrderDocument& document)
    {
        // With an object chosen, opening the order asks the server for the prices of unpriced
        // lines, so a test that adds such a line has to call `answerPrices` after opening.
        document.client = QStringLiteral("c1");
        document.clientObject = QStringLiteral("o1");
        document.documentType = QStringLiteral("dt1");
        document.paymentMethod = QStringLiteral("pm1");
    }
    // The order area started, with a basket ready to send but for its lines.
    OrderDocument& readyBasket()
    {
        startOrder();
        ready(core->documents.basket);
        // The reference is to core's own basket, so what the screens and handlers change is seen
        // through it without reading it again.
        return core->documents.basket;
    }
    QString dialogInfo(const char* which)
    {
        // Any name other than "warningScreen" reads the error dialog.
        QQuickItem* dialog = QString::fromLatin1(which) == QStringLiteral("warningScreen") ? core->dialogs.warningScreen
                                                                                           : core->dialogs.errorScreen;
        QQuickItem* info = dialog ? child(dialog, u"information") : nullptr;
        // A dialog that is not up gives an empty string, so a comparison with a message fails
        // cleanly instead of crashing.
        return info ? Markup::raw(info->property("text").toString()).plainText() : QString();
    }
    // The price request sent on the way to the order screen, answered; the change then goes on.
    void answerPrices(const char* xml = "<data/>")
    {
        // A failed assertion here leaves this helper but not the test that called it, which is why
        // some tests assert the current screen again afterwards.
        ASSERT_EQ(sentOperation(), Operation::GetProductsPrice);
        // The result is loaded before the success function runs, because that function takes
        // nothing but core. The default answer holds no prices, so the lines stay unpriced.
        core->dataControls[Operation::GetProductsPrice].result.load_string(xml);
        core->dataControls[Operation::GetProductsPrice].successFunction(*core);
        settle();
    }
    // The create operation answers while the order screen stands, and its handler runs as the loader runs it.
    void answerCreate(Operation create, const char* xml)
    {
        core->navigation.nextScreen = Screen::OpenOrder;
        core->navigation.changeScreenType = ChangeType::None;
        core->dataControls[create].result.load_string(xml);
        // The answer reaches the handler as the loader hands it on, the send's token pending.
        core->link.currentDataControl = create;
        // The request and the pending entry carry the same token. That lets the tests see whether
        // an answer settles the entry: a created order drops it, an answer without an order id
        // keeps it for the resend.
        core->dataControls[create].request.token = QStringLiteral("T1");
        core->documents.pendingTokens.push_back(
            {.token = QStringLiteral("T1"), .fingerprint = QStringLiteral("F1"), .slot = {create}});
        dataControlCallHandler(*core);
        settle();
    }
};

TEST_F(OpenOrderTest, SendRefusalsComeInOrder)
{
    startOrder();
    OrderDocument& document = core->documents.basket;
    // The refusal is asked for directly, without a screen. Each step below cures one refusal and
    // so brings out the next: items, then document type, then payment method, then none.
    EXPECT_EQ(openOrderSendRefusal(document), Label::PleaseAddItems);
    // Bonus lines alone do not count as items.
    DocumentItemsView(document.items).bonusLines().append_child("bp");
    EXPECT_EQ(openOrderSendRefusal(document), Label::PleaseAddItems);
    addLine(document, "1", 2, 10, 10);
    EXPECT_EQ(openOrderSendRefusal(document), Label::PleaseSelectDocumentType);
    document.documentType = QStringLiteral("dt1");
    EXPECT_EQ(openOrderSendRefusal(document), Label::PleaseSelectPaymentMethod);
    document.paymentMethod = QStringLiteral("pm1");
    EXPECT_EQ(openOrderSendRefusal(document), std::nullopt);
}

TEST_F(OpenOrderTest, ShowsTheDocumentAndConfirmsWithItsWarningsBeforeSending)
{
    OrderDocument& document = readyBasket();
    // The net price 9 differs from the list price 10, so the sum shows which one is used. The
    // second line raises both warnings, a zero price and a negative quantity, and adds nothing to
    // the sum.
    addLine(document, "1", 2, 10, 9);
    addLine(document, "2", -1, 0, 0);
    openOrder(OrderType::Basket);
    EXPECT_EQ(rowValue("client"), QStringLiteral("яница оод"));
    EXPECT_EQ(rowValue("object"), QStringLiteral("магазин ямбол"));
    EXPECT_EQ(rowValue("documentType"), QStringLiteral("фактура"));
    EXPECT_EQ(rowValue("paymentMethod"), QStringLiteral("в брой"));
    QQuickItem* storeCaption = child(rowNamed(QStringLiteral("store")), u"label");
    ASSERT_TRUE(storeCaption);
    EXPECT_EQ(Markup::raw(storeCaption->property("text").toString()).plainText(),
        text(Label::Warehouse) + QStringLiteral(" | ") + text(Label::StorageLocation));
    // 2 x 9 = 18 net; with VAT 21.60.
    const QString totals = rowValue("totals");
    EXPECT_TRUE(totals.contains(QStringLiteral("18.00"))) << totals.toStdString();
    EXPECT_TRUE(totals.contains(QStringLiteral("21.60"))) << totals.toStdString();

    // The tap sends nothing yet. It opens one dialog in which the warnings come first, zero prices
    // before negative quantities, then the question, with a blank line between each.
    tapBarIcon("order");
    settle();
    EXPECT_EQ(dialogInfo("warningScreen"),
        text(Label::OrderHasZeroPrices) + QStringLiteral("\n\n") + text(Label::OrderHasNegativeQuantities)
            + QStringLiteral("\n\n") + messageInfo(Message::ConfirmPlaceOrder));
    tap(child(core->dialogs.warningScreen, u"ok"));
    settle();
    // The request goes out after the yes, and with it the loading screen is shown once.
    EXPECT_EQ(sentOperation(), Operation::CreateOrderWithEdit);
    EXPECT_EQ(loadingShown, 1);
    // Nothing changes before the answer.
    EXPECT_EQ(DocumentItemsView(document.items).productLines().select_nodes("p").size(), 2u);
}

TEST_F(OpenOrderTest, MinimumValueCountsAnUnpricedLineAsNothing)
{
    OrderDocument& document = readyBasket();
    // Switch 61 turns on the check of the minimum order value.
    switches(R"(<s i="61" v="1"/>)");
    addLine(document, "1", 1, 5, 5);
    // Counted at its list price this line would be worth 100 x 10 = 1000 and lift the order over
    // the minimum. Without a net price it counts as nothing, so the total is 5.
    addLine(document, "2", 100, 10, std::nullopt);
    EXPECT_DOUBLE_EQ(openOrderScreenCalculateOrderTotalAmount(*core), 5);
    openOrder(OrderType::Basket);
    // The server leaves the line unpriced; the order screen still opens.
    answerPrices();
    ASSERT_EQ(core->navigation.currentScreen, Screen::OpenOrder);
    tapBarIcon("order");
    settle();
    // 5 falls short of the minimum, while the 10 of the next test meets it. The refusal takes the
    // place of the confirmation, so no warning dialog is up.
    EXPECT_EQ(dialogInfo("errorScreen"), messageInfo(Message::MinimumOrderValue));
    EXPECT_FALSE(core->dialogs.warningScreen);
}

// The lines' sum is a double a hair below 10; the order is worth exactly 10 and goes to the confirmation.
TEST_F(OpenOrderTest, MinimumValueComparesTheDecimalTotal)
{
    startOrder();
    switches(R"(<s i="61" v="1"/>)");
    OrderDocument& document = core->documents.basket;
    ready(document);
    // 0.1, 8.2 and 1.7 have no exact binary form, so adding them as doubles drifts. A plain
    // comparison of that sum with the minimum would refuse an order worth exactly 10.
    addLine(document, "1", 1, 0.1, 0.1);
    addLine(document, "2", 1, 8.2, 8.2);
    addLine(document, "3", 1, 1.7, 1.7);
    openOrder(OrderType::Basket);
    tapBarIcon("order");
    settle();
    EXPECT_FALSE(core->dialogs.errorScreen);
    EXPECT_EQ(dialogInfo("warningScreen"), messageInfo(Message::ConfirmPlaceOrder));
}

TEST_F(OpenOrderTest, CreateAnswerWithoutItsOrderKeepsTheDocument)
{
    OrderDocument& document = readyBasket();
    addLine(document, "1", 2, 10, 10);
    openOrder(OrderType::Basket);
    // The answer has a number but no id, so it does not prove that the order exists. It is
    // reported as a wrong format and the client and lines stay.
    answerCreate(Operation::CreateOrderWithEdit, R"(<data><o n="7"/></data>)");
    EXPECT_EQ(document.client, QStringLiteral("c1"));
    EXPECT_TRUE(DocumentItemsView(document.items).productLines().child("p"));
    EXPECT_EQ(dialogInfo("errorScreen"), messageInfo(Message::OnlineDatabaseWrongFormat));
    EXPECT_FALSE(core->records.order);
    EXPECT_EQ(core->documents.pendingTokens.size(), 1u) << "the resend keeps its token";
}

TEST_F(OpenOrderTest, CreatedOrderEmptiesTheDocumentButKeepsItsSettings)
{
    OrderDocument& document = readyBasket();
    // Status and lot are given values of their own here so that the checks after the answer can
    // tell whether they were kept.
    document.status = 10;
    document.lot = 2;
    document.note = QStringLiteral("звънни");
    addLine(document, "1", 2, 10, 10);
    // The offer gets a client of its own to show that only the document that was sent is emptied.
    core->documents.offer.client = QStringLiteral("c2");
    openOrder(OrderType::Basket);
    answerCreate(Operation::CreateOrderWithEdit, R"(<data><o i="ORD-1" n="7"/></data>)");
    EXPECT_EQ(core->records.order, QStringLiteral("ORD-1"));
    EXPECT_TRUE(core->documents.pendingTokens.empty());
    // What belongs to this one order goes: client, note and lines. Document type, payment method,
    // status and lot stay for the next one.
    EXPECT_TRUE(document.client.isEmpty());
    EXPECT_TRUE(document.note.isEmpty());
    EXPECT_FALSE(DocumentItemsView(document.items).productLines().child("p"));
    EXPECT_EQ(document.documentType, QStringLiteral("dt1"));
    EXPECT_EQ(document.paymentMethod, QStringLiteral("pm1"));
    EXPECT_EQ(document.status, 10);
    EXPECT_EQ(document.lot, 2);
    // The offer beside it is untouched.
    EXPECT_EQ(core->documents.offer.client, QStringLiteral("c2"));
    EXPECT_EQ(dialogInfo("warningScreen"), messageInfo(Message::OrderPlaced));
    // The new order's id is also found in the result of GetOrderById, not just in the records.
    EXPECT_EQ(QString::fromUtf8(
                  core->dataControls[Operation::GetOrderById].result.child("data").child("o").attribute("i").value()),
        QStringLiteral("ORD-1"));
}

TEST_F(OpenOrderTest, ProductRemovalTakesTheLineOfThatLotOnly)
{
    OrderDocument& document = readyBasket();
    addLine(document, "1", 2, 10, 10);
    // The first line's lot is set before the second is added. The two then differ in lot and
    // quantity but share the product id.
    DocumentItemsView(document.items).productLines().child("p").attribute("l").set_value("one");
    addLine(document, "1", 3, 10, 10);
    DocumentItemsView(document.items).productLines().last_child().attribute("l").set_value("auto");
    openOrder(OrderType::Basket);
    // The id alone would match the line of lot "one" first, so the lot has to take part in the
    // search.
    openOrderScreenProductRemove(*core, QStringLiteral("1"), QStringLiteral("auto"));
    settle();
    const pugi::xpath_node_set left = DocumentItemsView(document.items).productLines().select_nodes("p");
    ASSERT_EQ(left.size(), 1u);
    // The survivor is checked by its lot, as a count of one would also be right if the wrong line
    // had gone.
    EXPECT_STREQ(left.first().node().attribute("l").value(), "one");
}

} // namespace

namespace {

TEST_F(OpenOrderTest, EnteringWithAnObjectPricesTheUnpricedLinesFirst)
{
    OrderDocument& document = readyBasket();
    addLine(document, "1", 2, 10, std::nullopt);
    // This discount of 10 on the line must be gone from the total once the server's price is in.
    DocumentItemsView(document.items).productLines().child("p").attribute("sd").set_value("10");
    addLine(document, "2", 1, 4, 4);
    // The wiring comes before the order opens, so that the fields of the price request are filled
    // in and can be read below.
    requestFieldsWire(*core);
    openOrder(OrderType::Basket);
    // The change of screen is held back until the prices arrive.
    EXPECT_NE(core->navigation.currentScreen, Screen::OpenOrder);
    // Product 2 already has its net price, so the request names product 1 alone.
    EXPECT_EQ(core->dataControls[Operation::GetProductsPrice].request.fields.value(QStringLiteral("pr")),
        QStringLiteral("1"));
    // The answer prices the line without its specific discount: 2 x 5 = 10.
    answerPrices(R"(<data><p i="1" m="m1" p="6" d="5" atp="3" aq="7"><ccs><dg>A</dg></ccs></p></data>)");
    ASSERT_EQ(core->navigation.currentScreen, Screen::OpenOrder);
    const pugi::xml_node line = DocumentItemsView(document.items).productLines().child("p");
    // The answer's "d" becomes the net price, not its list price "p" of 6. With the discount of 10
    // still applied the total would be 9 instead of 10.
    EXPECT_STREQ(line.attribute("d").value(), "5");
    EXPECT_STREQ(line.attribute("t").value(), "10");
    // The free quantity comes along with the price and replaces the "null" that `addLine` wrote.
    EXPECT_STREQ(line.attribute("aq").value(), "7");
    EXPECT_STREQ(line.child("ccs").child_value("dg"), "A");
    // Priced now: a rebuild asks for nothing.
    const int sent = loadingShown;
    openOrderRebuild(*core);
    settle();
    EXPECT_EQ(loadingShown, sent);
}

// The figures line (the last) of every row of more than one line, in list order, whether scrolled into view or
// not; the totals block aside.
QStringList lineFigures(QQuickItem* item)
{
    QStringList figures;
    // A missing item and the totals block both end the walk with no figures.
    if (!item || item->objectName() == QStringLiteral("totals"))
        return figures;
    if (item->objectName() == QStringLiteral("sub_label")) {
        const QString text = Markup::raw(item->property("text").toString()).plainText();
        // Rows such as client or object may have a one-line text, which has no figures. Of a
        // longer text the last line is taken.
        if (!text.isEmpty() && text.contains(u'\n'))
            figures << text.section(u'\n', -1);
        return figures;
    }
    QList<QQuickItem*> children = item->childItems();
    // Child items come in stacking order, not in the order they are seen, so they are sorted by
    // height on the page. The stable sort keeps items at the same height in their given order.
    std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
    for (QQuickItem* c : children)
        figures << lineFigures(c);
    return figures;
}

TEST_F(OpenOrderTest, AnUnpricedLineShowsNoFigureTheSumsLeaveOutInBothLanguages)
{
    OrderDocument& document = readyBasket();
    addLine(document, "1", 2, 4, 4);
    // The line has a list price but no net price, which is what makes it unpriced.
    addLine(document, "2", 1, 6, std::nullopt);
    // The client was cleared and chosen again: the stored total is still list price x quantity.
    DocumentItemsView(document.items).productLines().last_child().attribute("t").set_value("6");
    // The package has a price and belongs in the sum, so the rows give 2 x 4 = 8 and 1 x 5 = 5,
    // together 13.
    pugi::xml_node package = DocumentItemsView(document.items).packageLines().append_child("pp");
    package.append_attribute("i") = "PK1";
    package.append_attribute("q") = "1";
    package.append_attribute("mu") = "пак";
    package.append_attribute("d") = "5";
    package.append_attribute("t") = "5";

    // What the rows add up to, and the sum the totals block shows for it.
    const auto rowsAndSum = [this](const QStringList& figures) {
        // The rows are lower-cased as a whole, so the currency has to be as well before it can be
        // stripped from a figure.
        const QString currency = text(Label::CurrencyBgn).toLower();
        double rows = 0;
        // A figure without " = " belongs to an unpriced line and adds nothing, just as the sum
        // leaves it out.
        for (const QString& figure : figures)
            if (figure.contains(QStringLiteral(" = ")))
                rows += figure.section(QStringLiteral(" = "), 1).remove(currency).toDouble();
        // The expected text runs to the end of its line, so a sum with more digits or another
        // currency would not pass.
        const QString sum = text(Label::Sum) + QStringLiteral(": ") + QString::number(rows, 'f', 2)
            + text(Label::CurrencyBgn) + u'\n';
        EXPECT_TRUE(rowValue("totals").startsWith(sum))
            << rowValue("totals").toStdString() << " / " << sum.toStdString();
    };
    for (const Language language : {Language::Bulgarian, Language::English}) {
        core->user.language = languageIndex(language);
        // Leaving for the menu makes the next opening a real one, which builds the rows in the new
        // language and asks for the prices again.
        go(Screen::Menu);
        openOrder(OrderType::Basket);
        // The price answer does not cover the second line's unit.
        answerPrices();
        ASSERT_EQ(core->navigation.currentScreen, Screen::OpenOrder);
        const QString currency = text(Label::CurrencyBgn).toLower();
        const QStringList figures = lineFigures(core->navigation.currentScrollContainer);
        // The unpriced line shows just its quantity, "1 бр", although 6 is stored as its total.
        // The unit names come from the data and stay the same in both languages.
        EXPECT_EQ(figures.join(QStringLiteral(" | ")).toStdString(),
            (QStringLiteral("2 бр x 4") + currency + QStringLiteral(" = 8") + currency
                + QStringLiteral(" | 1 бр | 1 пак x 5") + currency + QStringLiteral(" = 5") + currency)
                .toStdString())
            << languageIndex(language);
        rowsAndSum(figures);
    }

    // Once its price comes, the row and the sums show it together.
    go(Screen::Menu);
    openOrder(OrderType::Basket);
    answerPrices(R"(<data><p i="2" m="m1" p="6" d="6" atp="3" aq="7"/></data>)");
    const QString currency = text(Label::CurrencyBgn).toLower();
    const QStringList figures = lineFigures(core->navigation.currentScrollContainer);
    // value() gives an empty string when the row is missing, so the check fails instead of reading
    // past the end.
    EXPECT_EQ(figures.value(1).toStdString(),
        (QStringLiteral("1 бр x 6") + currency + QStringLiteral(" = 6") + currency).toStdString());
    rowsAndSum(figures);
    // 8 for the first line, 6 for the newly priced one and 5 for the package make 19.
    EXPECT_TRUE(rowValue("totals").startsWith(text(Label::Sum) + QStringLiteral(": 19.00")));
}

TEST_F(OpenOrderTest, ChecksBeforeTheConfirmationWinInTheirOrder)
{
    // A non-warehouse line without packing quantities, a net sum of 8, and a status above Planned.
    struct Case {
        // Each case adds one check to the case before it and expects the message of the new one.
        // So the minimum value comes ahead of the packing, and the point-of-sale status check
        // ahead of both.
        const char* switches;
        bool pointOfSale;
        std::optional<Message> shown; // none: the confirmation
    };
    const Case cases[] = {
        {"", false, std::nullopt},
        {R"(<s i="40" v="1"/>)", false, Message::NoMinimumPacking},
        {R"(<s i="40" v="1"/><s i="61" v="1"/>)", false, Message::MinimumOrderValue},
        {R"(<s i="40" v="1"/><s i="61" v="1"/>)", true, Message::OrderWithoutUsnStatus},
    };
    for (const Case& c : cases) {
        // The area is started again for each case and the basket refilled, so no line or dialog of
        // the case before takes part.
        startOrder();
        settings->pos = c.pointOfSale;
        switches(c.switches);
        OrderDocument& document = core->documents.basket;
        ready(document);
        // The status check applies while this flag is down, and the last case depends on that.
        document.usnChecked = false;
        addLine(document, "1", 2, 4, 4);
        pugi::xml_node properties = DocumentItemsView(document.items).productLines().child("p").append_child("ccs");
        properties.append_child("stok").text() = "0";
        openOrder(OrderType::Basket);
        tapBarIcon("order");
        settle();
        if (c.shown) {
            // The start of the text is compared, since a message may go on with details after it.
            EXPECT_TRUE(dialogInfo("errorScreen").startsWith(messageInfo(*c.shown))) << c.switches;
            EXPECT_FALSE(core->dialogs.warningScreen) << c.switches;
        } else {
            EXPECT_EQ(dialogInfo("warningScreen"), messageInfo(Message::ConfirmPlaceOrder));
        }
        // The flag is put back at the end of each pass, so nothing after the loop runs as a point
        // of sale.
        settings->pos = false;
    }
}

TEST_F(OpenOrderTest, PackingMessageListsTheCodesOnePerLine)
{
    OrderDocument& document = readyBasket();
    switches(R"(<s i="40" v="1"/>)");
    for (const char* id : {"1", "2"}) {
        // A quantity of 4 is short of the packing quantity 5 set below, so both lines are refused
        // and both codes are listed.
        addLine(document, id, 4, 10, 10);
        pugi::xml_node properties = DocumentItemsView(document.items).productLines().last_child().append_child("ccs");
        properties.append_child("stok").text() = "1";
        properties.append_child("vpe1").text() = "5";
    }
    openOrder(OrderType::Basket);
    tapBarIcon("order");
    settle();
    // The codes are those `addLine` makes from the ids, "K-1" and "K-2", in the order of the lines
    // and set off from the message by a blank line.
    EXPECT_EQ(dialogInfo("errorScreen"), messageInfo(Message::MinimumPackingNotMet) + QStringLiteral("\n\nK-1\nK-2"));
}

TEST_F(OpenOrderTest, OverdueDebtRefusesTheOrderAndADebtDueTomorrowDoesNot)
{
    // The two due days are neighbours, so the pair pins the exact day on which a debt starts to
    // count as overdue.
    for (const char* due : {"2026-12-30", "2026-12-31"}) {
        startOrder();
        // The debts check has to be wired before the send, and switch 45 turns it on.
        orderAreaWireDebtsCheck(*core);
        switches(R"(<s i="45" v="1"/>)");
        OrderDocument& document = core->documents.basket;
        ready(document);
        addLine(document, "1", 2, 10, 10);
        openOrder(OrderType::Basket);
        tapBarIcon("order");
        settle();
        tap(child(core->dialogs.warningScreen, u"ok"));
        settle();
        // The yes does not create the order yet: the client's unpaid invoices are asked for first,
        // for the order's own object.
        ASSERT_EQ(sentOperation(), Operation::GetUnpaidInvoicesByClient);
        EXPECT_EQ(core->records.unpaidInvoicesClientObject, QStringLiteral("o1"));
        // The first invoice is not overdue in either pass, so the outcome hangs on the second, and
        // one overdue invoice among several is enough to refuse. One day is written with a time
        // and one without, so both forms have to be read.
        core->dataControls[Operation::GetUnpaidInvoicesByClient].result.load_string((
            QStringLiteral(R"(<data><invoices><i><pd>2026-12-31</pd></i><i><pd>%1T00:00:00</pd></i></invoices></data>)")
                .arg(QLatin1String(due)))
                                                                                        .toUtf8()
                                                                                        .constData());
        core->dataControls[Operation::GetUnpaidInvoicesByClient].successFunction(*core);
        settle();
        if (QLatin1String(due) == QLatin1String("2026-12-30")) {
            EXPECT_EQ(dialogInfo("errorScreen"), messageInfo(Message::ClientHasOverdueDebt));
            // The last operation sent is still the query for debts, which shows that no create
            // followed it.
            EXPECT_EQ(sentOperation(), Operation::GetUnpaidInvoicesByClient);
        } else {
            EXPECT_EQ(sentOperation(), Operation::CreateOrderWithEdit);
        }
        // The flag is down after both outcomes, the refused order and the sent one.
        EXPECT_FALSE(document.createOrderWithoutUnpaidInvoice);
    }
}

TEST_F(OpenOrderTest, ViewAfterAnOfferOpensItAtOnceAndAfterAnOrderAsksForTheProvision)
{
    for (const OrderType type : {OrderType::Offer, OrderType::Basket}) {
        startOrder();
        switches(R"(<s i="41" v="1"/>)");
        // The document is fetched by type after the restart, so the one that is filled is also the
        // one opened and answered.
        OrderDocument& document = type == OrderType::Offer ? core->documents.offer : core->documents.basket;
        ready(document);
        addLine(document, "1", 2, 10, 10);
        openOrder(type);
        const Operation create
            = type == OrderType::Offer ? Operation::CreateOfferWithDelete : Operation::CreateOrderWithEdit;
        answerCreate(create, R"(<data><o i="D-1" n="7"/></data>)");
        // The count is taken after the create has been answered, so what it grows by below comes
        // from the view tap alone.
        const int sent = loadingShown;
        tap(child(core->dialogs.warningScreen, u"ok"));
        settle();
        if (type == OrderType::Offer) {
            // The offer needs no further request, so the closed order screen is reached at once.
            EXPECT_EQ(loadingShown, sent);
            EXPECT_EQ(core->navigation.currentScreen, Screen::ClosedOrder);
        } else {
            // For an order one more request goes out first, the provision, and the profit type
            // "closed_order" records which screen asked.
            EXPECT_EQ(loadingShown, sent + 1);
            EXPECT_EQ(sentOperation(), Operation::CalculateOrderProfit);
            EXPECT_EQ(core->editing.orderCalculateProfitType, QStringLiteral("closed_order"));
        }
        EXPECT_EQ(core->records.closedOrderViewType, QStringLiteral("view"));
    }
}

TEST_F(OpenOrderTest, ProvisionQueryAndTheOpenOrdersProvision)
{
    OrderDocument& document = readyBasket();
    switches(R"(<s i="41" v="1"/>)");
    addLine(document, "1", 2.5, 10, 9);
    // The line now has a net price below its list price and a discount of its own on top, and the
    // query has to keep the two apart.
    DocumentItemsView(document.items).productLines().child("p").attribute("sd").set_value("10");
    pugi::xml_node package = DocumentItemsView(document.items).packageLines().append_child("pp");
    package.append_attribute("i") = "PK1";
    package.append_attribute("c") = "00P";
    package.append_attribute("q") = "1";
    package.append_attribute("t") = "3.5";
    openOrder(OrderType::Basket);
    // 2.5 x (9 - 10 %) = 20.25, with the package 23.75; with VAT 28.5.
    std::ostringstream out;
    // Saved raw and without a declaration, so the text can be compared as a whole with no line
    // breaks or indents in it.
    core->editing.basketOrderCalculateProfitXML->save(out, "", pugi::format_raw | pugi::format_no_declaration);
    // The discount of 10 % is written as the fraction 0.1. The package has a line of its own,
    // marked p="1" and tied by its id to the entry in the list of packages at the end.
    EXPECT_EQ(out.str(),
        R"(<data><o st="23.75" ap="28.5"><cl i="c1" div=""/><ls><l p="0"><q>2.5</q><p>10</p><stdp>0</stdp>)"
        R"(<dp>0</dp><cdp>0.1</cdp><t>20.25</t><dg></dg></l><l p="1" ppi="PK1"><t>3.5</t></l></ls>)"
        R"(<pps><pp i="PK1" c="00P"/></pps></o></data>)");
    tapBarIcon("calculate_discount");
    settle();
    tap(child(core->dialogs.warningScreen, u"ok"));
    settle();
    ASSERT_EQ(sentOperation(), Operation::CalculateOrderProfit);
    // The amount has one decimal here and is shown with two, and with a no-break space between the
    // thousands.
    core->dataControls[Operation::CalculateOrderProfit].result.load_string(R"(<data><o p="1234.5"/></data>)");
    core->dataControls[Operation::CalculateOrderProfit].successFunction(*core);
    settle();
    // The result is shown in the error dialog although it is no error, so it has to be read from
    // there.
    EXPECT_EQ(dialogInfo("errorScreen"),
        text(Label::Provisions) + QStringLiteral(": 1\u00a0234.50") + text(Label::CurrencyBgn));
    EXPECT_EQ(core->navigation.currentScreen, Screen::OpenOrder);
}

TEST_F(OpenOrderTest, ClearingTheDiscountAndMergingLotsKeepUnpricedTotalsNull)
{
    OrderDocument& document = readyBasket();
    // The discount is held twice, on the document and on each line, and clearing it has to reach
    // both places.
    document.specificDiscount = 5;
    addLine(document, "1", 2, 10, 10);
    // This line has neither a list nor a net price, so its total is unknown from the start.
    addLine(document, "2", 3, std::nullopt, std::nullopt);
    pugi::xml_node lines = DocumentItemsView(document.items).productLines();
    for (pugi::xml_node line : lines.children("p"))
        line.attribute("sd").set_value("5");
    lines.last_child().attribute("l").set_value("one");
    openOrder(OrderType::Basket);
    // One line is unpriced, so opening asks for prices. The empty answer lets the screen open and
    // leaves the line as it was.
    answerPrices();
    openOrderScreenSpecificDiscountClear(*core, true);
    settle();
    // The line is still unpriced after the discount is cleared, so prices are asked for again and
    // that request needs its answer too.
    answerPrices();
    EXPECT_EQ(document.specificDiscount, 0);
    EXPECT_STREQ(lines.first_child().attribute("sd").value(), "0");
    // 2 x 10 with no discount is 20.
    EXPECT_STREQ(lines.first_child().attribute("t").value(), "20");
    // The total must stay "null" and not turn into 0, because 0 would read as a real price.
    EXPECT_STREQ(lines.last_child().attribute("t").value(), "null");

    // The server refused the one-lot line: it becomes automatic, and its total stays unknown.
    core->hooks.setProductLotToAutomatically(QStringLiteral("2"));
    settle();
    EXPECT_STREQ(lines.last_child().attribute("l").value(), "auto");
    EXPECT_STREQ(lines.last_child().attribute("t").value(), "null");
    EXPECT_EQ(dialogInfo("errorScreen"), messageInfo(Message::LotChanged));
}

TEST_F(OpenOrderTest, EditedOrderRowsAndDroppingTheEdit)
{
    OrderDocument& document = readyBasket();
    document.extraDiscountDirection = QStringLiteral("-");
    document.extraDiscountPrice = 2;
    // The edited order is marked by a node inside `editOrder`. The nodes "data" and "eo" must be
    // there already, because appending to an empty pugixml node does nothing.
    document.editOrder.child("data").child("eo").append_child("o").append_attribute("n") = "ORD-77";
    addLine(document, "1", 2, 10, 10);
    DocumentItemsView(document.items).bonusLines().append_child("bp").append_attribute("i") = "B";
    openOrder(OrderType::Basket);
    EXPECT_TRUE(rowNamed(QStringLiteral("editing")));
    EXPECT_TRUE(rowValue("totals").contains(text(Label::AdditionalAmounts))) << rowValue("totals").toStdString();
    // Dropping the edit takes away what came with it, the additional amounts and the bonus lines,
    // and keeps the products.
    openOrderScreenEditOrderClear(*core);
    settle();
    EXPECT_FALSE(rowNamed(QStringLiteral("editing")));
    EXPECT_FALSE(DocumentItemsView(document.items).bonusLines().child("bp"));
    EXPECT_TRUE(DocumentItemsView(document.items).productLines().child("p"));
    EXPECT_FALSE(rowValue("totals").contains(text(Label::AdditionalAmounts)));
}

TEST_F(OpenOrderTest, ManyLinesBuildOnlyTheRowsInViewAndRefillThemWhileScrolling)
{
    OrderDocument& document = readyBasket();
    // The ids run from 0 to 499, so the last line is named "Кафе 499".
    for (int i = 0; i < 500; ++i)
        addLine(document, QByteArray::number(i).constData(), 1, 2, 2);
    openOrder(OrderType::Basket);
    QQuickItem* rows = rowNamed(QStringLiteral("productRows"));
    ASSERT_TRUE(rows);
    // A row for each line would give 500 items here; a small number shows that just the part in
    // view is built.
    EXPECT_LT(rows->childItems().size(), 20);
    // The totals cover every line: 500 x 2 = 1000.
    EXPECT_TRUE(rowValue("totals").contains(QStringLiteral("1\u00a0000.00"))) << rowValue("totals").toStdString();
    // Scrolled to the end, the last line's row is built.
    scrollTo(*core, scrollBottom(*core));
    settle();
    bool lastShown = false;
    // The items are refilled while scrolling, so their order says nothing about the order of the
    // lines and each one is looked at. A hidden item with the right name does not count.
    for (QQuickItem* row : rows->childItems()) {
        QQuickItem* name = child(row, u"label");
        lastShown = lastShown
            || (row->isVisible() && name
                && Markup::raw(name->property("text").toString()).plainText() == QStringLiteral("Кафе 499"));
    }
    EXPECT_TRUE(lastShown);
}

} // namespace

namespace {

TEST_F(OpenOrderTest, ASecondYesWhileTheCreateIsOutSendsNothing)
{
    startOrder();
    // The hook builds the real loading screen besides counting, so that it stands when the second
    // call comes.
    core->hooks.showLoading = [this](bool cancellable) {
        ++loadingShown;
        loadingScreenBuild(*core, true, cancellable);
    };
    OrderDocument& document = core->documents.basket;
    ready(document);
    addLine(document, "1", 2, 10, 10);
    openOrder(OrderType::Basket);
    // This is called twice in a row with nothing settled or answered in between, as a double tap
    // on the yes would do.
    openOrderScreenCreateOrderWithDelete(*core);
    openOrderScreenCreateOrderWithDelete(*core);
    EXPECT_EQ(loadingShown, 1);
    EXPECT_EQ(sentOperation(), Operation::CreateOrderWithEdit);
}

} // namespace

namespace {

TEST_F(OpenOrderTest, LockedRowsAreLeftOutOnlyWhereTheSwitchesSay)
{
    // Switches 1, 2, 4 and 5 lock their rows when "0"; with switch 46 those rows are left out, while the locked
    // lot method and status rows stay.
    struct Case {
        // Switch 46 alone hides nothing, because no row is locked in the second case. The third
        // case locks the rows as well, and then they go.
        const char* switches;
        bool lockedRowsShown;
    };
    const Case cases[] = {
        {"", true},
        {R"(<s i="46" v="1"/>)", true},
        {R"(<s i="1" v="0"/><s i="2" v="0"/><s i="4" v="0"/><s i="5" v="0"/><s i="46" v="1"/><s i="15" v="1"/>)",
            false},
    };
    for (const Case& c : cases) {
        startOrder();
        switches(c.switches);
        openOrder(OrderType::Basket);
        // The pointer is turned into a bool, so that one line checks both the presence and the
        // absence of a row.
        for (const char* row : {"endDate", "dateCustom", "numberOfCustom", "specificDiscount"})
            EXPECT_EQ(static_cast<bool>(rowNamed(QString::fromLatin1(row))), c.lockedRowsShown) << row << c.switches;
        for (const char* row : {"lot", "status", "paymentMethod"})
            EXPECT_TRUE(rowNamed(QString::fromLatin1(row))) << row << c.switches;
    }
}

TEST_F(OpenOrderTest, StatusFollowsThePromoPackagesUnderSwitch15)
{
    startOrder();
    // With switch 15 on, the lines decide the status, so the value in the document may change when
    // the screen is built.
    switches(R"(<s i="15" v="1"/>)");
    OrderDocument& document = core->documents.basket;
    // The order holds these two packages and no products, which gives the released status.
    for (const char* code : {"00 Н", "00P"})
        DocumentItemsView(document.items).packageLines().append_child("pp").append_attribute("c") = code;
    openOrder(OrderType::Basket);
    EXPECT_EQ(document.status, statusReleased);
    // One ordinary product beside the packages is enough to bring the status back to firm planned,
    // and the rebuild is what works it out again.
    addLine(document, "1", 1, 2, 2);
    openOrderRebuild(*core);
    settle();
    EXPECT_EQ(document.status, statusFirmPlanned);
}

TEST_F(OpenOrderTest, ASendTappedBeforeALongOrdersRowsAreBuiltSendsTheStatusOfItsLines)
{
    startOrder();
    requestFieldsWire(*core);
    switches(R"(<s i="15" v="1"/>)");
    OrderDocument& document = core->documents.basket;
    ready(document);
    // Sixteen is one more than the fifteen lines up to which the rows are built without waiting.
    for (int i = 0; i < 16; ++i) {
        pugi::xml_node package = DocumentItemsView(document.items).packageLines().append_child("pp");
        package.append_attribute("i") = i;
        package.append_attribute("c") = "00P";
        package.append_attribute("q") = 1;
    }
    // The starting status is pinned down here, so that the one sent at the end is known to have
    // been worked out since.
    ASSERT_EQ(document.status, statusFirmPlanned);
    // More than fifteen lines: the rows wait for the slide, and the agent taps before it ends.
    core->documents.orderType = OrderType::Basket;
    core->navigation.nextScreen = Screen::OpenOrder;
    core->navigation.changeScreenType = ChangeType::Forward;
    // The change is begun without settling, so the slide is still running and the rows do not
    // exist yet when the send is called.
    changeScreen(*core);
    openOrderScreenSend(*core);
    openOrderScreenCreateOrderWithDelete(*core);
    ASSERT_EQ(sentOperation(), Operation::CreateOrderWithEdit);
    // The status in the request must be the one that follows from the packages. If it were worked
    // out only while the rows are built, the one asserted before the change would be sent.
    EXPECT_EQ(core->dataControls[Operation::CreateOrderWithEdit].request.fields.value(QStringLiteral("s")),
        QStringLiteral("30"));
}

} // namespace
