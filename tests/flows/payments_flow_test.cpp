#include "core/texts/labels.h"
#include "core/texts/messages.h"
#include "flows/flow_fixture.h"
#include "languages/languages.h"

#include <QJsonArray>

namespace {

int bulgarian()
{
    return languageIndex(Language::Bulgarian);
}

QString text(Label label)
{
    return labelText(label, bulgarian());
}

// Signs in as the demo agent, with the payment document type fixed by the account, and opens the debt views.
class PaymentsFlow : public FlowTest {
protected:
    void signInToDebtViews()
    {
        startStandin({.extra = {QStringLiteral("--switches"), QStringLiteral("36=1")}});
        startApplication();
        step(QStringLiteral("tap @username"));
        step(QStringLiteral("type demo"));
        step(QStringLiteral("tap @password"));
        step(QStringLiteral("type kavir47"));
        step(QStringLiteral("tap @account_code"));
        step(QStringLiteral("type DEMO"));
        step(QStringLiteral("tap Вход"));
        if (showsText(text(Label::FirstLoginConfigureProfile)))
            step(QStringLiteral("tap ") + text(Label::Ok));
        // Payments need the profile: company, store and affiliate.
        step(QStringLiteral("tap Настройки"));
        step(QStringLiteral("tap @company"));
        step(QStringLiteral("wait 900"));
        step(QStringLiteral("tap Вантор Трейд & Ко ООД"));
        step(QStringLiteral("tap @set"));
        step(QStringLiteral("wait 900"));
        step(QStringLiteral("tap @store"));
        step(QStringLiteral("wait 900"));
        step(QStringLiteral("tap Склад София - Илиянци"));
        step(QStringLiteral("tap @set"));
        step(QStringLiteral("wait 900"));
        step(QStringLiteral("tap Стелаж А1"));
        step(QStringLiteral("tap @set"));
        step(QStringLiteral("wait 900"));
        if (screen() == QStringLiteral("store")) {
            step(QStringLiteral("key back"));
            step(QStringLiteral("wait 900"));
        }
        step(QStringLiteral("tap @affiliate"));
        step(QStringLiteral("wait 900"));
        step(QStringLiteral("tap Клон София"));
        step(QStringLiteral("tap @set"));
        step(QStringLiteral("wait 900"));
        step(QStringLiteral("key back"));
        step(QStringLiteral("wait 900"));
        step(QStringLiteral("tap @payment"));
        step(QStringLiteral("wait 900"));
        ASSERT_EQ(screen(), QStringLiteral("unpaid_invoices_view_types")) << texts().join(u'|').toStdString();
    }

    // The balance line of the debt detail's card.
    QString balanceShown()
    {
        for (const QString& shown : texts())
            if (shown.contains(text(Label::Balance)))
                return shown.mid(shown.lastIndexOf(text(Label::Balance)));
        return {};
    }

    static double amountOf(const QString& balanceLine)
    {
        QString digits = balanceLine.section(u':', 1).trimmed().section(u' ', 0, -2);
        digits.remove(QChar(0x00a0)).remove(u' ');
        return digits.replace(u',', u'.').toDouble();
    }

    void openMyClientsDebts()
    {
        step(QStringLiteral("tap @trader"));
        step(QStringLiteral("wait 900"));
        ASSERT_EQ(screen(), QStringLiteral("unpaid_invoices_by_client")) << texts().join(u'|').toStdString();
    }
};

TEST_F(PaymentsFlow, MyClientsDebtsAreListed)
{
    signInToDebtViews();
    openMyClientsDebts();
    ASSERT_EQ(receivedOperation(QStringLiteral("get_unpaid_invoices_by_trader")).size(), 1);
    EXPECT_TRUE(showsText(text(Label::ObligationsOfClients))) << texts().join(u'|').toStdString();
    EXPECT_FALSE(showsText(text(Label::NoResults))) << texts().join(u'|').toStdString();
}

TEST_F(PaymentsFlow, APartPaymentLowersTheDebtAndTheListComesBackReloaded)
{
    signInToDebtViews();
    openMyClientsDebts();
    step(QStringLiteral("tap @debt_0"));
    step(QStringLiteral("wait 900"));
    ASSERT_EQ(screen(), QStringLiteral("unpaid_invoice")) << texts().join(u'|').toStdString();
    const QString before = balanceShown();
    step(QStringLiteral("type 1,5"));
    step(QStringLiteral("tap @set"));
    step(QStringLiteral("tap ") + text(Label::Yes));
    step(QStringLiteral("wait 900"));
    const QList<QJsonObject> payments = receivedOperation(QStringLiteral("create_payment"));
    ASSERT_EQ(payments.size(), 1);
    const QJsonObject sent = payments.front().value(QStringLiteral("fields")).toObject();
    EXPECT_EQ(sent.value(QStringLiteral("pay")).toString(), QStringLiteral("1.5"));
    EXPECT_EQ(sent.value(QStringLiteral("pdt")).toString(), QStringLiteral("44789a89-8eff-4f93-85bc-1d65247d0b64"));
    EXPECT_FALSE(sent.value(QStringLiteral("pt")).toString().isEmpty());
    EXPECT_FALSE(sent.value(QStringLiteral("dn")).toString().isEmpty());
    EXPECT_EQ(receivedOperation(QStringLiteral("get_unpaid_invoices_by_trader")).size(), 2);
    EXPECT_EQ(screen(), QStringLiteral("unpaid_invoices_by_client"));
    EXPECT_TRUE(showsText(messageText(Message::PaymentSuccessful, bulgarian()).info))
        << texts().join(u'|').toStdString();
    // The reloaded list holds the same debt, lowered by what was paid.
    step(QStringLiteral("tap ") + text(Label::Ok));
    step(QStringLiteral("tap @debt_0"));
    step(QStringLiteral("wait 900"));
    EXPECT_NEAR(amountOf(balanceShown()), amountOf(before) - 1.5, 1e-9)
        << before.toStdString() << " / " << balanceShown().toStdString();
}

TEST_F(PaymentsFlow, AFullPaymentSendsTheWholeBalance)
{
    signInToDebtViews();
    openMyClientsDebts();
    step(QStringLiteral("tap @debt_0"));
    step(QStringLiteral("wait 900"));
    const QString before = balanceShown();
    step(QStringLiteral("tap @payments"));
    step(QStringLiteral("tap ") + text(Label::Yes));
    step(QStringLiteral("wait 900"));
    const QList<QJsonObject> payments = receivedOperation(QStringLiteral("create_payment"));
    ASSERT_EQ(payments.size(), 1);
    const QString pay
        = payments.front().value(QStringLiteral("fields")).toObject().value(QStringLiteral("pay")).toString();
    EXPECT_DOUBLE_EQ(pay.toDouble(), amountOf(before)) << before.toStdString();
    EXPECT_EQ(screen(), QStringLiteral("unpaid_invoices_by_client"));
    // "View" opens the payment just made, and its printable copy is asked for.
    step(QStringLiteral("tap ") + text(Label::View));
    step(QStringLiteral("wait 900"));
    ASSERT_EQ(screen(), QStringLiteral("transaction")) << texts().join(u'|').toStdString();
    EXPECT_TRUE(showsText(text(Label::PaymentDocuments).toUpper())) << texts().join(u'|').toStdString();
    step(QStringLiteral("tap @print"));
    EXPECT_EQ(receivedOperation(QStringLiteral("create_transaction_for_print")).size(), 1);
}

TEST_F(PaymentsFlow, TheFilterAsksForTheDebtsOfTheClientAndObjectPickedOnIt)
{
    signInToDebtViews();
    step(QStringLiteral("tap @client_object"));
    step(QStringLiteral("wait 900"));
    step(QStringLiteral("tap @client"));
    step(QStringLiteral("wait 900"));
    step(QStringLiteral("tap @button_2"));
    step(QStringLiteral("wait 900"));
    step(QStringLiteral("tap Смарт & Фреш ООД"));
    step(QStringLiteral("wait 900"));
    ASSERT_EQ(screen(), QStringLiteral("unpaid_invoices_by_client_filter")) << texts().join(u'|').toStdString();
    EXPECT_TRUE(showsText(QStringLiteral("смарт & фреш оод"))) << texts().join(u'|').toStdString();
    step(QStringLiteral("tap @object"));
    step(QStringLiteral("wait 900"));
    step(QStringLiteral("tap @button_2"));
    step(QStringLiteral("wait 900"));
    // Only the chosen client's objects are offered.
    EXPECT_TRUE(showsText(QStringLiteral("Пловдив - централен"))) << texts().join(u'|').toStdString();
    EXPECT_FALSE(showsText(QStringLiteral("София - централен"))) << texts().join(u'|').toStdString();
    step(QStringLiteral("tap Обект 2 - Варна"));
    step(QStringLiteral("wait 900"));
    ASSERT_EQ(screen(), QStringLiteral("unpaid_invoices_by_client_filter")) << texts().join(u'|').toStdString();
    EXPECT_TRUE(showsText(QStringLiteral("обект 2 - варна"))) << texts().join(u'|').toStdString();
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
