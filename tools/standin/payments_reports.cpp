// Debts and payments (lists of unpaid documents, payments, reversals, fiscal prints recorded), the reports by
// period, and the notices and salary statements of the configuration server.
#include "standin/business_fields.h"
#include "standin/business_operations.h"
#include "standin/pricing.h"

#include <set>

namespace standin {
namespace {

// The document type every debt document of the demo company has: an invoice.
const QString kInvoiceType = QStringLiteral("0f39bcc8-5c3c-e111-8394-00247ed627b4");
const QString kInvoiceTypeName = QStringLiteral("Фактура");
const QString kCreditNoteTypeName = QStringLiteral("Кредитно известие");
// Half a cent is the tolerance for sums held as doubles. A remaining debt of 0.004 counts as
// settled while one of 0.01 is still listed, and a payment may exceed the debt by no more than
// this.
constexpr double kCent = 0.005;
// What the goods cost the company, as a share of their list price.
constexpr double kCostShare = 0.78;
// Orders are put together in the store within this many days of being released.
constexpr int kReadyWithinDays = 3;

// Who owes an invoice. Either pointer may be null: object when the invoice's object id is not
// found, client when neither the object nor the invoice's own client id leads to one.
struct Debtor {
    const Client* client = nullptr;
    const ClientObject* object = nullptr;
};

// The object is looked up first, and that lookup also fills in the client it belongs to. The
// invoice's own client id is used only when this left the client null, so the object's client wins
// if the two differ.
Debtor debtorOf(const PartyIndex& parties, const Invoice& invoice)
{
    Debtor debtor;
    debtor.object = parties.object(invoice.objectId, &debtor.client);
    if (!debtor.client)
        debtor.client = parties.client(invoice.clientId);
    return debtor;
}

// The object's party id comes before the client's, and with neither the result is empty. The debt
// lists send this id out and invoiceOfDebt compares against it, so both must keep using this
// function or a listed debt can no longer be paid.
QString partyOf(const Debtor& debtor)
{
    return debtor.object ? debtor.object->partyId : debtor.client ? debtor.client->partyId : QString();
}

// Writes one debt as an "i" element. A credit note is an invoice with a negative amount: only the
// sign changes the type name and the "cr" flag, while the type id stays that of an invoice. The
// number and date are written twice, under "rn" and "rd" and again under "rin" and "rid".
void addDebt(pugi::xml_node list, const ServerState& state, const Invoice& invoice, const Debtor& debtor)
{
    // The payment method belongs to the object, so a debt without one is written with an empty
    // method id.
    const QString method = debtor.object ? debtor.object->paymentMethod : QString();
    pugi::xml_node node = child(list, "i");
    child(node, "pi", partyOf(debtor));
    pugi::xml_node type = child(node, "rt", invoice.amount < 0 ? kCreditNoteTypeName : kInvoiceTypeName);
    attribute(type, "i", kInvoiceType);
    attribute(type, "cr", invoice.amount < 0 ? QStringLiteral("true") : QStringLiteral("false"));
    child(node, "rn", invoice.number);
    child(node, "rd", dateText(invoice.date));
    attribute(child(node, "rit", kInvoiceTypeName), "i", kInvoiceType);
    child(node, "rin", invoice.number);
    child(node, "rid", dateText(invoice.date));
    attribute(child(node, "pt", paymentMethodName(state, method)), "i", method);
    child(node, "p", moneyText(invoice.amount));
    child(node, "pa", moneyText(invoice.paid));
    child(node, "b", moneyText(invoice.debt()));
    child(node, "pd", dateText(invoice.dueDate));
    child(node, "c", debtor.client ? debtor.client->name : QString());
    child(node, "o", debtor.object ? debtor.object->name : QString());
}

// The company's documents with something left to pay that pass the test, oldest first.
template <typename Test> Answer debts(const ServerState& state, const Call& call, Test test)
{
    const PartyIndex parties(state.company);
    pugi::xml_document document;
    pugi::xml_node list = child(document.append_child("data"), "invoices");
    for (const Invoice* invoice : state.ledger.invoices.list()) {
        // The absolute value keeps credit notes in the list, since their debt is negative.
        if (std::abs(invoice->debt()) < kCent || !ofCompany({invoice->companyId}, field(call, "co")))
            continue;
        const Debtor debtor = debtorOf(parties, *invoice);
        if (test(*invoice, debtor))
            addDebt(list, state, *invoice, debtor);
    }
    return xmlAnswer(document);
}

Answer debtsByClient(ServerState& state, const Call& call)
{
    const QString client = field(call, "cl");
    // Presence of the field is tested apart from its value. Without "o" all of the client's debts
    // are listed; with an empty "o" only those whose invoice has an empty object id are.
    const bool oneObject = call.fields.has(QStringLiteral("o"));
    const QString object = field(call, "o");
    return debts(state, call, [&](const Invoice& invoice, const Debtor&) {
        return invoice.clientId == client && (!oneObject || invoice.objectId == object);
    });
}

Answer debtsByClientSearch(ServerState& state, const Call& call)
{
    // The search text is cut at the percent signs and empty pieces are dropped, so "%ab%cd%"
    // becomes "ab" and "cd". Every piece must occur somewhere in the text, in whatever order and
    // letter case. A search with no pieces matches every text.
    const QStringList pieces = field(call, "search").split(QLatin1Char('%'), Qt::SkipEmptyParts);
    auto matches = [&pieces](const QString& text) {
        for (const QString& piece : pieces)
            if (!text.contains(piece, Qt::CaseInsensitive))
                return false;
        return true;
    };
    // All pieces have to be found in the same text, either the name or the registration number;
    // one piece in each is not a match. Debts whose client is unknown are left out even for an
    // empty search.
    return debts(state, call, [&](const Invoice&, const Debtor& debtor) {
        return debtor.client && (matches(debtor.client->name) || matches(debtor.client->registrationNumber));
    });
}

Answer debtsByDocument(ServerState& state, const Call& call)
{
    // A document that has no invoice is not refused: the id stays empty, no invoice with an id of
    // its own equals it, and the answer is an ordinary list without entries.
    const auto it = state.books.invoiceOfDocument.find(field(call, "di"));
    const QString invoiceId = it == state.books.invoiceOfDocument.end() ? QString() : it->second;
    return debts(state, call, [&](const Invoice& invoice, const Debtor&) { return invoice.id == invoiceId; });
}

Answer allDebts(ServerState& state, const Call& call)
{
    return debts(state, call, [](const Invoice&, const Debtor&) { return true; });
}

// Writes one transaction as a "t" element, put together from three records: the transaction
// itself, the payment stored under the same id, which supplies the time, and the invoice it
// settles, which supplies the line. A missing payment gives an empty date and a missing invoice an
// empty "ls".
void addTransaction(
    pugi::xml_node parent, const ServerState& state, const PartyIndex& parties, const Transaction& transaction)
{
    const Payment* payment = state.ledger.payments.find(transaction.id);
    const Invoice* invoice = state.ledger.invoices.find(transaction.invoiceId);
    pugi::xml_node node = child(parent, "t");
    attribute(node, "i", transaction.id);
    attribute(node, "n", transaction.number);
    attribute(node, "d", payment ? dateTimeText(payment->time) : QString());
    // The amount of a transaction is stored without a sign, so this attribute is what tells money
    // received, "R", from money paid out, "I".
    attribute(node, "di", transaction.income ? QStringLiteral("R") : QStringLiteral("I"));
    attribute(node, "pi", transaction.partyId);
    attribute(node, "ta", moneyText(transaction.amount));
    attribute(node, "oa", moneyText(transaction.documentAmount));
    attribute(node, "pa", moneyText(transaction.paidBefore));
    attribute(node, "state", QString::number(transaction.state));
    child(node, "dt", documentTypeName(state, transaction.documentTypeId));
    attribute(child(node, "pt", paymentMethodName(state, transaction.paymentTypeId)), "i", transaction.paymentTypeId);
    child(node, "notes", transaction.note);
    pugi::xml_node prints = child(node, "fiscal_print_json");
    for (const QString& print : transaction.fiscalPrints)
        child(prints, "print", print);
    // This is the number of the transaction taken back, not its id, and it is empty for an
    // ordinary payment.
    child(node, "PAYMENT_TRANSACTION_ORIGINAL", transaction.reverses);
    child(node, "PAYMENT_TRANSACTION_REVERSAL_REASON", transaction.reversalReason);
    child(node, "party", parties.partyName(transaction.partyId));
    pugi::xml_node lines = child(node, "ls");
    if (invoice) {
        pugi::xml_node line = child(lines, "l");
        attribute(line, "a", moneyText(transaction.amount));
        // The line names the same invoice twice, as "d" and as "i", with equal type, number and
        // date. Only "d" carries the credit note flag.
        for (const char* name : {"d", "i"}) {
            pugi::xml_node paid = child(line, name, kInvoiceTypeName);
            attribute(paid, "i", kInvoiceType);
            attribute(paid, "n", invoice->number);
            attribute(paid, "d", dateText(invoice->date));
            if (QLatin1String(name) == QLatin1String("d"))
                attribute(paid, "cr", invoice->amount < 0 ? QStringLiteral("true") : QStringLiteral("false"));
        }
    }
}

Answer transactionAnswer(const ServerState& state, const Transaction& transaction)
{
    const PartyIndex parties(state.company);
    pugi::xml_document document;
    addTransaction(document.append_child("data"), state, parties, transaction);
    return xmlAnswer(document);
}

// A debt is found again by its debtor's party id and its document number, as the debt lists gave them.
Invoice* invoiceOfDebt(ServerState& state, const QString& partyId, const QString& number)
{
    const PartyIndex parties(state.company);
    // The list hands out read-only invoices, so the match is looked up again by id to get one that
    // the caller may change. The number and the party must both agree, and the first such invoice
    // is taken.
    for (const Invoice* listed : state.ledger.invoices.list())
        if (listed->number == number && partyOf(debtorOf(parties, *listed)) == partyId)
            return state.ledger.invoices.find(listed->id);
    return nullptr;
}

Answer createPayment(ServerState& state, const Call& call)
{
    // A repeated request must be answered before the checks below. After the first one has paid
    // the debt in full, the same amount would be refused as too large, although the payment was
    // booked. The token leads back to the transaction made then, and the repeat gets that
    // transaction as its answer.
    if (alreadyBooked(state, call)) {
        const Transaction* booked
            = state.books.transactions.find(state.ledger.bookedTokens[field(call, "document_token")]);
        return booked ? transactionAnswer(state, *booked) : emptyAnswer();
    }
    Invoice* invoice = invoiceOfDebt(state, field(call, "pi"), field(call, "dn"));
    if (!invoice)
        return notFound(call, QStringLiteral("задължение %1").arg(field(call, "dn")));
    // A credit note is paid out: its amount has the sign of its debt.
    const double amount = toCents(numberField(call, "pay"));
    const double debt = toCents(invoice->debt());
    // Zero is refused, and so is an amount whose sign differs from that of the debt. For a credit
    // note with a debt of -50.00, paying -20.00 passes and 20.00 does not.
    if (!(amount != 0) || (amount < 0) != (debt < 0))
        return refusal(call, QStringLiteral("Невалидна сума \"%1\".").arg(field(call, "pay")));
    // Sizes are compared without the sign so that one test serves invoices and credit notes. With
    // 100.00 owed, 100.00 passes and 100.01 is refused; paying a part is allowed.
    if (std::abs(amount) > std::abs(debt) + kCent)
        return refusal(call,
            QStringLiteral("Сумата %1 е по-голяма от дължимата %2.")
                .arg(moneyText(amount), moneyText(invoice->debt())));
    const QString id = state.ledger.bookOnce(field(call, "document_token"), [&] {
        Transaction transaction;
        // The invoice's amount and what was paid on it are copied before pay is called, so that
        // the transaction shows the invoice as it stood ahead of this payment.
        transaction.documentAmount = invoice->amount;
        transaction.paidBefore = invoice->paid;
        // The transaction takes over the id of the ledger's payment. Other functions here go from
        // one to the other by this shared id, so a transaction stored under a different id would
        // lose its time, could not be reversed and would drop out of the payments by period.
        transaction.id = state.ledger.pay(invoice->id, amount, call.user->name, state.books.now());
        transaction.number = state.books.nextNumber(Series::Transaction);
        transaction.companyId = field(call, "co");
        transaction.affiliateId = field(call, "af");
        transaction.documentTypeId = field(call, "pdt");
        transaction.paymentTypeId = field(call, "pt");
        transaction.partyId = field(call, "pi");
        transaction.note = field(call, "n");
        transaction.invoiceId = invoice->id;
        transaction.state = statusField(call);
        // The sign is split off into the income flag: paying out -20.00 on a credit note is stored
        // as amount 20.00 with income false. Code that sums transactions has to put the sign back.
        transaction.amount = std::abs(amount);
        transaction.income = amount > 0;
        state.books.transactions.put(transaction);
        return transaction.id;
    });
    return transactionAnswer(state, *state.books.transactions.find(id));
}

// An operator's mistake is taken back by a transaction the other way; the debt is owed again.
Answer reversePayment(ServerState& state, const Call& call)
{
    // As with a new payment, the repeat is recognised first; otherwise it would meet the reversed
    // mark set by its own first run and be refused.
    if (alreadyBooked(state, call)) {
        const Transaction* booked
            = state.books.transactions.find(state.ledger.bookedTokens[field(call, "document_token")]);
        return booked ? transactionAnswer(state, *booked) : emptyAnswer();
    }
    Transaction* original = state.books.transactions.find(field(call, "i"));
    Payment* payment = original ? state.ledger.payments.find(original->id) : nullptr;
    // Only money received can be taken back. A credit note that was paid out, or a transaction
    // that is itself a reversal, has income false and is answered as not found.
    if (!original || !payment || !original->income)
        return notFound(call, QStringLiteral("плащане %1").arg(field(call, "i")));
    if (payment->reversed)
        return refusal(call, QStringLiteral("Плащане %1 вече е сторнирано.").arg(original->number));
    const QString id = state.ledger.bookOnce(field(call, "document_token"), [&] {
        // The mark on the original payment is what stops a second reversal under another token.
        payment->reversed = true;
        Invoice* invoice = state.ledger.invoices.find(original->invoiceId);
        // The reversal starts as a copy, so it keeps the company, party, document type, payment
        // type, invoice and positive amount of the original. Whatever must differ is overwritten
        // below; a field added to the transaction is carried over too unless it is reset here.
        Transaction reversal = *original;
        // Taken before the invoice's paid sum is lowered. With 80.00 paid and a payment of 30.00
        // taken back, the reversal shows 80.00 here and the invoice is left with 50.00 paid. The
        // paid sum never goes below zero.
        reversal.paidBefore = invoice ? invoice->paid : 0;
        if (invoice)
            invoice->paid = std::max(0.0, toCents(invoice->paid - original->amount));
        // The ledger's payment carries a negative amount, whereas the transaction sharing its id
        // keeps the positive one and states the direction by income false.
        reversal.id = state.ledger.payments.create(
            {QString(), original->invoiceId, call.user->name, state.books.now(), -original->amount, false});
        reversal.number = state.books.nextNumber(Series::Transaction);
        reversal.income = false;
        reversal.reverses = original->number;
        reversal.reversalReason = field(call, "n");
        reversal.note = field(call, "n");
        // The copied prints belong to the original receipt. The reversal begins with none and in
        // the planned state, and paymentFiscalPrinted later adds its print and sets the state that
        // the call gives.
        reversal.fiscalPrints.clear();
        reversal.state = kFirmPlanned;
        state.books.transactions.put(reversal);
        return reversal.id;
    });
    return transactionAnswer(state, *state.books.transactions.find(id));
}

// Once the reversal of an operator's mistake is printed, the transaction it takes back is closed.
Answer paymentFiscalPrinted(ServerState& state, const Call& call)
{
    Transaction* transaction = state.books.transactions.find(field(call, "i"));
    if (!transaction)
        return notFound(call, QStringLiteral("плащане %1").arg(field(call, "i")));
    // Adding the print is tied to the document token because it appends to a list: run twice, it
    // would record the same print twice. The answer shows the transaction as it now stands in
    // either case.
    state.ledger.bookOnce(field(call, "document_token"), [&] {
        transaction->fiscalPrints << field(call, "j");
        transaction->state = statusField(call);
        // A reversal knows its original only by number, so the transactions are searched for that
        // number and the match is fetched again by id in order to change it. For an ordinary
        // payment this step is skipped.
        if (!transaction->reverses.isEmpty())
            for (const Transaction* listed : state.books.transactions.list())
                if (listed->number == transaction->reverses)
                    state.books.transactions.find(listed->id)->state = int(DocumentStatus::Closed);
        return transaction->id;
    });
    return transactionAnswer(state, *transaction);
}

Answer paymentsByPeriod(ServerState& state, const Call& call)
{
    const PartyIndex parties(state.company);
    pugi::xml_document document;
    pugi::xml_node list = child(document.append_child("data"), "ts");
    // The balance is the overall one, over every period.
    double balance = 0;
    for (const Transaction* transaction : state.books.transactions.list()) {
        const Payment* payment = state.ledger.payments.find(transaction->id);
        if (!payment || payment->user != call.user->name || !ofCompany({transaction->companyId}, field(call, "co")))
            continue;
        // The sum is taken before the period is tested, which is what makes it cover every period.
        // A reversed payment stays in it together with its reversal: 100.00 received and 100.00
        // taken back add up to 0. It covers the calling user's transactions in the company asked
        // for.
        balance += transaction->income ? transaction->amount : -transaction->amount;
        if (inPeriod(call, payment->time.date()))
            addTransaction(list, state, parties, *transaction);
    }
    if (field(call, "total") == QLatin1String("true"))
        attribute(list, "b", moneyText(balance));
    return xmlAnswer(document);
}

// Per client: what the period's orders sold and what the goods cost at standard prices.
Answer marginAnalysis(ServerState& state, const Call& call)
{
    const PartyIndex parties(state.company);
    // The map adds up sales and cost per client, while the separate vector remembers the order in
    // which clients first appear, since the map alone would sort them by id.
    std::map<QString, std::pair<double, double>> byClient;
    std::vector<QString> order;
    for (const SalesDocument* document : state.books.documents.list()) {
        if (document->kind != SalesKind::Order || document->user != call.user->name
            || !ofCompany({document->companyId}, field(call, "co")) || !inPeriod(call, document->created.date()))
            continue;
        // This has to be asked before the subscript below, which creates the entry; the other way
        // round no client would ever be added to the order.
        if (!byClient.contains(document->clientId))
            order.push_back(document->clientId);
        auto& [sum, cost] = byClient[document->clientId];
        for (const DocumentLine& line : document->lines) {
            sum += line.total;
            // The cost comes from the list price and not from the price sold at, so a discount
            // lowers the margin. Ten units at a list price of 2.00 cost 15.60, whatever the line's
            // total is.
            cost += line.quantity * line.listPrice * kCostShare;
        }
    }
    pugi::xml_document answer;
    pugi::xml_node data = answer.append_child("data");
    for (const QString& clientId : order) {
        const Client* client = parties.client(clientId);
        pugi::xml_node node = child(data, "m");
        attribute(node, "a", moneyText(byClient[clientId].first));
        attribute(node, "c", moneyText(byClient[clientId].second));
        child(node, "cl", client ? client->name : QString());
    }
    return xmlAnswer(answer);
}

// The statement is worked out later; the salesperson is told of it by the notifications poll.
Answer requestProfitCalculation(ServerState& state, const Call& call)
{
    Answer refused;
    const User* user = plainUser(state, call, "l", &refused);
    if (!user)
        return refused;
    // The login and the party id arrive separately and must belong to the same user, or one
    // salesperson's request would count for another.
    if (user->salespersonPartyId != field(call, "ui"))
        return refusal(call, QStringLiteral("Търговецът не отговаря на потребителя."));
    // The count grows with each request, and the subscript starts an entry for a user who has none
    // yet.
    state.ledger.notifications[user->name].wages += 1;
    return emptyAnswer();
}

Answer receivedTransfers(ServerState& state, const Call& call)
{
    Answer refused;
    if (!salespersonById(state, field(call, "us"), &refused))
        return refused;
    pugi::xml_document document;
    pugi::xml_node list = child(document.append_child("data"), "ts");
    for (const Transfer* transfer : state.books.transfers.list()) {
        // Statuses are compared by order: everything from released upwards is listed, so a new
        // status must be given a value on the right side of kReleased.
        if (transfer->status < kReleased)
            continue;
        pugi::xml_node node = child(list, "t");
        attribute(node, "i", transfer->id);
        attribute(node, "n", transfer->number);
        attribute(node, "d", dateText(transfer->created.date()));
        attribute(node, "s", transfer->toStoreId);
        pugi::xml_node lines = child(node, "ls");
        for (const DocumentLine& line : transfer->lines) {
            const Product* product = state.company.products.find(line.productId);
            pugi::xml_node entry = child(lines, "l");
            attribute(entry, "i", line.productId);
            attribute(entry, "n", product ? product->code : QString());
            attribute(entry, "q", decimalText(line.quantity));
            attribute(entry, "mui", line.unitId);
        }
    }
    return xmlAnswer(document);
}

// Orders released in the last few days are ready once the store has put them together: all their lines, in full.
Answer readyOrders(ServerState& state, const Call& call)
{
    Answer refused;
    const User* user = salespersonByPartyId(state, field(call, "ui"), &refused);
    if (!user)
        return refused;
    const PartyIndex parties(state.company);
    pugi::xml_document document;
    pugi::xml_node list = child(document.append_child("data"), "os");
    // Age is counted in calendar days from the order's creation. One created on the 10th is still
    // listed on the 13th and is gone on the 14th.
    for (const SalesDocument* order : state.books.documents.list()) {
        if (order->kind != SalesKind::Order || order->user != user->name || order->status < kReleased
            || order->created.daysTo(state.books.now()) > kReadyWithinDays)
            continue;
        const Client* client = nullptr;
        const ClientObject* object = parties.object(order->objectId, &client);
        pugi::xml_node node = child(list, "o");
        attribute(node, "i", order->id);
        attribute(node, "n", order->number);
        attribute(node, "d", dateText(order->created.date()));
        attribute(node, "s", order->storeId);
        // Both names are passed in a single call to arg, so a percent sign with a digit inside a
        // client's name is not taken for a placeholder.
        child(node, "co",
            QStringLiteral("%1, %2").arg(client ? client->name : QString(), object ? object->name : QString()));
        pugi::xml_node lines = child(node, "ls");
        for (const DocumentLine& line : order->lines) {
            const Product* product = state.company.products.find(line.productId);
            pugi::xml_node entry = child(lines, "l");
            attribute(entry, "i", line.productId);
            attribute(entry, "n", product ? product->code : QString());
            attribute(entry, "q", decimalText(line.quantity));
            attribute(entry, "mui", line.unitId);
        }
    }
    return xmlAnswer(document);
}

// What one salesperson's orders of a month come to.
struct MonthFigures {
    std::size_t orders = 0;
    std::set<QString> objects;
    std::set<QString> products;
    double turnover = 0;
    double packages = 0;

    void add(const SalesDocument& order)
    {
        ++orders;
        turnover += order.net();
        objects.insert(order.objectId);
        for (const DocumentLine& line : order.lines) {
            products.insert(line.productId);
            // Only lines sold as part of a package count here; their totals are also within the
            // order's net sum, so this is a share of the turnover and not an addition to it.
            if (!line.packageId.isEmpty())
                packages += line.total;
        }
    }
    // Five per cent of the turnover, rounded to cents: 2000.00 gives 100.00.
    double provision() const { return toCents(turnover * 0.05); }
};

// The figures a statement and each trader in it show alike: the month's orders, the invoiced ones and the payments.
void addSalesFigures(pugi::xml_node node, const MonthFigures& f)
{
    const QString orders = QString::number(f.orders);
    const QString objects = QString::number(f.objects.size());
    const QString products = QString::number(f.products.size());
    const std::pair<const char*, QString> values[]
        = {{"no2", orders}, {"ouo", objects}, {"oup", products}, {"ta2", moneyText(f.turnover)}, {"okta", moneyText(0)},
            {"oppta", moneyText(f.packages)}, {"otpta", moneyText(0)}, {"no", orders}, {"uo", objects},
            {"up", products}, {"ta", moneyText(f.turnover)}, {"kta", moneyText(0)}, {"ppta", moneyText(f.packages)},
            {"tpta", moneyText(0)}, {"tar_kfz_kam", moneyText(5000)}, {"tar", moneyText(4000)},
            {"tta", moneyText(f.turnover)}, {"tar_kam", moneyText(1000)}, {"pa", moneyText(f.turnover * 1.2)}};
    for (const auto& [name, value] : values)
        attribute(node, name, value);
}

// One statement per month of the salesperson's orders, worked out from them; amounts as the server writes them. A
// distributor's statement also lists each trader of the account with the trader's own month.
Answer salaryStatements(ServerState& state, const Call& call)
{
    Answer refused;
    const User* user = plainUser(state, call, "l", &refused);
    if (!user)
        return refused;
    if (user->salespersonPartyId != field(call, "ui"))
        return refusal(call, QStringLiteral("Търговецът не отговаря на потребителя."));
    const bool distributor = user->salespersonType == QLatin1String("distributor");
    // By month, then by salesperson.
    std::map<QDate, std::map<QString, MonthFigures>> months;
    for (const SalesDocument* order : state.books.documents.list()) {
        if (order->kind != SalesKind::Order)
            continue;
        const QDate month(order->created.date().year(), order->created.date().month(), 1);
        // A distributor needs the figures of others as well, so everyone's orders are collected;
        // for anyone else the inner map holds just their own.
        if (order->user == user->name || distributor)
            months[month][order->user].add(*order);
    }
    pugi::xml_document document;
    pugi::xml_node list = child(document.append_child("data"), "ps");
    for (auto it = months.rbegin(); it != months.rend(); ++it) {
        const auto& [month, bySalesperson] = *it;
        const auto own = bySalesperson.find(user->name);
        // A month without orders of the user's own gives no statement, even for a distributor
        // whose traders sold something in it.
        if (own == bySalesperson.end())
            continue;
        const MonthFigures& figures = own->second;
        const double provision = figures.provision();
        // The turnover has to be above 1000: exactly 1000.00 earns no bonus, 1000.01 earns 150.
        // For a distributor it is the own turnover that counts, not that of the traders.
        const double bonus = figures.turnover > 1000 ? 150 : 0;
        pugi::xml_node node = child(list, "p");
        // The dates are derived from the first of the month. For February 2024 the period runs
        // from the 1st to the 29th, found by going to 1 March and one day back, and "d" is 10
        // March.
        const std::pair<const char*, QString> header[] = {{"i", month.toString(QStringLiteral("yyyyMM"))},
            {"df", dateText(month)}, {"dt", dateText(month.addMonths(1).addDays(-1))},
            {"d", dateText(month.addMonths(1).addDays(9))}, {"n", user->salesperson}};
        for (const auto& [name, value] : header)
            attribute(node, name, value);
        addSalesFigures(node, figures);
        if (distributor) {
            pugi::xml_node traders = child(node, "tp");
            // Starts from the distributor's own provision, and the loop adds that of each trader
            // listed. Users who are not traders, or who sold nothing that month, are passed over
            // and add nothing.
            double provisions = provision;
            for (const User& trader : state.company.users) {
                const auto sold = bySalesperson.find(trader.name);
                if (trader.name == user->name || !trader.trader || sold == bySalesperson.end())
                    continue;
                pugi::xml_node entry = child(traders, "p");
                attribute(entry, "n", trader.salesperson);
                addSalesFigures(entry, sold->second);
                provisions += sold->second.provision();
            }
            // With own turnover of 2000.00 and one trader's of 1000.00, the provisions are 100.00
            // + 50.00 = 150.00 and a tenth of that is 15.00. The total is then 1200 + 150 bonus +
            // 15 + 150 = 1515.00.
            const double efficiency = toCents(provisions * 0.1);
            const std::pair<const char*, QString> totals[] = {{"s", moneyText(1200)}, {"b", moneyText(bonus)},
                {"berm", moneyText(efficiency)}, {"tgrm", moneyText(0)}, {"pprm", moneyText(provisions)},
                {"tbpitrm", moneyText(1200 + bonus + efficiency + provisions)}};
            for (const auto& [name, value] : totals)
                attribute(node, name, value);
            // The attributes below are for the statement of a single salesperson; "s", "b", "berm"
            // and "tgrm" have already been written above for a distributor and would otherwise be
            // written again.
            continue;
        }
        // Here "t" is the provision and the bonus without the 1200 of "s": a turnover of 2000.00
        // gives 100.00 + 150.00 = 250.00.
        const std::pair<const char*, QString> values[]
            = {{"pr", moneyText(provision)}, {"promo_packages_profit", moneyText(figures.packages * 0.05)},
                {"top_packages_profit", moneyText(0)}, {"kfz_profit", moneyText(provision)},
                {"ppr", moneyText(provision)}, {"tg", moneyText(bonus)}, {"t", moneyText(provision + bonus)},
                {"s", moneyText(1200)}, {"b", moneyText(bonus)}, {"berm", moneyText(0)}, {"tgrm", moneyText(0)}};
        for (const auto& [name, value] : values)
            attribute(node, name, value);
        // The provisions by discount class: all of this demo's sales are in the class without discount.
        for (const char* band : {"0", "0_5", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "15"})
            attribute(node, QStringLiteral("kam_%1_profit").arg(QLatin1String(band)).toLatin1().constData(),
                moneyText(QLatin1String(band) == QLatin1String("0") ? provision : 0));
    }
    return xmlAnswer(document);
}

} // namespace

// Ties each operation name to its handler, its server and the credentials it asks for. The
// handlers of the configuration server find their user from the call's fields and do not touch
// call.user, which several of the business handlers read without a null test. An operation moved
// between the two groups needs its handler checked for this.
std::vector<Operation> paymentAndReportOperations()
{
    using enum ServerKind;
    using enum Credentials;
    return {
        {QStringLiteral("get_unpaid_invoices_by_client"), Business, BusinessBlock, debtsByClient},
        {QStringLiteral("get_unpaid_invoices_by_client_search"), Business, BusinessBlock, debtsByClientSearch},
        {QStringLiteral("get_unpaid_invoices_by_document_id"), Business, BusinessBlock, debtsByDocument},
        {QStringLiteral("get_unpaid_invoices_by_trader"), Business, BusinessBlock, allDebts},
        {QStringLiteral("get_unpaid_invoices"), Business, BusinessBlock, allDebts},
        {QStringLiteral("create_payment"), Business, BusinessBlock, createPayment},
        {QStringLiteral("create_reverse_payment"), Business, BusinessBlock, reversePayment},
        {QStringLiteral("payment_fiscal_printed"), Business, BusinessBlock, paymentFiscalPrinted},
        {QStringLiteral("get_payments_by_period"), Business, BusinessBlock, paymentsByPeriod},
        {QStringLiteral("get_analysis_of_the_margin"), Business, BusinessBlock, marginAnalysis},
        {QStringLiteral("request_profit_calculation"), Configuration, None, requestProfitCalculation},
        {QStringLiteral("get_notifications_received_transfers"), Configuration, None, receivedTransfers},
        {QStringLiteral("get_notifications_ready_orders"), Configuration, None, readyOrders},
        {QStringLiteral("get_notifications_profits"), Configuration, None, salaryStatements},
    };
}

} // namespace standin
