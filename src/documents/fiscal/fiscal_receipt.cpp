/*
 * Builds a receipt's JSON body by collecting printable items first and serialising them last.
 * Amounts are normalised, then cut to this receipt's share when a refund is split over several
 * sale receipts, and only then compared to tell a full payment from a partial one. One writer
 * gathers the invoice texts, the goods and the closing payment or discount item. In a split refund
 * the goods' prices are rewritten in that list before it becomes JSON, because the items must come
 * to the payment to the cent.
 */
#include "documents/fiscal/fiscal_receipt.h"

#include "documents/decimal_text.h"
#include "documents/fiscal/fiscal_json.h"
#include "documents/order_amounts.h"
#include "utilities/numbers/number_format.h"

#include <cmath>

namespace {

using Type = FiscalItem::Type;
using Form = FiscalNumberForm;

// A number of the business server's texts; blanks and commas group digits, and no number counts as 0.
double numberOf(const QString& text)
{
    // Both marks go, so "1,234.50" is read as 1234.50 and the decimal mark has to be a point. A
    // minus stays, so line prices can be negative here even in a reversal.
    QString plain = text;
    plain.remove(QLatin1Char(' ')).remove(QLatin1Char(','));
    return parseDecimal(plain).value_or(0);
}

// Collects items in the order they take in the JSON, formatting them with the input's kind and
// widths. It holds a reference to the input, which must outlive it.
class ReceiptWriter {
public:
    explicit ReceiptWriter(const FiscalReceiptInput& input)
        : in(input)
    {
    }

    QString form(double value, Form numberForm) const
    {
        return fiscalPrinterFormatQuantityAndAmount(value, in.kind, numberForm);
    }
    QString form(const QString& text, Form numberForm) const
    {
        return fiscalPrinterFormatQuantityAndAmount(text, in.kind, numberForm);
    }

    // Adds one item per wrapped line: a long text adds several and an empty one adds none, so
    // callers cannot count on one item per call.
    void comment(const QString& text, Type type = Type::Comment, FiscalAlign align = FiscalAlign::Left)
    {
        items += fiscalPrinterFormatCommentLine(text, in.widths, type, align);
    }
    void separator(QChar symbol, Type type = Type::Comment)
    {
        items.append(fiscalPrinterSeparationLine(symbol, in.widths, type));
    }
    // Adds exactly one item, since the text is cut and not wrapped; the positions saved for a
    // split refund depend on that.
    void sale(const QString& text, const QString& unitPrice)
    {
        items.append({Type::Sale, fiscalPrinterFormatItemLine(text, in.widths), unitPrice});
    }

    void invoiceBody(const FiscalInvoice& invoice);
    void invoiceFooter(const FiscalInvoice& invoice);

    const FiscalReceiptInput& in;
    QList<FiscalItem> items;
};

// A labelled line is printed even when its value is empty, because the label itself is text. The
// bare type and customer name lines disappear when empty.
void ReceiptWriter::invoiceBody(const FiscalInvoice& invoice)
{
    comment(invoice.type.toUpper());
    // Only the exact text "true" marks an original; an empty or differently written value prints
    // as a copy.
    comment(invoice.original == QLatin1String("true") ? QStringLiteral("ОРИГИНАЛ") : QStringLiteral("КОПИЕ"));
    separator(QLatin1Char('-'));
    comment(QStringLiteral("Номер: ") + invoice.number);
    comment(QStringLiteral("Дата: ") + fiscalPrinterFormatDate(invoice.date));
    comment(QStringLiteral("Дата на дан. събитие: ") + fiscalPrinterFormatDate(invoice.date));
    comment(QStringLiteral("Дата на падеж: ") + fiscalPrinterFormatDate(invoice.paymentDueDate));
    comment(QStringLiteral("Бележка: ") + invoice.notes);
    separator(QLatin1Char(' '));
    comment(QStringLiteral("КЪМ ДОКУМЕНТ"));
    separator(QLatin1Char('-'));
    comment(QStringLiteral("Номер: ") + invoice.creditNoteOriginalInvoice);
    comment(QStringLiteral("Дата: ") + fiscalPrinterFormatDate(invoice.creditNoteDate));
    comment(QStringLiteral("Бележка: ") + invoice.creditNoteDescription);
    separator(QLatin1Char(' '));
    comment(QStringLiteral("ПОЛУЧАТЕЛ"));
    separator(QLatin1Char('-'));
    comment(invoice.customerName);
    comment(QStringLiteral("ЕИК номер: ") + invoice.customerRegNumber);
    comment(QStringLiteral("ЗДДС номер: ") + invoice.customerRegVatNumber);
    comment(QStringLiteral("Адрес: ") + invoice.customerAddress);
    comment(QStringLiteral("МОЛ: ") + invoice.customerContactName);
    separator(QLatin1Char(' '));
}

void ReceiptWriter::invoiceFooter(const FiscalInvoice& invoice)
{
    // These items enter the list before the goods, so their type, and not their place, marks them
    // as footer.
    const Type footer = Type::FooterComment;
    // The extra amount is what lies between the lines and the invoice's own tax base. Deriving the base from the
    // total by 20 % would print a false discount on an invoice with any other VAT rate, so the totals are given the
    // gross that the tax base stands for.
    double linesSum = 0;
    for (const QString& amount : invoice.itemAmounts)
        linesSum = decimalSum(linesSum, numberOf(amount));
    const OrderTotals totals = calculateOrderTotalAmount(linesSum, numberOf(invoice.taxBase) * 1.2);
    const double extra = totals.extraAmountPrice;

    separator(QLatin1Char(' '), footer);
    // An extra that rounds to 0.00 counts as none, so the residue of binary sums prints no extra
    // lines.
    if (roundDecimal(extra, 2) != 0) {
        comment(QStringLiteral("Сума на редовете: ") + form(totals.linesSubTotal, Form::Payable), footer);
        comment(QStringLiteral("Допълнителни суми ") + totals.extraAmountDirection
                + wireNumber(totals.extraAmountPercent) + QStringLiteral("%: ") + form(extra, Form::Payable),
            footer);
        separator(QLatin1Char(' '), footer);
    }
    comment(QStringLiteral("Данъчна основа: ") + form(invoice.taxBase, Form::Payable), footer);
    // The rate is held as a fraction: 0.2 prints as 20. Rounding hides products such as 0.07 *
    // 100, which is 7.000000000000001 as a double.
    comment(QStringLiteral("ДДС ") + wireNumber(std::round(numberOf(invoice.vatPercent) * 100)) + QStringLiteral("%: ")
            + form(invoice.vatAmount, Form::Payable),
        footer);
    comment(QStringLiteral("Сума за плащане: ")
            + amountWithCurrency(form(invoice.total, Form::Payable), invoice.currencyName, CurrencyGap::Blank),
        footer);
    comment(QStringLiteral("Словом: ") + fiscalPrinterFormatTotalToWords(invoice.totalToWords, in.kind)
            + QLatin1Char(' ') + invoice.currencyName,
        footer);
    separator(QLatin1Char(' '), footer);
    comment(QStringLiteral("Предал:"), footer);
    separator(QLatin1Char(' '), footer);
    separator(QLatin1Char('-'), footer);
    comment(QStringLiteral("Приел:"), footer);
    separator(QLatin1Char(' '), footer);
    separator(QLatin1Char('-'), footer);
    separator(QLatin1Char(' '), footer);
    comment(QStringLiteral("Основание за неначисляване на ДДС: ") + invoice.vatTerms, footer);
}

FiscalJsonObject itemJson(const FiscalItem& item)
{
    FiscalJsonObject entry;
    switch (item.type) {
    case Type::Comment:
        return entry.text("type", QStringLiteral("comment")).text("text", item.text);
    case Type::FooterComment:
        return entry.text("type", QStringLiteral("footer-comment")).text("text", item.text);
    // A sale has no "type" member. Its quantity is 1 because the price is that of the whole line;
    // for goods the real quantity stands in the comment before it.
    case Type::Sale:
        // Every item goes in the one fixed tax group of the agents' goods.
        return entry.text("text", item.text)
            .integer("quantity", 1)
            .number("unitPrice", item.amount)
            .integer("taxGroup", 2);
    case Type::Discount:
        return entry.text("type", QStringLiteral("discount-amount")).number("amount", item.amount);
    }
    return entry;
}

} // namespace

// 10.00 over 3 receipts is 1000 cents in parts of 333: indexes 0 and 1 get 3.33, and index 2 gets
// 1000 - 666 = 334, so 3.34. The index counts from 0. A count of 1 or less returns the amount
// unchanged, without rounding it to cents.
double fiscalShare(double amount, int index, int count)
{
    if (count <= 1)
        return amount;
    // Rounded and not truncated: 0.29 * 100 is 28.999999999999996 as a double, and truncation
    // would lose a cent.
    const qint64 cents = std::llround(roundDecimal(amount, 2) * 100);
    const qint64 part = cents / count;
    const qint64 share = index >= count - 1 ? cents - part * (count - 1) : part;
    return double(share) / 100;
}

QList<double> fiscalSpread(double amount, const QList<double>& weights)
{
    QList<double> parts;
    if (weights.isEmpty())
        return parts;
    const qint64 cents = std::llround(roundDecimal(amount, 2) * 100);
    double weightSum = 0;
    for (double weight : weights)
        weightSum += std::abs(weight);
    qint64 given = 0;
    for (qsizetype k = 0; k + 1 < weights.size(); ++k) {
        // When all weights are 0 there is no proportion to go by: the earlier parts get 0 and the
        // last gets the whole amount.
        const qint64 part = weightSum == 0 ? 0 : qint64(std::floor(double(cents) * std::abs(weights[k]) / weightSum));
        parts.append(double(part) / 100);
        given += part;
    }
    parts.append(double(cents - given) / 100);
    return parts;
}

FiscalReceipt fiscalPrinterCreatePrint(const FiscalReceiptInput& in)
{
    ReceiptWriter w(in);
    FiscalReceipt receipt;
    receipt.uniqueSaleNumber = !in.order.uniqueSaleNumber.isEmpty() ? in.order.uniqueSaleNumber
                                                                    : in.printerId + QStringLiteral("-0000-0000001");

    // Brought to at most four decimals and, for a reversal, freed of the minus, so a payment of
    // -12.5 is worked on as 12.5.
    double current = fiscalAmount(in.pay, in.kind);
    double total = fiscalAmount(in.amount, in.kind);
    double paidBefore = fiscalAmount(in.paidBefore, in.kind);
    double balance = fiscalAmount(in.balance, in.kind);
    // Ratio and filter change only for a split refund; otherwise every order line is taken at its
    // full price.
    int ratio = 1;
    const QStringList* lineFilter = nullptr;

    FiscalJsonObject body;
    body.text("uniqueSaleNumber", receipt.uniqueSaleNumber);
    if (isReversal(in.kind)) {
        std::optional<FiscalPrintRecord> named;
        // The position counts all prints, reversals included. Outside the list, as with -1,
        // nothing is split and the placeholder is named below.
        if (in.kind == FiscalReceiptKind::RefundReversal && in.salePosition >= 0
            && in.salePosition < in.order.prints.size()) {
            const FiscalOrderPrint& print = in.order.prints[in.salePosition];
            named = print.record;
            // A single refund names this receipt but keeps all the order's lines and the whole
            // amounts.
            if (!in.singleRefund) {
                lineFilter = &print.lines;
                ratio = std::max(1, in.order.saleReceiptCount());
                // With prints sale, reversal, sale and position 2, the index is 1 and the ratio 2.
                // The index must count sale receipts alone, or the shares could fail to add up.
                const int index = in.order.saleReceiptsBefore(in.salePosition);
                // Equal amounts cut at the same index stay equal, so a full payment is still
                // recognised as full after the split.
                current = fiscalShare(current, index, ratio);
                total = fiscalShare(total, index, ratio);
                paidBefore = fiscalShare(paidBefore, index, ratio);
                balance = fiscalShare(balance, index, ratio);
            }
        } else if (in.kind == FiscalReceiptKind::OperatorErrorReversal) {
            named = in.operatorErrorOriginal;
        }
        const FiscalPrintRecord reversed = named.value_or(fiscalPlaceholderReceipt(in.today));
        receipt.originalReceiptNumber = reversed.receiptNumber;
        body.text("receiptNumber", reversed.receiptNumber)
            .text("receiptDateTime", reversed.receiptDateTime)
            .text("fiscalMemorySerialNumber", reversed.fiscalMemorySerialNumber)
            .text("reason",
                in.kind == FiscalReceiptKind::RefundReversal ? QStringLiteral("refund")
                                                             : QStringLiteral("operator-error"));
    }

    const bool invoicePrinted = in.invoice.has_value();
    if (invoicePrinted) {
        w.invoiceBody(*in.invoice);
        w.invoiceFooter(*in.invoice);
    }

    // Compared as formatted texts, so a binary tail cannot turn a full payment into a partial one.
    // With total 100, 40 paid before, balance 60 and payment 60, both flags are true: goods at
    // 100, then a discount of 40. A payment of 30 is partial: the goods become comments and one
    // sale item of 30 carries the money.
    const bool fullPayment = w.form(current, Form::FourDigits) == w.form(balance, Form::FourDigits);
    const bool previousPayments = w.form(total, Form::FourDigits) != w.form(balance, Form::FourDigits);

    w.comment(QStringLiteral("АРТИКУЛИ"));
    w.separator(QLatin1Char('-'));

    const FiscalTransaction& t = in.transaction;
    // The sale items of a split refund, with the line price each stands for. A printer takes a receipt only when
    // its items, less what was paid before, come to its payment, so a split receipt's items come to its payment
    // and its share of what was paid before: shares cut to the cent apart would miss by a cent.
    QList<std::pair<qsizetype, double>> splitItems;
    // A payment share of 30 with 20 paid before gives 50 to spread over the goods; the discount of
    // 20 then brings the receipt back to 30.
    const double splitItemsTotal = previousPayments ? decimalSum(current, paidBefore) : current;
    // Goods are listed when there is no invoice or when its text is printed above; otherwise one
    // line naming the invoice takes their place.
    if (!t.hasInvoice() || invoicePrinted) {
        for (const FiscalOrderLine& line : in.order.lines) {
            if (lineFilter && !lineFilter->contains(line.id))
                continue;
            const double quantity = numberOf(line.quantity);
            const double linePrice = numberOf(line.total) + numberOf(line.vat);
            // A zero quantity prints a unit price of 0 and avoids the division. Quantity 2, total
            // 10 and VAT 2 print as "2.00 x 6 = 12".
            const double unitPrice = quantity == 0 ? 0 : linePrice / quantity;
            w.comment(w.form(line.quantity, Form::TwoDigits) + QStringLiteral(" x ")
                + w.form(unitPrice, Form::FourDigits) + QStringLiteral(" = ") + w.form(linePrice, Form::FourDigits));
            // Must run before the sale is added: the list's present size is the position the sale
            // item is about to take.
            if (fullPayment && lineFilter)
                splitItems.append({w.items.size(), linePrice});
            // In a split the price written here is provisional and is replaced after the spread
            // below; elsewhere the ratio is 1.
            if (fullPayment)
                w.sale(line.name, w.form(linePrice / ratio, Form::TwoDigits));
            else
                w.comment(line.name);
            w.comment(QStringLiteral("***"), Type::Comment, FiscalAlign::Center);
        }
    } else {
        const QString invoiceText = t.invoiceTypeName.toUpper() + QLatin1Char(' ') + t.invoiceNumber
            + QStringLiteral(" / ") + fiscalPrinterFormatDate(t.invoiceDate.left(10));
        if (fullPayment) {
            w.sale(invoiceText, w.form(lineFilter ? splitItemsTotal : total, Form::TwoDigits));
        } else {
            w.comment(fiscalPrinterFormatItemLine(invoiceText, in.widths));
            w.comment(QStringLiteral("СУМА ") + w.form(in.amount, Form::TwoDigits));
        }
    }

    if (!fullPayment) {
        // This item carries all the money of a partial payment, so the lines above must stay
        // comments or the items would exceed the payment.
        w.sale(QStringLiteral("ЧАСТИЧНО ПЛАЩАНЕ"), w.form(current, Form::TwoDigits));
    } else if (previousPayments) {
        w.separator(QLatin1Char(' '));
        w.comment(QStringLiteral("ПРИХВАЩАНЕ ПРЕДХОДНИ ПЛАЩАНИЯ"));
        w.separator(QLatin1Char('-'));
        w.items.append({Type::Discount, {}, w.form(paidBefore, Form::TwoDigits)});
    }
    if (!splitItems.isEmpty()) {
        // The share is spread over the receipt's own lines by their prices, in cents, the last line taking the rest.
        QList<double> weights;
        for (const auto& item : splitItems)
            weights.append(item.second);
        const QList<double> prices = fiscalSpread(w.form(splitItemsTotal, Form::TwoDigits).toDouble(), weights);
        for (qsizetype k = 0; k < splitItems.size(); ++k)
            w.items[splitItems[k].first].amount = w.form(prices[k], Form::TwoDigits);
    }

    // Made once and used for both the payment entry and the returned field, so the two cannot
    // differ.
    receipt.paymentAmount = w.form(current, Form::TwoDigits);
    QList<FiscalJsonObject> entries;
    for (const FiscalItem& item : w.items)
        entries.append(itemJson(item));
    body.array("items", entries);
    // Paid in cash: the only payment kind the agents take.
    body.array("payments",
        {FiscalJsonObject().number("amount", receipt.paymentAmount).text("paymentType", QStringLiteral("cash"))});
    receipt.items = w.items;
    receipt.json = body.toJson();
    return receipt;
}
