/*
 * Checks the form fields that payment, debt list and single order or offer requests send, as exact
 * ordered lists. Each test puts its state into a fresh Core through RequestFixture, builds one
 * operation's fields and compares them as "name=value" lines. The credential block takes the first
 * four positions, so an operation's own fields start at index 4, which the indexed checks rely on.
 * The table tests make a new fixture for each case, so no state leaks between cases.
 */
#include "core/tables/screens.h"
#include "server/requests/request_fixture.h"

#include <gtest/gtest.h>

namespace {

using L = QStringList;

// The debt must be assigned as a whole before the related invoice fields are set, because those
// are reached through the value just stored. The document number keeps its leading zeros, so a
// conversion to a number on the way would show up in the tests.
void setDebt(Core& core)
{
    core.records.unpaidInvoice = UnpaidInvoice{
        .obligationId = QStringLiteral("PI1"),
        .documentType = QStringLiteral("RT1"),
        .documentNumber = QStringLiteral("0000123"),
        .paymentType = QStringLiteral("PM-BT"),
    };
    core.records.unpaidInvoice->relatedInvoiceType = QStringLiteral("RIT");
    core.records.unpaidInvoice->relatedInvoice = QStringLiteral("RIN");
    core.records.unpaidInvoice->relatedInvoiceDate = QStringLiteral("2026-05-01");
}

// The order of the entries matters. The cash method that lists company C1 stands last, behind one
// for another company and one with an empty company list, so taking the first cash method found
// would give the wrong answer.
const char* paymentMethods = R"(<data><pms>
  <pm i="PM-CH-OTHER" ci="C9" st="CH">Каса друга</pm>
  <pm i="PM-CH-ALL" ci="" st="CH">Каса</pm>
  <pm i="PM-BT" ci="C1" st="BT">Банка</pm>
  <pm i="PM-CH-C1" ci="C1,C2" st="CH">Каса С1</pm>
</pms></data>)";

TEST(PaymentRequests, PaymentsPeriodDefaultsToTodayAndAsksForTotalsOnlyForTheTotalsScreen)
{
    RequestFixture f;
    using ScreenField = decltype(f.core().navigation.nextScreen);
    // The period's dates are not set anywhere in this test, so df and dt both fall back to the
    // fixture's day, 2026-06-10.
    f.core().navigation.nextScreen = static_cast<ScreenField>(Screen::Payments);
    EXPECT_EQ(f.fields(Operation::GetPaymentsByPeriod),
        f.credentials() + L({"co=C1", "print=true", "df=2026-06-10", "dt=2026-06-10"}));
    f.core().navigation.nextScreen = static_cast<ScreenField>(Screen::Total);
    EXPECT_EQ(f.fields(Operation::GetPaymentsByPeriod).last(), "total=true");
    f.core().navigation.nextScreen = static_cast<ScreenField>(Screen::Payments);
    // The totals screen counts as the current screen too, not only as the next one: here the next
    // screen is Payments and total=true is still sent.
    f.core().navigation.currentScreen = static_cast<ScreenField>(Screen::Total);
    EXPECT_EQ(f.fields(Operation::GetPaymentsByPeriod).last(), "total=true");
}

TEST(PaymentRequests, MarginPeriodStartsThirtyDaysBackAndNeverFollowsTheDay)
{
    RequestFixture f(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
    // Taken as a copy before any build, to show that working out the margin period leaves the
    // shared day marker alone.
    const QDateTime todayBefore = f.core().periods.todayDate;
    // Thirty days back from 15 March 2026 crosses a 28-day February: 15 days lead to 28 February
    // and 15 more to 13 February.
    EXPECT_EQ(
        f.fields(Operation::GetAnalysisOfTheMargin), f.credentials() + L({"co=C1", "df=2026-02-13", "dt=2026-03-15"}));
    f.setNow(QDateTime(QDate(2026, 3, 17), QTime(10, 0)));
    // Skips the four credential fields and co. The clock is now two days later, yet both ends of
    // the period stay where the first build had them.
    EXPECT_EQ(f.fields(Operation::GetAnalysisOfTheMargin).mid(5), L({"df=2026-02-13", "dt=2026-03-15"}));
    EXPECT_EQ(f.core().periods.todayDate, todayBefore);
}

TEST(PaymentRequests, OneOrderOrOfferById)
{
    RequestFixture f;
    f.core().records.order = QStringLiteral("O7");
    EXPECT_EQ(f.fields(Operation::GetOrderById), f.credentials() + L({"or=O7"}));
    EXPECT_EQ(f.fields(Operation::DeleteOrder), f.credentials() + L({"or=O7"}));
    // Offers are looked up by the same stored order id, but under the name id instead of or.
    EXPECT_EQ(f.fields(Operation::GetOfferById), f.credentials() + L({"id=O7"}));
}

// One debt list request. own holds the fields expected between co and the client type, and
// talmuthType tells whether this list adds clientType for the talmuth account. The quenby type has
// no such flag because each list in the table carries it.
struct DebtListCase {
    const char* name;
    Operation operation;
    L own;
    bool talmuthType;
};

TEST(PaymentRequests, DebtListsCarryTheClientTypesOfTheirAccounts)
{
    const DebtListCase cases[] = {
        {"by client", Operation::GetUnpaidInvoicesByClient, {"cl=CL1", "o=OB1"}, true},
        {"search", Operation::GetUnpaidInvoicesByClientSearch, {"search=% ab %"}, true},
        {"document", Operation::GetUnpaidInvoicesByDocumentId, {"di=DOC9"}, true},
        {"trader", Operation::GetUnpaidInvoicesByTrader, {}, true},
        {"all", Operation::GetUnpaidInvoices, {}, false},
    };
    for (const DebtListCase& c : cases) {
        // The fixture's settings hold the account codes in capitals, while these are in lower and
        // mixed case, so the match has to ignore case. ACME is none of the configured special
        // accounts and gets no client type.
        for (const char* account : {"ACME", "talmuth", "Quenby"}) {
            SCOPED_TRACE(testing::Message() << c.name << " " << account);
            RequestFixture f;
            f.signInAs(QString::fromLatin1(account));
            f.core().records.unpaidInvoicesClient = QStringLiteral("CL1");
            f.core().records.unpaidInvoicesClientObject = QStringLiteral("OB1");
            // The spaces around the search text are kept: " ab " goes out as "% ab %", not
            // trimmed.
            f.core().records.unpaidInvoicesClientSearch = QStringLiteral(" ab ");
            // The by-document list takes its di from the stored order answer, not from the
            // records, hence DOC9.
            f.setAnswer(Operation::GetOrderById, R"(<data><o i="O1" di="DOC9"/></data>)");
            L expected = f.credentials() + L({"co=C1"}) + c.own;
            if (c.talmuthType && QLatin1String(account) == QLatin1String("talmuth"))
                expected << "clientType=talmuth";
            if (QLatin1String(account) == QLatin1String("Quenby"))
                expected << "clientType=quenby";
            EXPECT_EQ(f.fields(c.operation), expected);
        }
    }
}

TEST(PaymentRequests, DebtsOfAllTheClientsObjectsSendNoObjectField)
{
    RequestFixture f;
    // With switch 53 on and no object chosen, the o field is left out altogether instead of being
    // sent empty.
    f.setSwitchesOn({53});
    f.core().records.unpaidInvoicesClient = QStringLiteral("CL1");
    EXPECT_EQ(f.fields(Operation::GetUnpaidInvoicesByClient), f.credentials() + L({"co=C1", "cl=CL1"}));
}

TEST(PaymentRequests, PaymentCarriesTheDebtAndAFreshToken)
{
    RequestFixture f;
    setDebt(f.core());
    // The client type goes out in lower case even though the account code is typed in capitals.
    f.signInAs(QStringLiteral("TALMUTH"));
    PaymentDocument& payment = f.core().documents.payment;
    payment.documentType = QStringLiteral("PDT");
    payment.note = QStringLiteral("бележка & още");
    payment.pay = 12.3 + 0.1;
    // Cash is asked for, but no stored answer offers a cash method here, so pt keeps the debt's
    // own PM-BT.
    payment.payInCash = true;
    EXPECT_EQ(f.fields(Operation::CreatePayment),
        f.credentials()
            + L({"co=C1", "af=A1", "pdt=PDT", "s=30", "pi=PI1", "dt=RT1", "dn=0000123", "rit=RIT", "rin=RIN",
                "rid=2026-05-01", "pt=PM-BT", "n=бележка & още", "pay=12.4", "print=true", "clientType=talmuth",
                "document_token=*"}));
    // Reads the raw fields because fields() shows each well-formed token as "*", which would make
    // two different tokens compare equal.
    const QString first = f.rawFields(Operation::CreatePayment).value(QStringLiteral("document_token"));
    const QString second = f.rawFields(Operation::CreatePayment).value(QStringLiteral("document_token"));
    EXPECT_NE(first, second);
}

struct PaymentTypeCase {
    const char* name;
    bool pos;
    bool payInCash;
    const char* company;
    const char* expected;
};

// The debt starts on PM-BT. It moves to a cash method only when the point of sale setting and
// payInCash are both on and a cash method lists the company. C1 is found in "C1,C2" and gives
// PM-CH-C1, while C5 is in no list and keeps PM-BT, so an empty company list does not stand for
// every company.
TEST(PaymentRequests, ABankTransferDebtTakenInCashIsBookedOnTheCashMethodAtThePointOfSaleOnly)
{
    const PaymentTypeCase cases[] = {
        {"outside point of sale", false, true, "C1", "PM-BT"},
        {"not in cash", true, false, "C1", "PM-BT"},
        {"company's own cash method first", true, true, "C1", "PM-CH-C1"},
        {"method of another company is no match", true, true, "C5", "PM-BT"},
    };
    for (const PaymentTypeCase& c : cases) {
        SCOPED_TRACE(c.name);
        RequestFixture f;
        f.settings().pos = c.pos;
        f.core().user.company = QString::fromLatin1(c.company);
        f.setAnswer(Operation::Login, paymentMethods);
        setDebt(f.core());
        f.core().documents.payment.payInCash = c.payInCash;
        EXPECT_EQ(f.rawFields(Operation::CreatePayment).value(QStringLiteral("pt")), QString::fromLatin1(c.expected));
    }
}

TEST(PaymentRequests, PointOfSaleLookUpReversalAndFiscalNotice)
{
    RequestFixture f;
    setDebt(f.core());
    EXPECT_EQ(f.fields(Operation::GetOrderByDocumentTypeAndNumber),
        f.credentials() + L({"dt=RT1", "no=0000123", "returnPrints=true"}));

    // The transaction is held by pointer, so a document has to be made before XML can be loaded
    // into it.
    f.core().records.transaction = std::make_unique<pugi::xml_document>();
    f.core().records.transaction->load_string(R"(<t i="TR5" ta="10"/>)");
    f.core().fiscal.fiscalPrintReversalReceiptErrorNote = QStringLiteral("грешна сума");
    EXPECT_EQ(f.fields(Operation::CreateReversePayment),
        f.credentials() + L({"co=C1", "af=A1", "i=TR5", "n=грешна сума", "document_token=*"}));

    f.core().fiscal.fiscalPrintJson = QStringLiteral(R"({"receiptNumber":"0000042"})");
    f.core().fiscal.fiscalPrinterRequestType = QStringLiteral("fiscal_receipt");
    EXPECT_EQ(f.fields(Operation::PaymentFiscalPrinted),
        f.credentials() + L({"s=40", "i=TR5", R"(j={"receiptNumber":"0000042"})", "print=true", "document_token=*"}));
    // For a refund reversal the status depends on the receipt count: 1 gives s=30 and -1 gives
    // s=40, the same status as an ordinary fiscal receipt.
    f.core().fiscal.fiscalPrinterRequestType = QStringLiteral("fiscal_reversal_receipt_refund");
    f.core().fiscal.fiscalReversalReceiptCount = 1;
    EXPECT_EQ(f.fields(Operation::PaymentFiscalPrinted).at(4), "s=30");
    f.core().fiscal.fiscalReversalReceiptCount = -1;
    EXPECT_EQ(f.fields(Operation::PaymentFiscalPrinted).at(4), "s=40");

    // A transaction kept as the first one under its answer's root is read the same.
    f.core().records.transaction->load_string(R"(<data><t i="TR9"/><t i="TR8"/></data>)");
    EXPECT_EQ(f.fields(Operation::PaymentFiscalPrinted).at(5), "i=TR9");
}

} // namespace
