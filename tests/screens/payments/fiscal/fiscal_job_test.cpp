/*
 * Drives the fiscal job from the debt, transaction and printer screens against a simulated server
 * and printer. A test sets canned answers on a FiscalChain, starts a job through one of the
 * fiscalJob functions and lets settle() run it out where requests are expected. It then compares
 * the operations sent, in order, with the dialogs, the printed receipts and the state left in the
 * Core. The order matters most: printer checks and the order look-up come before the payment is
 * booked, and the receipt is printed before it is recorded. The later tests break that order and
 * check what is booked, printed or kept for resending.
 */
#include "core/tables/screens.h"
#include "core/texts/messages.h"
#include "documents/fiscal/fiscal_print_record.h"
#include "screens/payments/debt_record.h"
#include "screens/payments/fiscal/fiscal_chain.h"
#include "screens/payments/fiscal/fiscal_progress.h"
#include "screens/payments/transaction_view.h"
#include "server/requests/payment_requests.h"
#include "server/requests/request_sources.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Kind = FiscalJobKind;
using standin::FiscalFault;
// Expected when the payment exists but the receipt surely does not: the printer answered that it
// refused, or the paid document's credit flag was unreadable, so no receipt was sent. Contrast
// outcomeUnknown, where a receipt request went out and its answer settles nothing.
const QString receiptNotPrinted = QStringLiteral("The payment is recorded, but its fiscal receipt was not printed.");
// Expected after a receipt request whose answer cannot be relied on: an unreadable Ok, an amount a
// cent off, no fiscal memory, a body that is not JSON, or a timeout. Paper may have come out, so
// the agent is sent to the printer before trying again.
const QString outcomeUnknown = QStringLiteral("The payment is recorded, but whether its fiscal receipt was printed is "
                                              "not known. Check the printer before printing it again.");
// Expected when the printer's answer was verified and the PaymentFiscalPrinted request then
// failed. The promise that a later print sends just the record is what the unrecordedNotices tests
// further down hold the job to.
const QString printedNotRecorded
    = QStringLiteral("The fiscal receipt is printed, but it is not recorded with the payment. The print of the "
                     "transaction sends the record again; it does not print the receipt a second time.");

// Pays a debt in full from the debt screen and runs the job to its end. Amount, balance and pay
// are the same number, so a negative pay makes a refund of that size. The credit argument is
// separate from the sign, which lets a test give a negative debt that is not flagged as credit.
// The canned answers must be set before the call, because settle() consumes them.
void payDebt(
    FiscalChain& chain, double pay, bool credit, const QString& invoiceType = {}, const QString& invoiceNumber = {})
{
    UnpaidInvoice debt;
    debt.relatedInvoiceType = invoiceType;
    debt.relatedInvoice = invoiceNumber;
    debt.credit = credit;
    debt.amount = pay;
    debt.paid = 0;
    debt.balance = pay;
    chain.core->records.unpaidInvoice = debt;
    chain.core->documents.payment.pay = pay;
    // The screen is set before the job starts, as the agent would be on the debt screen when
    // paying. viewTransaction does the same for the transaction screen.
    chain.core->navigation.currentScreen = Screen::UnpaidInvoice;
    fiscalJobPayDebt(*chain.core);
    chain.settle();
}

// Puts a transaction on the transaction screen from the same XML a server answer would carry. The
// t element is deep-copied into a document owned by the Core, since the parsed answer dies when
// this function returns. The node hangs directly under the new document, without the data element
// around it.
void viewTransaction(FiscalChain& chain, const QString& xml)
{
    auto document = std::make_unique<pugi::xml_document>();
    pugi::xml_document answer;
    answer.load_string(xml.toUtf8().constData());
    document->append_copy(answer.child("data").child("t"));
    chain.core->records.transaction = std::move(document);
    chain.core->navigation.currentScreen = Screen::Transaction;
}

QJsonObject printed(FiscalChain& chain, std::size_t k)
{
    return chain.printer().printed.at(k);
}

// Turns the receipt's payments into compact JSON so that tests can compare one exact string. Qt
// writes object keys in sorted order, so "amount" comes before "paymentType" whatever order the
// sender used. A body without payments gives "[]".
QString paymentOf(const QJsonObject& body)
{
    return QString::fromUtf8(QJsonDocument(body.value("payments").toArray()).toJson(QJsonDocument::Compact));
}

TEST(FiscalJob, SaleReceiptForADebtIsPrintedVerifiedAndRecorded)
{
    // 12.345 goes out as 12.35 and the printer's 12.35 is the amount sent.
    for (const double pay : {100.0, 12.345}) {
        // A fresh chain per amount keeps the sent requests, dialogs and receipt numbers of one run
        // out of the next. That is why both runs can expect receipt 0000001.
        FiscalChain chain;
        chain.answer(Operation::GetOrderByDocumentTypeAndNumber, orderAnswer());
        chain.answer(Operation::CreatePayment, transactionAnswer("100", "false"));
        chain.answer(Operation::PaymentFiscalPrinted, transactionAnswer("100", "false"));
        payDebt(chain, pay, false);

        EXPECT_EQ(chain.sentOperations(),
            (std::vector<Operation>{Operation::FiscalPrinters, Operation::FiscalPrinterStatus,
                Operation::GetOrderByDocumentTypeAndNumber, Operation::CreatePayment, Operation::FiscalReceipt,
                Operation::PaymentFiscalPrinted}));
        std::vector<bool> cancellable;
        for (const auto& sent : chain.sent)
            cancellable.push_back(sent.cancellable);
        // The first three requests, up to the order look-up, may be cancelled because nothing has
        // been booked yet. From CreatePayment on, cancelling would leave a payment or a printed
        // receipt whose fate the program does not know, so the last three must not be cancellable.
        EXPECT_EQ(cancellable, (std::vector<bool>{true, true, true, false, false, false}));
        // The streamed text is evaluated only when the expectation fails, so front() is not called
        // on an empty list. The same form is used in the tests below.
        EXPECT_TRUE(chain.dialogs.empty()) << chain.dialogs.front().text.toStdString();
        // A clean run goes back by itself, once and without a dialog. A failed run leaves this to
        // the closing of its dialog.
        EXPECT_EQ(chain.backs, 1);
        ASSERT_EQ(chain.printer().printed.size(), 1u);
        // The record the job keeps is read back through the same JSON that is sent to the server,
        // so this checks both the values taken from the printer's answer and their serialisation.
        const auto record = FiscalPrintRecord::fromJson(chain.core->fiscal.fiscalPrintJson.value_or(QString()));
        ASSERT_TRUE(record);
        EXPECT_EQ(record->receiptNumber, QStringLiteral("0000001"));
        EXPECT_EQ(record->fiscalMemorySerialNumber, QStringLiteral("02000001"));
        EXPECT_EQ(record->uniqueSaleNumber, QStringLiteral("USN-7"));
        EXPECT_TRUE(record->isSaleReceipt());
        // A verified print is what permits a later duplicate; the Duplicate job clears this flag
        // again once it has been used.
        EXPECT_TRUE(chain.core->fiscal.fiscalPrinterDuplicatePrinted);
        // The receipt came from the debt screen, not from a viewed transaction. The flag is true
        // after the job started by fiscalJobPrintTransaction.
        EXPECT_FALSE(chain.core->fiscal.fiscalPrintFromTransaction);
    }
}

TEST(FiscalJob, InvoicePrintedOnTheReceiptOnlyWhenTheLookUpFindsIt)
{
    // The payment's answer is given a related invoice inside its line: type id 7, number 123, date
    // 2026-03-05. payDebt passes the type and number but no date, so the date expected on the
    // receipt below matches the one given here.
    QString paid = transactionAnswer("100", "false");
    paid.replace(
        QStringLiteral("</d></l>"), QStringLiteral("</d><i i=\"7\" n=\"123\" d=\"2026-03-05\">Фактура</i></l>"));
    struct Case {
        const char* name;
        QString invoiceAnswer;
        QString firstItemText;
    };
    const Case cases[] = {
        {"found",
            QStringLiteral("<data><invoices><invoice><type>Фактура</type><original>true</original>"
                           "<number>123</number><tax_base>83.33</tax_base><total>100</total>"
                           "<items><item><amount>83.33</amount></item></items></invoice></invoices></data>"),
            QStringLiteral("ФАКТУРА")},
        // Nothing found: printed as for an invoice that is not printed, one item for the whole document.
        {"not found", QStringLiteral("<data><invoices/></data>"), QStringLiteral("АРТИКУЛИ")},
    };
    for (const Case& c : cases) {
        FiscalChain chain;
        // printDocument together with the related invoice passed to payDebt makes the job look the
        // invoice up. The first test sets neither and sends no GetInvoiceByDocumentNumber.
        chain.core->documents.payment.printDocument = true;
        chain.answer(Operation::GetOrderByDocumentTypeAndNumber, orderAnswer());
        chain.answer(Operation::GetInvoiceByDocumentNumber, c.invoiceAnswer);
        chain.answer(Operation::CreatePayment, paid);
        chain.answer(Operation::PaymentFiscalPrinted, paid);
        // A print icon looked up another invoice before; the receipt's look-up asks for the paid debt's own.
        chain.core->records.unpaidInvoiceGetInvoice = InvoiceLookup{QStringLiteral("9"), QStringLiteral("555")};
        payDebt(chain, 100, false, QStringLiteral("7"), QStringLiteral("123"));
        // The look-up falls before CreatePayment, while the job can still stop without anything
        // booked. An empty invoice list does not stop it: both cases send the same seven
        // operations.
        EXPECT_EQ(chain.sentOperations(),
            (std::vector<Operation>{Operation::FiscalPrinters, Operation::FiscalPrinterStatus,
                Operation::GetOrderByDocumentTypeAndNumber, Operation::GetInvoiceByDocumentNumber,
                Operation::CreatePayment, Operation::FiscalReceipt, Operation::PaymentFiscalPrinted}))
            << c.name;
        // The earlier look-up for type 9, number 555 must have been replaced, otherwise the
        // receipt would describe an invoice that is not being paid. The ASSERT comes first because
        // the next lines read through the optional.
        ASSERT_TRUE(chain.core->records.unpaidInvoiceGetInvoice) << c.name;
        EXPECT_EQ(chain.core->records.unpaidInvoiceGetInvoice->documentType, QStringLiteral("7")) << c.name;
        EXPECT_EQ(chain.core->records.unpaidInvoiceGetInvoice->documentNumber, QStringLiteral("123")) << c.name;
        ASSERT_EQ(chain.printer().printed.size(), 1u) << c.name;
        const QJsonArray items = printed(chain, 0).value("items").toArray();
        EXPECT_EQ(items.first().toObject().value("text").toString(), c.firstItemText) << c.name;
        if (QLatin1String(c.name) == QLatin1String("not found")) {
            // With no invoice found the receipt still refers to it in its last item: the type in
            // capitals, the number, and the date turned from 2026-03-05 into 05-03-2026.
            EXPECT_EQ(items.last().toObject().value("text").toString(), QStringLiteral("ФАКТУРА 123 / 05-03-2026"));
        }
    }
}

// A refund has to name the sale receipt it reverses, so an order with three receipts gives three
// reversals. The amount is divided in whole cents: 10000 over 3 is 3333 with 1 left over, and the
// last part takes it, giving 33.33, 33.33 and 33.34, which add up to exactly 100.
TEST(FiscalJob, RefundIsSplitOverTheOrdersSaleReceiptsInCents)
{
    FiscalChain chain;
    chain.answer(Operation::GetOrderByDocumentTypeAndNumber,
        orderAnswer({QStringLiteral("0000005"), QStringLiteral("0000006"), QStringLiteral("0000007")}));
    chain.answer(Operation::CreatePayment, transactionAnswer("-100", "true"));
    chain.answer(Operation::PaymentFiscalPrinted, transactionAnswer("-100", "true"));
    // The credit flag is true, so the job knows from the start that cash will leave the drawer and
    // asks for FiscalCurrentCash before the status.
    payDebt(chain, -100, true);

    // A part is printed and recorded before the next part is printed. If a record fails, at most
    // one printed part is therefore without a record, which the split refund test below depends
    // on.
    EXPECT_EQ(chain.sentOperations(),
        (std::vector<Operation>{Operation::FiscalPrinters, Operation::FiscalCurrentCash, Operation::FiscalPrinterStatus,
            Operation::GetOrderByDocumentTypeAndNumber, Operation::CreatePayment,
            Operation::FiscalReversalReceiptRefund, Operation::PaymentFiscalPrinted,
            Operation::FiscalReversalReceiptRefund, Operation::PaymentFiscalPrinted,
            Operation::FiscalReversalReceiptRefund, Operation::PaymentFiscalPrinted}));
    EXPECT_TRUE(chain.dialogs.empty()) << chain.dialogs.front().text.toStdString();
    for (const QString& report : chain.reports)
        ADD_FAILURE() << report.toStdString();
    ASSERT_EQ(chain.printer().printed.size(), 3u);
    const char* names[] = {"0000005", "0000006", "0000007"};
    const char* shares[] = {R"([{"amount":33.33,"paymentType":"cash"}])", R"([{"amount":33.33,"paymentType":"cash"}])",
        R"([{"amount":33.34,"paymentType":"cash"}])"};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(printed(chain, k).value("receiptNumber").toString(), QString::fromLatin1(names[k]));
        EXPECT_EQ(printed(chain, k).value("reason").toString(), QStringLiteral("refund"));
        EXPECT_EQ(paymentOf(printed(chain, k)), QString::fromLatin1(shares[k]));
    }
    // The drawer starts at 200, the sum named in the CashMustCoverTheRefund dialog, and the three
    // parts take out 33.33 + 33.33 + 33.34 = 100.
    EXPECT_DOUBLE_EQ(chain.printer().cash, 100);
    EXPECT_EQ(chain.backs, 1);

    // With switch 65 one reversal carries the whole refund.
    FiscalChain single;
    // The order still has two sale receipts here, yet with the switch on there is one reversal for
    // the full 100 and one record instead of two parts of 50.
    single.switches[Switch::SingleReversalReceipt] = true;
    single.answer(Operation::GetOrderByDocumentTypeAndNumber,
        orderAnswer({QStringLiteral("0000005"), QStringLiteral("0000006")}));
    single.answer(Operation::CreatePayment, transactionAnswer("-100", "true"));
    single.answer(Operation::PaymentFiscalPrinted, transactionAnswer("-100", "true"));
    payDebt(single, -100, true);
    EXPECT_EQ(single.sentOperations(),
        (std::vector<Operation>{Operation::FiscalPrinters, Operation::FiscalCurrentCash, Operation::FiscalPrinterStatus,
            Operation::GetOrderByDocumentTypeAndNumber, Operation::CreatePayment,
            Operation::FiscalReversalReceiptRefund, Operation::PaymentFiscalPrinted}));
    EXPECT_EQ(paymentOf(printed(single, 0)), QStringLiteral(R"([{"amount":100,"paymentType":"cash"}])"));
}

// The debt is not flagged as credit but the paid document comes back with its credit flag "true",
// and the paid document decides what is printed. The job started as a sale, so the sequence has no
// FiscalCurrentCash. After CreatePayment it turns into two refund reversals, one for each sale
// receipt of the order.
TEST(FiscalJob, PaymentWhoseDocumentTurnsOutACreditIsPrintedAsARefund)
{
    FiscalChain chain;
    chain.answer(Operation::GetOrderByDocumentTypeAndNumber,
        orderAnswer({QStringLiteral("0000005"), QStringLiteral("0000006")}));
    chain.answer(Operation::CreatePayment, transactionAnswer("-60", "true"));
    chain.answer(Operation::PaymentFiscalPrinted, transactionAnswer("-60", "true"));
    payDebt(chain, -60, false);
    EXPECT_EQ(chain.sentOperations(),
        (std::vector<Operation>{Operation::FiscalPrinters, Operation::FiscalPrinterStatus,
            Operation::GetOrderByDocumentTypeAndNumber, Operation::CreatePayment,
            Operation::FiscalReversalReceiptRefund, Operation::PaymentFiscalPrinted,
            Operation::FiscalReversalReceiptRefund, Operation::PaymentFiscalPrinted}));
    // The stored request type must follow the change as well, since the job began with a sale
    // receipt in mind.
    EXPECT_EQ(chain.core->fiscal.fiscalPrinterRequestType, QStringLiteral("fiscal_reversal_receipt_refund"));
    EXPECT_TRUE(chain.dialogs.empty()) << chain.dialogs.front().text.toStdString();
}

// The refund is printed from the viewed transaction, so the payment already exists and no
// CreatePayment is sent. The order answer names no sale receipt, and the reversal still needs one
// to refer to, so a fixed number and a midnight time are used in its place.
TEST(FiscalJob, RefundWithoutSaleReceiptNamesThePlaceholderAndIsRecordedAsAReversal)
{
    FiscalChain chain;
    chain.answer(Operation::GetOrderByDocumentTypeAndNumber, orderAnswer());
    chain.answer(Operation::PaymentFiscalPrinted, transactionAnswer("-30", "true"));
    viewTransaction(chain, transactionAnswer("-30", "true"));
    fiscalJobPrintTransaction(*chain.core, Kind::RefundReversal);
    chain.settle();

    EXPECT_EQ(chain.sentOperations(),
        (std::vector<Operation>{Operation::FiscalPrinters, Operation::FiscalCurrentCash, Operation::FiscalPrinterStatus,
            Operation::GetOrderByDocumentTypeAndNumber, Operation::FiscalReversalReceiptRefund,
            Operation::PaymentFiscalPrinted}));
    EXPECT_TRUE(chain.dialogs.empty()) << chain.dialogs.front().text.toStdString();
    EXPECT_EQ(printed(chain, 0).value("receiptNumber").toString(), QStringLiteral("0000001"));
    EXPECT_EQ(printed(chain, 0).value("receiptDateTime").toString(), QStringLiteral("2026-03-05T00:00:00"));
    const auto record = FiscalPrintRecord::fromJson(chain.core->fiscal.fiscalPrintJson.value_or(QString()));
    ASSERT_TRUE(record);
    // The placeholder is stored as the original receipt number too. This is what marks the record
    // as a reversal, as a sale's record leaves that field empty.
    EXPECT_EQ(record->originalReceiptNumber, QStringLiteral("0000001"));
    // The transaction is for -30 but the record holds the amount without its sign; being a
    // reversal is told by the original receipt number instead.
    EXPECT_EQ(record->receiptAmount, QStringLiteral("30"));
    EXPECT_TRUE(chain.core->fiscal.fiscalPrintFromTransaction);
}

// A receipt printed from a viewed transaction takes its debt, related invoice included, from the first line.
TEST(FiscalJob, ATransactionsReceiptLooksUpItsOwnInvoice)
{
    QString paid = transactionAnswer("100", "false");
    paid.replace(
        QStringLiteral("</d></l>"), QStringLiteral("</d><i i=\"7\" n=\"123\" d=\"2026-03-05\">Фактура</i></l>"));
    FiscalChain chain;
    chain.core->documents.payment.printDocument = true;
    viewTransaction(chain, paid);
    chain.answer(Operation::GetOrderByDocumentTypeAndNumber, orderAnswer());
    chain.answer(Operation::GetInvoiceByDocumentNumber, QStringLiteral("<data><invoices/></data>"));
    chain.answer(Operation::PaymentFiscalPrinted, paid);
    fiscalJobPrintTransaction(*chain.core, Kind::Receipt);
    chain.settle();

    // Compared with paying a debt, CreatePayment is absent because the viewed transaction is
    // already the payment. The invoice look-up still comes before the receipt, as its result
    // shapes the items.
    EXPECT_EQ(chain.sentOperations(),
        (std::vector<Operation>{Operation::FiscalPrinters, Operation::FiscalPrinterStatus,
            Operation::GetOrderByDocumentTypeAndNumber, Operation::GetInvoiceByDocumentNumber, Operation::FiscalReceipt,
            Operation::PaymentFiscalPrinted}));
    // No debt was selected on this path, so the job itself has to build unpaidInvoice from the
    // transaction's line. The look-up's type 7 and number 123 come from that same line.
    ASSERT_TRUE(chain.core->records.unpaidInvoice);
    EXPECT_EQ(chain.core->records.unpaidInvoice->relatedInvoiceDate, QStringLiteral("2026-03-05"));
    ASSERT_TRUE(chain.core->records.unpaidInvoiceGetInvoice);
    EXPECT_EQ(chain.core->records.unpaidInvoiceGetInvoice->documentType, QStringLiteral("7"));
    EXPECT_EQ(chain.core->records.unpaidInvoiceGetInvoice->documentNumber, QStringLiteral("123"));
}

// An operator-error reversal undoes a payment that exists, so it first books an opposite payment
// of -40 with CreateReversePayment and then reverses the original receipt 0000011. Cash is checked
// as for a refund, because the money goes back out of the drawer.
TEST(FiscalJob, OperatorErrorReversalBooksTheReversePaymentAndNeverAsksForTheInvoice)
{
    FiscalChain chain;
    chain.core->documents.payment.printDocument = true;
    // The fields are receipt number, time, amount, fiscal memory number, unique sale number and
    // original receipt number. The last stays empty because this is a sale.
    const FiscalPrintRecord sale{QStringLiteral("0000011"), QStringLiteral("2026-03-04T12:00:00"), QStringLiteral("40"),
        QStringLiteral("02000001"), QStringLiteral("USN-7"), {}};
    // The record is JSON inside an XML element, so its quotes and markup characters are escaped
    // here and restored when the answer is parsed.
    viewTransaction(chain,
        transactionAnswer(
            "40", "false", QStringLiteral("<print>%1</print>").arg(QString::fromUtf8(sale.toJson()).toHtmlEscaped())));
    chain.answer(Operation::GetOrderByDocumentTypeAndNumber, orderAnswer({QStringLiteral("0000011")}));
    chain.answer(Operation::CreateReversePayment, transactionAnswer("-40", "false"));
    chain.answer(Operation::PaymentFiscalPrinted, transactionAnswer("-40", "false"));
    chain.core->fiscal.fiscalPrintReversalReceiptErrorNote = QStringLiteral("wrong client");
    fiscalJobPrintTransaction(*chain.core, Kind::OperatorErrorReversal);
    chain.settle();

    EXPECT_EQ(chain.sentOperations(),
        (std::vector<Operation>{Operation::FiscalPrinters, Operation::FiscalCurrentCash, Operation::FiscalPrinterStatus,
            Operation::GetOrderByDocumentTypeAndNumber, Operation::CreateReversePayment,
            Operation::FiscalReversalReceiptOperatorError, Operation::PaymentFiscalPrinted}));
    EXPECT_TRUE(chain.dialogs.empty()) << chain.dialogs.front().text.toStdString();
    EXPECT_EQ(printed(chain, 0).value("reason").toString(), QStringLiteral("operator-error"));
    EXPECT_EQ(printed(chain, 0).value("receiptNumber").toString(), QStringLiteral("0000011"));
    // The note belongs to one reversal. It is cleared once that is done so that it cannot be
    // carried into the next one.
    EXPECT_TRUE(chain.core->fiscal.fiscalPrintReversalReceiptErrorNote.isEmpty());
    // The reverse payment counts as a created payment, just as one booked by CreatePayment does.
    EXPECT_TRUE(chain.core->documents.payment.createdPayment);
}

// Runs the printer screen's jobs, which involve no payment. The two Z report cases sit on either
// side of a clock tolerance of about 150 s: 151 s off sends FiscalSetPrinterDatetime before the
// report, 149 s off does not, and being behind is treated like being ahead. Restart and current
// cash go out without asking for the status first.
TEST(FiscalJob, PrinterFunctionsReportsClockAndCash)
{
    struct Case {
        const char* name;
        Kind kind;
        // Positive is ahead of the computer's clock and negative is behind, in milliseconds:
        // 151000 is 151 s ahead.
        qint64 printerClockOffsetMs;
        double cash;
        std::vector<Operation> sent;
        QString text;
    };
    const Case cases[] = {
        {"X report", Kind::XReport, 0, 200,
            {Operation::FiscalPrinters, Operation::FiscalPrinterStatus, Operation::FiscalXReport},
            QStringLiteral("Printing successful!")},
        {"Z report, printer clock 151 s ahead", Kind::ZReport, 151000, 200,
            {Operation::FiscalPrinters, Operation::FiscalPrinterStatus, Operation::FiscalSetPrinterDatetime,
                Operation::FiscalZReport},
            QStringLiteral("Printing successful!")},
        {"Z report, printer clock 149 s behind", Kind::ZReport, -149000, 200,
            {Operation::FiscalPrinters, Operation::FiscalPrinterStatus, Operation::FiscalZReport},
            QStringLiteral("Printing successful!")},
        {"restart", Kind::Reset, 0, 200, {Operation::FiscalPrinters, Operation::FiscalReset},
            QStringLiteral("The printer has restarted successfully!")},
        {"current cash", Kind::CurrentCash, 0, 1234.5, {Operation::FiscalPrinters, Operation::FiscalCurrentCash},
            QStringLiteral("Current cash: 1\u00A0234.50BGN")},
    };
    for (const Case& c : cases) {
        FiscalChain chain;
        chain.printer().clockOffsetMs = c.printerClockOffsetMs;
        chain.printer().cash = c.cash;
        // No server answers are prepared, because these jobs talk to the fiscal service alone.
        fiscalJobFromPrinterScreen(*chain.core, c.kind);
        chain.settle();
        EXPECT_EQ(chain.sentOperations(), c.sent) << c.name;
        ASSERT_EQ(chain.dialogs.size(), 1u) << c.name;
        EXPECT_EQ(chain.dialogs.front().text, c.text) << c.name;
        // For the 151 s case this proves that the clock was really set and not merely that the
        // request went out. In the other cases it shows the offset was within the tolerance from
        // the start.
        EXPECT_LT(std::abs(chain.printer().clockOffsetMs), 150000) << c.name;
    }
}

TEST(FiscalJob, DuplicateOnlyAfterAVerifiedPrint)
{
    FiscalChain chain;
    // The refusal comes at once from the Core's own flag, before anything is sent, which is why
    // there is no settle() before the checks.
    fiscalJobFromPrinterScreen(*chain.core, Kind::Duplicate);
    EXPECT_TRUE(chain.sent.empty());
    ASSERT_EQ(chain.dialogs.size(), 1u);
    EXPECT_EQ(
        chain.dialogs.back().text, QStringLiteral("There is no last print for which duplicate printing is allowed!"));

    // Two separate permissions are needed: the Core's flag, which a verified print sets, and the
    // printer's own willingness to repeat its last receipt.
    chain.core->fiscal.fiscalPrinterDuplicatePrinted = true;
    chain.printer().duplicateAllowed = true;
    fiscalJobFromPrinterScreen(*chain.core, Kind::Duplicate);
    chain.settle();
    EXPECT_EQ(chain.sentOperations(),
        (std::vector<Operation>{
            Operation::FiscalPrinters, Operation::FiscalPrinterStatus, Operation::FiscalDuplicate}));
    // back() is used because the refusal from the first attempt is still in the list.
    EXPECT_EQ(chain.dialogs.back().text, QStringLiteral("Printing successful!"));
    // The permission is used up by one duplicate; another needs a new verified print.
    EXPECT_FALSE(chain.core->fiscal.fiscalPrinterDuplicatePrinted);
}

// Checks the boundary with 200.00 in the drawer. A refund of 200.01 stops after the cash answer,
// while 200 exactly is allowed and goes on, so the comparison must accept equality.
TEST(FiscalJob, CashMustCoverTheRefund)
{
    struct Case {
        double refund;
        std::vector<Operation> sent;
    };
    for (const Case& c : {Case{-200.01, {Operation::FiscalPrinters, Operation::FiscalCurrentCash}},
             Case{-200,
                 {Operation::FiscalPrinters, Operation::FiscalCurrentCash, Operation::FiscalPrinterStatus,
                     Operation::GetOrderByDocumentTypeAndNumber}}}) {
        FiscalChain chain;
        // The refund is flagged as credit so that the cash check is made; a payment not flagged as
        // credit skips it.
        payDebt(chain, c.refund, true);
        EXPECT_EQ(chain.sentOperations(), c.sent) << c.refund;
        // Enough cash goes on to the status and the order look-up, which the server refuses here.
        ASSERT_EQ(chain.dialogs.size(), 1u) << c.refund;
        // The two-operation case is the one stopped by the cash check and shows the drawer's
        // content. The other gets past it and ends with the server's refusal of the order look-up.
        EXPECT_EQ(chain.dialogs.front().text,
            c.sent.size() == 2 ? QStringLiteral("Printing error!\n\nInsufficient cash.\n\nCurrent cash: 200.00BGN")
                               : QStringLiteral("server error"));
        // An onClose handler is set when a payment exists and the list must be reloaded. Both
        // stops here come before CreatePayment, so closing the dialog must not go back.
        EXPECT_FALSE(chain.dialogs.front().onClose) << "nothing was booked";
    }
}

// A debt whose credit flag reads as neither true nor false is neither a sale nor a refund: nothing goes out for it.
TEST(FiscalJob, DebtWithUnknownCreditFlagSendsNothing)
{
    for (const char* flag : {"", "1", "TRUE"}) {
        FiscalChain chain;
        Core& core = *chain.core;
        const Operation list = Operation::GetUnpaidInvoicesByClient;
        // The debt is read through the real list parser instead of payDebt, whose bool argument
        // can only say true or false. The cr attribute is matched exactly, so "1" and "TRUE" count
        // as unknown just like an empty value.
        const std::string answer = std::string("<data><invoices><i><pi>P1</pi><rt i=\"RT1\" cr=\"") + flag
            + "\">Фактура</rt><rn>12</rn><rd>2026-05-02</rd><p>50</p><pa>0</pa><b>50</b></i></invoices></data>";
        ASSERT_TRUE(core.dataControls[list].result.load_string(answer.c_str()));
        core.records.unpaidInvoicesSourceControl = list;
        // Takes the same path as a selection on the screen: the loaded answer becomes records, and
        // the first one becomes the selected debt. The list must be loaded before this line.
        core.records.unpaidInvoice = debtSelectionOf(debtRecordsOf(core, list).front());
        core.documents.payment.pay = 50;
        core.navigation.currentScreen = Screen::UnpaidInvoice;
        fiscalJobPayDebt(core);
        chain.settle();
        EXPECT_TRUE(chain.sentOperations().empty()) << flag;
        ASSERT_EQ(chain.dialogs.size(), 1u) << flag;
        EXPECT_EQ(chain.dialogs.front().text, QStringLiteral("Printing error!")) << flag;
        EXPECT_FALSE(chain.dialogs.front().onClose) << "nothing was booked";
        // The refusal must also end the job. One left marked as running would still look busy
        // after its dialog.
        EXPECT_FALSE(fiscalJobRunning(core)) << flag;
    }
}

// The sale chain broken at each of its steps: what the agent is told, and whether the dialog's close goes back to
// reload the list because the payment exists.
TEST(FiscalJob, ChainBrokenAtEachStepTellsWhatWasBookedAndPrinted)
{
    const QString refusedByPrinter = QStringLiteral("Printing error!\n\nMessages:\n- Принтерът не изпълни заявката.");
    const QString noConnection = QStringLiteral("No connection to the fiscal device!");
    const QString serverError = QStringLiteral("server error");
    struct Case {
        const char* name;
        // Spoils one step of a chain that would otherwise succeed. It runs after the good answers
        // are set and before the payment, so an answer it sets for the same operation replaces the
        // good one.
        std::function<void(FiscalChain&)> breakIt;
        // The requests up to and including the broken step. Nothing may follow it, so a failure
        // can neither book nor print anything further.
        std::vector<Operation> sent;
        std::vector<QString> texts; // the loader's dialog, if any, then the job's
        // True from the moment CreatePayment has succeeded, whatever happens to the receipt
        // afterwards. It decides whether closing the last dialog goes back.
        bool booked;
    };
    const std::vector<Case> cases{
        {"printer list, status 500",
            [](FiscalChain& c) { c.server.setFailure(QStringLiteral("fiscal_printers"), standin::FailMode::Http500); },
            {Operation::FiscalPrinters}, {noConnection}, false},
        {"chosen printer gone", [](FiscalChain& c) { c.core->documents.fiscalPrinter.id = QStringLiteral("XX9"); },
            {Operation::FiscalPrinters},
            {QStringLiteral("The fiscal printer of your choice is not available! Do you want to start a search?")},
            false},
        {"status refused",
            [](FiscalChain& c) { c.server.state().fiscal.faults["fiscal_printer_status"] = FiscalFault::NotDone; },
            {Operation::FiscalPrinters, Operation::FiscalPrinterStatus}, {refusedByPrinter}, false},
        {"status without messages",
            [](FiscalChain& c) { c.server.state().fiscal.faults["fiscal_printer_status"] = FiscalFault::NoMessages; },
            {Operation::FiscalPrinters, Operation::FiscalPrinterStatus}, {QStringLiteral("Printing error!")}, false},
        {"status for an unknown printer, 404 with the service's JSON",
            [](FiscalChain& c) {
                // The service answers with an HTTP error here, yet its body holds a readable
                // message. The agent is shown that message and not the general text about a lost
                // connection.
                c.server.state().fiscal.faults["fiscal_printer_status"] = FiscalFault::UnknownPrinter;
            },
            {Operation::FiscalPrinters, Operation::FiscalPrinterStatus},
            {QStringLiteral("Printing error!\n\nMessages:\n- Няма принтер st000001.")}, false},
        {"order look-up fails",
            [](FiscalChain& c) { c.answer(Operation::GetOrderByDocumentTypeAndNumber, std::nullopt); },
            {Operation::FiscalPrinters, Operation::FiscalPrinterStatus, Operation::GetOrderByDocumentTypeAndNumber},
            {serverError}, false},
        {"order's print record unreadable",
            [](FiscalChain& c) {
                // The print record inside the order breaks off in the middle of its JSON. The job
                // stops there instead of treating the order as one without receipts, and since
                // this is before CreatePayment nothing is booked.
                c.answer(Operation::GetOrderByDocumentTypeAndNumber,
                    QStringLiteral("<data><o><fsn/><return_fiscal_prints><order lines=\"1\"><print>{\"receipt</print>"
                                   "</order></return_fiscal_prints></o></data>"));
            },
            {Operation::FiscalPrinters, Operation::FiscalPrinterStatus, Operation::GetOrderByDocumentTypeAndNumber},
            {QStringLiteral("Printing error!")}, false},
        {"payment fails", [](FiscalChain& c) { c.answer(Operation::CreatePayment, std::nullopt); },
            {Operation::FiscalPrinters, Operation::FiscalPrinterStatus, Operation::GetOrderByDocumentTypeAndNumber,
                Operation::CreatePayment},
            {serverError}, false},
        {"paid document's credit flag unknown",
            [](FiscalChain& c) { c.answer(Operation::CreatePayment, transactionAnswer("100", "")); },
            {Operation::FiscalPrinters, Operation::FiscalPrinterStatus, Operation::GetOrderByDocumentTypeAndNumber,
                Operation::CreatePayment},
            {QStringLiteral("Printing error!\n\n") + receiptNotPrinted}, true},
        {"receipt refused",
            [](FiscalChain& c) { c.server.state().fiscal.faults["fiscal_receipt"] = FiscalFault::NotDone; },
            {Operation::FiscalPrinters, Operation::FiscalPrinterStatus, Operation::GetOrderByDocumentTypeAndNumber,
                Operation::CreatePayment, Operation::FiscalReceipt},
            {refusedByPrinter + QStringLiteral("\n\n") + receiptNotPrinted}, true},
        {"receipt's Ok neither true nor false",
            [](FiscalChain& c) { c.server.state().fiscal.faults["fiscal_receipt"] = FiscalFault::OkUnreadable; },
            {Operation::FiscalPrinters, Operation::FiscalPrinterStatus, Operation::GetOrderByDocumentTypeAndNumber,
                Operation::CreatePayment, Operation::FiscalReceipt},
            {QStringLiteral("Printing error!\n\n") + outcomeUnknown}, true},
        {"receipt amount a cent off",
            [](FiscalChain& c) { c.server.state().fiscal.faults["fiscal_receipt"] = FiscalFault::WrongAmount; },
            {Operation::FiscalPrinters, Operation::FiscalPrinterStatus, Operation::GetOrderByDocumentTypeAndNumber,
                Operation::CreatePayment, Operation::FiscalReceipt},
            {QStringLiteral("Printing error!\n\n") + outcomeUnknown}, true},
        {"receipt without fiscal memory",
            [](FiscalChain& c) { c.server.state().fiscal.faults["fiscal_receipt"] = FiscalFault::NoFiscalMemory; },
            {Operation::FiscalPrinters, Operation::FiscalPrinterStatus, Operation::GetOrderByDocumentTypeAndNumber,
                Operation::CreatePayment, Operation::FiscalReceipt},
            {QStringLiteral("Printing error!\n\n") + outcomeUnknown}, true},
        {"receipt answer not JSON",
            [](FiscalChain& c) { c.server.setFailure(QStringLiteral("fiscal_receipt"), standin::FailMode::Garbage); },
            {Operation::FiscalPrinters, Operation::FiscalPrinterStatus, Operation::GetOrderByDocumentTypeAndNumber,
                Operation::CreatePayment, Operation::FiscalReceipt},
            {noConnection, noConnection + QStringLiteral("\n\n") + outcomeUnknown}, true},
        {"receipt answer never comes",
            [](FiscalChain& c) {
                // Shortens the transfer timeout to 300 ms so that the hanging request fails
                // quickly and settle() can finish. It has to be set before the request starts.
                c.core->link.fiscalTransferTimeoutMs = 300;
                c.server.setFailure(QStringLiteral("fiscal_receipt"), standin::FailMode::Hang);
            },
            {Operation::FiscalPrinters, Operation::FiscalPrinterStatus, Operation::GetOrderByDocumentTypeAndNumber,
                Operation::CreatePayment, Operation::FiscalReceipt},
            {noConnection, noConnection + QStringLiteral("\n\n") + outcomeUnknown}, true},
        {"record fails", [](FiscalChain& c) { c.answer(Operation::PaymentFiscalPrinted, std::nullopt); },
            {Operation::FiscalPrinters, Operation::FiscalPrinterStatus, Operation::GetOrderByDocumentTypeAndNumber,
                Operation::CreatePayment, Operation::FiscalReceipt, Operation::PaymentFiscalPrinted},
            {serverError, printedNotRecorded}, true},
    };
    for (const Case& c : cases) {
        FiscalChain chain;
        chain.answer(Operation::GetOrderByDocumentTypeAndNumber, orderAnswer());
        chain.answer(Operation::CreatePayment, transactionAnswer("100", "false"));
        chain.answer(Operation::PaymentFiscalPrinted, transactionAnswer("100", "false"));
        // Must come after the three good answers above, otherwise they would overwrite the answer
        // that breaks the step.
        c.breakIt(chain);
        payDebt(chain, 100, false);

        EXPECT_EQ(chain.sentOperations(), c.sent) << c.name;
        EXPECT_EQ(chain.core->documents.payment.createdPayment, c.booked) << c.name;
        // Even when the payment was booked the job does not leave the screen by itself: the agent
        // has to see the message first.
        EXPECT_EQ(chain.backs, 0) << c.name;
        std::vector<QString> texts;
        for (const FiscalDialog& dialog : chain.dialogs)
            texts.push_back(dialog.text);
        // An ASSERT, because the lines below call back() on the dialogs. Each case expects at
        // least one text, so equality also proves that the list is not empty.
        ASSERT_EQ(texts, c.texts) << c.name;
        // Closing the last goes back, and the list is reloaded, only when the payment was booked.
        ASSERT_EQ(bool(chain.dialogs.back().onClose), c.booked) << c.name;
        if (c.booked) {
            // Closing is done by hand, as the agent would do it, and that is what raises backs
            // from 0 to 1.
            chain.dialogs.back().onClose();
            EXPECT_EQ(chain.backs, 1) << c.name;
            EXPECT_FALSE(chain.core->fiscal.fiscalPrintFromTransaction) << c.name;
        }
    }
}

// A print made and verified whose record never reached the server is recorded by sending the same notice again:
// whichever print of the transaction the agent taps prints nothing more. A notice lost again stays kept, and a good
// answer records the print and drops it.
TEST(FiscalJob, APrintWhoseRecordWasLostIsRecordedAgainAndNeverPrintedAgain)
{
    const FiscalPrintRecord sale{QStringLiteral("0000011"), QStringLiteral("2026-03-04T12:00:00"), QStringLiteral("40"),
        QStringLiteral("02000001"), QStringLiteral("USN-7"), {}};
    const QString salePrinted
        = QStringLiteral("<print>%1</print>").arg(QString::fromUtf8(sale.toJson()).toHtmlEscaped());
    // The reverse payment gets its own id, R1, while the viewed transaction stays T1. The test can
    // then tell the transaction the notice records from the one it reverses.
    QString reverse = transactionAnswer("-40", "false");
    reverse.replace(QStringLiteral("i=\"T1\""), QStringLiteral("i=\"R1\""));
    struct Case {
        const char* name;
        Kind kind; // the transaction's print that would make the receipt again
        std::function<void(FiscalChain&)> print; // the job whose record is lost
        QString viewed; // the transaction as the view shows it again
        // Differs from the viewed transaction in the operator-error case alone: the record belongs
        // to the new payment R1, but the agent will tap the print of T1. The reverses field holds
        // T1 so that the notice can be found from there.
        QString recorded; // the transaction the notice records
        QString reverses;
        QString status;
    };
    const Case cases[] = {
        {"sale paid on the debt screen", Kind::Receipt, [](FiscalChain& c) { payDebt(c, 100, false); },
            transactionAnswer("100", "false"), QStringLiteral("T1"), {}, QStringLiteral("40")},
        {"refund paid on the debt screen", Kind::RefundReversal,
            [](FiscalChain& c) {
                // One sale receipt keeps this refund to a single part, so exactly one receipt is
                // printed, as the common checks below expect. A split refund has its own test.
                c.answer(Operation::GetOrderByDocumentTypeAndNumber, orderAnswer({QStringLiteral("0000005")}));
                c.answer(Operation::CreatePayment, transactionAnswer("-100", "true"));
                payDebt(c, -100, true);
            },
            transactionAnswer("-100", "true"), QStringLiteral("T1"), {}, QStringLiteral("30")},
        {"operator-error reversal from the view", Kind::OperatorErrorReversal,
            [&](FiscalChain& c) {
                // The sale's record is in the viewed transaction, which gives the reversal its
                // original receipt 0000011. The common code has already set the answer for
                // CreateReversePayment to the R1 payment.
                viewTransaction(c, transactionAnswer("40", "false", salePrinted));
                c.answer(Operation::GetOrderByDocumentTypeAndNumber, orderAnswer({QStringLiteral("0000011")}));
                c.core->fiscal.fiscalPrintReversalReceiptErrorNote = QStringLiteral("wrong client");
                fiscalJobPrintTransaction(*c.core, Kind::OperatorErrorReversal);
                c.settle();
            },
            transactionAnswer("40", "false", salePrinted), QStringLiteral("R1"), QStringLiteral("T1"),
            QStringLiteral("40")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FiscalChain chain;
        // The record's own fields, with its token, as the request builder makes them.
        chain.core->dataControls[Operation::PaymentFiscalPrinted].requestCase
            = [](Core& core, OperationRequest& request) { paymentFiscalPrintedRequestFields(core, request.fields); };
        chain.answer(Operation::GetOrderByDocumentTypeAndNumber, orderAnswer());
        chain.answer(Operation::CreatePayment, transactionAnswer("100", "false"));
        chain.answer(Operation::CreateReversePayment, reverse);
        // Without an answer the record request fails, so the receipt is printed and verified while
        // the server does not learn of it. This stays in force for the first repeat below.
        chain.answer(Operation::PaymentFiscalPrinted, std::nullopt);
        // Runs after the common answers so that a case may replace the order or payment answer
        // with its own. None of the cases touches the failing PaymentFiscalPrinted.
        c.print(chain);
        ASSERT_EQ(chain.printer().printed.size(), 1u);
        ASSERT_EQ(chain.core->fiscal.unrecordedNotices.size(), 1u);
        const FiscalNotice kept = chain.core->fiscal.unrecordedNotices.front();
        EXPECT_EQ(kept.transaction, c.recorded);
        EXPECT_EQ(kept.reverses, c.reverses);
        EXPECT_EQ(kept.status, c.status);
        EXPECT_EQ(kept.print, chain.core->fiscal.fiscalPrintJson.value_or(QString()));
        // Reads the fields of the latest record request: s carries the status, i the transaction
        // and j the print, followed by print and document_token. It is called again after each
        // repeat, so it always shows the request just built.
        const auto fieldsSent = [&chain] {
            const FormFields& fields = chain.core->dataControls[Operation::PaymentFiscalPrinted].request.fields;
            QStringList said;
            for (const char* name : {"s", "i", "j", "print", "document_token"})
                said << fields.value(QLatin1String(name));
            return said;
        };
        // Remembers the first attempt in full, token included. The repeats are compared with it,
        // so a notice rebuilt with a new token or a new print would fail.
        const QStringList first = fieldsSent();
        EXPECT_EQ(first.mid(0, 3), (QStringList{kept.status, kept.transaction, kept.print}));

        // The view is opened again on the transaction as the server still has it, and its print is tapped: the
        // answer is lost once more, then comes.
        for (const bool answered : {false, true}) {
            SCOPED_TRACE(answered ? "answered" : "lost again");
            // Replaces the failing answer with the transaction as the server shows it once the
            // print is recorded. It must be in place before the job starts.
            if (answered)
                chain.answer(Operation::PaymentFiscalPrinted, transactionAnswer("100", "false", salePrinted));
            viewTransaction(chain, c.viewed);
            // Asked with T1 in all three cases, although the third notice records R1. The match
            // there has to come from the transaction being reversed, and without it the tap would
            // print a second reversal.
            ASSERT_TRUE(fiscalNoticeWaiting(*chain.core, QStringLiteral("T1"), c.kind));
            // Dropping the earlier requests and dialogs leaves just what the repeat does, so the
            // single expected operation below means no printer request and no new payment.
            chain.sent.clear();
            chain.dialogs.clear();
            fiscalJobPrintTransaction(*chain.core, c.kind);
            chain.settle();
            EXPECT_EQ(chain.sentOperations(), (std::vector<Operation>{Operation::PaymentFiscalPrinted}));
            ASSERT_EQ(chain.sent.size(), 1u);
            // A repeated record is as little cancellable as the first one, because the receipt it
            // describes is already on paper.
            EXPECT_FALSE(chain.sent.front().cancellable);
            EXPECT_EQ(fieldsSent(), first);
            EXPECT_EQ(chain.printer().printed.size(), 1u);
            // A failed repeat must leave the notice in place for another try; a good answer
            // removes it, so that the next tap does not send it again.
            EXPECT_EQ(chain.core->fiscal.unrecordedNotices.size(), answered ? 0u : 1u);
        }
        ASSERT_FALSE(chain.dialogs.empty());
        EXPECT_EQ(chain.dialogs.back().text, messageText(Message::FiscalRecordSentAgain, 0).info);
        ASSERT_TRUE(chain.dialogs.back().onClose);
        chain.dialogs.back().onClose();
        // Neither failed attempt had its dialog closed, so the single step back comes from closing
        // this last one.
        EXPECT_EQ(chain.backs, 1);
        // The answer's transaction, with its recorded print, is the viewed one.
        EXPECT_TRUE(viewedTransaction(*chain.core).child("fiscal_print_json").child("print"));
    }
}

// A refund split over three sale receipts whose record of one part is lost: the transaction's print sends that
// record again and then prints the parts still to come, so every sale receipt is reversed once, with the share it
// would have had. After an earlier part was recorded the transaction shows printed, and its print is still offered.
TEST(FiscalJob, ASplitRefundWhosePartsRecordWasLostGoesOnAfterThatPartAndPrintsNoneTwice)
{
    const QStringList sales{QStringLiteral("0000005"), QStringLiteral("0000006"), QStringLiteral("0000007")};
    // The record of the refund's first part: receipt 0000012 for 33.33 reversing sale receipt
    // 0000005. It stands for what the server holds once a part has been recorded.
    const FiscalPrintRecord firstPart{QStringLiteral("0000012"), QStringLiteral("2026-03-05T10:00:00"),
        QStringLiteral("33.33"), QStringLiteral("02000001"), QStringLiteral("USN-7"), QStringLiteral("0000005")};
    const QString recordedBefore
        = QStringLiteral("<print>%1</print>").arg(QString::fromUtf8(firstPart.toJson()).toHtmlEscaped());
    const char* shares[] = {R"([{"amount":33.33,"paymentType":"cash"}])", R"([{"amount":33.33,"paymentType":"cash"}])",
        R"([{"amount":33.34,"paymentType":"cash"}])"};
    // Here lost is the index of the part whose record fails. With 0 two parts are still to print,
    // with 1 the last one is, and with 2 nothing is left but the record.
    for (int lost = 0; lost < 3; ++lost) {
        SCOPED_TRACE(lost);
        FiscalChain chain;
        chain.answer(Operation::GetOrderByDocumentTypeAndNumber, orderAnswer(sales));
        chain.answer(Operation::CreatePayment, transactionAnswer("-100", "true"));
        // The standing answer, used whenever no queued one is left. The repeat further down relies
        // on it, since the queue is empty by then.
        chain.answer(Operation::PaymentFiscalPrinted, transactionAnswer("-100", "true", recordedBefore));
        for (int part = 0; part < lost; ++part)
            chain.answerNext(Operation::PaymentFiscalPrinted, transactionAnswer("-100", "true", recordedBefore));
        // Queued behind as many good answers as there are parts before it. With lost at 1 the
        // first record succeeds, the second fails and later ones get the standing answer.
        chain.answerNext(Operation::PaymentFiscalPrinted, std::nullopt);
        payDebt(chain, -100, true);
        // The refund stops at the part whose record failed instead of printing on, so lost + 1
        // receipts are out. Going on would leave an unrecorded part in the middle of the refund.
        ASSERT_EQ(chain.printer().printed.size(), std::size_t(lost + 1));
        ASSERT_EQ(chain.core->fiscal.unrecordedNotices.size(), 1u);
        // The notice remembers the sale receipt after which the refund continues: 0000005 for lost
        // 0, 0000006 for lost 1. After the last part there is nothing to continue, so it is empty.
        EXPECT_EQ(chain.core->fiscal.unrecordedNotices.front().refundGoesOnAfter, lost < 2 ? sales[lost] : QString());

        // The transaction as the server holds it: printed once an earlier part was recorded.
        viewTransaction(chain, transactionAnswer("-100", "true", lost > 0 ? recordedBefore : QString()));
        // Once a part is recorded the transaction carries a print record, which could be taken for
        // a finished refund. The kept notice must keep the refund print on offer, or the remaining
        // parts could not be reached.
        ASSERT_EQ(transactionFiscalRowAction(*chain.core, viewedTransaction(*chain.core)),
            TransactionFiscalAction::RefundReversal);
        chain.sent.clear();
        chain.dialogs.clear();
        // Remembered so that the repeat is measured alone, whatever the first job did.
        const int backs = chain.backs;
        fiscalJobPrintTransaction(*chain.core, Kind::RefundReversal);
        chain.settle();
        // The kept record goes out first. If parts remain, the printer, cash, status and order
        // checks are made again but no payment is created, and then a reversal and its record
        // follow for each remaining part. That makes nine operations for lost 0, seven for lost 1
        // and one for lost 2.
        std::vector<Operation> expected{Operation::PaymentFiscalPrinted};
        if (lost < 2)
            expected.insert(expected.end(),
                {Operation::FiscalPrinters, Operation::FiscalCurrentCash, Operation::FiscalPrinterStatus,
                    Operation::GetOrderByDocumentTypeAndNumber});
        for (int part = lost + 1; part < 3; ++part)
            expected.insert(expected.end(), {Operation::FiscalReversalReceiptRefund, Operation::PaymentFiscalPrinted});
        EXPECT_EQ(chain.sentOperations(), expected);
        // The notice that a record was sent again may appear; any other dialog would mean that the
        // continuation failed.
        for (const FiscalDialog& dialog : chain.dialogs)
            if (dialog.text != messageText(Message::FiscalRecordSentAgain, 0).info)
                ADD_FAILURE() << dialog.text.toStdString();
        ASSERT_EQ(chain.printer().printed.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(printed(chain, k).value("receiptNumber").toString(), sales[qsizetype(k)]);
            // The shares must equal those of an undisturbed refund. For lost 0 the rest of 66.67
            // still goes out as 33.33 and 33.34, with the odd cent on the last part.
            EXPECT_EQ(paymentOf(printed(chain, k)), QString::fromLatin1(shares[k]));
        }
        EXPECT_TRUE(chain.core->fiscal.unrecordedNotices.empty());
        // With no parts left the repeat ends on its dialog, and going back waits for that to be
        // closed. In the other cases the continued refund goes back itself, so one step is
        // expected either way.
        if (lost == 2) {
            ASSERT_EQ(chain.dialogs.size(), 1u);
            chain.dialogs.front().onClose();
        }
        EXPECT_EQ(chain.backs, backs + 1);
    }
}

TEST(FiscalJob, NothingFiscalWithoutPointOfSaleModeOrAPrinter)
{
    // The argument turns point of sale mode off. Each way into a fiscal job, from a debt, a
    // transaction, the printer screen or the unique sale number step, must then return without a
    // request, a print or even a dialog.
    FiscalChain off(false);
    payDebt(off, 100, false);
    viewTransaction(off, transactionAnswer("40", "false"));
    for (const Kind kind : {Kind::Receipt, Kind::RefundReversal, Kind::OperatorErrorReversal})
        fiscalJobPrintTransaction(*off.core, kind);
    for (const Kind kind : {Kind::Duplicate, Kind::CurrentCash, Kind::XReport, Kind::ZReport, Kind::Reset})
        fiscalJobFromPrinterScreen(*off.core, kind);
    fiscalJobGenerateUsn(*off.core);
    off.settle();
    EXPECT_TRUE(off.sent.empty());
    EXPECT_TRUE(off.dialogs.empty());
    EXPECT_TRUE(off.printer().printed.empty());

    FiscalChain unchosen;
    // Point of sale mode is on but no printer is chosen, so unlike above the agent gets a
    // question. Answering yes hands over to the choosePrinter callback, which is replaced here to
    // show that it was called.
    unchosen.core->documents.fiscalPrinter = {};
    bool searched = false;
    unchosen.core->fiscal.link.choosePrinter = [&searched]() { searched = true; };
    fiscalJobFromPrinterScreen(*unchosen.core, Kind::XReport);
    EXPECT_TRUE(unchosen.sent.empty());
    ASSERT_EQ(unchosen.dialogs.size(), 1u);
    EXPECT_EQ(unchosen.dialogs.front().text, QStringLiteral("You have no printer selected!\n\nDo you want to choose?"));
    ASSERT_TRUE(unchosen.dialogs.front().onYes);
    // Called by hand as the agent's answer. The ASSERT before it matters, because calling an empty
    // std::function throws.
    unchosen.dialogs.front().onYes();
    EXPECT_TRUE(searched);
}

TEST(FiscalJob, UniqueSaleNumberStepChecksTheClockThenCreatesTheOrder)
{
    FiscalChain chain;
    chain.answer(Operation::CreateOrderWithEdit, QStringLiteral("<data><o i=\"1\"/></data>"));
    fiscalJobGenerateUsn(*chain.core);
    chain.settle();
    // The printer's status is read before the order is created, so a printer that cannot be used
    // stops the step while there is no order yet. No FiscalSetPrinterDatetime appears, as no clock
    // offset is set here.
    EXPECT_EQ(chain.sentOperations(),
        (std::vector<Operation>{
            Operation::FiscalPrinters, Operation::FiscalPrinterStatus, Operation::CreateOrderWithEdit}));
    // Success leads on to the opened order without a dialog, where the payment jobs go back
    // instead.
    EXPECT_EQ(chain.core->navigation.nextScreen, Screen::OpenOrder);
    EXPECT_TRUE(chain.dialogs.empty());
}

} // namespace
