/*
 * Gathers what is known about a failure into one form and posts it to the configuration server.
 * errorReportingUnreadableFigures ends in errorReportingSendError, which logs the attempt, checks
 * that a report may go out and has errorReportFields build the form from the state in Core. The
 * request shown in a report is that of core.link.currentDataControl, so a report has to be asked
 * for before another operation becomes current. The errorReportingSending flag, lowered by the
 * answer, keeps reports to one at a time.
 */
#include "server/error_reports.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "server/diagnostic_log.h"
#include "server/operation_loader.h"

namespace {

// Fields that hold a secret: the password, its scrambled copy inside the profit request, and the session id.
bool leftOutOfReports(Operation operation, const QString& name)
{
    return name == QLatin1String("p") || name == QLatin1String("sid")
        || (operation == Operation::RequestProfitCalculation && name == QLatin1String("r"));
}

// Puts the current operation's request on one line: the address, a question mark and the fields,
// encoded again without those that leftOutOfReports names. Fields a=1 and p=x give a line that
// ends in ?a=1.
QString reportedRequest(const Core& core)
{
    const auto operation = core.link.currentDataControl;
    const OperationRow& row = operationRow(operation);
    const OperationRequest& request = core.dataControls[operation].request;
    QString text = requestAddress(core, row.type) + u'?';
    if (row.type == OperationType::FiscalData)
        return text + request.json;
    FormFields shown;
    for (const auto& [name, value] : request.fields.fields()) {
        if (!leftOutOfReports(operation, name))
            shown.add(name, value);
    }
    return text + QString::fromLatin1(shown.encode());
}

QString base64(const QString& text)
{
    // UTF-8 comes first so that letters outside Latin-1 survive; base64 itself is plain ASCII, so
    // fromLatin1 loses nothing.
    return QString::fromLatin1(text.toUtf8().toBase64());
}

} // namespace

FormFields errorReportFields(const Core& core, const QString& errorText)
{
    FormFields fields;
    fields.add(QStringLiteral("a"), core.settings ? core.settings->serviceActionCodes.errorReport : QString());
    fields.add(QStringLiteral("l"), core.login.accountCode);
    fields.add(QStringLiteral("u"), core.login.username);
    fields.add(QStringLiteral("i"), core.device.udid);
    fields.add(QStringLiteral("os"), core.device.os);
    fields.add(QStringLiteral("ov"), core.device.osVersion);
    fields.add(QStringLiteral("av"), QString::number(AppConstants::appVersionNumber));
    // Two addresses share this value, parted by a comma; the word null stands for a session
    // without a data address.
    fields.add(QStringLiteral("ss"),
        (core.settings ? core.settings->configurationServerUrl : QString()) + QStringLiteral(", ")
            + core.session.aspDataControlUrl.value_or(QStringLiteral("null")));
    fields.add(QStringLiteral("dm"), core.device.model);
    fields.add(QStringLiteral("db"), core.device.brand);
    fields.add(QStringLiteral("r"), reportedRequest(core));
    fields.add(QStringLiteral("e"), base64(errorText));
    fields.add(QStringLiteral("c"), base64(errorReportingConsoleText(core)));
    return fields;
}

void errorReportingUnreadableFigures(Core& core, Operation operation, const QStringList& figures)
{
    QStringList fresh;
    for (const QString& figure : figures) {
        const QString key = QString::fromLatin1(operationRow(operation).label) + QStringLiteral(": ") + figure;
        // Checking fresh as well lists a figure once even when the same answer brings it twice.
        // The key starts with the operation's label, so the same figure in another operation is
        // still news.
        if (!core.errorReporting.unreadableFiguresReported.contains(key) && !fresh.contains(key))
            fresh.append(key);
    }
    // One report travels at a time and a second one is dropped: while one is on its way the figures stay news,
    // to be reported when an answer brings them again.
    if (fresh.isEmpty() || core.errorReporting.errorReportingSending)
        return;
    core.errorReporting.unreadableFiguresReported.append(fresh);
    const QString text = QStringLiteral("Not a number in the answer: ") + fresh.join(QStringLiteral(", "));
    errorReportingAddToConsole(core, text);
    errorReportingSendError(core, text);
}

void errorReportingSendError(Core& core, const QString& errorText)
{
    errorReportingAddToConsole(core, QStringLiteral("Error reporting: send error"));
    if (!core.user.errorReporting || core.errorReporting.errorReportingSending || !core.platform.http)
        return;
    // Raised before the send, so that the callback's reset comes after it however soon the answer
    // is delivered.
    core.errorReporting.errorReportingSending = true;
    HttpRequest request;
    request.url = QUrl(requestAddress(core, OperationType::PhpData));
    request.body = errorReportFields(core, errorText).encode();
    core.errorReporting.errorReportingLoader = core.platform.http->send(request, [&core](const HttpResponse& response) {
        errorReportingAddToConsole(core,
            response.ok() ? QStringLiteral("Error reporting: sending success")
                          : QStringLiteral("Error reporting: sending error"));
        core.errorReporting.errorReportingSending = false;
    });
}
