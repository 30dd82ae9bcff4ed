#include "server/request_builder.h"

#include "core/core.h"
#include "core/helpers.h"
#include "core/settings/deployment_settings.h"
#include "core/state/data_controls.h"
#include "core/texts/messages.h"
#include "languages/languages.h"
#include "server/account_config.h"
#include "server/diagnostic_log.h"
#include "server/error_reports.h"
#include "server/requests/document_requests.h"
#include "server/scrambling.h"
#include "server/settings_store.h"
#include "utilities/dates.h"

#include <QCryptographicHash>
#include <algorithm>
#include <utility>

namespace {

constexpr int documentTokenLength = 50;

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString encryptKey(const Core& core)
{
    return core.settings ? core.settings->encryptKey : QString();
}

// `log` is "true" when the servers asked for the row's own code to be logged.
bool actionLogged(const Core& core, const QString& actionCode)
{
    const pugi::xml_node logged
        = core.dataControls[Operation::AccountConfig].result.child("data").child("c").child("lr");
    for (pugi::xml_node r = logged.child("r"); r; r = r.next_sibling("r")) {
        if (QString::fromUtf8(r.text().get()) == actionCode)
            return true;
    }
    return false;
}

const QString documentTokenField = QStringLiteral("document_token");

// What a booking request says, leaving out its token and the credential block, which a new sign-in or language
// changes while the document stays the same. The day-offset dates count as their offset, so a resend after
// midnight still says the same. A payment also says what the agent chose that does not travel in the request (its
// print and cash choices); never the debt's balance, which the payment itself moves. `asReleased` gives the digest
// that the released version kept for a payment, which held that balance instead, so that its unanswered payments
// are still found after the upgrade.
QString requestFingerprint(
    const Core& core, Operation operation, const QList<QPair<QString, QString>>& fields, bool asReleased = false)
{
    static const QStringList ignored{
        documentTokenField, QStringLiteral("d"), QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("l")};
    static const QStringList dayOffsets{QStringLiteral("dd"), QStringLiteral("pd")};
    const QDate today = currentDate(core);
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData(QByteArray(operationRow(operation).label));
    if (operation == Operation::CreatePayment && asReleased && core.records.unpaidInvoice)
        digest.addData("\nbalance=" + QByteArray::number(core.records.unpaidInvoice->balance, 'g', 15));
    else if (operation == Operation::CreatePayment) {
        const PaymentDocument& payment = core.documents.payment;
        digest.addData(QByteArrayLiteral("\nchosen=") + boolText(payment.withDocumentPrint).toLatin1() + ','
            + boolText(payment.printDocument).toLatin1() + ',' + boolText(payment.payInCash).toLatin1());
    }
    for (const auto& [name, value] : fields) {
        if (ignored.contains(name))
            continue;
        QString said = value;
        const QDate date = QDate::fromString(value, Qt::ISODate);
        if (dayOffsets.contains(name) && date.isValid())
            said = QStringLiteral("+%1").arg(today.daysTo(date));
        digest.addData(QByteArray(1, '\n') + name.toUtf8() + '=' + said.toUtf8());
    }
    return QString::fromLatin1(digest.result().toHex());
}

// The debt a payment pays, as the request names it: `pi` is the party that owes it, which a client's or object's
// other debts share, so the document and its related invoice go with it.
QString paidDebtKeyOfFields(const FormFields& fields)
{
    QStringList key;
    for (const char* name : {"pi", "dt", "dn", "rit", "rin", "rid"})
        key << fields.value(QString::fromLatin1(name));
    return key.join(u'|');
}

// The document a booking request books, as the request itself names it. The open order, offer and transfer are
// one document each, so their operations keep one slot; so are the new client and the new object forms, which
// have no id before the server gives them one: a changed form asks about its earlier versions as a changed order
// does, and one typed again after a clear finds its token by what it says.
TokenSlot bookedSlot(const Core& core, Operation operation, const FormFields& fields)
{
    switch (operation) {
    case Operation::CreateWarehouseReceiptWithDelete:
        return warehouseReceiptTokenSlot(core);
    case Operation::CreatePayment:
        return {operation, paidDebtKeyOfFields(fields)};
    case Operation::CreateReversePayment:
    case Operation::PaymentFiscalPrinted:
        return {operation, fields.value(QStringLiteral("i"))};
    case Operation::EditClient:
        return {operation, fields.value(QStringLiteral("customer_id"))};
    case Operation::EditClientObject:
        return {operation, fields.value(QStringLiteral("o"))};
    default:
        return {operation};
    }
}

// The steps of the fiscal chain (a reversal, a fiscal notice) go on by themselves: no question stops them.
bool asksOverEarlierVersions(Operation operation)
{
    return operation != Operation::CreateReversePayment && operation != Operation::PaymentFiscalPrinted;
}

// What recognises a payment on a reloaded list of debts.
std::optional<PendingPayment> pendingPaymentOf(const Core& core, Operation operation, const FormFields& fields)
{
    if (operation != Operation::CreatePayment || !core.records.unpaidInvoice)
        return std::nullopt;
    return PendingPayment{.debt = paidDebtKeyOfFields(fields),
        .amount = core.documents.payment.pay,
        .balance = core.records.unpaidInvoice->balance,
        .list = debtListKey(core, core.records.unpaidInvoicesSourceControl)};
}

// The unanswered send of that document that said what these fields say. A payment that the released version left
// unanswered is found by the digest that version kept.
PendingToken* unansweredSendSaying(Core& core, Operation operation, const TokenSlot& slot,
    const QList<QPair<QString, QString>>& said, const QString& fingerprint)
{
    PendingToken* kept = pendingTokenSaying(core.documents, slot, fingerprint);
    if (!kept && operation == Operation::CreatePayment)
        kept = pendingTokenSaying(core.documents, slot, requestFingerprint(core, operation, said, true));
    return kept;
}

// The tokens of the document's unanswered sends that still ask before another version goes past them.
std::vector<QString> earlierVersionsOf(const DocumentsState& documents, const TokenSlot& slot)
{
    std::vector<QString> earlier;
    for (const PendingToken& pending : documents.pendingTokens)
        if (pending.slot == slot && !pending.passedOver)
            earlier.push_back(pending.token);
    return earlier;
}

// Marks the sends that went with these tokens as passed over.
void passOverTokens(DocumentsState& documents, const std::vector<QString>& tokens)
{
    pendingTokensPassOver(documents, [&tokens](const PendingToken& pending) {
        return std::find(tokens.begin(), tokens.end(), pending.token) != tokens.end();
    });
}

// A booking request goes with the token of an unanswered send of its operation that said the same, whatever route
// it came by; otherwise the fresh token its request case drew is kept as unanswered, stored before the request
// leaves, so a kill cannot lose it. A fresh one that goes past unanswered sends of earlier versions of its document
// waits for the agent's yes (`passesOver`, `dataControlSend`) before it is kept.
void keepDocumentToken(Core& core, Operation operation, OperationRequest& request, qsizetype commonFields)
{
    FormFields& fields = request.fields;
    if (!fields.contains(documentTokenField))
        return;
    const QList<QPair<QString, QString>> said = fields.fields().mid(commonFields);
    const QString fingerprint = requestFingerprint(core, operation, said);
    const TokenSlot slot = bookedSlot(core, operation, fields);
    if (PendingToken* kept = unansweredSendSaying(core, operation, slot, said, fingerprint)) {
        fields.set(documentTokenField, kept->token);
        request.token = kept->token;
        // A store written before documents had slots of their own kept the token under the operation alone.
        if (kept->slot.document.isEmpty() && !slot.document.isEmpty()) {
            kept->slot = slot;
            sharedObjectSetDocumentTokens(core);
        }
        return;
    }
    request.token = fields.value(documentTokenField);
    request.pending = PendingToken{.token = request.token,
        .fingerprint = fingerprint,
        .slot = slot,
        .payment = pendingPaymentOf(core, operation, fields)};
    if (asksOverEarlierVersions(operation))
        request.passesOver = earlierVersionsOf(core.documents, slot);
    if (request.passesOver.empty())
        requestKeepToken(core, request);
}

} // namespace

void dataControlSetRequest(Core& core, Operation operation)
{
    errorReportingAddToConsole(core, QStringLiteral("Data control: set request"));
    core.link.previousDataControl = core.link.currentDataControl;
    core.link.currentDataControl = operation;

    const OperationRow& row = operationRow(operation);
    DataControl& control = core.dataControls[operation];
    const QString actionCode = core.settings ? core.settings->actionCode(operation) : QString();
    const pugi::xml_node config = core.dataControls[Operation::AccountConfig].result.child("data").child("c");

    OperationRequest request;
    request.fields.add(QStringLiteral("a"), actionCode);
    request.fields.add(QStringLiteral("sa"),
        boolText(QString::fromUtf8(config.child("asps").attribute("sa").value()) == QLatin1String("1")));
    request.fields.add(QStringLiteral("sid"), core.session.aspDataControlSession);
    request.fields.add(QStringLiteral("log"), boolText(!actionCode.isEmpty() && actionLogged(core, actionCode)));
    if (switchOn(core, Switch::Spgroup))
        request.fields.add(QStringLiteral("spgroup"), QStringLiteral("true"));
    const qsizetype commonFields = request.fields.fields().size();
    if (control.requestCase)
        control.requestCase(core, request);
    keepDocumentToken(core, operation, request, commonFields);
    if (row.type == OperationType::FiscalData)
        request.fields = FormFields{};
    else
        request.json.clear();
    control.request = std::move(request);
}

void requestKeepToken(Core& core, OperationRequest& request)
{
    passOverTokens(core.documents, request.passesOver);
    request.passesOver.clear();
    if (!request.pending.token.isEmpty())
        pendingTokenAdd(core.documents, std::exchange(request.pending, PendingToken{}));
    sharedObjectSetDocumentTokens(core);
}

std::vector<QString> bookingEarlierVersions(Core& core, Operation operation)
{
    const DataControl& control = core.dataControls[operation];
    if (!control.requestCase)
        return {};
    OperationRequest trial;
    control.requestCase(core, trial);
    const FormFields& fields = trial.fields;
    if (!fields.contains(documentTokenField) || !asksOverEarlierVersions(operation))
        return {};
    const TokenSlot slot = bookedSlot(core, operation, fields);
    if (unansweredSendSaying(
            core, operation, slot, fields.fields(), requestFingerprint(core, operation, fields.fields())))
        return {};
    return earlierVersionsOf(core.documents, slot);
}

void bookingPassOver(Core& core, const std::vector<QString>& tokens)
{
    passOverTokens(core.documents, tokens);
    sharedObjectSetDocumentTokens(core);
}

QString paidDebtKey(const UnpaidInvoice& debt)
{
    return QStringList{debt.obligationId, debt.documentType, debt.documentNumber, debt.relatedInvoiceType,
        debt.relatedInvoice, debt.relatedInvoiceDate}
        .join(u'|');
}

QString debtListKey(const Core& core, Operation list)
{
    static const QStringList volatileFields{QStringLiteral("a"), QStringLiteral("sa"), QStringLiteral("sid"),
        QStringLiteral("log"), QStringLiteral("d"), QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("l")};
    if (list == Operation::Login)
        return {};
    QStringList key{QString::fromLatin1(operationRow(list).label)};
    for (const auto& [name, value] : core.dataControls[list].request.fields.fields())
        if (!volatileFields.contains(name))
            key << name + u'=' + value;
    return key.join(u'\n');
}

QString dataControlEncrypt(Core& core, const QString& text)
{
    errorReportingAddToConsole(core, QStringLiteral("Data control: encrypt"));
    return scrambleText(text, encryptKey(core));
}

QString dataControlDecrypt(Core& core, const QString& text)
{
    errorReportingAddToConsole(core, QStringLiteral("Data control: decrypt"));
    if (const auto plain = unscrambleText(text, encryptKey(core)))
        return *plain;
    errorReportingAddToConsole(core, QStringLiteral("Data control: failed to decrypt"));
    if (core.hooks.showError)
        core.hooks.showError(Message::EncryptionError, {});
    errorReportingSendError(core, QStringLiteral("The stored value is not a scrambled text"));
    return {};
}

void requestAddCredentials(Core& core, FormFields& fields)
{
    fields.add(QStringLiteral("d"), dataControlEncrypt(core, core.session.database));
    fields.add(QStringLiteral("u"), core.login.username);
    fields.add(QStringLiteral("p"), dataControlEncrypt(core, core.login.password));
    fields.add(QStringLiteral("l"), dataControlEncrypt(core, requestLanguageId(core)));
}

QString requestDocumentToken(Core& core)
{
    return generateRandomKey(documentTokenLength, *core.random);
}

QString requestDayOffsetDate(const Core& core, const QString& days)
{
    const QDate today = currentDate(core);
    return wireDate(today.addDays(days.trimmed().toInt()));
}

QString requestBase64(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString requestLanguageId(const Core& core)
{
    return QString::fromLatin1(languageRow(core.user.language).id);
}

void requestAddPeriod(Core& core, FormFields& fields, PeriodReport report)
{
    const QDateTime now = currentDateTime(core);
    const PeriodFilter& filter = periodFilterPrepare(core.periods, report, now);
    fields.add(QStringLiteral("df"), wireDate(filter.dateFrom->date()));
    fields.add(QStringLiteral("dt"), wireDate(filter.dateTo->date()));
}
