// A booking whose answer was lost or held, sent again by the agent through the screens by another route: from the
// drafts, after a change and a change back, after a clear and the same typed again, after a kill and a restart; and
// a payment whose held answer the kill lost, recognised on the reloaded debts. The stand-in's log counts what it
// booked: each version of a document at most once.
#include "flows/flow_fixture.h"

#include <QJsonArray>
#include <functional>
#include <map>
#include <set>

namespace {

const QString zora = QStringLiteral("Магазин \"Зора\" ЕООД");
const QString juice = QStringLiteral("код: p01001");
const QString water = QStringLiteral("код: p01002");
// Switching between these two document types is how the order test makes another version;
// switching back makes the first version again, with the same content.
const QString customerOrder = QStringLiteral("Поръчка от клиент");
const QString expressOrder = QStringLiteral("Поръчка \"Експрес\"");

QJsonObject fieldsOf(const QJsonObject& request)
{
    return request.value(QStringLiteral("fields")).toObject();
}

class BookingRoutesFlow : public FlowTest {
protected:
    void waitFor(int ms = 1500) { step(QStringLiteral("wait %1").arg(ms)); }
    void begin(const QStringList& standin)
    {
        start({.extra = standin});
        signIn();
        chooseProfile({.store = sofiaStore});
    }
    // Zora's order of juice and water as a customer order, on the order screen.
    void typeOrder()
    {
        chooseClient(zora);
        addByStepper({juice, water});
        chooseDocumentType(customerOrder);
    }
    void openOrder() { open(Label::Order, QStringLiteral("open_order")); }
    // The order icon and "Yes"; `held` leaves the answer to come.
    void send(bool held = false)
    {
        step(QStringLiteral("tap @order"));
        waitFor(500);
        step(QStringLiteral("tap ") + bg(Label::Yes));
        if (!held)
            waitFor(3000);
    }
    void closeDialog()
    {
        step(QStringLiteral("tap ") + bg(Label::Ok));
        waitFor();
    }
    void signInAfterRestart()
    {
        stopApplication();
        startApplication();
        signIn();
    }
    // The tokens each version of a booking went with, a version being what the request said without its token
    // and what a sign-in or session changes.
    std::map<QString, std::set<QString>> tokensOfVersions(const QString& label) const
    {
        // A field that differs between two sign-ins must be listed here: left in, it would make
        // the same order sent after a restart look like a second version.
        static const QStringList left{QStringLiteral("document_token"), QStringLiteral("d"), QStringLiteral("u"),
            QStringLiteral("p"), QStringLiteral("l"), QStringLiteral("sid"), QStringLiteral("a"), QStringLiteral("sa"),
            QStringLiteral("log")};
        std::map<QString, std::set<QString>> versions;
        for (const QJsonObject& request : receivedOperation(label)) {
            const QJsonObject fields = fieldsOf(request);
            QStringList said;
            // QJsonObject walks its keys in sorted order, so equal fields give equal text in
            // whatever order they were put into the request.
            for (auto field = fields.begin(); field != fields.end(); ++field)
                if (!left.contains(field.key()))
                    said << field.key() + u'=' + field.value().toString();
            // An order sent twice with its token kept gives one entry with one token. A new token
            // on the same content gives one entry with two, which the tests refuse.
            versions[said.join(u'&')].insert(fields.value(QStringLiteral("document_token")).toString());
        }
        return versions;
    }
    // The requests the stand-in booked rather than answered with an earlier booking.
    int booked(const QString& label) const
    {
        int count = 0;
        for (const QJsonObject& request : receivedOperation(label))
            count += request.value(QStringLiteral("outcome")).toString() != QLatin1String("replayed");
        return count;
    }
};

const QString createOrder = QStringLiteral("create_order_with_edit");

TEST_F(BookingRoutesFlow, AnOrderWithAnUnknownOutcomeIsBookedOnceWhateverRouteItIsSentAgainBy)
{
    // The fault decides what the agent is left with: a message that the order may have been
    // received, a restarted application, or a loading screen to cancel. The route decides how the
    // same order comes to be sent again.
    enum class Fault { LostAnswer, HeldThenKill, HeldThenCancel };
    enum class Route { Drafts, ChangeAndBack, ClearAndTypeAgain };
    const struct {
        const char* name;
        Fault fault;
        Route route;
    } rows[] = {
        {"lost answer, from the drafts", Fault::LostAnswer, Route::Drafts},
        {"lost answer, changed and changed back", Fault::LostAnswer, Route::ChangeAndBack},
        {"held answer and a kill, cleared and typed again", Fault::HeldThenKill, Route::ClearAndTypeAgain},
        {"held answer and the late Cancel, from the drafts", Fault::HeldThenCancel, Route::Drafts},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Both held rows use the same rule; they differ in what the flow does while the answer is
        // outstanding.
        const QString rule = createOrder
            + (row.fault == Fault::LostAnswer ? QStringLiteral("=lost-answer:2") : QStringLiteral("=held-answer:1"));
        begin({QStringLiteral("--fail"), rule});
        openOrder();
        typeOrder();
        send(row.fault != Fault::LostAnswer);
        switch (row.fault) {
        case Fault::LostAnswer:
            ASSERT_TRUE(showsText(bgInfo(Message::DocumentMayHaveBeenReceived))) << shown();
            closeDialog();
            break;
        case Fault::HeldThenKill:
            waitFor(500);
            signInAfterRestart();
            openOrder();
            break;
        case Fault::HeldThenCancel:
            // The answer is still held after this minute, so the flow leaves the loading screen by
            // its Cancel, with the outcome unknown.
            step(QStringLiteral("wait 60000"));
            step(QStringLiteral("tap ") + bg(Label::Cancel));
            waitFor();
            break;
        }
        // Whatever the fault, the flow must be back on the order screen here, as the three routes
        // start from it.
        ASSERT_EQ(screen(), QStringLiteral("open_order")) << shown();
        int versions = 1;
        switch (row.route) {
        case Route::Drafts:
            // The order leaves the screen as a draft and comes back through the draft's edit icon.
            // The final check on tokens shows whether its token made the same trip.
            step(QStringLiteral("tap @save"));
            step(QStringLiteral("tap ") + bg(Label::Yes));
            waitFor();
            closeDialog();
            step(QStringLiteral("key back"));
            waitFor();
            ASSERT_EQ(screen(), QStringLiteral("menu")) << shown();
            open(Label::Drafts, QStringLiteral("drafts"));
            open(Label::Orders, QStringLiteral("drafts_orders"));
            step(QStringLiteral("tap ") + zora);
            waitFor();
            ASSERT_EQ(screen(), QStringLiteral("drafts_order")) << shown();
            step(QStringLiteral("tap @edit"));
            step(QStringLiteral("tap ") + bg(Label::Yes));
            waitFor();
            ASSERT_EQ(screen(), QStringLiteral("open_order")) << shown();
            break;
        case Route::ChangeAndBack:
            chooseDocumentType(expressOrder);
            send();
            // Another version while the first one's outcome is unknown: the agent is asked first.
            ASSERT_TRUE(showsText(bgInfo(Message::EarlierOrderMayBeBooked))) << shown();
            // "Yes" sends the second version, whose answer is lost too. From here on two versions
            // have an unknown outcome at the same time.
            step(QStringLiteral("tap ") + bg(Label::Yes));
            waitFor(3000);
            ASSERT_TRUE(showsText(bgInfo(Message::DocumentMayHaveBeenReceived))) << shown();
            closeDialog();
            // The content is that of the first version again, so it must go with the first token
            // and not with the one used last. The log then holds two versions with one token each.
            chooseDocumentType(customerOrder);
            versions = 2;
            break;
        case Route::ClearAndTypeAgain:
            // Clearing empties the form but must not lose the memory of the unanswered send: the
            // order typed next has the same content and has to go with the earlier token.
            step(QStringLiteral("tap @delete"));
            step(QStringLiteral("tap ") + bg(Label::Yes));
            waitFor();
            typeOrder();
            break;
        }
        send();
        // The order is placed without another question, also after the change back: content that
        // was already sent is a repeat, not a new version.
        EXPECT_TRUE(showsText(bgInfo(Message::OrderPlaced))) << shown();
        const auto sent = tokensOfVersions(createOrder);
        // A repeat that differed in any compared field would show up here as an extra version.
        EXPECT_EQ(sent.size(), static_cast<std::size_t>(versions));
        for (const auto& [version, tokens] : sent)
            EXPECT_EQ(tokens.size(), 1u) << "one version, one token: " << version.toStdString();
        EXPECT_EQ(booked(createOrder), versions) << "each version booked once";
        endRun();
    }
}

// The open warehouse receipt and the open transfer, their answer lost: changed (the receipt's store, the transfer's
// note) and changed back, or cleared and typed again.
TEST_F(BookingRoutesFlow, AWarehouseDocumentWithALostAnswerIsBookedOnceChangedBackOrTypedAgain)
{
    const QString plovdiv = QStringLiteral("Склад Пловдив & Тракия");
    enum class Route { ChangeAndBack, ClearAndTypeAgain };
    // What differs between the two documents; the loop below is the same for both. The label names
    // the operation both in the fault rule and in the log.
    struct Document {
        QString label;
        Label menu;
        QString screen;
        Message confirm;
        Message placed;
        Message earlier;
        std::function<void()> type;
        // change(false) makes the second version, and change(true) must restore exactly what
        // `type` entered, or the last send would count as a third version.
        std::function<void(bool)> change; // to another version, or back
    };
    const auto addWater = [this](const QString& quantity) {
        openProduct(QStringLiteral("код: p01002"));
        step(QStringLiteral("tap @textfield"));
        step(QStringLiteral("type ") + quantity);
        step(QStringLiteral("key enter"));
        waitFor();
        // Two steps back lead from the quantity to the document screen, where the transfer goes on
        // with its note.
        step(QStringLiteral("key back"));
        step(QStringLiteral("key back"));
    };
    // The ASSERT leaves only this lambda, not the test: a failure here is recorded and the steps
    // after the call still run.
    const auto note = [this](const QString& text) {
        step(QStringLiteral("tap @note"));
        ASSERT_EQ(screen(), QStringLiteral("note")) << shown();
        // The field still holds the earlier note. Without clearing, the new text would be added to
        // it and changing back would not restore the first version.
        step(QStringLiteral("clear"));
        step(QStringLiteral("type ") + text);
        step(QStringLiteral("tap @set"));
        waitFor();
    };
    // The lambdas capture by reference, so the names they use must outlive this object; they are
    // locals of the same test, declared above.
    const Document receipt{QStringLiteral("create_warehouse_receipt_with_delete"), Label::WarehouseReceiptDocument,
        QStringLiteral("open_warehouse_receipt"), Message::ConfirmPlaceWarehouseReceipt,
        Message::WarehouseReceiptPlaced, Message::EarlierReceiptMayBeBooked,
        [&] {
            choose(QStringLiteral("store"), plovdiv);
            choose(QStringLiteral("documentType"), QStringLiteral("Складова разписка"));
            addWater(QStringLiteral("4"));
        },
        [&](bool back) { choose(QStringLiteral("store"), back ? plovdiv : sofiaStore); }};
    const Document transfer{QStringLiteral("create_transfer_with_delete"), Label::TransferOrder,
        QStringLiteral("open_transfer"), Message::ConfirmPlaceTransferOrder, Message::TransferOrderPlaced,
        Message::EarlierTransferMayBeBooked,
        [&] {
            choose(QStringLiteral("warehouseFrom"), plovdiv);
            choose(QStringLiteral("warehouseTo"), sofiaStore);
            choose(QStringLiteral("documentType"), QStringLiteral("Трансферна поръчка"));
            addWater(QStringLiteral("3"));
            note(QStringLiteral("сутрин"));
        },
        [&](bool back) { note(back ? QStringLiteral("сутрин") : QStringLiteral("вечер")); }};
    const struct {
        const char* name;
        const Document& document;
        Route route;
    } rows[] = {
        {"receipt, changed and changed back", receipt, Route::ChangeAndBack},
        {"receipt, cleared and typed again", receipt, Route::ClearAndTypeAgain},
        {"transfer, changed and changed back", transfer, Route::ChangeAndBack},
        {"transfer, cleared and typed again", transfer, Route::ClearAndTypeAgain},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Document& document = row.document;
        // The rule names this document's own operation, so sign-in and the other requests are
        // answered as usual.
        start({.extra = {QStringLiteral("--fail"), document.label + QStringLiteral("=lost-answer:2")}});
        signIn();
        chooseProfile();
        step(QStringLiteral("tap ") + bg(Label::Warehouse));
        const auto typeDocument = [&] {
            document.type();
            ASSERT_EQ(screen(), document.screen) << shown();
        };
        // Stops at "Yes" plus a short wait and leaves the result to the caller, as a send can end
        // in the question about an earlier document, in the message about a lost answer or in
        // success.
        const auto sendDocument = [&] {
            step(QStringLiteral("tap @order"));
            ASSERT_TRUE(showsText(bgInfo(document.confirm))) << shown();
            step(QStringLiteral("tap ") + bg(Label::Yes));
            waitFor(1000);
        };
        open(document.menu, document.screen);
        typeDocument();
        sendDocument();
        ASSERT_TRUE(showsText(bgInfo(Message::DocumentMayHaveBeenReceived))) << shown();
        closeDialog();
        int versions = 1;
        if (row.route == Route::ChangeAndBack) {
            // The changed document is held back by the question about the earlier one; only "Yes"
            // sends it. Its answer is lost as well, so the change back happens with two outcomes
            // unknown.
            document.change(false);
            sendDocument();
            ASSERT_TRUE(showsText(bgInfo(document.earlier))) << shown();
            step(QStringLiteral("tap ") + bg(Label::Yes));
            waitFor(1000);
            ASSERT_TRUE(showsText(bgInfo(Message::DocumentMayHaveBeenReceived))) << shown();
            closeDialog();
            document.change(true);
            versions = 2;
        } else {
            step(QStringLiteral("tap @delete"));
            step(QStringLiteral("tap ") + bg(Label::Yes));
            waitFor();
            // The same steps as the first time give the same content, so `versions` stays 1.
            typeDocument();
        }
        sendDocument();
        EXPECT_TRUE(showsText(bgInfo(document.placed))) << shown();
        const auto sent = tokensOfVersions(document.label);
        EXPECT_EQ(sent.size(), static_cast<std::size_t>(versions));
        for (const auto& [version, tokens] : sent)
            EXPECT_EQ(tokens.size(), 1u) << "one version, one token: " << version.toStdString();
        // With a change and a change back, three contents are sent but only two are booked: the
        // last is answered with the first booking.
        EXPECT_EQ(booked(document.label), versions) << "each version booked once";
        endRun();
    }
}

// On the debts: a payment whose answer was lost, or held when the application was killed, is recognised on the
// reloaded debts and said so; a payment made afterwards is a new one.
TEST_F(BookingRoutesFlow, APaymentWithAnUnknownOutcomeShowsBookedOnTheReloadedDebts)
{
    // Unlike the documents above, the payment is not sent again to learn its outcome: the reloaded
    // debts show it.
    const struct {
        const char* name;
        const char* rule;
        bool kill;
    } rows[] = {
        {"lost answer, the list reloaded", "create_payment=lost-answer:1", false},
        {"held answer and a kill, the list opened after the restart", "create_payment=held-answer:1", true},
    };
    const QString invoice = QStringLiteral("2000001017");
    const QString createPayment = QStringLiteral("create_payment");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        start({.extra = {QStringLiteral("--switches"), QStringLiteral("36=1"), QStringLiteral("--fail"),
                   QString::fromLatin1(row.rule)}});
        signIn();
        chooseProfile({.store = sofiaStore, .storageLocation = QStringLiteral("Стелаж А1")});
        const auto openDebts = [this] {
            step(QStringLiteral("tap @payment"));
            waitFor(900);
            step(QStringLiteral("tap @trader"));
            waitFor(900);
            ASSERT_EQ(screen(), QStringLiteral("unpaid_invoices_by_client")) << shown();
        };
        const auto payTen = [this, &invoice] {
            step(QStringLiteral("tap ") + invoice + QStringLiteral(" | "));
            waitFor(900);
            ASSERT_EQ(screen(), QStringLiteral("unpaid_invoice")) << shown();
            payOpenDebt(QStringLiteral("10"));
        };
        openDebts();
        payTen();
        // One request so far. Together with the count of 2 after the second payment, this shows
        // that reloading the debts sends no payment.
        ASSERT_EQ(receivedOperation(createPayment).size(), 1);
        // After a kill the debts are loaded by opening the list. Without one the agent goes back
        // from the invoice and must refresh the list.
        if (row.kill) {
            signInAfterRestart();
            openDebts();
        } else {
            ASSERT_TRUE(showsText(bgInfo(Message::DocumentMayHaveBeenReceived))) << shown();
            closeDialog();
            step(QStringLiteral("key back"));
            waitFor();
            step(QStringLiteral("tap @refresh"));
            waitFor();
        }
        EXPECT_TRUE(showsText(bgInfo(Message::UnansweredPaymentBooked))) << shown();
        closeDialog();
        // A second booking would have taken another 10 off the debt and left a different sum.
        EXPECT_TRUE(showsPart(QStringLiteral("107.13"))) << "booked once: " << shown();

        // Told it was booked, the agent pays again: a new payment.
        payTen();
        EXPECT_TRUE(showsText(bgInfo(Message::PaymentSuccessful))) << shown();
        const QList<QJsonObject> payments = receivedOperation(createPayment);
        ASSERT_EQ(payments.size(), 2);
        EXPECT_NE(fieldsOf(payments[1]).value(QStringLiteral("document_token")),
            fieldsOf(payments[0]).value(QStringLiteral("document_token")));
        EXPECT_EQ(booked(createPayment), 2);
        endRun();
    }
}

} // namespace
