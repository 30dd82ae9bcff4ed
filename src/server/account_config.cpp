/*
 * Fetches the account configuration that goes before the pending operation, then lets that
 * operation continue. The check sends the request, and the answer is sorted into a failed
 * transfer, a server error, a wrong format or a usable configuration. Just the last one changes
 * the session address, the database and the stored configuration, after which the pending
 * operation is served from the cache or loaded. The other three are reported and end in
 * dataControlFailed. switchOn later reads its switches from the stored configuration.
 */
#include "server/account_config.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "core/texts/messages.h"
#include "server/answer_checks.h"
#include "server/diagnostic_log.h"
#include "server/error_reports.h"
#include "server/operation_loader.h"
#include "server/request_builder.h"
#include "server/result_cache.h"
#include "server/server_errors.h"
#include "server/settings_store.h"

namespace {

// Reached for a transfer that failed and also, from the success handler, for an error status whose
// body is no answer envelope. In the second case the loader is closed already, and the report
// names the status.
void accountConfigLoadingError(Core& core, const HttpResponse& response)
{
    errorReportingAddToConsole(core, QStringLiteral("Account config: loading error"));
    accountConfigLoadingCancel(core);
    showMessage(core, Message::OnlineDatabaseLoadError);
    errorReportingSendError(core, failureDescription(response));
    dataControlFailed(core);
}

void accountConfigLoadingSuccess(Core& core, const HttpResponse& response)
{
    errorReportingAddToConsole(core, QStringLiteral("Account config: loading success"));
    // Closed before the answer is judged, so that none of the exits below leaves the request
    // pending.
    accountConfigLoadingCancel(core);
    pugi::xml_document answer;
    const ParsedAnswer parsed = parseAnswer(response.body, answer);
    if (statusFailed(response, parsed)) {
        accountConfigLoadingError(core, response);
        return;
    }
    const QString answerText = QString::fromUtf8(response.body);
    // Tested before the format check, because hasError is set by an `error` child under whatever
    // root the answer has. Such an answer is handled by its notification and not reported as a
    // wrong format.
    if (parsed.hasError) {
        errorReportingAddToConsole(core, QStringLiteral("Account config: loading success - result error"));
        notificationActions(core, answer);
        errorReportingSendError(core, answerText);
        dataControlFailed(core);
        return;
    }
    // Anything but a configuration (a proxy's page, an empty answer) would blank the address and every switch.
    const pugi::xml_node config = answer.child("data").child("c");
    if (!parsed.parsed || !parsed.envelope || !config) {
        errorReportingAddToConsole(core, QStringLiteral("Account config: loaded data is incorrect"));
        showMessage(core, Message::OnlineDatabaseWrongFormat);
        QString report = completionDescription(response) + QStringLiteral(": ") + answerText;
        if (!parsed.parsed)
            report += QStringLiteral("; ") + parsed.parseError;
        errorReportingSendError(core, report);
        dataControlFailed(core);
        return;
    }
    errorReportingAddToConsole(core, QStringLiteral("Account config: loading success - result ok"));
    core.session.aspDataControlUrl = QString::fromUtf8(config.child("asps").attribute("u").value());
    // The two attributes are joined by a slash: `du` "north" and `d` "main" give "north/main". The
    // slash stays even when one of them is missing.
    core.session.database = QString::fromUtf8(config.child("es").attribute("du").value()) + u'/'
        + QString::fromUtf8(config.child("es").attribute("d").value());
    // The new answer replaces the old configuration as a whole and is not merged with it, so a
    // switch that is absent from it counts as off from now on.
    core.dataControls[Operation::AccountConfig].result.reset(answer);
    sharedObjectSetAccountConfigResult(core);

    const auto pending = core.link.currentDataControl;
    // A pending login has its request set anew at this point, after the address and the database
    // from the configuration are in the session.
    if (pending == Operation::Login)
        dataControlSetRequest(core, Operation::Login);
    // The cache is asked if the session has one, the pending operation allows caching and no
    // refresh was requested. With a refresh, even a cacheable operation goes to the server.
    if (core.session.cache && operationRow(pending).caching && !core.link.refresh)
        sqlSelectRow(core);
    else
        dataControlLoading(core);
}

} // namespace

// Looks for an entry with this switch's number and the value that gives it its effect. For a
// normal switch numbered 7, `i` "7" with `v` "1" is on, while for one that acts on zero `v` must
// be "0". A switch without an entry is off in both cases, also before any configuration has been
// stored. If a number is listed twice, one matching entry is enough.
bool switchOn(const Core& core, Switch which)
{
    const QString wanted = QString::number(static_cast<int>(which));
    const char* effective = switchActsOnZero(which) ? "0" : "1";
    const pugi::xml_node switches
        = core.dataControls[Operation::AccountConfig].result.child("data").child("c").child("ss");
    for (pugi::xml_node s = switches.child("s"); s; s = s.next_sibling("s")) {
        if (QString::fromUtf8(s.attribute("i").value()) == wanted
            && QLatin1String(s.attribute("v").value()) == QLatin1String(effective))
            return true;
    }
    return false;
}

// The pending operation may be the login itself, so these fields come from the login form, the
// device and the settings, and none from the session.
FormFields accountConfigRequestFields(const Core& core)
{
    FormFields fields;
    fields.add(QStringLiteral("a"), core.settings ? core.settings->actionCode(Operation::AccountConfig) : QString());
    fields.add(QStringLiteral("i"), core.device.udid);
    fields.add(QStringLiteral("l"), core.login.accountCode);
    fields.add(QStringLiteral("u"), core.login.username);
    fields.add(QStringLiteral("os"), core.device.os);
    fields.add(QStringLiteral("ov"), core.device.osVersion);
    fields.add(QStringLiteral("av"), QString::number(AppConstants::appVersionNumber));
    fields.add(QStringLiteral("dm"), core.device.model);
    fields.add(QStringLiteral("db"), core.device.brand);
    return fields;
}

void accountConfigCheck(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Account config: check"));
    if (!core.platform.http)
        return;
    HttpRequest request;
    request.url = QUrl(dataControlGetUrl(core, OperationType::PhpData));
    request.body = accountConfigRequestFields(core).encode();
    // The returned loader has to be kept, since closing it is how the request is cancelled. The
    // callback refers to the core, which must outlive the request.
    core.link.accountConfigLoader = core.platform.http->send(request, [&core](const HttpResponse& response) {
        if (response.ok())
            accountConfigLoadingSuccess(core, response);
        else
            accountConfigLoadingError(core, response);
    });
}

void accountConfigLoadingCancel(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Account config: loading cancel"));
    core.link.accountConfigLoader.close();
}
