// Invoices and printable documents: the invoice of an order or a debt, and the documents the configuration
// server turns into a printable page for the chosen printer.
#include "standin/business_fields.h"
#include "standin/business_operations.h"
#include "standin/sales_records.h"

#include <QUrl>

namespace standin {
namespace {

// Sent as text only. The divisor 1.2 used for the net amounts below is written out separately, so
// a new rate has to be changed in those places too.
const QString kVatRate = QStringLiteral("0.2");

// The members point to UTF-8 literals, so those with Cyrillic text have to be read through
// QString::fromUtf8.
struct Supplier {
    const char* address;
    const char* registration;
    const char* contact;
};

const Supplier kSupplier = {"гр. София, бул. \"Цариградско шосе\" 115", "204567891", "Георги Иванов"};

void addInvoiceItems(
    pugi::xml_node invoiceNode, const ServerState& state, const Invoice& invoice, const SalesDocument* order)
{
    pugi::xml_node items = child(invoiceNode, "items");
    // An invoice without an order has no lines to list, so its whole amount becomes a single row
    // of quantity 1, net of VAT: 120 is shown as 100.
    if (!order) {
        pugi::xml_node item = child(items, "item");
        child(item, "code", QStringLiteral("USL-01"));
        child(item, "description", QStringLiteral("Стоки по договор \"Рамка\" & доставка"));
        child(item, "quantity", QStringLiteral("1"));
        child(item, "measure", QStringLiteral("бр."));
        child(item, "price", moneyText(invoice.amount / 1.2));
        child(item, "amount", moneyText(invoice.amount / 1.2));
        return;
    }
    for (const DocumentLine& line : order->lines) {
        const Product* product = state.company.products.find(line.productId);
        pugi::xml_node item = child(items, "item");
        // A line whose product is no longer found keeps its row with an empty code and
        // description, so the rows still account for the order's total.
        child(item, "code", product ? product->code : QString());
        child(item, "description", product ? product->name : QString());
        child(item, "quantity", decimalText(line.quantity));
        child(item, "measure", unitName(state, line.unitId));
        // This is the list price before any discount, while the amount below is the line's
        // discounted total, so quantity times price can exceed the amount.
        child(item, "price", decimalText(line.listPrice));
        child(item, "amount", moneyText(line.total));
    }
}

QString inWords(double amount)
{
    // The half added before the cast guards against truncating a product that lands just under a
    // whole number: 19.99 * 100 is 1998.9999999999998, which would otherwise lose a cent. The
    // result splits into 19 and 99.
    const qint64 cents = qint64(toCents(amount) * 100 + 0.5);
    return QStringLiteral("%1 лв. и %2 ст.").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

// Builds the answer shared by both invoice lookups. A null invoice is a normal outcome and yields
// an empty "invoices" element rather than a refusal, so callers can pass on a failed search
// directly.
Answer invoiceAnswer(ServerState& state, const Invoice* invoice)
{
    pugi::xml_document document;
    pugi::xml_node list = child(document.append_child("data"), "invoices");
    if (!invoice)
        return xmlAnswer(document);
    const PartyIndex parties(state.company);
    const Client* client = nullptr;
    // The object lookup can also supply the client through its second argument; the invoice's own
    // client id is used only when that leaves the pointer null.
    const ClientObject* object = parties.object(invoice->objectId, &client);
    if (!client)
        client = parties.client(invoice->clientId);
    // This can be null, as for a debt with no order behind it. The delivery date then falls back
    // to the invoice date, the payment method to the object's, and the note and sales person stay
    // empty.
    const SalesDocument* order = documentOfInvoiceNumber(state, invoice->number);
    // Only the presence of an entry counts: the invoice is an original until
    // originalInvoicePrinted has stored something for its id, whatever the stored value is.
    const auto printed = state.books.originalPrinted.find(invoice->id);
    // VAT is later taken as the amount minus this rounded net, not rounded by itself, so the two
    // add up to the total: 100 splits into 83.33 and 16.67.
    const double net = toCents(invoice->amount / 1.2);
    const User* seller = nullptr;
    for (const User& user : state.company.users)
        if (order && user.name == order->user)
            seller = &user;
    // The array's order is the order of the elements in the answer. Fields without a value are
    // still sent, as empty elements.
    const std::pair<const char*, QString> values[] = {{"type", QStringLiteral("Фактура")},
        {"original", printed == state.books.originalPrinted.end() ? QStringLiteral("true") : QStringLiteral("false")},
        {"id", invoice->id}, {"number", invoice->number}, {"date", dateText(invoice->date)},
        {"delivery_date", dateText(order ? order->deliveryDate : invoice->date)},
        {"payment_type",
            paymentMethodName(state,
                order        ? order->paymentMethodId
                    : object ? object->paymentMethod
                             : QString())},
        {"payment_due_date", dateText(invoice->dueDate)}, {"sales_person", seller ? seller->salesperson : QString()},
        {"recieve_person", object ? object->contactPerson : QString()}, {"notes", order ? order->note : QString()},
        {"credit_note_original_invoice", QString()}, {"credit_note_date", QString()},
        {"credit_note_description", QString()}, {"tax_base", moneyText(net)},
        {"vat_amount", moneyText(invoice->amount - net)}, {"total", moneyText(invoice->amount)},
        {"total_to_words", inWords(invoice->amount)}, {"vat_terms", QString()},
        {"currency_name", QStringLiteral("лв.")}, {"vat_percent", kVatRate},
        {"supplier_name", companyName(state, invoice->companyId)},
        {"supplier_address", QString::fromUtf8(kSupplier.address)},
        {"supplier_reg_number", QString::fromUtf8(kSupplier.registration)},
        {"supplier_reg_vat_number", QStringLiteral("BG") + QString::fromUtf8(kSupplier.registration)},
        {"supplier_contact_name", QString::fromUtf8(kSupplier.contact)},
        {"supplier_bank_name", QStringLiteral("Банка \"Търговска\" & Ко АД")},
        {"supplier_bank_code", QStringLiteral("TBNKBGSF")},
        {"supplier_bank_account_code", QStringLiteral("BG80TBNK96611020345678")},
        {"customer_name", client ? client->name : QString()},
        {"customer_address", object ? object->address : QString()},
        {"customer_reg_number", client ? client->registrationNumber : QString()},
        {"customer_reg_vat_number", client ? client->vatNumber : QString()},
        {"customer_contact_name", object ? object->contactPerson : QString()}};
    pugi::xml_node node = child(list, "invoice");
    for (const auto& [name, value] : values)
        child(node, name, value);
    addInvoiceItems(node, state, *invoice, order);
    return xmlAnswer(document);
}

Answer invoiceByOrder(ServerState& state, const Call& call)
{
    const SalesDocument* order = state.books.documents.find(field(call, "or"));
    if (!order)
        return notFound(call, QStringLiteral("документ %1").arg(field(call, "or")));
    // An unknown document was refused above, but a known one not yet invoiced passes null on and
    // gets the empty list.
    const auto it = state.books.invoiceOfDocument.find(order->documentId);
    return invoiceAnswer(
        state, it == state.books.invoiceOfDocument.end() ? nullptr : state.ledger.invoices.find(it->second));
}

Answer invoiceByDocumentNumber(ServerState& state, const Call& call)
{
    const Invoice* found = nullptr;
    // The loop doesn't stop at a match, so if several invoices of the company share the number,
    // the last in the list is answered.
    for (const Invoice* invoice : state.ledger.invoices.list())
        if (invoice->number == field(call, "dn") && ofCompany({invoice->companyId}, field(call, "c")))
            found = invoice;
    return invoiceAnswer(state, found);
}

Answer originalInvoicePrinted(ServerState& state, const Call& call)
{
    if (!state.ledger.invoices.find(field(call, "i")))
        return notFound(call, QStringLiteral("фактура %1").arg(field(call, "i")));
    // A repeated call overwrites the earlier value. From the first call on, invoiceAnswer reports
    // "original" as false for this invoice.
    state.books.originalPrinted[field(call, "i")] = field(call, "o");
    return emptyAnswer();
}

// A value of a print document travels in Base64 or as it stands; what decodes to readable text is shown decoded.
QString shownValue(const char* raw)
{
    const QByteArray text(raw);
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    // Plain text can consist of Base64 characters alone, so the length is checked too: "12345" has
    // five characters and is shown as it stands, while "U29maWE=" goes on and becomes "Sofia". The
    // failed decoding must be ruled out before the result is dereferenced below.
    if (!decoded || text.size() % 4 != 0 || text.isEmpty())
        return QString::fromUtf8(text);
    const QString readable = QString::fromUtf8(*decoded);
    // Second guard against plain words that happen to decode: "Test" passes the length check but
    // gives bytes that are not valid UTF-8, so a replacement character appears and the original is
    // kept. Line breaks are the one control character allowed.
    for (QChar c : readable)
        if (c == QChar::ReplacementCharacter || (c.category() == QChar::Other_Control && c != QLatin1Char('\n')))
            return QString::fromUtf8(text);
    return readable;
}

// The page a printer model would print: the header values, then the lines as a table. Every value is escaped.
QString printablePage(const QString& title, pugi::xml_node data)
{
    QString page = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title></head><body>"
                                  "<h1>%1</h1><table>")
                       .arg(title.toHtmlEscaped());
    for (pugi::xml_node value : data.children()) {
        // The lines have children of their own and get the second table below.
        if (QLatin1String(value.name()) == QLatin1String("lines"))
            continue;
        // Both values go into one arg call on purpose: with chained calls, a "%2" inside the first
        // value would be replaced by the second.
        page += QStringLiteral("<tr><th>%1</th><td>%2</td></tr>")
                    .arg(QString::fromUtf8(value.name()).toHtmlEscaped(),
                        shownValue(value.text().get()).toHtmlEscaped());
    }
    page += QStringLiteral("</table><table border=\"1\">");
    bool heading = true;
    for (pugi::xml_node line : data.child("lines").children()) {
        // Column titles come from the first line's element names alone, so later lines need the
        // same children in the same order to stay under them. Without lines the table is empty.
        if (heading) {
            page += QStringLiteral("<tr>");
            for (pugi::xml_node value : line.children())
                page += QStringLiteral("<th>%1</th>").arg(QString::fromUtf8(value.name()).toHtmlEscaped());
            page += QStringLiteral("</tr>");
            heading = false;
        }
        page += QStringLiteral("<tr>");
        for (pugi::xml_node value : line.children())
            page += QStringLiteral("<td>%1</td>").arg(shownValue(value.text().get()).toHtmlEscaped());
        page += QStringLiteral("</tr>");
    }
    return page + QStringLiteral("</table></body></html>");
}

// The printable page is kept by the server and served over HTTP under the business server, where the
// device's browser opens it.
QString pageAddress(ServerState& state, const QString& id, const QString& page)
{
    // Stored as UTF-8 bytes to match the charset the page declares. Storing under an id already in
    // use replaces the earlier page.
    state.books.printPages[id] = page.toUtf8();
    return QStringLiteral("%1/prints/%2.html").arg(state.businessServerUrl, id);
}

// Keeps the document and answers where its printable page is: in `u` of the element the print handler reads.
Answer printable(ServerState& state, const Call& call, const char* kind, const char* element, const QString& title)
{
    // The kind is also the name of the call's field that carries the document.
    const QString text = decodedBase64(field(call, kind));
    pugi::xml_document document;
    // The parser needs the length in bytes, which for Cyrillic text is greater than the number of
    // characters in the string.
    const QByteArray bytes = text.toUtf8();
    // This check and the printer check come before anything is stored, so a refused call leaves
    // neither a print nor a page behind.
    if (!document.load_buffer(bytes.constData(), std::size_t(bytes.size())) || !document.child("data"))
        return refusal(call, QStringLiteral("Документът за печат не може да бъде прочетен."));
    if (field(call, "printer").isEmpty())
        return refusal(call, QStringLiteral("Не е избран принтер."));
    // The returned id ties the kept document to its page: pageAddress uses it as the key and in
    // the address.
    const QString id = state.books.prints.create(
        {QString(), QLatin1String(kind), field(call, "udid"), field(call, "printer"), text});
    pugi::xml_document answer;
    // Calling pageAddress here also stores the page, so it is in place before the address is sent.
    attribute(child(answer.append_child("data"), element), "u",
        pageAddress(state, id, printablePage(title, document.child("data"))));
    return xmlAnswer(answer);
}

Answer invoiceForPrint(ServerState& state, const Call& call)
{
    return printable(state, call, "invoice", "i", QStringLiteral("Фактура"));
}

// Orders, offers and transfers answer in the same element, "o"; only the field read, the stored
// kind and the title differ.
Answer orderForPrint(ServerState& state, const Call& call)
{
    return printable(state, call, "order", "o", QStringLiteral("Поръчка"));
}

Answer offerForPrint(ServerState& state, const Call& call)
{
    return printable(state, call, "offer", "o", QStringLiteral("Оферта"));
}

Answer transferForPrint(ServerState& state, const Call& call)
{
    return printable(state, call, "transfer", "o", QStringLiteral("Трансферна поръчка"));
}

Answer transactionForPrint(ServerState& state, const Call& call)
{
    return printable(state, call, "transaction", "t", QStringLiteral("Касов ордер"));
}

} // namespace

// Pairs each operation name with its server, required credentials and handler. The first three
// work on invoices held in the server's state and ask for the business block; the print ones
// belong to the configuration server, ask for no credentials and render the document sent in the
// call itself.
std::vector<Operation> printOperations()
{
    using enum ServerKind;
    using enum Credentials;
    return {
        {QStringLiteral("get_invoice_by_order"), Business, BusinessBlock, invoiceByOrder},
        {QStringLiteral("get_invoice_by_document_number"), Business, BusinessBlock, invoiceByDocumentNumber},
        {QStringLiteral("original_invoice_is_printed"), Business, BusinessBlock, originalInvoicePrinted},
        {QStringLiteral("create_invoice_for_print"), Configuration, None, invoiceForPrint},
        {QStringLiteral("create_order_for_print"), Configuration, None, orderForPrint},
        {QStringLiteral("create_offer_for_print"), Configuration, None, offerForPrint},
        {QStringLiteral("create_transfer_for_print"), Configuration, None, transferForPrint},
        {QStringLiteral("create_transaction_for_print"), Configuration, None, transactionForPrint},
    };
}

} // namespace standin
