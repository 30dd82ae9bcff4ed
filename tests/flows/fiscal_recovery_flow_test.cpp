// Fiscal prints that the printer refused half-way, taken up again from the payments report through the real
// transaction view: nothing is booked twice and every sale receipt is reversed exactly once.
#include "flows/payments_flow.h"

namespace {

using namespace payments_flow;
using FiscalRecoveryFlow = PaymentsFlow;

QString receiptNamed(const QJsonObject& request)
{
    return QJsonDocument::fromJson(request.value(QStringLiteral("body")).toString().toUtf8())
        .object()
        .value(QStringLiteral("receiptNumber"))
        .toString();
}

// The reverse payment is booked and the printer refuses its receipt. The transaction taken back leads to the reverse
// transaction, which shows no seal and prints the reversal without a second reverse payment.
TEST_F(FiscalRecoveryFlow, ARefusedOperatorErrorReversalIsPrintedFromTheReverseTransaction)
{
    begin({.pos = true,
        .standin = {QStringLiteral("--fiscal-fault"), QStringLiteral("fiscal_reversal_receipt=not-done@1")}});
    openMyClientsDebts();
    openDebt(invoiceNumber);
    pay(QStringLiteral("13.57"));
    step(QStringLiteral("tap ") + bg(Label::Ok));
    backToMenu();
    openPaymentsReport();
    ASSERT_NO_FATAL_FAILURE(openTransactionInReport(13.57));
    step(QStringLiteral("tap @reason"));
    step(QStringLiteral("wait 900"));
    step(QStringLiteral("type Грешна сума"));
    step(QStringLiteral("tap @set"));
    step(QStringLiteral("wait 900"));
    step(QStringLiteral("tap @print in ") + bg(Label::ReversalReceiptOperatorError));
    step(QStringLiteral("tap ") + bg(Label::Yes));
    step(QStringLiteral("wait 2500"));
    ASSERT_TRUE(showsPart(bg(Label::PaymentRecordedWithoutReceipt))) << shown();
    step(QStringLiteral("tap ") + bg(Label::Ok));
    step(QStringLiteral("wait 1500"));
    ASSERT_EQ(screen(), QStringLiteral("payments")) << shown();

    // The sale taken back: its own seal stands, and its reversal leads to the reverse transaction.
    step(QStringLiteral("tap @transaction_0"));
    step(QStringLiteral("wait 900"));
    ASSERT_TRUE(showsPart(bg(Label::Income))) << shown();
    EXPECT_TRUE(showsPart(bg(Label::RealizedFiscalPrint) + QStringLiteral(": ") + bg(Label::Yes))) << shown();
    step(QStringLiteral("tap @print in ") + bg(Label::ReversalReceiptOperatorError));
    step(QStringLiteral("wait 900"));
    ASSERT_EQ(screen(), QStringLiteral("transaction")) << shown();
    ASSERT_TRUE(showsPart(bg(Label::Expense))) << shown();
    EXPECT_TRUE(showsPart(bg(Label::RealizedFiscalPrint) + QStringLiteral(": ") + bg(Label::No))) << shown();
    EXPECT_FALSE(showsText(bg(Label::Reason) + QStringLiteral(" *"))) << shown();
    step(QStringLiteral("tap @print in ") + bg(Label::ReversalReceiptOperatorError));
    step(QStringLiteral("tap ") + bg(Label::Yes));
    step(QStringLiteral("wait 2500"));
    EXPECT_TRUE(showsText(bgInfo(Message::PrintingSuccessful))) << shown();

    EXPECT_EQ(receivedOperation(QStringLiteral("create_reverse_payment")).size(), 1);
    const QList<QJsonObject> reversals = receivedOperation(QStringLiteral("fiscal_reversal_receipt"));
    ASSERT_EQ(reversals.size(), 2);
    EXPECT_EQ(receiptNamed(reversals[1]), receiptNamed(reversals[0]));
    EXPECT_EQ(receivedOperation(QStringLiteral("payment_fiscal_printed")).size(), 2);
    // Reversed: the sale offers nothing more.
    step(QStringLiteral("tap ") + bg(Label::Ok));
    step(QStringLiteral("wait 1500"));
    step(QStringLiteral("tap @transaction_0"));
    step(QStringLiteral("wait 900"));
    EXPECT_FALSE(showsText(bg(Label::ReversalReceiptOperatorError))) << shown();
}

// A refund split over three sale receipts whose second reversal the printer refuses: the dialog says one of three
// is printed, the transaction shows no seal and offers its print, which reverses the other two.
TEST_F(FiscalRecoveryFlow, ASplitRefundRefusedAtItsSecondPartGoesOnFromThere)
{
    begin({.pos = true,
        .standin = {QStringLiteral("--fiscal-fault"), QStringLiteral("fiscal_reversal_receipt=not-done@2")}});
    openMyClientsDebts();
    for (int sale = 0; sale < 3; ++sale) {
        openDebt(invoiceNumber);
        pay(QStringLiteral("10"));
        step(QStringLiteral("tap ") + bg(Label::Ok));
    }
    ASSERT_EQ(receivedOperation(QStringLiteral("fiscal_receipt")).size(), 3);
    openDebt(creditNoteNumber);
    pay(std::nullopt);
    ASSERT_TRUE(showsPart(bg(Label::RefundPartsPrinted).arg(1).arg(3))) << shown();
    EXPECT_FALSE(showsPart(bg(Label::PaymentRecordedWithoutReceipt))) << shown();
    step(QStringLiteral("tap ") + bg(Label::Ok));
    step(QStringLiteral("wait 1500"));
    ASSERT_TRUE(showsText(bgInfo(Message::PaymentSuccessful))) << shown();
    step(QStringLiteral("tap ") + bg(Label::View));
    step(QStringLiteral("wait 900"));
    ASSERT_EQ(screen(), QStringLiteral("transaction")) << shown();
    EXPECT_TRUE(showsPart(bg(Label::RealizedFiscalPrint) + QStringLiteral(": ") + bg(Label::No))) << shown();
    step(QStringLiteral("tap @print in ") + bg(Label::ReversalReceiptReturn));
    step(QStringLiteral("tap ") + bg(Label::Yes));
    step(QStringLiteral("wait 3000"));
    EXPECT_EQ(screen(), QStringLiteral("unpaid_invoices_by_client")) << shown();

    const QList<QJsonObject> reversals = receivedOperation(QStringLiteral("fiscal_reversal_receipt"));
    ASSERT_EQ(reversals.size(), 4);
    // The second was refused; the three printed name each sale receipt once.
    QStringList printed{receiptNamed(reversals[0]), receiptNamed(reversals[2]), receiptNamed(reversals[3])};
    EXPECT_EQ(receiptNamed(reversals[1]), printed[1]);
    printed.removeDuplicates();
    EXPECT_EQ(printed.size(), 3);
    EXPECT_EQ(receivedOperation(QStringLiteral("create_payment")).size(), 4);
    // In the payments report, which says the print succeeded, the refund now shows its seal and offers nothing more.
    backToMenu();
    openPaymentsReport();
    EXPECT_TRUE(showsText(bgInfo(Message::PrintingSuccessful))) << shown();
    step(QStringLiteral("tap ") + bg(Label::Ok));
    ASSERT_NO_FATAL_FAILURE(openTransactionInReport(30));
    EXPECT_TRUE(showsPart(bg(Label::RealizedFiscalPrint) + QStringLiteral(": ") + bg(Label::Yes))) << shown();
    EXPECT_FALSE(showsText(bg(Label::ReversalReceiptReturn))) << shown();
}

// The printer prints the sale receipt and its answer is held when the application is killed. After the restart the
// transaction does not offer the voucher as if nothing had been printed: it asks first, and "Yes" prints nothing.
TEST_F(FiscalRecoveryFlow, ASaleReceiptKilledWhileItsAnswerIsHeldIsNotPrintedAgainAfterARestart)
{
    begin({.pos = true, .standin = {QStringLiteral("--fail"), QStringLiteral("fiscal_receipt=held-answer:1")}});
    openMyClientsDebts();
    openDebt(invoiceNumber);
    pay(QStringLiteral("13.57"));
    ASSERT_EQ(receivedOperation(QStringLiteral("fiscal_receipt")).size(), 1);

    ASSERT_NO_FATAL_FAILURE(restartAndPrintFromReport(13.57, Message::ConfirmReceiptPrintedBefore));
    step(QStringLiteral("wait 1500"));
    EXPECT_EQ(receivedOperation(QStringLiteral("fiscal_receipt")).size(), 1);
}

} // namespace
