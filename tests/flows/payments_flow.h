// The payments fixture: the demo agent signed in with the payment profile, the debts it pays and, in point-of-sale
// mode, the stand-in's fiscal printer chosen; helpers to pay, open the payments report and read what was sent.
#pragma once

#include "flows/flow_fixture.h"
#include "utilities/numbers/number_format.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace payments_flow {

// The seeded debts the flows pay: an invoice of the first client and the credit note that takes part of it back.
inline const QString invoiceNumber = QStringLiteral("2000001000");
inline const QString creditNoteNumber = QStringLiteral("2100000001");

inline const QStringList fiscalLabels = {QStringLiteral("fiscal_service_detect"), QStringLiteral("fiscal_printers"),
    QStringLiteral("fiscal_current_cash"), QStringLiteral("fiscal_printer_status"),
    QStringLiteral("fiscal_set_printer_datetime"), QStringLiteral("fiscal_receipt"),
    QStringLiteral("fiscal_reversal_receipt"), QStringLiteral("fiscal_reversal_receipt"),
    QStringLiteral("fiscal_x_report"), QStringLiteral("fiscal_z_report"), QStringLiteral("payment_fiscal_printed"),
    QStringLiteral("get_order_by_document_type_and_number"), QStringLiteral("create_reverse_payment")};

struct FlowSetup {
    bool pos = false;
    QStringList standin; // further stand-in options
    QString switches = QStringLiteral("36=1");
};

// Signs in as the demo agent, with the payment document type fixed by the account, and chooses the profile that
// payments need; in point-of-sale mode also the stand-in's fiscal printer.
class PaymentsFlow : public FlowTest {
protected:
    void begin(const FlowSetup& setup = {})
    {
        QStringList options{QStringLiteral("--switches"), setup.switches};
        options += setup.standin;
        startStandin({.extra = options});
        if (setup.pos)
            turnPointOfSaleOn();
        startApplication();
        signIn();
        chooseProfile({.store = sofiaStore, .storageLocation = QStringLiteral("Стелаж А1")});
        if (setup.pos)
            chooseFiscalPrinter();
    }

    // The stand-in's fiscal printer, among the printers of the settings.
    void chooseFiscalPrinter()
    {
        step(QStringLiteral("tap @settings"));
        step(QStringLiteral("tap @printers"));
        step(QStringLiteral("tap @fiscal"));
        ASSERT_EQ(screen(), QStringLiteral("fiscal_printers")) << shown();
        step(QStringLiteral("tap Стендин - ФП-1"));
        step(QStringLiteral("tap @set"));
        step(QStringLiteral("key back"));
        step(QStringLiteral("key back"));
        ASSERT_EQ(screen(), QStringLiteral("menu")) << shown();
    }

    // The build's point-of-sale setting, in the settings the stand-in wrote for the application.
    void turnPointOfSaleOn()
    {
        QFile file(m_settingsFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QJsonObject settings = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
        settings.insert(QStringLiteral("pos"), true);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(settings).toJson());
    }

    // The debts menu, then its view `view`, which opens on `opened`.
    void openDebtView(const QString& view, const QString& opened)
    {
        step(QStringLiteral("tap @payment"));
        step(QStringLiteral("wait 900"));
        ASSERT_EQ(screen(), QStringLiteral("unpaid_invoices_view_types")) << shown();
        step(QStringLiteral("tap @") + view);
        step(QStringLiteral("wait 900"));
        ASSERT_EQ(screen(), opened) << shown();
    }

    void openMyClientsDebts() { openDebtView(QStringLiteral("trader"), QStringLiteral("unpaid_invoices_by_client")); }

    // Opens a debt of the shown list by its document number.
    void openDebt(const QString& number)
    {
        step(QStringLiteral("tap ") + number + QStringLiteral(" | "));
        step(QStringLiteral("wait 900"));
        ASSERT_EQ(screen(), QStringLiteral("unpaid_invoice")) << shown();
        if (showsText(bg(Label::PayInCash)))
            step(QStringLiteral("tap @pay_in_cash"));
    }

    // Pays part of the open debt, or all of it, and confirms.
    void pay(std::optional<QString> typed) { payOpenDebt(std::move(typed)); }

    // The balance line of the debt detail's card.
    QString balanceShown()
    {
        for (const QString& shown : texts())
            if (shown.contains(bg(Label::Balance)))
                return shown.mid(shown.lastIndexOf(bg(Label::Balance)));
        return {};
    }

    static double amountOf(const QString& balanceLine)
    {
        QString digits = balanceLine.section(u':', 1).trimmed();
        if (digits.endsWith(bg(Label::CurrencyBgn)))
            digits.chop(bg(Label::CurrencyBgn).size());
        digits.remove(QChar(0x00a0)).remove(u' ');
        return digits.replace(u',', u'.').toDouble();
    }

    static QJsonObject fieldsOf(const QJsonObject& request)
    {
        return request.value(QStringLiteral("fields")).toObject();
    }

    // The JSON body a fiscal-printer request carried.
    static QJsonObject bodyOf(const QJsonObject& request)
    {
        return QJsonDocument::fromJson(request.value(QStringLiteral("body")).toString().toUtf8()).object();
    }

    static double firstPaymentOf(const QJsonObject& request)
    {
        return bodyOf(request)
            .value(QStringLiteral("payments"))
            .toArray()
            .at(0)
            .toObject()
            .value(QStringLiteral("amount"))
            .toDouble();
    }

    int fiscalRequests()
    {
        int count = 0;
        for (const QString& label : fiscalLabels)
            count += int(receivedOperation(label).size());
        return count;
    }

    void backToMenu()
    {
        for (int k = 0; k < 3 && screen() != QStringLiteral("menu"); ++k) {
            step(QStringLiteral("key back"));
            step(QStringLiteral("wait 900"));
        }
    }

    // Opens the payments report from the reports menu.
    void openPaymentsReport()
    {
        step(QStringLiteral("tap @reports"));
        step(QStringLiteral("wait 900"));
        step(QStringLiteral("tap ") + bg(Label::PaymentAccount));
        step(QStringLiteral("wait 1500"));
        ASSERT_EQ(screen(), QStringLiteral("payments")) << shown();
    }

    // The row label of a transaction in the payments report ends with its amount.
    static QString amountInReport(double amount)
    {
        return QStringLiteral(" | ") + amountWithCurrency(amount, currencyFormatter, bg(Label::CurrencyBgn));
    }
    // The transaction of that amount, opened from the payments report shown.
    void openTransactionInReport(double amount)
    {
        step(QStringLiteral("tap ") + amountInReport(amount));
        step(QStringLiteral("wait 900"));
        ASSERT_EQ(screen(), QStringLiteral("transaction")) << shown();
    }
    // After a restart and a sign-in, the unsealed transaction of that amount, opened from the payments report: its
    // fiscal voucher's print asks `question` first, and "Yes" answers it.
    void restartAndPrintFromReport(double amount, Message question)
    {
        stopApplication();
        startApplication();
        signIn();
        openPaymentsReport();
        ASSERT_NO_FATAL_FAILURE(openTransactionInReport(amount));
        EXPECT_TRUE(showsPart(bg(Label::RealizedFiscalPrint) + QStringLiteral(": ") + bg(Label::No))) << shown();
        step(QStringLiteral("tap @print in ") + bg(Label::FiscalVoucher));
        ASSERT_TRUE(showsText(bgInfo(question))) << shown();
        step(QStringLiteral("tap ") + bg(Label::Yes));
    }
};

} // namespace payments_flow
