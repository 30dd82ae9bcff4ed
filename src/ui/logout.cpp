/*
 * Clears the user's state, documents and screen history, then goes back to the login screen;
 * userLogoutConfirm asks first.
 */
#include "ui/logout.h"

#include "core/core.h"
#include "core/state/reset.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/navigation.h"

void userLogout(Core& core)
{
    consoleLine(core, QStringLiteral("User: logout"));
    // With login.exit set, the account details stay filled in; the rest of the logout runs either
    // way.
    if (!core.login.exit) {
        core.login.accountCode.clear();
        core.login.username.clear();
        core.login.password.clear();
        core.login.rememberMe = false;
    }
    resetPerUserState(core);
    if (core.uiHooks.logoutClearDocuments)
        core.uiHooks.logoutClearDocuments();
    core.navigation.screensHistoryList.clear();
    changeScreenTo(core, Screen::Login, ChangeType::Backward);
}

void userLogoutConfirm(Core& core)
{
    warningScreenBuild(core, Message::ConfirmLogout, [&core] { userLogout(core); });
}
