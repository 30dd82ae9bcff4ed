#include "server/server_link.h"

#include "core/core.h"
#include "core/state/reset.h"
#include "core/tables/screens.h"
#include "server/account_config.h"
#include "server/availability_request.h"
#include "server/diagnostic_log.h"
#include "server/notifications_poll.h"
#include "server/operation_loader.h"
#include "server/result_handlers.h"
#include "server/settings_store.h"

void serverLinkWire(Core& core)
{
    core.hooks.addToConsole = [&core](const QString& line) { errorReportingAddToConsole(core, line); };
    core.hooks.operationStart = [&core] { accountConfigCheck(core); };
    core.hooks.operationCancel = [&core] { dataControlOperationCancelled(core); };
    core.hooks.screenChangeStarted = [&core] { serverLinkScreenChanging(core); };
    core.hooks.screenChangeEnded = [&core] { serverLinkScreenChanged(core); };
    core.hooks.overlayHidden = [&core] { serverLinkOverlayHidden(core); };
    core.hooks.deactivated = [&core] { serverLinkDeactivated(core); };
    core.hooks.loggedOut = [&core] { serverLinkLogout(core); };
    serverResultHandlersRegister(core);
}

void serverLinkStart(Core& core)
{
    sharedObjectRememberMeCheck(core);
}

void serverLinkScreenChanged(Core& core)
{
    if (core.navigation.currentScreen == static_cast<int>(Screen::Login))
        return;
    if (!sharedObjectNewUser(core))
        sharedObjectPermissionsChanged(core);
    if (!core.notifications.checkingNotificationsStarted) {
        core.notifications.checkingNotificationsStarted = true;
        checkingNotificationsStartCheck(core);
    }
    checkingNotificationsShowWariningScreen(core);
}

void serverLinkOverlayHidden(Core& core)
{
    checkingNotificationsShowWariningScreen(core);
}

void serverLinkScreenChanging(Core& core)
{
    getAvailableQuantitiesLoadingCancel(core);
}

void serverLinkLogout(Core& core)
{
    checkingNotificationsStop(core);
    getAvailableQuantitiesLoadingCancel(core);
    dataControlLoadingCancel(core);
    resetPerUserState(core);
}

void serverLinkDeactivated(Core& core)
{
    checkingNotificationsLoadingCancel(core);
}
