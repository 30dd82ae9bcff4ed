// Debts, payments, the payments report and, in point-of-sale mode, the fiscal printer, worked through the real
// screens against the stand-in's business server and fiscal printer.
#include "flows/payments_flow.h"

namespace {

using namespace payments_flow;

// Client and object refuses a search without an object; my clients lists debts, and the list's search narrows them to
// the debts whose own texts hold the search, and clearing it brings them all back.
TEST_F(PaymentsFlow, EachDebtViewListsDebtsAndTheListSearchesThem)
{
    begin();
    openDebtView(QStringLiteral("client_object"), QStringLiteral("unpaid_invoices_by_client_filter"));
    step(QStringLiteral("tap @search"));
    EXPECT_TRUE(showsText(bg(Label::PleaseSelectClientObject))) << shown();
    EXPECT_TRUE(receivedOperation(QStringLiteral("get_unpaid_invoices_by_client")).isEmpty());
    step(QStringLiteral("wait 3000"));
    step(QStringLiteral("key back"));
    step(QStringLiteral("wait 900"));

    step(QStringLiteral("tap @trader"));
    step(QStringLiteral("wait 900"));
    ASSERT_EQ(screen(), QStringLiteral("unpaid_invoices_by_client"));
    EXPECT_TRUE(showsText(bg(Label::ObligationsOfClients))) << shown();
    EXPECT_TRUE(showsText(invoiceNumber + QStringLiteral(" | Фактура"))) << shown();
    step(QStringLiteral("tap @search"));
    step(QStringLiteral("type ") + creditNoteNumber);
    step(QStringLiteral("key enter"));
    step(QStringLiteral("wait 800"));
    EXPECT_TRUE(showsText(creditNoteNumber + QStringLiteral(" | Кредитно известие"))) << shown();
    EXPECT_FALSE(showsText(invoiceNumber + QStringLiteral(" | Фактура"))) << shown();
    step(QStringLiteral("tap @clear"));
    step(QStringLiteral("wait 1100"));
    EXPECT_TRUE(showsText(invoiceNumber + QStringLiteral(" | Фактура"))) << shown();
    step(QStringLiteral("key back"));
    step(QStringLiteral("wait 900"));

    EXPECT_TRUE(showsText(bg(Label::SearchByClient))) << shown();
}

TEST_F(PaymentsFlow, APartPaymentLowersTheDebtAndTheListComesBackReloaded)
{
    begin();
    openMyClientsDebts();
    openDebt(invoiceNumber);
    const QString before = balanceShown();
    pay(QStringLiteral("1,5"));
    const QList<QJsonObject> payments = receivedOperation(QStringLiteral("create_payment"));
    ASSERT_EQ(payments.size(), 1);
    const QJsonObject sent = fieldsOf(payments.front());
    EXPECT_EQ(sent.value(QStringLiteral("pay")).toString(), QStringLiteral("1.5"));
    EXPECT_EQ(sent.value(QStringLiteral("pdt")).toString(), QStringLiteral("44789a89-8eff-4f93-85bc-1d65247d0b64"));
    EXPECT_FALSE(sent.value(QStringLiteral("pt")).toString().isEmpty());
    EXPECT_EQ(sent.value(QStringLiteral("dn")).toString(), invoiceNumber);
    EXPECT_EQ(receivedOperation(QStringLiteral("get_unpaid_invoices_by_trader")).size(), 2);
    EXPECT_EQ(screen(), QStringLiteral("unpaid_invoices_by_client"));
    EXPECT_TRUE(showsText(bgInfo(Message::PaymentSuccessful))) << shown();
    // With point-of-sale mode off nothing fiscal is offered or sent.
    EXPECT_EQ(fiscalRequests(), 0);
    // The reloaded list holds the same debt, lowered by what was paid.
    step(QStringLiteral("tap ") + bg(Label::Ok));
    openDebt(invoiceNumber);
    EXPECT_NEAR(amountOf(balanceShown()), amountOf(before) - 1.5, 1e-9)
        << before.toStdString() << " / " << balanceShown().toStdString();
}

TEST_F(PaymentsFlow, APaymentWhoseAnswerWasLostIsBookedOnceWhenSentAgain)
{
    begin({.standin = {QStringLiteral("--fail"), QStringLiteral("create_payment=lost-answer")}});
    openMyClientsDebts();
    openDebt(invoiceNumber);
    const double before = amountOf(balanceShown());
    pay(QStringLiteral("10"));
    EXPECT_TRUE(showsText(bgInfo(Message::DocumentMayHaveBeenReceived))) << shown();
    step(QStringLiteral("tap ") + bg(Label::Ok));
    step(QStringLiteral("wait 900"));
    ASSERT_EQ(screen(), QStringLiteral("unpaid_invoice")) << shown();
    // The typed amount is still there: the agent only sends it again.
    step(QStringLiteral("tap @set"));
    step(QStringLiteral("tap ") + bg(Label::Yes));
    step(QStringLiteral("wait 1500"));
    EXPECT_TRUE(showsText(bgInfo(Message::PaymentSuccessful))) << shown();
    const QList<QJsonObject> payments = receivedOperation(QStringLiteral("create_payment"));
    ASSERT_EQ(payments.size(), 2);
    EXPECT_EQ(fieldsOf(payments[1]).value(QStringLiteral("pay")).toString(), QStringLiteral("10"));
    EXPECT_EQ(fieldsOf(payments[1]).value(QStringLiteral("document_token")),
        fieldsOf(payments[0]).value(QStringLiteral("document_token")));
    step(QStringLiteral("tap ") + bg(Label::Ok));
    openDebt(invoiceNumber);
    EXPECT_NEAR(amountOf(balanceShown()), before - 10, 1e-9) << "paid once: " << balanceShown().toStdString();
}

// Two invoices of one object paid with every answer lost, then the first sent again: each payment keeps its own
// token, though both name the same party, so the stand-in books each once and answers the resend with the first
// booking; the list reloaded after it shows the second booked, and the confirmation tells the agent so, or the
// second would be sent again as a new payment.
TEST_F(PaymentsFlow, TwoInvoicesPaidWithTheirAnswersLostAreEachBookedOnceWhenTheFirstIsSentAgain)
{
    const QString firstInvoice = QStringLiteral("2000001017");
    const QString secondInvoice = QStringLiteral("2000001034");
    begin({.standin = {QStringLiteral("--fail"), QStringLiteral("create_payment=lost-answer")}});
    openMyClientsDebts();
    const auto payLost = [this](const QString& number, const QString& amount) {
        openDebt(number);
        const double balance = amountOf(balanceShown());
        pay(amount);
        EXPECT_TRUE(showsText(bgInfo(Message::DocumentMayHaveBeenReceived))) << number.toStdString() << shown();
        step(QStringLiteral("tap ") + bg(Label::Ok));
        step(QStringLiteral("wait 900"));
        step(QStringLiteral("key back"));
        step(QStringLiteral("wait 1500"));
        EXPECT_EQ(screen(), QStringLiteral("unpaid_invoices_by_client")) << shown();
        return balance;
    };
    const double first = payLost(firstInvoice, QStringLiteral("10"));
    const double second = payLost(secondInvoice, QStringLiteral("5"));

    // The first invoice still owes, and the agent sends its payment again as it was.
    openDebt(firstInvoice);
    pay(QStringLiteral("10"));
    // The list reloaded after it shows the second booked as well: the confirmation says so.
    EXPECT_TRUE(showsPart(bgInfo(Message::PaymentSuccessful))) << shown();
    EXPECT_TRUE(showsPart(bgInfo(Message::UnansweredPaymentBooked))) << shown();
    const QList<QJsonObject> payments = receivedOperation(QStringLiteral("create_payment"));
    ASSERT_EQ(payments.size(), 3);
    const auto token = [&payments](int i) { return fieldsOf(payments[i]).value(QStringLiteral("document_token")); };
    EXPECT_EQ(token(2), token(0)) << "the first invoice's payment goes with its first token";
    EXPECT_NE(token(1), token(0)) << "the second invoice's payment is a booking of its own";
    EXPECT_EQ(payments[2].value(QStringLiteral("outcome")).toString(), QStringLiteral("replayed"));

    // The stand-in holds one payment of each.
    step(QStringLiteral("tap ") + bg(Label::Ok));
    step(QStringLiteral("wait 900"));
    openDebt(firstInvoice);
    EXPECT_NEAR(amountOf(balanceShown()), first - 10, 1e-9) << balanceShown().toStdString();
    step(QStringLiteral("key back"));
    step(QStringLiteral("wait 1500"));
    openDebt(secondInvoice);
    EXPECT_NEAR(amountOf(balanceShown()), second - 5, 1e-9) << balanceShown().toStdString();
}

TEST_F(PaymentsFlow, AFullPaymentSendsTheWholeBalanceAndItsTransactionPrints)
{
    begin();
    openMyClientsDebts();
    openDebt(invoiceNumber);
    const QString before = balanceShown();
    pay(std::nullopt);
    const QList<QJsonObject> payments = receivedOperation(QStringLiteral("create_payment"));
    ASSERT_EQ(payments.size(), 1);
    EXPECT_DOUBLE_EQ(fieldsOf(payments.front()).value(QStringLiteral("pay")).toString().toDouble(), amountOf(before))
        << before.toStdString();
    EXPECT_EQ(screen(), QStringLiteral("unpaid_invoices_by_client"));
    // The paid debt has left the list.
    EXPECT_FALSE(showsText(invoiceNumber + QStringLiteral(" | Фактура"))) << shown();
    // "View" opens the payment just made, and its printable copy opens in the browser.
    step(QStringLiteral("tap ") + bg(Label::View));
    step(QStringLiteral("wait 900"));
    ASSERT_EQ(screen(), QStringLiteral("transaction")) << shown();
    EXPECT_TRUE(showsText(bg(Label::PaymentDocuments).toUpper())) << shown();
    EXPECT_FALSE(showsText(bg(Label::FiscalPrint).toUpper())) << shown();
    const QJsonObject printed = step(QStringLiteral("tap @print"));
    EXPECT_EQ(receivedOperation(QStringLiteral("create_transaction_for_print")).size(), 1);
    const QJsonArray opened = printed.value(QStringLiteral("opened")).toArray();
    ASSERT_EQ(opened.size(), 1) << QJsonDocument(printed).toJson().constData();
    EXPECT_TRUE(opened.at(0).toString().startsWith(QStringLiteral("http://127.0.0.1:")));
    EXPECT_EQ(fiscalRequests(), 0);
}

// The report lists the period's transactions; its filter sends the report again and comes back to it, its totals
// come from the same operation with `total`, and a transaction opens from its row and prints.
TEST_F(PaymentsFlow, PaymentsReportFilterTotalsAndATransactionPrinted)
{
    begin();
    openMyClientsDebts();
    openDebt(invoiceNumber);
    pay(QStringLiteral("13.57"));
    step(QStringLiteral("tap ") + bg(Label::Ok));
    backToMenu();
    openPaymentsReport();
    const QList<QJsonObject> asked = receivedOperation(QStringLiteral("get_payments_by_period"));
    ASSERT_EQ(asked.size(), 1);
    const QString today = fieldsOf(asked.front()).value(QStringLiteral("dt")).toString();
    EXPECT_EQ(fieldsOf(asked.front()).value(QStringLiteral("df")).toString(), today);
    EXPECT_FALSE(fieldsOf(asked.front()).contains(QStringLiteral("total")));
    EXPECT_TRUE(showsPart(QStringLiteral(" | ") + bg(Label::Income).toLower() + QStringLiteral(" | "))) << shown();

    step(QStringLiteral("tap @filter"));
    step(QStringLiteral("wait 900"));
    ASSERT_EQ(screen(), QStringLiteral("payments_filters")) << shown();
    EXPECT_TRUE(showsText(bg(Label::PaymentAccount) + QStringLiteral(" | ") + bg(Label::Filtering))) << shown();
    // Today to today, as the pickers start, is a period: the report is asked again and the list comes back.
    step(QStringLiteral("tap @set"));
    step(QStringLiteral("wait 1500"));
    ASSERT_EQ(screen(), QStringLiteral("payments")) << shown();
    ASSERT_EQ(receivedOperation(QStringLiteral("get_payments_by_period")).size(), 2);
    EXPECT_EQ(
        fieldsOf(receivedOperation(QStringLiteral("get_payments_by_period")).back()).value("df").toString(), today);

    step(QStringLiteral("tap @info"));
    step(QStringLiteral("wait 900"));
    ASSERT_EQ(screen(), QStringLiteral("total")) << shown();
    const QList<QJsonObject> totals = receivedOperation(QStringLiteral("get_payments_by_period"));
    ASSERT_EQ(totals.size(), 3);
    EXPECT_EQ(fieldsOf(totals.back()).value(QStringLiteral("total")).toString(), QStringLiteral("true"));
    EXPECT_EQ(fieldsOf(totals.back()).value(QStringLiteral("df")).toString(), today);
    step(QStringLiteral("key back"));
    step(QStringLiteral("wait 900"));

    ASSERT_NO_FATAL_FAILURE(openTransactionInReport(13.57));
    const QJsonObject printed = step(QStringLiteral("tap @print"));
    EXPECT_EQ(printed.value(QStringLiteral("opened")).toArray().size(), 1)
        << QJsonDocument(printed).toJson().constData();
    step(QStringLiteral("key back"));
    step(QStringLiteral("wait 900"));
    EXPECT_EQ(screen(), QStringLiteral("payments"));
}

// A print answer without a web address prints nothing and says so; the browser is never handed it.
TEST_F(PaymentsFlow, APrintAnswerWithoutAWebAddressOpensNothing)
{
    for (const char* address : {"", "file:///tmp/print.html"}) {
        SCOPED_TRACE(address);
        endRun();
        QDir answers(m_dir.filePath(QStringLiteral("answers")));
        ASSERT_TRUE(answers.mkpath(QStringLiteral(".")));
        QFile answer(answers.filePath(QStringLiteral("create_transaction_for_print.xml")));
        ASSERT_TRUE(answer.open(QIODevice::WriteOnly | QIODevice::Truncate));
        answer.write(QByteArray(R"(<data><t u=")") + address + R"("/></data>)");
        answer.close();
        begin({.standin = {QStringLiteral("--answers"), answers.path()}});
        openMyClientsDebts();
        openDebt(invoiceNumber);
        pay(QStringLiteral("2"));
        step(QStringLiteral("tap ") + bg(Label::View));
        step(QStringLiteral("wait 900"));
        ASSERT_EQ(screen(), QStringLiteral("transaction")) << shown();
        const QJsonObject printed = step(QStringLiteral("tap @print"));
        EXPECT_EQ(receivedOperation(QStringLiteral("create_transaction_for_print")).size(), 1);
        EXPECT_TRUE(printed.value(QStringLiteral("opened")).toArray().isEmpty());
        EXPECT_TRUE(showsText(bg(Label::Ok))) << shown();
    }
}

// A debt's invoice prints from its row: looked up by its type and number, printed as the original and marked so
// once, then printed again as a copy without a second mark. A look-up that finds no invoice says so and prints
// nothing.
TEST_F(PaymentsFlow, ADebtsInvoicePrintsItsOriginalOnceAndAMissingInvoiceIsSaid)
{
    begin();
    openMyClientsDebts();
    const QString row = QStringLiteral("tap @print in ") + invoiceNumber + QStringLiteral(" | ");
    step(row);
    step(QStringLiteral("wait 900"));
    const QList<QJsonObject> lookUps = receivedOperation(QStringLiteral("get_invoice_by_document_number"));
    ASSERT_EQ(lookUps.size(), 1);
    EXPECT_EQ(fieldsOf(lookUps.front()).value(QStringLiteral("dn")).toString(), invoiceNumber);
    EXPECT_FALSE(fieldsOf(lookUps.front()).value(QStringLiteral("dt")).toString().isEmpty());
    ASSERT_EQ(receivedOperation(QStringLiteral("create_invoice_for_print")).size(), 1);
    EXPECT_EQ(printedOriginal(0), QStringLiteral("true"));
    const QList<QJsonObject> marks = receivedOperation(QStringLiteral("original_invoice_is_printed"));
    ASSERT_EQ(marks.size(), 1);
    EXPECT_FALSE(fieldsOf(marks.front()).value(QStringLiteral("i")).toString().isEmpty());
    QJsonObject shown = step(QStringLiteral("dump"));
    ASSERT_EQ(shown.value(QStringLiteral("opened")).toArray().size(), 1) << QJsonDocument(shown).toJson().constData();
    EXPECT_EQ(screen(), QStringLiteral("unpaid_invoices_by_client"));

    step(row);
    step(QStringLiteral("wait 900"));
    ASSERT_EQ(receivedOperation(QStringLiteral("create_invoice_for_print")).size(), 2);
    EXPECT_EQ(printedOriginal(1), QStringLiteral("false"));
    EXPECT_EQ(receivedOperation(QStringLiteral("original_invoice_is_printed")).size(), 1);
    shown = step(QStringLiteral("dump"));
    EXPECT_EQ(shown.value(QStringLiteral("opened")).toArray().size(), 2);

    endRun();
    QDir answers(m_dir.filePath(QStringLiteral("answers")));
    ASSERT_TRUE(answers.mkpath(QStringLiteral(".")));
    QFile answer(answers.filePath(QStringLiteral("get_invoice_by_document_number.xml")));
    ASSERT_TRUE(answer.open(QIODevice::WriteOnly | QIODevice::Truncate));
    answer.write("<data><invoices/></data>");
    answer.close();
    begin({.standin = {QStringLiteral("--answers"), answers.path()}});
    openMyClientsDebts();
    shown = step(row);
    EXPECT_EQ(receivedOperation(QStringLiteral("get_invoice_by_document_number")).size(), 1);
    EXPECT_TRUE(receivedOperation(QStringLiteral("create_invoice_for_print")).isEmpty());
    EXPECT_TRUE(showsText(bgInfo(Message::ObligationHasNoInvoice))) << FlowTest::shown();
    EXPECT_TRUE(shown.value(QStringLiteral("opened")).toArray().isEmpty());
}

// Two part payments print two sale receipts, each verified and recorded; the credit note's refund is then split
// over those receipts in cents, and the printer pays it out of its cash.
TEST_F(PaymentsFlow, SalesAndARefundSplitOverTheirTwoReceipts)
{
    begin({.pos = true});
    openMyClientsDebts();
    for (const char* part : {"10", "20"}) {
        openDebt(invoiceNumber);
        EXPECT_FALSE(showsText(bg(Label::Status))) << shown();
        pay(QString::fromLatin1(part));
        ASSERT_EQ(screen(), QStringLiteral("unpaid_invoices_by_client")) << shown();
        EXPECT_TRUE(showsText(bgInfo(Message::PaymentSuccessful))) << shown();
        step(QStringLiteral("tap ") + bg(Label::Ok));
    }
    const QList<QJsonObject> sales = receivedOperation(QStringLiteral("fiscal_receipt"));
    ASSERT_EQ(sales.size(), 2);
    EXPECT_EQ(receivedOperation(QStringLiteral("payment_fiscal_printed")).size(), 2);
    EXPECT_EQ(firstPaymentOf(sales[1]), 20);

    openDebt(creditNoteNumber);
    pay(std::nullopt);
    const QList<QJsonObject> refunds = receivedOperation(QStringLiteral("fiscal_reversal_receipt"));
    ASSERT_EQ(refunds.size(), 2) << shown();
    QStringList reversed;
    for (const QJsonObject& refund : refunds) {
        reversed << bodyOf(refund).value(QStringLiteral("receiptNumber")).toString();
        EXPECT_EQ(bodyOf(refund).value(QStringLiteral("reason")).toString(), QStringLiteral("refund"));
        EXPECT_EQ(firstPaymentOf(refund), 15);
        // A printer takes a receipt only when its items, less any discount, come to its payment.
        double items = 0;
        for (const QJsonValue& entry : bodyOf(refund).value(QStringLiteral("items")).toArray()) {
            const QJsonObject item = entry.toObject();
            const auto figure
                = [&item](const char* name) { return item.value(QLatin1String(name)).toVariant().toDouble(); };
            if (item.contains(QStringLiteral("unitPrice")))
                items += figure("unitPrice") * figure("quantity");
            else if (item.value(QStringLiteral("type")).toString() == QStringLiteral("discount-amount"))
                items -= figure("amount");
        }
        EXPECT_NEAR(items, 15, 0.001) << QJsonDocument(bodyOf(refund)).toJson().toStdString();
    }
    EXPECT_NE(reversed[0], reversed[1]);
    EXPECT_EQ(receivedOperation(QStringLiteral("payment_fiscal_printed")).size(), 4);
    EXPECT_EQ(fieldsOf(receivedOperation(QStringLiteral("create_payment")).back()).value("pay").toString(),
        QStringLiteral("-30"));
    EXPECT_EQ(screen(), QStringLiteral("unpaid_invoices_by_client")) << shown();
    EXPECT_FALSE(showsText(creditNoteNumber + QStringLiteral(" | Кредитно известие"))) << shown();
}

// A printed sale opened from the report offers the reversal for an operator's mistake, refused until a reason is
// given; nothing is booked or printed on the way.
TEST_F(PaymentsFlow, OperatorErrorReversalWaitsForItsReason)
{
    begin({.pos = true});
    openMyClientsDebts();
    openDebt(invoiceNumber);
    pay(QStringLiteral("13.57"));
    step(QStringLiteral("tap ") + bg(Label::Ok));
    backToMenu();
    openPaymentsReport();
    ASSERT_NO_FATAL_FAILURE(openTransactionInReport(13.57));
    // The title names the payment type the account fixes, as the login data has it.
    EXPECT_TRUE(showsPart(QStringLiteral(" | касов ордер"))) << shown();
    EXPECT_TRUE(showsText(bg(Label::ReversalReceiptOperatorError))) << shown();
    step(QStringLiteral("tap @print in ") + bg(Label::ReversalReceiptOperatorError));
    EXPECT_TRUE(showsText(bg(Label::PleaseEnterReason))) << shown();
    EXPECT_TRUE(receivedOperation(QStringLiteral("create_reverse_payment")).isEmpty());
    EXPECT_TRUE(receivedOperation(QStringLiteral("fiscal_reversal_receipt")).isEmpty());

    // The reason typed on the note screen goes with the reverse payment; the receipt reverses the sale's own print.
    const QString reason = QStringLiteral("Грешна сума");
    step(QStringLiteral("wait 3000"));
    step(QStringLiteral("tap @reason"));
    step(QStringLiteral("wait 900"));
    ASSERT_EQ(screen(), QStringLiteral("note")) << shown();
    step(QStringLiteral("type ") + reason);
    step(QStringLiteral("tap @set"));
    step(QStringLiteral("wait 900"));
    ASSERT_EQ(screen(), QStringLiteral("transaction")) << shown();
    step(QStringLiteral("tap @print in ") + bg(Label::ReversalReceiptOperatorError));
    step(QStringLiteral("tap ") + bg(Label::Yes));
    step(QStringLiteral("wait 2500"));

    const QList<QJsonObject> reverses = receivedOperation(QStringLiteral("create_reverse_payment"));
    ASSERT_EQ(reverses.size(), 1);
    EXPECT_EQ(fieldsOf(reverses[0]).value(QStringLiteral("n")).toString(), reason);
    const QList<QJsonObject> sale = receivedOperation(QStringLiteral("fiscal_receipt"));
    const QList<QJsonObject> reversals = receivedOperation(QStringLiteral("fiscal_reversal_receipt"));
    ASSERT_EQ(sale.size(), 1);
    ASSERT_EQ(reversals.size(), 1);
    const QJsonObject body = bodyOf(reversals[0]);
    EXPECT_EQ(body.value(QStringLiteral("reason")).toString(), QStringLiteral("operator-error"));
    EXPECT_EQ(firstPaymentOf(reversals[0]), 13.57);
    EXPECT_FALSE(body.value(QStringLiteral("receiptNumber")).toString().isEmpty());
    EXPECT_EQ(receivedOperation(QStringLiteral("payment_fiscal_printed")).size(), 2);
    EXPECT_TRUE(showsText(bgInfo(Message::PrintingSuccessful))) << shown();
}

// A search by a client's name, typed on the note screen, lists that client's debts.
TEST_F(PaymentsFlow, SearchByClientListsTheDebtsOfTheTypedName)
{
    begin({.switches = QStringLiteral("36=1,62=1")});
    openDebtView(QStringLiteral("client_search"), QStringLiteral("unpaid_invoices_by_client_search"));
    step(QStringLiteral("tap @search"));
    EXPECT_TRUE(showsText(bg(Label::AllFieldsRequired))) << shown();
    EXPECT_TRUE(receivedOperation(QStringLiteral("get_unpaid_invoices_by_client_search")).isEmpty());
    step(QStringLiteral("wait 3000"));
    step(QStringLiteral("tap @text"));
    step(QStringLiteral("wait 900"));
    ASSERT_EQ(screen(), QStringLiteral("note")) << shown();
    step(QStringLiteral("type Зора"));
    step(QStringLiteral("tap @set"));
    step(QStringLiteral("wait 900"));
    step(QStringLiteral("tap @search"));
    step(QStringLiteral("wait 1500"));
    const QList<QJsonObject> searches = receivedOperation(QStringLiteral("get_unpaid_invoices_by_client_search"));
    ASSERT_EQ(searches.size(), 1);
    EXPECT_EQ(fieldsOf(searches[0]).value(QStringLiteral("search")).toString(), QStringLiteral("%Зора%"));
    EXPECT_EQ(screen(), QStringLiteral("unpaid_invoices_by_client")) << shown();
    EXPECT_TRUE(showsText(invoiceNumber + QStringLiteral(" | Фактура"))) << shown();
}

// The fiscal printer's own functions: the X and Z reports after their question, and the current cash.
TEST_F(PaymentsFlow, PrinterScreenReportsAndCash)
{
    begin({.pos = true, .standin = {QStringLiteral("--fiscal-cash"), QStringLiteral("123.4")}});
    step(QStringLiteral("tap ") + bg(Label::FiscalPrinter));
    step(QStringLiteral("wait 900"));
    ASSERT_EQ(screen(), QStringLiteral("fiscal_printer")) << shown();
    for (const auto& [entry, label] :
        {std::pair{Label::PrintXReport, "fiscal_x_report"}, std::pair{Label::PrintZReport, "fiscal_z_report"}}) {
        step(QStringLiteral("tap ") + bg(entry));
        step(QStringLiteral("tap ") + bg(Label::Yes));
        step(QStringLiteral("wait 1500"));
        EXPECT_EQ(receivedOperation(QString::fromLatin1(label)).size(), 1) << label;
        EXPECT_TRUE(showsText(bgInfo(Message::PrintingSuccessful))) << shown();
        step(QStringLiteral("tap ") + bg(Label::Ok));
    }
    step(QStringLiteral("tap ") + bg(Label::CurrentCash));
    step(QStringLiteral("wait 1500"));
    EXPECT_TRUE(showsPart(currencyForPayFormatter.format(123.4))) << shown();
    EXPECT_EQ(screen(), QStringLiteral("fiscal_printer"));
}

// A printer clock more than 150 s off is set from the server's time before the receipt.
TEST_F(PaymentsFlow, AWrongPrinterClockIsSetBeforeTheReceipt)
{
    begin({.pos = true, .standin = {QStringLiteral("--fiscal-clock-offset"), QStringLiteral("-600")}});
    openMyClientsDebts();
    openDebt(invoiceNumber);
    pay(QStringLiteral("5"));
    QStringList order;
    for (const QJsonObject& request : received()) {
        const QString label = request.value(QStringLiteral("label")).toString();
        if (label == QLatin1String("fiscal_set_printer_datetime") || label == QLatin1String("fiscal_receipt"))
            order << label;
    }
    EXPECT_EQ(order, (QStringList{QStringLiteral("fiscal_set_printer_datetime"), QStringLiteral("fiscal_receipt")}));
    EXPECT_TRUE(showsText(bgInfo(Message::PaymentSuccessful))) << shown();
}

// A refund the printer's cash cannot cover is refused before anything is booked.
TEST_F(PaymentsFlow, TooLittleCashRefusesTheRefundBeforeItIsBooked)
{
    begin({.pos = true, .standin = {QStringLiteral("--fiscal-cash"), QStringLiteral("5")}});
    openMyClientsDebts();
    openDebt(creditNoteNumber);
    pay(std::nullopt);
    EXPECT_TRUE(showsPart(bgInfo(Message::PrintingInsufficientCash))) << shown();
    EXPECT_TRUE(receivedOperation(QStringLiteral("create_payment")).isEmpty());
    EXPECT_TRUE(receivedOperation(QStringLiteral("fiscal_reversal_receipt")).isEmpty());
}

// In point-of-sale mode an order that asks for a unique sale number checks the printer first and then names it to
// the business server, which gives the created order its number.
TEST_F(PaymentsFlow, AnOrderInPointOfSaleModeGetsItsUniqueSaleNumber)
{
    begin({.pos = true});
    step(QStringLiteral("tap ") + bg(Label::Order));
    step(QStringLiteral("wait 1500"));
    ASSERT_EQ(screen(), QStringLiteral("open_order")) << shown();
    step(QStringLiteral("tap @client"));
    step(QStringLiteral("wait 1500"));
    step(QStringLiteral("tap @button_2"));
    step(QStringLiteral("tap Магазин \"Зора\" ЕООД"));
    step(QStringLiteral("wait 1500"));
    step(QStringLiteral("tap @add"));
    step(QStringLiteral("wait 1500"));
    step(QStringLiteral("tap ") + bg(Label::AllProducts));
    step(QStringLiteral("wait 2500"));
    step(QStringLiteral("tap @add in код: p01001"));
    step(QStringLiteral("key back"));
    step(QStringLiteral("wait 1500"));
    step(QStringLiteral("key back"));
    step(QStringLiteral("wait 2500"));
    step(QStringLiteral("tap @documentType"));
    step(QStringLiteral("wait 1500"));
    step(QStringLiteral("tap Поръчка от клиент"));
    step(QStringLiteral("tap @set"));
    step(QStringLiteral("wait 1500"));
    ASSERT_EQ(screen(), QStringLiteral("open_order")) << shown();
    const int fiscalBefore = fiscalRequests();
    step(QStringLiteral("tap @order"));
    step(QStringLiteral("wait 500"));
    step(QStringLiteral("tap ") + bg(Label::Yes));
    step(QStringLiteral("wait 3000"));

    QStringList order;
    for (const QJsonObject& request : received()) {
        const QString label = request.value(QStringLiteral("label")).toString();
        if (label == QLatin1String("fiscal_printers") || label == QLatin1String("fiscal_printer_status")
            || label == QLatin1String("create_order_with_edit"))
            order << label;
    }
    ASSERT_GE(order.size(), 3) << order.join(u' ').toStdString();
    EXPECT_EQ(order.mid(order.size() - 3),
        (QStringList{QStringLiteral("fiscal_printers"), QStringLiteral("fiscal_printer_status"),
            QStringLiteral("create_order_with_edit")}));
    const QList<QJsonObject> creates = receivedOperation(QStringLiteral("create_order_with_edit"));
    ASSERT_EQ(creates.size(), 1);
    EXPECT_EQ(fieldsOf(creates[0]).value(QStringLiteral("fpn")).toString(), QStringLiteral("ST000001"));
    EXPECT_TRUE(receivedOperation(QStringLiteral("fiscal_receipt")).isEmpty());
    EXPECT_EQ(fiscalRequests() - fiscalBefore, 2);
    EXPECT_TRUE(showsText(bgInfo(Message::OrderPlaced))) << shown();
}

// A receipt printed whose record never reached the server is recorded, never printed again: the view from the success
// dialog offers only to send the kept record, and after a kill and a restart the view from the payments report sends
// it; the printer prints one receipt and the server records it once.
TEST_F(PaymentsFlow, AReceiptWhoseRecordWasLostIsRecordedAndNotPrintedAgain)
{
    // The network layer sends a request once more by itself when a kept connection closes without an answer, so one
    // lost record takes two drops.
    begin({.pos = true, .standin = {QStringLiteral("--fail"), QStringLiteral("payment_fiscal_printed=drop:2")}});
    openMyClientsDebts();
    openDebt(invoiceNumber);
    pay(QStringLiteral("13.57"));
    ASSERT_TRUE(showsPart(bg(Label::ReceiptPrintedNotRecorded))) << shown();
    step(QStringLiteral("tap ") + bg(Label::Ok));
    step(QStringLiteral("wait 1500"));
    ASSERT_TRUE(showsText(bgInfo(Message::PaymentSuccessful))) << shown();
    step(QStringLiteral("tap ") + bg(Label::View));
    step(QStringLiteral("wait 900"));
    ASSERT_EQ(screen(), QStringLiteral("transaction")) << shown();
    step(QStringLiteral("tap @print in ") + bg(Label::FiscalVoucher));
    ASSERT_TRUE(showsText(bgInfo(Message::ConfirmSendFiscalRecordAgain))) << shown();
    step(QStringLiteral("tap ") + bg(Label::No));
    ASSERT_EQ(receivedOperation(QStringLiteral("payment_fiscal_printed")).size(), 2);

    ASSERT_NO_FATAL_FAILURE(restartAndPrintFromReport(13.57, Message::ConfirmSendFiscalRecordAgain));
    step(QStringLiteral("wait 1500"));
    ASSERT_TRUE(showsText(bgInfo(Message::FiscalRecordSentAgain))) << shown();
    step(QStringLiteral("tap ") + bg(Label::Ok));
    step(QStringLiteral("wait 1500"));
    ASSERT_EQ(screen(), QStringLiteral("payments")) << shown();

    EXPECT_EQ(receivedOperation(QStringLiteral("fiscal_receipt")).size(), 1);
    const QList<QJsonObject> notices = receivedOperation(QStringLiteral("payment_fiscal_printed"));
    ASSERT_EQ(notices.size(), 3);
    QStringList outcomes;
    for (const QJsonObject& notice : notices) {
        outcomes << notice.value(QStringLiteral("outcome")).toString();
        for (const char* field : {"s", "i", "j", "document_token"})
            EXPECT_EQ(fieldsOf(notice).value(QLatin1String(field)), fieldsOf(notices[0]).value(QLatin1String(field)))
                << field;
    }
    EXPECT_EQ(outcomes, (QStringList{QStringLiteral("drop"), QStringLiteral("drop"), QStringLiteral("answered")}));
    // The report, asked again on the way back, holds the recorded print: the payment offers no voucher any more.
    ASSERT_NO_FATAL_FAILURE(openTransactionInReport(13.57));
    EXPECT_TRUE(showsPart(bg(Label::RealizedFiscalPrint) + QStringLiteral(": ") + bg(Label::Yes))) << shown();
    EXPECT_FALSE(showsText(bg(Label::FiscalVoucher))) << shown();
    EXPECT_EQ(receivedOperation(QStringLiteral("fiscal_receipt")).size(), 1);
}

// A logout leaves the fiscal printing to the next sign-in: its payment is printed and recorded as the first was.
TEST_F(PaymentsFlow, AfterALogoutTheNextSignInPrintsItsReceipts)
{
    begin({.pos = true});
    step(QStringLiteral("tap ") + bg(Label::Logout));
    step(QStringLiteral("tap ") + bg(Label::Yes));
    ASSERT_EQ(screen(), QStringLiteral("login")) << shown();
    signIn();
    ASSERT_EQ(screen(), QStringLiteral("menu")) << shown();
    openMyClientsDebts();
    openDebt(invoiceNumber);
    pay(QStringLiteral("13.57"));
    EXPECT_TRUE(showsText(bgInfo(Message::PaymentSuccessful))) << shown();
    const QList<QJsonObject> receipts = receivedOperation(QStringLiteral("fiscal_receipt"));
    ASSERT_EQ(receipts.size(), 1);
    EXPECT_EQ(firstPaymentOf(receipts[0]), 13.57);
    EXPECT_EQ(receivedOperation(QStringLiteral("payment_fiscal_printed")).size(), 1);
}

// The chain of a sale broken at each step: the agent is told what was booked and printed, the loading screen
// goes, and after a booked payment closing the dialog returns to the reloaded list.
TEST_F(PaymentsFlow, SaleChainBrokenAtEachStep)
{
    struct Case {
        const char* name;
        QStringList standin;
        bool booked; // the payment exists on the business server
        Label told; // the sentence that says so, when the payment is booked
        std::optional<Message> refusal = std::nullopt; // what the agent is told when nothing was booked
    };
    const Case cases[] = {
        {"printer list", {QStringLiteral("--fiscal-fault"), QStringLiteral("fiscal_printers=unknown-printer")}, false,
            Label::Ok, Message::FiscalPrinterUnavailableSearch},
        {"printer list refused", {QStringLiteral("--fiscal-fault"), QStringLiteral("fiscal_printers=not-done")}, false,
            Label::Ok, Message::FiscalPrinterUnavailableSearch},
        {"printer status", {QStringLiteral("--fiscal-fault"), QStringLiteral("fiscal_printer_status=no-messages")},
            false, Label::Ok},
        {"order look-up", {QStringLiteral("--fail"), QStringLiteral("get_order_by_document_type_and_number=http500")},
            false, Label::Ok},
        {"payment", {QStringLiteral("--fail"), QStringLiteral("create_payment=drop")}, false, Label::Ok},
        {"receipt refused", {QStringLiteral("--fiscal-fault"), QStringLiteral("fiscal_receipt=not-done")}, true,
            Label::PaymentRecordedWithoutReceipt},
        {"receipt unreadable", {QStringLiteral("--fiscal-fault"), QStringLiteral("fiscal_receipt=ok-unreadable")}, true,
            Label::ReceiptOutcomeUnknown},
        {"receipt amount off", {QStringLiteral("--fiscal-fault"), QStringLiteral("fiscal_receipt=wrong-amount")}, true,
            Label::ReceiptOutcomeUnknown},
        {"record", {QStringLiteral("--fail"), QStringLiteral("payment_fiscal_printed=http500")}, true,
            Label::ReceiptPrintedNotRecorded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        endRun();
        begin({.pos = true, .standin = c.standin});
        openMyClientsDebts();
        openDebt(invoiceNumber);
        pay(QStringLiteral("3"));
        const QString said = texts().join(u'|');
        EXPECT_FALSE(said.contains(bg(Label::PleaseWait))) << said.toStdString();
        EXPECT_FALSE(said.contains(bgInfo(Message::PaymentSuccessful))) << said.toStdString();
        const bool bookedOnServer = receivedOperation(QStringLiteral("create_payment")).size() == 1
            && !c.standin.join(u' ').contains(QStringLiteral("create_payment"));
        EXPECT_EQ(bookedOnServer, c.booked);
        if (c.booked) {
            EXPECT_TRUE(said.contains(bg(c.told))) << said.toStdString();
            step(QStringLiteral("tap ") + bg(Label::Ok));
            step(QStringLiteral("wait 1500"));
            EXPECT_EQ(screen(), QStringLiteral("unpaid_invoices_by_client")) << shown();
        } else {
            if (c.refusal) {
                EXPECT_TRUE(said.contains(bgInfo(*c.refusal))) << said.toStdString();
            }
            EXPECT_TRUE(receivedOperation(QStringLiteral("fiscal_receipt")).isEmpty());
            EXPECT_EQ(screen(), QStringLiteral("unpaid_invoice")) << shown();
        }
    }
}

TEST_F(PaymentsFlow, TheFilterAsksForTheDebtsOfTheClientAndObjectPickedOnIt)
{
    begin();
    openDebtView(QStringLiteral("client_object"), QStringLiteral("unpaid_invoices_by_client_filter"));
    chooseClient(QStringLiteral("Смарт & Фреш ООД"));
    ASSERT_EQ(screen(), QStringLiteral("unpaid_invoices_by_client_filter")) << shown();
    EXPECT_TRUE(showsText(QStringLiteral("смарт & фреш оод"))) << shown();
    step(QStringLiteral("tap @object"));
    step(QStringLiteral("wait 900"));
    step(QStringLiteral("tap @button_2"));
    step(QStringLiteral("wait 900"));
    // Only the chosen client's objects are offered.
    EXPECT_TRUE(showsText(QStringLiteral("Пловдив - централен"))) << shown();
    EXPECT_FALSE(showsText(QStringLiteral("София - централен"))) << shown();
    step(QStringLiteral("tap Обект 2 - Варна"));
    step(QStringLiteral("wait 900"));
    ASSERT_EQ(screen(), QStringLiteral("unpaid_invoices_by_client_filter")) << shown();
    EXPECT_TRUE(showsText(QStringLiteral("обект 2 - варна"))) << shown();
    step(QStringLiteral("tap @search"));
    step(QStringLiteral("wait 900"));
    const QList<QJsonObject> asked = receivedOperation(QStringLiteral("get_unpaid_invoices_by_client"));
    ASSERT_EQ(asked.size(), 1);
    const QJsonObject sent = asked.front().value(QStringLiteral("fields")).toObject();
    EXPECT_FALSE(sent.value(QStringLiteral("cl")).toString().isEmpty());
    EXPECT_EQ(sent.value(QStringLiteral("o")).toString(), QStringLiteral("6012"));
    EXPECT_EQ(screen(), QStringLiteral("unpaid_invoices_by_client"));
}

} // namespace
