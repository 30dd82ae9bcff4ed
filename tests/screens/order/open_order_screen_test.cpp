// The open order screen: what it shows, the refusals and confirmation of a send, the create answers and clearing.
#include "documents/order_line.h"
#include "order_fixture.h"
#include "screens/order/open_order_document.h"
#include "screens/order/open_order_screen.h"
#include "ui/dialogs.h"
#include "ui/theme.h"

namespace {

struct OpenOrderTest : OrderFixture {
    void switches(const char* xml)
    {
        core->dataControls[Operation::AccountConfig].result.load_string(
            (QStringLiteral("<data><c><ss>") + QString::fromLatin1(xml) + QStringLiteral("</ss></c></data>"))
                .toUtf8()
                .constData());
    }
    void addLine(OrderDocument& document, const char* id, double quantity, std::optional<double> price,
        std::optional<double> net)
    {
        OrderLineRecord record;
        record.productId = QString::fromLatin1(id);
        record.code = QStringLiteral("K-") + record.productId;
        record.freeQuantity = QStringLiteral("null");
        record.quantity = quantity;
        record.defaultQuantity = quantity;
        record.listPrice = price;
        record.netPrice = net;
        record.total = lineTotal(quantity, net);
        record.store = QStringLiteral("10");
        record.unit = QStringLiteral("m1");
        record.defaultUnit = QStringLiteral("m1");
        record.name = QStringLiteral("Кафе ") + record.productId;
        writeOrderLine(DocumentItemsView(document.items).productLines().append_child("p"), record);
    }
    void ready(OrderDocument& document)
    {
        document.client = QStringLiteral("c1");
        document.clientObject = QStringLiteral("o1");
        document.documentType = QStringLiteral("dt1");
        document.paymentMethod = QStringLiteral("pm1");
    }
    QString dialogInfo(const char* which)
    {
        QQuickItem* dialog = QString::fromLatin1(which) == QStringLiteral("warningScreen") ? core->dialogs.warningScreen
                                                                                           : core->dialogs.errorScreen;
        QQuickItem* info = dialog ? child(dialog, u"information") : nullptr;
        return info ? Markup::raw(info->property("text").toString()).plainText() : QString();
    }
    QString message(Message which) { return messageText(which, core->user.language).info; }
    QString text(Label which) { return labelOf(*core, which); }
};

TEST_F(OpenOrderTest, SendRefusalsComeInOrder)
{
    startOrder();
    OrderDocument& document = core->documents.basket;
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
    startOrder();
    OrderDocument& document = core->documents.basket;
    ready(document);
    addLine(document, "1", 2, 10, 9);
    addLine(document, "2", -1, 0, 0);
    openOrder(OrderType::Basket);
    EXPECT_EQ(rowValue("client"), QStringLiteral("яница оод"));
    EXPECT_EQ(rowValue("object"), QStringLiteral("магазин ямбол"));
    EXPECT_EQ(rowValue("documentType"), QStringLiteral("фактура"));
    EXPECT_EQ(rowValue("paymentMethod"), QStringLiteral("в брой"));
    // 2 x 9 = 18 net; with VAT 21.60.
    const QString totals = rowValue("totals");
    EXPECT_TRUE(totals.contains(QStringLiteral("18.00"))) << totals.toStdString();
    EXPECT_TRUE(totals.contains(QStringLiteral("21.60"))) << totals.toStdString();

    tapBarIcon("order");
    settle();
    EXPECT_EQ(dialogInfo("warningScreen"),
        text(Label::OrderHasZeroPrices) + QStringLiteral("\n\n") + text(Label::OrderHasNegativeQuantities)
            + QStringLiteral("\n\n") + message(Message::ConfirmPlaceOrder));
    tap(child(core->dialogs.warningScreen, u"ok"));
    settle();
    EXPECT_EQ(sentOperation(), Operation::CreateOrderWithEdit);
    EXPECT_EQ(loadingShown, 1);
    // Nothing changes before the answer.
    EXPECT_EQ(DocumentItemsView(document.items).productLines().select_nodes("p").size(), 2u);
}

TEST_F(OpenOrderTest, MinimumValueCountsAnUnpricedLineAsNothing)
{
    startOrder();
    switches(R"(<s i="61" v="1"/>)");
    OrderDocument& document = core->documents.basket;
    ready(document);
    addLine(document, "1", 1, 5, 5);
    addLine(document, "2", 100, 10, std::nullopt);
    EXPECT_DOUBLE_EQ(openOrderScreenCalculateOrderTotalAmount(*core), 5);
    openOrder(OrderType::Basket);
    tapBarIcon("order");
    settle();
    EXPECT_EQ(dialogInfo("errorScreen"), message(Message::MinimumOrderValue));
    EXPECT_FALSE(core->dialogs.warningScreen);
}

TEST_F(OpenOrderTest, CreateAnswerWithoutItsOrderKeepsTheDocument)
{
    startOrder();
    OrderDocument& document = core->documents.basket;
    ready(document);
    addLine(document, "1", 2, 10, 10);
    openOrder(OrderType::Basket);
    core->navigation.nextScreen = Screen::OpenOrder;
    core->navigation.changeScreenType = ChangeType::None;
    core->dataControls[Operation::CreateOrderWithEdit].result.load_string("<data><o n=\"7\"/></data>");
    requestCreateOrderWithEditLoaded(*core);
    settle();
    EXPECT_EQ(document.client, QStringLiteral("c1"));
    EXPECT_TRUE(DocumentItemsView(document.items).productLines().child("p"));
    EXPECT_EQ(dialogInfo("errorScreen"), message(Message::OnlineDatabaseWrongFormat));
    EXPECT_FALSE(core->records.order);
}

TEST_F(OpenOrderTest, CreatedOrderEmptiesTheDocumentButKeepsItsSettings)
{
    startOrder();
    OrderDocument& document = core->documents.basket;
    ready(document);
    document.status = 10;
    document.lot = 2;
    document.note = QStringLiteral("звънни");
    addLine(document, "1", 2, 10, 10);
    core->documents.offer.client = QStringLiteral("c2");
    openOrder(OrderType::Basket);
    core->navigation.nextScreen = Screen::OpenOrder;
    core->navigation.changeScreenType = ChangeType::None;
    core->dataControls[Operation::CreateOrderWithEdit].result.load_string("<data><o i=\"ORD-1\" n=\"7\"/></data>");
    requestCreateOrderWithEditLoaded(*core);
    settle();
    EXPECT_EQ(core->records.order, QStringLiteral("ORD-1"));
    EXPECT_TRUE(document.client.isEmpty());
    EXPECT_TRUE(document.note.isEmpty());
    EXPECT_FALSE(DocumentItemsView(document.items).productLines().child("p"));
    EXPECT_EQ(document.documentType, QStringLiteral("dt1"));
    EXPECT_EQ(document.paymentMethod, QStringLiteral("pm1"));
    EXPECT_EQ(document.status, 10);
    EXPECT_EQ(document.lot, 2);
    // The offer beside it is untouched.
    EXPECT_EQ(core->documents.offer.client, QStringLiteral("c2"));
    EXPECT_EQ(dialogInfo("warningScreen"), message(Message::OrderPlaced));
    EXPECT_EQ(QString::fromUtf8(
                  core->dataControls[Operation::GetOrderById].result.child("data").child("o").attribute("i").value()),
        QStringLiteral("ORD-1"));
}

TEST_F(OpenOrderTest, ProductRemovalTakesTheLineOfThatLotOnly)
{
    startOrder();
    OrderDocument& document = core->documents.basket;
    ready(document);
    addLine(document, "1", 2, 10, 10);
    DocumentItemsView(document.items).productLines().child("p").attribute("l").set_value("one");
    addLine(document, "1", 3, 10, 10);
    DocumentItemsView(document.items).productLines().last_child().attribute("l").set_value("auto");
    openOrder(OrderType::Basket);
    openOrderScreenProductRemove(*core, QStringLiteral("1"), QStringLiteral("auto"));
    settle();
    const pugi::xpath_node_set left = DocumentItemsView(document.items).productLines().select_nodes("p");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_STREQ(left.first().node().attribute("l").value(), "one");
}

} // namespace
