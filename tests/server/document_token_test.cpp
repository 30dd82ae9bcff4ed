// The token of a booking request: kept by every resend that says what an unanswered send said, new for what no
// unanswered send said, ended by the answer or the server's refusal; kept in the store; and the dialog of a lost
// answer.
#include "core/state/document_templates.h"
#include "core/tables/screens.h"
#include "core/texts/messages.h"
#include "server/operation_loader.h"
#include "server/request_builder.h"
#include "server/requests/request_fields.h"
#include "server/settings_store.h"
#include "server_fixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTcpServer>
#include <set>

namespace {

// Appends one product line. Everything but product and quantity is constant, so two orders filled
// by the same calls have the same content, and a token comparison reacts only to what a test
// changes on purpose.
void addLine(OrderDocument& order, const char* product, const char* quantity)
{
    pugi::xml_node line = DocumentItemsView(order.items).productLines().append_child("p");
    line.append_attribute("i") = product;
    line.append_attribute("q") = quantity;
    line.append_attribute("mu") = "U1";
    line.append_attribute("l") = "auto";
    line.append_attribute("s") = "S1";
    line.append_attribute("d") = "2.5";
}

// The unanswered sends that a slot holds.
std::size_t pendingIn(const Core& core, const TokenSlot& slot)
{
    // The whole slot is compared, operation and document. A slot written with the operation alone
    // therefore does not match the entries kept for a particular document, which the tests use to
    // check that an entry for the whole operation is gone.
    return static_cast<std::size_t>(std::count_if(core.documents.pendingTokens.begin(),
        core.documents.pendingTokens.end(), [&slot](const PendingToken& pending) { return pending.slot == slot; }));
}

// The token of a slot's first unanswered send, empty when it has none.
QString pendingTokenIn(const Core& core, const TokenSlot& slot)
{
    // Stops at the first match in list order. One slot can hold several unanswered versions of a
    // document, so use this only where a single one is expected.
    for (const PendingToken& pending : core.documents.pendingTokens)
        if (pending.slot == slot)
            return pending.token;
    return {};
}

// Builds a booking's request as the send does, the agent saying yes to a changed version.
void buildAsSent(Core& core, Operation operation)
{
    // Building alone finds or makes the token. passesOver is filled when other unanswered versions
    // exist that the agent must first be asked about; requestKeepToken then stands in for the Yes,
    // and without it the new version's token would not be kept for the next build.
    dataControlSetRequest(core, operation);
    OperationRequest& request = core.dataControls[operation].request;
    if (!request.passesOver.empty())
        requestKeepToken(core, request);
}

// Builds booking requests and compares their tokens. A build records a pending token with its slot
// and the fingerprint of the content in documents.pendingTokens, and in the store, before anything
// is sent. A later build with the same content finds it there, the answer's handler removes it,
// and sharedObjectGetData brings it back into a new Core.
class DocumentToken : public ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        fresh();
    }
    // A new Core with an open order of two lines, on the first day.
    void fresh()
    {
        // The new Core starts without pending tokens, but the store on disk stays. A test that
        // wants the tokens back must call sharedObjectGetData after this, and everything set on
        // the earlier Core has to be set again.
        restart();
        // Five minutes before midnight, so that a case can reach the next calendar day by moving
        // the clock ten minutes.
        m_clock->setNow(QDateTime(QDate(2026, 3, 2), QTime(23, 55)));
        requestFieldsWire(*m_core);
        // The name has to be set before a test reads the store, because the pending tokens are
        // stored under a key that ends with it.
        m_core->login.username = QStringLiteral("demo");
        m_core->login.password = QStringLiteral("kavir47");
        OrderDocument& order = m_core->documents.basket;
        order.client = QStringLiteral("CL1");
        order.clientObject = QStringLiteral("OB1");
        order.documentType = QStringLiteral("DT");
        // A number of days, not a date. The same order sent after midnight therefore still says
        // the same thing, although the calendar day it works out to has moved.
        order.deliveryDate = QStringLiteral("2");
        addLine(order, "P1", "2");
        addLine(order, "P2", "1");
    }
    // Returns the token the request would go with. Calling it twice without a change gives the
    // same token, so it also serves as the resend.
    QString build()
    {
        buildAsSent(*m_core, Operation::CreateOrderWithEdit);
        return m_core->dataControls[Operation::CreateOrderWithEdit].request.fields.value(
            QStringLiteral("document_token"));
    }
    // The create's good answer reaching a handler that may find it does not show the booking.
    void answered(bool showsBooking)
    {
        // Replaces the real handler and runs it with no network in between. The answer normally
        // ends the token; a handler that calls dataControlKeepAnsweredToken leaves it pending. A
        // build must come first, since the call below names no operation and works on the last one
        // built.
        m_core->dataControls[Operation::CreateOrderWithEdit].successFunction = [showsBooking](Core& core) {
            if (!showsBooking)
                dataControlKeepAnsweredToken(core);
        };
        dataControlCallHandler(*m_core);
    }
};

TEST_F(DocumentToken, TheSameUnsentDocumentKeepsItsTokenAndAChangedOneGetsANewOne)
{
    // Each row is one change made between two builds and whether the token must survive it. What
    // the agent typed or chose counts; the clock, the language and the session do not.
    const struct {
        const char* change;
        std::function<void(Core&)> apply;
        bool sameToken;
    } cases[] = {
        {"nothing", [](Core&) {}, true},
        {"a new day, the same day offsets",
            [this](Core&) { m_clock->setNow(QDateTime(QDate(2026, 3, 3), QTime(0, 5))); }, true},
        {"another language and session",
            [](Core& core) {
                // Switches between languages 0 and 1, whichever is current.
                core.user.language = 1 - core.user.language;
                core.session.aspDataControlSession = QStringLiteral("S-2");
            },
            true},
        {"a line's quantity",
            [](Core& core) {
                // Changes the first line's quantity from 2 to 3 inside the open document. The view
                // is a temporary, but it writes through to the order's items.
                DocumentItemsView(core.documents.basket.items).productLines().first_child().attribute("q") = "3";
            },
            false},
        {"a line more", [](Core& core) { addLine(core.documents.basket, "P3", "1"); }, false},
        {"the note", [](Core& core) { core.documents.basket.note = QStringLiteral("бързо"); }, false},
        {"the delivery offset", [](Core& core) { core.documents.basket.deliveryDate = "3"; }, false},
        {"the store", [](Core& core) { core.user.storageLocation = QStringLiteral("SB2"); }, false},
        {"cleared, then the same again", [](Core& core) { documentTokensPassOver(core.documents, OrderType::Basket); },
            true},
        {"answered", [this](Core&) { answered(true); }, false},
        {"answered without the booking", [this](Core&) { answered(false); }, true},
    };
    // Each row starts from a new Core with the same order, so no pending token of an earlier row
    // can be found by a later one.
    for (const auto& c : cases) {
        fresh();
        const QString first = build();
        // Checked before the comparison, because two missing tokens would also be equal.
        ASSERT_EQ(first.size(), 50) << c.change;
        c.apply(*m_core);
        const QString second = build();
        EXPECT_EQ(second == first, c.sameToken) << c.change;
        // The third build shows that a new token is remembered. Were it merely made afresh at each
        // build, the comparison above would pass for the changed rows and this one would fail.
        EXPECT_EQ(build(), second) << c.change << ": the next resend keeps the new one";
    }
}

TEST_F(DocumentToken, APaymentKeepsItsTokenWhateverTheDebtsBalanceShowsAndWhatTheAgentChoseCounts)
{
    // Builds the payment as it stands in the Core at that moment, so each call below is a send of
    // the current amount and choices.
    const auto paid = [this] {
        buildAsSent(*m_core, Operation::CreatePayment);
        return m_core->dataControls[Operation::CreatePayment].request.fields.value(QStringLiteral("document_token"));
    };
    UnpaidInvoice debt;
    debt.obligationId = QStringLiteral("PI1");
    debt.documentNumber = QStringLiteral("0000123");
    debt.balance = 120;
    m_core->records.unpaidInvoice = debt;
    m_core->documents.payment.pay = 10;
    const QString first = paid();
    EXPECT_EQ(paid(), first) << "sent again";
    m_core->documents.payment.pay = 20;
    const QString other = paid();
    EXPECT_NE(other, first) << "another amount";
    // Back to 10 while the payment of 20 is unanswered too. Both stay pending side by side, and
    // the content decides which token is found.
    m_core->documents.payment.pay = 10;
    EXPECT_EQ(paid(), first) << "changed back";
    // 110 is 120 less the payment of 10: what the debt shows if the lost payment was in fact
    // booked. Counting the balance as content would give the resend a new token, and the payment
    // could be booked a second time.
    m_core->records.unpaidInvoice->balance = 110;
    EXPECT_EQ(paid(), first) << "the reloaded debt shows a balance that the lost payment itself may have moved";
    m_core->documents.payment.payInCash = true;
    const QString inCash = paid();
    EXPECT_NE(inCash, first) << "paid in cash";
    m_core->documents.payment.payInCash = false;
    // Cash is already switched back, so compared with the first payment only the print differs.
    // That makes a third version, distinct from both the first and the one in cash.
    m_core->documents.payment.printDocument = false;
    EXPECT_NE(paid(), first) << "without its print";
    EXPECT_NE(paid(), inCash);
}

TEST_F(DocumentToken, APendingTokenOutlivesARestartAndOnlyBookingsGetOne)
{
    const QString sent = build();
    // Building a request that is no booking leaves the list at the one token already there.
    dataControlSetRequest(*m_core, Operation::GetAllProducts);
    EXPECT_EQ(m_core->documents.pendingTokens.size(), 1u);
    fresh();
    EXPECT_TRUE(m_core->documents.pendingTokens.empty());
    // Nothing was saved explicitly before the restart, so finding the token here shows that the
    // build itself wrote it to the store.
    sharedObjectGetData(*m_core);
    ASSERT_EQ(pendingIn(*m_core, {Operation::CreateOrderWithEdit}), 1u);
    EXPECT_EQ(pendingTokenIn(*m_core, {Operation::CreateOrderWithEdit}), sent);
}

// A fiscal notice the server never answered is in the store, for its user only, before it leaves; read back after a
// restart it is sent again saying exactly what it said, so it goes with the token it first went with.
TEST_F(DocumentToken, AnUnrecordedFiscalNoticeOutlivesARestartAndGoesAgainWithItsToken)
{
    // The first three members are what the request says in s, i and j. The last two are not
    // compared with a request field; the equality check after the restart covers them.
    const FiscalNotice notice{QStringLiteral("40"), QStringLiteral("T7"),
        QStringLiteral("{\"receiptNumber\":\"0000003\"}"), QStringLiteral("T2"), QStringLiteral("0000001")};
    // Returns the three content fields together with the token, so that one list comparison proves
    // both that the resend says the same and that it goes with the same token.
    const auto send = [this](const FiscalNotice& sent) {
        m_core->fiscal.noticeSending = sent;
        dataControlSetRequest(*m_core, Operation::PaymentFiscalPrinted);
        const FormFields& fields = m_core->dataControls[Operation::PaymentFiscalPrinted].request.fields;
        QStringList said;
        for (const char* name : {"s", "i", "j", "document_token"})
            said << fields.value(QLatin1String(name));
        return said;
    };
    m_core->fiscal.unrecordedNotices = {notice};
    // The notice is stored before the send. The restart below then stands for a stop at any moment
    // after that.
    sharedObjectSetFiscalNotices(*m_core);
    const QStringList first = send(notice);
    EXPECT_EQ(first.mid(0, 3), (QStringList{notice.status, notice.transaction, notice.print}));

    fresh();
    EXPECT_TRUE(m_core->fiscal.unrecordedNotices.empty());
    sharedObjectGetData(*m_core);
    ASSERT_EQ(m_core->fiscal.unrecordedNotices.size(), 1u);
    EXPECT_EQ(m_core->fiscal.unrecordedNotices.front(), notice);
    EXPECT_EQ(send(m_core->fiscal.unrecordedNotices.front()), first);

    // Another agent on the device has none of it.
    fresh();
    // The name is changed before the store is read, because it selects whose data is loaded. Set
    // afterwards, it would leave the first agent's notice in memory.
    m_core->login.username = QStringLiteral("other");
    sharedObjectGetData(*m_core);
    EXPECT_TRUE(m_core->fiscal.unrecordedNotices.empty());
}

// The receipt request books the open receipt, or the picking of a warehouse order while that screen is pending.
class ReceiptTokens : public DocumentToken {
protected:
    // Hides the base's fresh() and does not override it, as that one is not virtual. Code in
    // DocumentToken that calls fresh() therefore gets the plain setup without the receipt and the
    // picks.
    void fresh()
    {
        DocumentToken::fresh();
        pugi::xml_node line
            = DocumentItemsView(m_core->documents.warehouseReceipt.items).productLines().append_child("p");
        line.append_attribute("i") = "P1";
        line.append_attribute("q") = "4";
        line.append_attribute("mu") = "U1";
        // Two warehouse orders of the same lines, each with its pick.
        m_core->dataControls[Operation::GetWarehouseOrdersByPeriod].result.load_string(
            "<data><os>"
            "<o i=\"W1\"><dir>R</dir><no/><par i=\"PA\"/><lines><l i=\"L1\"><p i=\"P1\"/><q>2</q><mu i=\"U1\"/></l>"
            "</lines></o>"
            "<o i=\"W2\"><dir>R</dir><no/><par i=\"PA\"/><lines><l i=\"L1\"><p i=\"P1\"/><q>2</q><mu i=\"U1\"/></l>"
            "</lines></o></os></data>");
        // Both picks have the same line, product and quantity, and differ only in woi. Any
        // difference between the two picking tokens must therefore come from the order's id.
        pugi::xml_node picks = DocumentItemsView(m_core->documents.closedWarehouseOrder).productLines();
        for (const char* order : {"W1", "W2"}) {
            pugi::xml_node pick = picks.append_child("p");
            pick.append_attribute("woi") = order;
            pick.append_attribute("li") = "L1";
            pick.append_attribute("i") = "P1";
            pick.append_attribute("q") = "2";
        }
    }
    void SetUp() override
    {
        // Calls ServerTest::SetUp and passes over DocumentToken's, which would run its own fresh()
        // first and build a Core only to replace it.
        ServerTest::SetUp();
        fresh();
    }
    QString receipt()
    {
        // The operation is the same for the receipt and for a picking; the pending screen decides
        // which of them the request books. Both helpers set it at each call, so their order in a
        // test is free.
        m_core->navigation.nextScreen = Screen::OpenWarehouseReceipt;
        return sent();
    }
    QString picking(const char* order)
    {
        m_core->navigation.nextScreen = Screen::ClosedWarehouseOrder;
        m_core->records.warehouseOrder = QString::fromLatin1(order);
        return sent();
    }
    QString sent()
    {
        buildAsSent(*m_core, Operation::CreateWarehouseReceiptWithDelete);
        return m_core->dataControls[Operation::CreateWarehouseReceiptWithDelete].request.fields.value(
            QStringLiteral("document_token"));
    }
    QString settingsFile() const { return QDir(m_platform.dataDir).filePath(QStringLiteral("corvane.settings")); }
    // Sends the open receipt or the picking of W1 and restarts on a store as the released version wrote that send:
    // the request's one token under the operation's label. Gives the token sent.
    QString restartOnReleasedStore(bool receiptSent)
    {
        // Starts with no pending tokens, so that front() below is surely the entry of the one
        // build made here. The entry is copied, because the Core that owns the list is destroyed
        // next.
        fresh();
        const QString made = receiptSent ? receipt() : picking("W1");
        const PendingToken pending = m_core->documents.pendingTokens.front();
        // The Core goes before the file is opened by a second KeyValueStore, so it can no longer
        // write its newer layout over the one put there.
        m_core.reset();
        {
            KeyValueStore released(settingsFile());
            // Replaces the stored map as a whole: one entry, keyed by the operation's label alone,
            // holding token and fingerprint. The slot's document is lost on purpose, so only the
            // fingerprint can tell whose token it is.
            released.setValue(QStringLiteral("document_tokens_demo"),
                QVariantMap{{QStringLiteral("create_warehouse_receipt_with_delete"),
                    QStringList{pending.token, pending.fingerprint}}});
            // The flush has to succeed before the new Core reads the file, or it would load the
            // earlier layout.
            EXPECT_TRUE(released.flush());
        }
        fresh();
        sharedObjectGetData(*m_core);
        return made;
    }
};

// The documents a token stored for the whole request may have been made for.
const struct {
    const char* name;
    bool receipt;
} madeFor[] = {{"the open receipt", true}, {"a picking", false}};

TEST_F(ReceiptTokens, TheReceiptAndEachPickingKeepTheirOwnTokenThroughAnswersClearsAndARestart)
{
    // Three bookings of one operation are left unanswered at the same time. Going back to the
    // receipt and then to W1 shows that a later document does not push out an earlier one's token.
    const QString open = receipt();
    const QString first = picking("W1");
    const QString second = picking("W2");
    EXPECT_NE(first, open);
    EXPECT_NE(second, first) << "two orders of the same lines are two bookings";
    EXPECT_EQ(receipt(), open) << "the receipt sent again after a picking";
    EXPECT_EQ(picking("W1"), first);

    // The first picking answered: its token goes, the others stay.
    m_core->dataControls[Operation::CreateWarehouseReceiptWithDelete].successFunction = [](Core&) {};
    // The answer belongs to the last request built, which is W1's. Of the three pending tokens
    // those of the receipt and of W2 remain.
    dataControlCallHandler(*m_core);
    EXPECT_EQ(pendingIn(*m_core, warehouseOrderPickingTokenSlot(QStringLiteral("W1"))), 0u);
    EXPECT_EQ(m_core->documents.pendingTokens.size(), 2u);

    // Read back after a restart, each document finds its own.
    fresh();
    sharedObjectGetData(*m_core);
    EXPECT_EQ(picking("W2"), second);
    EXPECT_EQ(receipt(), open);

    // The receipt cleared and the same typed again still says what its unanswered send said.
    documentTokensPassOver(m_core->documents, OrderType::WarehouseReceipt);
    // The clear keeps the receipt's token findable by content; it does not delete it. Otherwise
    // the same receipt typed again would go with a new token, and could be booked twice.
    EXPECT_EQ(receipt(), open);
    EXPECT_EQ(picking("W2"), second);
}

TEST_F(ReceiptTokens, ATokenStoredForTheWholeRequestIsFoundForTheDocumentItWasMadeFor)
{
    for (const auto& c : madeFor) {
        const auto ownSend = [this, &c] { return c.receipt ? receipt() : picking("W1"); };
        const auto otherSend = [this, &c] { return c.receipt ? picking("W1") : receipt(); };
        const QString made = restartOnReleasedStore(c.receipt);
        // The other document is sent first because that is the harder order: if the operation
        // alone decided, it would take the stored token and the rightful document would get a new
        // one.
        EXPECT_NE(otherSend(), made) << c.name << ": the other document, sent first, does not take it";
        EXPECT_EQ(ownSend(), made) << c.name;
        // A slot without a document now matches nothing: the claim moved the entry to the
        // document's own slot instead of copying it.
        EXPECT_EQ(pendingIn(*m_core, {Operation::CreateWarehouseReceiptWithDelete}), 0u)
            << c.name << ": once claimed, it is the document's own";
        // No explicit save comes before this restart, so the claim must already be in the store
        // under the document.
        fresh();
        sharedObjectGetData(*m_core);
        EXPECT_EQ(ownSend(), made) << c.name << ": stored again under the document";
    }
}

TEST_F(ReceiptTokens, ATokenStoredForTheWholeRequestOutlivesAClearOfTheReceipt)
{
    for (const auto& c : madeFor) {
        const QString made = restartOnReleasedStore(c.receipt);
        // The agent clears the receipt, and it is stored so.
        documentTokensPassOver(m_core->documents, OrderType::WarehouseReceipt);
        // Writes the state after the clear, so the reload below reads a store in which the clear
        // and the old entry meet. An entry dropped at the clear could not be found by either
        // document.
        sharedObjectSet(*m_core);
        fresh();
        sharedObjectGetData(*m_core);
        EXPECT_EQ(c.receipt ? receipt() : picking("W1"), made)
            << c.name << ": what its unanswered send said, typed again, still finds its token";
    }
}

// Each operation that carries a token, and how a test makes one of its documents the one to send: document 0 or 1.
// The open order, offer and transfer, and the new client and new object forms, are one document each, so their
// operations have only document 0.
struct Booking {
    Operation operation;
    // Called again before each send, since a new Core has none of the chosen state. It selects the
    // document and leaves the sending to the caller.
    std::function<void(Core&, int)> choose;
    // False unless a row says otherwise, so a row without the third value is tested with two
    // documents.
    bool oneOpenDocument = false;
};

void chooseTransaction(Core& core, int document)
{
    // The transaction is owned by the Core's records. Replacing it frees the earlier one, so no
    // node of it may be held across this call.
    core.records.transaction = std::make_unique<pugi::xml_document>();
    core.records.transaction->load_string(document == 0 ? "<t i=\"T1\"/>" : "<t i=\"T2\"/>");
}

const std::vector<Booking>& bookings()
{
    // Built at the first call and then shared, so a reference to a row stays valid for the rest of
    // the run.
    static const std::vector<Booking> all{
        {Operation::CreateOrderWithDelete, [](Core& core, int) { core.documents.orderType = OrderType::Basket; }, true},
        {Operation::CreateOrderWithEdit, [](Core& core, int) { core.documents.orderType = OrderType::Basket; }, true},
        {Operation::CreateTransferWithDelete, [](Core&, int) {}, true},
        {Operation::CreateOfferWithDelete, [](Core& core, int) { core.documents.orderType = OrderType::Offer; }, true},
        {Operation::CreateWarehouseReceiptWithDelete,
            [](Core& core, int document) {
                // Document 0 is the open receipt and document 1 the picking of W1. The pair covers
                // the one operation whose two documents are of different kinds.
                core.navigation.nextScreen
                    = document == 0 ? Screen::OpenWarehouseReceipt : Screen::ClosedWarehouseOrder;
                core.records.warehouseOrder = QStringLiteral("W1");
            }},
        {Operation::CreateClient,
            [](Core& core, int document) {
                vatParameter(core.clientAdmin.vatParametersList, VatField::CompanyName).value
                    = document == 0 ? QStringLiteral("Клиент А") : QStringLiteral("Клиент Б");
            },
            true},
        {Operation::CreateObject,
            [](Core& core, int document) {
                core.clientAdmin.addClientSelectedClient = QStringLiteral("CL1");
                vatParameter(core.clientAdmin.vatParametersList, VatField::LocationName).value
                    = document == 0 ? QStringLiteral("Обект А") : QStringLiteral("Обект Б");
            },
            true},
        {Operation::EditClient,
            [](Core& core, int document) {
                core.clientAdmin.editClientType = QStringLiteral("editClient");
                core.clientAdmin.editClient2 = document == 0 ? QStringLiteral("C1") : QStringLiteral("C2");
            }},
        {Operation::EditClientObject,
            [](Core& core, int document) {
                core.clientAdmin.editObject = document == 0 ? QStringLiteral("6091") : QStringLiteral("6093");
            }},
        {Operation::CreatePayment,
            [](Core& core, int document) {
                // Two invoices of one object: the party they are owed by is the same.
                UnpaidInvoice debt;
                // The obligation is the same for both debts and only the document number differs,
                // so a slot made from the obligation alone would mix the two payments.
                debt.obligationId = QStringLiteral("PI1");
                debt.documentNumber = document == 0 ? QStringLiteral("2000001000") : QStringLiteral("2000001017");
                debt.balance = 120;
                core.records.unpaidInvoice = debt;
                core.documents.payment.pay = 10;
            }},
        {Operation::PaymentFiscalPrinted, chooseTransaction},
        {Operation::CreateReversePayment, chooseTransaction},
    };
    return all;
}

int documentsOf(const Booking& booking)
{
    return booking.oneOpenDocument ? 1 : 2;
}

const char* labelOf(Operation operation)
{
    // The label from the operation table. The store uses it as the key of an operation's token, so
    // the tests take it from here when they write a store by hand.
    return operationRow(operation).label;
}

// Every booking operation, against a business server that books a token once.
class EveryBooking : public ReceiptTokens {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        fresh();
        // The reply is read from m_answer at the moment a request arrives, so a test changes the
        // server's behaviour by assigning that member. It is installed once: fresh() replaces the
        // Core, not the servers.
        m_servers->business = [this](const ReceivedRequest&) { return m_answer; };
    }
    void fresh()
    {
        ReceiptTokens::fresh();
        // The base fixtures fill only the basket and the receipt. The offer needs a line, a client
        // and an object of its own to be sent as a booking.
        addLine(m_core->documents.offer, "P1", "2");
        m_core->documents.offer.client = QStringLiteral("CL1");
        m_core->documents.offer.clientObject = QStringLiteral("OB1");
    }
    // Sends the booking's document; gives the token it went with.
    QString sendDocument(const Booking& booking, int document, const ScriptedReply& answer)
    {
        booking.choose(*m_core, document);
        m_answer = answer;
        // Empties what earlier sends have shown, so that a caller can count the dialogs of this
        // send alone.
        m_shown = Shown{};
        // A position and not an iterator, because the list grows during the send and an iterator
        // could be left invalid.
        const std::size_t before = m_servers->received.size();
        send(booking.operation);
        for (std::size_t n = before; n < m_servers->received.size(); ++n) {
            // Requests without a token, such as the one for the configuration, are passed over.
            // The tokens go into a set, so a resend with the same token adds nothing and the size
            // is the number of bookings such a server would make.
            const QString token = m_servers->received[n].fields.value(QStringLiteral("document_token"));
            if (!token.isEmpty())
                m_tokensReceived[booking.operation].insert(token);
        }
        return m_core->dataControls[booking.operation].request.fields.value(QStringLiteral("document_token"));
    }
    ScriptedReply m_answer;
    // The tokens the server received for each operation: a server that books a token once booked that many.
    std::map<Operation, std::set<QString>> m_tokensReceived;
};

const ScriptedReply lostAnswer{.kind = ScriptedReply::Kind::Cut};
// Carries both an o and a t element, so that one reply serves as the good answer to every booking
// in the table.
const ScriptedReply goodAnswer = ScriptedReply::xml("<data><o i=\"9\"/><t i=\"T9\"/></data>");

TEST_F(EveryBooking, TwoDocumentsOfOneOperationEachSentAgainAfterALostAnswerAreEachBookedOnce)
{
    // Every document sent once with its answer lost, then every one sent again, so that between the two sends of
    // a document go the other document of its operation and the documents of every other operation.
    std::map<std::pair<Operation, int>, QString> first;
    // With all first sends unanswered, the pending tokens of every operation and document are in
    // the list together when the resends begin. A search that looked at too little of the slot
    // would pick up a neighbour's token.
    for (const Booking& booking : bookings())
        for (int document = 0; document < documentsOf(booking); ++document) {
            const QString sent = sendDocument(booking, document, lostAnswer);
            first[std::pair(booking.operation, document)] = sent;
            ASSERT_EQ(sent.size(), 50) << labelOf(booking.operation);
            ASSERT_EQ(m_shown.errors.size(), 1u) << labelOf(booking.operation);
            EXPECT_EQ(m_shown.errors.front(), static_cast<int>(Message::DocumentMayHaveBeenReceived))
                << labelOf(booking.operation);
        }
    // The fiscal notice is known by the transaction id it sends, which the transaction's print looks up.
    EXPECT_EQ(pendingIn(*m_core, TokenSlot{Operation::PaymentFiscalPrinted, QStringLiteral("T1")}), 1u);
    // The store keeps them all through a restart.
    fresh();
    sharedObjectGetData(*m_core);
    for (const Booking& booking : bookings()) {
        QStringList sent;
        for (int document = 0; document < documentsOf(booking); ++document) {
            const QString firstSent = first[std::pair(booking.operation, document)];
            // The good answer ends this document's token only. The documents later in the loop are
            // still unanswered and must find theirs.
            const QString again = sendDocument(booking, document, goodAnswer);
            EXPECT_EQ(again, firstSent) << labelOf(booking.operation) << ", document " << document << " sent again";
            sent << firstSent;
        }
        if (documentsOf(booking) == 2) {
            EXPECT_NE(sent[0], sent[1]) << labelOf(booking.operation) << ": two documents are two bookings";
        }
        // A payment, for example, has two documents sent twice each: at least four requests, but
        // only two different tokens.
        EXPECT_EQ(m_tokensReceived[booking.operation].size(), static_cast<std::size_t>(documentsOf(booking)))
            << labelOf(booking.operation) << ": each document booked once";
    }
    EXPECT_TRUE(m_core->documents.pendingTokens.empty()) << "every answer settled its own document";
}

// A store written before each document had a slot of its own keeps an operation's one token under its label: after
// the upgrade it goes to the document whose request it was made for, and the other document, sent first, does not
// take it.
TEST_F(EveryBooking, ATokenStoredForTheWholeOperationGoesToTheDocumentItWasMadeFor)
{
    for (const Booking& booking : bookings()) {
        if (booking.oneOpenDocument || booking.operation == Operation::CreateWarehouseReceiptWithDelete)
            continue; // one slot as before, and the receipt request's own test
        fresh();
        const QString made = sendDocument(booking, 0, lostAnswer);
        // Looks for the entry by operation alone, because the document part of the slot is just
        // what is not known here. The check after it makes sure that there is such a part to lose.
        const auto own = std::find_if(m_core->documents.pendingTokens.begin(), m_core->documents.pendingTokens.end(),
            [&booking](const PendingToken& entry) { return entry.slot.operation == booking.operation; });
        ASSERT_NE(own, m_core->documents.pendingTokens.end()) << labelOf(booking.operation);
        EXPECT_FALSE(own->slot.document.isEmpty()) << labelOf(booking.operation);
        // A copy is needed, since the iterator points into a list that dies with the Core on the
        // next line.
        const PendingToken pending = *own;
        m_core.reset();
        {
            KeyValueStore released(settingsFile());
            released.setValue(QStringLiteral("document_tokens_demo"),
                QVariantMap{{QString::fromLatin1(labelOf(booking.operation)),
                    QStringList{pending.token, pending.fingerprint}}});
            EXPECT_TRUE(released.flush());
        }
        fresh();
        sharedObjectGetData(*m_core);
        // The other document goes first and its answer is lost as well, so its own new token is
        // pending when the rightful document looks for the stored one.
        EXPECT_NE(sendDocument(booking, 1, lostAnswer), made) << labelOf(booking.operation) << ": the other document";
        EXPECT_EQ(sendDocument(booking, 0, goodAnswer), made) << labelOf(booking.operation);
        EXPECT_EQ(pendingIn(*m_core, {booking.operation}), 0u) << labelOf(booking.operation);
    }
}

// Only where the server's own answer says nothing was booked does the next send go with a new token.
TEST_F(EveryBooking, ARefusedBookingGoesWithANewTokenAndOneWhoseOutcomeIsUnknownKeepsIts)
{
    // What happens to the send after it has started: the reply is allowed to arrive, or the
    // booking is cancelled or the program replaced while the server still holds the reply.
    enum class Then { Settle, CancelWhileHeld, KillWhileHeld };
    const struct {
        const char* outcome;
        ScriptedReply answer;
        Then then;
        // The status code does not decide this. An error element in a well-formed answer is a
        // refusal even with status 500, while a 500 with some other page says nothing about the
        // booking and keeps the token.
        bool sameToken;
    } outcomes[] = {
        {"the server's refusal",
            ScriptedReply::xml("<data><error type=\"asp\" code=\"7\"><info>Отказано</info>"
                               "</error></data>"),
            Then::Settle, false},
        {"the server's refusal with status 500",
            ScriptedReply::xml("<data><error type=\"asp\" code=\"7\"/></data>", 500), Then::Settle, false},
        {"an answer cut short", lostAnswer, Then::Settle, true},
        {"the connection closed", {.kind = ScriptedReply::Kind::Drop}, Then::Settle, true},
        {"an unreadable answer", ScriptedReply::xml("<data><o i=\"9\""), Then::Settle, true},
        {"a failed transfer", ScriptedReply::xml("<html>busy</html>", 500), Then::Settle, true},
        {"a Cancel while the answer is held", {.kind = ScriptedReply::Kind::Hold}, Then::CancelWhileHeld, true},
        {"a kill while the answer is held", {.kind = ScriptedReply::Kind::Hold}, Then::KillWhileHeld, true},
    };
    for (const auto& c : outcomes)
        for (const Booking& booking : bookings()) {
            fresh();
            booking.choose(*m_core, 0);
            m_answer = c.answer;
            const std::size_t before = m_servers->received.size();
            // Only starts the send. With a held reply there is no end to wait for, so the test
            // itself waits: for everything to settle, or only until the booking has reached the
            // server.
            dataControlSend(*m_core, booking.operation);
            QString token;
            if (c.then == Then::Settle) {
                settle();
            } else {
                ASSERT_TRUE(waitUntil([&] {
                    // The received list is not cleared between rows, so the search starts where it
                    // stood before this send. From the beginning it would find an earlier row's
                    // booking and end the wait too soon.
                    return std::any_of(m_servers->received.begin() + static_cast<std::ptrdiff_t>(before),
                        m_servers->received.end(),
                        [](const ReceivedRequest& r) { return r.fields.contains(QStringLiteral("document_token")); });
                })) << c.outcome;
                if (c.then == Then::CancelWhileHeld) {
                    m_core->uiHooks.cancelPendingOperation();
                } else {
                    // The kill is a new Core reading the store, with no save asked for beforehand.
                    // The token can only be found if it was stored by the time the request left.
                    fresh();
                    sharedObjectGetData(*m_core);
                }
            }
            // Searched from the end, to get this row's booking and not an earlier one. The token
            // is taken from what the server received, because after a kill the Core that built the
            // request is gone.
            const auto lastBooking = std::find_if(m_servers->received.rbegin(), m_servers->received.rend(),
                [](const ReceivedRequest& r) { return r.fields.contains(QStringLiteral("document_token")); });
            ASSERT_NE(lastBooking, m_servers->received.rend()) << c.outcome;
            const QString sent = lastBooking->fields.value(QStringLiteral("document_token"));
            ASSERT_EQ(sent.size(), 50) << c.outcome << ", " << labelOf(booking.operation);
            const QString again = sendDocument(booking, 0, goodAnswer);
            EXPECT_EQ(again == sent, c.sameToken) << c.outcome << ", " << labelOf(booking.operation);
        }
}

// How a test changes the first document of each booking operation, and changes it back.
void changeDocument(Core& core, Operation operation, bool changed)
{
    const QString note = changed ? QStringLiteral("другата версия") : QString();
    switch (operation) {
    case Operation::CreateOrderWithDelete:
    case Operation::CreateOrderWithEdit:
        core.documents.basket.note = note;
        break;
    case Operation::CreateOfferWithDelete:
        core.documents.offer.note = note;
        break;
    case Operation::CreateTransferWithDelete:
        core.documents.transfer.note = note;
        break;
    case Operation::CreateWarehouseReceiptWithDelete:
        core.documents.warehouseReceipt.note = note;
        break;
    case Operation::CreateClient:
        vatParameter(core.clientAdmin.vatParametersList, VatField::CompanyName).value
            = changed ? QStringLiteral("Клиент В") : QStringLiteral("Клиент А");
        break;
    case Operation::CreateObject:
        vatParameter(core.clientAdmin.vatParametersList, VatField::LocationName).value
            = changed ? QStringLiteral("Обект В") : QStringLiteral("Обект А");
        break;
    case Operation::EditClient:
        // Both versions concern client C1: choose has put it into editClient2, and the next line
        // puts it into existingCustomerId. Only the kind of edit differs.
        core.clientAdmin.editClientType = changed ? QStringLiteral("existingClient") : QStringLiteral("editClient");
        core.clientAdmin.existingCustomerId = QStringLiteral("C1");
        break;
    case Operation::EditClientObject:
        vatParameter(core.clientAdmin.vatParametersList, VatField::EditLocationBranchCode).value
            = changed ? QStringLiteral("7") : QString();
        break;
    case Operation::CreatePayment:
        core.documents.payment.pay = changed ? 20 : 10;
        break;
    case Operation::CreateReversePayment:
        core.fiscal.fiscalPrintReversalReceiptErrorNote = note;
        break;
    case Operation::PaymentFiscalPrinted:
        // The changed notice names T1, the same transaction that choose selects, so it falls into
        // the same slot with another print. Changed back, there is no notice in sending and the
        // request is made from the chosen transaction again.
        if (changed)
            core.fiscal.noticeSending
                = FiscalNotice{QStringLiteral("40"), QStringLiteral("T1"), QStringLiteral("{\"receiptNumber\":\"7\"}")};
        else
            core.fiscal.noticeSending.reset();
        break;
    default:
        break;
    }
}

// What a received booking said, leaving out its token and what a sign-in or session changes: one version.
QString versionOf(const ReceivedRequest& request)
{
    // The fields that may differ between two sends of one version, among them the token itself,
    // the credentials and the session. If one of them stayed in, the same version sent after a new
    // sign-in would count as another.
    static const QStringList left{QStringLiteral("document_token"), QStringLiteral("d"), QStringLiteral("u"),
        QStringLiteral("p"), QStringLiteral("l"), QStringLiteral("sid"), QStringLiteral("a"), QStringLiteral("sa"),
        QStringLiteral("log")};
    QStringList said;
    // Keeps the fields in the order of the request and joins them as name=value. Two bookings are
    // the same version when these texts are equal.
    for (const auto& [name, value] : request.fields.fields())
        if (!left.contains(name))
            said << name + u'=' + value;
    return said.join(u'&');
}

// Every booking operation, each fault that leaves the outcome unknown, and each route a resend comes by: the first
// version sent with the fault, then the route, then that version sent again and answered. A server that books a
// token once has booked each version at most once when no version went with two tokens.
TEST_F(EveryBooking, EachVersionOfADocumentIsBookedOnceWhateverTheFaultAndTheRouteOfItsResend)
{
    enum class Fault { LostAnswer, HeldThenKill, HeldThenCancel };
    enum class Route { SameScreen, Restart, SignInAgain, ChangeAndBack, ClearAndTypeAgain, ListReload };
    const struct {
        const char* name;
        Fault fault;
    } faults[] = {{"lost answer", Fault::LostAnswer}, {"held answer and a kill", Fault::HeldThenKill},
        {"held answer and the late Cancel", Fault::HeldThenCancel}};
    const struct {
        const char* name;
        Route route;
    } routes[] = {{"the same screen", Route::SameScreen}, {"a restart", Route::Restart},
        {"a logout and sign-in", Route::SignInAgain}, {"a change and a change back", Route::ChangeAndBack},
        {"a clear and the same typed again", Route::ClearAndTypeAgain}, {"a list reload", Route::ListReload}};
    // Gives the document kind that a screen's clear passes over, and nothing for bookings without
    // such a kind. The new client and new object forms are among those; they have a pass-over of
    // their own, used further down.
    const auto clearKind = [](Operation operation) -> std::optional<OrderType> {
        switch (operation) {
        case Operation::CreateOrderWithDelete:
        case Operation::CreateOrderWithEdit:
            return OrderType::Basket;
        case Operation::CreateOfferWithDelete:
            return OrderType::Offer;
        case Operation::CreateTransferWithDelete:
            return OrderType::Transfer;
        case Operation::CreateWarehouseReceiptWithDelete:
            return OrderType::WarehouseReceipt;
        default:
            return std::nullopt;
        }
    };
    // The order matters: the old Core's state is saved while it still exists, and the name is set
    // before the load, because it selects whose data is read.
    const auto restartAs = [this](const char* user) {
        sharedObjectSet(*m_core);
        fresh();
        m_core->login.username = QString::fromLatin1(user);
        sharedObjectGetData(*m_core);
    };
    for (const auto& fault : faults)
        for (const auto& route : routes)
            for (const Booking& booking : bookings()) {
                const std::string row = std::string(fault.name) + ", " + route.name + ", " + labelOf(booking.operation);
                // Only a payment is made on a debt taken from a list that can be reloaded, so the
                // other bookings skip that route.
                const bool reloadable = booking.operation == Operation::CreatePayment;
                if (route.route == Route::ListReload && !reloadable)
                    continue;
                // Unlike the test above, each row starts with an empty list, so the first booking
                // found from the front is this row's first send.
                m_servers->received.clear();
                fresh();
                booking.choose(*m_core, 0);
                // Puts the document explicitly into its first version, by the same function that
                // later restores it, so both sends are set up by the same steps.
                changeDocument(*m_core, booking.operation, false);
                m_answer
                    = fault.fault == Fault::LostAnswer ? lostAnswer : ScriptedReply{.kind = ScriptedReply::Kind::Hold};
                dataControlSend(*m_core, booking.operation);
                if (fault.fault == Fault::LostAnswer) {
                    settle();
                } else {
                    ASSERT_TRUE(waitUntil([this] {
                        return std::any_of(
                            m_servers->received.begin(), m_servers->received.end(), [](const ReceivedRequest& r) {
                                return r.fields.contains(QStringLiteral("document_token"));
                            });
                    })) << row;
                    if (fault.fault == Fault::HeldThenCancel) {
                        m_core->uiHooks.cancelPendingOperation();
                    } else {
                        fresh();
                        sharedObjectGetData(*m_core);
                    }
                }
                bool reloaded = false;
                // Sets up the document anew and sends it, because most routes have replaced the
                // Core in between. choose makes the debt with its balance of 120, so the reloaded
                // balance of 119 has to be put in after it.
                const auto again = [&](const ScriptedReply& answer, bool changed = false) {
                    booking.choose(*m_core, 0);
                    changeDocument(*m_core, booking.operation, changed);
                    // The reloaded debt shows a balance the lost payment did not move (the server had not booked
                    // it yet): the same payment is no new payment.
                    if (reloaded)
                        m_core->records.unpaidInvoice->balance = 119;
                    m_answer = answer;
                    m_shown = Shown{};
                    send(booking.operation);
                };
                switch (route.route) {
                case Route::SameScreen:
                    break;
                case Route::Restart:
                    restartAs("demo");
                    break;
                case Route::SignInAgain:
                    // The other agent signs in on the same device and must find no pending tokens.
                    // The return to the first agent then shows that this visit did not remove them
                    // from the store.
                    restartAs("other");
                    EXPECT_TRUE(m_core->documents.pendingTokens.empty()) << row << ": another agent has none of it";
                    restartAs("demo");
                    break;
                case Route::ChangeAndBack: {
                    // The changed version also loses its answer, so when the first version goes
                    // again there are two unanswered versions in one slot to choose between.
                    again(lostAnswer, true);
                    // Another version of the same document asks first, a new client's or object's changed form
                    // too (the first may have been created); the fiscal chain goes on by itself.
                    const bool asks = booking.operation != Operation::CreateReversePayment
                        && booking.operation != Operation::PaymentFiscalPrinted;
                    // Where the question is expected, the changed version has not left yet; the
                    // confirmation below is what sends it. Skipping it would leave only one
                    // version at the server.
                    ASSERT_EQ(m_shown.warnings.size(), asks ? 1u : 0u) << row;
                    if (asks) {
                        m_shown.warningConfirm();
                        settle();
                    }
                    break;
                }
                case Route::ClearAndTypeAgain:
                    // The clear is stored as the screens store it, and the same typed again after a restart.
                    if (const auto kind = clearKind(booking.operation))
                        documentTokensPassOver(m_core->documents, *kind);
                    if (booking.operation == Operation::CreateClient || booking.operation == Operation::CreateObject)
                        formTokensPassOver(m_core->documents, booking.operation);
                    // Saved after the pass-over, so that the new Core learns of the clear from the
                    // store and not from memory.
                    sharedObjectSet(*m_core);
                    fresh();
                    sharedObjectGetData(*m_core);
                    break;
                case Route::ListReload:
                    reloaded = true;
                    break;
                }
                // The resend that each route leads to, answered this time. From here on the checks
                // are common to all routes.
                again(goodAnswer);
                EXPECT_TRUE(m_shown.warnings.empty()) << row << ": the first version sent again asks nothing";
                // The first and the last booking received are the first send and this resend, also
                // when a changed version went in between.
                const auto booking1 = std::find_if(m_servers->received.begin(), m_servers->received.end(),
                    [](const ReceivedRequest& r) { return r.fields.contains(QStringLiteral("document_token")); });
                const auto bookingLast = std::find_if(m_servers->received.rbegin(), m_servers->received.rend(),
                    [](const ReceivedRequest& r) { return r.fields.contains(QStringLiteral("document_token")); });
                if (bookingLast == m_servers->received.rend()) {
                    // Reports the row and goes on with the next one. An assertion would end the
                    // whole test here, and the lines below may not read through an iterator that
                    // found nothing.
                    ADD_FAILURE() << row << ": nothing booked";
                    continue;
                }
                EXPECT_EQ(versionOf(*bookingLast), versionOf(*booking1)) << row << ": the first version went again";
                // Groups the tokens by what was said. For the change and change back, version A
                // goes with t1, B with t2 and A again with t1: two entries with one token each.
                std::map<QString, std::set<QString>> tokensOfVersion;
                for (const ReceivedRequest& request : m_servers->received)
                    if (request.fields.contains(QStringLiteral("document_token")))
                        tokensOfVersion[versionOf(request)].insert(
                            request.fields.value(QStringLiteral("document_token")));
                const std::size_t versions = route.route == Route::ChangeAndBack ? 2 : 1;
                EXPECT_EQ(tokensOfVersion.size(), versions) << row << ": the versions sent";
                for (const auto& [version, tokens] : tokensOfVersion)
                    EXPECT_EQ(tokens.size(), 1u) << row << ": one version, one token";
                // Guarded by the size, because the first and the last entry are two different ones
                // only when there are exactly two.
                if (route.route == Route::ChangeAndBack && tokensOfVersion.size() == 2) {
                    EXPECT_NE(*tokensOfVersion.begin()->second.begin(), *tokensOfVersion.rbegin()->second.begin())
                        << row << ": two versions, two tokens";
                }
                const auto unanswered = std::count_if(m_core->documents.pendingTokens.begin(),
                    m_core->documents.pendingTokens.end(),
                    [&booking](const PendingToken& pending) { return pending.slot.operation == booking.operation; });
                // After a change and a change back the changed version is still unanswered, so one
                // entry remains. On the other routes the only version has been answered.
                EXPECT_EQ(unanswered, route.route == Route::ChangeAndBack ? 1 : 0)
                    << row << ": the answer ended the version it answered, no other";
            }
}

// A payment the released version sent without an answer kept the digest of its request with the debt's balance as it
// stood: after the upgrade the same payment sent again on the same debt still finds that token.
TEST_F(EveryBooking, APaymentLeftUnansweredByTheReleasedVersionIsFoundAfterTheUpgrade)
{
    // Kept as a reference into the shared table, which outlives the test.
    const Booking& payment = *std::find_if(
        bookings().begin(), bookings().end(), [](const Booking& b) { return b.operation == Operation::CreatePayment; });
    payment.choose(*m_core, 0);
    // Built only to read the payment's fields. The token this build makes is of no use: the Core
    // is destroyed below and the stored map is overwritten.
    dataControlSetRequest(*m_core, Operation::CreatePayment);
    const FormFields& fields = m_core->dataControls[Operation::CreatePayment].request.fields;
    // The digest as the released version made it.
    static const QStringList left{QStringLiteral("a"), QStringLiteral("sa"), QStringLiteral("sid"),
        QStringLiteral("log"), QStringLiteral("document_token"), QStringLiteral("d"), QStringLiteral("u"),
        QStringLiteral("p"), QStringLiteral("l")};
    QCryptographicHash digest(QCryptographicHash::Sha256);
    // The hashed text is the label, then a line with the balance, then one line name=value for
    // each field that counts, in request order. For this debt the balance line reads
    // "balance=120". The order and the line feeds are part of the format: a change in either gives
    // another digest and the stored token is not found.
    digest.addData(QByteArray(labelOf(Operation::CreatePayment)));
    digest.addData("\nbalance=" + QByteArray::number(m_core->records.unpaidInvoice->balance, 'g', 15));
    QStringList debt;
    for (const auto& [name, value] : fields.fields())
        if (!left.contains(name))
            digest.addData(QByteArray(1, '\n') + name.toUtf8() + '=' + value.toUtf8());
    // The six values joined with | form the document part of the store's key, after the label and
    // a slash. A field with no value still takes its place, so the parts do not shift.
    for (const char* name : {"pi", "dt", "dn", "rit", "rin", "rid"})
        debt << fields.value(QString::fromLatin1(name));
    // A made-up token of the usual 50 characters. Getting it back can only mean that it came from
    // the store.
    const QString released = QStringLiteral("R").repeated(50);
    m_core.reset();
    {
        KeyValueStore store(settingsFile());
        store.setValue(QStringLiteral("document_tokens_demo"),
            QVariantMap{{QString::fromLatin1(labelOf(Operation::CreatePayment)) + u'/' + debt.join(u'|'),
                QStringList{released, QString::fromLatin1(digest.result().toHex())}}});
        EXPECT_TRUE(store.flush());
    }
    fresh();
    sharedObjectGetData(*m_core);
    EXPECT_EQ(sendDocument(payment, 0, goodAnswer), released);
    EXPECT_TRUE(m_core->documents.pendingTokens.empty()) << "answered, it is ended";
}

// A changed order while an earlier version's outcome is unknown: No sends nothing, Yes sends it as new, and the
// question is asked about each unanswered version once.
TEST_F(DocumentToken, AChangedOrderAsksFirstAboutEachUnansweredEarlierVersionOnce)
{
    // Every booking in this test loses its answer, so each version sent stays unanswered and the
    // list of pending tokens only grows.
    m_servers->business = [](const ReceivedRequest&) { return ScriptedReply{.kind = ScriptedReply::Kind::Cut}; };
    const auto sent = [this] {
        return std::count_if(m_servers->received.begin(), m_servers->received.end(),
            [](const ReceivedRequest& r) { return r.fields.contains(QStringLiteral("document_token")); });
    };
    send(Operation::CreateOrderWithEdit);
    ASSERT_EQ(sent(), 1);
    m_core->documents.basket.note = QStringLiteral("втора");
    m_shown = Shown{};
    send(Operation::CreateOrderWithEdit);
    ASSERT_EQ(m_shown.warnings.size(), 1u);
    EXPECT_EQ(m_shown.warnings.front(), messageText(Message::EarlierOrderMayBeBooked, m_core->user.language).name);
    // With No, the changed version is neither sent nor given a pending token: the list still has
    // just the first version's.
    m_shown.warningCancel();
    settle();
    EXPECT_EQ(sent(), 1) << "No sends nothing";
    EXPECT_EQ(m_core->documents.pendingTokens.size(), 1u);

    m_shown = Shown{};
    send(Operation::CreateOrderWithEdit);
    ASSERT_EQ(m_shown.warnings.size(), 1u) << "asked again: the agent said no";
    m_shown.warningConfirm();
    settle();
    EXPECT_EQ(sent(), 2) << "Yes sends it";
    EXPECT_EQ(m_core->documents.pendingTokens.size(), 2u) << "both versions unanswered";

    m_shown = Shown{};
    send(Operation::CreateOrderWithEdit);
    EXPECT_TRUE(m_shown.warnings.empty()) << "the same version sent again";
    m_core->documents.basket.note.clear();
    send(Operation::CreateOrderWithEdit);
    // The Yes covered the first version for good, so returning to it does not bring the question
    // about the second.
    EXPECT_TRUE(m_shown.warnings.empty()) << "changed back to the first version, already passed over";
    // Four bookings so far: the first version, the second, the second again and the first again.
    EXPECT_EQ(sent(), 4);
    m_core->documents.basket.note = QStringLiteral("трета");
    send(Operation::CreateOrderWithEdit);
    // m_shown has not been emptied since before the two silent sends, so the 1 here counts the
    // warnings of all three: only the third version asked.
    EXPECT_EQ(m_shown.warnings.size(), 1u) << "a third version: the second has not been asked about";

    // A clear starts another document, which asks about none of them.
    documentTokensPassOver(m_core->documents, OrderType::Basket);
    m_shown = Shown{};
    // The note is still that of the third version. What silences the question is the pass-over
    // alone, not a return to content already sent.
    send(Operation::CreateOrderWithEdit);
    EXPECT_TRUE(m_shown.warnings.empty());
}

TEST_F(DocumentToken, ALostAnswerSaysTheResendIsSafeAndTheResendCarriesTheSameToken)
{
    // The connection closes without a reply, so the client cannot know whether the order was
    // booked. That doubt is what selects this dialog over the general load error.
    m_servers->business = [](const ReceivedRequest&) { return ScriptedReply{.kind = ScriptedReply::Kind::Drop}; };
    send(Operation::CreateOrderWithEdit);
    ASSERT_EQ(m_shown.errors.size(), 1u);
    EXPECT_EQ(m_shown.errors.front(), static_cast<int>(Message::DocumentMayHaveBeenReceived));
    settle();
    m_servers->business = [](const ReceivedRequest&) { return ScriptedReply::xml("<data><o i=\"9\"/></data>"); };
    send(Operation::CreateOrderWithEdit);
    std::vector<QString> tokens;
    // Only bookings are collected, as other requests may stand among those received. At least two
    // are required below and not exactly two.
    for (const ReceivedRequest& request : m_servers->received)
        if (request.fields.contains(QStringLiteral("document_token")))
            tokens.push_back(request.fields.value(QStringLiteral("document_token")));
    // The network layer may itself post a request again over a closed connection; every copy carries the token.
    ASSERT_GE(tokens.size(), 2u);
    for (const QString& token : tokens)
        EXPECT_EQ(token, tokens.front());
    EXPECT_TRUE(m_core->documents.pendingTokens.empty()) << "answered, the token is settled";

    // Any other operation that fails keeps its own dialog.
    m_servers->business = [](const ReceivedRequest&) { return ScriptedReply{.kind = ScriptedReply::Kind::Drop}; };
    m_shown = Shown{};
    send(Operation::GetAllProducts);
    ASSERT_EQ(m_shown.errors.size(), 1u);
    EXPECT_EQ(m_shown.errors.front(), static_cast<int>(Message::OnlineDatabaseLoadError));
}

TEST_F(DocumentToken, TheLostAnswerDialogComesOnlyWhereTheServerMayHaveTheBooking)
{
    // A port nobody listens on: the connection is refused before anything is sent.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // The number has to be read before close(), as a server that no longer listens reports port 0.
    const QString refusedBase = QStringLiteral("http://127.0.0.1:%1/business").arg(closed.serverPort());
    closed.close();
    const struct {
        const char* reply;
        // The refusal cannot be scripted as a reply, because no server is reached. The flag
        // redirects the business address instead.
        bool refused;
        ScriptedReply answer;
        Message shown;
    } cases[] = {
        {"the connection closed without an answer", false, {.kind = ScriptedReply::Kind::Drop},
            Message::DocumentMayHaveBeenReceived},
        {"a good status with an unreadable body", false, ScriptedReply::xml("<data><o i=\"9\""),
            Message::DocumentMayHaveBeenReceived},
        {"a good status without the envelope", false, ScriptedReply::xml("<html>busy</html>"),
            Message::DocumentMayHaveBeenReceived},
        {"a refused connection", true, {}, Message::OnlineDatabaseLoadError},
    };
    for (const auto& c : cases) {
        fresh();
        m_shown = Shown{};
        m_servers->received.clear();
        // The Core learns the business address from the configuration answer, so replacing the
        // address there sends the booking to the closed port. The other branch sets the plain
        // answer again, so no row depends on the one before it.
        if (c.refused)
            m_servers->config = [this, refusedBase](const ReceivedRequest&) {
                return ScriptedReply::xml(
                    QString::fromUtf8(configAnswer()).replace(m_servers->base("business"), refusedBase).toUtf8());
            };
        else
            m_servers->config = [this](const ReceivedRequest&) { return ScriptedReply::xml(configAnswer()); };
        m_servers->business = [&c](const ReceivedRequest&) { return c.answer; };
        send(Operation::CreateOrderWithEdit);
        ASSERT_EQ(m_shown.errors.size(), 1u) << c.reply;
        EXPECT_EQ(m_shown.errors.front(), static_cast<int>(c.shown)) << c.reply;
        // This holds for the refused connection too: its dialog differs, because nothing was sent,
        // but the token stays pending in the same way.
        EXPECT_EQ(pendingIn(*m_core, {Operation::CreateOrderWithEdit}), 1u) << c.reply << ": the resend is still safe";
        EXPECT_EQ(m_handled, 0) << c.reply;
    }
}

} // namespace
