/*
 * Builds the XML documents sent to a printer and the form fields of the requests that look up
 * invoices, print documents and report a printed original. A document is written from a stored
 * server answer into a "data" element, header elements first and then "lines", and its text goes
 * out Base64-encoded with the device id and printer number. Orders, transfers and offers take
 * their lines from the prepared core.records.orderDataForPrint, while invoices and transactions
 * take them from the answer itself. For an invoice, core.link.previousDataControl decides which
 * look-up's answer is printed. Building its print request also records the invoice id, which the
 * later report of a printed original sends.
 */
#include "server/requests/print_requests.h"

#include "core/core.h"
#include "core/texts/labels.h"
#include "documents/decimal_text.h"
#include "documents/order_amounts.h"
#include "platform/http.h"
#include "server/account_config.h"
#include "server/login_data.h"
#include "server/request_builder.h"
#include "server/requests/request_sources.h"
#include "server/xml_text.h"
#include "utilities/numbers/number_format.h"

#include <cmath>

namespace {

const QString invoiceDocumentTypeId = QStringLiteral("0f39bcc8-5c3c-e111-8394-00247ed627b4");
const QString currencyName = QStringLiteral("BGN");
const QString orderVatPercent = QStringLiteral("20%");
// Serves only to raise a tax base to a gross at 20 percent, 100 to 120, in invoiceTotals. The rate
// printed on an invoice comes from its own vat_percent.
constexpr double vatFactor = 1.2;

// How a value becomes element text. Plain and Base64 carry the given characters, as they are or
// encoded; Amount and Quantity first parse the text as a number, so they fit numeric values only.
enum class Format { Plain, Base64, Amount, Quantity };

double number(const QString& text)
{
    return decimalOr(text);
}

QString formatted(const QString& value, Format format)
{
    switch (format) {
    case Format::Plain:
        return value;
    case Format::Base64:
        return requestBase64(value);
    case Format::Amount:
        return currencyForPayFormatter.format(number(value));
    case Format::Quantity:
        return numberFormatter1.format(number(value));
    }
    // Every enumerator returns inside the switch, so only a value outside the enum gets here.
    // Leaving out a default case lets a compiler warn when a new enumerator is not handled.
    return value;
}

// Writes the elements of a printable document in the order they are appended.
class PrintWriter {
public:
    explicit PrintWriter(pugi::xml_node parent)
        : parent_(parent)
    {
    }
    // Appends without looking for an element of the same name, so adding a name twice writes it
    // twice. Returning the writer allows the calls to be chained, and the chain's order is the
    // order in the document.
    PrintWriter& add(const char* name, const QString& value, Format format)
    {
        // The UTF-8 bytes are a temporary that lasts until the end of this statement, which is
        // long enough because pugixml copies the text into the document.
        parent_.append_child(name).text().set(formatted(value, format).toUtf8().constData());
        return *this;
    }
    // Gives a new writer whose parent is the fresh "line" element. The writer is a temporary, but
    // the element belongs to the document and stays when the writer is gone.
    PrintWriter line() { return PrintWriter(lines().append_child("line")); }
    // Creates the "lines" element on the first call and hands back the same one afterwards. Its
    // place is fixed by that first call, so the header elements must be added before it.
    pugi::xml_node lines()
    {
        if (!lines_)
            lines_ = parent_.append_child("lines");
        return lines_;
    }

private:
    pugi::xml_node parent_;
    pugi::xml_node lines_;
};

// What every printed line of an order, offer or transfer opens with: its code, its name and its quantity.
PrintWriter& addLineItem(PrintWriter&& row, const PrintLine& line)
{
    constexpr Format b64 = Format::Base64;
    // add returns a reference to the row it was called on, here the caller's temporary. The
    // returned reference is valid only until the end of the statement that created the row, so
    // further elements must be chained there.
    return row.add("item_code", line.code, b64)
        .add("item_description", line.label, b64)
        .add("item_quantity", line.quantity, b64);
}

// The quantities of a printed line in both its units and its lot, as the order and transfer documents give them.
PrintWriter& addLineQuantities(PrintWriter&& row, const PrintLine& line)
{
    constexpr Format b64 = Format::Base64;
    // row has a name and so counts as an lvalue; std::move is needed to pass it on as an rvalue
    // reference. Nothing is moved out of it, and the chain goes on writing to the same line.
    return addLineItem(std::move(row), line)
        .add("item_different_measure_unit", line.differentMeasureUnit, b64)
        .add("item_default_quantity", line.defaultQuantity, b64)
        .add("item_default_measure_unit", line.defaultMeasureUnit, b64)
        .add("item_measure_unit", line.measureUnit, b64)
        .add("lot", line.lot, b64);
}

// The order of the members matters: data is created inside document, and writer is created on
// data. The document owns the nodes, while data and writer are mere handles that are valid only as
// long as it lives. text() returns a string of its own, which can outlive the struct.
struct PrintDocumentXml {
    pugi::xml_document document;
    pugi::xml_node data = document.append_child("data");
    PrintWriter writer{data};
    QString text() const { return xmlText(data); }
};

// kind is the name of the field that carries the document. The whole XML is encoded here, so
// elements written as Base64 end up encoded twice. No credentials are added; the request carries
// the device id and the printer number.
void addPrintFields(Core& core, FormFields& fields, const char* kind, const QString& documentXml)
{
    fields.add(QStringLiteral("udid"), core.device.udid);
    fields.add(QStringLiteral("printer"), QString::number(core.user.printer));
    fields.add(QString::fromLatin1(kind), requestBase64(documentXml));
}

QString childText(const pugi::xml_node& node, const char* name)
{
    return nodeText(node.child(name));
}

// The closed order's print menu chooses original or duplicate; a debt's invoice always prints as the invoice says.
QString originalText(const Core& core, Operation lookup, const pugi::xml_node& invoice)
{
    // The menu option counts only for an invoice found through its order. An option that was not
    // set, or that is neither of the two words below, leaves the decision to the invoice's own
    // "original" text.
    const QString option = lookup == Operation::GetInvoiceByOrder
        ? core.records.invoicePrintDetailsOptionOriginal.value_or(QStringLiteral("default"))
        : QStringLiteral("default");
    if (option == QLatin1String("original"))
        return QStringLiteral("true");
    if (option == QLatin1String("duplicate"))
        return QStringLiteral("false");
    return childText(invoice, "original");
}

// The order-level discount or surcharge of an invoice: the lines' sum against the invoice's own tax base (as the
// net of a gross at 20 percent), so an invoice at any VAT rate shows only a real difference.
OrderTotals invoiceTotals(double linesSum, double taxBase)
{
    // A tax base of 90 is passed on as 108, whatever VAT rate the invoice itself has.
    return calculateOrderTotalAmount(linesSum, taxBase * vatFactor);
}

// The discount of an invoice item against its quantity times price; an item worth nothing has none.
QString itemDiscountPercent(const pugi::xml_node& item)
{
    const double gross = number(childText(item, "quantity")) * number(childText(item, "price"));
    // A zero gross would make the division below divide by zero, and a NaN would be printed as the
    // percent, so both give a formatted 0.
    if (gross == 0 || std::isnan(gross))
        return currencyForPayFormatter.format(0);
    // Quantity 10 at price 5 makes a gross of 50; an amount of 45 gives 5 / 0.5 = 10 percent. An
    // amount above the gross gives a negative percent, so 55 gives -10.
    const double percent = (gross - number(childText(item, "amount"))) / (gross / 100);
    return currencyForPayFormatter.format(percent);
}

QString companyName(const Core& core)
{
    return loginName(core, LoginList::Companies, chosen(core.user.company));
}

// Without prepared data this returns a shared empty PrintData, so a document still gets its header
// elements but no printed lines.
const PrintData& printData(const Core& core)
{
    static const PrintData none;
    return core.records.orderDataForPrint ? *core.records.orderDataForPrint : none;
}

// Order, transfer and offer answers all keep their record in an "o" child. If it is absent,
// pugixml returns a null node, on which further child look-ups give null nodes as well.
pugi::xml_node shownRecord(const Core& core, Operation operation)
{
    return storedAnswer(core, operation).child("o");
}

} // namespace

QString invoicePrintDocument(Core& core)
{
    // The look-up is chosen once and used both for the invoice and for originalText, so the two
    // cannot disagree on where the invoice came from.
    const Operation lookup = printInvoiceLookup(core);
    const pugi::xml_node invoice = printInvoiceOfLookup(core, lookup);
    PrintDocumentXml print;
    // The totals stand ahead of the lines in the document, so the items are walked once here for
    // their sum and again further down to be printed.
    double linesSum = 0;
    for (pugi::xml_node item : invoice.child("items").children("item"))
        linesSum += number(childText(item, "amount"));
    const OrderTotals totals = invoiceTotals(linesSum, number(childText(invoice, "tax_base")));
    const auto text = [&invoice](const char* name) { return childText(invoice, name); };

    PrintWriter& w = print.writer;
    // The computed totals pass through wireNumber because add takes text, which the Amount format
    // then parses again. The tax base, VAT and total are the invoice's own figures and are not
    // recomputed. vat_percent arrives as a fraction and is printed in whole percent, 0.2 as 20.
    w.add("type", text("type").toUpper(), Format::Plain)
        .add("original", originalText(core, lookup, invoice), Format::Plain)
        .add("id", text("id"), Format::Plain)
        .add("number", text("number"), Format::Plain)
        .add("date", text("date"), Format::Plain)
        .add("delivery_date", text("delivery_date"), Format::Plain)
        .add("payment_type", text("payment_type"), Format::Base64)
        .add("payment_due_date", text("payment_due_date"), Format::Plain)
        .add("sales_person", text("sales_person"), Format::Base64)
        .add("recieve_person", text("recieve_person"), Format::Base64)
        .add("notes", text("notes"), Format::Base64)
        .add("credit_note_original_invoice", text("credit_note_original_invoice"), Format::Plain)
        .add("credit_note_date", text("credit_note_date"), Format::Plain)
        .add("credit_note_description", text("credit_note_description"), Format::Base64)
        .add("lines_sub_total", wireNumber(totals.linesSubTotal), Format::Amount)
        .add("extra_amount", wireNumber(totals.extraAmountPrice), Format::Amount)
        .add("extra_amount_direction", totals.extraAmountDirection, Format::Plain)
        .add("extra_amount_percent", wireNumber(totals.extraAmountPercent), Format::Plain)
        .add("tax_base", text("tax_base"), Format::Amount)
        .add("vat_amount", text("vat_amount"), Format::Amount)
        .add("total", text("total"), Format::Amount)
        .add("total_to_words", text("total_to_words"), Format::Base64)
        .add("vat_terms", text("vat_terms"), Format::Base64)
        .add("currency_name", text("currency_name"), Format::Base64)
        .add("vat_percent", QString::number(std::lround(roundDecimal(number(text("vat_percent")) * 100, 10))),
            Format::Plain)
        .add("supplier_name", text("supplier_name"), Format::Base64)
        .add("supplier_address", text("supplier_address"), Format::Base64)
        .add("supplier_reg_number", text("supplier_reg_number"), Format::Plain)
        .add("supplier_reg_vat_number", text("supplier_reg_vat_number"), Format::Plain)
        .add("supplier_contact_name", text("supplier_contact_name"), Format::Base64)
        .add("supplier_bank_name", text("supplier_bank_name"), Format::Base64)
        .add("supplier_bank_code", text("supplier_bank_code"), Format::Base64)
        .add("supplier_bank_account_code", text("supplier_bank_account_code"), Format::Base64)
        .add("customer_name", text("customer_name"), Format::Base64)
        .add("customer_address", text("customer_address"), Format::Base64)
        .add("customer_reg_number", text("customer_reg_number"), Format::Plain)
        .add("customer_reg_vat_number", text("customer_reg_vat_number"), Format::Plain)
        .add("customer_contact_name", text("customer_contact_name"), Format::Base64);
    // Called for its effect alone: the "lines" element is then present even when the loop adds
    // nothing to it. The other documents do the same.
    w.lines();
    for (pugi::xml_node item : invoice.child("items").children("item")) {
        // Unlike the lines of orders, transfers and offers, these hold raw values of the answer,
        // so quantities, prices and amounts are formatted here, and the discount is worked out
        // from them.
        w.line()
            .add("item_code", childText(item, "code"), Format::Plain)
            .add("item_description", childText(item, "description"), Format::Base64)
            .add("item_quantity", childText(item, "quantity"), Format::Quantity)
            .add("item_measure", childText(item, "measure"), Format::Base64)
            .add("item_price", childText(item, "price"), Format::Amount)
            .add("item_discount_percent", itemDiscountPercent(item), Format::Plain)
            .add("item_amount", childText(item, "amount"), Format::Amount);
    }
    return print.text();
}

QString orderPrintDocument(Core& core)
{
    const pugi::xml_node order = shownRecord(core, Operation::GetOrderById);
    // The header texts come from the stored answer and the amounts and lines from the prepared
    // print data. Nothing here compares the two, so both must describe the same order by the time
    // this is called.
    const PrintData& data = printData(core);
    PrintDocumentXml print;
    constexpr Format b64 = Format::Base64;
    PrintWriter& w = print.writer;
    // Each element of this document is Base64, numbers and dates included. The amounts are texts
    // of PrintData and are encoded without being formatted again. Currency and VAT percent are
    // constants here, whereas an invoice prints its own.
    w.add("id", attributeText(order, "i"), b64)
        .add("number", attributeText(order, "n"), b64)
        .add("document_type", childText(order, "dt"), b64)
        .add("date", attributeText(order, "d"), b64)
        .add("delivery_date", attributeText(order, "dd"), b64)
        .add("payment_type", childText(order, "pt"), b64)
        .add("payment_due_date", attributeText(order, "pd"), b64)
        .add("lines_sub_total", data.linesSubTotal, b64)
        .add("sub_total", data.subTotal, b64)
        .add("extra_amount", data.extraAmount, b64)
        .add("extra_amount_direction", data.extraAmountDirection, b64)
        .add("extra_amount_percent", data.extraAmountPercent, b64)
        .add("vat_amount", data.vat, b64)
        .add("vat_percent", orderVatPercent, b64)
        .add("total", data.total, b64)
        .add("currency_name", currencyName, b64)
        .add("supplier_name", companyName(core), b64)
        .add("supplier_bank_name", childText(order, "bn"), b64)
        .add("supplier_bank_code", childText(order, "bc"), b64)
        .add("supplier_bank_account_code", childText(order, "bac"), b64)
        .add("customer_name", childText(order, "cl"), b64)
        .add("customer_object", childText(order, "o"), b64);
    w.lines();
    for (const PrintLine& line : data.lines) {
        addLineQuantities(w.line(), line)
            .add("lot_expiry_date", line.lotExpiryDate, b64)
            .add("item_price", line.price, b64)
            .add("item_discount_direction", line.discountDirection, b64)
            .add("item_discount_percent", line.discountPercent, b64)
            .add("item_total", line.total, b64);
    }
    return print.text();
}

QString transferPrintDocument(Core& core)
{
    const pugi::xml_node transfer = shownRecord(core, Operation::GetTransferById);
    PrintDocumentXml print;
    constexpr Format b64 = Format::Base64;
    PrintWriter& w = print.writer;
    w.add("id", attributeText(transfer, "i"), b64)
        .add("number", attributeText(transfer, "n"), b64)
        .add("document_type", childText(transfer, "dt"), b64)
        .add("date", attributeText(transfer, "d"), b64)
        .add("date_in", attributeText(transfer, "din"), b64)
        .add("date_out", attributeText(transfer, "dout"), b64)
        .add("from_store", childText(transfer, "fs"), b64)
        .add("to_store", childText(transfer, "ts"), b64)
        .add("supplier_name", companyName(core), b64);
    w.lines();
    // Only the lines of the print data are used: a transfer shows quantities, units and lots but
    // no prices or totals.
    for (const PrintLine& line : printData(core).lines) {
        addLineQuantities(w.line(), line);
    }
    return print.text();
}

QString offerPrintDocument(Core& core)
{
    const pugi::xml_node offer = shownRecord(core, Operation::GetOfferById);
    // The salesperson from the login data stands as the supplier of an offer, where orders and
    // transfers name the company.
    const pugi::xml_node seller = loginSalesperson(core);
    const PrintData& data = printData(core);
    PrintDocumentXml print;
    constexpr Format b64 = Format::Base64;
    PrintWriter& w = print.writer;
    w.add("ui", attributeText(seller, "spi"), Format::Plain)
        .add("date", attributeText(offer, "d"), b64)
        .add("lines_sub_total", data.linesSubTotal, b64)
        .add("supplier_name", nodeText(seller), b64)
        .add("customer_name", childText(offer, "cl"), b64)
        .add("customer_object", childText(offer, "o"), b64)
        .add("print_details_option", chosen(core.records.offerPrintDetailsOption), Format::Plain);
    w.lines();
    for (const PrintLine& line : data.lines) {
        // Offer lines open with the short form, without units or lot, and add the discounted price
        // next to the plain one.
        addLineItem(w.line(), line)
            .add("item_price", line.price, b64)
            .add("item_discount_price", line.discountPrice, b64)
            .add("item_discount_direction", line.discountDirection, b64)
            .add("item_discount_percent", line.discountPercent, b64)
            .add("item_total", line.total, b64);
    }
    return print.text();
}

QString transactionPrintDocument(Core& core)
{
    const pugi::xml_node transaction = viewedTransaction(core);
    // Held as a QByteArray so that the comparisons below compare the characters; two plain char
    // pointers would be compared by address.
    const QByteArray party = transaction.attribute("pi").value();
    pugi::xml_node payerClient;
    pugi::xml_node payerObject;
    // A client or object without a "pi" attribute reads as an empty value, so an empty party would
    // match the first such entry. The search is skipped instead.
    if (!party.isEmpty()) {
        for (pugi::xml_node client : storedAnswer(core, Operation::Login).child("cls").children("c")) {
            // The first client that matches is kept, as is the first object. The objects of every
            // client are searched, not only those of the matching one, because the party can be an
            // object whose client has a different id.
            if (!payerClient && party == client.attribute("pi").value())
                payerClient = client;
            for (pugi::xml_node object : client.child("os").children("o"))
                if (!payerObject && party == object.attribute("pi").value())
                    payerObject = object;
        }
    }
    // Only "R" counts as income; any other value, a missing attribute included, is printed as an
    // expense.
    const Label direction
        = std::string_view(transaction.attribute("di").value()) == "R" ? Label::Income : Label::Expense;

    PrintDocumentXml print;
    PrintWriter& w = print.writer;
    w.add("id", attributeText(transaction, "i"), Format::Plain)
        .add("number", attributeText(transaction, "n"), Format::Plain)
        .add("document_type", childText(transaction, "dt"), Format::Base64)
        .add("date", attributeText(transaction, "d"), Format::Plain)
        .add("direction", labelText(direction, core.user.language), Format::Base64)
        .add("paid", attributeText(transaction, "ta"), Format::Amount)
        .add("currency_name", currencyName, Format::Base64)
        .add("supplier_name", companyName(core), Format::Base64);
    // The client and the object are looked for independently. If both match, customer_name is
    // written twice, the client's first; if neither does, the element is left out.
    if (payerClient)
        w.add("customer_name", loginItemName(LoginList::Clients, payerClient), Format::Base64);
    if (payerObject)
        w.add("customer_name", loginItemName(LoginList::Objects, payerObject), Format::Base64);
    w.lines();
    for (pugi::xml_node line : transaction.child("ls").children("l")) {
        // The number and date belong to the paid document nested in the line, while the amount
        // paid towards it is an attribute of the line itself.
        const pugi::xml_node paid = line.child("d");
        w.line()
            .add("document_number", attributeText(paid, "n"), Format::Plain)
            .add("document_date", attributeText(paid, "d"), Format::Plain)
            .add("document_paid", attributeText(line, "a"), Format::Amount);
    }
    return print.text();
}

void invoiceByOrderRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    fields.add(QStringLiteral("or"), chosen(core.records.order));
    // The document type is sent only with the switch on; otherwise the order alone identifies the
    // invoice.
    if (switchOn(core, Switch::InvoiceByOrderDocumentType))
        fields.add(QStringLiteral("sd"), invoiceDocumentTypeId);
}

void invoiceByDocumentNumberRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    // With no look-up stored, the type and number go out with the defaults of an empty
    // InvoiceLookup.
    const InvoiceLookup lookup = core.records.unpaidInvoiceGetInvoice.value_or(InvoiceLookup{});
    fields.add(QStringLiteral("c"), chosen(core.user.company));
    fields.add(QStringLiteral("dt"), lookup.documentType);
    fields.add(QStringLiteral("dn"), lookup.documentNumber);
}

// Besides filling fields, this changes core.records: it notes which invoice is going to print and
// whether as an original. The flag comes from the same originalText as the document, so the two
// agree; any text other than exactly "true" counts as not original.
void invoiceForPrintRequestFields(Core& core, FormFields& fields)
{
    const Operation lookup = printInvoiceLookup(core);
    const pugi::xml_node invoice = printInvoiceOfLookup(core, lookup);
    core.records.printedInvoiceId = childText(invoice, "id");
    core.records.printedInvoiceAsOriginal = originalText(core, lookup, invoice) == QLatin1String("true");
    // invoicePrintDocument repeats the choice of look-up, so previousDataControl and the stored
    // answer must stay unchanged between the lines above and this call.
    addPrintFields(core, fields, "invoice", invoicePrintDocument(core));
}

// Sends the id stored by invoiceForPrintRequestFields, so it has to follow that call, before
// another invoice is prepared. It does not consult printedInvoiceAsOriginal; the decision to
// report an original lies with the caller.
void originalInvoiceIsPrintedRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    fields.add(QStringLiteral("i"), core.records.printedInvoiceId);
    fields.add(QStringLiteral("o"), QStringLiteral("true"));
}

void orderForPrintRequestFields(Core& core, FormFields& fields)
{
    addPrintFields(core, fields, "order", orderPrintDocument(core));
}

void transferForPrintRequestFields(Core& core, FormFields& fields)
{
    addPrintFields(core, fields, "transfer", transferPrintDocument(core));
}

void offerForPrintRequestFields(Core& core, FormFields& fields)
{
    addPrintFields(core, fields, "offer", offerPrintDocument(core));
}

void transactionForPrintRequestFields(Core& core, FormFields& fields)
{
    addPrintFields(core, fields, "transaction", transactionPrintDocument(core));
}

// Takes the first invoice of the answer; further ones are not printed. An answer without invoices
// gives a null node.
pugi::xml_node printInvoiceOfLookup(const Core& core, Operation lookup)
{
    return storedAnswer(core, lookup).child("invoices").child("invoice");
}

// Any previous operation other than GetInvoiceByOrder is taken as a look-up by document number, so
// previousDataControl must still name the invoice look-up when a print is prepared.
Operation printInvoiceLookup(const Core& core)
{
    return core.link.previousDataControl == Operation::GetInvoiceByOrder ? Operation::GetInvoiceByOrder
                                                                         : Operation::GetInvoiceByDocumentNumber;
}
