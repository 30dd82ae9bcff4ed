/*
 * Joins the core's hooks and the screen framework's callbacks to the server functions, and fixes
 * the order of work at start-up, screen changes and logout. The installed lambdas hold the Core by
 * reference, so it must outlive them. Stored settings are read as the login screen is left and
 * saved again straight away. The requests, the poll and the settings keep their state in Core; the
 * code here decides when they run.
 */
#include "server/server_link.h"

#include "core/core.h"
#include "core/state/reset.h"
#include "core/tables/screens.h"
#include "server/account_config.h"
#include "server/availability_request.h"
#include "server/diagnostic_log.h"
#include "server/error_reports.h"
#include "server/notifications_poll.h"
#include "server/operation_loader.h"
#include "server/result_handlers.h"
#include "server/settings_store.h"
#include "server/stats_monitor.h"
#include "server/waiting_notices.h"

void serverLinkWire(Core& core)
{
    core.hooks.addToConsole = [&core](const QString& line) { errorReportingAddToConsole(core, line); };
    core.hooks.loginScreenLeft = [&core] {
        sharedObjectGetData(core);
        sharedObjectSet(core);
    };
    core.hooks.saveSettings = [&core] { sharedObjectSet(core); };
    core.hooks.reportError = [&core](const QString& line) {
        errorReportingAddToConsole(core, line);
        errorReportingSendError(core, line);
    };

    // What the screen framework asks of the server link.
    UiHooks& ui = core.uiHooks;
    ui.accountConfigCheck = [&core] { accountConfigCheck(core); };
    ui.cancelPendingOperation = [&core] { dataControlOperationCancelled(core); };
    ui.operationSend = [&core](Operation operation) { dataControlSend(core, operation); };
    ui.operationRefresh = [&core](Operation operation) { dataControlRefresh(core, operation); };
    // Copies the hook assigned above, so this line must come after it, and a later change of that
    // hook does not reach the copy.
    ui.leavingLogin = core.hooks.loginScreenLeft;
    ui.changeScreenCompleteChecks = [&core] { serverLinkScreenChecks(core); };
    ui.showPendingNotifications = [&core] { serverLinkShowWaitingNotices(core); };
    // Later areas add their own clean-up and logout steps around these.
    ui.changeScreenCleanUp = [&core, before = ui.changeScreenCleanUp] {
        // The earlier callback was captured before being replaced; it runs first and may be empty.
        if (before)
            before();
        serverLinkScreenChanging(core);
    };
    ui.logoutClearDocuments = [&core, before = ui.logoutClearDocuments] {
        if (before)
            before();
        serverLinkLogout(core);
        statsScreenSet(core);
        if (!core.login.exit)
            sharedObjectSet(core);
    };
    serverResultHandlersRegister(core);
}

void serverLinkStart(Core& core)
{
    sharedObjectRememberMeCheck(core);
}

void serverLinkScreenChecks(Core& core)
{
    if (core.navigation.currentScreen == Screen::Login)
        return;
    statsScreenSet(core);
    // A user found to be new has just had company, store and affiliate set to empty, which leaves
    // nothing to check.
    if (!sharedObjectNewUser(core))
        sharedObjectPermissionsChanged(core);
    // The flag keeps later screen changes from starting the poll again.
    if (!core.notifications.checkingNotificationsStarted) {
        core.notifications.checkingNotificationsStarted = true;
        checkingNotificationsStartCheck(core);
    }
}

void serverLinkShowWaitingNotices(Core& core)
{
    checkingNotificationsShowWariningScreen(core);
    storeNoticesShow(core);
}

void serverLinkScreenChanged(Core& core)
{
    serverLinkScreenChecks(core);
    serverLinkShowWaitingNotices(core);
}

void serverLinkScreenChanging(Core& core)
{
    getAvailableQuantitiesLoadingCancel(core);
}

void serverLinkLogout(Core& core)
{
    // The poll and both loads are stopped before the state is reset, so that they are not still
    // running on it.
    checkingNotificationsStop(core);
    getAvailableQuantitiesLoadingCancel(core);
    dataControlLoadingCancel(core);
    resetPerUserState(core);
}
