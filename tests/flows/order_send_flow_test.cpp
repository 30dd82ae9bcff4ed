// The open order and offer sent against the stand-in: what the business server receives, the checks that refuse
// a send, the one-lot refusal and its repair, and a document that outlives failures and restarts.
#include "flows/flow_fixture.h"

#include <QElapsedTimer>
#include <QJsonArray>

namespace {

const QString zora = QStringLiteral("Магазин \"Зора\" ЕООД");
const QString juice = QStringLiteral("код: p01001");
const QString water = QStringLiteral("код: p01002");
const QString yoghurt = QStringLiteral("Кисело мляко 3.6% <Родопа> 400 г");

class OrderSendFlow : public FlowTest {
protected:
    void waitFor(int ms = 1500) { step(QStringLiteral("wait %1").arg(ms)); }
    bool showsTextStarting(const QString& prefix)
    {
        const QStringList shown = texts();
        return std::any_of(shown.begin(), shown.end(), [&prefix](const QString& t) { return t.startsWith(prefix); });
    }

    void begin(const QStringList& standinArguments = {})
    {
        start({.extra = standinArguments});
        signIn();
        chooseProfile({.store = sofiaStore});
    }
    void openDocument(Label entry) { open(entry, QStringLiteral("open_order")); }
    // A typed quantity of one product, through its product screen.
    void addTyped(const QString& product, const QString& quantity)
    {
        openProduct(product);
        step(QStringLiteral("type ") + quantity);
        step(QStringLiteral("tap @add"));
        waitFor(2500);
        for (int i = 0; i < 3 && screen() != QStringLiteral("open_order"); ++i) {
            step(QStringLiteral("key back"));
            waitFor(2500);
        }
        ASSERT_EQ(screen(), QStringLiteral("open_order")) << shown();
    }
    // The order icon and, when it asks, "Yes".
    void send()
    {
        step(QStringLiteral("tap @order"));
        waitFor(500);
        step(QStringLiteral("tap ") + bg(Label::Yes));
        waitFor(3000);
    }
    // After a failed send: the failure's dialog closed, the order found still open and sent again as it was. The
    // tokens of the creates the stand-in received.
    QStringList sendAgainUnchanged()
    {
        step(QStringLiteral("tap ") + bg(Label::Ok));
        waitFor();
        EXPECT_TRUE(showsText(QStringLiteral("магазин \"зора\" еоод"))) << "the order stays: " << shown();
        send();
        EXPECT_TRUE(showsText(bgInfo(Message::OrderPlaced))) << shown();
        return createTokens();
    }
    // The tokens of the creates the stand-in received, in order.
    QStringList createTokens() const
    {
        QStringList tokens;
        for (const QJsonObject& request : receivedOperation(QStringLiteral("create_order_with_edit")))
            tokens << request.value(QStringLiteral("fields"))
                          .toObject()
                          .value(QStringLiteral("document_token"))
                          .toString();
        return tokens;
    }
    // An order of Zora's with juice and water, ready to send.
    // Zora's order with two lines, its document type not chosen yet.
    void prepareLines(const QStringList& standinArguments)
    {
        begin(standinArguments);
        openDocument(Label::Order);
        chooseClient(zora);
        addByStepper({juice, water});
    }
    void prepareOrder(const QStringList& standinArguments)
    {
        prepareLines(standinArguments);
        chooseDocumentType(QStringLiteral("Поръчка от клиент"));
    }
    // The order icon and "Yes", leaving the answer to come: while it is awaited each step waits for the network.
    void sendAndWait()
    {
        step(QStringLiteral("tap @order"));
        waitFor(500);
        step(QStringLiteral("tap ") + bg(Label::Yes));
    }
    void expectFields(const QJsonObject& fields, const std::vector<std::pair<const char*, QString>>& expected)
    {
        for (const auto& [name, value] : expected)
            EXPECT_EQ(fields.value(QString::fromLatin1(name)).toString(), value) << name;
    }
};

TEST_F(OrderSendFlow, NewOrderFromSignInToCreatedSentOnceForADoubleTap)
{
    begin();
    openDocument(Label::Order);
    step(QStringLiteral("tap @order"));
    EXPECT_TRUE(showsText(bg(Label::PleaseAddItems))) << shown();
    chooseClient(zora);
    addByStepper({juice, juice, water});
    step(QStringLiteral("tap @order"));
    EXPECT_TRUE(showsText(bg(Label::PleaseSelectDocumentType))) << shown();
    chooseDocumentType(QStringLiteral("Поръчка от клиент"));
    step(QStringLiteral("shot /tmp/orderentry-flow-order.png"));
    step(QStringLiteral("tap @order"));
    waitFor(500);
    // Two taps on Yes, the second while the first is on its way: it lands where Yes was, on whatever lies there
    // now (a drag that does not move is a tap at a point).
    const QJsonArray yesAt = step(QStringLiteral("locate ") + bg(Label::Yes)).value(QStringLiteral("at")).toArray();
    ASSERT_EQ(yesAt.size(), 2) << shown();
    step(QStringLiteral("tap ") + bg(Label::Yes));
    step(QStringLiteral("drag %1 %2 %1 %2 50").arg(yesAt.at(0).toInt()).arg(yesAt.at(1).toInt()));
    waitFor(3000);
    EXPECT_TRUE(showsText(bgInfo(Message::OrderPlaced)) || screen() == QStringLiteral("closed_order")) << shown();
    ASSERT_EQ(receivedOperation(QStringLiteral("create_order_with_edit")).size(), 1);
    const QJsonObject fields = lastFields(QStringLiteral("create_order_with_edit"));
    expectFields(fields,
        {{"de", QString()}, {"co", QStringLiteral("101")}, {"st", QStringLiteral("201")}, {"sb", QString()},
            {"af", QStringLiteral("301")}, {"s", QStringLiteral("20")}, {"bl", QStringLiteral("auto")},
            {"pr", QStringLiteral("30001,30002")}, {"prq", QStringLiteral("2,1")}, {"prl", QStringLiteral("auto,auto")},
            {"prp", QStringLiteral(",")}, {"cdp", QStringLiteral("0,0")}, {"prs", QStringLiteral("201,201")},
            {"prsb", QStringLiteral("without,without")}, {"li", QStringLiteral("new,new")}, {"dli", QString()},
            {"pa", QString()}, {"paq", QString()}, {"cd", QString()}, {"cn", QString()}, {"n", QString()}});
    EXPECT_FALSE(fields.value(QStringLiteral("cl")).toString().isEmpty());
    EXPECT_EQ(fields.value(QStringLiteral("document_token")).toString().size(), 50);
    // The order screen is empty again; its document type stays for the next order. (The second tap may have
    // reached the answer's "View".)
    if (screen() == QStringLiteral("closed_order"))
        step(QStringLiteral("key back"));
    else
        step(QStringLiteral("tap ") + bg(Label::Ok));
    waitFor();
    EXPECT_TRUE(showsText(bg(Label::NotSelectedMasculine))) << shown();
    EXPECT_TRUE(showsText(QStringLiteral("поръчка от клиент"))) << shown();
}

TEST_F(OrderSendFlow, AnOfferBesideAnOpenOrderLeavesItAlone)
{
    begin();
    openDocument(Label::Order);
    chooseClient(zora);
    addByStepper({juice});
    step(QStringLiteral("key back"));
    waitFor();
    openDocument(Label::Offer);
    EXPECT_FALSE(showsText(QStringLiteral("магазин \"зора\" еоод"))) << shown();
    chooseClient(QStringLiteral("Ресторант <Старата къща>"));
    step(QStringLiteral("tap @object"));
    waitFor();
    step(QStringLiteral("tap @button_2"));
    step(QStringLiteral("tap Пловдив - централен"));
    waitFor();
    addByStepper({water, water, water});
    step(QStringLiteral("tap @documentType"));
    waitFor();
    const QStringList types = texts();
    ASSERT_GE(types.size(), 2) << shown();
    step(QStringLiteral("tap ") + types.at(1));
    step(QStringLiteral("tap @set"));
    waitFor();
    step(QStringLiteral("shot /tmp/orderentry-flow-offer.png"));
    send();
    EXPECT_TRUE(showsText(bgInfo(Message::OfferPlaced))) << shown();
    const QJsonObject offer = lastFields(QStringLiteral("create_offer_with_delete"));
    expectFields(offer,
        {{"pr", QStringLiteral("30002")}, {"prq", QStringLiteral("3")}, {"cdp", QStringLiteral("0")}, {"pa", QString()},
            {"de", QString()}});
    // An offer carries no lots, stores or line ids.
    for (const char* absent : {"prl", "prs", "li", "dli", "bl"})
        EXPECT_FALSE(offer.contains(QString::fromLatin1(absent))) << absent;
    EXPECT_TRUE(receivedOperation(QStringLiteral("create_order_with_edit")).isEmpty());

    // The order is as it was, and goes with its own client and line.
    step(QStringLiteral("tap ") + bg(Label::Ok));
    step(QStringLiteral("key back"));
    waitFor();
    openDocument(Label::Order);
    EXPECT_TRUE(showsText(QStringLiteral("магазин \"зора\" еоод"))) << shown();
    chooseDocumentType(QStringLiteral("Поръчка от клиент"));
    send();
    const QJsonObject order = lastFields(QStringLiteral("create_order_with_edit"));
    expectFields(order, {{"pr", QStringLiteral("30001")}, {"prq", QStringLiteral("1")}});
    EXPECT_NE(order.value(QStringLiteral("cl")), offer.value(QStringLiteral("cl")));
}

TEST_F(OrderSendFlow, EachCheckBeforeASendRefusesIt)
{
    struct Row {
        const char* switches;
        QStringList codes;
        Message refusal;
        bool afterYes; // the debts check runs once the agent has said yes
    };
    const Row rows[] = {
        {"40=1", {water}, Message::NoMinimumPacking, false},
        {"40=1", {juice}, Message::MinimumPackingNotMet, false},
        {"61=1", {water}, Message::MinimumOrderValue, false},
        {"45=1", {juice}, Message::ClientHasOverdueDebt, true},
    };
    for (const Row& row : rows) {
        const QStringList arguments{QStringLiteral("--switches"), QString::fromLatin1(row.switches)};
        // Another stand-in for each row, on fresh files.
        endRun();
        begin(arguments);
        openDocument(Label::Order);
        chooseClient(zora);
        addByStepper(row.codes);
        chooseDocumentType(QStringLiteral("Поръчка от клиент"));
        step(QStringLiteral("tap @order"));
        waitFor(500);
        if (row.afterYes) {
            step(QStringLiteral("tap ") + bg(Label::Yes));
            waitFor(3000);
            EXPECT_EQ(receivedOperation(QStringLiteral("get_unpaid_invoices_by_client")).size(), 1) << row.switches;
        }
        EXPECT_TRUE(showsTextStarting(bgInfo(row.refusal))) << row.switches << " " << shown();
        EXPECT_TRUE(receivedOperation(QStringLiteral("create_order_with_edit")).isEmpty()) << row.switches;
    }
}

TEST_F(OrderSendFlow, TheOneLotRefusalIsRepairedAndTheOrderGoesWithAutomaticLots)
{
    begin();
    openDocument(Label::Order);
    chooseClient(zora);
    step(QStringLiteral("tap @lot"));
    waitFor();
    step(QStringLiteral("tap От една партида"));
    step(QStringLiteral("tap @set"));
    waitFor();
    addTyped(yoghurt, QStringLiteral("40"));
    chooseDocumentType(QStringLiteral("Поръчка от клиент"));
    send();
    ASSERT_EQ(lastFields(QStringLiteral("create_order_with_edit")).value(QStringLiteral("prl")).toString(),
        QStringLiteral("one"));
    // The server could not take 40 from one lot: the agent lets it choose the lots.
    step(QStringLiteral("tap ") + bg(Label::Yes));
    waitFor();
    EXPECT_TRUE(showsText(bgInfo(Message::LotChanged))) << shown();
    step(QStringLiteral("tap ") + bg(Label::Ok));
    send();
    EXPECT_TRUE(showsText(bgInfo(Message::OrderPlaced))) << shown();
    const QList<QJsonObject> creates = receivedOperation(QStringLiteral("create_order_with_edit"));
    ASSERT_EQ(creates.size(), 2);
    const QJsonObject repaired = creates.last().value(QStringLiteral("fields")).toObject();
    expectFields(repaired, {{"prl", QStringLiteral("auto")}, {"prq", QStringLiteral("40")}});
}

TEST_F(OrderSendFlow, AFailedSendAndARestartLeaveTheDocumentAsItWas)
{
    prepareOrder({QStringLiteral("--fail"), QStringLiteral("create_order_with_edit=http500")});
    send();
    EXPECT_EQ(receivedOperation(QStringLiteral("create_order_with_edit")).size(), 1);
    step(QStringLiteral("tap ") + bg(Label::Ok));
    waitFor();
    const QStringList before = texts();
    EXPECT_TRUE(before.contains(QStringLiteral("магазин \"зора\" еоод"))) << shown();
    EXPECT_TRUE(before.contains(QStringLiteral("поръчка от клиент"))) << shown();

    // Killed and started again, the application shows the same document.
    stopApplication();
    startApplication();
    signIn();
    openDocument(Label::Order);
    EXPECT_EQ(texts(), before);
    // Its lines are still there to send.
    step(QStringLiteral("tap @order"));
    waitFor(500);
    EXPECT_TRUE(showsText(bgInfo(Message::ConfirmPlaceOrder))) << shown();
}

TEST_F(OrderSendFlow, AnOrderWhoseAnswerWasLostIsBookedOnceWhenSentAgain)
{
    prepareOrder({QStringLiteral("--fail"), QStringLiteral("create_order_with_edit=lost-answer")});
    send();
    EXPECT_TRUE(showsText(bgInfo(Message::DocumentMayHaveBeenReceived))) << shown();
    const QStringList tokens = sendAgainUnchanged();
    ASSERT_EQ(tokens.size(), 2);
    EXPECT_EQ(tokens[0].size(), 50);
    EXPECT_EQ(tokens[1], tokens[0]) << "one token, so the stand-in booked it once";
    const QList<QJsonObject> creates = receivedOperation(QStringLiteral("create_order_with_edit"));
    EXPECT_EQ(creates[0].value(QStringLiteral("outcome")).toString(), QStringLiteral("lost-answer"));
    EXPECT_EQ(creates[1].value(QStringLiteral("outcome")).toString(), QStringLiteral("replayed"));
}

// The server's own refusal booked nothing, so the order sent again unchanged is a new request: a server that
// answers a token it has seen with its first answer would refuse it again if it came with the refused one's token.
TEST_F(OrderSendFlow, AnOrderRefusedByTheServerAndSentAgainUnchangedIsBooked)
{
    prepareOrder({QStringLiteral("--fail"), QStringLiteral("create_order_with_edit=refused-once")});
    send();
    EXPECT_FALSE(showsText(bgInfo(Message::DocumentMayHaveBeenReceived))) << shown();
    EXPECT_FALSE(showsText(bgInfo(Message::OrderPlaced))) << shown();
    const QStringList tokens = sendAgainUnchanged();
    ASSERT_EQ(tokens.size(), 2);
    EXPECT_NE(tokens[1], tokens[0]) << "a new token after the refusal";
    const QList<QJsonObject> creates = receivedOperation(QStringLiteral("create_order_with_edit"));
    EXPECT_EQ(creates[0].value(QStringLiteral("outcome")).toString(), QStringLiteral("refused-once"));
    EXPECT_EQ(creates[1].value(QStringLiteral("outcome")).toString(), QStringLiteral("answered"));
}

TEST_F(OrderSendFlow, WhatWaitsForItsWriteOutlivesASignInAgainSoALostAnswerIsStillBookedOnce)
{
    prepareLines({QStringLiteral("--fail"), QStringLiteral("create_order_with_edit=lost-answer")});
    // The document type chosen and a send whose answer is lost, neither of them written.
    step(QStringLiteral("storage refuses-writes"));
    chooseDocumentType(QStringLiteral("Поръчка от клиент"));
    ASSERT_TRUE(showsText(bgInfo(Message::SettingsNotSaved))) << shown();
    step(QStringLiteral("tap ") + bg(Label::Ok));
    send();
    ASSERT_TRUE(showsText(bgInfo(Message::DocumentMayHaveBeenReceived))) << shown();
    step(QStringLiteral("tap ") + bg(Label::Ok));
    waitFor();
    step(QStringLiteral("key back"));
    waitFor();
    step(QStringLiteral("tap ") + bg(Label::Logout));
    step(QStringLiteral("tap ") + bg(Label::Yes));
    waitFor();
    ASSERT_EQ(screen(), QStringLiteral("login")) << shown();

    signIn();
    openDocument(Label::Order);
    EXPECT_TRUE(showsText(QStringLiteral("поръчка от клиент"))) << shown();
    send();
    EXPECT_TRUE(showsText(bgInfo(Message::OrderPlaced))) << shown();
    const QStringList tokens = createTokens();
    ASSERT_EQ(tokens.size(), 2);
    EXPECT_EQ(tokens[1], tokens[0]) << "the token the store could not keep is the one sent again";
}

TEST_F(OrderSendFlow, AnOrderChangedAfterAFailedSendGoesWithANewToken)
{
    prepareOrder({QStringLiteral("--fail"), QStringLiteral("create_order_with_edit=http500")});
    send();
    step(QStringLiteral("tap ") + bg(Label::Ok));
    waitFor();
    send();
    step(QStringLiteral("tap ") + bg(Label::Ok));
    waitFor();
    addByStepper({water});
    send();
    // The first version may have been booked: the agent is asked before the changed one goes as new.
    ASSERT_TRUE(showsText(bgInfo(Message::EarlierOrderMayBeBooked))) << shown();
    step(QStringLiteral("tap ") + bg(Label::Yes));
    waitFor(3000);
    const QStringList tokens = createTokens();
    ASSERT_EQ(tokens.size(), 3);
    EXPECT_EQ(tokens[1], tokens[0]) << "unchanged, sent again";
    EXPECT_NE(tokens[2], tokens[1]) << "a line changed";
    EXPECT_EQ(lastFields(QStringLiteral("create_order_with_edit")).value(QStringLiteral("prq")).toString(),
        QStringLiteral("1,2"));
}

TEST_F(OrderSendFlow, AnOrderKilledWhileItsAnswerIsHeldIsBookedOnceAfterARestart)
{
    prepareOrder({QStringLiteral("--fail"), QStringLiteral("create_order_with_edit=held-answer")});
    sendAndWait();
    ASSERT_EQ(createTokens().size(), 1);

    stopApplication();
    startApplication();
    signIn();
    openDocument(Label::Order);
    send();
    EXPECT_TRUE(showsText(bgInfo(Message::OrderPlaced))) << shown();
    const QStringList tokens = createTokens();
    ASSERT_EQ(tokens.size(), 2);
    EXPECT_EQ(tokens[1], tokens[0]);
}

TEST_F(OrderSendFlow, CancelAfterAMinuteWithoutAnswerKeepsTheOrderAndItsToken)
{
    prepareOrder({QStringLiteral("--fail"), QStringLiteral("create_order_with_edit=held-answer")});
    sendAndWait();
    // Once the held answer has been waited for, the minute passes on the clock and the tap reaches Cancel at once.
    QElapsedTimer realTime;
    realTime.start();
    step(QStringLiteral("wait 60000"));
    step(QStringLiteral("tap ") + bg(Label::Cancel));
    EXPECT_LT(realTime.elapsed(), 5000) << "the held answer was waited for again";
    waitFor();
    EXPECT_EQ(screen(), QStringLiteral("open_order")) << shown();
    EXPECT_TRUE(showsText(QStringLiteral("магазин \"зора\" еоод"))) << shown();
    send();
    EXPECT_TRUE(showsText(bgInfo(Message::OrderPlaced))) << shown();
    const QStringList tokens = createTokens();
    ASSERT_EQ(tokens.size(), 2);
    EXPECT_EQ(tokens[1], tokens[0]);
}

} // namespace
