#include "documents/fiscal/fiscal_receipt.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

void PrintTo(const FiscalItem& item, std::ostream* out)
{
    *out << int(item.type) << " \"" << item.text.toStdString() << "\" " << item.amount.toStdString();
}

namespace {

using Type = FiscalItem::Type;
const QString dashes(38, '-');
const QString blanks(38, ' ');
const QString stars = QString(17, ' ') + QStringLiteral("***");

FiscalItem comment(const QString& text)
{
    return {Type::Comment, text, {}};
}
FiscalItem sale(const QString& text, const char* price)
{
    return {Type::Sale, text, QString::fromLatin1(price)};
}

FiscalOrderLine line(const char* id, const QString& name, const char* quantity, const char* total, const char* vat)
{
    return {QString::fromLatin1(id), name, QString::fromLatin1(quantity), QString::fromLatin1(total),
        QString::fromLatin1(vat)};
}

FiscalOrderPrint salePrint(const char* number, const QStringList& lines)
{
    FiscalPrintRecord record{QString::fromLatin1(number), QStringLiteral("2026-03-01T09:00:00"), QStringLiteral("40"),
        QStringLiteral("FM01"), QStringLiteral("USN-1"), {}};
    return {record, lines};
}

// A payment on a document without an invoice, with the order's two lines: 2 x 30 = 60 and 1 x 60 = 60.
FiscalReceiptInput payment(double pay, double amount, double paidBefore, double balance)
{
    FiscalReceiptInput in;
    in.printerId = QStringLiteral("AB12CD");
    in.pay = pay;
    in.amount = amount;
    in.paidBefore = paidBefore;
    in.balance = balance;
    in.order.uniqueSaleNumber = QStringLiteral("AB12CD-0042-0000007");
    in.order.lines = {line("1", QStringLiteral("Сок \"Ябълка\""), "2", "50", "10"),
        line("2", QStringLiteral("Вода"), "1", "50", "10")};
    in.today = QDate(2026, 3, 5);
    return in;
}

QJsonObject parsed(const FiscalReceipt& receipt)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(receipt.json, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << receipt.json.constData();
    return document.object();
}

TEST(FiscalReceipt, PartialPaymentPrintsTheLinesAsCommentsAndOneItemForThePayment)
{
    const FiscalReceipt receipt = fiscalPrinterCreatePrint(payment(50, 120, 0, 120));
    const QList<FiscalItem> want{comment(QStringLiteral("АРТИКУЛИ")), comment(dashes),
        comment(QStringLiteral("2.00 x 30 = 60")), comment(QStringLiteral("Сок  Ябълка ")), comment(stars),
        comment(QStringLiteral("1.00 x 60 = 60")), comment(QStringLiteral("Вода")), comment(stars),
        sale(QStringLiteral("ЧАСТИЧНО ПЛАЩАНЕ"), "50.00")};
    EXPECT_EQ(receipt.items, want);
    EXPECT_EQ(receipt.paymentAmount, QStringLiteral("50.00"));
    // The body as the service receives it: members in order, money with two decimals, the fixed tax group.
    EXPECT_EQ(QString::fromUtf8(receipt.json),
        QStringLiteral(R"({"uniqueSaleNumber": "AB12CD-0042-0000007", "items": [{"type": "comment", "text": )"
                       R"("АРТИКУЛИ"}, {"type": "comment", "text": "%1"}, {"type": "comment", "text": "2.00 x 30 = )"
                       R"(60"}, {"type": "comment", "text": "Сок  Ябълка "}, {"type": "comment", "text": "%2"}, )"
                       R"({"type": "comment", "text": "1.00 x 60 = 60"}, {"type": "comment", "text": "Вода"}, )"
                       R"({"type": "comment", "text": "%2"}, {"text": "ЧАСТИЧНО ПЛАЩАНЕ", "quantity": 1, )"
                       R"("unitPrice": 50.00, "taxGroup": 2}], "payments": [{"amount": 50.00, "paymentType": )"
                       R"("cash"}]})")
            .arg(dashes, stars));
}

TEST(FiscalReceipt, FullPaymentAfterEarlierPaymentsTakesThemOffAsADiscount)
{
    const FiscalReceipt receipt = fiscalPrinterCreatePrint(payment(70, 120, 50, 70));
    const QList<FiscalItem> want{comment(QStringLiteral("АРТИКУЛИ")), comment(dashes),
        comment(QStringLiteral("2.00 x 30 = 60")), sale(QStringLiteral("Сок  Ябълка "), "60.00"), comment(stars),
        comment(QStringLiteral("1.00 x 60 = 60")), sale(QStringLiteral("Вода"), "60.00"), comment(stars),
        comment(blanks), comment(QStringLiteral("ПРИХВАЩАНЕ ПРЕДХОДНИ ПЛАЩАНИЯ")), comment(dashes),
        {Type::Discount, {}, QStringLiteral("50.00")}};
    EXPECT_EQ(receipt.items, want);
    EXPECT_EQ(receipt.paymentAmount, QStringLiteral("70.00"));
}

TEST(FiscalReceipt, AnInvoiceNotPrintedStandsForTheWholeDocument)
{
    FiscalReceiptInput in = payment(120, 120, 0, 120);
    in.transaction.invoiceTypeName = QStringLiteral("Фактура");
    in.transaction.invoiceTypeId = QStringLiteral("7");
    in.transaction.invoiceNumber = QStringLiteral("0000000123");
    in.transaction.invoiceDate = QStringLiteral("2026-03-05T00:00:00");
    const QString invoiceText = QStringLiteral("ФАКТУРА 0000000123 / 05-0");
    EXPECT_EQ(fiscalPrinterCreatePrint(in).items,
        (QList<FiscalItem>{comment(QStringLiteral("АРТИКУЛИ")), comment(dashes), sale(invoiceText, "120.00")}));

    in.pay = 20;
    EXPECT_EQ(fiscalPrinterCreatePrint(in).items,
        (QList<FiscalItem>{comment(QStringLiteral("АРТИКУЛИ")), comment(dashes), comment(invoiceText),
            comment(QStringLiteral("СУМА 120.00")), sale(QStringLiteral("ЧАСТИЧНО ПЛАЩАНЕ"), "20.00")}));

    // A number that is no number is no invoice: the order's lines are printed.
    in.transaction.invoiceNumber = QStringLiteral("Ф-123");
    EXPECT_EQ(fiscalPrinterCreatePrint(in).items.at(2), comment(QStringLiteral("2.00 x 30 = 60")));
}

TEST(FiscalReceipt, RefundWithoutSaleReceiptNamesThePlaceholderAndCarriesNoSigns)
{
    FiscalReceiptInput in = payment(-120, -120, 0, -120);
    in.kind = FiscalReceiptKind::RefundReversal;
    in.order.uniqueSaleNumber.clear();
    const FiscalReceipt receipt = fiscalPrinterCreatePrint(in);
    const QJsonObject body = parsed(receipt);
    EXPECT_EQ(body.keys().size(), 7);
    EXPECT_EQ(body.value("uniqueSaleNumber").toString(), QStringLiteral("AB12CD-0000-0000001"));
    EXPECT_EQ(body.value("receiptNumber").toString(), QStringLiteral("0000001"));
    EXPECT_EQ(body.value("receiptDateTime").toString(), QStringLiteral("2026-03-05T00:00:00"));
    EXPECT_EQ(body.value("fiscalMemorySerialNumber").toString(), QStringLiteral("00000001"));
    EXPECT_EQ(body.value("reason").toString(), QStringLiteral("refund"));
    EXPECT_EQ(receipt.originalReceiptNumber, QStringLiteral("0000001"));
    EXPECT_EQ(receipt.paymentAmount, QStringLiteral("120.00"));
    EXPECT_EQ(receipt.items.at(3), sale(QStringLiteral("Сок  Ябълка "), "60.00"));
    EXPECT_TRUE(receipt.json.startsWith(R"({"uniqueSaleNumber": "AB12CD-0000-0000001", "receiptNumber": "0000001")"));
}

TEST(FiscalReceipt, RefundSplitOverSaleReceiptsGivesEachItsLinesAndShareInCents)
{
    FiscalReceiptInput in = payment(-100, -100, 0, -100);
    in.kind = FiscalReceiptKind::RefundReversal;
    in.order.lines.append(line("3", QStringLiteral("Чай"), "4", "10", "2"));
    FiscalOrderPrint reversal = salePrint("0000009", {QStringLiteral("2")});
    reversal.record.originalReceiptNumber = QStringLiteral("0000005");
    in.order.prints = {salePrint("0000005", {QStringLiteral("1")}), reversal,
        salePrint("0000006", {QStringLiteral("2")}), salePrint("0000007", {QStringLiteral("3")})};

    struct Share {
        int position;
        const char* receiptNumber;
        const char* payment;
        FiscalItem item;
    };
    // Each receipt's one item is priced at its share, so its items come to its payment.
    const Share shares[] = {{0, "0000005", "33.33", sale(QStringLiteral("Сок  Ябълка "), "33.33")},
        {2, "0000006", "33.33", sale(QStringLiteral("Вода"), "33.33")},
        {3, "0000007", "33.34", sale(QStringLiteral("Чай"), "33.34")}};
    for (const Share& share : shares) {
        in.salePosition = share.position;
        const FiscalReceipt receipt = fiscalPrinterCreatePrint(in);
        EXPECT_EQ(receipt.originalReceiptNumber, QString::fromLatin1(share.receiptNumber));
        EXPECT_EQ(receipt.paymentAmount, QString::fromLatin1(share.payment));
        // Only the receipt's own line, a full payment of its share.
        ASSERT_EQ(receipt.items.size(), 5) << share.position;
        EXPECT_EQ(receipt.items.at(3), share.item);
    }
    // A receipt of two lines spreads its share over them by their prices (60 and 12), to the cent.
    in.order.prints[3].lines = {QStringLiteral("1"), QStringLiteral("3")};
    in.salePosition = 3;
    const FiscalReceipt twoLines = fiscalPrinterCreatePrint(in);
    EXPECT_EQ(twoLines.paymentAmount, QStringLiteral("33.34"));
    ASSERT_EQ(twoLines.items.size(), 8);
    EXPECT_EQ(twoLines.items.at(3).amount, QStringLiteral("27.78"));
    EXPECT_EQ(twoLines.items.at(6).amount, QStringLiteral("5.56"));
    in.order.prints[3].lines = {QStringLiteral("3")};

    EXPECT_EQ(in.order.nextSaleReceipt(-1), 0);
    EXPECT_EQ(in.order.nextSaleReceipt(0), 2);
    EXPECT_EQ(in.order.nextSaleReceipt(3), -1);

    // One reversal for the whole refund: the first sale receipt, every line, the undivided amount.
    in.singleRefund = true;
    in.salePosition = 0;
    const FiscalReceipt single = fiscalPrinterCreatePrint(in);
    EXPECT_EQ(single.paymentAmount, QStringLiteral("100.00"));
    EXPECT_EQ(single.items.size(), 11);
}

// With part of the credit paid before, each receipt of a split refund still comes to its payment, cent for cent:
// whether it lists the order's lines or names the paid invoice.
TEST(FiscalReceipt, EachSplitReceiptComesToItsPaymentAfterEarlierPayments)
{
    FiscalReceiptInput in = payment(-99.5, -100, -0.5, -99.5);
    in.kind = FiscalReceiptKind::RefundReversal;
    in.order.lines.append(line("3", QStringLiteral("Чай"), "4", "10", "2"));
    in.order.prints = {salePrint("0000005", {QStringLiteral("1")}), salePrint("0000006", {QStringLiteral("2")}),
        salePrint("0000007", {QStringLiteral("3")})};
    const auto cents = [](const QString& amount) { return std::llround(amount.toDouble() * 100); };
    for (const bool invoiced : {false, true}) {
        if (invoiced) {
            in.transaction.invoiceTypeId = QStringLiteral("IT1");
            in.transaction.invoiceTypeName = QStringLiteral("Фактура");
            in.transaction.invoiceNumber = QStringLiteral("4400000123");
            in.transaction.invoiceDate = QStringLiteral("2026-03-01");
        }
        for (int position = 0; position < 3; ++position) {
            in.salePosition = position;
            const FiscalReceipt receipt = fiscalPrinterCreatePrint(in);
            qint64 items = 0;
            for (const FiscalItem& item : receipt.items)
                items += item.type == FiscalItem::Type::Sale  ? cents(item.amount)
                    : item.type == FiscalItem::Type::Discount ? -cents(item.amount)
                                                              : 0;
            EXPECT_EQ(items, cents(receipt.paymentAmount)) << (invoiced ? "invoice, " : "lines, ") << position;
        }
    }
}

TEST(FiscalReceipt, SharesAddUpToTheAmount)
{
    struct Case {
        double amount;
        int count;
        std::vector<double> shares;
    };
    const Case cases[] = {{100, 3, {33.33, 33.33, 33.34}}, {200, 3, {66.66, 66.66, 66.68}}, {0.01, 3, {0, 0, 0.01}},
        {12.345, 1, {12.345}}, {50, 2, {25, 25}}};
    for (const Case& c : cases)
        for (int k = 0; k < c.count; ++k)
            EXPECT_DOUBLE_EQ(fiscalShare(c.amount, k, c.count), c.shares[k]) << c.amount << " / " << c.count;

    struct Spread {
        double amount;
        QList<double> weights;
        QList<double> parts;
    };
    const Spread spreads[] = {{33.34, {60, 12}, {27.78, 5.56}}, {10, {1, 1, 1}, {3.33, 3.33, 3.34}},
        {0.01, {5, 5}, {0, 0.01}}, {7, {0, 0}, {0, 7}}, {12.5, {-3}, {12.5}}};
    for (const Spread& c : spreads)
        EXPECT_EQ(fiscalSpread(c.amount, c.weights), c.parts) << c.amount;
}

TEST(FiscalReceipt, OperatorErrorNamesTheTransactionsFirstPrint)
{
    FiscalReceiptInput in = payment(60, 60, 0, 60);
    in.kind = FiscalReceiptKind::OperatorErrorReversal;
    in.operatorErrorOriginal = salePrint("0000011", {}).record;
    const QJsonObject body = parsed(fiscalPrinterCreatePrint(in));
    EXPECT_EQ(body.value("receiptNumber").toString(), QStringLiteral("0000011"));
    EXPECT_EQ(body.value("fiscalMemorySerialNumber").toString(), QStringLiteral("FM01"));
    EXPECT_EQ(body.value("reason").toString(), QStringLiteral("operator-error"));

    in.operatorErrorOriginal.reset();
    EXPECT_EQ(fiscalPrinterCreatePrint(in).originalReceiptNumber, QStringLiteral("0000001"));
}

TEST(FiscalReceipt, LineOfQuantityZeroHasUnitPriceZero)
{
    FiscalReceiptInput in = payment(12, 12, 0, 12);
    in.order.lines = {line("1", QStringLiteral("Отстъпка"), "0", "10", "2")};
    EXPECT_EQ(fiscalPrinterCreatePrint(in).items.at(2), comment(QStringLiteral("0.00 x 0 = 12")));
}

FiscalInvoice invoice()
{
    FiscalInvoice invoice;
    invoice.type = QStringLiteral("Фактура");
    invoice.original = QStringLiteral("true");
    invoice.number = QStringLiteral("0000000123");
    invoice.date = QStringLiteral("2026-03-05");
    invoice.customerName = QStringLiteral("Търговска къща \"Изток\" ЕООД, клон Пловдив");
    invoice.taxBase = QStringLiteral("100");
    invoice.vatPercent = QStringLiteral("0.09");
    invoice.vatAmount = QStringLiteral("9");
    invoice.total = QStringLiteral("109");
    invoice.totalToWords = QStringLiteral("Минус сто и девет");
    invoice.currencyName = QStringLiteral("лв.");
    invoice.itemAmounts = {QStringLiteral("60"), QStringLiteral("40")};
    return invoice;
}

QStringList commentTexts(const QList<FiscalItem>& items, Type type)
{
    QStringList texts;
    for (const FiscalItem& item : items)
        if (item.type == type)
            texts << item.text;
    return texts;
}

TEST(FiscalReceipt, PrintedInvoiceAddsItsBlockAndComparesTheLinesWithItsTaxBase)
{
    FiscalReceiptInput in = payment(109, 109, 0, 109);
    in.invoice = invoice();
    const FiscalReceipt receipt = fiscalPrinterCreatePrint(in);
    const QStringList body = commentTexts(receipt.items, Type::Comment);
    EXPECT_EQ(body.mid(0, 6),
        QStringList({QStringLiteral("ФАКТУРА"), QStringLiteral("ОРИГИНАЛ"), dashes, QStringLiteral("Номер: 0000000123"),
            QStringLiteral("Дата: 05-03-2026"), QStringLiteral("Дата на дан. събитие: 05-03-2026")}));
    EXPECT_TRUE(body.contains(QStringLiteral("Търговска къща  Изток  ЕООД, клон Плов")));
    EXPECT_TRUE(body.contains(QStringLiteral("див")));
    const QStringList footer = commentTexts(receipt.items, Type::FooterComment);
    // 9 % VAT on lines of 100.00: no extra amount.
    EXPECT_EQ(footer.mid(0, 5),
        QStringList({blanks, QStringLiteral("Данъчна основа: 100.00"), QStringLiteral("ДДС 9%: 9.00"),
            QStringLiteral("Сума за плащане: 109.00 лв."), QStringLiteral("Словом: Минус сто и девет лв.")}));
    EXPECT_EQ(footer.last(), QStringLiteral("Основание за неначисляване на ДДС: "));

    in.invoice->taxBase = QStringLiteral("90");
    in.kind = FiscalReceiptKind::RefundReversal;
    const QStringList discounted = commentTexts(fiscalPrinterCreatePrint(in).items, Type::FooterComment);
    EXPECT_EQ(discounted.mid(1, 3),
        QStringList(
            {QStringLiteral("Сума на редовете: 100.00"), QStringLiteral("Допълнителни суми -10%: 10.00"), blanks}));
    EXPECT_TRUE(discounted.contains(QStringLiteral("Словом: Сто и девет лв.")));
}

} // namespace
