/*
 * Draws the main menu from the entry list and wires each row to what it does. A build first
 * gathers the switches, the profile and the deployment settings into a MenuContext and passes it
 * to menuEntries. It then splits each entry's action three ways: a gate, an action to run and an
 * optional confirmation. Nothing is kept here between builds, so a changed profile or switch shows
 * only after the menu is built again.
 */
#include "screens/login/menu_screen.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "screens/login/menu_entries.h"
#include "server/account_config.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/kinds/gated_menu_screen.h"
#include "ui/logout.h"
#include "ui/navigation.h"
#include "ui/options_menu.h"

namespace {

// An absent value and an empty string both count as not chosen.
bool chosen(const std::optional<QString>& value)
{
    return value && !value->isEmpty();
}

// Logout and Exit fall to the default and count as Open: they are held by a confirmation, not by a
// gate.
Gate gateOf(MenuAction action)
{
    switch (action) {
    case MenuAction::Locked:
        return Gate::Locked;
    case MenuAction::Unset:
        return Gate::Unset;
    case MenuAction::NotYet:
        return Gate::NotYet;
    default:
        return Gate::Open;
    }
}

Action openAction(Core& core, const MenuEntry& entry)
{
    switch (entry.action) {
    case MenuAction::Logout:
        return [&core] { userLogout(core); };
    case MenuAction::Exit:
        return [&core] { appExitWithLogout(core); };
    case MenuAction::Open: {
        ScreenTarget target{.nextScreen = entry.target, .type = ChangeType::Forward};
        // Copied only for a real order type, so payments or settings leave the target's orderType
        // as it was initialised.
        if (entry.orderType != OrderType::None)
            target.orderType = entry.orderType;
        return changeScreenAction(core, target);
    }
    // Locked, Unset and NotYet get an empty action, since gateOf gives each of them a gate other
    // than Open.
    default:
        return {};
    }
}

} // namespace

MenuContext menuContextOf(const Core& core)
{
    MenuContext context;
    context.profileChosen = chosen(core.user.company) && chosen(core.user.store) && chosen(core.user.affiliate);
    // Without deployment settings both pos and visitUser are false.
    context.pos = core.settings && core.settings->pos;
    context.visitUser = core.settings && core.settings->visitUsers.contains(core.login.username);
    context.paymentLocked = switchOn(core, Switch::PaymentsLocked);
    context.offerAllowed = switchOn(core, Switch::Offers);
    context.messagesAllowed = switchOn(core, Switch::Messages);
    context.visitAllowed = switchOn(core, Switch::Visits);
    context.clientsLocked = switchOn(core, Switch::ClientAndObjectLocked);
    return context;
}

void menuScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Menu screen: build"));
    GatedMenuScreen screen;
    screen.title = Label::Menu;
    screen.icons = {IconEntry{
        QStringLiteral("user"), changeScreenAction(core, {.nextScreen = Screen::User, .type = ChangeType::Forward})}};
    screen.hideLocked = switchOn(core, Switch::LeaveOutLocked);
    for (const MenuEntry& entry : menuEntries(menuContextOf(core)))
        screen.entries.push_back({.name = QString::fromLatin1(entry.icon),
            .caption = entry.caption,
            .gate = gateOf(entry.action),
            .open = openAction(core, entry),
            .confirm = menuEntryConfirmation(entry.action),
            .icon = QString::fromLatin1(entry.icon)});
    gatedMenuScreenBuild(core, screen);
}

void menuScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Menu screen: remove"));
    gatedMenuScreenRemove(core);
}

void menuScreenGotoMenuScreen(Core& core)
{
    consoleLine(core, QStringLiteral("Menu screen: goto menu screen"));
    if (core.navigation.currentScreen == Screen::Menu)
        changeScreenRebuild(core);
    else
        changeScreenTo(core, Screen::Menu, ChangeType::Backward);
}
