/*
 * Runs the server operations from the built request to the result handler. dataControlSend builds
 * the request, asks the agent first if an earlier version of the same booking may already be
 * booked, and starts the loading; dataControlLoading sends it, and the answer is sorted into good,
 * refused, unreadable or failed. Most steps take their operation from
 * core.link.currentDataControl, so it must not change while a request is under way. Bookings carry
 * a token that stays pending until an answer settles it, so that a resend can be recognised as the
 * same booking.
 */
#include "server/operation_loader.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "core/tables/screens.h"
#include "core/texts/labels.h"
#include "core/texts/messages.h"
#include "server/account_config.h"
#include "server/answer_checks.h"
#include "server/diagnostic_log.h"
#include "server/error_reports.h"
#include "server/request_builder.h"
#include "server/requests/fiscal_service_requests.h"
#include "server/result_cache.h"
#include "server/server_errors.h"
#include "server/settings_store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QtDebug>

namespace {

const QByteArray sessionHeader = QByteArrayLiteral("vantor-sessionid"); // "Vantor-SessionId"; names are case-blind

Operation currentOperation(const Core& core)
{
    return core.link.currentDataControl;
}

void dataControlHttpStatus(Core& core, const QHash<QByteArray, QByteArray>& headers)
{
    // The look-up is exact, so it relies on header names arriving in lower case. An answer without
    // the header leaves the known session as it is.
    const auto found = headers.constFind(sessionHeader);
    if (found == headers.constEnd())
        return;
    core.session.aspDataControlSession = QString::fromUtf8(*found);
    sharedObjectSetSession(core);
}

// `mayHaveArrived` is false when no connection was made, so that nothing can have been booked.
void dataControlError(Core& core, const QString& description, bool mayHaveArrived = true)
{
    errorReportingAddToConsole(core, QStringLiteral("Data control: error: ") + description);
    const Operation operation = currentOperation(core);
    // A booking with an open token gets its own message whatever its server; only otherwise does
    // the type decide between the fiscal device and the online database.
    const bool fiscal = operationRow(operation).type == OperationType::FiscalData;
    dataControlLoadingCancel(core);
    // A booking that got no answer may still have been booked; its resend carries the same token.
    if (mayHaveArrived && requestTokenPending(core.documents, core.dataControls, operation))
        showMessage(core, Message::DocumentMayHaveBeenReceived);
    else
        showMessage(core, fiscal ? Message::NoFiscalDeviceConnection : Message::OnlineDatabaseLoadError);
    errorReportingSendError(core, description);
    // Runs last, after the message and the report, since the operation's failure function may
    // start something new.
    dataControlFailed(core);
}

// An answer that is no envelope: on the note screen the address look-up just found nothing.
void dataControlIncorrect(Core& core, Message message, const QString& report)
{
    errorReportingAddToConsole(core, QStringLiteral("Data control: loaded data is incorrect"));
    // An unreadable answer to a booking comes from a server that took the request in and may have booked it.
    const bool booking = requestTokenPending(core.documents, core.dataControls, currentOperation(core));
    // The booking is tested first, so that a possible booking is also announced on the note
    // screen, where a wrong format otherwise ends in a short toast and a step back. The report and
    // the failure function follow in each case.
    if (booking) {
        showMessage(core, Message::DocumentMayHaveBeenReceived);
    } else if (message == Message::OnlineDatabaseWrongFormat && core.navigation.currentScreen == Screen::Note) {
        if (core.hooks.hideLoading)
            core.hooks.hideLoading();
        if (core.hooks.actionBarBack)
            core.hooks.actionBarBack();
        if (core.hooks.showToast)
            core.hooks.showToast(Markup::plain(labelText(Label::GpsAddressNotFound, core.user.language)));
    } else {
        showMessage(core, message);
    }
    errorReportingSendError(core, report);
    dataControlFailed(core);
}

// Sorts an answer that arrived. Fiscal answers are JSON and the others an XML envelope; both good
// paths store the result and end in sqlDeleteRow, and the others end in dataControlFailed,
// directly or through dataControlError and dataControlIncorrect.
void dataControlLoadingSuccess(Core& core, const HttpResponse& response)
{
    errorReportingAddToConsole(core, QStringLiteral("Data control: loading success"));
    const Operation operation = currentOperation(core);
    // Ends the load before the answer is looked at: the refresh flag is lowered and the loaders
    // are closed, whatever the outcome.
    dataControlLoadingCancel(core);
    const QString answerText = QString::fromUtf8(response.body);
    DataControl& control = core.dataControls[operation];

    if (operationRow(operation).type == OperationType::FiscalData) {
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(response.body, &error);
        // The status counts only when the body is no JSON: 500 with an HTML page is a failed
        // transfer, 200 with the same page an incorrect answer. A body that parses is taken as the
        // result.
        if (error.error != QJsonParseError::NoError) {
            if (response.status >= 400) {
                dataControlError(core, failureDescription(response));
                return;
            }
            dataControlIncorrect(core, Message::NoFiscalDeviceConnection,
                completionDescription(response) + QStringLiteral(": ") + answerText);
            return;
        }
        errorReportingAddToConsole(core, QStringLiteral("Data control: loading success - result ok"));
        control.jsonResult = json.isObject() ? QJsonValue(json.object()) : QJsonValue(json.array());
        sqlDeleteRow(core);
        return;
    }

    pugi::xml_document answer;
    const ParsedAnswer parsed = parseAnswer(response.body, answer);
    // Tested before the parse result, so that an error page sent with an error status is reported
    // as a failed transfer and not as a wrong format. dataControlError keeps its default here,
    // because a server that answered may have taken the booking in.
    if (statusFailed(response, parsed)) {
        dataControlError(core, failureDescription(response));
        return;
    }
    if (!parsed.parsed) {
        dataControlIncorrect(core, Message::OnlineDatabaseWrongFormat,
            completionDescription(response) + QStringLiteral(": ") + answerText + QStringLiteral("; ")
                + parsed.parseError);
        return;
    }
    if (!parsed.envelope) {
        dataControlIncorrect(core, Message::OnlineDatabaseWrongFormat,
            completionDescription(response) + QStringLiteral(": ") + answerText);
        return;
    }
    if (parsed.hasError) {
        errorReportingAddToConsole(core, QStringLiteral("Data control: loading success - result error"));
        // The server refused the booking with its own answer, so nothing was booked: whatever is sent next is a new
        // request with a new token (a server that answers a token it has seen with its first answer would
        // otherwise refuse the mended document for ever).
        if (pendingTokenEnd(core.documents, operation, control.request.token))
            sharedObjectSetDocumentTokens(core);
        notificationActions(core, answer);
        errorReportingSendError(core, answerText);
        dataControlFailed(core);
        return;
    }
    errorReportingAddToConsole(core, QStringLiteral("Data control: loading success - result ok"));
    // The stored result is replaced only after all checks have passed, so a refused or unreadable
    // answer leaves the last good one in place.
    control.result.reset(answer);
    sqlDeleteRow(core);
}

} // namespace

// Builds the address from the server that handles the type. AspData uses the address held in the
// session, the other two use the settings. A missing address gives only the path, such as
// /request.ashx. For FiscalData the path also depends on the current operation and the chosen
// printer, so the operation has to be current before this is called.
QString requestAddress(const Core& core, OperationType type)
{
    switch (type) {
    case OperationType::AspData:
        return core.session.aspDataControlUrl.value_or(QString()) + QStringLiteral("/request.ashx");
    case OperationType::PhpData:
        return (core.settings ? core.settings->configurationServerUrl : QString()) + u'/'
            + QString::number(AppConstants::serverVersionNumber) + QStringLiteral("/request.php");
    case OperationType::FiscalData:
        return (core.settings ? core.settings->fiscalServiceUrl : QString()) + u'/'
            + fiscalServicePath(currentOperation(core), core.documents.fiscalPrinter.id);
    }
    return {};
}

QString dataControlGetUrl(Core& core, OperationType type)
{
    errorReportingAddToConsole(core, QStringLiteral("Data control: get data control url"));
    return requestAddress(core, type);
}

// Without a loading screen hooked in, the account configuration check is started from here
// directly.
void dataControlShowLoading(Core& core, bool cancellable)
{
    if (core.hooks.showLoading)
        core.hooks.showLoading(cancellable);
    else
        accountConfigCheck(core);
}

namespace {

// The question to ask when an earlier version may be booked. Operations without one give nullopt,
// and the caller then goes ahead without asking; a new booking operation needs a case here to be
// asked about.
std::optional<Message> earlierVersionMessage(Operation operation)
{
    switch (operation) {
    case Operation::CreateOrderWithEdit:
    case Operation::CreateOrderWithDelete:
        return Message::EarlierOrderMayBeBooked;
    case Operation::CreateOfferWithDelete:
        return Message::EarlierOfferMayBeBooked;
    case Operation::CreateTransferWithDelete:
        return Message::EarlierTransferMayBeBooked;
    case Operation::CreateWarehouseReceiptWithDelete:
        return Message::EarlierReceiptMayBeBooked;
    case Operation::CreatePayment:
        return Message::EarlierPaymentMayBeBooked;
    case Operation::EditClient:
    case Operation::EditClientObject:
        return Message::EarlierClientChangeMayBeBooked;
    case Operation::CreateClient:
        return Message::EarlierNewClientMayBeBooked;
    case Operation::CreateObject:
        return Message::EarlierNewObjectMayBeBooked;
    default:
        return std::nullopt;
    }
}

void bookingAskOverEarlierVersions(
    Core& core, Operation operation, const std::vector<QString>& earlier, std::function<void()> go)
{
    const std::optional<Message> message = earlierVersionMessage(operation);
    // With nothing to ask, or no way to ask it, go runs at once and the earlier versions are not
    // passed over.
    if (earlier.empty() || !message || !core.hooks.showWarning) {
        go();
        return;
    }
    const MessageText text = messageText(*message, core.user.language);
    // The answer comes after this function may have returned, so the closure holds its own copies
    // of earlier and go. No does nothing at all; yes passes the earlier versions over before go
    // runs.
    core.hooks.showWarning(
        Markup::plain(text.name), Markup::plain(text.info), Label::No, Label::Yes, [] {},
        [&core, earlier, go = std::move(go)] {
            bookingPassOver(core, earlier);
            go();
        });
}

} // namespace

// For callers without a built request: the earlier versions are looked up here, while
// dataControlSend takes them from the request it has just built.
void bookingAskOverEarlierVersions(Core& core, Operation operation, std::function<void()> go)
{
    bookingAskOverEarlierVersions(core, operation, bookingEarlierVersions(core, operation), std::move(go));
}

void dataControlSend(Core& core, Operation operation, bool cancellable)
{
    // Noted before dataControlSetRequest, which makes the new operation current, so that both can
    // be put back while the question is open.
    const Operation previous = core.link.previousDataControl;
    const Operation current = core.link.currentDataControl;
    dataControlSetRequest(core, operation);
    const std::vector<QString> earlier = core.dataControls[operation].request.passesOver;
    if (earlier.empty()) {
        dataControlShowLoading(core, cancellable);
        return;
    }
    // A changed document while an earlier version's outcome is unknown: nothing leaves before the agent's yes, and
    // a no leaves every operation as it was.
    core.link.previousDataControl = previous;
    // If A was previous and B current when C is sent, the link stands at A and B again while the
    // agent decides. A yes makes it B and C, a no leaves it at A and B.
    core.link.currentDataControl = current;
    bookingAskOverEarlierVersions(core, operation, earlier, [&core, operation, cancellable] {
        // Taken from the link at the time of the answer and not from the values noted above, so an
        // operation that became current in the meantime is the one recorded as previous.
        core.link.previousDataControl = core.link.currentDataControl;
        core.link.currentDataControl = operation;
        requestKeepToken(core, core.dataControls[operation].request);
        dataControlShowLoading(core, cancellable);
    });
}

void dataControlSendForward(Core& core, Operation operation, Screen next, bool cancellable)
{
    // The target screen and direction are set before the send, so they are in place for whatever
    // runs once the answer is in.
    core.navigation.nextScreen = next;
    core.navigation.changeScreenType = ChangeType::Forward;
    dataControlSend(core, operation, cancellable);
}

// Sends the request already stored for the current operation and builds nothing itself, so
// dataControlSetRequest must have run for it. Without a platform HTTP service nothing is sent and
// no handler is called.
void dataControlLoading(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Data control: loading"));
    const Operation operation = currentOperation(core);
    const OperationRow& row = operationRow(operation);
    const OperationRequest& built = core.dataControls[operation].request;
    if (core.settings && core.settings->debugMode)
        qDebug().noquote() << "Data control:" << row.label << requestForDebug(operation, built);
    if (!core.platform.http)
        return;
    HttpRequest request;
    request.url = QUrl(dataControlGetUrl(core, row.type));
    request.method = row.method == SendMethod::Post ? HttpRequest::Method::Post : HttpRequest::Method::Get;
    // The fiscal service takes its JSON as the body and has a transfer time limit of its own; the
    // other servers get encoded form fields.
    if (row.type == OperationType::FiscalData) {
        request.body = built.json.toUtf8();
        request.contentType = "application/json";
        request.transferTimeoutMs = core.link.fiscalTransferTimeoutMs;
    } else {
        request.body = built.fields.encode();
    }
    // All three must agree: the session allows caching, the operation may be cached and this is no
    // refresh. A refresh therefore goes past the cache even for an operation that is normally
    // cached.
    request.allowCache = core.session.cache && !core.link.refresh && row.caching;
    core.link.dataControlLoader = core.platform.http->send(
        request,
        [&core](const HttpResponse& response) {
            // When the server was never reached, mayHaveArrived is false and a booking gets the
            // plain connection message instead of the one that it may have been received.
            if (response.ok())
                dataControlLoadingSuccess(core, response);
            else
                dataControlError(core, failureDescription(response), !response.unreached);
        },
        [&core](int, const QHash<QByteArray, QByteArray>& headers) { dataControlHttpStatus(core, headers); });
}

void dataControlFailed(Core& core)
{
    const DataControl& control = core.dataControls[currentOperation(core)];
    if (control.failureFunction)
        control.failureFunction(core);
}

// Also the first step of a normal end, as the success and error paths both call it. Lowering
// refresh here limits it to the one load it was raised for.
void dataControlLoadingCancel(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Data control: loading cancel"));
    core.link.refresh = false;
    accountConfigLoadingCancel(core);
    core.link.dataControlLoader.close();
}

void dataControlOperationCancelled(Core& core)
{
    dataControlLoadingCancel(core);
    sqlExecutionCancel(core);
}

// Loads the operation again for the screen that is showing. The refresh flag has to be up before
// dataControlLoading runs, which reads it to go past the cache.
void dataControlRefresh(Core& core, Operation operation)
{
    errorReportingAddToConsole(core, QStringLiteral("Data control: refresh"));
    core.link.refresh = true;
    dataControlSetRequest(core, operation);
    // A refresh does not ask about earlier versions: the token is kept straight away, where
    // dataControlSend waits for the agent's yes.
    if (!core.dataControls[operation].request.passesOver.empty())
        requestKeepToken(core, core.dataControls[operation].request);
    core.navigation.changeScreenType = ChangeType::None;
    dataControlShowLoading(core, true);
}

// Works as dataControlRefresh does, except that the caller decides whether the loading can be
// cancelled.
void dataControlRefresh2(Core& core, Operation operation, bool canBeCancel)
{
    errorReportingAddToConsole(core, QStringLiteral("Data control: refresh2"));
    core.link.refresh = true;
    dataControlSetRequest(core, operation);
    if (!core.dataControls[operation].request.passesOver.empty())
        requestKeepToken(core, core.dataControls[operation].request);
    core.navigation.changeScreenType = ChangeType::None;
    dataControlShowLoading(core, canBeCancel);
}

void dataControlCallHandler(Core& core)
{
    // Operation and token are copied first, because the handler may send another operation and so
    // change the current one or its request.
    const Operation operation = currentOperation(core);
    // A good answer settles a booking, and its token goes, unless the handler finds that the answer does not show
    // what was booked (then the resend must still carry it).
    std::optional<PendingToken> answered;
    const QString token = core.dataControls[operation].request.token;
    if (const PendingToken* pending = pendingTokenSent(core.documents, operation, token)) {
        // Copied before pendingTokenEnd takes the entry out of the documents, since the pointer
        // must not be used after that.
        answered = *pending;
        pendingTokenEnd(core.documents, operation, token);
    }
    // Cleared before the handler runs, so that only this handler's own call to
    // dataControlKeepAnsweredToken counts.
    core.link.keepAnsweredToken = false;
    const ResultHandler& handler = core.dataControls[operation].successFunction;
    if (handler)
        handler(core);
    if (!answered)
        return;
    // The token goes back only if the handler has not already left it pending, which avoids a
    // second entry. For a pending token T: T is taken out, the handler asks to keep it, T is added
    // again and the list is saved.
    if (core.link.keepAnsweredToken && !pendingTokenSent(core.documents, operation, token))
        pendingTokenAdd(core.documents, std::move(*answered));
    sharedObjectSetDocumentTokens(core);
}

// Has an effect only when called from within a success handler, as dataControlCallHandler clears
// the flag before the handler and reads it right after.
void dataControlKeepAnsweredToken(Core& core)
{
    core.link.keepAnsweredToken = true;
}
