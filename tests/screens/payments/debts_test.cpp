/*
 * Checks how debts are read, listed, opened, paid and printed, and what the payments report then
 * shows. Most tests load server XML into a RequestFixture as an operation's answer and call the
 * screen's functions directly, with hooks replaced by counters or recorders. A debt is read from
 * the answer as a DebtRecord, and debtSelectionOf() turns it into the selection kept in
 * core.records, which the pay refusals and the refresh work from. The list is read from the
 * operation named in unpaidInvoicesSourceControl, so tests set that before asking for debts.
 */
#include "core/settings/deployment_settings.h"
#include "core/texts/messages.h"
#include "documents/fiscal/fiscal_sources.h"
#include "screens/payments/debt_detail.h"
#include "screens/payments/debt_record.h"
#include "screens/payments/payments_area.h"
#include "screens/payments/payments_report.h"
#include "screens/payments/print_answers.h"
#include "screens/payments/transaction_view.h"
#include "screens/payments/unpaid_invoices_list.h"
#include "server/operation_loader.h"
#include "server/requests/request_fields.h"
#include "server/requests/request_fixture.h"

#include <gtest/gtest.h>

namespace {

// Two debts of one client: an invoiced one due in June, a credit note without invoice due in May.
const char* twoDebts = R"(<data><invoices>
  <i><pi>P1</pi><rt i="RT1" cr="false">Фактура</rt><rn>0000123</rn><rd>2026-05-02</rd>
     <rit i="IT1">Фактура</rit><rin>4400000123</rin><rid>2026-05-03</rid><pt i="PM-BT">Банка</pt>
     <p>100.00</p><pa>0</pa><b>100.00</b><pd>2026-06-12</pd><c>Клиент</c><o>Обект</o></i>
  <i><pi>P1</pi><rt i="RT2" cr="true">Кредитно</rt><rn>A-12</rn><rd>2026-04-20</rd>
     <rit i=""></rit><rin></rin><rid></rid><pt i="PM-CH">Каса</pt>
     <p>-40</p><pa>0</pa><b>-40</b><pd>2026-05-01</pd><c>Клиент</c><o>Обект</o></i>
</invoices></data>)";

// The ids match the pt ids in twoDebts, and st tells the bank transfer (BT) from cash (CH). The
// debts thus find their methods in the login answer.
const char* methods = R"(<data><pms>
  <pm i="PM-BT" ci="" st="BT">Банка</pm>
  <pm i="PM-CH" ci="" st="CH">Каса</pm>
</pms></data>)";

// An amount must be other than zero, carry the balance's sign and not exceed it in size: against
// -40, -10 passes, -40.5 is too much and 10 has the wrong sign. A zero balance sets neither sign
// nor limit, yet still refuses a zero amount.
TEST(DebtPayment, AmountsArePaidOnlyUpToTheBalanceAndWithItsSign)
{
    struct Case {
        double amount;
        double balance;
        bool accepted;
    };
    // In binary 0.1 + 0.2 is slightly above 0.3, but at 15 digits the two are equal and the amount
    // passes. 100.000000000001 has exactly 15 digits, so its excess is real and it is refused.
    const Case cases[] = {
        {100, 100, true},
        {100.01, 100, false},
        {-5, 100, false},
        {0, 100, false},
        {-0.0, 100, false},
        {-40, -40, true},
        {-10, -40, true},
        {-40.5, -40, false},
        {10, -40, false},
        {7, 0, true},
        {-7, 0, true},
        {0, 0, false},
        // The typed amount travels as typed; it is compared on its 15-digit value, never on binary noise.
        {12.345, 12.35, true},
        {0.1 + 0.2, 0.3, true},
        {100.000000000001, 100, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unpaidInvoiceAmountAcceptable(c.amount, c.balance), c.accepted)
            << c.amount << " against " << c.balance;
}

// The second argument, 7, comes back for a lone "-", where a negative amount has just been begun;
// other unreadable text gives 0 instead.
TEST(DebtPayment, ThePayFieldReadsCommaAsPointAndAnythingUnreadableAsZero)
{
    struct Case {
        const char* text;
        double expected;
    };
    // With the comma read as a point, "1,000.50" holds two points and becomes 0. Exponents, a
    // leading plus, spaces and hex are refused although common number parsers take them. Fifteen
    // digits are accepted and sixteen are not, which fits the decimal digits a double keeps
    // exactly.
    const Case cases[] = {{"12,5", 12.5}, {"", 0}, {"-", 7}, {"1.2.3", 0}, {".", 0}, {"5-", 0}, {"1,000.50", 0},
        {"-20", -20}, {"12.345", 12.345}, {"1e3", 0}, {" 5", 0}, {"+5", 0}, {"inf", 0}, {"0x1A", 0},
        {"1234567890123456", 0}, {"123456789012345", 123456789012345}};
    for (const Case& c : cases)
        EXPECT_EQ(unpaidInvoicePayFromText(QString::fromLatin1(c.text), 7), c.expected) << c.text;
}

// The server's invoice numbers count as numbers only as plain decimals: the debt card and the fiscal receipt agree.
TEST(DebtPayment, AnInvoiceNumberCountsOnlyAsAPlainDecimal)
{
    struct Case {
        const char* number;
        bool debtInvoiced;
        bool receiptInvoiced;
    };
    // The two sides part on "0" alone: a debt with that number counts as not invoiced, while the
    // receipt accepts it as a number. Signs, spaces, exponents and hex make the text no number for
    // either.
    const Case cases[] = {{"4400000123", true, true}, {"0", false, true}, {"", false, false}, {"A-12", false, false},
        {" 12", false, false}, {"+12", false, false}, {"1e3", false, false}, {"0x1A", false, false},
        {"inf", false, false}};
    for (const Case& c : cases) {
        pugi::xml_document debt;
        // DebtRecord is built over this node, so the XML document has to outlive it.
        pugi::xml_node record = debt.append_child("i");
        record.append_child("rin").text().set(c.number);
        EXPECT_EQ(DebtRecord{record}.hasInvoice(), c.debtInvoiced) << c.number;
        FiscalTransaction transaction;
        // The type is filled in for each case, so that the number alone decides the receipt's
        // answer.
        transaction.invoiceTypeId = QStringLiteral("IT1");
        transaction.invoiceNumber = QString::fromLatin1(c.number);
        EXPECT_EQ(transaction.hasInvoice(), c.receiptInvoiced) << c.number;
    }
}

// The last argument widens the limit by five days. Seen from 10 June, a debt due on 13 June is not
// overdue without it and is overdue with it.
TEST(DebtList, OverdueDebtsAndTheFiveDaysAhead)
{
    const QDateTime now(QDate(2026, 6, 10), QTime(9, 30));
    EXPECT_FALSE(debtOverdue(QStringLiteral("2026-06-13"), now, false));
    EXPECT_TRUE(debtOverdue(QStringLiteral("2026-06-13"), now, true));
    // Due today is past once midnight has gone, with or without the five days.
    EXPECT_TRUE(debtOverdue(QStringLiteral("2026-06-10"), now, false));
    // A date that can't be read counts as overdue, so such a debt is not passed over as one still
    // in time.
    EXPECT_TRUE(debtOverdue(QStringLiteral("garbage"), now, false));
    // The time part is dropped from the text. An empty date leaves just the two spaces that would
    // stand between day, month and year.
    EXPECT_EQ(debtDateText(QStringLiteral("2026-06-13T00:00:00"), 0), QStringLiteral("13 Jun 2026"));
    EXPECT_EQ(debtDateText(QString(), 0), QStringLiteral("  "));
}

TEST(DebtList, RowsShowTheInvoiceOrItsAbsenceAndTheSearchReadsTheDebtsOwnTexts)
{
    RequestFixture f;
    f.setAnswer(Operation::GetUnpaidInvoicesByClient, twoDebts);
    f.core().records.unpaidInvoicesSourceControl = Operation::GetUnpaidInvoicesByClient;
    const std::vector<DebtRecord> debts = unpaidInvoicesListed(f.core());
    // This stops the test on a wrong count, since the lines below index both debts.
    ASSERT_EQ(debts.size(), 2u);
    // The flag decides whether the object's name is put in front. The expected texts are in small
    // letters although the answer has capitals, because the row lowers them.
    const QString invoiced = unpaidInvoiceRowSubLabel(f.core(), debts[0], false).plainText();
    EXPECT_TRUE(invoiced.contains(QStringLiteral("фактура: 4400000123 | банка"))) << invoiced.toStdString();
    EXPECT_FALSE(invoiced.contains(QStringLiteral("обект")));
    const QString credit = unpaidInvoiceRowSubLabel(f.core(), debts[1], true).plainText();
    EXPECT_TRUE(credit.startsWith(QStringLiteral("обект"))) << credit.toStdString();
    // The credit note has no invoice date, so its row shows the day of the document itself, 20
    // April. Its due date, 1 May, could not give this text.
    EXPECT_TRUE(credit.contains(QStringLiteral("20 "))) << credit.toStdString();
    // The search reads the stored values and not the formatted row. "2026-06" therefore finds the
    // due date, while "jun", which appears only in a formatted date, finds nothing.
    const auto finds = [&](int index, const char* query) {
        return unpaidInvoiceSearchText(debts[static_cast<std::size_t>(index)])
            .contains(QString::fromUtf8(query), Qt::CaseInsensitive);
    };
    EXPECT_TRUE(finds(0, "00123"));
    EXPECT_TRUE(finds(0, "2026-06"));
    EXPECT_TRUE(finds(1, "кредит"));
    EXPECT_FALSE(finds(0, "jun"));
}

TEST(DebtList, TheTalmuthAccountDoesNotListSettledDebts)
{
    RequestFixture f;
    f.setAnswer(Operation::GetUnpaidInvoicesByTrader,
        R"(<data><invoices><i><rn>1</rn><b>0</b></i><i><rn>2</rn><b></b></i><i><rn>3</rn><b>5</b></i></invoices></data>)");
    f.core().records.unpaidInvoicesSourceControl = Operation::GetUnpaidInvoicesByTrader;
    // Without the special account all three debts are listed, settled or not, so the filter below
    // is what removes two of them.
    EXPECT_EQ(unpaidInvoicesListed(f.core()).size(), 3u);
    f.settings().accounts.talmuth.code = QStringLiteral("TALM");
    // The login differs from the configured code in letter case and must still match it. An empty
    // balance is treated like 0, which leaves document 3 alone.
    f.signInAs(QStringLiteral("talm"));
    ASSERT_EQ(unpaidInvoicesListed(f.core()).size(), 1u);
    EXPECT_EQ(unpaidInvoicesListed(f.core()).front().documentNumber(), QStringLiteral("3"));
}

// The refusals that both pay icons and the return key run before any amount check.
TEST(DebtPayment, RefusalsComeBeforeTheAmount)
{
    RequestFixture f;
    f.setAnswer(Operation::Login, methods);
    f.setAnswer(Operation::GetUnpaidInvoicesByClient, twoDebts);
    Core& core = f.core();
    core.records.unpaidInvoicesSourceControl = Operation::GetUnpaidInvoicesByClient;
    const std::vector<DebtRecord> debts = debtRecordsOf(core, core.records.unpaidInvoicesSourceControl);
    // The refusal works on this selection and not on the list, so changing it is enough to move on
    // to another debt.
    core.records.unpaidInvoice = debtSelectionOf(debts[1]);
    core.documents.payment.documentType.clear();
    EXPECT_EQ(unpaidInvoicePayRefusal(core), Label::PleaseSelectDocumentType);
    // The refusal check also writes: with switch 36 on it fills the empty document type with a
    // default and then has nothing to refuse. A caller can't treat it as a plain query.
    f.setSwitchesOn({36});
    EXPECT_EQ(unpaidInvoicePayRefusal(core), std::nullopt);
    EXPECT_EQ(core.documents.payment.documentType, QStringLiteral("44789a89-8eff-4f93-85bc-1d65247d0b64"));
    // Point of sale: a cash debt whose number is no order number cannot be printed, so it is not paid.
    f.settings().pos = true;
    EXPECT_EQ(unpaidInvoicePayRefusal(core), Label::DebtCannotBePaid);
    // A bank transfer taken in cash needs a cash method to book it on.
    core.records.unpaidInvoice = debtSelectionOf(debts[0]);
    core.documents.payment.payInCash = true;
    EXPECT_EQ(unpaidInvoicePayRefusal(core), std::nullopt);
    // The selection and payInCash stay as they were and just the cash method disappears, so the
    // changed result comes from looking the methods up in the login answer.
    f.setAnswer(Operation::Login, R"(<data><pms><pm i="PM-BT" ci="" st="BT">Банка</pm></pms></data>)");
    EXPECT_EQ(unpaidInvoicePayRefusal(core), Label::NoCashPaymentSystemType);
}

// Opening a debt decides whether it is taken in cash: a bank transfer only with the account's switch, anything
// else always, whatever the debt opened before left behind. In point of sale that choice is the method booked.
TEST(DebtDetail, OpeningADebtPresetsPayInCash)
{
    RequestFixture f;
    f.setAnswer(Operation::Login, methods);
    f.setAnswer(Operation::GetUnpaidInvoicesByClient, twoDebts);
    Core& core = f.core();
    // Opening a debt asks for a screen change; the empty hook takes that call, since no screens
    // run here.
    core.hooks.changeScreen = [] {};
    core.records.unpaidInvoicesSourceControl = Operation::GetUnpaidInvoicesByClient;
    const std::vector<DebtRecord> debts = debtRecordsOf(core, core.records.unpaidInvoicesSourceControl);
    const DebtRecord& bankTransfer = debts[0];
    const DebtRecord& cash = debts[1];

    // The opposite value is set first, so the check shows that opening the bank transfer really
    // clears it and does not merely leave a default.
    core.documents.payment.payInCash = true;
    unpaidInvoiceScreenViewUnpaidInvoice(core, bankTransfer);
    EXPECT_FALSE(core.documents.payment.payInCash);
    unpaidInvoiceScreenViewUnpaidInvoice(core, cash);
    EXPECT_TRUE(core.documents.payment.payInCash);

    f.setSwitchesOn({66});
    f.settings().pos = true;
    unpaidInvoiceScreenViewUnpaidInvoice(core, bankTransfer);
    EXPECT_TRUE(core.documents.payment.payInCash);
    // The debt's own method is PM-BT, but with the choice made for cash the payment request
    // carries the cash method's id.
    EXPECT_TRUE(f.fields(Operation::CreatePayment).contains(QStringLiteral("pt=PM-CH")));
}

// A refresh on the detail reads the debt again from the new answer; one that no longer holds it goes back.
TEST(DebtDetail, ARefreshRefillsTheSelectionOrReturnsToTheList)
{
    RequestFixture f;
    Core& core = f.core();
    int changes = 0;
    core.hooks.changeScreen = [&changes] { ++changes; };
    core.records.unpaidInvoicesSourceControl = Operation::GetUnpaidInvoicesByClient;
    f.setAnswer(Operation::GetUnpaidInvoicesByClient, twoDebts);
    core.records.unpaidInvoice = debtSelectionOf(debtRecordsOf(core, core.records.unpaidInvoicesSourceControl)[0]);
    // Current and next screen are the same and no change is under way: this is the state of a
    // refresh on the detail, as opposed to opening it.
    core.navigation.currentScreen = Screen::UnpaidInvoice;
    core.navigation.nextScreen = Screen::UnpaidInvoice;
    core.navigation.changeScreenType = ChangeType::None;
    core.navigation.screensHistoryList = {Screen::Menu, Screen::UnpaidInvoicesByClient};

    std::string lowered = twoDebts;
    // The 13 characters replaced are the whole first balance element. The amount elements of the
    // same debt have other tags and keep their values, so a new balance of 30.5 can come from the
    // reloaded answer alone.
    lowered.replace(lowered.find("<b>100.00</b>"), 13, "<b>30.5</b>");
    f.setAnswer(Operation::GetUnpaidInvoicesByClient, lowered.c_str());
    paymentsDebtListLoaded(core, Operation::GetUnpaidInvoicesByClient);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(core.navigation.changeScreenType, ChangeType::None);
    // Reloading replaced the tree the debt was first read from, so the debt has to be found again
    // in the new answer and no old node may be kept.
    const std::optional<DebtRecord> again = unpaidInvoiceSelectedRecord(core);
    ASSERT_TRUE(again);
    EXPECT_EQ(debtSelectionOf(*again).balance, 30.5);

    f.setAnswer(Operation::GetUnpaidInvoicesByClient, "<data><invoices/></data>");
    paymentsDebtListLoaded(core, Operation::GetUnpaidInvoicesByClient);
    EXPECT_EQ(changes, 2);
    // With the debt gone the detail has nothing to show. The list becomes the next screen and also
    // leaves the history; left there, a further back would open the same list again.
    EXPECT_EQ(core.navigation.nextScreen, Screen::UnpaidInvoicesByClient);
    EXPECT_EQ(core.navigation.changeScreenType, ChangeType::Backward);
    EXPECT_EQ(core.navigation.screensHistoryList, (ScreensHistoryList{Screen::Menu}));
}

// A reload after a payment that fails leaves no payment pending for a later, unrelated answer.
TEST(DebtDetail, AFailedReloadAfterAPaymentClearsThePendingConfirmation)
{
    RequestFixture f;
    Core& core = f.core();
    // These two flags carry a payment across the reload that follows it. If a failure left them
    // set, the next list to arrive would be taken for that payment's result.
    core.documents.payment.createdPayment = true;
    core.fiscal.fiscalPrintFromTransaction = true;
    core.navigation.currentScreen = Screen::UnpaidInvoice;
    core.navigation.screensHistoryList = {Screen::Menu};
    paymentsDebtListFailed(core);
    EXPECT_FALSE(core.documents.payment.createdPayment);
    EXPECT_FALSE(core.fiscal.fiscalPrintFromTransaction);
    // The failure puts the list back into the history behind the detail, so that going back passes
    // through it before the menu.
    EXPECT_EQ(core.navigation.screensHistoryList, (ScreensHistoryList{Screen::Menu, Screen::UnpaidInvoicesByClient}));
    // Back from the detail is then a plain back: nothing asks for the list again.
    EXPECT_FALSE(paymentsBackReload(core, Screen::UnpaidInvoice, Screen::UnpaidInvoicesByClient));
}

} // namespace

namespace {

// Only a web address reaches the browser; anything else is the error dialog, so nothing seems printed.
TEST(PrintAnswers, OnlyWebAddressesAreOpened)
{
    RequestFixture f;
    Core& core = f.core();
    std::vector<QUrl> opened;
    int errors = 0;
    core.hooks.openInBrowser = [&opened](const QUrl& url) { opened.push_back(url); };
    core.hooks.showErrorText
        = [&errors](const Markup&, const Markup&, std::optional<Label>, std::function<void()>) { ++errors; };
    for (const char* refused : {"", "file:///etc/passwd", "javascript:alert(1)", "intent://x", "http://", "doc.pdf"})
        printAddressOpen(core, QString::fromLatin1(refused));
    EXPECT_EQ(errors, 6);
    EXPECT_TRUE(opened.empty());
    printAddressOpen(core, QStringLiteral("https://print.example/d/1.html"));
    // The scheme is matched whatever its letter case, and a numeric host with a port is as good as
    // a name.
    printAddressOpen(core, QStringLiteral("HTTP://127.0.0.1:8080/p"));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(errors, 6);
}

// An invoice is marked printed only by the print that carried it as its original; a duplicate asked for on the
// closed order leaves the original still to print, and a debt's print ignores what that menu chose last.
TEST(PrintAnswers, OnlyAnOriginalPrintedAsOneIsMarkedPrinted)
{
    struct Case {
        const char* name;
        Operation lookup;
        const char* option; // nullptr: nothing chosen on the closed order
        const char* original; // the invoice's own flag
        bool marked;
    };
    // On a closed order the chosen option counts together with the invoice's own flag, so
    // "duplicate" stops the marking even for an original. For a debt the flag alone decides: the
    // fourth case is marked in spite of the leftover "duplicate".
    const Case cases[] = {
        {"closed order, invoice as it is", Operation::GetInvoiceByOrder, "default", "true", true},
        {"closed order, duplicate asked for", Operation::GetInvoiceByOrder, "duplicate", "true", false},
        {"closed order, original again", Operation::GetInvoiceByOrder, "original", "false", false},
        {"debt after a duplicate on the closed order", Operation::GetInvoiceByDocumentNumber, "duplicate", "true",
            true},
        {"debt, a copy", Operation::GetInvoiceByDocumentNumber, nullptr, "false", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RequestFixture f;
        Core& core = f.core();
        // Both wirings come before the first send, because they attach the request fields and the
        // success handlers that the test then runs.
        requestFieldsWire(core);
        printAnswersWire(core);
        std::vector<Operation> sent;
        std::vector<QUrl> opened;
        // The loading hook notes the operation current at that moment, which turns its calls into
        // an ordered list of what was sent.
        core.hooks.showLoading = [&core, &sent](bool) { sent.push_back(core.link.currentDataControl); };
        core.hooks.openInBrowser = [&opened](const QUrl& url) { opened.push_back(url); };
        if (c.option)
            core.records.invoicePrintDetailsOptionOriginal = QString::fromLatin1(c.option);
        const QString invoice
            = QStringLiteral("<data><invoices><invoice><id>INV7</id><original>%1</original>"
                             "<total>1.20</total><tax_base>1.00</tax_base></invoice></invoices></data>")
                  .arg(QString::fromLatin1(c.original));
        f.setAnswer(c.lookup, invoice.toUtf8().constData());
        // The lookup is made current before the print is sent, as it would be when its answer
        // arrives. This is how the print knows whether it comes from a closed order or from a
        // debt.
        core.link.currentDataControl = c.lookup;
        dataControlSend(core, Operation::CreateInvoiceForPrint, true);
        f.setAnswer(Operation::CreateInvoiceForPrint, R"(<data><i u="https://print.example/inv7.html"/></data>)");
        // Running the success function by hand stands for the print service's answer, which
        // carries the address in the u attribute.
        core.dataControls[Operation::CreateInvoiceForPrint].successFunction(core);
        if (c.marked) {
            // For an original the marking goes out first and the page waits: nothing is opened
            // until the marking has succeeded. Other prints open at once, without a second
            // request.
            ASSERT_EQ(
                sent, (std::vector<Operation>{Operation::CreateInvoiceForPrint, Operation::OriginalInvoiceIsPrinted}));
            EXPECT_EQ(core.dataControls[Operation::OriginalInvoiceIsPrinted].request.fields.value(QStringLiteral("i")),
                QStringLiteral("INV7"));
            EXPECT_TRUE(opened.empty());
            core.dataControls[Operation::OriginalInvoiceIsPrinted].successFunction(core);
        } else {
            EXPECT_EQ(sent, (std::vector<Operation>{Operation::CreateInvoiceForPrint}));
        }
        // Either path ends with exactly one page, so the delayed opening must not repeat one
        // already done.
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened.front(), QUrl(QStringLiteral("https://print.example/inv7.html")));
    }
}

} // namespace

namespace {

// The fiscal action a viewed transaction still offers; a reversal is never offered a sale voucher.
TEST(TransactionView, FiscalActionFollowsPrintCreditAndReversal)
{
    struct Case {
        const char* xml;
        TransactionFiscalAction expected;
    };
    // A fiscal_print_json element means already printed. An unprinted sale gets a voucher and a
    // printed one an operator error reversal, unless its state is 50; an unprinted credit gets a
    // refund reversal and a printed one nothing. A missing cr attribute is not read as "false":
    // that line gets no action, and neither does an empty transaction.
    const Case cases[] = {
        {R"(<t><ls><l><d cr="false"/></l></ls></t>)", TransactionFiscalAction::Voucher},
        {R"(<t><PAYMENT_TRANSACTION_ORIGINAL>T-7</PAYMENT_TRANSACTION_ORIGINAL><ls><l><d cr="false"/></l></ls></t>)",
            TransactionFiscalAction::None},
        {R"(<t><PAYMENT_TRANSACTION_REVERSAL_REASON>typo</PAYMENT_TRANSACTION_REVERSAL_REASON><ls><l><d cr="false"/></l></ls></t>)",
            TransactionFiscalAction::None},
        {R"(<t><fiscal_print_json><print/></fiscal_print_json><ls><l><d cr="false"/></l></ls></t>)",
            TransactionFiscalAction::OperatorErrorReversal},
        {R"(<t state="50"><fiscal_print_json><print/></fiscal_print_json><ls><l><d cr="false"/></l></ls></t>)",
            TransactionFiscalAction::None},
        {R"(<t><ls><l><d cr="true"/></l></ls></t>)", TransactionFiscalAction::RefundReversal},
        {R"(<t><fiscal_print_json><print/></fiscal_print_json><ls><l><d cr="true"/></l></ls></t>)",
            TransactionFiscalAction::None},
        {R"(<t><ls><l><d/></l></ls></t>)", TransactionFiscalAction::None},
        {R"(<t/>)", TransactionFiscalAction::None},
    };
    for (const Case& c : cases) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(c.xml));
        EXPECT_EQ(transactionFiscalAction(document.first_child()), c.expected) << c.xml;
    }
}

} // namespace

namespace {

// The report reloaded after a booked reverse payment says "Printing successful!" only after a verified print.
TEST(PaymentsReport, TheReloadAnnouncesOnlyAVerifiedPrint)
{
    for (const bool verified : {false, true}) {
        RequestFixture f;
        Core& core = f.core();
        std::vector<int> messages;
        int changes = 0;
        core.hooks.changeScreen = [&changes] { ++changes; };
        core.hooks.showError
            = [&messages](Message row, std::function<void()>) { messages.push_back(static_cast<int>(row)); };
        core.documents.payment.createdPayment = true;
        core.fiscal.fiscalPrintFromTransaction = verified;
        // Forward is set on purpose to differ from the expected result, so the Backward found
        // later must come from the reload.
        core.navigation.changeScreenType = ChangeType::Forward;
        requestGetPaymentsByPeriodLoaded(core);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(core.navigation.changeScreenType, ChangeType::Backward);
        // Both flags are used up by this one reload, so a later refresh of the report is not
        // announced as another print.
        EXPECT_FALSE(core.documents.payment.createdPayment);
        EXPECT_FALSE(core.fiscal.fiscalPrintFromTransaction);
        // The message is shown with a delay, so the clock has to move before it is counted.
        // Without this step the unverified case would pass even if a message were still waiting.
        f.clock().advance(700);
        EXPECT_EQ(messages.size(), verified ? 1u : 0u) << verified;
        if (verified) {
            EXPECT_EQ(messages.front(), static_cast<int>(Message::PrintingSuccessful));
        }
    }
}

} // namespace

namespace {

// A transaction's row names its day, its direction (anything but "R" is an expense) and the party: an object with
// its client's name, else a client alone, else nothing.
TEST(PaymentsReport, RowNamesTheDayTheDirectionAndTheParty)
{
    RequestFixture f;
    Core& core = f.core();
    // Transactions name their party by pi and not by i. P-O1 is an object, whose client is the c
    // element around it, and P-C2 is a client without objects.
    f.setAnswer(Operation::Login, R"(<data><cls>
      <c i="C1" pi="P-C1"><n>Зора ЕООД</n><os><o i="O1" pi="P-O1"><n>Магазин Център</n></o></os></c>
      <c i="C2" pi="P-C2"><n>Бета АД</n></c>
    </cls></data>)");
    struct Case {
        const char* transaction;
        const char* expected;
    };
    // The time of day is dropped and the names are lowered. When the party isn't found, the row
    // ends after the direction with no separator left hanging.
    const Case cases[] = {
        {R"(<t n="1" d="2026-06-03 10:00:00" ta="5" di="R" pi="P-O1"/>)",
            "03 юни 2026 | <font color=\"#33b5e5\">приход</font> | зора еоод, магазин център"},
        {R"(<t n="2" d="2026-06-04" ta="5" di="I" pi="P-C2"/>)",
            "04 юни 2026 | <font color=\"#ff0000\">разход</font> | бета ад"},
        {R"(<t n="3" d="2026-06-05" ta="5" di="X" pi="P-NONE"/>)",
            "05 юни 2026 | <font color=\"#ff0000\">разход</font>"},
    };
    for (const Case& c : cases) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(c.transaction));
        // The comparison is made on the markup instead of the plain text, because the colour is
        // part of the result: one for income, another for expense.
        EXPECT_EQ(paymentsRowSubLabel(core, document.first_child()).html(), QString::fromUtf8(c.expected))
            << c.transaction;
    }
}

} // namespace
