/*
 * Polls the configuration server for new notifications and, once the user has seen the warning,
 * tells the server that they were received. Check and mark share one sender, one loader and one
 * pair of answer handlers; checkingNotificationsType says which of the two is under way, so it has
 * to be set before checkingNotificationsCheck runs. A check that finds something stops the timer
 * and raises newNotifications. The poll then rests until the mark is answered or fails, and both
 * ways lead back to a running timer.
 */
#include "server/notifications_poll.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "core/texts/labels.h"
#include "core/texts/messages.h"
#include "documents/record_fields.h"
#include "server/answer_checks.h"
#include "server/diagnostic_log.h"
#include "server/error_reports.h"
#include "server/login_data.h"
#include "server/operation_loader.h"
#include "server/result_handlers.h"
#include "server/waiting_notices.h"

namespace {

constexpr qint64 pollIntervalMs = 180000;
const QString kindCheck = QStringLiteral("check");
const QString kindSetReceived = QStringLiteral("set_received");

bool settingReceived(const Core& core)
{
    return core.notifications.checkingNotificationsType == kindSetReceived;
}

// Assigning the new timer replaces the one held before. Without a clock no timer is made, and
// checks happen only when they are called for directly.
void startTimer(Core& core)
{
    if (!core.platform.clock)
        return;
    core.notifications.checkingNotificationsTimer = core.platform.clock->every(pollIntervalMs, [&core] {
        errorReportingAddToConsole(core, QStringLiteral("Checking notifications: event"));
        checkingNotificationsCheck(core);
    });
}

// A mark that did not go through must not end the poll for the run: checks go on at the usual pace.
void resumeAfterFailedMark(Core& core)
{
    core.notifications.checkingNotificationsType = kindCheck;
    if (!core.notifications.checkingNotificationsTimer)
        startTimer(core);
}

// A count that is no plain decimal ("0x1A", "+3", " 2 ") counts as none, as a missing one does.
double count(const pugi::xml_node& ns, const char* attribute)
{
    return recordAttributeNumber(ns, attribute);
}

// Declared ahead because the success handler passes a failed status on to it.
void checkingNotificationsLoadingError(Core& core, const HttpResponse& response);

void checkingNotificationsLoadingSuccess(Core& core, const HttpResponse& response)
{
    errorReportingAddToConsole(core, QStringLiteral("Checking notifications: loading success"));
    auto answer = std::make_unique<pugi::xml_document>();
    const ParsedAnswer parsed = parseAnswer(response.body, *answer);
    // An error status without an envelope is a failed transfer, reported like one.
    if (statusFailed(response, parsed)) {
        checkingNotificationsLoadingError(core, response);
        return;
    }
    core.notifications.checkingNotificationsLoader.close();
    // An unreadable answer to a check is dropped, as the timer is still there to ask again. An
    // unreadable answer to a mark needs the explicit resume, since the timer was stopped when the
    // notifications were found.
    if (!parsed.parsed) {
        if (settingReceived(core))
            resumeAfterFailedMark(core);
        return;
    }
    if (parsed.hasError) {
        errorReportingAddToConsole(core, QStringLiteral("Checking notifications: loading success - result error"));
        errorReportingSendError(core, QString::fromUtf8(response.body));
        if (settingReceived(core))
            resumeAfterFailedMark(core);
        return;
    }
    // The mark went through. With the timer stopped, checkingNotificationsStartCheck starts a new
    // one and sends a check at once, where a failed mark waits for the next tick.
    if (settingReceived(core)) {
        checkingNotificationsStartCheck(core);
        return;
    }
    // A missing ns node gives three zero counts, so nothing is found. One count above zero is
    // enough: rt=0, ro=2, p=0 brings up the warning.
    const pugi::xml_node ns = answer->document_element().child("ns");
    const bool found = count(ns, "rt") > 0 || count(ns, "ro") > 0 || count(ns, "p") > 0;
    // The answer is kept even when its counts are all zero, in place of the one from the check
    // before.
    core.notifications.checkingNotificationsXML = std::move(answer);
    if (found) {
        // No further check goes out while the warning waits or is open; the timer comes back
        // through the mark.
        core.notifications.checkingNotificationsTimer.reset();
        core.notifications.newNotifications = true;
        checkingNotificationsShowWariningScreen(core);
    }
}

void checkingNotificationsLoadingError(Core& core, const HttpResponse& response)
{
    errorReportingAddToConsole(core, QStringLiteral("Checking notifications: loading error"));
    errorReportingSendError(core, QString::fromUtf8(response.body));
    // Read before the cancel, which may itself switch the type back to a check. A second resume
    // after that changes nothing, because the timer is already running.
    const bool mark = settingReceived(core);
    checkingNotificationsLoadingCancel(core);
    if (mark)
        resumeAfterFailedMark(core);
}

} // namespace

void checkingNotificationsStartCheck(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Checking notifications: start check"));
    // Set ahead of the timer test, so that a poll that is already running also returns to plain
    // checks. Such a call sends nothing itself; the next tick does.
    core.notifications.checkingNotificationsType = kindCheck;
    if (core.notifications.checkingNotificationsTimer)
        return;
    startTimer(core);
    checkingNotificationsCheck(core);
}

// Sends the check or the mark, whichever the type names. The loader is closed first, so a new
// request takes the place of an unanswered one. The timer calls this too, and a tick that comes
// while the type is still set_received therefore sends the mark again.
void checkingNotificationsCheck(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Checking notifications: send check"));
    core.notifications.checkingNotificationsLoader.close();
    if (!core.platform.http)
        return;
    const pugi::xml_node salesperson = loginSalesperson(core);
    FormFields fields;
    fields.add(QStringLiteral("l"), core.login.accountCode);
    fields.add(QStringLiteral("u"), core.login.username);
    fields.add(QStringLiteral("us"), QString::fromUtf8(salesperson.attribute("si").value()));
    fields.add(QStringLiteral("ui"), QString::fromUtf8(salesperson.attribute("spi").value()));
    // Without settings the action code goes out empty; the salesperson's two fields are likewise
    // empty when there is no login answer.
    const ServiceActionCodes* codes = core.settings ? &core.settings->serviceActionCodes : nullptr;
    fields.add(QStringLiteral("a"),
        !codes                      ? QString()
            : settingReceived(core) ? codes->notificationsSetReceived
                                    : codes->notificationsCheck);
    HttpRequest request;
    request.url = QUrl(requestAddress(core, OperationType::PhpData));
    request.body = fields.encode();
    core.notifications.checkingNotificationsLoader
        = core.platform.http->send(request, [&core](const HttpResponse& response) {
              // An ok response may still carry an error status, which the success handler sorts
              // out after parsing the body.
              if (response.ok())
                  checkingNotificationsLoadingSuccess(core, response);
              else
                  checkingNotificationsLoadingError(core, response);
          });
}

void checkingNotificationsLoadingCancel(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Checking notifications: loading cancel"));
    // Has to be read before the loader is closed. A cancelled mark counts as a failed one:
    // otherwise the type would stay set_received and, with the timer stopped, no check would
    // follow. A cancelled check needs nothing, as the timer sends the next.
    const bool markInFlight = settingReceived(core) && core.notifications.checkingNotificationsLoader.active();
    core.notifications.checkingNotificationsLoader.close();
    if (markInFlight)
        resumeAfterFailedMark(core);
}

void checkingNotificationsShowWariningScreen(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Checking notifications: show warining screen"));
    // Anything in the way keeps the warning waiting for the next retry, so it is never replaced by a dialog being
    // built.
    if (!core.notifications.newNotifications || !waitingNoticeMayShow(core))
        return;
    // Lowered before the warning is shown, so that a retry does not show it a second time.
    core.notifications.newNotifications = false;
    const MessageText text = messageText(Message::NewMessages, core.user.language);
    if (core.hooks.showWarning)
        core.hooks.showWarning(
            Markup::plain(text.name), Markup::plain(text.info), Label::Ok, Label::View,
            [&core] { checkingNotificationsHideWariningScreen(core); },
            [&core] {
                // The timer is stopped at this point, so without a notifications screen to go to
                // the mark is sent from here; otherwise nothing would start the poll again.
                if (core.hooks.notificationsScreenGotoNotificationsScreen)
                    core.hooks.notificationsScreenGotoNotificationsScreen();
                else
                    checkingNotificationsSetReceived(core);
            });
}

void checkingNotificationsHideWariningScreen(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Checking notifications: hide warining screen"));
    if (core.hooks.hideWarning)
        core.hooks.hideWarning();
    checkingNotificationsSetReceived(core);
}

void checkingNotificationsSetReceived(Core& core)
{
    core.notifications.checkingNotificationsType = kindSetReceived;
    checkingNotificationsCheck(core);
}

void checkingNotificationsStop(Core& core)
{
    // The loader is closed directly and not through checkingNotificationsLoadingCancel, which
    // would start the timer again if a mark were in flight.
    core.notifications.checkingNotificationsLoader.close();
    core.notifications.checkingNotificationsTimer.reset();
    core.notifications.checkingNotificationsType.reset();
    core.notifications.checkingNotificationsXML.reset();
    core.notifications.newNotifications = false;
    core.notifications.checkingNotificationsStarted = false;
}
