/*
 * These tests cover which payment methods a company may use, which of them permit a fiscal
 * receipt, and which cash method is the default. The fixture loads one method list, and short
 * helpers pass it on with plain text ids. A method belongs to a company through its ci list, where
 * an empty list means every company, and an id counts only if exactly one row remains for that
 * company.
 */
#include "documents/payment_methods.h"
#include "documents/xml_fixture.h"

namespace {

class PaymentMethodsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Id 5 appears twice on purpose: company 10 matches both rows, so the id is ambiguous
        // there, while company 20 matches only the one with the empty list.
        loadXml(login, R"(<data><pms>
            <pm i="1" ci="" st="CH">Cash, every company</pm>
            <pm i="2" ci="10,20" st="BT">Bank</pm>
            <pm i="3" ci="20" st="CH">Cash of 20</pm>
            <pm i="4" ci="30" st="CH">Cash of 30</pm>
            <pm i="5" ci="10" st="CD">Card</pm>
            <pm i="5" ci="" st="CD">Card again</pm>
            <pm i="6" ci="120" st="XX">Other</pm>
          </pms></data>)");
    }
    QString check(const char* company, const char* method)
    {
        return paymentMethodCheck(login.child("data"), QString::fromLatin1(company), QString::fromLatin1(method));
    }
    bool fiscal(const char* company, const char* method, bool payInCash = false)
    {
        return paymentMethodIsAllowedForFiscalPrint(
            login.child("data"), QString::fromLatin1(company), QString::fromLatin1(method), payInCash);
    }
    QString cash(const char* company)
    {
        return paymentMethodGetDefautCashMethod(login.child("data"), QString::fromLatin1(company));
    }
    // Each test gets its own fixture object, so this document is loaded afresh and changes in one
    // test cannot reach another.
    pugi::xml_document login;
};

} // namespace

TEST_F(PaymentMethodsTest, CheckKeepsAnIdOnlyWhenTheCompanyHasItOnce)
{
    EXPECT_EQ(check("20", "2"), QStringLiteral("2"));
    EXPECT_EQ(check("20", "1"), QStringLiteral("1")); // every company's
    EXPECT_EQ(check("20", "4"), QString()); // another company's
    EXPECT_EQ(check("10", "5"), QString()); // listed twice for the company
    EXPECT_EQ(check("20", "5"), QStringLiteral("5"));
    EXPECT_EQ(check("20", "6"), QStringLiteral("6")); // "20" is a piece of "120"
    EXPECT_EQ(check("20", "9"), QString());

    QStringList offered;
    for (pugi::xml_node method : companyPaymentMethods(login.child("data"), QStringLiteral("30")))
        offered.append(QString::fromUtf8(method.attribute("i").value()));
    // The rows keep the order of the list, with those of every company mixed in among the
    // company's own.
    EXPECT_EQ(offered, QStringList({"1", "4", "5"}));
}

TEST_F(PaymentMethodsTest, FiscalReceiptAndCashMethod)
{
    EXPECT_FALSE(fiscal("10", "2")); // bank transfer
    EXPECT_TRUE(fiscal("10", "1"));
    EXPECT_TRUE(fiscal("20", "5")); // neither cash nor bank transfer
    EXPECT_FALSE(fiscal("10", "5")); // listed twice
    EXPECT_FALSE(fiscal("10", "9"));
    // The cash flag decides by itself: even an id that is not in the list passes.
    EXPECT_TRUE(fiscal("10", "9", true)); // paid in cash

    EXPECT_EQ(cash("20"), QStringLiteral("3")); // the company's own wins over an earlier one of every company
    EXPECT_EQ(cash("30"), QStringLiteral("4"));
    // Company 10 has a row of its own, the card, but no cash one, so the cash method of every
    // company steps in.
    EXPECT_EQ(cash("10"), QStringLiteral("1"));
    pugi::xml_document none;
    loadXml(none, R"(<data><pms><pm i="2" ci="" st="BT"/></pms></data>)");
    // Without a CH row the answer is empty; the bank transfer is not offered as a substitute.
    EXPECT_EQ(paymentMethodGetDefautCashMethod(none.child("data"), QStringLiteral("10")), QString());
}
