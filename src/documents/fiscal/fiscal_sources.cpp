/*
 * Turns the server's XML answers into plain structs of texts; numbers are left unparsed for the
 * receipt code. A missing element or attribute reads as an empty text, so apart from the absent
 * order or invoice itself, gaps do not stop a read. The order's counting methods work on its
 * prints and supply the index and count by which a refund is split.
 */
#include "documents/fiscal/fiscal_sources.h"

#include "documents/decimal_text.h"

namespace {

// pugixml's empty handles can be queried like real ones, so a chain of child look-ups needs no
// check at each step.
QString textOf(const pugi::xml_node& node)
{
    return QString::fromUtf8(node.child_value());
}

QString attributeOf(const pugi::xml_node& node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

} // namespace

int FiscalOrder::saleReceiptCount() const
{
    return int(std::count_if(
        prints.begin(), prints.end(), [](const FiscalOrderPrint& print) { return print.record.isSaleReceipt(); }));
}

// Start with -1 and pass each result back in to visit all sale receipts. For prints sale,
// reversal, sale this gives 0, 2, then -1.
int FiscalOrder::nextSaleReceipt(int position) const
{
    for (int k = std::max(position + 1, 0); k < prints.size(); ++k)
        if (prints[k].record.isSaleReceipt())
            return k;
    return -1;
}

// This is the zero-based index of a sale receipt among the sale receipts, where `position` also
// counts reversals.
int FiscalOrder::saleReceiptsBefore(int position) const
{
    int count = 0;
    for (int k = 0; k < position && k < prints.size(); ++k)
        count += prints[k].record.isSaleReceipt() ? 1 : 0;
    return count;
}

std::optional<FiscalOrder> readFiscalOrder(const pugi::xml_node& data)
{
    const pugi::xml_node o = data.child("o");
    if (!o)
        return std::nullopt;
    FiscalOrder order;
    order.uniqueSaleNumber = textOf(o.child("fsn"));
    // Filled by position in the struct's field order; all are texts, so a swap would compile
    // unnoticed.
    for (const pugi::xml_node& l : o.child("ls").children("l"))
        order.lines.append({attributeOf(l, "li"), textOf(l.child("n")), textOf(l.child("q")), textOf(l.child("t")),
            textOf(l.child("vat"))});
    for (const pugi::xml_node& sale : o.child("return_fiscal_prints").children("order")) {
        // Empty parts are dropped, so "12,,15" gives two ids. They are not trimmed and must equal
        // a line's `li` exactly to match.
        const QStringList lines = attributeOf(sale, "lines").split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const pugi::xml_node& print : sale.children("print")) {
            const auto record = FiscalPrintRecord::fromJson(textOf(print));
            // One unreadable print fails the whole order: leaving it out would shift the positions
            // and change the count that refund shares are cut by.
            if (!record)
                return std::nullopt;
            order.prints.append({*record, lines});
        }
    }
    return order;
}

std::optional<FiscalInvoice> readFiscalInvoice(const pugi::xml_node& data)
{
    const pugi::xml_node invoice = data.child("invoices").child("invoice");
    if (!invoice)
        return std::nullopt;
    const auto field = [&invoice](const char* name) { return textOf(invoice.child(name)); };
    // The names must keep the order of the struct's fields, with the item amounts last and filled
    // afterwards.
    FiscalInvoice read{field("type"), field("original"), field("number"), field("date"), field("payment_due_date"),
        field("notes"), field("credit_note_original_invoice"), field("credit_note_date"),
        field("credit_note_description"), field("customer_name"), field("customer_reg_number"),
        field("customer_reg_vat_number"), field("customer_address"), field("customer_contact_name"), field("tax_base"),
        field("vat_percent"), field("vat_amount"), field("total"), field("total_to_words"), field("currency_name"),
        field("vat_terms"), {}};
    for (const pugi::xml_node& item : invoice.child("items").children("item"))
        read.itemAmounts.append(textOf(item.child("amount")));
    return read;
}

bool FiscalTransaction::hasInvoice() const
{
    return !invoiceTypeId.isEmpty() && parseDecimal(invoiceNumber).has_value();
}

FiscalTransaction readFiscalTransaction(const pugi::xml_node& node)
{
    // With no `t` at all, the fields below stay empty and hasInvoice() is false.
    const pugi::xml_node t = QLatin1String(node.name()) == QLatin1String("t") ? node : node.child("t");
    FiscalTransaction read;
    read.id = attributeOf(t, "i");
    read.totalAmount = attributeOf(t, "ta");
    const pugi::xml_node line = t.child("ls").child("l");
    read.creditFlag = attributeOf(line.child("d"), "cr");
    // The element's text is the invoice type's name, while its `i` attribute is the type's id.
    const pugi::xml_node invoice = line.child("i");
    read.invoiceTypeName = textOf(invoice);
    read.invoiceTypeId = attributeOf(invoice, "i");
    read.invoiceNumber = attributeOf(invoice, "n");
    read.invoiceDate = attributeOf(invoice, "d");
    // Unlike in the order, an unreadable print is skipped, so positions here need not match those
    // in the document.
    for (const pugi::xml_node& print : t.child("fiscal_print_json").children("print"))
        if (const auto record = FiscalPrintRecord::fromJson(textOf(print)))
            read.prints.append(*record);
    return read;
}
