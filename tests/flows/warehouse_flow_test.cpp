// The warehouse documents against the stand-in: a transfer made, found in its history and printed; a receipt with
// the account's fixed type, status and object; a warehouse order picked by scan and by hand; a stock count. Picks
// and counts outlive a killed application.
#include "app/application.h"
#include "core/core.h"
#include "flows/flow_fixture.h"
#include "platform/display.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <functional>

namespace {

QString decoded(const QString& base64)
{
    return QString::fromUtf8(QByteArray::fromBase64(base64.toLatin1()));
}

class WarehouseFlow : public FlowTest {
protected:
    // Signed in with the profile the warehouse documents need, on the warehouse menu.
    void openWarehouse(const StandinOptions& options = {})
    {
        start(options);
        signIn();
        chooseProfile();
        step(QStringLiteral("tap ") + bg(Label::Warehouse));
        ASSERT_EQ(screen(), QStringLiteral("warehouse"));
    }

    // Adds a product from the whole catalogue with a typed quantity, and comes back to the document.
    void addProduct(const QString& code, const QString& quantity)
    {
        openProduct(QStringLiteral("код: ") + code);
        step(QStringLiteral("tap @textfield"));
        step(QStringLiteral("type ") + quantity);
        step(QStringLiteral("key enter"));
        step(QStringLiteral("wait 1500"));
        step(QStringLiteral("key back"));
        step(QStringLiteral("key back"));
    }

    // The document's send icon, the question it asks, and "Yes".
    void send(Message question)
    {
        step(QStringLiteral("tap @order"));
        ASSERT_TRUE(showsText(bgInfo(question))) << shown();
        step(QStringLiteral("tap ") + bg(Label::Yes));
        step(QStringLiteral("wait 1000"));
    }

    // A code from the scanner, ended by Enter as the scanner ends it; answers the sounds the scan played.
    QStringList scan(const QString& code)
    {
        const QStringList before = sounds(step(QStringLiteral("type ") + code));
        const QStringList heard = sounds(step(QStringLiteral("key enter")));
        // A sound is told once, by the answer of the command that played it.
        EXPECT_TRUE(sounds(step(QStringLiteral("wait 500"))).isEmpty());
        return before + heard;
    }

    static QStringList sounds(const QJsonObject& answer)
    {
        QStringList out;
        for (const QJsonValue& sound : answer.value(QStringLiteral("sounds")).toArray())
            out.append(sound.toString());
        return out;
    }
};

const QStringList warning{QStringLiteral("sounds/02.mp3")};

TEST_F(WarehouseFlow, ATransferIsMadeFoundAndPrinted)
{
    openWarehouse();
    open(Label::TransferOrder, QStringLiteral("open_transfer"));
    choose(QStringLiteral("warehouseFrom"), QStringLiteral("Склад Пловдив & Тракия"));
    choose(QStringLiteral("warehouseTo"), sofiaStore);
    choose(QStringLiteral("documentType"), QStringLiteral("Трансферна поръчка"));
    addProduct(QStringLiteral("p01002"), QStringLiteral("3"));
    ASSERT_EQ(screen(), QStringLiteral("open_transfer"));
    step(QStringLiteral("drag 270 800 270 200"));
    EXPECT_TRUE(showsText(QStringLiteral("код: p01002 | 3 л"))) << shown();

    send(Message::ConfirmPlaceTransferOrder);
    EXPECT_TRUE(showsText(bgInfo(Message::TransferOrderPlaced))) << shown();
    const QJsonObject sent = lastFields(QStringLiteral("create_transfer_with_delete"));
    EXPECT_EQ(sent.value(QStringLiteral("fs")).toString(), QStringLiteral("202"));
    EXPECT_FALSE(sent.value(QStringLiteral("ts")).toString().isEmpty());
    EXPECT_NE(sent.value(QStringLiteral("ts")), sent.value(QStringLiteral("fs")));
    EXPECT_EQ(sent.value(QStringLiteral("s")).toString(), QStringLiteral("20"));
    EXPECT_EQ(sent.value(QStringLiteral("prq")).toString(), QStringLiteral("3"));
    EXPECT_EQ(sent.value(QStringLiteral("prl")).toString(), QStringLiteral("without"));
    EXPECT_EQ(sent.value(QStringLiteral("dout")).toString(), QString());
    EXPECT_EQ(sent.value(QStringLiteral("document_token")).toString().size(), 50);
    // The open transfer is empty again for the next one; its type stays.
    step(QStringLiteral("tap ") + bg(Label::Ok));
    EXPECT_TRUE(showsText(bg(Label::NotSelectedMasculine))) << shown();
    EXPECT_TRUE(showsText(QStringLiteral("трансферна поръчка"))) << shown();

    // Found in the history by its store, opened and printed.
    step(QStringLiteral("key back"));
    step(QStringLiteral("key back"));
    step(QStringLiteral("tap ") + bg(Label::Reports));
    step(QStringLiteral("tap ") + bg(Label::TransferOrders));
    step(QStringLiteral("wait 1500"));
    ASSERT_EQ(screen(), QStringLiteral("transfers")) << shown();
    step(QStringLiteral("tap @search"));
    step(QStringLiteral("type Илиянци"));
    step(QStringLiteral("key enter"));
    step(QStringLiteral("wait 1000"));
    const QStringList rows = texts().filter(QRegularExpression(QStringLiteral("^\\d+$")));
    ASSERT_EQ(rows.size(), 1) << shown();
    step(QStringLiteral("tap ") + rows.front());
    step(QStringLiteral("wait 1000"));
    ASSERT_EQ(screen(), QStringLiteral("closed_transfer")) << shown();
    EXPECT_TRUE(showsText(QStringLiteral("код: p01002 | пар: без партида\n3 л"))) << shown();
    step(QStringLiteral("tap @print"));
    step(QStringLiteral("wait 1000"));
    const QJsonObject print = lastFields(QStringLiteral("create_transfer_for_print"));
    const QString document = decoded(print.value(QStringLiteral("transfer")).toString());
    EXPECT_TRUE(document.contains(QStringLiteral("<number>") + QString::fromLatin1(rows.front().toLatin1().toBase64())))
        << document.toStdString();
    EXPECT_TRUE(document.contains(QStringLiteral("<item_quantity>") + QString::fromLatin1(QByteArray("3").toBase64())))
        << document.toStdString();
}

TEST_F(WarehouseFlow, AReceiptTakesTheFixedTypeAndStatusAndSendsItsObject)
{
    openWarehouse({.extra = {QStringLiteral("--switches"), QStringLiteral("31=1,33=1,34=1")}});
    open(Label::WarehouseReceiptDocument, QStringLiteral("open_warehouse_receipt"));
    // The status is fixed: its row answers with the toast instead of the picker.
    step(QStringLiteral("tap @status"));
    EXPECT_EQ(screen(), QStringLiteral("open_warehouse_receipt"));
    EXPECT_TRUE(showsText(bg(Label::FeatureNotAvailableForYou))) << shown();
    choose(QStringLiteral("store"), QStringLiteral("Склад Пловдив & Тракия"));
    addProduct(QStringLiteral("p01002"), QStringLiteral("4"));
    step(QStringLiteral("tap @order"));
    EXPECT_TRUE(showsText(bg(Label::PleaseSelectClientObject))) << shown();
    EXPECT_TRUE(receivedOperation(QStringLiteral("create_warehouse_receipt_with_delete")).isEmpty());

    chooseClient(QStringLiteral("Магазин \"Зора\" ЕООД"));
    send(Message::ConfirmPlaceWarehouseReceipt);
    EXPECT_TRUE(showsText(bgInfo(Message::WarehouseReceiptPlaced))) << shown();
    const QJsonObject sent = lastFields(QStringLiteral("create_warehouse_receipt_with_delete"));
    EXPECT_EQ(sent.value(QStringLiteral("dt")).toString(), QStringLiteral("1e3c5f81-ba8e-4f0c-b87b-c30c2d1f1deb"));
    EXPECT_EQ(sent.value(QStringLiteral("s")).toString(), QStringLiteral("20"));
    EXPECT_FALSE(sent.value(QStringLiteral("oi")).toString().isEmpty());
    EXPECT_EQ(sent.value(QStringLiteral("st")).toString(), QStringLiteral("202"));
    EXPECT_EQ(sent.value(QStringLiteral("prq")).toString(), QStringLiteral("4"));
    EXPECT_EQ(sent.value(QStringLiteral("prl")).toString(), QString());
    EXPECT_FALSE(sent.contains(QStringLiteral("expenseTypeCode")));
    EXPECT_FALSE(sent.contains(QStringLiteral("cl")));
}

// A receipt may take goods out of the store with a line below zero: the question warns of it, and the server books it.
TEST_F(WarehouseFlow, AReceiptLineBelowZeroIsWarnedOfAndBooked)
{
    openWarehouse();
    open(Label::WarehouseReceiptDocument, QStringLiteral("open_warehouse_receipt"));
    choose(QStringLiteral("store"), QStringLiteral("Склад Пловдив & Тракия"));
    choose(QStringLiteral("documentType"), QStringLiteral("Складова разписка"));
    addProduct(QStringLiteral("p01002"), QStringLiteral("-3"));
    step(QStringLiteral("tap @order"));
    EXPECT_TRUE(showsPart(bg(Label::WarehouseReceiptHasNegativeQuantities))) << shown();
    step(QStringLiteral("tap ") + bg(Label::Yes));
    step(QStringLiteral("wait 1000"));
    EXPECT_EQ(
        lastFields(QStringLiteral("create_warehouse_receipt_with_delete")).value(QStringLiteral("prq")).toString(),
        QStringLiteral("-3"));
    EXPECT_TRUE(showsText(bgInfo(Message::WarehouseReceiptPlaced))) << shown();
    step(QStringLiteral("tap ") + bg(Label::Ok));
    EXPECT_TRUE(showsText(bg(Label::NoAddedProducts))) << shown();
}

TEST_F(WarehouseFlow, AnExpenditureTypeIsChosenBeforeTheReceiptIsSentWithItAndTheSalespersonType)
{
    openWarehouse({.extra = {QStringLiteral("--switches"), QStringLiteral("32=1")}});
    open(Label::WarehouseReceiptDocument, QStringLiteral("open_warehouse_receipt"));
    EXPECT_TRUE(showsText(bg(Label::ExpenditureType))) << shown();
    choose(QStringLiteral("store"), QStringLiteral("Склад Пловдив & Тракия"));
    choose(QStringLiteral("documentType"), QStringLiteral("Складова разписка"));
    addProduct(QStringLiteral("p01002"), QStringLiteral("1"));
    step(QStringLiteral("tap @order"));
    EXPECT_TRUE(showsText(bg(Label::PleaseSelectCostType))) << shown();
    EXPECT_TRUE(receivedOperation(QStringLiteral("create_warehouse_receipt_with_delete")).isEmpty());

    step(QStringLiteral("tap @expenditureType"));
    step(QStringLiteral("wait 1000"));
    ASSERT_EQ(screen(), QStringLiteral("custom_property_values")) << shown();
    step(QStringLiteral("tap EXP-02"));
    step(QStringLiteral("tap @set"));
    ASSERT_EQ(screen(), QStringLiteral("open_warehouse_receipt")) << shown();
    EXPECT_TRUE(showsText(QStringLiteral("exp-02"))) << shown();
    send(Message::ConfirmPlaceWarehouseReceipt);
    const QJsonObject sent = lastFields(QStringLiteral("create_warehouse_receipt_with_delete"));
    EXPECT_EQ(sent.value(QStringLiteral("expenseTypeCode")).toString(), QStringLiteral("EXP-02"));
    EXPECT_EQ(sent.value(QStringLiteral("expenseTypeName")).toString(), QStringLiteral("Мостри <безплатни>"));
    EXPECT_FALSE(sent.value(QStringLiteral("expenseTypeValueId")).toString().isEmpty());
    // The salesperson type is the value named like the signed-in salesperson.
    EXPECT_EQ(sent.value(QStringLiteral("salesPersonTypeName")).toString(), QStringLiteral("Иван Петров"));
    EXPECT_FALSE(sent.value(QStringLiteral("salesPersonTypeValueId")).toString().isEmpty());
    EXPECT_FALSE(sent.contains(QStringLiteral("oi")));
    // The expenditure type stays for the next receipt.
    step(QStringLiteral("tap ") + bg(Label::Ok));
    EXPECT_TRUE(showsText(QStringLiteral("exp-02"))) << shown();
}

TEST_F(WarehouseFlow, AnOrderIsPickedByScanAndByHandAndThePicksSurviveARestart)
{
    openWarehouse();
    step(QStringLiteral("tap ") + bg(Label::WarehouseOrders));
    step(QStringLiteral("wait 1500"));
    ASSERT_EQ(screen(), QStringLiteral("warehouse_orders"));
    const QStringList orders = texts().filter(QRegularExpression(QStringLiteral("^\\d+ \\| ")));
    ASSERT_FALSE(orders.isEmpty()) << shown();
    const QString order = orders.front();
    step(QStringLiteral("tap ") + order);
    step(QStringLiteral("wait 1500"));
    ASSERT_EQ(screen(), QStringLiteral("closed_warehouse_order")) << shown();
    ASSERT_TRUE(showsText(QStringLiteral("код: p01005 | пар: без партида\nскл. м: стелаж а1\n6 бр."))) << shown();

    // Coffee (6 pieces asked): a piece scanned fits and plays nothing; a code from no line and a carton that would
    // pass the 6 each play the warning once.
    EXPECT_EQ(scan(QStringLiteral("3801000000028")), QStringList());
    EXPECT_TRUE(showsText(QStringLiteral("код: p01005 | пар: без партида\nскл. м: стелаж а1\n6 бр. | +1 бр.")))
        << shown();
    EXPECT_EQ(scan(QStringLiteral("4711")), warning);
    EXPECT_TRUE(showsText(bgInfo(Message::BarcodeNotInWarehouseOrder))) << shown();
    EXPECT_TRUE(sounds(step(QStringLiteral("tap ") + bg(Label::Ok))).isEmpty());
    EXPECT_EQ(scan(QStringLiteral("9801000000028")), warning);
    EXPECT_TRUE(showsText(bgInfo(Message::QuantityExceedsRequired))) << shown();
    step(QStringLiteral("tap ") + bg(Label::Ok));

    // Tea (7 pieces asked) by hand: 8 is refused, 7 is taken.
    step(QStringLiteral("tap Чай билков <Мента & Лайка>"));
    step(QStringLiteral("wait 1000"));
    ASSERT_EQ(screen(), QStringLiteral("product")) << shown();
    step(QStringLiteral("tap @textfield"));
    step(QStringLiteral("type 8"));
    step(QStringLiteral("key enter"));
    step(QStringLiteral("wait 500"));
    EXPECT_TRUE(showsText(bg(Label::QuantityExceedsRequested))) << shown();
    step(QStringLiteral("key back"));
    step(QStringLiteral("tap Чай билков <Мента & Лайка>"));
    step(QStringLiteral("wait 1000"));
    step(QStringLiteral("tap @textfield"));
    step(QStringLiteral("type 7"));
    step(QStringLiteral("key enter"));
    step(QStringLiteral("wait 1500"));
    ASSERT_EQ(screen(), QStringLiteral("closed_warehouse_order")) << shown();

    // Killed and started again: the picks are still there, and the receipt carries the picked lines.
    stopApplication();
    startApplication();
    signIn();
    ASSERT_EQ(screen(), QStringLiteral("menu"));
    step(QStringLiteral("tap ") + bg(Label::Warehouse));
    step(QStringLiteral("tap ") + bg(Label::WarehouseOrders));
    step(QStringLiteral("wait 1500"));
    step(QStringLiteral("tap ") + order);
    step(QStringLiteral("wait 1500"));
    EXPECT_TRUE(showsText(QStringLiteral("код: p01005 | пар: без партида\nскл. м: стелаж а1\n6 бр. | +1 бр.")))
        << shown();
    // The tea line is complete: it has moved down among the finished lines.
    EXPECT_FALSE(showsText(QStringLiteral("Чай билков <Мента & Лайка>"))) << shown();
    step(QStringLiteral("drag 270 900 270 100"));
    step(QStringLiteral("drag 270 900 270 100"));
    EXPECT_TRUE(showsText(QStringLiteral("код: p01006 | пар: без партида\nскл. м: стелаж а1\n7 бр. | +7 бр.")))
        << shown();
    send(Message::ConfirmPlaceWarehouseReceipt);
    const QJsonObject sent = lastFields(QStringLiteral("create_warehouse_receipt_with_delete"));
    const QStringList products = sent.value(QStringLiteral("pr")).toString().split(u',');
    EXPECT_EQ(products.size(), 2) << sent.value(QStringLiteral("pr")).toString().toStdString();
    // A picked line travels with its ordered quantity.
    EXPECT_EQ(sent.value(QStringLiteral("prq")).toString(), QStringLiteral("6,7"));
    EXPECT_TRUE(showsText(bgInfo(Message::WarehouseReceiptPlaced))) << shown();
}

TEST_F(WarehouseFlow, AReceiptWhoseAnswerWasLostIsBookedOnceWhenSentAgainAfterAPicking)
{
    // Every receipt request books and loses its answer, unless its token booked one already.
    openWarehouse(
        {.extra = {QStringLiteral("--fail"), QStringLiteral("create_warehouse_receipt_with_delete=lost-answer")}});
    open(Label::WarehouseReceiptDocument, QStringLiteral("open_warehouse_receipt"));
    choose(QStringLiteral("store"), QStringLiteral("Склад Пловдив & Тракия"));
    choose(QStringLiteral("documentType"), QStringLiteral("Складова разписка"));
    addProduct(QStringLiteral("p01002"), QStringLiteral("4"));
    // A send whose answer is lost, and back from the document it leaves as it was.
    const auto sendAndLoseTheAnswer = [this] {
        send(Message::ConfirmPlaceWarehouseReceipt);
        EXPECT_TRUE(showsText(bgInfo(Message::DocumentMayHaveBeenReceived))) << shown();
        step(QStringLiteral("tap ") + bg(Label::Ok));
        step(QStringLiteral("key back"));
    };
    sendAndLoseTheAnswer();

    // A warehouse order picked and sent in between: the same request for another document.
    step(QStringLiteral("tap ") + bg(Label::WarehouseOrders));
    step(QStringLiteral("wait 1500"));
    const QStringList orders = texts().filter(QRegularExpression(QStringLiteral("^\\d+ \\| ")));
    ASSERT_FALSE(orders.isEmpty()) << shown();
    step(QStringLiteral("tap ") + orders.front());
    step(QStringLiteral("wait 1500"));
    ASSERT_EQ(screen(), QStringLiteral("closed_warehouse_order")) << shown();
    scan(QStringLiteral("3801000000028"));
    sendAndLoseTheAnswer();
    step(QStringLiteral("tap ") + bg(Label::Yes));
    step(QStringLiteral("wait 1000"));
    step(QStringLiteral("key back"));
    ASSERT_EQ(screen(), QStringLiteral("warehouse")) << shown();

    // The receipt, unchanged, sent again: its first token finds its first booking.
    open(Label::WarehouseReceiptDocument, QStringLiteral("open_warehouse_receipt"));
    send(Message::ConfirmPlaceWarehouseReceipt);
    EXPECT_TRUE(showsText(bgInfo(Message::WarehouseReceiptPlaced))) << shown();
    const QList<QJsonObject> sends = receivedOperation(QStringLiteral("create_warehouse_receipt_with_delete"));
    ASSERT_EQ(sends.size(), 3);
    const auto token = [&sends](int i) {
        return sends[i].value(QStringLiteral("fields")).toObject().value(QStringLiteral("document_token")).toString();
    };
    EXPECT_EQ(token(2), token(0));
    EXPECT_NE(token(1), token(0)) << "the picking is a booking of its own";
    EXPECT_EQ(sends[2].value(QStringLiteral("outcome")).toString(), QStringLiteral("replayed"));

    // The server holds one receipt of each.
    step(QStringLiteral("tap ") + bg(Label::Ok));
    step(QStringLiteral("key back"));
    step(QStringLiteral("key back"));
    step(QStringLiteral("tap ") + bg(Label::Reports));
    step(QStringLiteral("tap ") + bg(Label::WarehouseReceipts));
    step(QStringLiteral("wait 1500"));
    ASSERT_EQ(screen(), QStringLiteral("warehouse_receipts")) << shown();
    const QStringList booked = texts().filter(QRegularExpression(QStringLiteral("^\\d+ \\| ")));
    EXPECT_EQ(booked.size(), 2) << shown();
}

TEST_F(WarehouseFlow, AStockCountIsSentAndSurvivesARestartUntilThen)
{
    openWarehouse();
    step(QStringLiteral("tap ") + bg(Label::AvailabilityInWarehouse));
    step(QStringLiteral("wait 1500"));
    ASSERT_EQ(screen(), QStringLiteral("availability_in_the_warehouse"));
    step(QStringLiteral("tap код: p01002 | 7 л"));
    step(QStringLiteral("wait 1000"));
    ASSERT_EQ(screen(), QStringLiteral("product"));
    step(QStringLiteral("tap @textfield"));
    step(QStringLiteral("type 5"));
    step(QStringLiteral("key enter"));
    step(QStringLiteral("wait 1500"));
    ASSERT_EQ(screen(), QStringLiteral("availability_in_the_warehouse"));
    EXPECT_TRUE(showsText(QStringLiteral("код: p01002 | 7 л | 5 л"))) << shown();

    // A count of 0 is a count; taken back on the product screen, the list shows the stock alone.
    step(QStringLiteral("tap код: p01003 | 14 бр."));
    step(QStringLiteral("wait 1000"));
    step(QStringLiteral("tap @textfield"));
    step(QStringLiteral("type 0"));
    step(QStringLiteral("key enter"));
    step(QStringLiteral("wait 1500"));
    EXPECT_TRUE(showsText(QStringLiteral("код: p01003 | 14 бр. | 0 бр."))) << shown();
    step(QStringLiteral("tap код: p01003 | 14 бр. | 0 бр."));
    step(QStringLiteral("wait 1000"));
    step(QStringLiteral("tap @delete"));
    step(QStringLiteral("tap ") + bg(Label::Yes));
    step(QStringLiteral("wait 1000"));
    ASSERT_EQ(screen(), QStringLiteral("availability_in_the_warehouse")) << shown();
    EXPECT_TRUE(showsText(QStringLiteral("код: p01003 | 14 бр."))) << shown();

    stopApplication();
    startApplication();
    signIn();
    ASSERT_EQ(screen(), QStringLiteral("menu"));
    step(QStringLiteral("tap ") + bg(Label::Warehouse));
    step(QStringLiteral("tap ") + bg(Label::AvailabilityInWarehouse));
    step(QStringLiteral("wait 1500"));
    EXPECT_TRUE(showsText(QStringLiteral("код: p01002 | 7 л | 5 л"))) << shown();
    send(Message::ConfirmSendPhysicalInventory);
    EXPECT_TRUE(showsText(bgInfo(Message::DataSent))) << shown();
    const QJsonObject sent = lastFields(QStringLiteral("send_physical_inventory"));
    const QString document = decoded(sent.value(QStringLiteral("d")).toString());
    EXPECT_TRUE(document.contains(QStringLiteral("c=\"P01002\""))) << document.toStdString();
    EXPECT_TRUE(document.contains(QStringLiteral("q=\"5\""))) << document.toStdString();
    EXPECT_EQ(sent.value(QStringLiteral("u")).toString(), QStringLiteral("demo"));
    // Sent counts are gone: the row shows the stock alone again.
    step(QStringLiteral("tap ") + bg(Label::Ok));
    EXPECT_TRUE(showsText(QStringLiteral("код: p01002 | 7 л"))) << shown();

    // A count is no booking: asked again, the stock is what it was, and so is the product's free stock.
    step(QStringLiteral("key back"));
    step(QStringLiteral("tap ") + bg(Label::AvailabilityInWarehouse));
    step(QStringLiteral("wait 1500"));
    EXPECT_TRUE(showsText(QStringLiteral("код: p01002 | 7 л"))) << shown();
    step(QStringLiteral("tap код: p01002 | 7 л"));
    step(QStringLiteral("wait 1000"));
    ASSERT_EQ(screen(), QStringLiteral("product"));
    QString details;
    std::function<void(QQuickItem*)> read = [&](QQuickItem* item) {
        details += item->property("text").toString();
        for (QQuickItem* under : item->childItems())
            read(under);
    };
    if (QQuickItem* card = child(m_app->core().navigation.currentScreenSubContainer, u"details"))
        read(card);
    EXPECT_TRUE(details.contains(bg(Label::FreeStock) + QStringLiteral("</u></font>: 7 л"))) << details.toStdString();
}

} // namespace
