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
// midnight still says the same.
QString requestFingerprint(const Core& core, Operation operation, const QList<QPair<QString, QString>>& fields)
{
    static const QStringList ignored{
        documentTokenField, QStringLiteral("d"), QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("l")};
    static const QStringList dayOffsets{QStringLiteral("dd"), QStringLiteral("pd")};
    const QDate today = currentDate(core);
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData(QByteArray(operationRow(operation).label));
    // The same amount paid on a debt whose balance has moved since (the list was reloaded after the first payment
    // went through) is another payment, not a resend.
    if (operation == Operation::CreatePayment && core.records.unpaidInvoice)
        digest.addData("\nbalance=" + QByteArray::number(core.records.unpaidInvoice->balance, 'g', 15));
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
QString paidDebtKey(const FormFields& fields)
{
    QStringList key;
    for (const char* name : {"pi", "dt", "dn", "rit", "rin", "rid"})
        key << fields.value(QString::fromLatin1(name));
    return key.join(u'|');
}

// The document a booking request books, as the request itself names it. The open order, offer and transfer are
// one document each, so their operations keep one slot; a new client or object has no id before the server gives
// it one, so the form is known by what it says: the same form typed again finds the token it was sent with.
TokenSlot bookedSlot(const Core& core, Operation operation, const FormFields& fields, const QString& fingerprint)
{
    switch (operation) {
    case Operation::CreateWarehouseReceiptWithDelete:
        return warehouseReceiptTokenSlot(core);
    case Operation::CreatePayment:
        return {operation, paidDebtKey(fields)};
    case Operation::CreateReversePayment:
    case Operation::PaymentFiscalPrinted:
        return {operation, fields.value(QStringLiteral("i"))};
    case Operation::EditClient:
        return {operation, fields.value(QStringLiteral("customer_id"))};
    case Operation::EditClientObject:
        return {operation, fields.value(QStringLiteral("o"))};
    case Operation::CreateClient:
    case Operation::CreateObject:
        return {operation, fingerprint};
    default:
        return {operation};
    }
}

// A store written before each document had a slot of its own kept one token per operation: it goes to the
// document whose request still says what it was sent with. For the receipt request, once the receipt is cleared,
// that token may only be a picking's.
bool claimSharedToken(std::map<TokenSlot, PendingToken>& tokens, const TokenSlot& slot, const QString& fingerprint)
{
    if (slot.document.isEmpty())
        return false;
    auto shared = tokens.find(TokenSlot{slot.operation});
    if (shared == tokens.end() && slot.operation == Operation::CreateWarehouseReceiptWithDelete
        && slot != openReceiptTokenSlot())
        shared = tokens.find(sharedPickingTokenSlot());
    if (shared == tokens.end() || shared->second.fingerprint != fingerprint)
        return false;
    tokens[slot] = shared->second;
    tokens.erase(shared);
    return true;
}

// A booking request keeps the token of its document's last unanswered send while it says the same; otherwise the
// fresh token its request case drew becomes the pending one. It is stored before the request leaves, so a kill
// cannot lose it.
void keepDocumentToken(Core& core, Operation operation, OperationRequest& request, qsizetype commonFields)
{
    FormFields& fields = request.fields;
    if (!fields.contains(documentTokenField))
        return;
    const QString fingerprint = requestFingerprint(core, operation, fields.fields().mid(commonFields));
    const TokenSlot slot = bookedSlot(core, operation, fields, fingerprint);
    request.tokenDocument = slot.document;
    auto& tokens = core.documents.pendingTokens;
    const auto kept = tokens.find(slot);
    const bool same = kept != tokens.end() && !kept->second.token.isEmpty() && kept->second.fingerprint == fingerprint;
    const bool claimed = !same && claimSharedToken(tokens, slot, fingerprint);
    if (same || claimed) {
        fields.set(documentTokenField, tokens[slot].token);
        if (claimed)
            sharedObjectSetDocumentTokens(core);
        return;
    }
    tokens[slot] = {fields.value(documentTokenField), fingerprint};
    sharedObjectSetDocumentTokens(core);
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
