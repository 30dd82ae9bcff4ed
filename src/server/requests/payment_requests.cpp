/*
 * Fills the form fields of the requests on payments, margins, debts, single orders and offers, and
 * of the notice that a fiscal print took place. Each filler reads the current selections and
 * records out of Core and adds named fields to the form it is given, credentials first. A new
 * payment describes the chosen unpaid invoice, while a reversal and a fiscal notice name the
 * transaction being viewed. A notice already held in core.fiscal.noticeSending is sent as it
 * stands; otherwise one is built from the print just made.
 */
#include "server/requests/payment_requests.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "core/tables/reference_tables.h"
#include "core/tables/screens.h"
#include "documents/payment_methods.h"
#include "platform/http.h"
#include "server/account_config.h"
#include "server/request_builder.h"
#include "server/requests/request_sources.h"
#include "utilities/numbers/number_format.h"

namespace {

const QString refundRequestType = QStringLiteral("fiscal_reversal_receipt_refund");
// The value of fiscalReversalReceiptCount that stands for no split. Zero is not that value, so a
// refund whose count is 0 is still treated as split.
constexpr int noReversedPrint = -1;

// Without a chosen invoice this returns a shared empty one, so callers read its fields without a
// check. Otherwise the reference points into core.records and must not be kept past a change of
// unpaidInvoice.
const UnpaidInvoice& debt(const Core& core)
{
    static const UnpaidInvoice none;
    return core.records.unpaidInvoice ? *core.records.unpaidInvoice : none;
}

QString transactionId(const Core& core)
{
    return attributeText(viewedTransaction(core), "i");
}

void addCredentialsAndCompany(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    fields.add(QStringLiteral("co"), chosen(core.user.company));
}

// A debt due by bank transfer that the agent takes in cash is booked on the cash method (point of sale only).
QString paymentType(const Core& core)
{
    const UnpaidInvoice& invoice = debt(core);
    // Outside the point of sale, or when the agent does not take cash, the debt's own method goes
    // out and the login answer is not consulted.
    if (!deployment(core).pos || !core.documents.payment.payInCash)
        return invoice.paymentType;
    const pugi::xml_node loginData = storedAnswer(core, Operation::Login);
    const QString company = chosen(core.user.company);
    // Matches are counted rather than stopping at the first, because bankTransfer holds only what
    // the last match said. One match with "BT" gives the default cash method; no match, or two
    // matches even if both are "BT", keeps the invoice's method.
    int matches = 0;
    bool bankTransfer = false;
    for (pugi::xml_node method : companyPaymentMethods(loginData, company)) {
        if (attributeText(method, "i") != invoice.paymentType)
            continue;
        ++matches;
        bankTransfer = std::string_view(method.attribute("st").value()) == "BT";
    }
    return matches == 1 && bankTransfer ? paymentMethodGetDefautCashMethod(loginData, company) : invoice.paymentType;
}

} // namespace

void paymentsByPeriodRequestFields(Core& core, FormFields& fields)
{
    addCredentialsAndCompany(core, fields);
    fields.add(QStringLiteral("print"), QStringLiteral("true"));
    requestAddPeriod(core, fields, PeriodReport::Payments);
    // Both screens are tested so that the total is requested on the way to the Total screen and
    // also by a request made while it is already open.
    if (core.navigation.nextScreen == Screen::Total || core.navigation.currentScreen == Screen::Total)
        fields.add(QStringLiteral("total"), QStringLiteral("true"));
}

void analysisOfTheMarginRequestFields(Core& core, FormFields& fields)
{
    addCredentialsAndCompany(core, fields);
    requestAddPeriod(core, fields, PeriodReport::AnalysisOfTheMargin);
}

void orderByIdRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    fields.add(QStringLiteral("or"), chosen(core.records.order));
}

void offerByIdRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    // An offer is selected through the same core.records.order as an order; only the field name
    // differs, "id" here and "or" there.
    fields.add(QStringLiteral("id"), chosen(core.records.order));
}

void unpaidInvoicesByClientRequestFields(Core& core, FormFields& fields)
{
    addCredentialsAndCompany(core, fields);
    fields.add(QStringLiteral("cl"), core.records.unpaidInvoicesClient);
    // With the switch on, the object is left out and the request names the client alone; with it
    // off, the debts are asked for one object of that client.
    if (!switchOn(core, Switch::AllDebtsOfClient))
        fields.add(QStringLiteral("o"), core.records.unpaidInvoicesClientObject);
    addTalmuthClientType(core, fields);
    addQuenbyClientType(core, fields);
}

void unpaidInvoicesByClientSearchRequestFields(Core& core, FormFields& fields)
{
    addCredentialsAndCompany(core, fields);
    // The percent signs are part of the value sent: a search for 12 goes out as %12%.
    fields.add(QStringLiteral("search"), u'%' + core.records.unpaidInvoicesClientSearch + u'%');
    addTalmuthClientType(core, fields);
    addQuenbyClientType(core, fields);
}

void unpaidInvoicesByDocumentIdRequestFields(Core& core, FormFields& fields)
{
    addCredentialsAndCompany(core, fields);
    // The document id comes from the stored answer to GetOrderById, so that look-up must have been
    // answered for the right order before these fields are built.
    fields.add(QStringLiteral("di"), attributeText(storedAnswer(core, Operation::GetOrderById).child("o"), "di"));
    addTalmuthClientType(core, fields);
    addQuenbyClientType(core, fields);
}

void unpaidInvoicesByTraderRequestFields(Core& core, FormFields& fields)
{
    addCredentialsAndCompany(core, fields);
    addTalmuthClientType(core, fields);
    addQuenbyClientType(core, fields);
}

// The other unpaid-document fillers add both client types; this one adds a single one.
void unpaidInvoicesRequestFields(Core& core, FormFields& fields)
{
    addCredentialsAndCompany(core, fields);
    addQuenbyClientType(core, fields);
}

void createPaymentRequestFields(Core& core, FormFields& fields)
{
    // The debt fields come from the chosen invoice and the rest from the payment being entered.
    // With no invoice chosen, the debt fields carry the defaults of an empty UnpaidInvoice.
    const UnpaidInvoice& invoice = debt(core);
    const PaymentDocument& payment = core.documents.payment;
    addCredentialsAndCompany(core, fields);
    fields.add(QStringLiteral("af"), chosen(core.user.affiliate));
    fields.add(QStringLiteral("pdt"), payment.documentType);
    fields.add(QStringLiteral("s"), QString::number(payment.status));
    fields.add(QStringLiteral("pi"), invoice.obligationId);
    fields.add(QStringLiteral("dt"), invoice.documentType);
    fields.add(QStringLiteral("dn"), invoice.documentNumber);
    fields.add(QStringLiteral("rit"), invoice.relatedInvoiceType);
    fields.add(QStringLiteral("rin"), invoice.relatedInvoice);
    fields.add(QStringLiteral("rid"), invoice.relatedInvoiceDate);
    // Goes through paymentType rather than invoice.paymentType, since a bank transfer debt taken
    // in cash has to be booked on another method.
    fields.add(QStringLiteral("pt"), paymentType(core));
    fields.add(QStringLiteral("n"), payment.note);
    fields.add(QStringLiteral("pay"), requestNumber(payment.pay));
    fields.add(QStringLiteral("print"), QStringLiteral("true"));
    addTalmuthClientType(core, fields);
    fields.add(QStringLiteral("document_token"), requestDocumentToken(core));
}

void orderByDocumentTypeAndNumberRequestFields(Core& core, FormFields& fields)
{
    const UnpaidInvoice& invoice = debt(core);
    requestAddCredentials(core, fields);
    fields.add(QStringLiteral("dt"), invoice.documentType);
    fields.add(QStringLiteral("no"), invoice.documentNumber);
    fields.add(QStringLiteral("returnPrints"), QStringLiteral("true"));
}

void createReversePaymentRequestFields(Core& core, FormFields& fields)
{
    addCredentialsAndCompany(core, fields);
    fields.add(QStringLiteral("af"), chosen(core.user.affiliate));
    fields.add(QStringLiteral("i"), transactionId(core));
    fields.add(QStringLiteral("n"), core.fiscal.fiscalPrintReversalReceiptErrorNote);
    fields.add(QStringLiteral("document_token"), requestDocumentToken(core));
}

FiscalNotice fiscalNoticeOfPrint(const Core& core)
{
    // A refund split over several original prints is recorded as released until its last part is printed.
    const bool splitRefund = core.fiscal.fiscalPrinterRequestType == refundRequestType
        && core.fiscal.fiscalReversalReceiptCount != noReversedPrint;
    // A refund with count 2 gives Released; the same refund with count -1, or a request of another
    // type, gives Completed. The status travels as the number of its enumerator.
    const DocumentStatus status = splitRefund ? DocumentStatus::Released : DocumentStatus::Completed;
    FiscalNotice notice;
    notice.status = QString::number(static_cast<int>(status));
    // The viewed transaction is read at the moment of the call, so the notice has to be built
    // while the printed transaction is still the viewed one.
    notice.transaction = transactionId(core);
    notice.print = core.fiscal.fiscalPrintJson.value_or(QString());
    return notice;
}

// The argument of value_or is evaluated even when noticeSending holds a notice, so
// fiscalNoticeOfPrint runs on a resend as well and its result is dropped. It must therefore stay
// free of side effects.
void paymentFiscalPrintedRequestFields(Core& core, FormFields& fields)
{
    // The notice a fiscal job or a send again put in place says it; sent again, it says exactly what it first said.
    const FiscalNotice notice = core.fiscal.noticeSending.value_or(fiscalNoticeOfPrint(core));
    requestAddCredentials(core, fields);
    fields.add(QStringLiteral("s"), notice.status);
    fields.add(QStringLiteral("i"), notice.transaction);
    fields.add(QStringLiteral("j"), notice.print);
    fields.add(QStringLiteral("print"), QStringLiteral("true"));
    fields.add(QStringLiteral("document_token"), requestDocumentToken(core));
}
